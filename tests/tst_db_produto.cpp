/*
 * Tests product access on the demo database through one session held for the whole run. It covers
 * the lookup of a scanned text for conference and for the full load, field loading, volumes that
 * want a product at a workstation, search and its window, lots, addresses, reports, barcodes and
 * saving. initTestCase adds three products and four barcodes that every later slot sees, which is
 * why 1007 appears in some expected lists. Some slots change shared rows: the barcodes of 1007,
 * tbHistorico, product 1003, a new product 1008, a movement and the picking of 1001. QtTest runs
 * slots in declaration order, so camposDoProduto checks 1001's address before salvarProduto
 * unlinks it. Failure cases check both the error text and the ERROR line in the log.
 */
#include "LogDeTeste.h"
#include "TesteApoio.h"
#include "uDmPrincipal.h"
#include "uErro.h"
#include "uFrmProdutoPesquisar.h"
#include "uModulosDados.h"
#include "uTHistorico.h"
#include "uTProduto.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

// Products on the demo data (db/README.md), on the backend named by
// KESTRA_TEST_UDL: the conference lookup, the full load, the search, the
// open volumes that want a product at a workstation, lots and barcodes.
class TstDbProduto : public QObject
{
    Q_OBJECT

    std::unique_ptr<TSessaoBanco> m_sessao;

    // The main data module of the session opened in initTestCase.
    static TdmPrincipal &principal() { return dm<TdmPrincipal>(); }

    // A history record for user 1 and function 30, given to Salvar.
    static THistorico historico() { return historicoDeTeste({.usuario = 1, .funcao = 30}); }

    // The cdProduto codes of a result as one comma-joined text, the form the expected lists use.
    static QString codigos(const TPacoteDados &dados) { return codigosOrdenados(dados, u"cdProduto"); }

    // Inserts a product with packaging 1, control 0 and no barcode.
    static void inserirProduto(qint64 codigo, const QString &nome)
    {
        principal().ExecuteSql(
            QStringLiteral("insert into tbProduto (cdProduto, nmProduto, Embalagem, cdProdutoControle) "
                           "values (:pCodigo, :pNome, 1, 0)"),
            {codigo, nome});
    }

private slots:
    void initTestCase()
    {
        m_sessao = std::make_unique<TSessaoBanco>(TBancoTeste::Conteudo::Demo);
        // A product known by a 13-digit code only, one whose code is another
        // product's main barcode, and one with a 25-character barcode. None
        // has a main barcode, so the demo's searches stay as they are.
        inserirProduto(7890000000017, QStringLiteral("Sabonete Código Longo"));
        // Its code equals the main barcode of 1001, which sets up the "barras vence o código"
        // rows.
        inserirProduto(7891000100103, QStringLiteral("Produto Código Conflitante"));
        // Product 1007 carries only the 25-character secondary barcode below, with 2 units per
        // scan.
        inserirProduto(1007, QStringLiteral("Biscoito Barras Longas"));
        principal().ExecuteSql(QStringLiteral("insert into tbProdutoEAN (cdEAN, cdProduto, nmEAN, Principal, qtEAN) "
                                              "values (100, 1007, '1234567890123456789012345', 0, 2)"));
        // Secondary barcodes that differ only by leading zeros, on a lower and
        // a higher product code, and one padded with zeros to 254 characters.
        const QString barras = QStringLiteral("insert into tbProdutoEAN (cdEAN, cdProduto, nmEAN, Principal, qtEAN) "
                                              "values (:pCdEAN, :pCdProduto, :pNmEAN, 0, :pQtEAN)");
        // "0000123456" on 1003 with 3 units per scan; compared ignoring leading zeros, it equals
        // 1004's "123456".
        principal().ExecuteSql(barras, {101, 1003, QStringLiteral("0000123456"), 3});
        // "123456" on 1004, with 4 units per scan.
        principal().ExecuteSql(barras, {102, 1004, QStringLiteral("123456"), 4});
        // 250 zeros plus "4321" makes 254 characters, on 1005 with 5 units per scan.
        principal().ExecuteSql(barras, {103, 1005, QString(250, u'0') + QStringLiteral("4321"), 5});
    }
    void cleanupTestCase() { m_sessao.reset(); }

    void produtoConferencia_data()
    {
        QTest::addColumn<QString>("lido");
        QTest::addColumn<qint64>("codigo"); // 0: not found
        QTest::addColumn<int>("qtEAN");

        // The conference lookup takes the text as a code or as an exact barcode, and qtEAN gives
        // the units per scan.
        QTest::newRow("código") << QStringLiteral("1001") << qint64(1001) << 1;
        // Blanks are dropped everywhere, the inner one included: " 10 01 " reads as 1001.
        QTest::newRow("código com brancos") << QStringLiteral(" 10 01 ") << qint64(1001) << 1;
        QTest::newRow("barras principal") << QStringLiteral("7891000100103") << qint64(1001) << 1;
        // The box barcode finds the rice with 6 units per scan.
        QTest::newRow("barras da caixa") << QStringLiteral("17891000100100") << qint64(1001) << 6;
        // The stored barcode of 1002 starts with a zero, and the text with that zero matches.
        QTest::newRow("zero à esquerda exato") << QStringLiteral("07896004000015") << qint64(1002) << 1;
        // Without the zero the conference lookup finds nothing, unlike the full load in
        // produtoCompleto.
        QTest::newRow("sem o zero não é o mesmo") << QStringLiteral("7896004000015") << qint64(0) << 0;
        // A box barcode that starts with a zero, with 12 units per scan.
        QTest::newRow("caixa com zero à esquerda") << QStringLiteral("27896004000019") << qint64(1002) << 12;
        // A product with no barcode is found by its code, with 1 unit.
        QTest::newRow("sem código de barras") << QStringLiteral("1006") << qint64(1006) << 1;
        // A 13-digit text that is no barcode is taken as a 64-bit code.
        QTest::newRow("13 dígitos como código") << QStringLiteral("7890000000017") << qint64(7890000000017) << 1;
        // The text is both 1001's main barcode and the code of the inserted product, and the
        // barcode wins.
        QTest::newRow("barras vence o código") << QStringLiteral("7891000100103") << qint64(1001) << 1;
        QTest::newRow("barras longo exato") << QStringLiteral("1234567890123456789012345") << qint64(1007) << 2;
        // One character more than the stored 25-character barcode finds nothing; the text is not
        // cut down to the stored length.
        QTest::newRow("texto maior que o barras") << QStringLiteral("12345678901234567890123456") << qint64(0) << 0;
        QTest::newRow("desconhecido") << QStringLiteral("9999") << qint64(0) << 0;
        // Non-numeric text is not found.
        QTest::newRow("não numérico") << QStringLiteral("ABC-1001") << qint64(0) << 0;
        // An empty text is not found either.
        QTest::newRow("vazio") << QString() << qint64(0) << 0;
    }
    void produtoConferencia()
    {
        QFETCH(QString, lido);
        QFETCH(qint64, codigo);
        QFETCH(int, qtEAN);
        // A code of 0 marks a row where the lookup must fail.
        if (codigo == 0) {
            // Captures the log for the check after the catch.
            const TTrechoDoLog log;
            try {
                TProduto::PegarProdutoConferencia(lido);
                QFAIL("deveria falhar");
            } catch (const Erro &erro) {
                // The exact message text is part of what is checked.
                QCOMPARE(erro.mensagem(), QStringLiteral("Informe esse Código: Quor_789/112 Produto não encontrado!"));
            }
            // The same message must be logged at ERROR level under the TProduto tag.
            QVERIFY(log.contem(
                QStringLiteral("[ERROR] [TProduto] Informe esse Código: Quor_789/112 Produto não encontrado!")));
            return;
        }
        // On success the result is used through ->.
        const auto produto = TProduto::PegarProdutoConferencia(lido);
        QCOMPARE(produto->Codigo(), codigo);
        QCOMPARE(produto->QtdEAN(), qtEAN);
        QVERIFY(!produto->Nome().isEmpty());
    }

    void produtoCompleto_data()
    {
        QTest::addColumn<QString>("lido");
        QTest::addColumn<qint64>("codigo"); // 0: not found
        QTest::addColumn<int>("qtEAN");

        QTest::newRow("código") << QStringLiteral("1001") << qint64(1001) << 1;
        // The full load ignores leading zeros: without the zero it still finds 1002, whose stored
        // barcode has one.
        QTest::newRow("barras sem o zero") << QStringLiteral("7896004000015") << qint64(1002) << 1;
        QTest::newRow("barras com o zero") << QStringLiteral("07896004000015") << qint64(1002) << 1;
        // Extra leading zeros are ignored as well.
        QTest::newRow("barras com zeros a mais") << QStringLiteral("0007896004000015") << qint64(1002) << 1;
        QTest::newRow("barras da caixa") << QStringLiteral("27896004000019") << qint64(1002) << 12;
        QTest::newRow("código de 64 bits") << QStringLiteral("7890000000017") << qint64(7890000000017) << 1;
        QTest::newRow("barras vence o código") << QStringLiteral("7891000100103") << qint64(1001) << 1;
        // A text of zeros only finds nothing, rather than taking it as code 0.
        QTest::newRow("só zeros") << QStringLiteral("000") << qint64(0) << 0;
        // "123" matches neither a code nor a barcode.
        QTest::newRow("desconhecido") << QStringLiteral("123") << qint64(0) << 0;
        // The exact barcode first, else the lowest product code.
        QTest::newRow("exato antes do menor código") << QStringLiteral("123456") << qint64(1004) << 4;
        // No stored barcode equals "00123456". Ignoring zeros, both 1003's "0000123456" and 1004's
        // "123456" match, and the lower code, 1003, wins.
        QTest::newRow("sem exato, o menor código") << QStringLiteral("00123456") << qint64(1003) << 3;
        // An exact match on the stored text with its zeros finds 1003.
        QTest::newRow("exato com zeros") << QStringLiteral("0000123456") << qint64(1003) << 3;
        // "4321" matches the 254-character barcode of 1005 once leading zeros are set aside.
        QTest::newRow("zeros até a largura da coluna") << QStringLiteral("4321") << qint64(1005) << 5;
        // A 264-character text, longer than anything stored, still matches after its zeros are
        // dropped.
        QTest::newRow("zeros além do texto guardado")
            << QString(260, u'0') + QStringLiteral("4321") << qint64(1005) << 5;
    }
    void produtoCompleto()
    {
        QFETCH(QString, lido);
        QFETCH(qint64, codigo);
        QFETCH(int, qtEAN);
        if (codigo == 0) {
            const TTrechoDoLog log;
            try {
                // PegarProduto throws for an unknown text.
                TProduto::PegarProduto(lido);
                QFAIL("deveria falhar");
            } catch (const Erro &erro) {
                QCOMPARE(erro.mensagem(), QStringLiteral("Produto não encontrado!"));
            }
            QVERIFY(log.contem(QStringLiteral("[ERROR] [TProduto] Produto não encontrado!")));
            // ProductFound does not throw for an unknown text; it returns a result whose Codigo is
            // 0.
            QCOMPARE(TProduto::ProductFound(lido).Codigo, qint64(0));
            return;
        }
        const auto produto = TProduto::PegarProduto(lido);
        QCOMPARE(produto->Codigo(), codigo);
        QCOMPARE(produto->QtdEAN(), qtEAN);
        // ProductFound must agree with PegarProduto on the code and on the units per scan.
        QCOMPARE(TProduto::ProductFound(lido).Codigo, codigo);
        QCOMPARE(TProduto::ProductFound(lido).QtdEAN, qtEAN);
    }

    void camposDoProduto_data()
    {
        QTest::addColumn<bool>("cadastro");
        QTest::newRow("PegarProduto") << false;
        QTest::newRow("PegarCadastro") << true;
    }
    void camposDoProduto()
    {
        QFETCH(bool, cadastro);
        // Both loaders must fill the same fields, so every check below runs for each one.
        const auto arroz = cadastro ? TProduto::PegarCadastro(1001) : TProduto::PegarProduto(QStringLiteral("1001"));
        QCOMPARE(arroz->Nome(), QStringLiteral("Arroz Tipo 1 5kg"));
        QCOMPARE(arroz->Embalagem(), 6);
        QCOMPARE(arroz->Altura(), 30);
        QCOMPARE(arroz->Largura(), 20);
        QCOMPARE(arroz->Comprimento(), 8);
        // The volume is the product of the three measures: 30 × 20 × 8 = 4800.
        QCOMPARE(arroz->Volume(), 4800);
        QCOMPARE(arroz->Peso(), 5000);
        QVERIFY(!arroz->Liquido());
        QCOMPARE(arroz->EstoqueMinimo(), 60);
        QCOMPARE(arroz->EstoqueMaximo(), 600);
        QCOMPARE(arroz->ValidadeMinimaEntrada(), 60);
        // The minimum validity dates are today plus the minimum days: 60 for entry, 30 for exit
        // below.
        QCOMPARE(arroz->DataValidadeMinimaEntrada().date(), QDate::currentDate().addDays(60));
        QCOMPARE(arroz->ValidadeMinimaSaida(), 30);
        QCOMPARE(arroz->DataValidadeMinimaSaida().date(), QDate::currentDate().addDays(30));
        QCOMPARE(arroz->Fabricante()->Codigo(), 1);
        QCOMPARE(arroz->Fabricante()->Nome(), QStringLiteral("Alimentos Bom Grão"));
        QCOMPARE(arroz->Controle()->Codigo(), 1);
        QCOMPARE(arroz->Controle()->Nome(), QStringLiteral("Controle por Lote"));
        QVERIFY(arroz->CodigoEndereco() > 0);
        QCOMPARE(arroz->Endereco()->Endereco(), QStringLiteral("01010101"));
        // Right after loading, the old address code equals the current one.
        QCOMPARE(arroz->CodigoEnderecoAntigo(), arroz->CodigoEndereco());
        QCOMPARE(arroz->EAN(), QStringLiteral("7891000100103"));
        QCOMPARE(arroz->QtdEAN(), 1);

        const auto detergente =
            cadastro ? TProduto::PegarCadastro(1004) : TProduto::PegarProduto(QStringLiteral("1004"));
        QVERIFY(detergente->Liquido());
        QCOMPARE(detergente->Fabricante()->Nome(), QStringLiteral("Limpeza Brilho"));
        QCOMPARE(detergente->Endereco()->Endereco(), QStringLiteral("02010101"));

        const auto leite = cadastro ? TProduto::PegarCadastro(1006) : TProduto::PegarProduto(QStringLiteral("1006"));
        // The milk has no picking: its address code is 0, with no address object and an empty
        // barcode.
        QCOMPARE(leite->CodigoEndereco(), 0);
        QVERIFY(leite->Endereco() == nullptr);
        QVERIFY(leite->EAN().isEmpty());
        // Even with no barcode, the units per scan read as 1.
        QCOMPARE(leite->QtdEAN(), 1);
    }

    // The operator's scan at the demo workstation 1 (clients 101, 102, 103)
    // and workstation 2 (104, 105): "order/volume/client/requested/served".
    void saidasDoProduto_data()
    {
        QTest::addColumn<qint64>("produto");
        QTest::addColumn<int>("estacao");
        QTest::addColumn<QStringList>("esperadas");

        // Not listed: 5005 (workstation 2), 5007 (ordinary order), 5010
        // (closed volume 11), 5004's closed volume 4.
        QTest::newRow("arroz na estação 1")
            << qint64(1001) << 1
            << QStringList{QStringLiteral("5001/1/101/12/0"), QStringLiteral("5002/2/102/6/0"),
                           QStringLiteral("5004/5/101/18/6")};
        // Not listed: 5004's closed volume 4, 5009 (cancelled), 5011 (in transit).
        QTest::newRow("feijão na estação 1")
            << qint64(1002) << 1 << QStringList{QStringLiteral("5001/1/101/24/0"), QStringLiteral("5003/3/103/12/0")};
        // Not listed: 5008 (client of no workstation), 5012 (delivered).
        QTest::newRow("café na estação 1")
            << qint64(1003) << 1 << QStringList{QStringLiteral("5001/1/101/5/0"), QStringLiteral("5003/3/103/10/0")};
        // The milk is wanted at both workstations, by a different order at each.
        QTest::newRow("leite na estação 1") << qint64(1006) << 1 << QStringList{QStringLiteral("5003/3/103/24/0")};
        QTest::newRow("leite na estação 2") << qint64(1006) << 2 << QStringList{QStringLiteral("5006/7/105/12/0")};
        QTest::newRow("arroz na estação 2") << qint64(1001) << 2 << QStringList{QStringLiteral("5005/6/104/6/0")};
        // The oil holds no stock, yet its open volume is still listed.
        QTest::newRow("azeite sem estoque") << qint64(1005) << 1 << QStringList{QStringLiteral("5002/2/102/6/0")};
        // Nobody asks for product 1007.
        QTest::newRow("ninguém pede") << qint64(1007) << 1 << QStringList{};
        // Workstation 9 has no clients, so nothing is listed.
        QTest::newRow("estação sem clientes") << qint64(1001) << 9 << QStringList{};
    }
    void saidasDoProduto()
    {
        QFETCH(qint64, produto);
        QFETCH(int, estacao);
        QFETCH(QStringList, esperadas);
        // ListarSaidas needs only the product code to be set.
        TProduto item;
        item.SetCodigo(produto);
        const TPacoteDados saidas = item.ListarSaidas(estacao);
        QStringList linhas;
        // Each row is turned into the "order/volume/client/requested/served" text named above the
        // data function.
        for (int i = 0; i < saidas.quantidadeLinhas(); ++i) {
            const TPacoteDados::Linha l = saidas.linha(i);
            linhas << QStringLiteral("%1/%2/%3/%4/%5")
                          .arg(l.inteiro64(u"cdSaida"))
                          .arg(l.inteiro64(u"cdVolume"))
                          .arg(l.inteiro(u"cdCliente"))
                          .arg(l.inteiro(u"qtSolicitada"))
                          .arg(l.inteiro(u"qtAtendida"));
        }
        // Sorting makes the comparison independent of the order the query returns.
        linhas.sort();
        QCOMPARE(linhas, esperadas);
    }

    void saidasTrazemClienteECor()
    {
        TProduto arroz;
        arroz.SetCodigo(1001);
        const TPacoteDados saidas = arroz.ListarSaidas(1);
        QStringList nomes;
        for (const TCampo &campo : saidas.campos())
            nomes << campo.nome;
        // The column names and their order must be exactly these.
        QCOMPARE(nomes,
                 (QStringList{QStringLiteral("cdCliente"), QStringLiteral("nmCliente"), QStringLiteral("Cor"),
                              QStringLiteral("cdSaida"), QStringLiteral("cdVolume"), QStringLiteral("qtSolicitada"),
                              QStringLiteral("qtAtendida"), QStringLiteral("qtEmbalagem")}));
        for (int i = 0; i < saidas.quantidadeLinhas(); ++i) {
            const TPacoteDados::Linha l = saidas.linha(i);
            // Only client 102's rows are checked, for the client name, the colour as an integer
            // and the packaging.
            if (l.inteiro(u"cdCliente") == 102) {
                QCOMPARE(l.texto(u"nmCliente"), QStringLiteral("Loja Shopping Norte"));
                QCOMPARE(l.inteiro(u"Cor"), 9498256);
                // The rice's packaging, the same 6 that camposDoProduto checks.
                QCOMPARE(l.inteiro(u"qtEmbalagem"), 6);
            }
        }
    }

    void pesquisa_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("endereco");
        QTest::addColumn<QString>("esperados");

        // Products without a main barcode (1006 and the test's own) are
        // found by their code only.
        QTest::newRow("tudo vazio") << QString() << QString() << QString()
                                    << QStringLiteral("1001,1002,1003,1004,1005");
        // The name is matched without regard to case.
        QTest::newRow("nome em minúsculas")
            << QString() << QStringLiteral("arroz") << QString() << QStringLiteral("1001");
        // The spaces around the text are kept, and the text matches inside the name.
        QTest::newRow("nome no meio") << QString() << QStringLiteral(" Tipo 1 ") << QString() << QStringLiteral("1001");
        // A "%" inside the name text spans any run of characters.
        QTest::newRow("nome com curinga")
            << QString() << QStringLiteral("500%l") << QString() << QStringLiteral("1004,1005");
        // The milk has no main barcode, so the name search leaves it out.
        QTest::newRow("leite não tem barras") << QString() << QStringLiteral("Leite") << QString() << QString();
        // A code without wildcards is compared exactly.
        QTest::newRow("código exato") << QStringLiteral("1001") << QString() << QString() << QStringLiteral("1001");
        // Searching by code finds a product even without a main barcode.
        QTest::newRow("código sem barras")
            << QStringLiteral("1006") << QString() << QString() << QStringLiteral("1006");
        // "1" is the exact code 1, and no such product exists.
        QTest::newRow("1 é só o código 1") << QStringLiteral("1") << QString() << QString() << QString();
        // With a wildcard the text becomes a pattern over main barcodes, and none of them starts
        // with 1.
        QTest::newRow("1% é padrão de barras") << QStringLiteral("1%") << QString() << QString() << QString();
        // The four main barcodes that start with 789; 1002's starts with a zero.
        QTest::newRow("789% barras principais")
            << QStringLiteral("789%") << QString() << QString() << QStringLiteral("1001,1003,1004,1005");
        QTest::newRow("0789% zero à esquerda")
            << QStringLiteral("0789%") << QString() << QString() << QStringLiteral("1002");
        // A secondary barcode, the box barcode, is found by an exact match.
        QTest::newRow("barras da caixa exato")
            << QStringLiteral("17891000100100") << QString() << QString() << QStringLiteral("1001");
        // A pattern does not reach secondary barcodes.
        QTest::newRow("barras secundário só exato") << QStringLiteral("1789%") << QString() << QString() << QString();
        // The stored eight-digit address matches.
        QTest::newRow("endereço em dígitos")
            << QString() << QString() << QStringLiteral("01010101") << QStringLiteral("1001");
        // The dots are ignored, so the dotted form finds the same kind of stored address.
        QTest::newRow("endereço com pontos")
            << QString() << QString() << QStringLiteral("01.01.01.02") << QStringLiteral("1002");
        // Part of an address matches nothing.
        QTest::newRow("endereço incompleto") << QString() << QString() << QStringLiteral("0101") << QString();
        // Filled fields combine, and each must match.
        QTest::newRow("nome e endereço") << QString() << QStringLiteral("detergente") << QStringLiteral("02010101")
                                         << QStringLiteral("1004");
    }
    void pesquisa()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, nome);
        QFETCH(QString, endereco);
        QFETCH(QString, esperados);
        QCOMPARE(codigos(TProduto::Pesquisar(codigo, nome, endereco)), esperados);
    }

    void pesquisaDevolveAsColunasDaJanela()
    {
        // The box barcode's row carries the box's units per scan, 6, along with the maker and
        // address columns the window shows.
        const TPacoteDados caixa = TProduto::Pesquisar(QStringLiteral("17891000100100"), {}, {});
        QCOMPARE(caixa.quantidadeLinhas(), 1);
        QCOMPARE(caixa.linha(0).inteiro(u"qtEAN"), 6);
        QCOMPARE(caixa.linha(0).texto(u"nmFabricante"), QStringLiteral("Alimentos Bom Grão"));
        QCOMPARE(caixa.linha(0).texto(u"nmEndereco"), QStringLiteral("01010101"));
        // Coffee has no picking address, so nmEndereco is empty, and it has 1 unit per scan.
        const TPacoteDados cafe = TProduto::Pesquisar({}, QStringLiteral("café"), {});
        QCOMPARE(codigos(cafe), QStringLiteral("1003"));
        QCOMPARE(cafe.linha(0).texto(u"nmEndereco"), QString());
        QCOMPARE(cafe.linha(0).inteiro(u"qtEAN"), 1);
    }

    void janelaDePesquisa_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("esperados");
        // tipo is used as the combo index, so PorNome and PorEndereco must equal the combo's item
        // positions.
        QTest::newRow("nome") << int(TfrmProdutoPesquisar::PorNome) << QStringLiteral("arroz")
                              << QStringLiteral("1001");
        // In the window, part of the name finds three products.
        QTest::newRow("parte do nome") << int(TfrmProdutoPesquisar::PorNome) << QStringLiteral("500")
                                       << QStringLiteral("1003,1004,1005");
        // The address as the window shows it, letter prefix and dots included.
        QTest::newRow("endereço como mostrado")
            << int(TfrmProdutoPesquisar::PorEndereco) << QStringLiteral("A.01.01.02") << QStringLiteral("1002");
        QTest::newRow("endereço em dígitos")
            << int(TfrmProdutoPesquisar::PorEndereco) << QStringLiteral("02010101") << QStringLiteral("1004");
        QTest::newRow("endereço com pontos")
            << int(TfrmProdutoPesquisar::PorEndereco) << QStringLiteral("01.01.01.01") << QStringLiteral("1001");
        // An address that holds no product gives an empty list.
        QTest::newRow("endereço sem produto")
            << int(TfrmProdutoPesquisar::PorEndereco) << QStringLiteral("A.01.02.01") << QString();
    }
    void janelaDePesquisa()
    {
        QFETCH(int, tipo);
        QFETCH(QString, texto);
        QFETCH(QString, esperados);
        TfrmProdutoPesquisar janela;
        // The window's title, its default criterion and its second item are pinned before the
        // search runs.
        QCOMPARE(janela.windowTitle(), QStringLiteral("Pesquisar Produto"));
        auto *combo = janela.findChild<QComboBox *>();
        QCOMPARE(combo->currentText(), QStringLiteral("Nome"));
        QCOMPARE(combo->itemText(1), QStringLiteral("Endereço"));
        combo->setCurrentIndex(tipo);
        janela.findChild<QLineEdit *>()->setText(texto);
        // The search reads the criterion and the text from the two widgets just set.
        janela.ExecutarPesquisa();

        const TModeloPacote &lista = janela.cdsPesquisar();
        QCOMPARE(codigos(lista.Pacote()), esperados);
        // Only these four columns are shown, in this order.
        QCOMPARE(lista.CamposVisiveis(), (QStringList{QStringLiteral("cdProduto"), QStringLiteral("nmProduto"),
                                                      QStringLiteral("Endereco"), QStringLiteral("nmFabricante")}));
        bool achouTotal = false;
        // Some label must show the total with the number of rows in the list.
        for (const QLabel *rotulo : janela.findChildren<QLabel *>())
            achouTotal |= rotulo->text() == QStringLiteral("Total de registros: %1").arg(lista.QuantidadeLinhas());
        QVERIFY(achouTotal);
        // For the rice alone, the shown address is the formatted form of its stored digits, and
        // the current row's code is read back.
        if (esperados == u"1001") {
            QCOMPARE(lista.Texto(0, u"Endereco"), QStringLiteral("A.01.01.01"));
            QCOMPARE(lista.Texto(0, u"nmFabricante"), QStringLiteral("Alimentos Bom Grão"));
            QCOMPARE(janela.ValorAtual(QStringLiteral("cdProduto")).toLongLong(), qint64(1001));
        }
    }

    void lotesDoProduto()
    {
        // The rice has two lots.
        const TPacoteDados arroz = TProduto::ListarLotes(1001);
        QCOMPARE(arroz.quantidadeLinhas(), 2);
        // earliest expiry first
        QCOMPARE(arroz.linha(0).texto(u"nmLote"), QStringLiteral("AR2602"));
        QCOMPARE(arroz.linha(0).inteiro(u"qtCrossDocking"), 30);
        // The first lot's total is its 30 units of cross docking alone.
        QCOMPARE(arroz.linha(0).inteiro(u"qtTotal"), 30);
        QCOMPARE(arroz.linha(1).texto(u"nmLote"), QStringLiteral("AR2601"));
        QCOMPARE(arroz.linha(1).inteiro(u"qtProducao"), 300);
        QCOMPARE(arroz.linha(1).inteiro(u"qtCrossDocking"), 120);
        // 420 = 300 in production + 120 in cross docking.
        QCOMPARE(arroz.linha(1).inteiro(u"qtTotal"), 420);

        // DT2605: waiting area 12, segregated 2, cross docking 24 (kind 1);
        // DT2604: address 24, cross docking 36 (kind 2).
        const TPacoteDados detergente = TProduto::ListarLotesEstoque(1004);
        QCOMPARE(detergente.quantidadeLinhas(), 2);
        QCOMPARE(detergente.linha(0).texto(u"nmLote"), QStringLiteral("DT2605"));
        QCOMPARE(detergente.linha(0).inteiro(u"cdTipoEstoque"), 1);
        // 12 + 2 + 24 = 38, the first lot's kinds as listed in the comment above.
        QCOMPARE(detergente.linha(0).inteiro(u"qtTotal"), 38);
        QCOMPARE(detergente.linha(1).texto(u"nmLote"), QStringLiteral("DT2604"));
        QCOMPARE(detergente.linha(1).inteiro(u"cdTipoEstoque"), 2);
        // 24 + 36 = 60.
        QCOMPARE(detergente.linha(1).inteiro(u"qtTotal"), 60);
        // The oil has no lot with stock.
        QCOMPARE(TProduto::ListarLotesEstoque(1005).quantidadeLinhas(), 0);

        TProduto produto;
        produto.SetCodigo(1001);
        // Available stock of the rice is 300; coffee has none.
        QCOMPARE(produto.EstoqueDisponivel(), 300);
        produto.SetCodigo(1003);
        QCOMPARE(produto.EstoqueDisponivel(), 0);
    }

    void enderecosDoProduto()
    {
        // The rice sits in two addresses.
        const TPacoteDados enderecos = TProduto::ListarEnderecos(1001);
        QCOMPARE(enderecos.quantidadeLinhas(), 2);
        QCOMPARE(enderecos.linha(0).texto(u"nmEndereco"), QStringLiteral("010100101"));
        QCOMPARE(enderecos.linha(0).inteiro(u"qtLote"), 240);
        QCOMPARE(enderecos.linha(1).texto(u"nmEndereco"), QStringLiteral("01010101"));
        QCOMPARE(enderecos.linha(1).inteiro(u"qtLote"), 60);
        // Endereco holds the formatted form of the stored digits.
        QCOMPARE(enderecos.linha(1).texto(u"Endereco"), QStringLiteral("A.01.01.01"));
    }

    void relatorios()
    {
        // The general report for the detergent's code gives one row per lot.
        const TPacoteDados geral = TProduto::RelatorioEstoqueGeral(QStringLiteral("1004"));
        QCOMPARE(geral.quantidadeLinhas(), 2);
        QCOMPARE(geral.linha(0).texto(u"nmLote"), QStringLiteral("DT2604"));
        // The first row holds the detergent's production and cross docking figures, the second its
        // waiting quantity.
        QCOMPARE(geral.linha(0).inteiro(u"qtProducao"), 24);
        QCOMPARE(geral.linha(0).inteiro(u"qtCrossDocking"), 36);
        QCOMPARE(geral.linha(1).inteiro(u"qtEspera"), 12);
        // The oil's lot holds no stock; "100%" is a pattern over the codes.
        QVERIFY(!codigos(TProduto::RelatorioEstoqueGeral(QStringLiteral("100%"))).contains(QStringLiteral("1005")));
        // The same pattern still includes the milk.
        QVERIFY(codigos(TProduto::RelatorioEstoqueGeral(QStringLiteral("100%"))).contains(QStringLiteral("1006")));

        // Lots expiring between 2026-07-01 and 2026-09-30: LT2606, CF2603, FE2601.
        const TPacoteDados vincendos = TProduto::ListarVincendos(0, QDate(2026, 7, 1), QDate(2026, 9, 30));
        QStringList lotes;
        for (int i = 0; i < vincendos.quantidadeLinhas(); ++i)
            lotes << vincendos.linha(i).texto(u"nmLote");
        QCOMPARE(lotes, (QStringList{QStringLiteral("LT2606"), QStringLiteral("CF2603"), QStringLiteral("FE2601")}));
        // Only FE2601's product has its picking address in sector 1.
        QCOMPARE(codigos(TProduto::ListarVincendos(1, QDate(2026, 7, 1), QDate(2026, 9, 30))), QStringLiteral("1002"));

        // A movement inside the first range. The checks below expect 1001 to count as idle there,
        // 1002 as moved there, and 1002 as idle in the later range.
        principal().ExecuteSql(
            QStringLiteral("insert into tbMovimentacao (cdUsuario, cdLote, DataHora, Origem, Destino, "
                           "qtMovimentada, qtFinalOrigem, qtFinalDestino, cdMovimentacaoTipo, "
                           "flgIntegracao) values (1, 3, '2026-03-05 10:00:00', 'Cross Docking Vol: ', "
                           "'Expedição', 12, 228, 12, 2, 0)"));
        const QString parados =
            codigos(TProduto::ListarProdutoSemMovimentacao(0, QDate(2026, 3, 1), QDate(2026, 3, 31)));
        QVERIFY(parados.contains(QStringLiteral("1001")));
        QVERIFY(!parados.contains(QStringLiteral("1002")));
        QVERIFY(codigos(TProduto::ListarProdutoSemMovimentacao(0, QDate(2026, 4, 1), QDate(2026, 4, 30)))
                    .contains(QStringLiteral("1002")));
    }

    void listaDeBarras()
    {
        // Product 0, -1 and an empty sector list give every product with a barcode: 1006 has none
        // and is left out, while 1007 has the one added in initTestCase.
        const TPacoteDados todos = TProduto::ListarEan(0, -1, {});
        QCOMPARE(codigos(todos), QStringLiteral("1001,1002,1003,1004,1005,1007"));
        const TPacoteDados feijao = TProduto::ListarEan(1002, -1, {});
        QCOMPARE(feijao.quantidadeLinhas(), 1);
        // A product's barcodes are spread across columns EAN01 to EAN10, and unused columns are
        // NULL.
        QCOMPARE(feijao.linha(0).texto(u"EAN01"), QStringLiteral("07896004000015"));
        QCOMPARE(feijao.linha(0).texto(u"EAN02"), QStringLiteral("27896004000019"));
        QVERIFY(feijao.linha(0).nulo(u"EAN03"));
        QVERIFY(feijao.linha(0).nulo(u"EAN10"));
        // Sector 2 (Limpeza) holds the detergent's picking address; sector 1
        // the rice's and the beans'.
        QCOMPARE(codigos(TProduto::ListarEan(0, -1, {2})), QStringLiteral("1004"));
        // A list of sectors includes the products of every sector named.
        QCOMPARE(codigos(TProduto::ListarEan(0, -1, {1, 2})), QStringLiteral("1001,1002,1004"));
        // With 0 as the second argument, only 1003 and 1007 remain.
        QCOMPARE(codigos(TProduto::ListarEan(0, 0, {})), QStringLiteral("1003,1007"));
        // PorNome orders by product name, which puts the rice first.
        const TPacoteDados porNome = TProduto::ListarEan(0, -1, {}, TProduto::OrdemEan::PorNome);
        QCOMPARE(porNome.linha(0).texto(u"nmProduto"), QStringLiteral("Arroz Tipo 1 5kg"));
    }

    // Saving a main barcode leaves exactly one main barcode on the product.
    void barrasPrincipalUnico()
    {
        // A code of 0 inserts a new barcode and returns its code.
        const int primeiro = TProduto::SalvarEAN(1007, 0, QStringLiteral("7899999000011"), true, 1);
        QVERIFY(primeiro > 8);
        // The next insert gets the following code.
        const int segundo = TProduto::SalvarEAN(1007, 0, QStringLiteral("7899999000028"), true, 1);
        QCOMPARE(segundo, primeiro + 1);
        // Three rows: the two new ones and the 25-character barcode from initTestCase.
        TPacoteDados barras = TProduto::ListarEANs(1007);
        QCOMPARE(barras.quantidadeLinhas(), 3);
        QCOMPARE(barras.linha(0).inteiro(u"cdEAN"), segundo);
        // The main barcode is listed first. Saving the second as main leaves the first as
        // secondary, so exactly one main barcode remains.
        QCOMPARE(barras.linha(0).inteiro(u"Principal"), 1);
        QCOMPARE(barras.linha(1).inteiro(u"Principal"), 0);
        QCOMPARE(barras.linha(2).inteiro(u"Principal"), 0);

        // The first one becomes main again, with 3 units per scan.
        TProduto::SalvarEAN(1007, primeiro, QStringLiteral("7899999000011"), true, 3);
        barras = TProduto::ListarEANs(1007);
        QCOMPARE(barras.linha(0).inteiro(u"cdEAN"), primeiro);
        QCOMPARE(barras.linha(0).inteiro(u"qtEAN"), 3);
        QCOMPARE(principal()
                     .ExecuteScalar(QStringLiteral("select count(*) from tbProdutoEAN "
                                                   "where cdProduto = 1007 and Principal = 1"),
                                    0)
                     .toInt(),
                 1);
        // The conference lookup takes the updated 3 units per scan.
        QCOMPARE(TProduto::PegarProdutoConferencia(QStringLiteral("7899999000011"))->QtdEAN(), 3);

        // PegarCodigoEAN returns the barcode's code, or 0 once it is gone.
        QCOMPARE(TProduto::PegarCodigoEAN(QStringLiteral("7899999000028")), segundo);
        TProduto::ExcluirEAN(segundo);
        TProduto::ExcluirEAN(primeiro);
        QCOMPARE(TProduto::PegarCodigoEAN(QStringLiteral("7899999000028")), 0);
        // Only the barcode from initTestCase remains.
        QCOMPARE(TProduto::ListarEANs(1007).quantidadeLinhas(), 1);
    }

    void salvarProduto()
    {
        // The history starts empty, so the counts and order below are exact.
        principal().ExecuteSql(QStringLiteral("delete from tbHistorico"));
        auto cafe = TProduto::PegarProduto(QStringLiteral("1003"));
        cafe->SetAltura(20);
        cafe->SetEmbalagem(10);
        THistorico h = historico();
        // Saving a loaded product records a change in the history.
        cafe->Salvar(h);
        const auto gravado = TProduto::PegarCadastro(1003);
        QCOMPARE(gravado->Embalagem(), 10);
        // The stored volume, 20 × 10 × 6 = 1200, reflects the new height of 20, while the name
        // stays as loaded.
        QCOMPARE(gravado->Volume(), 20 * 10 * 6);
        QCOMPARE(gravado->Nome(), QStringLiteral("Café Torrado e Moído 500g"));

        TProduto novo;
        novo.SetCodigo(1008);
        novo.SetNome(QStringLiteral("Açúcar Refinado 1kg"));
        novo.SetEmbalagem(10);
        novo.SetAltura(2);
        novo.SetLargura(3);
        novo.SetComprimento(4);
        // Only the control code is given, with no name.
        novo.SetControle(std::make_unique<TProdutoControle>(1, QString()));
        // Saving a product with a new code inserts it, and the history records a creation.
        novo.Salvar(h);
        // The volume is computed on save: 2 × 3 × 4 = 24.
        QCOMPARE(TProduto::PegarCadastro(1008)->Volume(), 24);
        // The control's name is filled in from its code on load.
        QCOMPARE(TProduto::PegarCadastro(1008)->Controle()->Nome(), QStringLiteral("Controle por Lote"));

        const TPacoteDados textos = principal().GetDataSet(
            QStringLiteral("select cdRegistro, Observacao from tbHistorico order by cdHistorico"));
        // One history row per save, with different texts for a change and a creation; cdRegistro
        // holds the product code.
        QCOMPARE(textos.quantidadeLinhas(), 2);
        QCOMPARE(textos.linha(0).texto(u"Observacao"),
                 QStringLiteral("Alteração do Cadastro do Produto: Café Torrado e Moído 500g"));
        QCOMPARE(textos.linha(1).inteiro64(u"cdRegistro"), qint64(1008));
        QCOMPARE(textos.linha(1).texto(u"Observacao"), QStringLiteral("Cadastro de novo Produto: Açúcar Refinado 1kg"));

        // Unlinking the picking sets the stored address code to 0.
        TProduto::DesvincularPicking(1001);
        QCOMPARE(TProduto::PegarCadastro(1001)->CodigoEndereco(), 0);
    }

    void controlesEFabricantes()
    {
        // There are two controls. An unknown control code, 7, gives an object with code 0 instead
        // of throwing.
        QCOMPARE(TProdutoControle::ListarControles().quantidadeLinhas(), 2);
        QCOMPARE(TProdutoControle::PegarProdutoControle(1)->Nome(), QStringLiteral("Controle por Lote"));
        QCOMPARE(TProdutoControle::PegarProdutoControle(7)->Codigo(), 0);
        // PegarFabricante takes its code as text.
        QCOMPARE(TFabricante::PegarFabricante(QStringLiteral("2"))->Nome(), QStringLiteral("Limpeza Brilho"));
        // One maker matches "serra", and an empty text lists all three.
        QCOMPARE(TFabricante::Pesquisar(QStringLiteral("serra")).quantidadeLinhas(), 1);
        QCOMPARE(TFabricante::Pesquisar({}).quantidadeLinhas(), 3);
        // A non-numeric code and an unknown code fail with different messages.
        const QList<QPair<QString, QString>> falhas{
            {QStringLiteral("x"), QStringLiteral("Código do Fabricante inválido!")},
            {QStringLiteral("9"), QStringLiteral("Fabricante não encontrado!")}};
        for (const auto &[codigo, mensagem] : falhas) {
            const TTrechoDoLog log;
            try {
                TFabricante::PegarFabricante(codigo);
                QFAIL("deveria falhar");
            } catch (const Erro &erro) {
                QCOMPARE(erro.mensagem(), mensagem);
            }
            // Each failure must also be logged at ERROR level under the TFabricante tag.
            QVERIFY(log.contem(QStringLiteral("[ERROR] [TFabricante] ") + mensagem));
        }
    }
};

// A full application main, since janelaDePesquisa builds widgets.
QTEST_MAIN(TstDbProduto)
#include "tst_db_produto.moc"
