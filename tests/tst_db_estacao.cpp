/*
 * Tests workstation identification, the listing and finishing of a workstation's separation round,
 * searches, saving and deleting workstations, and their client colour lists, all against the demo
 * data. A fresh TSessaoBanco per test means inserts and updates made in one test are not seen by
 * the next. The helpers read and write tables directly through the principal data module: they add
 * volumes the seed lacks and check what TEstacao and TSaidaVolume left behind. Many expectations
 * are codes, quantities and colours of seeded rows, so they move whenever the seed changes.
 */
#include "TesteApoio.h"
#include "uDmPrincipal.h"
#include "uErro.h"
#include "uModulosDados.h"
#include "uTEstacao.h"
#include "uTHistorico.h"
#include "uTSaidaVolume.h"

#include <QHostAddress>
#include <QTest>

// Workstations on the demo data: workstation 1 carries this computer's name,
// workstation 2 is "ESTACAO-DEMO-2"; the last round of workstation 1 is order 5010.
class TstDbEstacao : public QObject
{
    Q_OBJECT

    std::unique_ptr<TSessaoBanco> m_sessao;

    // Shorthand for the principal data module returned by dm; every helper query and setup
    // statement goes through it.
    static TdmPrincipal &principal() { return dm<TdmPrincipal>(); }

    // Builds an unsaved TEstacao carrying only a machine name and IP address; ValidarEstacao then
    // fills in its code and number.
    static TEstacao estacaoDaMaquina(const QString &nome, const QString &endereco)
    {
        TEstacao estacao;
        estacao.SetNome(nome);
        estacao.SetEnderecoIP(endereco);
        return estacao;
    }

    // Runs a scalar query with optional bound values and converts the result to int. It serves for
    // counts and also for single values such as a sum or a status.
    static int contar(const QString &texto, const QVariantList &valores = {})
    {
        return principal().ExecuteScalar(texto, -1, valores).toInt();
    }

    // One row per order: "order/client/volume/requested/attended/colour".
    static QStringList resumoRodada(const TPacoteDados &dados)
    {
        QStringList linhas;
        for (int i = 0; i < dados.quantidadeLinhas(); ++i) {
            const TPacoteDados::Linha l = dados.linha(i);
            // Fields are joined with slashes in a fixed order, so a whole round compares as one
            // string list; for example, order 5001 with client 101, volume 1, 41 requested and 0
            // attended begins "5001/101/1/41/0/".
            linhas << QStringLiteral("%1/%2/%3/%4/%5/%6")
                          .arg(l.inteiro64(u"cdSaida"))
                          .arg(l.inteiro(u"cdCliente"))
                          .arg(l.inteiro64(u"cdVolume"))
                          .arg(l.inteiro(u"qtSolicitada"))
                          .arg(l.inteiro(u"qtAtendida"))
                          .arg(l.inteiro(u"Cor"));
        }
        return linhas;
    }

    // Inserts a volume of box type 2 with no box, under the given order, volume number and status
    // code.
    static void adicionarVolume(qint64 volume, qint64 saida, int numero, int status)
    {
        principal().ExecuteSql(QStringLiteral("insert into tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, "
                                              "cdVolumeStatus, cdCaixa) values (:p1, :p2, :p3, 2, :p4, null)"),
                               {volume, saida, numero, status});
    }

    // Adds one product row with packaging quantity 1; solicitada and atendida end up in the
    // qtSolicitada and qtAtendida that the round reports.
    static void adicionarProdutoVolume(qint64 volume, qint64 produto, int solicitada, int atendida)
    {
        principal().ExecuteSql(QStringLiteral("insert into tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, "
                                              "qtAtendida, qtEmbalagem) values (:p1, :p2, :p3, :p4, 1)"),
                               {volume, produto, solicitada, atendida});
    }

private slots:
    // Each test gets the demo database as it was seeded.
    void init() { m_sessao = std::make_unique<TSessaoBanco>(TBancoTeste::Conteudo::Demo); }
    void cleanup() { m_sessao.reset(); }

    // Each row gives the name and address a machine reports, plus the code and number
    // ValidarEstacao should settle on. Taken together, the rows show the rules: name matching
    // ignores case, an empty address still matches by name, and an unknown name falls back to
    // workstation 3, registered under its address. When name and address point at different
    // workstations, the name wins, and a changed address does not stop a match by name.
    void validarEstacao_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("endereco");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("numero");
        const QString computador = NomeComputador();
        QTest::newRow("nome do computador") << computador << "192.0.2.200" << 1 << "01";
        QTest::newRow("nome em minúsculas") << computador.toLower() << "192.0.2.200" << 1 << "01";
        QTest::newRow("nome em maiúsculas") << computador.toUpper() << "" << 1 << "01";
        QTest::newRow("segunda estação") << "estacao-demo-2"
                                         << "192.0.2.200" << 2 << "02";
        QTest::newRow("pelo endereço IP") << "MAQUINA-NOVA"
                                          << "192.0.2.33" << 3 << "03";
        QTest::newRow("nome antes do endereço") << "ESTACAO-DEMO-2"
                                                << "192.0.2.33" << 2 << "02";
        QTest::newRow("endereço mudou") << computador << "198.51.100.7" << 1 << "01";
    }
    void validarEstacao()
    {
        QFETCH(QString, nome);
        QFETCH(QString, endereco);
        QFETCH(int, codigo);
        QFETCH(QString, numero);
        // Workstation 1 of the demo data is registered under this computer's name, so an empty
        // name would make the first rows meaningless.
        QVERIFY(!NomeComputador().isEmpty());
        // Workstation 3 is registered with an address as its name, which is what the address-only
        // row needs; the database is rebuilt before each data row, so this insert never clashes.
        principal().ExecuteSql(
            QStringLiteral("insert into tbEstacao (cdEstacao, nrEstacao, nmEstacao) values (3, '03', '192.0.2.33')"));
        TEstacao estacao = estacaoDaMaquina(nome, endereco);
        estacao.ValidarEstacao();
        QCOMPARE(estacao.Codigo(), codigo);
        QCOMPARE(estacao.Numero(), numero);
        // The computer name stays the one the caller gave.
        QCOMPARE(estacao.Nome(), nome);
        // The address is likewise left as given.
        QCOMPARE(estacao.EnderecoIP(), endereco);
    }

    // When neither name nor address matches, ValidarEstacao throws a class-tagged message that
    // ends with the name and address it tried, separated by CR and CRLF, and the code stays 0.
    void estacaoNaoCadastrada()
    {
        TEstacao estacao = estacaoDaMaquina(QStringLiteral("DOCA-SEM-CADASTRO"), QStringLiteral("192.0.2.99"));
        QCOMPARE(mensagemDe([&] { estacao.ValidarEstacao(); }),
                 QStringLiteral("[TEstacao] Estação não cadastrada!\rCadastre esta Estação antes de acessar os "
                                "recursos do sistema.\r\n\r\nNome: DOCA-SEM-CADASTRO\r\nEndereço IP: 192.0.2.99"));
        QCOMPARE(estacao.Codigo(), 0);
    }

    // Looks a workstation up by its number text and returns an owned object. An unknown number
    // throws a message without the class tag, unlike the validation error above.
    void pegarEstacao()
    {
        const std::unique_ptr<TEstacao> estacao = TEstacao::PegarEstacao(QStringLiteral("02"));
        QCOMPARE(estacao->Codigo(), 2);
        QCOMPARE(estacao->Numero(), QStringLiteral("02"));
        QCOMPARE(estacao->Nome(), QStringLiteral("ESTACAO-DEMO-2"));
        QCOMPARE(mensagemDe([] { TEstacao::PegarEstacao(QStringLiteral("99")); }),
                 QStringLiteral("Estação não cadastrada!"));
    }

    // Rows come ordered by client and then by order, so 5004 of client 101 comes before 5002 of
    // client 102; the last field is that client's colour.
    void listarSaidas()
    {
        TEstacao primeira(1, QStringLiteral("01"), NomeComputador());
        // 5004: 30 requested; 6 conferred into the open extra volume 5 plus 12
        // attended in the closed volume 4 (the open volume's own product rows
        // do not count). 5009 (only cancelled), 5010 to 5012 (closed), 5013
        // (no volume) and 5007 (not cross docking) are not in the round.
        QCOMPARE(resumoRodada(primeira.ListarSaidas()),
                 QStringList({QStringLiteral("5001/101/1/41/0/15128749"), QStringLiteral("5004/101/5/30/18/15128749"),
                              QStringLiteral("5002/102/2/24/0/9498256"), QStringLiteral("5003/103/3/46/0/8036607")}));
        const TPacoteDados linha = primeira.ListarSaidas();
        QCOMPARE(linha.linha(0).texto(u"nmCliente"), QStringLiteral("Loja Centro"));

        TEstacao segunda(2, QStringLiteral("02"), QStringLiteral("ESTACAO-DEMO-2"));
        QCOMPARE(resumoRodada(segunda.ListarSaidas()),
                 QStringList({QStringLiteral("5005/104/6/18/0/9234160"), QStringLiteral("5006/105/7/36/0/14524637")}));
        // Code 3 has no clients, and is not even registered here, so its round is empty.
        TEstacao semClientes(3, QStringLiteral("03"), QStringLiteral("X"));
        QVERIFY(semClientes.ListarSaidas().vazio());
    }

    // Attended units are summed only over closed volumes. For 5001, the expected 9 comes from
    // volume 22 alone; the 5 units of volume 20 and the 7 of the cancelled volume 21 are not
    // counted. The row names volume 20, the newest open one.
    void listarSaidasContaSoVolumesFechados()
    {
        // 5001 gets a newer open volume (listed instead of volume 1), a
        // cancelled one and a delivered one, each with attended units.
        adicionarVolume(20, 5001, 2, 2);
        adicionarProdutoVolume(20, 1001, 5, 5);
        adicionarVolume(21, 5001, 3, 11);
        adicionarProdutoVolume(21, 1001, 7, 7);
        adicionarVolume(22, 5001, 4, 10);
        adicionarProdutoVolume(22, 1001, 9, 9);
        // 5009 gets only a separated volume: still not in the round.
        adicionarVolume(23, 5009, 2, 4);
        TEstacao primeira(1, QStringLiteral("01"), NomeComputador());
        const QStringList rodada = resumoRodada(primeira.ListarSaidas());
        // Adding a volume to 5009 does not bring that order into the round, so the count stays at
        // four.
        QCOMPARE(rodada.size(), 4);
        QCOMPARE(rodada.at(0), QStringLiteral("5001/101/20/41/9/15128749"));
    }

    // Returns the orders stored as this workstation's last round, with client name, colour and
    // order time. The demo data holds only order 5010 for workstation 1 and nothing for
    // workstation 2.
    void listarUltimaSeparacao()
    {
        TEstacao primeira(1, QStringLiteral("01"), NomeComputador());
        TPacoteDados ultima = primeira.ListarUltimaSeparacao();
        QCOMPARE(ultima.quantidadeLinhas(), 1);
        QCOMPARE(ultima.linha(0).inteiro(u"cdCliente"), 103);
        QCOMPARE(ultima.linha(0).texto(u"nmCliente"), QStringLiteral("Loja Bairro Sul"));
        QCOMPARE(ultima.linha(0).inteiro(u"Cor"), 8036607);
        QCOMPARE(ultima.linha(0).inteiro64(u"cdSaida"), Q_INT64_C(5010));
        QCOMPARE(ultima.linha(0).dataHora(u"dtSaida"), QDateTime(QDate(2026, 2, 27), QTime(7, 30)));

        // A client of no workstation is shown in white.
        principal().ExecuteSql(
            QStringLiteral("insert into tbEstacaoUltimaSeparacao (cdEstacao, cdSaida) values (1, 5008)"));
        ultima = primeira.ListarUltimaSeparacao();
        QCOMPARE(ultima.quantidadeLinhas(), 2);
        // The added order comes back as the second row; since its client has no workstation, it
        // reports CorSemDefinicao.
        QCOMPARE(ultima.linha(1).inteiro64(u"cdSaida"), Q_INT64_C(5008));
        QCOMPARE(ultima.linha(1).inteiro(u"Cor"), TEstacao::CorSemDefinicao);

        TEstacao segunda(2, QStringLiteral("02"), QStringLiteral("ESTACAO-DEMO-2"));
        QVERIFY(segunda.ListarUltimaSeparacao().vazio());
    }

    // History for user 1, function 57, with this computer's name as the workstation; it is passed
    // to the round-finishing tests.
    static THistorico historicoDaJanela()
    {
        return historicoDeTeste({.usuario = 1, .funcao = 57, .estacao = NomeComputador()});
    }

    // Reads the order codes stored as a workstation's last round, sorted ascending, so tests can
    // compare them against a fixed list.
    static QList<qint64> ultimaRodada(int estacao)
    {
        const TPacoteDados dados = principal().GetDataSet(
            QStringLiteral("select cdSaida from tbEstacaoUltimaSeparacao where cdEstacao = :p1 order by cdSaida"),
            {estacao});
        QList<qint64> saidas;
        for (int i = 0; i < dados.quantidadeLinhas(); ++i)
            saidas << dados.linha(i).inteiro64(u"cdSaida");
        return saidas;
    }

    void finalizarSeparacao_data()
    {
        QTest::addColumn<bool>("conferir");
        QTest::addColumn<int>("statusFinal");
        QTest::newRow("conferidos") << false << 6;
        QTest::newRow("conferência depois") << true << 4;
    }
    // Finishes workstation 1's round exactly as listed. Volume 5, the only one with conferred
    // units, keeps its 6 units as a lot row and a reservation, loses its conference rows, and ends
    // in the status the flag selects. Volumes 1 to 3 are deleted with their product rows. The four
    // orders replace 5010 as the last round, after which nothing is left to list.
    void finalizarSeparacao()
    {
        QFETCH(bool, conferir);
        QFETCH(int, statusFinal);
        // Volume 1 holds box 9001, occupied by it.
        principal().ExecuteSql(QStringLiteral("update tbSaidaVolume set cdCaixa = 9001 where cdVolume = 1"));
        // Marking the box occupied lets the check below show that finishing frees it again.
        principal().ExecuteSql(QStringLiteral("update tbCaixa set cdCaixaStatus = 2 where cdCaixa = 9001"));
        TEstacao primeira(1, QStringLiteral("01"), NomeComputador());
        THistorico historico = historicoDaJanela();
        primeira.FinalizarSeparacao(primeira.ListarSaidas(), historico, conferir);

        // Volume 5 held the only conferred units: its 6 units became its lot
        // row and its reservation.
        QCOMPARE(statusVolume(5), statusFinal);
        QCOMPARE(contar(QStringLiteral("select sum(qtAtendida) from tbSaidaVolumeLote where cdVolume = 5")), 6);
        QCOMPARE(contar(QStringLiteral("select sum(qtReservada) from tbEstoqueReserva "
                                       "where cdReservaMotivo = 1 and cdRegistro = 5")),
                 6);
        QCOMPARE(contar(QStringLiteral("select count(*) from tbSaidaVolumeConferencia where cdVolume = 5")), 0);
        // The volumes that received nothing are gone, with their rows; their
        // box is free again.
        QCOMPARE(contar(QStringLiteral("select count(*) from tbSaidaVolume where cdVolume in (1, 2, 3)")), 0);
        QCOMPARE(contar(QStringLiteral("select count(*) from tbSaidaVolumeProduto where cdVolume in (1, 2, 3)")), 0);
        QCOMPARE(contar(QStringLiteral("select cdCaixaStatus from tbCaixa where cdCaixa = 9001")), 1);
        // Volume 4 ends with status 6 in both data rows, whatever the flag.
        QCOMPARE(statusVolume(4), 6);
        QCOMPARE(ultimaRodada(1), QList<qint64>({5001, 5002, 5003, 5004}));
        QVERIFY(primeira.ListarSaidas().vazio());
        QCOMPARE(ultimaRodada(2), QList<qint64>{});
    }

    // Finishing deletes the volumes with no attended units, together with their rows in the six
    // listed tables and their reservations. A new volume of order 5001 then starts with no
    // history, seals or load conference, until RegistrarProcessado writes its first history row.
    void finalizarExcluiTudoDoVolumeVazio()
    {
        // Volume 18, the highest code, is a cancelled volume of order 5001
        // whose units were taken back: it still has its status history, two
        // seals and a load-conference row. Volume 1 has its history too.
        adicionarVolume(18, 5001, 2, 11);
        adicionarProdutoVolume(18, 1001, 6, 0);
        for (const char *linha : {"(18, 1, 1, '2026-03-02 07:35:00.000')", "(18, 11, 2, '2026-03-02 09:00:00.000')"})
            principal().ExecuteSql(QStringLiteral("insert into tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, "
                                                  "cdUsuario, DataHora) values %1")
                                       .arg(QLatin1String(linha)));
        principal().ExecuteSql(QStringLiteral("insert into tbSaidaVolumeLacre (cdVolume, nrLacre) values "
                                              "(18, 'LC000151')"));
        principal().ExecuteSql(QStringLiteral("insert into tbSaidaVolumeLacre (cdVolume, nrLacre) values "
                                              "(18, 'LC000152')"));
        principal().ExecuteSql(QStringLiteral("insert into tbCargaConferencia (cdCarga, cdVolume) values (1, 18)"));
        // The two history rows added for volume 18, plus the seeded one for volume 1, make three
        // before finishing.
        QCOMPARE(contar(QStringLiteral("select count(*) from tbSaidaVolumeHistorico where cdVolume in (1, 18)")), 3);

        TEstacao primeira(1, QStringLiteral("01"), NomeComputador());
        THistorico historico = historicoDaJanela();
        primeira.FinalizarSeparacao(primeira.ListarSaidas(), historico, false);

        QCOMPARE(contar(QStringLiteral("select count(*) from tbSaidaVolume where cdVolume in (1, 18)")), 0);
        for (const char *tabela : {"tbSaidaVolumeProduto", "tbSaidaVolumeLote", "tbSaidaVolumeConferencia",
                                   "tbSaidaVolumeHistorico", "tbSaidaVolumeLacre", "tbCargaConferencia"})
            QVERIFY2(
                contar(QStringLiteral("select count(*) from %1 where cdVolume in (1, 18)").arg(QLatin1String(tabela)))
                    == 0,
                tabela);
        QCOMPARE(contar(QStringLiteral("select count(*) from tbEstoqueReserva "
                                       "where cdReservaMotivo = 1 and cdRegistro in (1, 18)")),
                 0);
        // The volume closed in the round keeps its own history.
        QVERIFY(contar(QStringLiteral("select count(*) from tbSaidaVolumeHistorico where cdVolume = 5")) > 0);

        // The next volume gets the freed code and starts with nothing of the old one.
        const std::unique_ptr<TSaidaVolume> novo = TSaidaVolume::CriarVolume(5001, 1);
        QCOMPARE(novo->Codigo(), Q_INT64_C(18));
        QCOMPARE(contar(QStringLiteral("select count(*) from tbSaidaVolumeHistorico where cdVolume = 18")), 0);
        QVERIFY(novo->ListarLacres().vazio());
        QCOMPARE(contar(QStringLiteral("select count(*) from tbCargaConferencia where cdVolume = 18")), 0);
        // RegistrarProcessado adds exactly one history row, so any count above one would mean rows
        // of the old volume 18 survived.
        novo->RegistrarProcessado(historico);
        QCOMPARE(contar(QStringLiteral("select count(*) from tbSaidaVolumeHistorico where cdVolume = 18")), 1);
    }

    // An empty round finishes no volume, yet the stored last round is cleared, with 5010 gone. The
    // four orders stay listed.
    void finalizarRodadaVazia()
    {
        TEstacao primeira(1, QStringLiteral("01"), NomeComputador());
        THistorico historico = historicoDaJanela();
        primeira.FinalizarSeparacao(TPacoteDados(), historico, false);
        QCOMPARE(ultimaRodada(1), QList<qint64>{});
        QCOMPARE(primeira.ListarSaidas().quantidadeLinhas(), 4);
    }

    // A duplicate order in the round makes the last-round insert fail, and everything
    // FinalizarSeparacao did before that must be undone. Volume 5 keeps status 3 and its
    // conference row, volume 1 keeps status 1, and 5010 remains the last round. The error reaches
    // the caller tagged with the class name.
    void finalizarFalhaNaoGravaNada()
    {
        TEstacao primeira(1, QStringLiteral("01"), NomeComputador());
        TPacoteDados rodada = primeira.ListarSaidas();
        // The third row repeats the first order: the last-round key refuses it.
        rodada.definirValor(2, rodada.indiceCampo(u"cdSaida"), 5001);
        // Setting the volume as well makes row 2 repeat row 0's order and volume.
        rodada.definirValor(2, rodada.indiceCampo(u"cdVolume"), 1);
        THistorico historico = historicoDaJanela();
        const QString mensagem = mensagemDe([&] { primeira.FinalizarSeparacao(rodada, historico, false); });
        QVERIFY2(mensagem.startsWith(QStringLiteral("[TEstacao] ")), qPrintable(mensagem));
        QCOMPARE(statusVolume(5), 3);
        QCOMPARE(statusVolume(1), 1);
        QCOMPARE(contar(QStringLiteral("select count(*) from tbSaidaVolumeConferencia where cdVolume = 5")), 1);
        QCOMPARE(ultimaRodada(1), QList<qint64>{5010});
    }

    void finalizarVolumeJaFechadoPorOutraEstacao()
    {
        TEstacao primeira(1, QStringLiteral("01"), NomeComputador());
        const TPacoteDados rodada = primeira.ListarSaidas();
        // Another workstation closes volume 5 after this one listed the round.
        principal().ExecuteSql(QStringLiteral("update tbSaidaVolume set cdVolumeStatus = 4 where cdVolume = 5"));
        // Volume 5 is closed, with its lot row, between listing and finishing. FinalizarSeparacao
        // must leave it as it is and add no second lot row, yet still store all four orders as the
        // last round.
        principal().ExecuteSql(QStringLiteral("insert into tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, "
                                              "cdEndereco, qtSolicitada, qtAtendida) values (5, 2, 2, null, 6, 6)"));
        THistorico historico = historicoDaJanela();
        primeira.FinalizarSeparacao(rodada, historico, false);
        QCOMPARE(statusVolume(5), 4);
        QCOMPARE(contar(QStringLiteral("select count(*) from tbSaidaVolumeLote where cdVolume = 5")), 1);
        QCOMPARE(ultimaRodada(1), QList<qint64>({5001, 5002, 5003, 5004}));
    }

    // A workstation is found when either its number or its name matches. An empty number with a
    // blank name returns every workstation. The name accepts the % wildcard and ignores case, and
    // when nothing matches the list is empty.
    void pesquisar_data()
    {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QList<int>>("codigos");
        QTest::newRow("tudo") << ""
                              << " " << QList<int>{1, 2};
        QTest::newRow("número") << "02"
                                << "NENHUMA" << QList<int>{2};
        QTest::newRow("nome com curinga") << "99"
                                          << "estacao-demo-%" << QList<int>{2};
        QTest::newRow("nada") << "99"
                              << "NENHUMA" << QList<int>{};
    }
    void pesquisar()
    {
        QFETCH(QString, numero);
        QFETCH(QString, nome);
        QFETCH(QList<int>, codigos);
        const TPacoteDados achadas = TEstacao::Pesquisar(numero, nome);
        QList<int> obtidos;
        // Codes are collected in result order, so the expected lists also fix the row order.
        for (int i = 0; i < achadas.quantidadeLinhas(); ++i)
            obtidos << achadas.linha(i).inteiro(u"cdEstacao");
        QCOMPARE(obtidos, codigos);
    }

    // Each row is a workstation Salvar must refuse, together with its exact message. Number and
    // name are trimmed before checking, so two spaces count as no number and " 02 " clashes with
    // workstation 2. The name clash ignores case, and the existing workstation 1 is refused when
    // renamed to another's name.
    void salvarRecusa_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("mensagem");
        const QString repetida = QStringLiteral("[TEstacao] Operação inválida!\r\nJá existe outra Estação cadastrada "
                                                "com o mesmo Número ou mesmo Nome/Endereço IP.");
        QTest::newRow("sem número") << 0 << "  "
                                    << "DOCA-9"
                                    << "[TEstacao] Informe o Número da Estação!";
        QTest::newRow("sem nome") << 0 << "09"
                                  << " "
                                  << "[TEstacao] Informe o Nome/Endereço IP da Estação!";
        QTest::newRow("número de outra") << 0 << " 02 "
                                         << "DOCA-9" << repetida;
        QTest::newRow("nome de outra") << 0 << "09"
                                       << "estacao-demo-2" << repetida;
        QTest::newRow("alterada para o nome de outra") << 1 << "01"
                                                       << "ESTACAO-DEMO-2" << repetida;
    }
    void salvarRecusa()
    {
        QFETCH(int, codigo);
        QFETCH(QString, numero);
        QFETCH(QString, nome);
        QFETCH(QString, mensagem);
        TEstacao estacao(codigo, numero, nome);
        QCOMPARE(mensagemDe([&] { estacao.Salvar(); }), mensagem);
        // Only the two demo workstations remain, so no refused save wrote a row.
        QCOMPARE(contar(QStringLiteral("select count(*) from tbEstacao")), 2);
    }

    // A new workstation with code 0 receives the next code, 3, and is stored with number and name
    // trimmed; validation by its address then finds it. Saving workstation 2 under a new name
    // updates it in place. Saving it again unchanged neither clashes nor adds a row, leaving three
    // workstations.
    void salvarNovaEAlterada()
    {
        TEstacao nova(0, QStringLiteral(" 03 "), QStringLiteral(" 192.0.2.33 "));
        nova.Salvar();
        QCOMPARE(nova.Codigo(), 3);
        QCOMPARE(nova.Numero(), QStringLiteral("03"));
        QCOMPARE(nova.Nome(), QStringLiteral("192.0.2.33"));
        TEstacao pelaMaquina = estacaoDaMaquina(QStringLiteral("OUTRA"), QStringLiteral("192.0.2.33"));
        pelaMaquina.ValidarEstacao();
        QCOMPARE(pelaMaquina.Codigo(), 3);

        // Keeping its own number and name is no clash with itself.
        TEstacao segunda(2, QStringLiteral("02"), QStringLiteral("DOCA-NORTE"));
        segunda.Salvar();
        QCOMPARE(segunda.Codigo(), 2);
        QCOMPARE(TEstacao::PegarEstacao(QStringLiteral("02"))->Nome(), QStringLiteral("DOCA-NORTE"));
        segunda.Salvar();
        QCOMPARE(contar(QStringLiteral("select count(*) from tbEstacao")), 3);
    }

    // Excluir removes the workstation and its client links, then writes one history row under the
    // history's function 30, with the deleted code 2 as the record and a fixed observation.
    void excluirComHistorico()
    {
        THistorico historico = historicoDeTeste({.usuario = 1, .funcao = 30, .estacao = QStringLiteral("DOCA-TESTE")});
        TEstacao::Excluir(2, historico);
        QCOMPARE(contar(QStringLiteral("select count(*) from tbEstacao where cdEstacao = 2")), 0);
        QCOMPARE(contar(QStringLiteral("select count(*) from tbEstacaoCliente where cdEstacao = 2")), 0);
        const TPacoteDados registro = THistorico::Pesquisar(30, 2);
        QCOMPARE(registro.quantidadeLinhas(), 1);
        QCOMPARE(registro.linha(0).texto(u"Observacao"), QStringLiteral("Exclusão da Estação de Separação"));
    }

    // Deleting workstation 2 also clears its last-round rows and frees its clients: the two
    // already free plus its two make four. A new workstation then reuses code 2 and sees none of
    // the old clients or round, while workstation 1 keeps its three clients and round 5010.
    void excluirLiberaClientesERodada()
    {
        principal().ExecuteSql(
            QStringLiteral("insert into tbEstacaoUltimaSeparacao (cdEstacao, cdSaida) values (2, 5005)"));
        THistorico historico = historicoDaJanela();
        TEstacao::Excluir(2, historico);
        QCOMPARE(contar(QStringLiteral("select count(*) from tbEstacaoCliente where cdEstacao = 2")), 0);
        QCOMPARE(contar(QStringLiteral("select count(*) from tbEstacaoUltimaSeparacao where cdEstacao = 2")), 0);
        QCOMPARE(TEstacao::ListarClientesSemEstacao().quantidadeLinhas(), 4);

        // The next workstation gets the freed code and none of the old one's rows.
        TEstacao nova(0, QStringLiteral("09"), QStringLiteral("DOCA-9"));
        nova.Salvar();
        QCOMPARE(nova.Codigo(), 2);
        QVERIFY(nova.ListarClientes().vazio());
        QVERIFY(nova.ListarUltimaSeparacao().vazio());
        // The other workstation keeps its own.
        TEstacao primeira(1, QStringLiteral("01"), NomeComputador());
        QCOMPARE(primeira.ListarClientes().quantidadeLinhas(), 3);
        QCOMPARE(ultimaRodada(1), QList<qint64>{5010});
    }

    // Checks workstation 2's clients and the free clients, then SalvarClientes. A list where two
    // clients share a colour is refused. A list with distinct colours replaces the whole set,
    // dropping 105. A list that includes 101, another workstation's client, is refused with
    // nothing changed.
    void clientes()
    {
        TEstacao segunda(2, QStringLiteral("02"), QStringLiteral("ESTACAO-DEMO-2"));
        TPacoteDados lista = segunda.ListarClientes();
        QCOMPARE(lista.quantidadeLinhas(), 2);
        QCOMPARE(lista.linha(1).inteiro(u"cdCliente"), 105);
        QCOMPARE(lista.linha(1).texto(u"nmCliente"), QStringLiteral("Loja Praia"));
        QCOMPARE(lista.linha(1).inteiro(u"Cor"), 14524637);

        const TPacoteDados livres = TEstacao::ListarClientesSemEstacao();
        QCOMPARE(livres.quantidadeLinhas(), 2);
        QCOMPARE(livres.linha(0).inteiro(u"cdCliente"), 106);
        QCOMPARE(livres.linha(1).inteiro(u"cdCliente"), 107);

        // The list passed to SalvarClientes needs only the client and colour columns.
        TPacoteDados novos(QList<TCampo>{{QStringLiteral("cdCliente"), TipoCampo::Inteiro},
                                         {QStringLiteral("Cor"), TipoCampo::Inteiro}});
        novos.adicionarLinha({104, 255});
        // Clients 106 and 107 both get CorSemDefinicao, the shared colour that triggers the
        // refusal below.
        novos.adicionarLinha({106, TEstacao::CorSemDefinicao});
        novos.adicionarLinha({107, TEstacao::CorSemDefinicao});
        QCOMPARE(mensagemDe([&] { segunda.SalvarClientes(novos); }),
                 QStringLiteral("[TEstacao] Operação inválida!\rDefina cores diferentes para cada Cliente antes de "
                                "salvar."));

        // Column 1 is Cor, so row 2, client 107, gets a colour of its own and the list becomes
        // valid.
        novos.definirValor(2, 1, 65280);
        segunda.SalvarClientes(novos);
        lista = segunda.ListarClientes();
        QCOMPARE(lista.quantidadeLinhas(), 3);
        QCOMPARE(lista.linha(0).inteiro(u"Cor"), 255);
        QCOMPARE(lista.linha(2).inteiro(u"cdCliente"), 107);
        QCOMPARE(contar(QStringLiteral("select count(*) from tbEstacaoCliente where cdCliente = 105")), 0);

        // A client of another workstation is refused by the database and
        // nothing of the change stays.
        TPacoteDados alheio(novos.campos());
        alheio.adicionarLinha({104, 255});
        alheio.adicionarLinha({101, 65535});
        const QString mensagem = mensagemDe([&] { segunda.SalvarClientes(alheio); });
        QVERIFY2(mensagem.startsWith(QStringLiteral("[TEstacao] ")), qPrintable(mensagem));
        // The list is still the three clients saved above, so the refused save left no partial
        // change.
        QCOMPARE(segunda.ListarClientes().quantidadeLinhas(), 3);
    }

    // EnderecoIPLocal must parse as an IPv4 address, and none of the addresses listed by
    // EnderecosIPLocais may be a loopback address.
    void enderecoLocal()
    {
        const QHostAddress endereco(TEstacao::EnderecoIPLocal());
        QCOMPARE(endereco.protocol(), QAbstractSocket::IPv4Protocol);
        for (const QString &outro : TEstacao::EnderecosIPLocais())
            QVERIFY(!QHostAddress(outro).isLoopback());
    }
};

// Runs the test class without a GUI application object; the moc include supplies the meta-object
// code for the Q_OBJECT class defined in this .cpp.
QTEST_GUILESS_MAIN(TstDbEstacao)
#include "tst_db_estacao.moc"
