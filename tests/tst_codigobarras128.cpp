/*
 * Checks the Code 128 encoder against hand-computed character values, its width table, its module
 * string and its drawing. A TCodigoBarras128 is built from the data text. Simbolos gives the
 * character values, Modulos gives the string of bar (1) and space (0) modules, QuantidadeModulos
 * gives that string's length, Larguras gives the widths of one value, and Desenhar paints the
 * modules into a rectangle. Input the encoder cannot take makes the constructor throw Erro.
 */
#include "uCodigoBarras128.h"
#include "uErro.h"

#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTest>

// The Code 128 symbols of the label and report barcodes.
class TstCodigoBarras128 : public QObject
{
    Q_OBJECT

private slots:
    // Character values written by hand from the code sets: start, data, check
    // (the weighted sum modulo 103), stop.
    void simbolos_data()
    {
        QTest::addColumn<QString>("dados");
        QTest::addColumn<QList<int>>("simbolos");
        // Code B values are the character code minus 32, so 'P' is 48 and '1' is 17.
        QTest::newRow("texto em B") << "PJJ123C" << QList<int>{104, 48, 42, 42, 17, 18, 19, 35, 55, 106};
        QTest::newRow("código do volume") << "000000011" << QList<int>{105, 0, 0, 0, 1, 100, 17, 93, 106};
        QTest::newRow("dez dígitos") << "1234567890" << QList<int>{105, 12, 34, 56, 78, 90, 85, 106};
        // Worked check for "5010.1": 105 + 50·1 + 10·2 + 100·3 + 14·4 + 17·5 = 616, and 616 mod
        // 103 = 101.
        QTest::newRow("código da etiqueta") << "5010.1" << QList<int>{105, 50, 10, 100, 14, 17, 101, 106};
        QTest::newRow("dois dígitos") << "12" << QList<int>{105, 12, 14, 106};
        // Three digits stay in code B: 104 + 17·1 + 18·2 + 19·3 = 214, and 214 mod 103 = 8.
        QTest::newRow("três dígitos") << "123" << QList<int>{104, 17, 18, 19, 8, 106};
        // An odd digit run at the start is packed in pairs under start C, and the last digit
        // follows a switch to B (100).
        QTest::newRow("ímpar no início") << "1234567" << QList<int>{105, 12, 34, 56, 100, 23, 44, 106};
        QTest::newRow("dígitos no meio") << "A1234B" << QList<int>{104, 33, 99, 12, 34, 100, 34, 78, 106};
        // With an odd run in the middle, the first digit stays in B and only the pairs that remain
        // go to C after 99.
        QTest::newRow("ímpar no meio") << "A12345" << QList<int>{104, 33, 17, 99, 23, 45, 64, 106};
        QTest::newRow("espaço e til") << "a b~" << QList<int>{104, 65, 0, 66, 94, 22, 106};
    }
    void simbolos()
    {
        QFETCH(QString, dados);
        QFETCH(QList<int>, simbolos);
        const TCodigoBarras128 codigo(dados);
        QCOMPARE(codigo.Simbolos(), simbolos);
        // For every row, the module string must be exactly as long as the count the encoder
        // reports.
        QCOMPARE(codigo.Modulos().size(), qsizetype(codigo.QuantidadeModulos()));
    }

    void modulos()
    {
        // Start C, "12", check 14, stop with its closing bar.
        QCOMPARE(TCodigoBarras128(QStringLiteral("12")).Modulos(), QStringLiteral("11010011100"
                                                                                  "10110011100"
                                                                                  "10011001110"
                                                                                  "1100011101011"));
    }

    // Every character is three bars and three spaces over 11 modules (the stop
    // four bars over 13), and no two characters look alike.
    void tabela()
    {
        QSet<QString> vistos;
        for (int valor = 0; valor <= TCodigoBarras128::Parada; ++valor) {
            const QString larguras = TCodigoBarras128::Larguras(valor);
            const bool parada = valor == TCodigoBarras128::Parada;
            // A stop pattern has seven widths and every other character has six, each width from 1
            // to 4.
            QCOMPARE(larguras.size(), parada ? 7 : 6);
            int soma = 0;
            for (const QChar c : larguras) {
                QVERIFY(c >= u'1' && c <= u'4');
                soma += c.unicode() - u'0';
            }
            QCOMPARE(soma, parada ? 13 : 11);
            vistos.insert(larguras);
        }
        // 107 distinct patterns for values 0 to Parada, with value 107 already empty, means Parada
        // is 106 and no two characters collide.
        QCOMPARE(vistos.size(), 107);
        QVERIFY(TCodigoBarras128::Larguras(107).isEmpty());
    }

    void recusa_data()
    {
        QTest::addColumn<QString>("dados");
        QTest::newRow("vazio") << "";
        QTest::newRow("acento") << "AÇÃO";
        QTest::newRow("controle") << "A\tB";
    }
    void recusa()
    {
        QFETCH(QString, dados);
        QVERIFY_THROWS_EXCEPTION(Erro, TCodigoBarras128 codigo(dados));
    }

    // The drawn bars, read back from the picture module by module, are the symbol.
    void desenho()
    {
        const TCodigoBarras128 codigo(QStringLiteral("000001234"));
        // Three pixels per module make the drawing exact. The read loop samples the middle pixel
        // of each module, at x = 11, 14, and so on, away from its edges.
        const int largura = codigo.QuantidadeModulos() * 3;
        QImage imagem(largura + 20, 40, QImage::Format_RGB32);
        imagem.fill(Qt::white);
        {
            QPainter pintor(&imagem);
            codigo.Desenhar(pintor, QRectF(10, 5, largura, 30));
        }
        // Row 20 lies inside the drawn rectangle, which spans y 5 to 35.
        QString lido;
        for (int x = 10 + 1; x < 10 + largura; x += 3)
            lido += qGray(imagem.pixel(x, 20)) < 128 ? u'1' : u'0';
        QCOMPARE(lido, codigo.Modulos());
        // The ten-pixel margins on both sides must stay white, so nothing is drawn outside the
        // rectangle.
        QCOMPARE(qGray(imagem.pixel(5, 20)), 255);
        QCOMPARE(qGray(imagem.pixel(largura + 15, 20)), 255);
    }
};

// QTEST_MAIN creates the application object that the painting test draws under.
QTEST_MAIN(TstCodigoBarras128)
#include "tst_codigobarras128.moc"
