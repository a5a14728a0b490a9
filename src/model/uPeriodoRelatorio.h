#pragma once

#include "uComando.h"
#include "uPacoteDados.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

class TConexao;

// A report's query, run under the session's time limit for reports.
TPacoteDados ConsultarRelatorio(TConexao &conexao, const TComando &comando);

// An optional filter value: bound as NULL when not given.
template<typename T>
QVariant ValorOpcional(const std::optional<T> &opcional)
{
    return opcional ? QVariant::fromValue(*opcional) : QVariant();
}

// A date typed into a report's filter ("dd/mm/yyyy"): nome + " inválida!"
// ("Data Inicial inválida!" and the like), logged plain, when it is none.
QDate DataDoRelatorio(const QString &classe, const QString &texto, const QString &nome);

// The whole days of a report, the first and the last included. Statements
// take them as a half-open range of moments, from the start of the first day
// up to the start of the day after the last one, so that a moment late on the
// last day still counts and a date-time column is compared without a cast.
struct TPeriodoRelatorio
{
    // A null date leaves that side open.
    QDate inicio;
    QDate fimExclusivo;

    // Both days required: "Data Inicial inválida!" / "Data Final inválida!"
    // for a date not given, "Datas inválidas!\rA Data Inicial não pode ser
    // maior que a Data Final" for a reversed range; each logged with the
    // class's prefix and raised plain.
    static TPeriodoRelatorio Fechado(const QString &classe, const QDate &pDataInicial, const QDate &pDataFinal);
    // Fechado over the typed dates, each read by DataDoRelatorio.
    static TPeriodoRelatorio DosTextos(const QString &classe, const QString &pDataInicial, const QString &pDataFinal);
    // A null date leaves that side open; a reversed range is refused as above.
    static TPeriodoRelatorio Aberto(const QString &classe, const QDate &pDataInicial, const QDate &pDataFinal);

    // Binds :pDataInicial and :pDataFinal (the start of the day after the
    // last one): "x >= :pDataInicial and x < :pDataFinal".
    TComando &Definir(TComando &comando) const;
    // Binds them with :pSemDataInicial and :pSemDataFinal, 1 for an open side.
    TComando &DefinirAberto(TComando &comando) const;
};
