/*
 * Keeps the INI file as a list of lines and re-reads it from disk before every lookup, so each
 * read or write sees the file as it is now. localizar finds the first matching section and key.
 * The Read methods parse the value from that line. WriteString edits the list and rewrites the
 * whole file through QSaveFile, with CRLF line ends, in the encoding it was read with.
 */
#include "uIniFile.h"

#include "uErro.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace {

// "[Geral] x" gives "Geral": text after the first "]" is ignored, and a "[" with no "]" is not a
// section.
bool secaoDaLinha(const QString &linha, QString *nome)
{
    const QString texto = linha.trimmed();
    if (!texto.startsWith(u'[') || !texto.contains(u']'))
        return false;
    *nome = texto.mid(1, texto.indexOf(u']') - 1).trimmed();
    return true;
}

// Lines starting with ";" are comments. Key and value are trimmed, and a line such as "=x" counts
// as a key with an empty name.
bool chaveDaLinha(const QString &linha, QString *chave, QString *valor)
{
    const QString texto = linha.trimmed();
    if (texto.isEmpty() || texto.startsWith(u';'))
        return false;
    const qsizetype igual = linha.indexOf(u'=');
    if (igual < 0)
        return false;
    *chave = linha.left(igual).trimmed();
    if (valor)
        *valor = linha.mid(igual + 1).trimmed();
    return true;
}

} // namespace

TIniFile::TIniFile(QString caminho) : m_caminho(std::move(caminho))
{}

void TIniFile::carregar() const
{
    // A file that cannot be opened leaves no lines and keeps the previous encoding, so a new file
    // is written as UTF-8.
    m_linhas.clear();
    QFile arquivo(m_caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = arquivo.readAll();
    // Files written by Windows tools are ANSI; ours are UTF-8. A file that is
    // not valid UTF-8 is read (and written back) as Latin-1.
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString texto = utf8.decode(bytes);
    m_utf8 = !utf8.hasError();
    if (!m_utf8)
        texto = QString::fromLatin1(bytes);
    if (texto.startsWith(QChar(0xFEFF)))
        texto.remove(0, 1);
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_linhas = texto.split(u'\n');
    // Drops the empty piece after the final line end, so WriteString's join plus CRLF does not add
    // a blank line on each write.
    if (!m_linhas.isEmpty() && m_linhas.constLast().isEmpty())
        m_linhas.removeLast();
}

TIniFile::Posicao TIniFile::localizar(const QString &secao, const QString &chave) const
{
    carregar();
    Posicao posicao;
    bool dentro = false;
    for (int i = 0; i < m_linhas.size(); ++i) {
        QString nome;
        if (secaoDaLinha(m_linhas[i], &nome)) {
            if (dentro)
                break; // keys of a repeated section are not looked at, as on Windows
            dentro = nome.compare(secao, Qt::CaseInsensitive) == 0;
            if (dentro) {
                posicao.linhaSecao = i;
                posicao.fimSecao = i + 1;
            }
            continue;
        }
        if (!dentro)
            continue;
        QString nomeChave;
        if (chaveDaLinha(m_linhas[i], &nomeChave, nullptr)) {
            // Only key lines move the end, so blank and comment lines after the last key stay
            // below a key inserted there.
            posicao.fimSecao = i + 1;
            if (posicao.linhaChave < 0 && nomeChave.compare(chave, Qt::CaseInsensitive) == 0)
                posicao.linhaChave = i;
        }
    }
    return posicao;
}

QString TIniFile::ReadString(const QString &secao, const QString &chave, const QString &padrao) const
{
    const Posicao posicao = localizar(secao, chave);
    if (posicao.linhaChave < 0)
        return padrao;
    QString nome, valor;
    chaveDaLinha(m_linhas[posicao.linhaChave], &nome, &valor);
    return valor;
}

int TIniFile::ReadInteger(const QString &secao, const QString &chave, int padrao) const
{
    bool ok = false;
    const QString texto = ReadString(secao, chave, QString());
    // A missing key or text such as "12abc" fails toInt and yields the default.
    const int valor = texto.toInt(&ok);
    return ok ? valor : padrao;
}

bool TIniFile::ValueExists(const QString &secao, const QString &chave) const
{
    return localizar(secao, chave).linhaChave >= 0;
}

void TIniFile::WriteString(const QString &secao, const QString &chave, const QString &valor)
{
    const Posicao posicao = localizar(secao, chave);
    const QString linha = chave + u'=' + valor;
    if (posicao.linhaChave >= 0) {
        m_linhas[posicao.linhaChave] = linha;
    } else if (posicao.linhaSecao >= 0) {
        m_linhas.insert(posicao.fimSecao, linha);
    } else {
        // A new section is set off from the previous text by one blank line.
        if (!m_linhas.isEmpty() && !m_linhas.constLast().trimmed().isEmpty())
            m_linhas.append(QString());
        m_linhas.append(u'[' + secao + u']');
        m_linhas.append(linha);
    }

    const QString texto = m_linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    QSaveFile arquivo(m_caminho);
    // QSaveFile only replaces the file on commit, so a failed write leaves the old file whole.
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(m_utf8 ? texto.toUtf8() : texto.toLatin1()) < 0
        || !arquivo.commit())
        throw Erro(QStringLiteral("Não foi possível gravar o arquivo %1.\r%2").arg(m_caminho, arquivo.errorString()));
}

void TIniFile::WriteInteger(const QString &secao, const QString &chave, int valor)
{
    WriteString(secao, chave, QString::number(valor));
}
