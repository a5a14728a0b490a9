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

    static QString TextoInserir(const TDialeto &dialeto);
    static QString TextoAlterarStatus(const TDialeto &dialeto);
    static QString TextoBloquearCarga(const TDialeto &dialeto);
    static QString TextoBloquearVolume(const TDialeto &dialeto);

private:
    void declararCadastro();
    void declararCicloDeVida();
    void declararListas();
};
