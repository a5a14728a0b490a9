#pragma once

#include "uPacoteDados.h"
#include "uTEndereco.h"
#include "uTFabricante.h"
#include "uTPadrao.h"
#include "uTProdutoControle.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <memory>
#include <optional>

class THistorico;

// A product: packaging and measurements, stock limits, shelf-life rules,
// manufacturer, control kind, picking address and barcodes.
class TProduto : public TPadrao
{
public:
    TProduto();
    ~TProduto() override;
    QString NomeClasse() const override { return QStringLiteral("TProduto"); }

    qint64 Codigo() const { return FCodigo; }
    void SetCodigo(qint64 codigo) { FCodigo = codigo; }
    const QString &Nome() const { return FNome; }
    void SetNome(const QString &nome) { FNome = nome; }
    int Embalagem() const { return FEmbalagem; }
    void SetEmbalagem(int embalagem) { FEmbalagem = embalagem; }
    int Altura() const { return FAltura; }
    void SetAltura(int altura) { FAltura = altura; }
    int Largura() const { return FLargura; }
    void SetLargura(int largura) { FLargura = largura; }
    int Comprimento() const { return FComprimento; }
    void SetComprimento(int comprimento) { FComprimento = comprimento; }
    int Volume() const { return FVolume; }
    void SetVolume(int volume) { FVolume = volume; }
    // Grams.
    int Peso() const { return FPeso; }
    void SetPeso(int peso) { FPeso = peso; }
    bool Liquido() const { return FLiquido; }
    void SetLiquido(bool liquido) { FLiquido = liquido; }
    int EstoqueMinimo() const { return FEstoqueMinimo; }
    void SetEstoqueMinimo(int quantidade) { FEstoqueMinimo = quantidade; }
    int EstoqueMaximo() const { return FEstoqueMaximo; }
    void SetEstoqueMaximo(int quantidade) { FEstoqueMaximo = quantidade; }
    int QtdEstoque() const { return FQtdEstoque; }
    void SetQtdEstoque(int quantidade) { FQtdEstoque = quantidade; }
    int QtdCrosDocking() const { return FQtdZurazEdidivu; }
    void SetQtdCrosDocking(int quantidade) { FQtdZurazEdidivu = quantidade; }
    int QtdEstoqueGeral() const { return FQtdEstoque + FQtdZurazEdidivu; }
    int ValidadeMinimaEntrada() const { return FValidadeMinimaEntrada; }
    void SetValidadeMinimaEntrada(int dias) { FValidadeMinimaEntrada = dias; }
    const QDateTime &DataValidadeMinimaEntrada() const { return FDataValidadeMinimaEntrada; }
    int ValidadeMinimaSaida() const { return FValidadeMinimaSaida; }
    void SetValidadeMinimaSaida(int dias) { FValidadeMinimaSaida = dias; }
    const QDateTime &DataValidadeMinimaSaida() const { return FDataValidadeMinimaSaida; }
    TFabricante *Fabricante() const { return FFabricante.get(); }
    void SetFabricante(std::unique_ptr<TFabricante> fabricante) { FFabricante = std::move(fabricante); }
    TProdutoControle *Controle() const { return FControle.get(); }
    void SetControle(std::unique_ptr<TProdutoControle> controle) { FControle = std::move(controle); }
    // The picking address; empty when the product has none (code 0).
    int CodigoEndereco() const { return FCodigoEndereco; }
    TEndereco *Endereco() const { return FEndereco.get(); }
    void SetEndereco(std::unique_ptr<TEndereco> endereco);
    // The picking address as loaded, to tell a change on save.
    int CodigoEnderecoAntigo() const { return FCodigoEnderecoAntigo; }
    TEndereco *EnderecoAntigo() const { return FEnderecoAntigo.get(); }
    void SetEnderecoAntigo(std::unique_ptr<TEndereco> endereco);
    // The main barcode.
    const QString &EAN() const { return FEAN; }
    // Units that one scan of the barcode stands for.
    int QtdEAN() const { return FQtdEAN; }
    void SetQtdEAN(int quantidade) { FQtdEAN = quantidade; }
    // The picking address's sector is under controlled-medicine bookkeeping.
    bool SNGPC() const { return FSNGPC; }

    // --- Conference

    // What the operator scanned or typed: a barcode (exact, leading zeros
    // count) or a product code. A barcode match always wins over a code
    // match. Returns Codigo, Nome and QtdEAN (the matched barcode's units,
    // 1 for a product code). Raises "Informe esse Código: Quor_789/112
    // Produto não encontrado!" when nothing matches.
    static std::unique_ptr<TProduto> PegarProdutoConferencia(const QString &pCodigo);
    // The open volumes (status 1, 2, 3) of cross-docking orders of the
    // workstation's clients that request this product: cdCliente,
    // nmCliente, Cor, cdSaida, cdVolume, qtSolicitada, qtAtendida,
    // qtEmbalagem.
    TPacoteDados ListarSaidas(int pCodigoEstacao) const;

    // --- Loading and searching

    // By code or barcode, leading zeros of barcodes ignored; every field
    // filled. Raises "Produto não encontrado!".
    static std::unique_ptr<TProduto> PegarProduto(const QString &pCodigo);
    // From tbProduto by code, as the registration windows of the WMS read it.
    static std::unique_ptr<TProduto> PegarCadastro(qint64 pCodigo);
    // Code and units per scan of the product matching the code or barcode
    // (as PegarProduto); Codigo 0 when none matches.
    struct TProdutoAchado
    {
        qint64 Codigo = 0;
        int QtdEAN = 0;
    };
    static TProdutoAchado ProductFound(const QString &pCodigo);
    // The product search: code (or barcode pattern), name (contains) and
    // stored address (digits, exact); empty filters match everything.
    static TPacoteDados Pesquisar(const QString &pCodigo, const QString &pNome, const QString &pEndereco);
    // The registration search's filters; an unset one does not restrict it.
    // Every value is bound: a name typed with quotes, "%" or "_" is looked
    // for as it stands.
    struct TFiltroCadastro
    {
        std::optional<qint64> cdProduto;
        // Part of the name, case ignored.
        std::optional<QString> nmProduto;
        // Any barcode of the product, whole.
        std::optional<QString> nmEAN;
        std::optional<int> cdFabricante;
        std::optional<int> cdProdutoControle;
        // The sector of the picking address.
        std::optional<int> cdEnderecoSetor;
        // true: products with a picking address; false: those without one.
        std::optional<bool> comPicking;
    };
    // Registration search: every product that passes all the filters, with
    // or without a barcode; the columns of TdmProduto::qryPesquisarCadastro.
    static TPacoteDados PesquisarCadastro(const TFiltroCadastro &pFiltros);

    // --- Registration

    // Inserts the product, or updates its logistic data, with the volume
    // computed from the measurements, and writes the history.
    void Salvar(THistorico &pHistorico);
    static int CalcularVolume(int pAltura, int pLargura, int pComprimento);
    // Units at storage addresses over the product's lots.
    int EstoqueDisponivel() const;
    static void DesvincularPicking(qint64 pCdProduto);

    // --- Lists

    // cdLote, nmLote, dtFabricacao, dtVencimento, qtEspera, qtProducao,
    // qtSegregado, qtCrossDocking, qtTotal of every lot of the product.
    static TPacoteDados ListarLotes(qint64 pCodigo);
    // The lots holding stock, with qtTotal and cdTipoEstoque, the first
    // kind that holds it (1 waiting area, 2 addresses, 3 segregated,
    // 4 cross docking), ordered by that kind.
    static TPacoteDados ListarLotesEstoque(qint64 pCodigo);
    // Addresses holding the product: cdEndereco, nmEndereco, qtLote,
    // Mascara and Endereco (the address shown with the picking mask).
    static TPacoteDados ListarEnderecos(qint64 pCodigo);
    // Lots with stock whose expiry falls in the period (sector 0: all).
    static TPacoteDados ListarVincendos(int pCodigoSetor, const QDate &pDataInicial, const QDate &pDataFinal);
    // Products without any movement of their lots in the period.
    static TPacoteDados ListarProdutoSemMovimentacao(int pCodigoSetor, const QDate &pDataInicial,
                                                     const QDate &pDataFinal);
    // Per product and lot with stock: waiting area, cross docking,
    // addresses, shipping and reservations; the code filter is a pattern.
    static TPacoteDados RelatorioEstoqueGeral(const QString &pCodigo);
    // One row per product with up to ten barcodes in EAN01 .. EAN10, the
    // main one first. pCdProduto 0: every product; pCdProdutoControle
    // negative: every control kind; an empty sector list: every sector.
    enum class OrdemEan { PorCodigo, PorNome };
    static TPacoteDados ListarEan(qint64 pCdProduto, int pCdProdutoControle, const QList<int> &pFiltroSetor,
                                  OrdemEan pOrdem = OrdemEan::PorCodigo);

    // --- Barcodes

    // cdEAN, nmEAN, Principal, qtEAN of the product, the main one first.
    static TPacoteDados ListarEANs(qint64 pCdProduto);
    // 0 when no barcode is that text.
    static int PegarCodigoEAN(const QString &pNmEAN);
    // A new barcode (pCdEAN 0) takes the next code; a main barcode first
    // makes the product's others secondary. Returns the barcode's code.
    static int SalvarEAN(qint64 pCdProduto, int pCdEAN, const QString &pNmEAN, bool pPrincipal, int pQtEAN);
    static void ExcluirEAN(int pCdEAN);

private:
    void PreencherDaLinha(const TPacoteDados::Linha &linha);

    qint64 FCodigo = 0;
    QString FNome;
    int FEmbalagem = 0;
    int FAltura = 0;
    int FLargura = 0;
    int FComprimento = 0;
    int FVolume = 0;
    int FPeso = 0;
    bool FLiquido = false;
    int FEstoqueMinimo = 0;
    int FEstoqueMaximo = 0;
    int FQtdEstoque = 0;
    int FQtdZurazEdidivu = 0;
    int FValidadeMinimaEntrada = 0;
    QDateTime FDataValidadeMinimaEntrada;
    int FValidadeMinimaSaida = 0;
    QDateTime FDataValidadeMinimaSaida;
    std::unique_ptr<TFabricante> FFabricante;
    std::unique_ptr<TProdutoControle> FControle;
    int FCodigoEndereco = 0;
    std::unique_ptr<TEndereco> FEndereco;
    int FCodigoEnderecoAntigo = 0;
    std::unique_ptr<TEndereco> FEnderecoAntigo;
    QString FEAN;
    int FQtdEAN = 1;
    bool FSNGPC = false;
};
