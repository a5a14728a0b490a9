#pragma once

#include "uComando.h"
#include "uDataModule.h"

// Statements of the workstations, their clients and their last separation round.
class TdmEstacao : public TDataModule
{
public:
    explicit TdmEstacao(TdmPrincipal &principal);

    // By computer name (letter case aside) or by IP address; a match by name
    // comes first.
    TDeclaracao qryValidarEstacao;
    TDeclaracao qryPegar;
    TDeclaracao qryListarSaidas;
    TDeclaracao qryListarUltimaSeparacao;

    // The steps of finishing a round.
    TDeclaracao qryLimparUltimaSeparacao;
    // The volume's row, locked until the transaction ends (after its
    // order's, in the order every workstation takes them).
    TDeclaracao qryStatusVolumeParaAlterar;
    TDeclaracao qryVolumesVazios;
    // A deleted volume takes every row that hangs on it along
    // (TdmSaidaVolume::ExcluirLinhasDosVolumes), in the same transaction, and
    // gives its box back.
    QList<TDeclaracao> qryExcluirLinhasVolume;
    TDeclaracao qryLiberarCaixa;
    TDeclaracao qryExcluirVolume;
    TDeclaracao qryRegistrarUltimaSeparacao;

    TDeclaracao qryPesquisar;
    // How many other workstations have the number or the name.
    TDeclaracao qryOutraEstacao;
    TDeclaracao qryInserir;
    TDeclaracao qryAlterar;
    TDeclaracao qryExcluir;
    TDeclaracao qryListarClientes;
    TDeclaracao qryListarClientesSemEstacao;
    TDeclaracao qryLimparClientes;
    TDeclaracao qryInserirCliente;

private:
    void declararRodada();
    void declararFimDaRodada();
    void declararCadastro();
};
