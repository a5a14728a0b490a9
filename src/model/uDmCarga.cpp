#include "uDmCarga.h"

#include "uColunas.h"

namespace {

const QList<TCampo> CamposStatus{Coluna::cdCargaStatus, Coluna::nmCargaStatus};

} // namespace

TdmCarga::TdmCarga(TdmPrincipal &principal) : TDataModule(principal)
{
    qryPegar = {
        QStringLiteral("select crg.cdCarga, crg.dtInicial, crg.dtFinal, crg.dtExpedicao, crg.cdRota, crg.cdMotorista, "
                       "crg.cdCaminhao, crg.cdCargaStatus, coalesce(sts.nmCargaStatus, '') as nmCargaStatus, "
                       "coalesce(crg.VolumeCaminhao, 0) as VolumeCaminhao, coalesce(crg.CapacidadeCaminhao, 0) as "
                       "CapacidadeCaminhao, "
                       "coalesce(crg.VolumeCarga, 0) as VolumeCarga, coalesce(crg.PesoCarga, 0) as PesoCarga "
                       "from tbCarga crg left join tbCargaStatus sts on sts.cdCargaStatus = crg.cdCargaStatus "
                       "where crg.cdCarga = :pCdCarga"),
        {Coluna::cdCarga, Coluna::dtInicial, Coluna::dtFinal, Coluna::dtExpedicao, Coluna::cdRota, Coluna::cdMotorista,
         Coluna::cdCaminhao, Coluna::cdCargaStatus, Coluna::nmCargaStatus, Coluna::VolumeCaminhao,
         Coluna::CapacidadeCaminhao, Coluna::VolumeCarga, Coluna::PesoCarga}};
    qryAtualizarStatus = {
        QStringLiteral("select crg.cdCargaStatus, coalesce(sts.nmCargaStatus, '') as nmCargaStatus "
                       "from tbCarga crg left join tbCargaStatus sts on sts.cdCargaStatus = crg.cdCargaStatus "
                       "where crg.cdCarga = :pCdCarga"),
        CamposStatus};
}
