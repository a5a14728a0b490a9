#pragma once

#include "uDmCodigo.h"

// Order statuses, derived from the statuses of the order's volumes.
class TdmSaidaStatus : public TDataModuleCodigo
{
public:
    explicit TdmSaidaStatus(TdmPrincipal &principal)
        : TDataModuleCodigo(principal, {QStringLiteral("tbSaidaStatus"), QStringLiteral("cdSaidaStatus"),
                                        QStringLiteral("nmSaidaStatus")})
    {}
};
