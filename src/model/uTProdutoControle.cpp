/*
 * Reads product control kinds through the FDConnection1 of the principal module behind
 * TdmProdutoControle: either the list of every kind or a single kind by code. A code that matches
 * no row gives a default-built TProdutoControle instead of an error.
 */
#include "uTProdutoControle.h"

#include "uDmPrincipal.h"

TPacoteDados TProdutoControle::ListarControles()
{
    TdmProdutoControle &modulo = dm<TdmProdutoControle>();
    return modulo.principal().FDConnection1().consultar(modulo.qryListarControles());
}

std::unique_ptr<TProdutoControle> TProdutoControle::PegarProdutoControle(int pCodigo)
{
    TdmProdutoControle &modulo = dm<TdmProdutoControle>();
    const TPacoteDados dados =
        modulo.principal().FDConnection1().consultar(modulo.qryPegar().definir(u"pProdutoControle", pCodigo));
    // An unknown code is not an error: the caller gets a kind built with the default constructor.
    if (dados.vazio())
        return std::make_unique<TProdutoControle>();
    return std::make_unique<TProdutoControle>(dados.linha(0).inteiro(u"cdProdutoControle"),
                                              dados.linha(0).texto(u"nmProdutoControle"));
}
