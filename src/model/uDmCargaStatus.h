/*
 * Ties the generic code-and-name module to the load status table, its key column and its name
 * column.
 */
#pragma once

#include "uDmCodigo.h"

// Statuses of a load.
class TdmCargaStatus : public TDataModuleCodigo
{
public:
    explicit TdmCargaStatus(TdmPrincipal &principal)
        : TDataModuleCodigo(principal, {QStringLiteral("tbCargaStatus"), QStringLiteral("cdCargaStatus"),
                                        QStringLiteral("nmCargaStatus")})
    {}
};
