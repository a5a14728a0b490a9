/*
 * Runs user actions and reports their errors: ExecutarAcaoDoUsuario catches any std::exception and
 * hands it to MostrarErroDaAcao, which chooses the message by the exception's dynamic type.
 */
#include "uAcaoUsuario.h"

#include "uErro.h"
#include "uLoggerSingleton.h"
#include "uPrompt.h"

bool ExecutarAcaoDoUsuario(const std::function<void()> &acao)
{
    try {
        acao();
        return true;
    } catch (const std::exception &erro) {
        MostrarErroDaAcao(erro);
    }
    return false;
}

void MostrarErroDaAcao(const std::exception &erro)
{
    if (dynamic_cast<const Abortar *>(&erro))
        return;
    if (const auto *falha = dynamic_cast<const Erro *>(&erro)) {
        MostrarErroAplicacao(falha->mensagem());
        return;
    }
    const QString texto = QString::fromUtf8(erro.what());
    // Only exceptions that are neither Abortar nor Erro are logged.
    LogError(texto);
    MostrarErroAplicacao(texto);
}
