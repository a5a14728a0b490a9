/*
 * Replays, on a separate bare Qt SQL session, the statements the program sent, to measure what
 * they cost on their own. TGravacaoComandos hooks a TConexao so that each statement it sends (text
 * and bound values) is appended to a caller's list until the recorder is destroyed. TPisoSql opens
 * its own main-type session with the dialect's session settings. It prepares each statement that
 * has values once, in a cache keyed by its text, and runs the list twice, returning the time of
 * the second pass. Valueless control statements are skipped, and a writing run can be wrapped in a
 * transaction that is rolled back.
 */
#include "uPisoSql.h"

#include "uConexao.h"
#include "uDialeto.h"
#include "uErro.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlRecord>

TGravacaoComandos::TGravacaoComandos(TConexao &conexao, TComandosEnviados &destino) : m_conexao(conexao)
{
    // The lambda keeps a reference to destino, so the list must live at least as long as this
    // recorder.
    m_conexao.observarComandos([&destino](const QString &texto, const QVariantList &valores) {
        destino.push_back({texto, valores});
    });
}

TGravacaoComandos::~TGravacaoComandos()
{
    // An empty function removes the observer, so nothing is appended to destino once the recorder
    // is gone.
    m_conexao.observarComandos({});
}

TPisoSql::TPisoSql(const TDataLink &link, const QString &pastaPrograma) : m_nomeQt(QStringLiteral("piso-sql"))
{
    const std::unique_ptr<TDialeto> dialeto = TDialeto::Criar(link.motor());
    QSqlDatabase banco = dialeto->criarSessao(m_nomeQt, link, TipoSessao::Principal, pastaPrograma);
    if (!banco.open())
        throw Erro(QStringLiteral("Piso: ") + banco.lastError().text());
    // The same session settings as the program's (time zone, time limits,
    // the planner's), so that the floor runs the statements as the server
    // runs them for the program.
    for (const TComando &comando : dialeto->configuracaoSessao(300)) {
        // Settings without values run as plain text; those with values are prepared in positional
        // form and bound by index.
        QSqlQuery consulta(banco);
        bool certo = false;
        if (comando.valores().isEmpty()) {
            certo = consulta.exec(comando.texto());
        } else {
            certo = consulta.prepare(comando.textoPosicional());
            for (int i = 0; certo && i < comando.valores().size(); ++i)
                consulta.bindValue(i, comando.valores()[i]);
            // The statement runs only if prepare and every bind step before it succeeded.
            certo = certo && consulta.exec();
        }
        if (!certo)
            throw Erro(QStringLiteral("Piso: ") + consulta.lastError().text() + QStringLiteral("\n") + comando.texto());
    }
}

TPisoSql::~TPisoSql()
{
    // The cached queries are dropped and the database handle goes out of scope before
    // removeDatabase, because Qt warns when a connection that is removed is still referenced.
    m_preparadas.clear();
    {
        QSqlDatabase banco = QSqlDatabase::database(m_nomeQt, false);
        banco.close();
    }
    QSqlDatabase::removeDatabase(m_nomeQt);
}

bool TPisoSql::controle(const QString &texto)
{
    // Matching is by prefix on the trimmed, upper-cased text: for example "  begin transaction"
    // becomes "BEGIN TRANSACTION" and counts as control.
    static const QStringList inicios{QStringLiteral("BEGIN"),     QStringLiteral("COMMIT"),  QStringLiteral("ROLLBACK"),
                                     QStringLiteral("SAVEPOINT"), QStringLiteral("RELEASE"), QStringLiteral("SET"),
                                     QStringLiteral("PRAGMA")};
    const QString comando = texto.trimmed().toUpper();
    for (const QString &inicio : inicios) {
        if (comando.startsWith(inicio))
            return true;
    }
    return false;
}

QSqlQuery &TPisoSql::preparada(const QString &texto)
{
    // The key is the exact text, so two spellings of one statement that differ only in spaces or
    // case get separate preparations.
    auto existente = m_preparadas.find(texto);
    if (existente != m_preparadas.end())
        return *existente;
    QSqlQuery consulta(QSqlDatabase::database(m_nomeQt, false));
    consulta.setForwardOnly(true);
    if (!consulta.prepare(texto))
        throw Erro(QStringLiteral("Piso: ") + consulta.lastError().text() + QStringLiteral("\n") + texto);
    // The stored copy is returned, so later binds and runs reuse the same prepared statement.
    return *m_preparadas.insert(texto, consulta);
}

double TPisoSql::Executar(const TComandosEnviados &comandos, bool desfazer)
{
    // Preparing belongs to the first run only, as in the program; and each
    // session has a cache of its own, which the program's committed writes
    // empty (SQLite): a first, unmeasured pass warms it as the program's own
    // run before the measured one warmed the program's.
    for (const TComandoEnviado &comando : comandos) {
        // Only statements with values are prepared ahead of time; those without values are run
        // directly on each pass.
        if (!comando.valores.isEmpty())
            preparada(comando.texto);
    }
    // The first pass only warms the caches, and its time is discarded.
    passar(comandos, desfazer);
    return passar(comandos, desfazer);
}

double TPisoSql::passar(const TComandosEnviados &comandos, bool desfazer)
{
    QSqlDatabase banco = QSqlDatabase::database(m_nomeQt, false);
    // The program's run inside the rolled-back transaction does not count
    // beginning and ending it either.
    if (desfazer && !banco.transaction())
        throw Erro(QStringLiteral("Piso: ") + banco.lastError().text());
    // The timer starts after the transaction has begun and stops before the rollback, so neither
    // is counted.
    QElapsedTimer relogio;
    relogio.start();
    QSqlQuery direta(banco);
    for (const TComandoEnviado &comando : comandos) {
        // A control statement that carries values is not skipped; it is run like any other.
        if (comando.valores.isEmpty() && controle(comando.texto))
            continue;
        // consulta follows whichever query ran, so the error text and the reading of rows below
        // come from that query.
        QSqlQuery *consulta = &direta;
        bool certo = false;
        if (comando.valores.isEmpty()) {
            direta.setForwardOnly(true);
            certo = direta.exec(comando.texto);
        } else {
            consulta = &preparada(comando.texto);
            for (int i = 0; i < comando.valores.size(); ++i)
                consulta->bindValue(i, comando.valores[i]);
            certo = consulta->exec();
        }
        if (!certo)
            throw Erro(QStringLiteral("Piso: ") + consulta->lastError().text() + QStringLiteral("\n") + comando.texto);
        // Every value of every row of every result set is fetched, so the cost of reading the
        // results is part of the time.
        do {
            const int colunas = consulta->record().count();
            while (consulta->next()) {
                for (int c = 0; c < colunas; ++c)
                    consulta->value(c);
            }
        } while (consulta->nextResult());
        // The result is released before the next statement, so a cached prepared query can run
        // again.
        consulta->finish();
    }
    // The elapsed time is given in milliseconds: for example, 2,500,000 ns gives 2.5.
    const double ms = double(relogio.nsecsElapsed()) / 1e6;
    if (desfazer)
        banco.rollback();
    return ms;
}
