/*
 * Box-type status lookup: a code data module over tbCaixaTipoStatus, keyed by cdCaixaTipoStatus
 * and named by nmCaixaTipoStatus.
 */
#pragma once

#include "uDmCodigo.h"

// Statuses of a box type (2 is inactive).
class TdmCaixaTipoStatus : public TDataModuleCodigo
{
public:
    explicit TdmCaixaTipoStatus(TdmPrincipal &principal)
        : TDataModuleCodigo(principal, {QStringLiteral("tbCaixaTipoStatus"), QStringLiteral("cdCaixaTipoStatus"),
                                        QStringLiteral("nmCaixaTipoStatus")})
    {}
};
