#include "uTEstoqueExpedicao.h"

#include "uDmEstoqueExpedicao.h"
#include "uModulosDados.h"

void TEstoqueExpedicao::Salvar(int pCodigoLote, int pQtdLote)
{
    Salvar(dm<TdmEstoqueExpedicao>().conexao(), pCodigoLote, pQtdLote);
}

void TEstoqueExpedicao::Salvar(TConexao &conexao, int pCodigoLote, int pQtdLote)
{
    AlterarQuantidadeArea(conexao, dm<TdmEstoqueExpedicao>().qrySalvar, pQtdLote,
                          {{QStringLiteral("pCdLote"), pCodigoLote}});
}

TPacoteDados TEstoqueExpedicao::ListarEstoque(const QString &pProduto, const QString &pLote)
{
    TdmEstoqueExpedicao &modulo = dm<TdmEstoqueExpedicao>();
    return ListarEstoqueArea(modulo.conexao(), modulo.qryListarEstoque, pProduto, pLote);
}
