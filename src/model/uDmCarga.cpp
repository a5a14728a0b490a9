#include "uDmCarga.h"

TdmCarga::TdmCarga(TdmPrincipal &principal) : TDataModule(principal)
{
    m_qryPegar = QStringLiteral(
        "select crg.cdCarga, crg.dtInicial, crg.dtFinal, crg.dtExpedicao, crg.cdRota, crg.cdMotorista, "
        "crg.cdCaminhao, crg.cdCargaStatus, coalesce(sts.nmCargaStatus, '') as nmCargaStatus, "
        "coalesce(crg.VolumeCaminhao, 0) as VolumeCaminhao, coalesce(crg.CapacidadeCaminhao, 0) as CapacidadeCaminhao, "
        "coalesce(crg.VolumeCarga, 0) as VolumeCarga, coalesce(crg.PesoCarga, 0) as PesoCarga "
        "from tbCarga crg left join tbCargaStatus sts on sts.cdCargaStatus = crg.cdCargaStatus "
        "where crg.cdCarga = :pCdCarga");
    m_qryAtualizarStatus = QStringLiteral(
        "select crg.cdCargaStatus, coalesce(sts.nmCargaStatus, '') as nmCargaStatus "
        "from tbCarga crg left join tbCargaStatus sts on sts.cdCargaStatus = crg.cdCargaStatus "
        "where crg.cdCarga = :pCdCarga");
}
