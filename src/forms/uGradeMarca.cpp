/*
 * Turns a grid column bound to a 0/1 mark field of a TModeloPacote into tick boxes. A delegate
 * paints the boxes and toggles a row on a left click inside its cell, and an event filter on the
 * grid toggles the current row when space is released. Both find the field by name and change the
 * mark only through TModeloPacote::AlternarMarca.
 */
#include "uGradeMarca.h"

#include "uModeloPacote.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace {

QStyle *estiloDe(const QWidget *widget)
{
    return widget ? widget->style() : QApplication::style();
}

// Space released in the grid toggles the current row, whichever column holds
// the focus: the operator ticks orders without reaching for the mouse.
class TEspacoMarca final : public QObject
{
public:
    // Parented to the grid, so the filter is freed together with it.
    TEspacoMarca(QAbstractItemView *grade, QString campo) : QObject(grade), m_grade(grade), m_campo(std::move(campo)) {}

    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (objeto == m_grade && evento->type() == QEvent::KeyRelease) {
            const auto *tecla = static_cast<QKeyEvent *>(evento);
            // Reacting to the release rather than the press, and ignoring auto-repeat, makes a
            // held space bar toggle the row once; Shift+Space and other chords are left alone.
            if (tecla->key() == Qt::Key_Space && !tecla->isAutoRepeat() && tecla->modifiers() == Qt::NoModifier) {
                auto *modelo = qobject_cast<TModeloPacote *>(m_grade->model());
                const QModelIndex atual = m_grade->currentIndex();
                if (modelo && atual.isValid())
                    modelo->AlternarMarca(atual.row(), m_campo);
            }
        }
        // The key is never swallowed, so the grid still gets the space event as usual.
        return QObject::eventFilter(objeto, evento);
    }

private:
    QAbstractItemView *m_grade;
    QString m_campo;
};

} // namespace

void DesenharMarca(QPainter *pintor, const QStyleOptionViewItem &opcao, const QVariant &valor)
{
    int marca = 0;
    if (!valor.isNull()) {
        bool inteiro = false;
        marca = valor.toInt(&inteiro);
        // Values that are not integers, or integers other than 0 and 1, leave the cell as it was
        // already drawn.
        if (!inteiro || (marca != 0 && marca != 1))
            return;
    }
    QStyle *estilo = estiloDe(opcao.widget);
    const int largura = estilo->pixelMetric(QStyle::PM_IndicatorWidth, &opcao, opcao.widget);
    const int altura = estilo->pixelMetric(QStyle::PM_IndicatorHeight, &opcao, opcao.widget);

    QStyleOptionViewItem caixa = opcao;
    // Centres the box horizontally: for a cell at x 100 that is 60 wide, with a 13-pixel
    // indicator, the box starts at 100 + 30 - 6 = 124.
    caixa.rect = QRect(opcao.rect.left() + opcao.rect.width() / 2 - largura / 2, opcao.rect.top() + 1, largura, altura);
    // Clears any check state inherited from the cell's option, so only the mark's own value
    // decides the box.
    caixa.state &= ~(QStyle::State_On | QStyle::State_Off | QStyle::State_NoChange);
    caixa.state |= marca == 1 ? QStyle::State_On : QStyle::State_Off;
    estilo->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &caixa, pintor, opcao.widget);
}

TDelegadoMarca::TDelegadoMarca(QString campo, QObject *pai) : QStyledItemDelegate(pai), m_campo(std::move(campo))
{}

bool TDelegadoMarca::ehColunaDaMarca(const QModelIndex &indice) const
{
    if (!indice.isValid())
        return false;
    const QString campo =
        indice.model()->headerData(indice.column(), Qt::Horizontal, TModeloPacote::PapelCampo).toString();
    // Matches the field name stored in the column header under PapelCampo without regard to case.
    return campo.compare(m_campo, Qt::CaseInsensitive) == 0;
}

void TDelegadoMarca::paint(QPainter *pintor, const QStyleOptionViewItem &opcao, const QModelIndex &indice) const
{
    if (!ehColunaDaMarca(indice)) {
        QStyledItemDelegate::paint(pintor, opcao, indice);
        return;
    }
    // The cell's own background (the row's colour, the selection), without
    // the 0/1 text.
    QStyleOptionViewItem celula = opcao;
    initStyleOption(&celula, indice);
    celula.text.clear();
    celula.features &= ~QStyleOptionViewItem::HasDisplay;
    estiloDe(celula.widget)->drawControl(QStyle::CE_ItemViewItem, &celula, pintor, celula.widget);
    DesenharMarca(pintor, celula, indice.data(Qt::EditRole));
}

bool TDelegadoMarca::editorEvent(QEvent *evento, QAbstractItemModel *modelo, const QStyleOptionViewItem &opcao,
                                 const QModelIndex &indice)
{
    if (!ehColunaDaMarca(indice))
        return QStyledItemDelegate::editorEvent(evento, modelo, opcao, indice);
    // Only a mouse release can toggle; every other event on the mark column returns false without
    // reaching the base delegate.
    if (evento->type() != QEvent::MouseButtonRelease)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(evento);
    auto *lista = qobject_cast<TModeloPacote *>(modelo);
    // The release must come from the left button, land inside the cell and target a TModeloPacote;
    // otherwise nothing changes.
    if (!lista || mouse->button() != Qt::LeftButton || !opcao.rect.contains(mouse->position().toPoint()))
        return false;
    lista->AlternarMarca(indice.row(), m_campo);
    return true;
}

TDelegadoMarca *InstalarMarca(QAbstractItemView *grade, const QString &campo)
{
    auto *delegado = new TDelegadoMarca(campo, grade);
    // Replaces the grid's delegate for every column; columns other than the mark fall through to
    // the standard painting and editing.
    grade->setItemDelegate(delegado);
    grade->installEventFilter(new TEspacoMarca(grade, campo));
    return delegado;
}
