#include "uDmSaidaVolume.h"

TdmSaidaVolume::TdmSaidaVolume(TdmPrincipal &principal) : TDataModule(principal)
{
    const TDialeto &sql = dialeto();
    const QString agora = sql.agora();

    m_qryPegar = QStringLiteral(
        "select cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, coalesce(cdCaixa, 0) as cdCaixa "
        "from tbSaidaVolume "
        "where cdVolume = :pCdVolume or (cdSaida = :pCdSaida and nrVolume = :pNrVolume)");
    m_qryAtualizarStatus = QStringLiteral("select cdVolumeStatus from tbSaidaVolume where cdVolume = :pCdVolume");

    m_qryGravarStatus = QStringLiteral("update tbSaidaVolume set cdVolumeStatus = :pCdVolumeStatus "
                                       "where cdVolume = :pCdVolume and cdVolumeStatus <> :pCdVolumeStatus");
    // One history row per volume, status and user, holding the latest time;
    // no time given means the server's.
    m_qryHistoricoStatusAtualizar =
        QStringLiteral("update tbSaidaVolumeHistorico set DataHora = coalesce(:pDataHora, %1) "
                       "where cdVolume = :pCdVolume and cdVolumeStatus = :pCdVolumeStatus and cdUsuario = :pCdUsuario")
            .arg(agora);
    m_qryHistoricoStatusInserir =
        QStringLiteral("insert into tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) "
                       "values (:pCdVolume, :pCdVolumeStatus, :pCdUsuario, coalesce(:pDataHora, %1))")
            .arg(agora);
    m_qryCaixaAcompanhaVolume = QStringLiteral(
        "update tbCaixa set cdCaixaStatus = :pCdCaixaStatus "
        "where cdCaixa = (select cdCaixa from tbSaidaVolume where cdVolume = :pCdVolume)");

    m_qryLimparLotes = QStringLiteral("delete from tbSaidaVolumeLote where cdVolume = :pCdVolume");
    m_qryFinalizarConferencia = QStringLiteral(
        "insert into tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida) "
        "select cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtConferida "
        "from tbSaidaVolumeConferencia where cdVolume = :pCdVolume");
    m_qryExcluirReservas =
        QStringLiteral("delete from tbEstoqueReserva where cdReservaMotivo = 1 and cdRegistro = :pCdVolume");
    m_qryInserirReservasConferidas = QStringLiteral(
        "insert into tbEstoqueReserva (cdUsuario, cdEstoqueTipo, cdEndereco, cdLote, cdReservaMotivo, cdRegistro, "
        "qtReservada) "
        "select null, cdEstoqueTipo, cdEndereco, cdLote, 1, cdVolume, qtAtendida "
        "from tbSaidaVolumeLote where cdVolume = :pCdVolume and qtAtendida > 0");
    m_qryLimparConferencia = QStringLiteral("delete from tbSaidaVolumeConferencia where cdVolume = :pCdVolume");
    m_qryLimparConferenciaProduto = QStringLiteral(
        "delete from tbSaidaVolumeConferencia where cdVolume = :pCdVolume "
        "and cdLote in (select cdLote from tbLote where cdProduto = :pCdProduto)");
    m_qryAtualizarQuantidadesAtendidas = QStringLiteral(
        "update tbSaidaVolumeProduto set qtAtendida = coalesce((select sum(vl.qtAtendida) "
        "from tbSaidaVolumeLote vl inner join tbLote lot on lot.cdLote = vl.cdLote "
        "where vl.cdVolume = tbSaidaVolumeProduto.cdVolume and lot.cdProduto = tbSaidaVolumeProduto.cdProduto), 0) "
        "where cdVolume = :pCdVolume");
    m_qryDesvincularCaixa = QStringLiteral(
        "update tbCaixa set cdCaixaStatus = 1, cdCaixaMotivoRetirada = null "
        "where cdCaixa = (select cdCaixa from tbSaidaVolume where cdVolume = :pCdVolume)");
    m_qryDesvincularCarga = QStringLiteral(
        "update tbSaida set cdCarga = null "
        "where cdSaida = (select cdSaida from tbSaidaVolume where cdVolume = :pCdVolume) "
        "and not exists (select 1 from tbSaidaVolume vol where vol.cdSaida = tbSaida.cdSaida "
        "and vol.cdVolumeStatus <> 11)");
    m_qryLimparLacres = QStringLiteral("delete from tbSaidaVolumeLacre where cdVolume = :pCdVolume");

    const QString chegouAExpedicao = QStringLiteral(
        "exists (select 1 from tbSaidaVolumeHistorico hst where hst.cdVolume = :pCdVolume and hst.cdVolumeStatus = 7)");
    m_qryCancelarItensCriarEspera =
        QStringLiteral("insert into tbEstoqueEspera (cdLote, qtLote, dtEntrada) "
                       "select distinct vl.cdLote, 0, %1 from tbSaidaVolumeLote vl "
                       "where vl.cdVolume = :pCdVolume and %2 "
                       "and not exists (select 1 from tbEstoqueEspera esp where esp.cdLote = vl.cdLote)")
            .arg(agora, chegouAExpedicao);
    m_qryCancelarItensDevolverEspera =
        QStringLiteral("update tbEstoqueEspera set qtLote = qtLote + coalesce((select sum(vl.qtAtendida) "
                       "from tbSaidaVolumeLote vl where vl.cdVolume = :pCdVolume "
                       "and vl.cdLote = tbEstoqueEspera.cdLote), 0) "
                       "where cdLote in (select cdLote from tbSaidaVolumeLote where cdVolume = :pCdVolume) and %1")
            .arg(chegouAExpedicao);
    m_qryCancelarItensMovimentacao =
        QStringLiteral("insert into tbMovimentacao (cdUsuario, cdLote, cdEnderecoOrigem, cdEnderecoDestino, DataHora, "
                       "Origem, Destino, qtMovimentada, qtFinalOrigem, qtFinalDestino, cdMovimentacaoTipo, "
                       "flgIntegracao) "
                       "select :pCdUsuario, vl.cdLote, vl.cdEndereco, "
                       "(select cdEndereco from tbEndereco where nmEndereco = '99999999'), %1, :pOrigem, :pDestino, "
                       "vl.qtAtendida, exp.qtLote, 0, 3, 0 "
                       "from tbSaidaVolumeLote vl inner join tbEstoqueExpedicao exp on exp.cdLote = vl.cdLote "
                       "where vl.cdVolume = :pCdVolume and %2")
            .arg(agora, chegouAExpedicao);
    m_qryCancelarItensZerarLotes =
        QStringLiteral("update tbSaidaVolumeLote set qtAtendida = 0 where cdVolume = :pCdVolume");

    m_qryCaixaDoVolume =
        QStringLiteral("select coalesce(cdCaixa, 0) as cdCaixa from tbSaidaVolume%1 where cdVolume = :pCdVolume%2")
            .arg(sql.bloqueioTabela(), sql.bloqueioFinal());
    m_qryVincularCaixa = QStringLiteral("update tbSaidaVolume set cdCaixa = :pCdCaixa where cdVolume = :pCdVolume");
    m_qryOcuparCaixa = QStringLiteral("update tbCaixa set cdCaixaStatus = 2 where cdCaixa = :pCdCaixa");

    m_qryListarConferenciaProdutos = QStringLiteral(
        "select vp.cdProduto, prd.nmProduto, coalesce(prd.nmEAN, '') as nmEAN, prd.nmEndereco, "
        "coalesce(prd.nmFabricante, '') as nmFabricante, cnf.cdEstoqueTipo, coalesce(cnf.cdEndereco, 0) as cdEndereco, "
        "vp.qtEmbalagem, sum(cnf.qtSolicitada) as qtSolicitada, sum(cnf.qtConferida) as qtConferida "
        "from tbSaidaVolumeConferencia cnf "
        "inner join tbLote lot on lot.cdLote = cnf.cdLote "
        "inner join tbSaidaVolumeProduto vp on vp.cdVolume = cnf.cdVolume and vp.cdProduto = lot.cdProduto "
        "inner join vwProduto prd on prd.cdProduto = vp.cdProduto "
        "where cnf.cdVolume = :pCdVolume "
        "group by vp.cdProduto, prd.nmProduto, prd.nmEAN, prd.nmEndereco, prd.nmFabricante, cnf.cdEstoqueTipo, "
        "cnf.cdEndereco, vp.qtEmbalagem "
        "order by prd.nmProduto, vp.cdProduto");

    // One row per product, or per lot of it once the volume has lot rows.
    m_qryListarItens = QStringLiteral(
        "select vp.cdProduto, prd.nmProduto, prd.nmEndereco as nmEnderecoProduto, "
        "coalesce(mpk.vlParametro, '') as endMascaraPicking, coalesce(vl.cdLote, 0) as cdLote, "
        "coalesce(vl.nmLote, '') as nmLote, vl.dtVencimento, coalesce(vl.cdEstoqueTipo, 0) as cdEstoqueTipo, "
        "coalesce(est.nmEstoqueTipo, '') as nmEstoqueTipo, coalesce(vl.cdEndereco, 0) as cdEndereco, "
        "coalesce(edr.nmEndereco, '') as nmEndereco, "
        "case edr.cdEnderecoTipo when 1 then coalesce(mpk.vlParametro, '') "
        "when 2 then coalesce(mpl.vlParametro, '') else '' end as endMascara, "
        "coalesce(vl.qtSolicitada, vp.qtSolicitada) as qtSolicitada, "
        "coalesce(vl.qtAtendida, vp.qtAtendida) as qtAtendida, "
        "coalesce(vl.qtAtendida, vp.qtAtendida) * prd.Peso as Peso, coalesce(usr.nmUsuario, '') as NmUsuario "
        "from tbSaidaVolumeProduto vp "
        "inner join vwProduto prd on prd.cdProduto = vp.cdProduto "
        "left join (select svl.cdVolume, svl.cdLote, svl.cdEstoqueTipo, svl.cdEndereco, svl.qtSolicitada, "
        "svl.qtAtendida, lot.cdProduto, lot.nmLote, lot.dtVencimento "
        "from tbSaidaVolumeLote svl inner join tbLote lot on lot.cdLote = svl.cdLote "
        "where svl.cdVolume = :pCdVolume) vl on vl.cdVolume = vp.cdVolume and vl.cdProduto = vp.cdProduto "
        "left join tbEstoqueTipo est on est.cdEstoqueTipo = vl.cdEstoqueTipo "
        "left join tbEndereco edr on edr.cdEndereco = vl.cdEndereco "
        "left join tbUsuario usr on usr.cdUsuario = vp.CdUsuario "
        "left join (select vlParametro from tbParametro where nmParametro = 'endMascaraPicking') mpk on 1 = 1 "
        "left join (select vlParametro from tbParametro where nmParametro = 'endMascaraPallet') mpl on 1 = 1 "
        "where vp.cdVolume = :pCdVolume "
        "order by prd.nmProduto, vp.cdProduto, vl.dtVencimento, vl.cdLote");

    m_qryListarLacres =
        QStringLiteral("select nrLacre from tbSaidaVolumeLacre where cdVolume = :pCdVolume order by nrLacre");
}
