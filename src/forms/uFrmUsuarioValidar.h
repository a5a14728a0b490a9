/*
 * Declares the dialog in which a second user authorises a guarded function by code and password.
 * The user it loads is owned by the dialog until EntregarUsuario moves it out.
 */
#pragma once

#include "uFrmPadrao.h"

#include <QLineEdit>
#include <QPushButton>
#include <memory>

class TUsuario;

// "Validar Usuário": a second user authorises a guarded function.
class TfrmUsuarioValidar : public TfrmPadrao
{
    Q_OBJECT

public:
    explicit TfrmUsuarioValidar(const TContextoLogin &contexto, QWidget *parent = nullptr);
    ~TfrmUsuarioValidar() override;

    std::unique_ptr<TUsuario> EntregarUsuario();
    void Confirmar(); // the OK button

    QLineEdit *edtCodigo;
    QLineEdit *edtSenha;
    QPushButton *btnOK;
    QPushButton *btnCancelar;

protected:
    bool TeclaAntesDosControles(QKeyEvent *evento) override;

private:
    void CarregarUsuario();
    std::unique_ptr<TUsuario> tmpUsuario;
};
