#include "LogDeTeste.h"
#include "TesteApoio.h"
#include "uDmPrincipal.h"
#include "uModulosDados.h"
#include "uTSaida.h"

#include <QTest>

namespace {

// Two small worlds, each where a naive query would be wrong.
//
// The year (orders by date, client, status; volumes with their lines
// requested/served):
//   7201 2025-12-31 23:59:59 101 5  8201 1001 10/10
//   7202 2026-01-01 00:00    101 5  8202 1001 6/6, 8203 1002 4/3
//   7203 2026-01-15 12:00    102 6  cancelled: 8204 (11) 1001 5/5
//   7204 2026-01-31 23:59:59 102 3  8205 (4) 1001 2/2, 8206 (11) 1002 7/7
//   7205 2026-12-31 23:59:59 103 1  no volumes
//   7206 2027-01-01 00:00    101 1  no volumes
//
// The stock of order 7301 (products: 2001 "A Doze" 12 per package, 2002
// "B Seis" 6, 2003 "C Unidade" 1, 2004 "D Sem Estoque" 10). Addresses 1
// "01010101" picking, 2 "02010101" pallet, 3 "03010101" blocked, 4 the
// waiting area "99999999". Lots 21, 22 of 2001; 23 of 2002; 24 of 2003.
//   2001 lot 21 at 2: 30, 6 reserved by volume 8302 of another order, 12
//        still to collect by replenishment 1 (under way, status 2);
//   2001 lot 21 at 1: 10, 4 reserved by the order's own volume 8301;
//        replenishment 2 (finished) would collect 10, replenishment 3
//        (under way) collected all it asked;
//   2001 lot 22 at 3 (blocked): 100;
//   2001 lot 22 at 1: 5, 8 reserved by picking (area 7) for volume 8302;
//   2001 lot 22 in the waiting area: 15, 4 still to collect there by
//        replenishment 3;
//   2002 lot 23 at 2: 12; 2003 lot 24 at 1: 3; 2004 none.
// Order 7301 requests 2001 x40, 2002 x12, 2003 x5, 2004 x20. Orders 7301
// (volume 8301 serving 4 of 2001) and 7302 (8302 serving 14) are of June
// 2026.
const char *const Fixture[] = {
    "insert into tbCliente (cdCliente, nmCliente, cdRota) values (101, 'Loja Um', null), (102, 'Loja Dois', null), "
    "(103, 'Loja Tres', null)",
    "insert into tbProduto (cdProduto, nmProduto, Embalagem) values (1001, 'Produto A', 6), "
    "(1002, 'Produto B', 12), (2001, 'A Doze', 12), (2002, 'B Seis', 6), (2003, 'C Unidade', 1), "
    "(2004, 'D Sem Estoque', 10)",
    "insert into tbSaida (cdSaida, dtSaida, nrDocumento, cdCliente, cdSaidaTipo, cdSaidaStatus) values "
    "(7201, '2025-12-31 23:59:59.000', 'P7201', 101, 2, 5), (7202, '2026-01-01 00:00:00.000', 'P7202', 101, 2, 5), "
    "(7203, '2026-01-15 12:00:00.000', 'P7203', 102, 2, 6), (7204, '2026-01-31 23:59:59.000', 'P7204', 102, 2, 3), "
    "(7205, '2026-12-31 23:59:59.000', 'P7205', 103, 2, 1), (7206, '2027-01-01 00:00:00.000', 'P7206', 101, 2, 1), "
    "(7301, '2026-06-01 08:00:00.000', 'P7301', 101, 1, 1), (7302, '2026-06-01 08:00:00.000', 'P7302', 102, 1, 3)",
    "insert into tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) values "
    "(7201, 1001, 10, 6), (7202, 1001, 6, 6), (7202, 1002, 4, 12), (7203, 1001, 5, 6), (7204, 1001, 2, 6), "
    "(7204, 1002, 7, 12), (7205, 1001, 6, 6), (7206, 1001, 6, 6), "
    "(7301, 2001, 40, 12), (7301, 2002, 12, 6), (7301, 2003, 5, 1), (7301, 2004, 20, 10), (7302, 2001, 14, 12)",
    "insert into tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus) values "
    "(8201, 7201, 1, 1, 9), (8202, 7202, 1, 1, 10), (8203, 7202, 2, 1, 10), (8204, 7203, 1, 1, 11), "
    "(8205, 7204, 1, 1, 4), (8206, 7204, 2, 1, 11), (8301, 7301, 1, 0, 3), (8302, 7302, 1, 0, 3)",
    "insert into tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem) values "
    "(8201, 1001, 10, 10, 6), (8202, 1001, 6, 6, 6), (8203, 1002, 4, 3, 12), (8204, 1001, 5, 5, 6), "
    "(8205, 1001, 2, 2, 6), (8206, 1002, 7, 7, 12), (8301, 2001, 4, 4, 12), (8302, 2001, 14, 14, 12)",
    "insert into tbEndereco (cdEndereco, nmEndereco, cdEnderecoSetor, cdEnderecoTipo, Status) values "
    "(1, '01010101', 1, 1, 0), (2, '02010101', 1, 2, null), (3, '03010101', 1, 2, 1), (4, '99999999', 99, 2, 0)",
    "insert into tbLote (cdLote, cdProduto, nmLote) values (21, 2001, 'L21'), (22, 2001, 'L22'), "
    "(23, 2002, 'L23'), (24, 2003, 'L24')",
    "insert into tbEstoqueProducao (cdEndereco, cdLote, qtLote) values (2, 21, 30), (1, 21, 10), (3, 22, 100), "
    "(1, 22, 5), (2, 23, 12), (1, 24, 3)",
    "insert into tbEstoqueEspera (cdLote, qtLote) values (22, 15)",
    "insert into tbEstoqueReserva (cdUsuario, cdEstoqueTipo, cdEndereco, cdLote, cdReservaMotivo, cdRegistro, "
    "qtReservada) values (null, 4, 2, 21, 1, 8302, 6), (null, 4, 1, 21, 1, 8301, 4), (null, 7, 1, 22, 1, 8302, 8)",
    "insert into tbReposicao (cdReposicao, cdReposicaoStatus) values (1, 2), (2, 3), (3, 1)",
    "insert into TbReposicaoColeta (CdReposicao, CdEndereco, CdLote, QtRepo, QtAtendida) values "
    "(1, 2, 21, 12, 0), (2, 1, 21, 10, 0), (3, 1, 21, 5, 5), (3, 4, 22, 6, 2)",
    "insert into tbParametro (cdParametro, nmParametro, vlParametro) values "
    "(8, 'saiBuscarAreaEspera', '0'), (9, 'saiDesconsiderarReposicao', '0')",
};

// The rows of a packet, each as its columns' texts joined by ":", the rows
// joined by ","; a null percentage is empty.
QString linhas(const TPacoteDados &dados, const QStringList &colunas)
{
    QStringList resultado;
    for (int i = 0; i < dados.quantidadeLinhas(); ++i) {
        QStringList valores;
        for (const QString &coluna : colunas) {
            if (coluna != u"Atendimento")
                valores << dados.linha(i).texto(coluna);
            else if (!dados.linha(i).nulo(coluna))
                valores << QString::number(dados.linha(i).decimal(coluna), 'f', 2);
            else
                valores << QString();
        }
        resultado << valores.join(u':');
    }
    return resultado.join(u',');
}

// Twelve months, the given ones with their values and the others empty.
QString meses(const QMap<int, QString> &comDados)
{
    QStringList todos;
    for (int mes = 1; mes <= 12; ++mes)
        todos << QString::number(mes) + u':' + comDados.value(mes, QStringLiteral("0:0:0:0:0:0:"));
    return todos.join(u',');
}

void parametro(const QString &nome, const QString &valor)
{
    dm<TdmPrincipal>().ExecuteSql(QStringLiteral("update tbParametro set vlParametro = :v where nmParametro = :n"),
                                  {valor, nome});
}

} // namespace

// The year's order dashboard and the allocation of an order's requested
// products into closed and fractional boxes, on the backend named by
// KESTRA_TEST_UDL.
class TstDbPainelSaida : public QObject
{
    Q_OBJECT

    std::unique_ptr<TSessaoBanco> m_sessao;

private slots:
    void initTestCase()
    {
        m_sessao = std::make_unique<TSessaoBanco>(TBancoTeste::Conteudo::Esquema);
        for (const char *comando : Fixture)
            dm<TdmPrincipal>().ExecuteSql(QString::fromUtf8(comando));
    }
    void cleanupTestCase() { m_sessao.reset(); }

    // ------------------------------------------------------------ the year

    // Every month once; the last second of December stays in its year and
    // the first of January in its own; cancelled orders and volumes never
    // count; an order without volumes does.
    void dashboardAnual_data()
    {
        QTest::addColumn<int>("ano");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("2025, só dezembro") << 2025 << meses({{12, QStringLiteral("1:1:1:1:10:10:100.00")}});
        QTest::newRow("2026, janeiro de ponta a ponta e o último segundo")
            << 2026
            << meses({{1, QStringLiteral("2:2:3:3:12:11:91.67")},
                      {6, QStringLiteral("2:2:2:2:18:18:100.00")},
                      {12, QStringLiteral("1:1:0:0:0:0:")}});
        QTest::newRow("2027, o primeiro segundo") << 2027 << meses({{1, QStringLiteral("1:1:0:0:0:0:")}});
        QTest::newRow("ano sem saídas") << 2024 << meses({});
    }
    void dashboardAnual()
    {
        QFETCH(int, ano);
        QTEST(linhas(TSaida::DhsSaidaAnual(ano),
                     {QStringLiteral("nrMes"), QStringLiteral("qtSaidas"), QStringLiteral("qtClientes"),
                      QStringLiteral("qtVolumes"), QStringLiteral("qtItens"), QStringLiteral("qtSolicitada"),
                      QStringLiteral("qtAtendida"), QStringLiteral("Atendimento")}),
              "esperado");
    }

    void anoInvalido_data()
    {
        QTest::addColumn<int>("ano");
        QTest::newRow("zero") << 0;
        QTest::newRow("antes do datetime") << 1752;
        QTest::newRow("sem ano seguinte") << 9999;
    }
    void anoInvalido()
    {
        QFETCH(int, ano);
        const TTrechoDoLog log;
        QCOMPARE(mensagemDe([ano] { TSaida::DhsSaidaAnual(ano); }), QStringLiteral("Ano inválido!"));
        QVERIFY(log.contem(QStringLiteral("[ERROR] [TSaida] Ano inválido!")));
    }

    // ------------------------------------------------------------ boxes

    // Whole packages are counted position by position; a blocked address,
    // another order's reservations, an over-reserved position and the units
    // replenishments under way still have to collect reduce what is free;
    // the order's own reservations, a finished replenishment and one already
    // collected do not. What closed packages cannot serve goes to fractional
    // boxes.
    void caixas_data()
    {
        QTest::addColumn<QString>("espera");
        QTest::addColumn<QString>("desconsiderarReposicao");
        QTest::addColumn<QString>("fechadas");
        QTest::addColumn<QString>("fracionadas");
        const QString seis = QStringLiteral("2002:6:12:2:2:2:12");
        const QString semEstoque = QStringLiteral("2004:10:20:2:0:0:0");
        const QString unidades = QStringLiteral("2003:5:5:3:3:2,2004:20:20:0:0:20");
        QTest::newRow("sem área de espera, reposição desconsiderada")
            << "0"
            << "1" << QStringLiteral("2001:12:40:3:2:2:24,%1,%2").arg(seis, semEstoque)
            << QStringLiteral("2001:40:16:10:10:6,%1").arg(unidades);
        QTest::newRow("com área de espera, reposição desconsiderada")
            << "1"
            << "1" << QStringLiteral("2001:12:40:3:3:3:36,%1,%2").arg(seis, semEstoque)
            << QStringLiteral("2001:40:4:13:4:0,%1").arg(unidades);
        QTest::newRow("sem área de espera, reposição em curso")
            << "0"
            << "0" << QStringLiteral("2001:12:40:3:1:1:12,%1,%2").arg(seis, semEstoque)
            << QStringLiteral("2001:40:28:10:10:18,%1").arg(unidades);
        QTest::newRow("com área de espera, reposição em curso também nela")
            << "1"
            << "0" << QStringLiteral("2001:12:40:3:1:1:12,%1,%2").arg(seis, semEstoque)
            << QStringLiteral("2001:40:28:21:21:7,%1").arg(unidades);
    }
    void caixas()
    {
        QFETCH(QString, espera);
        QFETCH(QString, desconsiderarReposicao);
        parametro(QStringLiteral("saiBuscarAreaEspera"), espera);
        parametro(QStringLiteral("saiDesconsiderarReposicao"), desconsiderarReposicao);
        const TSaida saida(7301);
        QTEST(linhas(saida.ListarCaixaFechada(),
                     {QStringLiteral("cdProduto"), QStringLiteral("Embalagem"), QStringLiteral("qtSolicitada"),
                      QStringLiteral("qtCaixasSolicitadas"), QStringLiteral("qtCaixasDisponiveis"),
                      QStringLiteral("qtCaixas"), QStringLiteral("qtAtendida")}),
              "fechadas");
        QTEST(linhas(saida.ListarCaixaFracionada(),
                     {QStringLiteral("cdProduto"), QStringLiteral("qtSolicitada"), QStringLiteral("qtFracionada"),
                      QStringLiteral("qtLivre"), QStringLiteral("qtAtendida"), QStringLiteral("qtFalta")}),
              "fracionadas");
    }

    // Another order sees the same stock with its own reservations free: its
    // 6 at the pallet address and 8 (over-reserved) at the picking address.
    void reservasDaPropriaSaida()
    {
        parametro(QStringLiteral("saiBuscarAreaEspera"), QStringLiteral("0"));
        parametro(QStringLiteral("saiDesconsiderarReposicao"), QStringLiteral("1"));
        const TSaida outra(7302);
        QCOMPARE(linhas(outra.ListarCaixaFechada(), {QStringLiteral("cdProduto"), QStringLiteral("qtCaixasDisponiveis"),
                                                     QStringLiteral("qtCaixas")}),
                 QStringLiteral("2001:2:1"));
        QCOMPARE(linhas(outra.ListarCaixaFracionada(), {QStringLiteral("cdProduto"), QStringLiteral("qtFracionada"),
                                                        QStringLiteral("qtLivre"), QStringLiteral("qtAtendida")}),
                 QStringLiteral("2001:2:29:2"));
    }
};

QTEST_GUILESS_MAIN(TstDbPainelSaida)
#include "tst_db_painelsaida.moc"
