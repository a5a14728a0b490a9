#include "TesteApoio.h"
#include "uDmPrincipal.h"
#include "uModulosDados.h"
#include "uTSaida.h"
#include "uTSaidaVolume.h"

#include <QTest>

// Volumes (cm3) and weights (g) multiplied by quantities pass the range of a
// 32-bit integer long before a load is full: 400 kg times 6 units is already
// 2.4 billion grams. Every listing that multiplies or sums them must give the
// whole number, on every engine (PostgreSQL, like SQL Server, refuses an int
// product that overflows; SQL Server also keeps int through a sum).
//
// On the demo data: product 1090 (6 units a package, 500,000,000 cm3 and
// 400,000,000 g a unit) goes into the closed package of order 5007 (volume 8,
// 6 units) and into the returnable box of order 5001 (volume 1, box type 1 of
// 72,000 cm3 and 1,500 g, 36 units: 6 whole packages).
class TstDbGrandezas : public QObject
{
    Q_OBJECT

    std::unique_ptr<TSessaoBanco> m_sessao;

    static TdmPrincipal &principal() { return dm<TdmPrincipal>(); }

    static TPacoteDados pesquisarSaida(const QString &codigo)
    {
        return TSaida::Pesquisar(codigo, QString(), QString(), QString(), QString(), QString(), QString(), QString(),
                                 QString(), QString(), QString(), QString());
    }

    static int linhaDoProduto(const TPacoteDados &dados, qint64 produto)
    {
        for (int i = 0; i < dados.quantidadeLinhas(); ++i) {
            if (dados.linha(i).inteiro64(u"cdProduto") == produto)
                return i;
        }
        return -1;
    }

private slots:
    void initTestCase()
    {
        m_sessao = std::make_unique<TSessaoBanco>(TBancoTeste::Conteudo::Demo);
        principal().ExecuteSql(QStringLiteral(
            "insert into tbProduto (cdProduto, nmProduto, Embalagem, Altura, Largura, Comprimento, Volume, Peso, "
            "Liquido, EstoqueMinimo, EstoqueMaximo, ValidadeMinimaEntrada, ValidadeMinimaSaida, cdEndereco, "
            "cdProdutoControle, cdFabricante) values (1090, 'Gerador Industrial', 6, 500, 1000, 1000, 500000000, "
            "400000000, 0, 0, 0, 0, 0, null, 0, 1)"));
        principal().ExecuteSql(QStringLiteral(
            "insert into tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) values (5007, 1090, 6, 6)"));
        principal().ExecuteSql(QStringLiteral("insert into tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, "
                                              "qtAtendida, qtEmbalagem, QtCorte) values (8, 1090, 6, 6, 6, 0)"));
        principal().ExecuteSql(QStringLiteral(
            "insert into tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) values (5001, 1090, 36, 6)"));
        principal().ExecuteSql(QStringLiteral("insert into tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, "
                                              "qtAtendida, qtEmbalagem, QtCorte) values (1, 1090, 36, 36, 6, 0)"));
    }
    void cleanupTestCase() { m_sessao.reset(); }

    void itensDaSaida()
    {
        const TPacoteDados itens = TSaida::PegarSaida(5007)->ListarItens();
        const int linha = linhaDoProduto(itens, 1090);
        QVERIFY(linha >= 0);
        QCOMPARE(itens.linha(linha).inteiro64(u"Volume"), Q_INT64_C(3000000000));
        QCOMPARE(itens.linha(linha).decimal(u"Peso"), 2400000.0);
    }

    void volumesDaSaida()
    {
        const TPacoteDados volumes = TSaida::ListarVolumes(5007);
        QCOMPARE(volumes.quantidadeLinhas(), 1);
        QCOMPARE(volumes.linha(0).decimal(u"Peso"), 2400000.0);
    }

    void pesquisaDeSaidas_data()
    {
        QTest::addColumn<QString>("saida");
        QTest::addColumn<double>("metrosCubicos");
        QTest::addColumn<double>("quilos");
        // Closed package: the largest package (6 x 500,000,000 cm3); the
        // packages' weight, 6 x 400 t plus the 6 x 5 kg of product 1001.
        QTest::newRow("caixa fechada") << "5007" << 3000.0 << 2400030.0;
        // Returnable box: its own 72,000 cm3; its 1.5 kg plus 6 packages of 400 t.
        QTest::newRow("caixa retornável") << "5001" << 0.072 << 2400001.5;
    }
    void pesquisaDeSaidas()
    {
        QFETCH(QString, saida);
        const TPacoteDados achadas = pesquisarSaida(saida);
        QCOMPARE(achadas.quantidadeLinhas(), 1);
        QTEST(achadas.linha(0).decimal(u"Volume"), "metrosCubicos");
        QTEST(achadas.linha(0).decimal(u"Peso"), "quilos");
        QTEST(achadas.linha(0).decimal(u"PesoCliente"), "quilos");
    }

    void itensDoVolume()
    {
        const TPacoteDados itens = TSaidaVolume::PegarVolume(QStringLiteral("8"))->ListarItens();
        const int linha = linhaDoProduto(itens, 1090);
        QVERIFY(linha >= 0);
        QCOMPARE(itens.linha(linha).inteiro64(u"Peso"), Q_INT64_C(2400000000));
    }
};

QTEST_GUILESS_MAIN(TstDbGrandezas)
#include "tst_db_grandezas.moc"
