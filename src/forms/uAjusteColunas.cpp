#include "uAjusteColunas.h"

#include "uModeloPacote.h"

#include <QEvent>
#include <QFontInfo>
#include <QHeaderView>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <cmath>

TAjusteColunas::TAjusteColunas(QTableView *grade, QString campoElastico, int menorFontePx)
    : QObject(grade), m_grade(grade), m_campoElastico(std::move(campoElastico)),
      m_maiorFonte(QFontInfo(grade->font()).pixelSize()),
      m_maiorTitulo(QFontInfo(grade->horizontalHeader()->font()).pixelSize()),
      m_alturaLinha(grade->verticalHeader()->defaultSectionSize()), m_menorFonte(qMin(menorFontePx, m_maiorFonte)),
      m_fonteAtual(m_maiorFonte)
{
    // Every column fits, so the bar would only ever hide the last one.
    m_grade->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grade->horizontalHeader()->setStretchLastSection(false);
    // Titles keep one font whatever row is chosen, so the widths measured
    // for them hold (the highlighted titles of a chosen row turn bold).
    m_grade->horizontalHeader()->setHighlightSections(false);
    m_grade->viewport()->installEventFilter(this);
    m_grade->installEventFilter(this);
    QAbstractItemModel *modelo = m_grade->model();
    if (modelo) {
        const auto ajustar = [this] { Ajustar(); };
        connect(modelo, &QAbstractItemModel::modelReset, this, ajustar);
        connect(modelo, &QAbstractItemModel::layoutChanged, this, ajustar);
        connect(modelo, &QAbstractItemModel::rowsInserted, this, ajustar);
        connect(modelo, &QAbstractItemModel::rowsRemoved, this, ajustar);
        connect(modelo, &QAbstractItemModel::columnsInserted, this, ajustar);
        connect(modelo, &QAbstractItemModel::columnsRemoved, this, ajustar);
        connect(modelo, &QAbstractItemModel::headerDataChanged, this, ajustar);
        connect(modelo, &QAbstractItemModel::dataChanged, this, ajustar);
    }
}

void TAjusteColunas::DefinirLarguraMinima(const QString &campo, int largura)
{
    m_minimas.insert(campo.toLower(), largura);
}

bool TAjusteColunas::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::Resize && (objeto == m_grade || objeto == m_grade->viewport()))
        Ajustar();
    return QObject::eventFilter(objeto, evento);
}

int TAjusteColunas::colunaDoCampo(const QString &campo) const
{
    const QAbstractItemModel *modelo = m_grade->model();
    for (int coluna = 0; modelo && coluna < modelo->columnCount(); ++coluna) {
        if (modelo->headerData(coluna, Qt::Horizontal, TModeloPacote::PapelCampo)
                .toString()
                .compare(campo, Qt::CaseInsensitive)
            == 0)
            return coluna;
    }
    return -1;
}

int TAjusteColunas::LarguraTitulo(const QHeaderView &titulos, int coluna)
{
    int largura = titulos.sectionSizeHint(coluna);
    // The titles of the selected row's columns are drawn in bold: measured in
    // the regular font they would be cut as soon as a row is chosen.
    if (titulos.highlightSections() && !titulos.font().bold() && titulos.model()) {
        const QString texto = titulos.model()->headerData(coluna, titulos.orientation()).toString();
        QFont negrito = titulos.font();
        negrito.setBold(true);
        largura += qMax(0, QFontMetrics(negrito).horizontalAdvance(texto)
                               - QFontMetrics(titulos.font()).horizontalAdvance(texto));
    }
    return largura;
}

int TAjusteColunas::larguraNatural(int coluna) const
{
    // sizeHintForColumn is public in the item view and protected in the table.
    const QAbstractItemView *vista = m_grade;
    int largura = qMax(LarguraTitulo(*m_grade->horizontalHeader(), coluna), vista->sizeHintForColumn(coluna));
    const QString campo =
        m_grade->model()->headerData(coluna, Qt::Horizontal, TModeloPacote::PapelCampo).toString().toLower();
    return qMax(largura, m_minimas.value(campo, 0));
}

void TAjusteColunas::aplicarFonte(int tamanhoPx)
{
    m_fonteAtual = tamanhoPx;
    QFont fonte = m_grade->font();
    if (QFontInfo(fonte).pixelSize() != tamanhoPx) {
        fonte.setPixelSize(tamanhoPx);
        m_grade->setFont(fonte);
    }
    const int titulo = qMax(1, int(std::lround(double(m_maiorTitulo) * tamanhoPx / m_maiorFonte)));
    QFont fonteTitulo = m_grade->horizontalHeader()->font();
    if (QFontInfo(fonteTitulo).pixelSize() != titulo) {
        fonteTitulo.setPixelSize(titulo);
        m_grade->horizontalHeader()->setFont(fonteTitulo);
    }
    m_grade->verticalHeader()->setDefaultSectionSize(
        qMax(1, int(std::lround(double(m_alturaLinha) * tamanhoPx / m_maiorFonte))));
}

bool TAjusteColunas::distribuir(int largura, bool forcar)
{
    const QAbstractItemModel *modelo = m_grade->model();
    const int elastica = colunaDoCampo(m_campoElastico);
    QHash<int, int> naturais;
    int somaOutras = 0;
    for (int coluna = 0; coluna < modelo->columnCount(); ++coluna) {
        if (m_grade->isColumnHidden(coluna))
            continue;
        naturais.insert(coluna, larguraNatural(coluna));
        if (coluna != elastica)
            somaOutras += naturais.value(coluna);
    }
    const bool temElastica = elastica >= 0 && !m_grade->isColumnHidden(elastica);
    // The name gives up width but keeps its title whole.
    const int minimaElastica = temElastica
                                   ? qMin(naturais.value(elastica),
                                          qMax(m_minimaElastica, LarguraTitulo(*m_grade->horizontalHeader(), elastica)))
                                   : 0;
    const int necessaria = somaOutras + minimaElastica;
    if (necessaria > largura && !forcar)
        return false;

    // What is really there now, with the vertical bar or without it.
    const int disponivel = qMax(largura, m_grade->viewport()->width());
    const double fator = necessaria > largura ? double(largura) / necessaria : 1.0;
    int usada = 0;
    for (auto it = naturais.cbegin(); it != naturais.cend(); ++it) {
        if (it.key() == elastica)
            continue;
        const int larguraColuna = int(std::floor(it.value() * fator));
        m_grade->setColumnWidth(it.key(), larguraColuna);
        usada += larguraColuna;
    }
    if (temElastica)
        m_grade->setColumnWidth(elastica, qMax(int(std::floor(minimaElastica * fator)), disponivel - usada));
    return true;
}

void TAjusteColunas::Ajustar()
{
    if (m_ajustando || !m_grade->model() || m_grade->model()->columnCount() == 0)
        return;
    const QScopedValueRollback<bool> ajustando(m_ajustando, true);
    // The room left with the vertical bar shown, whether it is shown now or
    // not: rows grow and shrink with the font, and the choice of font must not
    // depend on the bar they bring.
    int largura = m_grade->contentsRect().width()
                  - m_grade->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_grade->verticalScrollBar());
    if (m_grade->verticalHeader()->isVisible())
        largura -= m_grade->verticalHeader()->width();
    if (largura <= 0)
        return;
    for (int tamanho = m_maiorFonte;; --tamanho) {
        aplicarFonte(tamanho);
        if (distribuir(largura, tamanho <= m_menorFonte))
            return;
    }
}
