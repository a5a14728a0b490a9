/*
 * Declares the shipping area's stock statements (area 5) and the monitor queries over orders. The
 * save and the list follow the waiting area's pattern, without an entry date. Every monitor
 * statement is built from the same two pieces: a from clause over tbSaida with its client, and one
 * where text from TextoFiltroMonitor. So they all bind the same date, client, load and route
 * parameters and cover the same orders, and each query adds its own joins between the two pieces.
 */
#include "uDmEstoqueExpedicao.h"

#include "uColunas.h"

TdmEstoqueExpedicao::TdmEstoqueExpedicao(TdmPrincipal &principal) : TDataModule(principal)
{
    // Same update, insert and delete rules as the waiting area, with no entry date on a new lot.
    qrySalvar = {
        QStringLiteral("update tbEstoqueExpedicao set qtLote = qtLote + :pQtLote where cdLote = :pCdLote"),
        QStringLiteral("insert into tbEstoqueExpedicao (cdLote, qtLote) values (:pCdLote, :pQtLote)"),
        QStringLiteral("delete from tbEstoqueExpedicao where cdLote = :pCdLote and qtLote = 0"),
        TAlteracaoArea::SemLinha::InserirSomentePositiva,
        TAlteracaoArea::Zerados::ExcluirSempre,
    };
    qryListarEstoque = {TextoListarEstoqueArea(dialeto(), QStringLiteral("tbEstoqueExpedicao"), 5),
                        ColunasListarEstoqueArea()};

    // The orders the monitors cover (aliases sai and cli).
    const QString filtro = TextoFiltroMonitor(dialeto());
    // The client is a left join, so an order with no client stays; the filter then reads its route
    // as 0.
    const QString saidas = QStringLiteral(" from tbSaida sai left join tbCliente cli on cli.cdCliente = sai.cdCliente");
    // Statuses below 4 share group 0 and the others keep their own code: orders in statuses 1, 2
    // and 3 count as one row with code 0, while 4, 5 and 6 get a row each.
    const QString grupo = QStringLiteral("case when sai.cdSaidaStatus < 4 then 0 else sai.cdSaidaStatus end");
    // The second branch adds a row with code 99 that carries, in qtSaidas, the attended quantity
    // of the status-5 orders rather than a count. Having no group by, it always gives one row,
    // with 0 when nothing matches, and order by 1 puts it after the statuses.
    qryMonitor = {QStringLiteral("select %1 as cdSaidaStatus, count(*) as qtSaidas%2"
                                 " where %3 and sai.cdSaidaStatus <= 6 group by %1"
                                 " union all "
                                 "select 99, coalesce(sum(vp.qtAtendida), 0)%2"
                                 " inner join tbSaidaVolume vol on vol.cdSaida = sai.cdSaida"
                                 " inner join tbSaidaVolumeProduto vp on vp.cdVolume = vol.cdVolume"
                                 " where %3 and sai.cdSaidaStatus = 5"
                                 " order by 1")
                      .arg(grupo, saidas, filtro),
                  {Coluna::cdSaidaStatus, Coluna::qtSaidas}};
    // Route, type and status names are left joins, so an order missing any of them still comes,
    // with a null name.
    qryMonitorSaidas = {
        QStringLiteral("select sai.cdSaida, sai.dtSaida, tip.nmSaidaTipo, st.nmSaidaStatus, sai.cdSaidaStatus,"
                       " rot.nmRota, cli.nmCliente, sai.cdCarga%1"
                       "  left join tbRota rot on rot.cdRota = cli.cdRota"
                       "  left join tbSaidaTipo tip on tip.cdSaidaTipo = sai.cdSaidaTipo"
                       "  left join tbSaidaStatus st on st.cdSaidaStatus = sai.cdSaidaStatus"
                       " where %2 order by sai.dtSaida, sai.cdSaida")
            .arg(saidas, filtro),
        {Coluna::cdSaida, Coluna::dtSaida, Coluna::nmSaidaTipo, Coluna::nmSaidaStatus, Coluna::cdSaidaStatus,
         Coluna::nmRota, Coluna::nmCliente, Coluna::cdCarga}};

    // These are inner joins: only orders whose volumes hold product lines reach the product
    // totals.
    const QString itens = QStringLiteral(" inner join tbSaidaVolume vol on vol.cdSaida = sai.cdSaida"
                                         " inner join tbSaidaVolumeProduto vp on vp.cdVolume = vol.cdVolume");
    // Quantities are summed per product and package size, then divided by that size, so 36 units
    // in packages of 12 shows as 3. A size of 0 yields null instead of a division error.
    qryMonitorProdutos = {QStringLiteral("select prd.cdProduto, prd.nmProduto, vp.qtEmbalagem,"
                                         " sum(vp.qtSolicitada) / nullif(vp.qtEmbalagem, 0) as qtSolicitada,"
                                         " sum(vp.qtAtendida) / nullif(vp.qtEmbalagem, 0) as qtAtendida,"
                                         " sum(coalesce(vp.QtCorte, 0)) / nullif(vp.qtEmbalagem, 0) as QtCorte,"
                                         " pic.nmEndereco%1%2"
                                         " inner join tbProduto prd on prd.cdProduto = vp.cdProduto"
                                         "  left join tbEndereco pic on pic.cdEndereco = prd.cdEndereco"
                                         " where %3"
                                         " group by prd.cdProduto, prd.nmProduto, vp.qtEmbalagem, pic.nmEndereco"
                                         " order by prd.nmProduto, vp.qtEmbalagem")
                              .arg(saidas, itens, filtro),
                          {Coluna::cdProduto, Coluna::nmProduto, Coluna::qtEmbalagem, Coluna::qtSolicitada,
                           Coluna::qtAtendida, Coluna::QtCorte, Coluna::nmEndereco}};
    // Left joins keep a client whose orders have no volume yet. Joining the product lines repeats
    // each order and volume, hence the distinct counts. The sums come as 64-bit integers.
    qryMonitorClientes = {
        QStringLiteral("select cli.cdCliente, cli.nmCliente, rot.nmRota, count(distinct sai.cdSaida) as qtSaidas,"
                       " coalesce(sum(vp.qtSolicitada), 0) as qtSolicitada,"
                       " coalesce(sum(vp.qtAtendida), 0) as qtAtendida,"
                       " coalesce(sum(vp.QtCorte), 0) as QtCorte, count(distinct vol.cdVolume) as qtVolumes%1"
                       "  left join tbRota rot on rot.cdRota = cli.cdRota"
                       "  left join tbSaidaVolume vol on vol.cdSaida = sai.cdSaida"
                       "  left join tbSaidaVolumeProduto vp on vp.cdVolume = vol.cdVolume"
                       " where %2"
                       " group by cli.cdCliente, cli.nmCliente, rot.nmRota"
                       " order by cli.nmCliente")
            .arg(saidas, filtro),
        {Coluna::cdCliente, Coluna::nmCliente, Coluna::nmRota, Coluna::qtSaidas,
         Coluna::ComTipo(Coluna::qtSolicitada, TipoCampo::Inteiro64),
         Coluna::ComTipo(Coluna::qtAtendida, TipoCampo::Inteiro64),
         Coluna::ComTipo(Coluna::QtCorte, TipoCampo::Inteiro64), Coluna::qtVolumes}};

    // Loads are chosen through their filtered orders, so a load comes once however many of its
    // orders match. Weight is divided by 1000 and volume by 1000000, as decimals of 3 and 6
    // places.
    qryMonitorCargas = {
        QStringLiteral("select car.cdCarga, cst.nmCargaStatus, car.dtExpedicao, rot.nmRota, cam.nmCaminhao, cam.Placa,"
                       " mot.nmMotorista, cast(car.PesoCarga / 1000.0 as numeric(18, 3)) as PesoCarga,"
                       " cast(car.VolumeCarga / 1000000.0 as numeric(18, 6)) as VolumeCarga"
                       "  from tbCarga car"
                       "  left join tbCargaStatus cst on cst.cdCargaStatus = car.cdCargaStatus"
                       "  left join tbRota rot on rot.cdRota = car.cdRota"
                       "  left join tbTransportadoraCaminhao cam on cam.cdCaminhao = car.cdCaminhao"
                       "  left join tbTransportadoraMotorista mot on mot.cdMotorista = car.cdMotorista"
                       " where car.cdCarga in (select sai.cdCarga%1 where %2)"
                       // Loads not yet dispatched first on every engine, as
                       // SQL Server orders NULL (PostgreSQL would put them last).
                       " order by case when car.dtExpedicao is null then 0 else 1 end, car.dtExpedicao, car.cdCarga")
            .arg(saidas, filtro),
        {Coluna::cdCarga, Coluna::nmCargaStatus, Coluna::dtExpedicao, Coluna::nmRota, Coluna::nmCaminhao, Coluna::Placa,
         Coluna::nmMotorista, Coluna::ComTipo(Coluna::PesoCarga, TipoCampo::Decimal),
         Coluna::ComTipo(Coluna::VolumeCarga, TipoCampo::Decimal)}};

    // A template in which %1 is the summed per-line expression, taken over the product lines of
    // the outer query's volume vol.
    const QString produtosDoVolume = QStringLiteral("(select sum(%1) from tbSaidaVolumeProduto vp"
                                                    " inner join tbProduto prd on prd.cdProduto = vp.cdProduto"
                                                    " where vp.cdVolume = vol.cdVolume)");
    // With no box type, the weight is the package size times the product weight over the product
    // lines. With a box, it is the box's weight plus the attended packages times the product
    // weight, and coalesce keeps an empty box at its own weight. Example: a box weight of 300 and
    // 24 attended in packages of 12 with weight 150 gives 300 + 2 × 150 = 600, shown as 0.600.
    const QString peso =
        QStringLiteral("case when vol.cdCaixaTipo = 0 then %1 else ctp.Peso + coalesce(%2, 0) end")
            .arg(produtosDoVolume.arg(QStringLiteral("prd.Embalagem * prd.Peso")),
                 produtosDoVolume.arg(QStringLiteral("(vp.qtAtendida / nullif(vp.qtEmbalagem, 0)) * prd.Peso")));
    // A boxed volume takes the box type's volume alone, not the volume of its contents.
    const QString volume = QStringLiteral("case when vol.cdCaixaTipo = 0 then %1 else ctp.Volume end")
                               .arg(produtosDoVolume.arg(QStringLiteral("prd.Embalagem * prd.Volume")));
    qryMonitorVolumes = {
        QStringLiteral("select sai.cdSaida, vol.cdVolume, vol.nrVolume, vst.nmVolumeStatus, ctp.nmCaixaTipo,"
                       " cast(%1 / 1000.0 as numeric(18, 3)) as Peso,"
                       " cast(%2 / 1000000.0 as numeric(18, 6)) as Volume%3"
                       " inner join tbSaidaVolume vol on vol.cdSaida = sai.cdSaida"
                       "  left join tbSaidaVolumeStatus vst on vst.cdVolumeStatus = vol.cdVolumeStatus"
                       "  left join tbCaixaTipo ctp on ctp.cdCaixaTipo = vol.cdCaixaTipo"
                       " where %4 order by sai.cdSaida, vol.cdVolume")
            .arg(peso, volume, saidas, filtro),
        {Coluna::cdSaida, Coluna::cdVolume, Coluna::nrVolume, Coluna::nmVolumeStatus, Coluna::nmCaixaTipo,
         Coluna::ComTipo(Coluna::Peso, TipoCampo::Decimal), Coluna::ComTipo(Coluna::Volume, TipoCampo::Decimal)}};
}

// Builds the shared where text. Every bound but the dates is skipped when its parameter is 0, and
// the dates are compared against the dialect's form of sai.dtSaida.
QString TdmEstoqueExpedicao::TextoFiltroMonitor(const TDialeto &dialeto)
{
    // Example: pCdCargaIni 0 and pCdCargaFin 50 keep orders with a load up to 50. pCdRotaIni 1
    // drops orders whose client has no route, since coalesce makes that route 0.
    return QStringLiteral("%1 between :pDtSaidaIni and :pDtSaidaFin"
                          " and (:pCdCliente = 0 or sai.cdCliente = :pCdCliente)"
                          " and (:pCdCargaIni = 0 or sai.cdCarga >= :pCdCargaIni)"
                          " and (:pCdCargaFin = 0 or sai.cdCarga <= :pCdCargaFin)"
                          " and (:pCdRotaIni = 0 or coalesce(cli.cdRota, 0) >= :pCdRotaIni)"
                          " and (:pCdRotaFin = 0 or coalesce(cli.cdRota, 0) <= :pCdRotaFin)")
        .arg(dialeto.data(QStringLiteral("sai.dtSaida")));
}
