#pragma once

#include "uTEtiquetaCaixaFracionada.h"
#include "uTImpressora.h"

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QPainter;

// What a label printer draws, in its own units and with the origin at the top
// left of the label: texts, filled bars (lines) and boxes, and Code 128
// barcodes. A preview paints it at any size.
struct TElementoEtiqueta
{
    enum class Tipo { Texto, Barra, Caixa, CodigoBarras };

    Tipo tipo = Tipo::Texto;
    QRectF area;          // Texto: the character cell row; Barra, Caixa: the shape; CodigoBarras: the bars
    double espessura = 0; // Caixa: the line width
    QString texto;        // Texto: what is printed; CodigoBarras: the data
    bool negrito = false;
    // Texto: how much wider than high the scalable font is drawn (its width
    // parameter over its height); 0 for a fixed-cell font, stretched to the
    // area's width.
    double proporcao = 0;
    double modulo = 0;    // CodigoBarras: width of one module
    bool legivel = false; // CodigoBarras: the data printed below the bars
};

struct TLeiauteEtiqueta
{
    QSizeF tamanho;           // the label, in printer units
    double unidadesPorMm = 8; // 203 dpi printers: 8 dots a millimetre
    QList<TElementoEtiqueta> elementos;
};

// The fractional-box label as the printer of that language lays it out,
// from the same printed texts the commands carry; empty for a number that
// names no language.
TLeiauteEtiqueta LeiauteEtiquetaCaixaFracionada(const TCamposEtiquetaCaixaFracionada &campos, TImpressoraModelo modelo);

// Paints the label on white, scaled to fit the target and centred in it.
void DesenharEtiqueta(QPainter &pintor, const QRectF &destino, const TLeiauteEtiqueta &leiaute);
