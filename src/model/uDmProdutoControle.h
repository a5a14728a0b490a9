#pragma once

#include "uColunas.h"
#include "uComando.h"
#include "uDmCodigo.h"

// The control kinds of products (tbProdutoControle; 1 = control by lot).
class TdmProdutoControle : public TDataModuleCodigo
{
public:
    explicit TdmProdutoControle(TdmPrincipal &principal)
        : TDataModuleCodigo(principal, {QStringLiteral("tbProdutoControle"), QStringLiteral("cdProdutoControle"),
                                        QStringLiteral("nmProdutoControle")}),
          qryPegar(QStringLiteral("select cdProdutoControle, nmProdutoControle from tbProdutoControle"
                                  " where cdProdutoControle = :pProdutoControle"),
                   {Coluna::cdProdutoControle, Coluna::nmProdutoControle})
    {}

    const TDeclaracao qryPegar;
};
