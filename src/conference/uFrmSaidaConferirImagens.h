#pragma once

#include <QPixmap>
#include <QRect>

class QPainter;

// The 32 x 32 images of the conference window and its dialogs, drawn once.
namespace ImagensConferencia {
// An orange warning triangle with an exclamation mark: nothing conferred yet.
const QPixmap &Alerta();
// A green check mark: units conferred / the row chosen.
const QPixmap &Confirmado();
// A red circle crossed by a diagonal bar: a row not chosen.
const QPixmap &Proibido();

// Draws an image over a cell the way the grids place it: 15 pixels from the
// cell's left and 1 pixel below its top.
void DesenharNaCelula(QPainter &pintor, const QRect &celula, const QPixmap &imagem);
} // namespace ImagensConferencia
