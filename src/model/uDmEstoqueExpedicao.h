#pragma once

#include "uComando.h"
#include "uDataModule.h"
#include "uEstoqueArea.h"

// Statements of the shipping stock (area 5), one row per lot.
class TdmEstoqueExpedicao : public TDataModule
{
public:
    explicit TdmEstoqueExpedicao(TdmPrincipal &principal);

    // pCdLote, pQtLote: the row takes the change and goes when it reaches 0;
    // without a row only a positive change is stored.
    TAlteracaoArea qrySalvar;
    // pProduto, pLote: like patterns.
    TDeclaracao qryListarEstoque;

    // --- Shipping monitors: the orders dated from pDtSaidaIni to pDtSaidaFin
    // ("YYYY-mm-dd", date part), of client pCdCliente, loads from pCdCargaIni
    // to pCdCargaFin and client routes from pCdRotaIni to pCdRotaFin, each
    // filter ignored when its value is 0.
    // Per status group (0: below 4; 4, 5, 6) the number of orders, and status
    // 99 with the units served of the orders at status 5.
    TDeclaracao qryMonitor;
    static QString TextoFiltroMonitor(const TDialeto &dialeto);
    TDeclaracao qryMonitorSaidas;
    // Per product and package size: packages requested, served and cut.
    TDeclaracao qryMonitorProdutos;
    // Per client: orders, units requested, served and cut, and volumes.
    TDeclaracao qryMonitorClientes;
    // Each volume of the orders, weight in kg and volume in m3: a closed
    // package (box type 0) by its products' packages, a returnable box by its
    // type plus the weight of the packages it carries.
    TDeclaracao qryMonitorVolumes;
    // Each load of the orders, weight in kg and volume in m3.
    TDeclaracao qryMonitorCargas;
};
