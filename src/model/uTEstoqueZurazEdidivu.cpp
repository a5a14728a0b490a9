/*
 * Keeps the cross-docking stock per lot. Salvar hands a signed amount and the lot key to the
 * shared area routine, and ListarEstoque runs the shared area listing, both on the cross-docking
 * module's statements.
 */
#include "uTEstoqueZurazEdidivu.h"

#include "uDmEstoqueZurazEdidivu.h"
#include "uModulosDados.h"

void TEstoqueZurazEdidivu::Salvar(int pCodigoLote, int pQtdLote)
{
    Salvar(dm<TdmEstoqueZurazEdidivu>().conexao(), pCodigoLote, pQtdLote);
}

void TEstoqueZurazEdidivu::Salvar(TConexao &conexao, int pCodigoLote, int pQtdLote)
{
    AlterarQuantidadeArea(conexao, dm<TdmEstoqueZurazEdidivu>().qrySalvar, pQtdLote,
                          {{QStringLiteral("pCdLote"), pCodigoLote}});
}

TPacoteDados TEstoqueZurazEdidivu::ListarEstoque(const QString &pProduto, const QString &pLote)
{
    TdmEstoqueZurazEdidivu &modulo = dm<TdmEstoqueZurazEdidivu>();
    return ListarEstoqueArea(modulo.conexao(), modulo.qryListarEstoque, pProduto, pLote);
}
