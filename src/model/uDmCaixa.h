#pragma once

#include "uComando.h"
#include "uDataModule.h"

// Statements of the returnable boxes.
class TdmCaixa : public TDataModule
{
public:
    explicit TdmCaixa(TdmPrincipal &principal);

    TDeclaracao qryPegar;
    // The box's status, its row locked until the transaction ends.
    TDeclaracao qryStatusParaAlterar;
    TDeclaracao qryRegistrarRetorno;
    TDeclaracao qryReativarCaixa;
    TDeclaracao qryInserirCaixa;
    TDeclaracao qryExcluirCaixa;
    TDeclaracao qryRetirarCaixa;
    TDeclaracao qryRegistrarEmLoja;
    TDeclaracao qryPesquisar;

    // Reports. A box's situation is read from its latest volume that is not
    // cancelled (the highest volume code that carries it: a cancelled volume
    // gave its box back). The filters, each 0 for all: :pCdCaixaStatus (the
    // box's current status), :pCdCliente and :pCdRota (of the client of that
    // volume's order); the period of that order's date, whole days, each side
    // open when :pSemDataInicial / :pSemDataFinal is 1 (:pDataFinal is the
    // day after the last one). A filter by client, route or period leaves out
    // the boxes that never travelled.
    //
    // qryRelatorioStatus: one row per box: cdCaixa, cdCaixaTipo, nmCaixaTipo,
    // cdCaixaStatus, nmCaixaStatus, cdCaixaMotivoRetirada,
    // nmCaixaMotivoRetirada, and of its latest volume (0 or '' when none):
    // cdVolume, nrVolume, cdVolumeStatus, nmVolumeStatus, cdSaida, dtSaida
    // (null), cdCliente, nmCliente, cdRota, nmRota.
    TDeclaracao qryRelatorioStatus;
    // qryRelRastreamentoStatus: every trip of a box, one row per volume not
    // cancelled that carries it (the same filters, on that volume's order):
    // cdCaixa, cdCaixaStatus, nmCaixaStatus, cdVolume, nrVolume,
    // cdVolumeStatus, nmVolumeStatus, cdSaida, dtSaida, cdCliente, nmCliente,
    // cdRota, nmRota, dtEmTransito and dtEntrega (the latest moments the
    // volume went into transit and was delivered; null when it did not).
    TDeclaracao qryRelRastreamentoStatus;
    // qryRelCaixaSitRotaCli: the boxes per route and client of their latest
    // volume (0 and '' for boxes that never travelled), counted per status:
    // cdRota, nmRota, cdCliente, nmCliente, qtCaixas, qtCaixasDisponiveis,
    // qtCaixasOcupadas, qtCaixasEmLoja, qtCaixasRetiradas, qtCaixasEmTransito.
    TDeclaracao qryRelCaixaSitRotaCli;

private:
    void declararRelatorios();
};
