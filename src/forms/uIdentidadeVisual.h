#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>

class QWidget;

// The program's colours, icon and logo, and the legibility rule its texts keep.
namespace IdentidadeVisual {

// The program's purple (colour value 5905985: red 65, green 30, blue 90):
// the main window's frame and the login.
inline const QColor Roxo(65, 30, 90);
// The slate of the toolbar, menu and status bars.
inline const QColor Ardosia(0x3E, 0x48, 0x55);
// Texts on the slate bars: enabled in white, disabled in a light grey that
// still reads (WCAG 2 asks 4.5:1 for normal text).
inline const QColor TextoSobreArdosia(Qt::white);
inline const QColor TextoDesabilitadoSobreArdosia(0xC5, 0xCC, 0xD4);
// Texts on the purple.
inline const QColor TextoSobreRoxo(Qt::white);

// The contrast ratio of WCAG 2 between two opaque colours: from 1 (same
// luminance) to 21 (black on white).
double RazaoContraste(const QColor &primeira, const QColor &segunda);
constexpr double ContrasteMinimo = 4.5;

// The program's own icon (every window carries it) and the logo centred in
// the empty main window, 553 x 200, drawn for a purple background.
QIcon IconePrograma();
QPixmap LogotipoPrograma();
inline constexpr QSize TamanhoLogotipo{553, 200};

// Gives a top-level window the whole available area of its screen and the
// maximised state. A window manager maximises on the state alone; a bare X
// server (a kiosk workstation) does not, and then the geometry does it.
void Maximizar(QWidget &janela);

} // namespace IdentidadeVisual
