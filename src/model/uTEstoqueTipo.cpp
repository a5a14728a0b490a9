/*
 * Lists the stock areas through the area module's list query on its connection.
 */
#include "uTEstoqueTipo.h"

#include "uDmEstoqueTipo.h"
#include "uModulosDados.h"

TPacoteDados TEstoqueTipo::ListarTipos()
{
    TdmEstoqueTipo &modulo = dm<TdmEstoqueTipo>();
    return modulo.conexao().consultar(modulo.qryListarTipos());
}
