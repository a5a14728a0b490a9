/*
 * Turns a report's filter dates into a half-open period and binds it to statements, with bad dates
 * logged and reported through TPadrao. Typed texts go through DataDoRelatorio into Fechado.
 * Fechado checks both dates and then defers to Aberto, which checks the order and moves the last
 * day to the exclusive end. Definir binds the two ends as they are; DefinirAberto adds a flag for
 * each open side.
 */
#include "uPeriodoRelatorio.h"

#include "uConexao.h"
#include "uErro.h"
#include "uFuncoes.h"
#include "uTPadrao.h"

TPacoteDados ConsultarRelatorio(TConexao &conexao, const TComando &comando)
{
    // The limit object lives for this scope, so it covers just this query.
    const TTempoLimiteRelatorio limite(conexao);
    return conexao.consultar(comando);
}

QDate DataDoRelatorio(const QString &classe, const QString &texto, const QString &nome)
{
    try {
        return ConverterData(texto, nome);
    } catch (const Erro &erro) {
        TPadrao::RegistrarErroSimples(classe, erro.mensagem());
    }
}

TPeriodoRelatorio TPeriodoRelatorio::DosTextos(const QString &classe, const QString &pDataInicial,
                                               const QString &pDataFinal)
{
    // The first date is read first, so that it is the one reported.
    const QDate inicial = DataDoRelatorio(classe, pDataInicial, QStringLiteral("Data Inicial"));
    const QDate final = DataDoRelatorio(classe, pDataFinal, QStringLiteral("Data Final"));
    return Fechado(classe, inicial, final);
}

TPeriodoRelatorio TPeriodoRelatorio::Aberto(const QString &classe, const QDate &pDataInicial, const QDate &pDataFinal)
{
    if (pDataInicial.isValid() && pDataFinal.isValid() && pDataInicial > pDataFinal)
        TPadrao::RegistrarErroSimples(
            classe, QStringLiteral("Datas inválidas!\rA Data Inicial não pode ser maior que a Data Final"));
    // The end moves one day forward: a last day D is bound as D+1, so statements compare with "<"
    // and a moment late on D still counts.
    return {pDataInicial.isValid() ? pDataInicial : QDate(), pDataFinal.isValid() ? pDataFinal.addDays(1) : QDate()};
}

TPeriodoRelatorio TPeriodoRelatorio::Fechado(const QString &classe, const QDate &pDataInicial, const QDate &pDataFinal)
{
    if (!pDataInicial.isValid())
        TPadrao::RegistrarErroSimples(classe, QStringLiteral("Data Inicial inválida!"));
    if (!pDataFinal.isValid())
        TPadrao::RegistrarErroSimples(classe, QStringLiteral("Data Final inválida!"));
    return Aberto(classe, pDataInicial, pDataFinal);
}

TComando &TPeriodoRelatorio::Definir(TComando &comando) const
{
    // A null end is bound as it is; only DefinirAberto puts a placeholder day in its place.
    return comando.definir(u"pDataInicial", inicio).definir(u"pDataFinal", fimExclusivo);
}

TComando &TPeriodoRelatorio::DefinirAberto(TComando &comando) const
{
    // An open side is still bound to a date, so that every engine knows the
    // parameter's type; the flag keeps it from filtering.
    const QDate qualquer(2000, 1, 1);
    // With both dates given, both flags are 0 and the ends are bound as Definir binds them.
    return comando.definir(u"pSemDataInicial", inicio.isValid() ? 0 : 1)
        .definir(u"pDataInicial", inicio.isValid() ? inicio : qualquer)
        .definir(u"pSemDataFinal", fimExclusivo.isValid() ? 0 : 1)
        .definir(u"pDataFinal", fimExclusivo.isValid() ? fimExclusivo : qualquer);
}
