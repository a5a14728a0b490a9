#include "uModulosDados.h"

#include "uDmUsuario.h"
#include "uDmUsuarioPerfil.h"
#include "uDmUsuarioStatus.h"
#include "uDmHistorico.h"
#include "uDmParametro.h"
#include "uDmCarga.h"
#include "uDmCargaStatus.h"
#include "uDmCliente.h"
#include "uDmSaida.h"
#include "uDmSaidaStatus.h"
#include "uDmSaidaTipo.h"
#include "uDmSaidaVolume.h"
#include "uDmSaidaVolumeStatus.h"
#include "uDmCaixaTipo.h"
#include "uDmCaixaTipoStatus.h"
#include "uDmCaminhao.h"
#include "uDmCaminhaoStatus.h"
#include "uDmMotorista.h"
#include "uDmMotoristaStatus.h"
#include "uDmTransportadora.h"
#include "uDmTransportadoraStatus.h"
#include "uDmRota.h"
#include "uDmRotaStatus.h"
#include "uDmCaixa.h"
#include "uDmCaixaMotivoRetirada.h"
#include "uDmCaixaStatus.h"
#include "uDmProduto.h"
#include "uDmProdutoControle.h"
#include "uDmProdutoEAN.h"
#include "uDmEndereco.h"
#include "uDmEnderecoSetor.h"
#include "uDmEstoqueZurazEdidivu.h"
#include "uDmEstoqueEspera.h"
#include "uDmEstoqueExpedicao.h"
#include "uDmEstoqueProducao.h"
#include "uDmEstoqueReserva.h"
#include "uDmEstoqueReservaMotivo.h"
#include "uDmEstoqueSegregado.h"
#include "uDmMovimentacao.h"
#include "uDmLote.h"
#include "uDmFabricante.h"
#include "uDmEstacao.h"
#include "uDmEstoqueTipo.h"
#include "uDmCadastroGeral.h"

#include <functional>
#include <vector>

namespace {

// Undo steps, in creation order; run backwards when the modules go away.
std::vector<std::function<void()>> &destruidores()
{
    static std::vector<std::function<void()>> lista;
    return lista;
}

template<class T>
void criar(TdmPrincipal &principal)
{
    auto modulo = std::make_shared<T>(principal);
    ModulosDados::detail::instancia<T> = modulo.get();
    destruidores().push_back([modulo]() mutable {
        ModulosDados::detail::instancia<T> = nullptr;
        modulo.reset();
    });
}

} // namespace

void ModulosDados::Criar(std::unique_ptr<TdmPrincipal> modulo)
{
    Destruir();
    TdmPrincipal *dmPrincipal = modulo.release();
    detail::instancia<TdmPrincipal> = dmPrincipal;
    destruidores().push_back([dmPrincipal] {
        detail::instancia<TdmPrincipal> = nullptr;
        delete dmPrincipal;
    });
    TdmPrincipal &principal = *dmPrincipal;
    criar<TdmUsuario>(principal);
    criar<TdmUsuarioPerfil>(principal);
    criar<TdmUsuarioStatus>(principal);
    criar<TdmHistorico>(principal);
    criar<TdmParametro>(principal);
    criar<TdmCarga>(principal);
    criar<TdmCargaStatus>(principal);
    criar<TdmCliente>(principal);
    criar<TdmSaida>(principal);
    criar<TdmSaidaStatus>(principal);
    criar<TdmSaidaTipo>(principal);
    criar<TdmSaidaVolume>(principal);
    criar<TdmSaidaVolumeStatus>(principal);
    criar<TdmCaixaTipo>(principal);
    criar<TdmCaixaTipoStatus>(principal);
    criar<TdmCaminhao>(principal);
    criar<TdmCaminhaoStatus>(principal);
    criar<TdmMotorista>(principal);
    criar<TdmMotoristaStatus>(principal);
    criar<TdmTransportadora>(principal);
    criar<TdmTransportadoraStatus>(principal);
    criar<TDmRota>(principal);
    criar<TdmRotaStatus>(principal);
    criar<TdmCaixa>(principal);
    criar<TdmCaixaMotivoRetirada>(principal);
    criar<TdmCaixaStatus>(principal);
    criar<TdmProduto>(principal);
    criar<TdmProdutoControle>(principal);
    criar<TdmProdutoEAN>(principal);
    criar<TdmEndereco>(principal);
    criar<TdmEnderecoSetor>(principal);
    criar<TdmEstoqueZurazEdidivu>(principal);
    criar<TdmEstoqueEspera>(principal);
    criar<TdmEstoqueExpedicao>(principal);
    criar<TdmEstoqueProducao>(principal);
    criar<TdmEstoqueReserva>(principal);
    criar<TdmEstoqueReservaMotivo>(principal);
    criar<TdmEstoqueSegregado>(principal);
    criar<TdmMovimentacao>(principal);
    criar<TdmLote>(principal);
    criar<TdmFabricante>(principal);
    criar<TdmEstacao>(principal);
    criar<TdmEstoqueTipo>(principal);
    criar<TDmCadastroGeral>(principal);
}

void ModulosDados::Destruir()
{
    auto &lista = destruidores();
    while (!lista.empty()) {
        lista.back()();
        lista.pop_back();
    }
}
