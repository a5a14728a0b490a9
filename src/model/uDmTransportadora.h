#pragma once

#include "uComando.h"
#include "uDataModule.h"

// Statements of the carriers.
class TdmTransportadora : public TDataModule, public TDeclaracoesCadastro
{
public:
    explicit TdmTransportadora(TdmPrincipal &principal);

    // Whether a driver (or truck) is still in use: the usual one of an active
    // route, or the one of a load not yet delivered. `coluna` is cdMotorista
    // or cdCaminhao; `codigo` the expression of its code.
    static QString EmUso(const QString &coluna, const QString &codigo);
};
