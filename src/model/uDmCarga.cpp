/*
 * Builds every statement of the load data module. The constructor sets the fetch and status reads,
 * then calls the declarar* helpers in turn, each filling one group of members: registration, life
 * cycle, lists, search, follow-up and reports. Shared SQL fragments are composed by nesting:
 * per-order counts feed per-client counts, which in turn feed the follow-up views. The joined load
 * tables and their filter feed both the search and the status report. Several statement texts are
 * also exposed as static functions taking a dialect, and three marker comments are embedded in the
 * order filter.
 */
#include "uDmCarga.h"

#include "uColunas.h"
#include "uDialeto.h"
#include "uDmSaida.h"

namespace {

// The moment a client's volumes left (another type than the order's date).
const TCampo DtSaida{QStringLiteral("DtSaida"), TipoCampo::DataHora};

// Status code and name, matching the two columns read by qryAtualizarStatus.
const QList<TCampo> CamposStatus{Coluna::cdCargaStatus, Coluna::nmCargaStatus};

// Volume and weight retyped as decimal, to match the m³ and kg columns that MedidasSomadas
// produces by casting to numeric.
const TCampo VolumeEmMetros = Coluna::ComTipo(Coluna::Volume, TipoCampo::Decimal);
const TCampo PesoEmQuilos = Coluna::ComTipo(Coluna::Peso, TipoCampo::Decimal);

// The summed measures of a group of volumes: m3 with 6 places, kg with 3.
const QString MedidasSomadas =
    QStringLiteral("cast(coalesce(sum(med.Volume), 0) / 1000000.0 as numeric(18, 6)) as Volume, "
                   "cast(coalesce(sum(med.Peso), 0) / 1000.0 as numeric(18, 3)) as Peso");

// An "Ativo" flag: 1 when the load chose the row.
QString EscolhidoPelaCarga(const QString &tabela, const QString &coluna, const QString &valor)
{
    // For example, with tabela tbCargaSetor, coluna cdEnderecoSetor and valor st.cdEnderecoSetor,
    // Ativo is 1 when tbCargaSetor has a row for :pCdCarga with that sector; the caller must
    // therefore bind :pCdCarga.
    return QStringLiteral("case when exists (select 1 from %1 esc where esc.cdCarga = :pCdCarga "
                          "and esc.%2 = %3) then 1 else 0 end as Ativo")
        .arg(tabela, coluna, valor);
}

// A load with its status, route, driver, truck and carrier (aliases crg,
// sts, rot, mot, cam, trp).
const QString CargasComCadastros =
    QStringLiteral("from tbCarga crg "
                   "left join tbCargaStatus sts on sts.cdCargaStatus = crg.cdCargaStatus "
                   "left join tbRota rot on rot.cdRota = crg.cdRota "
                   "left join tbTransportadoraMotorista mot on mot.cdMotorista = crg.cdMotorista "
                   "left join tbTransportadoraCaminhao cam on cam.cdCaminhao = crg.cdCaminhao "
                   "left join tbTransportadora trp on trp.cdTransportadora = cam.cdTransportadora ");

// The search filters over CargasComCadastros; a null :pDataCarga keeps every
// window.
QString FiltroCargas(const TDialeto &sql)
{
    // Matches either the code as a text pattern or the name; for example pMotorista uses
    // :pMotorista for the code and :pMotoristaNome for the name, so both parameters must be bound
    // for every such pair.
    const auto codigoOuNome = [&](const QString &codigo, const QString &nome, const QString &parametro) {
        return QStringLiteral("(%1 or %2)")
            .arg(sql.casaPadrao(sql.comoTexto(codigo), u':' + parametro),
                 sql.contemSemCaixa(nome, u':' + parametro + QStringLiteral("Nome")));
    };
    // The window test works because coalesce puts crg.dtInicial in place of a null :pDataCarga,
    // and dtInicial lies within its own window whenever dtInicial <= dtFinal. The plate uses
    // casaPadrao rather than contemSemCaixa, and the text begins with where, so callers append
    // further conditions with and.
    return QStringLiteral("where %1 and coalesce(:pDataCarga, crg.dtInicial) between crg.dtInicial and crg.dtFinal "
                          "and %2 and %3 and %4 and %5 and %6")
        .arg(sql.casaPadrao(sql.comoTexto(QStringLiteral("crg.cdCarga")), QStringLiteral(":pCodigo")),
             sql.casaPadrao(sql.comoTexto(QStringLiteral("crg.cdRota")), QStringLiteral(":pRota")),
             codigoOuNome(QStringLiteral("crg.cdMotorista"), QStringLiteral("mot.nmMotorista"),
                          QStringLiteral("pMotorista")),
             codigoOuNome(QStringLiteral("crg.cdCaminhao"), QStringLiteral("cam.nmCaminhao"),
                          QStringLiteral("pCaminhao")),
             sql.casaPadrao(QStringLiteral("coalesce(cam.Placa, '')"), QStringLiteral(":pPlaca")),
             codigoOuNome(QStringLiteral("cam.cdTransportadora"), QStringLiteral("trp.nmTransportadora"),
                          QStringLiteral("pTransportadora")));
}

// Per order of a load up to status 5: its volumes that are not cancelled and
// how many of them are loaded (all of a loaded load, the scanned ones of a
// load being loaded).
const QString SaidasAcompanhadas = QStringLiteral(
    "(select crg.cdCarga, crg.cdCargaStatus, crg.cdRota, sai.cdCliente, sai.cdSaida, "
    "count(vol.cdVolume) as qtVolumes, "
    "sum(case when crg.cdCargaStatus = 5 or (crg.cdCargaStatus = 4 and exists (select 1 from tbCargaConferencia cc "
    "where cc.cdCarga = crg.cdCarga and cc.cdVolume = vol.cdVolume)) then 1 else 0 end) as qtVolumesCarregados "
    "from tbCarga crg inner join tbSaida sai on sai.cdCarga = crg.cdCarga "
    "inner join tbSaidaVolume vol on vol.cdSaida = sai.cdSaida and vol.cdVolumeStatus <> 11 "
    "where crg.cdCargaStatus <= 5 "
    "group by crg.cdCarga, crg.cdCargaStatus, crg.cdRota, sai.cdCliente, sai.cdSaida)");

// Per client of a load: its orders and volumes, and whether all are loaded.
const QString ClientesAcompanhados =
    QStringLiteral("(select sa.cdCarga, sa.cdCargaStatus, sa.cdRota, sa.cdCliente, count(*) as qtSaidas, "
                   "sum(case when sa.qtVolumesCarregados = sa.qtVolumes then 1 else 0 end) as qtSaidasCarregadas, "
                   "sum(sa.qtVolumes) as qtVolumes, sum(sa.qtVolumesCarregados) as qtVolumesCarregados "
                   "from %1 sa group by sa.cdCarga, sa.cdCargaStatus, sa.cdRota, sa.cdCliente)")
        .arg(SaidasAcompanhadas);

// The counts of a follow-up over the clients of the loads (alias ca).
const QString ContagensAcompanhamento =
    QStringLiteral("count(distinct ca.cdCarga) as qtCargas, "
                   "count(distinct case when ca.cdCargaStatus = 5 then ca.cdCarga end) as qtCargasCarregadas, "
                   "count(*) as qtClientes, "
                   "sum(case when ca.qtVolumesCarregados = ca.qtVolumes then 1 else 0 end) as qtClientesCarregados, "
                   "sum(ca.qtSaidas) as qtSaidas, sum(ca.qtSaidasCarregadas) as qtSaidasCarregadas, "
                   "sum(ca.qtVolumes) as qtVolumes, sum(ca.qtVolumesCarregados) as qtVolumesCarregados");

// Field descriptions for the eight columns of ContagensAcompanhamento, in the same order.
const QList<TCampo> CamposContagens{
    Coluna::qtCargas, Coluna::qtCargasCarregadas, Coluna::qtClientes, Coluna::qtClientesCarregados,
    Coluna::qtSaidas, Coluna::qtSaidasCarregadas, Coluna::qtVolumes,  Coluna::qtVolumesCarregados};

} // namespace

// Each helper reads dialeto() and the shared fragments and sets its own members; no member is set
// by two helpers.
TdmCarga::TdmCarga(TdmPrincipal &principal) : TDataModule(principal)
{
    // The four measures become 0 through coalesce while qryRegistrarVolumePeso has not yet filled
    // them for this load.
    qryPegar = {
        QStringLiteral("select crg.cdCarga, crg.dtInicial, crg.dtFinal, crg.dtExpedicao, crg.cdRota, crg.cdMotorista, "
                       "crg.cdCaminhao, crg.cdCargaStatus, coalesce(sts.nmCargaStatus, '') as nmCargaStatus, "
                       "coalesce(crg.VolumeCaminhao, 0) as VolumeCaminhao, coalesce(crg.CapacidadeCaminhao, 0) as "
                       "CapacidadeCaminhao, "
                       "coalesce(crg.VolumeCarga, 0) as VolumeCarga, coalesce(crg.PesoCarga, 0) as PesoCarga "
                       "from tbCarga crg left join tbCargaStatus sts on sts.cdCargaStatus = crg.cdCargaStatus "
                       "where crg.cdCarga = :pCdCarga"),
        {Coluna::cdCarga, Coluna::dtInicial, Coluna::dtFinal, Coluna::dtExpedicao, Coluna::cdRota, Coluna::cdMotorista,
         Coluna::cdCaminhao, Coluna::cdCargaStatus, Coluna::nmCargaStatus, Coluna::VolumeCaminhao,
         Coluna::CapacidadeCaminhao, Coluna::VolumeCarga, Coluna::PesoCarga}};
    // The left join keeps the load even when its status has no row in tbCargaStatus, and the name
    // is then empty.
    qryAtualizarStatus = {
        QStringLiteral("select crg.cdCargaStatus, coalesce(sts.nmCargaStatus, '') as nmCargaStatus "
                       "from tbCarga crg left join tbCargaStatus sts on sts.cdCargaStatus = crg.cdCargaStatus "
                       "where crg.cdCarga = :pCdCarga"),
        CamposStatus};
    declararCadastro();
    declararCicloDeVida();
    declararListas();
    declararPesquisa();
    declararAcompanhamento();
    declararRelatorios();
}

// Kept as SQL comments inside qryFiltrarSaidas, after the load condition, so the statement stays
// valid when nothing replaces them.
const QString TdmCarga::MarcaClientes = QStringLiteral("/*clientes*/");
const QString TdmCarga::MarcaTipos = QStringLiteral("/*tipos*/");
const QString TdmCarga::MarcaSetores = QStringLiteral("/*setores*/");

// The code is the highest + 1 inside the inserting statement, our
// workstations taking turns.
QString TdmCarga::TextoInserir(const TDialeto &dialeto)
{
    // The subquery gives max + 1, so an empty tbCarga yields code 1, and every new load starts
    // with status 1. The %1 after the column list is left for the dialect's
    // inserirRetornandoChave, which also receives cdCarga as the key column.
    return dialeto.inserirRetornandoChave(
        QStringLiteral("insert into tbCarga (cdCarga, cdCargaStatus, cdRota, cdMotorista, cdCaminhao, "
                       "dtInicial, dtFinal)%1 "
                       "select (select coalesce(max(cdCarga), 0) + 1 from tbCarga), 1, :pCdRota, "
                       ":pCdMotorista, :pCdCaminhao, :pDtInicial, :pDtFinal"),
        QStringLiteral("cdCarga"));
}

void TdmCarga::declararCadastro()
{
    // The single result field cdCarga is how the caller reads the code chosen inside the insert.
    qryInserir =
        TDeclaracao(TComando(TextoInserir(dialeto()), {Coluna::cdCarga}).alocandoCodigoDe(QStringLiteral("tbCarga")));
    qryAlterar = QStringLiteral("update tbCarga set cdRota = :pCdRota, cdMotorista = :pCdMotorista, "
                                "cdCaminhao = :pCdCaminhao, dtInicial = :pDtInicial, dtFinal = :pDtFinal "
                                "where cdCarga = :pCdCarga");
    // The Limpar/Inserir pairs replace a load's type, sector and client lists as a whole: first
    // delete every row of the load, then insert one row per chosen item.
    qryLimparTipos = QStringLiteral("delete from tbCargaSaidaTipo where cdCarga = :pCdCarga");
    qryInserirTipo =
        QStringLiteral("insert into tbCargaSaidaTipo (cdCarga, cdSaidaTipo) values (:pCdCarga, :pCdSaidaTipo)");
    qryLimparSetores = QStringLiteral("delete from tbCargaSetor where cdCarga = :pCdCarga");
    qryInserirSetor =
        QStringLiteral("insert into tbCargaSetor (cdCarga, cdEnderecoSetor) values (:pCdCarga, :pCdEnderecoSetor)");
    qryLimparClientes = QStringLiteral("delete from tbCargaCliente where cdCarga = :pCdCarga");
    qryInserirCliente =
        QStringLiteral("insert into tbCargaCliente (cdCarga, cdCliente) values (:pCdCarga, :pCdCliente)");
    // Orders are never deleted here: detaching sets cdCarga to null on every order of the load,
    // and attaching sets it on one order.
    qryLimparSaidas = QStringLiteral("update tbSaida set cdCarga = null where cdCarga = :pCdCarga");
    qryInserirSaida = QStringLiteral("update tbSaida set cdCarga = :pCdCarga where cdSaida = :pCdSaida");
    // Only the tbCarga row is touched; its lists, scans and orders are handled by the Limpar
    // statements.
    qryExcluir = QStringLiteral("delete from tbCarga where cdCarga = :pCdCarga");
}

QString TdmCarga::TextoBloquearCarga(const TDialeto &dialeto)
{
    // Reads the status while locking the load's row; the dialect supplies one piece after the
    // table name and one at the end, so each dialect can place its lock syntax in either spot.
    return QStringLiteral("select cdCargaStatus from tbCarga%1 where cdCarga = :pCdCarga%2")
        .arg(dialeto.bloqueioTabela(), dialeto.bloqueioFinal());
}

QString TdmCarga::TextoBloquearVolume(const TDialeto &dialeto)
{
    // The same locking pattern applied to one volume, reading its status.
    return QStringLiteral("select cdVolumeStatus from tbSaidaVolume%1 where cdVolume = :pCdVolume%2")
        .arg(dialeto.bloqueioTabela(), dialeto.bloqueioFinal());
}

// Going into transit stamps the moment on the server's clock.
QString TdmCarga::TextoAlterarStatus(const TDialeto &dialeto)
{
    // Example: with :pCdCargaStatus 6, dtExpedicao takes the dialect's agora(); any other status
    // keeps the stored value, so leaving status 6 does not clear the dispatch moment.
    return QStringLiteral("update tbCarga set cdCargaStatus = :pCdCargaStatus, "
                          "dtExpedicao = case when :pCdCargaStatus = 6 then %1 else dtExpedicao end "
                          "where cdCarga = :pCdCarga")
        .arg(dialeto.agora());
}

// Statements for the loading workflow: lock a load or a volume, record and clear scans, count the
// volumes still unscanned, store the measures and list the volumes in status 8.
void TdmCarga::declararCicloDeVida()
{
    const TDialeto &sql = dialeto();
    qryAlterarStatus = TextoAlterarStatus(sql);
    qryBloquearCarga = {TextoBloquearCarga(sql), {Coluna::cdCargaStatus}};
    qryBloquearVolume = {TextoBloquearVolume(sql), {Coluna::cdVolumeStatus}};
    // Counts scans of the volume across every load, not only the current one.
    qryVolumeConferido = {
        QStringLiteral("select count(*) as Conferido from tbCargaConferencia where cdVolume = :pCdVolume"),
        {Coluna::Conferido}};
    qryInserirConferencia =
        QStringLiteral("insert into tbCargaConferencia (cdCarga, cdVolume) values (:pCdCarga, :pCdVolume)");
    qryLimparConferencia = QStringLiteral("delete from tbCargaConferencia where cdCarga = :pCdCarga");
    // A result of zero means every volume of the load's orders with a status other than 11 has a
    // scan for this same load.
    qryVolumesNaoConferidos = {QStringLiteral("select count(*) as qtVolumes from tbSaidaVolume vol "
                                              "inner join tbSaida sai on sai.cdSaida = vol.cdSaida "
                                              "where sai.cdCarga = :pCdCarga and vol.cdVolumeStatus <> 11 "
                                              "and not exists (select 1 from tbCargaConferencia cc "
                                              "where cc.cdCarga = :pCdCarga and cc.cdVolume = vol.cdVolume)"),
                               {Coluna::qtVolumes}};
    // The truck's usable volume and its capacity, the volume and weight of
    // the load's volumes; all bigint.
    const QString medidas = QStringLiteral("(select coalesce(sum(med.%1), 0) from %2 med "
                                           "inner join tbSaida sai on sai.cdSaida = med.cdSaida "
                                           "where sai.cdCarga = tbCarga.cdCarga)");
    // Truck volume is cast to bigint before the multiplication, so Volume * Aproveitamento is
    // computed in 64 bits; for example 30,000,000 at 90 gives 27,000,000. A load without a
    // matching truck gets null from the scalar subquery. The load's volume and weight sum the rows
    // of TdmSaida::TextoMedidasDosVolumes over its orders, and coalesce makes a load with no
    // volumes 0.
    qryRegistrarVolumePeso =
        QStringLiteral("update tbCarga set "
                       "VolumeCaminhao = (select cast(cam.Volume as bigint) * cam.Aproveitamento / 100 "
                       "from tbTransportadoraCaminhao cam where cam.cdCaminhao = tbCarga.cdCaminhao), "
                       "CapacidadeCaminhao = (select cast(cam.Capacidade as bigint) "
                       "from tbTransportadoraCaminhao cam where cam.cdCaminhao = tbCarga.cdCaminhao), "
                       "VolumeCarga = %1, PesoCarga = %2 where cdCarga = :pCdCarga")
            .arg(medidas.arg(QStringLiteral("Volume"), TdmSaida::TextoMedidasDosVolumes()),
                 medidas.arg(QStringLiteral("Peso"), TdmSaida::TextoMedidasDosVolumes()));
    // Volumes of the load's orders that are in status 8, ordered by code.
    qryVolumesCarregados = {QStringLiteral("select vol.cdVolume, vol.cdSaida from tbSaidaVolume vol "
                                           "inner join tbSaida sai on sai.cdSaida = vol.cdSaida "
                                           "where sai.cdCarga = :pCdCarga and vol.cdVolumeStatus = 8 "
                                           "order by vol.cdVolume"),
                            {Coluna::cdVolume, Coluna::cdSaida}};
}

// Every list takes :pCdCarga; the client list also takes :pAtivo and the scan list takes
// :pCdCliente.
void TdmCarga::declararListas()
{
    // :pAtivo -1 lists both kinds of client.
    qryListarClientes = {
        QStringLiteral("select x.cdCliente, x.nmCliente, x.Ativo, x.qtVolumes from ("
                       "select cli.cdCliente, cli.nmCliente, 1 as Ativo, count(vol.cdVolume) as qtVolumes "
                       "from tbSaida sai inner join tbCliente cli on cli.cdCliente = sai.cdCliente "
                       "left join tbSaidaVolume vol on vol.cdSaida = sai.cdSaida and vol.cdVolumeStatus <> 11 "
                       "where sai.cdCarga = :pCdCarga group by cli.cdCliente, cli.nmCliente "
                       "union all "
                       "select cli.cdCliente, cli.nmCliente, 0 as Ativo, 0 as qtVolumes "
                       "from tbCliente cli inner join tbCarga crg on crg.cdRota = cli.cdRota "
                       "where crg.cdCarga = :pCdCarga and not exists (select 1 from tbSaida sai "
                       "where sai.cdCarga = crg.cdCarga and sai.cdCliente = cli.cdCliente)) x "
                       "where (:pAtivo < 0 or x.Ativo = :pAtivo) order by x.Ativo desc, x.nmCliente, x.cdCliente"),
        {Coluna::cdCliente, Coluna::nmCliente, Coluna::Ativo, Coluna::qtVolumes}};
    // Only sectors with at least one address of type 1 are offered, and Ativo marks those already
    // chosen for the load.
    qryListarSetores = {
        QStringLiteral("select st.cdEnderecoSetor, st.nmEnderecoSetor, %1 from tbEnderecoSetor st "
                       "where exists (select 1 from tbEndereco edr where edr.cdEnderecoSetor = st.cdEnderecoSetor "
                       "and edr.cdEnderecoTipo = 1) order by st.nmEnderecoSetor")
            .arg(EscolhidoPelaCarga(QStringLiteral("tbCargaSetor"), QStringLiteral("cdEnderecoSetor"),
                                    QStringLiteral("st.cdEnderecoSetor"))),
        {Coluna::cdEnderecoSetor, Coluna::nmEnderecoSetor, Coluna::Ativo}};
    // Every output type is listed, whether chosen or not, with Ativo marking the ones the load
    // chose.
    qryListarTiposSaida = {
        QStringLiteral("select tpo.cdSaidaTipo, tpo.nmSaidaTipo, %1 from tbSaidaTipo tpo order by tpo.cdSaidaTipo")
            .arg(EscolhidoPelaCarga(QStringLiteral("tbCargaSaidaTipo"), QStringLiteral("cdSaidaTipo"),
                                    QStringLiteral("tpo.cdSaidaTipo"))),
        {Coluna::cdSaidaTipo, Coluna::nmSaidaTipo, Coluna::Ativo}};
    // Only orders with a volume that is not cancelled (the inner join).
    qryListarSaidas = {
        QStringLiteral("select sai.cdSaida, sai.dtSaida, sai.cdCliente, cli.nmCliente, cli.cdRota, rot.nmRota, "
                       "count(med.cdVolume) as qtVolumes, %1 "
                       "from tbSaida sai inner join %2 med on med.cdSaida = sai.cdSaida "
                       "left join tbCliente cli on cli.cdCliente = sai.cdCliente "
                       "left join tbRota rot on rot.cdRota = cli.cdRota "
                       "where sai.cdCarga = :pCdCarga "
                       "group by sai.cdSaida, sai.dtSaida, sai.cdCliente, cli.nmCliente, cli.cdRota, rot.nmRota "
                       "order by cli.nmCliente, sai.cdSaida")
            .arg(MedidasSomadas, TdmSaida::TextoMedidasDosVolumes()),
        {Coluna::cdSaida, Coluna::dtSaida, Coluna::cdCliente, Coluna::nmCliente, Coluna::cdRota, Coluna::nmRota,
         Coluna::qtVolumes, VolumeEmMetros, PesoEmQuilos}};
    // The left joins keep an order whose volumes all have status 11, giving 0 volumes and 0 scans.
    // The scan join is limited to the same load, so scans made under another load do not count.
    qryListarSaidasConferencia = {
        QStringLiteral("select sai.cdSaida, sai.dtSaida, count(vol.cdVolume) as qtVolumes, "
                       "count(cc.cdVolume) as qtConferidos "
                       "from tbSaida sai "
                       "left join tbSaidaVolume vol on vol.cdSaida = sai.cdSaida and vol.cdVolumeStatus <> 11 "
                       "left join tbCargaConferencia cc on cc.cdVolume = vol.cdVolume and cc.cdCarga = sai.cdCarga "
                       "where sai.cdCarga = :pCdCarga and sai.cdCliente = :pCdCliente "
                       "group by sai.cdSaida, sai.dtSaida order by sai.cdSaida"),
        {Coluna::cdSaida, Coluna::dtSaida, Coluna::qtVolumes, Coluna::qtConferidos}};
    // DtSaida: the latest moment a volume of the client reached its current
    // status; DtEntrega is filled by the entity.
    qryListarClientesRegistroEntrega = {
        QStringLiteral("select cli.cdCliente, cli.nmCliente, count(distinct sai.cdSaida) as qtSaidas, "
                       "count(vol.cdVolume) as qtVolumes, "
                       "(select max(his.DataHora) from tbSaidaVolumeHistorico his "
                       "inner join tbSaidaVolume hv on hv.cdVolume = his.cdVolume "
                       "and hv.cdVolumeStatus = his.cdVolumeStatus "
                       "inner join tbSaida hs on hs.cdSaida = hv.cdSaida "
                       "where hs.cdCarga = :pCdCarga and hs.cdCliente = cli.cdCliente) as DtSaida, "
                       "null as DtEntrega "
                       "from tbSaida sai inner join tbCliente cli on cli.cdCliente = sai.cdCliente "
                       "left join tbSaidaVolume vol on vol.cdSaida = sai.cdSaida and vol.cdVolumeStatus <> 11 "
                       "where sai.cdCarga = :pCdCarga group by cli.cdCliente, cli.nmCliente order by cli.nmCliente"),
        {Coluna::cdCliente, Coluna::nmCliente, Coluna::qtSaidas, Coluna::qtVolumes, DtSaida, Coluna::dtEntrega}};
}

// Stored measures are divided by 1,000,000 and 1,000; for example a VolumeCarga of 2,500,000 shows
// as 2.500 and a PesoCarga of 750,000 as 750.000. A :pCdStatus of 0 keeps every status, and
// FiltroCargas already supplies the where, so the status test is joined with and.
QString TdmCarga::TextoPesquisar(const TDialeto &dialeto)
{
    return QStringLiteral(
               "select crg.cdCarga, crg.dtInicial, crg.dtFinal, crg.dtExpedicao, crg.cdCargaStatus, sts.nmCargaStatus, "
               "crg.cdRota, rot.nmRota, crg.cdMotorista, mot.nmMotorista, crg.cdCaminhao, cam.nmCaminhao, cam.Placa, "
               "cam.cdTransportadora, trp.nmTransportadora, "
               "(select count(*) from tbSaida sai where sai.cdCarga = crg.cdCarga) as qtSaidas, "
               "(select count(*) from tbSaidaVolume vol inner join tbSaida sai on sai.cdSaida = vol.cdSaida "
               "where sai.cdCarga = crg.cdCarga and vol.cdVolumeStatus <> 11) as qtVolumes, "
               "cast(coalesce(crg.VolumeCarga, 0) / 1000000.0 as numeric(10, 3)) as VolumeCarga, "
               "cast(coalesce(crg.PesoCarga, 0) / 1000.0 as numeric(18, 3)) as PesoCarga, "
               "cast(coalesce(crg.VolumeCaminhao, 0) / 1000000.0 as decimal(10, 6)) as VolumeCaminhao, "
               "cast(coalesce(crg.CapacidadeCaminhao, 0) / 1000.0 as numeric(18, 3)) as CapacidadeCaminhao "
               "%1%2 and (:pCdStatus = 0 or crg.cdCargaStatus = :pCdStatus) order by crg.cdCarga")
        .arg(CargasComCadastros, FiltroCargas(dialeto));
}

// Both statements are built on CargasComCadastros and FiltroCargas, so they take the same filter
// parameters; only the search adds :pCdStatus.
void TdmCarga::declararPesquisa()
{
    const TDialeto &sql = dialeto();
    // Retypes a field as decimal; it is used for the four measures that the search casts to
    // numeric.
    const auto decimal = [](const TCampo &campo) { return Coluna::ComTipo(campo, TipoCampo::Decimal); };
    qryPesquisar = {TextoPesquisar(sql),
                    {Coluna::cdCarga,
                     Coluna::dtInicial,
                     Coluna::dtFinal,
                     Coluna::dtExpedicao,
                     Coluna::cdCargaStatus,
                     Coluna::nmCargaStatus,
                     Coluna::cdRota,
                     Coluna::nmRota,
                     Coluna::cdMotorista,
                     Coluna::nmMotorista,
                     Coluna::cdCaminhao,
                     Coluna::nmCaminhao,
                     Coluna::Placa,
                     Coluna::cdTransportadora,
                     Coluna::nmTransportadora,
                     Coluna::qtSaidas,
                     Coluna::qtVolumes,
                     decimal(Coluna::VolumeCarga),
                     decimal(Coluna::PesoCarga),
                     decimal(Coluna::VolumeCaminhao),
                     decimal(Coluna::CapacidadeCaminhao)}};
    // One row per load and order, with the sums taken over that order's volumes.
    // CargasComCadastros ends with a space, which keeps the inner join after it separate. The
    // inner join on tbSaida drops loads that have no orders.
    qryRelatorioCargaStatus = {
        QStringLiteral("select crg.cdCarga, crg.cdCargaStatus, sts.nmCargaStatus, crg.dtInicial, crg.dtFinal, "
                       "crg.dtExpedicao, rot.nmRota, mot.nmMotorista, cam.nmCaminhao, cam.Placa, "
                       "trp.nmTransportadora, sai.cdSaida, sai.cdCliente, cli.nmCliente, "
                       "count(med.cdVolume) as qtVolumes, %1 "
                       "%2inner join tbSaida sai on sai.cdCarga = crg.cdCarga "
                       "left join tbCliente cli on cli.cdCliente = sai.cdCliente "
                       "left join %3 med on med.cdSaida = sai.cdSaida %4 "
                       "group by crg.cdCarga, crg.cdCargaStatus, sts.nmCargaStatus, crg.dtInicial, crg.dtFinal, "
                       "crg.dtExpedicao, rot.nmRota, mot.nmMotorista, cam.nmCaminhao, cam.Placa, "
                       "trp.nmTransportadora, sai.cdSaida, sai.cdCliente, cli.nmCliente "
                       "order by crg.cdCarga, cli.nmCliente, sai.cdSaida")
            .arg(MedidasSomadas, CargasComCadastros, TdmSaida::TextoMedidasDosVolumes(), FiltroCargas(sql)),
        {Coluna::cdCarga, Coluna::cdCargaStatus, Coluna::nmCargaStatus, Coluna::dtInicial, Coluna::dtFinal,
         Coluna::dtExpedicao, Coluna::nmRota, Coluna::nmMotorista, Coluna::nmCaminhao, Coluna::Placa,
         Coluna::nmTransportadora, Coluna::cdSaida, Coluna::cdCliente, Coluna::nmCliente, Coluna::qtVolumes,
         VolumeEmMetros, PesoEmQuilos}};
}

// Drill-down from route to load to client to order to volume; each level below the top takes its
// key in :pCodigo, which means a route, a load, a client and then an order.
void TdmCarga::declararAcompanhamento()
{
    // Top level: one row per route over the loads up to status 5, as limited inside
    // SaidasAcompanhadas.
    qryAcompanharCarregamento = {
        QStringLiteral("select ca.cdRota, rot.nmRota, %1 from %2 ca left join tbRota rot on rot.cdRota = ca.cdRota "
                       "group by ca.cdRota, rot.nmRota order by rot.nmRota")
            .arg(ContagensAcompanhamento, ClientesAcompanhados),
        QList<TCampo>{Coluna::cdRota, Coluna::nmRota} + CamposContagens};
    qryAcompanharCarregamentoRota = {QStringLiteral("select ca.cdCarga, %1 from %2 ca where ca.cdRota = :pCodigo "
                                                    "group by ca.cdCarga order by ca.cdCarga")
                                         .arg(ContagensAcompanhamento, ClientesAcompanhados),
                                     QList<TCampo>{Coluna::cdCarga} + CamposContagens};
    qryAcompanharCarregamentoCarga = {
        QStringLiteral("select ca.cdCliente, cli.nmCliente, %1 from %2 ca "
                       "left join tbCliente cli on cli.cdCliente = ca.cdCliente where ca.cdCarga = :pCodigo "
                       "group by ca.cdCliente, cli.nmCliente order by cli.nmCliente")
            .arg(ContagensAcompanhamento, ClientesAcompanhados),
        QList<TCampo>{Coluna::cdCliente, Coluna::nmCliente} + CamposContagens};
    // An order counts as loaded only when all its live volumes are loaded; for example 3 of 3
    // gives 1, while 2 of 3 gives 0.
    qryAcompanharCarregamentoCliente = {
        QStringLiteral("select sa.cdSaida, sa.cdCarga, sa.qtVolumes, sa.qtVolumesCarregados, "
                       "case when sa.qtVolumesCarregados = sa.qtVolumes then 1 else 0 end as Carregada "
                       "from %1 sa where sa.cdCliente = :pCodigo order by sa.cdCarga, sa.cdSaida")
            .arg(SaidasAcompanhadas),
        {Coluna::cdSaida, Coluna::cdCarga, Coluna::qtVolumes, Coluna::qtVolumesCarregados, Coluna::Carregada}};
    // A load in status 5 counts every volume; otherwise the volume needs a scan row for this load.
    // The condition is pasted directly before exists, so it must end with "and ". An empty
    // condition yields Conferido, where any scan counts; the status 4 condition yields Carregado,
    // the same rule as in SaidasAcompanhadas.
    const auto lido = [](const QString &condicao) {
        return QStringLiteral("case when crg.cdCargaStatus = 5 or (%1exists (select 1 from tbCargaConferencia cc "
                              "where cc.cdCarga = crg.cdCarga and cc.cdVolume = vol.cdVolume)) then 1 else 0 end")
            .arg(condicao);
    };
    // The sector is the lowest sector code among the addresses of the volume's products, shown as
    // 0 and an empty name when there is none. :pCodigo is the order, used both in the sector
    // subquery and in the outer where.
    qryAcompanharCarregamentoSaida = {
        QStringLiteral(
            "select vol.cdVolume, vol.nrVolume, vol.cdCaixaTipo, coalesce(tpo.nmCaixaTipo, '') as "
            "nmCaixaTipo, coalesce(stt.cdEnderecoSetor, 0) as cdEnderecoSetor, "
            "coalesce(stt.nmEnderecoSetor, '') as nmEnderecoSetor, crg.cdCarga, %1 as Conferido, "
            "%2 as Carregado "
            "from tbSaida sai inner join tbCarga crg on crg.cdCarga = sai.cdCarga and crg.cdCargaStatus <= 5 "
            "inner join tbSaidaVolume vol on vol.cdSaida = sai.cdSaida and vol.cdVolumeStatus <> 11 "
            "left join tbCaixaTipo tpo on tpo.cdCaixaTipo = vol.cdCaixaTipo "
            "left join (select vp.cdVolume, min(edr.cdEnderecoSetor) as cdEnderecoSetor "
            "from tbSaidaVolumeProduto vp inner join tbSaidaVolume v on v.cdVolume = vp.cdVolume "
            "inner join tbProduto prd on prd.cdProduto = vp.cdProduto "
            "inner join tbEndereco edr on edr.cdEndereco = prd.cdEndereco "
            "where v.cdSaida = :pCodigo group by vp.cdVolume) sv on sv.cdVolume = vol.cdVolume "
            "left join tbEnderecoSetor stt on stt.cdEnderecoSetor = sv.cdEnderecoSetor "
            "where sai.cdSaida = :pCodigo order by vol.nrVolume")
            .arg(lido(QString()), lido(QStringLiteral("crg.cdCargaStatus = 4 and "))),
        {Coluna::cdVolume, Coluna::nrVolume, Coluna::cdCaixaTipo, Coluna::nmCaixaTipo, Coluna::cdEnderecoSetor,
         Coluna::nmEnderecoSetor, Coluna::cdCarga, Coluna::Conferido, Coluna::Carregado}};
}

// Each volume that left is one row of the inner query, its units summed
// over its lines; the outer one counts them per day, route and client, so
// that neither an order with several volumes nor a volume with several
// lines is counted twice.
QString TdmCarga::TextoRelatorioProdutividade(const TDialeto &dialeto)
{
    // The dialect's date expression of dtExpedicao is the day key, and the same text is repeated
    // in the inner group by.
    const QString dia = dialeto.data(QStringLiteral("crg.dtExpedicao"));
    // Example: an order with volume A (lines of 2 and 3 units) and volume B (one line of 4) gives
    // inner rows of 5 and 4, so qtSaidas is 1, qtVolumes 2 and qtAtendida 9. Only statuses 6 and 7
    // count, and the date range includes its start and excludes its end.
    return QStringLiteral("select x.Data, x.cdRota, coalesce(rot.nmRota, '') as nmRota, x.cdCliente, "
                          "coalesce(cli.nmCliente, '') as nmCliente, count(distinct x.cdSaida) as qtSaidas, "
                          "count(*) as qtVolumes, sum(x.qtAtendida) as qtAtendida "
                          "from (select %1 as Data, crg.cdRota, sai.cdCliente, sai.cdSaida, vol.cdVolume, "
                          "coalesce(sum(cast(vp.qtAtendida as bigint)), 0) as qtAtendida "
                          "from tbCarga crg inner join tbSaida sai on sai.cdCarga = crg.cdCarga "
                          "inner join tbSaidaVolume vol on vol.cdSaida = sai.cdSaida and vol.cdVolumeStatus <> 11 "
                          "left join tbSaidaVolumeProduto vp on vp.cdVolume = vol.cdVolume "
                          "where crg.cdCargaStatus in (6, 7) "
                          "and crg.dtExpedicao >= :pDataInicial and crg.dtExpedicao < :pDataFinal "
                          "group by %1, crg.cdRota, sai.cdCliente, sai.cdSaida, vol.cdVolume) x "
                          "left join tbRota rot on rot.cdRota = x.cdRota "
                          "left join tbCliente cli on cli.cdCliente = x.cdCliente "
                          "group by x.Data, x.cdRota, rot.nmRota, x.cdCliente, cli.nmCliente "
                          "order by x.Data, rot.nmRota, x.cdRota, cli.nmCliente, x.cdCliente")
        .arg(dia);
}

void TdmCarga::declararRelatorios()
{
    // qtAtendida is read as a 64-bit integer to match the bigint sum; Data is read as a date.
    qryRelatorioProdutividade = {TextoRelatorioProdutividade(dialeto()),
                                 {Coluna::ComTipo(Coluna::Data, TipoCampo::Data), Coluna::cdRota, Coluna::nmRota,
                                  Coluna::cdCliente, Coluna::nmCliente, Coluna::qtSaidas, Coluna::qtVolumes,
                                  Coluna::ComTipo(Coluna::qtAtendida, TipoCampo::Inteiro64)}};
    // The clients' list is never empty (the entity refuses that first).
    qryFiltrarSaidas = {
        QStringLiteral(
            "select sai.cdSaida, sai.dtSaida, sai.cdCliente, coalesce(cli.nmCliente, '') as nmCliente, "
            "coalesce(cli.cdRota, 0) as cdRota, coalesce(rot.nmRota, '') as nmRota, sai.cdSaidaTipo, "
            "case when sai.cdCarga = :pCdCarga then 1 else 0 end as Ativo, count(med.cdVolume) as qtVolumes, %1 "
            "from tbSaida sai left join tbCliente cli on cli.cdCliente = sai.cdCliente "
            "left join tbRota rot on rot.cdRota = cli.cdRota "
            "left join %2 med on med.cdSaida = sai.cdSaida "
            "where sai.cdSaidaStatus in (4, 5) and sai.dtSaida >= :pDataInicial and sai.dtSaida < :pDataFinal "
            "and (sai.cdCarga is null or sai.cdCarga = :pCdCarga)%3%4 "
            "and (:pTodosSetores = 1 or exists (select 1 from tbSaidaProduto sp "
            "inner join tbProduto prd on prd.cdProduto = sp.cdProduto "
            "inner join tbEndereco edr on edr.cdEndereco = prd.cdEndereco where sp.cdSaida = sai.cdSaida%5)) "
            "group by sai.cdSaida, sai.dtSaida, sai.cdCliente, cli.nmCliente, cli.cdRota, rot.nmRota, "
            "sai.cdSaidaTipo, sai.cdCarga "
            "order by cli.nmCliente, sai.cdSaida")
            .arg(MedidasSomadas, TdmSaida::TextoMedidasDosVolumes(), MarcaClientes, MarcaTipos, MarcaSetores),
        {Coluna::cdSaida, Coluna::dtSaida, Coluna::cdCliente, Coluna::nmCliente, Coluna::cdRota, Coluna::nmRota,
         Coluna::cdSaidaTipo, Coluna::Ativo, Coluna::qtVolumes, VolumeEmMetros, PesoEmQuilos}};
}
