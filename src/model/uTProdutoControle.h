#pragma once

#include "uDmProdutoControle.h"
#include "uEntidade.h"

#include <memory>

// The kind of control a product is under (code 1: control by lot). Read on
// the second session, which does not see the main session's open work.
class TProdutoControle : public TClasseCodigoDe<TdmProdutoControle>
{
public:
    using TClasseCodigoDe::TClasseCodigoDe;
    QString NomeClasse() const override { return QStringLiteral("TProdutoControle"); }

    // cdProdutoControle, nmProdutoControle of every kind.
    static TPacoteDados ListarControles();
    // A code that no row has gives a kind with code 0 and no name, not an error.
    static std::unique_ptr<TProdutoControle> PegarProdutoControle(int pCodigo);
};
