#include "uAplicacao.h"
#include "uDmPrincipal.h"
#include "uErro.h"
#include "uFrmPrincipal.h"
#include "uLoggerSingleton.h"
#include "uModulosDados.h"
#include "uPrompt.h"
#include "uPromptQt.h"

int main(int argc, char *argv[])
{
    TAplicacao aplicacao(argc, argv);
    aplicacao.AplicarEstiloVisual();
    aplicacao.CarregarTraducoes();
    TPrompt::Instalar(std::make_unique<TPromptQt>());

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
        TfrmPrincipal janela;
        janela.show();
        resultado = aplicacao.exec();
    }
    ModulosDados::Destruir();
    return resultado;
}
