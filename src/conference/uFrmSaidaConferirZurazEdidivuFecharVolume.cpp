/*
 * Builds the "Fechar Volume" dialog: a grid over the caller's round list, shown through a proxy
 * that renames three titles and painted by a delegate that marks the chosen row. The constructor
 * only lays out the grid; DefinirSaidas must follow before showing. It sets the model, hides and
 * orders the columns, starts on the caller's current row and copies each later current-row change
 * back into the caller's selection. The choice reaches the caller only through that selection;
 * Enter on the grid accepts and Esc rejects.
 */
#include "uFrmSaidaConferirZurazEdidivuFecharVolume.h"

#include "uFrmSaidaConferirImagens.h"
#include "uIdentidadeVisual.h"
#include "uModeloPacote.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

// The round list under this dialog's own titles.
class TTitulosEscolha final : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    // Only display titles and alignment of three fields change, found through the source's field
    // role, so column numbers and every other header value pass through untouched; the order
    // column gets the bare title "." centred because its cells hold only an icon.
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override
    {
        if (orientacao == Qt::Horizontal && papel == Qt::DisplayRole) {
            const QString campo = sourceModel()->headerData(secao, orientacao, TModeloPacote::PapelCampo).toString();
            if (campo.compare(QStringLiteral("cdSaida"), Qt::CaseInsensitive) == 0)
                return QStringLiteral(".");
            if (campo.compare(QStringLiteral("cdCliente"), Qt::CaseInsensitive) == 0)
                return QStringLiteral("Cód. Cliente");
            if (campo.compare(QStringLiteral("nmCliente"), Qt::CaseInsensitive) == 0)
                return QStringLiteral("Cliente");
        }
        if (orientacao == Qt::Horizontal && papel == Qt::TextAlignmentRole) {
            const QString campo = sourceModel()->headerData(secao, orientacao, TModeloPacote::PapelCampo).toString();
            if (campo.compare(QStringLiteral("cdSaida"), Qt::CaseInsensitive) == 0)
                return int(Qt::AlignCenter);
        }
        return QIdentityProxyModel::headerData(secao, orientacao, papel);
    }
};

// Black text on the window's colour; the chosen row (while the grid has the
// focus) in bold on the client's colour. The order column shows only a
// check mark on the chosen row and a prohibition sign on the others.
class TDelegadoEscolha final : public QStyledItemDelegate
{
public:
    TDelegadoEscolha(QTableView *grade, const TModeloPacote *saidas)
        : QStyledItemDelegate(grade), m_grade(grade), m_saidas(saidas)
    {}

    void paint(QPainter *pintor, const QStyleOptionViewItem &opcao, const QModelIndex &indice) const override
    {
        // Needs both the focus and the current row, so when the grid loses the focus no row is
        // bold or coloured and every order cell shows the prohibition sign.
        const bool escolhida = m_grade->hasFocus() && m_grade->currentIndex().row() == indice.row();
        // The proxy is an identity proxy, so the view's column number is also the list's column
        // number.
        const QString campo = m_saidas->CampoDaColuna(indice.column());
        // The colour is a field of the list, shown in no column.
        const QColor fundo = escolhida ? IdentidadeVisual::CorDoCliente(m_saidas->Valor(indice.row(), u"Cor").toInt())
                                       : m_grade->palette().color(QPalette::Window);
        pintor->fillRect(opcao.rect, fundo);
        // The order column returns after the icon and draws no text at all.
        if (campo.compare(QStringLiteral("cdSaida"), Qt::CaseInsensitive) == 0) {
            ImagensConferencia::DesenharNaCelula(
                *pintor, opcao.rect, escolhida ? ImagensConferencia::Confirmado() : ImagensConferencia::Proibido());
            return;
        }
        QStyleOptionViewItem texto = opcao;
        initStyleOption(&texto, indice);
        texto.font.setBold(escolhida);
        texto.palette.setColor(QPalette::Text, Qt::black);
        texto.palette.setColor(QPalette::HighlightedText, Qt::black);
        // Without clearing these states the style would paint its own selection highlight and
        // focus frame over the chosen colour.
        texto.state &= ~QStyle::State_Selected;
        texto.state &= ~QStyle::State_HasFocus;
        texto.backgroundBrush = QBrush(fundo);
        m_grade->style()->drawControl(QStyle::CE_ItemViewItem, &texto, pintor, m_grade);
    }

private:
    // Also the delegate's Qt parent, so the delegate is destroyed with the grid.
    QTableView *m_grade;
    // Not owned: the caller's list must stay alive while the dialog paints.
    const TModeloPacote *m_saidas;
};

} // namespace

TfrmSaidaConferirZurazEdidivuFecharVolume::TfrmSaidaConferirZurazEdidivuFecharVolume(const TContextoLogin &contexto,
                                                                                     QWidget *parent)
    : TfrmPadrao(contexto, parent)
{
    setWindowTitle(QStringLiteral("Fechar Volume"));
    auto *layout = new QVBoxLayout(this);
    auto *grupo = new QGroupBox(QStringLiteral("Selecione o Cliente"), this);
    auto *dentro = new QVBoxLayout(grupo);
    dbgSaidas = new QTableView(grupo);
    dbgSaidas->setObjectName(QStringLiteral("dbgSaidas"));
    // One whole row at a time and no editing, so the grid only chooses an order.
    dbgSaidas->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgSaidas->setSelectionMode(QAbstractItemView::SingleSelection);
    dbgSaidas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgSaidas->verticalHeader()->hide();
    QFont fonte(QStringLiteral("Tahoma"));
    fonte.setPixelSize(27);
    dbgSaidas->setFont(fonte);
    // Row height fits the 27-pixel font.
    dbgSaidas->verticalHeader()->setDefaultSectionSize(36);
    dbgSaidas->horizontalHeader()->setStretchLastSection(true);
    dentro->addWidget(dbgSaidas);
    layout->addWidget(grupo);
    resize(640, 360);
}

void TfrmSaidaConferirZurazEdidivuFecharVolume::DefinirSaidas(TModeloPacote *cdsSaidas, QItemSelectionModel *atual)
{
    vgAtual = atual;
    // The proxy is owned by the dialog; the list itself stays the caller's.
    auto *titulos = new TTitulosEscolha(this);
    titulos->setSourceModel(cdsSaidas);
    dbgSaidas->setModel(titulos);
    dbgSaidas->setItemDelegate(new TDelegadoEscolha(dbgSaidas, cdsSaidas));
    const QStringList colunas{QStringLiteral("cdSaida"), QStringLiteral("cdCliente"), QStringLiteral("nmCliente")};
    // Every column whose field is not one of the three is hidden; names are compared without case.
    for (int c = 0; c < titulos->columnCount(); ++c) {
        const QString campo = titulos->headerData(c, Qt::Horizontal, TModeloPacote::PapelCampo).toString();
        dbgSaidas->setColumnHidden(c, !colunas.contains(campo, Qt::CaseInsensitive));
    }
    // Moves each present field, by its current visual position, to position 0, 1 and 2 in turn,
    // giving the order order, client code, client name; an absent field is skipped.
    for (int i = 0; i < colunas.size(); ++i) {
        const int coluna = cdsSaidas->ColunaDoCampo(colunas[i]);
        if (coluna >= 0)
            dbgSaidas->horizontalHeader()->moveSection(dbgSaidas->horizontalHeader()->visualIndex(coluna), i);
    }
    dbgSaidas->setColumnWidth(cdsSaidas->ColunaDoCampo(QStringLiteral("cdSaida")), 64);
    dbgSaidas->setColumnWidth(cdsSaidas->ColunaDoCampo(QStringLiteral("cdCliente")), 170);

    // Starts on the caller's current row, else row 0, clamped to the last row: a current row 7 in
    // a list of 5 rows starts on row 4. An empty list gets no current index.
    const int linha = atual && atual->currentIndex().isValid() ? atual->currentIndex().row() : 0;
    if (titulos->rowCount() > 0)
        dbgSaidas->setCurrentIndex(titulos->index(qMin(linha, titulos->rowCount() - 1),
                                                  cdsSaidas->ColunaDoCampo(QStringLiteral("nmCliente"))));
    // Connected after the initial positioning, so only later moves are copied back to the caller.
    connect(dbgSaidas->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &escolhida) {
                // Selects the same row in the caller's model, column 0, clearing the old
                // selection, so the caller's current row follows the operator.
                if (vgAtual && escolhida.isValid())
                    vgAtual->setCurrentIndex(vgAtual->model()->index(escolhida.row(), 0),
                                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            });
    // The focus makes the delegate paint the chosen row and lets Enter accept at once.
    dbgSaidas->setFocus();
}

bool TfrmSaidaConferirZurazEdidivuFecharVolume::TeclaAntesDosControles(QKeyEvent *evento)
{
    // Enter accepts only while the grid holds the focus; elsewhere it goes on to the base
    // handling. Returning true consumes the key.
    if ((evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) && focusWidget() == dbgSaidas) {
        accept();
        return true;
    }
    // Esc closes without a choice wherever the focus is.
    if (evento->key() == Qt::Key_Escape) {
        reject();
        return true;
    }
    return TfrmPadrao::TeclaAntesDosControles(evento);
}
