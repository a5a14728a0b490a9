/*
 * Runs the registration classes for routes, clients, carriers, drivers and trucks against one
 * database session, opened with the demo content in initTestCase and dropped in cleanupTestCase.
 * Slots run in declaration order and share that database, so later slots depend on earlier ones.
 * Route 12, created and then moved to 60 in novaRotaEMudancaDeCodigo, is deleted in
 * exclusaoDeRota. Carrier 3, created in transportadoras, is inactivated and then deleted. A save
 * or delete is judged by the error message it gives, the rows it leaves and the history lines it
 * writes, which limparHistorico clears beforehand.
 */
#include "LogDeTeste.h"
#include "TesteApoio.h"
#include "uDmPrincipal.h"
#include "uErro.h"
#include "uModulosDados.h"
#include "uTCaixaTipo.h"
#include "uTCaminhao.h"
#include "uTCliente.h"
#include "uTHistorico.h"
#include "uTMotorista.h"
#include "uTRota.h"
#include "uTTransportadora.h"

#include <QTest>
#include <functional>

// Routes, clients, carriers, drivers and trucks on the demo data
// (db/README.md), on the backend named by KESTRA_TEST_UDL.
class TstDbCadastro : public QObject
{
    Q_OBJECT

    std::unique_ptr<TSessaoBanco> m_sessao;

    // The TdmPrincipal data module, used for the raw SQL that sets up and inspects rows.
    static TdmPrincipal &principal() { return dm<TdmPrincipal>(); }

    // Every save and delete below takes a THistorico made here, with the same user and function
    // fields.
    static THistorico historico() { return historicoDeTeste({.usuario = 1, .funcao = 11}); }

    // Runs a query and gives its single value as an int.
    static int escalar(const QString &sql) { return principal().ExecuteScalar(sql, -1).toInt(); }

    // Builds the client list a route's Salvar takes: one row per (client, order) pair, in the
    // given order, with cdCliente and OrdemRota as integer columns.
    static TPacoteDados clientesDaRota(const QList<QPair<int, int>> &clientes)
    {
        TPacoteDados pacote(
            {{QStringLiteral("cdCliente"), TipoCampo::Inteiro}, {QStringLiteral("OrdemRota"), TipoCampo::Inteiro}});
        for (const auto &[cliente, ordem] : clientes)
            pacote.adicionarLinha({cliente, ordem});
        return pacote;
    }

private slots:
    void initTestCase()
    {
        // One session for the whole class; every slot below reads and writes the same data.
        m_sessao = std::make_unique<TSessaoBanco>(TBancoTeste::Conteudo::Demo);
        // Routes 10 and 11 tell the code filter "1" from "1%"; driver 3 is
        // inactive and bound to nothing.
        principal().ExecuteSql(QStringLiteral("insert into tbRota (cdRota, nmRota, cdRotaStatus, cdCaixaTipo, "
                                              "cdMotorista, cdCaminhao) values (10, 'Rota Dez', 2, 2, 2, 2)"));
        // Routes 10 and 11 get status 2, which pesquisaDeRotas shows to be the inactive one, and
        // box type, driver and truck 2.
        principal().ExecuteSql(QStringLiteral("insert into tbRota (cdRota, nmRota, cdRotaStatus, cdCaixaTipo, "
                                              "cdMotorista, cdCaminhao) values (11, 'Rota Onze', 2, 2, 2, 2)"));
        // Driver 3 has status 2 and a CPF of zeros. cpfDoMotorista relies on that zero CPF not
        // being taken as a duplicate.
        principal().ExecuteSql(QStringLiteral("insert into tbTransportadoraMotorista (cdMotorista, cdMotoristaStatus, "
                                              "cdTransportadora, nmMotorista, CPF) "
                                              "values (3, 2, 1, 'Pedro Inativo', '00000000000')"));
    }
    void cleanupTestCase() { m_sessao.reset(); }

    void codigosDeStatus()
    {
        // Each status list holds exactly two rows.
        QCOMPARE(TRotaStatus::ListarStatus().quantidadeLinhas(), 2);
        QCOMPARE(TRotaStatus::ListarStatus().linha(0).texto(u"nmRotaStatus"), QStringLiteral("Rota Ativa"));
        QCOMPARE(TTransportadoraStatus::ListarStatus().quantidadeLinhas(), 2);
        QCOMPARE(TMotoristaStatus::ListarStatus().quantidadeLinhas(), 2);
        QCOMPARE(TCaminhaoStatus::ListarStatus().quantidadeLinhas(), 2);
        // The first column of a status list is the code.
        QCOMPARE(TCaminhaoStatus::ListarStatus().campos().at(0).nome, QStringLiteral("cdCaminhaoStatus"));
    }

    // ---------------------------------------------------------------- routes

    void pesquisaDeRotas_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("esperadas");
        // The expected text is codigosOrdenados' comma-separated list of codes, and it is empty
        // when nothing matches.
        QTest::newRow("tudo vazio") << QString() << QString() << QString() << QStringLiteral("1,2,3,10,11");
        // Without a wildcard the code matches exactly. With % it matches as a pattern, and blanks
        // around the code are trimmed.
        QTest::newRow("1 é a rota 1") << QStringLiteral("1") << QString() << QString() << QStringLiteral("1");
        QTest::newRow("1% também 10 e 11")
            << QStringLiteral("1%") << QString() << QString() << QStringLiteral("1,10,11");
        QTest::newRow("código com brancos") << QStringLiteral(" 2 ") << QString() << QString() << QStringLiteral("2");
        // The name matches anywhere inside it, without regard to case.
        QTest::newRow("nome no meio, sem caixa")
            << QString() << QStringLiteral("SUL") << QString() << QStringLiteral("2");
        // Status 2 lists route 3 from the demo and the two routes inserted in initTestCase.
        QTest::newRow("inativas") << QString() << QString() << QStringLiteral("2") << QStringLiteral("3,10,11");
        QTest::newRow("nenhuma") << QStringLiteral("99") << QString() << QString() << QString();
    }
    void pesquisaDeRotas()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, nome);
        QFETCH(QString, status);
        QFETCH(QString, esperadas);
        QCOMPARE(codigosOrdenados(TRota::Pesquisar(codigo, nome, status), u"cdRota"), esperadas);
    }

    void rotaComSeusVinculos()
    {
        auto rota = TRota::PegarRota(1);
        QCOMPARE(rota->Nome(), QStringLiteral("Rota Centro"));
        // A loaded route's previous code equals its code until the code is changed.
        QCOMPARE(rota->CodigoAnterior(), 1);
        QCOMPARE(rota->Status().Codigo(), 1);
        QCOMPARE(rota->Status().Nome(), QStringLiteral("Rota Ativa"));
        QCOMPARE(rota->CodigoTipoCaixa(), 1);
        QCOMPARE(rota->TipoCaixa()->Nome(), QStringLiteral("Caixa Plástica Retornável"));
        QCOMPARE(rota->Motorista()->Nome(), QStringLiteral("João da Silva"));
        QCOMPARE(rota->Motorista()->Transportadora()->Nome(), QStringLiteral("Transportes Kestra"));
        QCOMPARE(rota->Caminhao()->Placa(), QStringLiteral("ABC1D23"));

        const TPacoteDados clientes = rota->ListarClientes();
        QCOMPARE(clientes.quantidadeLinhas(), 2);
        QCOMPARE(clientes.linha(0).inteiro(u"cdCliente"), 101);
        QCOMPARE(clientes.linha(1).inteiro(u"OrdemRota"), 2);
        QCOMPARE(clientes.linha(1).texto(u"nmCliente"), QStringLiteral("Loja Shopping Norte"));

        // Box type 0 is the closed package, a real type; a cleared box type is -1.
        rota->SetCodigoTipoCaixa(0);
        QCOMPARE(rota->TipoCaixa()->Nome(), QStringLiteral("Caixa Fechada"));
        rota->SetTipoCaixa(nullptr);
        // The two clears differ: a cleared box type is -1 because 0 is a real type, while a
        // cleared driver is 0.
        QCOMPARE(rota->CodigoTipoCaixa(), -1);
        QVERIFY(rota->TipoCaixa() == nullptr);
        rota->SetMotorista(nullptr);
        QCOMPARE(rota->CodigoMotorista(), 0);
        QVERIFY(rota->Motorista() == nullptr);

        QCOMPARE(TRota::GetNome(2), QStringLiteral("Rota Sul"));
        // An unknown code gives an empty name from GetNome but makes PegarRota throw.
        QCOMPARE(TRota::GetNome(99), QString());
        QCOMPARE(mensagemDe([] { TRota::PegarRota(99); }), QStringLiteral("Código da Rota não encontrado!"));
    }

    void validacaoDaRota_data()
    {
        QTest::addColumn<int>("rota");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("motorista");
        QTest::addColumn<int>("caminhao");
        QTest::addColumn<QString>("mensagem"); // empty: accepted
        // campo is the ContextoAjuda of an ErroCampo (1 box type, 2 driver, 3 truck), and 0 when a
        // plain Erro is expected.
        QTest::addColumn<int>("campo");

        const QString tipoInexistente = QStringLiteral(
            "Tipo de Caixa não encontrado!\rO Tipo de Caixa selecionado não existe ou foi excluído. Selecione outro "
            "Tipo de Caixa para continuar o cadastro.");
        QTest::newRow("tipo inexistente") << 2 << 1 << 9 << 2 << 2 << tipoInexistente << 1;
        // A cleared box type (-1) is reported just like one that does not exist.
        QTest::newRow("tipo limpo") << 2 << 1 << -1 << 2 << 2 << tipoInexistente << 1;
        QTest::newRow("motorista inexistente")
            << 2 << 1 << 2 << 99 << 2
            << QStringLiteral("Motorista não encontrado!\rO Motorista selecionado não existe ou foi excluído. "
                              "Selecione outro Motorista para continuar o cadastro.")
            << 2;
        QTest::newRow("caminhão inexistente")
            << 2 << 1 << 2 << 2 << 99
            << QStringLiteral("Caminhão não encontrado!\rO Caminhão selecionado não existe ou foi excluído. "
                              "Selecione outro Caminhão para continuar o cadastro.")
            << 3;
        // Inactive links are refused only for a route saved as active (status 1). The inactive
        // route 10 below accepts them.
        QTest::newRow("ativa com tipo inativo")
            << 2 << 1 << 3 << 2 << 2
            << QStringLiteral("Tipo de Caixa inválido!\rO Tipo de Caixa selecionado foi inativado. Selecione outro "
                              "Tipo de Caixa para continuar o cadastro.")
            << 1;
        QTest::newRow("ativa com motorista inativo")
            << 2 << 1 << 2 << 3 << 2
            << QStringLiteral("Motorista inválido!\rO Motorista selecionado foi inativado. Selecione outro "
                              "Motorista para continuar o cadastro.")
            << 2;
        QTest::newRow("inativa com tipo e motorista inativos") << 10 << 2 << 3 << 3 << 2 << QString() << 0;
        // Box type 0, the closed package, is accepted.
        QTest::newRow("caixa fechada") << 11 << 2 << 0 << 2 << 2 << QString() << 0;
        // Inactivating route 1 is refused because of its active loads. This is a plain Erro, so
        // campo is 0.
        QTest::newRow("inativar rota com carga em trânsito")
            << 1 << 2 << 1 << 1 << 1
            << QStringLiteral("Operação não permitida!\rEsta Rota possui vínculos com Cargas que estão ativas.") << 0;
    }
    void validacaoDaRota()
    {
        QFETCH(int, rota);
        QFETCH(int, status);
        QFETCH(int, tipo);
        QFETCH(int, motorista);
        QFETCH(int, caminhao);
        QFETCH(QString, mensagem);
        QFETCH(int, campo);
        limparHistorico();
        auto gravada = TRota::PegarRota(rota);
        // The route's current clients are passed back unchanged, so only the status and links are
        // tested.
        const TPacoteDados clientes = gravada->ListarClientes();
        const int statusAntes = gravada->Status().Codigo();
        gravada->SetStatus(TRotaStatus(status));
        THistorico h = historico();
        // ErroCampo is tried first so its field can be checked. Any other Erro must come from a
        // row whose campo is 0.
        try {
            gravada->Salvar(tipo, motorista, caminhao, clientes, h);
            QVERIFY2(mensagem.isEmpty(), "deveria falhar");
        } catch (const ErroCampo &erro) {
            QCOMPARE(erro.mensagem(), mensagem);
            QCOMPARE(erro.ContextoAjuda(), campo);
        } catch (const Erro &erro) {
            QCOMPARE(erro.mensagem(), mensagem);
            QCOMPARE(campo, 0);
        }
        // If accepted, the new box type is stored and exactly one history line is written. If
        // refused, there is no history and the stored status is unchanged, although the object's
        // status was set. Accepted rows leave routes 10 and 11 changed for later slots.
        if (mensagem.isEmpty()) {
            QCOMPARE(TRota::PegarRota(rota)->CodigoTipoCaixa(), tipo);
            QCOMPARE(historicosGravados().size(), 1);
        } else {
            QVERIFY(historicosGravados().isEmpty());
            QCOMPARE(TRota::PegarRota(rota)->Status().Codigo(), statusAntes);
        }
    }

    void novaRotaEMudancaDeCodigo()
    {
        limparHistorico();
        // A new route typed with code 50 takes the next free code.
        TRota nova;
        nova.SetCodigo(50);
        nova.SetNome(QStringLiteral("Rota Serra"));
        THistorico h = historico();
        nova.Salvar(2, 2, 2, clientesDaRota({{107, 1}, {106, 2}}), h);
        // Routes 1, 2, 3, 10 and 11 exist, so the next free code is 11 + 1 = 12. The typed 50 is
        // not used, and the previous code follows the new one.
        QCOMPARE(nova.Codigo(), 12);
        QCOMPARE(nova.CodigoAnterior(), 12);
        // The clients passed in are linked to the new route in their given order.
        QCOMPARE(escalar(QStringLiteral("select cdRota from tbCliente where cdCliente = 107")), 12);
        QCOMPARE(escalar(QStringLiteral("select OrdemRota from tbCliente where cdCliente = 106")), 2);
        QCOMPARE(historicosGravados(), QStringList{QStringLiteral("12: Cadastro de nova Rota: Rota Serra")});

        // A code already in use is refused before anything is written.
        limparHistorico();
        // Code 2 belongs to Rota Sul. The save is refused with that route's code and name, and
        // nothing about either route changes.
        nova.SetCodigo(2);
        QCOMPARE(mensagemDe([&] { nova.Salvar(2, 2, 2, nova.ListarClientes(), h); }),
                 QStringLiteral("Código inválido!\rJá existe outra Rota cadastrada com o código informado: "
                                "\r\rCódigo: 2\rNome: Rota Sul"));
        QVERIFY(historicosGravados().isEmpty());
        QCOMPARE(TRota::GetNome(2), QStringLiteral("Rota Sul"));

        // A free code moves the route with its clients; four history rows.
        nova.SetCodigo(60);
        nova.Salvar(2, 2, 2, nova.ListarClientes(), h);
        QCOMPARE(nova.Codigo(), 60);
        QCOMPARE(TRota::GetNome(12), QString());
        QCOMPARE(TRota::GetNome(60), QStringLiteral("Rota Serra"));
        QCOMPARE(escalar(QStringLiteral("select count(*) from tbCliente where cdRota = 60")), 2);
        // Moving the route writes four lines: two under the new code and two under the old one.
        QCOMPARE(historicosGravados(), (QStringList{QStringLiteral("60: Alteração do Cadastro da Rota: Rota Serra"),
                                                    QStringLiteral("60: Código anterior da Rota: 12"),
                                                    QStringLiteral("12: Alteração do Cadastro da Rota: Rota Serra"),
                                                    QStringLiteral("12: Código da Rota alterado para 60")}));

        // Saved again, the same object changes the route it now is.
        limparHistorico();
        nova.SetNome(QStringLiteral("Rota da Serra"));
        // Only client 107 is passed, so client 106 loses its route. The coalesce reads its missing
        // route as 0.
        nova.Salvar(2, 2, 2, clientesDaRota({{107, 1}}), h);
        QCOMPARE(TRota::GetNome(60), QStringLiteral("Rota da Serra"));
        QCOMPARE(escalar(QStringLiteral("select coalesce(cdRota, 0) from tbCliente where cdCliente = 106")), 0);
        QCOMPARE(historicosGravados(), QStringList{QStringLiteral("60: Alteração do Cadastro da Rota: Rota da Serra")});
    }

    void exclusaoDeRota()
    {
        limparHistorico();
        THistorico h = historico();
        // Route 1 carries loads 1 and 2: refused, its clients keep it.
        QCOMPARE(mensagemDe([&] { TRota::Excluir(1, h); }),
                 QStringLiteral("Operação inválida!\rExistem vínculos que impedem a exclusão desta Rota."));
        // The refused delete leaves both of route 1's clients linked.
        QCOMPARE(escalar(QStringLiteral("select count(*) from tbCliente where cdRota = 1")), 2);
        QVERIFY(historicosGravados().isEmpty());

        // Route 60 has no loads, so it is deleted and its client 107 unlinked. The clients slot
        // relies on 107 having no route.
        TRota::Excluir(60, h);
        QCOMPARE(TRota::GetNome(60), QString());
        QCOMPARE(escalar(QStringLiteral("select cdRota from tbCliente where cdCliente = 107")), 0);
        QCOMPARE(historicosGravados(), QStringList{QStringLiteral("60: Exclusão do Cadastro da Rota")});
    }

    // --------------------------------------------------------------- clients

    void clientes_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<int>("codigoLido");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("rota");
        QTest::addColumn<QString>("nomeRota");

        QTest::newRow("cliente") << 101 << 101 << QStringLiteral("Loja Centro") << 1 << QStringLiteral("Rota Centro");
        // Hidden client data: no code and no name, but the real route.
        QTest::newRow("dados ocultos") << -103 << 0 << QStringLiteral("DADOS DO CLIENTE OCULTOS") << 2
                                       << QStringLiteral("Rota Sul");
        // A client of the inactive route 3 still reads that route.
        QTest::newRow("rota inativa") << 105 << 105 << QStringLiteral("Loja Praia") << 3
                                      << QStringLiteral("Rota Litoral");
        // Route NULL reads as 0, and its name as empty, without loading route 0.
        QTest::newRow("sem rota") << 107 << 107 << QStringLiteral("Loja Sem Rota") << 0 << QString();
        QTest::newRow("sem rota, oculto") << -107 << 0 << QStringLiteral("DADOS DO CLIENTE OCULTOS") << 0 << QString();
    }
    void clientes()
    {
        QFETCH(int, codigo);
        QFETCH(int, codigoLido);
        QFETCH(QString, nome);
        QFETCH(int, rota);
        QFETCH(QString, nomeRota);
        auto cliente = TCliente::PegarCliente(codigo);
        QCOMPARE(cliente->Codigo(), codigoLido);
        QCOMPARE(cliente->Nome(), nome);
        QCOMPARE(cliente->CodigoRota(), rota);
        QCOMPARE(cliente->NomeRota(), nomeRota);
        // With no route, Rota() throws the route not-found error rather than giving null.
        if (rota > 0)
            QCOMPARE(cliente->Rota()->Nome(), nomeRota);
        else
            QCOMPARE(mensagemDe([&] { cliente->Rota(); }), QStringLiteral("Código da Rota não encontrado!"));
    }

    void clienteNaoEncontrado()
    {
        // Each case pairs a failing call with its expected message.
        const QList<QPair<std::function<void()>, QString>> casos{
            {[] { TCliente::PegarCliente(999); }, QStringLiteral("Código do Cliente não encontrado!")},
            {[] { TCliente::PegarCliente(-999); }, QStringLiteral("Código do Cliente não encontrado!")},
            {[] { TCliente::PegarNomeCliente(QStringLiteral("  ")); },
             QStringLiteral("Nome inválido para pesquisa no Banco de Dados!")},
            {[] { TCliente::PegarNomeCliente(QStringLiteral("Loja")); },
             QStringLiteral("Nome do Cliente não encontrado!")}};
        for (const auto &[chamada, mensagem] : casos) {
            // The log capture is made anew for each case, so each check sees only the lines of its
            // own call, prefixed with [ERROR] [TCliente].
            const TTrechoDoLog log;
            QCOMPARE(mensagemDe(chamada), mensagem);
            QVERIFY(log.contem(QStringLiteral("[ERROR] [TCliente] ") + mensagem));
        }
        // A whole name matches without regard to case, while "Loja", a part of several names,
        // found nothing above.
        QCOMPARE(TCliente::PegarNomeCliente(QStringLiteral("loja praia"))->Codigo(), 105);
        QCOMPARE(TCliente::GetNome(103), QStringLiteral("Loja Bairro Sul"));
        QCOMPARE(TCliente::GetNome(999), QString());
    }

    void pesquisaDeClientes()
    {
        QCOMPARE(codigosOrdenados(TCliente::Pesquisar({}, {}), u"cdCliente"),
                 QStringLiteral("101,102,103,104,105,106,107"));
        // 10% is a pattern on the code and "sul" is matched inside the name without regard to
        // case, so only 103 matches.
        QCOMPARE(codigosOrdenados(TCliente::Pesquisar(QStringLiteral("10%"), QStringLiteral("sul")), u"cdCliente"),
                 QStringLiteral("103"));
        const TPacoteDados semRota = TCliente::Pesquisar(QStringLiteral("107"), {});
        // A client without a route lists cdRota 0 and an empty route name.
        QCOMPARE(semRota.linha(0).inteiro(u"cdRota"), 0);
        QCOMPARE(semRota.linha(0).texto(u"nmRota"), QString());
        QCOMPARE(TCliente::Pesquisar(QStringLiteral("101"), {}).linha(0).texto(u"nmRota"),
                 QStringLiteral("Rota Centro"));
    }

    void rotaDoCliente()
    {
        limparHistorico();
        THistorico h = historico();
        auto semRota = TCliente::PegarCliente(107);
        // Saving a client with no route throws a message prefixed by the class name and writes no
        // history.
        QCOMPARE(mensagemDe([&] { semRota->Salvar(h); }), QStringLiteral("[TCliente] Código da Rota não encontrado!"));
        QVERIFY(historicosGravados().isEmpty());

        // Once route 2 is assigned, the save goes through with one history line.
        semRota->SetRota(TRota::PegarRota(2));
        semRota->Salvar(h);
        QCOMPARE(TCliente::PegarCliente(107)->CodigoRota(), 2);
        QCOMPARE(historicosGravados(), QStringList{QStringLiteral("107: Alteração do Cadastro de Cliente")});
    }

    // -------------------------------------------------------------- carriers

    void transportadoras()
    {
        limparHistorico();
        auto kestra = TTransportadora::PegarTransportadora(1);
        QCOMPARE(kestra->Nome(), QStringLiteral("Transportes Kestra"));
        QCOMPARE(kestra->Status().Nome(), QStringLiteral("Ativa"));
        QCOMPARE(mensagemDe([] { TTransportadora::PegarTransportadora(99); }),
                 QStringLiteral("Código da Transportadora inválido!"));
        // The name filter matches "litoral" inside carrier 2's name without regard to case.
        QCOMPARE(codigosOrdenados(TTransportadora::Pesquisar({}, QStringLiteral("litoral"), {}), u"cdTransportadora"),
                 QStringLiteral("2"));

        THistorico h = historico();
        TTransportadora nova;
        nova.SetNome(QStringLiteral("Transportes Serra"));
        nova.Salvar(h);
        // Carriers 1 and 2 exist, so the new one gets 3. The second save changes it rather than
        // adding another.
        QCOMPARE(nova.Codigo(), 3);
        nova.SetNome(QStringLiteral("Transportes da Serra"));
        nova.Salvar(h);
        QCOMPARE(TTransportadora::PegarTransportadora(3)->Nome(), QStringLiteral("Transportes da Serra"));
        QCOMPARE(historicosGravados(),
                 (QStringList{QStringLiteral("3: Cadastro de nova Transportadora: Transportes Serra"),
                              QStringLiteral("3: Alteração do Cadastro da Transportadora: "
                                             "Transportes da Serra")}));

        // A failing history write leaves nothing and gives the code back.
        TTransportadora falha;
        falha.SetNome(QStringLiteral("Sem Histórico"));
        // Renaming tbHistorico makes the history write fail inside the save. It is renamed back
        // before any check, so later slots still find the table.
        principal().ExecuteSql(QStringLiteral("alter table tbHistorico rename to tbHistoricoFora"));
        const QString mensagem = mensagemDe([&] { falha.Salvar(h); });
        principal().ExecuteSql(QStringLiteral("alter table tbHistoricoFora rename to tbHistorico"));
        QVERIFY(!mensagem.isEmpty());
        // The failed save leaves no carrier row and gives the object's code back as 0, so the
        // count stays at the three carriers.
        QCOMPARE(falha.Codigo(), 0);
        QCOMPARE(escalar(QStringLiteral("select count(*) from tbTransportadora")), 3);
    }

    void transportadoraInativada_data()
    {
        QTest::addColumn<int>("transportadora");
        QTest::addColumn<bool>("recusada");
        // Driver 1 and truck 1 serve the active route 1.
        QTest::newRow("motoristas e caminhões em uso") << 1 << true;
        // A driver of an active route, no truck at all: bound all the same.
        QTest::newRow("só motorista em uso") << 4 << true;
        // Carrier 3, created in transportadoras, has no drivers or trucks.
        QTest::newRow("sem vínculos") << 3 << false;
    }
    void transportadoraInativada()
    {
        QFETCH(int, transportadora);
        QFETCH(bool, recusada);
        // Carrier 4, its driver and the move of route 2 to that driver are inserted only when
        // carrier 4 is absent, so running the slot again repeats none of the inserts. Route 2
        // keeps driver 4 for the later slots.
        if (transportadora == 4
            && !escalar(QStringLiteral("select count(*) from tbTransportadora where cdTransportadora = 4"))) {
            principal().ExecuteSql(
                QStringLiteral("insert into tbTransportadora (cdTransportadora, cdTransportadoraStatus, "
                               "nmTransportadora) values (4, 1, 'Só Motoristas')"));
            principal().ExecuteSql(
                QStringLiteral("insert into tbTransportadoraMotorista (cdMotorista, cdMotoristaStatus, "
                               "cdTransportadora, nmMotorista, CPF) values (4, 1, 4, 'Ana Rota', '')"));
            principal().ExecuteSql(QStringLiteral("update tbRota set cdMotorista = 4 where cdRota = 2"));
        }
        auto gravada = TTransportadora::PegarTransportadora(transportadora);
        gravada->SetStatus(TTransportadoraStatus(2));
        THistorico h = historico();
        const QString mensagem = mensagemDe([&] { gravada->Salvar(h); });
        if (recusada) {
            // A refused inactivation leaves the stored status at 1.
            QCOMPARE(mensagem, QStringLiteral("Operação não permitida!\rEsta Transportadora possui vínculos com "
                                              "Rotas ou Cargas que estão ativas."));
            QCOMPARE(TTransportadora::PegarTransportadora(transportadora)->Status().Codigo(), 1);
        } else {
            QCOMPARE(mensagem, QString());
            QCOMPARE(TTransportadora::PegarTransportadora(transportadora)->Status().Codigo(), 2);
        }
    }

    void exclusaoDeTransportadora()
    {
        limparHistorico();
        THistorico h = historico();
        // Carrier 1 is still bound, so deleting it is refused and its row remains.
        QCOMPARE(mensagemDe([&] { TTransportadora::Excluir(1, h); }),
                 QStringLiteral("Operação inválida!\rExistem vínculos que impedem a exclusão desta Transportadora."));
        QCOMPARE(escalar(QStringLiteral("select count(*) from tbTransportadora where cdTransportadora = 1")), 1);
        // Carrier 3 was inactivated in transportadoraInativada and has no links, so it is deleted
        // with one history line.
        TTransportadora::Excluir(3, h);
        QCOMPARE(escalar(QStringLiteral("select count(*) from tbTransportadora where cdTransportadora = 3")), 0);
        QCOMPARE(historicosGravados(), QStringList{QStringLiteral("3: Exclusão do Cadastro da Transportadora")});
    }

    // --------------------------------------------------------------- drivers

    void motoristas()
    {
        auto joao = TMotorista::PegarMotorista(1);
        QCOMPARE(joao->Nome(), QStringLiteral("João da Silva"));
        QCOMPARE(joao->CPF(), QStringLiteral("52998224725"));
        QCOMPARE(joao->Status().Nome(), QStringLiteral("Ativo"));
        QCOMPARE(joao->CodigoTransportadora(), 1);
        QCOMPARE(joao->Transportadora()->Nome(), QStringLiteral("Transportes Kestra"));
        const TPacoteDados telefones = joao->ListarTelefones();
        QCOMPARE(telefones.quantidadeLinhas(), 1);
        QCOMPARE(telefones.linha(0).texto(u"Telefone"), QStringLiteral("(11) 99999-0001"));

        const TTrechoDoLog log;
        QCOMPARE(mensagemDe([] { TMotorista::PegarMotorista(99); }),
                 QStringLiteral("Código do Motorista não encontrado!"));
        // The not-found error is logged with the class prefix.
        QVERIFY(log.contem(QStringLiteral("[ERROR] [TMotorista] Código do Motorista não encontrado!")));

        // The name filter matches "silva" inside the name without regard to case.
        QCOMPARE(codigosOrdenados(TMotorista::Pesquisar({}, QStringLiteral("silva"), {}, {}, {}), u"cdMotorista"),
                 QStringLiteral("1"));
        QCOMPARE(codigosOrdenados(TMotorista::Pesquisar({}, {}, QStringLiteral("2"), {}, {}), u"cdMotorista"),
                 QStringLiteral("2"));
        // A single driver row also carries its carrier's name.
        QCOMPARE(TMotorista::Pesquisar(QStringLiteral("2"), {}, {}, {}, {}).linha(0).texto(u"nmTransportadora"),
                 QStringLiteral("Logística Litoral"));
    }

    void cpfDoMotorista_data()
    {
        QTest::addColumn<QString>("cpf");
        QTest::addColumn<QString>("mensagem"); // empty: accepted
        // Validation messages from the driver class carry its name as a prefix.
        const QString invalido = QStringLiteral("[TMotorista] O CPF digitado é inválido!");
        // Check digits follow the CPF rule: for 123456789, 210 mod 11 = 1 gives 0, then 255 mod 11
        // = 2 gives 11 − 2 = 9, so 09. Dots and dash are ignored.
        QTest::newRow("válido") << QStringLiteral("39053344705") << QString();
        QTest::newRow("válido com pontos") << QStringLiteral("123.456.789-09") << QString();
        // A CPF of zeros skips the check and is not a duplicate of driver 3's zero CPF.
        QTest::newRow("zeros sem verificação") << QStringLiteral("00000000000") << QString();
        QTest::newRow("zeros com pontos") << QStringLiteral("000.000.000-00") << QString();
        QTest::newRow("dígito errado") << QStringLiteral("12345678900") << invalido;
        QTest::newRow("curto") << QStringLiteral("1234") << invalido;
        QTest::newRow("vazio") << QString() << invalido;
        // Twelve digits are refused even though the first eleven are valid.
        QTest::newRow("dígitos a mais") << QStringLiteral("529982247250") << invalido;
        // A CPF taken by another driver is refused with that driver's code, name and carrier.
        QTest::newRow("de outro motorista")
            << QStringLiteral("52998224725")
            << QStringLiteral("[TMotorista] Operação não permitida!\rO CPF informado já está cadastrado para outro "
                              "Motorista.\r\rCódigo: 1\rNome: João da Silva\rTransportadora: Transportes Kestra");
    }
    void cpfDoMotorista()
    {
        QFETCH(QString, cpf);
        QFETCH(QString, mensagem);
        const int antes = escalar(QStringLiteral("select count(*) from tbTransportadoraMotorista"));
        TMotorista novo;
        novo.SetNome(QStringLiteral("Carlos Teste"));
        novo.SetCPF(cpf);
        novo.SetCodigoTransportadora(2);
        THistorico h = historico();
        // The empty packet is the driver's phone list.
        QCOMPARE(mensagemDe([&] { novo.Salvar({}, h); }), mensagem);
        // The row count grows by one only when the save is accepted. Accepted drivers are deleted
        // at once, so their CPF does not collide with a later row.
        QCOMPARE(escalar(QStringLiteral("select count(*) from tbTransportadoraMotorista")),
                 antes + (mensagem.isEmpty() ? 1 : 0));
        if (mensagem.isEmpty())
            TMotorista::Excluir(novo.Codigo(), h);
    }

    void salvarEExcluirMotorista()
    {
        limparHistorico();
        THistorico h = historico();
        // Saving a driver again with his own CPF is no duplicate.
        auto joao = TMotorista::PegarMotorista(1);
        // Saving a driver again with his own CPF is accepted and writes the first history line
        // below.
        joao->Salvar(joao->ListarTelefones(), h);

        TPacoteDados telefones(
            {{QStringLiteral("Telefone"), TipoCampo::Texto}, {QStringLiteral("Observacao"), TipoCampo::Texto}});
        telefones.adicionarLinha({QStringLiteral("(19) 3333-0000"), QStringLiteral("Casa")});
        telefones.adicionarLinha({QStringLiteral("(19) 99999-1111"), QStringLiteral("Celular")});
        TMotorista novo;
        novo.SetNome(QStringLiteral("Lucas Novo"));
        novo.SetCPF(QStringLiteral("390.533.447-05"));
        novo.SetCodigoTransportadora(2);
        novo.Salvar(telefones, h);
        const int codigo = novo.Codigo();
        QCOMPARE(codigo, escalar(QStringLiteral("select max(cdMotorista) from tbTransportadoraMotorista")));
        // The phones given to Salvar are stored with the driver.
        QCOMPARE(novo.ListarTelefones().quantidadeLinhas(), 2);
        telefones.removerLinha(0);
        novo.Salvar(telefones, h);
        // Saving with one row removed replaces the stored phones, leaving only one.
        QCOMPARE(novo.ListarTelefones().quantidadeLinhas(), 1);

        // Driver 1 serves route 1 and loads: he may be neither inactivated nor deleted.
        joao->SetStatus(TMotoristaStatus(2));
        QCOMPARE(mensagemDe([&] { joao->Salvar({}, h); }),
                 QStringLiteral("[TMotorista] Operação não permitida!\rEste Motorista possui vínculos com Rotas ou "
                                "Cargas que estão ativas."));
        // The refused save leaves João's phone in place, although an empty phone list was passed.
        QCOMPARE(joao->ListarTelefones().quantidadeLinhas(), 1);
        const QString vinculos =
            QStringLiteral("Operação inválida!\rExistem vínculos que impedem a exclusão deste motorista.");
        const TTrechoDoLog log;
        QCOMPARE(mensagemDe([&] { TMotorista::Excluir(1, h); }), vinculos);
        // In the log, the message's line break appears as a blank.
        QVERIFY(log.contem(QStringLiteral("[ERROR] [TMotorista] Operação inválida! Existem vínculos que impedem a "
                                          "exclusão deste motorista.")));

        TMotorista::Excluir(codigo, h);
        // Deleting a driver also removes his phones.
        QCOMPARE(escalar(QStringLiteral("select count(*) from tbTransportadoraMotoristaTelefone where cdMotorista = %1")
                             .arg(codigo)),
                 0);
        QCOMPARE(historicosGravados(),
                 (QStringList{QStringLiteral("1: Alteração do Cadastro do Motorista: João da Silva"),
                              QStringLiteral("%1: Cadastro de novo Motorista: Lucas Novo").arg(codigo),
                              QStringLiteral("%1: Alteração do Cadastro do Motorista: Lucas Novo").arg(codigo),
                              QStringLiteral("%1: Exclusão do Cadastro do Motorista").arg(codigo)}));
    }

    // ---------------------------------------------------------------- trucks

    void caminhoes()
    {
        auto vuc = TCaminhao::PegarCaminhao(1);
        QCOMPARE(vuc->Nome(), QStringLiteral("VUC 01"));
        // Sizes come back as floats. The volume is 2.2 · 2.0 · 4.0 = 17.6.
        QCOMPARE(vuc->Altura(), 2.2f);
        QCOMPARE(vuc->Largura(), 2.0f);
        QCOMPARE(vuc->Comprimento(), 4.0f);
        QCOMPARE(vuc->Volume(), 17.6f);
        QCOMPARE(vuc->Aproveitamento(), 80);
        QCOMPARE(vuc->Capacidade(), qint64(3000));
        QCOMPARE(vuc->Transportadora()->Nome(), QStringLiteral("Transportes Kestra"));
        const TTrechoDoLog log;
        QCOMPARE(mensagemDe([] { TCaminhao::PegarCaminhao(99); }),
                 QStringLiteral("Código do Caminhão não encontrado!"));
        QVERIFY(log.contem(QStringLiteral("[ERROR] [TCaminhao] Código do Caminhão não encontrado!")));

        // The plate filter finds "1d2" inside ABC1D23 without regard to case.
        const TPacoteDados lista = TCaminhao::Pesquisar({}, {}, {}, {}, QStringLiteral("1d2"));
        QCOMPARE(codigosOrdenados(lista, u"cdCaminhao"), QStringLiteral("1"));
        // The useful volume is the volume times the use percentage, in stored units: 17.6 × 80% =
        // 14.08, stored as 14080000.
        QCOMPARE(lista.linha(0).inteiro64(u"VolumeUtil"), qint64(14080000));
        QCOMPARE(lista.linha(0).texto(u"nmTransportadora"), QStringLiteral("Transportes Kestra"));
        QCOMPARE(TCaminhao::CalcularVolume(7.0f, 2.4f, 2.5f), 42.0f);
    }

    void validacaoDoCaminhao_data()
    {
        QTest::addColumn<int>("transportadora");
        QTest::addColumn<int>("aproveitamento");
        QTest::addColumn<qint64>("capacidade");
        QTest::addColumn<QString>("placa");
        QTest::addColumn<QString>("mensagem"); // empty: accepted
        QTest::newRow("sem transportadora")
            << 0 << 80 << qint64(1000) << QString() << QStringLiteral("[TCaminhao] Informe a Transportadora!");
        QTest::newRow("aproveitamento zero")
            << 1 << 0 << qint64(1000) << QString() << QStringLiteral("[TCaminhao] Aproveitamento do Baú inválido!");
        QTest::newRow("capacidade negativa")
            << 1 << 80 << qint64(-1) << QString() << QStringLiteral("[TCaminhao] Capacidade do Baú inválida!");
        // "ABC 1D23" is found to be truck 1's ABC1D23, so the blank does not hide the duplicate.
        QTest::newRow("placa de outro")
            << 1 << 80 << qint64(1000) << QStringLiteral("ABC 1D23")
            << QStringLiteral("Operação não permitida!\rA Placa informada já está cadastrada para outro Caminhão."
                              "\r\rCódigo: 1\rNome: VUC 01\rTransportadora: Transportes Kestra");
        // A plate with no digits skips the duplicate check.
        QTest::newRow("placa sem dígitos não é comparada")
            << 1 << 80 << qint64(1000) << QStringLiteral("ABCDEFG") << QString();
        // Zero capacity is accepted, while a negative one is refused.
        QTest::newRow("capacidade zero") << 1 << 80 << qint64(0) << QStringLiteral("QWE4R56") << QString();
    }
    void validacaoDoCaminhao()
    {
        QFETCH(int, transportadora);
        QFETCH(int, aproveitamento);
        QFETCH(qint64, capacidade);
        QFETCH(QString, placa);
        QFETCH(QString, mensagem);
        TCaminhao novo;
        novo.SetNome(QStringLiteral("Truck Teste"));
        novo.SetCodigoTransportadora(transportadora);
        novo.SetAproveitamento(aproveitamento);
        novo.SetCapacidade(capacidade);
        novo.SetPlaca(placa);
        THistorico h = historico();
        QCOMPARE(mensagemDe([&] { novo.Salvar(h); }), mensagem);
        // The code is nonzero exactly when the save went through. Accepted trucks stay in the
        // database.
        QCOMPARE(novo.Codigo() != 0, mensagem.isEmpty());
    }

    void salvarEExcluirCaminhao()
    {
        limparHistorico();
        THistorico h = historico();
        TCaminhao bitrem;
        bitrem.SetNome(QStringLiteral("Bitrem 03"));
        bitrem.SetPlaca(QStringLiteral("KST2A26"));
        bitrem.SetCodigoTransportadora(2);
        bitrem.SetAltura(2.5f);
        bitrem.SetLargura(2.4f);
        bitrem.SetComprimento(7.0f);
        bitrem.SetAproveitamento(90);
        bitrem.SetCapacidade(1500);
        bitrem.Salvar(h);
        const int codigo = bitrem.Codigo();
        const TPacoteDados gravado = principal().GetDataSet(
            QStringLiteral("select Altura, Largura, Comprimento, Volume, Capacidade from tbTransportadoraCaminhao "
                           "where cdCaminhao = :pCodigo"),
            {codigo});
        // Stored values are scaled: 2.5 becomes 250, the volume 7 · 2.4 · 2.5 = 42 becomes
        // 42000000, and the capacity 1500 becomes 1500000.
        QCOMPARE(gravado.linha(0).decimal(u"Altura"), 250.0);
        QCOMPARE(gravado.linha(0).decimal(u"Largura"), 240.0);
        QCOMPARE(gravado.linha(0).decimal(u"Comprimento"), 700.0);
        QCOMPARE(gravado.linha(0).inteiro64(u"Volume"), qint64(42000000));
        QCOMPARE(gravado.linha(0).inteiro64(u"Capacidade"), qint64(1500000));
        // Loading and saving again keeps the stored values.
        auto lido = TCaminhao::PegarCaminhao(codigo);
        QCOMPARE(lido->Volume(), 42.0f);
        // Loading and saving again must not scale the stored volume a second time.
        lido->Salvar(h);
        QCOMPARE(
            escalar(QStringLiteral("select Volume from tbTransportadoraCaminhao where cdCaminhao = %1").arg(codigo)),
            42000000);

        auto vuc = TCaminhao::PegarCaminhao(1);
        vuc->SetStatus(TCaminhaoStatus(2));
        // Truck 1 serves route 1 and loads, so inactivating it is refused.
        QCOMPARE(mensagemDe([&] { vuc->Salvar(h); }),
                 QStringLiteral("Operação não permitida!\rEste Caminhão possui vínculos com Rotas ou Cargas que estão "
                                "ativas."));
        const TTrechoDoLog log;
        QCOMPARE(mensagemDe([&] { TCaminhao::Excluir(1, h); }),
                 QStringLiteral("Operação inválida!\rExistem vínculos que impedem a exclusão deste caminhão."));
        QVERIFY(log.contem(QStringLiteral("[ERROR] [TCaminhao] Operação inválida! Existem vínculos que impedem a "
                                          "exclusão deste caminhão.")));
        // The new truck is unbound and is deleted, which gives three history lines: creation,
        // change and deletion.
        TCaminhao::Excluir(codigo, h);
        QCOMPARE(historicosGravados(),
                 (QStringList{QStringLiteral("%1: Cadastro de novo Caminhão: Bitrem 03").arg(codigo),
                              QStringLiteral("%1: Alteração do Cadastro do Caminhão: Bitrem 03").arg(codigo),
                              QStringLiteral("%1: Exclusão do Cadastro do Caminhão").arg(codigo)}));
    }
};

// Only the database is used, so the application is created without a GUI.
QTEST_GUILESS_MAIN(TstDbCadastro)
#include "tst_db_cadastro.moc"
