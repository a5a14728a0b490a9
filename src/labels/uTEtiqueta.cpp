#include "uTEtiqueta.h"

namespace {

// C0 controls, DEL and the C1 controls: none of them is printable text, and
// in every printer language some of them end a line or open a command.
bool ehControle(QChar c)
{
    return c.category() == QChar::Other_Control;
}

QString trocarControles(QString texto, const QString &alemDisso = {})
{
    for (QChar &c : texto) {
        if (ehControle(c) || alemDisso.contains(c))
            c = u' ';
    }
    return texto;
}

} // namespace

QStringList TEtiqueta::Comandos(TImpressoraModelo pModelo) const
{
    switch (pModelo) {
    case imDataMax:
        return ComandosDataMax();
    case imZebraEPL2:
        return ComandosZebraEPL2();
    case imZebraZPL2:
        return ComandosZebraZPL2();
    }
    return {};
}

QString TextoSeguro::DataMax(const QString &texto)
{
    return trocarControles(texto);
}

QString TextoSeguro::ZebraEPL2(const QString &texto)
{
    QString seguro;
    seguro.reserve(texto.size());
    for (QChar c : texto) {
        if (c == u'"' || c == u'\\')
            seguro += u'\\';
        seguro += ehControle(c) ? QChar(u' ') : c;
    }
    return seguro;
}

QString TextoSeguro::ZebraZPL2(const QString &texto)
{
    return trocarControles(texto, QStringLiteral("^~"));
}
