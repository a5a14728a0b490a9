/*
 * Lists the stock reservation reasons using the TdmEstoqueReservaMotivo module's statement and
 * connection.
 */
#include "uTEstoqueReservaMotivo.h"

#include "uDmEstoqueReservaMotivo.h"
#include "uModulosDados.h"

TPacoteDados TEstoqueReservaMotivo::Listar()
{
    TdmEstoqueReservaMotivo &modulo = dm<TdmEstoqueReservaMotivo>();
    return modulo.conexao().consultar(modulo.qryListar());
}
