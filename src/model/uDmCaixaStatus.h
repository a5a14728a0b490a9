/*
 * A code table of box statuses, handled by TDataModuleCodigo with the table, code column and name
 * column it is given.
 */
#pragma once

#include "uDmCodigo.h"

// Statuses of a returnable box.
class TdmCaixaStatus : public TDataModuleCodigo
{
public:
    explicit TdmCaixaStatus(TdmPrincipal &principal)
        : TDataModuleCodigo(principal, {QStringLiteral("tbCaixaStatus"), QStringLiteral("cdCaixaStatus"),
                                        QStringLiteral("nmCaixaStatus")})
    {}
};
