#include "uDmSaidaVolume.h"

#include "uColunas.h"

QList<TDeclaracao> TdmSaidaVolume::ExcluirLinhasDosVolumes(const QString &volumes)
{
    QList<TDeclaracao> exclusoes;
    for (const char *tabela : {"tbSaidaVolumeProduto", "tbSaidaVolumeLote", "tbSaidaVolumeConferencia",
                               "tbSaidaVolumeHistorico", "tbSaidaVolumeLacre", "tbCargaConferencia"})
        exclusoes << QStringLiteral("delete from %1 where cdVolume %2").arg(QLatin1String(tabela), volumes);
    exclusoes
        << QStringLiteral("delete from tbEstoqueReserva where cdReservaMotivo = 1 and cdRegistro %1").arg(volumes);
    return exclusoes;
}

TdmSaidaVolume::TdmSaidaVolume(TdmPrincipal &principal) : TDataModule(principal)
{
    declararStatus();
    declararFechamento();
    declararCancelamento();
    declararConferencia();
    declararCriacao();
    declararLacresELotes();
    declararRelatorios();
}

// Reading a volume and changing its status.
void TdmSaidaVolume::declararStatus()
{
    const TDialeto &sql = dialeto();
    const QString agora = sql.agora();

    qryPegar = {QStringLiteral(
                    "select cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, coalesce(cdCaixa, 0) as cdCaixa "
                    "from tbSaidaVolume "
                    "where cdVolume = :pCdVolume or (cdSaida = :pCdSaida and nrVolume = :pNrVolume)"),
                {Coluna::cdVolume, Coluna::cdSaida, Coluna::nrVolume, Coluna::cdCaixaTipo, Coluna::cdVolumeStatus,
                 Coluna::cdCaixa}};
    qryAtualizarStatus = {QStringLiteral("select cdVolumeStatus from tbSaidaVolume where cdVolume = :pCdVolume"),
                          {Coluna::cdVolumeStatus}};

    qryGravarStatus = QStringLiteral("update tbSaidaVolume set cdVolumeStatus = :pCdVolumeStatus "
                                     "where cdVolume = :pCdVolume and cdVolumeStatus <> :pCdVolumeStatus");
    // One history row per volume, status and user, holding the latest time;
    // no time given means the server's.
    qryHistoricoStatusAtualizar =
        QStringLiteral("update tbSaidaVolumeHistorico set DataHora = coalesce(:pDataHora, %1) "
                       "where cdVolume = :pCdVolume and cdVolumeStatus = :pCdVolumeStatus and cdUsuario = :pCdUsuario")
            .arg(agora);
    qryHistoricoStatusInserir =
        QStringLiteral("insert into tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) "
                       "values (:pCdVolume, :pCdVolumeStatus, :pCdUsuario, coalesce(:pDataHora, %1))")
            .arg(agora);
    qryCaixaAcompanhaVolume =
        QStringLiteral("update tbCaixa set cdCaixaStatus = :pCdCaixaStatus "
                       "where cdCaixa = (select cdCaixa from tbSaidaVolume where cdVolume = :pCdVolume)");
}

// Closing a volume: conference rows, lots, boxes, seals.
void TdmSaidaVolume::declararFechamento()
{
    qryLimparLotes = QStringLiteral("delete from tbSaidaVolumeLote where cdVolume = :pCdVolume");
    qryFinalizarConferencia = QStringLiteral(
        "insert into tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida) "
        "select cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtConferida "
        "from tbSaidaVolumeConferencia where cdVolume = :pCdVolume");
    qryLimparConferencia = QStringLiteral("delete from tbSaidaVolumeConferencia where cdVolume = :pCdVolume");
    qryLimparConferenciaProduto =
        QStringLiteral("delete from tbSaidaVolumeConferencia where cdVolume = :pCdVolume "
                       "and cdLote in (select cdLote from tbLote where cdProduto = :pCdProduto)");
    qryAtualizarQuantidadesAtendidas = QStringLiteral(
        "update tbSaidaVolumeProduto set qtAtendida = coalesce((select sum(vl.qtAtendida) "
        "from tbSaidaVolumeLote vl inner join tbLote lot on lot.cdLote = vl.cdLote "
        "where vl.cdVolume = tbSaidaVolumeProduto.cdVolume and lot.cdProduto = tbSaidaVolumeProduto.cdProduto), 0) "
        "where cdVolume = :pCdVolume");
    qryDesvincularCaixa =
        QStringLiteral("update tbCaixa set cdCaixaStatus = 1, cdCaixaMotivoRetirada = null "
                       "where cdCaixa = (select cdCaixa from tbSaidaVolume where cdVolume = :pCdVolume)");
    qryDesvincularCarga =
        QStringLiteral("update tbSaida set cdCarga = null "
                       "where cdSaida = (select cdSaida from tbSaidaVolume where cdVolume = :pCdVolume) "
                       "and not exists (select 1 from tbSaidaVolume vol where vol.cdSaida = tbSaida.cdSaida "
                       "and vol.cdVolumeStatus <> 11)");
    qryLimparLacres = QStringLiteral("delete from tbSaidaVolumeLacre where cdVolume = :pCdVolume");
}

// Cancelling a volume's items: stock back to the waiting area, lots emptied.
void TdmSaidaVolume::declararCancelamento()
{
    const TDialeto &sql = dialeto();
    const QString agora = sql.agora();

    const QString chegouAExpedicao = QStringLiteral(
        "exists (select 1 from tbSaidaVolumeHistorico hst where hst.cdVolume = :pCdVolume and hst.cdVolumeStatus = 7)");
    qryCancelarItensCriarEspera =
        QStringLiteral("insert into tbEstoqueEspera (cdLote, qtLote, dtEntrada) "
                       "select distinct vl.cdLote, 0, %1 from tbSaidaVolumeLote vl "
                       "where vl.cdVolume = :pCdVolume and %2 "
                       "and not exists (select 1 from tbEstoqueEspera esp where esp.cdLote = vl.cdLote)")
            .arg(agora, chegouAExpedicao);
    qryCancelarItensDevolverEspera =
        QStringLiteral("update tbEstoqueEspera set qtLote = qtLote + coalesce((select sum(vl.qtAtendida) "
                       "from tbSaidaVolumeLote vl where vl.cdVolume = :pCdVolume "
                       "and vl.cdLote = tbEstoqueEspera.cdLote), 0) "
                       "where cdLote in (select cdLote from tbSaidaVolumeLote where cdVolume = :pCdVolume) and %1")
            .arg(chegouAExpedicao);
    qryCancelarItensMovimentacao =
        QStringLiteral("insert into tbMovimentacao (cdUsuario, cdLote, cdEnderecoOrigem, cdEnderecoDestino, DataHora, "
                       "Origem, Destino, qtMovimentada, qtFinalOrigem, qtFinalDestino, cdMovimentacaoTipo, "
                       "flgIntegracao) "
                       "select :pCdUsuario, vl.cdLote, vl.cdEndereco, "
                       "(select cdEndereco from tbEndereco where nmEndereco = '99999999'), %1, :pOrigem, :pDestino, "
                       "vl.qtAtendida, exp.qtLote, 0, 3, 0 "
                       "from tbSaidaVolumeLote vl inner join tbEstoqueExpedicao exp on exp.cdLote = vl.cdLote "
                       "where vl.cdVolume = :pCdVolume and %2")
            .arg(agora, chegouAExpedicao);
    qryCancelarItensZerarLotes =
        QStringLiteral("update tbSaidaVolumeLote set qtAtendida = 0 where cdVolume = :pCdVolume");

    // The status comes with the box: a box goes only into a volume that is
    // still open, checked under the same lock.
    qryCaixaDoVolume = {QStringLiteral("select coalesce(cdCaixa, 0) as cdCaixa, cdVolumeStatus from tbSaidaVolume%1 "
                                       "where cdVolume = :pCdVolume%2")
                            .arg(sql.bloqueioTabela(), sql.bloqueioFinal()),
                        {Coluna::cdCaixa, Coluna::cdVolumeStatus}};
    qryVincularCaixa = QStringLiteral("update tbSaidaVolume set cdCaixa = :pCdCaixa where cdVolume = :pCdVolume");
    qryOcuparCaixa = QStringLiteral("update tbCaixa set cdCaixaStatus = 2 where cdCaixa = :pCdCaixa");
}

// What a volume holds, as the conference and the reports list it.
void TdmSaidaVolume::declararConferencia()
{
    qryListarConferenciaProdutos = {
        QStringLiteral(
            "select vp.cdProduto, prd.nmProduto, coalesce(prd.nmEAN, '') as nmEAN, prd.nmEndereco, "
            "coalesce(prd.nmFabricante, '') as nmFabricante, cnf.cdEstoqueTipo, coalesce(cnf.cdEndereco, 0) as "
            "cdEndereco, "
            "vp.qtEmbalagem, sum(cnf.qtSolicitada) as qtSolicitada, sum(cnf.qtConferida) as qtConferida "
            "from tbSaidaVolumeConferencia cnf "
            "inner join tbLote lot on lot.cdLote = cnf.cdLote "
            "inner join tbSaidaVolumeProduto vp on vp.cdVolume = cnf.cdVolume and vp.cdProduto = lot.cdProduto "
            "inner join vwProduto prd on prd.cdProduto = vp.cdProduto "
            "where cnf.cdVolume = :pCdVolume "
            "group by vp.cdProduto, prd.nmProduto, prd.nmEAN, prd.nmEndereco, prd.nmFabricante, cnf.cdEstoqueTipo, "
            "cnf.cdEndereco, vp.qtEmbalagem "
            "order by prd.nmProduto, vp.cdProduto"),
        {Coluna::cdProduto, Coluna::nmProduto, Coluna::nmEAN, Coluna::nmEndereco, Coluna::nmFabricante,
         Coluna::cdEstoqueTipo, Coluna::cdEndereco, Coluna::qtEmbalagem, Coluna::qtSolicitada, Coluna::qtConferida}};

    // One row per product, or per lot of it once the volume has lot rows.
    // Units times grams pass the range of int: the product is bigint.
    qryListarItens = {
        QStringLiteral(
            "select vp.cdProduto, prd.nmProduto, prd.nmEndereco as nmEnderecoProduto, "
            "coalesce(mpk.vlParametro, '') as endMascaraPicking, coalesce(vl.cdLote, 0) as cdLote, "
            "coalesce(vl.nmLote, '') as nmLote, vl.dtVencimento, coalesce(vl.cdEstoqueTipo, 0) as cdEstoqueTipo, "
            "coalesce(est.nmEstoqueTipo, '') as nmEstoqueTipo, coalesce(vl.cdEndereco, 0) as cdEndereco, "
            "coalesce(edr.nmEndereco, '') as nmEndereco, "
            "case edr.cdEnderecoTipo when 1 then coalesce(mpk.vlParametro, '') "
            "when 2 then coalesce(mpl.vlParametro, '') else '' end as endMascara, "
            "coalesce(vl.qtSolicitada, vp.qtSolicitada) as qtSolicitada, "
            "coalesce(vl.qtAtendida, vp.qtAtendida) as qtAtendida, "
            "cast(coalesce(vl.qtAtendida, vp.qtAtendida) as bigint) * prd.Peso as Peso, "
            "coalesce(usr.nmUsuario, '') as NmUsuario "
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
            "order by prd.nmProduto, vp.cdProduto, vl.dtVencimento, vl.cdLote"),
        {Coluna::cdProduto, Coluna::nmProduto, Coluna::nmEnderecoProduto, Coluna::endMascaraPicking, Coluna::cdLote,
         Coluna::nmLote, Coluna::dtVencimento, Coluna::cdEstoqueTipo, Coluna::nmEstoqueTipo, Coluna::cdEndereco,
         Coluna::nmEndereco, Coluna::endMascara, Coluna::qtSolicitada, Coluna::qtAtendida,
         Coluna::ComTipo(Coluna::Peso, TipoCampo::Inteiro64), Coluna::NmUsuario}};

    qryListarLacres = {
        QStringLiteral("select nrLacre from tbSaidaVolumeLacre where cdVolume = :pCdVolume order by nrLacre"),
        {Coluna::nrLacre}};
}

// Creating a volume and conferring into it.
void TdmSaidaVolume::declararCriacao()
{
    const TDialeto &sql = dialeto();

    // Code and number are the highest + 1 inside the inserting statement, our
    // workstations taking turns; another module's insert at the same moment
    // makes ours fail on the table's keys.
    qryCriarVolume = TDeclaracao(
        TComando(
            sql.inserirRetornandoChave(
                QStringLiteral(
                    "insert into tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa)%1 "
                    "select (select coalesce(max(cdVolume), 0) + 1 from tbSaidaVolume), :pCdSaida, "
                    "(select coalesce(max(nrVolume), 0) + 1 from tbSaidaVolume where cdSaida = :pCdSaida), "
                    ":pCdCaixaTipo, 1, null"),
                QStringLiteral("cdVolume")),
            {Coluna::cdVolume})
            .alocandoCodigoDe(QStringLiteral("tbSaidaVolume")));
    // A volume conferred before is checked again against what it serves.
    qryIniciarConferencia = QStringLiteral(
        "insert into tbSaidaVolumeConferencia (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtConferida) "
        "select vl.cdVolume, vl.cdLote, vl.cdEstoqueTipo, vl.cdEndereco, "
        "case when vol.cdVolumeStatus >= 6 then vl.qtAtendida else vl.qtSolicitada end, 0 "
        "from tbSaidaVolumeLote vl inner join tbSaidaVolume vol on vol.cdVolume = vl.cdVolume "
        "where vl.cdVolume = :pCdVolume");
    qryConferirItem = QStringLiteral("update tbSaidaVolumeConferencia set qtConferida = :pQtConferida "
                                     "where cdVolume = :pCdVolume and cdLote = :pCdLote");
    qryAjustarLote = QStringLiteral(
        "insert into tbSaidaVolumeConferencia (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtConferida) "
        "values (:pCdVolume, :pCdLote, :pCdEstoqueTipo, :pCdEndereco, :pQtSolicitada, :pQtConferida)");
    qryAcrescentarProduto = QStringLiteral(
        "update tbSaidaVolumeProduto set qtSolicitada = qtSolicitada + :pQtSolicitada, "
        "qtAtendida = qtAtendida + :pQtAtendida where cdVolume = :pCdVolume and cdProduto = :pCdProduto");
    qryInserirProduto = QStringLiteral(
        "insert into tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem, QtCorte) "
        "values (:pCdVolume, :pCdProduto, :pQtSolicitada, :pQtAtendida, :pQtEmbalagem, 0)");
    qryAcrescentarLote =
        QStringLiteral("update tbSaidaVolumeLote set qtSolicitada = qtSolicitada + :pQtSolicitada, "
                       "qtAtendida = qtAtendida + :pQtAtendida where cdVolume = :pCdVolume and cdLote = :pCdLote "
                       "and cdEstoqueTipo = :pCdEstoqueTipo and coalesce(cdEndereco, 0) = :pCdEnderecoChave");
    qryInserirLote = QStringLiteral(
        "insert into tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida) "
        "values (:pCdVolume, :pCdLote, :pCdEstoqueTipo, :pCdEndereco, :pQtSolicitada, :pQtAtendida)");
    qryExcluirHistoricoStatus = QStringLiteral(
        "delete from tbSaidaVolumeHistorico where cdVolume = :pCdVolume and cdVolumeStatus = :pCdVolumeStatus");
}

// Seals, lots and the printed list.
void TdmSaidaVolume::declararLacresELotes()
{
    const TDialeto &sql = dialeto();

    // A seal is taken while its volume is conferred, in the expedition,
    // loaded or in transit.
    qryLacreEmUso = {QStringLiteral("select count(*) as qtLacres from tbSaidaVolumeLacre lac "
                                    "inner join tbSaidaVolume vol on vol.cdVolume = lac.cdVolume "
                                    "where lac.nrLacre = %1 and vol.cdVolumeStatus in (6, 7, 8, 9)")
                         .arg(sql.textoComparavel(QStringLiteral(":pNrLacre"))),
                     {Coluna::qtLacres}};
    qryInserirLacre =
        QStringLiteral("insert into tbSaidaVolumeLacre (cdVolume, nrLacre) values (:pCdVolume, :pNrLacre)");
    qryListarConferenciaLotes = {
        QStringLiteral("select lot.cdProduto, cnf.cdLote, lot.nmLote, lot.dtVencimento, cnf.cdEstoqueTipo, "
                       "coalesce(cnf.cdEndereco, 0) as cdEndereco, cnf.qtSolicitada, cnf.qtConferida "
                       "from tbSaidaVolumeConferencia cnf inner join tbLote lot on lot.cdLote = cnf.cdLote "
                       "where cnf.cdVolume = :pCdVolume order by lot.cdProduto, lot.dtVencimento, cnf.cdLote"),
        {Coluna::cdProduto, Coluna::cdLote, Coluna::nmLote, Coluna::dtVencimento, Coluna::cdEstoqueTipo,
         Coluna::cdEndereco, Coluna::qtSolicitada, Coluna::qtConferida}};
    QryVolumeLotes = {
        QStringLiteral(
            "select vl.cdLote, lot.cdProduto, lot.nmLote, lot.dtFabricacao, lot.dtVencimento, vl.cdEstoqueTipo, "
            "coalesce(vl.cdEndereco, 0) as cdEndereco, vl.qtSolicitada, vl.qtAtendida "
            "from tbSaidaVolumeLote vl inner join tbLote lot on lot.cdLote = vl.cdLote "
            "where vl.cdVolume = :pCdVolume and (:pTodos = 1 or lot.cdProduto = :pCdProduto) "
            "order by lot.dtVencimento, vl.cdLote"),
        {Coluna::cdLote, Coluna::cdProduto, Coluna::nmLote, Coluna::dtFabricacao, Coluna::dtVencimento,
         Coluna::cdEstoqueTipo, Coluna::cdEndereco, Coluna::qtSolicitada, Coluna::qtAtendida}};
    QryGetVolumeStatus = {
        QStringLiteral(
            "select vol.cdVolumeStatus, coalesce(sts.nmVolumeStatus, '') as nmVolumeStatus from tbSaidaVolume vol "
            "left join tbSaidaVolumeStatus sts on sts.cdVolumeStatus = vol.cdVolumeStatus where vol.cdVolume = "
            ":pCdVolume"),
        {Coluna::cdVolumeStatus, Coluna::nmVolumeStatus}};
    qryListarItensImpressao = {
        QStringLiteral(
            "select vp.cdProduto, prd.nmProduto, coalesce(prd.nmEAN, '') as nmEAN, coalesce(prd.cdEndereco, 0) as "
            "cdEndereco, "
            "prd.nmEndereco, coalesce(mpk.vlParametro, '') as endMascara, vp.qtEmbalagem, vp.qtSolicitada, "
            "vp.qtAtendida "
            "from tbSaidaVolumeProduto vp inner join vwProduto prd on prd.cdProduto = vp.cdProduto "
            "left join (select vlParametro from tbParametro where nmParametro = 'endMascaraPicking') mpk on 1 = 1 "
            "where vp.cdVolume = :pCdVolume order by prd.nmEndereco, prd.nmProduto"),
        {Coluna::cdProduto, Coluna::nmProduto, Coluna::nmEAN, Coluna::cdEndereco, Coluna::nmEndereco,
         Coluna::endMascara, Coluna::qtEmbalagem, Coluna::qtSolicitada, Coluna::qtAtendida}};
}
