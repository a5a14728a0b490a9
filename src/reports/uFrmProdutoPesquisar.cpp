/*
 * A product search window that lists code, name, masked picking address and manufacturer. The
 * search runs by name or by address, as chosen in the combo box. The constructor sets up the
 * columns and the calculated address once. Each Pesquisar reads the mask parameter, reloads the
 * result and resets the column widths. The Endereco column reads vgMascara when rows are shown, so
 * the mask must be set before the package is loaded.
 */
#include "uFrmProdutoPesquisar.h"

#include "uFuncoes.h"
#include "uTParametro.h"
#include "uTProduto.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableView>

TfrmProdutoPesquisar::TfrmProdutoPesquisar(QWidget *parent) : TfrmPadraoPesquisar(parent)
{
    setWindowTitle(QStringLiteral("Pesquisar Produto"));
    cbbPesquisar->addItems({QStringLiteral("Nome"), QStringLiteral("Endereço")});
    // Item indexes follow the addItems order, Nome 0 and Endereço 1, matching TipoPesquisa.
    cbbPesquisar->setCurrentIndex(PorNome);
    TModeloPacote &resultado = cdsPesquisar();
    // The stored address shown with the picking mask; nmEndereco itself stays hidden.
    resultado.AdicionarCampoCalculado(QStringLiteral("Endereco"), TipoCampo::Texto,
                                      [this](const TPacoteDados::Linha &linha) -> QVariant {
                                          return AplicarMascaraEndereco(linha.texto(u"nmEndereco"), vgMascara);
                                      });
    resultado.DefinirColunas({QStringLiteral("cdProduto"), QStringLiteral("nmProduto"), QStringLiteral("Endereco"),
                              QStringLiteral("nmFabricante")});
    resultado.DefinirRotulo(QStringLiteral("cdProduto"), QStringLiteral("Código"));
    resultado.DefinirRotulo(QStringLiteral("nmProduto"), QStringLiteral("Produto"));
    resultado.DefinirRotulo(QStringLiteral("Endereco"), QStringLiteral("Endereço"));
    resultado.DefinirRotulo(QStringLiteral("nmFabricante"), QStringLiteral("Fabricante"));
}

void TfrmProdutoPesquisar::Pesquisar()
{
    // The mask is read on every search, so a changed parameter applies from the next search.
    vgMascara = TParametro::PegarParametro(QStringLiteral("endMascaraPicking"));
    // The old result is closed before the new one is loaded.
    cdsPesquisar().Fechar();
    const QString texto = edtPesquisar->text();
    // Addresses are shown as "A.01.01.01" and stored as "01010101": the
    // street letter typed as shown becomes its two digits before the digits
    // are kept.
    if (cbbPesquisar->currentIndex() == PorEndereco)
        cdsPesquisar().Carregar(TProduto::Pesquisar({}, {}, ManterDigitos(LetraParaNumero(texto))));
    else
        cdsPesquisar().Carregar(TProduto::Pesquisar({}, texto, {}));
    // Widths are set after each load and looked up by field name through ColunaDoCampo, since
    // column positions come from the loaded package.
    const QList<QPair<QString, int>> larguras{{QStringLiteral("cdProduto"), 64},
                                              {QStringLiteral("nmProduto"), 250},
                                              {QStringLiteral("Endereco"), 100},
                                              {QStringLiteral("nmFabricante"), 160}};
    for (const auto &[campo, largura] : larguras)
        dbgPesquisar->setColumnWidth(cdsPesquisar().ColunaDoCampo(campo), largura);
}
