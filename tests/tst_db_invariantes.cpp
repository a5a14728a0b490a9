/*
 * Runs every invariant from VerificarInvariantes against a fresh demo database per test: on the
 * unchanged data none may fail, and each data row's SQL must break exactly the invariants it
 * lists, with those row counts. quebradas turns the results into "name: count" strings for the
 * failing ones only, so an empty list means every check passed. cargasEVolumes and reservasDaArea
 * have their own data tables but run the shared body cadaFalhaNaSuaInvariante. loteNoLimite reads
 * a lot's free quantity from the database and reserves exactly it, or one unit more.
 */
#include "TesteApoio.h"
#include "uDmPrincipal.h"
#include "uInvariantes.h"
#include "uModulosDados.h"

#include <QTest>

// The invariants that the reliability runs check: none is broken on the demo
// data, and each one reports the fault it exists for, and only that one. On
// the demo data box 9004 is in volume 11 (order 5010, status 6); lot 2 holds
// 30 cross-docking units.
class TstDbInvariantes : public QObject
{
    Q_OBJECT

    std::unique_ptr<TSessaoBanco> m_sessao;

    static TdmPrincipal &principal() { return dm<TdmPrincipal>(); }

    // Names of the invariants that fail, with their row counts.
    static QStringList quebradas()
    {
        // Keeps the order VerificarInvariantes returns and skips results with no rows; one
        // offending row gives, for example, "caixa em dois volumes vivos: 1".
        QStringList nomes;
        for (const TResultadoInvariante &resultado : VerificarInvariantes(principal().cntPrincipal())) {
            if (!resultado.linhas.vazio())
                nomes << QStringLiteral("%1: %2").arg(resultado.nome).arg(resultado.linhas.quantidadeLinhas());
        }
        return nomes;
    }

private slots:
    // A new demo database per test, so each data row's changes are gone before the next row runs.
    void init() { m_sessao = std::make_unique<TSessaoBanco>(TBancoTeste::Conteudo::Demo); }
    void cleanup() { m_sessao.reset(); }

    void dadosDeDemonstracao()
    {
        const QList<TResultadoInvariante> resultados = VerificarInvariantes(principal().cntPrincipal());
        // One result per defined invariant proves none was skipped; on failure the message carries
        // the full RelatorioInvariantes report.
        QCOMPARE(resultados.size(), Invariantes().size());
        QVERIFY2(quebradas().isEmpty(), qPrintable(RelatorioInvariantes(resultados)));
    }

    void cadaFalhaNaSuaInvariante_data()
    {
        // Each row pairs the SQL to run with the exact list of failing invariants expected; an
        // empty list means the change must trip nothing at all.
        QTest::addColumn<QStringList>("falha");
        QTest::addColumn<QStringList>("esperadas");
        // Volume 11 already holds box 9004, so giving it to volume 12 puts one box in two live
        // volumes.
        QTest::newRow("caixa em dois volumes")
            << QStringList{QStringLiteral("update tbSaidaVolume set cdCaixa = 9004 where cdVolume = 12")}
            << QStringList{QStringLiteral("caixa em dois volumes vivos: 1")};
        // A cancelled volume keeps the code of a box that went on to another.
        QTest::newRow("caixa de volume cancelado não conta")
            << QStringList{QStringLiteral("update tbSaidaVolume set cdCaixa = 9004, cdVolumeStatus = 11 "
                                          "where cdVolume = 12")}
            << QStringList{};
        // Our schemas refuse a repeated volume number by a unique key, which
        // the production database lacks: that invariant is checked on the
        // demo data only.
        QTest::newRow("linhas de volume excluído")
            << QStringList{QStringLiteral("insert into tbSaidaVolumeLacre (cdVolume, nrLacre) values (99999, 'L-1')"),
                           QStringLiteral("insert into tbEstoqueReserva (cdEstoqueTipo, cdLote, cdReservaMotivo, "
                                          "cdRegistro, qtReservada) values (2, 1, 1, 99999, 1)")}
            << QStringList{QStringLiteral("linhas de volume excluído: 2")};
        // Volume 4 is closed, so any scan row added to it counts as units checked in a closed
        // volume.
        QTest::newRow("conferência em volume conferido")
            << QStringList{QStringLiteral("insert into tbSaidaVolumeConferencia (cdVolume, cdLote, cdEstoqueTipo, "
                                          "cdEndereco, qtSolicitada, qtConferida) values (4, 3, 2, null, 12, 1)")}
            << QStringList{QStringLiteral("unidades conferidas em volume fechado: 1")};
        // Volume 5 asks 18 units of product 1001.
        QTest::newRow("conferido acima do solicitado")
            << QStringList{QStringLiteral("update tbSaidaVolumeConferencia set qtConferida = 19 where cdVolume = 5")}
            << QStringList{QStringLiteral("conferido acima do solicitado: 1")};
        // The boundary case: checking exactly the 18 requested units is allowed.
        QTest::newRow("conferido igual ao solicitado")
            << QStringList{QStringLiteral("update tbSaidaVolumeConferencia set qtConferida = 18 where cdVolume = 5")}
            << QStringList{};
        // Box 9001 is marked occupied with no live volume holding it; the next row is the mirror,
        // box 9004 of live volume 11 made available.
        QTest::newRow("caixa ocupada sem volume")
            << QStringList{QStringLiteral("update tbCaixa set cdCaixaStatus = 2 where cdCaixa = 9001")}
            << QStringList{QStringLiteral("caixa ocupada sem volume vivo: 1")};
        QTest::newRow("caixa de volume vivo disponível")
            << QStringList{QStringLiteral("update tbCaixa set cdCaixaStatus = 1 where cdCaixa = 9004")}
            << QStringList{QStringLiteral("volume vivo com caixa não ocupada: 1")};
        // Order 5004: volume 4 closed, volume 5 its extra volume in separation.
        QTest::newRow("fechamento sem efeito")
            << QStringList{QStringLiteral("update tbSaidaVolume set cdVolumeStatus = 3 where cdVolume = 4")}
            << QStringList{QStringLiteral("saída com dois volumes em separação: 1")};
        // Changing volume 4's reservation to 11 makes it differ from the lots of the closed
        // volume.
        QTest::newRow("reserva menor que o lote")
            << QStringList{QStringLiteral("update tbEstoqueReserva set qtReservada = 11 "
                                          "where cdReservaMotivo = 1 and cdRegistro = 4")}
            << QStringList{QStringLiteral("lotes do volume fechado diferentes das reservas: 1")};
        // Once the volume is in transit its reservations are the load's
        // business (order 5004 being in no load, the loads' invariant
        // reports the volume itself).
        QTest::newRow("reserva de volume em trânsito não conta")
            << QStringList{QStringLiteral("update tbEstoqueReserva set qtReservada = 11 "
                                          "where cdReservaMotivo = 1 and cdRegistro = 4"),
                           QStringLiteral("update tbSaidaVolume set cdVolumeStatus = 9 where cdVolume = 4")}
            << QStringList{QStringLiteral("carga e volumes em status divergente: 1")};
    }
    // Demo load 1 is in transit with volume 13 (order 5011), load 2
    // delivered with volume 14; volume 15 (order 5015) waits in shipping
    // in no load.
    void cargasEVolumes_data()
    {
        QTest::addColumn<QStringList>("falha");
        QTest::addColumn<QStringList>("esperadas");
        // Every faulty row in this table expects the same single report from the loads' invariant.
        const QStringList divergente{QStringLiteral("carga e volumes em status divergente: 1")};
        QTest::newRow("volume entregue em carga em trânsito")
            << QStringList{QStringLiteral("update tbSaidaVolume set cdVolumeStatus = 10 where cdVolume = 13")}
            << divergente;
        QTest::newRow("volume de carga entregue ainda em trânsito")
            << QStringList{QStringLiteral("update tbSaidaVolume set cdVolumeStatus = 9 where cdVolume = 14")}
            << divergente;
        // Load 1 still has volume 13 in transit, so moving the load to status 5 or back to 1
        // leaves load and volume out of step.
        QTest::newRow("carga carregada com volume em trânsito")
            << QStringList{QStringLiteral("update tbCarga set cdCargaStatus = 5 where cdCarga = 1")} << divergente;
        QTest::newRow("carga de volta ao cadastro com volume em trânsito")
            << QStringList{QStringLiteral("update tbCarga set cdCargaStatus = 1 where cdCarga = 1")} << divergente;
        QTest::newRow("volume carregado sem carga")
            << QStringList{QStringLiteral("update tbSaidaVolume set cdVolumeStatus = 8 where cdVolume = 15")}
            << divergente;
        // Delivered without a load is accepted, and a cancelled volume inside a load is ignored;
        // both rows expect nothing.
        QTest::newRow("volume entregue sem carga")
            << QStringList{QStringLiteral("update tbSaidaVolume set cdVolumeStatus = 10 where cdVolume = 15")}
            << QStringList{};
        QTest::newRow("volume cancelado na carga")
            << QStringList{QStringLiteral("update tbSaidaVolume set cdVolumeStatus = 11 where cdVolume = 13")}
            << QStringList{};
        // Our schemas key the scans by volume, the production database does
        // not: here the table is made again without the key.
        QTest::newRow("volume lido em duas cargas")
            << QStringList{QStringLiteral("alter table tbCargaConferencia rename to tbCargaConferenciaComChave"),
                           QStringLiteral(
                               "create table tbCargaConferencia as select * from tbCargaConferenciaComChave"),
                           QStringLiteral("insert into tbCargaConferencia (cdCarga, cdVolume) values (1, 15)"),
                           QStringLiteral("insert into tbCargaConferencia (cdCarga, cdVolume) values (2, 15)")}
            << QStringList{QStringLiteral("volume lido em duas cargas: 1")};
    }
    // QFETCH reads the row of the running test, so this slot gets its rows from
    // cargasEVolumes_data while sharing the body.
    void cargasEVolumes() { cadaFalhaNaSuaInvariante(); }

    void reservasDaArea_data()
    {
        QTest::addColumn<QStringList>("falha");
        QTest::addColumn<QStringList>("esperadas");
        // %1 is the quantity and %2 the address name; a name with no row in tbEndereco makes the
        // select insert nothing.
        const QString naPosicao = QStringLiteral("insert into tbEstoqueReserva (cdEstoqueTipo, cdEndereco, cdLote,"
                                                 " cdReservaMotivo, cdRegistro, qtReservada)"
                                                 " select 4, cdEndereco, 1, 1, 1, %1 from tbEndereco"
                                                 " where nmEndereco = '%2'");
        const QStringList acima{QStringLiteral("reservas acima do estoque da área: 1")};
        // lot 1 has 60 units at 01010101 and 240 at 010100101
        QTest::newRow("endereço até o estoque") << QStringList{naPosicao.arg(60).arg("01010101")} << QStringList{};
        // One unit above the 60 that lot 1 holds at that address.
        QTest::newRow("endereço acima do estoque") << QStringList{naPosicao.arg(61).arg("01010101")} << acima;
        // Lot 1 has no stock at 01010102, so even one unit is too many.
        QTest::newRow("endereço sem o lote") << QStringList{naPosicao.arg(1).arg("01010102")} << acima;
        // The check sums reservations: 40 plus 21 is 61, above the 60 in stock.
        QTest::newRow("duas reservas no endereço")
            << QStringList{naPosicao.arg(40).arg("01010101"), naPosicao.arg(21).arg("01010101")} << acima;
        // volume 15's 12 units of lot 7 wait in shipping
        QTest::newRow("expedição abaixo da reserva")
            << QStringList{QStringLiteral("update tbEstoqueExpedicao set qtLote = 11 where cdLote = 7")} << acima;
        QTest::newRow("espera sem estoque")
            << QStringList{QStringLiteral("insert into tbEstoqueReserva (cdEstoqueTipo, cdLote, cdReservaMotivo,"
                                          " cdRegistro, qtReservada) values (1, 1, 1, 1, 1)")}
            << acima;
    }
    void reservasDaArea() { cadaFalhaNaSuaInvariante(); }

    // Also runs as a test of its own with cadaFalhaNaSuaInvariante_data; commands run in list
    // order, which "volume lido em duas cargas" needs, since the rename must come before the copy
    // and the inserts.
    void cadaFalhaNaSuaInvariante()
    {
        QFETCH(QStringList, falha);
        QFETCH(QStringList, esperadas);
        for (const QString &comando : falha)
            principal().ExecuteSql(comando);
        QCOMPARE(quebradas(), esperadas);
    }

    // A lot may be taken up to its last unit, not one unit more.
    void loteNoLimite_data()
    {
        QTest::addColumn<int>("alemDoLivre");
        QTest::addColumn<QStringList>("esperadas");
        QTest::newRow("tudo o que está livre") << 0 << QStringList{};
        QTest::newRow("uma unidade a mais")
            << 1 << QStringList{QStringLiteral("lote com mais unidades tomadas que o estoque: 1")};
    }
    void loteNoLimite()
    {
        QFETCH(int, alemDoLivre);
        QFETCH(QStringList, esperadas);
        // Free quantity of lot 2: its stock, minus units of stock type 2 scanned into closed
        // volumes (status 3) of orders of type 2, minus its reservations of stock type 2.
        const int livre =
            principal()
                .ExecuteScalar(
                    QStringLiteral(
                        "select est.qtLote - coalesce((select sum(cnf.qtConferida) from tbSaidaVolumeConferencia cnf"
                        " inner join tbSaidaVolume vol on vol.cdVolume = cnf.cdVolume"
                        " inner join tbSaida sai on sai.cdSaida = vol.cdSaida where cnf.cdLote = est.cdLote"
                        " and cnf.cdEstoqueTipo = 2 and vol.cdVolumeStatus = 3 and sai.cdSaidaTipo = 2), 0)"
                        " - coalesce((select sum(res.qtReservada) from tbEstoqueReserva res"
                        " where res.cdLote = est.cdLote and res.cdEstoqueTipo = 2), 0)"
                        " from tbEstoqueZurazEdidivu est where est.cdLote = 2"),
                    -1)
                .toInt();
        // The limit is only tested if there is something free to reserve.
        QVERIFY(livre > 0);
        // If the query gives 30, the rows reserve 30, which must pass, or 31, which must fail.
        principal().ExecuteSql(QStringLiteral("insert into tbEstoqueReserva (cdEstoqueTipo, cdLote, cdReservaMotivo, "
                                              "cdRegistro, qtReservada) values (2, 2, 2, 0, %1)")
                                   .arg(livre + alemDoLivre));
        QCOMPARE(quebradas(), esperadas);
    }
};

QTEST_MAIN(TstDbInvariantes)
#include "tst_db_invariantes.moc"
