/*
 * Compares output bytes with a golden file under KESTRA_TESTS_DIR/golden and describes the first
 * place they differ. diferencaDoGolden finds the first differing offset. trechoEm then gives a
 * readable excerpt of each side there, as percent-escaped bytes or as UTF-16 text.
 */
#include "Golden.h"

#include <QFile>
#include <algorithm>

namespace {

QString trechoEm(const QByteArray &bytes, qsizetype posicao, FormaDoTrecho forma)
{
    if (forma == FormaDoTrecho::Bytes)
        return QString::fromLatin1(bytes.mid(posicao, 24).toPercentEncoding(" ^~\"\\:,"));
    // from an even offset before the difference, so that the characters stay whole
    const qsizetype inicio = std::max<qsizetype>(0, (posicao - 40) & ~qsizetype(1));
    const QByteArray pedaco = bytes.mid(inicio, 120);
    // 120 bytes are 60 UTF-16 units; an odd trailing byte is dropped by the halving.
    return QString::fromUtf16(reinterpret_cast<const char16_t *>(pedaco.constData()), pedaco.size() / 2);
}

} // namespace

QByteArray lerArquivo(const QString &caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        return {};
    return arquivo.readAll();
}

QString diferencaDoGolden(const QByteArray &obtido, const QString &nomeGolden, FormaDoTrecho forma)
{
    QFile arquivo(QStringLiteral(KESTRA_TESTS_DIR "/golden/") + nomeGolden);
    if (!arquivo.open(QIODevice::ReadOnly))
        return QStringLiteral("golden file %1 missing").arg(nomeGolden);
    const QByteArray esperado = arquivo.readAll();
    // An empty golden file is refused, so it never passes as equal to empty output.
    if (esperado.isEmpty())
        return QStringLiteral("golden file %1 empty").arg(nomeGolden);
    if (obtido == esperado)
        return {};
    const qsizetype comum = std::min(obtido.size(), esperado.size());
    qsizetype i = 0;
    // When one side is a prefix of the other, i stops at the shorter size, and the two sizes in
    // the message show which one is longer.
    while (i < comum && obtido.at(i) == esperado.at(i))
        ++i;
    return QStringLiteral("%1: first difference at offset %2 (sizes %3/%4): got \"%5\", expected \"%6\"")
        .arg(nomeGolden)
        .arg(i)
        .arg(obtido.size())
        .arg(esperado.size())
        .arg(trechoEm(obtido, i, forma), trechoEm(esperado, i, forma));
}
