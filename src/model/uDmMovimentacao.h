#pragma once

#include "uComando.h"
#include "uDataModule.h"

// Statements of the stock movements (tbMovimentacao) and of the movement
// reports. Date ranges are :pDataInicial (the first day, 00:00) and
// :pDataFinal (the day after the last one, 00:00, excluded); :pCdProduto and
// :pCdUsuario 0 stand for all.
class TdmMovimentacao : public TDataModule
{
public:
    explicit TdmMovimentacao(TdmPrincipal &principal);

    // --- Saving a movement
    // What a lot (pCdLote) holds in an area, 0 without a row: waiting area,
    // cross docking, segregated (every reason), at the address pCdEndereco,
    // shipping.
    TDeclaracao qryQtEspera;
    TDeclaracao qryQtZurazEdidivu;
    TDeclaracao qryQtSegregado;
    TDeclaracao qryQtProducao;
    TDeclaracao qryQtExpedicao;
    // cdEndereco of the waiting area's pseudo-address; no row when missing.
    TDeclaracao qryEnderecoEspera;
    // One movement row (addresses NULL when none), at the server's time.
    TDeclaracao qrySalvar;

    // --- Reports
    // Receipts (finished), exits (volumes that left, of dispatched or
    // finished orders) and inventory adjustments: cdProduto, nmProduto, Data,
    // Tipo ("Entrada", "Saida", "Inventario"), Documento (receipt, order or
    // adjustment code), nmLote, dtVencimento, Quantidade (an exit negative,
    // the order's units of the lot summed); by product, date, type, document.
    TDeclaracao qryHistoricoMovimentacao;
    static QString TextoHistoricoMovimentacao(const TDialeto &dialeto);
    // pDia: Saldo, the product's net movement from that day on.
    TDeclaracao qrySaldoEstoqueNaData;
    // The older system's movement log and the internal movements out of the
    // waiting area, cross docking or an address into an address, read
    // without waiting for writers: DataHora, cdProduto, nmProduto, nmUsuario,
    // Origem, TipoOrigem, Destino, TipoDestino, nmLote, dtFabricacao,
    // dtVencimento, qtMovimentada; by moment, origin and destination.
    TDeclaracao qryHistoricoMovimentacaoInterna;
    static QString TextoHistoricoMovimentacaoInterna(const TDialeto &dialeto);
    // The same movements, each source summed apart (a user can have a row of
    // each): Data (day), nmUsuario, qtMovimentacoes (rows), qtMovimentada
    // (units); by day and user.
    TDeclaracao qryDshMovDiaria;
    // Per user over the range: nmUsuario, qtMovimentacoes, qtMovimentada;
    // by user, or by most units first (then user) for a top list.
    TDeclaracao qryDshMovMensal;
    TDeclaracao qryDshMovMensalMaiores;

private:
    void declararSalvar();
    void declararRelatorios();
};
