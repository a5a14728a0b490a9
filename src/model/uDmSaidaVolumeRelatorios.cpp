/*
 * Builds the SQL text and column lists of the volume reports and separation indicators, which
 * declararRelatorios assigns to the TDeclaracao members. The text fragments TemProdutoDoSetor and
 * UltimoDoStatus are spliced in with arg. All five separation indicators come from
 * indicadorSeparacao, which adds the optional caller filter from filtroSeparacao; porDia,
 * sintetico and TextoIndAnaliticoSep only choose the leading columns and the grouping. The static
 * Texto* methods need only a dialect, not an instance. Each column list must follow the order of
 * its select.
 */
#include "uColunas.h"
#include "uDmSaidaVolume.h"

namespace {

// The volume (alias vol) holds a product whose picking address lies in the
// sector :pCdEnderecoSetor; asked with exists, so that a volume with several
// such products still appears once.
const QString TemProdutoDoSetor =
    QStringLiteral("exists (select 1 from tbSaidaVolumeProduto svp "
                   "inner join tbProduto spr on spr.cdProduto = svp.cdProduto "
                   "inner join tbEndereco sed on sed.cdEndereco = spr.cdEndereco "
                   "where svp.cdVolume = vol.cdVolume and sed.cdEnderecoSetor = :pCdEnderecoSetor)");

// The history row (alias his) is the volume's last one of its status: a
// volume separated again, or moved into the expedition again, by another user
// is credited once, to the last one (ties broken by the user code).
const QString UltimoDoStatus = QStringLiteral(
    "not exists (select 1 from tbSaidaVolumeHistorico pos where pos.cdVolume = his.cdVolume "
    "and pos.cdVolumeStatus = his.cdVolumeStatus "
    "and (pos.DataHora > his.DataHora or (pos.DataHora = his.DataHora and pos.cdUsuario > his.cdUsuario)))");

// The caller's filter of the separation indicators: each column applies
// only when its value is given (bound, never written into the text).
QString filtroSeparacao(const TDialeto &d)
{
    // Each condition has the form "parameter is null or test", so binding NULL switches that test
    // off. The cast gives the parameter a declared type in the null test. %1 is the dialect's
    // case-ignoring equality of the client name with the comparable form of :pNmCliente, and %2 is
    // the sector test. A client without a route matches :pCdRota 0 through the coalesce.
    return QStringLiteral("(cast(:pCdCliente as integer) is null or sai.cdCliente = :pCdCliente) "
                          "and (cast(:pNmCliente as varchar(255)) is null or %1) "
                          "and (cast(:pCdRota as integer) is null or coalesce(cli.cdRota, 0) = :pCdRota) "
                          "and (cast(:pCdEnderecoSetor as integer) is null or %2) "
                          "and (cast(:pCdCaixaTipo as integer) is null or vol.cdCaixaTipo = :pCdCaixaTipo) "
                          "and (cast(:pCdSaidaTipo as integer) is null or sai.cdSaidaTipo = :pCdSaidaTipo)")
        .arg(d.iguaisSemCaixa(QStringLiteral("cli.nmCliente"), d.textoComparavel(QStringLiteral(":pNmCliente"))),
             TemProdutoDoSetor);
}

enum class Volumes { Todos, CaixaFechada };

// The separation indicators share their rows: the last separation of each
// volume not cancelled, in the period, of the user (0 for all), with the
// volume's product rows (none for an empty volume). Each form groups them.
QString indicadorSeparacao(const TDialeto &d, const QString &colunas, const QString &grupo, Volumes volumes)
{
    // %3 is empty or starts with " and ", which is why it follows %2 with no space between them.
    // %5 is used both to group and to order. Because the product rows are left joined, an empty
    // volume still counts. For example, a volume with rows of 2, 5 and 1 units and an empty
    // volume, both in one group, give qtVolumes 2, qtItens 3 and qtAtendida 8. The bigint cast
    // keeps the sum out of the integer range.
    return QStringLiteral("select %1, count(distinct his.cdVolume) as qtVolumes, count(vp.cdProduto) as qtItens, "
                          "coalesce(sum(cast(vp.qtAtendida as bigint)), 0) as qtAtendida "
                          "from tbSaidaVolumeHistorico his "
                          "inner join tbSaidaVolume vol on vol.cdVolume = his.cdVolume "
                          "inner join tbSaida sai on sai.cdSaida = vol.cdSaida "
                          "left join tbCliente cli on cli.cdCliente = sai.cdCliente "
                          "left join tbUsuario usu on usu.cdUsuario = his.cdUsuario "
                          "left join tbCaixaTipo tpo on tpo.cdCaixaTipo = vol.cdCaixaTipo "
                          "left join tbSaidaVolumeProduto vp on vp.cdVolume = vol.cdVolume "
                          "where his.cdVolumeStatus = 4 and vol.cdVolumeStatus <> 11 "
                          "and his.DataHora >= :pDataInicial and his.DataHora < :pDataFinal "
                          "and (:pCdUsuario = 0 or his.cdUsuario = :pCdUsuario) and %2%3 and %4 "
                          "group by %5 order by %5")
        .arg(colunas, UltimoDoStatus,
             volumes == Volumes::CaixaFechada ? QStringLiteral(" and vol.cdCaixaTipo = 0") : QString(),
             filtroSeparacao(d), grupo);
}

// Groups by the dialect's date of the separation, then by user, so each row is one user's day.
// dtInicial and dtFinal are the first and last separation within that group.
QString porDia(const TDialeto &d, Volumes volumes)
{
    const QString dia = d.data(QStringLiteral("his.DataHora"));
    return indicadorSeparacao(d,
                              QStringLiteral("%1 as Data, his.cdUsuario, coalesce(usu.nmUsuario, '') as nmUsuario, "
                                             "min(his.DataHora) as dtInicial, max(his.DataHora) as dtFinal")
                                  .arg(dia),
                              QStringLiteral("%1, his.cdUsuario, usu.nmUsuario").arg(dia), volumes);
}

// Groups over the whole period, ordered by user name and then user code. qtDias counts the
// distinct dates of that user's separations, using the same date expression that porDia groups by.
QString sintetico(const TDialeto &d, Volumes volumes)
{
    return indicadorSeparacao(d,
                              QStringLiteral("his.cdUsuario, coalesce(usu.nmUsuario, '') as nmUsuario, "
                                             "count(distinct %1) as qtDias, min(his.DataHora) as dtInicial, "
                                             "max(his.DataHora) as dtFinal")
                                  .arg(d.data(QStringLiteral("his.DataHora"))),
                              QStringLiteral("usu.nmUsuario, his.cdUsuario"), volumes);
}

// These are appended after each form's own columns, matching the three aggregates that
// indicadorSeparacao selects after %1. qtAtendida is typed 64-bit to fit the bigint sum.
const TColunas ColunasSomadas{Coluna::qtVolumes, Coluna::qtItens,
                              Coluna::ComTipo(Coluna::qtAtendida, TipoCampo::Inteiro64)};

} // namespace

// Each static Texto* method fixes one form and one volume filter for the given dialect.
QString TdmSaidaVolume::TextoIndicadorSeparacao(const TDialeto &d)
{
    return porDia(d, Volumes::Todos);
}

QString TdmSaidaVolume::TextoIndSeparacaoCxFechada(const TDialeto &d)
{
    return porDia(d, Volumes::CaixaFechada);
}

QString TdmSaidaVolume::TextoIndSeparacaoSintetico(const TDialeto &d)
{
    return sintetico(d, Volumes::Todos);
}

QString TdmSaidaVolume::TextoIndSepCxFechSintetico(const TDialeto &d)
{
    return sintetico(d, Volumes::CaixaFechada);
}

// Groups by every non-aggregate column it selects, so each row is one volume's last separation
// together with its product counts.
QString TdmSaidaVolume::TextoIndAnaliticoSep(const TDialeto &d)
{
    return indicadorSeparacao(
        d,
        QStringLiteral("his.cdUsuario, coalesce(usu.nmUsuario, '') as nmUsuario, his.DataHora, vol.cdVolume, "
                       "vol.nrVolume, sai.cdSaida, coalesce(sai.nrDocumento, '') as nrDocumento, sai.cdCliente, "
                       "coalesce(cli.nmCliente, '') as nmCliente, vol.cdCaixaTipo, "
                       "coalesce(tpo.nmCaixaTipo, '') as nmCaixaTipo"),
        QStringLiteral("usu.nmUsuario, his.cdUsuario, his.DataHora, vol.cdVolume, vol.nrVolume, sai.cdSaida, "
                       "sai.nrDocumento, sai.cdCliente, cli.nmCliente, vol.cdCaixaTipo, tpo.nmCaixaTipo"),
        Volumes::Todos);
}

// Reports and indicators over the volumes.
void TdmSaidaVolume::declararRelatorios()
{
    const TDialeto &sql = dialeto();

    // DataHora is the latest history time of the volume's current status, and it is null when that
    // status is missing from the history. :pCdCaixaTipo uses "below 0" for all so that box type 0
    // can still be chosen. A nonzero :pCdRota never matches clients without a route.
    qryRelatorioStatus = {
        QStringLiteral("select sai.cdSaida, sai.dtSaida, coalesce(sai.nrDocumento, '') as nrDocumento, sai.cdCliente, "
                       "coalesce(cli.nmCliente, '') as nmCliente, coalesce(cli.cdRota, 0) as cdRota, "
                       "coalesce(rot.nmRota, '') as nmRota, vol.cdVolume, vol.nrVolume, vol.cdCaixaTipo, "
                       "coalesce(tpo.nmCaixaTipo, '') as nmCaixaTipo, vol.cdVolumeStatus, "
                       "coalesce(sts.nmVolumeStatus, '') as nmVolumeStatus, "
                       "(select max(his.DataHora) from tbSaidaVolumeHistorico his where his.cdVolume = vol.cdVolume "
                       "and his.cdVolumeStatus = vol.cdVolumeStatus) as DataHora "
                       "from tbSaida sai "
                       "inner join tbSaidaVolume vol on vol.cdSaida = sai.cdSaida "
                       "left join tbCliente cli on cli.cdCliente = sai.cdCliente "
                       "left join tbRota rot on rot.cdRota = cli.cdRota "
                       "left join tbCaixaTipo tpo on tpo.cdCaixaTipo = vol.cdCaixaTipo "
                       "left join tbSaidaVolumeStatus sts on sts.cdVolumeStatus = vol.cdVolumeStatus "
                       "where sai.dtSaida >= :pDia and sai.dtSaida < :pDiaSeguinte "
                       "and (cast(:pCdSaida as bigint) = 0 or sai.cdSaida = :pCdSaida) "
                       "and (:pCdRota = 0 or cli.cdRota = :pCdRota) "
                       "and (:pCdCaixaTipo < 0 or vol.cdCaixaTipo = :pCdCaixaTipo) "
                       "and (:pCdEnderecoSetor = 0 or %1) "
                       "order by coalesce(rot.nmRota, ''), coalesce(cli.nmCliente, ''), sai.cdSaida, vol.nrVolume")
            .arg(TemProdutoDoSetor),
        {Coluna::cdSaida, Coluna::dtSaida, Coluna::nrDocumento, Coluna::cdCliente, Coluna::nmCliente, Coluna::cdRota,
         Coluna::nmRota, Coluna::cdVolume, Coluna::nrVolume, Coluna::cdCaixaTipo, Coluna::nmCaixaTipo,
         Coluna::cdVolumeStatus, Coluna::nmVolumeStatus, Coluna::DataHora}};

    // The lots are matched to the product they are of, not only to the volume.
    qryRelatorioQuebraLote = {
        QStringLiteral("select vp.cdProduto, prd.nmProduto, vp.qtEmbalagem, vp.qtSolicitada, vp.qtAtendida, "
                       "coalesce(lts.cdLote, 0) as cdLote, coalesce(lts.nmLote, '') as nmLote, lts.dtVencimento, "
                       "coalesce(lts.cdEstoqueTipo, 0) as cdEstoqueTipo, coalesce(lts.cdEndereco, 0) as cdEndereco, "
                       "coalesce(edr.nmEndereco, '') as nmEndereco, coalesce(lts.qtSolicitada, 0) as qtSolicitadaLote, "
                       "coalesce(lts.qtAtendida, 0) as qtAtendidaLote, "
                       "count(lts.cdLote) over (partition by vp.cdProduto) as qtLotes "
                       "from tbSaidaVolumeProduto vp "
                       "inner join tbProduto prd on prd.cdProduto = vp.cdProduto "
                       "left join (select vl.cdLote, vl.cdEstoqueTipo, vl.cdEndereco, vl.qtSolicitada, vl.qtAtendida, "
                       "lot.cdProduto, lot.nmLote, lot.dtVencimento "
                       "from tbSaidaVolumeLote vl inner join tbLote lot on lot.cdLote = vl.cdLote "
                       "where vl.cdVolume = :pCdVolume) lts on lts.cdProduto = vp.cdProduto "
                       "left join tbEndereco edr on edr.cdEndereco = lts.cdEndereco "
                       "where vp.cdVolume = :pCdVolume "
                       "order by prd.nmProduto, vp.cdProduto, lts.dtVencimento, lts.cdLote"),
        {Coluna::cdProduto, Coluna::nmProduto, Coluna::qtEmbalagem, Coluna::qtSolicitada, Coluna::qtAtendida,
         Coluna::cdLote, Coluna::nmLote, Coluna::dtVencimento, Coluna::cdEstoqueTipo, Coluna::cdEndereco,
         Coluna::nmEndereco, Coluna::qtSolicitadaLote, Coluna::qtAtendidaLote, Coluna::qtLotes}};

    // The window counts are taken after the where clause. For example, if user A has 3 rows and
    // user B has 2, A's rows show 3 and 5, and B's rows show 2 and 5.
    qryRelatorioAnaliseUsuario = {
        QStringLiteral(
            "select his.cdUsuario, coalesce(usu.nmUsuario, '') as nmUsuario, his.DataHora, vol.cdVolume, "
            "vol.nrVolume, vol.cdSaida, coalesce(sai.nrDocumento, '') as nrDocumento, sai.cdCliente, "
            "coalesce(cli.nmCliente, '') as nmCliente, vol.cdCaixaTipo, "
            "count(*) over (partition by his.cdUsuario) as qtVolumesUsuario, count(*) over () as qtVolumesTotal "
            "from tbSaidaVolumeHistorico his "
            "inner join tbSaidaVolume vol on vol.cdVolume = his.cdVolume "
            "inner join tbSaida sai on sai.cdSaida = vol.cdSaida "
            "left join tbCliente cli on cli.cdCliente = sai.cdCliente "
            "left join tbUsuario usu on usu.cdUsuario = his.cdUsuario "
            "where his.cdVolumeStatus = 7 and vol.cdVolumeStatus <> 11 "
            "and his.DataHora >= :pDataInicial and his.DataHora < :pDataFinal "
            "and (:pCdUsuario = 0 or his.cdUsuario = :pCdUsuario) and %1 "
            "order by coalesce(usu.nmUsuario, ''), his.cdUsuario, his.DataHora, vol.cdVolume")
            .arg(UltimoDoStatus),
        {Coluna::cdUsuario, Coluna::nmUsuario, Coluna::DataHora, Coluna::cdVolume, Coluna::nrVolume, Coluna::cdSaida,
         Coluna::nrDocumento, Coluna::cdCliente, Coluna::nmCliente, Coluna::cdCaixaTipo, Coluna::qtVolumesUsuario,
         Coluna::qtVolumesTotal}};

    // From here on, porDia and sintetico name these column lists, not the namespace functions. The
    // Data column is typed as a date because it holds the dialect's date expression.
    const TColunas porDia = TColunas{Coluna::ComTipo(Coluna::Data, TipoCampo::Data), Coluna::cdUsuario,
                                     Coluna::nmUsuario, Coluna::dtInicial, Coluna::dtFinal}
                            + ColunasSomadas;
    const TColunas sintetico =
        TColunas{Coluna::cdUsuario, Coluna::nmUsuario, Coluna::qtDias, Coluna::dtInicial, Coluna::dtFinal}
        + ColunasSomadas;
    qryIndicadorSeparacao = {TextoIndicadorSeparacao(sql), porDia};
    qryIndSeparacaoCxFechada = {TextoIndSeparacaoCxFechada(sql), porDia};
    qryIndSeparacaoSintetico = {TextoIndSeparacaoSintetico(sql), sintetico};
    qryIndSepCxFechSintetico = {TextoIndSepCxFechSintetico(sql), sintetico};
    qryIndAnaliticoSep = {TextoIndAnaliticoSep(sql),
                          TColunas{Coluna::cdUsuario, Coluna::nmUsuario, Coluna::DataHora, Coluna::cdVolume,
                                   Coluna::nrVolume, Coluna::cdSaida, Coluna::nrDocumento, Coluna::cdCliente,
                                   Coluna::nmCliente, Coluna::cdCaixaTipo, Coluna::nmCaixaTipo}
                              + ColunasSomadas};

    // Cancelled volumes are dropped in the inner join, so an order whose volumes are all cancelled
    // does not appear. Missing clients and clients without a route fall together into route 0 with
    // an empty name. For example, volumes with statuses 4, 6 and 9 give qtVolumes 3 and
    // qtVolumesConferidos 2.
    qryIndicadorRota = {
        QStringLiteral("select coalesce(cli.cdRota, 0) as cdRota, coalesce(rot.nmRota, '') as nmRota, "
                       "count(distinct sai.cdSaida) as qtSaidas, count(vol.cdVolume) as qtVolumes, "
                       "sum(case when vol.cdVolumeStatus >= 6 then 1 else 0 end) as qtVolumesConferidos "
                       "from tbSaida sai "
                       "inner join tbSaidaVolume vol on vol.cdSaida = sai.cdSaida and vol.cdVolumeStatus <> 11 "
                       "left join tbCliente cli on cli.cdCliente = sai.cdCliente "
                       "left join tbRota rot on rot.cdRota = cli.cdRota "
                       "where sai.dtSaida >= :pDia and sai.dtSaida < :pDiaSeguinte and sai.cdSaidaStatus <> 6 "
                       "group by coalesce(cli.cdRota, 0), coalesce(rot.nmRota, '') "
                       "order by coalesce(cli.cdRota, 0)"),
        {Coluna::cdRota, Coluna::nmRota, Coluna::qtSaidas, Coluna::qtVolumes, Coluna::qtVolumesConferidos}};
}
