/*
 * Builds every statement for outbound orders and their volumes at construction, with one declarar*
 * method per group. Each group takes its engine-specific text (dates, patterns, locks, current
 * time, procedure calls) from the dialect. Volume and weight come from MedidasDosVolumes, a
 * derived table of non-cancelled volumes in cm3 and grams. The search joins it, and
 * TextoMedidasDosVolumes exposes it to other code. Statements divide by 1,000,000 and 1,000 to
 * show m3 and kg. Most reads left-join names and coalesce them to '' or 0, so a missing lookup row
 * keeps the main row.
 */
#include "uDmSaida.h"

#include "uColunas.h"
#include "uDmSaidaVolume.h"

namespace {

// Matches the select list of qryListarVolumes column by column, so the two must change together.
const QList<TCampo> CamposVolumes{Coluna::cdVolume,       Coluna::nrVolume, Coluna::cdCaixaTipo,
                                  Coluna::nmCaixaTipo,    Coluna::cdCaixa,  Coluna::cdVolumeStatus,
                                  Coluna::nmVolumeStatus, Coluna::qtItens,  Coluna::qtSolicitada,
                                  Coluna::qtAtendida,     Coluna::Peso};

// Volume (cm3) and weight (g) of every volume that is not cancelled: a
// closed package measures its products' packages; a returnable box its
// type, with the weight of the whole packages it carries. Both are bigint
// from the first product on, so that neither a product nor a sum of them
// overflows int.
const QString MedidasDosVolumes = QStringLiteral(
    "(select vol.cdVolume, vol.cdSaida, vol.cdCaixaTipo, vol.cdVolumeStatus, "
    "case when vol.cdCaixaTipo = 0 then coalesce((select max(cast(prd.Embalagem as bigint) * prd.Volume) "
    "from tbSaidaVolumeProduto vp inner join tbProduto prd on prd.cdProduto = vp.cdProduto "
    "where vp.cdVolume = vol.cdVolume), 0) else cast(coalesce(tpo.Volume, 0) as bigint) end as Volume, "
    "case when vol.cdCaixaTipo = 0 then coalesce((select sum(cast(prd.Embalagem as bigint) * prd.Peso) "
    "from tbSaidaVolumeProduto vp inner join tbProduto prd on prd.cdProduto = vp.cdProduto "
    "where vp.cdVolume = vol.cdVolume), 0) "
    "else cast(coalesce(tpo.Peso, 0) as bigint) + coalesce((select sum(cast(vp.qtAtendida / "
    "nullif(vp.qtEmbalagem, 0) as bigint) * prd.Peso) "
    "from tbSaidaVolumeProduto vp inner join tbProduto prd on prd.cdProduto = vp.cdProduto "
    "where vp.cdVolume = vol.cdVolume), 0) end as Peso "
    "from tbSaidaVolume vol left join tbCaixaTipo tpo on tpo.cdCaixaTipo = vol.cdCaixaTipo "
    "where vol.cdVolumeStatus <> 11)");

// Per order, then the same totals per client; volume and weight as decimals.
const TColunas CamposPesquisa{Coluna::cdSaida,
                              Coluna::dtSaida,
                              Coluna::nrDocumento,
                              Coluna::cdSaidaTipo,
                              Coluna::nmSaidaTipo,
                              Coluna::cdSaidaStatus,
                              Coluna::nmSaidaStatus,
                              Coluna::cdCliente,
                              Coluna::nmCliente,
                              Coluna::cdRota,
                              Coluna::nmRota,
                              Coluna::qtVolumes,
                              Coluna::qtVolumesExpedicao,
                              Coluna::qtVolumesFinalizados,
                              Coluna::qtVolumesCancelados,
                              Coluna::qtCaixaFechada,
                              Coluna::qtCaixaPlastica,
                              Coluna::ComTipo(Coluna::Volume, TipoCampo::Decimal),
                              Coluna::Peso,
                              Coluna::qtVolumesCliente,
                              Coluna::qtCaixaFechadaCliente,
                              Coluna::qtCaixaPlasticaCliente,
                              Coluna::VolumeCliente,
                              Coluna::PesoCliente};

} // namespace

// Returns the parenthesised derived table itself. The caller adds an alias and joins it on
// cdVolume, as qryPesquisar does with med. Example for a returnable box: the box type weighs 500 g
// and a line served 25 units with qtEmbalagem 12. With integer columns, 25 / 12 gives 2, so the
// weight is 500 + 2 × prd.Peso. A qtEmbalagem of 0 becomes null and adds nothing.
const QString &TdmSaida::TextoMedidasDosVolumes()
{
    return MedidasDosVolumes;
}

void TdmSaida::declararExpedicao()
{
    // Gives the units served per lot over the order's non-cancelled volumes. The having clause
    // drops lots whose total is 0, so a lot fully taken back does not appear.
    qryLotesExpedidos = {QStringLiteral("select vl.cdLote, sum(vl.qtAtendida) as qtAtendida from tbSaidaVolumeLote vl "
                                        "inner join tbSaidaVolume vol on vol.cdVolume = vl.cdVolume "
                                        "where vol.cdSaida = :pCdSaida and vol.cdVolumeStatus <> 11 "
                                        "group by vl.cdLote having sum(vl.qtAtendida) > 0 order by vl.cdLote"),
                         {Coluna::cdLote, Coluna::qtAtendida}};
}

// Each declarar* call builds one group of statements from dialeto(). None of them reads fields set
// by another, so their order does not matter.
TdmSaida::TdmSaida(TdmPrincipal &principal) : TDataModule(principal)
{
    declararSaida();
    declararItensEVolumes();
    declararAtendimento();
    declararPesquisa();
    declararAcompanhamento();
    declararAcompanhamentoVolumes();
    declararParaOutrosModulos();
    declararListasParaOutrosModulos();
    declararRelatorios();
    declararExpedicao();
}

// The order itself: reading, status, hand-over to the ERP, delete.
void TdmSaida::declararSaida()
{
    const TDialeto &sql = dialeto();

    // cdCarga comes back 0 when the order has no load. Type and status names come back '' when
    // their rows are missing.
    qryPegar = {QStringLiteral("select sai.cdSaida, sai.dtSaida, sai.nrDocumento, sai.cdSaidaTipo, "
                               "coalesce(tpo.nmSaidaTipo, '') as nmSaidaTipo, "
                               "sai.cdSaidaStatus, coalesce(sts.nmSaidaStatus, '') as nmSaidaStatus, sai.cdCliente, "
                               "coalesce(sai.cdCarga, 0) as cdCarga "
                               "from tbSaida sai "
                               "left join tbSaidaTipo tpo on tpo.cdSaidaTipo = sai.cdSaidaTipo "
                               "left join tbSaidaStatus sts on sts.cdSaidaStatus = sai.cdSaidaStatus "
                               "where sai.cdSaida = :pCdSaida"),
                {Coluna::cdSaida, Coluna::dtSaida, Coluna::nrDocumento, Coluna::cdSaidaTipo, Coluna::nmSaidaTipo,
                 Coluna::cdSaidaStatus, Coluna::nmSaidaStatus, Coluna::cdCliente, Coluna::cdCarga}};

    // Reads the order's row under a lock. The dialect supplies the locking text placed after the
    // table name and at the end of the statement, so one statement serves each engine.
    qryBloquearSaida = {QStringLiteral("select cdSaida from tbSaida%1 where cdSaida = :pCdSaida%2")
                            .arg(sql.bloqueioTabela(), sql.bloqueioFinal()),
                        {Coluna::cdSaida}};
    // Returns one row for an existing order even with no volumes: count gives 0, and min and max
    // fall back to 0. Example: volumes in statuses 2, 6 and 101 give qtVolumes 3, cdStatusMinimo
    // 2, cdStatusMaximo 101 and qtReconferencia 1.
    qryResumoSaida = {
        QStringLiteral("select sai.cdSaidaTipo, sai.cdSaidaStatus, coalesce(sts.nmSaidaStatus, '') as nmSaidaStatus, "
                       "count(vol.cdVolume) as qtVolumes, coalesce(min(vol.cdVolumeStatus), 0) as cdStatusMinimo, "
                       "coalesce(max(vol.cdVolumeStatus), 0) as cdStatusMaximo, "
                       "coalesce(sum(case when vol.cdVolumeStatus in (101, 102) then 1 else 0 end), 0) "
                       "as qtReconferencia "
                       "from tbSaida sai "
                       "left join tbSaidaStatus sts on sts.cdSaidaStatus = sai.cdSaidaStatus "
                       "left join tbSaidaVolume vol on vol.cdSaida = sai.cdSaida "
                       "where sai.cdSaida = :pCdSaida "
                       "group by sai.cdSaidaTipo, sai.cdSaidaStatus, sts.nmSaidaStatus"),
        {Coluna::cdSaidaTipo, Coluna::cdSaidaStatus, Coluna::nmSaidaStatus, Coluna::qtVolumes, Coluna::cdStatusMinimo,
         Coluna::cdStatusMaximo, Coluna::qtReconferencia}};
    qryGravarStatus = QStringLiteral("update tbSaida set cdSaidaStatus = :pCdSaidaStatus where cdSaida = :pCdSaida");

    // Calls the stored procedure spIntegrarSaidaComERP with the order code, using the engine's
    // call syntax.
    qryIntegrarComERP = sql.chamarProcedimento(QStringLiteral("spIntegrarSaidaComERP"), {QStringLiteral("pCdSaida")});
    // The time comes from the dialect's current-time expression inside the statement, so the
    // database stamps the hand-over.
    qryRegistrarIntegracaoERP =
        QStringLiteral("insert into tbSaidaIntegracaoERP (cdSaida, DataHora) values (:pCdSaida, %1)").arg(sql.agora());

    // Deletes only the order row. Its volumes and their lines are deleted by statements declared
    // in declararParaOutrosModulos.
    qryExcluir = QStringLiteral("delete from tbSaida where cdSaida = :pCdSaida");
}

// What the order asks for and how its volumes serve it.
void TdmSaida::declararItensEVolumes()
{
    // Served quantities come from the order's volumes; the address mask is
    // the system parameter, handed over for display. Measurements times units
    // pass the range of int (SQL Server keeps int through the sum): each
    // product is bigint.
    qryListarItens = {
        QStringLiteral(
            "select sp.cdProduto, prd.nmProduto, coalesce(prd.cdEndereco, 0) as cdEndereco, prd.nmEndereco, "
            "coalesce(msk.vlParametro, '') as endMascaraPicking, "
            "coalesce(sum(cast(prd.Volume as bigint) * vp.qtAtendida), 0) as Volume, "
            "cast(coalesce(sum(cast(prd.Peso as bigint) * vp.qtAtendida), 0) / 1000.0 as decimal(14, 3)) as Peso, "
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
            "order by prd.nmProduto, sp.cdProduto"),
        {Coluna::cdProduto, Coluna::nmProduto, Coluna::cdEndereco, Coluna::nmEndereco, Coluna::endMascaraPicking,
         Coluna::Volume, Coluna::Peso, Coluna::qtSolicitada, Coluna::qtAtendida, Coluna::qtEmbalagem}};

    // Served so far: units conferred into the order's volumes plus the units
    // of its closed volumes (statuses 4 to 10).
    qryListarItensZurazEdidivu = {
        QStringLiteral("select sp.cdProduto, prd.nmProduto, sp.qtSolicitada, sp.qtEmbalagem, "
                       "coalesce((select sum(cnf.qtConferida) from tbSaidaVolume vol "
                       "inner join tbSaidaVolumeConferencia cnf on cnf.cdVolume = vol.cdVolume "
                       "inner join tbLote lot on lot.cdLote = cnf.cdLote "
                       "where vol.cdSaida = sp.cdSaida and lot.cdProduto = sp.cdProduto), 0) "
                       "+ coalesce((select sum(svp.qtAtendida) from tbSaidaVolume vol "
                       "inner join tbSaidaVolumeProduto svp on svp.cdVolume = vol.cdVolume "
                       "where vol.cdSaida = sp.cdSaida and svp.cdProduto = sp.cdProduto "
                       "and vol.cdVolumeStatus between 4 and 10), 0) as qtAtendida "
                       "from tbSaidaProduto sp inner join tbProduto prd on prd.cdProduto = sp.cdProduto "
                       "where sp.cdSaida = :pCdSaida order by prd.nmProduto, sp.cdProduto"),
        {Coluna::cdProduto, Coluna::nmProduto, Coluna::qtSolicitada, Coluna::qtEmbalagem, Coluna::qtAtendida}};

    // Returns one row per volume. An empty volume counts 0 lines and its weight is just the box
    // type's, in kg. Example: 3 units of 400 g in a box type of 600 g give (1200 + 600) / 1000.0 =
    // 1.8. tpo.Peso is in the group by because it is used outside the sums.
    qryListarVolumes = {
        QStringLiteral(
            "select vol.cdVolume, vol.nrVolume, vol.cdCaixaTipo, coalesce(tpo.nmCaixaTipo, '') as nmCaixaTipo, "
            "coalesce(vol.cdCaixa, 0) as cdCaixa, vol.cdVolumeStatus, coalesce(sts.nmVolumeStatus, '') as "
            "nmVolumeStatus, "
            "count(vp.cdProduto) as qtItens, coalesce(sum(vp.qtSolicitada), 0) as qtSolicitada, "
            "coalesce(sum(vp.qtAtendida), 0) as qtAtendida, "
            "(coalesce(sum(cast(vp.qtAtendida as bigint) * prd.Peso), 0) + coalesce(tpo.Peso, 0)) / 1000.0 as Peso "
            "from tbSaidaVolume vol "
            "left join tbCaixaTipo tpo on tpo.cdCaixaTipo = vol.cdCaixaTipo "
            "left join tbSaidaVolumeStatus sts on sts.cdVolumeStatus = vol.cdVolumeStatus "
            "left join tbSaidaVolumeProduto vp on vp.cdVolume = vol.cdVolume "
            "left join tbProduto prd on prd.cdProduto = vp.cdProduto "
            "where vol.cdSaida = :pCdSaida "
            "group by vol.cdVolume, vol.nrVolume, vol.cdCaixaTipo, tpo.nmCaixaTipo, vol.cdCaixa, vol.cdVolumeStatus, "
            "sts.nmVolumeStatus, tpo.Peso "
            "order by vol.nrVolume"),
        CamposVolumes};
}

// How the open cross-docking orders are served, per product.
void TdmSaida::declararAtendimento()
{
    // Per volume line of an open cross-docking order that holds the product:
    // what is conferred so far in the order, else what a closed volume
    // (statuses 4 to 6) served, else nothing.
    qryRelatorioAtendimentoZurazEdidivu = {
        QStringLiteral(
            "select sai.cdCliente, coalesce(cli.nmCliente, '') as nmCliente, sai.cdSaida, sai.dtSaida, "
            "vp.qtSolicitada, "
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
            "order by sai.cdCliente, sai.cdSaida, vol.nrVolume"),
        {Coluna::cdCliente, Coluna::nmCliente, Coluna::cdSaida, Coluna::dtSaida, Coluna::qtSolicitada,
         Coluna::qtAtendida}};
}

// The search of orders, with their volume counts, volume and weight.
void TdmSaida::declararPesquisa()
{
    // Placeholders are filled by number, not by where they sit in the text. %9 (document) and %10
    // (seal) come after %8 in the argument list, so a new filter takes %11 and its argument goes
    // last. Each order row repeats its client's totals: two orders with 3 and 5 volumes both show
    // qtVolumesCliente 8. Cancelled volumes count in qtVolumes but find no med row, so they add no
    // volume or weight. Orders of clients without a route fall under route 0, so the route range
    // must include 0 to keep them.
    const TDialeto &sql = dialeto();

    // Per order its volume counts, volume and weight, and the same totals
    // per client. Text filters are patterns; dates, routes, box and seal
    // filters left out match everything.
    qryPesquisar = {
        QStringLiteral(
            "select sel.*, "
            "sum(sel.qtVolumes) over (partition by sel.cdCliente) as qtVolumesCliente, "
            "sum(sel.qtCaixaFechada) over (partition by sel.cdCliente) as qtCaixaFechadaCliente, "
            "sum(sel.qtCaixaPlastica) over (partition by sel.cdCliente) as qtCaixaPlasticaCliente, "
            "sum(sel.Volume) over (partition by sel.cdCliente) as VolumeCliente, "
            "sum(sel.Peso) over (partition by sel.cdCliente) as PesoCliente "
            "from (select sai.cdSaida, sai.dtSaida, sai.nrDocumento, sai.cdSaidaTipo, "
            "coalesce(tpo.nmSaidaTipo, '') as nmSaidaTipo, sai.cdSaidaStatus, coalesce(sts.nmSaidaStatus, '') as "
            "nmSaidaStatus, "
            "sai.cdCliente, coalesce(cli.nmCliente, '') as nmCliente, coalesce(cli.cdRota, 0) as cdRota, "
            "coalesce(rot.nmRota, '') as nmRota, "
            "count(vol.cdVolume) as qtVolumes, "
            "sum(case when vol.cdVolumeStatus = 7 then 1 else 0 end) as qtVolumesExpedicao, "
            "sum(case when vol.cdVolumeStatus between 8 and 10 then 1 else 0 end) as qtVolumesFinalizados, "
            "sum(case when vol.cdVolumeStatus = 11 then 1 else 0 end) as qtVolumesCancelados, "
            "sum(case when vol.cdVolumeStatus <> 11 and vol.cdCaixaTipo = 0 then 1 else 0 end) as qtCaixaFechada, "
            "sum(case when vol.cdVolumeStatus <> 11 and vol.cdCaixaTipo <> 0 then 1 else 0 end) as qtCaixaPlastica, "
            "cast(coalesce(sum(med.Volume), 0) / 1000000.0 as decimal(18, 6)) as Volume, "
            "cast(coalesce(sum(med.Peso), 0) / 1000.0 as decimal(18, 3)) as Peso "
            "from tbSaida sai "
            "left join tbSaidaTipo tpo on tpo.cdSaidaTipo = sai.cdSaidaTipo "
            "left join tbSaidaStatus sts on sts.cdSaidaStatus = sai.cdSaidaStatus "
            "left join tbCliente cli on cli.cdCliente = sai.cdCliente "
            "left join tbRota rot on rot.cdRota = cli.cdRota "
            "left join tbSaidaVolume vol on vol.cdSaida = sai.cdSaida "
            "left join %1 med on med.cdVolume = vol.cdVolume "
            "where %2 and %9 "
            "and %3 and %4 and %5 "
            "and (:pSemDataInicial = 1 or %6 >= :pDataInicial) and (:pSemDataFinal = 1 or %6 <= :pDataFinal) "
            "and coalesce(cli.cdRota, 0) between :pRotaInicial and :pRotaFinal "
            "and (:pSetor = '%' or exists (select 1 from tbSaidaProduto sp inner join tbProduto prd "
            "on prd.cdProduto = sp.cdProduto inner join tbEndereco edr on edr.cdEndereco = prd.cdEndereco "
            "where sp.cdSaida = sai.cdSaida and %7)) "
            "and (:pCaixa = '%' or exists (select 1 from tbSaidaVolume vc where vc.cdSaida = sai.cdSaida "
            "and %8)) "
            "and (:pLacre = '%' or exists (select 1 from tbSaidaVolume vl inner join tbSaidaVolumeLacre lac "
            "on lac.cdVolume = vl.cdVolume where vl.cdSaida = sai.cdSaida and %10)) "
            "group by sai.cdSaida, sai.dtSaida, sai.nrDocumento, sai.cdSaidaTipo, tpo.nmSaidaTipo, sai.cdSaidaStatus, "
            "sts.nmSaidaStatus, sai.cdCliente, cli.nmCliente, cli.cdRota, rot.nmRota) sel "
            "order by sel.cdCliente, sel.cdSaida")
            .arg(MedidasDosVolumes,
                 sql.casaPadrao(sql.comoTexto(QStringLiteral("sai.cdSaida")), QStringLiteral(":pCodigo")),
                 sql.casaPadrao(sql.comoTexto(QStringLiteral("sai.cdSaidaTipo")), QStringLiteral(":pTipo")),
                 sql.casaPadrao(sql.comoTexto(QStringLiteral("sai.cdSaidaStatus")), QStringLiteral(":pStatus")),
                 sql.casaPadrao(sql.comoTexto(QStringLiteral("sai.cdCliente")), QStringLiteral(":pCliente")),
                 sql.data(QStringLiteral("sai.dtSaida")),
                 sql.casaPadrao(sql.comoTexto(QStringLiteral("edr.cdEnderecoSetor")), QStringLiteral(":pSetor")),
                 sql.casaPadrao(sql.comoTexto(QStringLiteral("vc.cdCaixa")), QStringLiteral(":pCaixa")),
                 sql.casaPadrao(QStringLiteral("coalesce(sai.nrDocumento, '')"), QStringLiteral(":pDocumento")),
                 sql.casaPadrao(QStringLiteral("lac.nrLacre"), QStringLiteral(":pLacre"))),
        CamposPesquisa};
}

// Conference progress of a day: by route, by client of a route, by order of a client.
void TdmSaida::declararAcompanhamento()
{
    // Each volume line is joined, so orders and volumes are counted with distinct, while units are
    // summed over lines. The same %5 fills both the group by and the order by. Only orders whose
    // client exists are counted, because the client join is inner.
    const TDialeto &sql = dialeto();

    // Volumes of the day that are not cancelled, of the sector's products
    // (a pattern), with their units; conferred means status 6 or later.
    const QString acompanhamento = QStringLiteral(
        "select %1, count(distinct sai.cdSaida) as qtSaidas, count(distinct vol.cdVolume) as qtVolumes, "
        "count(distinct case when vol.cdVolumeStatus >= 6 then vol.cdVolume end) as qtVolumesConferidos, "
        "coalesce(sum(vp.qtSolicitada), 0) as qtSolicitada, "
        "coalesce(sum(case when vol.cdVolumeStatus >= 6 then vp.qtAtendida else 0 end), 0) as qtConferida "
        "from tbSaida sai "
        "inner join tbCliente cli on cli.cdCliente = sai.cdCliente "
        "left join tbRota rot on rot.cdRota = cli.cdRota "
        "inner join tbSaidaVolume vol on vol.cdSaida = sai.cdSaida and vol.cdVolumeStatus <> 11 "
        "inner join tbSaidaVolumeProduto vp on vp.cdVolume = vol.cdVolume "
        "left join tbProduto prd on prd.cdProduto = vp.cdProduto "
        "left join tbEndereco edr on edr.cdEndereco = prd.cdEndereco "
        "where %2 = :pDataSaida and (:pSetor = '%' or %3) %4 "
        "group by %5 order by %5");
    // With a sector pattern other than '%', only lines of that sector's products count. An order
    // or volume counts if any of its lines matches.
    const QString setor =
        sql.casaPadrao(sql.comoTexto(QStringLiteral("edr.cdEnderecoSetor")), QStringLiteral(":pSetor"));
    // :pDataSaida is compared against the dialect's date expression for dtSaida.
    const QString dia = sql.data(QStringLiteral("sai.dtSaida"));
    // The key columns come first, then the counts.
    const auto acompanhar = [&](const QString &chave, const QString &condicao, const QString &grupo,
                                const TColunas &colunasChave) {
        // The two unit sums are read as 64-bit integers; the key columns and counts keep their
        // listed types.
        return TDeclaracao(acompanhamento.arg(chave, dia, setor, condicao, grupo),
                           colunasChave
                               + TColunas{Coluna::qtSaidas, Coluna::qtVolumes, Coluna::qtVolumesConferidos,
                                          Coluna::ComTipo(Coluna::qtSolicitada, TipoCampo::Inteiro64),
                                          Coluna::ComTipo(Coluna::qtConferida, TipoCampo::Inteiro64)});
    };
    // Per route for the day, with no extra condition. Clients without a route show as route 0 with
    // an empty name.
    qryAcompanharConferencia =
        acompanhar(QStringLiteral("coalesce(cli.cdRota, 0) as cdRota, coalesce(rot.nmRota, '') as nmRota"), QString(),
                   QStringLiteral("cli.cdRota, rot.nmRota"), {Coluna::cdRota, Coluna::nmRota});
    // Clients of one route. Passing 0 reaches the clients without a route, matching the
    // route-level rows.
    qryAcompanharConferenciaRota = acompanhar(
        QStringLiteral("sai.cdCliente, cli.nmCliente"), QStringLiteral("and coalesce(cli.cdRota, 0) = :pCodigoRota"),
        QStringLiteral("sai.cdCliente, cli.nmCliente"), {Coluna::cdCliente, Coluna::nmCliente});
    // Orders of one client on that day, keyed by code and document.
    qryAcompanharConferenciaCliente = acompanhar(
        QStringLiteral("sai.cdSaida, sai.nrDocumento"), QStringLiteral("and sai.cdCliente = :pCodigoCliente"),
        QStringLiteral("sai.cdSaida, sai.nrDocumento"), {Coluna::cdSaida, Coluna::nrDocumento});
}

// Conference progress of one order, by volume and picking sector.
void TdmSaida::declararAcompanhamentoVolumes()
{
    // Per volume and picking sector of its products: units requested and
    // conferred (the conference rows while open, what it serves once closed).
    qryAcompanharConferenciaSaida = {
        QStringLiteral(
            "select vol.cdVolume, vol.nrVolume, vol.cdCaixaTipo, coalesce(tpo.nmCaixaTipo, '') as nmCaixaTipo, "
            "vol.cdVolumeStatus, coalesce(sts.nmVolumeStatus, '') as nmVolumeStatus, "
            "coalesce(edr.cdEnderecoSetor, 0) as cdEnderecoSetor, coalesce(stt.nmEnderecoSetor, '') as "
            "nmEnderecoSetor, "
            "sum(vp.qtSolicitada) as qtSolicitada, "
            "sum(case when vol.cdVolumeStatus between 4 and 10 then vp.qtAtendida "
            "else coalesce(cnf.qtConferida, 0) end) as qtConferida "
            "from tbSaidaVolume vol "
            "inner join tbSaidaVolumeProduto vp on vp.cdVolume = vol.cdVolume "
            "left join (select c.cdVolume, lot.cdProduto, sum(c.qtConferida) as qtConferida "
            "from tbSaidaVolumeConferencia c inner join tbSaidaVolume v on v.cdVolume = c.cdVolume "
            "inner join tbLote lot on lot.cdLote = c.cdLote where v.cdSaida = :pCdSaida "
            "group by c.cdVolume, lot.cdProduto) cnf on cnf.cdVolume = vp.cdVolume and cnf.cdProduto = vp.cdProduto "
            "left join tbCaixaTipo tpo on tpo.cdCaixaTipo = vol.cdCaixaTipo "
            "left join tbSaidaVolumeStatus sts on sts.cdVolumeStatus = vol.cdVolumeStatus "
            "left join tbProduto prd on prd.cdProduto = vp.cdProduto "
            "left join tbEndereco edr on edr.cdEndereco = prd.cdEndereco "
            "left join tbEnderecoSetor stt on stt.cdEnderecoSetor = edr.cdEnderecoSetor "
            "where vol.cdSaida = :pCdSaida "
            "group by vol.cdVolume, vol.nrVolume, vol.cdCaixaTipo, tpo.nmCaixaTipo, vol.cdVolumeStatus, "
            "sts.nmVolumeStatus, edr.cdEnderecoSetor, stt.nmEnderecoSetor "
            "order by vol.nrVolume, edr.cdEnderecoSetor"),
        {Coluna::cdVolume, Coluna::nrVolume, Coluna::cdCaixaTipo, Coluna::nmCaixaTipo, Coluna::cdVolumeStatus,
         Coluna::nmVolumeStatus, Coluna::cdEnderecoSetor, Coluna::nmEnderecoSetor, Coluna::qtSolicitada,
         Coluna::qtConferida}};
}

// Statements of the shared entity library that other modules call.
void TdmSaida::declararParaOutrosModulos()
{
    const TDialeto &sql = dialeto();

    // Sets the processing time with the database's current-time expression.
    qryAtualizarDataProcessamento =
        QStringLiteral("update tbSaida set DataHoraProcessamento = %1 where cdSaida = :pCdSaida").arg(sql.agora());
    // Volumes still in status 1 that are packed in a box type (cdCaixaTipo other than 0), in
    // volume order.
    qryEtqSeparacaoFracionada = {
        QStringLiteral(
            "select vol.cdVolume, vol.nrVolume, vol.cdCaixaTipo, coalesce(tpo.nmCaixaTipo, '') as nmCaixaTipo "
            "from tbSaidaVolume vol left join tbCaixaTipo tpo on tpo.cdCaixaTipo = vol.cdCaixaTipo "
            "where vol.cdSaida = :pCdSaida and vol.cdVolumeStatus = 1 and vol.cdCaixaTipo <> 0 order by vol.nrVolume"),
        {Coluna::cdVolume, Coluna::nrVolume, Coluna::cdCaixaTipo, Coluna::nmCaixaTipo}};
    // Counts the lines of one volume whose product's address is in the sector. Products with no
    // address never count, because the joins are inner.
    qryEtqFracionadaPorSetor = {
        QStringLiteral("select count(*) as qtProdutos from tbSaidaVolumeProduto vp "
                       "inner join tbProduto prd on prd.cdProduto = vp.cdProduto "
                       "inner join tbEndereco edr on edr.cdEndereco = prd.cdEndereco "
                       "where vp.cdVolume = :pCdVolume and edr.cdEnderecoSetor = :pCdEnderecoSetor"),
        {Coluna::qtProdutos}};
    // Deletes the lines of every volume of the order. Run it before qryExcluirVolumes: its
    // condition finds the volumes through tbSaidaVolume, so it matches nothing once they are gone.
    qryExcluirLinhasVolumes = TdmSaidaVolume::ExcluirLinhasDosVolumes(
        QStringLiteral("in (select vol.cdVolume from tbSaidaVolume vol where vol.cdSaida = :pCdSaida)"));
    qryExcluirVolumes = QStringLiteral("delete from tbSaidaVolume where cdSaida = :pCdSaida");
    // Deletes the order only while its status is 1; in any other status no row is affected.
    qryExcluirRessuprimento = QStringLiteral("delete from tbSaida where cdSaida = :pCdSaida and cdSaidaStatus = 1");
    // Takes no parameter. Counts, over all orders, the cross-docking orders (type 2) that have at
    // least one volume in status 3.
    qryVerificarPendenciasZurazEdidivu = {
        QStringLiteral("select count(distinct sai.cdSaida) as qtSaidas from tbSaidaVolume vol "
                       "inner join tbSaida sai on sai.cdSaida = vol.cdSaida "
                       "where vol.cdVolumeStatus = 3 and sai.cdSaidaTipo = 2"),
        {Coluna::qtSaidas}};
}

// Listings of orders and volumes that other modules read.
void TdmSaida::declararListasParaOutrosModulos()
{
    // Returns one row per order even without volumes: the single null volume row falls into every
    // else 0, so the counts show 0. Cancelled volumes (status 11) are left out of qtVolumes.
    qryListarVolumesEmExpedicao = {
        QStringLiteral("select sai.cdSaida, sai.cdCliente, "
                       "sum(case when vol.cdVolumeStatus <> 11 then 1 else 0 end) as qtVolumes, "
                       "sum(case when vol.cdVolumeStatus = 6 then 1 else 0 end) as qtConferidos, "
                       "sum(case when vol.cdVolumeStatus = 7 then 1 else 0 end) as qtEmExpedicao "
                       "from tbSaida sai left join tbSaidaVolume vol on vol.cdSaida = sai.cdSaida "
                       "where sai.cdSaida = :pCdSaida group by sai.cdSaida, sai.cdCliente"),
        {Coluna::cdSaida, Coluna::cdCliente, Coluna::qtVolumes, Coluna::qtConferidos, Coluna::qtEmExpedicao}};
    // Volumes in statuses 7 and 8 only. Conferido is 1 when any load-conference row exists for the
    // volume.
    qryListarVolumesConferenciaCarga = {
        QStringLiteral(
            "select vol.cdVolume, vol.nrVolume, vol.cdCaixaTipo, coalesce(tpo.nmCaixaTipo, '') as nmCaixaTipo, "
            "vol.cdVolumeStatus, coalesce(sts.nmVolumeStatus, '') as nmVolumeStatus, "
            "case when exists (select 1 from tbCargaConferencia cc where cc.cdVolume = vol.cdVolume) "
            "then 1 else 0 end as Conferido "
            "from tbSaidaVolume vol "
            "left join tbCaixaTipo tpo on tpo.cdCaixaTipo = vol.cdCaixaTipo "
            "left join tbSaidaVolumeStatus sts on sts.cdVolumeStatus = vol.cdVolumeStatus "
            "where vol.cdSaida = :pCdSaida and vol.cdVolumeStatus in (7, 8) order by vol.nrVolume"),
        {Coluna::cdVolume, Coluna::nrVolume, Coluna::cdCaixaTipo, Coluna::nmCaixaTipo, Coluna::cdVolumeStatus,
         Coluna::nmVolumeStatus, Coluna::Conferido}};
    // Orders of one client, newest date first and then highest code. cdCarga is 0 when there is no
    // load.
    qryListarSaidasCliente = {
        QStringLiteral(
            "select sai.cdSaida, sai.dtSaida, sai.nrDocumento, sai.cdSaidaTipo, coalesce(tpo.nmSaidaTipo, '') as "
            "nmSaidaTipo, "
            "sai.cdSaidaStatus, coalesce(sts.nmSaidaStatus, '') as nmSaidaStatus, coalesce(sai.cdCarga, 0) as cdCarga "
            "from tbSaida sai "
            "left join tbSaidaTipo tpo on tpo.cdSaidaTipo = sai.cdSaidaTipo "
            "left join tbSaidaStatus sts on sts.cdSaidaStatus = sai.cdSaidaStatus "
            "where sai.cdCliente = :pCdCliente order by sai.dtSaida desc, sai.cdSaida desc"),
        {Coluna::cdSaida, Coluna::dtSaida, Coluna::nrDocumento, Coluna::cdSaidaTipo, Coluna::nmSaidaTipo,
         Coluna::cdSaidaStatus, Coluna::nmSaidaStatus, Coluna::cdCarga}};
    // Lot lines of one volume, ordered by product name and then expiry. Lines without a tbLote row
    // are dropped by the inner join. Missing product, stock type and address fall back to '' or 0.
    qryListarSaidasProdutoCliente = {
        QStringLiteral(
            "select lot.cdProduto, coalesce(prd.nmProduto, '') as nmProduto, vl.cdLote, lot.nmLote, lot.dtVencimento, "
            "vl.cdEstoqueTipo, coalesce(est.nmEstoqueTipo, '') as nmEstoqueTipo, coalesce(vl.cdEndereco, 0) as "
            "cdEndereco, "
            "coalesce(edr.nmEndereco, '') as nmEndereco, vl.qtSolicitada, vl.qtAtendida "
            "from tbSaidaVolumeLote vl "
            "inner join tbLote lot on lot.cdLote = vl.cdLote "
            "left join tbProduto prd on prd.cdProduto = lot.cdProduto "
            "left join tbEstoqueTipo est on est.cdEstoqueTipo = vl.cdEstoqueTipo "
            "left join tbEndereco edr on edr.cdEndereco = vl.cdEndereco "
            "where vl.cdVolume = :pCdVolume order by prd.nmProduto, lot.dtVencimento"),
        {Coluna::cdProduto, Coluna::nmProduto, Coluna::cdLote, Coluna::nmLote, Coluna::dtVencimento,
         Coluna::cdEstoqueTipo, Coluna::nmEstoqueTipo, Coluna::cdEndereco, Coluna::nmEndereco, Coluna::qtSolicitada,
         Coluna::qtAtendida}};
}
