/*
 * Runs the cross-docking exit conference window: a scanned product code fills the Separação grid
 * with that product's orders for this station, Enter or F3 confers a quantity into the current
 * row's volume, and the Saídas grid below tracks each order's percentage for the whole round. Two
 * TModeloPacote models feed the grids; their computed columns and colours are set once in the
 * constructor, and each grid has its own delegate. ValidarEstacao must run before any look-up,
 * because every refresh, F10 and the percentage colours use the station and the minimum efficiency
 * it reads. While a look-up or its message box runs, eventFilter keeps the typed keys, and they
 * are then replayed into the code field. Closing a volume (F8) and finishing the round (F10, or on
 * its own once no order is below 100%) both read the round again afterwards.
 */
#include "uFrmSaidaConferirZurazEdidivu.h"

#include "uAjusteColunas.h"
#include "uCodigosFuncao.h"
#include "uErro.h"
#include "uFrmRelatorioSaidaAtendimentoZurazEdidivu.h"
#include "uFrmRelatorioSaidaZurazEdidivu.h"
#include "uFrmSaidaConferirCaixaVincular.h"
#include "uFrmSaidaConferirFecharVolumeMensagem.h"
#include "uFrmSaidaConferirImagens.h"
#include "uFrmSaidaConferirZurazEdidivuFecharVolume.h"
#include "uIdentidadeVisual.h"
#include "uLoggerSingleton.h"
#include "uModeloPacote.h"
#include "uPrompt.h"
#include "uTCaixaTipo.h"
#include "uTConferencia.h"
#include "uTEstacao.h"
#include "uTProduto.h"
#include "uTSaidaVolume.h"
#include "uTUsuario.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// Field names are matched ignoring case, so "nmcliente" and "nmCliente" name the same column.
bool Campo(const QString &campo, const char *nome)
{
    return campo.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0;
}

// These two columns take the client's colour in PinturaSeparacao, whether or not their row is the
// current one.
bool ColunaDoCliente(const QString &campo)
{
    return Campo(campo, "cdCliente") || Campo(campo, "nmCliente");
}

// The hidden codes are shown to a developer stepping through the window.
bool ExecutandoNoDepurador()
{
#ifdef Q_OS_WIN
    // A nonzero TracerPid means a tracer is attached. For example, "TracerPid:\t1234" becomes
    // "\t1234" after the 10 characters of the prefix, trims to 1234, and gives true. A status file
    // that cannot be opened counts as no debugger.
    return IsDebuggerPresent();
#else
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> linhas = status.readAll().split('\n');
    for (const QByteArray &linha : linhas) {
        if (linha.startsWith("TracerPid:"))
            return linha.mid(10).trimmed().toInt() != 0;
    }
    return false;
#endif
}

// The delegates and the colour callback choose by field name rather than column number, so
// reordering DefinirColunas does not change which cell gets which painting.
QString CampoDaColuna(const QModelIndex &indice)
{
    return indice.model()->headerData(indice.column(), Qt::Horizontal, TModeloPacote::PapelCampo).toString();
}

// Paints the order grid: the current row (while the grid has the focus) in
// bold black on light yellow and on the client's colour; the others in white
// on the grid's slate, with the client columns on the client's colour; the
// Conferido column as an image.
class TDelegadoSeparacao final : public QStyledItemDelegate
{
public:
    // Holds the grid, for its focus, current row, palette and style, and the model, for the row's
    // Cor and Conferido values.
    TDelegadoSeparacao(QTableView *grade, TModeloPacote *lista)
        : QStyledItemDelegate(grade), m_grade(grade), m_lista(lista)
    {}

    void paint(QPainter *pintor, const QStyleOptionViewItem &opcao, const QModelIndex &indice) const override
    {
        // An empty model has no row to read Cor from, so the default painting is used.
        if (m_lista->Vazio()) {
            QStyledItemDelegate::paint(pintor, opcao, indice);
            return;
        }
        const QString campo = CampoDaColuna(indice);
        // The view's own selection state is ignored: a row counts as chosen only when it is the
        // current row and the grid has the focus. This is why the constructor repaints the grid on
        // every focus change.
        const bool selecionada = m_grade->hasFocus() && m_grade->currentIndex().row() == indice.row();
        const TPinturaSeparacao pintura =
            PinturaSeparacao(selecionada, campo, m_lista->Valor(indice.row(), u"Cor").toInt());
        // The fundo is left invalid for unselected non-client columns, so the palette's Base shows
        // through; MontarGrupoSeparacao sets that to slate.
        const QColor fundo = pintura.fundo.isValid() ? pintura.fundo : m_grade->palette().color(QPalette::Base);
        pintor->fillRect(opcao.rect, fundo);
        // The Conferido cell gets only an image and no text: a check when the row's Conferido is
        // 1, an alert otherwise.
        if (Campo(campo, "Conferido")) {
            ImagensConferencia::DesenharNaCelula(*pintor, opcao.rect,
                                                 m_lista->Valor(indice.row(), u"Conferido").toInt() == 1
                                                     ? ImagensConferencia::Confirmado()
                                                     : ImagensConferencia::Alerta());
            return;
        }
        QStyleOptionViewItem celula = opcao;
        initStyleOption(&celula, indice);
        // Without Selected and HasFocus, the style draws none of its own highlight over the
        // colours chosen above.
        celula.state &= ~QStyle::State_Selected;
        celula.state &= ~QStyle::State_HasFocus;
        celula.backgroundBrush = QBrush(fundo);
        celula.font.setBold(pintura.negrito);
        celula.palette.setColor(QPalette::Text, pintura.texto);
        m_grade->style()->drawControl(QStyle::CE_ItemViewItem, &celula, pintor, m_grade);
    }

private:
    QTableView *m_grade;
    TModeloPacote *m_lista;
};

// The round grid: the percentage keeps its colour on the current row too,
// so the operator always sees how far each order is.
class TDelegadoPercentual final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *pintor, const QStyleOptionViewItem &opcao, const QModelIndex &indice) const override
    {
        QStyleOptionViewItem celula = opcao;
        // Only a % cell that carries a background from DefinirCores loses its Selected state, so
        // the style paints the data's colour instead of the highlight. Every other cell on the
        // current row is highlighted as usual.
        if (Campo(CampoDaColuna(indice), "prcSeparacao") && indice.data(Qt::BackgroundRole).isValid())
            celula.state &= ~QStyle::State_Selected;
        QStyledItemDelegate::paint(pintor, celula, indice);
    }
};

// Both grids share this setup: whole single-row selection, no editing, no row numbers, and a last
// column that does not stretch.
QTableView *NovaGrade(QWidget *pai, const QString &nome)
{
    auto *grade = new QTableView(pai);
    grade->setObjectName(nome);
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->setSelectionMode(QAbstractItemView::SingleSelection);
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade->verticalHeader()->hide();
    grade->horizontalHeader()->setStretchLastSection(false);
    return grade;
}

// Room for a whole barcode of this many digits in the field, in its font.
int LarguraParaDigitos(const QLineEdit &campo, int digitos)
{
    // The widest of the ten digits is used, so the field fits any barcode. For example, a widest
    // digit of 15 px and 14 digits give 210 + 4 + 2 = 216 px of text when the margins are zero;
    // sizeFromContents then adds the style's frame.
    const QFontMetrics medida(campo.font());
    int digito = 0;
    for (char c = '0'; c <= '9'; ++c)
        digito = qMax(digito, medida.horizontalAdvance(QLatin1Char(c)));
    // The line edit keeps 2 pixels on each side of its text, and the cursor.
    const QMargins margens = campo.textMargins();
    const int texto = digito * digitos + 2 * 2 + margens.left() + margens.right() + 2;
    QStyleOptionFrame opcao;
    opcao.initFrom(&campo);
    // A frameless field adds no frame width.
    opcao.lineWidth = campo.hasFrame() ? campo.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcao, &campo) : 0;
    return campo.style()->sizeFromContents(QStyle::CT_LineEdit, &opcao, QSize(texto, medida.height()), &campo).width();
}

// Bold 16-pixel purple labels for the key legend in the side panel.
QLabel *RotuloDeTecla(const QString &texto, QWidget *pai)
{
    auto *rotulo = new QLabel(texto, pai);
    QFont fonte = rotulo->font();
    fonte.setBold(true);
    fonte.setPixelSize(16);
    rotulo->setFont(fonte);
    QPalette paleta = rotulo->palette();
    paleta.setColor(QPalette::WindowText, IdentidadeVisual::RoxoRotuloConferencia);
    rotulo->setPalette(paleta);
    return rotulo;
}

} // namespace

// Compares the rounded percentage, not the raw one. With a minimum of 80, 79.5 rounds to 80 and is
// yellow, 78.5 rounds to 78 and is red, 99.5 rounds to 100 and is green, and 99.4 rounds to 99 and
// stays yellow.
QColor CorPercentualSeparacao(double percentual, int eficienciaMinima)
{
    // nearbyint rounds halves to the even neighbour (the default rounding mode).
    const double arredondado = std::nearbyint(percentual);
    if (arredondado < eficienciaMinima)
        return IdentidadeVisual::VermelhoAbaixoDoMinimo;
    return arredondado > 99 ? IdentidadeVisual::VerdeCompleto : IdentidadeVisual::AmareloEmAndamento;
}

// The fundo is set only for the chosen row and for the client columns; in every other case the
// caller falls back to the grid's Base colour.
TPinturaSeparacao PinturaSeparacao(bool selecionada, const QString &campo, int cor)
{
    TPinturaSeparacao pintura;
    // The chosen row is bold black: the client columns stay on the client's colour and the other
    // columns turn light yellow.
    if (selecionada) {
        pintura.negrito = true;
        pintura.texto = Qt::black;
        pintura.fundo =
            ColunaDoCliente(campo) ? IdentidadeVisual::CorDoCliente(cor) : IdentidadeVisual::AmareloLinhaEscolhida;
        return pintura;
    }
    if (ColunaDoCliente(campo)) {
        // Black on the client's colour: the row is shown in its client's colour.
        pintura.texto = Qt::black;
        pintura.fundo = IdentidadeVisual::CorDoCliente(cor);
    } else {
        pintura.texto = IdentidadeVisual::TextoSobreArdosia;
    }
    return pintura;
}

// For a package of 2 or more, the quantity is shown in whole boxes and the remainder is dropped.
// For example, 24 with 6 gives "4 Cx(6)", 25 with 6 also gives "4 Cx(6)", and 24 with 0 or 1 gives
// "24 Un".
QString TextoQuantidade(int quantidade, int embalagem)
{
    if (embalagem < 2)
        return QString::number(quantidade) + QStringLiteral(" Un");
    return QString::number(quantidade / embalagem) + QStringLiteral(" Cx(") + QString::number(embalagem) + u')';
}

// ---------------------------------------------------------------------------

TfrmSaidaConferirZurazEdidivu::TfrmSaidaConferirZurazEdidivu(const TContextoLogin &contexto, QWidget *parent)
    : TfrmPadrao(contexto, parent)
{
    vgCodigoFuncao = CodigoFuncao::ConferirSaida;
    setWindowTitle(QStringLiteral("Conferir Saída - Cross Docking"));
    setMinimumSize(790, 590);
    IdentidadeVisual::Maximizar(*this);
    // The models must exist before MontarTela, because the grid builders attach them to their
    // views.
    cdsSeparacao = new TModeloPacote(this);
    cdsSaidas = new TModeloPacote(this);
    // The widgets are built first; the column setup and the connections below use them.
    MontarTela();
    ConfigurarSeparacao();
    ConfigurarSaidas();

    actConsultarAtendimento = new QAction(QStringLiteral("Consultar Atendimento"), this);
    actInformarQuantidade = new QAction(QStringLiteral("Informar Quantidade"), this);
    actFecharVolume = new QAction(QStringLiteral("Fechar Volume"), this);
    actFinalizarSeparacao = new QAction(QStringLiteral("Finalizar Separação"), this);
    // The keys are read by the window itself (TeclaAntesDosControles), so that
    // a key kept during a look-up acts the same when it is replayed.
    actConsultarAtendimento->setShortcut(Qt::Key_F1);
    actInformarQuantidade->setShortcut(Qt::Key_F3);
    actFecharVolume->setShortcut(Qt::Key_F8);
    actFinalizarSeparacao->setShortcut(Qt::Key_F10);
    // Each action shows its own refusals: none leaves its slot.
    connect(actConsultarAtendimento, &QAction::triggered, this,
            AcaoDoUsuario(&TfrmSaidaConferirZurazEdidivu::ConsultarAtendimento));
    connect(actInformarQuantidade, &QAction::triggered, this,
            AcaoDoUsuario(&TfrmSaidaConferirZurazEdidivu::InformarQuantidade));
    connect(actFecharVolume, &QAction::triggered, this, AcaoDoUsuario(&TfrmSaidaConferirZurazEdidivu::FecharVolume));
    connect(actFinalizarSeparacao, &QAction::triggered, this,
            AcaoDoUsuario(&TfrmSaidaConferirZurazEdidivu::FinalizarSeparacao));

    // setText emits textChanged again with the upper-case text, and that second pass reaches
    // LimparProduto. The cursor is put back because setText moves it to the end. As a result, any
    // edit to the code drops the product shown and its orders.
    connect(edtCodigoProduto, &QLineEdit::textChanged, this, [this](const QString &texto) {
        if (texto != texto.toUpper()) {
            const int cursor = edtCodigoProduto->cursorPosition();
            edtCodigoProduto->setText(texto.toUpper());
            edtCodigoProduto->setCursorPosition(cursor);
            return;
        }
        LimparProduto();
    });
    // A double click on an order opens its report; AbrirRelatorioSaida ignores an empty grid.
    connect(dbgSaidas, &QTableView::doubleClicked, this,
            AcaoDoUsuario(&TfrmSaidaConferirZurazEdidivu::AbrirRelatorioSaida));
    // The current row's colours depend on where the focus is.
    connect(qApp, &QApplication::focusChanged, this, [this] { dbgSeparacao->viewport()->update(); });
    // Tab goes from the code to the orders and then to the round; the read-only product name takes
    // no focus.
    setTabOrder(edtCodigoProduto, dbgSeparacao);
    setTabOrder(dbgSeparacao, dbgSaidas);
    edtCodigoProduto->setFocus();
}

TfrmSaidaConferirZurazEdidivu::~TfrmSaidaConferirZurazEdidivu() = default;

void TfrmSaidaConferirZurazEdidivu::MontarTela()
{
    // The product bar sits on top; the orders grid takes 3 parts of the height and the bottom row
    // takes 2, split 3 to 1 between the round grid and the station panel.
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(MontarProduto());
    layout->addWidget(MontarGrupoSeparacao(), 3);
    auto *baixo = new QHBoxLayout;
    baixo->addWidget(MontarGrupoSaidas(), 3);
    baixo->addLayout(MontarLateral(), 1);
    layout->addLayout(baixo, 2);
}

QGridLayout *TfrmSaidaConferirZurazEdidivu::MontarProduto()
{
    auto *topo = new QGridLayout;
    auto *rotuloCodigo = new QLabel(QStringLiteral("Cód. Produto"), this);
    edtCodigoProduto = new QLineEdit(this);
    edtCodigoProduto->setObjectName(QStringLiteral("edtCodigoProduto"));
    QFont grande(QStringLiteral("Tahoma"));
    grande.setPixelSize(27);
    edtCodigoProduto->setFont(grande);
    // A scanned barcode (up to 14 digits) is read whole, even at the
    // window's smallest size.
    edtCodigoProduto->setMinimumWidth(LarguraParaDigitos(*edtCodigoProduto, 14));
    rotuloCodigo->setBuddy(edtCodigoProduto);
    auto *rotuloProduto = new QLabel(QStringLiteral("Produto"), this);
    edtProduto = new QLineEdit(this);
    edtProduto->setObjectName(QStringLiteral("edtProduto"));
    edtProduto->setReadOnly(true);
    // The product name is display-only; with NoFocus, Tab and clicks never stop on it.
    edtProduto->setFocusPolicy(Qt::NoFocus);
    edtProduto->setFont(grande);
    topo->addWidget(rotuloCodigo, 0, 0);
    topo->addWidget(rotuloProduto, 0, 1);
    topo->addWidget(edtCodigoProduto, 1, 0);
    topo->addWidget(edtProduto, 1, 1);
    topo->setColumnStretch(0, 1);
    topo->setColumnStretch(1, 3);
    return topo;
}

QGroupBox *TfrmSaidaConferirZurazEdidivu::MontarGrupoSeparacao()
{
    auto *grupoSeparacao = new QGroupBox(QStringLiteral("Separação"), this);
    auto *dentroSeparacao = new QVBoxLayout(grupoSeparacao);
    dbgSeparacao = NovaGrade(grupoSeparacao, QStringLiteral("dbgSeparacao"));
    QFont narrow(QStringLiteral("Arial Narrow"));
    // Arial stands in when Arial Narrow is not installed.
    if (!QFontInfo(narrow).exactMatch())
        narrow = QFont(QStringLiteral("Arial"));
    narrow.setPixelSize(24);
    dbgSeparacao->setFont(narrow);
    QFont titulos = dbgSeparacao->horizontalHeader()->font();
    titulos.setPixelSize(16);
    titulos.setBold(true);
    dbgSeparacao->horizontalHeader()->setFont(titulos);
    // A 36-pixel row holds the 24-pixel font and the 32-pixel images drawn 1 pixel below the
    // cell's top.
    dbgSeparacao->verticalHeader()->setDefaultSectionSize(36);
    QPalette ardosia = dbgSeparacao->palette();
    // The picking grid keeps the original style's slate; its white text needs it.
    ardosia.setColor(QPalette::Base, IdentidadeVisual::Ardosia);
    ardosia.setColor(QPalette::AlternateBase, IdentidadeVisual::Ardosia);
    ardosia.setColor(QPalette::Text, IdentidadeVisual::TextoSobreArdosia);
    dbgSeparacao->setPalette(ardosia);
    dbgSeparacao->setModel(cdsSeparacao);
    dbgSeparacao->setItemDelegate(new TDelegadoSeparacao(dbgSeparacao, cdsSeparacao));
    // Every column stays in sight at the smallest size too: the client's name
    // gives up width first, then the font shrinks.
    auto *ajusteSeparacao = new TAjusteColunas(dbgSeparacao, QStringLiteral("nmCliente"), 14);
    // 62 px leave room for the image, which starts 15 px from the cell's left and is 32 px wide
    // (47 px in all).
    ajusteSeparacao->DefinirLarguraMinima(QStringLiteral("Conferido"), 62);
    ajusteSeparacao->DefinirLarguraMinimaElastica(120);
    dentroSeparacao->addWidget(dbgSeparacao);
    return grupoSeparacao;
}

QGroupBox *TfrmSaidaConferirZurazEdidivu::MontarGrupoSaidas()
{
    auto *grupoSaidas = new QGroupBox(QStringLiteral("Saídas"), this);
    auto *dentroSaidas = new QVBoxLayout(grupoSaidas);
    dbgSaidas = NovaGrade(grupoSaidas, QStringLiteral("dbgSaidas"));
    dbgSaidas->setModel(cdsSaidas);
    dbgSaidas->setItemDelegate(new TDelegadoPercentual(dbgSaidas));
    // The "%" column decides F10: it must never hide behind a scroll bar.
    new TAjusteColunas(dbgSaidas, QStringLiteral("nmCliente"), 9);
    dentroSaidas->addWidget(dbgSaidas);
    return grupoSaidas;
}

QVBoxLayout *TfrmSaidaConferirZurazEdidivu::MontarLateral()
{
    auto *lateral = new QVBoxLayout;
    auto *grupoEstacao = new QGroupBox(QStringLiteral("Estação"), this);
    auto *dentroEstacao = new QVBoxLayout(grupoEstacao);
    // Each label keeps its prefix; ValidarEstacao appends the value to it.
    lblNumero = new QLabel(QStringLiteral("Número: "), grupoEstacao);
    lblNome = new QLabel(QStringLiteral("Nome: "), grupoEstacao);
    lblUsuario = new QLabel(QStringLiteral("Usuário: "), grupoEstacao);
    lblEndereco = new QLabel(QStringLiteral("Endereço: "), grupoEstacao);
    for (QLabel *rotulo : {lblNumero, lblNome, lblUsuario, lblEndereco})
        dentroEstacao->addWidget(rotulo);
    lateral->addWidget(grupoEstacao);
    for (const QString &tecla :
         {QStringLiteral("F1 => Consultar Atendimento"), QStringLiteral("F3 => Informar Quantidade"),
          QStringLiteral("F8 => Fechar Volume"), QStringLiteral("F10 => Finalizar Separação")})
        lateral->addWidget(RotuloDeTecla(tecla, this));
    lateral->addStretch();
    return lateral;
}

void TfrmSaidaConferirZurazEdidivu::ConfigurarSeparacao()
{
    // A row counts as conferred once any unit has been attended, even fewer than requested.
    cdsSeparacao->AdicionarCampoCalculado(
        QStringLiteral("Conferido"), TipoCampo::Inteiro,
        [](const TPacoteDados::Linha &l) { return QVariant(l.inteiro(u"qtAtendida") > 0 ? 1 : 0); });
    cdsSeparacao->AdicionarCampoCalculado(
        QStringLiteral("Solicitado"), TipoCampo::Texto, [](const TPacoteDados::Linha &l) {
            return QVariant(TextoQuantidade(l.inteiro(u"qtSolicitada"), l.inteiro(u"qtEmbalagem")));
        });
    cdsSeparacao->AdicionarCampoCalculado(
        QStringLiteral("Atendido"), TipoCampo::Texto, [](const TPacoteDados::Linha &l) {
            return QVariant(TextoQuantidade(l.inteiro(u"qtAtendida"), l.inteiro(u"qtEmbalagem")));
        });
    // cdVolume is a column so that ConferirQuantidade can read it. It stays hidden, and
    // AtualizarSeparacao shows it only under a debugger.
    cdsSeparacao->DefinirColunas({QStringLiteral("cdCliente"), QStringLiteral("nmCliente"), QStringLiteral("cdSaida"),
                                  QStringLiteral("Solicitado"), QStringLiteral("Atendido"), QStringLiteral("Conferido"),
                                  QStringLiteral("cdVolume")});
    cdsSeparacao->DefinirRotulo(QStringLiteral("cdCliente"), QStringLiteral("Cód. Cliente"));
    cdsSeparacao->DefinirRotulo(QStringLiteral("nmCliente"), QStringLiteral("Cliente"));
    cdsSeparacao->DefinirRotulo(QStringLiteral("cdSaida"), QStringLiteral("Cód. Saída"));
    cdsSeparacao->DefinirRotulo(QStringLiteral("Solicitado"), QStringLiteral("Qt. Solicitada"));
    cdsSeparacao->DefinirRotulo(QStringLiteral("Atendido"), QStringLiteral("Qt. Atendida"));
    cdsSeparacao->DefinirRotulo(QStringLiteral("Conferido"), QString());
    cdsSeparacao->DefinirAlinhamento(QStringLiteral("Solicitado"), Qt::AlignRight | Qt::AlignVCenter);
    cdsSeparacao->DefinirAlinhamento(QStringLiteral("Atendido"), Qt::AlignRight | Qt::AlignVCenter);
    cdsSeparacao->DefinirAlinhamento(QStringLiteral("Conferido"), Qt::AlignCenter);
    // Rows are ordered by client and then by order, which ConferirQuantidade relies on to step to
    // the next row.
    cdsSeparacao->DefinirOrdenacao(QStringLiteral("cdCliente; cdSaida"));
    cdsSeparacao->DefinirVisivel(QStringLiteral("cdVolume"), false);
}

void TfrmSaidaConferirZurazEdidivu::ConfigurarSaidas()
{
    // An order with nothing requested counts as 100%, which avoids a division by zero. For
    // example, 30 attended of 40 requested gives 75.0.
    cdsSaidas->AdicionarCampoCalculado(
        QStringLiteral("prcSeparacao"), TipoCampo::Decimal, [](const TPacoteDados::Linha &l) {
            const int solicitada = l.inteiro(u"qtSolicitada");
            return QVariant(solicitada == 0 ? 100.0 : l.inteiro(u"qtAtendida") * 100.0 / solicitada);
        });
    cdsSaidas->DefinirColunas({QStringLiteral("cdSaida"), QStringLiteral("cdCliente"), QStringLiteral("nmCliente"),
                               QStringLiteral("qtSolicitada"), QStringLiteral("qtAtendida"),
                               QStringLiteral("prcSeparacao"), QStringLiteral("cdVolume")});
    cdsSaidas->DefinirRotulo(QStringLiteral("cdSaida"), QStringLiteral("Cód. Saída"));
    cdsSaidas->DefinirRotulo(QStringLiteral("cdCliente"), QStringLiteral("Cód. Cliente"));
    cdsSaidas->DefinirRotulo(QStringLiteral("nmCliente"), QStringLiteral("Cliente"));
    cdsSaidas->DefinirRotulo(QStringLiteral("qtSolicitada"), QStringLiteral("Qt. Solicitada"));
    cdsSaidas->DefinirRotulo(QStringLiteral("qtAtendida"), QStringLiteral("Qt. Atendida"));
    cdsSaidas->DefinirRotulo(QStringLiteral("prcSeparacao"), QStringLiteral("%"));
    cdsSaidas->DefinirAlinhamentoTitulo(QStringLiteral("prcSeparacao"), Qt::AlignCenter);
    cdsSaidas->DefinirFormato(QStringLiteral("prcSeparacao"), QStringLiteral("0.00%"));
    cdsSaidas->DefinirOrdenacao(QStringLiteral("cdCliente; cdSaida"));
    cdsSaidas->DefinirVisivel(QStringLiteral("cdVolume"), false);
    // The percentage is computed again here from the raw quantities. vgEficienciaMinima is read at
    // paint time, so a new minimum shows at the next repaint. Only the % column gets colours.
    cdsSaidas->DefinirCores([this](const TPacoteDados::Linha &linha, const QString &campo) {
        TModeloPacote::TCores cores;
        if (Campo(campo, "prcSeparacao")) {
            const int solicitada = linha.inteiro(u"qtSolicitada");
            const double percentual = solicitada == 0 ? 100.0 : linha.inteiro(u"qtAtendida") * 100.0 / solicitada;
            cores.fundo = CorPercentualSeparacao(percentual, vgEficienciaMinima);
            cores.texto = Qt::black;
        }
        return cores;
    });
}

// ---------------------------------------------------------------------------
// Opening

void TfrmSaidaConferirZurazEdidivu::ValidarEstacao()
{
    // The old station is dropped first, so any failure below leaves none set.
    vgEstacao.reset();
    try {
        auto estacao = std::make_unique<TEstacao>();
        estacao->SetNome(Contexto().nomeComputador);
        // vgEnderecoIP, when filled, takes the place of the machine's own address.
        estacao->SetEnderecoIP(vgEnderecoIP.isEmpty() ? TEstacao::EnderecoIPLocal() : vgEnderecoIP);
        estacao->ValidarEstacao();
        lblNumero->setText(QStringLiteral("Número: ") + estacao->Numero());
        lblNome->setText(QStringLiteral("Nome: ") + Contexto().nomeComputador);
        lblUsuario->setText(QStringLiteral("Usuário: ")
                            + (Contexto().usuario ? Contexto().usuario->Nome() : QString()));
        lblEndereco->setText(QStringLiteral("Endereço: ") + estacao->EnderecoIP());
        // The parameter must be a whole number once trimmed. For example, " 80 " gives 80, while
        // "80%" throws, is caught below, and leaves the window without a station.
        const QString minima = LerParametro(QStringLiteral("saiEficienciaMinima"));
        bool numero = false;
        vgEficienciaMinima = minima.trimmed().toInt(&numero);
        if (!numero)
            throw Erro(QStringLiteral("'%1' não é um valor inteiro válido.").arg(minima));
        // The station is kept only after it has validated and the minimum has parsed.
        vgEstacao = std::move(estacao);
    } catch (const Erro &erro) {
        vgEstacao.reset();
        // The failure is shown here and does not leave this method.
        MostrarMensagem(erro.mensagem());
    }
}

// ---------------------------------------------------------------------------
// Keys

bool TfrmSaidaConferirZurazEdidivu::eventFilter(QObject *objeto, QEvent *evento)
{
    // Capturing happens only while GuardarTeclasPendentes is pumping the event queue; at any other
    // time everything passes through.
    if (vgGuardandoTeclas) {
        const QEvent::Type tipo = evento->type();
        if (tipo == QEvent::KeyPress || tipo == QEvent::KeyRelease || tipo == QEvent::ShortcutOverride) {
            auto *widget = qobject_cast<QWidget *>(objeto);
            // Only keys aimed at this window or a widget inside it are captured; keys for other
            // windows pass on.
            if (widget && (widget == this || isAncestorOf(widget))) {
                // A press is copied, because the event object belongs to the dispatcher. Releases
                // and ShortcutOverride are swallowed too, so no shortcut fires during the capture.
                if (tipo == QEvent::KeyPress) {
                    const auto *tecla = static_cast<QKeyEvent *>(evento);
                    vgTeclasPendentes.push_back(std::make_unique<QKeyEvent>(QEvent::KeyPress, tecla->key(),
                                                                            tecla->modifiers(), tecla->text(),
                                                                            tecla->isAutoRepeat(), tecla->count()));
                }
                return true;
            }
        }
    }
    return TfrmPadrao::eventFilter(objeto, evento);
}

// Returns true when it has handled the key itself, and false to let the focused control have it.
bool TfrmSaidaConferirZurazEdidivu::TeclaAntesDosControles(QKeyEvent *evento)
{
    QWidget *foco = focusWidget();
    switch (evento->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter on an empty code moves on to the grid; Enter with a code looks the product up.
        if (foco == edtCodigoProduto) {
            if (edtCodigoProduto->text().trimmed().isEmpty())
                focusNextChild();
            else
                PesquisarProduto();
            return true;
        }
        // Enter on an order confers its whole requested quantity; on an empty grid it only moves
        // the focus on.
        if (foco == dbgSeparacao) {
            if (cdsSeparacao->Vazio())
                focusNextChild();
            else
                ConferirQuantidade(cdsSeparacao->Valor(LinhaAtual(dbgSeparacao), u"qtSolicitada").toLongLong());
            return true;
        }
        return TfrmPadrao::TeclaAntesDosControles(evento);
    case Qt::Key_Tab:
        // Tab with a code in the field looks it up just as Enter does; otherwise Tab keeps its
        // normal focus move.
        if (foco == edtCodigoProduto && !edtCodigoProduto->text().trimmed().isEmpty()) {
            PesquisarProduto();
            return true;
        }
        return false;
    case Qt::Key_Escape:
        // Escape drops the code, the product and its orders, and returns to the code field.
        LimparCodigoProduto();
        edtCodigoProduto->setFocus();
        return true;
    case Qt::Key_F1:
        actConsultarAtendimento->trigger();
        return true;
    case Qt::Key_F3:
        actInformarQuantidade->trigger();
        return true;
    case Qt::Key_F8:
        actFecharVolume->trigger();
        return true;
    case Qt::Key_F10:
        actFinalizarSeparacao->trigger();
        return true;
    default:
        break;
    }
    // Text typed on a grid is the next scan: it goes to the product code.
    const QString texto = evento->text();
    // A printable key without Ctrl or Alt is taken as the next scan; Shift is allowed. For
    // example, a scanner's "7" reaching a grid is appended to the end of the code field, which
    // also takes the focus.
    if ((foco == dbgSeparacao || foco == dbgSaidas) && !texto.isEmpty() && texto.at(0).isPrint()
        && !(evento->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        edtCodigoProduto->setFocus();
        edtCodigoProduto->end(false);
        edtCodigoProduto->insert(texto);
        return true;
    }
    return false;
}

void TfrmSaidaConferirZurazEdidivu::GuardarTeclasPendentes()
{
    // Whatever the keyboard (or the scanner) sent while the look-up ran is
    // waiting in the queue; it is kept, not delivered where the focus is now.
    vgGuardandoTeclas = true;
    // The guard turns capturing off even if an event handler throws inside processEvents.
    auto fim = qScopeGuard([this] { vgGuardandoTeclas = false; });
    // Delivers what is queued now, and eventFilter keeps the key presses among it.
    QCoreApplication::processEvents();
}

void TfrmSaidaConferirZurazEdidivu::ReproduzirTeclasPendentes()
{
    // A scan typed during this one's look-up starts a look-up of its own when
    // its Enter comes; the keys that look-up keeps join the end of the queue.
    if (vgReproduzindoTeclas)
        return;
    vgReproduzindoTeclas = true;
    // On leaving, by any path, the queue is emptied and replaying can start again.
    auto fim = qScopeGuard([this] {
        vgReproduzindoTeclas = false;
        vgTeclasPendentes.clear();
    });
    while (!vgTeclasPendentes.empty()) {
        // The key is taken off the queue before it is sent, because sending it may append further
        // keys to the queue.
        std::unique_ptr<QKeyEvent> tecla = std::move(vgTeclasPendentes.front());
        vgTeclasPendentes.pop_front();
        // A replayed look-up may have moved the focus to the orders grid, so the focus is brought
        // back before each key.
        if (!edtCodigoProduto->hasFocus())
            edtCodigoProduto->setFocus();
        QCoreApplication::sendEvent(edtCodigoProduto, tecla.get());
    }
}

// ---------------------------------------------------------------------------
// Scanning and refreshing

void TfrmSaidaConferirZurazEdidivu::LimparCodigoProduto()
{
    // Clearing an empty code still drops the product and its orders.
    edtCodigoProduto->clear();
    LimparProduto();
}

void TfrmSaidaConferirZurazEdidivu::LimparProduto()
{
    vgProduto.reset();
    edtProduto->clear();
    // Empties the orders grid.
    cdsSeparacao->Fechar();
}

void TfrmSaidaConferirZurazEdidivu::PesquisarProduto()
{
    const QString codigo = edtCodigoProduto->text().trimmed();
    if (codigo.isEmpty())
        return;
    try {
        // Clearing the field fires textChanged, which drops the previous product and its orders
        // before the new look-up.
        edtCodigoProduto->clear();
        vgProduto = TProduto::PegarProdutoConferencia(codigo);
        edtProduto->setText(vgProduto->Nome());
        edtCodigoProduto->setFocus();
        AtualizarSeparacao();
        // When orders were found, the first one becomes current and the grid takes the focus, so
        // Enter confers it at once.
        if (!cdsSeparacao->Vazio()) {
            IrParaLinha(dbgSeparacao, 0);
            dbgSeparacao->setFocus();
        }
        // The round is loaded on the first scan only; after that, conferring and closing refresh
        // it.
        if (cdsSaidas->Vazio())
            AtualizarSaidas();
    } catch (const Erro &erro) {
        // The message box would swallow the keys typed meanwhile: they are
        // kept before it opens and replayed once it is closed.
        GuardarTeclasPendentes();
        MostrarErroAplicacao(erro.mensagem());
        ReproduzirTeclasPendentes();
        // Once the message has been shown and the keys replayed, Abortar stops whoever called the
        // look-up.
        throw Abortar();
    }
    // A successful look-up also delivers the keys typed while it ran.
    GuardarTeclasPendentes();
    ReproduzirTeclasPendentes();
}

void TfrmSaidaConferirZurazEdidivu::AtualizarSeparacao()
{
    // vgProduto and vgEstacao must both be set before this runs.
    cdsSeparacao->DefinirVisivel(QStringLiteral("cdVolume"), ExecutandoNoDepurador());
    cdsSeparacao->Carregar(vgProduto->ListarSaidas(vgEstacao->Codigo()));
}

bool TfrmSaidaConferirZurazEdidivu::ConferirSaidaCompleta() const
{
    for (int i = 0; i < cdsSaidas->QuantidadeLinhas(); ++i) {
        // Uses the unrounded value, so a 99.6% order, painted green by CorPercentualSeparacao,
        // still counts as incomplete here.
        if (cdsSaidas->Valor(i, u"prcSeparacao").toDouble() < 100)
            return false;
    }
    return true;
}

void TfrmSaidaConferirZurazEdidivu::AtualizarSaidas()
{
    // The current order's code is kept so that the same order is current again after the reload; 0
    // is used when the grid is empty.
    const qint64 saidaAtual = cdsSaidas->Vazio() ? 0 : cdsSaidas->Valor(LinhaAtual(dbgSaidas), u"cdSaida").toLongLong();
    cdsSaidas->DefinirVisivel(QStringLiteral("cdVolume"), ExecutandoNoDepurador());
    cdsSaidas->Carregar(vgEstacao->ListarSaidas());
    int linha = 0;
    // The last row with that code wins; when none matches, the first row becomes current.
    for (int i = 0; i < cdsSaidas->QuantidadeLinhas(); ++i) {
        if (cdsSaidas->Valor(i, u"cdSaida").toLongLong() == saidaAtual)
            linha = i;
    }
    IrParaLinha(dbgSaidas, linha);
    // Once no order in the round is below 100%, the round is finished without waiting for F10.
    if (!cdsSaidas->Vazio() && ConferirSaidaCompleta())
        EncerrarSeparacao();
}

int TfrmSaidaConferirZurazEdidivu::LinhaAtual(const QTableView *grade) const
{
    const int linha = grade->currentIndex().row();
    // With no current row (-1), the first row is used.
    return linha < 0 ? 0 : linha;
}

void TfrmSaidaConferirZurazEdidivu::IrParaLinha(QTableView *grade, int linha)
{
    QAbstractItemModel *modelo = grade->model();
    // A row outside the model, such as -1 or rowCount, is ignored.
    if (linha < 0 || linha >= modelo->rowCount())
        return;
    int coluna = 0;
    // The first visible column is chosen, so the current cell is never a hidden one; when every
    // column is hidden, qMin keeps the last column.
    while (coluna < modelo->columnCount() && grade->isColumnHidden(coluna))
        ++coluna;
    grade->setCurrentIndex(modelo->index(linha, qMin(coluna, modelo->columnCount() - 1)));
}

// ---------------------------------------------------------------------------
// Conferring

void TfrmSaidaConferirZurazEdidivu::ConferirQuantidade(qint64 pQuantidade)
{
    const int linha = LinhaAtual(dbgSeparacao);
    // Exceeding the requested quantity only brings up a message at this point.
    if (pQuantidade > cdsSeparacao->Valor(linha, u"qtSolicitada").toLongLong())
        MostrarMensagem(MensagensConferencia::QuantidadeAcimaDaSolicitada);
    // The volume is read before the reload, because the rows can change once the conference is
    // written.
    const qint64 codigoVolume = cdsSeparacao->Valor(linha, u"cdVolume").toLongLong();
    {
        const std::unique_ptr<TSaidaVolume> volume = TSaidaVolume::PegarVolume(QString::number(codigoVolume));
        PrepararHistorico();
        TConferenciaVolume(*volume).ConferirItemZurazEdidivu(vgProduto->Codigo(), int(pQuantidade), *vgHistorico);
        AtualizarSeparacao();
        int proxima = -1;
        // After the reload, the row holding the conferred volume is found again, and the row after
        // it is next. For example, with 3 rows and the volume on row 0, row 1 becomes current and
        // the grid keeps the focus for another Enter. When the volume is on row 2, proxima is 3,
        // row 2 stays current and the focus returns to the code. When the volume is gone, proxima
        // is -1 and the focus returns to the code.
        for (int i = 0; i < cdsSeparacao->QuantidadeLinhas(); ++i) {
            if (cdsSeparacao->Valor(i, u"cdVolume").toLongLong() == codigoVolume)
                proxima = i + 1;
        }
        if (proxima > 0 && proxima < cdsSeparacao->QuantidadeLinhas()) {
            IrParaLinha(dbgSeparacao, proxima);
            dbgSeparacao->setFocus();
        } else {
            IrParaLinha(dbgSeparacao, proxima - 1);
            edtCodigoProduto->setFocus();
        }
    }
    // The round is refreshed last, and that refresh may finish the round.
    AtualizarSaidas();
}

void TfrmSaidaConferirZurazEdidivu::InformarQuantidade()
{
    if (cdsSeparacao->Vazio())
        MostrarMensagem(QStringLiteral("Não há Saídas para este Produto!"));
    // Changing the conferred quantity by hand needs this permission.
    ValidarPermissao(CodigoFuncao::AlterarQuantidadeConferida);
    const std::optional<QString> resposta = TPrompt::Atual().Entrada(QStringLiteral("Informe a Quantidade atendida"),
                                                                     QStringLiteral("Nova Quantidade"), QString());
    bool numero = false;
    // A cancelled prompt gives an empty string, which fails to parse as a number.
    const qint64 embalagens = resposta.value_or(QString()).trimmed().toLongLong(&numero);
    if (!numero)
        MostrarMensagem(QStringLiteral("Quantidade inválida!"));
    if (embalagens < 0)
        MostrarMensagem(QStringLiteral("Quantidade inválida!\rNão é permitido quantidades negativas."));
    const int embalagem = cdsSeparacao->Valor(LinhaAtual(dbgSeparacao), u"qtEmbalagem").toInt();
    // The figure typed is in packages and is turned into units. For example, 3 with qtEmbalagem 12
    // gives 36 units; a package of 0 or less counts as 1 unit.
    const qint64 porEmbalagem = embalagem <= 0 ? 1 : embalagem;
    // A product beyond 64 bits is above any requested quantity.
    const qint64 unidades = embalagens > std::numeric_limits<qint64>::max() / porEmbalagem
                                ? std::numeric_limits<qint64>::max()
                                : embalagens * porEmbalagem;
    // ConferirQuantidade then compares the units with the requested quantity.
    ConferirQuantidade(unidades);
}

// ---------------------------------------------------------------------------
// Closing volumes and finishing the round

void TfrmSaidaConferirZurazEdidivu::FecharVolume()
{
    if (cdsSaidas->Vazio())
        MostrarMensagem(QStringLiteral("Operação inválida!\r\nNão existe separação em aberto."));
    // Answering No ends the operation quietly.
    if (!TPrompt::Atual().Perguntar(QStringLiteral("Deseja FECHAR VOLUME?"), QStringLiteral("Fechar Volume"),
                                    TPrompt::Icone::Aviso))
        return;
    {
        const std::unique_ptr<TfrmSaidaConferirZurazEdidivuFecharVolume> escolha =
            CriarJanela<TfrmSaidaConferirZurazEdidivuFecharVolume>(Contexto(), this);
        // The dialog gets this grid's model and selection model, and the volume below is read from
        // dbgSaidas' current row once it closes.
        escolha->DefinirSaidas(cdsSaidas, dbgSaidas->selectionModel());
        if (escolha->exec() != QDialog::Accepted)
            return;
    }

    // Whatever happens, the round is read again afterwards.
    const auto encerrar = [this] {
        vgVolume.reset();
        AtualizarSaidas();
        LimparCodigoProduto();
    };
    try {
        vgVolume = TSaidaVolume::PegarVolume(cdsSaidas->Valor(LinhaAtual(dbgSaidas), u"cdVolume").toString());
        // The steps run in order: the volume must hold conferred items, a tracked box type must
        // get its box linked, and only then is the extra volume created and its message shown.
        ValidarItensVolume();
        SolicitarCaixa();
        PrepararHistorico();
        // The finish is conferred only when the parameter is exactly "1".
        const bool conferir = LerParametro(QStringLiteral("crsConferirSeparacao")) == u"1";
        TConferenciaVolume(*vgVolume).CriarVolumeExtraZurazEdidivu(*vgHistorico, conferir);
        const std::unique_ptr<TfrmSaidaConferirFecharVolumeMensagem> mensagem =
            CriarJanela<TfrmSaidaConferirFecharVolumeMensagem>(Contexto(), *vgVolume, this);
        mensagem->exec();
    } catch (...) {
        // If the cleanup also fails, that failure is only logged, and the original exception is
        // rethrown.
        try {
            encerrar();
        } catch (const std::exception &erro) {
            // The first failure is the one the operator must see.
            LogError(u'[' + NomeClasse() + QStringLiteral("] ") + QString::fromUtf8(erro.what()));
        }
        throw;
    }
    encerrar();
}

void TfrmSaidaConferirZurazEdidivu::ValidarItensVolume()
{
    if (!vgVolume->TemItensConferidos())
        MostrarMensagem(QStringLiteral("Operação inválida!\r\nNenhum item foi separado para o seguinte Volume: "
                                       "\r\n\r\nCód Saída: ")
                        + QString::number(vgVolume->CodigoSaida()) + QStringLiteral("\r\n")
                        + QStringLiteral("Nº Volume: ") + QString::number(vgVolume->Numero()));
}

void TfrmSaidaConferirZurazEdidivu::SolicitarCaixa()
{
    // Only a box type marked Rastrear asks for a box to be linked; a volume with no type asks for
    // nothing.
    TCaixaTipo *tipo = vgVolume->TipoCaixa();
    if (!tipo || !tipo->Rastrear())
        return;
    const std::unique_ptr<TfrmSaidaConferirCaixaVincular> caixa =
        CriarJanela<TfrmSaidaConferirCaixaVincular>(Contexto(), *vgVolume, this);
    // Declining the box link comes with a cancellation message.
    if (caixa->exec() != QDialog::Accepted)
        MostrarMensagem(QStringLiteral("Fechamento de Volume cancelado!"));
}

void TfrmSaidaConferirZurazEdidivu::FinalizarSeparacao()
{
    if (cdsSaidas->Vazio())
        return;
    bool abaixoDaMinima = false;
    // Compares the unrounded percentage with the minimum; any single order below it makes the
    // round pending.
    for (int i = 0; i < cdsSaidas->QuantidadeLinhas(); ++i) {
        if (cdsSaidas->Valor(i, u"prcSeparacao").toDouble() < vgEficienciaMinima)
            abaixoDaMinima = true;
    }
    if (abaixoDaMinima) {
        // Finishing a pending round defaults to No, and a Yes must then pass the
        // FinalizarSeparacaoPendente permission.
        if (!TPrompt::Atual().Perguntar(QStringLiteral("Separação pendente!\r\nExistem Saídas com separação abaixo da "
                                                       "Eficiência Mínima.\r\n\r\nDeseja FINALIZAR a separação assim "
                                                       "mesmo?"),
                                        QStringLiteral("Separação Pendente"), TPrompt::Icone::Aviso,
                                        TPrompt::Padrao::Nao))
            MostrarMensagem(QStringLiteral("Finalização cancelada!"));
        ValidarPermissao(CodigoFuncao::FinalizarSeparacaoPendente);
    }
    EncerrarSeparacao();
}

void TfrmSaidaConferirZurazEdidivu::EncerrarSeparacao()
{
    for (int i = 0; i < cdsSaidas->QuantidadeLinhas(); ++i) {
        // The guard forgets each volume at the end of its turn, even if SolicitarCaixa throws.
        auto liberar = qScopeGuard([this] { vgVolume.reset(); });
        vgVolume = TSaidaVolume::PegarVolume(cdsSaidas->Valor(i, u"cdVolume").toString());
        // A volume that holds nothing is deleted by the finish: no box for it.
        if (vgVolume->TemItensConferidos())
            SolicitarCaixa();
    }
    PrepararHistorico();
    const bool conferir = LerParametro(QStringLiteral("crsConferirSeparacao")) == u"1";
    // The whole round's package goes to the station in a single call.
    vgEstacao->FinalizarSeparacao(cdsSaidas->Pacote(), *vgHistorico, conferir);
    TPrompt::Atual().Mensagem(QStringLiteral("Separação finalizada com sucesso!"), QStringLiteral("Sucesso"),
                              TPrompt::Icone::Informacao);
    // Closing the round makes the next scan load a fresh one (see PesquisarProduto).
    cdsSaidas->Fechar();
    LimparCodigoProduto();
    edtCodigoProduto->setFocus();
}

// ---------------------------------------------------------------------------
// Reports

void TfrmSaidaConferirZurazEdidivu::ConsultarAtendimento()
{
    const std::unique_ptr<TfrmRelatorioSaidaAtendimentoZurazEdidivu> relatorio =
        CriarJanela<TfrmRelatorioSaidaAtendimentoZurazEdidivu>(Contexto(), this);
    relatorio->exec();
}

void TfrmSaidaConferirZurazEdidivu::AbrirRelatorioSaida()
{
    // With no order in the round, a double click does nothing.
    if (cdsSaidas->Vazio())
        return;
    const std::unique_ptr<TfrmRelatorioSaidaZurazEdidivu> relatorio =
        CriarJanela<TfrmRelatorioSaidaZurazEdidivu>(Contexto(), this);
    // The report is for the current order; when there is no current row, the first order is used.
    relatorio->CarregarSaida(cdsSaidas->Valor(LinhaAtual(dbgSaidas), u"cdSaida").toString());
    relatorio->exec();
}
