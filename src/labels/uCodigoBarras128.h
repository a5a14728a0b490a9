#pragma once

#include <QList>
#include <QRectF>
#include <QString>

class QPainter;

// A Code 128 symbol: start, data, check and stop characters, encoded by zint
// (libzint). For printable ASCII its choice is ISO/IEC 15417 Annex E's:
// digits in runs of four or more go in code set C (two digits a character),
// the rest in set B, as the thermal printers' own barcodes do, so that the
// report, the preview and the printer show the same bars. Characters outside
// printable ASCII (which zint would put in set A or behind FNC4) are refused.
class TCodigoBarras128
{
public:
    // Values of the code sets' special characters.
    static constexpr int CodigoB = 100;
    static constexpr int CodigoC = 99;
    static constexpr int InicioB = 104;
    static constexpr int InicioC = 105;
    static constexpr int Parada = 106;
    // Blank modules a reader needs on each side of the bars.
    static constexpr int ZonaSilenciosa = 10;

    // Raises Erro for empty data and for characters outside printable ASCII.
    explicit TCodigoBarras128(const QString &dados);

    const QString &Dados() const { return m_dados; }
    // Character values in order, start to stop.
    const QList<int> &Simbolos() const { return m_simbolos; }
    // Every module from the first bar to the last: '1' bar, '0' space.
    const QString &Modulos() const { return m_modulos; }
    int QuantidadeModulos() const { return int(m_modulos.size()); }

    // The bars filling the height of the area, as wide as fit its width
    // (the caller leaves room for the quiet zones); whole device pixels per
    // module when the device is coarse, so that screen previews stay readable.
    void Desenhar(QPainter &pintor, const QRectF &area) const;

    // The widths of bar, space, bar ... of one character value (0 to 106).
    static QString Larguras(int valor);

private:
    QString m_dados;
    QString m_modulos;
    QList<int> m_simbolos; // read back from the modules
};
