/*
 * Gives the expedition area's stock the same save and listing as the other areas, plus a set of
 * monitor queries. Every Monitor method hands its own TdmEstoqueExpedicao statement to
 * ExecutarMonitor, which binds the same seven filters, so the variants differ only in the query
 * they run. Dates arrive as text and are turned into database dates by DataDoMonitor.
 */
#include "uTEstoqueExpedicao.h"

#include "uDmEstoqueExpedicao.h"
#include "uFuncoes.h"
#include "uModulosDados.h"

namespace {

TPacoteDados ExecutarMonitor(const TDeclaracao &monitor, int pCdCliente, int pCdCargaIni, int pCdCargaFin,
                             const QString &pDtSaidaIni, const QString &pDtSaidaFin, int pCdRotaIni, int pCdRotaFin)
{
    // Today is read once, so both date ends fall back to the same day even if the call crosses
    // midnight.
    const QDate hoje = QDate::currentDate();
    // The integer filters pass through unchanged; only the two date texts are converted.
    return dm<TdmEstoqueExpedicao>().conexao().consultar(
        monitor()
            .definir(u"pDtSaidaIni", TEstoqueExpedicao::DataDoMonitor(pDtSaidaIni, hoje))
            .definir(u"pDtSaidaFin", TEstoqueExpedicao::DataDoMonitor(pDtSaidaFin, hoje))
            .definir(u"pCdCliente", pCdCliente)
            .definir(u"pCdCargaIni", pCdCargaIni)
            .definir(u"pCdCargaFin", pCdCargaFin)
            .definir(u"pCdRotaIni", pCdRotaIni)
            .definir(u"pCdRotaFin", pCdRotaFin));
}

} // namespace

void TEstoqueExpedicao::Salvar(int pCodigoLote, int pQtdLote)
{
    // Runs on the module's connection; the other form lets a caller keep the change inside its own
    // session.
    Salvar(dm<TdmEstoqueExpedicao>().conexao(), pCodigoLote, pQtdLote);
}

void TEstoqueExpedicao::Salvar(TConexao &conexao, int pCodigoLote, int pQtdLote)
{
    // The lot is bound by name as pCdLote for the module's save statement, and the signed amount
    // is passed on as given.
    AlterarQuantidadeArea(conexao, dm<TdmEstoqueExpedicao>().qrySalvar, pQtdLote,
                          {{QStringLiteral("pCdLote"), pCodigoLote}});
}

TPacoteDados TEstoqueExpedicao::ListarEstoque(const QString &pProduto, const QString &pLote)
{
    TdmEstoqueExpedicao &modulo = dm<TdmEstoqueExpedicao>();
    return ListarEstoqueArea(modulo.conexao(), modulo.qryListarEstoque, pProduto, pLote);
}

QString TEstoqueExpedicao::DataDoMonitor(const QString &texto, const QDate &hoje)
{
    // Text equal to MascaraDataVazia means today. Any other text goes through ConverterData, with
    // "Data da Saída" as the field's label.
    const QDate data = texto == MascaraDataVazia ? hoje : ConverterData(texto, QStringLiteral("Data da Saída"));
    // The result is always a four-digit year, a month and a day separated by dashes, whatever form
    // the input took.
    return data.toString(QStringLiteral("yyyy-MM-dd"));
}

TPacoteDados TEstoqueExpedicao::Monitor(int pCdCliente, int pCdCargaIni, int pCdCargaFin, const QString &pDtSaidaIni,
                                        const QString &pDtSaidaFin, int pCdRotaIni, int pCdRotaFin)
{
    // This is the summary view; it and the five views below share ExecutarMonitor and take the
    // same arguments in the same order.
    return ExecutarMonitor(dm<TdmEstoqueExpedicao>().qryMonitor, pCdCliente, pCdCargaIni, pCdCargaFin, pDtSaidaIni,
                           pDtSaidaFin, pCdRotaIni, pCdRotaFin);
}

TPacoteDados TEstoqueExpedicao::MonitorSaidas(int pCdCliente, int pCdCargaIni, int pCdCargaFin,
                                              const QString &pDtSaidaIni, const QString &pDtSaidaFin, int pCdRotaIni,
                                              int pCdRotaFin)
{
    return ExecutarMonitor(dm<TdmEstoqueExpedicao>().qryMonitorSaidas, pCdCliente, pCdCargaIni, pCdCargaFin,
                           pDtSaidaIni, pDtSaidaFin, pCdRotaIni, pCdRotaFin);
}

TPacoteDados TEstoqueExpedicao::MonitorProdutos(int pCdCliente, int pCdCargaIni, int pCdCargaFin,
                                                const QString &pDtSaidaIni, const QString &pDtSaidaFin, int pCdRotaIni,
                                                int pCdRotaFin)
{
    return ExecutarMonitor(dm<TdmEstoqueExpedicao>().qryMonitorProdutos, pCdCliente, pCdCargaIni, pCdCargaFin,
                           pDtSaidaIni, pDtSaidaFin, pCdRotaIni, pCdRotaFin);
}

TPacoteDados TEstoqueExpedicao::MonitorClientes(int pCdCliente, int pCdCargaIni, int pCdCargaFin,
                                                const QString &pDtSaidaIni, const QString &pDtSaidaFin, int pCdRotaIni,
                                                int pCdRotaFin)
{
    return ExecutarMonitor(dm<TdmEstoqueExpedicao>().qryMonitorClientes, pCdCliente, pCdCargaIni, pCdCargaFin,
                           pDtSaidaIni, pDtSaidaFin, pCdRotaIni, pCdRotaFin);
}

TPacoteDados TEstoqueExpedicao::MonitorCargas(int pCdCliente, int pCdCargaIni, int pCdCargaFin,
                                              const QString &pDtSaidaIni, const QString &pDtSaidaFin, int pCdRotaIni,
                                              int pCdRotaFin)
{
    return ExecutarMonitor(dm<TdmEstoqueExpedicao>().qryMonitorCargas, pCdCliente, pCdCargaIni, pCdCargaFin,
                           pDtSaidaIni, pDtSaidaFin, pCdRotaIni, pCdRotaFin);
}

TPacoteDados TEstoqueExpedicao::MonitorVolumes(int pCdCliente, int pCdCargaIni, int pCdCargaFin,
                                               const QString &pDtSaidaIni, const QString &pDtSaidaFin, int pCdRotaIni,
                                               int pCdRotaFin)
{
    return ExecutarMonitor(dm<TdmEstoqueExpedicao>().qryMonitorVolumes, pCdCliente, pCdCargaIni, pCdCargaFin,
                           pDtSaidaIni, pDtSaidaFin, pCdRotaIni, pCdRotaFin);
}
