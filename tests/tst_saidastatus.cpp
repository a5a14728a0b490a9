#include "uTSaida.h"

#include <QTest>

// The order status that the statuses of its volumes give it.
class TstSaidaStatus : public QObject
{
    Q_OBJECT

private slots:
    void derivar_data()
    {
        QTest::addColumn<int>("minimo");
        QTest::addColumn<int>("maximo");
        QTest::addColumn<bool>("reconferencia");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("atual");
        QTest::addColumn<int>("esperado");

        QTest::newRow("sem volumes") << 0 << 0 << false << 2 << 3 << 1;
        QTest::newRow("sem volumes, tipo 1") << 0 << 0 << false << 1 << 6 << 1;
        QTest::newRow("processados, normal") << 1 << 1 << false << 1 << 3 << 1;
        QTest::newRow("processados, cross docking") << 1 << 1 << false << 2 << 1 << 2;
        QTest::newRow("processado e separado, cross docking") << 1 << 4 << false << 2 << 1 << 2;
        QTest::newRow("processados, tipo 3 mantém") << 1 << 1 << false << 3 << 4 << 4;
        QTest::newRow("todos impressos") << 2 << 2 << false << 1 << 1 << 2;
        QTest::newRow("impresso e conferido") << 2 << 5 << false << 2 << 1 << 3;
        QTest::newRow("impresso e cancelado") << 2 << 11 << false << 2 << 1 << 3;
        QTest::newRow("em separação") << 3 << 3 << false << 2 << 2 << 3;
        QTest::newRow("separado") << 4 << 6 << false << 2 << 2 << 3;
        QTest::newRow("em conferência") << 5 << 5 << false << 1 << 2 << 3;
        QTest::newRow("conferidos") << 6 << 6 << false << 2 << 2 << 3;
        QTest::newRow("em expedição") << 7 << 7 << false << 2 << 3 << 4;
        QTest::newRow("em expedição e carregado") << 7 << 8 << false << 2 << 3 << 4;
        QTest::newRow("em expedição com reconferência mantém") << 7 << 101 << true << 2 << 3 << 3;
        QTest::newRow("em expedição com reconferido mantém") << 7 << 102 << true << 2 << 5 << 5;
        QTest::newRow("carregados") << 8 << 8 << false << 2 << 4 << 5;
        QTest::newRow("em trânsito") << 9 << 10 << false << 2 << 4 << 5;
        QTest::newRow("entregues") << 10 << 10 << false << 1 << 5 << 5;
        QTest::newRow("entregue e cancelado") << 10 << 11 << false << 2 << 5 << 5;
        QTest::newRow("todos cancelados") << 11 << 11 << false << 2 << 3 << 6;
        QTest::newRow("em reconferência") << 101 << 101 << true << 2 << 5 << 3;
        QTest::newRow("reconferido") << 102 << 102 << true << 2 << 5 << 3;
        QTest::newRow("status desconhecido mantém") << 12 << 12 << false << 2 << 3 << 3;
    }

    void derivar()
    {
        QFETCH(int, minimo);
        QFETCH(int, maximo);
        QFETCH(bool, reconferencia);
        QFETCH(int, tipo);
        QFETCH(int, atual);
        QFETCH(int, esperado);
        QCOMPARE(DerivarStatusSaida(TResumoVolumes{minimo, maximo, reconferencia}, tipo, atual), esperado);
    }
};

QTEST_GUILESS_MAIN(TstSaidaStatus)
#include "tst_saidastatus.moc"
