/*
 * Window that shows one outbound volume: its header fields, an items tab with totals, efficiency
 * and weights, a history tab, and an expedition tab with the box code and seals. It also cancels
 * the volume. The loaded volume is held in vgVolume. limparDados empties everything except the
 * typed code and drops the volume; CarregarVolume fetches a volume and preencherTela fills all
 * three tabs from it; CancelarVolume records the cancellation and fills the screen again. The
 * cancel button is enabled only once a volume has been fully shown.
 */
#include "uFrmRelatorioSaidaVolume.h"

#include "uCodigosFuncao.h"
#include "uFrmAguarde.h"
#include "uFrmRelatorioSaidaApoio.h"
#include "uFuncoes.h"
#include "uModeloPacote.h"
#include "uPrompt.h"
#include "uRelatorioSaidaCalculos.h"
#include "uTHistorico.h"
#include "uTSaidaVolume.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QScopedValueRollback>
#include <QVBoxLayout>

using namespace RelatorioSaida;

namespace {

const QString FormatoQuantidade = QStringLiteral("###,###,###,###0");

// Stock type of a storage address: the origin shown is the address itself.
constexpr int EstoqueEndereco = 4;

} // namespace

TfrmRelatorioSaidaVolume::TfrmRelatorioSaidaVolume(const TContextoLogin &contexto, QWidget *parent)
    : TfrmPadrao(contexto, parent)
{
    setWindowTitle(QStringLiteral("Relatório de Saida - Volume"));
    // The widgets must exist before configurarListas defines the lists' columns, and LimparCampos
    // comes last because it writes the labels and closes the lists.
    criarTela();
    configurarListas();
    LimparCampos();
    pgcVolume->setCurrentWidget(tbsItens);
    edtCodigoVolume->setFocus();
}

TfrmRelatorioSaidaVolume::~TfrmRelatorioSaidaVolume() = default;

void TfrmRelatorioSaidaVolume::criarTela()
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(criarCabecalho());

    pgcVolume = new QTabWidget(this);
    criarAbaItens();
    criarAbaHistorico();
    criarAbaExpedicao();
    layout->addWidget(pgcVolume, 1);

    // Tab goes from the code to the cancel button and then to the tabs; the read-only fields are
    // ClickFocus and stay out of the order.
    setTabOrder(edtCodigoVolume, btnCancelarVolume);
    setTabOrder(btnCancelarVolume, pgcVolume);

    // Typing starts a new look-up: what was shown belongs to the old code.
    connect(edtCodigoVolume, &QLineEdit::textEdited, this, [this] { limparDados(); });
    // editingFinished fires on Enter or on leaving the field, and loads only when no volume is
    // held. textEdited reacts only to the user, so the setText in CarregarVolume does not clear
    // the screen.
    connect(edtCodigoVolume, &QLineEdit::editingFinished, this, [this] {
        if (!vgVolume)
            CarregarVolume(edtCodigoVolume->text());
    });
    connect(btnCancelarVolume, &QPushButton::clicked, this, &TfrmRelatorioSaidaVolume::CancelarVolume);
}

QWidget *TfrmRelatorioSaidaVolume::criarCabecalho()
{
    using RelatorioSaidaTela::AdicionarCampo;
    auto *cabecalho = new QWidget(this);
    auto *campos = new QGridLayout(cabecalho);
    campos->setContentsMargins(0, 0, 0, 0);
    // The code is the only editable field in the header.
    edtCodigoVolume = AdicionarCampo(campos, 0, 0, QStringLiteral("Cód. Volume"), 1, true);
    edtCodigoSaida = AdicionarCampo(campos, 0, 1, QStringLiteral("Cód. Saída"));
    edtDataSaida = AdicionarCampo(campos, 0, 2, QStringLiteral("Dt. Saída"));
    edtDataSaida->setInputMask(QStringLiteral("99/99/99;_"));
    edtDocumento = AdicionarCampo(campos, 0, 3, QStringLiteral("Nº Documento"));
    edtNumeroVolume = AdicionarCampo(campos, 0, 4, QStringLiteral("Nº Volume"));
    edtStatus = AdicionarCampo(campos, 1, 0, QStringLiteral("Status"));
    edtTipoCaixa = AdicionarCampo(campos, 1, 1, QStringLiteral("Tipo de Caixa"));
    edtCodigoCliente = AdicionarCampo(campos, 1, 2, QStringLiteral("Cód. Cliente"));
    // The client name spans columns 3 and 4.
    edtCliente = AdicionarCampo(campos, 1, 3, QStringLiteral("Cliente"), 2);
    btnCancelarVolume = new QPushButton(QStringLiteral("Cancelar Volume"), cabecalho);
    // Grid row 3 is the field row of the second logical line, because AdicionarCampo uses two grid
    // rows per line; column 5 sits to the right of the client field.
    campos->addWidget(btnCancelarVolume, 3, 5);
    campos->setColumnStretch(1, 1);
    campos->setColumnStretch(3, 1);
    campos->setColumnStretch(4, 1);
    return cabecalho;
}

void TfrmRelatorioSaidaVolume::criarAbaItens()
{
    tbsItens = new QWidget(pgcVolume);
    auto *itens = new QVBoxLayout(tbsItens);
    cdsItens = new TModeloPacote(this);
    // Sorting by the calculated "Endereco" column uses nmEndereco, the stored value, instead of
    // the formatted text.
    dbgItens = RelatorioSaidaTela::CriarGradeOrdenavel(tbsItens, cdsItens,
                                                       {{QStringLiteral("Endereco"), QStringLiteral("nmEndereco")}});
    itens->addWidget(dbgItens, 1);
    // Quantities on one line, weights on the next, so that neither is cut
    // short in a narrow window.
    auto *totais = new QHBoxLayout;
    totais->setSpacing(24);
    auto *pesos = new QHBoxLayout;
    pesos->setSpacing(24);
    lblItens = new QLabel(tbsItens);
    lblSolicitado = new QLabel(tbsItens);
    lblAtendido = new QLabel(tbsItens);
    lblEficiencia = new QLabel(tbsItens);
    lblPesoItens = new QLabel(tbsItens);
    lblPesoVolume = new QLabel(tbsItens);
    for (QLabel *rotulo : {lblItens, lblSolicitado, lblAtendido, lblEficiencia})
        totais->addWidget(rotulo);
    totais->addStretch();
    pesos->addWidget(lblPesoItens);
    pesos->addWidget(lblPesoVolume);
    pesos->addStretch();
    itens->addLayout(totais);
    itens->addLayout(pesos);
    // This legend has no grey entry.
    itens->addWidget(RelatorioSaidaTela::CriarLegenda(tbsItens, false));
    pgcVolume->addTab(tbsItens, QStringLiteral("Itens"));
}

void TfrmRelatorioSaidaVolume::criarAbaHistorico()
{
    tbsHistorico = new QWidget(pgcVolume);
    auto *historico = new QVBoxLayout(tbsHistorico);
    cdsHistorico = new TModeloPacote(this);
    // History rows keep their loaded order: the grid is not sortable.
    dbgHistorico = RelatorioSaidaTela::CriarGrade(tbsHistorico, cdsHistorico);
    historico->addWidget(dbgHistorico);
    pgcVolume->addTab(tbsHistorico, QStringLiteral("Histórico"));
}

void TfrmRelatorioSaidaVolume::criarAbaExpedicao()
{
    using RelatorioSaidaTela::AdicionarCampo;
    tbsExpedicao = new QWidget(pgcVolume);
    auto *expedicao = new QGridLayout(tbsExpedicao);
    edtCodigoCaixa = AdicionarCampo(expedicao, 0, 0, QStringLiteral("Cód. Caixa"));
    cdsLacres = new TModeloPacote(this);
    dbgLacres = RelatorioSaidaTela::CriarGrade(tbsExpedicao, cdsLacres);
    // The seals grid goes in grid row 2, below the box code's caption row 0 and field row 1, and
    // spans both columns. Row 2 takes the spare height.
    expedicao->addWidget(dbgLacres, 2, 0, 1, 2);
    expedicao->setColumnStretch(1, 1);
    expedicao->setRowStretch(2, 1);
    pgcVolume->addTab(tbsExpedicao, QStringLiteral("Expedição"));
}

void TfrmRelatorioSaidaVolume::configurarListas()
{
    // The address column is calculated. When the stock type is EstoqueEndereco it shows nmEndereco
    // with endMascara applied; for any other type it shows the stock type's name.
    cdsItens->AdicionarCampoCalculado(
        QStringLiteral("Endereco"), TipoCampo::Texto, [](const TPacoteDados::Linha &linha) -> QVariant {
            if (linha.inteiro(u"cdEstoqueTipo") == EstoqueEndereco)
                return AplicarMascaraEndereco(linha.texto(u"nmEndereco"), linha.texto(u"endMascara"));
            return linha.texto(u"nmEstoqueTipo");
        });
    cdsItens->DefinirColunas({QStringLiteral("cdProduto"), QStringLiteral("nmProduto"), QStringLiteral("nmLote"),
                              QStringLiteral("dtVencimento"), QStringLiteral("qtSolicitada"),
                              QStringLiteral("qtAtendida"), QStringLiteral("Peso"), QStringLiteral("Endereco"),
                              QStringLiteral("NmUsuario")});
    cdsItens->DefinirRotulo(QStringLiteral("cdProduto"), QStringLiteral("Código"));
    cdsItens->DefinirRotulo(QStringLiteral("nmProduto"), QStringLiteral("Produto"));
    cdsItens->DefinirRotulo(QStringLiteral("nmLote"), QStringLiteral("Lote"));
    cdsItens->DefinirRotulo(QStringLiteral("dtVencimento"), QStringLiteral("Vencimento"));
    cdsItens->DefinirRotulo(QStringLiteral("qtSolicitada"), QStringLiteral("Qt. Solicitada"));
    cdsItens->DefinirRotulo(QStringLiteral("qtAtendida"), QStringLiteral("Qt. Atendida"));
    cdsItens->DefinirRotulo(QStringLiteral("Peso"), QStringLiteral("Peso (g)"));
    cdsItens->DefinirRotulo(QStringLiteral("Endereco"), QStringLiteral("Endereço Origem"));
    cdsItens->DefinirRotulo(QStringLiteral("NmUsuario"), QStringLiteral("Separador"));
    cdsItens->DefinirFormato(QStringLiteral("dtVencimento"), QStringLiteral("dd/mm/yy"));
    for (const QString &campo : {QStringLiteral("qtSolicitada"), QStringLiteral("qtAtendida"), QStringLiteral("Peso")})
        cdsItens->DefinirFormato(campo, FormatoQuantidade);
    cdsItens->DefinirCores(CoresDosItens());

    cdsHistorico->DefinirColunas({QStringLiteral("DataHora"), QStringLiteral("nmUsuario"), QStringLiteral("Observacao"),
                                  QStringLiteral("Estacao"), QStringLiteral("Modulo"), QStringLiteral("Versao")});
    cdsHistorico->DefinirRotulo(QStringLiteral("nmUsuario"), QStringLiteral("Usuário"));
    cdsHistorico->DefinirRotulo(QStringLiteral("Observacao"), QStringLiteral("Observação"));
    cdsHistorico->DefinirRotulo(QStringLiteral("Estacao"), QStringLiteral("Estação"));
    cdsHistorico->DefinirRotulo(QStringLiteral("Modulo"), QStringLiteral("Módulo"));
    cdsHistorico->DefinirRotulo(QStringLiteral("Versao"), QStringLiteral("Versão"));
    cdsHistorico->DefinirFormato(QStringLiteral("DataHora"), QStringLiteral("dd/mm/yy hh:nn:ss"));

    cdsLacres->DefinirColunas({QStringLiteral("nrLacre")});
    cdsLacres->DefinirRotulo(QStringLiteral("nrLacre"), QStringLiteral("Lacre"));
}

void TfrmRelatorioSaidaVolume::LimparCampos()
{
    // limparDados leaves the code alone for typing; a full clear also empties the code.
    limparDados();
    edtCodigoVolume->clear();
}

void TfrmRelatorioSaidaVolume::limparDados()
{
    // edtCodigoCaixa on the expedition tab is cleared too, but edtCodigoVolume is not, so text the
    // user is typing survives.
    for (QLineEdit *campo : {edtCodigoSaida, edtDataSaida, edtDocumento, edtNumeroVolume, edtStatus, edtTipoCaixa,
                             edtCodigoCliente, edtCliente, edtCodigoCaixa})
        campo->clear();
    cdsItens->Fechar();
    cdsLacres->Fechar();
    cdsHistorico->Fechar();
    // The labels keep their captions with no value, so the totals area keeps its layout.
    lblItens->setText(QStringLiteral("Itens: "));
    lblSolicitado->setText(QStringLiteral("Solicitado: "));
    lblAtendido->setText(QStringLiteral("Atendido: "));
    lblEficiencia->setText(QStringLiteral("Eficiência: "));
    lblPesoItens->setText(QStringLiteral("Peso Itens: "));
    lblPesoVolume->setText(QStringLiteral("Peso Volume: "));
    // With no volume held, the next editingFinished loads again, and the button is disabled
    // because there is nothing to cancel.
    vgVolume.reset();
    btnCancelarVolume->setEnabled(false);
}

void TfrmRelatorioSaidaVolume::CarregarVolume(const QString &texto)
{
    // Disabling the windows while the wait window is up takes the focus
    // from the code field, which would ask for the same volume again.
    if (vgCarregando)
        return;
    // Surrounding spaces are trimmed, and an empty code returns before anything is cleared.
    const QString codigo = texto.trimmed();
    if (codigo.isEmpty())
        return;

    // The rollback restores vgCarregando on every exit, including an exception from PegarVolume,
    // so a failed look-up does not block later ones. It is declared before aguarde, so it is
    // destroyed after it and the guard still holds while the wait window closes and the focus
    // returns.
    const QScopedValueRollback carregando(vgCarregando, true);
    TAguarde aguarde;
    // The screen is cleared before the fetch, so a failed look-up leaves it empty with no volume
    // held.
    limparDados();
    vgVolume = TSaidaVolume::PegarVolume(codigo);
    // The typed code, which may be a label code, is replaced by the volume's own code. setText
    // does not emit textEdited, so nothing is cleared.
    edtCodigoVolume->setText(QString::number(vgVolume->Codigo()));
    preencherTela();
}

// The order, client, status and box type are only shown: one that is no
// longer registered leaves its fields empty instead of stopping the report.
void TfrmRelatorioSaidaVolume::preencherTela()
{
    // The volume's own code and number are always shown; related records are read through
    // LerSeCadastrado.
    edtCodigoSaida->setText(QString::number(vgVolume->CodigoSaida()));
    edtNumeroVolume->setText(QString::number(vgVolume->Numero()));
    if (TSaida *saida = LerSeCadastrado([this] { return vgVolume->Saida(); })) {
        edtDataSaida->setText(FormatarDataHora(saida->Data(), QStringLiteral("dd/mm/yy")));
        edtDocumento->setText(saida->Documento());
        const TClienteDaSaida cliente = ClienteDaSaida(*saida);
        edtCodigoCliente->setText(cliente.codigo);
        edtCliente->setText(cliente.nome);
    }
    const TSaidaVolumeStatus *status = LerSeCadastrado([this] { return vgVolume->Status(); });
    edtStatus->setText(status ? status->Nome() : QString());
    const TCaixaTipo *tipo = LerSeCadastrado([this] { return vgVolume->TipoCaixa(); });
    edtTipoCaixa->setText(tipo ? tipo->Nome() : QString());

    cdsItens->Carregar(vgVolume->ListarItens());
    // The casts drop any fraction of the summed quantities, and the efficiency uses these
    // truncated totals.
    const auto solicitado = qint64(cdsItens->Somar(u"qtSolicitada"));
    const auto atendido = qint64(cdsItens->Somar(u"qtAtendida"));
    const double gramas = cdsItens->Somar(u"Peso");
    lblItens->setText(QStringLiteral("Itens: ") + QString::number(cdsItens->QuantidadeLinhas()));
    lblSolicitado->setText(TextoQuantidade(QStringLiteral("Solicitado: "), solicitado));
    lblAtendido->setText(TextoQuantidade(QStringLiteral("Atendido: "), atendido));
    lblEficiencia->setText(TextoEficiencia(solicitado, atendido));
    // The weight column is in grams and is shown in kilograms: 1500 g gives 1.5.
    lblPesoItens->setText(TextoPeso(QStringLiteral("Peso Itens: "), gramas / 1000.0));
    // The box type's weight is added to the items' grams before dividing; an unknown type adds 0.
    // Items of 1500 g in a box of 300 give 1.8.
    lblPesoVolume->setText(TextoPeso(QStringLiteral("Peso Volume: "), (gramas + (tipo ? tipo->Peso() : 0)) / 1000.0));
    dbgItens->resizeColumnsToContents();

    // A box code of 0 or less leaves the field empty.
    edtCodigoCaixa->setText(vgVolume->CodigoCaixa() > 0 ? QString::number(vgVolume->CodigoCaixa()).toUpper()
                                                        : QString());
    cdsLacres->Carregar(vgVolume->ListarLacres());
    cdsHistorico->Carregar(vgVolume->ListarHistorico());
    dbgHistorico->resizeColumnsToContents();

    // Enabled only after the whole screen is filled; if any step above throws, the button stays
    // disabled from limparDados.
    btnCancelarVolume->setEnabled(true);
}

void TfrmRelatorioSaidaVolume::CancelarVolume()
{
    // With no volume loaded, nothing happens.
    if (!vgVolume)
        return;
    ValidarPermissao(CodigoFuncao::CancelarVolume);
    TPrompt &prompt = TPrompt::Atual();
    // The default answer is No, so Enter alone does not cancel.
    if (!prompt.Perguntar(QStringLiteral("Deseja CANCELAR este Volume?"), QStringLiteral("Cancelar"),
                          TPrompt::Icone::Aviso, TPrompt::Padrao::Nao))
        return;
    // The warning depends on the status. EmExpedicao is tested first, so it gets the waiting-area
    // message even if it ranks at or above EmSeparacao; any other status from EmSeparacao up gets
    // the return-to-origin message; lower statuses get no warning.
    const int status = vgVolume->CodigoStatus();
    if (status == TSaidaVolumeStatus::EmExpedicao)
        prompt.Mensagem(QStringLiteral("Após CANCELAR este VOLUME os produtos deverão ser \rencaminhados para ÁREA DE "
                                       "ESPERA"),
                        QStringLiteral("ATENÇÃO!!!"), TPrompt::Icone::Aviso);
    else if (status >= TSaidaVolumeStatus::EmSeparacao)
        prompt.Mensagem(QStringLiteral("Após CANCELAR este VOLUME os produtos Separados e/ou Conferidos\rdeverão "
                                       "voltar para endereço de Origem(ou INVENTARIAR)"),
                        QStringLiteral("ATENÇÃO!!!"), TPrompt::Icone::Aviso);
    {
        // The inner scope closes the wait window before the success message is shown.
        TAguarde aguarde;
        // Prepared before vgHistorico is passed to RegistrarCancelamento.
        PrepararHistorico();
        try {
            vgVolume->RegistrarCancelamento(*vgHistorico, true);
        } catch (const ErroIntegracaoERP &) {
            // The volume is cancelled; only the hand-over failed. The screen
            // shows what was stored before the message is shown.
            preencherTela();
            // Rethrowing skips the log entry and the success message, so the error is what the
            // user sees.
            throw;
        }
        // Filling the screen again shows the stored result, such as the new status.
        preencherTela();
    }
    RegistrarInfo(QStringLiteral("Volume %1 cancelado.").arg(vgVolume->Codigo()));
    prompt.Mensagem(QStringLiteral("Cancelamento realizado com sucesso!"), QStringLiteral("Sucesso"),
                    TPrompt::Icone::Informacao);
}
