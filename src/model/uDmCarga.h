#pragma once

#include "uComando.h"
#include "uDataModule.h"

class TDialeto;

// Statements of the loads. Every statement that acts on one load takes it as
// :pCdCarga.
class TdmCarga : public TDataModule
{
public:
    explicit TdmCarga(TdmPrincipal &principal);

    TDeclaracao qryPegar;
    TDeclaracao qryAtualizarStatus;

    // Saving: the header (a new load is highest + 1 with status 1), then each
    // dependent list cleared and written again.
    TDeclaracao qryInserir;
    TDeclaracao qryAlterar;
    TDeclaracao qryLimparTipos;
    TDeclaracao qryInserirTipo;
    TDeclaracao qryLimparSetores;
    TDeclaracao qryInserirSetor;
    TDeclaracao qryLimparClientes;
    TDeclaracao qryInserirCliente;
    TDeclaracao qryLimparSaidas;
    TDeclaracao qryInserirSaida;
    TDeclaracao qryExcluir;

    // The life cycle.
    TDeclaracao qryAlterarStatus;
    // The load's row and then the volume's, locked until the transaction
    // ends: two loads scanning one volume take turns.
    TDeclaracao qryBloquearCarga;
    TDeclaracao qryBloquearVolume;
    TDeclaracao qryVolumeConferido;
    TDeclaracao qryInserirConferencia;
    TDeclaracao qryLimparConferencia;
    TDeclaracao qryVolumesNaoConferidos;
    TDeclaracao qryRegistrarVolumePeso;
    // The live volumes of the load's orders (deleting a loaded load).
    TDeclaracao qryVolumesCarregados;

    // Lists of one load.
    TDeclaracao qryListarClientes;
    TDeclaracao qryListarSetores;
    TDeclaracao qryListarTiposSaida;
    TDeclaracao qryListarSaidas;
    TDeclaracao qryListarSaidasConferencia;
    TDeclaracao qryListarClientesRegistroEntrega;

    // Searches. Filters are bound: :pCodigo (pattern of the code), :pDataCarga
    // (null for any day), :pRota (pattern of the code), :pMotorista,
    // :pCaminhao, :pTransportadora (pattern of the code, or of the name as
    // :pMotoristaNome and the like), :pPlaca (pattern) and :pCdStatus (0 for
    // any). Volume and weight as decimals in m3 and kg.
    TDeclaracao qryPesquisar;
    TDeclaracao qryRelatorioCargaStatus;

    // Follow-up of the loads up to status 5: per route, per load of a route,
    // per client of a load and per order of a client (:pCodigo), with the
    // loads, clients, orders and volumes and how many of each are loaded.
    TDeclaracao qryAcompanharCarregamento;
    TDeclaracao qryAcompanharCarregamentoRota;
    TDeclaracao qryAcompanharCarregamentoCarga;
    TDeclaracao qryAcompanharCarregamentoCliente;
    // Per volume of one order (:pCodigo) of a load up to status 5, cancelled
    // volumes left out: cdVolume, nrVolume, cdCaixaTipo, nmCaixaTipo,
    // cdEnderecoSetor, nmEnderecoSetor (the picking sector of its products,
    // the lowest code when they come from several; 0 and empty when none has
    // an address), cdCarga, Conferido (1 when scanned in the load's current
    // step, its conference or its loading, or when the load is loaded) and
    // Carregado (1 as the follow-up counts it loaded: the load loaded, or
    // being loaded and the volume scanned).
    TDeclaracao qryAcompanharCarregamentoSaida;

    // Shipping productivity over the loads that left (status 6 and 7) in the
    // days :pDataInicial up to :pDataFinal (exclusive), per day of departure
    // (dtExpedicao), route of the load and client: Data, cdRota, nmRota,
    // cdCliente, nmCliente, qtSaidas (orders with a volume that left),
    // qtVolumes (volumes not cancelled) and qtAtendida (their units, bigint;
    // each volume's units summed once, whatever its number of lines).
    TDeclaracao qryRelatorioProdutividade;

    // Candidate orders of a load: orders in status 4 or 5 dated from
    // :pDataInicial up to :pDataFinal (exclusive) in no load or in :pCdCarga,
    // of the clients, order types and picking sectors bound in the place of
    // MarcaClientes, MarcaTipos and MarcaSetores (ComListas; :pTodosSetores 1
    // when no sector is chosen). Per order: cdSaida, dtSaida, cdCliente,
    // nmCliente, cdRota, nmRota, cdSaidaTipo, Ativo (1 when in this load),
    // qtVolumes (not cancelled), Volume (m3) and Peso (kg).
    TDeclaracao qryFiltrarSaidas;
    static const QString MarcaClientes;
    static const QString MarcaTipos;
    static const QString MarcaSetores;

    static QString TextoPesquisar(const TDialeto &dialeto);
    static QString TextoInserir(const TDialeto &dialeto);
    static QString TextoAlterarStatus(const TDialeto &dialeto);
    static QString TextoBloquearCarga(const TDialeto &dialeto);
    static QString TextoBloquearVolume(const TDialeto &dialeto);
    static QString TextoRelatorioProdutividade(const TDialeto &dialeto);

private:
    void declararCadastro();
    void declararCicloDeVida();
    void declararListas();
    void declararPesquisa();
    void declararAcompanhamento();
    void declararRelatorios();
};
