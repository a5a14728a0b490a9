#include "uDmEstacao.h"

#include "uColunas.h"
#include "uDmSaidaVolume.h"
#include "uPersistencia.h"

namespace {

const QList<TCampo> CamposClientes{Coluna::cdCliente, Coluna::nmCliente, Coluna::Cor};

const QList<TCampo> CamposEstacao{Coluna::cdEstacao, Coluna::nrEstacao, Coluna::nmEstacao};

const QList<TCampo> CamposSaidas{Coluna::cdCliente, Coluna::nmCliente,    Coluna::Cor,       Coluna::cdSaida,
                                 Coluna::cdVolume,  Coluna::qtSolicitada, Coluna::qtAtendida};

const QList<TCampo> CamposUltimaSeparacao{Coluna::cdCliente, Coluna::nmCliente, Coluna::Cor, Coluna::cdSaida,
                                          Coluna::dtSaida};

} // namespace

TdmEstacao::TdmEstacao(TdmPrincipal &principal) : TDataModule(principal)
{
    declararRodada();
    declararFimDaRodada();
    declararCadastro();
}

// The workstation and its round.
void TdmEstacao::declararRodada()
{
    const TDialeto &d = dialeto();
    const QString numero = d.textoComparavel(QStringLiteral(":pNrEstacao"));
    const QString nome = d.textoComparavel(QStringLiteral(":pNmEstacao"));

    // The computer name is compared as the warehouse's collation does, without
    // regard to letter case; a name match wins over an address match, so that a
    // workstation whose address moved to another registered one stays itself.
    qryValidarEstacao = {QStringLiteral("select cdEstacao, nrEstacao from tbEstacao"
                                        " where %1 or nmEstacao = %2"
                                        " order by case when %1 then 0 else 1 end, cdEstacao")
                             .arg(d.iguaisSemCaixa(QStringLiteral("nmEstacao"), nome),
                                  d.textoComparavel(QStringLiteral(":pEnderecoIP"))),
                         {Coluna::cdEstacao, Coluna::nrEstacao}};

    qryPegar = {
        QStringLiteral("select cdEstacao, nrEstacao, nmEstacao from tbEstacao where nrEstacao = %1").arg(numero),
        CamposEstacao};

    // The current round: every cross-docking order of the workstation's
    // clients with an open volume (status 1, 2, 3), with the newest open
    // volume. It starts from the workstation's clients and looks up each of
    // their orders' open volumes by order: the warehouse's open volumes are
    // many (those of every other workstation and order type), a workstation's
    // clients' orders far fewer.
    qryListarSaidas = {
        QStringLiteral(
            "select rod.cdCliente, rod.nmCliente, rod.Cor, rod.cdSaida, rod.cdVolume,"
            "       coalesce((select sum(spr.qtSolicitada) from tbSaidaProduto spr"
            "                  where spr.cdSaida = rod.cdSaida), 0) as qtSolicitada,"
            "       coalesce((select sum(cnf.qtConferida) from tbSaidaVolumeConferencia cnf"
            "                  inner join tbSaidaVolume vcf on vcf.cdVolume = cnf.cdVolume"
            "                  where vcf.cdSaida = rod.cdSaida), 0)"
            "     + coalesce((select sum(svp.qtAtendida) from tbSaidaVolumeProduto svp"
            "                  inner join tbSaidaVolume vfc on vfc.cdVolume = svp.cdVolume"
            "                  where vfc.cdSaida = rod.cdSaida"
            "                    and vfc.cdVolumeStatus in (4, 5, 6, 7, 8, 9, 10)), 0) as qtAtendida"
            "  from (select ecl.cdCliente, cli.nmCliente, ecl.Cor, sai.cdSaida,"
            "               (select max(abt.cdVolume) from tbSaidaVolume abt"
            "                 where abt.cdSaida = sai.cdSaida and abt.cdVolumeStatus in (1, 2, 3)) as cdVolume"
            "          from tbEstacaoCliente ecl"
            "         inner join tbCliente cli on cli.cdCliente = ecl.cdCliente"
            "         inner join tbSaida sai on sai.cdCliente = ecl.cdCliente"
            "         where ecl.cdEstacao = :pCdEstacao"
            "           and sai.cdSaidaTipo = 2) rod"
            " where rod.cdVolume > 0"
            " order by rod.cdCliente, rod.cdSaida"),
        CamposSaidas};

    // A client without a row at any workstation is shown in white.
    qryListarUltimaSeparacao = {
        QStringLiteral(
            "select cli.cdCliente, cli.nmCliente, coalesce(ecl.Cor, 16777215) as Cor, sai.cdSaida, sai.dtSaida"
            "  from tbEstacaoUltimaSeparacao ult"
            " inner join tbSaida sai on sai.cdSaida = ult.cdSaida"
            " inner join tbCliente cli on cli.cdCliente = sai.cdCliente"
            "  left join tbEstacaoCliente ecl on ecl.cdCliente = sai.cdCliente"
            " where ult.cdEstacao = :pCdEstacao"
            " order by cli.cdCliente, sai.cdSaida"),
        CamposUltimaSeparacao};
}

// Ending a round: the order locked, empty volumes removed, the round remembered.
void TdmEstacao::declararFimDaRodada()
{
    const TDialeto &d = dialeto();

    qryLimparUltimaSeparacao = QStringLiteral("delete from tbEstacaoUltimaSeparacao where cdEstacao = :pCdEstacao");
    qryStatusVolumeParaAlterar = {
        QStringLiteral("select cdVolumeStatus from tbSaidaVolume%1 where cdVolume = :pCdVolume%2")
            .arg(d.bloqueioTabela(), d.bloqueioFinal()),
        {Coluna::cdVolumeStatus}};
    // Volumes of the order whose attended total is 0 or less, whatever their
    // status, with the box each one holds. Their rows stay locked until the
    // round ends: a box another workstation is linking to one of them is
    // either refused there or read here with its volume.
    qryVolumesVazios = {
        QStringLiteral("select vol.cdVolume, coalesce(vol.cdCaixa, 0) as cdCaixa from tbSaidaVolume vol%1"
                       " where vol.cdSaida = :pCdSaida"
                       "   and coalesce((select sum(coalesce(svp.qtAtendida, 0)) from tbSaidaVolumeProduto svp"
                       "                   where svp.cdVolume = vol.cdVolume), 0) <= 0"
                       " order by vol.cdVolume%2")
            .arg(d.bloqueioTabela(), d.bloqueioFinal()),
        {Coluna::cdVolume, Coluna::cdCaixa}};
    qryExcluirLinhasVolume = TdmSaidaVolume::ExcluirLinhasDosVolumes(QStringLiteral("= :pCdVolume"));
    // Only a box the volume occupied; one already in a shop or in transit
    // keeps its place, and so does one that another live volume (neither in
    // transit, delivered nor cancelled) holds now: a cancelled volume keeps
    // the code of a box that went on to another volume.
    qryLiberarCaixa = QStringLiteral(
        "update tbCaixa set cdCaixaStatus = 1 where cdCaixa = :pCdCaixa and cdCaixaStatus = 2"
        "   and not exists (select 1 from tbSaidaVolume vol where vol.cdCaixa = tbCaixa.cdCaixa"
        "                      and vol.cdVolume <> :pCdVolume and vol.cdVolumeStatus not in (9, 10, 11))");
    qryExcluirVolume = QStringLiteral("delete from tbSaidaVolume where cdVolume = :pCdVolume");
    qryRegistrarUltimaSeparacao =
        QStringLiteral("insert into tbEstacaoUltimaSeparacao (cdEstacao, cdSaida) values (:pCdEstacao, :pCdSaida)");
}

// The workstations and their clients.
void TdmEstacao::declararCadastro()
{
    const TDialeto &d = dialeto();
    const QString numero = d.textoComparavel(QStringLiteral(":pNrEstacao"));
    const QString nome = d.textoComparavel(QStringLiteral(":pNmEstacao"));

    qryPesquisar = {QStringLiteral("select cdEstacao, nrEstacao, nmEstacao from tbEstacao"
                                   " where %1 or %2 order by nrEstacao")
                        .arg(d.contemSemCaixa(QStringLiteral("nrEstacao"), numero),
                             d.contemSemCaixa(QStringLiteral("nmEstacao"), nome)),
                    CamposEstacao};
    qryOutraEstacao = {QStringLiteral("select count(*) as qtEstacoes from tbEstacao"
                                      " where cdEstacao <> :pCdEstacao and (nrEstacao = %1 or %2)")
                           .arg(numero, d.iguaisSemCaixa(QStringLiteral("nmEstacao"), nome)),
                       {Coluna::qtEstacoes}};
    qryInserir = Persistencia::InserirComProximoCodigo(d, QStringLiteral("tbEstacao"), QStringLiteral("cdEstacao"),
                                                       {QStringLiteral("nrEstacao"), QStringLiteral("nmEstacao")},
                                                       {QStringLiteral(":pNrEstacao"), QStringLiteral(":pNmEstacao")});
    qryAlterar = QStringLiteral(
        "update tbEstacao set nrEstacao = :pNrEstacao, nmEstacao = :pNmEstacao where cdEstacao = :pCdEstacao");
    qryExcluir = QStringLiteral("delete from tbEstacao where cdEstacao = :pCdEstacao");

    qryListarClientes = {QStringLiteral("select ecl.cdCliente, cli.nmCliente, ecl.Cor from tbEstacaoCliente ecl"
                                        " inner join tbCliente cli on cli.cdCliente = ecl.cdCliente"
                                        " where ecl.cdEstacao = :pCdEstacao order by ecl.cdCliente"),
                         CamposClientes};
    qryListarClientesSemEstacao = {
        QStringLiteral("select cli.cdCliente, cli.nmCliente from tbCliente cli"
                       " where not exists (select 1 from tbEstacaoCliente ecl where ecl.cdCliente = cli.cdCliente)"
                       " order by cli.cdCliente"),
        {Coluna::cdCliente, Coluna::nmCliente}};
    qryLimparClientes = QStringLiteral("delete from tbEstacaoCliente where cdEstacao = :pCdEstacao");
    qryInserirCliente = QStringLiteral(
        "insert into tbEstacaoCliente (cdEstacao, cdCliente, Cor) values (:pCdEstacao, :pCdCliente, :pCor)");
}
