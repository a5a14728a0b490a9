/*
 * Code-and-name table of route statuses, built entirely by the base class from its table and
 * columns.
 */
#pragma once

#include "uDmCodigo.h"

class TdmRotaStatus : public TDataModuleCodigo
{
public:
    explicit TdmRotaStatus(TdmPrincipal &principal)
        : TDataModuleCodigo(
            principal, {QStringLiteral("tbRotaStatus"), QStringLiteral("cdRotaStatus"), QStringLiteral("nmRotaStatus")})
    {}
};
