/*
 * Builds, once in the constructor, the SQL statements that create, confer, close, cancel, reserve,
 * separate and print order volumes, and keeps each one in a field for later execution. A field
 * holds either bare text or a TDeclaracao that pairs the text with its result columns. Text that
 * differs by database comes from the dialect: the current-time expression, locking clauses,
 * comparable text, insert-returning-key and date wrapping. Helpers in the anonymous namespace
 * compose the stock-position and reservation fragments that the lot reservation and divergence
 * queries share. ExcluirLinhasDosVolumes only builds delete statements; running them is left to
 * the caller.
 */
#include "uDmSaidaVolume.h"

#include "uColunas.h"
#include "uEstoqueArea.h"

// volumes is pasted right after "cdVolume", so it must be a complete predicate tail and must not
// be empty. For example, "in (3, 4)" yields "delete from tbSaidaVolumeLote where cdVolume in (3,
// 4)". The volume rows in tbSaidaVolume are not among the deletes.
QList<TDeclaracao> TdmSaidaVolume::ExcluirLinhasDosVolumes(const QString &volumes)
{
    QList<TDeclaracao> exclusoes;
    // All six tables key their rows to a volume through a column named cdVolume, so one template
    // serves them all.
    for (const char *tabela : {"tbSaidaVolumeProduto", "tbSaidaVolumeLote", "tbSaidaVolumeConferencia",
                               "tbSaidaVolumeHistorico", "tbSaidaVolumeLacre", "tbCargaConferencia"})
        exclusoes << QStringLiteral("delete from %1 where cdVolume %2").arg(QLatin1String(tabela), volumes);
    // Reservations point at the volume through cdRegistro with motive 1. This is the same pair of
    // conditions that qryExcluirReservasProduto uses for one product of a volume.
    exclusoes
        << QStringLiteral("delete from tbEstoqueReserva where cdReservaMotivo = 1 and cdRegistro %1").arg(volumes);
    return exclusoes;
}

// Each declarar call assigns its own group of statement fields, and none of them reads a field
// that another one sets. The statements are therefore complete once construction ends.
TdmSaidaVolume::TdmSaidaVolume(TdmPrincipal &principal) : TDataModule(principal)
{
    declararStatus();
    declararFechamento();
    declararCancelamento();
    declararConferencia();
    declararCriacao();
    declararLacresELotes();
    declararRelatorios();
    declararReservaDeLotes();
    declararSeparacaoColetor();
    declararImpressaoDivergencia();
    declararExpedicao();
}

// Lots with no served units are left out. A lot row without an address comes back with address 0
// and an empty name, because of the left join and the coalesce. Ordering by lot and then stock
// type gives a stable sequence.
void TdmSaidaVolume::declararExpedicao()
{
    qryLotesParaExpedicao = {
        QStringLiteral("select vl.cdLote, vl.cdEstoqueTipo, coalesce(vl.cdEndereco, 0) as cdEndereco, "
                       "coalesce(edr.nmEndereco, '') as nmEndereco, vl.qtAtendida from tbSaidaVolumeLote vl "
                       "left join tbEndereco edr on edr.cdEndereco = vl.cdEndereco "
                       "where vl.cdVolume = :pCdVolume and vl.qtAtendida > 0 order by vl.cdLote, vl.cdEstoqueTipo"),
        {Coluna::cdLote, Coluna::cdEstoqueTipo, Coluna::cdEndereco, Coluna::nmEndereco, Coluna::qtAtendida}};
    // The count is of status-101 history rows, and only while no status-102 row exists for the
    // volume. A single 102 row therefore brings the count to 0, however many 101 rows there are,
    // including 101 rows from several users.
    qryEmReconferencia = {QStringLiteral("select count(*) as qtVolumes from tbSaidaVolumeHistorico his "
                                         "where his.cdVolume = :pCdVolume and his.cdVolumeStatus = 101 and not exists ("
                                         "select 1 from tbSaidaVolumeHistorico rec where rec.cdVolume = his.cdVolume "
                                         "and rec.cdVolumeStatus = 102)"),
                          {Coluna::qtVolumes}};
}

// Reading a volume and changing its status.
void TdmSaidaVolume::declararStatus()
{
    // The dialect's "now" expression is spliced into the text, so the database evaluates it at
    // execution and not when the text is built here.
    const TDialeto &sql = dialeto();
    const QString agora = sql.agora();

    // The volume can be found by its code or by order plus volume number. If both keys are bound
    // and point at different volumes, both rows come back. A null box is read as 0.
    qryPegar = {QStringLiteral(
                    "select cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, coalesce(cdCaixa, 0) as cdCaixa "
                    "from tbSaidaVolume "
                    "where cdVolume = :pCdVolume or (cdSaida = :pCdSaida and nrVolume = :pNrVolume)"),
                {Coluna::cdVolume, Coluna::cdSaida, Coluna::nrVolume, Coluna::cdCaixaTipo, Coluna::cdVolumeStatus,
                 Coluna::cdCaixa}};
    // Rereads only the status column of one volume.
    qryAtualizarStatus = {QStringLiteral("select cdVolumeStatus from tbSaidaVolume where cdVolume = :pCdVolume"),
                          {Coluna::cdVolumeStatus}};

    // Because of the <> condition, writing the status a volume already has changes nothing and
    // affects 0 rows.
    qryGravarStatus = QStringLiteral("update tbSaidaVolume set cdVolumeStatus = :pCdVolumeStatus "
                                     "where cdVolume = :pCdVolume and cdVolumeStatus <> :pCdVolumeStatus");
    // One history row per volume, status and user, holding the latest time;
    // no time given means the server's.
    qryHistoricoStatusAtualizar =
        QStringLiteral("update tbSaidaVolumeHistorico set DataHora = coalesce(:pDataHora, %1) "
                       "where cdVolume = :pCdVolume and cdVolumeStatus = :pCdVolumeStatus and cdUsuario = :pCdUsuario")
            .arg(agora);
    // This insert is the second half of the pair with the update above. If it runs after the
    // update has already matched a row, a second history row appears for the same volume, status
    // and user.
    qryHistoricoStatusInserir =
        QStringLiteral("insert into tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) "
                       "values (:pCdVolume, :pCdVolumeStatus, :pCdUsuario, coalesce(:pDataHora, %1))")
            .arg(agora);
    // The box is reached through the volume. For a volume with no box, the subquery yields null,
    // "cdCaixa = null" matches no row, and no box changes.
    qryCaixaAcompanhaVolume =
        QStringLiteral("update tbCaixa set cdCaixaStatus = :pCdCaixaStatus "
                       "where cdCaixa = (select cdCaixa from tbSaidaVolume where cdVolume = :pCdVolume)");
}

// Closing a volume: conference rows, lots, boxes, seals.
void TdmSaidaVolume::declararFechamento()
{
    // Closing order: clear the lots, copy the conference rows into lots, clear the conference,
    // then recompute the product totals. Copying without clearing first would duplicate lot rows.
    // Clearing the conference before the copy would lose the conferred counts.
    qryLimparLotes = QStringLiteral("delete from tbSaidaVolumeLote where cdVolume = :pCdVolume");
    // The conferred count becomes the served count. For example, a conference row with 10
    // requested and 8 conferred turns into a lot row with 10 requested and 8 served.
    qryFinalizarConferencia = QStringLiteral(
        "insert into tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida) "
        "select cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtConferida "
        "from tbSaidaVolumeConferencia where cdVolume = :pCdVolume");
    qryLimparConferencia = QStringLiteral("delete from tbSaidaVolumeConferencia where cdVolume = :pCdVolume");
    // Removes the conference rows of a single product, finding them through the product's lots in
    // tbLote.
    qryLimparConferenciaProduto =
        QStringLiteral("delete from tbSaidaVolumeConferencia where cdVolume = :pCdVolume "
                       "and cdLote in (select cdLote from tbLote where cdProduto = :pCdProduto)");
    // Each product row gets the sum of served units over the volume's lots of that product. Lots
    // serving 3 and 4 of product 5 give 7. A product with no lot rows gets 0 from the coalesce
    // rather than null.
    qryAtualizarQuantidadesAtendidas = QStringLiteral(
        "update tbSaidaVolumeProduto set qtAtendida = coalesce((select sum(vl.qtAtendida) "
        "from tbSaidaVolumeLote vl inner join tbLote lot on lot.cdLote = vl.cdLote "
        "where vl.cdVolume = tbSaidaVolumeProduto.cdVolume and lot.cdProduto = tbSaidaVolumeProduto.cdProduto), 0) "
        "where cdVolume = :pCdVolume");
    // Sets the volume's box back to status 1 and clears its withdrawal reason. A volume without a
    // box changes nothing.
    qryDesvincularCaixa =
        QStringLiteral("update tbCaixa set cdCaixaStatus = 1, cdCaixaMotivoRetirada = null "
                       "where cdCaixa = (select cdCaixa from tbSaidaVolume where cdVolume = :pCdVolume)");
    // The order leaves its load only when every one of its volumes has status 11. The volume being
    // changed must already hold 11, or the not-exists check fails. An order with volumes in
    // statuses 11 and 6 keeps its load.
    qryDesvincularCarga =
        QStringLiteral("update tbSaida set cdCarga = null "
                       "where cdSaida = (select cdSaida from tbSaidaVolume where cdVolume = :pCdVolume) "
                       "and not exists (select 1 from tbSaidaVolume vol where vol.cdSaida = tbSaida.cdSaida "
                       "and vol.cdVolumeStatus <> 11)");
    // Removes every seal of the volume, so they can be written again.
    qryLimparLacres = QStringLiteral("delete from tbSaidaVolumeLacre where cdVolume = :pCdVolume");
}

// Cancelling a volume's items: stock back to the waiting area, lots emptied.
void TdmSaidaVolume::declararCancelamento()
{
    // The three stock statements below act only when the volume has a status-7 history row;
    // without one they do nothing. The waiting row must be created before the update can add to
    // it. The movement insert and the return both read qtAtendida, so they must run before
    // qryCancelarItensZerarLotes.
    const TDialeto &sql = dialeto();
    const QString agora = sql.agora();

    // The fragment uses :pCdVolume itself, so every statement that embeds it binds the same volume
    // parameter.
    const QString chegouAExpedicao = QStringLiteral(
        "exists (select 1 from tbSaidaVolumeHistorico hst where hst.cdVolume = :pCdVolume and hst.cdVolumeStatus = 7)");
    // Creates an empty waiting row, dated now, for each lot of the volume that has none yet. The
    // distinct keeps a lot stored at several addresses down to one row.
    qryCancelarItensCriarEspera =
        QStringLiteral("insert into tbEstoqueEspera (cdLote, qtLote, dtEntrada) "
                       "select distinct vl.cdLote, 0, %1 from tbSaidaVolumeLote vl "
                       "where vl.cdVolume = :pCdVolume and %2 "
                       "and not exists (select 1 from tbEstoqueEspera esp where esp.cdLote = vl.cdLote)")
            .arg(agora, chegouAExpedicao);
    // Adds to each waiting row the volume's served units of that lot. Lot 9, served 2 at one
    // address and 3 at another, gains 5.
    qryCancelarItensDevolverEspera =
        QStringLiteral("update tbEstoqueEspera set qtLote = qtLote + coalesce((select sum(vl.qtAtendida) "
                       "from tbSaidaVolumeLote vl where vl.cdVolume = :pCdVolume "
                       "and vl.cdLote = tbEstoqueEspera.cdLote), 0) "
                       "where cdLote in (select cdLote from tbSaidaVolumeLote where cdVolume = :pCdVolume) and %1")
            .arg(chegouAExpedicao);
    // Writes one movement per lot row, from its address to the address named '99999999'. The
    // origin's final quantity is taken from the expedition stock and the destination's final
    // quantity is 0. The inner join skips lots that have no expedition stock row.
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
    // Runs last in the cancellation, after every statement that reads the served quantities.
    qryCancelarItensZerarLotes =
        QStringLiteral("update tbSaidaVolumeLote set qtAtendida = 0 where cdVolume = :pCdVolume");

    // The status comes with the box: a box goes only into a volume that is
    // still open, checked under the same lock.
    qryCaixaDoVolume = {QStringLiteral("select coalesce(cdCaixa, 0) as cdCaixa, cdVolumeStatus from tbSaidaVolume%1 "
                                       "where cdVolume = :pCdVolume%2")
                            .arg(sql.bloqueioTabela(), sql.bloqueioFinal()),
                        {Coluna::cdCaixa, Coluna::cdVolumeStatus}};
    // Links the box to the volume. qryCaixaDoVolume supplies the checked status beforehand.
    qryVincularCaixa = QStringLiteral("update tbSaidaVolume set cdCaixa = :pCdCaixa where cdVolume = :pCdVolume");
    // Status 2 is the counterpart of the status 1 that qryDesvincularCaixa writes.
    qryOcuparCaixa = QStringLiteral("update tbCaixa set cdCaixaStatus = 2 where cdCaixa = :pCdCaixa");
}

// What a volume holds, as the conference and the reports list it.
void TdmSaidaVolume::declararConferencia()
{
    // Sums the conference rows per product, stock type and address, so several lots of one product
    // at one address fold into one line. For example, requests of 4 and 6 give 10. The inner join
    // drops lots whose product has no product row in the volume.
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

    // Seals in ascending number.
    qryListarLacres = {
        QStringLiteral("select nrLacre from tbSaidaVolumeLacre where cdVolume = :pCdVolume order by nrLacre"),
        {Coluna::nrLacre}};
}

// Creating a volume and conferring into it.
void TdmSaidaVolume::declararCriacao()
{
    // The dialect supplies the insert-returning-key wrapper used for qryCriarVolume.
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
    // Sets an absolute count; it does not add. The key is volume and lot only, so if a lot has
    // rows under several stock types or addresses, all of them get the same count.
    qryConferirItem = QStringLiteral("update tbSaidaVolumeConferencia set qtConferida = :pQtConferida "
                                     "where cdVolume = :pCdVolume and cdLote = :pCdLote");
    // Adds a conference row with caller-given quantities and does not check for an existing row of
    // the same lot.
    qryAjustarLote = QStringLiteral(
        "insert into tbSaidaVolumeConferencia (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtConferida) "
        "values (:pCdVolume, :pCdLote, :pCdEstoqueTipo, :pCdEndereco, :pQtSolicitada, :pQtConferida)");
    // Increments an existing product row. qryInserirProduto below creates the row, with a cut of
    // 0, when this update matches nothing.
    qryAcrescentarProduto = QStringLiteral(
        "update tbSaidaVolumeProduto set qtSolicitada = qtSolicitada + :pQtSolicitada, "
        "qtAtendida = qtAtendida + :pQtAtendida where cdVolume = :pCdVolume and cdProduto = :pCdProduto");
    qryInserirProduto = QStringLiteral(
        "insert into tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem, QtCorte) "
        "values (:pCdVolume, :pCdProduto, :pQtSolicitada, :pQtAtendida, :pQtEmbalagem, 0)");
    // The address is compared as coalesce(cdEndereco, 0), because null = null never holds. Lot
    // rows without an address, such as waiting-area reservations, are matched with key 0.
    qryAcrescentarLote =
        QStringLiteral("update tbSaidaVolumeLote set qtSolicitada = qtSolicitada + :pQtSolicitada, "
                       "qtAtendida = qtAtendida + :pQtAtendida where cdVolume = :pCdVolume and cdLote = :pCdLote "
                       "and cdEstoqueTipo = :pCdEstoqueTipo and coalesce(cdEndereco, 0) = :pCdEnderecoChave");
    // The address is bound separately from the key, so a row can be stored with a null address
    // while later updates match it by key 0.
    qryInserirLote = QStringLiteral(
        "insert into tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida) "
        "values (:pCdVolume, :pCdLote, :pCdEstoqueTipo, :pCdEndereco, :pQtSolicitada, :pQtAtendida)");
    // Removes every user's row for that status of the volume.
    qryExcluirHistoricoStatus = QStringLiteral(
        "delete from tbSaidaVolumeHistorico where cdVolume = :pCdVolume and cdVolumeStatus = :pCdVolumeStatus");
}

// Seals, lots and the printed list.
void TdmSaidaVolume::declararLacresELotes()
{
    // textoComparavel wraps the seal parameter so the seal comparison follows the dialect's text
    // rules.
    const TDialeto &sql = dialeto();

    // A seal is taken while its volume is conferred, in the expedition,
    // loaded or in transit.
    qryLacreEmUso = {QStringLiteral("select count(*) as qtLacres from tbSaidaVolumeLacre lac "
                                    "inner join tbSaidaVolume vol on vol.cdVolume = lac.cdVolume "
                                    "where lac.nrLacre = %1 and vol.cdVolumeStatus in (6, 7, 8, 9)")
                         .arg(sql.textoComparavel(QStringLiteral(":pNrLacre"))),
                     {Coluna::qtLacres}};
    // Adds the seal without a check of its own; qryLacreEmUso is the check.
    qryInserirLacre =
        QStringLiteral("insert into tbSaidaVolumeLacre (cdVolume, nrLacre) values (:pCdVolume, :pNrLacre)");
    // One row per conference lot, grouped by product and then by earliest expiry.
    qryListarConferenciaLotes = {
        QStringLiteral("select lot.cdProduto, cnf.cdLote, lot.nmLote, lot.dtVencimento, cnf.cdEstoqueTipo, "
                       "coalesce(cnf.cdEndereco, 0) as cdEndereco, cnf.qtSolicitada, cnf.qtConferida "
                       "from tbSaidaVolumeConferencia cnf inner join tbLote lot on lot.cdLote = cnf.cdLote "
                       "where cnf.cdVolume = :pCdVolume order by lot.cdProduto, lot.dtVencimento, cnf.cdLote"),
        {Coluna::cdProduto, Coluna::cdLote, Coluna::nmLote, Coluna::dtVencimento, Coluna::cdEstoqueTipo,
         Coluna::cdEndereco, Coluna::qtSolicitada, Coluna::qtConferida}};
    // With :pTodos = 1, every lot of the volume is returned. Otherwise only the lots of
    // :pCdProduto are returned.
    QryVolumeLotes = {
        QStringLiteral(
            "select vl.cdLote, lot.cdProduto, lot.nmLote, lot.dtFabricacao, lot.dtVencimento, vl.cdEstoqueTipo, "
            "coalesce(vl.cdEndereco, 0) as cdEndereco, vl.qtSolicitada, vl.qtAtendida "
            "from tbSaidaVolumeLote vl inner join tbLote lot on lot.cdLote = vl.cdLote "
            "where vl.cdVolume = :pCdVolume and (:pTodos = 1 or lot.cdProduto = :pCdProduto) "
            "order by lot.dtVencimento, vl.cdLote"),
        {Coluna::cdLote, Coluna::cdProduto, Coluna::nmLote, Coluna::dtFabricacao, Coluna::dtVencimento,
         Coluna::cdEstoqueTipo, Coluna::cdEndereco, Coluna::qtSolicitada, Coluna::qtAtendida}};
    // The left join keeps a volume whose status has no name row; its name then comes back as an
    // empty string.
    QryGetVolumeStatus = {
        QStringLiteral(
            "select vol.cdVolumeStatus, coalesce(sts.nmVolumeStatus, '') as nmVolumeStatus from tbSaidaVolume vol "
            "left join tbSaidaVolumeStatus sts on sts.cdVolumeStatus = vol.cdVolumeStatus where vol.cdVolume = "
            ":pCdVolume"),
        {Coluna::cdVolumeStatus, Coluna::nmVolumeStatus}};
    // Always uses the picking mask, whereas qryListarItens chooses the mask by address type. Rows
    // are ordered by the product's address and then by name.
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

// ---------------------------------------------------------------------------
// Lot reservation, collector separation and divergence printing

namespace {

// The units of the outer row's lot that reservations hold at its address
// (alias est, a tbEstoqueProducao row): those of the address stock (4) and
// those moved by picking (7) against that address.
const QString ReservadoNoEndereco =
    QStringLiteral("coalesce((select sum(res.qtReservada) from tbEstoqueReserva res"
                   "           where res.cdLote = est.cdLote and res.cdEndereco = est.cdEndereco"
                   "             and res.cdEstoqueTipo in (4, 7)), 0)");
// The same in the waiting area (alias esp, a tbEstoqueEspera row): area 1,
// and area 7 against the waiting-area address.
const QString ReservadoNaEspera =
    QStringLiteral("coalesce((select sum(res.qtReservada) from tbEstoqueReserva res"
                   "           where res.cdLote = esp.cdLote"
                   "             and (res.cdEstoqueTipo = 1"
                   "                  or (res.cdEstoqueTipo = 7 and res.cdEndereco in"
                   "                      (select cdEndereco from tbEndereco where nmEndereco = '99999999')))), 0)");

// The display mask of an address by its type (alias edr).
const QString MascaraDoEndereco =
    QStringLiteral("case edr.cdEnderecoTipo"
                   " when 1 then coalesce((select vlParametro from tbParametro where nmParametro = "
                   "'endMascaraPicking'), '')"
                   " when 2 then coalesce((select vlParametro from tbParametro where nmParametro = "
                   "'endMascaraPallet'), '')"
                   " else '' end");

// The stock positions of products as one derived table: per lot at a storage
// address (not blocked, not the waiting-area address, and meeting
// condicaoEndereco on edr) and per lot in the waiting area (when
// condicaoEspera holds), with cdProduto, cdLote, nmLote, dtVencimento,
// cdEstoqueTipo, cdEndereco, nmEndereco, endMascara, qtLote and qtReservada.
// condicaoProduto is a condition on lot.cdProduto.
QString PosicoesDeEstoque(const QString &condicaoProduto, const QString &condicaoEndereco,
                          const QString &condicaoEspera)
{
    // QString::arg with several arguments replaces %1 to %6 in a single pass, so any markers
    // inside the fragments are left alone. condicaoProduto goes into both branches and must use
    // the alias lot. condicaoEndereco can use edr only in the first branch. The waiting branch
    // gives stock type 1, the address found by the name '99999999' (null if no such address
    // exists) and an empty mask.
    return QStringLiteral("select lot.cdProduto, est.cdLote, lot.nmLote, lot.dtVencimento, 4 as cdEstoqueTipo,"
                          "       est.cdEndereco, edr.nmEndereco, %4 as endMascara, est.qtLote,"
                          "       %5 as qtReservada"
                          "  from tbEstoqueProducao est"
                          " inner join tbLote lot on lot.cdLote = est.cdLote"
                          " inner join tbEndereco edr on edr.cdEndereco = est.cdEndereco"
                          " where %1 and coalesce(edr.Status, 0) = 0 and edr.nmEndereco <> '99999999' and %2"
                          " union all"
                          " select lot.cdProduto, esp.cdLote, lot.nmLote, lot.dtVencimento, 1, espera.cdEndereco,"
                          "        '99999999', '', esp.qtLote, %6"
                          "   from tbEstoqueEspera esp"
                          "  inner join tbLote lot on lot.cdLote = esp.cdLote"
                          "   left join tbEndereco espera on espera.nmEndereco = '99999999'"
                          "  where %1 and %3")
        .arg(condicaoProduto, condicaoEndereco, condicaoEspera, MascaraDoEndereco, ReservadoNoEndereco,
             ReservadoNaEspera);
}

// These are the ten columns that the outer queries select from the positions table. This list is
// not the table's own column list: it has no cdProduto, and it adds qtDisponivel, which the outer
// queries compute as qtLote minus qtReservada.
TColunas ColunasPosicoes()
{
    return {Coluna::cdLote,     Coluna::nmLote,     Coluna::dtVencimento, Coluna::cdEstoqueTipo, Coluna::cdEndereco,
            Coluna::nmEndereco, Coluna::endMascara, Coluna::qtLote,       Coluna::qtReservada,   Coluna::qtDisponivel};
}

} // namespace

// Choosing lots and addresses for a volume's products.
void TdmSaidaVolume::declararReservaDeLotes()
{
    // The dialect is passed to TextoBloquearEstoqueArea for both stock area tables.
    const TDialeto &sql = dialeto();

    // Built by TextoBloquearEstoqueArea for the address stock table, with cdLote as the result
    // column. The next statement does the same for the waiting table.
    qryBloquearEstoqueEnderecos = {TextoBloquearEstoqueArea(sql, QStringLiteral("tbEstoqueProducao")),
                                   {Coluna::cdLote}};
    qryBloquearEstoqueEspera = {TextoBloquearEstoqueArea(sql, QStringLiteral("tbEstoqueEspera")), {Coluna::cdLote}};
    // Only products still requesting units are returned, in ascending code, so products are taken
    // in the same order on every run.
    qryProdutosAReservar = {QStringLiteral("select cdProduto, qtSolicitada from tbSaidaVolumeProduto"
                                           " where cdVolume = :pCdVolume and qtSolicitada > 0 order by cdProduto"),
                            {Coluna::cdProduto, Coluna::qtSolicitada}};
    // The free quantity is the stock minus its reservations. For example, a stock of 10 with 4
    // reserved as type 4 and 3 as type 7 at that address gives 3. Storage addresses are limited to
    // types 1 to :pTipoSeparacao, and the waiting area is searched only when :pBuscarEspera = 1.
    // Lots without expiry come first, then the earliest expiry. Within a lot, storage comes before
    // the waiting area, then lower address type, then address name.
    qryReservarLotes = {
        QStringLiteral("select pos.cdLote, pos.cdEstoqueTipo, pos.cdEndereco, pos.qtLivre"
                       "  from (select est.cdLote, lot.dtVencimento,"
                       "               case when lot.dtVencimento is null then 0 else 1 end as comVencimento,"
                       "               0 as ordemArea, 4 as cdEstoqueTipo, est.cdEndereco, edr.cdEnderecoTipo,"
                       "               edr.nmEndereco, est.qtLote - %1 as qtLivre"
                       "          from tbEstoqueProducao est"
                       "         inner join tbLote lot on lot.cdLote = est.cdLote"
                       "         inner join tbEndereco edr on edr.cdEndereco = est.cdEndereco"
                       "         where lot.cdProduto = :pCdProduto"
                       "           and edr.cdEnderecoTipo between 1 and :pTipoSeparacao"
                       "           and coalesce(edr.Status, 0) = 0 and edr.nmEndereco <> '99999999'"
                       "        union all"
                       "        select esp.cdLote, lot.dtVencimento,"
                       "               case when lot.dtVencimento is null then 0 else 1 end,"
                       "               1, 1, null, 0, '', esp.qtLote - %2"
                       "          from tbEstoqueEspera esp"
                       "         inner join tbLote lot on lot.cdLote = esp.cdLote"
                       "         where lot.cdProduto = :pCdProduto and :pBuscarEspera = 1) pos"
                       " where pos.qtLivre > 0"
                       " order by pos.comVencimento, pos.dtVencimento, pos.cdLote, pos.ordemArea, pos.cdEnderecoTipo,"
                       "          pos.nmEndereco")
            .arg(ReservadoNoEndereco, ReservadoNaEspera),
        {Coluna::cdLote, Coluna::cdEstoqueTipo, Coluna::cdEndereco, Coluna::qtLivre}};

    // A nonzero count means the user has a history row in status 5, 6, 101 or 102 for the volume.
    qryUsuarioConferencia = {
        QStringLiteral(
            "select count(*) as qtUsuarios from tbSaidaVolumeHistorico"
            " where cdVolume = :pCdVolume and cdUsuario = :pCdUsuario and cdVolumeStatus in (5, 6, 101, 102)"),
        {Coluna::qtUsuarios}};

    // The three pending columns followed by ColunasPosicoes, in the order the select lists them.
    TColunas pendencias{Coluna::cdProduto, Coluna::nmProduto, Coluna::qtPendente};
    pendencias.append(ColunasPosicoes());
    // The pending quantity per product only sums rows still short of their request, so an
    // over-conferred row does not offset a short one: rows 10/7 and 5/6 give 3, not 2. The left
    // join keeps products that have no stock position, with null position columns. Storage
    // addresses are limited to type 2, and the waiting area is included only when the parameter
    // saiBuscarAreaEspera is '1'.
    qryListarEstoquePendenciaConferencia = {
        QStringLiteral("select pen.cdProduto, prd.nmProduto, pen.qtPendente, pos.cdLote, pos.nmLote, pos.dtVencimento,"
                       "       pos.cdEstoqueTipo, pos.cdEndereco, pos.nmEndereco, pos.endMascara, pos.qtLote,"
                       "       pos.qtReservada, pos.qtLote - pos.qtReservada as qtDisponivel"
                       "  from (select lot.cdProduto, sum(cnf.qtSolicitada - cnf.qtConferida) as qtPendente"
                       "          from tbSaidaVolumeConferencia cnf"
                       "         inner join tbLote lot on lot.cdLote = cnf.cdLote"
                       "         where cnf.cdVolume = :pCdVolume and cnf.qtSolicitada > cnf.qtConferida"
                       "         group by lot.cdProduto) pen"
                       " inner join tbProduto prd on prd.cdProduto = pen.cdProduto"
                       "  left join (%1) pos on pos.cdProduto = pen.cdProduto"
                       " order by prd.nmProduto, pen.cdProduto, pos.dtVencimento, pos.cdLote, pos.nmEndereco")
            .arg(PosicoesDeEstoque(
                QStringLiteral("lot.cdProduto in (select plt.cdProduto from tbSaidaVolumeConferencia pcf"
                               " inner join tbLote plt on plt.cdLote = pcf.cdLote"
                               " where pcf.cdVolume = :pCdVolume and pcf.qtSolicitada > pcf.qtConferida)"),
                QStringLiteral("edr.cdEnderecoTipo = 2"),
                QStringLiteral("exists (select 1 from tbParametro where nmParametro = 'saiBuscarAreaEspera'"
                               " and vlParametro = '1')"))),
        pendencias};
}

// The collector's separation: the work list, the separated units, the lots
// the collector picked and the extra volume for what it did not find.
void TdmSaidaVolume::declararSeparacaoColetor()
{
    // The dialect's "now" expression stamps the separation time in QrySalvarItemSeparacao and the
    // error row.
    const TDialeto &sql = dialeto();
    const QString agora = sql.agora();

    // Counts products that have a user recorded and a positive separated quantity.
    qryProdutosSeparadosColetor = {
        QStringLiteral("select count(*) as qtSeparados from tbSaidaVolumeProduto"
                       " where cdVolume = :pCdVolume and CdUsuario is not null and coalesce(Separado, 0) > 0"),
        {Coluna::qtSeparados}};
    // Copies each shortfall into the new volume as both requested and served: 10 requested and 6
    // separated give a row of 4/4. This must run before qryAjustarProdutosSeparados, which sets
    // the requested quantity to the separated one and leaves no shortfall to copy.
    qryExtraProdutosNaoSeparados = QStringLiteral(
        "insert into tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem, QtCorte)"
        " select :pCdVolumeNovo, cdProduto, qtSolicitada - coalesce(Separado, 0), qtSolicitada - coalesce(Separado, 0),"
        "        qtEmbalagem, 0"
        "   from tbSaidaVolumeProduto where cdVolume = :pCdVolume and qtSolicitada > coalesce(Separado, 0)");
    // Every product row of the volume is cut down to what was separated. A null separated quantity
    // counts as 0, which leaves the request at 0.
    qryAjustarProdutosSeparados =
        QStringLiteral("update tbSaidaVolumeProduto set qtSolicitada = coalesce(Separado, 0),"
                       " qtAtendida = coalesce(Separado, 0), QtCorte = 0 where cdVolume = :pCdVolume");
    // The separated quantity per product, with null read as 0.
    qryProdutosSeparados = {QStringLiteral("select cdProduto, coalesce(Separado, 0) as Separado"
                                           " from tbSaidaVolumeProduto where cdVolume = :pCdVolume"),
                            {Coluna::cdProduto, Coluna::Separado}};
    // Sets both quantities to one absolute value, matching the address by the same key-0 rule as
    // qryAcrescentarLote.
    qryDefinirQuantidadeLote =
        QStringLiteral("update tbSaidaVolumeLote set qtSolicitada = :pQuantidade, qtAtendida = :pQuantidade"
                       " where cdVolume = :pCdVolume and cdLote = :pCdLote and cdEstoqueTipo = :pCdEstoqueTipo"
                       "   and coalesce(cdEndereco, 0) = :pCdEnderecoChave");

    // A count of 0 means no separation rows have been written for the volume in
    // TbSeparacaoVolumePrd.
    QryContarSeparacaoVolumePrd = {
        QStringLiteral("select count(*) as qtLinhas from TbSeparacaoVolumePrd where CdVolume = :pCdVolume"),
        {Coluna::qtLinhas}};
    // Gives one row per product and origin address. Lots are summed per address, with waiting-area
    // lots (stock type 1) mapped to the '99999999' address. A product with no lot rows falls back
    // to its own address and its product-level request. Product 5, with 3 and 2 units at address
    // 12 and 4 in the waiting area, gives two rows: 5 units at 12 and 4 at the waiting address.
    QryOrigemSeparacaoVolumePrd = {
        QStringLiteral(
            "select pos.cdEndereco, coalesce(edr.nmEndereco, '') as nmEndereco, %1 as endMascara, vp.cdProduto,"
            "       prd.nmProduto, coalesce(prd.nmEAN, '') as nmEAN, vp.qtEmbalagem, pos.qtSolicitada,"
            "       prd.ControlSNGPC, prd.BeepLoteSNGPC"
            "  from tbSaidaVolumeProduto vp"
            " inner join vwProduto prd on prd.cdProduto = vp.cdProduto"
            " inner join (select lot.cdProduto,"
            "                    case when vl.cdEstoqueTipo = 1 then espera.cdEndereco else vl.cdEndereco end"
            "                      as cdEndereco,"
            "                    sum(vl.qtSolicitada) as qtSolicitada"
            "               from tbSaidaVolumeLote vl"
            "              inner join tbLote lot on lot.cdLote = vl.cdLote"
            "               left join tbEndereco espera on espera.nmEndereco = '99999999'"
            "              where vl.cdVolume = :pCdVolume"
            "              group by lot.cdProduto,"
            "                    case when vl.cdEstoqueTipo = 1 then espera.cdEndereco else vl.cdEndereco end"
            "             union all"
            "             select spr.cdProduto, pro.cdEndereco, spr.qtSolicitada"
            "               from tbSaidaVolumeProduto spr"
            "              inner join tbProduto pro on pro.cdProduto = spr.cdProduto"
            "              where spr.cdVolume = :pCdVolume"
            "                and not exists (select 1 from tbSaidaVolumeLote svl"
            "                                 inner join tbLote slt on slt.cdLote = svl.cdLote"
            "                                 where svl.cdVolume = spr.cdVolume and slt.cdProduto = spr.cdProduto)) pos"
            "    on pos.cdProduto = vp.cdProduto"
            "  left join tbEndereco edr on edr.cdEndereco = pos.cdEndereco"
            " where vp.cdVolume = :pCdVolume"
            " order by coalesce(edr.nmEndereco, ''), prd.nmProduto, vp.cdProduto")
            .arg(MascaraDoEndereco),
        {Coluna::cdEndereco, Coluna::nmEndereco, Coluna::endMascara, Coluna::cdProduto, Coluna::nmProduto,
         Coluna::nmEAN, Coluna::qtEmbalagem, Coluna::qtSolicitada, Coluna::ControlSNGPC, Coluna::BeepLoteSNGPC}};
    // Positional, as the shared table is written: only CdEndereco has a name
    // every module agrees on.
    QryInserirSeparacaoVolumePrd = QStringLiteral(
        "insert into TbSeparacaoVolumePrd values (:pCdVolume, :pNmEndereco, :pCdEndereco, :pMascara, :pCdProduto,"
        " :pNmProduto, :pNmEAN, :pQtSolicitadaTexto, :pQtEmbalagem, 0, null, 0, :pQtUnidade, 0, 0, 0, 0, 0, 0,"
        " :pControlSNGPC, :pBeepLoteSNGPC)");
    // Reads the 21 columns back by name, in the table's order, sorted by address name and then
    // product name.
    QrySeparacaoVolumePrd = {
        QStringLiteral("select CdVolume, NmEndereco, CdEndereco, Mascara, CdProduto, NmProduto, NmEAN,"
                       " QtSolicitadaTexto, QtEmbalagem, QtSeparada, DtSeparacao, QtConferida, QtUnidade, Status,"
                       " Aux1, Aux2, Aux3, Aux4, QtCorte, ControlSNGPC, BeepLoteSNGPC"
                       " from TbSeparacaoVolumePrd where CdVolume = :pCdVolume order by NmEndereco, NmProduto"),
        {Coluna::cdVolume,     Coluna::nmEndereco, Coluna::cdEndereco,  Coluna::Mascara,
         Coluna::cdProduto,    Coluna::nmProduto,  Coluna::nmEAN,       Coluna::QtSolicitadaTexto,
         Coluna::qtEmbalagem,  Coluna::QtSeparada, Coluna::DtSeparacao, Coluna::qtConferida,
         Coluna::QtUnidade,    Coluna::Status,     Coluna::Aux1,        Coluna::Aux2,
         Coluna::Aux3,         Coluna::Aux4,       Coluna::QtCorte,     Coluna::ControlSNGPC,
         Coluna::BeepLoteSNGPC}};

    // In SQL, every right-hand side sees the values from before the update, so the cut uses the
    // old served quantity: served 20 and separated 17 give a cut of 3. With :pConferencia = 1,
    // served becomes (:pQtde / qtEmbalagem) * qtEmbalagem, which under integer division keeps
    // whole packages: 17 and 5 give 15.
    QrySalvarItemSeparacao =
        QStringLiteral("update tbSaidaVolumeProduto"
                       "   set Separado = :pQtde,"
                       "       QtCorte = case when qtAtendida > :pQtde then qtAtendida - :pQtde else 0 end,"
                       "       CdUsuario = :pCdUsuario, DataHora = %1,"
                       "       qtAtendida = case when :pConferencia = 1 and qtEmbalagem > 0"
                       "                         then (:pQtde / qtEmbalagem) * qtEmbalagem"
                       "                         when :pConferencia = 1 then :pQtde else qtAtendida end"
                       " where cdVolume = :pCdVolume and cdProduto = :pCdProduto")
            .arg(agora);
    // The code is max + 1 inside the statement, and alocandoCodigoDe names the table, as with
    // qryCriarVolume. A row is written only when the served quantity exceeds :pQtde, so a complete
    // separation writes nothing. The values are positional.
    qryInserirErroSeparacao = TDeclaracao(
        TComando(
            QStringLiteral("insert into tbSaidaVolumeErroSeparacao"
                           " select (select coalesce(max(CdErroSeparacao), 0) + 1 from tbSaidaVolumeErroSeparacao),"
                           "        %1, vp.cdVolume, vp.cdProduto, prd.cdEndereco, 1"
                           "   from tbSaidaVolumeProduto vp"
                           "  inner join tbProduto prd on prd.cdProduto = vp.cdProduto"
                           "  where vp.cdVolume = :pCdVolume and vp.cdProduto = :pCdProduto"
                           "    and vp.qtAtendida > :pQtde")
                .arg(agora))
            .alocandoCodigoDe(QStringLiteral("tbSaidaVolumeErroSeparacao")));
    // The two deletes below share this fragment, so both pick the same lots of the product.
    const QString lotesDoProduto =
        QStringLiteral("cdLote in (select cdLote from tbLote where cdProduto = :pCdProduto)");
    // Removes the product's lot rows from the volume.
    qryExcluirLotesProduto =
        QStringLiteral("delete from tbSaidaVolumeLote where cdVolume = :pCdVolume and %1").arg(lotesDoProduto);
    // Removes the product's reservations with the same motive-1 and cdRegistro rule as
    // ExcluirLinhasDosVolumes.
    qryExcluirReservasProduto =
        QStringLiteral("delete from tbEstoqueReserva where cdReservaMotivo = 1 and cdRegistro = :pCdVolume and %1")
            .arg(lotesDoProduto);
}

// Lists separation boxes of volumes with box type 1 that are not yet printed (PrintDivergencia
// null or 0) and that hold at least one product served beyond what was separated. The dialect's
// data() wraps the finalization column before it is compared with the date range.
QString TdmSaidaVolume::TextoImpressaoDivergencia(const TDialeto &d)
{
    return QStringLiteral("select sep.CdCaixa, sep.CdVolume, vol.cdSaida, vol.nrVolume, coalesce(cli.nmCliente, '')"
                          "       as nmCliente, sep.DtFinalizacao, coalesce(usr.nmUsuario, '') as NmUsuario"
                          "  from TbSeparacaoCaixa sep"
                          " inner join tbSaidaVolume vol on vol.cdVolume = sep.CdVolume"
                          " inner join tbSaida sai on sai.cdSaida = vol.cdSaida"
                          "  left join tbCliente cli on cli.cdCliente = sai.cdCliente"
                          "  left join tbUsuario usr on usr.cdUsuario = sep.CdUsuario"
                          " where vol.cdCaixaTipo = 1 and coalesce(sep.PrintDivergencia, 0) = 0"
                          "   and %1 between :pDataInicial and :pDataFinal"
                          "   and exists (select 1 from tbSaidaVolumeProduto vp where vp.cdVolume = vol.cdVolume"
                          "                  and vp.qtAtendida > coalesce(vp.Separado, 0))"
                          " order by sep.DtFinalizacao, sep.CdVolume, sep.CdCaixa")
        .arg(d.data(QStringLiteral("sep.DtFinalizacao")));
}

// The divergence sheets of collector separation.
void TdmSaidaVolume::declararImpressaoDivergencia()
{
    // The listing text comes from TextoImpressaoDivergencia, which takes this module's dialect.
    QryImpressaoDivergencia = {TextoImpressaoDivergencia(dialeto()),
                               {Coluna::cdCaixa, Coluna::cdVolume, Coluna::cdSaida, Coluna::nrVolume, Coluna::nmCliente,
                                Coluna::DtFinalizacao, Coluna::NmUsuario}};
    // Header of one volume's sheet. The left joins turn a missing client, route or box type into
    // empty values. A volume with several separation box rows gives one row per box.
    QryGetDadosImpressaoDivergencia = {
        QStringLiteral("select vol.cdVolume, vol.cdSaida, vol.nrVolume, sai.nrDocumento,"
                       "       coalesce(cli.nmCliente, '') as nmCliente, coalesce(rot.nmRota, '') as nmRota,"
                       "       coalesce(ctp.nmCaixaTipo, '') as nmCaixaTipo, coalesce(sep.CdCaixa, 0) as CdCaixa,"
                       "       sep.DtFinalizacao, coalesce(usr.nmUsuario, '') as NmUsuario"
                       "  from tbSaidaVolume vol"
                       " inner join tbSaida sai on sai.cdSaida = vol.cdSaida"
                       "  left join tbCliente cli on cli.cdCliente = sai.cdCliente"
                       "  left join tbRota rot on rot.cdRota = cli.cdRota"
                       "  left join tbCaixaTipo ctp on ctp.cdCaixaTipo = vol.cdCaixaTipo"
                       "  left join TbSeparacaoCaixa sep on sep.CdVolume = vol.cdVolume"
                       "  left join tbUsuario usr on usr.cdUsuario = sep.CdUsuario"
                       " where vol.cdVolume = :pCdVolume"),
        {Coluna::cdVolume, Coluna::cdSaida, Coluna::nrVolume, Coluna::nrDocumento, Coluna::nmCliente, Coluna::nmRota,
         Coluna::nmCaixaTipo, Coluna::cdCaixa, Coluna::DtFinalizacao, Coluna::NmUsuario}};
    // Only divergent products are listed, so qtDivergencia is always positive: 10 served and 7
    // separated give 3.
    QryImpressaoDivergenciaProdutos = {
        QStringLiteral("select vp.cdProduto, prd.nmProduto, coalesce(prd.nmEAN, '') as nmEAN, prd.nmEndereco,"
                       "       vp.qtEmbalagem, vp.qtAtendida, coalesce(vp.Separado, 0) as QtSeparada,"
                       "       vp.qtAtendida - coalesce(vp.Separado, 0) as qtDivergencia"
                       "  from tbSaidaVolumeProduto vp"
                       " inner join vwProduto prd on prd.cdProduto = vp.cdProduto"
                       " where vp.cdVolume = :pCdVolume and vp.qtAtendida > coalesce(vp.Separado, 0)"
                       " order by prd.nmEndereco, prd.nmProduto, vp.cdProduto"),
        {Coluna::cdProduto, Coluna::nmProduto, Coluna::nmEAN, Coluna::nmEndereco, Coluna::qtEmbalagem,
         Coluna::qtAtendida, Coluna::QtSeparada, Coluna::qtDivergencia}};
    // The stock positions of one product, with no filter on address type or on the waiting area,
    // both conditions being "1 = 1".
    QryImpressaoDivergenciaEstoque = {
        QStringLiteral("select pos.cdLote, pos.nmLote, pos.dtVencimento, pos.cdEstoqueTipo, pos.cdEndereco,"
                       "       pos.nmEndereco, pos.endMascara, pos.qtLote, pos.qtReservada,"
                       "       pos.qtLote - pos.qtReservada as qtDisponivel"
                       "  from (%1) pos"
                       " order by pos.dtVencimento, pos.cdLote, pos.nmEndereco")
            .arg(PosicoesDeEstoque(QStringLiteral("lot.cdProduto = :pCdProduto"), QStringLiteral("1 = 1"),
                                   QStringLiteral("1 = 1"))),
        ColunasPosicoes()};
    // Once flagged, the box and volume pair no longer meets the PrintDivergencia = 0 filter of
    // QryImpressaoDivergencia.
    QryImpressaoDivergenciaAtualizaStatus =
        QStringLiteral("update TbSeparacaoCaixa set PrintDivergencia = 1 where CdCaixa = :pCdCaixa and CdVolume = "
                       ":pCdVolume");
}
