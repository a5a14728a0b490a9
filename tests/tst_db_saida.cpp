/*
 * Runs database-backed Qt tests of TSaida against one demo session, opened in initTestCase and
 * released in cleanupTestCase. Because slots run in declaration order on that shared database,
 * later slots see what earlier ones changed. For example, statusSemVolumes leaves order 5013 at
 * status 1, cancelarSaida leaves 5010 cancelled, and excluir then deletes 5013. Test setup goes
 * through TdmPrincipal::ExecuteSql. The support helpers then read results back: mensagemDe for the
 * message a call throws, statusSaida and statusVolume for stored statuses, integracoes for ERP
 * hand-over rows, numero for a single value and TTrechoDoLog for the log lines written during a
 * test.
 */
#include "LogDeTeste.h"
#include "TesteApoio.h"
#include "uDmPrincipal.h"
#include "uErro.h"
#include "uModulosDados.h"
#include "uTCaminhao.h"
#include "uTHistorico.h"
#include "uTMotorista.h"
#include "uTRota.h"
#include "uTSaida.h"
#include "uTSaidaVolume.h"

#include <QScopeGuard>
#include <QTest>

// Outbound orders against the demo data, on the backend named by
// KESTRA_TEST_UDL: loading, the status their volumes give them, cancelling
// with the ERP hand-over, deleting and listings.
class TstDbSaida : public QObject
{
    Q_OBJECT

    std::unique_ptr<TSessaoBanco> m_sessao;

    // Every setup statement goes through this data module, the same one whose
    // cntPrincipal().emTransacao() later confirms that a failed call left no transaction open.
    static TdmPrincipal &principal() { return dm<TdmPrincipal>(); }

    // Each call builds a fresh audit context for user 1, function 34 and the demo station. The
    // cancellation checks then look for cdUsuario = 1 in the volume status history, which is this
    // user.
    static THistorico historico()
    {
        return historicoDeTeste({.usuario = 1, .funcao = 34, .estacao = QStringLiteral("ESTACAO-DEMO")});
    }

    // Binds the new value instead of splicing it into the SQL. Only the saiExibirDadosCliente row
    // of tbParametro changes.
    static void definirParametro(const QString &valor)
    {
        principal().ExecuteSql(QStringLiteral("update tbParametro set vlParametro = :v where nmParametro = "
                                              "'saiExibirDadosCliente'"),
                               {valor});
    }

private slots:
    // One session serves the whole class, so every slot shares one demo database and inherits the
    // rows earlier slots changed.
    void initTestCase() { m_sessao = std::make_unique<TSessaoBanco>(TBancoTeste::Conteudo::Demo); }
    // Resetting the pointer ends the session before QTest finishes.
    void cleanupTestCase() { m_sessao.reset(); }

    void pegarSaida_data()
    {
        QTest::addColumn<qint64>("codigo");
        QTest::addColumn<QString>("documento");
        QTest::addColumn<QDate>("data");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("nomeTipo");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("nomeStatus");
        QTest::addColumn<int>("cliente");
        QTest::addColumn<int>("carga");

        // Columns map one to one onto the getters checked in pegarSaida. A carga of 0 means the
        // order sits on no load, which clienteECarga confirms for 5001 by getting a null Carga().
        QTest::newRow("cross docking aberta") << qint64(5001) << "PED-5001" << QDate(2026, 3, 2) << 2 << "Cross Docking"
                                              << 2 << "Etiquetas Impressas" << 101 << 0;
        QTest::newRow("normal") << qint64(5007) << "PED-5007" << QDate(2026, 3, 2) << 1 << "Normal" << 1 << "Processada"
                                << 101 << 0;
        QTest::newRow("em trânsito numa carga") << qint64(5011) << "PED-5011" << QDate(2026, 2, 20) << 2
                                                << "Cross Docking" << 5 << "Finalizada" << 101 << 1;
        // Client 107 has no route, yet the order still loads normally and reports its client code.
        QTest::newRow("cliente sem rota")
            << qint64(5014) << "PED-5014" << QDate(2026, 3, 2) << 1 << "Normal" << 1 << "Processada" << 107 << 0;
    }

    void pegarSaida()
    {
        QFETCH(qint64, codigo);
        const auto saida = TSaida::PegarSaida(codigo);
        // codigo was already taken by QFETCH to make the call, so it is compared directly. QTEST
        // reads each remaining column by name.
        QCOMPARE(saida->Codigo(), codigo);
        QTEST(saida->Documento(), "documento");
        // Only the date part is compared, so whatever time is stored with the order does not
        // affect the row.
        QTEST(saida->Data().date(), "data");
        QTEST(saida->Tipo().Codigo(), "tipo");
        QTEST(saida->Tipo().Nome(), "nomeTipo");
        QTEST(saida->Status().Codigo(), "status");
        QTEST(saida->Status().Nome(), "nomeStatus");
        QTEST(saida->CodigoCliente(), "cliente");
        QTEST(saida->CodigoCarga(), "carga");
    }

    void saidaNaoEncontrada()
    {
        // The log snippet is opened before the failing lookup, so it holds only what this call
        // wrote. The error is both thrown and logged under the TSaida tag with the same text.
        const TTrechoDoLog log;
        QCOMPARE(mensagemDe([] { TSaida::PegarSaida(5099); }), QStringLiteral("Código da Saída(5099) não encontrado!"));
        QVERIFY(log.contem(QStringLiteral("[ERROR] [TSaida] Código da Saída(5099) não encontrado!")));
    }

    void clienteECarga()
    {
        // Order 5011 sits on load 1, so client, load, route, driver and truck are all reached from
        // this one object through its relation getters.
        auto saida = TSaida::PegarSaida(5011);
        QCOMPARE(saida->Cliente()->Codigo(), 101);
        QCOMPARE(saida->Cliente()->Nome(), QStringLiteral("Loja Centro"));
        QCOMPARE(saida->Carga()->Codigo(), 1);
        QCOMPARE(saida->Carga()->Status().Codigo(), 6);
        QCOMPARE(saida->Carga()->Status().Nome(), QStringLiteral("Em Trânsito"));
        QCOMPARE(saida->Carga()->DataExpedicao(), QDateTime(QDate(2026, 2, 21), QTime(7, 45)));
        QCOMPARE(saida->Carga()->CodigoRota(), 1);
        QCOMPARE(saida->Carga()->Rota()->Nome(), QStringLiteral("Rota Centro"));
        QCOMPARE(saida->Carga()->Motorista()->Nome(), QStringLiteral("João da Silva"));
        QCOMPARE(saida->Carga()->Caminhao()->Placa(), QStringLiteral("ABC1D23"));
        // An order whose carga code is 0 yields a null load instead of throwing.
        QVERIFY(TSaida::PegarSaida(5001)->Carga() == nullptr);
        // An unknown load code throws, and unlike the order lookup its message carries no code.
        QCOMPARE(mensagemDe([] { TCarga::PegarCarga(99); }), QStringLiteral("Código da Carga não encontrado!"));
    }

    // With client data hidden the order carries the negated client code and
    // the stand-in client, which still knows the real route.
    void clienteOculto()
    {
        // The parameter only matters while the order loads. It is switched off for the load alone
        // and set back to 1 before any assertion, so a failing QCOMPARE cannot leave client data
        // hidden for the slots after this one.
        definirParametro(QStringLiteral("0"));
        auto saida = TSaida::PegarSaida(5003);
        definirParametro(QStringLiteral("1"));
        // Order 5003 belongs to client 103, whose code comes back negated while the parameter is
        // 0.
        QCOMPARE(saida->CodigoCliente(), -103);
        QVERIFY(saida->Cliente() != nullptr);
        QCOMPARE(saida->Cliente()->Nome(), QStringLiteral("DADOS DO CLIENTE OCULTOS"));
        QCOMPARE(saida->Cliente()->Codigo(), 0);
        QCOMPARE(saida->Cliente()->CodigoRota(), 2);
    }

    void parametroAusente()
    {
        // The row is deleted, the call made and the row inserted again before any check, so later
        // slots find the parameter even if an assertion here fails.
        principal().ExecuteSql(QStringLiteral("delete from tbParametro where nmParametro = 'saiExibirDadosCliente'"));
        const QString mensagem = mensagemDe([] { TSaida::PegarSaida(5001); });
        principal().ExecuteSql(QStringLiteral("insert into tbParametro (cdParametro, nmParametro, vlParametro) "
                                              "values (4, 'saiExibirDadosCliente', '1')"));
        QCOMPARE(mensagem, QStringLiteral("Parâmetro \"saiExibirDadosCliente\" não encontrado!"));
        // With the parameter back, an unknown order gives the not-found message again rather than
        // the missing-parameter one.
        QCOMPARE(mensagemDe([] { TSaida::PegarSaida(5099); }), QStringLiteral("Código da Saída(5099) não encontrado!"));
    }

    void listas()
    {
        const TPacoteDados itens = TSaida::PegarSaida(5010)->ListarItens();
        QCOMPARE(itens.quantidadeLinhas(), 3);
        QCOMPARE(itens.linha(0).inteiro64(u"cdProduto"), qint64(1001));
        QCOMPARE(itens.linha(0).texto(u"nmEndereco"), QStringLiteral("01010101"));
        QCOMPARE(itens.linha(0).texto(u"endMascaraPicking"), QStringLiteral("L.00.00.00;0;_"));
        QCOMPARE(itens.linha(0).inteiro(u"qtSolicitada"), 6);
        QCOMPARE(itens.linha(0).inteiro(u"qtAtendida"), 6);
        // Row 0 is product 1001 with 6 requested and 6 met. The per-row Volume and Peso come out
        // as 28800 and 30.0.
        QCOMPARE(itens.linha(0).inteiro64(u"Volume"), qint64(28800));
        QCOMPARE(itens.linha(0).decimal(u"Peso"), 30.0);
        QCOMPARE(itens.linha(0).inteiro(u"qtEmbalagem"), 6);
        QCOMPARE(itens.linha(2).inteiro64(u"cdProduto"), qint64(1006));
        QCOMPARE(itens.linha(2).decimal(u"Peso"), 12.36);
        // Product 1006 has no picking address. Its name comes back as a null QString and its code
        // as 0, so the listing keeps products that have no address instead of dropping them.
        QCOMPARE(itens.linha(2).texto(u"nmEndereco"), QString());
        QCOMPARE(itens.linha(2).inteiro(u"cdEndereco"), 0);

        // ListarVolumes is static and takes the order code, so no TSaida is loaded for it.
        const TPacoteDados volumes = TSaida::ListarVolumes(5004);
        QCOMPARE(volumes.quantidadeLinhas(), 2);
        QCOMPARE(volumes.linha(0).inteiro64(u"cdVolume"), qint64(4));
        QCOMPARE(volumes.linha(0).texto(u"nmCaixaTipo"), QStringLiteral("Caixa de Papelão"));
        QCOMPARE(volumes.linha(0).texto(u"nmVolumeStatus"), QStringLiteral("Conferido"));
        QCOMPARE(volumes.linha(0).inteiro(u"qtItens"), 1);
        QCOMPARE(volumes.linha(0).inteiro(u"qtAtendida"), 12);
        QCOMPARE(volumes.linha(0).decimal(u"Peso"), 12.3);
        QCOMPARE(volumes.linha(1).inteiro(u"nrVolume"), 2);
        QCOMPARE(volumes.linha(1).decimal(u"Peso"), 90.3);
        // The second volume has no box, and that reads back as 0.
        QCOMPARE(volumes.linha(1).inteiro64(u"cdCaixa"), qint64(0));
        // An order without volumes gives an empty packet, not an error.
        QCOMPARE(TSaida::ListarVolumes(5013).quantidadeLinhas(), 0);

        // For order 5004, product 1001 shows the requested 18 against only 6 met. The second row
        // holds 12 met.
        const TPacoteDados zuraz = TSaida::PegarSaida(5004)->ListarItensZurazEdidivu();
        QCOMPARE(zuraz.quantidadeLinhas(), 2);
        QCOMPARE(zuraz.linha(0).inteiro64(u"cdProduto"), qint64(1001));
        QCOMPARE(zuraz.linha(0).inteiro(u"qtSolicitada"), 18);
        QCOMPARE(zuraz.linha(0).inteiro(u"qtAtendida"), 6);
        QCOMPARE(zuraz.linha(1).inteiro(u"qtAtendida"), 12);

        // Each report row for product 1001 is flattened to "client order met/requested", so the
        // whole ordered result is checked in one comparison.
        const TPacoteDados atendimento = TSaida::RelatorioAtendimentoZurazEdidivu(1001);
        QStringList linhas;
        for (int i = 0; i < atendimento.quantidadeLinhas(); ++i)
            linhas << QStringLiteral("%1 %2 %3/%4")
                          .arg(atendimento.linha(i).inteiro(u"cdCliente"))
                          .arg(atendimento.linha(i).inteiro64(u"cdSaida"))
                          .arg(atendimento.linha(i).inteiro(u"qtAtendida"))
                          .arg(atendimento.linha(i).inteiro(u"qtSolicitada"));
        // Rows come ordered by client and then by order, e.g. client 101 with orders 5001 and 5004
        // ahead of client 102.
        QCOMPARE(linhas, (QStringList{QStringLiteral("101 5001 0/12"), QStringLiteral("101 5004 6/18"),
                                      QStringLiteral("102 5002 0/6"), QStringLiteral("103 5010 6/6"),
                                      QStringLiteral("104 5005 0/6")}));
        QCOMPARE(atendimento.linha(0).texto(u"nmCliente"), QStringLiteral("Loja Centro"));
        // Product 1005 appears in a single order.
        QCOMPARE(TSaida::RelatorioAtendimentoZurazEdidivu(1005).quantidadeLinhas(), 1);

        // The demo data holds two order types and six order statuses, the codes 1 to 6 that
        // statusDerivado expects as results.
        QCOMPARE(TSaidaTipo::ListarTipos().quantidadeLinhas(), 2);
        QCOMPARE(TSaidaStatus::Listar().quantidadeLinhas(), 6);
    }

    // The order's status as its two volumes 11 and 12 (order 5010) give it.
    void statusDerivado_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("anterior");
        QTest::addColumn<int>("volume11");
        QTest::addColumn<int>("volume12");
        QTest::addColumn<int>("esperado");

        // anterior is the stored order status before the recalculation. With both volumes
        // processed the result depends on the type: cross docking gives 2, normal gives 1, and
        // type 3 keeps its previous status 4.
        QTest::newRow("processados, cross docking") << 2 << 1 << 1 << 1 << 2;
        QTest::newRow("processados, normal") << 1 << 3 << 1 << 1 << 1;
        QTest::newRow("processados, outro tipo mantém") << 3 << 4 << 1 << 1 << 4;
        QTest::newRow("impressos") << 2 << 1 << 2 << 2 << 2;
        // Mixed rows pin down the result when the two volumes disagree. 2 and 6 give 3, the same
        // as both at 6, while 7 and 8 give 4 and 8 and 10 give 5.
        QTest::newRow("impresso e conferido") << 2 << 1 << 2 << 6 << 3;
        QTest::newRow("conferidos") << 2 << 1 << 6 << 6 << 3;
        QTest::newRow("em expedição") << 2 << 3 << 7 << 7 << 4;
        QTest::newRow("em expedição e carregado") << 2 << 3 << 7 << 8 << 4;
        // A volume at 101 beside one at 7, starting from order status 5, comes out at 5.
        QTest::newRow("em expedição e em reconferência") << 2 << 5 << 7 << 101 << 5;
        QTest::newRow("carregado e entregue") << 2 << 4 << 8 << 10 << 5;
        // One cancelled volume (11) beside a conferred one leaves the order at 3. Only when both
        // volumes are at 11 does the order become 6.
        QTest::newRow("conferido e cancelado") << 2 << 1 << 6 << 11 << 3;
        QTest::newRow("todos cancelados") << 2 << 3 << 11 << 11 << 6;
    }

    void statusDerivado()
    {
        QFETCH(int, tipo);
        QFETCH(int, anterior);
        QFETCH(int, volume11);
        QFETCH(int, volume12);
        QFETCH(int, esperado);
        // order 5010 and its volumes back as the demo has them, for the tests after this one
        const auto restaurar = qScopeGuard([] {
            principal().ExecuteSql(
                QStringLiteral("update tbSaida set cdSaidaTipo = 2, cdSaidaStatus = 3 where cdSaida = 5010"));
            principal().ExecuteSql(
                QStringLiteral("update tbSaidaVolume set cdVolumeStatus = 6 where cdVolume in (11, 12)"));
        });
        // Type and previous status are written before PegarSaida, so the loaded object starts from
        // them.
        principal().ExecuteSql(
            QStringLiteral("update tbSaida set cdSaidaTipo = :t, cdSaidaStatus = :s where cdSaida = 5010"),
            {tipo, anterior});
        principal().ExecuteSql(QStringLiteral("update tbSaidaVolume set cdVolumeStatus = :s where cdVolume = 11"),
                               {volume11});
        principal().ExecuteSql(QStringLiteral("update tbSaidaVolume set cdVolumeStatus = :s where cdVolume = 12"),
                               {volume12});
        auto saida = TSaida::PegarSaida(5010);
        // AtualizarStatus sets the in-memory status and also stores it. The checks cover the code,
        // the name given by TSaidaStatus::NomeDoCodigo and the value left in tbSaida.
        saida->AtualizarStatus();
        QCOMPARE(saida->Status().Codigo(), esperado);
        QCOMPARE(saida->Status().Nome(), TSaidaStatus::NomeDoCodigo(esperado));
        QCOMPARE(statusSaida(5010), esperado);
    }

    void statusSemVolumes()
    {
        // Order 5013 has no volumes. Starting it at 3 shows that recalculation drops it to 1
        // instead of keeping the previous status.
        principal().ExecuteSql(QStringLiteral("update tbSaida set cdSaidaStatus = 3 where cdSaida = 5013"));
        auto saida = TSaida::PegarSaida(5013);
        saida->AtualizarStatus();
        QCOMPARE(saida->Status().Codigo(), 1);
        QCOMPARE(statusSaida(5013), 1);
    }

    void integrada_data()
    {
        QTest::addColumn<qint64>("codigo");
        QTest::addColumn<bool>("integrada");
        // Open and in-separation orders are not integrated, an in-transit one is, and an order
        // whose volumes are all cancelled also counts as integrated.
        QTest::newRow("aberta") << qint64(5001) << false;
        QTest::newRow("em separação") << qint64(5004) << false;
        QTest::newRow("em trânsito") << qint64(5011) << true;
        QTest::newRow("só volumes cancelados") << qint64(5009) << true;
    }

    void integrada()
    {
        QFETCH(qint64, codigo);
        QTEST(TSaida::PegarSaida(codigo)->Integrada(), "integrada");
    }

    void cancelamentoRecusado_data()
    {
        QTest::addColumn<qint64>("codigo");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("aviso"); // the warning logged, where one is
        // Each refusal has its own message. Only the finalized order (status 5) also writes a
        // warning, so aviso is empty for the other rows and the log check is skipped for them.
        QTest::newRow("sem volumes") << qint64(5013)
                                     << QStringLiteral("Operação inválida!\r\nEsta Saída não possui volumes para ser "
                                                       "cancelada. Tente Excluir a Saída")
                                     << QString();
        QTest::newRow("finalizada") << qint64(5012)
                                    << QStringLiteral("Operação não permitida!\r\nEsta Saída já foi Finalizada!")
                                    << QStringLiteral(
                                           "[WARN] [TSaida] Cancelamento bloqueado para Saída 5012: status atual = 5.");
        QTest::newRow("cancelada") << qint64(5009)
                                   << QStringLiteral("Operação não permitida!\r\nEsta Saída já foi Cancelada!")
                                   << QString();
    }

    void cancelamentoRecusado()
    {
        QFETCH(qint64, codigo);
        QFETCH(QString, aviso);
        auto saida = TSaida::PegarSaida(codigo);
        THistorico h = historico();
        // Opening the log snippet just before Cancelar keeps the warning search limited to this
        // call.
        const TTrechoDoLog log;
        QTEST(mensagemDe([&] { saida->Cancelar(h); }), "mensagem");
        // A refused cancellation never reaches the ERP hand-over, so no integration row exists for
        // the order.
        QCOMPARE(integracoes(codigo), 0);
        if (!aviso.isEmpty())
            QVERIFY2(log.contem(aviso), qPrintable(log.texto()));
    }

    // Volumes in 3, 7 and 11: the 3 and the 7 are cancelled in one
    // transaction and the order goes to the ERP once.
    void cancelarSaida()
    {
        principal().ExecuteSql(QStringLiteral("update tbSaidaVolume set cdVolumeStatus = 7 where cdVolume = 11"));
        // Volume 12 starts already cancelled, so the slot can show that cancelling the order
        // leaves such volumes untouched.
        principal().ExecuteSql(QStringLiteral("update tbSaidaVolume set cdVolumeStatus = 11 where cdVolume = 12"));
        principal().ExecuteSql(QStringLiteral("insert into tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, "
                                              "cdVolumeStatus) values (21, 5010, 3, 2, 3)"));
        auto saida = TSaida::PegarSaida(5010);
        THistorico h = historico();
        const TTrechoDoLog log;
        saida->Cancelar(h);
        QCOMPARE(statusVolume(11), 11);
        QCOMPARE(statusVolume(21), 11);
        // Volume 12 stays at 11 and gets no new history row at 11, so volumes that are already
        // cancelled are skipped.
        QCOMPARE(statusVolume(12), 11);
        QCOMPARE(numero(QStringLiteral(
                     "select count(*) from tbSaidaVolumeHistorico where cdVolume = 12 and cdVolumeStatus = 11")),
                 qint64(0));
        // The two volumes that were cancelled now, 11 and 21, each get exactly one history row,
        // with user 1 from historico().
        QCOMPARE(numero(QStringLiteral("select count(*) from tbSaidaVolumeHistorico where cdVolume in (11, 21) "
                                       "and cdVolumeStatus = 11 and cdUsuario = 1")),
                 qint64(2));
        // The audit entry for volume 21 is looked up under function 30 and reads "Cancelado".
        QCOMPARE(THistorico::Pesquisar(30, 21).linha(0).texto(u"Observacao"), QStringLiteral("Cancelado"));
        // The object in memory and the stored row both end at order status 6, as for all volumes
        // cancelled in statusDerivado.
        QCOMPARE(saida->Status().Codigo(), 6);
        QCOMPARE(statusSaida(5010), 6);
        // One hand-over row for the order, not one per cancelled volume.
        QCOMPARE(integracoes(5010), 1);
        QVERIFY(log.contem(QStringLiteral("[INFO] [TSaida] Integrando Saída 5010 com o ERP.")));
        QVERIFY(log.contem(QStringLiteral("[INFO] [TSaida] Cancelamento da Saída 5010 concluído com sucesso.")));
    }

    // The second volume fails: nothing of the first stays, and nothing goes
    // to the ERP.
    void cancelamentoQueFalhaNoMeio()
    {
        auto saida = TSaida::PegarSaida(5004);
        THistorico h = historico();
        QString mensagem;
        {
            // FalhaSimulada is scoped to this block, so its failure condition on tbSaidaVolume
            // applies only while this Cancelar runs. It fires when volume 5 is set to 11, after
            // volume 4 has already been handled.
            FalhaSimulada falha(m_sessao->banco().motor(), QStringLiteral("tbSaidaVolume"),
                                QStringLiteral("new.cdVolume = 5 and new.cdVolumeStatus = 11"));
            mensagem = mensagemDe([&] { saida->Cancelar(h); });
        }
        QVERIFY2(mensagem.startsWith(QStringLiteral("[TSaida] Erro ao cancelar Saída 5004: ")), qPrintable(mensagem));
        QVERIFY(mensagem.contains(QStringLiteral("falha simulada")));
        // Volume 4 is back at 6, volume 5 at 3, and volume 4's stock reservation is still there,
        // so nothing done for the first volume survived the failure.
        QCOMPARE(statusVolume(4), 6);
        QCOMPARE(statusVolume(5), 3);
        QCOMPARE(numero(QStringLiteral("select count(*) from tbEstoqueReserva where cdRegistro = 4")), qint64(1));
        QCOMPARE(integracoes(5004), 0);
        // The object's status also stays at 3 and no transaction is left open, so the same object
        // can try again.
        QCOMPARE(saida->Status().Codigo(), 3);
        QVERIFY(!principal().cntPrincipal().emTransacao());

        // The retry without the failure completes from the same object and hands the order over
        // exactly once.
        saida->Cancelar(h);
        QCOMPARE(statusVolume(4), 11);
        QCOMPARE(statusVolume(5), 11);
        QCOMPARE(statusSaida(5004), 6);
        QCOMPARE(integracoes(5004), 1);
    }

    // The hand-over fails after the commit: the order stays cancelled and the
    // user is told exactly that.
    void integracaoQueFalhaDepoisDoCancelamento()
    {
        auto saida = TSaida::PegarSaida(5003);
        THistorico h = historico();
        // Renaming the hand-over table makes only the ERP step fail. It is renamed back before any
        // assertion, so later slots can still write to it.
        principal().ExecuteSql(QStringLiteral("alter table tbSaidaIntegracaoERP rename to tbSaidaIntegracaoERPFora"));
        bool integracaoFalhou = false;
        QString mensagem;
        // The post-commit failure arrives as ErroIntegracaoERP. Any other exception type would
        // escape this try and fail the slot.
        try {
            saida->Cancelar(h);
        } catch (const ErroIntegracaoERP &erro) {
            integracaoFalhou = true;
            mensagem = erro.mensagem();
        }
        principal().ExecuteSql(QStringLiteral("alter table tbSaidaIntegracaoERPFora rename to tbSaidaIntegracaoERP"));
        QVERIFY(integracaoFalhou);
        QVERIFY2(mensagem.startsWith(
                     QStringLiteral("[TSaida] A Saída 5003 foi cancelada, mas a integração com o ERP falhou: ")),
                 qPrintable(mensagem));
        // The volume and the order stay cancelled both in the database and in the object, because
        // the cancellation was committed before the hand-over was tried.
        QCOMPARE(statusVolume(3), 11);
        QCOMPARE(statusSaida(5003), 6);
        QCOMPARE(saida->Status().Codigo(), 6);
    }

    void excluir()
    {
        THistorico h = historico();
        // Order 5001 has been processed, so deletion is refused. This message separates its lines
        // with a lone \r, where the cancellation messages use \r\n.
        QCOMPARE(mensagemDe([&] { TSaida::Excluir(5001, h); }),
                 QStringLiteral("Operação não permitida!\rEsta Saída já foi processada e não pode ser excluída. "
                                "Tente Cancelar a Saída."));
        QCOMPARE(numero(QStringLiteral("select count(*) from tbSaida where cdSaida = 5001")), qint64(1));
        // The refusal leaves the order row in place and no transaction open.
        QVERIFY(!principal().cntPrincipal().emTransacao());

        // Order 5013 has no volumes, which is why cancelamentoRecusado refused it, and here it can
        // be deleted. Its product rows go with it, and a single "Excluída" audit entry under
        // function 30 remains.
        TSaida::Excluir(5013, h);
        QCOMPARE(numero(QStringLiteral("select count(*) from tbSaida where cdSaida = 5013")), qint64(0));
        QCOMPARE(numero(QStringLiteral("select count(*) from tbSaidaProduto where cdSaida = 5013")), qint64(0));
        const TPacoteDados historia = THistorico::Pesquisar(30, 5013);
        QCOMPARE(historia.quantidadeLinhas(), 1);
        QCOMPARE(historia.linha(0).texto(u"Observacao"), QStringLiteral("Excluída"));
        // After deletion the order lookup reports the code as not found.
        QCOMPARE(mensagemDe([] { TSaida::PegarSaida(5013); }), QStringLiteral("Código da Saída(5013) não encontrado!"));
    }
    void pesquisar_data()
    {
        QTest::addColumn<QStringList>(
            "filtros"); // code, dates, document, box, seal, routes, type, sector, status, client
        QTest::addColumn<QList<qint64>>("saidas");

        // Builds the 12 positional filter strings with only the given indices set. Every other
        // slot stays an empty QString, and the rows below show that an empty slot filters nothing.
        const auto filtros = [](std::initializer_list<std::pair<int, QString>> valores) {
            QStringList lista(12);
            for (const auto &[indice, valor] : valores)
                lista[indice] = valor;
            return lista;
        };
        QTest::newRow("código") << filtros({{0, QStringLiteral("5012")}}) << QList<qint64>{5012};
        // Indices 1 and 2 are the start and end dates in dd/MM/yyyy. Equal values select a single
        // day.
        QTest::newRow("um dia") << filtros({{1, QStringLiteral("13/02/2026")}, {2, QStringLiteral("13/02/2026")}})
                                << QList<qint64>{5012};
        // The document filter takes a SQL LIKE pattern. The expected list also fixes the result
        // order, which is not by order code.
        QTest::newRow("documento") << filtros({{3, QStringLiteral("PED-501%")}})
                                   << QList<qint64>{5011, 5012, 5017, 5010, 5015, 5016, 5014};
        QTest::newRow("caixa") << filtros({{4, QStringLiteral("9005")}}) << QList<qint64>{5012};
        QTest::newRow("lacre") << filtros({{5, QStringLiteral("LC000081")}}) << QList<qint64>{5012};
        // Indices 6 and 7 are both set to route 2.
        QTest::newRow("rotas") << filtros({{6, QStringLiteral("2")}, {7, QStringLiteral("2")}})
                               << QList<qint64>{5003, 5010, 5005, 5015, 5016};
        // Index 9 is the sector filter.
        QTest::newRow("setor de limpeza") << filtros({{9, QStringLiteral("2")}}) << QList<qint64>{5002, 5016, 5006};
        // Index 11 is the client filter. Client 107 has no route, yet its order is still found.
        QTest::newRow("cliente sem rota") << filtros({{11, QStringLiteral("107")}}) << QList<qint64>{5014};
        // Type 1 (Normal) matches 5007 and 5014, the two normal orders seen in pegarSaida_data.
        QTest::newRow("tipo normal") << filtros({{8, QStringLiteral("1")}}) << QList<qint64>{5007, 5014};
    }

    void pesquisar()
    {
        QFETCH(QStringList, filtros);
        // All twelve entries are passed positionally. The returned codes are compared as a list,
        // so order matters as well as membership.
        const TPacoteDados saidas =
            TSaida::Pesquisar(filtros[0], filtros[1], filtros[2], filtros[3], filtros[4], filtros[5], filtros[6],
                              filtros[7], filtros[8], filtros[9], filtros[10], filtros[11]);
        QList<qint64> codigos;
        for (int i = 0; i < saidas.quantidadeLinhas(); ++i)
            codigos << saidas.linha(i).inteiro64(u"cdSaida");
        QTEST(codigos, "saidas");
    }

    // Order 5012: one delivered returnable box (72000 cm3, 1500 g) with ten
    // units of 500 g, one per package.
    void pesquisarMedidas()
    {
        // Only the client filter, 102, is set.
        const TPacoteDados saidas =
            TSaida::Pesquisar(QString(), QString(), QString(), QString(), QString(), QString(), QString(), QString(),
                              QString(), QString(), QString(), QStringLiteral("102"));
        QCOMPARE(saidas.quantidadeLinhas(), 4);
        const TPacoteDados::Linha entregue = saidas.linha(2);
        QCOMPARE(entregue.inteiro64(u"cdSaida"), qint64(5012));
        QCOMPARE(entregue.inteiro(u"qtVolumesFinalizados"), 1);
        QCOMPARE(entregue.inteiro(u"qtCaixaPlastica"), 1);
        // The box's 72000 cm3 comes back as 0.072, i.e. in cubic metres. Weight is 1500 g of box
        // plus 10 × 500 g, giving 6.5 kg.
        QCOMPARE(entregue.decimal(u"Volume"), 0.072);
        QCOMPARE(entregue.decimal(u"Peso"), 6.5);
        QCOMPARE(entregue.texto(u"nmRota"), QStringLiteral("Rota Centro"));
        // 5009 holds only a cancelled volume, 5002 one cardboard box of 300 g,
        // 5017 one cardboard box of 300 g with one package of 6 x 5000 g
        // (counted once by the box rule)
        QCOMPARE(saidas.linha(1).inteiro(u"qtVolumesCancelados"), 1);
        // Client totals span all four orders: 4 volumes, and 12.1 kg = 6.5 + 0.3 + (0.3 + 5.0).
        QCOMPARE(entregue.inteiro(u"qtVolumesCliente"), 4);
        QCOMPARE(entregue.decimal(u"PesoCliente"), 12.1);
        // 31/02/2026 is not a real date, so the start date is rejected with a message.
        QCOMPARE(mensagemDe([] {
                     TSaida::Pesquisar(QString(), QStringLiteral("31/02/2026"), QString(), QString(), QString(),
                                       QString(), QString(), QString(), QString(), QString(), QString(), QString());
                 }),
                 QStringLiteral("Data Inicial inválida!"));
    }

    void acompanharConferencia()
    {
        // Route 3 on 2 March 2026 with no second date gives two client rows. Client 106 has one
        // volume with 4 units requested.
        const TPacoteDados rota = TSaida::AcompanharConferenciaRota(QStringLiteral("02/03/2026"), QString(), 3);
        QCOMPARE(rota.quantidadeLinhas(), 2);
        QCOMPARE(rota.linha(1).inteiro(u"cdCliente"), 106);
        QCOMPARE(rota.linha(1).inteiro(u"qtVolumes"), 1);
        QCOMPARE(rota.linha(1).inteiro64(u"qtSolicitada"), qint64(4));
        const TPacoteDados cliente = TSaida::AcompanharConferenciaCliente(QStringLiteral("02/03/2026"), QString(), 106);
        QCOMPARE(cliente.quantidadeLinhas(), 1);
        QCOMPARE(cliente.linha(0).inteiro64(u"cdSaida"), qint64(5008));
        QCOMPARE(cliente.linha(0).inteiro(u"qtVolumesConferidos"), 0);
        // A date with no orders returns an empty packet, while an unparsable date throws.
        QVERIFY(TSaida::AcompanharConferencia(QStringLiteral("02/03/2026"), QStringLiteral("1")).quantidadeLinhas()
                > 0);
        QCOMPARE(TSaida::AcompanharConferencia(QStringLiteral("02/03/2030"), QString()).quantidadeLinhas(), 0);
        QCOMPARE(mensagemDe([] { TSaida::AcompanharConferencia(QStringLiteral("xx"), QString()); }),
                 QStringLiteral("Data da Saída inválida!"));

        // Order 5008 has one item row with 4 requested and none conferred yet.
        const TPacoteDados saida = TSaida::AcompanharConferenciaSaida(5008);
        QCOMPARE(saida.quantidadeLinhas(), 1);
        QCOMPARE(saida.linha(0).inteiro(u"qtSolicitada"), 4);
        QCOMPARE(saida.linha(0).inteiro(u"qtConferida"), 0);
    }

    void listasDoCliente()
    {
        // Client 102 has four orders, with 5012 last. That order's volume 14 carries lot CF2603 of
        // the cross-docking stock type.
        const TPacoteDados saidas = TSaida::ListarSaidasCliente(102);
        QCOMPARE(saidas.quantidadeLinhas(), 4);
        QCOMPARE(saidas.linha(3).inteiro64(u"cdSaida"), qint64(5012));
        QCOMPARE(TSaida::ListarSaidasVolumesCliente(5012).linha(0).inteiro64(u"cdVolume"), qint64(14));
        const TPacoteDados lotes = TSaida::ListarSaidasProdutoCliente(14);
        QCOMPARE(lotes.quantidadeLinhas(), 1);
        QCOMPARE(lotes.linha(0).texto(u"nmLote"), QStringLiteral("CF2603"));
        QCOMPARE(lotes.linha(0).texto(u"nmEstoqueTipo"), QStringLiteral("Cross Docking"));
    }

    void etiquetasFracionadas()
    {
        QCOMPARE(TSaida::EtqSeparacaoFracionada(5006).quantidadeLinhas(), 1);
        QCOMPARE(TSaida::EtqSeparacaoFracionada(5007).quantidadeLinhas(), 0);
        // With 7 as the first argument, the call answers true for 2 and false for 1.
        QVERIFY(TSaida::EtqFracionadaPorSetor(7, 2));
        QVERIFY(!TSaida::EtqFracionadaPorSetor(7, 1));
    }

    void expedicaoEConferenciaDaCarga()
    {
        // Volume 2 is put at 7 and recorded in load 1's check, so order 5002 shows one volume in
        // expedition, and that volume counts as checked.
        principal().ExecuteSql(QStringLiteral("update tbSaidaVolume set cdVolumeStatus = 7 where cdVolume = 2"));
        principal().ExecuteSql(QStringLiteral("insert into tbCargaConferencia (cdCarga, cdVolume) values (1, 2)"));
        const auto saida = TSaida::PegarSaida(5002);
        const TPacoteDados expedicao = saida->ListarVolumesEmExpedicao();
        QCOMPARE(expedicao.linha(0).inteiro(u"qtVolumes"), 1);
        QCOMPARE(expedicao.linha(0).inteiro(u"qtEmExpedicao"), 1);
        const TPacoteDados carga = saida->ListarVolumesConferenciaCarga();
        QCOMPARE(carga.quantidadeLinhas(), 1);
        QCOMPARE(carga.linha(0).inteiro(u"Conferido"), 1);

        THistorico h = historico();
        // Loading moves the volume to 8 and the order in memory to 5. Delivery then takes the
        // volume to 10.
        saida->RegistrarCarregamento(h);
        QCOMPARE(statusVolume(2), 8);
        QCOMPARE(saida->Status().Codigo(), 5);
        saida->RegistrarEntrega(h);
        QCOMPARE(statusVolume(2), 10);
    }

    void processamentoEPendencias()
    {
        auto saida = TSaida::PegarSaida(5006);
        THistorico h = historico();
        // Counting before and after keeps the check independent of rows that earlier slots wrote
        // for record 7.
        const qint64 antes = numero(QStringLiteral("select count(*) from tbHistorico where cdRegistro = 7"));
        saida->RegistrarProcessamento(h);
        QCOMPARE(numero(QStringLiteral("select count(*) from tbHistorico where cdRegistro = 7")), antes + 1);
        saida->AtualizarDataProcessamento();

        // With no order pending separation the check returns silently. Putting volume 7 at 3 makes
        // it throw, with the number of pending orders in the message.
        TSaida::VerificarPendenciasZurazEdidivu();
        principal().ExecuteSql(QStringLiteral("update tbSaidaVolume set cdVolumeStatus = 3 where cdVolume = 7"));
        QCOMPARE(mensagemDe([] { TSaida::VerificarPendenciasZurazEdidivu(); }),
                 QStringLiteral("Operação inválida!\r\nExistem 1 Saídas com a separação pendente. Finalize essas "
                                "separações antes de processar novas Saídas."));
    }

    void excluirVolumesERessuprimento()
    {
        // ExcluirVolumes removes every volume of order 5008.
        TSaida::PegarSaida(5008)->ExcluirVolumes();
        QCOMPARE(TSaida::ListarVolumes(5008).quantidadeLinhas(), 0);
        // Order 5012, finalized at status 5, is kept, while 5014, a processed normal order, is
        // deleted.
        TSaida::ExcluirRessuprimento(5012);
        QCOMPARE(numero(QStringLiteral("select count(*) from tbSaida where cdSaida = 5012")), qint64(1));
        TSaida::ExcluirRessuprimento(5014);
        QCOMPARE(numero(QStringLiteral("select count(*) from tbSaida where cdSaida = 5014")), qint64(0));
    }
};

// Runs the suite without a GUI application. The moc include supplies the Q_OBJECT code for the
// class defined in this .cpp.
QTEST_GUILESS_MAIN(TstDbSaida)
#include "tst_db_saida.moc"
