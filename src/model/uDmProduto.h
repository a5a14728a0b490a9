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
    static TComando ComCodigosBarras(TComando pComando, const QString &pTexto);

    TComando qryPegarProdutoConferencia() const { return TComando(m_qryPegarProdutoConferencia); }
    TComando qryListarSaidas() const { return TComando(m_qryListarSaidas); }
    // :pCdProduto and :pNmEAN (the text read), :pEAN0 ... (ComCodigosBarras).
    TComando qryPegarProduto() const { return TComando(m_qryPegarProduto); }
    TComando qryPegarCadastro() const { return TComando(m_qryPegarCadastro); }
    TComando qryProductFound() const { return TComando(m_qryProductFound); }
    TComando qryPesquisar() const { return TComando(m_qryPesquisar); }
    TComando qryAtualizar() const { return TComando(m_qryAtualizar); }
    TComando qryInserir() const { return TComando(m_qryInserir); }
    TComando qryEstoqueDisponivel() const { return TComando(m_qryEstoqueDisponivel); }
    TComando qryListarLotes() const { return TComando(m_qryListarLotes); }
    TComando qryListarLotesEstoque() const { return TComando(m_qryListarLotesEstoque); }
    TComando qryListarEnderecos() const { return TComando(m_qryListarEnderecos); }
    TComando qryListarVincendos() const { return TComando(m_qryListarVincendos); }
    TComando qryListarProdutoSemMovimentacao() const { return TComando(m_qryListarProdutoSemMovimentacao); }
    TComando qryRelatorioEstoqueGeral() const { return TComando(m_qryRelatorioEstoqueGeral); }
    // One placeholder per chosen sector, named :pCdEnderecoSetor1 ... n.
    TComando qryListarEan(int quantidadeSetores, bool porNome) const;
    TComando qryDesvincularPicking() const { return TComando(m_qryDesvincularPicking); }

private:
    QString m_qryPegarProdutoConferencia;
    QString m_qryListarSaidas;
    QString m_qryPegarProduto;
    QString m_qryPegarCadastro;
    QString m_qryProductFound;
    QString m_qryPesquisar;
    QString m_qryAtualizar;
    QString m_qryInserir;
    QString m_qryEstoqueDisponivel;
    QString m_qryListarLotes;
    QString m_qryListarLotesEstoque;
    QString m_qryListarEnderecos;
    QString m_qryListarVincendos;
    QString m_qryListarProdutoSemMovimentacao;
    QString m_qryRelatorioEstoqueGeral;
    QString m_qryDesvincularPicking;
};
