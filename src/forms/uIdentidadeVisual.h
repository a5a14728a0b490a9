#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>

class QWidget;

// The program's colours, icon and logo, and the legibility rule its texts keep.
// Every colour a window shows is named here once; the windows use the names.
namespace IdentidadeVisual {

// ---- Purples: three of them, each where it has always been

// The brand's deep purple (colour value 5905985: red 65, green 30, blue 90):
// the main window's frame, the login and the program icon's tile.
inline const QColor RoxoMarca(65, 30, 90);
// The highlight purple: selected rows and menu items, grid titles.
inline const QColor RoxoDestaque(0x5B, 0x2C, 0x83);
// Its light shade: links and the inner square of the program icon.
inline const QColor RoxoDestaqueClaro(0x8E, 0x5C, 0xB8);
// The conference window's captions of keys and totals (the classic purple).
inline const QColor RoxoRotuloConferencia(0x80, 0x00, 0x80);
// Texts on the brand and highlight purples.
inline const QColor TextoSobreRoxo(Qt::white);

// ---- Slate and greys

// The slate of the toolbar, menu and status bars, tool tips and the
// conference's picking grid.
inline const QColor Ardosia(0x3E, 0x48, 0x55);
// Its light shade: the background of windows and buttons.
inline const QColor ArdosiaClara(0xE6, 0xE9, 0xED);
// Texts on the slate: enabled in white, disabled in a light grey that still
// reads (WCAG 2 asks 4.5:1 for normal text).
inline const QColor TextoSobreArdosia(Qt::white);
inline const QColor TextoDesabilitadoSobreArdosia(0xC5, 0xCC, 0xD4);
// Field backgrounds: plain and, on alternate grid rows, a faint lilac.
inline const QColor FundoCampo(Qt::white);
inline const QColor FundoLinhaAlternada(0xF3, 0xF1, 0xF7);
// Read-only fields of the reports.
inline const QColor FundoCampoSomenteLeitura(0xF0, 0xF0, 0xF0);
// The mid grey around a label preview and the report legend's panels.
inline const QColor CinzaMoldura(0x80, 0x80, 0x80);

// ---- The conference's signals

// A client's colour as the database keeps it (Windows' order): a 24-bit
// value with red in the low byte and blue in the high byte (16777215 is white).
inline QColor CorDoCliente(int cor)
{
    return QColor(cor & 0xFF, (cor >> 8) & 0xFF, (cor >> 16) & 0xFF);
}
// Picking progress: below the minimum efficiency, complete, in between.
inline const QColor VermelhoAbaixoDoMinimo(0xFF, 0x00, 0x00);
inline const QColor VerdeCompleto(0x80, 0xFF, 0x80);
inline const QColor AmareloEmAndamento(0xFF, 0xFF, 0x00);
// The chosen picking row, outside the client's own column.
inline const QColor AmareloLinhaEscolhida(0xFF, 0xFF, 0xA6);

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
