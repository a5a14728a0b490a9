#pragma once

#include <QString>
#include <QStyledItemDelegate>

class QAbstractItemView;
class QPainter;

// Draws the tick box of a 0/1 mark cell over what the cell already shows:
// unticked for 0 (an empty value counts as 0), ticked for 1, nothing for any
// other value. The box is centred across the cell, one pixel below its top.
void DesenharMarca(QPainter *pintor, const QStyleOptionViewItem &opcao, const QVariant &valor);

// Paints the column of a mark field of a TModeloPacote as tick boxes (the
// other columns as usual) and toggles the mark of a row when its box cell is
// clicked (TModeloPacote::AlternarMarca).
class TDelegadoMarca : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit TDelegadoMarca(QString campo, QObject *pai = nullptr);

    const QString &campo() const { return m_campo; }

    void paint(QPainter *pintor, const QStyleOptionViewItem &opcao, const QModelIndex &indice) const override;
    bool editorEvent(QEvent *evento, QAbstractItemModel *modelo, const QStyleOptionViewItem &opcao,
                     const QModelIndex &indice) override;

private:
    bool ehColunaDaMarca(const QModelIndex &indice) const;

    QString m_campo;
};

// Makes a grid over a TModeloPacote a list to tick on the field `campo`: its
// column shows tick boxes, a click on one toggles that row, and releasing the
// space bar toggles the current row. The delegate belongs to the grid.
TDelegadoMarca *InstalarMarca(QAbstractItemView *grade, const QString &campo);
