#pragma once

#include <QList>
#include <QRectF>
#include <QString>

class QPainter;

// A Code 128 symbol: start, data, check and stop characters. Digits in runs
// of four or more go in code set C (two digits a character), the rest in set
// B (printable ASCII), switching as ISO/IEC 15417 Annex E recommends; the
// same data read by any scanner as the thermal printers' own barcodes.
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
    QString Modulos() const;
    int QuantidadeModulos() const { return int(m_simbolos.size()) * 11 + 2; }

    // The bars filling the height of the area, as wide as fit its width
    // (the caller leaves room for the quiet zones); whole device pixels per
    // module when the device is coarse, so that screen previews stay readable.
    void Desenhar(QPainter &pintor, const QRectF &area) const;

    // The widths of bar, space, bar ... of one character value (0 to 106).
    static QString Larguras(int valor);

private:
    QString m_dados;
    QList<int> m_simbolos;
};
