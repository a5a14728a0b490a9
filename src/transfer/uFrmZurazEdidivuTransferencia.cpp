/*
 * Builds and drives the transfer window. The constructor reads the server and the depot from the
 * ini file in the context's folder, creates the transfer object with the typed credentials, and
 * lays out the widgets. Each button runs through executarBotao, which shows an Erro and ignores
 * Abortar, and then through executarRequisicao. That call disables the window, shows a wait cursor
 * and sets vgEmRequisicao while the bus call runs in its local event loop. Both actions,
 * closeEvent and done check that flag, so nothing re-enters meanwhile. mostrarConsulta copies the
 * transfer object's rows, counters, natures and confirm state into the controls.
 */
#include "uFrmZurazEdidivuTransferencia.h"

#include "uAmbiente.h"
#include "uConfiguracao.h"
#include "uErro.h"
#include "uFrmLoginZurazEdidivu.h"
#include "uIniFile.h"
#include "uModeloPacote.h"
#include "uPrompt.h"
#include "uTZurazEdidivuTransferencia.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace {

// A caption above its field, as the window's labelled edits show them.
QWidget *comRotulo(const QString &rotulo, QWidget *campo, QWidget *pai)
{
    // The layout owns the caption, and zero margins keep the block lined up with the plain widgets
    // in the grid.
    auto *bloco = new QWidget(pai);
    auto *layout = new QVBoxLayout(bloco);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    auto *legenda = new QLabel(rotulo, bloco);
    legenda->setBuddy(campo);
    layout->addWidget(legenda);
    layout->addWidget(campo);
    return bloco;
}

QLineEdit *contador(QWidget *pai)
{
    auto *campo = new QLineEdit(pai);
    campo->setReadOnly(true);
    // The counters only show values; NoFocus also keeps Tab from stopping on them.
    campo->setFocusPolicy(Qt::NoFocus);
    campo->setAlignment(Qt::AlignRight);
    campo->setMaximumWidth(130);
    return campo;
}

} // namespace

TFrmZurazEdidivuTransferencia::TFrmZurazEdidivuTransferencia(const TContextoLogin &contexto, int pUsuario,
                                                             const QString &pSenha, QWidget *parent)
    : TfrmPadrao(contexto, parent), vgCdsRetorno(std::make_unique<TModeloPacote>())
{
    setWindowTitle(QStringLiteral("ZurazEdidivu - Transferência"));
    const TIniFile ini(Configuracao::CaminhoArquivo(Contexto().pasta));
    vgTransferencia = std::make_unique<TZurazEdidivuTransferencia>(TZurazEdidivuTransferencia::LerConfiguracao(ini),
                                                                   pUsuario, pSenha);
    montarTela();
    edtservidor->setText(vgTransferencia->servidor());
    mostrarConsulta();
}

TFrmZurazEdidivuTransferencia::~TFrmZurazEdidivuTransferencia() = default;

std::unique_ptr<TFrmZurazEdidivuTransferencia> TFrmZurazEdidivuTransferencia::CriarAposLogin(
    const TContextoLogin &contexto, QWidget *paiDoLogin)
{
    const std::unique_ptr<TFrmLoginZurazEdidivu> login = CriarJanela<TFrmLoginZurazEdidivu>(contexto, paiDoLogin);
    if (login->exec() != QDialog::Accepted)
        return nullptr;
    return CriarJanela<TFrmZurazEdidivuTransferencia>(
        contexto, TZurazEdidivuTransferencia::UsuarioDoTexto(login->EdtUsuario->text()), login->edtSenha->text());
}

void TFrmZurazEdidivuTransferencia::montarTela()
{
    edtservidor = new QLineEdit(this);
    edtservidor->setEnabled(false);
    EdtCdMinuta = new QLineEdit(QStringLiteral("0000000000024"), this);
    BtnConsultar = new QPushButton(QStringLiteral("Consultar"), this);
    CbNaturezaOper = new QComboBox(this);
    CbNaturezaOper->setMinimumWidth(320);
    EdtQtde = contador(this);
    EdtProc = contador(this);
    EdtDisponivel = contador(this);
    BtnConfirmar = new QPushButton(QStringLiteral("Confirmar ZurazEdidivu"), this);
    // With autoDefault off, neither button becomes the dialog's default, so Enter in a field does
    // not press one.
    for (QPushButton *botao : {BtnConsultar, BtnConfirmar})
        botao->setAutoDefault(false);

    // An empty package that still has the return columns, so the grid shows its headers before any
    // consultation.
    vgCdsRetorno->Carregar(TPacoteDados(TZurazEdidivuTransferencia::CamposRetorno()));
    // "Sel." is never filled: an empty cell, not "Falso".
    vgCdsRetorno->DefinirFormato(QStringLiteral("Sel."), QStringLiteral(";"));
    DBGrid1 = new QTableView(this);
    DBGrid1->setModel(vgCdsRetorno.get());
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setAlternatingRowColors(true);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->horizontalHeader()->setDefaultSectionSize(140);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);

    auto *layout = new QGridLayout(this);
    layout->addWidget(comRotulo(QStringLiteral("Servidor"), edtservidor, this), 0, 0, 1, 2);
    layout->addWidget(comRotulo(QStringLiteral("Código da minuta"), EdtCdMinuta, this), 1, 0);
    layout->addWidget(BtnConsultar, 1, 1, Qt::AlignBottom);
    layout->addWidget(comRotulo(QStringLiteral("Natureza da Movimentação"), CbNaturezaOper, this), 2, 0, 1, 2);
    auto *contadores = new QHBoxLayout;
    contadores->addWidget(comRotulo(QStringLiteral("Qtde Ressuprimento"), EdtQtde, this));
    contadores->addWidget(comRotulo(QStringLiteral("Processados"), EdtProc, this));
    contadores->addWidget(comRotulo(QStringLiteral("Disponível"), EdtDisponivel, this));
    contadores->addStretch();
    contadores->addWidget(BtnConfirmar, 0, Qt::AlignBottom);
    layout->addLayout(contadores, 3, 0, 1, 2);
    layout->addWidget(DBGrid1, 4, 0, 1, 2);
    layout->setColumnStretch(0, 1);
    layout->setRowStretch(4, 1);

    // Both buttons go through executarBotao, which turns a thrown Erro into a message instead of
    // letting it leave the slot.
    connect(BtnConsultar, &QPushButton::clicked, this, [this] { executarBotao([this] { Consultar(); }); });
    connect(BtnConfirmar, &QPushButton::clicked, this, [this] { executarBotao([this] { ConfirmarZurazEdidivu(); }); });
}

int TFrmZurazEdidivuTransferencia::pUsuario() const
{
    return vgTransferencia->pUsuario();
}

int TFrmZurazEdidivuTransferencia::CodCd() const
{
    return vgTransferencia->CodCd();
}

const QStringList &TFrmZurazEdidivuTransferencia::RetornoWeb() const
{
    return vgTransferencia->RetornoWeb();
}

void TFrmZurazEdidivuTransferencia::Consultar()
{
    // A click queued while the local event loop ran would otherwise start a second request.
    if (vgEmRequisicao)
        return;
    // The old list and its confirmation go before the request is sent: while
    // it runs, and after it fails, nothing of the previous manifest is shown
    // as confirmable.
    vgConsultou = true;
    vgCdsRetorno->Carregar(TPacoteDados(TZurazEdidivuTransferencia::CamposRetorno()));
    // The list is spelled as QWidget* because a combo box and a button cannot be deduced as one
    // braced type.
    for (QWidget *campo : std::initializer_list<QWidget *>{CbNaturezaOper, BtnConfirmar})
        campo->setEnabled(false);
    for (QLineEdit *campo : {EdtQtde, EdtProc, EdtDisponivel})
        campo->clear();

    // A failure still shows what it left (rows read before the natures
    // failed, the counters) before it is reported. The reader's own errors
    // reach the user as the reader raised them.
    try {
        executarRequisicao([this] { vgTransferencia->Consultar(EdtCdMinuta->text()); });
    } catch (const ErroLeituraResposta &) {
        mostrarConsulta();
        throw;
    } catch (const Erro &erro) {
        mostrarConsulta();
        MostrarMensagem(erro.mensagem());
    }
    mostrarConsulta();
}

void TFrmZurazEdidivuTransferencia::ConfirmarZurazEdidivu()
{
    if (vgEmRequisicao)
        return;
    // With index -1, the state mostrarConsulta leaves, the nature is empty and Confirmar answers
    // with its "Informe a Natureza" message.
    const QString natureza = CbNaturezaOper->currentIndex() >= 0 ? CbNaturezaOper->currentText() : QString();
    QString resposta;
    try {
        // The rows sent are read back from the grid's model, in its row order, not from the
        // transfer object's own list.
        executarRequisicao([&] { resposta = vgTransferencia->Confirmar(natureza, linhasNaOrdemDaGrade()); });
    } catch (const Erro &erro) {
        MostrarMensagem(erro.mensagem());
    }
    TPrompt::Atual().Mensagem(resposta, Ambiente::TituloAplicacao, TPrompt::Icone::Nenhum);
}

void TFrmZurazEdidivuTransferencia::mostrarConsulta()
{
    const TZurazEdidivuTransferencia &estado = *vgTransferencia;
    // Carregar replaces the model's whole contents with the object's current rows.
    vgCdsRetorno->Carregar(estado.CdsRetorno());
    // The counters describe the list shown; blank until the first consultation.
    if (vgConsultou) {
        EdtQtde->setText(QString::number(estado.Qtde()));
        EdtProc->setText(QString::number(estado.Processados()));
        EdtDisponivel->setText(QString::number(estado.Disponivel()));
    }
    CbNaturezaOper->clear();
    CbNaturezaOper->addItems(estado.naturezas());
    // Index -1 leaves no nature chosen after each consultation, so the user must pick one.
    CbNaturezaOper->setCurrentIndex(-1);
    // The combo box and the confirm button are enabled only when at least one row is still
    // unprocessed.
    CbNaturezaOper->setEnabled(estado.podeConfirmar());
    BtnConfirmar->setEnabled(estado.podeConfirmar());
}

QList<TLinhaRessuprimento> TFrmZurazEdidivuTransferencia::linhasNaOrdemDaGrade() const
{
    QList<TLinhaRessuprimento> linhas;
    // Ressuprimento and Filial are read as integers, and ZurazEdidivu as text: the processed
    // marker, or empty.
    for (int i = 0; i < vgCdsRetorno->QuantidadeLinhas(); ++i)
        linhas.append({vgCdsRetorno->Valor(i, u"Ressuprimento").toLongLong(),
                       vgCdsRetorno->Valor(i, u"Filial").toLongLong(),
                       vgCdsRetorno->Valor(i, u"ZurazEdidivu").toString()});
    return linhas;
}

void TFrmZurazEdidivuTransferencia::executarRequisicao(const std::function<void()> &requisicao)
{
    // The request waits in a local event loop: the window must neither take
    // another action nor go away until it returns.
    vgEmRequisicao = true;
    // QPointer becomes null if the focused widget is destroyed while the loop runs, so the focus
    // is restored only to a widget that still exists.
    const QPointer<QWidget> foco = focusWidget();
    // Disabling the window also disables every child, so nothing can be clicked during the wait.
    setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The guard also runs when the request throws, so a failure never leaves the window disabled,
    // the cursor waiting or the flag set.
    const auto liberar = qScopeGuard([&] {
        QApplication::restoreOverrideCursor();
        setEnabled(true);
        if (foco && foco->isEnabled())
            foco->setFocus();
        vgEmRequisicao = false;
    });
    requisicao();
}

void TFrmZurazEdidivuTransferencia::executarBotao(const std::function<void()> &acao)
{
    try {
        // Abortar is caught before Erro, so a deliberate stop shows nothing.
        acao();
    } catch (const Abortar &) {
        // ended on purpose; nothing to show
    } catch (const Erro &erro) {
        MostrarErroAplicacao(erro.mensagem());
    }
}

void TFrmZurazEdidivuTransferencia::closeEvent(QCloseEvent *evento)
{
    if (vgEmRequisicao) {
        // Ignoring the event keeps the window open while the request is still waiting.
        evento->ignore();
        return;
    }
    TfrmPadrao::closeEvent(evento);
}

void TFrmZurazEdidivuTransferencia::done(int resultado)
{
    // Requests to finish the dialog, Escape among them, are dropped while a request runs.
    if (!vgEmRequisicao)
        TfrmPadrao::done(resultado);
}
