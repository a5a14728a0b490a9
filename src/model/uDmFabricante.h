/*
 * Holds two statements over tbFabricante, fixed at construction: one reads a manufacturer by code,
 * the other searches names ignoring case and orders by name. Both return the same two columns.
 */
#pragma once

#include "uColunas.h"
#include "uComando.h"
#include "uDataModule.h"

// Statements of the manufacturers (tbFabricante).
class TdmFabricante : public TDataModule
{
public:
    explicit TdmFabricante(TdmPrincipal &principal)
        : TDataModule(principal),
          qryPegar(
              QStringLiteral("select cdFabricante, nmFabricante from tbFabricante where cdFabricante = :pCdFabricante"),
              Campos()),
          qryPesquisar(
              QStringLiteral("select cdFabricante, nmFabricante from tbFabricante where %1 order by nmFabricante")
                  .arg(dialeto().contemSemCaixa(QStringLiteral("nmFabricante"), QStringLiteral(":pNmFabricante"))),
              Campos())
    {}

    const TDeclaracao qryPegar;
    const TDeclaracao qryPesquisar;

private:
    // Shared by both statements, so the code and name columns come back in the same order.
    static TColunas Campos() { return {Coluna::cdFabricante, Coluna::nmFabricante}; }
};
