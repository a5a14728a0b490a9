/*
 * Truck status lookup: a code data module over tbTransportadoraCaminhaoStatus, keyed by
 * cdCaminhaoStatus and named by nmCaminhaoStatus.
 */
#pragma once

#include "uDmCodigo.h"

class TdmCaminhaoStatus : public TDataModuleCodigo
{
public:
    explicit TdmCaminhaoStatus(TdmPrincipal &principal)
        : TDataModuleCodigo(principal, {QStringLiteral("tbTransportadoraCaminhaoStatus"),
                                        QStringLiteral("cdCaminhaoStatus"), QStringLiteral("nmCaminhaoStatus")})
    {}
};
