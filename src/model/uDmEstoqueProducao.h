#pragma once

#include "uComando.h"
#include "uDataModule.h"
#include "uEstoqueArea.h"

// Statements of the stock at storage addresses (area 4, one row per address
// and lot) and of the reads that combine it with the waiting area.
class TdmEstoqueProducao : public TDataModule
{
public:
    explicit TdmEstoqueProducao(TdmPrincipal &principal);

    // pCdEndereco, pCdLote, pQtLote: any change is stored, a missing row
    // taking it as it comes; a row that the change leaves at 0 goes.
    TAlteracaoArea qrySalvar;
    // The insert of a row new at the address, entered now.
    static QString TextoInserirEstoque(const TDialeto &d);
    // pCodigoProduto, pLote, pCodigoSetor: like patterns; the address text
    // between pEnderecoInicial and pEnderecoFinal.
    TDeclaracao qryListarEstoque;
    // pCodigoProduto, pCdEndereco: the product's lots at the address with
    // what open volumes hold of them.
    TDeclaracao qryListarLotes;

    // --- Reads
    // pCdProduto, pEndereco: the product's units at the address with that text.
    TDeclaracao qryPegarEstoqueProduto;
    // pCdProduto (and pTxProduto, the same as text, for barcodes),
    // pNmEndereco; pAddEspera 1 adds the waiting-area lots.
    TDeclaracao qryGetEstoqueByProdEnd;
    // pCdEndereco, pCdLote: Estoque, Espera, Reserva, Disponivel.
    TDeclaracao qryGetConsEstDisponivel;
    // vEndereco, vProduto (a product code or a barcode): the stock query of
    // the handheld terminals, per address and lot.
    TDeclaracao qryPegarEstoqueConsultaColetor;
    static QString TextoPegarEstoqueConsultaColetor(const TDialeto &d);
    // pCdProduto (0: every product).
    TDeclaracao qryGetEstoqueExportaERP;
    // The server's current time (DataHora).
    TDeclaracao qryAgora;
    // Per address type and sector: the address stock (qtTotal), the part
    // whose lot expires after pAgora up to pLimite (PreVencido) and the part
    // already expired (Vencido).
    TDeclaracao qryDhsEstoque;
    // The older stock: Tipo '0' expired at pAgora, '1' expiring up to pLimite.
    TDeclaracao qryAlertaProdVenc;
    // pXML: the payload of a stock event.
    TDeclaracao qrySalvarRetorno;

private:
    void declararEstoque();
    void declararLeituras();
};
