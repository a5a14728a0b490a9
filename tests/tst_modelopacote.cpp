#include "uErro.h"
#include "uGradeMarca.h"
#include "uModeloPacote.h"

#include <QBrush>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

namespace {

// Order items as a report window lists them, in the packet's order.
TPacoteDados pacoteItens()
{
    TPacoteDados pacote({{QStringLiteral("cdProduto"), TipoCampo::Inteiro64},
                         {QStringLiteral("nmProduto"), TipoCampo::Texto},
                         {QStringLiteral("qtSolicitada"), TipoCampo::Inteiro},
                         {QStringLiteral("qtAtendida"), TipoCampo::Inteiro},
                         {QStringLiteral("Peso"), TipoCampo::Decimal},
                         {QStringLiteral("dtVencimento"), TipoCampo::DataHora}});
    const auto dia = [](int d) { return QDateTime(QDate(2024, 3, d), QTime(8, 0)); };
    pacote.adicionarLinha({qint64(10), QStringLiteral("banana"), 12, 12, 1.5, dia(5)});
    pacote.adicionarLinha({qint64(9), QStringLiteral("Abacate"), 10, 0, 2.25, dia(1)});
    pacote.adicionarLinha({qint64(100), QStringLiteral("Caqui"), 12, 6, QVariant(), QVariant()});
    pacote.adicionarLinha({qint64(2), QStringLiteral("Abacate"), 4, 5, 0.25, dia(3)});
    return pacote;
}

QList<qint64> codigos(const TModeloPacote &modelo)
{
    QList<qint64> lista;
    for (int linha = 0; linha < modelo.QuantidadeLinhas(); ++linha)
        lista.append(modelo.Valor(linha, u"cdProduto").toLongLong());
    return lista;
}

TModeloPacote::FuncaoCalculada eficiencia()
{
    return [](const TPacoteDados::Linha &linha) -> QVariant {
        if (linha.inteiro(u"qtSolicitada") < 1)
            return 100.0;
        return linha.inteiro(u"qtAtendida") * 100.0 / linha.inteiro(u"qtSolicitada");
    };
}

} // namespace

class TstModeloPacote : public QObject
{
    Q_OBJECT

private slots:
    void ordenarPorColuna_data()
    {
        QTest::addColumn<QString>("inicial");
        QTest::addColumn<QStringList>("cliques");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("A;B clica B") << "A;B" << QStringList{"B"} << "B;A";
        QTest::newRow("clicar de novo mantem") << "A;B" << QStringList{"B", "B"} << "B;A";
        QTest::newRow("clicar a primeira mantem") << "A;B" << QStringList{"A"} << "A;B";
        QTest::newRow("vazia") << "" << QStringList{"A"} << "A";
        QTest::newRow("do fim para o inicio") << "A;B;C" << QStringList{"C"} << "C;A;B";
        QTest::newRow("do meio") << "A;B;C" << QStringList{"B"} << "B;A;C";
        QTest::newRow("nova chave") << "A;B" << QStringList{"C"} << "C;A;B";
        QTest::newRow("lista com brancos") << " A ; B " << QStringList{"B"} << "B;A";
        QTest::newRow("sem diferenca de caixa") << "a;B" << QStringList{"A"} << "A;B";
        QTest::newRow("varios cliques") << "" << QStringList{"A", "B", "C", "A"} << "A;C;B";
    }

    void ordenarPorColuna()
    {
        QFETCH(QString, inicial);
        QFETCH(QStringList, cliques);
        QFETCH(QString, esperado);
        TModeloPacote modelo;
        modelo.Carregar(TPacoteDados({{QStringLiteral("A"), TipoCampo::Inteiro},
                                      {QStringLiteral("B"), TipoCampo::Inteiro},
                                      {QStringLiteral("C"), TipoCampo::Inteiro}}));
        modelo.DefinirOrdenacao(inicial);
        for (const QString &campo : std::as_const(cliques))
            modelo.OrdenarPorColuna(campo);
        QCOMPARE(modelo.Ordenacao(), esperado);
    }

    void ordenarPorCampoQueNaoExisteFalha()
    {
        TModeloPacote modelo;
        modelo.Carregar(pacoteItens());
        QVERIFY_THROWS_EXCEPTION(Erro, modelo.OrdenarPorColuna(QStringLiteral("nmProdutoo")));
        QCOMPARE(modelo.Ordenacao(), QString());
    }

    void linhasOrdenadas_data()
    {
        QTest::addColumn<QString>("ordenacao");
        QTest::addColumn<QList<qint64>>("esperado");
        QTest::newRow("pacote") << "" << QList<qint64>{10, 9, 100, 2};
        QTest::newRow("numero, nao texto") << "cdProduto" << QList<qint64>{2, 9, 10, 100};
        QTest::newRow("texto sem caixa, estavel") << "nmProduto" << QList<qint64>{9, 2, 10, 100};
        QTest::newRow("duas chaves") << "nmProduto;cdProduto" << QList<qint64>{2, 9, 10, 100};
        QTest::newRow("vazio primeiro") << "Peso" << QList<qint64>{100, 2, 10, 9};
        QTest::newRow("data, vazia primeiro") << "dtVencimento" << QList<qint64>{100, 9, 2, 10};
        QTest::newRow("empate segue a segunda") << "qtSolicitada;nmProduto" << QList<qint64>{2, 9, 10, 100};
        QTest::newRow("campo calculado") << "Eficiencia;cdProduto" << QList<qint64>{9, 100, 10, 2};
    }

    void linhasOrdenadas()
    {
        QFETCH(QString, ordenacao);
        QFETCH(QList<qint64>, esperado);
        TModeloPacote modelo;
        modelo.AdicionarCampoCalculado(QStringLiteral("Eficiencia"), TipoCampo::Decimal, eficiencia());
        modelo.Carregar(pacoteItens());
        modelo.DefinirOrdenacao(ordenacao);
        QCOMPARE(codigos(modelo), esperado);
    }

    void cliqueNoTituloReordena()
    {
        TModeloPacote modelo;
        modelo.Carregar(pacoteItens());
        modelo.DefinirOrdenacao(QStringLiteral("cdProduto"));
        modelo.OrdenarPorColuna(QStringLiteral("qtSolicitada"));
        // qtSolicitada first; the earlier key orders the ties (12: 10 before 100).
        QCOMPARE(codigos(modelo), (QList<qint64>{2, 9, 10, 100}));
        QCOMPARE(modelo.Ordenacao(), QStringLiteral("qtSolicitada;cdProduto"));
    }

    void ordenarMantemALinhaAtualDaGrade()
    {
        TModeloPacote modelo;
        modelo.Carregar(pacoteItens());
        const QPersistentModelIndex atual = modelo.index(2, 1); // product 100
        QSignalSpy reinicios(&modelo, &QAbstractItemModel::modelReset);
        modelo.OrdenarPorColuna(QStringLiteral("cdProduto"));
        QCOMPARE(reinicios.count(), 0);
        QVERIFY(atual.isValid());
        QCOMPARE(atual.row(), 3);
        QCOMPARE(atual.column(), 1);
        QCOMPARE(modelo.Valor(atual.row(), u"cdProduto").toLongLong(), 100);
    }

    void filtroETotais()
    {
        TModeloPacote modelo;
        modelo.Carregar(pacoteItens());
        QCOMPARE(modelo.Somar(u"qtSolicitada"), 38.0);
        QCOMPARE(modelo.Somar(u"Peso"), 4.0); // the empty weight counts 0

        modelo.DefinirFiltro([](const TPacoteDados::Linha &linha) { return linha.inteiro(u"qtAtendida") > 0; });
        QVERIFY(modelo.Filtrado());
        QCOMPARE(modelo.rowCount(), 3);
        QCOMPARE(codigos(modelo), (QList<qint64>{10, 100, 2}));
        QCOMPARE(modelo.Somar(u"qtSolicitada"), 28.0);
        QCOMPARE(modelo.Somar(u"qtAtendida"), 23.0);

        modelo.OrdenarPorColuna(QStringLiteral("cdProduto"));
        QCOMPARE(codigos(modelo), (QList<qint64>{2, 10, 100}));

        modelo.RemoverFiltro();
        QCOMPARE(codigos(modelo), (QList<qint64>{2, 9, 10, 100}));
        QCOMPARE(modelo.Somar(u"qtAtendida"), 23.0);
    }

    void campoCalculado()
    {
        TModeloPacote modelo;
        modelo.AdicionarCampoCalculado(QStringLiteral("Eficiencia"), TipoCampo::Decimal, eficiencia());
        modelo.DefinirFormato(QStringLiteral("Eficiencia"), QStringLiteral("###,##0.00"));
        modelo.Carregar(pacoteItens());

        QCOMPARE(modelo.CamposVisiveis().last(), QStringLiteral("Eficiencia"));
        QCOMPARE(modelo.TipoDoCampo(u"eficiencia"), TipoCampo::Decimal);
        QCOMPARE(modelo.Valor(0, u"Eficiencia").toDouble(), 100.0);
        QCOMPARE(modelo.Texto(2, u"Eficiencia"), QStringLiteral("50,00"));
        QCOMPARE(modelo.Texto(3, u"Eficiencia"), QStringLiteral("125,00"));
        QCOMPARE(modelo.Somar(u"Eficiencia"), 275.0);

        // A change of the row computes it again.
        modelo.DefinirValor(1, u"qtAtendida", 5);
        QCOMPARE(modelo.Texto(1, u"Eficiencia"), QStringLiteral("50,00"));
        QVERIFY_THROWS_EXCEPTION(Erro, modelo.DefinirValor(1, u"Eficiencia", 1.0));
    }

    void marca()
    {
        TModeloPacote modelo;
        modelo.AdicionarCampo({QStringLiteral("Ativo"), TipoCampo::Inteiro});
        modelo.Carregar(pacoteItens());
        QVERIFY(modelo.Valor(0, u"Ativo").isNull()); // starts empty, counts as 0

        modelo.AlternarMarca(0, u"Ativo");
        QCOMPARE(modelo.Valor(0, u"Ativo").toInt(), 1);
        modelo.AlternarMarca(0, u"Ativo");
        QCOMPARE(modelo.Valor(0, u"Ativo").toInt(), 0);

        modelo.DefinirValor(1, u"Ativo", 2);
        modelo.AlternarMarca(1, u"Ativo");
        QCOMPARE(modelo.Valor(1, u"Ativo").toInt(), 2); // any other value stays

        modelo.AlternarMarca(-1, u"Ativo"); // no current row: nothing
        modelo.AlternarMarca(99, u"Ativo");

        // Only the list changes: the packet it was loaded from is a copy.
        modelo.AlternarMarca(3, u"Ativo");
        modelo.DefinirFiltro([](const TPacoteDados::Linha &linha) { return linha.inteiro(u"Ativo") == 1; });
        QCOMPARE(codigos(modelo), QList<qint64>{2});

        // A new load starts unmarked.
        modelo.RemoverFiltro();
        modelo.Carregar(pacoteItens());
        QVERIFY(modelo.Valor(3, u"Ativo").isNull());
    }

    void marcaNaListaVazia()
    {
        TModeloPacote modelo;
        modelo.AdicionarCampo({QStringLiteral("Ativo"), TipoCampo::Inteiro});
        modelo.Carregar(TPacoteDados({{QStringLiteral("cdSaida"), TipoCampo::Inteiro64}}));
        modelo.AlternarMarca(0, u"Ativo");
        QCOMPARE(modelo.rowCount(), 0);
    }

    void colunasTitulosEFormatos()
    {
        TModeloPacote modelo;
        modelo.Carregar(pacoteItens());
        modelo.DefinirColunas({QStringLiteral("nmProduto"), QStringLiteral("cdProduto"), QStringLiteral("Peso"),
                               QStringLiteral("dtVencimento")});
        modelo.DefinirRotulo(QStringLiteral("cdProduto"), QStringLiteral("Código"));
        modelo.DefinirFormato(QStringLiteral("Peso"), QStringLiteral("####0.000"));
        modelo.DefinirFormato(QStringLiteral("dtVencimento"), QStringLiteral("dd/mm/yy"));

        QCOMPARE(modelo.columnCount(), 4);
        QCOMPARE(modelo.CamposVisiveis(), (QStringList{"nmProduto", "cdProduto", "Peso", "dtVencimento"}));
        QCOMPARE(modelo.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Código"));
        QCOMPARE(modelo.headerData(0, Qt::Horizontal).toString(), QStringLiteral("nmProduto"));
        QCOMPARE(modelo.headerData(1, Qt::Horizontal, TModeloPacote::PapelCampo).toString(),
                 QStringLiteral("cdProduto"));
        QCOMPARE(modelo.data(modelo.index(0, 2)).toString(), QStringLiteral("1,500"));
        QCOMPARE(modelo.data(modelo.index(0, 3)).toString(), QStringLiteral("05/03/24"));
        QCOMPARE(modelo.data(modelo.index(2, 2)).toString(), QString()); // empty weight
        QCOMPARE(modelo.data(modelo.index(0, 2), Qt::EditRole).toDouble(), 1.5);
        QCOMPARE(Qt::Alignment(modelo.data(modelo.index(0, 1), Qt::TextAlignmentRole).toInt()) & Qt::AlignRight,
                 Qt::AlignRight);

        modelo.DefinirVisivel(QStringLiteral("cdProduto"), false);
        QCOMPARE(modelo.CamposVisiveis(), (QStringList{"nmProduto", "Peso", "dtVencimento"}));
        QCOMPARE(modelo.ColunaDoCampo(u"cdProduto"), -1);
        modelo.DefinirVisivel(QStringLiteral("cdProduto"), true);
        QCOMPARE(modelo.ColunaDoCampo(u"CDPRODUTO"), 1);
    }

    void listaFechada()
    {
        TModeloPacote modelo;
        modelo.DefinirColunas({QStringLiteral("cdSaida"), QStringLiteral("nmCliente")});
        modelo.DefinirRotulo(QStringLiteral("cdSaida"), QStringLiteral("Cód. Saída"));
        QVERIFY(!modelo.Aberto());
        // The grid shows its titles before the first search.
        QCOMPARE(modelo.columnCount(), 2);
        QCOMPARE(modelo.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Cód. Saída"));
        QCOMPARE(modelo.rowCount(), 0);

        modelo.Carregar(pacoteItens());
        QVERIFY(modelo.Aberto());
        QCOMPARE(modelo.columnCount(), 0); // none of the declared fields came
        modelo.Fechar();
        QVERIFY(!modelo.Aberto());
        QCOMPARE(modelo.rowCount(), 0);
    }

    void cores()
    {
        TModeloPacote modelo;
        modelo.Carregar(pacoteItens());
        modelo.DefinirCores([](const TPacoteDados::Linha &linha, const QString &campo) {
            TModeloPacote::TCores cores;
            cores.texto = Qt::black;
            if (linha.inteiro(u"qtAtendida") == 0)
                cores.fundo = QColor(0xFE, 0x81, 0x7A);
            if (campo == u"Peso")
                cores.fundo = QColor(0xD8, 0xD8, 0xD8);
            return cores;
        });
        const int peso = modelo.ColunaDoCampo(u"Peso");
        QCOMPARE(modelo.data(modelo.index(1, 0), Qt::BackgroundRole).value<QBrush>().color(), QColor(0xFE, 0x81, 0x7A));
        QCOMPARE(modelo.data(modelo.index(0, 0), Qt::BackgroundRole), QVariant());
        QCOMPARE(modelo.data(modelo.index(0, peso), Qt::BackgroundRole).value<QBrush>().color(),
                 QColor(0xD8, 0xD8, 0xD8));
        QCOMPARE(modelo.data(modelo.index(0, 0), Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::black));
    }

    void marcaNaGrade()
    {
        TModeloPacote modelo;
        modelo.AdicionarCampo({QStringLiteral("Ativo"), TipoCampo::Inteiro});
        modelo.Carregar(pacoteItens());
        modelo.DefinirColunas({QStringLiteral("Ativo"), QStringLiteral("cdProduto"), QStringLiteral("nmProduto")});

        QTableView grade;
        grade.setModel(&modelo);
        grade.setSelectionBehavior(QAbstractItemView::SelectRows);
        InstalarMarca(&grade, QStringLiteral("Ativo"));
        grade.resize(400, 300);
        grade.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grade));

        // A click on the box cell toggles that row; elsewhere nothing.
        const QRect caixa = grade.visualRect(modelo.index(1, 0));
        QTest::mouseClick(grade.viewport(), Qt::LeftButton, {}, caixa.center());
        QCOMPARE(modelo.Valor(1, u"Ativo").toInt(), 1);
        QTest::mouseClick(grade.viewport(), Qt::LeftButton, {}, grade.visualRect(modelo.index(2, 2)).center());
        QVERIFY(modelo.Valor(2, u"Ativo").isNull());

        // Space toggles the current row, whichever column has the focus.
        grade.setFocus();
        grade.setCurrentIndex(modelo.index(2, 2));
        QTest::keyClick(&grade, Qt::Key_Space);
        QCOMPARE(modelo.Valor(2, u"Ativo").toInt(), 1);
        QTest::keyClick(&grade, Qt::Key_Space);
        QCOMPARE(modelo.Valor(2, u"Ativo").toInt(), 0);

        grade.grab(); // paints every kind of mark cell without failing
    }
};

QTEST_MAIN(TstModeloPacote)
#include "tst_modelopacote.moc"
