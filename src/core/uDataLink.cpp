/*
 * Reads and writes data-link files. The file's bytes are decoded by their byte-order mark or
 * content, and the first Provider= line of the [oledb] section is split into name=value pairs. The
 * provider is kept apart from the other properties, which are stored by lower-case name.
 * paraArquivo rebuilds the file from the stored pairs as UTF-16LE.
 */
#include "uDataLink.h"

#include "uErro.h"

#include <QFile>
#include <QStringDecoder>

namespace {

// Byte-order marks are checked first, then a bare UTF-16LE guess, then UTF-8; bytes that are not
// valid UTF-8 fall back to Latin-1, so decoding never fails.
QString decodificar(const QByteArray &bytes)
{
    if (bytes.startsWith("\xFF\xFE"))
        return QStringDecoder(QStringDecoder::Utf16LE).decode(bytes.mid(2));
    if (bytes.startsWith("\xFE\xFF"))
        return QStringDecoder(QStringDecoder::Utf16BE).decode(bytes.mid(2));
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    // UTF-16LE without a byte-order mark: every second byte of ASCII text is 0.
    if (bytes.size() >= 2 && bytes[0] != 0 && bytes[1] == 0)
        return QStringDecoder(QStringDecoder::Utf16LE).decode(bytes);
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString texto = utf8.decode(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : texto;
}

// Splits "a=1;b=\"x;y\";c='z'" into pairs; a quoted value may hold ";" and
// doubles its quote character to contain it.
QList<QPair<QString, QString>> dividirPropriedades(const QString &cadeia)
{
    QList<QPair<QString, QString>> pares;
    qsizetype i = 0;
    const qsizetype n = cadeia.size();
    while (i < n) {
        const qsizetype igual = cadeia.indexOf(u'=', i);
        if (igual < 0)
            break;
        const QString nome = cadeia.mid(i, igual - i).trimmed();
        i = igual + 1;
        while (i < n && cadeia[i] == u' ')
            ++i;
        QString valor;
        // A quoted value ends at the first lone quote, and a doubled quote adds one quote
        // character; without a closing quote the value runs to the end of the text.
        if (i < n && (cadeia[i] == u'"' || cadeia[i] == u'\'')) {
            const QChar aspa = cadeia[i++];
            while (i < n) {
                if (cadeia[i] == aspa) {
                    if (i + 1 < n && cadeia[i + 1] == aspa) {
                        valor += aspa;
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                valor += cadeia[i++];
            }
            // Anything between the closing quote and the next ';' is discarded.
            const qsizetype fim = cadeia.indexOf(u';', i);
            i = fim < 0 ? n : fim + 1;
        } else {
            const qsizetype fim = cadeia.indexOf(u';', i);
            valor = cadeia.mid(i, (fim < 0 ? n : fim) - i).trimmed();
            i = fim < 0 ? n : fim + 1;
        }
        // A pair with an empty name is dropped after its value is consumed; duplicate names are
        // kept here and resolved by the caller.
        if (!nome.isEmpty())
            pares.append({nome, valor});
    }
    return pares;
}

} // namespace

TDataLink TDataLink::LerArquivo(const QString &caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw Erro(QStringLiteral("Arquivo de conexão %1 não encontrado ou ilegível.").arg(caminho));
    const QString texto = decodificar(arquivo.readAll());

    // Only lines inside an [oledb] section count, and any other bracketed line turns the section
    // off. Trimming also drops the carriage return of CRLF lines. The first Provider= line found
    // is used and later ones are never read.
    bool naSecao = false;
    for (QString linha : texto.split(u'\n')) {
        linha = linha.trimmed();
        if (linha.startsWith(u'[')) {
            naSecao = linha.compare(QStringLiteral("[oledb]"), Qt::CaseInsensitive) == 0;
            continue;
        }
        if (naSecao && linha.startsWith(QStringLiteral("Provider="), Qt::CaseInsensitive))
            return DaCadeia(linha);
    }
    throw Erro(QStringLiteral("Arquivo de conexão %1 sem a linha \"Provider=\".").arg(caminho));
}

TDataLink TDataLink::DaCadeia(const QString &cadeia)
{
    TDataLink link;
    // A repeated name overwrites the earlier value, so the last occurrence wins, for Provider as
    // well.
    for (const auto &[nome, valor] : dividirPropriedades(cadeia)) {
        if (nome.compare(QStringLiteral("Provider"), Qt::CaseInsensitive) == 0)
            link.m_provider = valor;
        else
            link.definirPropriedade(nome, valor);
    }
    return link;
}

TDataLink::Motor TDataLink::motor() const
{
    const QString provider = m_provider.trimmed();
    // These providers match by prefix, so "SQLOLEDB.1" is still SQL Server; the other two names
    // must match whole, ignoring case.
    for (const char *prefixo : {"SQLOLEDB", "SQLNCLI", "MSOLEDBSQL"}) {
        if (provider.startsWith(QLatin1String(prefixo), Qt::CaseInsensitive))
            return Motor::SqlServer;
    }
    if (provider.compare(QStringLiteral("SQLite"), Qt::CaseInsensitive) == 0)
        return Motor::Sqlite;
    if (provider.compare(QStringLiteral("PostgreSQL"), Qt::CaseInsensitive) == 0)
        return Motor::PostgreSql;
    return Motor::Desconhecido;
}

QString TDataLink::propriedade(const QString &nome) const
{
    return m_propriedades.value(nome.toLower()).second;
}

void TDataLink::definirPropriedade(const QString &nome, const QString &valor)
{
    // The key is lower-case, while the pair keeps the name as given, which paraArquivo writes
    // back.
    m_propriedades.insert(nome.toLower(), {nome, valor});
}

QString TDataLink::servidorSegundaConexao() const
{
    const QString servidor = dataSource();
    // Only an exact "(local)", in any case and without surrounding spaces, is replaced.
    return servidor.compare(QStringLiteral("(local)"), Qt::CaseInsensitive) == 0 ? QStringLiteral("Localhost")
                                                                                 : servidor;
}

QByteArray TDataLink::paraArquivo() const
{
    QString cadeia = QStringLiteral("Provider=") + m_provider;
    // The map is ordered by lower-case name, so properties come out sorted rather than in the
    // order they were read.
    for (const auto &[nome, valor] : m_propriedades) {
        QString texto = valor;
        // A value holding ';' or '"' is quoted with its inner double quotes doubled, the form
        // dividirPropriedades reads back: x;"y becomes "x;""y".
        if (texto.contains(u';') || texto.contains(u'"'))
            texto = u'"' + texto.replace(u'"', QStringLiteral("\"\"")) + u'"';
        cadeia += u';' + nome + u'=' + texto;
    }
    const QString conteudo = QStringLiteral("[oledb]\r\n; Everything after this line is an OLE DB initstring\r\n")
                             + cadeia + QStringLiteral("\r\n");
    // Each UTF-16 code unit is written low byte first after the FF FE mark, which decodificar
    // recognises when reading.
    QByteArray bytes("\xFF\xFE", 2);
    for (const QChar c : conteudo) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}
