/*
 * Gives the waiting area's stock its writes and listings. Both Salvar forms go through
 * AlterarQuantidadeArea with the TdmEstoqueEspera save statement and the lot bound as pCdLote; the
 * form without a connection uses the module's own. The listings run the module's queries.
 */
#include "uTEstoqueEspera.h"

#include "uDmEstoqueEspera.h"
#include "uModulosDados.h"

void TEstoqueEspera::Salvar(int pCodigoLote, int pQtdLote)
{
    Salvar(dm<TdmEstoqueEspera>().conexao(), pCodigoLote, pQtdLote);
}

void TEstoqueEspera::Salvar(TConexao &conexao, int pCodigoLote, int pQtdLote)
{
    AlterarQuantidadeArea(conexao, dm<TdmEstoqueEspera>().qrySalvar, pQtdLote,
                          {{QStringLiteral("pCdLote"), pCodigoLote}});
}

TPacoteDados TEstoqueEspera::ListarEstoque(const QString &pProduto, const QString &pLote)
{
    TdmEstoqueEspera &modulo = dm<TdmEstoqueEspera>();
    return ListarEstoqueArea(modulo.conexao(), modulo.qryListarEstoque, pProduto, pLote);
}

TPacoteDados TEstoqueEspera::ListarLotes(qint64 pCodProduto)
{
    TdmEstoqueEspera &modulo = dm<TdmEstoqueEspera>();
    return modulo.conexao().consultar(modulo.qryListarLotes().definir(u"pCdProduto", pCodProduto));
}
