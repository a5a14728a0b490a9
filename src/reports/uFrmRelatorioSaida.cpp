/*
 * Builds and runs the outbound-order report window: a header of order fields and two tabs listing
 * the order's items and its volumes, with totals. Typing a code clears the shown data. Finishing
 * the edit, or Pesquisar, loads the order through CarregarSaida into vgSaida, and preencherTela
 * then fills the screen. Whether vgSaida is held decides the shortcuts and the cancel button,
 * through definirAtalhosDoEstado. vgVolumeUtilCaixa comes from the box type of the client's route
 * and feeds the colour rule of the item list.
 */
#include "uFrmRelatorioSaida.h"

#include "uAlerta.h"
#include "uCodigosFuncao.h"
#include "uFrmAguarde.h"
#include "uFrmRelatorioSaidaApoio.h"
#include "uFuncoes.h"
#include "uModeloPacote.h"
#include "uPrompt.h"
#include "uRelatorioSaidaCalculos.h"
#include "uTCaixaTipo.h"
#include "uTCliente.h"
#include "uTHistorico.h"
#include "uTRota.h"
#include "uTSaida.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QScopedValueRollback>
#include <QVBoxLayout>

using namespace RelatorioSaida;

namespace {

// Whole-number quantity format with thousands grouping, shared by the quantity columns of both
// lists.
const QString FormatoQuantidade = QStringLiteral("###,###,###,###0");

// Shown only after the first question is answered yes.
const QString TextoConfirmacaoCancelamento = QStringLiteral(
    "Este procedimento irá CANCELAR TODOS OS VOLUMES desta Saída.\r\rPara confirmar clique em SIM\rPara sair clique "
    "em NÃO\r\rObs: VOLUME(S) em EXPEDIÇÃO deverão ser encaminhados \rpara ÁREA DE ESPERA, demais volte para "
    "endereço de \rOrigem(ou INVENTARIAR)");

} // namespace

TfrmRelatorioSaida::TfrmRelatorioSaida(const TContextoLogin &contexto, QWidget *parent) : TfrmPadrao(contexto, parent)
{
    setWindowTitle(QStringLiteral("Relatório Saída"));
    // Must run first: configurarListas needs cdsItens and cdsVolumes, and LimparCampos needs the
    // labels and fields created here.
    criarTela();
    configurarListas();
    // Sets the empty-state label texts, the disabled cancel button and the search-only shortcuts.
    LimparCampos();
    pgcSaida->setCurrentWidget(tbsItens);
    edtCodigoSaida->setFocus();
}

TfrmRelatorioSaida::~TfrmRelatorioSaida() = default;

void TfrmRelatorioSaida::criarTela()
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(criarCabecalho());

    // Created before the tab builders, which parent their pages to pgcSaida.
    pgcSaida = new QTabWidget(this);
    criarAbaItens();
    criarAbaVolumes();
    layout->addWidget(pgcSaida, 1);

    setTabOrder(edtCodigoSaida, btnCancelarSaida);
    setTabOrder(btnCancelarSaida, pgcSaida);

    // Typing starts a new look-up: what was shown belongs to the old code.
    connect(edtCodigoSaida, &QLineEdit::textEdited, this, [this] { limparDados(); });
    // editingFinished also fires when the field loses focus. Loading only with no order held means
    // that leaving an unedited field does not reload. A typed change has already reset vgSaida
    // through textEdited.
    connect(edtCodigoSaida, &QLineEdit::editingFinished, this, [this] {
        if (!vgSaida)
            CarregarSaida(edtCodigoSaida->text());
    });
    connect(btnCancelarSaida, &QPushButton::clicked, this, &TfrmRelatorioSaida::CancelarSaida);
    // A double click on a volume row goes to AbrirVolumeSelecionado, which emits abrirVolume.
    connect(dbgVolumes, &QTableView::doubleClicked, this, &TfrmRelatorioSaida::AbrirVolumeSelecionado);
}

QWidget *TfrmRelatorioSaida::criarCabecalho()
{
    using RelatorioSaidaTela::AdicionarCampo;
    auto *cabecalho = new QWidget(this);
    auto *campos = new QGridLayout(cabecalho);
    campos->setContentsMargins(0, 0, 0, 0);
    edtCodigoSaida = AdicionarCampo(campos, 0, 0, QStringLiteral("Cód. Saída"), 1, true);
    edtDataSaida = AdicionarCampo(campos, 0, 1, QStringLiteral("Dt. Saída"));
    // Two digits each for day, month and year, with '_' as the blank character.
    edtDataSaida->setInputMask(QStringLiteral("99/99/99;_"));
    edtDocumento = AdicionarCampo(campos, 0, 2, QStringLiteral("Nº Documento"));
    edtTipo = AdicionarCampo(campos, 0, 3, QStringLiteral("Tipo de Saída"));
    edtStatus = AdicionarCampo(campos, 0, 4, QStringLiteral("Status"));
    edtCodigoCliente = AdicionarCampo(campos, 1, 0, QStringLiteral("Cód. Cliente"));
    edtCliente = AdicionarCampo(campos, 1, 1, QStringLiteral("Cliente"), 2);
    edtCodigoRota = AdicionarCampo(campos, 1, 3, QStringLiteral("Cód. Rota"));
    edtCarga = AdicionarCampo(campos, 1, 4, QStringLiteral("Nº Carga"));
    btnCancelarSaida = new QPushButton(QStringLiteral("Cancelar Saída"), cabecalho);
    // Row 3, column 5: below and to the right of the two field rows.
    campos->addWidget(btnCancelarSaida, 3, 5);
    // Only columns 1 and 2 grow with the window; the client name spans both.
    campos->setColumnStretch(1, 1);
    campos->setColumnStretch(2, 1);
    return cabecalho;
}

void TfrmRelatorioSaida::criarAbaItens()
{
    tbsItens = new QWidget(pgcSaida);
    auto *itens = new QVBoxLayout(tbsItens);
    // The model is parented to the window, not to the tab.
    cdsItens = new TModeloPacote(this);
    // The pair links the calculated Endereco column to nmEndereco for the item grid's sorting.
    dbgItens = RelatorioSaidaTela::CriarGradeOrdenavel(tbsItens, cdsItens,
                                                       {{QStringLiteral("Endereco"), QStringLiteral("nmEndereco")}});
    itens->addWidget(dbgItens, 1);
    auto *totaisItens = new QHBoxLayout;
    totaisItens->setSpacing(24);
    lblItens = new QLabel(tbsItens);
    lblSolicitado = new QLabel(tbsItens);
    lblAtendido = new QLabel(tbsItens);
    lblEficiencia = new QLabel(tbsItens);
    for (QLabel *rotulo : {lblItens, lblSolicitado, lblAtendido, lblEficiencia})
        totaisItens->addWidget(rotulo);
    totaisItens->addStretch();
    itens->addLayout(totaisItens);
    // The item tab's legend is created with true; the volume tab has none.
    itens->addWidget(RelatorioSaidaTela::CriarLegenda(tbsItens, true));
    pgcSaida->addTab(tbsItens, QStringLiteral("Itens"));
}

void TfrmRelatorioSaida::criarAbaVolumes()
{
    tbsVolumes = new QWidget(pgcSaida);
    auto *volumes = new QVBoxLayout(tbsVolumes);
    cdsVolumes = new TModeloPacote(this);
    // The volume grid gets no column mapping: all its columns come straight from the package.
    dbgVolumes = RelatorioSaidaTela::CriarGradeOrdenavel(tbsVolumes, cdsVolumes);
    volumes->addWidget(dbgVolumes, 1);
    auto *totaisVolumes = new QHBoxLayout;
    totaisVolumes->setSpacing(24);
    lblTotalVolumes = new QLabel(tbsVolumes);
    lblTotalPeso = new QLabel(tbsVolumes);
    totaisVolumes->addWidget(lblTotalVolumes);
    totaisVolumes->addWidget(lblTotalPeso);
    totaisVolumes->addStretch();
    volumes->addLayout(totaisVolumes);
    pgcSaida->addTab(tbsVolumes, QStringLiteral("Volumes"));
}

void TfrmRelatorioSaida::configurarListas()
{
    // Each row is masked with its own endMascaraPicking column, not with a single parameter.
    cdsItens->AdicionarCampoCalculado(
        QStringLiteral("Endereco"), TipoCampo::Texto, [](const TPacoteDados::Linha &linha) -> QVariant {
            return AplicarMascaraEndereco(linha.texto(u"nmEndereco"), linha.texto(u"endMascaraPicking"));
        });
    cdsItens->DefinirColunas({QStringLiteral("cdProduto"), QStringLiteral("nmProduto"), QStringLiteral("Endereco"),
                              QStringLiteral("qtSolicitada"), QStringLiteral("qtAtendida"),
                              QStringLiteral("qtEmbalagem"), QStringLiteral("Volume"), QStringLiteral("Peso")});
    cdsItens->DefinirRotulo(QStringLiteral("cdProduto"), QStringLiteral("Código"));
    cdsItens->DefinirRotulo(QStringLiteral("nmProduto"), QStringLiteral("Produto"));
    cdsItens->DefinirRotulo(QStringLiteral("Endereco"), QStringLiteral("Endereço"));
    cdsItens->DefinirRotulo(QStringLiteral("qtSolicitada"), QStringLiteral("Qt. Solicitada"));
    cdsItens->DefinirRotulo(QStringLiteral("qtAtendida"), QStringLiteral("Qt. Atendida"));
    cdsItens->DefinirRotulo(QStringLiteral("qtEmbalagem"), QStringLiteral("Embalagem"));
    cdsItens->DefinirRotulo(QStringLiteral("Volume"), QStringLiteral("Volume (cm3)"));
    cdsItens->DefinirRotulo(QStringLiteral("Peso"), QStringLiteral("Peso(Kg)"));
    for (const QString &campo :
         {QStringLiteral("qtSolicitada"), QStringLiteral("qtAtendida"), QStringLiteral("qtEmbalagem")})
        cdsItens->DefinirFormato(campo, FormatoQuantidade);
    cdsItens->DefinirFormato(QStringLiteral("Peso"), QStringLiteral("####0.000"));
    // The lambda reads vgVolumeUtilCaixa whenever colours are taken, so the value set later by
    // preencherCliente applies without reconfiguring.
    cdsItens->DefinirCores(CoresDosItens([this] { return vgVolumeUtilCaixa; }));

    cdsVolumes->AdicionarCampoCalculado(
        QStringLiteral("Eficiencia"), TipoCampo::Decimal, [](const TPacoteDados::Linha &linha) -> QVariant {
            // Per-volume efficiency from that row's requested and served quantities.
            return Eficiencia(linha.inteiro64(u"qtSolicitada"), linha.inteiro64(u"qtAtendida"));
        });
    cdsVolumes->DefinirColunas({QStringLiteral("cdVolume"), QStringLiteral("nrVolume"),
                                QStringLiteral("nmVolumeStatus"), QStringLiteral("nmCaixaTipo"),
                                QStringLiteral("cdCaixa"), QStringLiteral("qtItens"), QStringLiteral("qtSolicitada"),
                                QStringLiteral("qtAtendida"), QStringLiteral("Eficiencia"), QStringLiteral("Peso")});
    cdsVolumes->DefinirRotulo(QStringLiteral("cdVolume"), QStringLiteral("Código"));
    cdsVolumes->DefinirRotulo(QStringLiteral("nrVolume"), QStringLiteral("Nº Volume"));
    cdsVolumes->DefinirRotulo(QStringLiteral("nmVolumeStatus"), QStringLiteral("Status"));
    cdsVolumes->DefinirRotulo(QStringLiteral("nmCaixaTipo"), QStringLiteral("Tipo de Caixa"));
    cdsVolumes->DefinirRotulo(QStringLiteral("cdCaixa"), QStringLiteral("Cód. Caixa"));
    cdsVolumes->DefinirRotulo(QStringLiteral("qtItens"), QStringLiteral("Itens"));
    cdsVolumes->DefinirRotulo(QStringLiteral("qtSolicitada"), QStringLiteral("Qt. Solicitada"));
    cdsVolumes->DefinirRotulo(QStringLiteral("qtAtendida"), QStringLiteral("Qt. Atendida"));
    cdsVolumes->DefinirRotulo(QStringLiteral("Eficiencia"), QStringLiteral("Eficiência (%)"));
    cdsVolumes->DefinirRotulo(QStringLiteral("Peso"), QStringLiteral("Peso (Kg)"));
    for (const QString &campo :
         {QStringLiteral("qtItens"), QStringLiteral("qtSolicitada"), QStringLiteral("qtAtendida")})
        cdsVolumes->DefinirFormato(campo, FormatoQuantidade);
    // A volume without a box shows no box code rather than a box 0.
    cdsVolumes->DefinirFormato(QStringLiteral("cdCaixa"), QStringLiteral("0;-0;\"\""));
    cdsVolumes->DefinirFormato(QStringLiteral("Peso"), QStringLiteral("###,###0.000"));
    cdsVolumes->DefinirFormato(QStringLiteral("Eficiencia"), QStringLiteral("###,##0.00"));
}

void TfrmRelatorioSaida::DesabilitarEdicao()
{
    // The base class step runs first; the state's shortcuts are then set again on top of it.
    TfrmPadrao::DesabilitarEdicao();
    definirAtalhosDoEstado();
}

void TfrmRelatorioSaida::definirAtalhosDoEstado()
{
    // With an order held, delete and export are offered; with none, only search.
    if (vgSaida)
        DefinirAtalhos({TAtalho::aExcluir, TAtalho::aExportar});
    else
        DefinirAtalhos({TAtalho::aPesquisar});
}

void TfrmRelatorioSaida::LimparCampos()
{
    limparDados();
    // Unlike limparDados, this also clears the code. That lets typing clear the data while keeping
    // the typed text.
    edtCodigoSaida->clear();
}

void TfrmRelatorioSaida::limparDados()
{
    for (QLineEdit *campo :
         {edtDataSaida, edtDocumento, edtCodigoCliente, edtCliente, edtTipo, edtStatus, edtCodigoRota, edtCarga})
        campo->clear();
    cdsItens->Fechar();
    cdsVolumes->Fechar();
    lblItens->setText(QStringLiteral("Itens: "));
    lblSolicitado->setText(QStringLiteral("Solicitado: "));
    lblAtendido->setText(QStringLiteral("Atendido: "));
    lblEficiencia->setText(QStringLiteral("Eficiência: "));
    lblTotalVolumes->setText(QStringLiteral("Volumes: "));
    lblTotalPeso->setText(QStringLiteral("Peso Total: "));
    // Dropping the order is what puts the window back in its empty state for the cancel button and
    // the shortcuts.
    vgSaida.reset();
    vgVolumeUtilCaixa.reset();
    btnCancelarSaida->setEnabled(false);
    definirAtalhosDoEstado();
}

void TfrmRelatorioSaida::CarregarSaida(const QString &texto)
{
    // Disabling the windows while the wait window is up takes the focus
    // from the code field, which would ask for the same order again.
    if (vgCarregando)
        return;
    // Spaces and non-digits are dropped: "12-34" becomes "1234".
    const QString digitos = ManterDigitos(RemoverEspacos(texto));
    // Text without any digits does nothing.
    if (digitos.isEmpty())
        return;
    bool numero = false;
    const qint64 codigo = digitos.toLongLong(&numero);
    if (!numero)
        MostrarMensagem(QStringLiteral("Código da Saída(%1) inválido!").arg(digitos));

    // vgCarregando stays true until this method leaves, including when it leaves by an exception.
    // A re-entry caused by the focus change then stops at the guard above.
    const QScopedValueRollback carregando(vgCarregando, true);
    // The wait window lives until the end of the method.
    TAguarde aguarde;
    // Cleared before the fetch, so a PegarSaida that throws leaves the window empty with no order
    // held.
    limparDados();
    vgSaida = TSaida::PegarSaida(codigo);
    // The field is rewritten with the parsed number: "0012" shows "12".
    edtCodigoSaida->setText(QString::number(codigo));
    preencherTela();
}

void TfrmRelatorioSaida::preencherTela()
{
    edtDataSaida->setText(FormatarDataHora(vgSaida->Data(), QStringLiteral("dd/mm/yy")));
    edtDocumento->setText(vgSaida->Documento());
    edtTipo->setText(vgSaida->Tipo().Nome());
    edtStatus->setText(vgSaida->Status().Nome());
    preencherCliente();
    // A load code of 0 or less is shown as an empty field.
    edtCarga->setText(vgSaida->CodigoCarga() > 0 ? QString::number(vgSaida->CodigoCarga()) : QString());

    cdsItens->Carregar(vgSaida->ListarItens());
    // The grid sums are converted to qint64 for the total texts and the efficiency.
    const auto solicitado = qint64(cdsItens->Somar(u"qtSolicitada"));
    const auto atendido = qint64(cdsItens->Somar(u"qtAtendida"));
    lblItens->setText(QStringLiteral("Itens: ") + QString::number(cdsItens->QuantidadeLinhas()));
    lblSolicitado->setText(TextoQuantidade(QStringLiteral("Solicitado: "), solicitado));
    lblAtendido->setText(TextoQuantidade(QStringLiteral("Atendido: "), atendido));
    lblEficiencia->setText(TextoEficiencia(solicitado, atendido));
    // Columns are resized after the data is in, so widths fit the loaded values.
    dbgItens->resizeColumnsToContents();

    cdsVolumes->Carregar(vgSaida->ListarVolumes());
    lblTotalVolumes->setText(QStringLiteral("Volumes: ") + QString::number(cdsVolumes->QuantidadeLinhas()));
    lblTotalPeso->setText(TextoPeso(QStringLiteral("Peso Total: "), cdsVolumes->Somar(u"Peso")));
    dbgVolumes->resizeColumnsToContents();

    // The cancel button and the delete and export shortcuts become available only once the screen
    // is filled.
    btnCancelarSaida->setEnabled(true);
    definirAtalhosDoEstado();
}

// The client, its route and the route's box type are only shown: one that
// is hidden or no longer registered leaves its fields empty and the Volume
// column without the grey rule, instead of stopping the report.
void TfrmRelatorioSaida::preencherCliente()
{
    // Reset first, so that an early return leaves no value from the previous order.
    vgVolumeUtilCaixa.reset();
    const TClienteDaSaida dados = ClienteDaSaida(*vgSaida);
    edtCodigoCliente->setText(dados.codigo);
    edtCliente->setText(dados.nome);
    TCliente *cliente = dados.cliente;
    // Without a client or with a route code of 0 or less, the route field stays as limparDados
    // left it, empty.
    if (!cliente || cliente->CodigoRota() <= 0)
        return;
    edtCodigoRota->setText(QString::number(cliente->CodigoRota()));
    TRota *rota = LerSeCadastrado([cliente] { return cliente->Rota(); });
    // The box type is read only when the route was read.
    TCaixaTipo *tipo = rota ? LerSeCadastrado([rota] { return rota->TipoCaixa(); }) : nullptr;
    if (tipo)
        vgVolumeUtilCaixa = RelatorioSaida::VolumeUtilCaixa(tipo->Volume(), tipo->Aproveitamento());
}

void TfrmRelatorioSaida::Pesquisar()
{
    // With an order already shown, the search action does nothing; a new code has to be typed
    // first.
    if (!vgSaida)
        CarregarSaida(edtCodigoSaida->text());
}

void TfrmRelatorioSaida::Exportar()
{
    // Exports the list of the tab in view: volumes when the Volumes tab is current, items
    // otherwise.
    const TModeloPacote *lista = pgcSaida->currentWidget() == tbsVolumes ? cdsVolumes : cdsItens;
    // A closed or empty list exports nothing.
    if (lista->Aberto() && !lista->Vazio())
        ExportarPlanilha(*lista);
}

void TfrmRelatorioSaida::ExcluirRegistro()
{
    // The delete action is offered only with an order on screen.
    if (!vgSaida)
        throw Abortar();
    // The right is checked before the delete is attempted.
    ValidarPermissao(CodigoFuncao::ExcluirSaida);
    TSaida::Excluir(vgSaida->Codigo(), *vgHistorico);
}

void TfrmRelatorioSaida::CancelarSaida()
{
    if (!vgSaida)
        return;
    // The right is checked before either question is asked.
    ValidarPermissao(CodigoFuncao::CancelarSaida);
    TPrompt &prompt = TPrompt::Atual();
    if (!prompt.Perguntar(QStringLiteral("Deseja CANCELAR esta Saída?"), QStringLiteral("Cancelar"),
                          TPrompt::Icone::Aviso, TPrompt::Padrao::Nao))
        return;
    // The alert sounds between the two questions, before the detailed warning.
    TocarAlerta();
    if (!prompt.Perguntar(TextoConfirmacaoCancelamento, QStringLiteral("Confirmação"), TPrompt::Icone::Aviso,
                          TPrompt::Padrao::Nao))
        return;
    {
        // The wait window closes at the end of this block, before the log entry and the success
        // message.
        TAguarde aguarde;
        // Called right before Cancelar, which receives *vgHistorico.
        PrepararHistorico();
        try {
            vgSaida->Cancelar(*vgHistorico);
        } catch (const ErroIntegracaoERP &) {
            // The volumes are cancelled; only the hand-over failed. The
            // screen shows what was stored before the message is shown.
            preencherTela();
            throw;
        }
        // The screen is refilled from the held order, so status and volumes show the cancellation.
        preencherTela();
    }
    RegistrarInfo(QStringLiteral("Saída %1 cancelada.").arg(vgSaida->Codigo()));
    prompt.Mensagem(QStringLiteral("Cancelamento realizado com sucesso!"), QStringLiteral("Sucesso"),
                    TPrompt::Icone::Informacao);
}

void TfrmRelatorioSaida::AbrirVolumeSelecionado()
{
    const QModelIndex atual = dbgVolumes->currentIndex();
    if (cdsVolumes->Vazio() || !atual.isValid())
        return;
    // The current row's cdVolume is emitted as qint64; the window that opens the volume report
    // receives it.
    emit abrirVolume(cdsVolumes->Valor(atual.row(), u"cdVolume").toLongLong());
}
