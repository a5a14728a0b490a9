/*
 * Splits the SQL scripts shipped with the program into statements and runs them.
 * ExecutarScriptEmbutido picks the resource folder by engine, splits the file with
 * DividirScriptSql and executes every statement inside one TTransacao. CriarBancoProprio runs the
 * schema script, then optionally the demo script, and finally renames the demo workstation to this
 * machine.
 */
#include "uScriptSql.h"

#include "uAmbiente.h"
#include "uConexao.h"
#include "uErro.h"

#include <QFile>

QStringList DividirScriptSql(const QString &script)
{
    QStringList comandos;
    QString atual;
    // Both flags carry across lines, so a quoted string or a $$ body spanning several lines is
    // neither split nor stripped of its blank or "--" lines.
    bool emAspas = false;
    bool emCifrao = false;
    for (const QString &linha : script.split(u'\n')) {
        const QString limpa = linha.trimmed();
        // Blank and "--" lines are dropped only outside quotes and $$ bodies; a "--" after code on
        // the same line stays in the statement.
        if (!emAspas && !emCifrao && (limpa.isEmpty() || limpa.startsWith(QStringLiteral("--"))))
            continue;
        for (qsizetype i = 0; i < linha.size(); ++i) {
            // Quotes toggle per character, so a doubled quote '' toggles twice and leaves the
            // state unchanged; inside a $$ body quotes are ignored.
            if (!emCifrao && linha[i] == u'\'')
                emAspas = !emAspas;
            else if (!emAspas && linha.mid(i, 2) == u"$$") {
                emCifrao = !emCifrao;
                // Skips the second '$' so that "$$$$" counts as two toggles, not three.
                ++i;
            }
        }
        atual += linha + u'\n';
        // The split is decided on the trimmed line, so trailing blanks after ';' still end a
        // statement; chop(1) then removes that ';' from the trimmed text.
        if (!emAspas && !emCifrao && limpa.endsWith(u';')) {
            QString comando = atual.trimmed();
            comando.chop(1);
            if (!comando.trimmed().isEmpty())
                comandos << comando;
            atual.clear();
        }
    }
    // A last statement without a closing ';' is still returned.
    if (!atual.trimmed().isEmpty())
        comandos << atual.trimmed();
    return comandos;
}

void ExecutarScriptEmbutido(TConexao &conexao, const QString &nome)
{
    // Engines other than PostgreSQL and SQLite get an empty folder and raise the same "no script"
    // error as a missing file.
    const QString pasta = conexao.motor() == TDataLink::Motor::PostgreSql ? QStringLiteral("postgresql")
                          : conexao.motor() == TDataLink::Motor::Sqlite   ? QStringLiteral("sqlite")
                                                                          : QString();
    QFile arquivo(QStringLiteral(":/db/%1/%2.sql").arg(pasta, nome));
    if (pasta.isEmpty() || !arquivo.open(QIODevice::ReadOnly))
        throw Erro(QStringLiteral("Não há script \"%1\" para este banco de dados.").arg(nome));
    const QStringList comandos = DividirScriptSql(QString::fromUtf8(arquivo.readAll()));
    TTransacao transacao(conexao);
    for (const QString &comando : comandos)
        conexao.executar(TComando(comando));
    transacao.confirmar();
}

void CriarBancoProprio(TConexao &conexao, bool comDemo)
{
    ExecutarScriptEmbutido(conexao, QStringLiteral("schema"));
    if (!comDemo)
        return;
    ExecutarScriptEmbutido(conexao, QStringLiteral("demo"));
    const QString computador = NomeComputador();
    // The rename runs only when the machine name is known, and it runs outside the demo script's
    // transaction.
    if (!computador.isEmpty()) {
        conexao.executar(
            TComando(QStringLiteral("update tbEstacao set nmEstacao = :pNmEstacao where nmEstacao = 'ESTACAO-DEMO'"))
                .definir(u"pNmEstacao", computador));
    }
}
