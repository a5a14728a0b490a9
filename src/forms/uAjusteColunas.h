#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class QHeaderView;
class QTableView;

// Keeps every visible column of a grid inside its viewport, so that no
// column ever hides behind a horizontal scroll bar: columns take the width of
// their title and contents; when the grid is too narrow for that, the
// elastic column (a name) gives up width first, down to its minimum, and then
// the grid's font shrinks step by step down to a floor. Refits whenever the
// grid is resized or its rows change.
class TAjusteColunas final : public QObject
{
    Q_OBJECT

public:
    // The grid's and its titles' fonts as they are now are the largest used.
    TAjusteColunas(QTableView *grade, QString campoElastico, int menorFontePx);

    // Columns that need a width of their own (an image, for instance), by field.
    void DefinirLarguraMinima(const QString &campo, int largura);
    // The elastic column never goes below this width.
    void DefinirLarguraMinimaElastica(int largura) { m_minimaElastica = largura; }

    void Ajustar();

    // The font's pixel size the grid uses now.
    int TamanhoFonteAtual() const { return m_fonteAtual; }

    // The width a column's title needs to be read whole, also in bold.
    static int LarguraTitulo(const QHeaderView &titulos, int coluna);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void aplicarFonte(int tamanhoPx);
    // Column widths at the current font; false when they do not fit.
    bool distribuir(int largura, bool forcar);
    int colunaDoCampo(const QString &campo) const;
    int larguraNatural(int coluna) const;

    QTableView *m_grade;
    QString m_campoElastico;
    int m_maiorFonte;
    int m_maiorTitulo;
    int m_alturaLinha;
    int m_menorFonte;
    int m_fonteAtual;
    int m_minimaElastica = 80;
    QHash<QString, int> m_minimas;
    bool m_ajustando = false;
};
