/*
 * Window that, for one product chosen by typed code or through the product search dialog, lists
 * the orders returned by TSaida::RelatorioAtendimentoZurazEdidivu, with the requested and served
 * quantities and three totals. The chosen product is held in vgProduto. Whether it is set decides
 * if Enter loads a product or only moves the focus on, and if Pesquisar first loads from the code.
 * Editing the code clears the product, the list and the totals; vgPreenchendo suppresses that
 * clearing while the program itself writes the code. EscolherProduto loads a product and then
 * calls Pesquisar, which fills the list from it.
 */
#include "uFrmRelatorioSaidaAtendimentoZurazEdidivu.h"

#include "uFrmProdutoPesquisar.h"
#include "uFrmRelatorioSaidaApoio.h"
#include "uFuncoes.h"
#include "uModeloPacote.h"
#include "uRelatorioSaidaCalculos.h"
#include "uTProduto.h"
#include "uTSaida.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

TfrmRelatorioSaidaAtendimentoZurazEdidivu::TfrmRelatorioSaidaAtendimentoZurazEdidivu(const TContextoLogin &contexto,
                                                                                     QWidget *parent)
    : TfrmPadrao(contexto, parent)
{
    setWindowTitle(QStringLiteral("Consultar Atendimento"));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(criarCampos());
    layout->addWidget(criarGrupoSaidas());

    // textChanged also fires for program writes, so EscolherProduto raises vgPreenchendo around
    // its setText; without the flag the product just loaded would be dropped at once.
    connect(edtCodigo, &QLineEdit::textChanged, this, [this] {
        if (!vgPreenchendo)
            LimparProduto();
    });
    connect(btnPesquisar, &QPushButton::clicked, this, &TfrmRelatorioSaidaAtendimentoZurazEdidivu::PesquisarProduto);
    resize(820, 520);
}

QGridLayout *TfrmRelatorioSaidaAtendimentoZurazEdidivu::criarCampos()
{
    auto *campos = new QGridLayout;
    edtCodigo = new QLineEdit(this);
    edtCodigo->setObjectName(QStringLiteral("edtCodigo"));
    btnPesquisar = new QPushButton(QStringLiteral("..."), this);
    btnPesquisar->setFixedWidth(32);
    // Without auto-default, Enter in the window does not press the search button; Enter in the
    // code field is handled by TeclaAntesDosControles instead.
    btnPesquisar->setAutoDefault(false);
    edtProduto = new QLineEdit(this);
    edtProduto->setReadOnly(true);
    // The name is only displayed, so Tab skips it.
    edtProduto->setFocusPolicy(Qt::NoFocus);
    campos->addWidget(new QLabel(QStringLiteral("Código"), this), 0, 0);
    campos->addWidget(new QLabel(QStringLiteral("Produto"), this), 0, 2);
    campos->addWidget(edtCodigo, 1, 0);
    campos->addWidget(btnPesquisar, 1, 1);
    campos->addWidget(edtProduto, 1, 2);
    // Only the name column takes the spare width, so the code field and the 32-pixel button keep
    // their sizes.
    campos->setColumnStretch(2, 1);
    return campos;
}

QGroupBox *TfrmRelatorioSaidaAtendimentoZurazEdidivu::criarGrupoSaidas()
{
    auto *grupo = new QGroupBox(QStringLiteral("Saídas"), this);
    auto *dentro = new QVBoxLayout(grupo);
    cdsSaidas = new TModeloPacote(this);
    cdsSaidas->DefinirColunas({QStringLiteral("cdCliente"), QStringLiteral("nmCliente"), QStringLiteral("cdSaida"),
                               QStringLiteral("dtSaida"), QStringLiteral("qtSolicitada"),
                               QStringLiteral("qtAtendida")});
    cdsSaidas->DefinirRotulo(QStringLiteral("cdCliente"), QStringLiteral("Cód. Cliente"));
    cdsSaidas->DefinirRotulo(QStringLiteral("nmCliente"), QStringLiteral("Cliente"));
    cdsSaidas->DefinirRotulo(QStringLiteral("cdSaida"), QStringLiteral("Saída"));
    cdsSaidas->DefinirRotulo(QStringLiteral("dtSaida"), QStringLiteral("Data"));
    cdsSaidas->DefinirRotulo(QStringLiteral("qtSolicitada"), QStringLiteral("Qtd. Solicitada"));
    cdsSaidas->DefinirRotulo(QStringLiteral("qtAtendida"), QStringLiteral("Qtd. Atendida"));
    cdsSaidas->DefinirFormato(QStringLiteral("dtSaida"), QStringLiteral("dd/mm/yy"));
    cdsSaidas->DefinirCores(RelatorioSaida::CoresDosItens());
    // No ordenarPor map is given, so each title sorts by its own field.
    dbgSaidas = RelatorioSaidaTela::CriarGradeOrdenavel(grupo, cdsSaidas);
    dbgSaidas->setObjectName(QStringLiteral("dbgSaidas"));
    dentro->addWidget(dbgSaidas);
    auto *totais = new QHBoxLayout;
    lblTotalSaidas = new QLabel(grupo);
    lblTotalSolicitado = new QLabel(grupo);
    lblTotalAtendido = new QLabel(grupo);
    for (QLabel *rotulo : {lblTotalSaidas, lblTotalSolicitado, lblTotalAtendido})
        totais->addWidget(rotulo);
    totais->addStretch();
    dentro->addLayout(totais);
    return grupo;
}

TfrmRelatorioSaidaAtendimentoZurazEdidivu::~TfrmRelatorioSaidaAtendimentoZurazEdidivu() = default;

void TfrmRelatorioSaidaAtendimentoZurazEdidivu::LimparProduto()
{
    // Dropping the product is what makes the next Enter in the code field load a product again.
    vgProduto.reset();
    edtProduto->clear();
    cdsSaidas->Fechar();
    for (QLabel *rotulo : {lblTotalSaidas, lblTotalSolicitado, lblTotalAtendido})
        rotulo->clear();
}

void TfrmRelatorioSaidaAtendimentoZurazEdidivu::EscolherProduto(const QString &pCodigo)
{
    // Spaces are removed first; an empty result returns before any field is touched.
    const QString codigo = RemoverEspacos(pCodigo);
    if (codigo.isEmpty())
        return;
    // This clear runs with vgPreenchendo unset, so its textChanged calls LimparProduto and drops
    // the old product, list and totals before the new product is read.
    edtCodigo->clear();
    vgProduto = TProduto::PegarProduto(codigo);
    // The typed text is replaced by the product's own code, with the flag set so that this write
    // does not clear the product.
    vgPreenchendo = true;
    edtCodigo->setText(QString::number(vgProduto->Codigo()));
    vgPreenchendo = false;
    edtProduto->setText(vgProduto->Nome());
    Pesquisar();
    // Focus moves to the grid so the orders can be browsed straight away.
    dbgSaidas->setFocus();
}

void TfrmRelatorioSaidaAtendimentoZurazEdidivu::Pesquisar()
{
    // The list is closed first, so a load that fails leaves nothing of the previous search on
    // screen.
    cdsSaidas->Fechar();
    // This branch does not return. After the message, with no product held, the next step passes
    // the empty text to EscolherProduto, which stops at once.
    if (edtCodigo->text().trimmed().isEmpty()) {
        edtCodigo->clear();
        edtCodigo->setFocus();
        MostrarMensagem(QStringLiteral("Informe o Produto!"));
    }
    // With no product yet, the product is loaded from the code. EscolherProduto calls Pesquisar
    // again, so the return avoids filling the list twice.
    if (!vgProduto) {
        EscolherProduto(edtCodigo->text());
        return;
    }
    cdsSaidas->Carregar(TSaida::RelatorioAtendimentoZurazEdidivu(vgProduto->Codigo()));
    dbgSaidas->resizeColumnsToContents();
    lblTotalSaidas->setText(
        RelatorioSaida::TextoQuantidade(QStringLiteral("Total Saídas: "), cdsSaidas->QuantidadeLinhas()));
    lblTotalSolicitado->setText(RelatorioSaida::TextoQuantidade(QStringLiteral("Total Solicitado: "),
                                                                qint64(cdsSaidas->Somar(u"qtSolicitada"))));
    lblTotalAtendido->setText(
        RelatorioSaida::TextoQuantidade(QStringLiteral("Total Atendido: "), qint64(cdsSaidas->Somar(u"qtAtendida"))));
}

void TfrmRelatorioSaidaAtendimentoZurazEdidivu::PesquisarProduto()
{
    // The unique_ptr deletes the dialog on every way out of the method, accepted or not.
    const auto pesquisa = std::make_unique<TfrmProdutoPesquisar>(this);
    if (pesquisa->exec() != QDialog::Accepted)
        return;
    // The dialog's current cdProduto is turned into text and goes through the same path as a typed
    // code.
    EscolherProduto(pesquisa->ValorAtual(QStringLiteral("cdProduto")).toString());
}

bool TfrmRelatorioSaidaAtendimentoZurazEdidivu::TeclaAntesDosControles(QKeyEvent *evento)
{
    // Enter in the code field loads a product when none is held and otherwise moves the focus to
    // the next control. Returning true keeps the base class from also handling the key.
    if ((evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) && focusWidget() == edtCodigo) {
        if (!vgProduto)
            EscolherProduto(edtCodigo->text());
        else
            focusNextChild();
        return true;
    }
    // Every other key goes to TfrmPadrao's handling.
    return TfrmPadrao::TeclaAntesDosControles(evento);
}
