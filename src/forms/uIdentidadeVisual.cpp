/*
 * Draws the program's mark with QPainter and builds from it the multi-size window icon and the
 * wide logo with the program's name. It also computes the WCAG contrast ratio between two colours
 * and maximises a window by setting both its geometry and its state.
 */
#include "uIdentidadeVisual.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace IdentidadeVisual {

namespace {

// Relative luminance as WCAG 2 defines it: each sRGB channel is linearised and then weighted, so
// white gives 1 and black gives 0.
double luminancia(const QColor &cor)
{
    const auto canal = [](int valor) {
        const double c = valor / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = cor.toRgb();
    return 0.2126 * canal(rgb.red()) + 0.7152 * canal(rgb.green()) + 0.0722 * canal(rgb.blue());
}

// The mark: a purple tile with a white "K" and an arrow crossing it, the goods
// that pass through the dock without being stored.
void desenharMarca(QPainter &pintor, const QRectF &area)
{
    // The mark is always square, sized by the shorter side and centred in the area.
    const qreal lado = qMin(area.width(), area.height());
    const QRectF quadro(area.center().x() - lado / 2, area.center().y() - lado / 2, lado, lado);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(RoxoMarca);
    pintor.drawRoundedRect(quadro, lado * 0.18, lado * 0.18);
    pintor.setBrush(RoxoDestaqueClaro);
    pintor.drawRoundedRect(quadro.adjusted(lado * 0.06, lado * 0.06, -lado * 0.06, -lado * 0.06), lado * 0.14,
                           lado * 0.14);

    QPen traco(Qt::white, lado * 0.12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    pintor.setPen(traco);
    const qreal x0 = quadro.left() + lado * 0.30;
    const qreal topo = quadro.top() + lado * 0.22;
    const qreal base = quadro.bottom() - lado * 0.22;
    const qreal meio = quadro.center().y();
    pintor.drawLine(QPointF(x0, topo), QPointF(x0, base));
    pintor.drawLine(QPointF(x0, meio), QPointF(quadro.left() + lado * 0.70, topo));
    pintor.drawLine(QPointF(x0 + lado * 0.06, meio - lado * 0.02), QPointF(quadro.left() + lado * 0.70, base));

    // The arrow's head, on the lower leg.
    QPainterPath ponta;
    const QPointF bico(quadro.left() + lado * 0.80, base + lado * 0.02);
    ponta.moveTo(bico);
    ponta.lineTo(bico + QPointF(-lado * 0.20, -lado * 0.02));
    ponta.lineTo(bico + QPointF(-lado * 0.06, -lado * 0.18));
    ponta.closeSubpath();
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(Qt::white);
    pintor.drawPath(ponta);
}

} // namespace

double RazaoContraste(const QColor &primeira, const QColor &segunda)
{
    const double a = luminancia(primeira);
    const double b = luminancia(segunda);
    // Adding 0.05 to both values keeps the ratio finite for black; white on black gives 1.05 /
    // 0.05 = 21.
    return (qMax(a, b) + 0.05) / (qMin(a, b) + 0.05);
}

QIcon IconePrograma()
{
    // Built once, on the first call, and the same icon is returned afterwards.
    static const QIcon icone = [] {
        QIcon resultado;
        // Draws one pixmap per size from 16 to 256; QIcon chooses among them by the size asked
        // for.
        for (const int lado : {16, 24, 32, 48, 64, 128, 256}) {
            QPixmap imagem(lado, lado);
            // A new QPixmap holds undefined pixels, so it is cleared to transparent before
            // drawing.
            imagem.fill(Qt::transparent);
            QPainter pintor(&imagem);
            desenharMarca(pintor, QRectF(0, 0, lado, lado));
            pintor.end();
            resultado.addPixmap(imagem);
        }
        return resultado;
    }();
    return icone;
}

QPixmap LogotipoPrograma()
{
    // Unlike the icon, the logo is drawn again on every call.
    QPixmap imagem(TamanhoLogotipo);
    imagem.fill(Qt::transparent);
    QPainter pintor(&imagem);
    desenharMarca(pintor, QRectF(10, 20, 160, 160));

    // The letters shrink until the name fits whatever font stands in for Arial.
    const QRectF textos(190, 20, TamanhoLogotipo.width() - 200, 160);
    const auto fonteQueCabe = [&textos](const QString &texto, int tamanho, bool negrito) {
        QFont fonte(QStringLiteral("Arial"));
        fonte.setBold(negrito);
        // Steps down one pixel at a time. With the 353-pixel text area (553 - 200), a name too
        // wide at 64 pixels shrinks until it fits or reaches 8 pixels.
        for (;; --tamanho) {
            fonte.setPixelSize(tamanho);
            if (tamanho <= 8 || QFontMetricsF(fonte).horizontalAdvance(texto) <= textos.width())
                return fonte;
        }
    };
    const QString nome = QStringLiteral("Kestra WMS");
    const QString subtitulo = QStringLiteral("Cross Docking");
    pintor.setPen(TextoSobreRoxo);
    pintor.setFont(fonteQueCabe(nome, 64, true));
    // The name rests on the bottom of the upper 80 pixels of the text area (y 20 to 100), and the
    // subtitle starts at y 108, indented by 4.
    pintor.drawText(textos.adjusted(0, 0, 0, -80), Qt::AlignLeft | Qt::AlignBottom, nome);
    pintor.setFont(fonteQueCabe(subtitulo, 36, false));
    pintor.drawText(textos.adjusted(4, 88, 0, 0), Qt::AlignLeft | Qt::AlignTop, subtitulo);
    pintor.end();
    return imagem;
}

void Maximizar(QWidget &janela)
{
    // A window without a screen of its own uses the primary screen; with no screen at all, only
    // the state is set.
    const QScreen *tela = janela.screen() ? janela.screen() : QGuiApplication::primaryScreen();
    if (tela) {
        const QRect area = tela->availableGeometry();
        janela.setGeometry(area);
    }
    janela.setWindowState(janela.windowState() | Qt::WindowMaximized);
}

} // namespace IdentidadeVisual
