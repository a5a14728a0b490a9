/*
 * Window that shows one order: its header fields and its items from ListarItensZurazEdidivu, with
 * the requested, served and packaging quantities and the totals and efficiency. The order is held
 * in vgSaida. LimparCampos drops it and empties everything except the code; CarregarSaida loads an
 * order and fills the window; Enter in the code field starts the load while no order is held.
 * vgPreenchendo keeps the code field's change handler from clearing the screen while the program
 * writes the loaded code.
 */
#include "uFrmRelatorioSaidaZurazEdidivu.h"

#include "uFrmAguarde.h"
#include "uFrmRelatorioSaidaApoio.h"
#include "uFuncoes.h"
#include "uModeloPacote.h"
#include "uRelatorioSaidaCalculos.h"
#include "uTSaida.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

TfrmRelatorioSaidaZurazEdidivu::TfrmRelatorioSaidaZurazEdidivu(const TContextoLogin &contexto, QWidget *parent)
    : TfrmPadrao(contexto, parent)
{
    setWindowTitle(QStringLiteral("Relatório Saída - Cross Docking"));
    auto *layout = new QVBoxLayout(this);
    auto *campos = new QGridLayout;
    layout->addLayout(campos);
    using RelatorioSaidaTela::AdicionarCampo;
    // The code is the only editable field.
    edtCodigoSaida = AdicionarCampo(campos, 0, 0, QStringLiteral("Cód. Saída"), 1, true);
    edtCodigoSaida->setObjectName(QStringLiteral("edtCodigoSaida"));
    edtDataSaida = AdicionarCampo(campos, 0, 1, QStringLiteral("Dt. Saída"));
    edtDocumento = AdicionarCampo(campos, 0, 2, QStringLiteral("Nº Documento"));
    edtCodigoCliente = AdicionarCampo(campos, 0, 3, QStringLiteral("Cód. Cliente"));
    edtCliente = AdicionarCampo(campos, 0, 4, QStringLiteral("Cliente"));
    // Only the client name column takes the spare width.
    campos->setColumnStretch(4, 1);

    auto *grupo = new QGroupBox(QStringLiteral("Itens"), this);
    auto *dentro = new QVBoxLayout(grupo);
    cdsItens = new TModeloPacote(this);
    cdsItens->DefinirColunas({QStringLiteral("cdProduto"), QStringLiteral("nmProduto"), QStringLiteral("qtSolicitada"),
                              QStringLiteral("qtAtendida"), QStringLiteral("qtEmbalagem")});
    cdsItens->DefinirRotulo(QStringLiteral("cdProduto"), QStringLiteral("Código"));
    cdsItens->DefinirRotulo(QStringLiteral("nmProduto"), QStringLiteral("Produto"));
    cdsItens->DefinirRotulo(QStringLiteral("qtSolicitada"), QStringLiteral("Qt. Solicitada"));
    cdsItens->DefinirRotulo(QStringLiteral("qtAtendida"), QStringLiteral("Qt. Atendida"));
    cdsItens->DefinirRotulo(QStringLiteral("qtEmbalagem"), QStringLiteral("Embalagem"));
    for (const QString &quantidade :
         {QStringLiteral("qtSolicitada"), QStringLiteral("qtAtendida"), QStringLiteral("qtEmbalagem")})
        cdsItens->DefinirFormato(quantidade, QStringLiteral("###,###,###,###0"));
    cdsItens->DefinirCores(RelatorioSaida::CoresDosItens());
    // No ordenarPor map is given, so each title sorts by its own field.
    dbgItens = RelatorioSaidaTela::CriarGradeOrdenavel(grupo, cdsItens);
    dbgItens->setObjectName(QStringLiteral("dbgItens"));
    dentro->addWidget(dbgItens);
    auto *totais = new QHBoxLayout;
    lblItens = new QLabel(grupo);
    lblSolicitado = new QLabel(grupo);
    lblAtendido = new QLabel(grupo);
    lblEficiencia = new QLabel(grupo);
    for (QLabel *rotulo : {lblItens, lblSolicitado, lblAtendido, lblEficiencia})
        totais->addWidget(rotulo);
    totais->addStretch();
    dentro->addLayout(totais);
    // This legend has no grey entry.
    dentro->addWidget(RelatorioSaidaTela::CriarLegenda(grupo, false));
    layout->addWidget(grupo);

    // Typing another code clears what was shown for the last one.
    connect(edtCodigoSaida, &QLineEdit::textChanged, this, [this] {
        // textChanged also fires for the setText in CarregarSaida; the flag keeps that write from
        // dropping the order just loaded.
        if (!vgPreenchendo)
            LimparCampos();
    });
    resize(900, 560);
}

TfrmRelatorioSaidaZurazEdidivu::~TfrmRelatorioSaidaZurazEdidivu() = default;

void TfrmRelatorioSaidaZurazEdidivu::LimparCampos()
{
    vgSaida.reset();
    cdsItens->Fechar();
    // The code field is not cleared, so the text being typed stays.
    for (QLineEdit *edit : {edtDataSaida, edtDocumento, edtCodigoCliente, edtCliente})
        edit->clear();
    for (QLabel *rotulo : {lblItens, lblSolicitado, lblAtendido, lblEficiencia})
        rotulo->clear();
}

void TfrmRelatorioSaidaZurazEdidivu::CarregarSaida(const QString &pCodigo)
{
    // Spaces are removed and ManterDigitos is applied; an empty result returns before anything is
    // cleared.
    const QString codigo = ManterDigitos(RemoverEspacos(pCodigo));
    if (codigo.isEmpty())
        return;
    TAguarde aguarde;
    // Clearing before the fetch means a failed load leaves an empty screen with no order held, so
    // the next Enter tries again.
    LimparCampos();
    // QString::toLongLong gives 0 when the text does not fit a qint64.
    vgSaida = TSaida::PegarSaida(codigo.toLongLong());
    // The flag is raised only around the write of the code, which textChanged reacts to.
    vgPreenchendo = true;
    edtCodigoSaida->setText(QString::number(vgSaida->Codigo()));
    vgPreenchendo = false;
    // This formats with Qt's own date pattern, where MM is the month.
    edtDataSaida->setText(vgSaida->Data().toString(QStringLiteral("dd/MM/yy")));
    edtDocumento->setText(vgSaida->Documento());
    const RelatorioSaida::TClienteDaSaida cliente = RelatorioSaida::ClienteDaSaida(*vgSaida);
    edtCodigoCliente->setText(cliente.codigo);
    edtCliente->setText(cliente.nome);
    cdsItens->Carregar(vgSaida->ListarItensZurazEdidivu());
    dbgItens->resizeColumnsToContents();
    // The casts drop any fraction, and the efficiency is computed from these truncated totals.
    const auto solicitado = qint64(cdsItens->Somar(u"qtSolicitada"));
    const auto atendido = qint64(cdsItens->Somar(u"qtAtendida"));
    lblItens->setText(QStringLiteral("Itens: ") + QString::number(cdsItens->QuantidadeLinhas()));
    lblSolicitado->setText(RelatorioSaida::TextoQuantidade(QStringLiteral("Solicitado: "), solicitado));
    lblAtendido->setText(RelatorioSaida::TextoQuantidade(QStringLiteral("Atendido: "), atendido));
    lblEficiencia->setText(RelatorioSaida::TextoEficiencia(solicitado, atendido));
    // Shortcuts are set only at the end of a load that got this far.
    DefinirAtalhos({TAtalho::aExcluir});
}

bool TfrmRelatorioSaidaZurazEdidivu::TeclaAntesDosControles(QKeyEvent *evento)
{
    // Leaving the code with Enter loads the order typed.
    if ((evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) && focusWidget() == edtCodigoSaida
        && !vgSaida) {
        // After the load the focus moves on. With an order held, Enter skips this branch and goes
        // to TfrmPadrao's handling.
        CarregarSaida(edtCodigoSaida->text());
        focusNextChild();
        return true;
    }
    // Every other key goes to the base class.
    return TfrmPadrao::TeclaAntesDosControles(evento);
}
