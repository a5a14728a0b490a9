/*
 * Helpers shared by the harness's modes: printing to standard output, checking the database
 * invariants together with the floor's own lot totals, building a child process's command line,
 * listing log paths and choosing the run's seed. InvariantesValem gathers every broken invariant
 * into one printed report and returns whether none broke; Corrida and Hostil turn that answer into
 * their exit code.
 */
#include "uModos.h"

#include "uCenario.h"
#include "uInvariantes.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QTextStream>

namespace Confiabilidade {

void Imprimir(const QString &texto)
{
    // One stream for the whole process, created on first use; Qt::endl flushes after every line.
    static QTextStream saida(stdout);
    saida << texto << Qt::endl;
}

bool InvariantesValem(TConexao &conexao, const QString &titulo)
{
    // A result with rows is a broken invariant; an empty one means it held.
    const QList<TResultadoInvariante> resultados = VerificarInvariantes(conexao);
    QList<TResultadoInvariante> quebradas;
    for (const TResultadoInvariante &resultado : resultados) {
        if (!resultado.linhas.vazio())
            quebradas << resultado;
    }
    // The floor's own promise: moves into and out of segregation are whole.
    const TPacoteDados foraDoTotal = Cenario::LotesForaDoTotal(conexao);
    if (!foraDoTotal.vazio())
        quebradas << TResultadoInvariante{QStringLiteral("lote do cenário com endereço + segregado fora do total"),
                                          foraDoTotal};
    if (quebradas.isEmpty())
        return true;
    Imprimir(QStringLiteral("INVARIANTE QUEBRADA (%1):\n%2").arg(titulo, RelatorioInvariantes(quebradas)));
    return false;
}

QStringList ArgumentosFilho(const TOpcoes &opcoes, const QString &modo)
{
    // The child receives every option as a flag followed by its value; an empty passo is sent as
    // "-" so the flag always has a non-empty value after it.
    return {modo,
            QStringLiteral("--pasta"),
            opcoes.pasta,
            QStringLiteral("--diarios"),
            opcoes.diarios,
            QStringLiteral("--indice"),
            QString::number(opcoes.indice),
            QStringLiteral("--processos"),
            QString::number(opcoes.processos),
            QStringLiteral("--operacoes"),
            QString::number(opcoes.operacoes),
            QStringLiteral("--semente"),
            QString::number(opcoes.semente),
            QStringLiteral("--passo"),
            opcoes.passo.isEmpty() ? QStringLiteral("-") : opcoes.passo,
            QStringLiteral("--volume"),
            QString::number(opcoes.volume)};
}

void MostrarDiarios(const QStringList &caminhos)
{
    Imprimir(QStringLiteral("Diários de operações dos processos:"));
    for (const QString &caminho : caminhos)
        Imprimir(QStringLiteral("  ") + caminho);
}

quint32 Semente(const TOpcoes &opcoes)
{
    // A zero seed means none was asked for, so one in 1 .. 999999999 is drawn (bounded's upper end
    // is exclusive); the callers print or log it so the run can be repeated.
    return opcoes.semente != 0 ? opcoes.semente : QRandomGenerator::global()->bounded(1u, 1000000000u);
}

} // namespace Confiabilidade
