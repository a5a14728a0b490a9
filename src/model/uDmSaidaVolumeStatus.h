/*
 * Code table of volume statuses: the base class gets the table, code column and name column, and
 * qryPegar reads one status by :pCdVolumeStatus.
 */
#pragma once

#include "uColunas.h"
#include "uComando.h"
#include "uDmCodigo.h"

// Volume statuses: 1 to 11 on the volume, 101 and 102 in its history only.
class TdmSaidaVolumeStatus : public TDataModuleCodigo
{
public:
    explicit TdmSaidaVolumeStatus(TdmPrincipal &principal)
        : TDataModuleCodigo(principal, {QStringLiteral("tbSaidaVolumeStatus"), QStringLiteral("cdVolumeStatus"),
                                        QStringLiteral("nmVolumeStatus")}),
          qryPegar(QStringLiteral("select cdVolumeStatus, nmVolumeStatus from tbSaidaVolumeStatus "
                                  "where cdVolumeStatus = :pCdVolumeStatus"),
                   {Coluna::cdVolumeStatus, Coluna::nmVolumeStatus})
    {}

    const TDeclaracao qryPegar;
};
