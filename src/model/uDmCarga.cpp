#include "uDmCarga.h"

namespace {

const QList<TCampo> CamposStatus{{QStringLiteral("cdCargaStatus"), TipoCampo::Inteiro},
                                 {QStringLiteral("nmCargaStatus"), TipoCampo::Texto}};

} // namespace

TdmCarga::TdmCarga(TdmPrincipal &principal) : TDataModule(principal)
{
    qryPegar = {QStringLiteral(
        "select crg.cdCarga, crg.dtInicial, crg.dtFinal, crg.dtExpedicao, crg.cdRota, crg.cdMotorista, "
        "crg.cdCaminhao, crg.cdCargaStatus, coalesce(sts.nmCargaStatus, '') as nmCargaStatus, "
        "coalesce(crg.VolumeCaminhao, 0) as VolumeCaminhao, coalesce(crg.CapacidadeCaminhao, 0) as CapacidadeCaminhao, "
        "coalesce(crg.VolumeCarga, 0) as VolumeCarga, coalesce(crg.PesoCarga, 0) as PesoCarga "
        "from tbCarga crg left join tbCargaStatus sts on sts.cdCargaStatus = crg.cdCargaStatus "
        "where crg.cdCarga = :pCdCarga"), {{QStringLiteral("cdCarga"), TipoCampo::Inteiro},
         {QStringLiteral("dtInicial"), TipoCampo::DataHora},
         {QStringLiteral("dtFinal"), TipoCampo::DataHora},
         {QStringLiteral("dtExpedicao"), TipoCampo::DataHora},
         {QStringLiteral("cdRota"), TipoCampo::Inteiro},
         {QStringLiteral("cdMotorista"), TipoCampo::Inteiro},
         {QStringLiteral("cdCaminhao"), TipoCampo::Inteiro},
         {QStringLiteral("cdCargaStatus"), TipoCampo::Inteiro},
         {QStringLiteral("nmCargaStatus"), TipoCampo::Texto},
         {QStringLiteral("VolumeCaminhao"), TipoCampo::Inteiro64},
         {QStringLiteral("CapacidadeCaminhao"), TipoCampo::Inteiro64},
         {QStringLiteral("VolumeCarga"), TipoCampo::Inteiro64},
         {QStringLiteral("PesoCarga"), TipoCampo::Inteiro64}}};
    qryAtualizarStatus = {QStringLiteral(
        "select crg.cdCargaStatus, coalesce(sts.nmCargaStatus, '') as nmCargaStatus "
        "from tbCarga crg left join tbCargaStatus sts on sts.cdCargaStatus = crg.cdCargaStatus "
        "where crg.cdCarga = :pCdCarga"), CamposStatus};
}
