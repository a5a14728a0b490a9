/*
 * Tests the address entity and its sectors and types against the demo database, one session opened
 * for the whole run. The tests cover loads, text searches, list queries, writes and deletes. Most
 * checks join one column of the returned packet into a comma list and compare it with the expected
 * addresses. Write tests clear the history first and compare the history lines each operation
 * recorded; failing calls are checked through the message `mensagemDe` captures and the log lines
 * a `TTrechoDoLog` collects. Cases share one database and run in order, so later tests see what
 * earlier ones left behind, such as address 05010101 and sector code 100 being free again.
 */
#include "LogDeTeste.h"
#include "TesteApoio.h"
#include "uDmPrincipal.h"
#include "uErro.h"
#include "uModulosDados.h"
#include "uTEndereco.h"
#include "uTHistorico.h"

#include <QScopeGuard>
#include <QTest>

// Storage addresses, their sectors and types on the demo data (db/README.md),
// on the backend named by KESTRA_TEST_UDL.
//
// The addresses, in text order: 010100101 (sector 3, pallet, stock, no
// product), 01010101 and 01010102 (sector 1, products 1001 and 1002, stock),
// 01010201 (sector 1, blocked), 02010101 (sector 2, product 1004, stock),
// 03010101 (sector 1, status NULL), 03010102 (sector 2, status 0) and the
// waiting area 99999999 (sector 99, pallet).
class TstDbEndereco : public QObject
{
    Q_OBJECT

    std::unique_ptr<TSessaoBanco> m_sessao;

    // Main data module; `ExecuteSql` on it runs raw SQL outside the entity classes, to set up or
    // inspect rows.
    static TdmPrincipal &principal() { return dm<TdmPrincipal>(); }
    // History context for user 1 and function 11, passed to every
    // `Salvar`/`Excluir`/`BlockAddress`; what those record is read back through
    // `historicosGravados`.
    static THistorico historico() { return historicoDeTeste({.usuario = 1, .funcao = 11}); }

    static int codigo(const QString &endereco)
    {
        // The text is bound as a parameter, and the 64-bit result of `numero` is narrowed to int.
        // Data functions call this while the rows are built, so it reads the data as it stands
        // before the case runs.
        return int(numero(QStringLiteral("select cdEndereco from tbEndereco where nmEndereco = :p"), {endereco}));
    }

    // The texts of a column, in the packet's order, joined by ",".
    static QString textos(const TPacoteDados &dados, QStringView campo = u"nmEndereco")
    {
        // An empty packet joins to an empty string, which is what the expected value "" stands for
        // in the data rows.
        QStringList lista;
        for (int i = 0; i < dados.quantidadeLinhas(); ++i)
            lista << dados.linha(i).texto(campo);
        return lista.join(u',');
    }

    // Every row of the tables the operations write, to show that hostile
    // text changed nothing.
    static QString retrato()
    {
        // Five row counts joined by "/" into one string. Comparing it before and after a call
        // shows the call added or removed no row, and the `Status = 1` count also catches a block.
        // The Endereco and Tipo tables are counted alongside tbEndereco and tbEnderecoTipo because
        // the writes below touch both.
        return QStringLiteral("%1/%2/%3/%4/%5")
            .arg(numero(QStringLiteral("select count(*) from Endereco")))
            .arg(numero(QStringLiteral("select count(*) from tbEndereco")))
            .arg(numero(QStringLiteral("select count(*) from tbEndereco where Status = 1")))
            .arg(numero(QStringLiteral("select count(*) from Tipo")))
            .arg(numero(QStringLiteral("select count(*) from tbEnderecoTipo")));
    }

private slots:
    void initTestCase()
    {
        // Every later case relies on this session and its demo content.
        m_sessao = std::make_unique<TSessaoBanco>(TBancoTeste::Conteudo::Demo);
        // Marks sector 2 as SNGPC-controlled for the whole run. 02010101 and 03010102 lie in
        // sector 2, so `IsEnderecoControleSNGPC` and `PegarSetor(2)->SNGPC()` report it; sector 1
        // addresses stay uncontrolled.
        principal().ExecuteSql(QStringLiteral("update tbEnderecoSetor set ControlSNGPC = 1 where cdEnderecoSetor = 2"));
    }
    // Closes the session after the last case.
    void cleanupTestCase() { m_sessao.reset(); }

    // ---------------------------------------------------------------- loads

    void pegarEndereco_data()
    {
        // A code of 0 means the lookup goes by text alone.
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("texto");
        // The expected address text; empty means the lookup must fail.
        QTest::addColumn<QString>("achado");
        QTest::newRow("área de espera pelo texto") << 0 << "99999999"
                                                   << "99999999";
        // The surrounding single or double quotes are dropped before matching, so both quoted rows
        // find 99999999.
        QTest::newRow("entre aspas simples") << 0 << "'99999999'"
                                             << "99999999";
        QTest::newRow("entre aspas duplas") << 0 << "\"99999999\""
                                            << "99999999";
        // Empty text with a real code loads by code.
        QTest::newRow("pelo código") << codigo(QStringLiteral("02010101")) << ""
                                     << "02010101";
        // The input has 21 characters; the first 20, "99" plus 18 zeros, match the 20-character
        // row inserted in `pegarEndereco`, so the extra trailing "1" is cut.
        QTest::newRow("cortado em 20") << 0 << "990000000000000000001"
                                       << "99000000000000000000";
        // Here "%" is matched literally, not as a wildcard. Compare the "curinga" row of
        // `pesquisar`, which finds two addresses with the same text.
        QTest::newRow("sem curinga") << 0 << "0101010%"
                                     << "";
        // The quote is taken as part of the text, so no address matches and the condition adds
        // nothing.
        QTest::newRow("condição injetada") << 0 << "x' or '1'='1"
                                           << "";
        QTest::newRow("comentário") << 0 << "99999999' --"
                                    << "";
    }
    void pegarEndereco()
    {
        QFETCH(int, codigo);
        QFETCH(QString, texto);
        QFETCH(QString, achado);
        // An address of 20 characters, only while the case runs.
        principal().ExecuteSql(QStringLiteral("insert into Endereco (Localizacao, Cod_Tipo, OrdemP, Rua, Nivel, Lado)"
                                              " values ('99000000000000000000', 1, 1, 1, '00', '00')"));
        // The guard deletes the row on every exit, including the early return and a failed
        // QCOMPARE, so no other case sees it.
        const auto remover = qScopeGuard([] {
            principal().ExecuteSql(QStringLiteral("delete from Endereco where Localizacao = '99000000000000000000'"));
        });
        // `SearchEndereco` returns true when no address matches, so it is compared with
        // `achado.isEmpty()`.
        QCOMPARE(TEndereco::SearchEndereco(codigo, texto), achado.isEmpty());
        if (achado.isEmpty()) {
            // The log capture starts here, so only lines written by the failing call below are
            // searched.
            const TTrechoDoLog log;
            // A failed load raises an error; `mensagemDe` returns its message, and the same text
            // is logged with the "[TEndereco] " prefix.
            QCOMPARE(mensagemDe([&] { TEndereco::PegarEndereco(codigo, texto); }),
                     QStringLiteral("Endereço não encontrado!"));
            QVERIFY(log.contem(QStringLiteral("[TEndereco] Endereço não encontrado!")));
            return;
        }
        // For the 21-character input this yields the 20-character address inserted above.
        QCOMPARE(TEndereco::PegarEndereco(codigo, texto)->Endereco(), achado);
    }

    void enderecoCarregadoTrazRuaSetorETipo()
    {
        // 01010201 is the blocked sector 1 address; loading it also fills its street, sector and
        // type objects.
        const auto endereco = TEndereco::PegarEndereco(codigo(QStringLiteral("01010201")));
        QCOMPARE(endereco->Endereco(), QStringLiteral("01010201"));
        QCOMPARE(endereco->Rua().Nome(), QStringLiteral("Rua A"));
        QCOMPARE(endereco->Setor().Codigo(), 1);
        QCOMPARE(endereco->Setor().Nome(), QStringLiteral("Mercearia"));
        QCOMPARE(endereco->Tipo().Nome(), QStringLiteral("Picking"));
        QCOMPARE(endereco->Volume(), 72000);
        // A true `Status` means blocked. 03010101 has a NULL status and loads as not blocked.
        QVERIFY(endereco->Status());
        QVERIFY(!TEndereco::PegarEndereco(codigo(QStringLiteral("03010101")))->Status());
        // A copy owns copies of the three objects.
        const TEndereco copia(*endereco);
        QCOMPARE(copia.Setor().Nome(), QStringLiteral("Mercearia"));
        // Different addresses for the two sector objects show the copy made its own sector and
        // does not share the original's.
        QVERIFY(&copia.Setor() != &endereco->Setor());
    }

    void pegarEnderecoNomeComCuringas()
    {
        // `PegarEnderecoNome` treats "_" and "%" as wildcards. "0101010_" fits both 01010101 and
        // 01010102, and 01010101 is the one returned.
        QCOMPARE(TEndereco::PegarEnderecoNome(QStringLiteral("0101010_"))->Endereco(), QStringLiteral("01010101"));
        // Only 01010201 ends in "0201", so the leading "%" finds it alone.
        QCOMPARE(TEndereco::PegarEnderecoNome(QStringLiteral("%0201"))->Endereco(), QStringLiteral("01010201"));
        const TTrechoDoLog log;
        // The hostile text is kept as one literal pattern, so nothing matches, and the message
        // repeats the input in parentheses.
        QCOMPARE(mensagemDe([] { TEndereco::PegarEnderecoNome(QStringLiteral("x' or 'a' like '%")); }),
                 QStringLiteral("Endereço(x' or 'a' like '%) não encontrado!"));
        QVERIFY(log.contem(QStringLiteral("[TEndereco] Endereço(x' or 'a' like '%) não encontrado!")));
    }

    void pesquisar_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("enderecos");
        // The letter and dots are turned into digits: "a.01.01.01" finds 01010101, so "a" stands
        // for "01" and the dots go.
        QTest::newRow("letras convertidas") << "a.01.01.01"
                                            << "01010101";
        // Blanks anywhere are removed: " 0101 0102 " becomes "01010102".
        QTest::newRow("brancos removidos") << " 0101 0102 "
                                           << "01010102";
        // Without a wildcard the match is exact. "0101010" has seven characters and no address
        // equals it.
        QTest::newRow("sem curinga é exato") << "0101010"
                                             << "";
        // With "%" the text is a pattern: both 0101010x addresses match, while 010100101 differs
        // at the sixth character.
        QTest::newRow("curinga") << "0101010%"
                                 << "01010101,01010102";
        // The input has 16 characters; keeping 15 drops the final "X". "01010101%%%%%%%" then
        // matches only 01010101.
        QTest::newRow("cortado em 15") << "01010101%%%%%%%X"
                                       << "01010101";
        // The quote and comment are matched as text and find nothing.
        QTest::newRow("condição injetada") << "' or 1=1 --"
                                           << "";
        QTest::newRow("aspas e curinga") << "%' or '1'='1"
                                         << "";
    }
    void pesquisar()
    {
        QFETCH(QString, texto);
        QFETCH(QString, enderecos);
        QCOMPARE(textos(TEndereco::Pesquisar(texto)), enderecos);
    }

    void pesquisarVaziaListaTudoEPorSetor()
    {
        // Empty text applies no filter, so every tbEndereco row comes back.
        QCOMPARE(TEndereco::Pesquisar(QString()).quantidadeLinhas(),
                 int(numero(QStringLiteral("select count(*) from tbEndereco"))));
        // The second argument restricts the list to sector 2, which holds 02010101 and 03010102.
        QCOMPARE(textos(TEndereco::Pesquisar(0, 2, QString(), QString())), QStringLiteral("02010101,03010102"));
        // The fourth argument is a pattern; "Pulm%" selects only 010100101, the sector 3 pallet
        // address.
        QCOMPARE(textos(TEndereco::Pesquisar(0, 0, QString(), QStringLiteral("Pulm%"))), QStringLiteral("010100101"));
        // The balanced quotes are matched as text and do not turn into an always-true condition.
        QCOMPARE(textos(TEndereco::Pesquisar(0, 0, QString(), QStringLiteral("' or ''='"))), QString());
    }

    void pesquisarSetor_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<int>("setor");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("enderecos");
        // The text is matched as a prefix within sector 1. 010100101 starts differently and
        // belongs to sector 3, so it is left out.
        QTest::newRow("início do texto") << 0 << 1 << "0101"
                                         << "01010101,01010102,01010201";
        // "C" becomes "03", which matches 03010101 in sector 1. 03010102 also starts "03" but is
        // in sector 2.
        QTest::newRow("letras convertidas") << 0 << 1 << "C"
                                            << "03010101";
        QTest::newRow("outro setor") << 0 << 2 << "0101"
                                     << "";
        // With empty text the address is found by code, provided it belongs to the given sector.
        QTest::newRow("vazio só pelo código") << codigo(QStringLiteral("03010102")) << 2 << ""
                                              << "03010102";
        // 03010102 is in sector 2, so asking for it in sector 1 returns nothing even though the
        // code exists.
        QTest::newRow("código de outro setor") << codigo(QStringLiteral("03010102")) << 1 << ""
                                               << "";
        QTest::newRow("condição injetada") << 0 << 1 << "x' or '1'='1"
                                           << "";
    }
    void pesquisarSetor()
    {
        QFETCH(int, codigo);
        QFETCH(int, setor);
        QFETCH(QString, texto);
        QFETCH(QString, enderecos);
        QCOMPARE(textos(TEndereco::PesquisarSetor(codigo, setor, texto)), enderecos);
    }

    // ---------------------------------------------------------------- lists

    void listarEnderecos_data()
    {
        QTest::addColumn<QString>("inicial");
        QTest::addColumn<QString>("final");
        // Type 1 is picking and type 2 is pallet; 3 applies no type filter.
        QTest::addColumn<int>("tipo");
        // Status 1 means blocked, 0 free, and 3 applies no status filter.
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("setores");
        // "T" means all, "O" occupied (holding a product) and "D" unoccupied.
        QTest::addColumn<QString>("uso");
        QTest::addColumn<QString>("enderecos");
        const QString todos =
            QStringLiteral("010100101,01010101,01010102,01010201,02010101,03010101,03010102,99999999");
        // The range "0" to "99999999" with no other filter spans all eight demo addresses.
        QTest::newRow("tudo") << "0"
                              << "99999999" << 3 << 3 << ""
                              << "T" << todos;
        // No address has type 0, and 0 is not the "all" value, so the list is empty.
        QTest::newRow("tipo 0 nada") << "0"
                                     << "99999999" << 0 << 3 << ""
                                     << "T"
                                     << "";
        QTest::newRow("tipo 1 picking") << "0"
                                        << "99999999" << 1 << 3 << ""
                                        << "T"
                                        << "01010101,01010102,01010201,02010101,03010101,03010102";
        QTest::newRow("tipo 2 pallet") << "0"
                                       << "99999999" << 2 << 3 << ""
                                       << "T"
                                       << "010100101,99999999";
        // Only 01010201 is blocked.
        QTest::newRow("bloqueados") << "0"
                                    << "99999999" << 3 << 1 << ""
                                    << "T"
                                    << "01010201";
        // 03010101, whose status is NULL, is listed among the free ones; only the blocked 01010201
        // is left out.
        QTest::newRow("livres, NULL como 0") << "0"
                                             << "99999999" << 3 << 0 << ""
                                             << "T"
                                             << "010100101,01010101,01010102,02010101,03010101,03010102,99999999";
        QTest::newRow("ocupados") << "0"
                                  << "99999999" << 3 << 3 << ""
                                  << "O"
                                  << "01010101,01010102,02010101";
        // The complement of "ocupados" within all eight addresses.
        QTest::newRow("desocupados") << "0"
                                     << "99999999" << 3 << 3 << ""
                                     << "D"
                                     << "010100101,01010201,03010101,03010102,99999999";
        // The sector list may contain blanks after commas. Every occupied address is in sector 1
        // or 2, so the result equals "ocupados".
        QTest::newRow("setores e ocupados") << "0"
                                            << "99999999" << 3 << 3 << "1, 2"
                                            << "O"
                                            << "01010101,01010102,02010101";
        // 02010101 in sector 2 holds product 1004, so 03010102 is the only unoccupied one.
        QTest::newRow("setor e desocupados") << "0"
                                             << "99999999" << 3 << 3 << "2"
                                             << "D"
                                             << "03010102";
        // Both ends of the range go through the same letter and blank conversion: "A 01 01 02"
        // becomes 01010102, and the ends are included.
        QTest::newRow("faixa com letras") << "a.01.01.01"
                                          << "A 01 01 02" << 3 << 3 << ""
                                          << "T"
                                          << "01010101,01010102";
        // Equal ends return that single address.
        QTest::newRow("faixa de um só") << "03010101"
                                        << "03010101" << 3 << 3 << ""
                                        << "T"
                                        << "03010101";
        // The parenthesis trick yields no rows instead of widening the sector condition.
        QTest::newRow("setor injetado") << "0"
                                        << "99999999" << 3 << 3 << "1) or (1=1"
                                        << "T"
                                        << "";
        // The non-numeric item is dropped while "2" still filters, giving sector 2's two
        // addresses.
        QTest::newRow("setor não numérico ignorado") << "0"
                                                     << "99999999" << 3 << 3 << "2,x'--"
                                                     << "T"
                                                     << "02010101,03010102";
        QTest::newRow("uso injetado") << "0"
                                      << "99999999" << 3 << 3 << ""
                                      << "T' or '1'='1"
                                      << "";
        // Quotes in the range ends are matched as text, so no address falls in the range.
        QTest::newRow("ponta injetada") << "0' or '1'='1"
                                        << "0' or '1'='1" << 3 << 3 << ""
                                        << "T"
                                        << "";
    }
    void listarEnderecos()
    {
        QFETCH(QString, inicial);
        QFETCH(QString, final);
        QFETCH(int, tipo);
        QFETCH(int, status);
        QFETCH(QString, setores);
        QFETCH(QString, uso);
        QFETCH(QString, enderecos);
        QCOMPARE(textos(TEndereco::ListarEnderecos(inicial, final, tipo, status, setores, uso)), enderecos);
    }

    void listarEnderecosTrazProdutoMascaraEEstoque()
    {
        // The range 01010101 to 01010201 with no filter covers 01010101, 01010102 and 01010201, in
        // that order.
        const TPacoteDados dados = TEndereco::ListarEnderecos(QStringLiteral("01010101"), QStringLiteral("01010201"), 3,
                                                              3, QString(), QStringLiteral("T"));
        QCOMPARE(dados.quantidadeLinhas(), 3);
        QCOMPARE(dados.linha(0).inteiro64(u"cdProduto"), 1001);
        // The mask describes the display form: a letter, then three pairs of digits.
        QCOMPARE(dados.linha(0).texto(u"Mascara"), QStringLiteral("L.00.00.00;0;_"));
        // Estoque is 1 for the stocked 01010101 and 0 for row 2, the blocked 01010201, which holds
        // nothing.
        QCOMPARE(dados.linha(0).inteiro64(u"Estoque"), 1);
        QCOMPARE(dados.linha(2).inteiro64(u"Estoque"), 0);
        QCOMPARE(dados.linha(2).inteiro(u"Status"), 1);
        QCOMPARE(dados.linha(2).texto(u"nmEnderecoSetor"), QStringLiteral("Mercearia"));
    }

    void listarEnderecoResumida_data()
    {
        QTest::addColumn<int>("setor");
        QTest::addColumn<QString>("endereco");
        // A pattern on the sector name.
        QTest::addColumn<QString>("nomeSetor");
        // When set, addresses holding stock are dropped, counting older stock as well.
        QTest::addColumn<bool>("semEstoque");
        QTest::addColumn<QString>("enderecos");
        // "Resumida" lists only free addresses: everything except the blocked 01010201.
        QTest::newRow("livres") << 0 << ""
                                << "" << false << "010100101,01010101,01010102,02010101,03010101,03010102,99999999";
        // 010100101 is dropped although it has no product, because it holds 240 in older stock
        // (see `getEnderecoOcupacaoSomaEstoqueAntigo`).
        QTest::newRow("livres sem estoque") << 0 << ""
                                            << "" << true << "03010101,03010102,99999999";
        // Sector 1 without its blocked address.
        QTest::newRow("setor") << 1 << ""
                               << "" << false << "01010101,01010102,03010101";
        QTest::newRow("texto") << 0 << "0301%"
                               << "" << false << "03010101,03010102";
        // "Limp%" selects sector 2 ("Limpeza"). Its 02010101 holds product 1004, so only 03010102
        // is left.
        QTest::newRow("nome do setor e sem estoque") << 0 << ""
                                                     << "Limp%" << true << "03010102";
        QTest::newRow("texto injetado") << 0 << "' or 1=1 --"
                                        << "" << false << "";
        QTest::newRow("nome injetado") << 0 << ""
                                       << "x' or 'a'='a" << false << "";
    }
    void listarEnderecoResumida()
    {
        QFETCH(int, setor);
        QFETCH(QString, endereco);
        QFETCH(QString, nomeSetor);
        QFETCH(bool, semEstoque);
        QFETCH(QString, enderecos);
        TFiltroEnderecoResumido filtro;
        // Filter fields are set only for non-default inputs, so a field left unset adds no
        // condition.
        if (setor != 0)
            filtro.cdEnderecoSetor = setor;
        if (!endereco.isEmpty())
            filtro.nmEndereco = endereco;
        if (!nomeSetor.isEmpty())
            filtro.nmEnderecoSetor = nomeSetor;
        QCOMPARE(textos(TEndereco::ListarEnderecoResumida(filtro, semEstoque)), enderecos);
    }

    void listarEnderecamento_data()
    {
        QTest::addColumn<QString>("setor");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("enderecos");
        // Status 0 lists every picking-type address; pallet addresses (010100101, 99999999) never
        // appear here.
        QTest::newRow("todos os picking") << "" << 0 << "01010101,01010102,01010201,02010101,03010101,03010102";
        // A status outside the handled values behaves like 0 and lists all picking addresses.
        QTest::newRow("status fora da lista é todos")
            << "" << 7 << "01010101,01010102,01010201,02010101,03010101,03010102";
        // Status 1 keeps sector 1 addresses without a product: the blocked 01010201 and 03010101.
        QTest::newRow("setor sem produto") << "1" << 1 << "01010201,03010101";
        // A blank sector applies no sector filter; status 2 keeps addresses with a product.
        QTest::newRow("com produto") << " " << 2 << "01010101,01010102,02010101";
        // The quote is part of the sector text, so no sector matches.
        QTest::newRow("setor injetado") << "1' or '1'='1" << 0 << "";
    }
    void listarEnderecamento()
    {
        QFETCH(QString, setor);
        QFETCH(int, status);
        QFETCH(QString, enderecos);
        QCOMPARE(textos(TEndereco::ListarEnderecamento(setor, status)), enderecos);
    }

    void listarEnderecamentoSomaEstoqueECubagem()
    {
        // "%" as the sector matches every sector; status 2 keeps the three addresses with a
        // product, in text order.
        const TPacoteDados dados = TEndereco::ListarEnderecamento(QStringLiteral("%"), 2);
        // 1001: 4800 cm3 x 60; 1004: 770 cm3 x 24.
        QCOMPARE(dados.linha(0).inteiro64(u"Quantidade"), 60);
        // 4800 cm3 × 60 = 288000 cm3, which divided by 1000000 gives 0.288 m3.
        QCOMPARE(dados.linha(0).decimal(u"Volume m3"), 0.288);
        QCOMPARE(dados.linha(2).inteiro64(u"Quantidade"), 24);
        // 770 cm3 × 24 = 18480 cm3 = 0.01848 m3. Row 1, product 1002, is not checked.
        QCOMPARE(dados.linha(2).decimal(u"Volume m3"), 0.01848);
    }

    void getEnderecoOcupacao_data()
    {
        QTest::addColumn<QString>("setores");
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<QString>("inicial");
        QTest::addColumn<QString>("final");
        QTest::addColumn<QString>("enderecos");
        // With every argument empty, all eight addresses come back.
        QTest::newRow("sem condição") << ""
                                      << ""
                                      << ""
                                      << ""
                                      << "010100101,01010101,01010102,01010201,02010101,03010101,03010102,99999999";
        // The occupied addresses of sector 1; 02010101 is occupied but in sector 2.
        QTest::newRow("setor ocupado") << "1"
                                       << "O"
                                       << ""
                                       << ""
                                       << "01010101,01010102";
        // From "02" to "03010101", 02010101 is occupied and 03010101 is free.
        QTest::newRow("faixa livre") << ""
                                     << "D"
                                     << "02"
                                     << "03010101"
                                     << "03010101";
        // An empty end leaves the range open. From "03", 03010101 is in sector 1, 03010102 is in
        // sector 2 and 99999999 is in sector 99, so only the first passes the "1,3" list.
        QTest::newRow("só o início") << "1,3"
                                     << ""
                                     << "03"
                                     << ""
                                     << "03010101";
        // The sector text cannot open the condition, so nothing comes back.
        QTest::newRow("setor injetado") << "1) or 1=1 --"
                                        << ""
                                        << ""
                                        << ""
                                        << "";
        // From "99" only 99999999 comes back, so the hostile situation neither raises an error nor
        // widens the range.
        QTest::newRow("situação injetada") << ""
                                           << "O' or '1'='1"
                                           << "99"
                                           << ""
                                           << "99999999";
    }
    void getEnderecoOcupacao()
    {
        QFETCH(QString, setores);
        QFETCH(QString, situacao);
        QFETCH(QString, inicial);
        QFETCH(QString, final);
        QFETCH(QString, enderecos);
        QCOMPARE(textos(TEndereco::GetEnderecoOcupacao(setores, situacao, inicial, final)), enderecos);
    }

    void getEnderecoOcupacaoSomaEstoqueAntigo()
    {
        // Situation "O" from "0101" on yields four addresses, including 010100101, which has no
        // product.
        const TPacoteDados dados =
            TEndereco::GetEnderecoOcupacao(QString(), QStringLiteral("O"), QStringLiteral("0101"), QString());
        QCOMPARE(textos(dados), QStringLiteral("010100101,01010101,01010102,02010101"));
        QCOMPARE(dados.linha(1).texto(u"nmProduto"), QStringLiteral("Arroz Tipo 1 5kg"));
        QCOMPARE(dados.linha(1).inteiro64(u"Estoque"), 60);
        // 010100101's 240 comes from older stock; that alone makes it count as occupied here.
        QCOMPARE(dados.linha(0).inteiro64(u"Estoque"), 240);
    }

    void mapeamentoCD()
    {
        // Picking: five free addresses (the blocked one left out), three with
        // stock; pallet: the waiting area left out.
        const TPacoteDados dados = TEndereco::MapeamentoCD();
        // One row per address type, picking first.
        QCOMPARE(textos(dados, u"nmEnderecoTipo"), QStringLiteral("Picking,Pallet"));
        QCOMPARE(dados.linha(0).inteiro(u"TotEnd"), 5);
        QCOMPARE(dados.linha(0).inteiro(u"Usage"), 3);
        // PercUsage = Usage / TotEnd × 100 = 3 / 5 × 100 = 60.0.
        QCOMPARE(dados.linha(0).decimal(u"PercUsage"), 60.0);
        QCOMPARE(dados.linha(0).inteiro64(u"Estoque"), 132);
        QCOMPARE(dados.linha(1).inteiro(u"TotEnd"), 1);
        // The one pallet address counted is 010100101; its older stock makes it used, so 1 / 1
        // gives 100.
        QCOMPARE(dados.linha(1).decimal(u"PercUsage"), 100.0);
        QCOMPARE(dados.linha(1).inteiro64(u"Estoque"), 240);
    }

    void analiseUsoPicking()
    {
        // Product 1002 was last received on 2026-03-01 (the demo's receipt):
        // idle in a period of 2 months before 2026-06-01, not of 4.
        const QDateTime junho(QDate(2026, 6, 1), QTime(8, 0));
        const auto picking = [&](const QString &setor, int meses) {
            return TEndereco::AnaliseUsoPicking(setor, meses, junho);
        };
        // The period counts back from the reference time. Two months reaches only after 1002's
        // last receipt, so 01010102 counts as idle.
        QVERIFY(textos(picking(QString(), 2)).split(u',').contains(QStringLiteral("01010102")));
        // Four months reaches back past that receipt, so 01010102 is no longer idle.
        QVERIFY(!textos(picking(QString(), 4)).contains(QStringLiteral("01010102")));
        // A period of 0 counts every picking address in sector 1 as idle; the rows carry the
        // product names.
        QCOMPARE(textos(picking(QStringLiteral("1"), 0), u"nmProduto"),
                 QStringLiteral("Arroz Tipo 1 5kg,Feijão Carioca 1kg"));
        // The quoted sector text matches no sector and yields no rows.
        QCOMPARE(picking(QStringLiteral("1' or '1'='1"), 0).quantidadeLinhas(), 0);
        // by the server's clock: idle for no period at all
        QVERIFY(textos(TEndereco::AnaliseUsoPicking(QString(), 0)).split(u',').contains(QStringLiteral("01010102")));
        const TPacoteDados arroz = picking(QStringLiteral("1"), 0);
        // 60 at 01010101 and 240 at 010100101 in the older stock.
        QCOMPARE(arroz.linha(0).inteiro64(u"Quantidade"), 300);
    }

    void controleSNGPCEFormatacao()
    {
        // 02010101 is in sector 2, which `initTestCase` marked SNGPC-controlled.
        QVERIFY(TEndereco::IsEnderecoControleSNGPC(QStringLiteral("02010101")));
        QVERIFY(!TEndereco::IsEnderecoControleSNGPC(QStringLiteral("01010101")));
        // An unknown address and hostile text both return false and raise no error.
        QVERIFY(!TEndereco::IsEnderecoControleSNGPC(QStringLiteral("77777777")));
        QVERIFY(!TEndereco::IsEnderecoControleSNGPC(QStringLiteral("x' or '1'='1")));
        // With an empty mask the result is the same as with "L.00.00.00;0;_" below: the leading
        // "01" shows as "A", and dots separate the pairs.
        QCOMPARE(TEndereco::FormatarEndereco(QStringLiteral("01010201"), QString()), QStringLiteral("A.01.02.01"));
        QCOMPARE(TEndereco::PegarEndereco(0, QStringLiteral("01010201"))
                     ->EnderecoFormatado(QStringLiteral("L.00.00.00;0;_")),
                 QStringLiteral("A.01.02.01"));
    }

    // ---------------------------------------------------------------- writes

    void salvarEnderecoNovoEAlterado()
    {
        // Clears the history so `historicosGravados` below holds only this test's lines.
        limparHistorico();
        // Code 0 marks a new address; volume 5000, not blocked.
        TEndereco endereco(0, QStringLiteral("04010101"), 5000, false);
        endereco.SetRua(std::make_unique<TEnderecoRua>(2));
        endereco.SetSetor(std::make_unique<TEnderecoSetor>(2));
        THistorico hist = historico();
        // The first save inserts the row and stores the new key in the entity, which the next
        // checks compare.
        endereco.Salvar(hist);
        const int novo = codigo(QStringLiteral("04010101"));
        QVERIFY(novo > 0);
        QCOMPARE(endereco.Codigo(), novo);
        // The Endereco row's Cod_Tipo holds the sector code, 2 here, and follows later sector
        // changes.
        QCOMPARE(numero(QStringLiteral("select Cod_Tipo from Endereco where Localizacao = '04010101'")), 2);
        QCOMPARE(numero(QStringLiteral("select Volume from tbEndereco where cdEndereco = :p"), {novo}), 5000);
        // The database gave the new address its type.
        QCOMPARE(TEndereco::PegarEndereco(novo)->Tipo().Codigo(), 1);

        // With a non-zero code, later saves update the same row instead of inserting again.
        endereco.SetSetor(std::make_unique<TEnderecoSetor>(1));
        endereco.SetStatus(true);
        endereco.Salvar(hist);
        QCOMPARE(numero(QStringLiteral("select Cod_Tipo from Endereco where Localizacao = '04010101'")), 1);
        QCOMPARE(numero(QStringLiteral("select Status from tbEndereco where cdEndereco = :p"), {novo}), 1);
        QCOMPARE(numero(QStringLiteral("select cdEnderecoSetor from tbEndereco where cdEndereco = :p"), {novo}), 1);
        endereco.SetStatus(false);
        endereco.Salvar(hist);
        QCOMPARE(numero(QStringLiteral("select Status from tbEndereco where cdEndereco = :p"), {novo}), 0);
        // One line for the insert and one for each of the two updates, each prefixed with the new
        // code.
        QCOMPARE(historicosGravados(),
                 (QStringList{QStringLiteral("%1: Novo Cadastro de Rua de Picking").arg(novo),
                              QStringLiteral("%1: Alteração  Cadastro de Rua de Picking").arg(novo),
                              QStringLiteral("%1: Alteração  Cadastro de Rua de Picking").arg(novo)}));
    }

    void salvarEnderecoQueFalhaNaoDeixaNada()
    {
        limparHistorico();
        // The row counts before the failing save, to show afterwards that nothing was left behind.
        const QString antes = retrato();
        TEndereco endereco(0, QStringLiteral("04010102"), 0, false);
        endereco.SetRua(std::make_unique<TEnderecoRua>(1));
        endereco.SetSetor(std::make_unique<TEnderecoSetor>(1));
        THistorico hist = historico();
        const TTrechoDoLog log;
        {
            // While this object lives, the engine fails any write to tbEndereco whose new row has
            // this name.
            const FalhaSimulada falha(m_sessao->banco().motor(), QStringLiteral("tbEndereco"),
                                      QStringLiteral("new.nmEndereco = '04010102'"));
            // The error message carries the "[TEndereco] " prefix and the engine's own text.
            const QString mensagem = mensagemDe([&] { endereco.Salvar(hist); });
            QVERIFY2(mensagem.startsWith(QStringLiteral("[TEndereco] ")), qPrintable(mensagem));
            QVERIFY2(mensagem.contains(QStringLiteral("falha simulada")), qPrintable(mensagem));
        }
        QVERIFY(log.contem(QStringLiteral("[TEndereco] ")));
        // The counts are unchanged across all five tables, including Endereco, so no partial write
        // remains.
        QCOMPARE(retrato(), antes);
        QCOMPARE(historicosGravados(), QStringList());
        // The entity keeps the code it read before the failure.
        QVERIFY(endereco.Codigo() > 0);
        // True means absent: no 04010102 row exists after the failure.
        QVERIFY(TEndereco::SearchEndereco(0, QStringLiteral("04010102")));
    }

    void textoHostilEhGuardadoComoTexto()
    {
        // A quote, a statement separator and a comment marker, meant to be stored as an address
        // name.
        const QString texto = QStringLiteral("0';delete from Endereco--");
        const qint64 enderecos = numero(QStringLiteral("select count(*) from Endereco"));
        TEndereco endereco(0, texto, 0, false);
        endereco.SetRua(std::make_unique<TEnderecoRua>(1));
        endereco.SetSetor(std::make_unique<TEnderecoSetor>(1));
        THistorico hist = historico();
        endereco.Salvar(hist);
        // Exactly one row was added, so the embedded delete never ran.
        QCOMPARE(numero(QStringLiteral("select count(*) from Endereco")), enderecos + 1);
        // The name has no "%" or "_", so the pattern lookup finds exactly this row.
        QCOMPARE(TEndereco::PegarEnderecoNome(texto)->Codigo(), endereco.Codigo());
        TEndereco::Excluir(endereco.Codigo(), hist);
        // Deleting by code brings the count back to where it was.
        QCOMPARE(numero(QStringLiteral("select count(*) from Endereco")), enderecos);
    }

    void excluirEBloquear_data()
    {
        QTest::addColumn<QString>("endereco");
        QTest::addColumn<bool>("bloquear");
        QTest::addColumn<QString>("mensagem");
        // Whether the address still exists afterwards.
        QTest::addColumn<bool>("permanece");
        // Its expected status when it remains; NULL is read as 0.
        QTest::addColumn<int>("status");
        // The user message joins its two parts with "\r"; the log lines checked below hold each
        // part with the prefix.
        const QString recusa = QStringLiteral("Ocorreu um erro:\rProcedimento não autorizado. Existem Produto(s) "
                                              "vinculado(s) a este Endereço.");
        // An address holding a product refuses both delete and block, and stays as it was.
        QTest::newRow("excluir com produto") << "01010101" << false << recusa << true << 0;
        QTest::newRow("bloquear com produto") << "01010102" << true << recusa << true << 0;
        // Older stock alone does not raise an error, yet the address is not removed; the success
        // history line is still written.
        QTest::newRow("excluir com estoque antigo fica") << "010100101" << false << "" << true << 0;
        // Blocking a free address sets its status to 1.
        QTest::newRow("bloquear livre") << "03010101" << true << "" << true << 1;
        QTest::newRow("excluir livre") << "03010102" << false << "" << false << 0;
    }
    void excluirEBloquear()
    {
        QFETCH(QString, endereco);
        QFETCH(bool, bloquear);
        QFETCH(QString, mensagem);
        QFETCH(bool, permanece);
        QFETCH(int, status);
        limparHistorico();
        const int cd = codigo(endereco);
        THistorico hist = historico();
        const TTrechoDoLog log;
        // `mensagemDe` yields an empty string when the call raises nothing.
        QCOMPARE(mensagemDe([&] {
                     if (bloquear)
                         TEndereco::BlockAddress(cd, hist);
                     else
                         TEndereco::Excluir(cd, hist);
                 }),
                 mensagem);
        // `SearchEndereco` returns true when the address is absent, hence the negation.
        QCOMPARE(TEndereco::SearchEndereco(0, endereco), !permanece);
        QCOMPARE(numero(QStringLiteral("select count(*) from Endereco where Localizacao = :p"), {endereco}),
                 permanece ? 1 : 0);
        if (permanece)
            QCOMPARE(
                int(numero(QStringLiteral("select coalesce(Status, 0) from tbEndereco where cdEndereco = :p"), {cd})),
                status);
        if (!mensagem.isEmpty()) {
            // A refused call records no history line.
            QCOMPARE(historicosGravados(), QStringList());
            QVERIFY(log.contem(QStringLiteral("[TEndereco] Procedimento não autorizado. Existem Produto(s)")));
            QVERIFY(log.contem(QStringLiteral("[TEndereco] Ocorreu um erro: Procedimento não autorizado.")));
            return;
        }
        // A successful call records one line, "code: text". The block text ends in ": " and the
        // exclusion text does not.
        QCOMPARE(historicosGravados(),
                 QStringList{QStringLiteral("%1: %2").arg(cd).arg(bloquear ? QStringLiteral("Endereço bloqueado: ")
                                                                           : QStringLiteral("Exclusão de Endereço"))});
    }

    void excluirCodigoInexistenteNaoMudaNada()
    {
        const QString antes = retrato();
        THistorico hist = historico();
        // Codes 0 and -1 match no address; neither call raises an error, and the counts stay the
        // same.
        TEndereco::Excluir(0, hist);
        TEndereco::BlockAddress(-1, hist);
        QCOMPARE(retrato(), antes);
    }

    void salvarCreateEndEUpdateSetor()
    {
        limparHistorico();
        // The first call creates 05010101 and records no history line.
        TEndereco::SalvarCreateEnd(QStringLiteral("05010101"), 2, 1);
        QVERIFY(!TEndereco::SearchEndereco(0, QStringLiteral("05010101")));
        QCOMPARE(historicosGravados(), QStringList());
        const TTrechoDoLog log;
        // A second call with the same text fails. The message reaches the caller without a prefix,
        // while the log line carries "[TEndereco] ".
        const QString mensagem = mensagemDe([] { TEndereco::SalvarCreateEnd(QStringLiteral("05010101"), 2, 1); });
        QVERIFY(!mensagem.isEmpty());
        QVERIFY(!mensagem.startsWith(QStringLiteral("[TEndereco]")));
        QVERIFY(log.contem(QStringLiteral("[TEndereco] ") + mensagem));

        // Moving the address to sector 2 updates both the Endereco row and the loaded sector.
        TEndereco::UpdateSetor(QStringLiteral("05010101"), 2);
        QCOMPARE(numero(QStringLiteral("select Cod_Tipo from Endereco where Localizacao = '05010101'")), 2);
        QCOMPARE(TEndereco::PegarEndereco(0, QStringLiteral("05010101"))->Setor().Codigo(), 2);
        // The quoted text matches no address. The one Cod_Tipo 3 row before and after is the
        // sector 3 address 010100101.
        TEndereco::UpdateSetor(QStringLiteral("05010101' or '1'='1"), 3);
        QCOMPARE(numero(QStringLiteral("select count(*) from Endereco where Cod_Tipo = 3")), 1);
    }

    // ---------------------------------------------------------------- sectors

    void pesquisarSetores_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<bool>("segunda");
        // Expected codes as sorted by `codigosOrdenados`, so the order of the query result does
        // not matter.
        QTest::addColumn<QString>("setores");
        QTest::newRow("todos") << ""
                               << ""
                               << "" << false << "1,2,3,99";
        // Sectors of type 2 (pallet) are 3 and 99.
        QTest::newRow("tipo pallet") << ""
                                     << ""
                                     << "2" << false << "3,99";
        QTest::newRow("código exato") << "1"
                                      << ""
                                      << "" << false << "1";
        // The code text accepts "%", so "9%" matches only 99.
        QTest::newRow("código com curinga") << "9%"
                                            << ""
                                            << "" << false << "99";
        QTest::newRow("nome injetado") << ""
                                       << "x' or '1'='1"
                                       << "" << false << "";
        // `Pesquisar2` matches the name anywhere in it: "mpe" falls inside "Limpeza", sector 2.
        QTest::newRow("segunda: nome em qualquer parte") << ""
                                                         << "mpe"
                                                         << "" << true << "2";
        // Sectors 1 and 2 are of type 1 (picking).
        QTest::newRow("segunda: tipo picking") << ""
                                               << ""
                                               << "1" << true << "1,2";
        QTest::newRow("segunda: código injetado") << "1' or '1'='1"
                                                  << ""
                                                  << "" << true << "";
    }
    void pesquisarSetores()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, nome);
        QFETCH(QString, tipo);
        QFETCH(bool, segunda);
        QFETCH(QString, setores);
        const TPacoteDados dados =
            segunda ? TEnderecoSetor::Pesquisar2(codigo, nome, tipo) : TEnderecoSetor::Pesquisar(codigo, nome, tipo);
        QCOMPARE(codigosOrdenados(dados, u"cdEnderecoSetor"), setores);
    }

    void pegarSetor()
    {
        // Sector 2, loaded after `initTestCase` turned its SNGPC flag on.
        const auto setor = TEnderecoSetor::PegarSetor(2);
        QCOMPARE(setor->Nome(), QStringLiteral("Limpeza"));
        QCOMPARE(setor->ProdutoControle(), 1);
        QVERIFY(setor->ExigirLote());
        QVERIFY(setor->ConfAuto());
        QVERIFY(setor->SNGPC());
        QVERIFY(!setor->BeepLoteSNGPC());
        const TTrechoDoLog log;
        // An unknown code raises an error whose message is also logged with the class prefix.
        QCOMPARE(mensagemDe([] { TEnderecoSetor::PegarSetor(555); }),
                 QStringLiteral("Código de Setor de Endereço inválido!"));
        QVERIFY(log.contem(QStringLiteral("[TEnderecoSetor] Código de Setor de Endereço inválido!")));

        // The control kind is loaded only when none is held.
        TEnderecoSetor outro;
        // A default-constructed sector already holds a control object, with code 0.
        QCOMPARE(outro.Controle()->Codigo(), 0);
        outro.SetControle(nullptr);
        outro.SetProdutoControle(1);
        // Once the held control is cleared, setting code 1 makes `Controle()` load that kind from
        // the database.
        QCOMPARE(outro.Controle()->Nome(), QStringLiteral("Controle por Lote"));
    }

    void salvarEExcluirSetor()
    {
        limparHistorico();
        // Code 0 marks a new sector.
        TEnderecoSetor setor(0, QStringLiteral("Refrigerados"));
        setor.SetControle(TProdutoControle::PegarProdutoControle(1));
        setor.SetExigirLote(true);
        setor.SetBeepLoteSNGPC(true);
        THistorico hist = historico();
        setor.Salvar(hist);
        // The saved sector gets code 100, above the demo's highest sector code, 99.
        QCOMPARE(setor.Codigo(), 100);
        // Saving a sector also writes a Tipo row with the same code and name.
        QCOMPARE(
            numero(QStringLiteral("select count(*) from Tipo where Cod_Tipo = 100 and Descricao = 'Refrigerados'")), 1);
        const auto lido = TEnderecoSetor::PegarSetor(100);
        QCOMPARE(lido->ProdutoControle(), 1);
        QVERIFY(lido->ExigirLote());
        QVERIFY(lido->BeepLoteSNGPC());
        // `ConfAuto` was not set, so it reads back false.
        QVERIFY(!lido->ConfAuto());

        // The quote and comment marker are stored as part of the name.
        setor.SetNome(QStringLiteral("Refrigerados'; --"));
        setor.Salvar(hist);
        QCOMPARE(TEnderecoSetor::PegarSetor(100)->Nome(), QStringLiteral("Refrigerados'; --"));
        // The four demo sectors plus sector 100.
        QCOMPARE(TEnderecoSetor::ListarEnderecoSetor().quantidadeLinhas(), 5);

        const TTrechoDoLog log;
        const QString recusa =
            QStringLiteral("Operação inválida!\rExistem vínculos que impedem a exclusão deste Setor.");
        // Sector 1 still has addresses, so deleting it is refused. The user message differs from
        // the first logged line, which refers to addresses.
        QCOMPARE(mensagemDe([&] { TEnderecoSetor::Excluir(1, hist); }), recusa);
        QVERIFY(log.contem(QStringLiteral(
            "[TEnderecoSetor] Procedimento não autorizado. Existem endereço(s) vinculado(s) a este Endereço.")));
        QVERIFY(log.contem(QStringLiteral(
            "[TEnderecoSetor] Operação inválida! Existem vínculos que impedem a exclusão deste Setor.")));
        // Deleting the free sector 100 removes both its Tipo row and its tbEnderecoSetor row.
        TEnderecoSetor::Excluir(100, hist);
        QCOMPARE(numero(QStringLiteral("select count(*) from Tipo where Cod_Tipo = 100")), 0);
        QCOMPARE(numero(QStringLiteral("select count(*) from tbEnderecoSetor where cdEnderecoSetor = 100")), 0);
        QCOMPARE(historicosGravados(), (QStringList{QStringLiteral("100: Inclusão de Novo Setor de Endereço"),
                                                    QStringLiteral("100: Alteração do Cadastro de Setor de Endereços"),
                                                    QStringLiteral("100: Exclusão de Setor de Endereços")}));
    }

    void setorQueFalhaGuardaOCodigoLido()
    {
        limparHistorico();
        const QString antes = retrato();
        TEnderecoSetor setor(0, QStringLiteral("Congelados"));
        THistorico hist = historico();
        {
            // Makes inserts into tbEnderecoSetor fail for the name "Congelados".
            const FalhaSimulada falha(m_sessao->banco().motor(), QStringLiteral("tbEnderecoSetor"),
                                      QStringLiteral("new.nmEnderecoSetor = 'Congelados'"));
            const QString mensagem = mensagemDe([&] { setor.Salvar(hist); });
            QVERIFY2(mensagem.startsWith(QStringLiteral("[TEnderecoSetor] ")), qPrintable(mensagem));
            QVERIFY2(mensagem.contains(QStringLiteral("falha simulada")), qPrintable(mensagem));
        }
        // No sector or Tipo row was written.
        QCOMPARE(retrato(), antes);
        QCOMPARE(historicosGravados(), QStringList());
        // The code, read before the failing insert, stays in the entity. It is 100 again because
        // `salvarEExcluirSetor` deleted that sector.
        QCOMPARE(setor.Codigo(), 100);
    }

    // ---------------------------------------------------------------- types

    void tiposDeEndereco()
    {
        limparHistorico();
        QCOMPARE(textos(TEnderecoTipo::ListarEnderecoTipo(), u"nmEnderecoTipo"), QStringLiteral("Picking,Pallet"));
        // The name argument is a pattern.
        QCOMPARE(textos(TEnderecoTipo::Pesquisar(QString(), QStringLiteral("Pal%")), u"nmEnderecoTipo"),
                 QStringLiteral("Pallet"));
        QCOMPARE(TEnderecoTipo::Pesquisar(QString(), QStringLiteral("x' or '1'='1")).quantidadeLinhas(), 0);

        // The lists of types read on the second session, which does not see
        // the main session's open work.
        {
            // Work on the main connection inside this transaction stays uncommitted while the
            // listings below run.
            TTransacao transacao(principal().cntPrincipal());
            principal().ExecuteSql(QStringLiteral("insert into tbEnderecoTipo (cdEnderecoTipo, nmEnderecoTipo)"
                                                  " values (50, 'Em aberto')"));
            // The uncommitted type 50 is not visible to these queries.
            QCOMPARE(TEnderecoTipo::ListarEnderecoTipo().quantidadeLinhas(), 2);
            QCOMPARE(TEnderecoTipo::Pesquisar(QStringLiteral("50"), QString()).quantidadeLinhas(), 0);
        }
        // After the block the count is back to two, so the insert did not persist.
        QCOMPARE(numero(QStringLiteral("select count(*) from tbEnderecoTipo")), 2);

        // Code 0 marks a new type; 250 is its default volume.
        TEnderecoTipo tipo(0, QStringLiteral("Blocado"), 250);
        THistorico hist = historico();
        tipo.Salvar(hist);
        // The new type keeps the code it was saved under.
        QCOMPARE(tipo.Codigo(), 3);
        QCOMPARE(TEnderecoTipo::PegarEnderecoTipo(3)->VolumePadrao(), 250);
        tipo.SetNome(QStringLiteral("Blocado Alto"));
        tipo.Salvar(hist);
        QCOMPARE(TEnderecoTipo::PegarEnderecoTipo(3)->Nome(), QStringLiteral("Blocado Alto"));

        const TTrechoDoLog log;
        // Type 1 still has addresses, so deleting it is refused and the reason is logged.
        QCOMPARE(mensagemDe([&] { TEnderecoTipo::Excluir(1, hist); }),
                 QStringLiteral("Operação inválida!\rExistem vínculos que impedem a exclusão deste Tipo de Endereço."));
        QVERIFY(log.contem(QStringLiteral("[TEnderecoTipo] Procedimento não autorizado. Existem endereço(s) "
                                          "vinculado(s) a este Tipo de Endereço.")));
        TEnderecoTipo::Excluir(3, hist);
        // After type 3 is deleted, loading it raises the invalid-code error.
        QCOMPARE(mensagemDe([] { TEnderecoTipo::PegarEnderecoTipo(3); }),
                 QStringLiteral("Código do Tipo de Endereço inválido!"));
        QVERIFY(log.contem(QStringLiteral("[TEnderecoTipo] Código do Tipo de Endereço inválido!")));
        // Insert, update and delete each recorded one line under code 3.
        QCOMPARE(historicosGravados(), (QStringList{QStringLiteral("3: Inclusão de Novo Tipo de Endereço"),
                                                    QStringLiteral("3: Alteração do Cadastro de Tipo de Endereços"),
                                                    QStringLiteral("3: Exclusão de Tipo de Endereços")}));
    }
};

// Runs the test object without a GUI application.
QTEST_GUILESS_MAIN(TstDbEndereco)
#include "tst_db_endereco.moc"
