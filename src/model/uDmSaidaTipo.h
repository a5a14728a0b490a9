/*
 * Gives order types a code-and-name lookup module over tbSaidaTipo, with all behaviour inherited
 * from TDataModuleCodigo.
 */
#pragma once

#include "uDmCodigo.h"

// Order types (2 is cross docking).
class TdmSaidaTipo : public TDataModuleCodigo
{
public:
    explicit TdmSaidaTipo(TdmPrincipal &principal)
        : TDataModuleCodigo(
            principal, {QStringLiteral("tbSaidaTipo"), QStringLiteral("cdSaidaTipo"), QStringLiteral("nmSaidaTipo")})
    {}
};
