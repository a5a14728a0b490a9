/*
 * Keeps every data module of the run in a registry that a function-local static holds. Criar first
 * releases any earlier set, then installs the main module and builds each other module from it, in
 * a fixed order. As each module is stored, the matching ModulosDados::detail::instancia<T> pointer
 * is set, and that pointer is what dm<T>() reads. Liberar removes the modules in reverse order,
 * clearing each pointer before the module is freed; it runs from Destruir and again when the
 * registry itself is destroyed.
 */
#include "uModulosDados.h"

#include "uDmCadastroGeral.h"
#include "uDmCaixa.h"
#include "uDmCaixaMotivoRetirada.h"
#include "uDmCaixaStatus.h"
#include "uDmCaixaTipo.h"
#include "uDmCaixaTipoStatus.h"
#include "uDmCaminhao.h"
#include "uDmCaminhaoStatus.h"
#include "uDmCarga.h"
#include "uDmCargaStatus.h"
#include "uDmCliente.h"
#include "uDmEndereco.h"
#include "uDmEnderecoSetor.h"
#include "uDmEstacao.h"
#include "uDmEstoqueEspera.h"
#include "uDmEstoqueExpedicao.h"
#include "uDmEstoqueProducao.h"
#include "uDmEstoqueReserva.h"
#include "uDmEstoqueReservaMotivo.h"
#include "uDmEstoqueSegregado.h"
#include "uDmEstoqueTipo.h"
#include "uDmEstoqueZurazEdidivu.h"
#include "uDmFabricante.h"
#include "uDmHistorico.h"
#include "uDmLote.h"
#include "uDmMotorista.h"
#include "uDmMotoristaStatus.h"
#include "uDmMovimentacao.h"
#include "uDmParametro.h"
#include "uDmProduto.h"
#include "uDmProdutoControle.h"
#include "uDmProdutoEAN.h"
#include "uDmRota.h"
#include "uDmRotaStatus.h"
#include "uDmSaida.h"
#include "uDmSaidaStatus.h"
#include "uDmSaidaTipo.h"
#include "uDmSaidaVolume.h"
#include "uDmSaidaVolumeStatus.h"
#include "uDmTransportadora.h"
#include "uDmTransportadoraStatus.h"
#include "uDmUsuario.h"
#include "uDmUsuarioPerfil.h"
#include "uDmUsuarioStatus.h"

#include <vector>

namespace {

// A data module of the run and how its program-wide access is emptied.
struct TModuloCriado
{
    std::unique_ptr<TDataModule> modulo;
    // The function pointer comes from a captureless lambda made per module type, so it can clear
    // the right typed pointer once the type is erased in the vector.
    void (*esquecer)();
};

// Every module of the run: the main one, then the others in creation order;
// they go away the other way round, each unreachable before it is freed.
class TModulosDaExecucao
{
public:
    // When the static registry is destroyed at program end, it releases whatever Destruir left.
    ~TModulosDaExecucao() { Liberar(); }

    TdmPrincipal &Principal(std::unique_ptr<TdmPrincipal> principal)
    {
        m_principal = std::move(principal);
        ModulosDados::detail::instancia<TdmPrincipal> = m_principal.get();
        return *m_principal;
    }

    template<class T>
    void Guardar(std::unique_ptr<T> modulo)
    {
        // The pointer is published before the module moves into the vector; get() is read before
        // the move.
        ModulosDados::detail::instancia<T> = modulo.get();
        m_outros.push_back({std::move(modulo), [] { ModulosDados::detail::instancia<T> = nullptr; }});
    }

    void Liberar()
    {
        while (!m_outros.empty()) {
            // The pointer is cleared before pop_back destroys the module, so dm<T>() for a module
            // that is being freed throws, while modules created earlier are still reachable.
            m_outros.back().esquecer();
            m_outros.pop_back();
        }
        // The main module goes last, after every module built from it.
        ModulosDados::detail::instancia<TdmPrincipal> = nullptr;
        m_principal.reset();
    }

private:
    std::unique_ptr<TdmPrincipal> m_principal;
    std::vector<TModuloCriado> m_outros;
};

TModulosDaExecucao &modulos()
{
    // The registry is created on first use.
    static TModulosDaExecucao lista;
    return lista;
}

template<class T>
void criar(TdmPrincipal &principal)
{
    // While this module is being constructed, only the modules created before it in Criar are
    // reachable through dm<>().
    modulos().Guardar(std::make_unique<T>(principal));
}

} // namespace

void ModulosDados::Criar(std::unique_ptr<TdmPrincipal> modulo)
{
    // A second Criar therefore replaces the whole earlier set instead of leaving old modules
    // registered.
    Destruir();
    TdmPrincipal &principal = modulos().Principal(std::move(modulo));
    // The order of the calls below is the creation order, and its reverse is the release order.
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
    modulos().Liberar();
}
