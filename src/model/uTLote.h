#pragma once

#include "uEntidade.h"
#include "uPacoteDados.h"
#include "uTPadrao.h"

#include <QDateTime>
#include <memory>

class TProduto;

// A lot: a product's batch with its text and its manufacturing and expiry
// dates. Every unit of stock belongs to one; a product has at most one lot
// with a given text, texts compared without regard to case as the shared
// database compares them.
class TLote : public TPadrao
{
public:
    TLote();
    ~TLote() override;
    QString NomeClasse() const override { return QStringLiteral("TLote"); }

    int Codigo() const { return FCodigo; }
    void SetCodigo(int codigo) { FCodigo = codigo; }
    const QString &Lote() const { return FLote; }
    void SetLote(const QString &lote) { FLote = lote; }
    // The text before an edit; empty means the same as Lote.
    const QString &LoteAntigo() const { return FLoteAntigo; }
    void SetLoteAntigo(const QString &lote) { FLoteAntigo = lote; }
    const QDateTime &DataFabricacao() const { return FDataFabricacao; }
    void SetDataFabricacao(const QDateTime &data) { FDataFabricacao = data; }
    const QDateTime &DataVencimento() const { return FDataVencimento; }
    void SetDataVencimento(const QDateTime &data) { FDataVencimento = data; }
    qint64 CodigoProduto() const { return FProduto.codigo(); }
    void SetCodigoProduto(qint64 codigo);
    // Loaded on first use when the code is above 0.
    TProduto *Produto();
    void SetProduto(std::unique_ptr<TProduto> produto);
    // Who changed the lot, as the older system's lot log records it.
    const QString &Usuario() const { return FUsuario; }
    void SetUsuario(const QString &usuario) { FUsuario = usuario; }

    // "Lote não encontrado!" when there is none.
    static std::unique_ptr<TLote> PegarLote(int pCodigo);
    // The product's lot with that text (case ignored).
    static std::unique_ptr<TLote> PegarLote(qint64 pCodigoProduto, const QString &pLote);

    // Validates and saves in one unit of work: a new text takes the highest
    // code + 1; the text of an existing lot updates its dates (and those of
    // the older system's stock); a changed text keeps the code and carries
    // the lot's address and waiting-area stock over, summed per address with
    // a new entry date. The older system's lot log gets one row per stock row
    // of the old text. The refusals of Validar are raised with the class
    // prefix; a failure of the save as "Não foi possível Alterar o Lote!!!".
    // The manufacturing date may not pass the workstation's clock, or the
    // moment given.
    void Salvar();
    void Salvar(const QDateTime &agora);
    // Saves an edit; "Alteração inválida!\rExiste outro Lote cadastrado com
    // essa descrição" (prefixed) when another lot of the product has the new
    // text, the code then left as it was.
    void Alterar();
    void Alterar(const QDateTime &agora);

    // The product's lot list with the quantities of each area.
    static TPacoteDados ListarLotes(qint64 pCodigoProduto);
    // The product's lots in the waiting area (see TdmLote::qryPegarLoteEspera).
    static TPacoteDados PegarLoteEspera(const QString &pCdProduto);
    // Stock per product and lot outside segregation (TdmLote::qryRelatorioEstoqueGeral);
    // both filters like patterns, empty for all, the lot looked for anywhere.
    static TPacoteDados RelatorioEstoqueGeral(const QString &pProduto, const QString &pLote);
    // The product's lots whose text matches the pattern (blanks removed,
    // empty for all) and, when the date text holds a date, expiring that day.
    static TPacoteDados Pesquisar(qint64 pCodigoProduto, const QString &pLote, const QString &pDataVencimento);

private:
    // The checks of a save, in their order, with the moment the
    // manufacturing date may not pass; a lot text that the product already
    // has takes that lot's code.
    void Validar(const QDateTime &agora);

    int FCodigo = 0;
    QString FLote;
    QString FLoteAntigo;
    QDateTime FDataFabricacao;
    QDateTime FDataVencimento;
    TRelacao<TProduto, qint64> FProduto;
    QString FUsuario;
};
