/*
 * Qt Test suite for box types, individual boxes, box withdrawal reasons and linking a box to a
 * shipment volume, run against a demo database session. The session is opened once in initTestCase
 * and dropped in cleanupTestCase. The helpers read box status, reasons and links straight from the
 * tables with raw SQL, so assertions check what was persisted and not only the in-memory objects.
 * Qt runs the slots in declaration order, and some tests depend on data left by earlier ones: type
 * 4 is created and deleted before the type count is checked, vincularCaixa rows build on each
 * other, and box 9003 is reset after being marked occupied. Failures are captured as message text
 * through mensagemDe, and an empty string means the call did not throw.
 */
#include "LogDeTeste.h"
#include "TesteApoio.h"
#include "uDmPrincipal.h"
#include "uErro.h"
#include "uModulosDados.h"
#include "uTCaixa.h"
#include "uTCaixaTipo.h"
#include "uTHistorico.h"
#include "uTSaidaVolume.h"

#include <QScopeGuard>
#include <QTest>

// Box types, returnable boxes, withdrawal reasons and linking a box to a
// volume, against the demo data, on the backend named by KESTRA_TEST_UDL.
class TstDbCaixa : public QObject
{
    Q_OBJECT

    std::unique_ptr<TSessaoBanco> m_sessao;

    // Data module used for every raw SQL statement in these tests, so setup, restore and checks go
    // through the same connection as the classes under test.
    static TdmPrincipal &principal() { return dm<TdmPrincipal>(); }

    // Every save in this suite records history under function 11 unless told otherwise, which is
    // why THistorico::Pesquisar(11, 4) later finds the entries written for type 4 and reason 4.
    static THistorico historico(int funcao = 11)
    {
        return historicoDeTeste({.usuario = 1, .funcao = funcao, .estacao = QStringLiteral("ESTACAO-DEMO")});
    }

    // QVariant::toInt turns a null or non-numeric scalar into 0, so a query that finds nothing
    // reads as 0 here.
    static int inteiro(const QString &sql, const QVariantList &valores = {})
    {
        return principal().ExecuteScalar(sql, -1, valores).toInt();
    }

    static int statusCaixa(qint64 caixa)
    {
        return inteiro(QStringLiteral("select cdCaixaStatus from tbCaixa where cdCaixa = :p"), {caixa});
    }

    // Counts the box only when its reason is null and reports true when that count is 0, so it is
    // true when a reason is stored and also when the box does not exist at all.
    static bool temMotivo(qint64 caixa)
    {
        return inteiro(
                   QStringLiteral("select count(*) from tbCaixa where cdCaixa = :p and cdCaixaMotivoRetirada is null"),
                   {caixa})
               == 0;
    }

    // coalesce makes a volume without a box read as 0, and a missing volume also gives 0 through
    // toLongLong on a null value; tests compare against qint64(0) for both.
    static qint64 caixaDoVolume(qint64 volume)
    {
        return principal()
            .ExecuteScalar(QStringLiteral("select coalesce(cdCaixa, 0) from tbSaidaVolume where cdVolume = :p"), -1,
                           {volume})
            .toLongLong();
    }

private slots:
    // Demo content supplies the box types 0–3, boxes 9001–9007, 9301, 9302 and the volumes used
    // below.
    void initTestCase() { m_sessao = std::make_unique<TSessaoBanco>(TBancoTeste::Conteudo::Demo); }
    void cleanupTestCase() { m_sessao.reset(); }

    // Expected values for the four demo box types; Volume is stored as the product of the
    // dimensions, as salvarTipoDeCaixa shows with 10×20×30 = 6000.
    void tipoDeCaixa_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<bool>("rastrear");
        QTest::addColumn<int>("lacres");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("volume");

        QTest::newRow("caixa fechada") << 0 << "Caixa Fechada" << false << 0 << 1 << 0;
        QTest::newRow("retornável rastreada") << 1 << "Caixa Plástica Retornável" << true << 2 << 1 << 72000;
        QTest::newRow("papelão sem rastreio") << 2 << "Caixa de Papelão" << false << 0 << 1 << 36000;
        QTest::newRow("rastreada inativa") << 3 << "Caixa Plástica Modelo Antigo" << true << 1 << 2 << 43750;
    }

    void tipoDeCaixa()
    {
        QFETCH(int, codigo);
        const auto tipo = TCaixaTipo::PegarTipoCaixa(codigo);
        QCOMPARE(tipo->Codigo(), codigo);
        QTEST(tipo->Nome(), "nome");
        QTEST(tipo->Rastrear(), "rastrear");
        QTEST(tipo->QtdLacre(), "lacres");
        QTEST(tipo->Status().Codigo(), "status");
        QTEST(tipo->Volume(), "volume");
    }

    void tipoDeCaixaValoresEStatus()
    {
        const auto tipo = TCaixaTipo::PegarTipoCaixa(1);
        // QCOMPARE on doubles uses a fuzzy comparison, so 45.90 read back from the database
        // matches despite floating-point rounding.
        QCOMPARE(tipo->ValorUnitario(), 45.90);
        QCOMPARE(tipo->Aproveitamento(), 90);
        QCOMPARE(tipo->Peso(), 1500);
        QCOMPARE(tipo->Status().Nome(), QStringLiteral("Ativo"));
        QCOMPARE(TCaixaTipo::PegarTipoCaixa(3)->Status().Nome(), QStringLiteral("Inativo"));
    }

    // Tracking is stored as an integer, and only the value 1 reads as tracked: a stored 2 must
    // come back false. The second update puts back the demo value 0.
    void rastrearSoComUm()
    {
        principal().ExecuteSql(QStringLiteral("update tbCaixaTipo set Rastrear = 2 where cdCaixaTipo = 2"));
        QVERIFY(!TCaixaTipo::PegarTipoCaixa(2)->Rastrear());
        principal().ExecuteSql(QStringLiteral("update tbCaixaTipo set Rastrear = 0 where cdCaixaTipo = 2"));
    }

    // Saving keeps a tracking code other modules wrote (2 and the like)
    // unless tracking itself was changed here.
    void salvarMantemRastrearGravado_data()
    {
        QTest::addColumn<int>("gravado");
        QTest::addColumn<bool>("rastrear");
        QTest::addColumn<int>("esperado");
        QTest::newRow("2 sem mudar") << 2 << false << 2;
        QTest::newRow("2 passa a rastrear") << 2 << true << 1;
        QTest::newRow("1 sem mudar") << 1 << true << 1;
        QTest::newRow("1 deixa de rastrear") << 1 << false << 0;
        QTest::newRow("0 passa a rastrear") << 0 << true << 1;
        QTest::newRow("0 sem mudar") << 0 << false << 0;
    }
    // Worked cases: stored 2 with rastrear false stays 2 because tracking was not changed, while
    // stored 2 with rastrear true becomes 1; stored 1 with false becomes 0.
    void salvarMantemRastrearGravado()
    {
        QFETCH(int, gravado);
        QFETCH(bool, rastrear);
        principal().ExecuteSql(QStringLiteral("update tbCaixaTipo set Rastrear = :p where cdCaixaTipo = 2"), {gravado});
        // The guard restores the demo value 0 even when a QTEST fails and returns early from the
        // slot.
        const auto restaurar = qScopeGuard([] {
            principal().ExecuteSql(QStringLiteral("update tbCaixaTipo set Rastrear = 0 where cdCaixaTipo = 2"));
        });
        const auto tipo = TCaixaTipo::PegarTipoCaixa(2);
        tipo->SetRastrear(rastrear);
        THistorico h = historico();
        tipo->Salvar(h);
        QTEST(inteiro(QStringLiteral("select Rastrear from tbCaixaTipo where cdCaixaTipo = 2")), "esperado");
        // Reading back always yields the flag that was set, since a kept 2 also reads as false.
        QCOMPARE(TCaixaTipo::PegarTipoCaixa(2)->Rastrear(), rastrear);
    }

    void tipoDeCaixaDesconhecido()
    {
        // The log capture must exist before the call so the error line written while throwing
        // falls inside the captured stretch.
        const TTrechoDoLog log;
        // The thrown message has no class prefix, while the logged line carries "[TCaixaTipo]";
        // the Salvar errors below include the prefix in the message itself.
        QCOMPARE(mensagemDe([] { TCaixaTipo::PegarTipoCaixa(99); }),
                 QStringLiteral("Código do Tipo de Caixa não encontrado!"));
        QVERIFY(log.contem(QStringLiteral("[ERROR] [TCaixaTipo] Código do Tipo de Caixa não encontrado!")));
    }

    void pesquisarTiposDeCaixa()
    {
        // The name filter with surrounding spaces and lower case still matches both plastic types,
        // so the expected rows show the filter is trimmed and matched regardless of case.
        const TPacoteDados plasticas =
            TCaixaTipo::Pesquisar(QString(), QStringLiteral(" plástica "), QString(), QString());
        QCOMPARE(plasticas.quantidadeLinhas(), 2);
        QCOMPARE(plasticas.linha(0).inteiro(u"cdCaixaTipo"), 1);
        // 9001 to 9005 and 9007 are in service; 9006 was withdrawn
        QCOMPARE(plasticas.linha(0).inteiro(u"qtCaixas"), 6);
        QCOMPARE(plasticas.linha(1).inteiro(u"cdCaixaTipo"), 3);
        QCOMPARE(plasticas.linha(1).inteiro(u"qtCaixas"), 0);
        QCOMPARE(TCaixaTipo::Pesquisar(QString(), QString(), QString(), QString()).quantidadeLinhas(), 4);
        QCOMPARE(TCaixaTipo::Pesquisar(QStringLiteral("2"), QString(), QString(), QString()).quantidadeLinhas(), 1);
        QCOMPARE(
            TCaixaTipo::Pesquisar(QString(), QString(), QStringLiteral("1"), QStringLiteral("1")).quantidadeLinhas(),
            1);
    }

    // A new type gets the next free code after the demo's 0–3, so it becomes 4; volume is 10×20×30
    // = 6000, and after height 20 it becomes 20×20×30 = 12000.
    void salvarTipoDeCaixa()
    {
        TCaixaTipo novo;
        novo.SetNome(QStringLiteral("Caixa Térmica"));
        novo.SetAltura(10);
        novo.SetLargura(20);
        novo.SetComprimento(30);
        novo.SetAproveitamento(80);
        novo.SetRastrear(true);
        novo.SetValorUnitario(12.5);
        novo.SetStatus(TCaixaTipoStatus(1));
        THistorico h = historico();
        novo.Salvar(h);
        QCOMPARE(novo.Codigo(), 4);
        QCOMPARE(novo.Volume(), 6000);
        const auto lido = TCaixaTipo::PegarTipoCaixa(4);
        QCOMPARE(lido->Volume(), 6000);
        QVERIFY(lido->Rastrear());
        QCOMPARE(lido->ValorUnitario(), 12.5);

        lido->SetNome(QStringLiteral("Caixa Térmica Grande"));
        lido->SetAltura(20);
        lido->Salvar(h);
        QCOMPARE(lido->Codigo(), 4);
        QCOMPARE(TCaixaTipo::PegarTipoCaixa(4)->Volume(), 12000);

        // The order of the two history rows is not relied on, so their texts are sorted before
        // comparing.
        const TPacoteDados historia = THistorico::Pesquisar(11, 4);
        QCOMPARE(historia.quantidadeLinhas(), 2);
        QStringList textos{historia.linha(0).texto(u"Observacao"), historia.linha(1).texto(u"Observacao")};
        textos.sort();
        QCOMPARE(textos, (QStringList{QStringLiteral("Alteração do Cadastro do Tipo de Caixa: Caixa Térmica Grande"),
                                      QStringLiteral("Cadastro de novo Tipo de Caixa: Caixa Térmica")}));

        // After deletion the test reads the deletion entry at row 0 of the history for function
        // 11, code 4.
        TCaixaTipo::Excluir(4, h);
        QCOMPARE(inteiro(QStringLiteral("select count(*) from tbCaixaTipo where cdCaixaTipo = 4")), 0);
        QCOMPARE(THistorico::Pesquisar(11, 4).linha(0).texto(u"Observacao"),
                 QStringLiteral("Exclusão do Cadastro do Tipo de Caixa"));
    }

    // Aproveitamento 0 is refused before anything is written: the code stays 0 and the table keeps
    // the four demo types, which also depends on salvarTipoDeCaixa having deleted type 4.
    void aproveitamentoInvalidoNaoGrava()
    {
        TCaixaTipo tipo;
        tipo.SetNome(QStringLiteral("Sem aproveitamento"));
        tipo.SetAproveitamento(0);
        THistorico h = historico();
        QCOMPARE(mensagemDe([&] { tipo.Salvar(h); }),
                 QStringLiteral("[TCaixaTipo] Aproveitamento do Tipo de Caixa inválido!"));
        QCOMPARE(tipo.Codigo(), 0);
        QCOMPARE(inteiro(QStringLiteral("select count(*) from tbCaixaTipo")), 4);
    }

    // Inactivating a type is refused while a route, a box or a volume still
    // uses it actively.
    void inativarTipoDeCaixa_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<bool>("aceito");
        QTest::newRow("caixas disponíveis e rota ativa") << 1 << false;
        QTest::newRow("rota ativa e volumes abertos") << 2 << false;
        QTest::newRow("todas as caixas retiradas") << 3 << true;
    }

    // Status 2 is the inactive status. Type 3 is already inactive in the demo data, so the
    // accepted row changes nothing; refused rows are reloaded to prove status 1 was kept.
    void inativarTipoDeCaixa()
    {
        QFETCH(int, codigo);
        QFETCH(bool, aceito);
        auto tipo = TCaixaTipo::PegarTipoCaixa(codigo);
        tipo->SetStatus(TCaixaTipoStatus(2));
        THistorico h = historico();
        const QString mensagem = mensagemDe([&] { tipo->Salvar(h); });
        if (aceito) {
            QCOMPARE(mensagem, QString());
        } else {
            QCOMPARE(mensagem,
                     QStringLiteral("[TCaixaTipo] Operação não permitida!\rEste Tipo de Caixa possui vínculos "
                                    "com Rotas, Saídas ou Caixas que estão ativas."));
            QCOMPARE(TCaixaTipo::PegarTipoCaixa(codigo)->Status().Codigo(), 1);
        }
    }

    // Demo boxes covering each of the five box statuses; motivo 0 means the box has no withdrawal
    // reason.
    void caixa_data()
    {
        QTest::addColumn<qint64>("codigo");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("nomeStatus");
        QTest::addColumn<int>("motivo");

        QTest::newRow("disponível") << qint64(9001) << 1 << 1 << "Disponível" << 0;
        QTest::newRow("ocupada") << qint64(9004) << 1 << 2 << "Ocupada" << 0;
        QTest::newRow("em loja") << qint64(9005) << 1 << 3 << "Em Loja" << 0;
        QTest::newRow("retirada") << qint64(9006) << 1 << 4 << "Retirada" << 1;
        QTest::newRow("em trânsito") << qint64(9007) << 1 << 5 << "Em Trânsito" << 0;
        QTest::newRow("modelo antigo retirada") << qint64(9302) << 3 << 4 << "Retirada" << 3;
    }

    void caixa()
    {
        QFETCH(qint64, codigo);
        QFETCH(int, motivo);
        const auto caixa = TCaixa::PegarCaixa(codigo);
        QCOMPARE(caixa->Codigo(), codigo);
        QTEST(caixa->CodigoTipo(), "tipo");
        QTEST(caixa->Status().Codigo(), "status");
        QTEST(caixa->Status().Nome(), "nomeStatus");
        // A box without a reason returns a null MotivoRetirada rather than an object with code 0.
        if (motivo == 0)
            QVERIFY(caixa->MotivoRetirada() == nullptr);
        else
            QCOMPARE(caixa->MotivoRetirada()->Codigo(), motivo);
        // Tipo() loads the type object matching the stored type code.
        QCOMPARE(caixa->Tipo()->Codigo(), caixa->CodigoTipo());
    }

    // PegarCaixa throws and logs for an unknown code, while GetCaixa returns null for it; both
    // load the reason name for a known withdrawn box.
    void caixaDesconhecida()
    {
        const TTrechoDoLog log;
        QCOMPARE(mensagemDe([] { TCaixa::PegarCaixa(1234); }), QStringLiteral("Código da Caixa não encontrado!"));
        QVERIFY(log.contem(QStringLiteral("[ERROR] [TCaixa] Código da Caixa não encontrado!")));
        QVERIFY(TCaixa::GetCaixa(1234) == nullptr);
        QCOMPARE(TCaixa::GetCaixa(9006)->MotivoRetirada()->Nome(), QStringLiteral("Danificada"));
    }

    // Box 9100 is not in the demo data; the first argument of InserirCaixa is the box type, as the
    // later CodigoTipo check of 2 shows. It is deleted at the end so later tests see the demo set.
    void cicloDaCaixa()
    {
        TCaixa::InserirCaixa(1, 9100);
        QCOMPARE(statusCaixa(9100), 1);
        // Withdrawing sets status 4 and stores a reason; registering the return sets status 1 and
        // clears that reason.
        TCaixa::RetirarCaixa(2, 9100);
        QCOMPARE(statusCaixa(9100), 4);
        QVERIFY(temMotivo(9100));
        TCaixa::RegistrarRetorno(9100);
        QCOMPARE(statusCaixa(9100), 1);
        QVERIFY(!temMotivo(9100));
        TCaixa::RegistrarEmLoja(9100);
        QCOMPARE(statusCaixa(9100), 3);
        // Registering a known box again puts it back in service with the type given
        TCaixa::RetirarCaixa(1, 9100);
        // Inserting a code that already exists does not fail: it updates the type, restores status
        // 1 and clears the reason left by the withdrawal just before.
        TCaixa::InserirCaixa(2, 9100);
        const auto caixa = TCaixa::PegarCaixa(9100);
        QCOMPARE(caixa->CodigoTipo(), 2);
        QCOMPARE(caixa->Status().Codigo(), 1);
        QVERIFY(caixa->MotivoRetirada() == nullptr);

        // The range 9004–9006 includes both ends and comes back in code order, so row 2 is
        // withdrawn box 9006 with its reason name joined in.
        const TPacoteDados faixa = TCaixa::Pesquisar(9004, 9006);
        QCOMPARE(faixa.quantidadeLinhas(), 3);
        QCOMPARE(faixa.linha(2).texto(u"nmCaixaMotivoRetirada"), QStringLiteral("Danificada"));
        QCOMPARE(faixa.linha(0).texto(u"nmCaixaTipo"), QStringLiteral("Caixa Plástica Retornável"));

        TCaixa::ExcluirCaixa(9100);
        QVERIFY(TCaixa::GetCaixa(9100) == nullptr);
    }

    void motivosDeRetirada()
    {
        // The demo data holds three withdrawal reasons, and a name fragment narrows the search to
        // one.
        QCOMPARE(TCaixaMotivoRetirada::Listar().quantidadeLinhas(), 3);
        QCOMPARE(TCaixaMotivoRetirada::Pesquisar(QString(), QStringLiteral("VIADA")).quantidadeLinhas(), 1);
        QCOMPARE(TCaixaMotivoRetirada::Pesquisar(QString(), QString()).quantidadeLinhas(), 3);

        THistorico h = historico();
        // A name of only spaces counts as empty and is refused.
        TCaixaMotivoRetirada vazio(0, QStringLiteral("   "));
        QCOMPARE(mensagemDe([&] { vazio.Salvar(h); }),
                 QStringLiteral("Informe o Nome do Motivo de Retirada de Caixa!"));
        // The duplicate check ignores case: "danificada" collides with the demo reason
        // "Danificada".
        TCaixaMotivoRetirada repetido(0, QStringLiteral("danificada"));
        QCOMPARE(mensagemDe([&] { repetido.Salvar(h); }),
                 QStringLiteral("Motivo inválido!\rJá existe outro motivo registrado com essa descrição."));

        // The name is trimmed before saving, and the new reason takes code 4 after the three demo
        // ones.
        TCaixaMotivoRetirada novo(0, QStringLiteral(" Vencida "));
        novo.Salvar(h);
        QCOMPARE(novo.Codigo(), 4);
        QCOMPARE(TCaixaMotivoRetirada::NomeDoCodigo(4), QStringLiteral("Vencida"));
        // Saving a reason under its own name is no repetition
        novo.Salvar(h);
        QCOMPARE(THistorico::Pesquisar(11, 4).linha(0).texto(u"Observacao"),
                 QStringLiteral("Alteração do Motivo de Retirada de Caixa: Vencida"));
        // Deleting reason 4 restores the demo count of three.
        TCaixaMotivoRetirada::Excluir(4, h);
        QCOMPARE(TCaixaMotivoRetirada::Listar().quantidadeLinhas(), 3);
    }

    void listasDeStatus()
    {
        QCOMPARE(TCaixaStatus::ListarStatus().quantidadeLinhas(), 5);
        QCOMPARE(TCaixaTipoStatus::ListarStatus().quantidadeLinhas(), 2);
    }

    // Linking a box to volume 1 of order 5001 (tracked box type).
    void vincularCaixa_data()
    {
        QTest::addColumn<qint64>("volume");
        QTest::addColumn<qint64>("caixa");
        QTest::addColumn<QString>("recusa");
        // Boxes in store, withdrawn or in transit are all accepted and end up occupied; only a box
        // occupied by another volume is refused.
        QTest::addColumn<qint64>("anterior"); // the volume's box before; becomes available

        QTest::newRow("disponível") << qint64(1) << qint64(9001) << QString() << qint64(0);
        QTest::newRow("troca de caixa") << qint64(1) << qint64(9002) << QString() << qint64(9001);
        QTest::newRow("a mesma caixa") << qint64(1) << qint64(9002) << QString() << qint64(0);
        QTest::newRow("ocupada por outro volume")
            << qint64(3) << qint64(9004)
            << QStringLiteral("Operação inválida!\rA Caixa informada já está vinculada a outro Volume.") << qint64(0);
        QTest::newRow("em loja") << qint64(3) << qint64(9005) << QString() << qint64(0);
        QTest::newRow("retirada") << qint64(7) << qint64(9006) << QString() << qint64(0);
        QTest::newRow("em trânsito") << qint64(2) << qint64(9007) << QString() << qint64(0);
    }

    void vincularCaixa()
    {
        QFETCH(qint64, volume);
        QFETCH(qint64, caixa);
        QFETCH(QString, recusa);
        QFETCH(qint64, anterior);
        // The state before the call is kept so a refused link can be shown to have changed neither
        // the box status nor the volume's box.
        const int statusAntes = statusCaixa(caixa);
        const qint64 caixaAntes = caixaDoVolume(volume);
        auto vol = TSaidaVolume::PegarVolume(QString::number(volume));
        const QString mensagem = mensagemDe([&] { vol->VincularCaixa(TCaixa::PegarCaixa(caixa)); });
        QCOMPARE(mensagem, recusa);
        if (!recusa.isEmpty()) {
            QCOMPARE(statusCaixa(caixa), statusAntes);
            QCOMPARE(caixaDoVolume(volume), caixaAntes);
            return;
        }
        QCOMPARE(caixaDoVolume(volume), caixa);
        // An accepted link sets status 2 and clears any withdrawal reason, as in the withdrawn
        // 9006 row.
        QCOMPARE(statusCaixa(caixa), 2);
        QVERIFY(!temMotivo(caixa));
        QCOMPARE(vol->CodigoCaixa(), caixa);
        QCOMPARE(vol->Caixa()->Status().Codigo(), 2);
        if (anterior != 0)
            QCOMPARE(statusCaixa(anterior), 1);
    }

    // The status the dialog loaded is stale by the time the link is made:
    // another workstation took the box meanwhile.
    void caixaOcupadaDepoisDeCarregada()
    {
        // The box is loaded while available, then marked occupied directly in the table; the link
        // must decide from the stored status, not the loaded one.
        auto caixa = TCaixa::PegarCaixa(9003);
        QCOMPARE(caixa->Status().Codigo(), 1);
        principal().ExecuteSql(QStringLiteral("update tbCaixa set cdCaixaStatus = 2 where cdCaixa = 9003"));
        auto vol = TSaidaVolume::PegarVolume(QStringLiteral("6"));
        QCOMPARE(mensagemDe([&] { vol->VincularCaixa(std::move(caixa)); }),
                 QStringLiteral("Operação inválida!\rA Caixa informada já está vinculada a outro Volume."));
        QCOMPARE(caixaDoVolume(6), qint64(0));
        // A refused link must not leave an open transaction on the main connection.
        QVERIFY(!principal().cntPrincipal().emTransacao());
    }

    // The volume was loaded while open; by the time its box is linked another
    // workstation deleted it (finishing its round) or closed it. The box is
    // refused and stays available; an open volume still takes it.
    void caixaEmVolumeQueNaoEstaMaisAberto_data()
    {
        // Each SQL statement is applied to volume 40 only after the volume object has been loaded,
        // so the object still believes it is open.
        QTest::addColumn<QString>("mudanca"); // applied to volume 40 after it was loaded
        QTest::addColumn<QString>("recusa");
        const QString fechado =
            QStringLiteral("Operação inválida!\r\nA Caixa não pode ser vinculada: este Volume não "
                           "está mais aberto; outra estação pode tê-lo fechado.\r\n\r\nStatus Atual: ");
        QTest::newRow("excluído") << "delete from tbSaidaVolume where cdVolume = 40"
                                  << QStringLiteral("Operação inválida!\r\nA Caixa não pode ser vinculada: este Volume "
                                                    "não existe mais; outra estação pode tê-lo excluído ao finalizar a "
                                                    "separação.");
        QTest::newRow("separado") << "update tbSaidaVolume set cdVolumeStatus = 4 where cdVolume = 40"
                                  << fechado + QStringLiteral("Separado");
        QTest::newRow("conferido") << "update tbSaidaVolume set cdVolumeStatus = 6 where cdVolume = 40"
                                   << fechado + QStringLiteral("Conferido");
        QTest::newRow("cancelado") << "update tbSaidaVolume set cdVolumeStatus = 11 where cdVolume = 40"
                                   << fechado + QStringLiteral("Cancelado");
        // Statuses 3 and 2 still count as open and accept the box, unlike 4, 6 and 11 and a
        // deleted volume.
        QTest::newRow("em separação segue aberto")
            << "update tbSaidaVolume set cdVolumeStatus = 3 where cdVolume = 40" << QString();
        QTest::newRow("etiqueta impressa segue aberto")
            << "update tbSaidaVolume set cdVolumeStatus = 2 where cdVolume = 40" << QString();
    }
    void caixaEmVolumeQueNaoEstaMaisAberto()
    {
        QFETCH(QString, mudanca);
        QFETCH(QString, recusa);
        // Volume 40 is created fresh for each row with status 1 and no box, and the scope guard
        // deletes it afterwards.
        principal().ExecuteSql(QStringLiteral("insert into tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, "
                                              "cdVolumeStatus, cdCaixa) values (40, 5008, 2, 1, 1, null)"));
        // Box 9003 is reset to available with no reason because caixaOcupadaDepoisDeCarregada left
        // it marked occupied.
        principal().ExecuteSql(QStringLiteral("update tbCaixa set cdCaixaStatus = 1, cdCaixaMotivoRetirada = null "
                                              "where cdCaixa = 9003"));
        const auto limpar = qScopeGuard(
            [] { principal().ExecuteSql(QStringLiteral("delete from tbSaidaVolume where cdVolume = 40")); });
        auto vol = TSaidaVolume::PegarVolume(QStringLiteral("40"));
        principal().ExecuteSql(mudanca);
        QCOMPARE(mensagemDe([&] { vol->VincularCaixa(TCaixa::PegarCaixa(9003)); }), recusa);
        QVERIFY(!principal().cntPrincipal().emTransacao());
        if (recusa.isEmpty()) {
            QCOMPARE(statusCaixa(9003), 2);
            QCOMPARE(caixaDoVolume(40), qint64(9003));
            // The accepted path frees 9003 again; the guard removes volume 40 and its link.
            principal().ExecuteSql(QStringLiteral("update tbCaixa set cdCaixaStatus = 1 where cdCaixa = 9003"));
            return;
        }
        QCOMPARE(statusCaixa(9003), 1);
        QCOMPARE(vol->CodigoCaixa(), qint64(0));
        // No volume row references 9003 after a refusal, so nothing was half written.
        QCOMPARE(inteiro(QStringLiteral("select count(*) from tbSaidaVolume where cdCaixa = 9003")), 0);
        // and the box is still free for the next volume
        auto outro = TSaidaVolume::PegarVolume(QStringLiteral("9"));
        outro->VincularCaixa(TCaixa::PegarCaixa(9003));
        QCOMPARE(statusCaixa(9003), 2);
        principal().ExecuteSql(QStringLiteral("update tbSaidaVolume set cdCaixa = null where cdVolume = 9"));
        principal().ExecuteSql(QStringLiteral("update tbCaixa set cdCaixaStatus = 1 where cdCaixa = 9003"));
    }

    // The box object is built from a code that is not in the database, and linking it fails with
    // the not-found message instead of writing the code to volume 6.
    void caixaExcluidaDepoisDeCarregada()
    {
        auto vol = TSaidaVolume::PegarVolume(QStringLiteral("6"));
        QCOMPARE(mensagemDe([&] { vol->VincularCaixa(std::make_unique<TCaixa>(4321)); }),
                 QStringLiteral("Código da Caixa não encontrado!"));
        QCOMPARE(caixaDoVolume(6), qint64(0));
    }

    // A failure after the return of a withdrawn box leaves it withdrawn: the
    // return belongs to the same transaction as the link.
    void retornoDesfeitoComOVinculo()
    {
        // Box 9301 is set withdrawn with reason 2 so the link has to register its return first.
        principal().ExecuteSql(QStringLiteral("update tbCaixa set cdCaixaStatus = 4, cdCaixaMotivoRetirada = 2 "
                                              "where cdCaixa = 9301"));
        // The simulated failure is set on tbSaidaVolume for rows whose new cdVolume is 6, so the
        // return of the box succeeds and the volume update that follows fails.
        FalhaSimulada falha(m_sessao->banco().motor(), QStringLiteral("tbSaidaVolume"),
                            QStringLiteral("new.cdVolume = 6"));
        auto vol = std::make_unique<TSaidaVolume>(6);
        QVERIFY(mensagemDe([&] {
                    vol->VincularCaixa(TCaixa::PegarCaixa(9301));
                }).contains(QStringLiteral("falha simulada")));
        // Status 4 and the stored reason show the return was rolled back with the failed link, and
        // no transaction is left open.
        QCOMPARE(statusCaixa(9301), 4);
        QVERIFY(temMotivo(9301));
        QVERIFY(!principal().cntPrincipal().emTransacao());
    }
};

// Creates a main with a non-GUI application object; the moc include is needed because the Q_OBJECT
// class is declared in this source file.
QTEST_GUILESS_MAIN(TstDbCaixa)
#include "tst_db_caixa.moc"
