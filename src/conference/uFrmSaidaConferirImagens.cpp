/*
 * Draws three 32-pixel conference icons (alert, confirmed, forbidden) with QPainter on transparent
 * pixmaps. Each is built on its first call in a function-local static and returned by reference
 * for the rest of the run. DesenharNaCelula places an icon in a table cell at a fixed offset.
 */
#include "uFrmSaidaConferirImagens.h"

#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace {

// Every coordinate in the drawings below assumes this 32-pixel side.
constexpr int Lado = 32;

QPixmap desenhar(const std::function<void(QPainter &)> &desenho)
{
    QPixmap imagem(Lado, Lado);
    // The transparent fill leaves only the drawn shapes visible over the cell's background.
    imagem.fill(Qt::transparent);
    QPainter pintor(&imagem);
    pintor.setRenderHint(QPainter::Antialiasing);
    desenho(pintor);
    return imagem;
}

} // namespace

const QPixmap &ImagensConferencia::Alerta()
{
    // The static is built once, on the first call, so every caller shares one pixmap.
    static const QPixmap imagem = desenhar([](QPainter &p) {
        QPainterPath triangulo;
        triangulo.moveTo(16, 2);
        triangulo.lineTo(30, 28);
        triangulo.lineTo(2, 28);
        triangulo.closeSubpath();
        p.setPen(QPen(QColor(0xB3, 0x5C, 0x00), 1.5));
        p.setBrush(QColor(0xFF, 0x9A, 0x1F));
        p.drawPath(triangulo);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        // The bar and the dot are 3 pixels wide from x 14.5, which centres them on x 16, the apex
        // of the triangle.
        p.drawRoundedRect(QRectF(14.5, 10, 3, 10), 1.2, 1.2);
        p.drawEllipse(QRectF(14.5, 22, 3, 3));
    });
    return imagem;
}

const QPixmap &ImagensConferencia::Confirmado()
{
    static const QPixmap imagem = desenhar([](QPainter &p) {
        QPainterPath marca;
        marca.moveTo(5, 17);
        marca.lineTo(13, 25);
        marca.lineTo(27, 8);
        p.setPen(QPen(QColor(0x1E, 0x9E, 0x3A), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(marca);
    });
    return imagem;
}

const QPixmap &ImagensConferencia::Proibido()
{
    static const QPixmap imagem = desenhar([](QPainter &p) {
        const QColor vermelho(0xD9, 0x1E, 0x1E);
        p.setPen(QPen(vermelho, 4));
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(4, 4, 24, 24));
        // The diagonal runs from 8.5 to 23.5 on both axes, inside a circle centred at 16 with
        // radius 12.
        p.drawLine(QPointF(8.5, 8.5), QPointF(23.5, 23.5));
    });
    return imagem;
}

void ImagensConferencia::DesenharNaCelula(QPainter &pintor, const QRect &celula, const QPixmap &imagem)
{
    // The offset is fixed at 15 pixels from the left and 1 from the top, whatever the size of the
    // cell.
    pintor.drawPixmap(celula.left() + 15, celula.top() + 1, imagem);
}
