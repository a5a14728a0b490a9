#pragma once

#include "uFrmPadrao.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <memory>

class QGridLayout;
class TUsuario;

// The login that starts every use of the program: user code, password, and
// the checks of password, status and module.
class TfrmLogin : public TfrmPadrao
{
    Q_OBJECT

public:
    explicit TfrmLogin(const TContextoLogin &contexto, QWidget *parent = nullptr);
    ~TfrmLogin() override;

    // The validated user, handed to the caller after OK.
    std::unique_ptr<TUsuario> EntregarUsuario();

    // "Versão: " + version + " " + platform + " bits", the platform being the
    // system and the program's word size ("Windows 32 " on the workstations).
    static QString TextoVersao();
    static QString TextoPlataforma();

    QLineEdit *edtCodigo;
    QLineEdit *edtSenha;
    QLabel *LblUsuario;
    QLabel *LblApplication;
    QLabel *LblVersao;
    QLabel *LblServidor;
    QToolButton *ImgBtnOk;
    QToolButton *ImgBtnCancelar;
    QToolButton *btnPesquisar;

    void CarregarUsuario();
    void Acessar();

protected:
    bool TeclaAntesDosControles(QKeyEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void showEvent(QShowEvent *evento) override;

private:
    // The purple side with the name, and the panel of the fields beside it.
    QLabel *criarLogo();
    QWidget *criarPainelDados();
    void criarControles(QWidget *dados);
    void posicionarControles(QGridLayout *grade, QWidget *dados);
    // The database server, or why it could not be read.
    void mostrarServidor();
    void ligarEventos();
    void pesquisarUsuario();

    std::unique_ptr<TUsuario> tmpUsuario;
    int vgCodigoModulo;
};
