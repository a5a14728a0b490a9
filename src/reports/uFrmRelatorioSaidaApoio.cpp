/*
 * Builds the widgets the outbound reports share: read-only table views bound to a TModeloPacote, a
 * variant whose column titles sort the list, a row of coloured legend labels, and line edits with
 * a caption above them placed in a grid layout. Each function creates its widgets under the given
 * parent, or under the layout's widget, so Qt's parent ownership frees them. No function keeps
 * state between calls.
 */
#include "uFrmRelatorioSaidaApoio.h"

#include "uIdentidadeVisual.h"
#include "uModeloPacote.h"
#include "uRelatorioSaidaCalculos.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

namespace RelatorioSaidaTela {

QTableView *CriarGrade(QWidget *pai, TModeloPacote *lista)
{
    auto *grade = new QTableView(pai);
    grade->setModel(lista);
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->setSelectionMode(QAbstractItemView::SingleSelection);
    // Row height is the font's line height plus 6 pixels, so a 16-pixel font gives 22-pixel rows:
    // rows stay compact and still fit the text.
    grade->verticalHeader()->setDefaultSectionSize(grade->fontMetrics().height() + 6);
    grade->verticalHeader()->hide();
    grade->horizontalHeader()->setHighlightSections(false);
    // In the plain grid a click on a title neither selects the column nor sorts.
    grade->horizontalHeader()->setSectionsClickable(false);
    return grade;
}

QTableView *CriarGradeOrdenavel(QWidget *pai, TModeloPacote *lista, const QHash<QString, QString> &ordenarPor)
{
    QTableView *grade = CriarGrade(pai, lista);
    QHeaderView *titulos = grade->horizontalHeader();
    titulos->setSectionsClickable(true);
    // A title click sorts; it does not select the column.
    QObject::disconnect(titulos, &QHeaderView::sectionPressed, grade, nullptr);
    QObject::disconnect(titulos, &QHeaderView::sectionEntered, grade, nullptr);
    // ordenarPor is captured by value, so the connection keeps its own copy of the map even when
    // the caller passed a temporary, such as the default empty hash.
    QObject::connect(titulos, &QHeaderView::sectionClicked, grade, [lista, ordenarPor](int coluna) {
        const QString campo = lista->CampoDaColuna(coluna);
        // A column with no field name does nothing. Otherwise the list sorts by the mapped field,
        // or by the field itself when the map has no entry. For example, "Endereco" mapped to
        // "nmEndereco" sorts by the stored value rather than by the formatted text.
        if (!campo.isEmpty())
            lista->OrdenarPorColuna(ordenarPor.value(campo, campo));
    });
    return grade;
}

QWidget *CriarLegenda(QWidget *pai, bool comVolumeMaiorQueCaixa)
{
    auto *legenda = new QWidget(pai);
    auto *layout = new QHBoxLayout(legenda);
    layout->setContentsMargins(0, 0, 0, 0);
    // Each entry is a centred label painted in its colour, framed in the frame grey, with black
    // text so it stays readable on any of the colours.
    const auto adicionar = [&](const QColor &cor, const QString &texto) {
        auto *painel = new QLabel(texto, legenda);
        painel->setAlignment(Qt::AlignCenter);
        painel->setStyleSheet(QStringLiteral("QLabel { background-color: %1; color: black; border: 1px solid %2; "
                                             "padding: 2px 8px; }")
                                  .arg(cor.name(), IdentidadeVisual::CinzaMoldura.name()));
        layout->addWidget(painel);
    };
    adicionar(RelatorioSaida::CorNaoAtendido, QStringLiteral("Não Atendido"));
    adicionar(RelatorioSaida::CorAtendidoParcialmente, QStringLiteral("Atendido Parcialmente"));
    adicionar(RelatorioSaida::CorAtendido, QStringLiteral("Atendido"));
    // The fourth entry is added only when the caller asks for it.
    if (comVolumeMaiorQueCaixa)
        adicionar(RelatorioSaida::CorVolumeMaiorQueCaixa, QStringLiteral("Volume Maior que a Caixa"));
    // The stretch keeps the entries packed to the left.
    layout->addStretch();
    return legenda;
}

QLineEdit *AdicionarCampo(QGridLayout *layout, int linha, int coluna, const QString &rotulo, int colunas, bool editavel)
{
    // Both widgets take the layout's widget as their parent; for a sub-layout already added to
    // another layout, that is the outer layout's widget.
    QWidget *pai = layout->parentWidget();
    auto *campo = new QLineEdit(pai);
    campo->setReadOnly(!editavel);
    if (!editavel) {
        // ClickFocus keeps read-only fields out of the Tab order while still letting a click place
        // the cursor to select or copy the text.
        campo->setFocusPolicy(Qt::ClickFocus);
        campo->setStyleSheet(QStringLiteral("QLineEdit { background-color: %1; }")
                                 .arg(IdentidadeVisual::FundoCampoSomenteLeitura.name()));
    }
    auto *titulo = new QLabel(rotulo, pai);
    titulo->setBuddy(campo);
    // Each logical row takes two grid rows, the caption at 2*linha and the field at 2*linha+1. For
    // example, linha 1 puts the caption in grid row 2 and the field in row 3.
    layout->addWidget(titulo, linha * 2, coluna, 1, colunas);
    layout->addWidget(campo, linha * 2 + 1, coluna, 1, colunas);
    return campo;
}

} // namespace RelatorioSaidaTela
