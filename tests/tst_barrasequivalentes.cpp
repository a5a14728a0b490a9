#include "uDmProduto.h"

#include <QSet>
#include <QTest>

// The texts a barcode lookup seeks when leading zeros do not count: every one
// of them, and no other stored text, equals the text read once leading zeros
// are cut from both sides.
class TstBarrasEquivalentes : public QObject
{
    Q_OBJECT

    static constexpr int Largura = TdmProduto::LarguraCodigoBarras;

    static QString semZeros(const QString &texto)
    {
        qsizetype i = 0;
        while (i < texto.size() && texto.at(i) == u'0')
            ++i;
        return texto.mid(i);
    }

private slots:
    void formas_data()
    {
        QTest::addColumn<QString>("lido");
        QTest::addColumn<QString>("primeira"); // the text itself, when it fits the column
        QTest::addColumn<QString>("segunda");
        QTest::addColumn<int>("quantidade"); // 0: the lookup finds nothing by barcode

        QTest::newRow("sem zeros") << "7896004000015"
                                   << "7896004000015"
                                   << "07896004000015" << Largura - 12;
        QTest::newRow("com zeros") << "0007896004000015"
                                   << "0007896004000015"
                                   << "7896004000015" << Largura - 12;
        QTest::newRow("um zero") << "07896004000015"
                                 << "07896004000015"
                                 << "7896004000015" << Largura - 12;
        QTest::newRow("um dígito") << "5"
                                   << "5"
                                   << "05" << Largura;
        QTest::newRow("só zeros") << "0000"
                                  << ""
                                  << "" << 0;
        QTest::newRow("um zero só") << "0"
                                    << ""
                                    << "" << 0;
        QTest::newRow("vazio") << ""
                               << ""
                               << "" << 0;
        QTest::newRow("brancos") << "   "
                                 << ""
                                 << "" << 0;
        QTest::newRow("brancos no meio e nas pontas") << " 07 89 "
                                                      << "0789"
                                                      << "789" << Largura - 2;
        QTest::newRow("letras") << "0ABC-1"
                                << "0ABC-1"
                                << "ABC-1" << Largura - 4;
        QTest::newRow("na largura da coluna") << QString(Largura, u'7') << QString(Largura, u'7') << "" << 1;
        QTest::newRow("maior que a coluna") << QString(Largura + 1, u'7') << ""
                                            << "" << 0;
        // Too long as read, but its digits fit: only the stored forms that fit.
        QTest::newRow("zeros além da coluna") << QString(Largura, u'0') + "789"
                                              << "789"
                                              << "0789" << Largura - 2;
    }
    void formas()
    {
        QFETCH(QString, lido);
        QFETCH(QString, primeira);
        QFETCH(QString, segunda);
        QFETCH(int, quantidade);
        const QStringList formas = TdmProduto::CodigosBarrasEquivalentes(lido);
        QCOMPARE(formas.size(), quantidade);
        if (quantidade == 0)
            return;
        QCOMPARE(formas.at(0), primeira);
        if (quantidade > 1)
            QCOMPARE(formas.at(1), segunda);
        QCOMPARE(QSet<QString>(formas.cbegin(), formas.cend()).size(), formas.size());
        const QString significativo = semZeros(formas.at(0));
        for (const QString &forma : formas) {
            QVERIFY2(forma.size() <= Largura, qPrintable(forma));
            QCOMPARE(semZeros(forma), significativo);
        }
        // Every width from the text without zeros up to the column's.
        QCOMPARE(formas.size(), Largura - significativo.size() + 1);
    }

    // Every placeholder gets a text, the forms repeated after the last one;
    // with nothing to seek every one stays null and matches nothing.
    void parametrosPreenchidos()
    {
        QStringList marcadores;
        for (int i = 0; i < Largura; ++i)
            marcadores << QStringLiteral(":pEAN%1").arg(i);
        const TComando modelo(QStringLiteral("select 1 where nmEAN in (%1)").arg(marcadores.join(u',')));

        const TComando comando = TdmProduto::ComCodigosBarras(modelo, QStringLiteral("0789"));
        const QStringList formas = TdmProduto::CodigosBarrasEquivalentes(QStringLiteral("0789"));
        QCOMPARE(comando.valores().size(), Largura);
        for (int i = 0; i < Largura; ++i)
            QCOMPARE(comando.valores().at(i).toString(), formas.at(i % formas.size()));

        const TComando vazio = TdmProduto::ComCodigosBarras(modelo, QStringLiteral("000"));
        for (const QVariant &valor : vazio.valores())
            QVERIFY(valor.isNull());
    }
};

QTEST_GUILESS_MAIN(TstBarrasEquivalentes)
#include "tst_barrasequivalentes.moc"
