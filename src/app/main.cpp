/*
 * Program entry. It prepares the locale and the application, then opens the main data module. If
 * that fails, it logs the cause, shows the connection error box and exits with 1. Otherwise it
 * hands the module to ModulosDados, shows the main window, starts the login through a zero-delay
 * timer and runs the event loop. The data modules are released only after the window has been
 * destroyed.
 */
#include "uAplicacao.h"
#include "uDmPrincipal.h"
#include "uErro.h"
#include "uFrmPrincipal.h"
#include "uLoggerSingleton.h"
#include "uModulosDados.h"
#include "uPrompt.h"
#include "uTraducoes.h"

#include <QTimer>

int main(int argc, char *argv[])
{
    Traducoes::PrepararLocalidadeDoSistema();
    TAplicacao aplicacao(argc, argv);
    aplicacao.PrepararJanelas();

    TRelogioSistemaReal relogio;
    std::unique_ptr<TdmPrincipal> principal;
    try {
        principal = std::make_unique<TdmPrincipal>(relogio);
    } catch (const Erro &erro) {
        LogError(QStringLiteral("[TdmPrincipal] ") + erro.mensagem());
        TPrompt::Atual().Mensagem(TdmPrincipal::MensagemErroConexao, TdmPrincipal::TituloErroConexao,
                                  TPrompt::Icone::Erro);
        return 1;
    }
    ModulosDados::Criar(std::move(principal));

    int resultado = 0;
    {
        // The window lives in this inner block, so it is destroyed before ModulosDados::Destruir
        // frees the modules it may use.
        TfrmPrincipal janela;
        // The queued connection exits the loop only after the emitting slot has returned.
        QObject::connect(
            &janela, &TfrmPrincipal::encerrarPrograma, &aplicacao, [] { QCoreApplication::exit(0); },
            Qt::QueuedConnection);
        // Opens maximised (its constructor takes the whole screen).
        janela.show();
        // After the window is on screen, so that the login dialog sits above it.
        QTimer::singleShot(0, &janela, &TfrmPrincipal::IniciarSessao);
        resultado = aplicacao.exec();
    }
    ModulosDados::Destruir();
    return resultado;
}
