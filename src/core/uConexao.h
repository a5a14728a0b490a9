#pragma once

#include "uComando.h"
#include "uDataLink.h"
#include "uDialeto.h"
#include "uPacoteDados.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <memory>
#include <optional>

// One database session over Qt SQL, chosen by the data link's provider.
// Every result is read to its end and finished before the next statement
// (FreeTDS has no multiple active result sets).
class TConexao
{
public:
    // nome: the session's own name ("cntPrincipal", "FDConnection1").
    TConexao(QString nome, TDataLink link, QString pastaPrograma);
    ~TConexao();
    TConexao(const TConexao &) = delete;
    TConexao &operator=(const TConexao &) = delete;

    // Opens the session; raises ErroBanco (type Conexao) when it cannot.
    void abrir();
    bool aberta() const;

    const QString &nome() const { return m_nome; }
    const TDialeto &dialeto() const { return *m_dialeto; }
    TDataLink::Motor motor() const { return m_dialeto->motor(); }

    // Logs every statement's text at debug level before it runs.
    void registrarComandos(bool sim) { m_registrarComandos = sim; }

    TPacoteDados consultar(const TComando &comando, const QList<TCampo> &campos = {});
    // Returns the number of rows affected.
    int executar(const TComando &comando);
    // Runs a stored procedure and reads every result it sends, so that its
    // errors surface.
    void executarProcedimento(const TComando &comando);

    bool emTransacao() const { return m_emTransacao; }
    void iniciarTransacao();
    // Raises, after rolling back, when an inner step marked the transaction.
    void confirmarTransacao();
    void desfazerTransacao() noexcept;
    void marcarSomenteDesfazer() { m_somenteDesfazer = true; }
    bool somenteDesfazer() const { return m_somenteDesfazer; }

private:
    QSqlDatabase banco() const;
    QSqlQuery &preparar(const TComando &comando);
    // Runs the statement; the query is shared with the statement cache.
    QSqlQuery &rodar(const TComando &comando);
    void executarDireto(const QString &texto);
    [[noreturn]] void falhar(const class QSqlError &erro) const;
    void configurarSessao();

    QString m_nome;
    QString m_nomeQt;
    TDataLink m_link;
    QString m_pastaPrograma;
    std::unique_ptr<TDialeto> m_dialeto;
    QHash<QString, QSqlQuery> m_preparadas;
    std::optional<QSqlQuery> m_direta;
    bool m_registrarComandos = false;
    bool m_emTransacao = false;
    bool m_somenteDesfazer = false;
};

// The unit of work of one entity operation: begins and commits only when it
// owns the transaction, joins an open one otherwise. Leaving the scope without
// confirmar() rolls back (owner) or marks the outer transaction rollback-only.
class TTransacao
{
public:
    explicit TTransacao(TConexao &conexao);
    ~TTransacao();
    TTransacao(const TTransacao &) = delete;
    TTransacao &operator=(const TTransacao &) = delete;

    void confirmar();
    bool dona() const { return m_dona; }

private:
    TConexao &m_conexao;
    bool m_dona;
    bool m_confirmada = false;
};
