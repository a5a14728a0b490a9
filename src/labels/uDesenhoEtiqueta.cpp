/*
 * Turns the printed fields of a fractional-box label into a printer-independent list of texts,
 * bars, boxes and barcodes, laid out in the units of the chosen printer language, and paints that
 * list with QPainter. LeiauteEtiquetaCaixaFracionada picks one of three builders. Each builder
 * uses small lambdas that translate its language's command arguments into element rectangles, with
 * the origin at the top left. DesenharEtiqueta scales the whole label into the target once and
 * then draws each element in those same units, so no element code deals with device size. Barcode
 * width comes from TCodigoBarras128, so data that class refuses raises Erro both while laying out
 * and while painting.
 */
#include "uDesenhoEtiqueta.h"

#include "uCodigoBarras128.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

namespace {

using Tipo = TElementoEtiqueta::Tipo;

// Text elements leave proporcao at 0 here; builders whose font has a width parameter set it
// afterwards.
TElementoEtiqueta texto(double x, double y, double largura, double altura, const QString &conteudo,
                        bool negrito = false)
{
    TElementoEtiqueta e;
    e.tipo = Tipo::Texto;
    e.area = QRectF(x, y, largura, altura);
    e.texto = conteudo;
    e.negrito = negrito;
    return e;
}

TElementoEtiqueta barra(double x, double y, double largura, double altura)
{
    TElementoEtiqueta e;
    e.tipo = Tipo::Barra;
    e.area = QRectF(x, y, largura, altura);
    return e;
}

TElementoEtiqueta caixa(double x, double y, double largura, double altura, double espessura)
{
    TElementoEtiqueta e;
    e.tipo = Tipo::Caixa;
    e.area = QRectF(x, y, largura, altura);
    e.espessura = espessura;
    return e;
}

// The area's width is the module times the symbol's module count, quiet zones excluded: a
// 79-module symbol at module 2 is 158 units wide. Building the symbol here raises Erro for empty
// or non-printable data before anything is drawn.
TElementoEtiqueta codigoBarras(double x, double y, double altura, double modulo, const QString &dados)
{
    TElementoEtiqueta e;
    e.tipo = Tipo::CodigoBarras;
    e.modulo = modulo;
    e.texto = dados;
    e.legivel = true;
    const TCodigoBarras128 simbolo(dados);
    e.area = QRectF(x, y, modulo * simbolo.QuantidadeModulos(), altura);
    return e;
}

// Zebra ZPL II: ^FO is the top left of a field, ^A0N,h,w the font's cell in dots,
// ^GBw,h,t a box whose zero side becomes a line as thick as t.
TLeiauteEtiqueta leiauteZPL2(const TCamposEtiquetaCaixaFracionada &c)
{
    TLeiauteEtiqueta l;
    l.tamanho = QSizeF(800, 640);
    // The area is the cell width times the character count by the cell height, so "N:" at height
    // 60 and width 50 gets a 100 by 60 area and proporcao 50/60, about 0.83.
    const auto fonte = [&](double x, double y, double h, double w, const QString &t) {
        TElementoEtiqueta e = texto(x, y, w * t.size(), h, t);
        e.proporcao = w / h;
        l.elementos << e;
    };
    // A zero side becomes a bar as thick as t on that side: gb(350, 30, 0, 70, 3) gives a 3 by 70
    // bar at (350, 30).
    const auto gb = [&](double x, double y, double w, double h, double t) {
        if (w == 0 || h == 0)
            l.elementos << barra(x, y, qMax(w, t), qMax(h, t));
        else
            l.elementos << caixa(x, y, w, h, t);
    };
    gb(20, 30, 760, 580, 3);
    fonte(30, 40, 60, 50, QStringLiteral("N:"));
    gb(350, 30, 0, 70, 3);
    fonte(370, 40, 17, 17, QStringLiteral("Endereco:"));
    fonte(80, 40, 60, 50, c.codigoSaida + QString(15, u' ') + c.endereco);
    gb(580, 30, 0, 70, 3);
    fonte(590, 40, 17, 17, QStringLiteral("Data"));
    fonte(600, 60, 35, 35, QStringLiteral("   ") + c.dataSaida);
    gb(20, 100, 760, 0, 3);
    fonte(30, 110, 17, 17, QStringLiteral("Rota"));
    fonte(40, 135, 110, 110, c.codigoRota);
    gb(230, 100, 0, 130, 3);
    fonte(240, 110, 17, 17, QStringLiteral("Cliente"));
    fonte(250, 135, 110, 110, c.codigoCliente);
    gb(430, 100, 0, 130, 3);
    fonte(440, 110, 17, 17, QStringLiteral("Volume"));
    fonte(450, 150, 70, 60, QStringLiteral("    ") + c.numeroVolume);
    gb(20, 230, 760, 0, 3);
    // Module 2, bars 120 dots high; the human-readable line is added under the bars only when
    // painting.
    l.elementos << codigoBarras(260, 340, 120, 2, c.codigoVolume);
    fonte(30, 500, 25, 25, c.identCD + QStringLiteral("  ") + c.observacao);
    gb(20, 530, 760, 0, 3);
    fonte(30, 250, 25, 25, c.nomeRota);
    fonte(235, 250, 25, 25, c.nomeCliente);
    gb(20, 270, 760, 0, 3);
    fonte(30, 280, 30, 30, QStringLiteral("Endereco: ") + c.endereco + QStringLiteral(" a ") + c.enderecoFinal);
    fonte(630, 280, 30, 30, QStringLiteral("Unid: ") + c.qtUnid);
    gb(20, 310, 760, 0, 3);
    fonte(30, 550, 60, 70, QStringLiteral("CAIXA FRACIONADA"));
    fonte(660, 570, 25, 25, QStringLiteral("Quor WMS"));
    return l;
}

// Zebra EPL2: A x,y,rotation,font,h-mult,v-mult; the resident fonts' cells
// in dots at 203 dpi. LO is a filled line, X a box of a given thickness.
TLeiauteEtiqueta leiauteEPL2(const TCamposEtiquetaCaixaFracionada &c)
{
    TLeiauteEtiqueta l;
    l.tamanho = QSizeF(790, 600);
    // Fonts 1 to 5 index the cell table, and other numbers are clamped to 1 or 5. Font 3 at
    // multipliers 2 and 3 gives characters 24 wide and 60 high, so a 6-character text spans 144 by
    // 60. No proporcao is set, so painting stretches the text to that width.
    const auto a = [&](double x, double y, int fonteResidente, int mh, int mv, const QString &t) {
        static const QSizeF celulas[] = {{8, 12}, {10, 16}, {12, 20}, {14, 24}, {32, 48}};
        const QSizeF celula = celulas[qBound(1, fonteResidente, 5) - 1];
        l.elementos << texto(x, y, celula.width() * mh * t.size(), celula.height() * mv, t);
    };
    const auto lo = [&](double x, double y, double w, double h) { l.elementos << barra(x, y, w, h); };
    // The outer frame is a 4-dot box; the lines inside it are LO bars.
    l.elementos << caixa(10, 10, 760, 570, 4);
    a(25, 25, 3, 2, 3, QStringLiteral("N:") + c.codigoSaida);
    lo(300, 10, 3, 75);
    a(310, 20, 2, 1, 1, QStringLiteral("Endereco:"));
    a(420, 40, 3, 2, 2, c.endereco);
    lo(580, 10, 3, 75);
    a(590, 20, 2, 1, 1, QStringLiteral("Data"));
    a(595, 50, 4, 1, 1, c.dataSaida);
    lo(10, 85, 760, 3);
    a(25, 95, 2, 1, 1, QStringLiteral("Rota"));
    a(30, 120, 3, 4, 4, c.codigoRota);
    lo(220, 85, 3, 115);
    a(235, 95, 2, 1, 1, QStringLiteral("Cliente"));
    a(240, 120, 3, 2, 4, c.codigoCliente);
    lo(530, 85, 3, 115);
    a(545, 95, 2, 1, 1, QStringLiteral("Volume"));
    a(550, 130, 3, 2, 3, c.numeroVolume);
    lo(10, 200, 760, 3);
    a(30, 210, 2, 1, 2, c.nomeRota);
    a(270, 210, 2, 1, 2, c.nomeCliente);
    lo(10, 240, 760, 3);
    a(30, 250, 2, 1, 2, QStringLiteral("Endereco: ") + c.endereco + QStringLiteral(" a ") + c.enderecoFinal);
    a(570, 250, 2, 1, 2, QStringLiteral("Unid: ") + c.qtUnid);
    lo(10, 285, 760, 3);
    l.elementos << codigoBarras(300, 310, 100, 2, c.codigoVolume);
    a(25, 460, 2, 1, 2, c.identCD + QStringLiteral("  ") + c.observacao);
    lo(10, 495, 760, 3);
    a(25, 510, 3, 2, 3, QStringLiteral("CAIXA FRACIONADA"));
    a(640, 550, 4, 1, 1, QStringLiteral("Quor WMS"));
    return l;
}

// Datamax DPL: rows and columns in hundredths of an inch, rows counted up from
// the bottom of the label; a text's row is the bottom of its cell and its size
// is in points.
TLeiauteEtiqueta leiauteDataMax(const TCamposEtiquetaCaixaFracionada &c)
{
    // pontos converts points to hundredths of an inch (100/72, about 1.39), and altura turns the
    // bottom-up rows into top-down y.
    constexpr double altura = 300;
    constexpr double pontos = 100.0 / 72.0;
    TLeiauteEtiqueta l;
    l.tamanho = QSizeF(420, altura);
    // Hundredths of an inch, about 3.94 a millimetre, instead of the default 8 dots.
    l.unidadesPorMm = 100.0 / 25.4;
    // The text lambda reads this at each call, so the toggles around each t call decide which
    // texts are bold.
    bool negrito = false;
    // The cell's top is altura minus the row minus the cell height: t(263, 25, 11, 8, ...) gives a
    // height of 11 × 1.39 ≈ 15.3, a top of 300 − 263 − 15.3 ≈ 21.7, 8 × 1.39 per character and
    // proporcao 8/11.
    const auto t = [&](double linha, double coluna, double h, double w, const QString &conteudo) {
        TElementoEtiqueta e =
            texto(coluna, altura - linha - h * pontos, w * pontos * conteudo.size(), h * pontos, conteudo, negrito);
        e.proporcao = w / h;
        l.elementos << e;
    };
    // linhaReta(255, 300, 2, 35) puts a 2 by 35 bar with its top at 300 − 255 − 35 = 10.
    const auto linhaReta = [&](double linha, double coluna, double largura, double alturaLinha) {
        l.elementos << barra(coluna, altura - linha - alturaLinha, largura, alturaLinha);
    };
    // A 380 by 290 frame whose bottom sits 3 above the label's bottom edge, so its top is at 7.
    l.elementos << caixa(20, altura - 3 - 290, 380, 290, 2);
    t(263, 25, 11, 8, QStringLiteral("N:"));
    negrito = true;
    t(263, 50, 11, 8, c.codigoSaida + QStringLiteral("   ") + c.endereco);
    negrito = false;
    linhaReta(255, 300, 2, 35);
    t(280, 305, 3, 3, QStringLiteral("Data"));
    negrito = true;
    t(263, 313, 6, 5, c.dataSaida);
    negrito = false;
    linhaReta(255, 22, 378, 2);
    t(245, 25, 3, 3, QStringLiteral("Rota"));
    negrito = true;
    t(205, 30, 18, 15, c.codigoRota);
    negrito = false;
    linhaReta(195, 120, 2, 60);
    t(245, 125, 3, 3, QStringLiteral("Cliente"));
    negrito = true;
    t(205, 130, 18, 15, c.codigoCliente);
    negrito = false;
    linhaReta(195, 220, 2, 60);
    t(245, 225, 3, 3, QStringLiteral("Volume"));
    negrito = true;
    t(205, 230, 14, 10, c.numeroVolume);
    negrito = false;
    linhaReta(195, 22, 378, 2);
    // Height 0.50 inch from row 90 up; narrow bars one printer dot (1/2 of a hundredth).
    l.elementos << codigoBarras(145, altura - 90 - 50, 50, 0.5, c.codigoVolume);
    t(53, 25, 5, 4, c.identCD + QStringLiteral("  ") + c.observacao);
    linhaReta(47, 22, 378, 2);
    negrito = true;
    t(15, 25, 11, 10, QStringLiteral("CAIXA FRACIONADA"));
    negrito = false;
    t(10, 340, 4, 4, QStringLiteral("Quor WMS"));
    return l;
}

void desenharTexto(QPainter &pintor, const TElementoEtiqueta &e)
{
    // Blank or whitespace-only texts draw nothing, which also keeps empty fields out of the width
    // fit below.
    if (e.texto.trimmed().isEmpty())
        return;
    QFont fonte(QStringLiteral("DejaVu Sans"));
    fonte.setStyleHint(QFont::SansSerif);
    fonte.setBold(e.negrito);
    // The pixel size is 80% of the cell height, at least 1; the baseline sits at 85% of it,
    // leaving room for descenders inside the cell.
    fonte.setPixelSize(qMax(1, qRound(e.area.height() * 0.8)));
    pintor.setFont(fonte);
    // A fixed-cell font runs as wide as its cells; the screen font is
    // stretched or narrowed to the same width. A scalable one keeps its shape,
    // widened by the ratio the command gives.
    const QFontMetricsF medidas(fonte);
    // With proporcao 0 the text is scaled to fill the area: an advance of 120 in a 144-wide area
    // gives a scale of 1.2. A zero advance or width leaves it unscaled.
    const double largura = medidas.horizontalAdvance(e.texto);
    // save and restore keep this translation and horizontal scale from reaching the next element.
    pintor.save();
    pintor.translate(e.area.topLeft());
    if (e.proporcao > 0)
        pintor.scale(e.proporcao, 1.0);
    else if (largura > 0 && e.area.width() > 0)
        pintor.scale(e.area.width() / largura, 1.0);
    pintor.drawText(QPointF(0, e.area.height() * 0.85), e.texto);
    pintor.restore();
}

} // namespace

TLeiauteEtiqueta LeiauteEtiquetaCaixaFracionada(const TCamposEtiquetaCaixaFracionada &campos, TImpressoraModelo modelo)
{
    // A model value outside these cases falls through to an empty layout, whose empty size makes
    // DesenharEtiqueta draw nothing.
    switch (modelo) {
    case imDataMax:
        return leiauteDataMax(campos);
    case imZebraEPL2:
        return leiauteEPL2(campos);
    case imZebraZPL2:
        return leiauteZPL2(campos);
    }
    return {};
}

void DesenharEtiqueta(QPainter &pintor, const QRectF &destino, const TLeiauteEtiqueta &leiaute)
{
    // An empty size would make the scale below divide by zero.
    if (leiaute.tamanho.isEmpty())
        return;
    // One uniform scale keeps the label's shape: 800 by 640 into 400 by 400 gives min(0.5, 0.625)
    // = 0.5, filling 400 by 320, centred 40 down.
    const double escala = qMin(destino.width() / leiaute.tamanho.width(), destino.height() / leiaute.tamanho.height());
    const QSizeF ocupado = leiaute.tamanho * escala;
    pintor.save();
    // Bars and box edges are not smoothed, so they stay sharp; text keeps its smoothing.
    pintor.setRenderHint(QPainter::Antialiasing, false);
    pintor.setRenderHint(QPainter::TextAntialiasing, true);
    pintor.translate(destino.left() + (destino.width() - ocupado.width()) / 2.0,
                     destino.top() + (destino.height() - ocupado.height()) / 2.0);
    pintor.scale(escala, escala);
    // Only the label's own rectangle is whitened, so the margins keep the target's background.
    pintor.fillRect(QRectF(QPointF(0, 0), leiaute.tamanho), Qt::white);
    pintor.setPen(Qt::black);
    for (const TElementoEtiqueta &e : leiaute.elementos) {
        switch (e.tipo) {
        case Tipo::Texto:
            desenharTexto(pintor, e);
            break;
        case Tipo::Barra:
            pintor.fillRect(e.area, Qt::black);
            break;
        // Each side is a filled strip of the line width lying inside the area, so the box's outer
        // edge matches the area.
        case Tipo::Caixa: {
            const double t = e.espessura;
            pintor.fillRect(QRectF(e.area.left(), e.area.top(), e.area.width(), t), Qt::black);
            pintor.fillRect(QRectF(e.area.left(), e.area.bottom() - t, e.area.width(), t), Qt::black);
            pintor.fillRect(QRectF(e.area.left(), e.area.top(), t, e.area.height()), Qt::black);
            pintor.fillRect(QRectF(e.area.right() - t, e.area.top(), t, e.area.height()), Qt::black);
            break;
        }
        case Tipo::CodigoBarras: {
            // The symbol is built again from the data, and Desenhar fits the bars into the stored
            // area.
            TCodigoBarras128(e.texto).Desenhar(pintor, e.area);
            if (e.legivel) {
                // The readable line is 22% of the bar height, with 0.6 of that per character,
                // centred under the bars after a gap of a tenth of its height. Bars 120 high give
                // text 26.4 high and 15.84 per character.
                const double altura = e.area.height() * 0.22;
                const double largura = altura * 0.6 * e.texto.size();
                desenharTexto(pintor, texto(e.area.center().x() - largura / 2.0, e.area.bottom() + altura * 0.1,
                                            largura, altura, e.texto));
            }
            break;
        }
        }
    }
    pintor.restore();
}
