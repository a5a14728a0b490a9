#pragma once

#include "uComando.h"
#include "uDataLink.h"
#include "uDialeto.h"
#include "uPacoteDados.h"

#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// One database session over Qt SQL, chosen by the data link's provider.
// Every result is read to its end and finished before the next statement
// (FreeTDS has no multiple active result sets). A failure reported while the
// rows are read raises like any other failure of the statement.
class TConexao
{
public:
    // nome: the session's own name ("cntPrincipal", "FDConnection1").
    TConexao(QString nome, TDataLink link, QString pastaPrograma, TipoSessao tipo = TipoSessao::Principal);
    ~TConexao();
    TConexao(const TConexao &) = delete;
    TConexao &operator=(const TConexao &) = delete;

    // Opens the session; raises ErroBanco (type Conexao) when it cannot.
    void abrir();
    bool aberta() const;
    // The session was lost (server stopped, network down, session ended by
    // the server): every action says so until the server answers again; the
    // next action after that opens the session anew, outside any transaction.
    bool perdida() const { return m_perdida; }

    const QString &nome() const { return m_nome; }
    const TDialeto &dialeto() const { return *m_dialeto; }
    TDataLink::Motor motor() const { return m_dialeto->motor(); }

    // Logs every statement's text at debug level before it runs.
    void registrarComandos(bool sim) { m_registrarComandos = sim; }

    // How long a statement may wait before it fails (the operator's steps);
    // applied at once when the session is open, and again whenever it is
    // opened anew.
    void definirTempoLimite(int segundos);
    int tempoLimite() const { return m_tempoLimite; }

    // The rows of a query, with the columns the statement declares.
    TPacoteDados consultar(const TComando &comando);
    // Returns the number of rows the statement itself affected.
    int executar(const TComando &comando);
    // Runs a stored procedure and reads every result it sends, so that its
    // errors surface.
    void executarProcedimento(const TComando &comando);
    // Runs the update, and the insert when the update found no row (or any
    // such pair: a delete, else a subtraction); true when the update found
    // its row. Where a trigger's row count could mislead the decision, the
    // server takes it inside one batch.
    bool atualizarSenaoInserir(const TComando &atualizacao, const TComando &insercao);
    // Before a "highest code + 1" insert into tabela: our workstations take
    // their turn until the open transaction ends.
    void bloquearAlocacao(const QString &tabela);
    // Runs a row lock, unless the open transaction already holds that row's
    // lock (held until the transaction ends); outside a transaction it
    // always runs. linha names the row, e.g. "tbSaida:5015".
    void bloquearLinha(const TComando &bloqueio, const QString &linha);

    bool emTransacao() const { return m_emTransacao; }
    void iniciarTransacao();
    // Commits after checking that the server still holds the transaction we
    // began; raises, after rolling back, when it does not or when a step of
    // the transaction failed.
    void confirmarTransacao();
    void desfazerTransacao() noexcept;
    void marcarSomenteDesfazer() { m_somenteDesfazer = true; }
    bool somenteDesfazer() const { return m_somenteDesfazer; }

    // For tests: every reader of rows passes through this function, which
    // may wrap it (to make a fetch fail part-way, say).
    using Interceptador =
        std::function<std::unique_ptr<TLeitorLinhas>(std::unique_ptr<TLeitorLinhas> leitor, const TComando &comando)>;
    void interceptarLeitura(Interceptador interceptador) { m_interceptador = std::move(interceptador); }

    // For measurements: the statements sent to the server since the session
    // was created (transaction control included), and an observer that sees
    // each one as sent (text with positional markers, values as bound).
    quint64 comandosEnviados() const { return m_comandosEnviados; }
    using Observador = std::function<void(const QString &texto, const QVariantList &valores)>;
    void observarComandos(Observador observador) { m_observador = std::move(observador); }

private:
    QSqlDatabase banco() const;
    QSqlQuery &preparar(const TComando &comando);
    // Runs the statement; the query is shared with the statement cache.
    QSqlQuery &rodar(const TComando &comando);
    // Reads every row of the current result and the results that follow.
    TPacoteDados ler(QSqlQuery &consulta, const TComando &comando);
    void esgotar(QSqlQuery &consulta, const TComando &comando);
    // A statement without values, run as it stands.
    QSqlQuery &rodarDireto(const QString &texto);
    void executarDireto(const QString &texto);
    TPacoteDados consultarDireto(const QString &texto);
    // Raises the failure the diagnostic describes; a failed prepared
    // statement leaves the cache, and a failure inside a transaction
    // condemns it.
    [[noreturn]] void falhar(const TDiagnostico &diagnostico, const TComando *comando = nullptr);
    void descartarPreparada(const TComando &comando);
    // Opens a lost session anew, or raises the lost-connection message.
    void reconectar();
    void configurarSessao();
    [[noreturn]] void perder(const TDiagnostico &diagnostico);
    // A failure without any code on a session that no longer answers.
    bool sessaoCaiu() const;
    void liberarDescartadas();

    QString m_nome;
    QString m_nomeQt;
    TDataLink m_link;
    QString m_pastaPrograma;
    TipoSessao m_tipo;
    std::unique_ptr<TDialeto> m_dialeto;
    QHash<QString, QSqlQuery> m_preparadas;
    // Failed prepared statements, freed once no transaction is open: while a
    // PostgreSQL transaction is aborted the server refuses to free them.
    std::vector<QSqlQuery> m_descartadas;
    std::optional<QSqlQuery> m_direta;
    QSet<QString> m_linhasBloqueadas; // by the open transaction
    Interceptador m_interceptador;
    Observador m_observador;
    quint64 m_comandosEnviados = 0;
    bool m_registrarComandos = false;
    bool m_emTransacao = false;
    bool m_somenteDesfazer = false;
    bool m_etapaFalhou = false;
    bool m_perdida = false;
    int m_tempoLimite;
};

// Lets the long reports wait as long as they always could, whatever the
// limit of the operator's steps, for the life of the object.
class TTempoLimiteRelatorio
{
public:
    explicit TTempoLimiteRelatorio(TConexao &conexao);
    ~TTempoLimiteRelatorio();
    TTempoLimiteRelatorio(const TTempoLimiteRelatorio &) = delete;
    TTempoLimiteRelatorio &operator=(const TTempoLimiteRelatorio &) = delete;

private:
    TConexao &m_conexao;
    int m_anterior;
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
