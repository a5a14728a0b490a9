#pragma once

#include "uDataLink.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

// The few places where SQL Server, PostgreSQL and SQLite disagree. Statements
// are written once and take these fragments; a statement that truly differs
// keeps one variant per engine next to the others.
class TDialeto
{
public:
    using Motor = TDataLink::Motor;

    virtual ~TDialeto() = default;
    static std::unique_ptr<TDialeto> Criar(Motor motor);

    virtual Motor motor() const = 0;

    // The server's current local date-time ("GETDATE()").
    virtual QString agora() const = 0;
    // The calendar day of a date-time expression ("CAST(x as Date)").
    virtual QString data(const QString &expressao) const = 0;
    // Row locks: a hint after the table name (SQL Server) and a clause at the
    // end of the select (PostgreSQL). SQLite locks the whole file when a write
    // transaction begins, so it needs neither.
    virtual QString bloqueioTabela() const { return {}; }
    virtual QString bloqueioFinal() const { return {}; }
    // A hint after a table name that lets a read pass rows other sessions are
    // writing (SQL Server's READUNCOMMITTED); the other engines never make
    // readers wait.
    virtual QString leituraSemEspera() const { return {}; }
    // Top-N: "select top n" on SQL Server, "limit n" elsewhere.
    virtual QString topoInicio(int quantidade) const;
    virtual QString topoFim(int quantidade) const;
    // Code of the row just inserted into an identity column: an "output"
    // clause before "values" (SQL Server) or "returning" after it.
    virtual QString identidadeSaida(const QString &coluna) const;
    virtual QString identidadeRetorno(const QString &coluna) const;
    // Text concatenation.
    virtual QString concatenar(const QStringList &partes) const;
    // Comparisons that ignore case, as the shared database's collation does.
    virtual QString iguaisSemCaixa(const QString &a, const QString &b) const;
    virtual QString contemSemCaixa(const QString &texto, const QString &padrao) const;
    // A text form of a number, for building labels such as "order.number".
    virtual QString comoTexto(const QString &expressao) const;
    // A text parameter in the text type of the columns it is compared with,
    // so that the comparison seeks their index.
    virtual QString textoComparavel(const QString &parametro) const;
    // A text without its leading zeros; an all-zero text becomes NULL, so
    // that it matches nothing.
    virtual QString semZerosAEsquerda(const QString &expressao) const;
    // A column without its leading zeros, written as its expression index
    // (ixProdutoEANSemZeros) is, so that comparing it with
    // semZerosAEsquerda(...) seeks that index.
    virtual QString colunaSemZerosAEsquerda(const QString &coluna) const;
    // Calling a stored procedure with the given ":pName" parameters; empty
    // when the engine has none (SQLite: the caller runs its own steps).
    virtual QString chamarProcedimento(const QString &nome, const QStringList &parametros) const;

    // A value as the engine must receive it (SQLite keeps date-times as text
    // in the one format that agora() produces, so that ordering holds).
    virtual QVariant paraParametro(const QVariant &valor) const { return valor; }

    // The engine's error codes that mean "another session holds the rows".
    virtual bool conflito(const QString &codigoNativo) const = 0;
    // The engine's error codes that mean "a unique key refused the row".
    virtual bool chaveDuplicada(const QString &codigoNativo, const QString &texto) const = 0;
};
