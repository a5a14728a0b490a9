/*
 * Runs database-backed Qt tests of TSaidaVolume on one demo session held for the whole class, so
 * slots see each other's changes in declaration order. Volume 2 enters separation before
 * statusDeHistoricoApenas expects it at 3. Volume 5 is separated and conferred before the seal,
 * reconference and loading slots use it, and volume 11 is cancelled before
 * ultimoVolumeVivoTiraASaidaDaCarga relies on 12 being its order's last live volume. Results are
 * read back through the shared helpers and through THistorico::Pesquisar under function 30.
 */
#include "TesteApoio.h"
#include "uDmPrincipal.h"
#include "uErro.h"
#include "uModulosDados.h"
#include "uTHistorico.h"
#include "uTSaidaVolume.h"

#include <QFile>
#include <QTest>

// Outbound volumes against the demo data, on the backend named by
// KESTRA_TEST_UDL: loading by code and label code, status changes with their
// histories, separation, cancellation and listings.
class TstDbSaidaVolume : public QObject
{
    Q_OBJECT

    std::unique_ptr<TSessaoBanco> m_sessao;

    static TdmPrincipal &principal() { return dm<TdmPrincipal>(); }

    // The default user 2 keeps these history rows apart from those written with historico(1).
    // alterarStatus relies on that split when it counts rows per user.
    static THistorico historico(int usuario = 2)
    {
        return historicoDeTeste({.usuario = usuario, .estacao = QStringLiteral("ESTACAO-DEMO")});
    }

private slots:
    // One session for the whole class, so changes made by a slot carry over to the next.
    void initTestCase() { m_sessao = std::make_unique<TSessaoBanco>(TBancoTeste::Conteudo::Demo); }
    void cleanupTestCase() { m_sessao.reset(); }

    void pegarVolume_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<qint64>("volume");
        QTest::addColumn<qint64>("saida");
        QTest::addColumn<int>("numero");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("tipoCaixa");
        QTest::addColumn<qint64>("caixa");

        // codigo is either a plain volume code or an "order.number" label. Label 5004.2 resolves
        // to volume 5, the second volume of order 5004.
        QTest::newRow("código") << "1" << qint64(1) << qint64(5001) << 1 << 1 << 1 << qint64(0);
        // Spaces around the code are ignored.
        QTest::newRow("código com brancos") << " 11 " << qint64(11) << qint64(5010) << 1 << 6 << 1 << qint64(9004);
        QTest::newRow("etiqueta") << "5004.2" << qint64(5) << qint64(5004) << 2 << 3 << 2 << qint64(0);
        QTest::newRow("etiqueta primeiro volume")
            << "5010.1" << qint64(11) << qint64(5010) << 1 << 6 << 1 << qint64(9004);
        // Leading zeros on either part of a label are ignored: 05012.01 is order 5012, volume
        // number 1.
        QTest::newRow("etiqueta com zeros") << "05012.01" << qint64(14) << qint64(5012) << 1 << 10 << 1 << qint64(9005);
        // Box type 0 is the closed box, which pegarVolume checks against CaixaFechada() for every
        // row. A caixa of 0 means no box.
        QTest::newRow("caixa fechada") << "8" << qint64(8) << qint64(5007) << 1 << 1 << 0 << qint64(0);
    }

    void pegarVolume()
    {
        QFETCH(QString, codigo);
        const auto volume = TSaidaVolume::PegarVolume(codigo);
        QTEST(volume->Codigo(), "volume");
        QTEST(volume->CodigoSaida(), "saida");
        QTEST(volume->Numero(), "numero");
        QTEST(volume->CodigoStatus(), "status");
        QTEST(volume->CodigoTipoCaixa(), "tipoCaixa");
        QTEST(volume->CodigoCaixa(), "caixa");
        QCOMPARE(volume->CaixaFechada(), volume->CodigoTipoCaixa() == 0);
    }

    void codigoRecusado_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("mensagem");
        const QString invalido = QStringLiteral("Código Inválido!");
        const QString naoEncontrado = QStringLiteral("Código do Volume não encontrado!");
        // Malformed input is answered with "Código Inválido!". That covers empty, blank,
        // non-numeric parts, a trailing dot, two dots and text with quotes. Well-formed codes that
        // match nothing get the not-found message instead.
        QTest::newRow("vazio") << "" << invalido;
        QTest::newRow("brancos") << "   " << invalido;
        QTest::newRow("número do volume não numérico") << "250.x" << invalido;
        QTest::newRow("saída não numérica") << "x.2" << invalido;
        QTest::newRow("sem número do volume") << "5004." << invalido;
        QTest::newRow("dois pontos") << "5004.2.1" << invalido;
        QTest::newRow("letras") << "abc" << invalido;
        QTest::newRow("texto com aspas") << "1' or '1'='1" << invalido;
        QTest::newRow("volume inexistente") << "999" << naoEncontrado;
        QTest::newRow("número inexistente") << "5004.9" << naoEncontrado;
        QTest::newRow("saída inexistente") << "9999.1" << naoEncontrado;
    }

    void codigoRecusado()
    {
        QFETCH(QString, codigo);
        QTEST(mensagemDe([&] { TSaidaVolume::PegarVolume(codigo); }), "mensagem");
    }

    void relacoesCarregadasAoUsar()
    {
        // Volume 11 reaches its order 5010 of type 2, a tracked box type, box 9004 and status
        // "Conferido" through its relation getters.
        const auto volume = TSaidaVolume::PegarVolume(QStringLiteral("11"));
        QCOMPARE(volume->Saida()->Codigo(), qint64(5010));
        QCOMPARE(volume->Saida()->Tipo().Codigo(), 2);
        QVERIFY(volume->TipoCaixa()->Rastrear());
        QCOMPARE(volume->Caixa()->Codigo(), qint64(9004));
        QCOMPARE(volume->Status()->Nome(), QStringLiteral("Conferido"));

        const auto fechada = TSaidaVolume::PegarVolume(QStringLiteral("8"));
        QCOMPARE(fechada->TipoCaixa()->Nome(), QStringLiteral("Caixa Fechada"));
        // A closed-box volume has no box object, so Caixa() returns null.
        QVERIFY(fechada->Caixa() == nullptr);
        // Status 101 is a named volume status, while an unknown code such as 55 throws.
        QCOMPARE(TSaidaVolumeStatus::PegarStatus(101)->Nome(), QStringLiteral("Em Reconferência"));
        QCOMPARE(mensagemDe([] { TSaidaVolumeStatus::PegarStatus(55); }),
                 QStringLiteral("Código do Status do Volume inválido!"));
    }

    void listas()
    {
        const auto volume = TSaidaVolume::PegarVolume(QStringLiteral("5010.1"));
        const TPacoteDados itens = volume->ListarItens();
        QCOMPARE(itens.quantidadeLinhas(), 2);
        QCOMPARE(itens.linha(0).inteiro64(u"cdProduto"), qint64(1001));
        QCOMPARE(itens.linha(0).texto(u"nmLote"), QStringLiteral("AR2602"));
        QCOMPARE(itens.linha(0).inteiro(u"qtAtendida"), 6);
        // In this listing Peso is an integer, 30000 for 6 units of product 1001, whereas TSaida's
        // item listing gave 30.0 for the same 6 units of order 5010.
        QCOMPARE(itens.linha(0).inteiro64(u"Peso"), qint64(30000));
        QCOMPARE(itens.linha(0).texto(u"nmEnderecoProduto"), QStringLiteral("01010101"));
        QCOMPARE(itens.linha(0).texto(u"endMascaraPicking"), QStringLiteral("L.00.00.00;0;_"));
        QCOMPARE(itens.linha(0).texto(u"nmEstoqueTipo"), QStringLiteral("Cross Docking"));
        QCOMPARE(itens.linha(0).texto(u"NmUsuario"), QStringLiteral("Operador Demo"));
        QCOMPARE(itens.linha(1).texto(u"nmLote"), QStringLiteral("CF2603"));
        QCOMPARE(itens.linha(1).dataHora(u"dtVencimento").date(), QDate(2026, 8, 31));

        // Without lot rows, one row per product with its own quantities
        const TPacoteDados aberto = TSaidaVolume::PegarVolume(QStringLiteral("1"))->ListarItens();
        QCOMPARE(aberto.quantidadeLinhas(), 3);
        QCOMPARE(aberto.linha(0).inteiro(u"cdLote"), 0);
        QCOMPARE(aberto.linha(0).inteiro(u"qtSolicitada"), 12);

        // Volume 11 carries two seals, and the second is LC000102.
        const TPacoteDados lacres = volume->ListarLacres();
        QCOMPARE(lacres.quantidadeLinhas(), 2);
        QCOMPARE(lacres.linha(1).texto(u"nrLacre"), QStringLiteral("LC000102"));

        const TPacoteDados historia = volume->ListarHistorico();
        QCOMPARE(historia.quantidadeLinhas(), 3);
        QCOMPARE(historia.linha(0).texto(u"Observacao"), QStringLiteral("Conferido"));

        // Volume 5 has one product row, 6 units conferred against a package of 6, in stock type 2.
        const TPacoteDados conferencia = TSaidaVolume::PegarVolume(QStringLiteral("5"))->ListarConferenciaProdutos();
        QCOMPARE(conferencia.quantidadeLinhas(), 1);
        QCOMPARE(conferencia.linha(0).inteiro64(u"cdProduto"), qint64(1001));
        QCOMPARE(conferencia.linha(0).texto(u"nmEAN"), QStringLiteral("7891000100103"));
        QCOMPARE(conferencia.linha(0).inteiro(u"qtConferida"), 6);
        QCOMPARE(conferencia.linha(0).inteiro(u"qtEmbalagem"), 6);
        QCOMPARE(conferencia.linha(0).inteiro(u"cdEstoqueTipo"), 2);
    }

    // Volume 2 is the only volume of the cross-docking order 5002.
    void alterarStatus()
    {
        auto volume = TSaidaVolume::PegarVolume(QStringLiteral("2"));
        THistorico h = historico();
        // Setting volume 2 to 3 also recalculates its order. Since 5002 has only this volume, the
        // order follows to 3 both in storage and in the object Saida() returns.
        volume->AlterarStatus(3, h);
        QCOMPARE(statusVolume(2), 3);
        QCOMPARE(volume->Status()->Nome(), QStringLiteral("Em Separação"));
        QCOMPARE(statusSaida(5002), 3);
        QCOMPARE(volume->Saida()->Status().Codigo(), 3);
        QCOMPARE(numero(QStringLiteral("select count(*) from tbSaidaVolumeHistorico where cdVolume = 2 "
                                       "and cdVolumeStatus = 3 and cdUsuario = 2")),
                 qint64(1));
        const TPacoteDados auditoria = THistorico::Pesquisar(30, 2);
        QCOMPARE(auditoria.quantidadeLinhas(), 1);
        QCOMPARE(auditoria.linha(0).texto(u"Observacao"), QStringLiteral("Em Separação"));

        // The same status again by the same user moves that row's time; by
        // another user it adds a row. Each call writes an audit entry.
        THistorico marcado = historico();
        // The stamp carries 345 ms. The stored time compares equal to the whole second, so
        // milliseconds are not kept.
        marcado.SetDataHora(QDateTime(QDate(2030, 1, 2), QTime(10, 11, 12, 345)));
        volume->AlterarStatus(3, marcado);
        QCOMPARE(numero(QStringLiteral(
                     "select count(*) from tbSaidaVolumeHistorico where cdVolume = 2 and cdVolumeStatus = 3")),
                 qint64(1));
        const QDateTime momento = principal()
                                      .GetDataSet(QStringLiteral("select DataHora from tbSaidaVolumeHistorico "
                                                                 "where cdVolume = 2 and cdVolumeStatus = 3"))
                                      .linha(0)
                                      .dataHora(u"DataHora");
        QCOMPARE(momento, QDateTime(QDate(2030, 1, 2), QTime(10, 11, 12)));
        // A different user adds a second row for the same status instead of moving the existing
        // one.
        THistorico outro = historico(1);
        volume->AlterarStatus(3, outro);
        QCOMPARE(numero(QStringLiteral(
                     "select count(*) from tbSaidaVolumeHistorico where cdVolume = 2 and cdVolumeStatus = 3")),
                 qint64(2));
        // Three audit rows, one per AlterarStatus call, however the status history was handled.
        QCOMPARE(THistorico::Pesquisar(30, 2).quantidadeLinhas(), 3);
    }

    void statusDeHistoricoApenas()
    {
        auto volume = TSaidaVolume::PegarVolume(QStringLiteral("2"));
        THistorico h = historico();
        h.SetObservacao(QStringLiteral("Reconferência solicitada"));
        // Status 101 is written only to the audit log. The volume stays at 3 from alterarStatus,
        // no status-history row for 101 appears, and the observation set on the context is stored
        // as given.
        volume->AlterarStatus(101, h);
        QCOMPARE(statusVolume(2), 3);
        QCOMPARE(numero(QStringLiteral(
                     "select count(*) from tbSaidaVolumeHistorico where cdVolume = 2 and cdVolumeStatus = 101")),
                 qint64(0));
        QCOMPARE(numero(QStringLiteral("select count(*) from tbHistorico where cdFuncao = 30 and cdRegistro = 2 "
                                       "and Observacao = :o"),
                        {QStringLiteral("Reconferência solicitada")}),
                 qint64(1));
    }

    // Without its audit history nothing of the status change stays: not the
    // volume's status, its status history nor the order's status.
    void alterarStatusEmUmaTransacao()
    {
        auto volume = TSaidaVolume::PegarVolume(QStringLiteral("9"));
        const int saidaAntes = statusSaida(5008);
        // Renaming tbHistorico makes the audit write inside AlterarStatus fail. The table is
        // renamed back before any check so later slots can write audit rows.
        principal().ExecuteSql(QStringLiteral("alter table tbHistorico rename to tbHistoricoFora"));
        THistorico h = historico();
        const QString mensagem = mensagemDe([&] { volume->AlterarStatus(4, h); });
        principal().ExecuteSql(QStringLiteral("alter table tbHistoricoFora rename to tbHistorico"));
        QVERIFY(!mensagem.isEmpty());
        // Volume 9 stays at 1, order 5008 keeps its earlier status and no history row for status 4
        // exists, so all these writes were undone together.
        QCOMPARE(statusVolume(9), 1);
        QCOMPARE(statusSaida(5008), saidaAntes);
        QCOMPARE(numero(QStringLiteral(
                     "select count(*) from tbSaidaVolumeHistorico where cdVolume = 9 and cdVolumeStatus = 4")),
                 qint64(0));
        QVERIFY(!principal().cntPrincipal().emTransacao());
    }

    void caixaAcompanhaOVolume_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("statusCaixa");
        // The box follows the volume: in transit (9) puts box 9007 at status 5, delivered (10) at
        // status 3.
        QTest::newRow("em trânsito") << 9 << 5;
        QTest::newRow("entregue") << 10 << 3;
    }

    void caixaAcompanhaOVolume()
    {
        QFETCH(int, status);
        // volume 13 travels in box 9007
        auto volume = TSaidaVolume::PegarVolume(QStringLiteral("13"));
        // The box is reset to 2 before each row, so the result depends only on the status set in
        // that row.
        principal().ExecuteSql(QStringLiteral("update tbCaixa set cdCaixaStatus = 2 where cdCaixa = 9007"));
        THistorico h = historico(1);
        volume->AlterarStatus(status, h);
        QTEST(int(numero(QStringLiteral("select cdCaixaStatus from tbCaixa where cdCaixa = 9007"))), "statusCaixa");
    }

    void semCaixaNenhumaCaixaMuda()
    {
        // A sum weighted by box code changes when any single box changes status, so one number
        // covers every box.
        const qint64 antes = numero(QStringLiteral("select sum(cdCaixaStatus * cdCaixa) from tbCaixa"));
        auto volume = TSaidaVolume::PegarVolume(QStringLiteral("9"));
        THistorico h = historico();
        volume->AlterarStatus(9, h);
        QCOMPARE(numero(QStringLiteral("select sum(cdCaixaStatus * cdCaixa) from tbCaixa")), antes);
        // Volume 9 is put back at 1, the status alterarStatusEmUmaTransacao found it in.
        volume->AlterarStatus(1, h);
    }

    // Volume 5 (order 5004) holds 6 conferred units of lot AR2602 of 1001.
    void registrarSeparadoCrossDocking()
    {
        auto volume = TSaidaVolume::PegarVolume(QStringLiteral("5004.2"));
        THistorico h = historico();
        // Separation moves the cross-docking volume to 4 and clears its conference rows. They
        // become one lot row for lot 2 in stock type 2, a motive-1 reservation of 6 and a met
        // quantity of 6 on product 1001.
        volume->RegistrarSeparado(h);
        QCOMPARE(statusVolume(5), 4);
        QCOMPARE(numero(QStringLiteral("select count(*) from tbSaidaVolumeConferencia where cdVolume = 5")), qint64(0));
        const TPacoteDados lotes = principal().GetDataSet(QStringLiteral(
            "select cdLote, cdEstoqueTipo, qtSolicitada, qtAtendida from tbSaidaVolumeLote where cdVolume = 5"));
        QCOMPARE(lotes.quantidadeLinhas(), 1);
        // Columns are read by position: 0 is cdLote, 1 is cdEstoqueTipo and 3 is qtAtendida.
        QCOMPARE(lotes.valor(0, 0).toInt(), 2);
        QCOMPARE(lotes.valor(0, 1).toInt(), 2);
        QCOMPARE(lotes.valor(0, 3).toInt(), 6);
        const TPacoteDados reservas =
            principal().GetDataSet(QStringLiteral("select cdLote, qtReservada, cdEstoqueTipo from tbEstoqueReserva "
                                                  "where cdReservaMotivo = 1 and cdRegistro = 5"));
        QCOMPARE(reservas.quantidadeLinhas(), 1);
        QCOMPARE(reservas.valor(0, 0).toInt(), 2);
        QCOMPARE(reservas.valor(0, 1).toInt(), 6);
        QCOMPARE(numero(QStringLiteral(
                     "select qtAtendida from tbSaidaVolumeProduto where cdVolume = 5 and cdProduto = 1001")),
                 qint64(6));

        // Registering as conferred moves the volume to 6 and adds a second audit row. With both of
        // 5004's volumes now conferred, the order is at 3.
        volume->RegistrarConferidoZurazEdidivu(h);
        QCOMPARE(statusVolume(5), 6);
        QCOMPARE(THistorico::Pesquisar(30, 5).quantidadeLinhas(), 2);
        QCOMPARE(statusSaida(5004), 3);
    }

    void registrarSeparadoNormal()
    {
        auto volume = TSaidaVolume::PegarVolume(QStringLiteral("8"));
        THistorico h = historico();
        // The volume of normal-type order 5007 is separated without creating any lot row, and its
        // order goes to 3.
        volume->RegistrarSeparado(h);
        QCOMPARE(statusVolume(8), 4);
        QCOMPARE(statusSaida(5007), 3);
        QCOMPARE(numero(QStringLiteral("select count(*) from tbSaidaVolumeLote where cdVolume = 8")), qint64(0));
    }

    void cancelamentoRecusado_data()
    {
        QTest::addColumn<QString>("volume");
        QTest::addColumn<bool>("validarIntegracao");
        QTest::addColumn<QString>("mensagem");
        // The same volume gives different messages depending on validarIntegracao. With it, the
        // integrated-order message is returned; without it the volume's status decides and is
        // named after "Status Atual: ".
        const QString integrada = QStringLiteral(
            "Operação não permitida!\r\nEste Volume não pode ser cancelado porque a Saída já foi integrada com o ERP.");
        const QString status =
            QStringLiteral("Operação não permitida!\r\nEste Volume não pode ser cancelado.\r\n\r\nStatus Atual: ");
        QTest::newRow("cancelado") << "10" << false << status + QStringLiteral("Cancelado");
        QTest::newRow("saída cancelada") << "10" << true << integrada;
        QTest::newRow("entregue") << "14" << false << status + QStringLiteral("Entregue");
        QTest::newRow("saída finalizada") << "14" << true << integrada;
    }

    void cancelamentoRecusado()
    {
        QFETCH(QString, volume);
        QFETCH(bool, validarIntegracao);
        auto vol = TSaidaVolume::PegarVolume(volume);
        const int antes = statusVolume(vol->Codigo());
        THistorico h = historico();
        QTEST(mensagemDe([&] { vol->RegistrarCancelamento(h, validarIntegracao); }), "mensagem");
        // A refusal leaves the volume's status unchanged and writes no ERP hand-over.
        QCOMPARE(statusVolume(vol->Codigo()), antes);
        QCOMPARE(integracoes(vol->CodigoSaida()), 0);
    }

    // Volume 6 is the only volume of order 5005: cancelling it cancels the
    // order, and the order is handed to the ERP once, after the commit.
    void cancelarVolume()
    {
        auto volume = TSaidaVolume::PegarVolume(QStringLiteral("6"));
        THistorico h = historico(1);
        // Passing true makes the integration check run. Order 5005 is not integrated, so the
        // cancellation goes ahead.
        volume->RegistrarCancelamento(h, true);
        QCOMPARE(statusVolume(6), 11);
        QCOMPARE(statusSaida(5005), 6);
        QCOMPARE(integracoes(5005), 1);
        QCOMPARE(THistorico::Pesquisar(30, 6).linha(0).texto(u"Observacao"), QStringLiteral("Cancelado"));
    }

    // Volume 11 (order 5010) is conferred, with lots, reservations and box 9004.
    void cancelarVolumeConferido()
    {
        auto volume = TSaidaVolume::PegarVolume(QStringLiteral("11"));
        THistorico h = historico(1);
        // Cancelling a conferred volume removes its motive-1 reservations, zeroes the met
        // quantities on its lots and products, and puts box 9004 back at status 1.
        volume->RegistrarCancelamento(h, false);
        QCOMPARE(statusVolume(11), 11);
        QCOMPARE(numero(QStringLiteral(
                     "select count(*) from tbEstoqueReserva where cdReservaMotivo = 1 and cdRegistro = 11")),
                 qint64(0));
        QCOMPARE(numero(QStringLiteral("select sum(qtAtendida) from tbSaidaVolumeLote where cdVolume = 11")),
                 qint64(0));
        QCOMPARE(numero(QStringLiteral("select sum(qtAtendida) from tbSaidaVolumeProduto where cdVolume = 11")),
                 qint64(0));
        QCOMPARE(numero(QStringLiteral("select cdCaixaStatus from tbCaixa where cdCaixa = 9004")), qint64(1));
        // the volume keeps the code of the box it travelled in
        QCOMPARE(numero(QStringLiteral("select cdCaixa from tbSaidaVolume where cdVolume = 11")), qint64(9004));
        // no movement: the volume never reached the expedition
        QCOMPARE(numero(QStringLiteral("select count(*) from tbMovimentacao where Destino like 'Cancelamento%'")),
                 qint64(0));
        // Order 5010 still has volume 12 alive, so it stays at 3 and nothing is handed to the ERP.
        QCOMPARE(statusSaida(5010), 3);
        QCOMPARE(integracoes(5010), 0);
    }

    // A volume that reached the expedition gives its units back to the
    // waiting area, with one movement per lot held in the expedition stock.
    void cancelarVolumeQuePassouPelaExpedicao()
    {
        auto volume = TSaidaVolume::PegarVolume(QStringLiteral("4"));
        THistorico h = historico(1);
        // Volume 4 is first moved to 7 and lot 3 is given 12 units of expedition stock, so the
        // cancellation has units to return.
        volume->AlterarStatus(7, h);
        principal().ExecuteSql(QStringLiteral("insert into tbEstoqueExpedicao (cdLote, qtLote) values (3, 12)"));
        volume->RegistrarCancelamento(h, false);
        QCOMPARE(statusVolume(4), 11);
        // lot 3 had 24 in the waiting area
        QCOMPARE(numero(QStringLiteral("select qtLote from tbEstoqueEspera where cdLote = 3")), qint64(36));
        const TPacoteDados movimento = principal().GetDataSet(QStringLiteral(
            "select cdLote, Origem, Destino, qtMovimentada, qtFinalOrigem, qtFinalDestino, cdMovimentacaoTipo, "
            "cdUsuario, flgIntegracao from tbMovimentacao where Destino like 'Cancelamento%'"));
        QCOMPARE(movimento.quantidadeLinhas(), 1);
        // Columns by position: lot 3, origin "Expedição", a destination naming volume 4, 12 units
        // moved, final quantities 12 and 0, movement type 3 and user 1.
        QCOMPARE(movimento.valor(0, 0).toInt(), 3);
        QCOMPARE(movimento.valor(0, 1).toString(), QStringLiteral("Expedição"));
        QCOMPARE(movimento.valor(0, 2).toString(), QStringLiteral("Cancelamento Vlm=4"));
        QCOMPARE(movimento.valor(0, 3).toInt(), 12);
        QCOMPARE(movimento.valor(0, 4).toInt(), 12);
        QCOMPARE(movimento.valor(0, 5).toInt(), 0);
        QCOMPARE(movimento.valor(0, 6).toInt(), 3);
        QCOMPARE(movimento.valor(0, 7).toInt(), 1);
        // The movement's destination address is the tbEndereco row named '99999999'.
        QCOMPARE(numero(QStringLiteral("select count(*) from tbMovimentacao where cdEnderecoDestino = "
                                       "(select cdEndereco from tbEndereco where nmEndereco = '99999999')")),
                 qint64(1));
        QCOMPARE(numero(QStringLiteral("select sum(qtAtendida) from tbSaidaVolumeLote where cdVolume = 4")), qint64(0));
    }

    void ultimoVolumeVivoTiraASaidaDaCarga()
    {
        // Both orders are put on load 1 first. coalesce lets a null and a 0 both read back as 0
        // once an order leaves the load.
        principal().ExecuteSql(QStringLiteral("update tbSaida set cdCarga = 1 where cdSaida in (5003, 5010)"));
        THistorico h = historico(1);
        // volume 11 of 5010 was cancelled above: 12 is its last live volume
        TSaidaVolume::PegarVolume(QStringLiteral("5010.2"))->RegistrarCancelamento(h, false);
        QCOMPARE(numero(QStringLiteral("select coalesce(cdCarga, 0) from tbSaida where cdSaida = 5010")), qint64(0));
        TSaidaVolume::PegarVolume(QStringLiteral("5003.1"))->RegistrarCancelamento(h, false);
        QCOMPARE(numero(QStringLiteral("select coalesce(cdCarga, 0) from tbSaida where cdSaida = 5003")), qint64(0));
    }

    void umDeDoisVolumesVivosMantemACarga()
    {
        principal().ExecuteSql(QStringLiteral("update tbSaida set cdCarga = 1 where cdSaida = 5001"));
        // Volume 20 becomes 5001's second volume at status 1. Cancelling it leaves volume 1 alive,
        // so the order keeps load 1 and its status 2.
        principal().ExecuteSql(QStringLiteral("insert into tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, "
                                              "cdVolumeStatus) values (20, 5001, 2, 2, 1)"));
        THistorico h = historico(1);
        TSaidaVolume::PegarVolume(QStringLiteral("5001.2"))->RegistrarCancelamento(h, false);
        QCOMPARE(numero(QStringLiteral("select coalesce(cdCarga, 0) from tbSaida where cdSaida = 5001")), qint64(1));
        QCOMPARE(statusSaida(5001), 2);
    }

    // The hand-over fails after the cancellation was committed: the volume
    // stays cancelled and the message says so.
    void integracaoQueFalhaDepoisDoCancelamento()
    {
        // Only the ERP step fails while the table is renamed, and it is renamed back before any
        // assertion so later slots can still hand orders over.
        principal().ExecuteSql(QStringLiteral("alter table tbSaidaIntegracaoERP rename to tbSaidaIntegracaoERPFora"));
        auto volume = TSaidaVolume::PegarVolume(QStringLiteral("7"));
        THistorico h = historico(1);
        bool integracaoFalhou = false;
        QString mensagem;
        try {
            // Passing true also runs the integration check first, which volume 7's order 5006
            // passes.
            volume->RegistrarCancelamento(h, true);
        } catch (const ErroIntegracaoERP &erro) {
            integracaoFalhou = true;
            mensagem = erro.mensagem();
        }
        principal().ExecuteSql(QStringLiteral("alter table tbSaidaIntegracaoERPFora rename to tbSaidaIntegracaoERP"));
        QVERIFY(integracaoFalhou);
        QVERIFY2(mensagem.startsWith(
                     QStringLiteral("[TSaidaVolume] O Volume 7 foi cancelado, mas a integração com o ERP falhou: ")),
                 qPrintable(mensagem));
        // Volume 7 and its order stay cancelled, because the cancellation was committed before the
        // hand-over failed.
        QCOMPARE(statusVolume(7), 11);
        QCOMPARE(statusSaida(5006), 6);
        // The failed hand-over leaves no transaction open.
        QVERIFY(!principal().cntPrincipal().emTransacao());
    }
    // A volume built step by step: created, given a product and a lot,
    // conferred again and registered as conferred.
    void criarEConferirVolume()
    {
        // CriarVolume takes the code after the current maximum and numbers volumes per order from
        // 1, so a second call on 5013 gets number 2.
        const qint64 proximo = numero(QStringLiteral("select max(cdVolume) from tbSaidaVolume")) + 1;
        auto volume = TSaidaVolume::CriarVolume(5013, 2);
        QCOMPARE(volume->Codigo(), proximo);
        QCOMPARE(volume->Numero(), 1);
        QCOMPARE(volume->CodigoStatus(), 1);
        QCOMPARE(TSaidaVolume::CriarVolume(5013, 2)->Numero(), 2);

        // Inserting the same product twice adds to one row: 12 + 12 = 24 requested.
        volume->InserirProduto(1004, 12, 0, 12);
        volume->InserirProduto(1004, 12, 0, 12);
        QCOMPARE(numero(QStringLiteral("select qtSolicitada from tbSaidaVolumeProduto where cdVolume = :v"), {proximo}),
                 qint64(24));
        // The same lot inserted twice also merges into one row, and GetVolumeLotes then shows 24
        // met.
        volume->InserirLote(6, 2, 0, 12, 12);
        volume->InserirLote(6, 2, 0, 12, 12);
        QCOMPARE(numero(QStringLiteral("select count(*) from tbSaidaVolumeLote where cdVolume = :v"), {proximo}),
                 qint64(1));
        QCOMPARE(TSaidaVolume::GetVolumeLotes(proximo, 0).linha(0).inteiro(u"qtAtendida"), 24);
        // With 1001 as the second argument no row comes back, while 0 returns the lot row.
        QCOMPARE(TSaidaVolume::GetVolumeLotes(proximo, 1001).quantidadeLinhas(), 0);

        // A new conference starts from zero, so conferring 10 of lot 6 shows 10 against the 24
        // requested.
        volume->IniciarNovaConferencia();
        volume->ConferirItem(6, 10);
        TPacoteDados lotes = volume->ListarConferenciaLotes();
        QCOMPARE(lotes.quantidadeLinhas(), 1);
        QCOMPARE(lotes.linha(0).inteiro(u"qtSolicitada"), 24);
        QCOMPARE(lotes.linha(0).inteiro(u"qtConferida"), 10);

        TPacoteDados ajuste(QList<TCampo>{{QStringLiteral("cdLote"), TipoCampo::Inteiro},
                                          {QStringLiteral("qtSolicitada"), TipoCampo::Inteiro}});
        // The per-lot quantities must add up to the product's 24. Here 12 + 10 = 22 is refused,
        // and changing lot 6 to 12 makes 24.
        ajuste.adicionarLinha({5, 12});
        ajuste.adicionarLinha({6, 10});
        QCOMPARE(mensagemDe([&] { volume->AjustarLotes(1004, 24, 20, ajuste); }),
                 QStringLiteral(
                     "Operação inválida!\rA soma das quantidades dos Lotes deve ser igual à quantidade do Produto."));
        ajuste.definirValor(1, 1, 12);
        // The 20 conferred units are spread over the lots in packet order, so lot 5 takes 12 and
        // lot 6 the remaining 8.
        volume->AjustarLotes(1004, 24, 20, ajuste);
        lotes = volume->ListarConferenciaLotes();
        QCOMPARE(lotes.quantidadeLinhas(), 2);
        // lot 6 expires first; lot 5 came first in the packet and took 12 of the 20
        QCOMPARE(lotes.linha(0).inteiro(u"cdLote"), 6);
        QCOMPARE(lotes.linha(0).inteiro(u"qtConferida"), 8);
        QCOMPARE(lotes.linha(1).inteiro(u"qtConferida"), 12);

        THistorico h = historico();
        // Registering as conferred carries the 20 conferred units into the lot met quantities, the
        // product met quantity and the reservations, each summing to 20. The volume moves to 6.
        volume->RegistrarConferido(h);
        QCOMPARE(statusVolume(proximo), 6);
        QCOMPARE(numero(QStringLiteral("select sum(qtAtendida) from tbSaidaVolumeLote where cdVolume = :v"), {proximo}),
                 qint64(20));
        QCOMPARE(numero(QStringLiteral("select qtAtendida from tbSaidaVolumeProduto where cdVolume = :v"), {proximo}),
                 qint64(20));
        QCOMPARE(
            numero(QStringLiteral("select sum(qtReservada) from tbEstoqueReserva where cdRegistro = :v"), {proximo}),
            qint64(20));
        // A second registration of an already conferred volume is refused.
        QCOMPARE(mensagemDe([&] { volume->RegistrarConferido(h); }),
                 QStringLiteral("Operação inválida!\r\nEste Volume já foi Conferido."));
        QCOMPARE(TSaidaVolume::GetVolumeStatus(proximo).linha(0).texto(u"nmVolumeStatus"), QStringLiteral("Conferido"));
        // The print listing shows address 02010101 for product 1004.
        QCOMPARE(volume->ListarItensImpressao().linha(0).texto(u"nmEndereco"), QStringLiteral("02010101"));
    }

    void lacres()
    {
        // volume 5 is conferred: its seal is taken
        principal().ExecuteSql(
            QStringLiteral("insert into tbSaidaVolumeLacre (cdVolume, nrLacre) values (5, 'LC555')"));
        // ValidarLacre is true only for a seal that no volume holds yet.
        QVERIFY(!TSaidaVolume::ValidarLacre(QStringLiteral("LC555")));
        QVERIFY(TSaidaVolume::ValidarLacre(QStringLiteral("LC556")));

        auto volume = TSaidaVolume::PegarVolume(QStringLiteral("5001.1"));
        TPacoteDados pacote(
            QList<TCampo>{{QStringLiteral("nrLacre"), TipoCampo::Texto}, {QStringLiteral("Erro"), TipoCampo::Inteiro}});
        pacote.adicionarLinha({QStringLiteral("LC001"), 0});
        pacote.adicionarLinha({QStringLiteral("LC555"), 0});
        // VincularLacres flags each taken seal with Erro = 1 in the caller's packet and links none
        // of the seals while any is taken.
        QCOMPARE(mensagemDe([&] { volume->VincularLacres(pacote); }),
                 QStringLiteral("Operação inválida!\rExistem lacres vinculados a outros Volumes."));
        QCOMPARE(pacote.linha(0).inteiro(u"Erro"), 0);
        QCOMPARE(pacote.linha(1).inteiro(u"Erro"), 1);
        QCOMPARE(volume->ListarLacres().quantidadeLinhas(), 0);

        // Replacing the taken seal lets both seals link.
        pacote.definirValor(1, 0, QStringLiteral("LC002"));
        volume->VincularLacres(pacote);
        QCOMPARE(volume->ListarLacres().quantidadeLinhas(), 2);
    }

    void reconferencia()
    {
        auto volume = TSaidaVolume::PegarVolume(QStringLiteral("5"));
        THistorico h = historico();
        // Reconference writes a 101 history row without changing the stored status 6.
        // CancelarReconferencia removes that row again.
        volume->RegistrarEmReconferencia(h);
        QCOMPARE(statusVolume(5), 6);
        QCOMPARE(numero(QStringLiteral(
                     "select count(*) from tbSaidaVolumeHistorico where cdVolume = 5 and cdVolumeStatus = 101")),
                 qint64(1));
        QCOMPARE(THistorico::Pesquisar(30, 5).linha(0).texto(u"Observacao"), QStringLiteral("Em Reconferência"));
        volume->CancelarReconferencia();
        QCOMPARE(numero(QStringLiteral(
                     "select count(*) from tbSaidaVolumeHistorico where cdVolume = 5 and cdVolumeStatus = 101")),
                 qint64(0));
    }

    void carregamentoEEntrega()
    {
        auto volume = TSaidaVolume::PegarVolume(QStringLiteral("5"));
        THistorico h = historico(1);
        // Volume 5 is conferred by now, so loading moves it to 8 and delivery to 10.
        volume->RegistrarCarregamento(h);
        QCOMPARE(statusVolume(5), 8);
        volume->RegistrarEntrega(h);
        QCOMPARE(statusVolume(5), 10);
    }
};

// Runs the suite without a GUI application. The moc include supplies the Q_OBJECT code for this
// class.
QTEST_GUILESS_MAIN(TstDbSaidaVolume)
#include "tst_db_saidavolume.moc"
