/*
 * Loads a small warehouse into a test database once and checks the volume reports, separation
 * indicators and returnable-box reports of TSaidaVolume and TCaixa against exact expected rows.
 * initTestCase opens a TSessaoBanco on the schema and runs each Fixture statement in array order,
 * and cleanupTestCase closes it, so every slot reads the same fixture. Data-driven slots pass each
 * row's parameters to one report and flatten the returned TPacoteDados with linhas into a
 * colon-and-comma string, so both the values and the row order are compared. The last group checks
 * that reversed or missing dates are refused with a message that is also logged under the class's
 * name.
 */
#include "LogDeTeste.h"
#include "TesteApoio.h"
#include "uDmPrincipal.h"
#include "uErro.h"
#include "uModulosDados.h"
#include "uTCaixa.h"
#include "uTSaidaVolume.h"

#include <QTest>

using Filtro = TSaidaVolume::TFiltroSeparacao;
// Registers Filtro with the meta-type system, so QTest::addColumn<Filtro> can hold one filter per
// data row in indicadorAnalitico_data.
Q_DECLARE_METATYPE(Filtro)
using Acao = std::function<void()>;
// Registers the callable type, so periodos_data can store one report call per row and periodos can
// fetch and run it.
Q_DECLARE_METATYPE(Acao)

namespace {

// A small warehouse, around 10 May 2026 (every moment is written here, none
// is read from the clock).
//
// Clients: 101 "Loja Centro" (route 10), 102 "Loja D'Ávila" (route 20), 103
// without a route. Products: 1001 and 1003 in sector 1, 1002 in sector 2.
// Orders (date, client): 7000 (1 May, 102), 7001 (10 May 00:00, 101), 7002
// (10 May 23:59:59, 102), 7003 (11 May 00:00, 101), 7004 (9 May 23:59:59,
// 103), 7005 (10 May, 101, cancelled), 7006 (10 May, 103).
// Volumes (order, box type, status, box):
//   8000 7000 box   10 9002   delivered on 2 May
//   8001 7001 box    6 9001   1001 (lots 1 and 2), 1002 (lot 3), 1003 (no lot)
//   8002 7001 closed 4
//   8003 7001 box   11 9002   cancelled: its box went back
//   8004 7002 closed 7
//   8005 7003 box    9 9003
//   8006 7004 closed 10
//   8007 7005 box    4        of the cancelled order
//   8008 7006 box    1
// Separation (status 4): 8001 by Ana (1) at 08:00 and again by Bruno (2) at
// 09:00 on 10 May; 8002 Ana 10 May 23:59:59; 8003 Ana 10 May (cancelled
// since); 8004 Ana 11 May 00:00; 8006 Bruno 9 May 23:59:59.
// Into the expedition (status 7): 8004 Carla (3) 11 May 10:00; 8005 Carla 11
// May 14:00 and again Ana 12 May 08:00; 8003 Carla 11 May (cancelled since);
// 8006 Bruno 10 May 00:00.
// Boxes: 9001 occupied, 9002 available, 9003 in transit, 9004 available and
// never used, 9005 withdrawn.
const char *const Fixture[] = {
    "insert into tbUsuario (cdUsuario, cdPerfil, nmUsuario) values (1, 1, 'Ana')",
    "insert into tbUsuario (cdUsuario, cdPerfil, nmUsuario) values (2, 1, 'Bruno')",
    "insert into tbUsuario (cdUsuario, cdPerfil, nmUsuario) values (3, 1, 'Carla')",
    "insert into tbRota (cdRota, nmRota, cdRotaStatus, cdCaixaTipo, cdMotorista, cdCaminhao) "
    "values (10, 'Rota Norte', 1, 1, 1, 1)",
    "insert into tbRota (cdRota, nmRota, cdRotaStatus, cdCaixaTipo, cdMotorista, cdCaminhao) "
    "values (20, 'Rota Sul', 1, 1, 1, 1)",
    "insert into tbCliente (cdCliente, nmCliente, cdRota) values (101, 'Loja Centro', 10)",
    "insert into tbCliente (cdCliente, nmCliente, cdRota) values (102, 'Loja D''Ávila', 20)",
    "insert into tbCliente (cdCliente, nmCliente, cdRota) values (103, 'Loja Sem Rota', null)",
    "insert into tbCaixaTipo (cdCaixaTipo, cdCaixaTipoStatus, nmCaixaTipo, Rastrear) "
    "values (1, 1, 'Caixa Plástica', 1)",
    "insert into tbEnderecoSetor (cdEnderecoSetor, nmEnderecoSetor) values (1, 'Setor Um')",
    "insert into tbEnderecoSetor (cdEnderecoSetor, nmEnderecoSetor) values (2, 'Setor Dois')",
    "insert into tbEndereco (cdEndereco, nmEndereco, cdEnderecoSetor, cdEnderecoTipo) values (1, '01010101', 1, 1)",
    "insert into tbEndereco (cdEndereco, nmEndereco, cdEnderecoSetor, cdEnderecoTipo) values (2, '02010101', 2, 1)",
    "insert into tbProduto (cdProduto, nmProduto, cdEndereco) values (1001, 'Produto A', 1)",
    "insert into tbProduto (cdProduto, nmProduto, cdEndereco) values (1002, 'Produto B', 2)",
    "insert into tbProduto (cdProduto, nmProduto, cdEndereco) values (1003, 'Produto C', 1)",
    "insert into tbLote (cdLote, cdProduto, nmLote, dtVencimento) values (1, 1001, 'L1A', '2026-08-01 00:00:00.000')",
    "insert into tbLote (cdLote, cdProduto, nmLote, dtVencimento) values (2, 1001, 'L1B', '2026-09-01 00:00:00.000')",
    "insert into tbLote (cdLote, cdProduto, nmLote, dtVencimento) values (3, 1002, 'L2A', '2026-08-15 00:00:00.000')",
    "insert into tbSaida (cdSaida, dtSaida, nrDocumento, cdCliente, cdSaidaTipo, cdSaidaStatus) "
    "values (7000, '2026-05-01 10:00:00.000', 'PED-7000', 102, 2, 5)",
    "insert into tbSaida (cdSaida, dtSaida, nrDocumento, cdCliente, cdSaidaTipo, cdSaidaStatus) "
    "values (7001, '2026-05-10 00:00:00.000', 'PED-7001', 101, 2, 3)",
    "insert into tbSaida (cdSaida, dtSaida, nrDocumento, cdCliente, cdSaidaTipo, cdSaidaStatus) "
    "values (7002, '2026-05-10 23:59:59.000', 'PED-7002', 102, 2, 4)",
    "insert into tbSaida (cdSaida, dtSaida, nrDocumento, cdCliente, cdSaidaTipo, cdSaidaStatus) "
    "values (7003, '2026-05-11 00:00:00.000', 'PED-7003', 101, 2, 5)",
    "insert into tbSaida (cdSaida, dtSaida, nrDocumento, cdCliente, cdSaidaTipo, cdSaidaStatus) "
    "values (7004, '2026-05-09 23:59:59.000', 'PED-7004', 103, 2, 5)",
    "insert into tbSaida (cdSaida, dtSaida, nrDocumento, cdCliente, cdSaidaTipo, cdSaidaStatus) "
    "values (7005, '2026-05-10 12:00:00.000', 'PED-7005', 101, 2, 6)",
    "insert into tbSaida (cdSaida, dtSaida, nrDocumento, cdCliente, cdSaidaTipo, cdSaidaStatus) "
    "values (7006, '2026-05-10 12:00:00.000', 'PED-7006', 103, 2, 2)",
    "insert into tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) "
    "values (8000, 7000, 1, 1, 10, 9002)",
    "insert into tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) "
    "values (8001, 7001, 1, 1, 6, 9001)",
    "insert into tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) "
    "values (8002, 7001, 2, 0, 4, null)",
    "insert into tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) "
    "values (8003, 7001, 3, 1, 11, 9002)",
    "insert into tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) "
    "values (8004, 7002, 1, 0, 7, null)",
    "insert into tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) "
    "values (8005, 7003, 1, 1, 9, 9003)",
    "insert into tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) "
    "values (8006, 7004, 1, 0, 10, null)",
    "insert into tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) "
    "values (8007, 7005, 1, 1, 4, null)",
    "insert into tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) "
    "values (8008, 7006, 1, 1, 1, null)",
    "insert into tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem) "
    "values (8001, 1001, 10, 10, 1)",
    "insert into tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem) "
    "values (8001, 1002, 6, 5, 1)",
    "insert into tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem) "
    "values (8001, 1003, 2, 2, 1)",
    "insert into tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem) "
    "values (8002, 1003, 12, 12, 12)",
    "insert into tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem) "
    "values (8003, 1001, 4, 0, 1)",
    "insert into tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem) "
    "values (8004, 1002, 3, 3, 1)",
    "insert into tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem) "
    "values (8006, 1003, 7, 7, 1)",
    "insert into tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida) "
    "values (8001, 1, 2, null, 6, 6)",
    "insert into tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida) "
    "values (8001, 2, 4, 1, 4, 4)",
    "insert into tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida) "
    "values (8001, 3, 2, null, 6, 5)",
    "insert into tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida) "
    "values (8003, 1, 2, null, 4, 0)",
    "insert into tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) values "
    "(8000, 9, 1, '2026-05-02 08:00:00.000'), (8000, 10, 1, '2026-05-02 15:00:00.000'), "
    "(8001, 4, 1, '2026-05-10 08:00:00.000'), (8001, 4, 2, '2026-05-10 09:00:00.000'), "
    "(8001, 6, 2, '2026-05-10 09:30:00.000'), (8002, 4, 1, '2026-05-10 23:59:59.000'), "
    "(8003, 4, 1, '2026-05-10 10:00:00.000'), (8004, 4, 1, '2026-05-11 00:00:00.000'), "
    "(8006, 4, 2, '2026-05-09 23:59:59.000'), (8004, 7, 3, '2026-05-11 10:00:00.000'), "
    "(8005, 7, 3, '2026-05-11 14:00:00.000'), (8005, 7, 1, '2026-05-12 08:00:00.000'), "
    "(8005, 9, 1, '2026-05-12 09:00:00.000'), (8003, 7, 3, '2026-05-11 11:00:00.000'), "
    "(8006, 7, 2, '2026-05-10 00:00:00.000')",
    "insert into tbCaixaMotivoRetirada (cdCaixaMotivoRetirada, nmCaixaMotivoRetirada) values (1, 'Quebrada')",
    "insert into tbCaixa (cdCaixa, cdCaixaTipo, cdCaixaStatus, cdCaixaMotivoRetirada) values "
    "(9001, 1, 2, null), (9002, 1, 1, null), (9003, 1, 5, null), (9004, 1, 1, null), (9005, 1, 4, 1)",
};

// The days the fixture's orders and histories fall on; the tests pass them as whole days and
// expect each one to cover its moments from 00:00:00 to 23:59:59.
const QDate Dia9(2026, 5, 9);
const QDate Dia10(2026, 5, 10);
const QDate Dia11(2026, 5, 11);
const QDate Dia12(2026, 5, 12);

// Expected refusal of a reversed period. The \r splits it into two lines: periodos compares the
// whole text with what mensagemDe returns, but looks for only the first line in the log.
const QString RecusaDatas = QStringLiteral("Datas inválidas!\rA Data Inicial não pode ser maior que a Data Final");

// The rows of a packet, each as its columns' texts joined by ":", the rows
// joined by "," in the packet's order.
QString linhas(const TPacoteDados &dados, const QStringList &colunas)
{
    // On a packet with no rows the list stays empty and the join yields an empty string, which is
    // what rows expecting nothing, such as "nada antes", compare against.
    QStringList resultado;
    for (int i = 0; i < dados.quantidadeLinhas(); ++i) {
        QStringList valores;
        // Columns are read in the caller's order, so each expected string lists its values in that
        // same order; every value is the cell's text as texto gives it.
        for (const QString &coluna : colunas)
            valores << dados.linha(i).texto(coluna);
        resultado << valores.join(u':');
    }
    return resultado.join(u',');
}

// Each of these builders sets one field of an otherwise default Filtro, so a data row exercises
// that column alone.
Filtro doCliente(int cliente)
{
    Filtro filtro;
    filtro.cdCliente = cliente;
    return filtro;
}

Filtro doNome(const QString &nome)
{
    Filtro filtro;
    filtro.nmCliente = nome;
    return filtro;
}

Filtro daRota(int rota)
{
    Filtro filtro;
    filtro.cdRota = rota;
    return filtro;
}

Filtro doSetor(int setor)
{
    Filtro filtro;
    filtro.cdEnderecoSetor = setor;
    return filtro;
}

Filtro doTipo(int tipo)
{
    Filtro filtro;
    filtro.cdCaixaTipo = tipo;
    return filtro;
}

using Indicador = TPacoteDados (*)(const QDate &, const QDate &, int, const Filtro &);

} // namespace

// The reports and indicators of the volumes and of the returnable boxes on
// a fixture where a naive query would be wrong, on the backend named by
// KESTRA_TEST_UDL.
class TstDbRelatoriosVolume : public QObject
{
    Q_OBJECT

    std::unique_ptr<TSessaoBanco> m_sessao;

private slots:
    void initTestCase()
    {
        // The session is opened on the schema before any fixture row is inserted, because the
        // statements then run through the main data module.
        m_sessao = std::make_unique<TSessaoBanco>(TBancoTeste::Conteudo::Esquema);
        for (const char *comando : Fixture)
            dm<TdmPrincipal>().ExecuteSql(QString::fromUtf8(comando));
    }
    void cleanupTestCase() { m_sessao.reset(); }

    // ------------------------------------------------------------ volumes

    // The orders of the day, from its first moment to its last; a volume
    // with two products of the sector appears once; box type 0 is a type.
    void relatorioStatus_data()
    {
        // A tipoCaixa of -1 leaves the box type open. A value of 0 selects the closed-package
        // volumes 8002 and 8004, whose cdCaixaTipo is 0.
        QTest::addColumn<QDate>("dia");
        QTest::addColumn<qint64>("saida");
        QTest::addColumn<int>("rota");
        QTest::addColumn<int>("setor");
        QTest::addColumn<int>("tipoCaixa");
        QTest::addColumn<QString>("volumes");
        // Dia10 covers orders 7001 (00:00:00), 7002 (23:59:59), 7005 and 7006, and so gives all
        // their volumes whatever their status, 8003 and 8007 included. The string also fixes the
        // order of the rows.
        QTest::newRow("o dia inteiro, cancelados também")
            << Dia10 << qint64(0) << 0 << 0 << -1 << "8008:1,8001:6,8002:4,8003:11,8007:4,8004:7";
        QTest::newRow("um pedido") << Dia10 << qint64(7002) << 0 << 0 << -1 << "8004:7";
        // Route 20 belongs only to client 102, whose Dia10 order is 7002.
        QTest::newRow("uma rota") << Dia10 << qint64(0) << 20 << 0 << -1 << "8004:7";
        // 8001 carries products 1001 and 1003, both in sector 1, and must still give one row;
        // 8004, with product 1002 of sector 2, drops out.
        QTest::newRow("um setor, cada volume uma vez") << Dia10 << qint64(0) << 0 << 1 << -1 << "8001:6,8002:4,8003:11";
        QTest::newRow("caixa fechada") << Dia10 << qint64(0) << 0 << 0 << 0 << "8002:4,8004:7";
        // Order 7003 at 00:00:00 is Dia11's first moment, and 7002 at 23:59:59 of Dia10 must not
        // leak into it.
        QTest::newRow("dia seguinte, desde 00:00") << Dia11 << qint64(0) << 0 << 0 << -1 << "8005:9";
        // 7004 at 23:59:59 is Dia9's last second.
        QTest::newRow("dia anterior, até 23:59:59") << Dia9 << qint64(0) << 0 << 0 << -1 << "8006:10";
    }
    void relatorioStatus()
    {
        QFETCH(QDate, dia);
        QFETCH(qint64, saida);
        QFETCH(int, rota);
        QFETCH(int, setor);
        QFETCH(int, tipoCaixa);
        // The arguments are day, order, route, sector and box type, taken straight from the data
        // row; zero order, route and sector leave those open.
        const TPacoteDados dados = TSaidaVolume::RelatorioStatus(dia, saida, rota, setor, tipoCaixa);
        QTEST(linhas(dados, {QStringLiteral("cdVolume"), QStringLiteral("cdVolumeStatus")}), "volumes");
    }

    void relatorioStatusMostraOMomentoDoStatusAtual()
    {
        // Order 7001 alone, whose volumes 8001, 8002 and 8003 come back in that row order.
        const TPacoteDados dados = TSaidaVolume::RelatorioStatus(Dia10, 7001, 0, 0, -1);
        QCOMPARE(dados.linha(0).inteiro64(u"cdVolume"), qint64(8001));
        // 8001 has history at status 4 (08:00 and 09:00) and at status 6 (09:30). DataHora must be
        // the moment of its current status 6, not that of the latest separation.
        QCOMPARE(dados.linha(0).dataHora(u"DataHora"), QDateTime(Dia10, QTime(9, 30)));
        QCOMPARE(dados.linha(0).texto(u"nmRota"), QStringLiteral("Rota Norte"));
        // 8002, at status 4, has its single status-4 moment at 23:59:59.
        QCOMPARE(dados.linha(1).dataHora(u"DataHora"), QDateTime(Dia10, QTime(23, 59, 59)));
        // Its history holds no cancellation.
        QVERIFY(dados.linha(2).nulo(u"DataHora"));
    }

    // Each lot beside the product it is of; a product without lots once.
    void quebraDeLote()
    {
        // Built on volume 8001, which has lots 1 and 2 of product 1001, lot 3 of 1002 and no lot
        // for 1003.
        const TPacoteDados dados = TSaidaVolume(8001).RelatorioQuebraLote();
        // Reading 1001:1:6:2: product 1001, lot 1, served 6, and the product has 2 lots. 1003 has
        // no lot, so its lot, lot quantity and lot count all come out as 0 on a single row.
        QCOMPARE(linhas(dados, {QStringLiteral("cdProduto"), QStringLiteral("cdLote"), QStringLiteral("qtAtendidaLote"),
                                QStringLiteral("qtLotes")}),
                 QStringLiteral("1001:1:6:2,1001:2:4:2,1002:3:5:1,1003:0:0:0"));
        // Row 1 is lot 2, the only lot stored with address 1, so its address name shows; lot 1 has
        // none.
        QCOMPARE(dados.linha(1).texto(u"nmEndereco"), QStringLiteral("01010101"));
        // qtAtendida is the product's served quantity (5 of the 6 asked for 1002), apart from the
        // lot's own qtAtendidaLote.
        QCOMPARE(dados.linha(2).inteiro(u"qtAtendida"), 5);
    }

    // A volume moved into the expedition twice is the last user's, in the
    // period of that last move; cancelled volumes are nobody's.
    void analiseUsuario_data()
    {
        // Rows are volume:user:user's volumes:total volumes, counted over moves into the
        // expedition (status 7) within the period.
        QTest::addColumn<int>("usuario");
        QTest::addColumn<QDate>("inicial");
        QTest::addColumn<QDate>("final");
        QTest::addColumn<QString>("volumes");
        // Dia10 to Dia11 gives 8006 (Bruno, Dia10 00:00) and 8004 (Carla, Dia11 10:00). 8003 is
        // cancelled, and 8005's last move is Ana's on Dia12, so Carla's earlier move on Dia11 does
        // not count.
        QTest::newRow("todos, 10 e 11") << 0 << Dia10 << Dia11 << "8006:2:1:2,8004:3:1:2";
        // With user 3 the total is 1, so qtVolumesTotal counts only the volumes left after the
        // user filter.
        QTest::newRow("um usuário") << 3 << Dia10 << Dia11 << "8004:3:1:1";
        QTest::newRow("a última passagem") << 0 << Dia12 << Dia12 << "8005:1:1:1";
        QTest::newRow("início do primeiro dia") << 2 << Dia10 << Dia10 << "8006:2:1:1";
        // No status 7 falls on Dia9, so the packet is empty and linhas gives an empty string.
        QTest::newRow("nada antes") << 0 << Dia9 << Dia9 << "";
    }
    void analiseUsuario()
    {
        QFETCH(int, usuario);
        QFETCH(QDate, inicial);
        QFETCH(QDate, final);
        const TPacoteDados dados = TSaidaVolume::RelatorioAnaliseUsuario(usuario, inicial, final);
        QTEST(linhas(dados, {QStringLiteral("cdVolume"), QStringLiteral("cdUsuario"),
                             QStringLiteral("qtVolumesUsuario"), QStringLiteral("qtVolumesTotal")}),
              "volumes");
    }

    // Per user and day: a volume separated twice counts once, for the last
    // one; the last second of a day belongs to it; closed packages apart.
    void indicadorPorDia_data()
    {
        // Columns are day:user:volumes:items:served quantity, taken from the separation history
        // (status 4).
        QTest::addColumn<bool>("caixaFechada");
        QTest::addColumn<QDate>("inicial");
        QTest::addColumn<QDate>("final");
        QTest::addColumn<int>("usuario");
        QTest::addColumn<QString>("esperado");
        // On Dia10, 8001 was separated by Ana and then by Bruno, so it is Bruno's single volume,
        // with 3 items served 10+5+2=17. Ana keeps 8002, separated at 23:59:59, with 12. 8003 is
        // cancelled and absent. On Dia11 Ana has 8004, with 3 served.
        QTest::newRow("todos os volumes")
            << false << Dia10 << Dia11 << 0 << "2026-05-10:1:1:1:12,2026-05-10:2:1:3:17,2026-05-11:1:1:1:3";
        // Only volumes with cdCaixaTipo 0 remain, that is 8002 and 8004; Bruno's boxed 8001 drops
        // out.
        QTest::newRow("caixas fechadas") << true << Dia10 << Dia11 << 0 << "2026-05-10:1:1:1:12,2026-05-11:1:1:1:3";
        QTest::newRow("um usuário") << false << Dia10 << Dia11 << 2 << "2026-05-10:2:1:3:17";
        // 8006, separated at 23:59:59 of Dia9, counts in Dia9 with its 7 served.
        QTest::newRow("um dia") << true << Dia9 << Dia9 << 0 << "2026-05-09:2:1:1:7";
    }
    void indicadorPorDia()
    {
        QFETCH(bool, caixaFechada);
        QFETCH(QDate, inicial);
        QFETCH(QDate, final);
        QFETCH(int, usuario);
        // Both functions share the Indicador signature, so one data table drives both the
        // closed-package variant and the all-volume variant.
        const Indicador indicador =
            caixaFechada ? &TSaidaVolume::IndSeparacaoCxFechada : &TSaidaVolume::IndicadorSeparacao;
        // A default Filtro adds no client, route, sector or box-type restriction, as the
        // unfiltered expectations show.
        const TPacoteDados dados = indicador(inicial, final, usuario, Filtro());
        QTEST(linhas(dados, {QStringLiteral("Data"), QStringLiteral("cdUsuario"), QStringLiteral("qtVolumes"),
                             QStringLiteral("qtItens"), QStringLiteral("qtAtendida")}),
              "esperado");
        // dtFinal is checked only on the all-volume, all-user rows, whose first row is Ana's on
        // Dia10.
        if (caixaFechada || usuario != 0)
            return;
        QCOMPARE(dados.linha(0).dataHora(u"dtFinal"), QDateTime(Dia10, QTime(23, 59, 59)));
    }

    // Per user over the period, with the days worked.
    void indicadorSintetico_data()
    {
        // Columns are user name:days worked:volumes:items:served quantity over the whole period.
        QTest::addColumn<bool>("caixaFechada");
        QTest::addColumn<QDate>("inicial");
        QTest::addColumn<QDate>("final");
        QTest::addColumn<QString>("esperado");
        // Ana separated on Dia10 (8002, 12) and on Dia11 (8004, 3), giving 2 days, 2 volumes, 2
        // items and 15 served. Bruno's 8001 gives 1 day, 3 items and 17.
        QTest::newRow("todos os volumes") << false << Dia10 << Dia11 << "Ana:2:2:2:15,Bruno:1:1:3:17";
        QTest::newRow("caixas fechadas") << true << Dia10 << Dia11 << "Ana:2:2:2:15";
        // Adding Dia9 brings in Bruno's 8006 too: 2 days, 2 volumes, 3+1=4 items and 17+7=24
        // served.
        QTest::newRow("três dias") << false << Dia9 << Dia11 << "Ana:2:2:2:15,Bruno:2:2:4:24";
    }
    void indicadorSintetico()
    {
        QFETCH(bool, caixaFechada);
        QFETCH(QDate, inicial);
        QFETCH(QDate, final);
        const Indicador indicador =
            caixaFechada ? &TSaidaVolume::IndSepCxFechSintetico : &TSaidaVolume::IndSeparacaoSintetico;
        // User 0 and a default filter leave the period as the only restriction.
        QTEST(linhas(indicador(inicial, final, 0, Filtro()),
                     {QStringLiteral("nmUsuario"), QStringLiteral("qtDias"), QStringLiteral("qtVolumes"),
                      QStringLiteral("qtItens"), QStringLiteral("qtAtendida")}),
              "esperado");
    }

    // The caller's filter, column by column, on the volume rows; hostile
    // text is a name like any other and matches no client.
    void indicadorAnalitico_data()
    {
        // Rows are volume:user:items:served over Dia10 to Dia11, one per separated volume.
        QTest::addColumn<Filtro>("filtro");
        QTest::addColumn<QString>("volumes");
        QTest::newRow("sem filtro") << Filtro() << "8002:1:1:12,8004:1:1:3,8001:2:3:17";
        QTest::newRow("cliente") << doCliente(102) << "8004:1:1:3";
        // An upper-case name with an embedded apostrophe must still find client 102, so the name
        // match ignores case and the quote reaches the query as plain text.
        QTest::newRow("nome sem caixa, com aspas") << doNome(QStringLiteral("LOJA D'Ávila")) << "8004:1:1:3";
        QTest::newRow("rota") << daRota(10) << "8002:1:1:12,8001:2:3:17";
        // Route 0 gives no rows here. The only client without a route is 103, and its separated
        // volume 8006 falls on Dia9.
        QTest::newRow("sem rota") << daRota(0) << "";
        // Sector 2 holds only product 1002, yet 8001 still shows all 3 items and 17 served, so the
        // sector picks volumes without trimming their items.
        QTest::newRow("setor") << doSetor(2) << "8004:1:1:3,8001:2:3:17";
        QTest::newRow("tipo de caixa") << doTipo(1) << "8001:2:3:17";
        // A bare % must match no client, so the name does not act as a pattern matching every
        // client.
        QTest::newRow("curinga") << doNome(QStringLiteral("%")) << "";
        // Text carrying a quoted condition, or a trailing comment as in the next row, must be
        // compared as a plain name and so match nothing.
        QTest::newRow("condição injetada") << doNome(QStringLiteral("x' or '1'='1")) << "";
        QTest::newRow("comentário") << doNome(QStringLiteral("Loja Centro' --")) << "";
    }
    void indicadorAnalitico()
    {
        QFETCH(Filtro, filtro);
        const TPacoteDados dados = TSaidaVolume::IndAnaliticoSep(Dia10, Dia11, 0, filtro);
        QTEST(linhas(dados, {QStringLiteral("cdVolume"), QStringLiteral("cdUsuario"), QStringLiteral("qtItens"),
                             QStringLiteral("qtAtendida")}),
              "volumes");
        // After each hostile name, the client table must still hold its three fixture rows.
        QCOMPARE(numero(QStringLiteral("select count(*) from tbCliente")), qint64(3));
    }

    // Orders of the day that are not cancelled, their volumes that are not,
    // conferred from status 6 on; clients without a route under route 0.
    void indicadorRota()
    {
        // On Dia10, 7005 is cancelled and left out. Route 0 holds 103's order 7006, whose 8008 at
        // status 1 is unconferred. Route 10 has 7001 with 8001 and 8002 (8003 is cancelled), and
        // only 8001, at status 6, is conferred. Route 20 has 7002 with 8004 at status 7.
        QCOMPARE(linhas(TSaidaVolume::IndicadorRota(Dia10),
                        {QStringLiteral("cdRota"), QStringLiteral("qtSaidas"), QStringLiteral("qtVolumes"),
                         QStringLiteral("qtVolumesConferidos")}),
                 QStringLiteral("0:1:1:0,10:1:2:1,20:1:1:1"));
        // Dia11 has only 7003, of client 101 on Rota Norte, with its single volume 8005.
        QCOMPARE(linhas(TSaidaVolume::IndicadorRota(Dia11), {QStringLiteral("nmRota"), QStringLiteral("qtVolumes")}),
                 QStringLiteral("Rota Norte:1"));
    }

    // -------------------------------------------------------------- boxes

    // A box is where its latest volume that is not cancelled took it.
    void relatorioCaixas_data()
    {
        // An invalid QDate leaves that end of the period open; a status, client or route of 0
        // leaves that filter open. situacao and rastreamento are box:volume:client, and
        // porRotaECliente is route:client:boxes:available:occupied:in store:withdrawn:in transit.
        QTest::addColumn<QDate>("inicial");
        QTest::addColumn<QDate>("final");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("cliente");
        QTest::addColumn<int>("rota");
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<QString>("rastreamento");
        QTest::addColumn<QString>("porRotaECliente");
        // 9002 held 8000 and then the cancelled 8003, so it stays with 8000 and client 102. 9004
        // and 9005 never held a volume: they show 0 in situacao and are left out of rastreamento.
        // Route 0 counts 9004 as available and 9005 as withdrawn, route 10 has 9001 occupied and
        // 9003 in transit, and route 20 has 9002 available.
        QTest::newRow("todas") << QDate() << QDate() << 0 << 0 << 0
                               << "9001:8001:101,9002:8000:102,9003:8005:101,9004:0:0,9005:0:0"
                               << "9001:8001:101,9002:8000:102,9003:8005:101"
                               << "0:0:2:1:0:0:1:0,10:101:2:0:1:0:0:1,20:102:1:1:0:0:0:0";
        QTest::newRow("um cliente") << QDate() << QDate() << 0 << 101 << 0 << "9001:8001:101,9003:8005:101"
                                    << "9001:8001:101,9003:8005:101"
                                    << "10:101:2:0:1:0:0:1";
        QTest::newRow("uma rota") << QDate() << QDate() << 0 << 0 << 20 << "9002:8000:102"
                                  << "9002:8000:102"
                                  << "20:102:1:1:0:0:0:0";
        QTest::newRow("disponíveis") << QDate() << QDate() << 1 << 0 << 0 << "9002:8000:102,9004:0:0"
                                     << "9002:8000:102"
                                     << "0:0:1:1:0:0:0:0,20:102:1:1:0:0:0:0";
        // Dates select by order date: only 9001's volume 8001 belongs to a Dia10 order, and boxes
        // without a volume drop out once a date is given.
        QTest::newRow("um dia") << Dia10 << Dia10 << 0 << 0 << 0 << "9001:8001:101"
                                << "9001:8001:101"
                                << "10:101:1:0:1:0:0:0";
        QTest::newRow("desde um dia") << Dia11 << QDate() << 0 << 0 << 0 << "9003:8005:101"
                                      << "9003:8005:101"
                                      << "10:101:1:0:0:0:0:1";
        // Order 7000, placed at 10:00 on the final day, still falls inside, so the end day runs to
        // its last moment.
        QTest::newRow("até um dia") << QDate() << QDate(2026, 5, 1) << 0 << 0 << 0 << "9002:8000:102"
                                    << "9002:8000:102"
                                    << "20:102:1:1:0:0:0:0";
    }
    void relatorioCaixas()
    {
        QFETCH(QDate, inicial);
        QFETCH(QDate, final);
        QFETCH(int, status);
        QFETCH(int, cliente);
        QFETCH(int, rota);
        // The same five filters drive all three box reports, and each report is compared with its
        // own expected column.
        QTEST(linhas(TCaixa::RelatorioStatus(inicial, final, status, cliente, rota),
                     {QStringLiteral("cdCaixa"), QStringLiteral("cdVolume"), QStringLiteral("cdCliente")}),
              "situacao");
        QTEST(linhas(TCaixa::RelRastreamentoStatus(inicial, final, status, cliente, rota),
                     {QStringLiteral("cdCaixa"), QStringLiteral("cdVolume"), QStringLiteral("cdCliente")}),
              "rastreamento");
        QTEST(linhas(TCaixa::RelCaixaSitRotaCli(inicial, final, status, cliente, rota),
                     {QStringLiteral("cdRota"), QStringLiteral("cdCliente"), QStringLiteral("qtCaixas"),
                      QStringLiteral("qtCaixasDisponiveis"), QStringLiteral("qtCaixasOcupadas"),
                      QStringLiteral("qtCaixasEmLoja"), QStringLiteral("qtCaixasRetiradas"),
                      QStringLiteral("qtCaixasEmTransito")}),
              "porRotaECliente");
    }

    void rastreamentoMostraSaidaEEntrega()
    {
        // With no filters, the rows follow 9001, 9002 and 9003, as relatorioCaixas expects.
        const TPacoteDados dados = TCaixa::RelRastreamentoStatus(QDate(), QDate(), 0, 0, 0);
        // Row 1 is 9002 through volume 8000, whose history has status 9 at 08:00 and status 10 at
        // 15:00 of the same day; these give the departure and the delivery.
        QCOMPARE(dados.linha(1).dataHora(u"dtEmTransito"), QDateTime(QDate(2026, 5, 2), QTime(8, 0)));
        QCOMPARE(dados.linha(1).dataHora(u"dtEntrega"), QDateTime(QDate(2026, 5, 2), QTime(15, 0)));
        // Row 2 is 9003 through 8005, which has status 9 on Dia12 at 09:00 and no status 10, so
        // dtEntrega is null.
        QCOMPARE(dados.linha(2).dataHora(u"dtEmTransito"), QDateTime(Dia12, QTime(9, 0)));
        QVERIFY(dados.linha(2).nulo(u"dtEntrega"));
        // Status 4 keeps only the withdrawn box 9005, whose reason 1 resolves to its name.
        const TPacoteDados situacao = TCaixa::RelatorioStatus(QDate(), QDate(), 4, 0, 0);
        QCOMPARE(situacao.linha(0).texto(u"nmCaixaMotivoRetirada"), QStringLiteral("Quebrada"));
    }

    // ------------------------------------------------------------ periods

    // A reversed range is refused before any statement runs, by every shape;
    // a day not given too.
    void periodos_data()
    {
        // Each row carries the call to make, the message expected from mensagemDe and the class
        // name expected in the log line.
        QTest::addColumn<Acao>("relatorio");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("classe");
        const Filtro nenhum;
        // Dia11 to Dia10 is reversed by a single day, the smallest reversed range.
        QTest::newRow("análise de usuário")
            << Acao([] { TSaidaVolume::RelatorioAnaliseUsuario(0, Dia11, Dia10); }) << RecusaDatas << "TSaidaVolume";
        QTest::newRow("indicador por dia")
            << Acao([nenhum] { TSaidaVolume::IndicadorSeparacao(Dia11, Dia10, 0, nenhum); }) << RecusaDatas
            << "TSaidaVolume";
        QTest::newRow("indicador sintético")
            << Acao([nenhum] { TSaidaVolume::IndSepCxFechSintetico(Dia11, Dia10, 0, nenhum); }) << RecusaDatas
            << "TSaidaVolume";
        QTest::newRow("indicador analítico")
            << Acao([nenhum] { TSaidaVolume::IndAnaliticoSep(Dia11, Dia10, 0, nenhum); }) << RecusaDatas
            << "TSaidaVolume";
        // TCaixa refuses with the same text, logged under its own class name.
        QTest::newRow("caixas") << Acao([] { TCaixa::RelCaixaSitRotaCli(Dia11, Dia10, 0, 0, 0); }) << RecusaDatas
                                << "TCaixa";
        // A missing start or end date gets its own message, separate from the one for a reversed
        // range.
        QTest::newRow("sem data inicial")
            << Acao([nenhum] { TSaidaVolume::IndSeparacaoSintetico(QDate(), Dia10, 0, nenhum); })
            << "Data Inicial inválida!"
            << "TSaidaVolume";
        QTest::newRow("sem data final") << Acao([] { TSaidaVolume::RelatorioAnaliseUsuario(0, Dia10, QDate()); })
                                        << "Data Final inválida!"
                                        << "TSaidaVolume";
        // IndicadorRota takes a single day, and an invalid day is reported as a missing start
        // date.
        QTest::newRow("sem o dia") << Acao([] { TSaidaVolume::IndicadorRota(QDate()); }) << "Data Inicial inválida!"
                                   << "TSaidaVolume";
    }
    void periodos()
    {
        QFETCH(Acao, relatorio);
        QFETCH(QString, mensagem);
        QFETCH(QString, classe);
        // The log excerpt is created before mensagemDe runs the report.
        const TTrechoDoLog log;
        QCOMPARE(mensagemDe(relatorio), mensagem);
        // Only the text before \r is searched for, because the expected log line is built from the
        // message's first line alone.
        QVERIFY(log.contem(QStringLiteral("[ERROR] [%1] %2").arg(classe, mensagem.section(u'\r', 0, 0))));
    }
};

// Generates main with a non-GUI application object, running each private slot in order with its
// _data table.
QTEST_GUILESS_MAIN(TstDbRelatoriosVolume)
#include "tst_db_relatoriosvolume.moc"
