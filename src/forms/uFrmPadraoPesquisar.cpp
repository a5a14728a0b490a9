/*
 * Base search dialog: a field choice, a search text, a result grid bound to a TModeloPacote, and a
 * total. ExecutarPesquisa calls the subclass's Pesquisar to fill the model, then focuses the first
 * row. An event filter on the dialog and its controls gives Enter and Esc per-widget meanings.
 * After accept, callers read the chosen row with LinhaAtual and ValorAtual.
 */
#include "uFrmPadraoPesquisar.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

TfrmPadraoPesquisar::TfrmPadraoPesquisar(QWidget *parent)
    : QDialog(parent), vgCdsPesquisar(std::make_unique<TModeloPacote>())
{
    setWindowTitle(QStringLiteral("Form Padrão Pesquisar"));
    setMinimumSize(550, 300);
    auto *layout = new QGridLayout(this);
    cbbPesquisar = new QComboBox(this);
    lblPesquisar = new QLabel(QStringLiteral("Pesquisar"), this);
    edtPesquisar = new QLineEdit(this);
    btnPesquisar = new QPushButton(QStringLiteral("&Pesquisar"), this);
    // With autoDefault off, Enter does not press the button by itself; the event filter decides
    // what Enter does.
    btnPesquisar->setAutoDefault(false);
    dbgPesquisar = new QTableView(this);
    dbgPesquisar->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgPesquisar->setSelectionMode(QAbstractItemView::SingleSelection);
    dbgPesquisar->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgPesquisar->verticalHeader()->hide();
    dbgPesquisar->setModel(vgCdsPesquisar.get());
    lblTotal = new QLabel(QStringLiteral("Total de registros: "), this);

    layout->addWidget(new QLabel(QStringLiteral("Pesquisar por"), this), 0, 0);
    layout->addWidget(lblPesquisar, 0, 1);
    layout->addWidget(cbbPesquisar, 1, 0);
    layout->addWidget(edtPesquisar, 1, 1);
    layout->addWidget(btnPesquisar, 1, 2);
    layout->addWidget(dbgPesquisar, 2, 0, 1, 3);
    layout->addWidget(lblTotal, 3, 0, 1, 3);
    layout->setColumnStretch(1, 1);

    connect(cbbPesquisar, &QComboBox::currentTextChanged, lblPesquisar, &QLabel::setText);
    connect(btnPesquisar, &QPushButton::clicked, this, &TfrmPadraoPesquisar::ExecutarPesquisa);
    connect(dbgPesquisar, &QTableView::doubleClicked, this, &TfrmPadraoPesquisar::escolher);
    connect(dbgPesquisar->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int coluna) { vgCdsPesquisar->OrdenarPorColuna(vgCdsPesquisar->CampoDaColuna(coluna)); });
    // The filter goes on the dialog and on each control so each one can give Enter its own
    // meaning.
    installEventFilter(this);
    edtPesquisar->installEventFilter(this);
    btnPesquisar->installEventFilter(this);
    dbgPesquisar->installEventFilter(this);
    cbbPesquisar->installEventFilter(this);
    // Most searches are typed straight away; the kind of search is one Tab back.
    edtPesquisar->setFocus();
}

TfrmPadraoPesquisar::~TfrmPadraoPesquisar() = default;

void TfrmPadraoPesquisar::ExecutarPesquisa()
{
    // An empty search text does nothing; the old results and total remain.
    if (edtPesquisar->text().trimmed().isEmpty())
        return;
    Pesquisar();
    const int total = vgCdsPesquisar->rowCount();
    lblTotal->setText(QStringLiteral("Total de registros: %1").arg(total));
    // The first row is selected and focused, so a following Enter chooses it.
    if (total > 0) {
        dbgPesquisar->setFocus();
        dbgPesquisar->selectRow(0);
    }
}

int TfrmPadraoPesquisar::LinhaAtual() const
{
    const QModelIndex atual = dbgPesquisar->currentIndex();
    // With no current index the first row is assumed; for example, 3 rows and no selection give 0,
    // and an empty grid gives -1.
    return atual.isValid() ? atual.row() : (vgCdsPesquisar->rowCount() > 0 ? 0 : -1);
}

QVariant TfrmPadraoPesquisar::ValorAtual(const QString &campo) const
{
    const int linha = LinhaAtual();
    // An empty QVariant is returned when there are no rows.
    return linha < 0 ? QVariant() : vgCdsPesquisar->Valor(linha, campo);
}

void TfrmPadraoPesquisar::escolher()
{
    // Double-click or Enter on an empty grid does not accept.
    if (vgCdsPesquisar->rowCount() > 0)
        accept();
}

bool TfrmPadraoPesquisar::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() != QEvent::KeyPress)
        return QDialog::eventFilter(objeto, evento);
    const int tecla = static_cast<QKeyEvent *>(evento)->key();
    // Esc from any filtered widget rejects the dialog.
    if (tecla == Qt::Key_Escape) {
        reject();
        return true;
    }
    // Keys other than Enter reach the widget as usual.
    if (tecla != Qt::Key_Return && tecla != Qt::Key_Enter)
        return false;
    if (objeto == dbgPesquisar) {
        escolher();
    } else if (objeto == btnPesquisar) {
        btnPesquisar->click();
    } else if (objeto == edtPesquisar) {
        // Enter in the text moves to the button, and a second Enter runs the search.
        btnPesquisar->setFocus();
    } else {
        focusNextChild();
    }
    return true;
}
