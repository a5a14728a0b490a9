/*
 * Exercises the outbound-order report window and the volume report window against a demo database
 * that one TSessaoBanco keeps open for the whole class, with extra orders added in initTestCase.
 * Each test builds a fresh window through janelaSaida or janelaVolume, using a login context for
 * the supervisor or the operator. It then loads an order or volume code and checks fields, list
 * models, colours, totals and weights. Dialog answers are queued on a TPromptDeTeste, and raised
 * messages are compared through mensagemDe, empty when none is expected. The cancel and delete
 * tests change the shared rows, and QtTest runs slots in declaration order, so later slots rely on
 * the state that earlier ones leave behind.
 */
#include "Golden.h"
#include "TesteApoio.h"
#include "uAlerta.h"
#include "uDmPrincipal.h"
#include "uErro.h"
#include "uFrmRelatorioSaida.h"
#include "uFrmRelatorioSaidaVolume.h"
#include "uModeloPacote.h"
#include "uModulosDados.h"
#include "uTUsuario.h"

#include <QDir>
#include <QHeaderView>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// An alert that only counts how often it sounded.
class TAlertaContado final : public TAlerta
{
public:
    // Holds a reference to the counter, so the int must outlive the alert; the test class passes
    // its own m_alertas member, and cleanupTestCase reinstalls the previous alert.
    explicit TAlertaContado(int &vezes) : m_vezes(vezes) {}
    // Counts instead of sounding, so a test can assert how many times a step raised the alert;
    // init resets the counter before each test.
    void Tocar() override { ++m_vezes; }

private:
    int &m_vezes;
};

// Every fixture insert, parameter switch and table rename in this file goes through here, on the
// main data module.
void executar(const QString &texto)
{
    dm<TdmPrincipal>().ExecuteSql(texto);
}

// Reads a single value as a 64-bit integer; the tests use it for counts, codes and status columns.
qint64 escalar(const QString &texto)
{
    return dm<TdmPrincipal>().ExecuteScalar(texto, 0).toLongLong();
}

// Counts the ERP hand-over rows of one order; tests read it before and after a cancellation and
// expect one more on success and the same number on refusal or giving up.
qint64 integracoesERP(qint64 saida)
{
    return escalar(QStringLiteral("select count(*) from tbSaidaIntegracaoERP where cdSaida = %1").arg(saida));
}

// Every box shown, questions included, in order.
QStringList textos(TPromptRoteirizado &prompt)
{
    // Collecting the whole sequence lets a test compare the boxes and their order in one QCOMPARE
    // instead of indexing each interaction.
    QStringList lista;
    for (const TPromptRoteirizado::Interacao &interacao : prompt.interacoes)
        lista.append(interacao.texto);
    return lista;
}

// The row of a list that shows the product.
int linhaDoProduto(const TModeloPacote &lista, qint64 produto)
{
    // Finds the row by its cdProduto value, so the test does not depend on row order; -1 when the
    // product is absent, which callers must reject before indexing.
    for (int linha = 0; linha < lista.QuantidadeLinhas(); ++linha) {
        if (lista.Valor(linha, u"cdProduto").toLongLong() == produto)
            return linha;
    }
    return -1;
}

QColor fundo(const TModeloPacote &lista, int linha, const QString &campo)
{
    // Reads the background role of the field's column; a cell with no background gives the colour
    // of a default QBrush, not an invalid QColor, so use this only where a colour is expected
    // (coresDosItens checks validity itself).
    return lista.data(lista.index(linha, lista.ColunaDoCampo(campo)), Qt::BackgroundRole).value<QBrush>().color();
}

// Expected texts must match character for character, including the \r line breaks; the bracketed
// prefix names the window class that raised the message.
const QString MensagemSemPermissaoSaida =
    QStringLiteral("[TfrmRelatorioSaida] Operação cancelada!\rUsuário sem permissão.");
const QString PerguntaFuncaoNaoPermitida = QStringLiteral(
    "Função não permitida!\rVocê não tem permissão para executar essa função.\rDeseja solicitar autorização de outro "
    "usuário?");
const QString PerguntaCancelarSaida = QStringLiteral("Deseja CANCELAR esta Saída?");
// Second question of an order cancellation, reached only when the first is answered yes (see
// cancelarSaidaDesistindo).
const QString ConfirmacaoCancelarSaida = QStringLiteral(
    "Este procedimento irá CANCELAR TODOS OS VOLUMES desta Saída.\r\rPara confirmar clique em SIM\rPara sair clique "
    "em NÃO\r\rObs: VOLUME(S) em EXPEDIÇÃO deverão ser encaminhados \rpara ÁREA DE ESPERA, demais volte para "
    "endereço de \rOrigem(ou INVENTARIAR)");
const QString PerguntaCancelarVolume = QStringLiteral("Deseja CANCELAR este Volume?");
// Shown before cancelling a volume in expedition (status 7 in cancelarVolume_data); AvisoOrigem
// goes with conference, separation and already cancelled volumes, and printed or processed volumes
// get neither.
const QString AvisoAreaEspera =
    QStringLiteral("Após CANCELAR este VOLUME os produtos deverão ser \rencaminhados para ÁREA DE ESPERA");
const QString AvisoOrigem = QStringLiteral("Após CANCELAR este VOLUME os produtos Separados e/ou Conferidos\rdeverão "
                                           "voltar para endereço de Origem(ou INVENTARIAR)");
// Final box of a cancellation that was stored and handed over; cancelamentoGravadoSemIntegracao
// expects it absent when the hand-over fails.
const QString SucessoCancelamento = QStringLiteral("Cancelamento realizado com sucesso!");

} // namespace

// The outbound order and volume reports on the demo database, with a few
// orders of our own for colours, totals and missing related records:
//
// box type 7 (volume 1000, use 80 %, 500 g) on route 9, client 109;
// route 8 names box type 99, which does not exist (client 108);
// order 6001 (client 109): items served 0/10, 4/10, 10/10, 12/10 (100 cm3
//   a unit), 1/1 of 800 cm3 and 1/1 of 799 cm3; volume 601 (status 6) and
//   volume 607 (status 11);
// order 6002 (client 109): 1.500 of 2.000 served, volume 602;
// order 6003 (client 109): volume 603, 5 units of 500 g from a storage address;
// order 6004: client 999 (not registered), load 77 (not registered), no items;
// order 6005 (client 108): volume 605 of box type 99.
class TstDbRelatorios : public QObject
{
    Q_OBJECT

    std::unique_ptr<TSessaoBanco> m_sessao;
    // Supervisor user 1 is the default login; operator user 2 is passed explicitly only by the
    // tests that check the permission refusal.
    std::unique_ptr<TUsuario> m_supervisor;
    std::unique_ptr<TUsuario> m_operador;
    // The alert installed before initTestCase, kept so cleanupTestCase can put it back.
    std::unique_ptr<TAlerta> m_alertaAnterior;
    // The counter that TAlertaContado writes through its reference; reset in init so each test
    // sees only its own alerts.
    int m_alertas = 0;

    // Builds the login context for a window; the computer name set here is what cancelarSaida
    // later finds in the history Estacao column.
    static TContextoLogin contexto(TUsuario *usuario)
    {
        TContextoLogin c;
        c.usuario = usuario;
        c.nomeComputador = QStringLiteral("DOCA-TESTE");
        c.pasta = Ambiente::PastaPrograma();
        return c;
    }

    // A null user falls back to the supervisor, so tests name a user only when they check the
    // refusal path.
    std::unique_ptr<TfrmRelatorioSaida> janelaSaida(TUsuario *usuario = nullptr)
    {
        return CriarJanela<TfrmRelatorioSaida>(contexto(usuario ? usuario : m_supervisor.get()));
    }

    // Same fallback as janelaSaida, for the volume window.
    std::unique_ptr<TfrmRelatorioSaidaVolume> janelaVolume(TUsuario *usuario = nullptr)
    {
        return CriarJanela<TfrmRelatorioSaidaVolume>(contexto(usuario ? usuario : m_supervisor.get()));
    }

    // Inserts the orders described above the class on top of the demo content; runs once, from
    // initTestCase, and later tests change some of these rows, so their state is shared across
    // slots.
    static void criarDadosDeTeste()
    {
        // Box type 7: Volume 1000 and Aproveitamento 80 give the usable 800 cm3 that coresDosItens
        // expects from VolumeUtilCaixa, and Peso 500 is the box weight pesos adds (2,500 + 0,500 =
        // 3,000 Kg for volume 603).
        executar(QStringLiteral("insert into tbCaixaTipo (cdCaixaTipo, cdCaixaTipoStatus, nmCaixaTipo, Altura, "
                                "Largura, Comprimento, Volume, "
                                "Aproveitamento, Peso, Capacidade, qtLacre, vlUnitario, Rastrear) "
                                "values (7, 1, 'Caixa de Teste', 10, 10, 10, 1000, 80, 500, 1000, 0, 0, 0)"));
        executar(
            QStringLiteral("insert into tbRota (cdRota, nmRota, cdRotaStatus, cdCaixaTipo, cdMotorista, cdCaminhao) "
                           "values (9, 'Rota Teste', 1, 7, 1, 1)"));
        // Route 8 points at box type 99, which is never inserted, so the tests can show that a
        // missing box type leaves empty values instead of an error.
        executar(
            QStringLiteral("insert into tbRota (cdRota, nmRota, cdRotaStatus, cdCaixaTipo, cdMotorista, cdCaminhao) "
                           "values (8, 'Rota Sem Caixa', 1, 99, 1, 1)"));
        executar(QStringLiteral("insert into tbCliente (cdCliente, nmCliente, cdRota, OrdemRota) "
                                "values (109, 'Loja Teste', 9, 1)"));
        executar(QStringLiteral("insert into tbCliente (cdCliente, nmCliente, cdRota, OrdemRota) "
                                "values (108, 'Loja Caixa Desconhecida', 8, 1)"));
        // Tuple fields are code, name, unit volume in cm3 and unit weight in g; 2005 and 2006 sit
        // on either side of the 800 cm3 limit.
        const QList<std::tuple<int, QString, int, int>> produtos{
            {2001, QStringLiteral("Teste Nada Atendido"), 100, 100},
            {2002, QStringLiteral("Teste Parcial"), 100, 100},
            {2003, QStringLiteral("Teste Atendido"), 100, 100},
            {2004, QStringLiteral("Teste Excedente"), 100, 100},
            {2005, QStringLiteral("Teste Volume 800"), 800, 100},
            {2006, QStringLiteral("Teste Volume 799"), 799, 100}};
        for (const auto &[codigo, nome, volume, peso] : produtos)
            executar(QStringLiteral("insert into tbProduto (cdProduto, nmProduto, Embalagem, Volume, Peso) "
                                    "values (%1, '%2', 1, %3, %4)")
                         .arg(codigo)
                         .arg(nome)
                         .arg(volume)
                         .arg(peso));

        // The load is passed as SQL text, so the literal null can stand for no load; 6004 passes
        // 77, a load that is not registered.
        const auto saida = [](int codigo, int cliente, const QString &carga) {
            executar(
                QStringLiteral("insert into tbSaida (cdSaida, dtSaida, nrDocumento, cdCliente, cdSaidaTipo, "
                               "cdSaidaStatus, cdCarga) values (%1, '2026-03-05 08:00:00', 'PED-%1', %2, 2, 3, %3)")
                    .arg(codigo)
                    .arg(cliente)
                    .arg(carga));
        };
        // Requested line of the order; qtEmbalagem is 1, so quantities count units.
        const auto pedido = [](int codigoSaida, int produto, int quantidade) {
            executar(QStringLiteral("insert into tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) "
                                    "values (%1, %2, %3, 1)")
                         .arg(codigoSaida)
                         .arg(produto)
                         .arg(quantidade));
        };
        // Arguments: volume code, order, volume number within the order, box type and status.
        const auto volume = [](int codigo, int codigoSaida, int numero, int tipo, int status) {
            executar(QStringLiteral("insert into tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, "
                                    "cdVolumeStatus) values (%1, %2, %3, %4, %5)")
                         .arg(codigo)
                         .arg(codigoSaida)
                         .arg(numero)
                         .arg(tipo)
                         .arg(status));
        };
        // Item of a volume, with the requested and served quantities that drive the colours and
        // the efficiency percentages.
        const auto item = [](int codigoVolume, int produto, int solicitado, int atendido) {
            executar(QStringLiteral("insert into tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, "
                                    "qtEmbalagem) values (%1, %2, %3, %4, 1)")
                         .arg(codigoVolume)
                         .arg(produto)
                         .arg(solicitado)
                         .arg(atendido));
        };

        // Order 6001 has two volumes: 601 carries every item and 607 stays empty, so its
        // efficiency shows the zero-request case.
        saida(6001, 109, QStringLiteral("null"));
        volume(601, 6001, 1, 7, 6);
        volume(607, 6001, 2, 7, 11);
        // Requested 10+10+10+10+1+1 = 42 and served 0+4+10+12+1+1 = 28 in total; 28 / 42 = 66,67
        // %, the figure that totaisDaSaida and eficienciaDosVolumes expect.
        const QList<std::tuple<int, int, int>> itens6001{{2001, 10, 0},  {2002, 10, 4}, {2003, 10, 10},
                                                         {2004, 10, 12}, {2005, 1, 1},  {2006, 1, 1}};
        for (const auto &[produto, solicitado, atendido] : itens6001) {
            pedido(6001, produto, solicitado);
            item(601, produto, solicitado, atendido);
        }

        // Uses demo product 1003: 1.500 served of 2.000 gives 75,00 %, and the 750,000 Kg in pesos
        // means 500 g a unit.
        saida(6002, 109, QStringLiteral("null"));
        pedido(6002, 1003, 2000);
        volume(602, 6002, 1, 7, 6);
        item(602, 1003, 2000, 1500);

        // Order 6003 gives the separation case in cancelarVolume and the storage address case in
        // enderecoDeOrigem.
        saida(6003, 109, QStringLiteral("null"));
        pedido(6003, 1003, 5);
        volume(603, 6003, 1, 7, 6);
        item(603, 1003, 5, 5);
        // The lot row takes its address code from the demo address with that name, so the volume
        // report can show it in display form; if no address had that name, the select would insert
        // nothing.
        executar(QStringLiteral("insert into tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, "
                                "qtSolicitada, qtAtendida) select 603, 4, 4, cdEndereco, 5, 5 from tbEndereco "
                                "where nmEndereco = '01010101'"));

        // Client 999 and load 77 are not registered, and the order has no items: it covers the
        // empty-list totals and the missing related records.
        saida(6004, 999, QStringLiteral("77"));

        // Volume 605 uses box type 99 with status 1; 10 units of 100 g give the 1,000 Kg in
        // volumeComDadosAusentes, and cancelamentoGravadoSemIntegracao cancels it later.
        saida(6005, 108, QStringLiteral("null"));
        pedido(6005, 2003, 10);
        volume(605, 6005, 1, 99, 1);
        item(605, 2003, 10, 10);
    }

private slots:
    // Opens the demo-content session first, then reads the users and inserts the fixtures; the
    // counting alert is in place before any window is built.
    void initTestCase()
    {
        m_sessao = std::make_unique<TSessaoBanco>(TBancoTeste::Conteudo::Demo);
        m_supervisor = TUsuario::PegarUsuario(1);
        m_operador = TUsuario::PegarUsuario(2); // without 33, 34 and 58
        m_alertaAnterior = TAlerta::Instalar(std::make_unique<TAlertaContado>(m_alertas));
        criarDadosDeTeste();
    }

    // Restores the previous alert, then releases the users before the session, the reverse of the
    // order of creation.
    void cleanupTestCase()
    {
        TAlerta::Instalar(std::move(m_alertaAnterior));
        m_operador.reset();
        m_supervisor.reset();
        m_sessao.reset();
    }

    // QtTest calls init before every test function and every data row, so m_alertas counts only
    // the current one.
    void init() { m_alertas = 0; }

    // ------------------------------------------------------------------
    // Order report: look-up and header

    void saidaCabecalho()
    {
        // With nothing loaded, only the search shortcut is offered and the cancel button is
        // disabled.
        auto janela = janelaSaida();
        QCOMPARE(janela->windowTitle(), QStringLiteral("Relatório Saída"));
        QCOMPARE(janela->pgcSaida->currentWidget(), janela->tbsItens);
        QCOMPARE(janela->Atalhos(), TAtalhos{TAtalho::aPesquisar});
        QVERIFY(!janela->btnCancelarSaida->isEnabled());

        // The space is dropped and only the digits are kept, so the field reads 5011 after the
        // search.
        janela->edtCodigoSaida->setText(QStringLiteral("50 11"));
        janela->Pesquisar();
        QVERIFY(janela->Saida());
        QCOMPARE(janela->edtCodigoSaida->text(), QStringLiteral("5011"));
        QCOMPARE(janela->edtDataSaida->text(), QStringLiteral("20/02/26"));
        QCOMPARE(janela->edtDocumento->text(), QStringLiteral("PED-5011"));
        QCOMPARE(janela->edtCodigoCliente->text(), QStringLiteral("101"));
        QCOMPARE(janela->edtCliente->text(), QStringLiteral("Loja Centro"));
        QCOMPARE(janela->edtTipo->text(), QStringLiteral("Cross Docking"));
        QCOMPARE(janela->edtStatus->text(), QStringLiteral("Finalizada"));
        QCOMPARE(janela->edtCodigoRota->text(), QStringLiteral("1"));
        QCOMPARE(janela->edtCarga->text(), QStringLiteral("1"));
        QCOMPARE(janela->lblItens->text(), QStringLiteral("Itens: 1"));
        QCOMPARE(janela->lblTotalVolumes->text(), QStringLiteral("Volumes: 1"));
        // 12 x 1000 g of beans in a box of 1500 g
        QCOMPARE(janela->lblTotalPeso->text(), QStringLiteral("Peso Total: 13,500 Kg"));
        // Once an order is loaded, the shortcuts switch to delete and export, and cancelling
        // becomes available.
        QCOMPARE(janela->Atalhos(), (TAtalhos{TAtalho::aExcluir, TAtalho::aExportar}));
        QVERIFY(janela->btnCancelarSaida->isEnabled());
        QCOMPARE(janela->cdsItens->Texto(0, u"Endereco"), QStringLiteral("A.01.01.02"));

        // Typing a new code empties the window at once.
        janela->edtCodigoSaida->setFocus();
        // Removing the last digit leaves 501 and unloads the order at once, closing both lists
        // without another search.
        QTest::keyClick(janela->edtCodigoSaida, Qt::Key_Backspace);
        QVERIFY(!janela->Saida());
        QCOMPARE(janela->edtCodigoSaida->text(), QStringLiteral("501"));
        QVERIFY(janela->edtCliente->text().isEmpty());
        QVERIFY(!janela->cdsItens->Aberto());
        QVERIFY(!janela->cdsVolumes->Aberto());
        QCOMPARE(janela->Atalhos(), TAtalhos{TAtalho::aPesquisar});
        QVERIFY(!janela->btnCancelarSaida->isEnabled());
    }

    void saidaCodigoSemDigitosNaoFazNada()
    {
        auto janela = janelaSaida();
        // A code with no digits is ignored silently; a 20-digit code does not fit a 64-bit integer
        // and is reported as invalid; a well-formed but absent code is reported as not found.
        QCOMPARE(mensagemDe([&] { janela->CarregarSaida(QStringLiteral(" abc ")); }), QString());
        QVERIFY(!janela->Saida());
        QCOMPARE(mensagemDe([&] { janela->CarregarSaida(QStringLiteral("99999999999999999999")); }),
                 QStringLiteral("[TfrmRelatorioSaida] Código da Saída(99999999999999999999) inválido!"));
        QCOMPARE(mensagemDe([&] { janela->CarregarSaida(QStringLiteral("987654")); }),
                 QStringLiteral("Código da Saída(987654) não encontrado!"));
        QVERIFY(!janela->Saida());
    }

    // ------------------------------------------------------------------
    // Order report: colours, grey volume cell, totals

    void coresDosItens_data()
    {
        QTest::addColumn<qint64>("produto");
        QTest::addColumn<QColor>("linha");
        QTest::addColumn<QColor>("volume");
        // Red for nothing served, yellow for part, green for all; grey marks a volume cell whose
        // served volume reaches the box's usable space.
        const QColor vermelho(0xFE, 0x81, 0x7A), amarelo(0xFF, 0xFF, 0xA8), verde(0xAE, 0xFF, 0xAE),
            cinza(0xD8, 0xD8, 0xD8);
        // the route's box: 1000 cm3, 80 % usable
        QTest::newRow("0 de 10: não atendido") << qint64(2001) << vermelho << vermelho;
        // The red and yellow rows keep their own colour in the volume cell, which fits with the
        // volume being measured on served units: 0 and 4 × 100 = 400 cm3 stay under 800.
        QTest::newRow("4 de 10: parcial") << qint64(2002) << amarelo << amarelo;
        // 10 × 100 = 1000 cm3 is over 800, so the volume cell turns grey while the row stays
        // green.
        QTest::newRow("10 de 10: atendido, 1000 cm3") << qint64(2003) << verde << cinza;
        // Over-served rows get no colour at all, yet 12 × 100 = 1200 cm3 still greys the volume
        // cell.
        QTest::newRow("12 de 10: sem cor, 1200 cm3") << qint64(2004) << QColor() << cinza;
        // Exactly 800 cm3 already counts as not fitting; 799 on the next row keeps the row colour,
        // so the item fits only strictly below 800.
        QTest::newRow("800 cm3 não cabe") << qint64(2005) << verde << cinza;
        QTest::newRow("799 cm3 cabe") << qint64(2006) << verde << verde;
    }
    void coresDosItens()
    {
        QFETCH(qint64, produto);
        QFETCH(QColor, linha);
        QFETCH(QColor, volume);
        auto janela = janelaSaida();
        // Order 6001 is on route 9 with box type 7, so the usable space is 1000 × 80 % = 800.
        janela->CarregarSaida(QStringLiteral("6001"));
        QCOMPARE(janela->VolumeUtilCaixa(), std::optional<double>(800.0));
        const TModeloPacote &itens = *janela->cdsItens;
        const int i = linhaDoProduto(itens, produto);
        QVERIFY(i >= 0);
        // Name and served quantity share the row colour; a missing background is compared as an
        // invalid QColor, which is what the over-served row expects.
        for (const QString &campo : {QStringLiteral("nmProduto"), QStringLiteral("qtAtendida")}) {
            const QVariant cor = itens.data(itens.index(i, itens.ColunaDoCampo(campo)), Qt::BackgroundRole);
            QCOMPARE(cor.isValid() ? cor.value<QBrush>().color() : QColor(), linha);
        }
        const QVariant corVolume = itens.data(itens.index(i, itens.ColunaDoCampo(u"Volume")), Qt::BackgroundRole);
        QCOMPARE(corVolume.isValid() ? corVolume.value<QBrush>().color() : QColor(), volume);
        // The text stays black whatever the background.
        QCOMPARE(itens.data(itens.index(i, 0), Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::black));
    }

    void totaisDaSaida_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("itens");
        QTest::addColumn<QString>("solicitado");
        QTest::addColumn<QString>("atendido");
        QTest::addColumn<QString>("eficiencia");
        // 2.000 and 1.500 show the dot thousands separator; 1500 / 2000 = 75,00 %.
        QTest::newRow("três quartos, milhares") << "6002"
                                                << "Itens: 1"
                                                << "Solicitado: 2.000"
                                                << "Atendido: 1.500"
                                                << "Eficiência: 75,00 %";
        QTest::newRow("cores") << "6001"
                               << "Itens: 6"
                               << "Solicitado: 42"
                               << "Atendido: 28"
                               << "Eficiência: 66,67 %";
        QTest::newRow("nada atendido") << "5001"
                                       << "Itens: 3"
                                       << "Solicitado: 41"
                                       << "Atendido: 0"
                                       << "Eficiência: 0,00 %";
        QTest::newRow("tudo atendido") << "5010"
                                       << "Itens: 3"
                                       << "Solicitado: 23"
                                       << "Atendido: 23"
                                       << "Eficiência: 100,00 %";
        // nothing requested: nothing left to serve, and no division by zero
        QTest::newRow("lista vazia") << "6004"
                                     << "Itens: 0"
                                     << "Solicitado: 0"
                                     << "Atendido: 0"
                                     << "Eficiência: 100,00 %";
    }
    void totaisDaSaida()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, itens);
        QFETCH(QString, solicitado);
        QFETCH(QString, atendido);
        QFETCH(QString, eficiencia);
        auto janela = janelaSaida();
        // Each row loads a fresh window, so totals never carry over from a previous order.
        janela->CarregarSaida(codigo);
        QCOMPARE(janela->lblItens->text(), itens);
        QCOMPARE(janela->lblSolicitado->text(), solicitado);
        QCOMPARE(janela->lblAtendido->text(), atendido);
        QCOMPARE(janela->lblEficiencia->text(), eficiencia);
    }

    void eficienciaDosVolumes()
    {
        auto janela = janelaSaida();
        janela->CarregarSaida(QStringLiteral("6001"));
        const TModeloPacote &volumes = *janela->cdsVolumes;
        // Row 0 is volume 601 with the items; row 1 is the empty 607.
        QCOMPARE(volumes.QuantidadeLinhas(), 2);
        QCOMPARE(volumes.Texto(0, u"cdVolume"), QStringLiteral("601"));
        QCOMPARE(volumes.Texto(0, u"Eficiencia"), QStringLiteral("66,67")); // 28 of 42
        QCOMPARE(volumes.Texto(0, u"cdCaixa"), QString());                  // no box
        // a volume that requests nothing counts as fully served
        QCOMPARE(volumes.Texto(1, u"qtSolicitada"), QStringLiteral("0"));
        QCOMPARE(volumes.Texto(1, u"Eficiencia"), QStringLiteral("100,00"));
    }

    void ordenacaoPorTitulo()
    {
        auto janela = janelaSaida();
        janela->CarregarSaida(QStringLiteral("5010"));
        QHeaderView *titulos = janela->dbgItens->horizontalHeader();
        // The Endereco column sorts on its underlying field nmEndereco, not on the display name.
        emit titulos->sectionClicked(janela->cdsItens->ColunaDoCampo(u"Endereco"));
        QCOMPARE(janela->cdsItens->CamposOrdenacao(), QStringList{QStringLiteral("nmEndereco")});
        // A second click puts the new field first and keeps the earlier one as the tie-breaker.
        emit titulos->sectionClicked(janela->cdsItens->ColunaDoCampo(u"qtSolicitada"));
        QCOMPARE(janela->cdsItens->CamposOrdenacao(),
                 (QStringList{QStringLiteral("qtSolicitada"), QStringLiteral("nmEndereco")}));
        // Ascending order puts the smallest request, 5, first.
        QCOMPARE(janela->cdsItens->Valor(0, u"qtSolicitada").toInt(), 5);
    }

    // ------------------------------------------------------------------
    // Missing related records show empty values, never an error

    void dadosRelacionadosAusentes_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<bool>("ocultarCliente");
        QTest::addColumn<QString>("codigoCliente");
        QTest::addColumn<QString>("cliente");
        QTest::addColumn<QString>("rota");
        QTest::addColumn<QString>("carga");
        QTest::addColumn<bool>("regraCinza");
        // regraCinza tells whether a usable box volume is known; it is false whenever the route or
        // its box type is missing.
        QTest::newRow("cliente não cadastrado, carga desconhecida") << "6004" << false << "999"
                                                                    << ""
                                                                    << ""
                                                                    << "77" << false;
        QTest::newRow("cliente sem rota") << "5014" << false << "107"
                                          << "Loja Sem Rota"
                                          << ""
                                          << "" << false;
        QTest::newRow("tipo de caixa da rota desconhecido") << "6005" << false << "108"
                                                            << "Loja Caixa Desconhecida"
                                                            << "8"
                                                            << "" << false;
        // With the client parameter at 0, the code is blanked and the name replaced, while route 9
        // and its box still resolve.
        QTest::newRow("cliente oculto") << "6001" << true << ""
                                        << "DADOS DO CLIENTE OCULTOS"
                                        << "9"
                                        << "" << true;
    }
    void dadosRelacionadosAusentes()
    {
        QFETCH(QString, codigo);
        QFETCH(bool, ocultarCliente);
        QFETCH(QString, codigoCliente);
        QFETCH(QString, cliente);
        QFETCH(QString, rota);
        QFETCH(QString, carga);
        QFETCH(bool, regraCinza);
        if (ocultarCliente)
            executar(
                QStringLiteral("update tbParametro set vlParametro = '0' where nmParametro = 'saiExibirDadosCliente'"));
        // The guard sets the parameter back to 1 on every exit, including a failed QCOMPARE that
        // returns early, so later tests see client data again; it also runs for rows that never
        // changed it.
        const auto restaurar = qScopeGuard([] {
            executar(
                QStringLiteral("update tbParametro set vlParametro = '1' where nmParametro = 'saiExibirDadosCliente'"));
        });
        auto janela = janelaSaida();
        // Every case must load without any message and still leave an order loaded.
        QCOMPARE(mensagemDe([&] { janela->CarregarSaida(codigo); }), QString());
        QVERIFY(janela->Saida());
        QCOMPARE(janela->edtCodigoCliente->text(), codigoCliente);
        QCOMPARE(janela->edtCliente->text(), cliente);
        QCOMPARE(janela->edtCodigoRota->text(), rota);
        QCOMPARE(janela->edtCarga->text(), carga);
        QCOMPARE(janela->VolumeUtilCaixa().has_value(), regraCinza);
    }

    void volumeComDadosAusentes()
    {
        auto janela = janelaVolume();
        // Volume 605 names box type 99, which does not exist: the type field stays empty and no
        // message is raised.
        QCOMPARE(mensagemDe([&] { janela->CarregarVolume(QStringLiteral("605")); }), QString());
        QCOMPARE(janela->edtTipoCaixa->text(), QString());
        QCOMPARE(janela->edtCliente->text(), QStringLiteral("Loja Caixa Desconhecida"));
        // 10 units of 100 g; the unknown box weighs nothing
        QCOMPARE(janela->lblPesoItens->text(), QStringLiteral("Peso Itens: 1,000 Kg"));
        // The volume weight equals the item weight, 1,000 Kg, because there is no box weight to
        // add.
        QCOMPARE(janela->lblPesoVolume->text(), QStringLiteral("Peso Volume: 1,000 Kg"));
    }

    // ------------------------------------------------------------------
    // Volume report: look-up, header, lists and weights

    void volumePorCodigoDeEtiqueta_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("volume");
        QTest::addColumn<QString>("numero");
        // Surrounding spaces are trimmed, and a plain number is taken as a volume code.
        QTest::newRow("código do volume") << " 11 "
                                          << "11"
                                          << "1";
        // Order.number form: 5010.1 is the first volume of order 5010, code 11; 5010.2 is code 12.
        QTest::newRow("código de etiqueta") << "5010.1"
                                            << "11"
                                            << "1";
        QTest::newRow("segundo volume") << "5010.2"
                                        << "12"
                                        << "2";
    }
    void volumePorCodigoDeEtiqueta()
    {
        QFETCH(QString, digitado);
        QFETCH(QString, volume);
        QFETCH(QString, numero);
        auto janela = janelaVolume();
        janela->edtCodigoVolume->setText(digitado);
        // The look-up runs on editingFinished, emitted here as if the user had left the field.
        emit janela->edtCodigoVolume->editingFinished();
        QVERIFY(janela->Volume());
        // Whichever form was typed, the field is rewritten with the volume code.
        QCOMPARE(janela->edtCodigoVolume->text(), volume);
        QCOMPARE(janela->edtNumeroVolume->text(), numero);
        QCOMPARE(janela->edtCodigoSaida->text(), QStringLiteral("5010"));
        QCOMPARE(janela->edtDataSaida->text(), QStringLiteral("27/02/26"));
        QCOMPARE(janela->edtDocumento->text(), QStringLiteral("PED-5010"));
        QCOMPARE(janela->edtStatus->text(), QStringLiteral("Conferido"));
        QCOMPARE(janela->edtCodigoCliente->text(), QStringLiteral("103"));
        QCOMPARE(janela->edtCliente->text(), QStringLiteral("Loja Bairro Sul"));
    }

    void volumeNaoEncontrado()
    {
        auto janela = janelaVolume();
        // The order exists but has no ninth volume; a number part that is not digits is invalid;
        // blanks are ignored without a message.
        QCOMPARE(mensagemDe([&] { janela->CarregarVolume(QStringLiteral("5010.9")); }),
                 QStringLiteral("Código do Volume não encontrado!"));
        QCOMPARE(mensagemDe([&] { janela->CarregarVolume(QStringLiteral("5010.x")); }),
                 QStringLiteral("Código Inválido!"));
        QCOMPARE(mensagemDe([&] { janela->CarregarVolume(QStringLiteral("   ")); }), QString());
        QVERIFY(!janela->Volume());
    }

    void volumeListasEExpedicao()
    {
        auto janela = janelaVolume();
        QCOMPARE(janela->windowTitle(), QStringLiteral("Relatório de Saida - Volume"));
        QCOMPARE(janela->pgcVolume->currentWidget(), janela->tbsItens);
        // Cancel stays disabled until a volume is loaded.
        QVERIFY(!janela->btnCancelarVolume->isEnabled());
        janela->CarregarVolume(QStringLiteral("11"));
        QVERIFY(janela->btnCancelarVolume->isEnabled());
        QCOMPARE(janela->edtTipoCaixa->text(), QStringLiteral("Caixa Plástica Retornável"));
        QCOMPARE(janela->edtCodigoCaixa->text(), QStringLiteral("9004"));

        const TModeloPacote &itens = *janela->cdsItens;
        QCOMPARE(itens.QuantidadeLinhas(), 2);
        QCOMPARE(itens.Texto(0, u"nmLote"), QStringLiteral("AR2602"));
        QCOMPARE(itens.Texto(0, u"dtVencimento"), QStringLiteral("15/12/26"));
        QCOMPARE(itens.Texto(0, u"Peso"), QStringLiteral("30.000"));
        // taken from cross-docking stock: the stock's name is the origin
        QCOMPARE(itens.Texto(0, u"Endereco"), QStringLiteral("Cross Docking"));
        QCOMPARE(itens.Texto(0, u"NmUsuario"), QStringLiteral("Operador Demo"));
        // A fully served lot is green, and the volume's efficiency is 100,00 %.
        QCOMPARE(fundo(itens, 0, QStringLiteral("nmProduto")), QColor(0xAE, 0xFF, 0xAE));
        QCOMPARE(janela->lblEficiencia->text(), QStringLiteral("Eficiência: 100,00 %"));

        // The seal and history lists are filled together with the items.
        QCOMPARE(janela->cdsLacres->QuantidadeLinhas(), 2);
        QCOMPARE(janela->cdsLacres->Texto(0, u"nrLacre"), QStringLiteral("LC000101"));
        QCOMPARE(janela->cdsHistorico->QuantidadeLinhas(), 3);
        // The history column header is the field name itself.
        QCOMPARE(janela->cdsHistorico->Rotulo(u"DataHora"), QStringLiteral("DataHora"));
        QCOMPARE(janela->cdsHistorico->Texto(0, u"DataHora"), QStringLiteral("27/02/26 08:20:01"));
        QCOMPARE(janela->cdsHistorico->Texto(0, u"Observacao"), QStringLiteral("Conferido"));

        // typing empties the window, the box code and the three lists
        janela->edtCodigoVolume->setFocus();
        // Typing a 2 makes the code 112 and unloads the volume before any search.
        QTest::keyClick(janela->edtCodigoVolume, Qt::Key_2);
        QVERIFY(!janela->Volume());
        QVERIFY(janela->edtCodigoCaixa->text().isEmpty());
        QVERIFY(janela->edtCodigoSaida->text().isEmpty());
        QVERIFY(!janela->cdsItens->Aberto() && !janela->cdsLacres->Aberto() && !janela->cdsHistorico->Aberto());

        // a volume without a box leaves the box code empty
        janela->CarregarVolume(QStringLiteral("12"));
        QVERIFY(janela->edtCodigoCaixa->text().isEmpty());
        // Volume 12 has no seals either.
        QCOMPARE(janela->cdsLacres->QuantidadeLinhas(), 0);
    }

    void enderecoDeOrigem()
    {
        auto janela = janelaVolume();
        janela->CarregarVolume(QStringLiteral("603"));
        QCOMPARE(janela->cdsItens->QuantidadeLinhas(), 1);
        // taken from a storage address: the address in its display form
        QCOMPARE(janela->cdsItens->Texto(0, u"Endereco"), QStringLiteral("A.01.01.01"));
        // In this window too, the Endereco column sorts on nmEndereco.
        emit janela->dbgItens->horizontalHeader()->sectionClicked(janela->cdsItens->ColunaDoCampo(u"Endereco"));
        QCOMPARE(janela->cdsItens->CamposOrdenacao(), QStringList{QStringLiteral("nmEndereco")});
    }

    void pesos_data()
    {
        QTest::addColumn<QString>("volume");
        QTest::addColumn<QString>("itens");
        QTest::addColumn<QString>("total");
        // 5 × 500 g = 2,500 Kg of items, plus the 500 g box of type 7.
        QTest::newRow("2500 g numa caixa de 500 g") << "603"
                                                    << "Peso Itens: 2,500 Kg"
                                                    << "Peso Volume: 3,000 Kg";
        // 32,500 Kg of items plus a 1500 g box gives 34,000 Kg.
        QTest::newRow("dois lotes numa caixa de 1500 g") << "11"
                                                         << "Peso Itens: 32,500 Kg"
                                                         << "Peso Volume: 34,000 Kg";
        // 1500 × 500 g = 750,000 Kg, written without a thousands separator, plus the 500 g box
        // gives 750,500 Kg.
        QTest::newRow("três casas, sem separador de milhares") << "602"
                                                               << "Peso Itens: 750,000 Kg"
                                                               << "Peso Volume: 750,500 Kg";
    }
    void pesos()
    {
        QFETCH(QString, volume);
        QFETCH(QString, itens);
        QFETCH(QString, total);
        auto janela = janelaVolume();
        janela->CarregarVolume(volume);
        QCOMPARE(janela->lblPesoItens->text(), itens);
        QCOMPARE(janela->lblPesoVolume->text(), total);
    }

    void volumeEficienciaParcial()
    {
        auto janela = janelaVolume();
        janela->CarregarVolume(QStringLiteral("602"));
        // The same 2.000 / 1.500 as order 6002's totals, since that order has only this volume.
        QCOMPARE(janela->lblSolicitado->text(), QStringLiteral("Solicitado: 2.000"));
        QCOMPARE(janela->lblAtendido->text(), QStringLiteral("Atendido: 1.500"));
        QCOMPARE(janela->lblEficiencia->text(), QStringLiteral("Eficiência: 75,00 %"));
        // A partly served item is yellow across its cells, Peso included.
        QCOMPARE(fundo(*janela->cdsItens, 0, QStringLiteral("Peso")), QColor(0xFF, 0xFF, 0xA8));
    }

    // ------------------------------------------------------------------
    // From an order's volume to the volume report

    void duploCliqueAbreOVolume()
    {
        auto janela = janelaSaida();
        auto volume = janelaVolume();
        // what the main window does with the request: its single volume
        // report loads the code
        connect(janela.get(), &TfrmRelatorioSaida::abrirVolume, volume.get(),
                [&volume](qint64 codigo) { volume->CarregarVolume(QString::number(codigo)); });
        // The spy records each request with its argument, independently of the connected lambda.
        QSignalSpy pedidos(janela.get(), &TfrmRelatorioSaida::abrirVolume);
        janela->resize(900, 600);
        // The window is shown and exposed so that visualRect and the mouse events work on real
        // cell geometry.
        janela->show();
        QVERIFY(QTest::qWaitForWindowExposed(janela.get()));

        janela->AbrirVolumeSelecionado(); // nothing loaded: nothing asked
        QCOMPARE(pedidos.size(), 0);

        janela->CarregarSaida(QStringLiteral("5010"));
        janela->pgcSaida->setCurrentWidget(janela->tbsVolumes);
        // Row 1 is the second volume of order 5010: code 12, number 2.
        const QModelIndex segundo = janela->cdsVolumes->index(1, 0);
        janela->dbgVolumes->setCurrentIndex(segundo);
        const QRect celula = janela->dbgVolumes->visualRect(segundo);
        // the first click of a double click, then the second one
        QTest::mouseClick(janela->dbgVolumes->viewport(), Qt::LeftButton, {}, celula.center());
        QTest::mouseDClick(janela->dbgVolumes->viewport(), Qt::LeftButton, {}, celula.center());
        // Only one request after a click followed by a double click, carrying code 12.
        QCOMPARE(pedidos.size(), 1);
        QCOMPARE(pedidos.at(0).at(0).toLongLong(), qint64(12));
        QCOMPARE(volume->edtCodigoVolume->text(), QStringLiteral("12"));
        QCOMPARE(volume->edtNumeroVolume->text(), QStringLiteral("2"));
    }

    // ------------------------------------------------------------------
    // Export

    void exportacao_data()
    {
        QTest::addColumn<bool>("volumes");
        QTest::addColumn<QString>("golden");
        QTest::newRow("itens") << false << "exportacao_saida_itens.xls";
        QTest::newRow("volumes") << true << "exportacao_saida_volumes.xls";
    }
    void exportacao()
    {
        QFETCH(bool, volumes);
        QFETCH(QString, golden);
        TPromptDeTeste prompt;
        // The temporary folder and the exported file are removed when the test returns.
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("saida.xls"));
        auto janela = janelaSaida();
        janela->CarregarSaida(QStringLiteral("5010"));
        // The visible tab decides which list is exported.
        janela->pgcSaida->setCurrentWidget(volumes ? janela->tbsVolumes : janela->tbsItens);
        // The file dialog is answered with this path before Exportar asks for it.
        prompt->responderArquivo(arquivo);
        janela->Exportar();
        QCOMPARE(prompt->mensagens(), QStringList{QStringLiteral("Exportação realizada com sucesso!")});
        // The file is compared with the golden in UTF-16 form; a non-empty difference is printed
        // as the failure message.
        const QString diferenca = diferencaDoGolden(lerArquivo(arquivo), golden, FormaDoTrecho::Utf16);
        QVERIFY2(diferenca.isEmpty(), qPrintable(diferenca));
    }

    void exportacaoDeListaVaziaNaoPergunta()
    {
        TPromptDeTeste prompt;
        auto janela = janelaSaida();
        janela->Exportar(); // nothing loaded
        janela->CarregarSaida(QStringLiteral("5013"));
        janela->pgcSaida->setCurrentWidget(janela->tbsVolumes); // an order without volumes
        janela->Exportar();
        // Neither call showed a box: no order at all and an order without volumes both leave
        // Exportar silent, with no file dialog or message.
        QVERIFY(prompt->interacoes.isEmpty());
    }

    // ------------------------------------------------------------------
    // Cancelling an order

    void cancelarSaidaSemPermissao()
    {
        TPromptDeTeste prompt;
        auto janela = janelaSaida(m_operador.get());
        janela->CarregarSaida(QStringLiteral("6002"));
        prompt->responderPergunta(false); // no authorisation asked for
        // The permission check comes before any cancel question, so the only box is the
        // authorisation offer, no alert sounds and volume 602 stays at status 6.
        QCOMPARE(mensagemDe([&] { janela->CancelarSaida(); }), MensagemSemPermissaoSaida);
        QCOMPARE(prompt->interacoes.size(), 1);
        QCOMPARE(prompt->interacoes[0].texto, PerguntaFuncaoNaoPermitida);
        QCOMPARE(m_alertas, 0);
        QCOMPARE(statusVolume(602), 6);
    }

    void cancelarSaidaDesistindo_data()
    {
        QTest::addColumn<bool>("primeira");
        QTest::addColumn<int>("perguntas");
        QTest::addColumn<int>("alertas");
        // Declining the first question asks nothing more; accepting it shows the confirmation,
        // which sounds the alert once, and declining that stops.
        QTest::newRow("não na primeira pergunta") << false << 1 << 0;
        QTest::newRow("não na confirmação") << true << 2 << 1;
    }
    void cancelarSaidaDesistindo()
    {
        QFETCH(bool, primeira);
        QFETCH(int, perguntas);
        QFETCH(int, alertas);
        TPromptDeTeste prompt;
        auto janela = janelaSaida();
        janela->CarregarSaida(QStringLiteral("6002"));
        prompt->responderPergunta(primeira);
        if (primeira)
            prompt->responderPergunta(false);
        // Giving up raises no message.
        QCOMPARE(mensagemDe([&] { janela->CancelarSaida(); }), QString());
        QCOMPARE(prompt->interacoes.size(), perguntas);
        QCOMPARE(prompt->interacoes[0].texto, PerguntaCancelarSaida);
        QCOMPARE(prompt->interacoes[0].titulo, QStringLiteral("Cancelar"));
        QCOMPARE(prompt->interacoes[0].icone, TPrompt::Icone::Aviso);
        QCOMPARE(prompt->interacoes[0].padrao, TPrompt::Padrao::Nao);
        if (perguntas > 1) {
            QCOMPARE(prompt->interacoes[1].texto, ConfirmacaoCancelarSaida);
            QCOMPARE(prompt->interacoes[1].titulo, QStringLiteral("Confirmação"));
            QCOMPARE(prompt->interacoes[1].icone, TPrompt::Icone::Aviso);
            QCOMPARE(prompt->interacoes[1].padrao, TPrompt::Padrao::Nao);
        }
        QCOMPARE(m_alertas, alertas);
        // Volume 602 and order 6002 stay untouched, as cancelamentoGravadoSemIntegracao needs them
        // uncancelled later.
        QCOMPARE(statusVolume(602), 6);
        QCOMPARE(integracoesERP(6002), 0);
    }

    void cancelarSaidaRecusado_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("mensagem");
        // Demo orders: 5011 finished, 5009 already cancelled, 5014 without volumes.
        QTest::newRow("finalizada") << "5011"
                                    << "Operação não permitida!\r\nEsta Saída já foi Finalizada!";
        QTest::newRow("já cancelada") << "5009"
                                      << "Operação não permitida!\r\nEsta Saída já foi Cancelada!";
        QTest::newRow("sem volumes") << "5014"
                                     << "Operação inválida!\r\nEsta Saída não possui volumes para ser cancelada. "
                                        "Tente Excluir a Saída";
    }
    void cancelarSaidaRecusado()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, mensagem);
        TPromptDeTeste prompt;
        auto janela = janelaSaida();
        janela->CarregarSaida(codigo);
        const QString status = janela->edtStatus->text();
        // Status and ERP count are read before the attempt, so the test can show the refusal
        // changes neither.
        const qint64 integracoes = integracoesERP(codigo.toLongLong());
        // Both questions are answered yes, and the test expects exactly these two boxes with no
        // success box after them.
        prompt->responderPergunta(true);
        prompt->responderPergunta(true);
        QCOMPARE(mensagemDe([&] { janela->CancelarSaida(); }), mensagem);
        QCOMPARE(prompt->interacoes.size(), 2); // no success box
        QCOMPARE(integracoesERP(codigo.toLongLong()), integracoes);
        QCOMPARE(janela->edtStatus->text(), status);
    }

    void cancelarSaida()
    {
        TPromptDeTeste prompt;
        auto janela = janelaSaida();
        janela->CarregarSaida(QStringLiteral("5004")); // volumes 4 (conferred) and 5 (in separation)
        // Order 5004 is in separation, so it can be cancelled.
        QCOMPARE(janela->edtStatus->text(), QStringLiteral("Em Separação"));
        prompt->responderPergunta(true);
        prompt->responderPergunta(true);
        janela->CancelarSaida();
        // Two questions and the success box; the alert sounds once, at the confirmation.
        QCOMPARE(prompt->interacoes.size(), 3);
        QCOMPARE(prompt->interacoes[2].texto, SucessoCancelamento);
        QCOMPARE(prompt->interacoes[2].titulo, QStringLiteral("Sucesso"));
        QCOMPARE(prompt->interacoes[2].icone, TPrompt::Icone::Informacao);
        QCOMPARE(m_alertas, 1);
        // stored, handed to the ERP once, and shown as stored
        QCOMPARE(statusVolume(4), 11);
        QCOMPARE(statusVolume(5), 11);
        QCOMPARE(integracoesERP(5004), 1);
        // The order's status column becomes 6, shown as Cancelada.
        QCOMPARE(escalar(QStringLiteral("select cdSaidaStatus from tbSaida where cdSaida = 5004")), qint64(6));
        QCOMPARE(janela->edtStatus->text(), QStringLiteral("Cancelada"));
        QCOMPARE(janela->cdsVolumes->Texto(0, u"nmVolumeStatus"), QStringLiteral("Cancelado"));
        QCOMPARE(janela->cdsVolumes->Texto(1, u"nmVolumeStatus"), QStringLiteral("Cancelado"));
        // One history row per volume, carrying the supervisor (user 1) and the computer name set
        // in contexto.
        QCOMPARE(escalar(QStringLiteral("select count(*) from tbHistorico where cdFuncao = 30 and cdRegistro in (4, 5) "
                                        "and Observacao = 'Cancelado' and cdUsuario = 1 and Estacao = 'DOCA-TESTE'")),
                 qint64(2));
        // The order stays loaded, with delete and export still offered.
        QVERIFY(janela->Saida());
        QCOMPARE(janela->Atalhos(), (TAtalhos{TAtalho::aExcluir, TAtalho::aExportar}));
    }

    // ------------------------------------------------------------------
    // Deleting an order

    void excluirSaidaRecusado_data()
    {
        QTest::addColumn<bool>("supervisor");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QList<bool>>("respostas");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<int>("caixas");
        // Declining the delete question ends after one box, with no message.
        QTest::newRow("não confirmada") << true << "5013" << QList<bool>{false} << "" << 1;
        // The operator confirms, then declines to ask for authorisation: two boxes and the
        // permission message.
        QTest::newRow("sem a função 58") << false << "5013" << QList<bool>{true, false} << MensagemSemPermissaoSaida
                                         << 2;
        // Order 5010 has volumes, so it is refused after the confirmation.
        QTest::newRow("com volumes") << true << "5010" << QList<bool>{true}
                                     << "Operação não permitida!\rEsta Saída já foi processada e não pode ser "
                                        "excluída. Tente Cancelar a Saída."
                                     << 1;
    }
    void excluirSaidaRecusado()
    {
        QFETCH(bool, supervisor);
        QFETCH(QString, codigo);
        QFETCH(QList<bool>, respostas);
        QFETCH(QString, mensagem);
        QFETCH(int, caixas);
        TPromptDeTeste prompt;
        auto janela = janelaSaida(supervisor ? m_supervisor.get() : m_operador.get());
        janela->CarregarSaida(codigo);
        for (const bool resposta : respostas)
            prompt->responderPergunta(resposta);
        QCOMPARE(mensagemDe([&] { janela->Excluir(); }), mensagem);
        QCOMPARE(prompt->interacoes.size(), caixas);
        QCOMPARE(prompt->interacoes[0].texto, QStringLiteral("Deseja EXCLUIR o registro selecionado?"));
        // In every case the order row is still in the table and still loaded.
        QCOMPARE(escalar(QStringLiteral("select count(*) from tbSaida where cdSaida = %1").arg(codigo)), qint64(1));
        QVERIFY(janela->Saida());
    }

    void excluirSaida()
    {
        TPromptDeTeste prompt;
        auto janela = janelaSaida();
        // Order 5013 is deleted for good; the slots that use it are declared, and so run, before
        // this one.
        janela->CarregarSaida(QStringLiteral("5013"));
        // Only the delete question needs an answer; the success box follows.
        prompt->responderPergunta(true);
        janela->Excluir();
        QCOMPARE(textos(*prompt), (QStringList{QStringLiteral("Deseja EXCLUIR o registro selecionado?"),
                                               QStringLiteral("Registro excluído com sucesso!")}));
        QCOMPARE(escalar(QStringLiteral("select count(*) from tbSaida where cdSaida = 5013")), qint64(0));
        // One history row records the deletion for user 1.
        QCOMPARE(escalar(QStringLiteral("select count(*) from tbHistorico where cdFuncao = 30 and cdRegistro = 5013 "
                                        "and Observacao = 'Excluída' and cdUsuario = 1")),
                 qint64(1));
        // After deleting, the window returns to its empty state, with only search offered.
        QVERIFY(!janela->Saida());
        QVERIFY(janela->edtCodigoSaida->text().isEmpty());
        QVERIFY(!janela->cdsItens->Aberto());
        QCOMPARE(janela->Atalhos(), TAtalhos{TAtalho::aPesquisar});
    }

    // ------------------------------------------------------------------
    // Cancelling a volume

    void cancelarVolumeSemPermissao()
    {
        TPromptDeTeste prompt;
        auto janela = janelaVolume(m_operador.get());
        // Volume 603 must still be at status 6 here; cancelarVolume changes it later.
        janela->CarregarVolume(QStringLiteral("603"));
        prompt->responderPergunta(false);
        QCOMPARE(mensagemDe([&] { janela->CancelarVolume(); }),
                 QStringLiteral("[TfrmRelatorioSaidaVolume] Operação cancelada!\rUsuário sem permissão."));
        QCOMPARE(prompt->interacoes.size(), 1);
        QCOMPARE(statusVolume(603), 6);
    }

    void cancelarVolumeNaoConfirmado()
    {
        TPromptDeTeste prompt;
        auto janela = janelaVolume();
        janela->CarregarVolume(QStringLiteral("603"));
        // Declining the only question leaves the volume as it was.
        prompt->responderPergunta(false);
        janela->CancelarVolume();
        QCOMPARE(prompt->interacoes.size(), 1);
        QCOMPARE(prompt->interacoes[0].texto, PerguntaCancelarVolume);
        QCOMPARE(prompt->interacoes[0].titulo, QStringLiteral("Cancelar"));
        QCOMPARE(prompt->interacoes[0].padrao, TPrompt::Padrao::Nao);
        QCOMPARE(statusVolume(603), 6);
    }

    void cancelarVolume_data()
    {
        QTest::addColumn<qint64>("volume");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("aviso");
        QTest::addColumn<QString>("erro");
        QTest::addColumn<int>("statusFinal");
        // the only volume of order 5003 in expedition puts the order there:
        // it counts as handed to the ERP
        QTest::newRow("em expedição") << qint64(3) << 7 << AvisoAreaEspera
                                      << "Operação não permitida!\r\nEste Volume não pode ser cancelado porque a "
                                         "Saída já foi integrada com o ERP."
                                      << 7;
        // Demo volume 6, in conference: origin warning, then cancelled to status 11.
        QTest::newRow("em conferência") << qint64(6) << 5 << AvisoOrigem << "" << 11;
        QTest::newRow("em separação") << qint64(603) << 3 << AvisoOrigem << "" << 11;
        // Printed and processed volumes are cancelled without any warning.
        QTest::newRow("impresso") << qint64(7) << 2 << ""
                                  << "" << 11;
        QTest::newRow("processado") << qint64(9) << 1 << ""
                                    << "" << 11;
        // order 6001 still has volume 601 conferred, so it is not integrated
        QTest::newRow("já cancelado") << qint64(607) << 11 << AvisoOrigem
                                      << "Operação não permitida!\r\nEste Volume não pode ser cancelado.\r\n\r\n"
                                         "Status Atual: Cancelado"
                                      << 11;
    }
    void cancelarVolume()
    {
        QFETCH(qint64, volume);
        QFETCH(int, status);
        QFETCH(QString, aviso);
        QFETCH(QString, erro);
        QFETCH(int, statusFinal);
        // The status is set directly before loading, so each row starts from its own state
        // whatever the demo value was.
        executar(
            QStringLiteral("update tbSaidaVolume set cdVolumeStatus = %1 where cdVolume = %2").arg(status).arg(volume));
        const qint64 saida =
            escalar(QStringLiteral("select cdSaida from tbSaidaVolume where cdVolume = %1").arg(volume));
        // ERP count before the attempt; a successful cancellation adds exactly one row.
        const qint64 integracoes = integracoesERP(saida);

        TPromptDeTeste prompt;
        auto janela = janelaVolume();
        janela->CarregarVolume(QString::number(volume));
        // One yes answers the cancel question; the warning is a message box, not a question, so it
        // needs no answer.
        prompt->responderPergunta(true);
        QCOMPARE(mensagemDe([&] { janela->CancelarVolume(); }), erro);

        // Expected boxes: the question, then the warning if any, then success only when there is
        // no error.
        QStringList esperadas{PerguntaCancelarVolume};
        if (!aviso.isEmpty())
            esperadas.append(aviso);
        if (erro.isEmpty())
            esperadas.append(SucessoCancelamento);
        QCOMPARE(textos(*prompt), esperadas);
        if (!aviso.isEmpty()) {
            QCOMPARE(prompt->interacoes[1].titulo, QStringLiteral("ATENÇÃO!!!"));
            QCOMPARE(prompt->interacoes[1].tipo, TPromptRoteirizado::Tipo::Mensagem);
        }
        // Refused volumes keep their status: 3 stays at 7 and 607 stays at 11.
        QCOMPARE(statusVolume(volume), statusFinal);
        QCOMPARE(integracoesERP(saida), integracoes + (erro.isEmpty() ? 1 : 0));
        if (erro.isEmpty()) {
            QCOMPARE(janela->edtStatus->text(), QStringLiteral("Cancelado"));
            QCOMPARE(janela->cdsHistorico->Texto(0, u"Observacao"), QStringLiteral("Cancelado"));
        }
    }

    // ------------------------------------------------------------------
    // The hand-over to the ERP fails after the cancellation was stored: the
    // window shows what was stored, then the message

    void cancelamentoGravadoSemIntegracao()
    {
        // With the integration table renamed, the ERP hand-over fails while the cancellation
        // itself is still written.
        executar(QStringLiteral("alter table tbSaidaIntegracaoERP rename to tbSaidaIntegracaoERPFora"));
        // The guard renames the table back on any exit, so later tests find it again.
        const auto religar = qScopeGuard(
            [] { executar(QStringLiteral("alter table tbSaidaIntegracaoERPFora rename to tbSaidaIntegracaoERP")); });
        TPromptDeTeste prompt;

        auto saida = janelaSaida();
        saida->CarregarSaida(QStringLiteral("6002"));
        // Both order questions are answered yes; 6002 has only volume 602, still at status 6.
        prompt->responderPergunta(true);
        prompt->responderPergunta(true);
        QVERIFY(
            mensagemDe([&] {
                saida->CancelarSaida();
            }).startsWith(QStringLiteral("[TSaida] A Saída 6002 foi cancelada, mas a integração com o ERP falhou: ")));
        // The cancellation is stored even though the hand-over failed, and the window shows the
        // stored state.
        QCOMPARE(statusVolume(602), 11);
        QCOMPARE(saida->edtStatus->text(), QStringLiteral("Cancelada"));
        QCOMPARE(saida->cdsVolumes->Texto(0, u"nmVolumeStatus"), QStringLiteral("Cancelado"));

        auto volume = janelaVolume();
        volume->CarregarVolume(QStringLiteral("605"));
        // One yes for the volume question; volume 605 has status 1, which shows no warning.
        prompt->responderPergunta(true);
        QVERIFY(mensagemDe([&] { volume->CancelarVolume(); })
                    .startsWith(QStringLiteral("[TSaidaVolume] O Volume 605 foi cancelado, mas a integração com o ERP "
                                               "falhou: ")));
        QCOMPARE(statusVolume(605), 11);
        QCOMPARE(volume->edtStatus->text(), QStringLiteral("Cancelado"));
        // Neither cancellation showed the success box.
        QVERIFY(!prompt->mensagens().contains(SucessoCancelamento));
    }

    // ------------------------------------------------------------------
    // Both windows filled, as the operator sees them

    void telas()
    {
        // Images are saved only when the environment variable names a folder; otherwise each grab
        // is only checked for being non-null.
        const QString pasta = qEnvironmentVariable("KESTRA_TELAS");
        const auto capturar = [&pasta](QWidget &janela, const QString &nome) {
            const QPixmap imagem = janela.grab();
            QVERIFY(!imagem.isNull());
            if (!pasta.isEmpty())
                QVERIFY(imagem.save(QDir(pasta).filePath(nome)));
        };
        auto saida = janelaSaida();
        saida->resize(1000, 620);
        // Order 6001 shows every item colour and both volumes.
        saida->CarregarSaida(QStringLiteral("6001"));
        saida->show();
        QVERIFY(QTest::qWaitForWindowExposed(saida.get()));
        capturar(*saida, QStringLiteral("relatorio_saida.png"));
        saida->pgcSaida->setCurrentWidget(saida->tbsVolumes);
        capturar(*saida, QStringLiteral("relatorio_saida_volumes.png"));

        auto volume = janelaVolume();
        volume->resize(1000, 620);
        // Loaded by label code: the first volume of order 5010.
        volume->CarregarVolume(QStringLiteral("5010.1"));
        volume->show();
        QVERIFY(QTest::qWaitForWindowExposed(volume.get()));
        capturar(*volume, QStringLiteral("relatorio_volume.png"));
        volume->pgcVolume->setCurrentWidget(volume->tbsHistorico);
        capturar(*volume, QStringLiteral("relatorio_volume_historico.png"));
        volume->pgcVolume->setCurrentWidget(volume->tbsExpedicao);
        capturar(*volume, QStringLiteral("relatorio_volume_expedicao.png"));
    }
};

// QTEST_MAIN creates the application object the widgets need, then runs the private slots in
// declaration order.
QTEST_MAIN(TstDbRelatorios)
#include "tst_db_relatorios.moc"
