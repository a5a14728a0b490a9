/*
 * Holds the two reads of tbProdutoControle on top of the code-and-name base it is built with: one
 * control kind by code (:pProdutoControle), and all kinds in code order.
 */
#pragma once

#include "uColunas.h"
#include "uComando.h"
#include "uDmCodigo.h"

// The control kinds of products (tbProdutoControle; 1 = control by lot).
class TdmProdutoControle : public TDataModuleCodigo
{
public:
    // Both statements return code then name, in the order their column lists give, so their
    // readers see the same two fields.
    explicit TdmProdutoControle(TdmPrincipal &principal)
        : TDataModuleCodigo(principal, {QStringLiteral("tbProdutoControle"), QStringLiteral("cdProdutoControle"),
                                        QStringLiteral("nmProdutoControle")}),
          qryPegar(QStringLiteral("select cdProdutoControle, nmProdutoControle from tbProdutoControle"
                                  " where cdProdutoControle = :pProdutoControle"),
                   {Coluna::cdProdutoControle, Coluna::nmProdutoControle}),
          qryListarControles(QStringLiteral("select cdProdutoControle, nmProdutoControle from tbProdutoControle"
                                            " order by cdProdutoControle"),
                             {Coluna::cdProdutoControle, Coluna::nmProdutoControle})
    {}

    // Both run on the second session (FDConnection1).
    const TDeclaracao qryPegar;
    const TDeclaracao qryListarControles;
};
