/*
 * Builds the SQL text of the outbound orders' listings and management reports, and
 * declararRelatorios assigns each text with its result columns to a TdmSaida declaration. Helpers
 * in the anonymous namespace produce shared fragments that QString::arg splices into the
 * statements: the caller's order filter, the source of separated lines, bigint sums, percentages,
 * the per-period service aggregate, daily production and the order's free-stock allocation. The
 * public Texto* functions build the texts that depend on a TDialeto, and declararRelatorios calls
 * them with dialeto(). Every value reaches the statements through named parameters such as
 * :pDataInicial, never through the text itself.
 */
#include "uColunas.h"
#include "uDmSaida.h"

namespace {

// The caller's order filter (alias sai for the order, cli for its client):
// each column applies only when its value is given (bound, never written
// into the text).
QString filtroSaidas(const TDialeto &d)
{
    // Each condition has the form "param is null or test", so a parameter bound NULL switches its
    // filter off, and the cast gives the parameter a type even when it is NULL. Clients without a
    // route count as route 0, so a range starting at 0 includes them. The sector filter keeps an
    // order when any requested product's picking address lies in that sector. The box-type filter
    // keeps an order when any of its volumes outside status 11 uses that box type. The document
    // number goes through the dialect's textoComparavel form before it is compared.
    return QStringLiteral(
               "(cast(:pCdSaidaTipo as integer) is null or sai.cdSaidaTipo = :pCdSaidaTipo) "
               "and (cast(:pCdSaida as bigint) is null or sai.cdSaida = :pCdSaida) "
               "and (cast(:pNrDocumento as varchar(255)) is null or sai.nrDocumento = %1) "
               "and (cast(:pCdRotaInicial as integer) is null or coalesce(cli.cdRota, 0) >= :pCdRotaInicial) "
               "and (cast(:pCdRotaFinal as integer) is null or coalesce(cli.cdRota, 0) <= :pCdRotaFinal) "
               "and (cast(:pCdSaidaStatus as integer) is null or sai.cdSaidaStatus = :pCdSaidaStatus) "
               "and (cast(:pCdCliente as integer) is null or sai.cdCliente = :pCdCliente) "
               "and (cast(:pCdEnderecoSetor as integer) is null or exists (select 1 from tbSaidaProduto fsp "
               "inner join tbProduto fpr on fpr.cdProduto = fsp.cdProduto "
               "inner join tbEndereco fed on fed.cdEndereco = fpr.cdEndereco "
               "where fsp.cdSaida = sai.cdSaida and fed.cdEnderecoSetor = :pCdEnderecoSetor)) "
               "and (cast(:pCdCaixaTipo as integer) is null or exists (select 1 from tbSaidaVolume fvo "
               "where fvo.cdSaida = sai.cdSaida and fvo.cdVolumeStatus <> 11 and fvo.cdCaixaTipo = :pCdCaixaTipo))")
        .arg(d.textoComparavel(QStringLiteral(":pNrDocumento")));
}

// The header of an order with its client and route.
const QString CabecalhoSaida = QStringLiteral(
    "sai.cdSaida, sai.dtSaida, coalesce(sai.nrDocumento, '') as nrDocumento, sai.cdCliente, "
    "coalesce(cli.nmCliente, '') as nmCliente, coalesce(cli.cdRota, 0) as cdRota, coalesce(rot.nmRota, '') as nmRota");

// The product lines that users separated (alias vp, with the volume vol, the
// user usu and the caller's further joins), of volumes not cancelled, in the
// period.
QString linhasSeparadas(const QString &juncoes = {})
{
    // The text runs from "from" through the where clause and ends with a space, so a caller can
    // append "group by" or further "and" conditions directly. The extra joins in juncoes go in
    // just before "where" and must end with a space. The left join on tbUsuario keeps the lines of
    // a user id that has no user row, and the reports then show that name as ''. Lines with no
    // CdUsuario are never counted.
    return QStringLiteral("from tbSaidaVolumeProduto vp "
                          "inner join tbSaidaVolume vol on vol.cdVolume = vp.cdVolume "
                          "left join tbUsuario usu on usu.cdUsuario = vp.CdUsuario %1"
                          "where vol.cdVolumeStatus <> 11 and vp.CdUsuario is not null "
                          "and vp.DataHora >= :pDataInicial and vp.DataHora < :pDataFinal ")
        .arg(juncoes);
}

// A percentage of two bigint sums, never an integer division; null when
// the whole is 0.
QString percentual(const QString &parte, const QString &todo)
{
    // nullif turns a zero whole into null, so the division gives null instead of failing. The
    // 100.0 forces decimal arithmetic. Example: a part of 45 over a whole of 60 gives 45 × 100.0 /
    // 60 = 75.00.
    return QStringLiteral("cast(round(%1 * 100.0 / nullif(%2, 0), 2) as decimal(9, 2))").arg(parte, todo);
}

QString soma(const QString &expressao)
{
    // Each value is cast to bigint before summing so that large totals are not summed in a
    // narrower integer type. coalesce makes a group with no rows, or only null values, report 0.
    // For example, an order reached through left joins with no volume lines sums to 0.
    return QStringLiteral("coalesce(sum(cast(%1 as bigint)), 0)").arg(expressao);
}

TCampo inteiro64(const TCampo &campo)
{
    // Tags the column as Inteiro64 so that its declared type matches the bigint that soma
    // produces.
    return Coluna::ComTipo(campo, TipoCampo::Inteiro64);
}

// The service of the orders of the period not cancelled, by their volumes
// not cancelled (an order without volumes still counts), grouped as the
// caller says: orders, volumes, lines, units requested and served and the
// percentage served. Without an order it can be a derived table.
QString servicoDasSaidas(const QString &colunas, const QString &grupo, const QString &ordem = {})
{
    // The volume status filter sits in the left join's condition, not in the where clause, so an
    // order whose volumes are all in status 11, or that has none, still gives a row. Such a row
    // counts 0 volumes and 0 items (count ignores nulls), sums 0 units, and has a null
    // Atendimento. The caller's columns may only hold the grouping expressions and aggregates.
    // With an empty ordem no order by is appended.
    return QStringLiteral("select %1, count(distinct sai.cdSaida) as qtSaidas, "
                          "count(distinct vol.cdVolume) as qtVolumes, count(vp.cdProduto) as qtItens, "
                          "%2 as qtSolicitada, %3 as qtAtendida, %4 as Atendimento "
                          "from tbSaida sai "
                          "left join tbCliente cli on cli.cdCliente = sai.cdCliente "
                          "left join tbSaidaVolume vol on vol.cdSaida = sai.cdSaida and vol.cdVolumeStatus <> 11 "
                          "left join tbSaidaVolumeProduto vp on vp.cdVolume = vol.cdVolume "
                          "where sai.cdSaidaStatus <> 6 and sai.dtSaida >= :pDataInicial and sai.dtSaida < :pDataFinal "
                          "group by %5%6")
        .arg(colunas, soma(QStringLiteral("vp.qtSolicitada")), soma(QStringLiteral("vp.qtAtendida")),
             percentual(soma(QStringLiteral("vp.qtAtendida")), soma(QStringLiteral("vp.qtSolicitada"))), grupo,
             ordem.isEmpty() ? QString() : QStringLiteral(" order by ") + ordem);
}

// The twelve months of a year as a derived table (nrMes), so that a month
// without data still has its row.
QString mesesDoAno()
{
    // Builds "select 1 as nrMes union all … select 12 as nrMes", so the annual report can left
    // join its data onto a fixed list of months.
    QStringList meses;
    for (int mes = 1; mes <= 12; ++mes)
        meses << QStringLiteral("select %1 as nrMes").arg(mes);
    return meses.join(QStringLiteral(" union all "));
}

// Stock free for the order :pCdSaida (see qryListarCaixaFechada).

// The reservations that do not hold stock for this order's own volumes.
const QString ReservaDeOutros =
    QStringLiteral("not (res.cdReservaMotivo = 1 and res.cdRegistro in "
                   "(select dv.cdVolume from tbSaidaVolume dv where dv.cdSaida = :pCdSaida))");

// The units replenishments under way still have to collect from the lot at
// the position the condition on rc.CdEndereco names; 0 unless
// :pConsiderarReposicao is 1.
QString aColetar(const QString &lote, const QString &condicaoEndereco)
{
    // Only collections of replenishments in status 1 or 2 that still lack units count. A finished
    // collection (QtAtendida equal to QtRepo) adds nothing and never adds back stock. Example:
    // QtRepo 30 with QtAtendida 12 keeps 18 units from being free. With no matching collection, or
    // with :pConsiderarReposicao other than 1, the result is 0.
    return QStringLiteral("case when :pConsiderarReposicao = 1 then coalesce((select sum(rc.QtRepo - rc.QtAtendida) "
                          "from TbReposicaoColeta rc "
                          "inner join tbReposicao rp on rp.cdReposicao = rc.CdReposicao "
                          "where rc.CdLote = %1 and %2 and rp.cdReposicaoStatus in (1, 2) "
                          "and rc.QtRepo > rc.QtAtendida), 0) else 0 end")
        .arg(lote, condicaoEndereco);
}

// Per requested product of the order that has free stock: cdProduto,
// qtLivre (free units) and qtCaixasLivres (whole closed packages, counted
// position by position).
QString estoqueLivreDaSaida()
{
    // Only lots of products that the order requests are considered. Both branches of posicoes
    // share this condition.
    const QString produtosDaSaida =
        QStringLiteral("lot.cdProduto in (select psp.cdProduto from tbSaidaProduto psp where psp.cdSaida = :pCdSaida)");
    // The address row named '99999999'. The storage branch excludes it, and the waiting branch
    // uses it to find type-7 reservations.
    const QString espera =
        QStringLiteral("(select ede.cdEndereco from tbEndereco ede where ede.nmEndereco = '99999999')");
    // One row per stock position. Storage rows need an address whose Status is 0 or null and that
    // is not '99999999', and they subtract types 4 and 7 reserved at that same address.
    // Waiting-stock rows exist only when :pBuscarEspera is 1, and they subtract type-1
    // reservations and type-7 reservations at the '99999999' address. Both branches leave out the
    // order's own reservations (ReservaDeOutros) and subtract the units still to be collected. The
    // multi-argument arg substitutes in one pass, so %1 and %3 fill both branches and the inserted
    // text is not expanded again.
    const QString posicoes =
        QStringLiteral(
            "select lot.cdProduto, est.qtLote "
            "- coalesce((select sum(res.qtReservada) from tbEstoqueReserva res where res.cdLote = est.cdLote "
            "and res.cdEndereco = est.cdEndereco and res.cdEstoqueTipo in (4, 7) and %1), 0) - %2 as qtLivre "
            "from tbEstoqueProducao est "
            "inner join tbLote lot on lot.cdLote = est.cdLote "
            "inner join tbEndereco edr on edr.cdEndereco = est.cdEndereco "
            "where %3 and coalesce(edr.Status, 0) = 0 and edr.nmEndereco <> '99999999' "
            "union all "
            "select lot.cdProduto, esp.qtLote "
            "- coalesce((select sum(res.qtReservada) from tbEstoqueReserva res where res.cdLote = esp.cdLote "
            "and (res.cdEstoqueTipo = 1 or (res.cdEstoqueTipo = 7 and res.cdEndereco in %4)) and %1), 0) - %5 "
            "from tbEstoqueEspera esp "
            "inner join tbLote lot on lot.cdLote = esp.cdLote "
            "where %3 and :pBuscarEspera = 1")
            .arg(ReservaDeOutros,
                 aColetar(QStringLiteral("est.cdLote"), QStringLiteral("rc.CdEndereco = est.cdEndereco")),
                 produtosDaSaida, espera,
                 aColetar(QStringLiteral("esp.cdLote"), QStringLiteral("rc.CdEndereco in %1").arg(espera)));
    // Positions with nothing free, or with a negative balance, are dropped before summing, so an
    // over-reserved position does not reduce the others. Packages are counted per position: with
    // Embalagem 12 and positions holding 10 and 14 free units, qtLivre is 24 but qtCaixasLivres is
    // 0 + 1 = 1. A product with Embalagem 1 or less gets 0 packages.
    return QStringLiteral("select pos.cdProduto, sum(pos.qtLivre) as qtLivre, "
                          "sum(case when prd.Embalagem > 1 then pos.qtLivre / prd.Embalagem else 0 end) "
                          "as qtCaixasLivres "
                          "from (%1) pos "
                          "inner join tbProduto prd on prd.cdProduto = pos.cdProduto "
                          "where pos.qtLivre > 0 "
                          "group by pos.cdProduto")
        .arg(posicoes);
}

// Per requested product of the order: cdProduto, nmProduto, Embalagem,
// qtSolicitada, qtCaixasSolicitadas, qtCaixasDisponiveis, qtLivre and
// qtCaixas (the closed packages served).
QString alocacaoDaSaida()
{
    // The inner select produces one row per request line of the order. A product without free
    // stock gets 0 available packages and 0 free units through the left join and coalesce.
    // qtCaixas is the smaller of the packages requested and the packages available. Example: 25
    // units requested with Embalagem 12 gives 2 packages when the columns are integers, and with 1
    // package available qtCaixas is 1.
    return QStringLiteral(
               "select alc.*, case when alc.qtCaixasSolicitadas < alc.qtCaixasDisponiveis "
               "then alc.qtCaixasSolicitadas else alc.qtCaixasDisponiveis end as qtCaixas "
               "from (select sp.cdProduto, prd.nmProduto, prd.Embalagem, sp.qtSolicitada, "
               "case when prd.Embalagem > 1 then sp.qtSolicitada / prd.Embalagem else 0 end as qtCaixasSolicitadas, "
               "coalesce(stk.qtCaixasLivres, 0) as qtCaixasDisponiveis, coalesce(stk.qtLivre, 0) as qtLivre "
               "from tbSaidaProduto sp "
               "inner join tbProduto prd on prd.cdProduto = sp.cdProduto "
               "left join (%1) stk on stk.cdProduto = sp.cdProduto "
               "where sp.cdSaida = :pCdSaida) alc")
        .arg(estoqueLivreDaSaida());
}

// What the volumes of the orders of the period in one status hold, per day
// or per day and product. Finished orders count their volumes not
// cancelled; a cancelled order, all of them.
enum class Producao { PorDia, PorItem };
// The order status values the production reports choose between.
const int SaidaFinalizada = 5;
const int SaidaCancelada = 6;

// forma selects the column set and the grouping: one row per day, or one per day and product.
QString producao(const TDialeto &d, int status, Producao forma)
{
    // The dialect's date expression of the order's date. It is both the Data column and the
    // grouping key, so orders of one calendar day fall together.
    const QString dia = d.data(QStringLiteral("sai.dtSaida"));
    const bool porItem = forma == Producao::PorItem;
    // The volume filter goes into the left join's condition, and only for finished orders: a
    // cancelled order counts all of its volumes. The per-product form adds "vp.cdProduto is not
    // null" to the where clause, so an order with no volume lines gives no row there, while the
    // per-day form still counts it in qtSaidas. The same key text fills both group by and order
    // by.
    return QStringLiteral(
               "select %1 as Data, %2, %3 as qtSolicitada, %4 as qtAtendida "
               "from tbSaida sai "
               "left join tbSaidaVolume vol on vol.cdSaida = sai.cdSaida%5 "
               "left join tbSaidaVolumeProduto vp on vp.cdVolume = vol.cdVolume "
               "left join tbProduto prd on prd.cdProduto = vp.cdProduto "
               "where sai.cdSaidaStatus = %6 and sai.dtSaida >= :pDataInicial and sai.dtSaida < :pDataFinal%7 "
               "group by %8 order by %8")
        .arg(dia,
             porItem ? QStringLiteral("vp.cdProduto, prd.nmProduto, count(distinct sai.cdSaida) as qtSaidas")
                     : QStringLiteral("count(distinct sai.cdSaida) as qtSaidas, count(distinct vol.cdVolume) as "
                                      "qtVolumes, count(vp.cdProduto) as qtItens"),
             soma(QStringLiteral("vp.qtSolicitada")), soma(QStringLiteral("vp.qtAtendida")),
             status == SaidaCancelada ? QString() : QStringLiteral(" and vol.cdVolumeStatus <> 11"),
             QString::number(status), porItem ? QStringLiteral(" and vp.cdProduto is not null") : QString(),
             porItem ? dia + QStringLiteral(", vp.cdProduto, prd.nmProduto") : dia);
}

} // namespace

// Day by day, the served share of the orders of the period. The day expression serves as column,
// grouping key and sort key.
QString TdmSaida::TextoRelatorioProdutividadeGeral(const TDialeto &d)
{
    const QString dia = d.data(QStringLiteral("sai.dtSaida"));
    return servicoDasSaidas(QStringLiteral("%1 as Data, count(distinct sai.cdCliente) as qtClientes").arg(dia), dia,
                            dia);
}

// The service is grouped by the month number of the order's date only, so a period longer than one
// year would merge the same month of different years into one row.
QString TdmSaida::TextoDhsSaidaAnual(const TDialeto &d)
{
    const QString mes = d.mesDaData(QStringLiteral("sai.dtSaida"));
    // Months without data get zeros through coalesce, while Atendimento stays null for them
    // because there is nothing to divide.
    return QStringLiteral("select mes.nrMes, coalesce(srv.qtSaidas, 0) as qtSaidas, "
                          "coalesce(srv.qtClientes, 0) as qtClientes, coalesce(srv.qtVolumes, 0) as qtVolumes, "
                          "coalesce(srv.qtItens, 0) as qtItens, coalesce(srv.qtSolicitada, 0) as qtSolicitada, "
                          "coalesce(srv.qtAtendida, 0) as qtAtendida, srv.Atendimento "
                          "from (%1) mes left join (%2) srv on srv.nrMes = mes.nrMes "
                          "order by mes.nrMes")
        .arg(
            mesesDoAno(),
            servicoDasSaidas(QStringLiteral("%1 as nrMes, count(distinct sai.cdCliente) as qtClientes").arg(mes), mes));
}

// Finished orders, one row per day, counting their volumes outside status 11.
QString TdmSaida::TextoProducaoDiaria(const TDialeto &d)
{
    return producao(d, SaidaFinalizada, Producao::PorDia);
}

// Cancelled orders, one row per day, counting all their volumes.
QString TdmSaida::TextoProducaoDiariaExcl(const TDialeto &d)
{
    return producao(d, SaidaCancelada, Producao::PorDia);
}

// Finished orders, one row per day and product, keeping only volume lines that have a product.
QString TdmSaida::TextoProdDiaItem(const TDialeto &d)
{
    return producao(d, SaidaFinalizada, Producao::PorItem);
}

// Groups the separated lines by the day of their DataHora and by user. dtInicial and dtFinal are
// that user's first and last separation on that day.
QString TdmSaida::TextoRelatorioProdutividadeSeparacao(const TDialeto &d)
{
    const QString dia = d.data(QStringLiteral("vp.DataHora"));
    // %1 appears three times and QString::arg fills every occurrence with the day expression.
    // linhasSeparadas() ends with the where clause and a space, so "group by" follows it directly.
    // Lines with a null Separado add nothing to QtSeparada. Users sort by name, with the id as the
    // tie-break.
    return QStringLiteral("select %1 as Data, vp.CdUsuario as cdUsuario, coalesce(usu.nmUsuario, '') as nmUsuario, "
                          "count(distinct vp.cdVolume) as qtVolumes, count(*) as qtItens, %2 as QtSeparada, "
                          "min(vp.DataHora) as dtInicial, max(vp.DataHora) as dtFinal %3"
                          "group by %1, vp.CdUsuario, usu.nmUsuario "
                          "order by %1, coalesce(usu.nmUsuario, ''), vp.CdUsuario")
        .arg(dia, soma(QStringLiteral("vp.Separado")), linhasSeparadas());
}

// Listings and management reports of the outbound orders.
void TdmSaida::declararRelatorios()
{
    // Each declaration pairs its SQL text with the list of its result columns, given in the order
    // of the select.
    const TDialeto &sql = dialeto();

    // The vst derived table gives each order the lowest and highest status among its volumes
    // outside status 11, and 0 for an order without such volumes. With :pImprimir 1 the order
    // qualifies when its lowest status is 1. With :pImprimir 0 it qualifies when its highest
    // status is at most :pStatusMaximo. Example: volumes in statuses 1 and 3 qualify for
    // :pImprimir 1, but not for :pImprimir 0 with :pStatusMaximo 1. SemPicking is 1 when a
    // product's cdEndereco is null or names no address row.
    qryListarSaidasProcessar = {
        QStringLiteral(
            "select %1, sai.cdSaidaTipo, coalesce(tpo.nmSaidaTipo, '') as nmSaidaTipo, sai.cdSaidaStatus, "
            "coalesce(sts.nmSaidaStatus, '') as nmSaidaStatus, "
            "(select count(*) from tbSaidaProduto sp where sp.cdSaida = sai.cdSaida) as qtProdutos, "
            "(select %2 from tbSaidaProduto sp where sp.cdSaida = sai.cdSaida) as qtSolicitada, "
            "coalesce(vst.cdStatusMinimo, 0) as cdStatusMinimo, coalesce(vst.cdStatusMaximo, 0) as cdStatusMaximo, "
            "case when exists (select 1 from tbSaidaProduto sp "
            "inner join tbProduto prd on prd.cdProduto = sp.cdProduto "
            "left join tbEndereco edr on edr.cdEndereco = prd.cdEndereco "
            "where sp.cdSaida = sai.cdSaida and edr.cdEndereco is null) then 1 else 0 end as SemPicking "
            "from tbSaida sai "
            "left join tbSaidaTipo tpo on tpo.cdSaidaTipo = sai.cdSaidaTipo "
            "left join tbSaidaStatus sts on sts.cdSaidaStatus = sai.cdSaidaStatus "
            "left join tbCliente cli on cli.cdCliente = sai.cdCliente "
            "left join tbRota rot on rot.cdRota = cli.cdRota "
            "left join (select cdSaida, min(cdVolumeStatus) as cdStatusMinimo, max(cdVolumeStatus) as cdStatusMaximo "
            "from tbSaidaVolume where cdVolumeStatus <> 11 group by cdSaida) vst on vst.cdSaida = sai.cdSaida "
            "where sai.cdSaidaStatus <> 6 "
            "and (:pSemDataInicial = 1 or sai.dtSaida >= :pDataInicial) "
            "and (:pSemDataFinal = 1 or sai.dtSaida < :pDataFinal) "
            "and (:pApenasNaoProcessados = 0 or sai.DataHoraProcessamento is null) "
            "and ((:pImprimir = 1 and coalesce(vst.cdStatusMinimo, 0) = 1) "
            "or (:pImprimir = 0 and coalesce(vst.cdStatusMaximo, 0) <= :pStatusMaximo)) "
            "and %3 "
            "order by coalesce(cli.cdRota, 0), sai.cdCliente, sai.cdSaida")
            .arg(CabecalhoSaida, soma(QStringLiteral("sp.qtSolicitada")), filtroSaidas(sql)),
        {Coluna::cdSaida, Coluna::dtSaida, Coluna::nrDocumento, Coluna::cdCliente, Coluna::nmCliente, Coluna::cdRota,
         Coluna::nmRota, Coluna::cdSaidaTipo, Coluna::nmSaidaTipo, Coluna::cdSaidaStatus, Coluna::nmSaidaStatus,
         Coluna::qtProdutos, inteiro64(Coluna::qtSolicitada), Coluna::cdStatusMinimo, Coluna::cdStatusMaximo,
         Coluna::SemPicking}};

    // The lots are matched to the product they are of, not only to the volume.
    qryEtiquetaSeparacao = {
        QStringLiteral(
            "select %1, vol.cdVolume, vol.nrVolume, vol.cdVolumeStatus, vol.cdCaixaTipo, "
            "coalesce(ctp.nmCaixaTipo, '') as nmCaixaTipo, vp.cdProduto, prd.nmProduto, vp.qtEmbalagem, "
            "vp.qtSolicitada, coalesce(lts.cdLote, 0) as cdLote, coalesce(lts.nmLote, '') as nmLote, "
            "lts.dtVencimento, coalesce(edr.cdEndereco, 0) as cdEndereco, coalesce(edr.nmEndereco, '') as nmEndereco, "
            "coalesce(lts.qtSolicitada, 0) as qtSolicitadaLote "
            "from tbSaida sai "
            "inner join tbSaidaVolume vol on vol.cdSaida = sai.cdSaida "
            "inner join tbSaidaVolumeProduto vp on vp.cdVolume = vol.cdVolume "
            "inner join tbProduto prd on prd.cdProduto = vp.cdProduto "
            "left join tbCliente cli on cli.cdCliente = sai.cdCliente "
            "left join tbRota rot on rot.cdRota = cli.cdRota "
            "left join tbCaixaTipo ctp on ctp.cdCaixaTipo = vol.cdCaixaTipo "
            "left join (select vl.cdVolume, vl.cdLote, vl.cdEndereco, vl.qtSolicitada, lot.cdProduto, lot.nmLote, "
            "lot.dtVencimento from tbSaidaVolumeLote vl inner join tbLote lot on lot.cdLote = vl.cdLote) lts "
            "on lts.cdVolume = vol.cdVolume and lts.cdProduto = vp.cdProduto "
            "left join tbEndereco edr on edr.cdEndereco = coalesce(lts.cdEndereco, prd.cdEndereco) "
            "where sai.cdSaidaStatus <> 6 and sai.dtSaida >= :pDataInicial and sai.dtSaida < :pDataFinal "
            "and vol.cdVolumeStatus between 1 and :pStatusMaximo and %2 "
            "order by coalesce(cli.cdRota, 0), sai.cdCliente, sai.cdSaida, vol.nrVolume, prd.nmProduto, vp.cdProduto, "
            "lts.dtVencimento, lts.cdLote")
            .arg(CabecalhoSaida, filtroSaidas(sql)),
        {Coluna::cdSaida,    Coluna::dtSaida,         Coluna::nrDocumento,  Coluna::cdCliente,
         Coluna::nmCliente,  Coluna::cdRota,          Coluna::nmRota,       Coluna::cdVolume,
         Coluna::nrVolume,   Coluna::cdVolumeStatus,  Coluna::cdCaixaTipo,  Coluna::nmCaixaTipo,
         Coluna::cdProduto,  Coluna::nmProduto,       Coluna::qtEmbalagem,  Coluna::qtSolicitada,
         Coluna::cdLote,     Coluna::nmLote,          Coluna::dtVencimento, Coluna::cdEndereco,
         Coluna::nmEndereco, Coluna::qtSolicitadaLote}};

    // Eficiencia compares units confirmed with units served, for each user. Example: 90 separated
    // out of 120 served gives 75.00. A user with nothing served gets null instead of a division by
    // zero.
    qryRelatorioEficienciaSeparacao = {
        QStringLiteral("select vp.CdUsuario as cdUsuario, coalesce(usu.nmUsuario, '') as nmUsuario, "
                       "count(distinct vp.cdVolume) as qtVolumes, count(*) as qtItens, %1 as qtAtendida, "
                       "%2 as QtSeparada, %3 as QtCorte, %4 as Eficiencia %5"
                       "group by vp.CdUsuario, usu.nmUsuario order by coalesce(usu.nmUsuario, ''), vp.CdUsuario")
            .arg(soma(QStringLiteral("vp.qtAtendida")), soma(QStringLiteral("vp.Separado")),
                 soma(QStringLiteral("vp.QtCorte")),
                 percentual(soma(QStringLiteral("vp.Separado")), soma(QStringLiteral("vp.qtAtendida"))),
                 linhasSeparadas()),
        {Coluna::cdUsuario, Coluna::nmUsuario, Coluna::qtVolumes, Coluna::qtItens, inteiro64(Coluna::qtAtendida),
         inteiro64(Coluna::QtSeparada), inteiro64(Coluna::QtCorte), Coluna::Eficiencia}};

    // What went of a line: the units separation confirmed, else those served.
    const QString foi = QStringLiteral("coalesce(vp.Separado, vp.qtAtendida)");
    // Only short lines are counted, so qtSolicitada here sums the requests of those lines alone. A
    // line where both Separado and qtAtendida are null makes the comparison null and is left out.
    // Example: 10 requested, Separado null and 7 served gives a shortage of 3, while Separado 10
    // drops the line.
    qryRelatorioFaltas = {QStringLiteral("select vp.cdProduto, prd.nmProduto, count(distinct sai.cdSaida) as qtSaidas, "
                                         "%1 as qtSolicitada, %2 as qtAtendida, %3 as qtFalta "
                                         "from tbSaida sai "
                                         "inner join tbSaidaVolume vol on vol.cdSaida = sai.cdSaida "
                                         "inner join tbSaidaVolumeProduto vp on vp.cdVolume = vol.cdVolume "
                                         "inner join tbProduto prd on prd.cdProduto = vp.cdProduto "
                                         "where sai.dtSaida >= :pDataInicial and sai.dtSaida < :pDataFinal "
                                         "and vol.cdVolumeStatus between 4 and 10 and %4 < vp.qtSolicitada "
                                         "group by vp.cdProduto, prd.nmProduto order by prd.nmProduto, vp.cdProduto")
                              .arg(soma(QStringLiteral("vp.qtSolicitada")), soma(foi),
                                   soma(QStringLiteral("vp.qtSolicitada - %1").arg(foi)), foi),
                          {Coluna::cdProduto, Coluna::nmProduto, Coluna::qtSaidas, inteiro64(Coluna::qtSolicitada),
                           inteiro64(Coluna::qtAtendida), Coluna::qtFalta}};

    // The trailing columns of servicoDasSaidas, in its order. qryRelAnalisePorCliente and
    // qryRelatorioProdutividadeGeral both reuse them after their leading columns.
    const TColunas servico{Coluna::qtSaidas,
                           Coluna::qtVolumes,
                           Coluna::qtItens,
                           inteiro64(Coluna::qtSolicitada),
                           inteiro64(Coluna::qtAtendida),
                           Coluna::Atendimento};
    // Grouped by client id and the raw name, and sorted by client id.
    qryRelAnalisePorCliente = {
        servicoDasSaidas(QStringLiteral("sai.cdCliente, coalesce(cli.nmCliente, '') as nmCliente"),
                         QStringLiteral("sai.cdCliente, cli.nmCliente"), QStringLiteral("sai.cdCliente")),
        TColunas{Coluna::cdCliente, Coluna::nmCliente} + servico};

    // Shared by the per-day production of finished orders and of cancelled orders, whose texts
    // have the same columns.
    const TColunas producaoDoDia{Coluna::ComTipo(Coluna::Data, TipoCampo::Data),
                                 Coluna::qtSaidas,
                                 Coluna::qtVolumes,
                                 Coluna::qtItens,
                                 inteiro64(Coluna::qtSolicitada),
                                 inteiro64(Coluna::qtAtendida)};
    qryProducaoDiaria = {TextoProducaoDiaria(sql), producaoDoDia};
    qryProducaoDiariaExcl = {TextoProducaoDiariaExcl(sql), producaoDoDia};
    qryProdDiaItem = {TextoProdDiaItem(sql),
                      {Coluna::ComTipo(Coluna::Data, TipoCampo::Data), Coluna::cdProduto, Coluna::nmProduto,
                       Coluna::qtSaidas, inteiro64(Coluna::qtSolicitada), inteiro64(Coluna::qtAtendida)}};

    // The extra join ends with a space because linhasSeparadas places it just before "where". The
    // user filter then follows as one more "and" condition. Null Separado and QtCorte are shown as
    // 0.
    qryRelatorioProdutividadeIndividual = {
        QStringLiteral("select vp.DataHora, vp.CdUsuario as cdUsuario, vol.cdSaida, vp.cdVolume, vol.nrVolume, "
                       "vp.cdProduto, prd.nmProduto, vp.qtAtendida, coalesce(vp.Separado, 0) as Separado, "
                       "coalesce(vp.QtCorte, 0) as QtCorte %1"
                       "and (:pCdUsuario = 0 or vp.CdUsuario = :pCdUsuario) "
                       "order by vp.DataHora, vp.cdVolume, vp.cdProduto")
            .arg(linhasSeparadas(QStringLiteral("inner join tbProduto prd on prd.cdProduto = vp.cdProduto "))),
        {Coluna::DataHora, Coluna::cdUsuario, Coluna::cdSaida, Coluna::cdVolume, Coluna::nrVolume, Coluna::cdProduto,
         Coluna::nmProduto, Coluna::qtAtendida, Coluna::Separado, Coluna::QtCorte}};

    // Each history recording in status 102 gives its own row. qtErros counts every conference
    // error of the volume, so a volume recorded twice shows the same count on both rows.
    qryRelatorioReconferencia = {
        QStringLiteral("select vol.cdVolume, vol.nrVolume, vol.cdSaida, sai.cdCliente, "
                       "coalesce(cli.nmCliente, '') as nmCliente, his.cdUsuario, "
                       "coalesce(usu.nmUsuario, '') as nmUsuario, his.DataHora, "
                       "(select count(*) from tbSaidaVolumeErroConferencia err where err.cdVolume = vol.cdVolume) "
                       "as qtErros "
                       "from tbSaidaVolumeHistorico his "
                       "inner join tbSaidaVolume vol on vol.cdVolume = his.cdVolume "
                       "inner join tbSaida sai on sai.cdSaida = vol.cdSaida "
                       "left join tbCliente cli on cli.cdCliente = sai.cdCliente "
                       "left join tbUsuario usu on usu.cdUsuario = his.cdUsuario "
                       "where his.cdVolumeStatus = 102 and vol.cdVolumeStatus <> 11 "
                       "and his.DataHora >= :pDataInicial and his.DataHora < :pDataFinal "
                       "order by his.DataHora, vol.cdVolume"),
        {Coluna::cdVolume, Coluna::nrVolume, Coluna::cdSaida, Coluna::cdCliente, Coluna::nmCliente, Coluna::cdUsuario,
         Coluna::nmUsuario, Coluna::DataHora, Coluna::qtErros}};

    // One row per request line of the product. qtAtendida sums that product over the order's
    // volumes outside status 11, and is 0 when none holds it.
    qryRelatorioSaidaPorProduto = {
        QStringLiteral("select sai.cdSaida, sai.dtSaida, coalesce(sai.nrDocumento, '') as nrDocumento, sai.cdCliente, "
                       "coalesce(cli.nmCliente, '') as nmCliente, sp.qtSolicitada, "
                       "(select %1 from tbSaidaVolume vol "
                       "inner join tbSaidaVolumeProduto vp on vp.cdVolume = vol.cdVolume "
                       "where vol.cdSaida = sai.cdSaida and vol.cdVolumeStatus <> 11 and vp.cdProduto = sp.cdProduto) "
                       "as qtAtendida "
                       "from tbSaidaProduto sp "
                       "inner join tbSaida sai on sai.cdSaida = sp.cdSaida "
                       "left join tbCliente cli on cli.cdCliente = sai.cdCliente "
                       "where sp.cdProduto = :pCdProduto and sai.cdSaidaStatus <> 6 "
                       "and sai.dtSaida >= :pDataInicial and sai.dtSaida < :pDataFinal "
                       "order by sai.dtSaida, sai.cdSaida")
            .arg(soma(QStringLiteral("vp.qtAtendida"))),
        {Coluna::cdSaida, Coluna::dtSaida, Coluna::nrDocumento, Coluna::cdCliente, Coluna::nmCliente,
         Coluna::qtSolicitada, inteiro64(Coluna::qtAtendida)}};

    // An exact match on the destination text, which goes through the dialect's textoComparavel
    // form, like the document-number filter does.
    qrySaidaMovimentacao = {
        QStringLiteral("select mov.DataHora, mov.cdUsuario, mov.cdLote, coalesce(lot.nmLote, '') as nmLote, "
                       "coalesce(lot.cdProduto, 0) as cdProduto, coalesce(prd.nmProduto, '') as nmProduto, "
                       "coalesce(mov.Origem, '') as Origem, coalesce(mov.Destino, '') as Destino, mov.qtMovimentada "
                       "from tbMovimentacao mov "
                       "left join tbLote lot on lot.cdLote = mov.cdLote "
                       "left join tbProduto prd on prd.cdProduto = lot.cdProduto "
                       "where mov.Destino = %1 "
                       "order by mov.DataHora, mov.cdLote")
            .arg(sql.textoComparavel(QStringLiteral(":pDestino"))),
        {Coluna::DataHora, Coluna::cdUsuario, Coluna::cdLote, Coluna::nmLote, Coluna::cdProduto, Coluna::nmProduto,
         Coluna::Origem, Coluna::Destino, Coluna::qtMovimentada}};

    // No period or order-status condition applies here: every volume line of the lot counts,
    // unless its volume is in status 11.
    qrySaidasLote = {
        QStringLiteral("select sai.cdSaida, sai.dtSaida, sai.cdCliente, coalesce(cli.nmCliente, '') as nmCliente, "
                       "vol.cdVolume, vol.nrVolume, vol.cdVolumeStatus, vl.qtSolicitada, vl.qtAtendida "
                       "from tbSaidaVolumeLote vl "
                       "inner join tbSaidaVolume vol on vol.cdVolume = vl.cdVolume "
                       "inner join tbSaida sai on sai.cdSaida = vol.cdSaida "
                       "left join tbCliente cli on cli.cdCliente = sai.cdCliente "
                       "where vl.cdLote = :pCdLote and vol.cdVolumeStatus <> 11 "
                       "order by sai.dtSaida, sai.cdSaida, vol.nrVolume"),
        {Coluna::cdSaida, Coluna::dtSaida, Coluna::cdCliente, Coluna::nmCliente, Coluna::cdVolume, Coluna::nrVolume,
         Coluna::cdVolumeStatus, Coluna::qtSolicitada, Coluna::qtAtendida}};

    // Uses the same test as SemPicking: the product's address is missing or names no row.
    qryProdutoSemPicking = {
        QStringLiteral("select prd.cdProduto, prd.nmProduto, count(distinct sai.cdSaida) as qtSaidas, "
                       "%1 as qtSolicitada "
                       "from tbSaidaProduto sp "
                       "inner join tbSaida sai on sai.cdSaida = sp.cdSaida "
                       "inner join tbProduto prd on prd.cdProduto = sp.cdProduto "
                       "left join tbEndereco edr on edr.cdEndereco = prd.cdEndereco "
                       "where edr.cdEndereco is null and sai.cdSaidaStatus <> 6 "
                       "and sai.dtSaida >= :pDataInicial and sai.dtSaida < :pDataFinal "
                       "group by prd.cdProduto, prd.nmProduto order by prd.nmProduto, prd.cdProduto")
            .arg(soma(QStringLiteral("sp.qtSolicitada"))),
        {Coluna::cdProduto, Coluna::nmProduto, Coluna::qtSaidas, inteiro64(Coluna::qtSolicitada)}};

    // Its column list follows the outer select of TextoDhsSaidaAnual: the month number first, then
    // the service totals.
    qryDhsSaidaAnual = {TextoDhsSaidaAnual(sql),
                        TColunas{Coluna::nrMes, Coluna::qtSaidas, Coluna::qtClientes, Coluna::qtVolumes,
                                 Coluna::qtItens, inteiro64(Coluna::qtSolicitada), inteiro64(Coluna::qtAtendida),
                                 Coluna::Atendimento}};

    // Products whose request fills no whole package, including every product with Embalagem 1, are
    // left out here and appear only in the fractional listing. qtAtendida is the packages served
    // times their size, so 1 package of 12 gives 12.
    qryListarCaixaFechada = {
        QStringLiteral("select cx.cdProduto, cx.nmProduto, cx.Embalagem, cx.qtSolicitada, cx.qtCaixasSolicitadas, "
                       "cx.qtCaixasDisponiveis, cx.qtCaixas, cx.qtCaixas * cx.Embalagem as qtAtendida "
                       "from (%1) cx where cx.qtCaixasSolicitadas > 0 "
                       "order by cx.nmProduto, cx.cdProduto")
            .arg(alocacaoDaSaida()),
        {Coluna::cdProduto, Coluna::nmProduto, Coluna::Embalagem, Coluna::qtSolicitada, Coluna::qtCaixasSolicitadas,
         Coluna::qtCaixasDisponiveis, Coluna::qtCaixas, Coluna::qtAtendida}};
    // The smaller of the units still requested and the units still free.
    const QString atendida =
        QStringLiteral("case when frc.qtFracionada < frc.qtLivre then frc.qtFracionada else frc.qtLivre end");
    // Both the requested and the free units are reduced by the units already served in closed
    // packages, so neither count goes below 0. Example: 25 requested, 24 free and 1 package of 12
    // served leaves qtFracionada 13 and qtLivre 12, so qtAtendida is 12 and qtFalta is 1.
    // alocacaoDaSaida() is built again here, so this statement does not depend on
    // qryListarCaixaFechada.
    qryListarCaixaFracionada = {
        QStringLiteral("select frc.cdProduto, frc.nmProduto, frc.Embalagem, frc.qtSolicitada, frc.qtFracionada, "
                       "frc.qtLivre, %1 as qtAtendida, frc.qtFracionada - %1 as qtFalta "
                       "from (select cx.cdProduto, cx.nmProduto, cx.Embalagem, cx.qtSolicitada, "
                       "cx.qtSolicitada - cx.qtCaixas * cx.Embalagem as qtFracionada, "
                       "cx.qtLivre - cx.qtCaixas * cx.Embalagem as qtLivre from (%2) cx) frc "
                       "where frc.qtFracionada > 0 "
                       "order by frc.nmProduto, frc.cdProduto")
            .arg(atendida, alocacaoDaSaida()),
        {Coluna::cdProduto, Coluna::nmProduto, Coluna::Embalagem, Coluna::qtSolicitada, Coluna::qtFracionada,
         Coluna::qtLivre, Coluna::qtAtendida, Coluna::ComTipo(Coluna::qtFalta, TipoCampo::Inteiro)}};

    // Data is typed as a date, followed by the client count and the shared service columns.
    qryRelatorioProdutividadeGeral = {TextoRelatorioProdutividadeGeral(sql),
                                      TColunas{Coluna::ComTipo(Coluna::Data, TipoCampo::Data), Coluna::qtClientes}
                                          + servico};

    // Its columns follow TextoRelatorioProdutividadeSeparacao. QtSeparada is typed Inteiro64 to
    // match soma.
    qryRelatorioProdutividadeSeparacao = {TextoRelatorioProdutividadeSeparacao(sql),
                                          {Coluna::ComTipo(Coluna::Data, TipoCampo::Data), Coluna::cdUsuario,
                                           Coluna::nmUsuario, Coluna::qtVolumes, Coluna::qtItens,
                                           inteiro64(Coluna::QtSeparada), Coluna::dtInicial, Coluna::dtFinal}};
}
