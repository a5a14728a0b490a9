#pragma once

#include "uComando.h"
#include "uDataModule.h"

// Statements of the product family. Reads of products and barcodes never wait
// for writers (READUNCOMMITTED on SQL Server; the other engines never block
// readers).
class TdmProduto : public TDataModule
{
public:
    explicit TdmProduto(TdmPrincipal &principal);

    // Width of the barcode column (tbProdutoEAN.nmEAN, varchar(255)), and so
    // the number of texts a barcode lookup compares: :pEAN0 to :pEAN254.
    static constexpr int LarguraCodigoBarras = 255;
    // The texts a barcode read as pTexto (blanks dropped) may be stored as,
    // when leading zeros do not count: the text itself, the text without its
    // leading zeros, and that with 1, 2, ... leading zeros up to the column's
    // width. None when the text holds nothing but zeros, or is longer than
    // the column once its zeros are cut.
    static QStringList CodigosBarrasEquivalentes(const QString &pTexto);
    // pComando with :pEAN0 ... bound to those texts, repeated to fill every
    // placeholder; all null, matching nothing, when there is none.
    static TComando ComCodigosBarras(TComando comando, const QString &texto);

    TDeclaracao qryPegarProdutoConferencia;
    TDeclaracao qryListarSaidas;
    // :pCdProduto and :pNmEAN (the text read), :pEAN0 ... (ComCodigosBarras).
    TDeclaracao qryPegarProduto;
    TDeclaracao qryPegarCadastro;
    TDeclaracao qryProductFound;
    TDeclaracao qryPesquisar;
    // qryPesquisarCadastro (:pCdProduto, :pNmProduto (part of the name),
    // :pNmEAN (any barcode, whole), :pCdFabricante, :pCdProdutoControle,
    // :pCdEnderecoSetor, :pComPicking (1 with, 0 without a picking address),
    // each NULL when not given): the columns of qryPesquisar without qtEAN,
    // then cdEnderecoSetor, nmEnderecoSetor (0 and '' without an address) and
    // nmEAN (the main barcode, '' without one).
    TDeclaracao qryPesquisarCadastro;
    static QString TextoPesquisarCadastro(const TDialeto &d);
    TDeclaracao qryAtualizar;
    TDeclaracao qryInserir;
    TDeclaracao qryEstoqueDisponivel;
    TDeclaracao qryListarLotes;
    TDeclaracao qryListarLotesEstoque;
    TDeclaracao qryListarEnderecos;
    TDeclaracao qryListarVincendos;
    TDeclaracao qryListarProdutoSemMovimentacao;
    TDeclaracao qryRelatorioEstoqueGeral;
    // One placeholder per chosen sector, named :pCdEnderecoSetor1 ... n.
    TComando qryListarEan(int quantidadeSetores, bool porNome) const;
    TDeclaracao qryDesvincularPicking;

private:
    void declararConferencia();
    void declararLeitura();
    void declararCadastro();
    void declararPesquisa();
    void declararEstoque();
    void declararRelatorios();
};
