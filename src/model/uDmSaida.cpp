#include "uDmSaida.h"

TdmSaida::TdmSaida(TdmPrincipal &principal) : TDataModule(principal)
{
    const TDialeto &sql = dialeto();

    m_qryPegar = QStringLiteral(
        "select sai.cdSaida, sai.dtSaida, sai.nrDocumento, sai.cdSaidaTipo, coalesce(tpo.nmSaidaTipo, '') as nmSaidaTipo, "
        "sai.cdSaidaStatus, coalesce(sts.nmSaidaStatus, '') as nmSaidaStatus, sai.cdCliente, "
        "coalesce(sai.cdCarga, 0) as cdCarga "
        "from tbSaida sai "
        "left join tbSaidaTipo tpo on tpo.cdSaidaTipo = sai.cdSaidaTipo "
        "left join tbSaidaStatus sts on sts.cdSaidaStatus = sai.cdSaidaStatus "
        "where sai.cdSaida = :pCdSaida");

    m_qryBloquearSaida = QStringLiteral("select cdSaidaTipo, cdSaidaStatus from tbSaida%1 where cdSaida = :pCdSaida%2")
                             .arg(sql.bloqueioTabela(), sql.bloqueioFinal());
    m_qryResumoVolumes = QStringLiteral(
        "select count(*) as qtVolumes, coalesce(min(cdVolumeStatus), 0) as cdStatusMinimo, "
        "coalesce(max(cdVolumeStatus), 0) as cdStatusMaximo, "
        "coalesce(sum(case when cdVolumeStatus in (101, 102) then 1 else 0 end), 0) as qtReconferencia "
        "from tbSaidaVolume where cdSaida = :pCdSaida");
    m_qryGravarStatus = QStringLiteral("update tbSaida set cdSaidaStatus = :pCdSaidaStatus where cdSaida = :pCdSaida");
    m_qryLerStatus = QStringLiteral(
        "select sai.cdSaidaStatus, coalesce(sts.nmSaidaStatus, '') as nmSaidaStatus from tbSaida sai "
        "left join tbSaidaStatus sts on sts.cdSaidaStatus = sai.cdSaidaStatus where sai.cdSaida = :pCdSaida");

    m_qryIntegrarComERP = sql.chamarProcedimento(QStringLiteral("spIntegrarSaidaComERP"), {QStringLiteral("pCdSaida")});
    m_qryRegistrarIntegracaoERP =
        QStringLiteral("insert into tbSaidaIntegracaoERP (cdSaida, DataHora) values (:pCdSaida, %1)").arg(sql.agora());

    m_qryExcluir = QStringLiteral("delete from tbSaida where cdSaida = :pCdSaida");

    // Served quantities come from the order's volumes; the address mask is
    // the system parameter, handed over for display.
    m_qryListarItens = QStringLiteral(
        "select sp.cdProduto, prd.nmProduto, coalesce(prd.cdEndereco, 0) as cdEndereco, prd.nmEndereco, "
        "coalesce(msk.vlParametro, '') as endMascaraPicking, "
        "coalesce(sum(prd.Volume * vp.qtAtendida), 0) as Volume, "
        "cast(coalesce(sum(prd.Peso * vp.qtAtendida), 0) / 1000.0 as decimal(14, 3)) as Peso, "
        "sp.qtSolicitada, coalesce(sum(vp.qtAtendida), 0) as qtAtendida, sp.qtEmbalagem "
        "from tbSaidaProduto sp "
        "inner join vwProduto prd on prd.cdProduto = sp.cdProduto "
        "left join (select vol.cdSaida, svp.cdProduto, svp.qtAtendida from tbSaidaVolume vol "
        "inner join tbSaidaVolumeProduto svp on svp.cdVolume = vol.cdVolume "
        "where vol.cdSaida = :pCdSaida) vp on vp.cdSaida = sp.cdSaida and vp.cdProduto = sp.cdProduto "
        "left join (select vlParametro from tbParametro where nmParametro = 'endMascaraPicking') msk on 1 = 1 "
        "where sp.cdSaida = :pCdSaida "
        "group by sp.cdProduto, prd.nmProduto, prd.cdEndereco, prd.nmEndereco, msk.vlParametro, "
        "sp.qtSolicitada, sp.qtEmbalagem "
        "order by prd.nmProduto, sp.cdProduto");

    // Served so far: units conferred into the order's volumes plus the units
    // of its closed volumes (statuses 4 to 10).
    m_qryListarItensZurazEdidivu = QStringLiteral(
        "select sp.cdProduto, prd.nmProduto, sp.qtSolicitada, sp.qtEmbalagem, "
        "coalesce((select sum(cnf.qtConferida) from tbSaidaVolume vol "
        "inner join tbSaidaVolumeConferencia cnf on cnf.cdVolume = vol.cdVolume "
        "inner join tbLote lot on lot.cdLote = cnf.cdLote "
        "where vol.cdSaida = sp.cdSaida and lot.cdProduto = sp.cdProduto), 0) "
        "+ coalesce((select sum(svp.qtAtendida) from tbSaidaVolume vol "
        "inner join tbSaidaVolumeProduto svp on svp.cdVolume = vol.cdVolume "
        "where vol.cdSaida = sp.cdSaida and svp.cdProduto = sp.cdProduto "
        "and vol.cdVolumeStatus between 4 and 10), 0) as qtAtendida "
        "from tbSaidaProduto sp inner join tbProduto prd on prd.cdProduto = sp.cdProduto "
        "where sp.cdSaida = :pCdSaida order by prd.nmProduto, sp.cdProduto");

    m_qryListarVolumes = QStringLiteral(
        "select vol.cdVolume, vol.nrVolume, vol.cdCaixaTipo, coalesce(tpo.nmCaixaTipo, '') as nmCaixaTipo, "
        "coalesce(vol.cdCaixa, 0) as cdCaixa, vol.cdVolumeStatus, coalesce(sts.nmVolumeStatus, '') as nmVolumeStatus, "
        "count(vp.cdProduto) as qtItens, coalesce(sum(vp.qtSolicitada), 0) as qtSolicitada, "
        "coalesce(sum(vp.qtAtendida), 0) as qtAtendida, "
        "(coalesce(sum(vp.qtAtendida * prd.Peso), 0) + coalesce(tpo.Peso, 0)) / 1000.0 as Peso "
        "from tbSaidaVolume vol "
        "left join tbCaixaTipo tpo on tpo.cdCaixaTipo = vol.cdCaixaTipo "
        "left join tbSaidaVolumeStatus sts on sts.cdVolumeStatus = vol.cdVolumeStatus "
        "left join tbSaidaVolumeProduto vp on vp.cdVolume = vol.cdVolume "
        "left join tbProduto prd on prd.cdProduto = vp.cdProduto "
        "where vol.cdSaida = :pCdSaida "
        "group by vol.cdVolume, vol.nrVolume, vol.cdCaixaTipo, tpo.nmCaixaTipo, vol.cdCaixa, vol.cdVolumeStatus, "
        "sts.nmVolumeStatus, tpo.Peso "
        "order by vol.nrVolume");

    // Per volume line of an open cross-docking order that holds the product:
    // what is conferred so far in the order, else what a closed volume
    // (statuses 4 to 6) served, else nothing.
    m_qryRelatorioAtendimentoZurazEdidivu = QStringLiteral(
        "select sai.cdCliente, coalesce(cli.nmCliente, '') as nmCliente, sai.cdSaida, sai.dtSaida, vp.qtSolicitada, "
        "case when cnf.qtConferida is not null then cnf.qtConferida "
        "when vol.cdVolumeStatus between 4 and 6 then vp.qtAtendida else 0 end as qtAtendida "
        "from tbSaidaVolumeProduto vp "
        "inner join tbSaidaVolume vol on vol.cdVolume = vp.cdVolume and vol.cdVolumeStatus between 1 and 6 "
        "inner join tbSaida sai on sai.cdSaida = vol.cdSaida and sai.cdSaidaTipo = 2 "
        "left join tbCliente cli on cli.cdCliente = sai.cdCliente "
        "left join (select vc.cdSaida, sum(c.qtConferida) as qtConferida from tbSaidaVolumeConferencia c "
        "inner join tbSaidaVolume vc on vc.cdVolume = c.cdVolume "
        "inner join tbLote l on l.cdLote = c.cdLote "
        "where l.cdProduto = :pCdProduto group by vc.cdSaida) cnf on cnf.cdSaida = sai.cdSaida "
        "where vp.cdProduto = :pCdProduto "
        "order by sai.cdCliente, sai.cdSaida, vol.nrVolume");
}
