#pragma once

#include "uDmCodigo.h"

// The states of a user (1 active, 2 inactive).
class TdmUsuarioStatus : public TDataModuleCodigo
{
public:
    explicit TdmUsuarioStatus(TdmPrincipal &principal)
        : TDataModuleCodigo(principal, {QStringLiteral("tbUsuarioStatus"), QStringLiteral("cdUsuarioStatus"),
                                        QStringLiteral("nmUsuarioStatus")})
    {}
};
