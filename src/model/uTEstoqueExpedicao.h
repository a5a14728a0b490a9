#pragma once

#include "uPacoteDados.h"
#include "uTPadrao.h"

#include <QDate>

class TConexao;

// The shipping stock (area 5): units of a lot in volumes on their way out.
class TEstoqueExpedicao : public TPadrao
{
public:
    QString NomeClasse() const override { return QStringLiteral("TEstoqueExpedicao"); }

    // Adds the signed amount to the lot's row, deleting the row when it
    // reaches 0; a lot without a row takes only a positive amount.
    // Joins the caller's transaction; database errors pass unchanged. The
    // form with a connection runs on that session.
    static void Salvar(int pCodigoLote, int pQtdLote);
    static void Salvar(TConexao &conexao, int pCodigoLote, int pQtdLote);
    // Filters are like patterns (empty: everything); the lot text is looked
    // for anywhere.
    static TPacoteDados ListarEstoque(const QString &pProduto, const QString &pLote);

    // Shipping monitors of the orders dated between the two display dates (the
    // empty mask: today), of the client, loads and routes given (0: any).
    static TPacoteDados Monitor(int pCdCliente, int pCdCargaIni, int pCdCargaFin, const QString &pDtSaidaIni,
                                const QString &pDtSaidaFin, int pCdRotaIni, int pCdRotaFin);
    static TPacoteDados MonitorSaidas(int pCdCliente, int pCdCargaIni, int pCdCargaFin, const QString &pDtSaidaIni,
                                      const QString &pDtSaidaFin, int pCdRotaIni, int pCdRotaFin);
    static TPacoteDados MonitorProdutos(int pCdCliente, int pCdCargaIni, int pCdCargaFin, const QString &pDtSaidaIni,
                                        const QString &pDtSaidaFin, int pCdRotaIni, int pCdRotaFin);
    static TPacoteDados MonitorClientes(int pCdCliente, int pCdCargaIni, int pCdCargaFin, const QString &pDtSaidaIni,
                                        const QString &pDtSaidaFin, int pCdRotaIni, int pCdRotaFin);
    static TPacoteDados MonitorVolumes(int pCdCliente, int pCdCargaIni, int pCdCargaFin, const QString &pDtSaidaIni,
                                       const QString &pDtSaidaFin, int pCdRotaIni, int pCdRotaFin);
    static TPacoteDados MonitorCargas(int pCdCliente, int pCdCargaIni, int pCdCargaFin, const QString &pDtSaidaIni,
                                      const QString &pDtSaidaFin, int pCdRotaIni, int pCdRotaFin);

    // A monitor date as the statements take it ("YYYY-mm-dd"): the empty date
    // mask is today; any other text is read in the local date format.
    static QString DataDoMonitor(const QString &texto, const QDate &hoje);
    static inline const QString MascaraDataVazia = QStringLiteral("  /  /    ");
};
