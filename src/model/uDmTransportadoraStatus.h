/*
 * Binds the carrier-status code module to table tbTransportadoraStatus, its code column
 * cdTransportadoraStatus and its name column nmTransportadoraStatus.
 */
#pragma once

#include "uDmCodigo.h"

class TdmTransportadoraStatus : public TDataModuleCodigo
{
public:
    explicit TdmTransportadoraStatus(TdmPrincipal &principal)
        : TDataModuleCodigo(principal,
                            {QStringLiteral("tbTransportadoraStatus"), QStringLiteral("cdTransportadoraStatus"),
                             QStringLiteral("nmTransportadoraStatus")})
    {}
};
