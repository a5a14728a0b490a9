/*
 * Runs the volume-output reports and indicators of TSaidaVolume on the TdmSaidaVolume connection.
 * Each public method takes a prepared command from the data module, binds its parameters and hands
 * it to consultar, which returns the result package. The five separation indicators share
 * indicador, which binds a closed period, the user and the filter columns. The single-day reports
 * first pass the date to exigirDia, then bind that day and the day after it.
 */
#include "uDmSaidaVolume.h"
#include "uPeriodoRelatorio.h"
#include "uTSaidaVolume.h"

namespace {

// Passed to TPeriodoRelatorio and RegistrarErroSimples as the class name for the checks made here.
const QString Classe = QStringLiteral("TSaidaVolume");

// Every report in this file runs through this one call, on the connection of the same data module.
TPacoteDados consultar(const TComando &comando)
{
    return ConsultarRelatorio(dm<TdmSaidaVolume>().conexao(), comando);
}

// The caller's filter replaces the condition text that callers once passed:
// each column is a bound value, so no text of theirs reaches the statement.
TPacoteDados indicador(TComando comando, const QDate &pDataInicial, const QDate &pDataFinal, int pCdUsuario,
                       const TSaidaVolume::TFiltroSeparacao &filtro)
{
    // The period is bound first, through TPeriodoRelatorio::Fechado with both dates, and then the
    // rest of the parameters go on the same command.
    TPeriodoRelatorio::Fechado(Classe, pDataInicial, pDataFinal).Definir(comando);
    // comando is this call's own by-value parameter, so the bindings go on that object. Every
    // filter field passes through ValorOpcional rather than being bound directly.
    comando.definir(u"pCdUsuario", pCdUsuario)
        .definir(u"pCdCliente", ValorOpcional(filtro.cdCliente))
        .definir(u"pNmCliente", ValorOpcional(filtro.nmCliente))
        .definir(u"pCdRota", ValorOpcional(filtro.cdRota))
        .definir(u"pCdEnderecoSetor", ValorOpcional(filtro.cdEnderecoSetor))
        .definir(u"pCdCaixaTipo", ValorOpcional(filtro.cdCaixaTipo))
        .definir(u"pCdSaidaTipo", ValorOpcional(filtro.cdSaidaTipo));
    // The command now carries period, user and filter, and runs like any other report.
    return consultar(comando);
}

// Builds the message from the field name: "Data Inicial" gives "Data Inicial inválida!", raised
// through RegistrarErroSimples under Classe. A valid date passes with nothing done.
void exigirDia(const QDate &dia, const QString &nome)
{
    if (!dia.isValid())
        TPadrao::RegistrarErroSimples(Classe, nome + QStringLiteral(" inválida!"));
}

} // namespace

TPacoteDados TSaidaVolume::RelatorioStatus(const QDate &pData, qint64 pSaida, int pRota, int pSetor, int pTipoCaixa)
{
    exigirDia(pData, QStringLiteral("Data"));
    // pDia and pDiaSeguinte bound to D and D + 1 make a one-day window from the start of D up to
    // the next day. addDays also crosses month and year ends.
    return consultar(dm<TdmSaidaVolume>()
                         .qryRelatorioStatus()
                         .definir(u"pDia", pData)
                         .definir(u"pDiaSeguinte", pData.addDays(1))
                         .definir(u"pCdSaida", pSaida)
                         .definir(u"pCdRota", pRota)
                         .definir(u"pCdEnderecoSetor", pSetor)
                         .definir(u"pCdCaixaTipo", pTipoCaixa));
}

TPacoteDados TSaidaVolume::RelatorioQuebraLote() const
{
    // Unlike the other reports, this one is an instance method and reports on the volume held in
    // FCodigo.
    return consultar(dm<TdmSaidaVolume>().qryRelatorioQuebraLote().definir(u"pCdVolume", FCodigo));
}

TPacoteDados TSaidaVolume::RelatorioAnaliseUsuario(int pCdUsuario, const QDate &pDataInicial, const QDate &pDataFinal)
{
    TComando comando = dm<TdmSaidaVolume>().qryRelatorioAnaliseUsuario();
    // Same closed-period binding as the indicators, but only the user is added, with no separation
    // filter.
    TPeriodoRelatorio::Fechado(Classe, pDataInicial, pDataFinal).Definir(comando);
    return consultar(comando.definir(u"pCdUsuario", pCdUsuario));
}

TPacoteDados TSaidaVolume::IndicadorSeparacao(const QDate &pDataInicial, const QDate &pDataFinal, int pCdUsuario,
                                              const TFiltroSeparacao &Filtro)
{
    // The five indicator methods differ only in the data-module query they pass to indicador.
    return indicador(dm<TdmSaidaVolume>().qryIndicadorSeparacao(), pDataInicial, pDataFinal, pCdUsuario, Filtro);
}

TPacoteDados TSaidaVolume::IndSeparacaoCxFechada(const QDate &pDataInicial, const QDate &pDataFinal, int pCdUsuario,
                                                 const TFiltroSeparacao &Filtro)
{
    return indicador(dm<TdmSaidaVolume>().qryIndSeparacaoCxFechada(), pDataInicial, pDataFinal, pCdUsuario, Filtro);
}

TPacoteDados TSaidaVolume::IndAnaliticoSep(const QDate &pDataInicial, const QDate &pDataFinal, int pCdUsuario,
                                           const TFiltroSeparacao &Filtro)
{
    return indicador(dm<TdmSaidaVolume>().qryIndAnaliticoSep(), pDataInicial, pDataFinal, pCdUsuario, Filtro);
}

TPacoteDados TSaidaVolume::IndSeparacaoSintetico(const QDate &pDataInicial, const QDate &pDataFinal, int pCdUsuario,
                                                 const TFiltroSeparacao &Filtro)
{
    return indicador(dm<TdmSaidaVolume>().qryIndSeparacaoSintetico(), pDataInicial, pDataFinal, pCdUsuario, Filtro);
}

TPacoteDados TSaidaVolume::IndSepCxFechSintetico(const QDate &pDataInicial, const QDate &pDataFinal, int pCdUsuario,
                                                 const TFiltroSeparacao &Filtro)
{
    return indicador(dm<TdmSaidaVolume>().qryIndSepCxFechSintetico(), pDataInicial, pDataFinal, pCdUsuario, Filtro);
}

TPacoteDados TSaidaVolume::IndicadorRota(const QDate &pDataInicial)
{
    // Only the start date is used: the indicator covers that single day.
    exigirDia(pDataInicial, QStringLiteral("Data Inicial"));
    return consultar(dm<TdmSaidaVolume>()
                         .qryIndicadorRota()
                         .definir(u"pDia", pDataInicial)
                         .definir(u"pDiaSeguinte", pDataInicial.addDays(1)));
}
