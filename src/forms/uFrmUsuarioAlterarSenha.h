#pragma once

#include "uFrmPadrao.h"

#include <QLineEdit>
#include <QPushButton>

// "Alterar Senha" of the logged-in user; it cannot be left with the default
// password except by ending the program.
class TfrmUsuarioAlterarSenha : public TfrmPadrao
{
    Q_OBJECT

public:
    explicit TfrmUsuarioAlterarSenha(const TContextoLogin &contexto, QWidget *parent = nullptr);

    void Confirmar(); // the OK button
    // The message of the last failing check, empty when all pass.
    QString VerificarSenhas() const;

    QLineEdit *edtSenhaAtual;
    QLineEdit *edtNovaSenha;
    QLineEdit *edtConfirmarNovaSenha;
    QPushButton *btnOk;
    QPushButton *btnCancelar;

signals:
    void encerrarPrograma();

protected:
    void closeEvent(QCloseEvent *evento) override;
    void done(int resultado) override;

private:
    bool podeSair();
};
