/*
 * Builds the one statement that lists the stock areas in code order, leaving out the row with code
 * 0.
 */
#include "uDmEstoqueTipo.h"

#include "uColunas.h"

TdmEstoqueTipo::TdmEstoqueTipo(TdmPrincipal &principal) : TDataModule(principal)
{
    qryListarTipos = {QStringLiteral("select cdEstoqueTipo, nmEstoqueTipo from tbEstoqueTipo"
                                     " where cdEstoqueTipo <> 0 order by cdEstoqueTipo"),
                      {Coluna::cdEstoqueTipo, Coluna::nmEstoqueTipo}};
}
