/*
 * Declares the single read of the reservation reasons: code, name and BloqueiaEstoque of each,
 * ordered by code.
 */
#include "uDmEstoqueReservaMotivo.h"

#include "uColunas.h"

TdmEstoqueReservaMotivo::TdmEstoqueReservaMotivo(TdmPrincipal &principal) : TDataModule(principal)
{
    qryListar = {QStringLiteral("select cdReservaMotivo, nmReservaMotivo, BloqueiaEstoque"
                                "  from tbEstoqueReservaMotivo order by cdReservaMotivo"),
                 {Coluna::cdReservaMotivo, Coluna::nmReservaMotivo, Coluna::BloqueiaEstoque}};
}
