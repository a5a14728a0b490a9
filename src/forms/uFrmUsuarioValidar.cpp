/*
 * Asks for a user's code and password, loads that user through TUsuario::PegarUsuario and checks
 * the password with ValidarAutorizacao. It keeps the loaded user for the caller to take with
 * EntregarUsuario once the dialog closes. Enter in the password field and Escape act as OK and
 * Cancel.
 */
#include "uFrmUsuarioValidar.h"

#include "uErro.h"
#include "uPrompt.h"
#include "uTUsuario.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>

TfrmUsuarioValidar::TfrmUsuarioValidar(const TContextoLogin &contexto, QWidget *parent) : TfrmPadrao(contexto, parent)
{
    setWindowTitle(QStringLiteral("Validar Usuário"));
    setFixedSize(250, 140);
    auto *layout = new QFormLayout(this);
    edtCodigo = new QLineEdit(this);
    edtSenha = new QLineEdit(this);
    edtSenha->setEchoMode(QLineEdit::Password);
    layout->addRow(QStringLiteral("Código"), edtCodigo);
    layout->addRow(QStringLiteral("Senha"), edtSenha);
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    auto *botoes = new QHBoxLayout;
    botoes->addWidget(btnOK);
    botoes->addWidget(btnCancelar);
    layout->addRow(botoes);
    // Errors of type Erro thrown while confirming are shown as application errors instead of
    // leaving the Qt slot.
    connect(btnOK, &QPushButton::clicked, this, [this] {
        try {
            Confirmar();
        } catch (const Erro &erro) {
            MostrarErroAplicacao(erro.mensagem());
        }
    });
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

// Defined here, where TUsuario is a complete type, because destroying the std::unique_ptr member
// needs its full definition.
TfrmUsuarioValidar::~TfrmUsuarioValidar() = default;

std::unique_ptr<TUsuario> TfrmUsuarioValidar::EntregarUsuario()
{
    // Moves the user out, so the dialog keeps nothing and a second call returns an empty pointer.
    return std::move(tmpUsuario);
}

void TfrmUsuarioValidar::CarregarUsuario()
{
    bool numero = false;
    const int codigo = edtCodigo->text().trimmed().toInt(&numero);
    if (!numero) {
        edtCodigo->clear();
        edtCodigo->setFocus();
        MostrarMensagem(QStringLiteral("Código inválido!"));
    }
    tmpUsuario = TUsuario::PegarUsuario(codigo);
}

void TfrmUsuarioValidar::Confirmar()
{
    CarregarUsuario();
    try {
        tmpUsuario->ValidarAutorizacao(edtSenha->text());
    } catch (const Erro &recusa) {
        // A refused password drops the loaded user, so EntregarUsuario returns an empty pointer
        // after that refusal.
        tmpUsuario.reset();
        edtSenha->clear();
        edtSenha->setFocus();
        MostrarMensagem(recusa.mensagem());
    }
    accept();
}

bool TfrmUsuarioValidar::TeclaAntesDosControles(QKeyEvent *evento)
{
    // Enter presses OK only from the password field, so it runs through the same error handling as
    // a click; Enter elsewhere and other keys fall through to the base form.
    if ((evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) && edtSenha->hasFocus()) {
        btnOK->click();
        return true;
    }
    if (evento->key() == Qt::Key_Escape) {
        reject();
        return true;
    }
    return TfrmPadrao::TeclaAntesDosControles(evento);
}
