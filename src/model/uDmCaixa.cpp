/*
 * Builds the SQL of the returnable boxes: reading one box or a code range, locking a box's status,
 * the status changes and three reports. Every box read joins type, status and withdrawal reason
 * with left joins and coalesce, so a missing lookup row reads as '' or 0 instead of dropping the
 * box. The status changes write fixed codes: 1 on return, reactivation and insertion, 3 in a
 * store, 4 withdrawn with a reason. The reports share one filter text and read a box's situation
 * from its latest volume that is not cancelled, through the volume's order, client and route.
 */
#include "uDmCaixa.h"

#include "uColunas.h"

namespace {

// Same order as the select list of colunas, which the field list must follow.
const QList<TCampo> CamposCaixa{
    Coluna::cdCaixa,       Coluna::cdCaixaTipo,           Coluna::nmCaixaTipo,          Coluna::cdCaixaStatus,
    Coluna::nmCaixaStatus, Coluna::cdCaixaMotivoRetirada, Coluna::nmCaixaMotivoRetirada};

} // namespace

TdmCaixa::TdmCaixa(TdmPrincipal &principal) : TDataModule(principal)
{
    // Holds the columns and the whole from clause, ending in a space, so each statement only
    // appends its where clause.
    const QString colunas =
        QStringLiteral("cx.cdCaixa, cx.cdCaixaTipo, coalesce(tpo.nmCaixaTipo, '') as nmCaixaTipo, cx.cdCaixaStatus, "
                       "coalesce(sts.nmCaixaStatus, '') as nmCaixaStatus, "
                       "coalesce(cx.cdCaixaMotivoRetirada, 0) as cdCaixaMotivoRetirada, "
                       "coalesce(mtv.nmCaixaMotivoRetirada, '') as nmCaixaMotivoRetirada "
                       "from tbCaixa cx "
                       "left join tbCaixaTipo tpo on tpo.cdCaixaTipo = cx.cdCaixaTipo "
                       "left join tbCaixaStatus sts on sts.cdCaixaStatus = cx.cdCaixaStatus "
                       "left join tbCaixaMotivoRetirada mtv on mtv.cdCaixaMotivoRetirada = cx.cdCaixaMotivoRetirada ");
    qryPegar = {QStringLiteral("select ") + colunas + QStringLiteral("where cx.cdCaixa = :pCdCaixa"), CamposCaixa};
    qryPesquisar = {
        QStringLiteral("select ") + colunas
            + QStringLiteral("where cx.cdCaixa between :pCdCaixaInicial and :pCdCaixaFinal order by cx.cdCaixa"),
        CamposCaixa};
    // The dialect's lock fragments go right after the table name and at the very end of the
    // statement.
    qryStatusParaAlterar = {QStringLiteral("select cdCaixaStatus from tbCaixa%1 where cdCaixa = :pCdCaixa%2")
                                .arg(dialeto().bloqueioTabela(), dialeto().bloqueioFinal()),
                            {Coluna::cdCaixaStatus}};
    // Returning a box makes it available again (status 1) and clears any withdrawal reason.
    qryRegistrarRetorno =
        QStringLiteral("update tbCaixa set cdCaixaStatus = 1, cdCaixaMotivoRetirada = null where cdCaixa = :pCdCaixa");
    // Like a return, but the box may also come back as another type.
    qryReativarCaixa = QStringLiteral("update tbCaixa set cdCaixaTipo = :pCdCaixaTipo, cdCaixaStatus = 1, "
                                      "cdCaixaMotivoRetirada = null where cdCaixa = :pCdCaixa");
    // The code is the caller's, not generated; a new box always starts at status 1 with no reason.
    qryInserirCaixa = QStringLiteral("insert into tbCaixa (cdCaixa, cdCaixaTipo, cdCaixaStatus, cdCaixaMotivoRetirada) "
                                     "values (:pCdCaixa, :pCdCaixaTipo, 1, null)");
    qryExcluirCaixa = QStringLiteral("delete from tbCaixa where cdCaixa = :pCdCaixa");
    // Status 4 is the only change that records a reason.
    qryRetirarCaixa = QStringLiteral("update tbCaixa set cdCaixaStatus = 4, "
                                     "cdCaixaMotivoRetirada = :pCdCaixaMotivoRetirada where cdCaixa = :pCdCaixa");
    // Status 3 clears the reason, as a return does.
    qryRegistrarEmLoja =
        QStringLiteral("update tbCaixa set cdCaixaStatus = 3, cdCaixaMotivoRetirada = null where cdCaixa = :pCdCaixa");
    declararRelatorios();
}

namespace {

// The order, client and route of a volume (alias vol), each optional.
const QString JuncoesDoVolume =
    QStringLiteral("left join tbSaidaVolumeStatus vst on vst.cdVolumeStatus = vol.cdVolumeStatus "
                   "left join tbSaida sai on sai.cdSaida = vol.cdSaida "
                   "left join tbCliente cli on cli.cdCliente = sai.cdCliente "
                   "left join tbRota rot on rot.cdRota = cli.cdRota ");

// Each filter is switched off by its sentinel, 0 for codes and 1 for the date flags; with
// :pCdCliente 0 and :pCdRota 7 only route 7 remains. The left joins give null for a box without a
// volume, and null fails every equality or date test. The period is half-open: dtSaida from
// :pDataInicial up to, not including, :pDataFinal.
const QString FiltrosDoRelatorio = QStringLiteral("(:pCdCaixaStatus = 0 or cx.cdCaixaStatus = :pCdCaixaStatus) "
                                                  "and (:pCdCliente = 0 or sai.cdCliente = :pCdCliente) "
                                                  "and (:pCdRota = 0 or cli.cdRota = :pCdRota) "
                                                  "and (:pSemDataInicial = 1 or sai.dtSaida >= :pDataInicial) "
                                                  "and (:pSemDataFinal = 1 or sai.dtSaida < :pDataFinal) ");

// A box's (alias cx) latest volume that is not cancelled.
const QString UltimoVolumeDaCaixa =
    QStringLiteral("left join tbSaidaVolume vol on vol.cdVolume = (select max(ult.cdVolume) from tbSaidaVolume ult "
                   "where ult.cdCaixa = cx.cdCaixa and ult.cdVolumeStatus <> 11) ");

// dtSaida alone has no coalesce, so it stays null for a box without a volume; the text ends in a
// space to run straight into from.
const QString ColunasDoVolume = QStringLiteral(
    "coalesce(vol.cdVolume, 0) as cdVolume, coalesce(vol.nrVolume, 0) as nrVolume, "
    "coalesce(vol.cdVolumeStatus, 0) as cdVolumeStatus, coalesce(vst.nmVolumeStatus, '') as nmVolumeStatus, "
    "coalesce(sai.cdSaida, 0) as cdSaida, sai.dtSaida, coalesce(sai.cdCliente, 0) as cdCliente, "
    "coalesce(cli.nmCliente, '') as nmCliente, coalesce(cli.cdRota, 0) as cdRota, "
    "coalesce(rot.nmRota, '') as nmRota ");

// Same order as ColunasDoVolume.
const TColunas CamposDoVolume{Coluna::cdVolume, Coluna::nrVolume, Coluna::cdVolumeStatus, Coluna::nmVolumeStatus,
                              Coluna::cdSaida,  Coluna::dtSaida,  Coluna::cdCliente,      Coluna::nmCliente,
                              Coluna::cdRota,   Coluna::nmRota};

} // namespace

void TdmCaixa::declararRelatorios()
{
    // %2 receives the whole from clause with the latest-volume join, the volume joins and the
    // filters; one row per box, since the latest-volume join matches at most one row.
    qryRelatorioStatus = {
        QStringLiteral("select cx.cdCaixa, cx.cdCaixaTipo, coalesce(tpo.nmCaixaTipo, '') as nmCaixaTipo, "
                       "cx.cdCaixaStatus, coalesce(sts.nmCaixaStatus, '') as nmCaixaStatus, "
                       "coalesce(cx.cdCaixaMotivoRetirada, 0) as cdCaixaMotivoRetirada, "
                       "coalesce(mtv.nmCaixaMotivoRetirada, '') as nmCaixaMotivoRetirada, %1"
                       "%2"
                       "order by cx.cdCaixa")
            .arg(ColunasDoVolume,
                 QStringLiteral(
                     "from tbCaixa cx "
                     "left join tbCaixaTipo tpo on tpo.cdCaixaTipo = cx.cdCaixaTipo "
                     "left join tbCaixaStatus sts on sts.cdCaixaStatus = cx.cdCaixaStatus "
                     "left join tbCaixaMotivoRetirada mtv on mtv.cdCaixaMotivoRetirada = cx.cdCaixaMotivoRetirada ")
                     + UltimoVolumeDaCaixa + JuncoesDoVolume + QStringLiteral("where ") + FiltrosDoRelatorio),
        TColunas{Coluna::cdCaixa, Coluna::cdCaixaTipo, Coluna::nmCaixaTipo, Coluna::cdCaixaStatus,
                 Coluna::nmCaixaStatus, Coluna::cdCaixaMotivoRetirada, Coluna::nmCaixaMotivoRetirada}
            + CamposDoVolume};

    // Starts from the volumes with an inner join on the box, so a box that never travelled has no
    // row here. ColunasDoVolume is trimmed because a comma follows it, and each date is the latest
    // history row with status 9 or 10 for that volume.
    qryRelRastreamentoStatus = {
        QStringLiteral("select cx.cdCaixa, cx.cdCaixaStatus, coalesce(sts.nmCaixaStatus, '') as nmCaixaStatus, %1, "
                       "(select max(his.DataHora) from tbSaidaVolumeHistorico his where his.cdVolume = vol.cdVolume "
                       "and his.cdVolumeStatus = 9) as dtEmTransito, "
                       "(select max(his.DataHora) from tbSaidaVolumeHistorico his where his.cdVolume = vol.cdVolume "
                       "and his.cdVolumeStatus = 10) as dtEntrega "
                       "from tbSaidaVolume vol "
                       "inner join tbCaixa cx on cx.cdCaixa = vol.cdCaixa "
                       "left join tbCaixaStatus sts on sts.cdCaixaStatus = cx.cdCaixaStatus "
                       "%2"
                       "where vol.cdVolumeStatus <> 11 and %3"
                       "order by cx.cdCaixa, vol.cdVolume")
            .arg(ColunasDoVolume.trimmed(), JuncoesDoVolume, FiltrosDoRelatorio),
        TColunas{Coluna::cdCaixa, Coluna::cdCaixaStatus, Coluna::nmCaixaStatus} + CamposDoVolume
            + TColunas{Coluna::dtEmTransito, Coluna::dtEntrega}};

    // Groups by the coalesced route and client, so boxes without a volume fall together under
    // route 0 and client 0. Each sum adds 1 for a matching status; a box at status 2 adds 1 to
    // qtCaixas and 1 to qtCaixasOcupadas.
    qryRelCaixaSitRotaCli = {
        QStringLiteral("select coalesce(cli.cdRota, 0) as cdRota, coalesce(rot.nmRota, '') as nmRota, "
                       "coalesce(sai.cdCliente, 0) as cdCliente, coalesce(cli.nmCliente, '') as nmCliente, "
                       "count(*) as qtCaixas, "
                       "sum(case when cx.cdCaixaStatus = 1 then 1 else 0 end) as qtCaixasDisponiveis, "
                       "sum(case when cx.cdCaixaStatus = 2 then 1 else 0 end) as qtCaixasOcupadas, "
                       "sum(case when cx.cdCaixaStatus = 3 then 1 else 0 end) as qtCaixasEmLoja, "
                       "sum(case when cx.cdCaixaStatus = 4 then 1 else 0 end) as qtCaixasRetiradas, "
                       "sum(case when cx.cdCaixaStatus = 5 then 1 else 0 end) as qtCaixasEmTransito "
                       "%1"
                       "group by coalesce(cli.cdRota, 0), coalesce(rot.nmRota, ''), coalesce(sai.cdCliente, 0), "
                       "coalesce(cli.nmCliente, '') "
                       "order by coalesce(cli.cdRota, 0), coalesce(cli.nmCliente, ''), coalesce(sai.cdCliente, 0)")
            .arg(QStringLiteral("from tbCaixa cx ") + UltimoVolumeDaCaixa + JuncoesDoVolume + QStringLiteral("where ")
                 + FiltrosDoRelatorio),
        {Coluna::cdRota, Coluna::nmRota, Coluna::cdCliente, Coluna::nmCliente, Coluna::qtCaixas,
         Coluna::qtCaixasDisponiveis, Coluna::qtCaixasOcupadas, Coluna::qtCaixasEmLoja, Coluna::qtCaixasRetiradas,
         Coluna::qtCaixasEmTransito}};
}
