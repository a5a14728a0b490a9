#pragma once

#include "uPacoteDados.h"
#include "uTPadrao.h"

class TConexao;

// The segregated stock (area 3): units of a lot set aside for a reason
// (damage, expiry, return to the supplier), moved in from an address or the
// waiting area and written off through the older system's tables.
class TEstoqueSegregado : public TPadrao
{
public:
    QString NomeClasse() const override { return QStringLiteral("TEstoqueSegregado"); }

    // Adds the signed amount to the row of the lot and reason, a missing row
    // taking it as it comes; then every row of the lot left at 0 goes.
    // Joins the caller's transaction; database errors pass unchanged.
    static void Salvar(int pCodigoLote, int pCodigoMotivo, int pQtdLote);
    static void Salvar(TConexao &conexao, int pCodigoLote, int pCodigoMotivo, int pQtdLote);
    // Filters are like patterns (empty: everything); the lot text is looked
    // for anywhere.
    static TPacoteDados ListarEstoque(const QString &pProduto, const QString &pLote, const QString &pFabricante,
                                      const QString &pMotivo);
    // What of the product (a code, or a barcode equal to it) is segregated,
    // per lot and reason, among the lots the address holds: the units an
    // operator standing at the address can move back ("99999999": the
    // waiting area; empty: all the product's segregated lots).
    static TPacoteDados GetEstoqueByProdEnd(qint64 pCdProduto, const QString &pNmEndereco);

    // TpMovimentacao 0 moves QtMov units of the lot from the address (the
    // waiting area for address "99999999") into segregation for the reason;
    // any other value moves them back. Logged in the older system's movement
    // table; all of it or nothing.
    static void SalvarMovimentacao(int TpMovimentacao, int CdEndereco, int CdMotivo, int CdLote, int QtMov,
                                   const QString &Usuario);

    // Writes off segregated units in the older system: a write-off row (none
    // when the product has no lot with that text) and the older segregated
    // stock decreased. True when done; a failure is raised as "Erro: " + the
    // database's text.
    static bool PostBaixa(int pCodMotivo, qint64 pCodProduto, const QString &pLote, int pQuantidade,
                          const QString &pDocumento, const QString &pUsuario);
    // The write-offs of the document, with the product's and reason's names.
    static TPacoteDados GetBaixa(const QString &pDocumento);

    // A reason code as the older system stores it: above 1000 plus 20000.
    static int MotivoArmazenado(int codigoMotivo);

    // The address texts of the older movement log for the waiting area and
    // for segregated stock.
    static inline const QString EnderecoEspera = QStringLiteral("99999999");
    static inline const QString EnderecoSegregado = QStringLiteral("88888888");
    static constexpr int EntradaSegregacao = 0;
};
