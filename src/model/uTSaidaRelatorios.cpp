/*
 * Runs the order listings and management reports. Each one takes a statement of TdmSaida, binds
 * its parameters and runs it through consultar. Period reports go through doPeriodo, which binds a
 * closed day range with TPeriodoRelatorio before the query. The processing and label listings bind
 * their dates the same way, then add the TFiltroSaidas members through definirFiltro. The
 * allocation listings read two system parameters on every call and pass them as 0/1 flags.
 */
#include "uDmSaida.h"
#include "uPeriodoRelatorio.h"
#include "uTParametro.h"
#include "uTSaida.h"

namespace {

// Class name given to TPeriodoRelatorio and RegistrarErroSimples, so refused dates and years are
// logged under TSaida.
const QString Classe = QStringLiteral("TSaida");

TPacoteDados consultar(const TComando &comando)
{
    // Every query in this file runs on the connection of the TdmSaida data module.
    return ConsultarRelatorio(dm<TdmSaida>().conexao(), comando);
}

// The caller's filter replaces the condition text that callers once passed:
// each member is a bound value, so no text of theirs reaches the statement.
TComando &definirFiltro(TComando &comando, const TSaida::TFiltroSaidas &filtro)
{
    // Returns the same command so that callers can chain their own flags after it. The filter's
    // dates are not bound here; the caller's period object binds them.
    return comando.definir(u"pCdSaidaTipo", ValorOpcional(filtro.cdSaidaTipo))
        .definir(u"pCdSaida", ValorOpcional(filtro.cdSaida))
        .definir(u"pNrDocumento", ValorOpcional(filtro.nrDocumento))
        .definir(u"pCdRotaInicial", ValorOpcional(filtro.cdRotaInicial))
        .definir(u"pCdRotaFinal", ValorOpcional(filtro.cdRotaFinal))
        .definir(u"pCdEnderecoSetor", ValorOpcional(filtro.cdEnderecoSetor))
        .definir(u"pCdSaidaStatus", ValorOpcional(filtro.cdSaidaStatus))
        .definir(u"pCdCliente", ValorOpcional(filtro.cdCliente))
        .definir(u"pCdCaixaTipo", ValorOpcional(filtro.cdCaixaTipo));
}

TPacoteDados doPeriodo(TComando comando, const QDate &pDataInicial, const QDate &pDataFinal)
{
    // Binding a closed period refuses a reversed range before any statement runs, so a bad period
    // never reaches the database.
    TPeriodoRelatorio::Fechado(Classe, pDataInicial, pDataFinal).Definir(comando);
    return consultar(comando);
}

} // namespace

TPacoteDados TSaida::ListarSaidasProcessar(const TFiltroSaidas &pFiltro, bool Reprocessar, bool Imprimir,
                                           bool ApenasPedidosNaoProcessados)
{
    TComando comando = dm<TdmSaida>().qryListarSaidasProcessar();
    // Aberto lets either date be null and leaves that side of the period open, unlike the Fechado
    // period of EtiquetaSeparacao.
    TPeriodoRelatorio::Aberto(Classe, pFiltro.dataInicial, pFiltro.dataFinal).DefinirAberto(comando);
    // Flags go in as 0 or 1. Reprocessar raises the highest admitted volume status from 0 to 1,
    // which also lists orders whose volumes are all still processed.
    definirFiltro(comando, pFiltro)
        .definir(u"pStatusMaximo", Reprocessar ? 1 : 0)
        .definir(u"pImprimir", Imprimir ? 1 : 0)
        .definir(u"pApenasNaoProcessados", ApenasPedidosNaoProcessados ? 1 : 0);
    return consultar(comando);
}

TPacoteDados TSaida::EtiquetaSeparacao(const TFiltroSaidas &pFiltro, bool Imprimir)
{
    TComando comando = dm<TdmSaida>().qryEtiquetaSeparacao();
    TPeriodoRelatorio::Fechado(Classe, pFiltro.dataInicial, pFiltro.dataFinal).Definir(comando);
    // With Imprimir true, volumes up to status 1 are admitted, only those waiting for labels. With
    // false, the limit is 2, which adds printed ones for a reprint.
    definirFiltro(comando, pFiltro).definir(u"pStatusMaximo", Imprimir ? 1 : 2);
    return consultar(comando);
}

TPacoteDados TSaida::RelatorioEficienciaSeparacao(const QDate &pDataInicial, const QDate &pDataFinal)
{
    return doPeriodo(dm<TdmSaida>().qryRelatorioEficienciaSeparacao(), pDataInicial, pDataFinal);
}

TPacoteDados TSaida::RelatorioFaltas(const QDate &pDataInicial, const QDate &pDataFinal)
{
    return doPeriodo(dm<TdmSaida>().qryRelatorioFaltas(), pDataInicial, pDataFinal);
}

TPacoteDados TSaida::RelatorioProdutividadeGeral(const QDate &pDataInicial, const QDate &pDataFinal)
{
    return doPeriodo(dm<TdmSaida>().qryRelatorioProdutividadeGeral(), pDataInicial, pDataFinal);
}

TPacoteDados TSaida::RelatorioProdutividadeSeparacao(const QDate &pDataInicial, const QDate &pDataFinal)
{
    return doPeriodo(dm<TdmSaida>().qryRelatorioProdutividadeSeparacao(), pDataInicial, pDataFinal);
}

TPacoteDados TSaida::RelatorioProdutividadeIndividual(int pCdUsuario, const QDate &pDataInicial,
                                                      const QDate &pDataFinal)
{
    return doPeriodo(dm<TdmSaida>().qryRelatorioProdutividadeIndividual().definir(u"pCdUsuario", pCdUsuario),
                     pDataInicial, pDataFinal);
}

TPacoteDados TSaida::RelatorioReconferencia(const QDate &pDataInicial, const QDate &pDataFinal)
{
    return doPeriodo(dm<TdmSaida>().qryRelatorioReconferencia(), pDataInicial, pDataFinal);
}

TPacoteDados TSaida::RelatorioSaidaPorProduto(qint64 pCdProduto, const QDate &pDataInicial, const QDate &pDataFinal)
{
    return doPeriodo(dm<TdmSaida>().qryRelatorioSaidaPorProduto().definir(u"pCdProduto", pCdProduto), pDataInicial,
                     pDataFinal);
}

TPacoteDados TSaida::ProducaoDiaria(const QDate &pDataInicial, const QDate &pDataFinal)
{
    return doPeriodo(dm<TdmSaida>().qryProducaoDiaria(), pDataInicial, pDataFinal);
}

TPacoteDados TSaida::ProdDiaItem(const QDate &pDataInicial, const QDate &pDataFinal)
{
    return doPeriodo(dm<TdmSaida>().qryProdDiaItem(), pDataInicial, pDataFinal);
}

TPacoteDados TSaida::ProducaoDiariaExcl(const QDate &pDataInicial, const QDate &pDataFinal)
{
    return doPeriodo(dm<TdmSaida>().qryProducaoDiariaExcl(), pDataInicial, pDataFinal);
}

TPacoteDados TSaida::SaidaMovimentacao(qint64 pCdSaida)
{
    // The destination text matches what the exit movements write: order 1234 gives "Saída n.:
    // 1234".
    return consultar(
        dm<TdmSaida>().qrySaidaMovimentacao().definir(u"pDestino", QStringLiteral("Saída n.: %1").arg(pCdSaida)));
}

TPacoteDados TSaida::SaidasLote(int pCdLote)
{
    return consultar(dm<TdmSaida>().qrySaidasLote().definir(u"pCdLote", pCdLote));
}

TPacoteDados TSaida::RelAnalisePorCliente(const QDate &pDataInicial, const QDate &pDataFinal)
{
    return doPeriodo(dm<TdmSaida>().qryRelAnalisePorCliente(), pDataInicial, pDataFinal);
}

TPacoteDados TSaida::ProdutoSemPicking(const QDate &pDataInicial, const QDate &pDataFinal)
{
    return doPeriodo(dm<TdmSaida>().qryProdutoSemPicking(), pDataInicial, pDataFinal);
}

TPacoteDados TSaida::DhsSaidaAnual(int pAno)
{
    // The range of SQL Server's datetime, the next year's first day included.
    if (pAno < 1753 || pAno > 9998)
        TPadrao::RegistrarErroSimples(Classe, QStringLiteral("Ano inválido!"));
    TComando comando = dm<TdmSaida>().qryDhsSaidaAnual();
    // The end bound is the next year's first day: 2024 binds 2024-01-01 and 2025-01-01, which is
    // why 9998 is the highest year accepted.
    TPeriodoRelatorio{QDate(pAno, 1, 1), QDate(pAno + 1, 1, 1)}.Definir(comando);
    return consultar(comando);
}

TPacoteDados TSaida::ListarCaixaFechada() const
{
    // Both allocation listings share ListarAlocacao and differ only in the statement they pass.
    return ListarAlocacao(dm<TdmSaida>().qryListarCaixaFechada);
}

TPacoteDados TSaida::ListarCaixaFracionada() const
{
    return ListarAlocacao(dm<TdmSaida>().qryListarCaixaFracionada);
}

TPacoteDados TSaida::ListarAlocacao(const TDeclaracao &declaracao) const
{
    // Values are trimmed before the comparison, so " 1" counts as set. Any other value leaves the
    // flag off.
    const bool buscarEspera = TParametro::PegarParametro(QStringLiteral("saiBuscarAreaEspera")).trimmed() == u"1";
    const bool desconsiderarReposicao =
        TParametro::PegarParametro(QStringLiteral("saiDesconsiderarReposicao")).trimmed() == u"1";
    // The second flag is inverted: saiDesconsiderarReposicao "1" binds pConsiderarReposicao 0, and
    // any other value binds 1.
    return consultar(declaracao()
                         .definir(u"pCdSaida", FCodigo)
                         .definir(u"pBuscarEspera", buscarEspera ? 1 : 0)
                         .definir(u"pConsiderarReposicao", desconsiderarReposicao ? 0 : 1));
}
