#pragma once

#include "uComando.h"
#include "uDataLink.h"
#include "uDiagnostico.h"
#include "uErro.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>

class QSqlDatabase;
class QSqlQuery;

// Which session of the run: the second one reaches a local server by another
// name.
enum class TipoSessao { Principal, Segunda };

// The few places where SQL Server, PostgreSQL and SQLite disagree: how a
// session is opened and set up, how a unit of work begins and ends, how
// failures are read and classified, and the SQL fragments. Statements are
// written once and take these fragments; a statement that truly differs
// keeps one variant per engine next to the others.
class TDialeto
{
public:
    using Motor = TDataLink::Motor;

    virtual ~TDialeto() = default;
    static std::unique_ptr<TDialeto> Criar(Motor motor);

    virtual Motor motor() const = 0;

    // Adds the Qt session (not yet open) with the engine's driver and options;
    // raises ErroBanco (type Conexao) when it cannot even be prepared.
    virtual QSqlDatabase criarSessao(const QString &nomeQt, const TDataLink &link, TipoSessao tipo,
                                     const QString &pastaPrograma) const = 0;
    // What the database said about a failed statement.
    virtual TDiagnostico diagnostico(const QSqlQuery &consulta) const;
    // Whether the session runs over a network and may be lost; an embedded
    // file cannot be.
    virtual bool sessaoRemota() const { return true; }

    // The server's current local date-time ("GETDATE()").
    virtual QString agora() const = 0;
    // The calendar day of a date-time expression ("CAST(x as Date)").
    virtual QString data(const QString &expressao) const = 0;
    // The month (1 to 12) of a date-time expression, as an integer
    // ("month(x)").
    virtual QString mesDaData(const QString &expressao) const = 0;
    // Row locks: a hint after the table name (SQL Server) and a clause at the
    // end of the select (PostgreSQL). SQLite locks the whole file when a write
    // transaction begins, so it needs neither.
    virtual QString bloqueioTabela() const { return {}; }
    virtual QString bloqueioFinal() const { return {}; }
    // The clause at the end of a select that joins tables and locks the rows
    // of only one of them, named by its alias (PostgreSQL's "for update of");
    // on SQL Server the hint goes after that table alone.
    virtual QString bloqueioFinalDe(const QString &) const { return {}; }
    // The end of a select whose tables are read in the written order, each
    // table after the first reached row by row through its join (SQL Server's
    // "option (force order, loop join)"): a locking read then touches only
    // the rows it returns. The other engines lock only returned rows anyway.
    virtual QString juncaoNaOrdemEscrita() const { return {}; }
    // A hint after a table name that lets a read pass rows other sessions are
    // writing (SQL Server's READUNCOMMITTED); the other engines never make
    // readers wait.
    virtual QString leituraSemEspera() const { return {}; }
    // Top-N: "select top n" on SQL Server, "limit n" elsewhere.
    virtual QString topoInicio(int quantidade) const;
    virtual QString topoFim(int quantidade) const;
    // An insert that hands back the key it wrote, as a one-column result named
    // coluna. insercao holds "%1" where SQL Server's output clause goes (after
    // the column list). SQL Server refuses a plain "output" on a table with an
    // insert trigger, which other modules of the shared database may add, so
    // the key goes through a table variable there.
    virtual QString inserirRetornandoChave(const QString &insercao, const QString &coluna) const;
    // "Update the row, else insert it" as one batch that decides on the server
    // and returns the update's row count in its one column; empty when the
    // engine's own row count can decide (neither PostgreSQL nor SQLite counts
    // a trigger's rows in it). On SQL Server a trigger's count, or NOCOUNT,
    // would mislead a decision taken here.
    virtual QString atualizarSenaoInserir(const QString &atualizacao, const QString &insercao) const;
    // Serialises our own workstations' "highest code + 1" on one table until
    // the transaction ends (no lock hint that would block other modules);
    // empty when the engine's write transaction already does it.
    virtual std::optional<TComando> bloqueioAlocacao(const QString &tabela) const;
    // Comparisons that ignore case, as the shared database's collation does.
    virtual QString iguaisSemCaixa(const QString &a, const QString &b) const;
    virtual QString contemSemCaixa(const QString &texto, const QString &padrao) const;
    // The text holds the parameter's text as it stands, case ignored: no
    // character of it is a wildcard ("%" and "_" are looked for as such).
    virtual QString contemLiteralSemCaixa(const QString &texto, const QString &parte) const;
    // "texto like padrao" as the warehouse's SQL Server reads it: "%" and "_"
    // are the wildcards, and a backslash the user typed is a character like
    // any other. contemSemCaixa follows the same rule.
    virtual QString casaPadrao(const QString &texto, const QString &padrao) const;
    // The clause after a like pattern that leaves it without an escape
    // character (PostgreSQL escapes with the backslash unless told otherwise,
    // and a trailing one is an error there); empty where there is none.
    virtual QString semEscape() const { return {}; }
    // A text form of a number, for building labels such as "order.number".
    virtual QString comoTexto(const QString &expressao) const;
    // A text parameter in the text type of the columns it is compared with,
    // so that the comparison seeks their index.
    virtual QString textoComparavel(const QString &parametro) const;
    // The column equals one of the text parameters (":pName" each), every one
    // in the column's text type as textoComparavel gives it: one index seek
    // per text.
    QString umDosTextos(const QString &coluna, const QStringList &parametros) const;
    // Calling a stored procedure with the given ":pName" parameters; empty
    // when the engine has none (SQLite: the caller runs its own steps).
    virtual QString chamarProcedimento(const QString &nome, const QStringList &parametros) const;

    // A value as the engine must receive it (SQLite keeps date-times as text
    // in the one format that agora() produces, so that ordering holds).
    virtual QVariant paraParametro(const QVariant &valor) const { return valor; }

    // What kind of failure the database reported.
    virtual ErroBanco::Tipo classificar(const TDiagnostico &diagnostico) const = 0;

    // Statements run when the session starts.
    virtual QList<TComando> configuracaoSessao(int tempoLimiteSegundos) const = 0;
    // How long a statement may wait (for another session's rows, or at all
    // where the server can cut it) before it fails as a conflict.
    virtual QList<TComando> tempoLimite(int segundos) const = 0;
    // The unit of work: begin, the check that the server still holds the
    // transaction before committing (it fails, or returns 0 in its first
    // column, when the transaction is gone), commit and rollback.
    virtual QStringList iniciarTransacao() const = 0;
    virtual QString verificarTransacao() const = 0;
    virtual QString confirmarTransacao() const { return QStringLiteral("COMMIT"); }
    virtual QString desfazerTransacao() const { return QStringLiteral("ROLLBACK"); }

    // ------------------------------------------------------------------
    // Bytes kept in a text column: the scrambled passwords (tbUsuario.Senha,
    // the mail-server password in tbParametro.vlParametro). The shared
    // database holds them as the bytes of a varchar column in the
    // Windows-1252 code page; a scrambled byte may be any of the 256, some of
    // which that code page leaves undefined, so sent or read as text they
    // would be converted on the way and come back different. They travel
    // untouched instead:
    // - parametroBytes: the placeholder as a statement writes it;
    // - valorBytes: the value bound to that placeholder;
    // - colunaBytes: the expression a statement selects to read them back;
    // - bytesLidos: the bytes of the value that expression read.
    // By default (PostgreSQL and SQLite, whose own schemas keep the column as
    // UTF-8 text) each byte is the character of the same number, U+0000 to
    // U+00FF, which the text column holds and hands back exactly. PostgreSQL
    // cannot hold byte 0 in a text: no password scrambled into one is ever
    // written (MotivoSenhaRecusada). A SQLite blob would come back as a blob
    // among the column's texts, and the data packet reads the column as text.
    virtual QString parametroBytes(const QString &parametro) const;
    virtual QVariant valorBytes(const QByteArray &bytes) const;
    virtual QString colunaBytes(const QString &coluna) const;
    virtual QByteArray bytesLidos(const QVariant &valor) const;
};
