/*
 * Binds the driver-status lookup to its table, code column and name column through the shared
 * code-module base.
 */
#pragma once

#include "uDmCodigo.h"

class TdmMotoristaStatus : public TDataModuleCodigo
{
public:
    explicit TdmMotoristaStatus(TdmPrincipal &principal)
        : TDataModuleCodigo(principal, {QStringLiteral("tbTransportadoraMotoristaStatus"),
                                        QStringLiteral("cdMotoristaStatus"), QStringLiteral("nmMotoristaStatus")})
    {}
};
