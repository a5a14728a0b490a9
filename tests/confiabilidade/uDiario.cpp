/*
 * Keeps each process's step-by-step log and its counts of outcomes, and classifies refusal
 * messages. TDiario truncates its file when constructed and writes one numbered, timestamped line
 * per registrar call. TContagem is filled in a child, handed to the parent through serializar as
 * tab-separated lines, and merged there with somar; relatorio prints the totals. TipoDaRecusa
 * groups refusals by kind, PareceTextoBruto flags messages that expose driver or server text, and
 * EmUmaLinha keeps each entry on a single log line.
 */
#include "uDiario.h"

#include "uErro.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTextStream>

TDiario::TDiario(const QString &caminho, const QString &processo, quint32 semente)
    : m_caminho(caminho), m_arquivo(caminho)
{
    // Truncate: each run starts its log afresh; a file that cannot be opened stops the process
    // with an Erro.
    if (!m_arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        throw Erro(QStringLiteral("Não foi possível gravar o diário %1.").arg(caminho));
    registrar(QStringLiteral("início"), QStringLiteral("%1, semente %2").arg(processo).arg(semente));
}

// The sequence starts at 1 with the constructor's "início" line and is padded to five columns; the
// result goes through EmUmaLinha so a multi-line message never splits an entry.
void TDiario::registrar(const QString &operacao, const QString &resultado)
{
    // Written at once: a killed process leaves its last line behind.
    const QString linha =
        QStringLiteral("%1 %2 %3: %4\n")
            .arg(++m_sequencia, 5)
            .arg(QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz")), operacao, EmUmaLinha(resultado));
    m_arquivo.write(linha.toUtf8());
    m_arquivo.flush();
}

void TContagem::recusa(const QString &operacao, const QString &mensagem)
{
    // Every refusal counts under its kind; one that also reads like raw database text is kept in
    // full as well, under its operation, to be listed.
    ++recusas[TipoDaRecusa(mensagem)];
    if (PareceTextoBruto(mensagem))
        brutas << operacao + QStringLiteral(": ") + EmUmaLinha(mensagem);
}

QString TContagem::serializar() const
{
    QStringList linhas;
    for (auto i = sucessos.cbegin(); i != sucessos.cend(); ++i)
        linhas << QStringLiteral("ok\t%1\t%2").arg(i.key()).arg(i.value());
    for (auto i = recusas.cbegin(); i != recusas.cend(); ++i)
        linhas << QStringLiteral("recusa\t%1\t%2").arg(i.key()).arg(i.value());
    for (const QString &bruta : brutas)
        linhas << QStringLiteral("bruta\t") + bruta;
    for (const QString &falha : falhas)
        linhas << QStringLiteral("falha\t") + falha;
    // Fields are separated by tabs; the text of a bruta or falha may itself hold tabs, which somar
    // joins back.
    return linhas.join(u'\n') + u'\n';
}

void TContagem::somar(const QString &serializada)
{
    // Lines of any other shape are ignored; counts add to what this object already holds, so
    // several children fold into one total.
    for (const QString &linha : serializada.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList partes = linha.split(u'\t');
        if (partes.size() == 3 && partes[0] == u"ok")
            sucessos[partes[1]] += partes[2].toInt();
        else if (partes.size() == 3 && partes[0] == u"recusa")
            recusas[partes[1]] += partes[2].toInt();
        else if (partes.size() >= 2 && partes[0] == u"bruta")
            brutas << partes.mid(1).join(u'\t');
        else if (partes.size() >= 2 && partes[0] == u"falha")
            falhas << partes.mid(1).join(u'\t');
    }
}

int TContagem::operacoes() const
{
    int total = 0;
    for (const int n : sucessos)
        total += n;
    for (const int n : recusas)
        total += n;
    // Raw-text messages are not added here: each one is already counted among the refusals.
    return total + int(falhas.size());
}

QString TContagem::relatorio() const
{
    QStringList linhas;
    linhas << QStringLiteral("operações: %1").arg(operacoes());
    for (auto i = sucessos.cbegin(); i != sucessos.cend(); ++i)
        linhas << QStringLiteral("  concluídas  %1: %2").arg(i.key()).arg(i.value());
    for (auto i = recusas.cbegin(); i != recusas.cend(); ++i)
        linhas << QStringLiteral("  recusadas   %1: %2").arg(i.key()).arg(i.value());
    linhas << QStringLiteral("mensagens com texto bruto do banco: %1").arg(brutas.size());
    for (const QString &bruta : brutas)
        linhas << QStringLiteral("  ") + bruta;
    linhas << QStringLiteral("falhas que não são recusas: %1").arg(falhas.size());
    for (const QString &falha : falhas)
        linhas << QStringLiteral("  ") + falha;
    return linhas.join(u'\n');
}

QString TipoDaRecusa(const QString &mensagem)
{
    // The first two lines: the title and what it is about.
    static const QRegularExpression digitos(QStringLiteral("[0-9][0-9.,]*"));
    static const QRegularExpression quebras(QStringLiteral("[\r\n]+"));
    static const QRegularExpression citado(QStringLiteral("\"[^\r\n]*\""));
    // Blank lines are skipped, so a message that opens with an empty line still yields its title
    // and subject; an empty message yields an empty kind.
    const QStringList linhas = mensagem.split(quebras, Qt::SkipEmptyParts);
    QString tipo = linhas.mid(0, 2).join(QStringLiteral(" / ")).trimmed();
    // What the operator typed, quoted back, is no kind of its own.
    return tipo.replace(citado, QStringLiteral("\"…\"")).replace(digitos, QStringLiteral("#")).left(160);
}

bool PareceTextoBruto(const QString &mensagem)
{
    // A refusal with no text counts like raw text.
    if (mensagem.trimmed().isEmpty())
        return true;
    // What Qt's drivers, SQLite, PostgreSQL, SQL Server and FreeTDS put in
    // their own texts; none of it belongs in a message of the program.
    static const QStringList marcas{
        QStringLiteral("QSQLITE"),       QStringLiteral("QPSQL"),       QStringLiteral("QODBC"),
        QStringLiteral("SQLSTATE"),      QStringLiteral("ERROR:"),      QStringLiteral("ERRO:"),
        QStringLiteral("syntax"),        QStringLiteral("constraint"),  QStringLiteral("violates"),
        QStringLiteral("database is"),   QStringLiteral("Unable to"),   QStringLiteral("Driver"),
        QStringLiteral("[Microsoft]"),   QStringLiteral("FreeTDS"),     QStringLiteral("no such"),
        QStringLiteral("relation"),      QStringLiteral("deadlock"),    QStringLiteral("could not"),
        QStringLiteral("server closed"), QStringLiteral("terminating"), QStringLiteral("Parameter count"),
        QStringLiteral("near \""),       QStringLiteral("No query"),    QStringLiteral("not open"),
    };
    for (const QString &marca : marcas) {
        // The match is a case-insensitive substring test, so any message containing one of these
        // words is flagged, whatever else it says.
        if (mensagem.contains(marca, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QString EmUmaLinha(const QString &mensagem)
{
    QString linha = mensagem;
    // CRLF is replaced first, so a Windows line break becomes one separator rather than two.
    linha.replace(QStringLiteral("\r\n"), QStringLiteral(" / "));
    linha.replace(u'\r', QStringLiteral(" / "));
    linha.replace(u'\n', QStringLiteral(" / "));
    return linha;
}
