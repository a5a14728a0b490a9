/*
 * Builds the password change dialog for the session's user and applies the change through that
 * user. OK runs Confirmar, which checks the three fields through the user and then applies the new
 * password; an Erro raised there shows up as a message. Every way of closing goes through done,
 * which gates it with podeSair. A user still on the default password can only leave by changing it
 * or by ending the program.
 */
#include "uFrmUsuarioAlterarSenha.h"

#include "uErro.h"
#include "uPrompt.h"
#include "uTUsuario.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>

TfrmUsuarioAlterarSenha::TfrmUsuarioAlterarSenha(const TContextoLogin &contexto, QWidget *parent)
    : TfrmPadrao(contexto, parent)
{
    setWindowTitle(QStringLiteral("Alterar Senha"));
    auto *layout = new QFormLayout(this);
    edtSenhaAtual = new QLineEdit(this);
    edtNovaSenha = new QLineEdit(this);
    edtConfirmarNovaSenha = new QLineEdit(this);
    // All three fields hide what is typed.
    for (QLineEdit *campo : {edtSenhaAtual, edtNovaSenha, edtConfirmarNovaSenha})
        campo->setEchoMode(QLineEdit::Password);
    layout->addRow(QStringLiteral("Senha atual"), edtSenhaAtual);
    layout->addRow(QStringLiteral("Nova senha"), edtNovaSenha);
    layout->addRow(QStringLiteral("Confirmar nova senha"), edtConfirmarNovaSenha);
    btnOk = new QPushButton(QStringLiteral("OK"), this);
    btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    auto *botoes = new QHBoxLayout;
    botoes->addWidget(btnOk);
    botoes->addWidget(btnCancelar);
    layout->addRow(botoes);
    connect(btnOk, &QPushButton::clicked, this, [this] {
        try {
            // An Erro from the check or the change is shown, and the dialog stays open.
            Confirmar();
        } catch (const Erro &erro) {
            MostrarErroAplicacao(erro.mensagem());
        }
    });
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

QString TfrmUsuarioAlterarSenha::VerificarSenhas() const
{
    // The user object checks all three texts; an empty result means they pass.
    return Contexto().usuario->ConferirNovaSenha(edtSenhaAtual->text(), edtNovaSenha->text(),
                                                 edtConfirmarNovaSenha->text());
}

void TfrmUsuarioAlterarSenha::Confirmar()
{
    const QString mensagem = VerificarSenhas();
    // The check's message is shown; the code goes on to the change either way.
    if (!mensagem.isEmpty())
        MostrarMensagem(mensagem);
    Contexto().usuario->AlterarSenha(edtNovaSenha->text());
    TPrompt::Atual().Mensagem(QStringLiteral("Senha alterada com sucesso!"), QStringLiteral("Sucesso"),
                              TPrompt::Icone::Informacao);
    // accept passes through done as well, so podeSair still has the last word.
    accept();
}

bool TfrmUsuarioAlterarSenha::podeSair()
{
    const TUsuario *usuario = Contexto().usuario;
    // With no user, or one off the default password, the dialog may close.
    if (!usuario || !usuario->UsaSenhaPadrao())
        return true;
    if (TPrompt::Atual().Perguntar(
            QStringLiteral(
                "Senha Atual inválida!\r\nPara acessar o programa é necessário alterar a senha padrão.\r\n\r\n"
                "Para alterar a senha padrão, clique em SIM\r\nPara sair do programa, clique em NÃO"),
            QStringLiteral("Senha Inválida"), TPrompt::Icone::Erro))
        return false;
    // No lets the dialog close, and the frame is told to end the program.
    emit encerrarPrograma();
    return true;
}

void TfrmUsuarioAlterarSenha::done(int resultado)
{
    // accept, reject and the window's close button all reach done; a false from podeSair cancels
    // the close.
    if (podeSair())
        TfrmPadrao::done(resultado);
}

void TfrmUsuarioAlterarSenha::closeEvent(QCloseEvent *evento)
{
    // Closing goes through reject() and done(), which ask about the default
    // password; asking here as well would ask twice.
    TfrmPadrao::closeEvent(evento);
}
