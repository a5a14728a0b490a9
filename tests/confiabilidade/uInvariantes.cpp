#include "uInvariantes.h"

#include "uComando.h"
#include "uConexao.h"

#include <QStringList>

namespace {

// A volume still alive: neither in transit, delivered nor cancelled.
const QString VolumeVivo = QStringLiteral("vol.cdVolumeStatus not in (9, 10, 11)");

// The rows of one table that hang on a volume that no longer exists.
QString orfaos(const QString &tabela)
{
    return QStringLiteral("select '%1' as Tabela, x.cdVolume from %1 x"
                          " where not exists (select 1 from tbSaidaVolume v where v.cdVolume = x.cdVolume)")
        .arg(tabela);
}

} // namespace

const QList<TInvariante> &Invariantes()
{
    static const QList<TInvariante> lista{
        {QStringLiteral("caixa em dois volumes vivos"),
         QStringLiteral("select vol.cdCaixa, count(*) as qtVolumes from tbSaidaVolume vol"
                        " where vol.cdCaixa is not null and %1 group by vol.cdCaixa having count(*) > 1")
             .arg(VolumeVivo)},
        {QStringLiteral("número de volume repetido na saída"),
         QStringLiteral("select cdSaida, nrVolume, count(*) as qtVolumes from tbSaidaVolume"
                        " group by cdSaida, nrVolume having count(*) > 1")},
        {QStringLiteral("linhas de volume excluído"),
         QStringList{orfaos(QStringLiteral("tbSaidaVolumeProduto")), orfaos(QStringLiteral("tbSaidaVolumeLote")),
                     orfaos(QStringLiteral("tbSaidaVolumeConferencia")),
                     orfaos(QStringLiteral("tbSaidaVolumeHistorico")), orfaos(QStringLiteral("tbSaidaVolumeLacre")),
                     QStringLiteral("select 'tbEstoqueReserva' as Tabela, x.cdRegistro from tbEstoqueReserva x"
                                    " where x.cdReservaMotivo = 1 and not exists"
                                    " (select 1 from tbSaidaVolume v where v.cdVolume = x.cdRegistro)")}
             .join(QStringLiteral(" union all "))},
        // Units are taken from a lot's cross-docking stock while conferred
        // into an open volume (status 3) of a cross-docking order, and once
        // reserved in that stock; never more than the lot holds.
        {QStringLiteral("lote com mais unidades tomadas que o estoque"),
         QStringLiteral("select est.cdLote, est.qtLote, tom.qtTomada from tbEstoqueZurazEdidivu est"
                        " inner join (select cdLote, sum(qt) as qtTomada from ("
                        "   select cnf.cdLote, cnf.qtConferida as qt from tbSaidaVolumeConferencia cnf"
                        "    inner join tbSaidaVolume vol on vol.cdVolume = cnf.cdVolume"
                        "    inner join tbSaida sai on sai.cdSaida = vol.cdSaida"
                        "    where cnf.cdEstoqueTipo = 2 and vol.cdVolumeStatus = 3 and sai.cdSaidaTipo = 2"
                        "   union all"
                        "   select res.cdLote, res.qtReservada from tbEstoqueReserva res where res.cdEstoqueTipo = 2"
                        " ) tomadas group by cdLote) tom on tom.cdLote = est.cdLote"
                        " where tom.qtTomada > est.qtLote")},
        // The conference works on open volumes only: closing a volume turns
        // its conference rows into lots, cancelling it clears them.
        {QStringLiteral("unidades conferidas em volume fechado"),
         QStringLiteral("select cnf.cdVolume, vol.cdVolumeStatus, sum(cnf.qtConferida) as qtConferida"
                        " from tbSaidaVolumeConferencia cnf"
                        " inner join tbSaidaVolume vol on vol.cdVolume = cnf.cdVolume"
                        " where vol.cdVolumeStatus not in (1, 2, 3) and cnf.qtConferida > 0"
                        " group by cnf.cdVolume, vol.cdVolumeStatus")},
        {QStringLiteral("conferido acima do solicitado"),
         QStringLiteral("select cnf.cdVolume, lot.cdProduto, svp.qtSolicitada, sum(cnf.qtConferida) as qtConferida"
                        " from tbSaidaVolumeConferencia cnf"
                        " inner join tbLote lot on lot.cdLote = cnf.cdLote"
                        " inner join tbSaidaVolumeProduto svp"
                        "    on svp.cdVolume = cnf.cdVolume and svp.cdProduto = lot.cdProduto"
                        " group by cnf.cdVolume, lot.cdProduto, svp.qtSolicitada"
                        " having sum(cnf.qtConferida) > svp.qtSolicitada")},
        {QStringLiteral("caixa ocupada sem volume vivo"),
         QStringLiteral("select cx.cdCaixa from tbCaixa cx where cx.cdCaixaStatus = 2 and not exists"
                        " (select 1 from tbSaidaVolume vol where vol.cdCaixa = cx.cdCaixa and %1)")
             .arg(VolumeVivo)},
        {QStringLiteral("volume vivo com caixa não ocupada"),
         QStringLiteral("select vol.cdVolume, vol.cdVolumeStatus, cx.cdCaixa, cx.cdCaixaStatus from tbSaidaVolume vol"
                        " inner join tbCaixa cx on cx.cdCaixa = vol.cdCaixa"
                        " where %1 and cx.cdCaixaStatus <> 2")
             .arg(VolumeVivo)},
        // A close leaves the order one volume in separation, the extra one.
        {QStringLiteral("saída com dois volumes em separação"),
         QStringLiteral("select cdSaida, count(*) as qtVolumes from tbSaidaVolume where cdVolumeStatus = 3"
                        " group by cdSaida having count(*) > 1")},
        // From closing to loading a volume's lots are what it holds reserved
        // in the stock, lot by lot.
        {QStringLiteral("lotes do volume fechado diferentes das reservas"),
         QStringLiteral("select cdVolume, cdLote, sum(qtLote) as qtLote, sum(qtReserva) as qtReserva from ("
                        "   select vlt.cdVolume, vlt.cdLote, vlt.qtAtendida as qtLote, 0 as qtReserva"
                        "     from tbSaidaVolumeLote vlt"
                        "   union all"
                        "   select res.cdRegistro, res.cdLote, 0, res.qtReservada from tbEstoqueReserva res"
                        "    where res.cdReservaMotivo = 1"
                        " ) lados"
                        " where exists (select 1 from tbSaidaVolume vol where vol.cdVolume = lados.cdVolume"
                        "                 and vol.cdVolumeStatus between 4 and 8)"
                        " group by cdVolume, cdLote having sum(qtLote) <> sum(qtReserva)")},
        // What is reserved in the waiting area, at an address or in shipping
        // is held there: never more reserved of a lot than the area has of it.
        {QStringLiteral("reservas acima do estoque da área"),
         QStringLiteral(
             "select res.cdEstoqueTipo, res.cdLote, res.cdEndereco, res.qtReservada from ("
             "   select cdEstoqueTipo, cdLote, case when cdEstoqueTipo = 4 then cdEndereco end as cdEndereco,"
             "          sum(qtReservada) as qtReservada"
             "     from tbEstoqueReserva where cdEstoqueTipo in (1, 4, 5)"
             "    group by cdEstoqueTipo, cdLote, case when cdEstoqueTipo = 4 then cdEndereco end"
             " ) res"
             " where res.qtReservada > case res.cdEstoqueTipo"
             "   when 1 then coalesce((select sum(esp.qtLote) from tbEstoqueEspera esp"
             "                          where esp.cdLote = res.cdLote), 0)"
             "   when 5 then coalesce((select sum(exp.qtLote) from tbEstoqueExpedicao exp"
             "                          where exp.cdLote = res.cdLote), 0)"
             "   else coalesce((select sum(pro.qtLote) from tbEstoqueProducao pro"
             "                   where pro.cdLote = res.cdLote and pro.cdEndereco = res.cdEndereco), 0)"
             " end")},
        // A load's step moves its orders' volumes with it in one
        // transaction: loaded (5) – volumes loaded (8), in transit (6) – in
        // transit (9), delivered (7) – delivered (10); a volume loaded or in
        // transit is on a load in that step. A volume may be delivered
        // without a load (the shipping modules deliver on their own).
        {QStringLiteral("carga e volumes em status divergente"),
         QStringLiteral(
             "select crg.cdCarga, crg.cdCargaStatus, vol.cdVolume, vol.cdVolumeStatus from tbCarga crg"
             " inner join tbSaida sai on sai.cdCarga = crg.cdCarga"
             " inner join tbSaidaVolume vol on vol.cdSaida = sai.cdSaida"
             " where crg.cdCargaStatus in (5, 6, 7) and vol.cdVolumeStatus <> 11"
             "   and vol.cdVolumeStatus <> crg.cdCargaStatus + 3"
             " union all"
             " select crg.cdCarga, crg.cdCargaStatus, vol.cdVolume, vol.cdVolumeStatus from tbSaidaVolume vol"
             " inner join tbSaida sai on sai.cdSaida = vol.cdSaida"
             " left join tbCarga crg on crg.cdCarga = sai.cdCarga"
             " where vol.cdVolumeStatus in (8, 9, 10)"
             "   and ((crg.cdCarga is null and vol.cdVolumeStatus <> 10)"
             "     or crg.cdCargaStatus not in (5, 6, 7))")},
        // Whatever the load, a volume is scanned into one at a time: the scan
        // asks for the volume alone before it writes.
        {QStringLiteral("volume lido em duas cargas"),
         QStringLiteral("select cdVolume, count(*) as qtLeituras from tbCargaConferencia"
                        " group by cdVolume having count(*) > 1")},
    };
    return lista;
}

QList<TResultadoInvariante> VerificarInvariantes(TConexao &conexao)
{
    QList<TResultadoInvariante> resultados;
    for (const TInvariante &invariante : Invariantes())
        resultados.append({invariante.nome, conexao.consultar(TComando(invariante.consulta))});
    return resultados;
}

QString RelatorioInvariantes(const QList<TResultadoInvariante> &resultados)
{
    QStringList linhas;
    for (const TResultadoInvariante &resultado : resultados) {
        linhas << QStringLiteral("%1: %2").arg(resultado.nome).arg(resultado.linhas.quantidadeLinhas());
        for (int i = 0; i < resultado.linhas.quantidadeLinhas(); ++i) {
            QStringList valores;
            for (const QVariant &valor : resultado.linhas.valores(i))
                valores << valor.toString();
            linhas << QStringLiteral("    ") + valores.join(QStringLiteral(" | "));
        }
    }
    return linhas.join(u'\n');
}
