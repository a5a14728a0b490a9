/*
 * Drives the label reprint window against a fresh demo database for each test. It checks the
 * window's first list, the errors for an unknown workstation or an empty selection, and what
 * printing produces. Before each test, init opens the database session and loads user 1; cleanup
 * releases them in reverse order. Tests change the data through ExecuteSql, build a printer aimed
 * at a local TCP port or a file, open the window through abrir, tick orders and call Imprimir.
 * They then compare what arrived with the bytes etiquetasEsperadas builds from the same printer,
 * or count the pages of the PDF files the report path writes into a temporary folder.
 */
#include "TesteApoio.h"
#include "uDmPrincipal.h"
#include "uErro.h"
#include "uFrmAguarde.h"
#include "uFrmRelatorioZurazEdidivuImprimirEtiquetas.h"
#include "uFrmVisualizarEtiquetas.h"
#include "uModeloPacote.h"
#include "uModulosDados.h"
#include "uTEtiquetaCaixaFracionada.h"
#include "uTImpressora.h"
#include "uTUsuario.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Prefix the window puts in front of its own error messages; expected texts are built by
// prepending it, while messages raised by TImpressora carry their own prefix instead.
const QString Janela = QStringLiteral("[TfrmRelatorioZurazEdidivuImprimirEtiquetas] ");

// What the label of one volume carries.
struct TVolumeEsperado
{
    // Fields follow the order of the brace initialisers in imprimeEtiquetasNaOrdem_data: order
    // code, order date, route, client, volume number within the order, and volume code.
    qint64 saida;
    QDate data;
    int rota;
    int cliente;
    int numero;
    qint64 volume;
};

} // namespace

// Lets a QList<TVolumeEsperado> travel through QTest data columns; initTestCase also registers it
// at run time before any data function runs.
Q_DECLARE_METATYPE(QList<TVolumeEsperado>)

// The label reprint window offscreen on the demo data: workstation 1 carries
// this computer's name and its last round is order 5010 (client 103, route 2,
// volumes 11 and 12).
class TstDbEtiquetasJanela : public QObject
{
    Q_OBJECT

    std::unique_ptr<TSessaoBanco> m_sessao;
    // Created after the session in init and reset before it in cleanup, the reverse of creation
    // order.
    std::unique_ptr<TUsuario> m_usuario;
    // One folder for the whole test object, so a file such as etiqueta.txt written by one test may
    // still be there for the next; the tests that read it back rewrite it first.
    QTemporaryDir m_pasta;

    static TdmPrincipal &principal() { return dm<TdmPrincipal>(); }

    // A null printer serves tests that never reach a label; the computer name defaults to this
    // machine's, which demo workstation 1 carries, so any other name makes the workstation
    // unknown.
    TContextoLogin contexto(TImpressora *impressora, const QString &computador = NomeComputador())
    {
        TContextoLogin c;
        c.usuario = m_usuario.get();
        c.impressora = impressora;
        c.nomeComputador = computador;
        c.pasta = Ambiente::PastaPrograma();
        return c;
    }

    // ValidarEstacao is what fills cdsSaidas with the workstation's last round, so a window from
    // abrir is ready to tick and print; estacaoNaoCadastrada calls it itself to capture its error.
    static std::unique_ptr<TfrmRelatorioZurazEdidivuImprimirEtiquetas> abrir(const TContextoLogin &c)
    {
        std::unique_ptr<TfrmRelatorioZurazEdidivuImprimirEtiquetas> janela =
            CriarJanela<TfrmRelatorioZurazEdidivuImprimirEtiquetas>(c);
        janela->ValidarEstacao();
        return janela;
    }

    // Sets Ativo on every row whose cdSaida matches, so 1 ticks and 0 unticks that order; an order
    // not in the list leaves it untouched.
    static void marcar(TfrmRelatorioZurazEdidivuImprimirEtiquetas &janela, qint64 saida, int valor)
    {
        TModeloPacote &lista = *janela.cdsSaidas;
        for (int linha = 0; linha < lista.QuantidadeLinhas(); ++linha) {
            if (lista.Valor(linha, u"cdSaida").toLongLong() == saida)
                lista.DefinirValor(linha, u"Ativo", valor);
        }
    }

    // An update only, so a parameter name with no row in tbParametro changes nothing; the list
    // binds value to :p1 and name to :p2.
    static void definirParametro(const QString &nome, const QString &valor)
    {
        principal().ExecuteSql(QStringLiteral("update tbParametro set vlParametro = :p1 where nmParametro = :p2"),
                               {valor, nome});
    }

    // The bytes the labels of these volumes make, built here from the values
    // the demo data holds.
    static QByteArray etiquetasEsperadas(const TImpressora &impressora, const QList<TVolumeEsperado> &volumes)
    {
        // Labels are concatenated in list order, so the expected volumes must be listed in the
        // order the window prints them; each label is given the fixed time 7:30 on its date, and
        // the constructor's callable supplies a fixed text line.
        QByteArray dados;
        for (const TVolumeEsperado &v : volumes) {
            TEtiquetaCaixaFracionada etiqueta([] { return QStringLiteral("CD KESTRA 01"); });
            etiqueta.SetCodigoSaida(v.saida);
            etiqueta.SetDataSaida(QDateTime(v.data, QTime(7, 30)));
            etiqueta.SetCodigoRota(v.rota);
            etiqueta.SetCodigoCliente(v.cliente);
            etiqueta.SetNumeroVolume(v.numero);
            etiqueta.SetCodigoVolume(v.volume);
            // Built by the very printer under test, so the expected bytes follow whichever model
            // the data row chose.
            dados += impressora.DadosEtiqueta(etiqueta);
        }
        return dados;
    }

    // Everything the stand-in printer received, connection after connection.
    static QByteArray recebido(QTcpServer &servidor, int etiquetas)
    {
        // Accepts one connection per expected label, each within 5 seconds, and returns what it
        // has so far when none comes; a missing label therefore shows up as a shorter byte array
        // in the comparison instead of a hang.
        QByteArray dados;
        for (int conexao = 0; conexao < etiquetas; ++conexao) {
            if (!servidor.hasPendingConnections() && !servidor.waitForNewConnection(5000))
                return dados;
            std::unique_ptr<QTcpSocket> socket(servidor.nextPendingConnection());
            // Empty body: each waitForReadyRead buffers what arrived, and the loop ends when the
            // printer side closes or stays silent for 5 seconds, after which readAll takes
            // everything buffered.
            while (socket->state() == QAbstractSocket::ConnectedState && socket->waitForReadyRead(5000))
                ;
            dados += socket->readAll();
        }
        return dados;
    }

    static int paginasPdf(const QString &arquivo)
    {
        QFile pdf(arquivo);
        // -1 for an unreadable or missing file, which can never equal the expected page count of
        // 1.
        if (!pdf.open(QIODevice::ReadOnly))
            return -1;
        const QByteArray conteudo = pdf.readAll();
        // Page objects, not the page tree ("/Type /Pages").
        return int(conteudo.count("/Type /Page\n") + conteudo.count("/Type /Page ") + conteudo.count("/Type /Page>")
                   + conteudo.count("/Type /Page/"));
    }

private slots:
    void initTestCase()
    {
        // Runtime registration that pairs with Q_DECLARE_METATYPE; the temporary folder's validity
        // is checked once, since every file-port test writes into it.
        qRegisterMetaType<QList<TVolumeEsperado>>();
        QVERIFY(m_pasta.isValid());
    }

    void init()
    {
        // A new demo database per test, so rows inserted or deleted by one test never reach the
        // next.
        m_sessao = std::make_unique<TSessaoBanco>(TBancoTeste::Conteudo::Demo);
        m_usuario = TUsuario::PegarUsuario(1);
    }
    void cleanup()
    {
        m_usuario.reset();
        m_sessao.reset();
    }

    // With no rows added to tbEstacaoUltimaSeparacao, the round holds only order 5010, so the list
    // has exactly one row; the number field shows "01" and cannot be edited, and printing is the
    // only shortcut.
    void abreComAUltimaRodada()
    {
        const auto janela = abrir(contexto(nullptr));
        QCOMPARE(janela->windowTitle(), QStringLiteral("Cross Docking - Imprimir Etiqueta"));
        QCOMPARE(janela->edtNumero->text(), QStringLiteral("01"));
        QVERIFY(!janela->edtNumero->isEnabled());
        QCOMPARE(janela->Atalhos(), TAtalhos{TAtalho::aImprimir});
        const TModeloPacote &lista = *janela->cdsSaidas;
        QCOMPARE(lista.QuantidadeLinhas(), 1);
        QCOMPARE(lista.Valor(0, u"cdSaida").toLongLong(), Q_INT64_C(5010));
        QCOMPARE(lista.Texto(0, u"dtSaida"), QStringLiteral("27/02/26"));
        QCOMPARE(lista.CamposVisiveis(),
                 QStringList({QStringLiteral("Ativo"), QStringLiteral("cdCliente"), QStringLiteral("nmCliente"),
                              QStringLiteral("cdSaida"), QStringLiteral("dtSaida")}));
        QStringList titulos;
        for (int coluna = 0; coluna < lista.columnCount(); ++coluna)
            titulos << lista.headerData(coluna, Qt::Horizontal).toString();
        QCOMPARE(titulos, QStringList({QStringLiteral("."), QStringLiteral("Cód. Cliente"), QStringLiteral("Cliente"),
                                       QStringLiteral("Saída"), QStringLiteral("Data")}));
        // Column 2 is the client name column of the five visible fields.
        QCOMPARE(janela->dbgSaidas->columnWidth(2), 240);
    }

    void estacaoNaoCadastrada()
    {
        // Built without abrir so that ValidarEstacao runs inside mensagemDe; the comparison uses
        // startsWith because the message ends with this machine's IP address, and the list must
        // stay empty after the failure.
        std::unique_ptr<TfrmRelatorioZurazEdidivuImprimirEtiquetas> janela =
            CriarJanela<TfrmRelatorioZurazEdidivuImprimirEtiquetas>(
                contexto(nullptr, QStringLiteral("DOCA-SEM-CADASTRO")));
        const QString mensagem = mensagemDe([&] { janela->ValidarEstacao(); });
        QVERIFY2(mensagem.startsWith(Janela
                                     + QStringLiteral("[TEstacao] Estação não cadastrada!\rCadastre esta "
                                                      "Estação antes de acessar os recursos do sistema.\r\n\r\n"
                                                      "Nome: DOCA-SEM-CADASTRO\r\nEndereço IP: ")),
                 qPrintable(mensagem));
        QVERIFY(janela->cdsSaidas->Vazio());
    }

    void nadaMarcado()
    {
        // The prompt records every message box, so an empty interaction list proves the error went
        // out only through the raised message.
        TPromptDeTeste prompt;
        const auto janela = abrir(contexto(nullptr));
        QCOMPARE(mensagemDe([&] { janela->Imprimir(); }),
                 Janela + QStringLiteral("Operação inválida!\r\nNenhuma Saída foi selecionada para impressão."));
        QVERIFY(prompt->interacoes.isEmpty());
        // The list shows every order again.
        QCOMPARE(janela->cdsSaidas->QuantidadeLinhas(), 1);
        QVERIFY(!janela->cdsSaidas->Filtrado());
    }

    // Orders by client then order, volumes by code; cancelled volumes and an
    // order that has only cancelled ones print nothing; an unticked order
    // is left out.
    void imprimeEtiquetasNaOrdem_data()
    {
        QTest::addColumn<int>("modelo");
        QTest::addColumn<QList<TVolumeEsperado>>("volumes");
        const QList<TVolumeEsperado> volumes{{5004, {2026, 3, 2}, 1, 101, 1, 4},
                                             {5004, {2026, 3, 2}, 1, 101, 2, 5},
                                             {5010, {2026, 2, 27}, 2, 103, 1, 11},
                                             {5010, {2026, 2, 27}, 2, 103, 2, 12}};
        QTest::newRow("Datamax") << int(imDataMax) << volumes;
        QTest::newRow("EPL2") << int(imZebraEPL2) << volumes;
        QTest::newRow("ZPL II") << int(imZebraZPL2) << volumes;
    }
    // Orders 5009, 5004 and 5001 join workstation 1's round, and cancelled volume 30 (status 11)
    // joins 5010, so the list shows four orders with 5001 first. Ticking all and then unticking
    // 5001 leaves 5004, 5009 and 5010, of which 5009 has only cancelled volumes: four labels, 4,
    // 5, 11 and 12.
    void imprimeEtiquetasNaOrdem()
    {
        QFETCH(int, modelo);
        QFETCH(QList<TVolumeEsperado>, volumes);
        principal().ExecuteSql(
            QStringLiteral("insert into tbEstacaoUltimaSeparacao (cdEstacao, cdSaida) values (1, 5009)"));
        principal().ExecuteSql(
            QStringLiteral("insert into tbEstacaoUltimaSeparacao (cdEstacao, cdSaida) values (1, 5004)"));
        principal().ExecuteSql(
            QStringLiteral("insert into tbEstacaoUltimaSeparacao (cdEstacao, cdSaida) values (1, 5001)"));
        principal().ExecuteSql(QStringLiteral("insert into tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, "
                                              "cdVolumeStatus, cdCaixa) values (30, 5010, 3, 2, 11, null)"));
        QTcpServer servidor;
        QVERIFY(servidor.listen(QHostAddress::LocalHost));
        // Address is host:port of the local server, so each label the printer sends becomes a
        // connection the server queues.
        TImpressora impressora(TImpressoraModelo(modelo), QStringLiteral("127.0.0.1:%1").arg(servidor.serverPort()));
        int pausas = 0;
        bool aguardeEmCadaPausa = true;
        // Called once per label; it counts the calls and notes whether the wait window was open at
        // every one of them.
        impressora.DefinirPausa([&](int) {
            ++pausas;
            aguardeEmCadaPausa = aguardeEmCadaPausa && AguardeAtual();
        });

        TPromptDeTeste prompt;
        const auto janela = abrir(contexto(&impressora));
        QCOMPARE(janela->cdsSaidas->QuantidadeLinhas(), 4);
        QCOMPARE(janela->cdsSaidas->Valor(0, u"cdSaida").toLongLong(), Q_INT64_C(5001));
        janela->chkTodos->click();
        marcar(*janela, 5001, 0);
        janela->Imprimir();

        // One pause per printed label: 4 for the four expected volumes.
        QCOMPARE(pausas, volumes.size());
        QVERIFY(aguardeEmCadaPausa);
        QVERIFY(!AguardeAtual()); // closed before the success box
        // The connections are already queued when Imprimir returns; after reading four, a fifth
        // must not appear within 100 ms.
        QCOMPARE(recebido(servidor, int(volumes.size())), etiquetasEsperadas(impressora, volumes));
        QVERIFY(!servidor.waitForNewConnection(100));
        QCOMPARE(prompt->mensagens(), QStringList{QStringLiteral("Impressão realizada com sucesso!")});
        QCOMPARE(prompt->interacoes.constFirst().titulo, QStringLiteral("Sucesso"));
        QCOMPARE(int(prompt->interacoes.constFirst().icone), int(TPrompt::Icone::Informacao));
        QVERIFY(!janela->cdsSaidas->Filtrado());
        QCOMPARE(janela->cdsSaidas->QuantidadeLinhas(), 4);
    }

    // A hidden client prints as client 0 on its real route; a client without
    // a route prints route 0.
    void clienteOcultoOuSemRota_data()
    {
        QTest::addColumn<bool>("oculto");
        QTest::addColumn<bool>("semRota");
        QTest::addColumn<int>("cliente");
        QTest::addColumn<int>("rota");
        QTest::newRow("visível") << false << false << 103 << 2;
        QTest::newRow("oculto") << true << false << 0 << 2;
        QTest::newRow("sem rota") << false << true << 103 << 0;
        QTest::newRow("oculto e sem rota") << true << true << 0 << 0;
    }
    // A "0" in saiExibirDadosCliente hides the client, and nulling client 103's route removes it;
    // only order 5010 is listed, so volumes 11 and 12 print. For the "oculto" row the expected
    // label reads client 0 on route 2.
    void clienteOcultoOuSemRota()
    {
        QFETCH(bool, oculto);
        QFETCH(bool, semRota);
        QFETCH(int, cliente);
        QFETCH(int, rota);
        if (oculto)
            definirParametro(QStringLiteral("saiExibirDadosCliente"), QStringLiteral("0"));
        if (semRota)
            principal().ExecuteSql(QStringLiteral("update tbCliente set cdRota = null where cdCliente = 103"));
        const QString arquivo = m_pasta.filePath(QStringLiteral("etiqueta.txt"));
        TImpressora impressora(imZebraZPL2, arquivo);
        // An empty pause keeps the two labels from waiting between them.
        impressora.DefinirPausa([](int) {});
        TPromptDeTeste prompt;
        const auto janela = abrir(contexto(&impressora));
        janela->chkTodos->click();
        janela->Imprimir();
        QCOMPARE(prompt->mensagens(), QStringList{QStringLiteral("Impressão realizada com sucesso!")});
        // A file port keeps the last label: volume 12.
        QFile porta(arquivo);
        QVERIFY(porta.open(QIODevice::ReadOnly));
        QCOMPARE(porta.readAll(), etiquetasEsperadas(impressora, {{5010, {2026, 2, 27}, rota, cliente, 2, 12}}));
    }

    void falhaDaImpressoraParaNaEtiqueta()
    {
        // The file sits in a folder that does not exist, so writing the first label fails; the
        // pause callback fails the test if printing goes on to pause after that failure.
        TImpressora impressora(imZebraEPL2, m_pasta.filePath(QStringLiteral("nao-existe/etiqueta.txt")));
        impressora.DefinirPausa([](int) { QFAIL("nenhuma pausa depois de uma falha"); });
        TPromptDeTeste prompt;
        const auto janela = abrir(contexto(&impressora));
        janela->chkTodos->click();
        QCOMPARE(mensagemDe([&] { janela->Imprimir(); }),
                 QStringLiteral("[TImpressora] Falha ao imprimir etiqueta!\rVerifique as configurações da estação "
                                "em:\r\rConfigurar \\ Estação"));
        QVERIFY(prompt->interacoes.isEmpty());
        QVERIFY(!janela->cdsSaidas->Filtrado());
        QVERIFY(!AguardeAtual()); // the error box must not sit behind the wait window
        // After the error the window is usable again and no longer filtered, and the wait window
        // is gone.
        QVERIFY(janela->isEnabled());
    }

    void relatorioUmaPaginaPorVolume_data()
    {
        QTest::addColumn<QString>("tipo");
        // All three values, the lowercase one included, send volumes to the report instead of the
        // printer.
        QTest::newRow("outro valor") << "Relatorio";
        QTest::newRow("vazio") << "";
        QTest::newRow("etiqueta em minúsculas") << "etiqueta";
    }
    void relatorioUmaPaginaPorVolume()
    {
        QFETCH(QString, tipo);
        definirParametro(QStringLiteral("saiTipoIdentificacaoVolume"), tipo);
        principal().ExecuteSql(
            QStringLiteral("insert into tbEstacaoUltimaSeparacao (cdEstacao, cdSaida) values (1, 5004)"));
        principal().ExecuteSql(
            QStringLiteral("insert into tbEstacaoUltimaSeparacao (cdEstacao, cdSaida) values (1, 5009)"));
        // No label may be sent: this port would fail.
        TImpressora impressora(imZebraEPL2, m_pasta.filePath(QStringLiteral("nao-existe/etiqueta.txt")));
        TPromptDeTeste prompt;
        const auto janela = abrir(contexto(&impressora));
        QTemporaryDir pasta;
        // A base name: each volume becomes its own file named with a hyphen and the volume code,
        // and a name sort puts "11" and "12" before "4".
        janela->DefinirArquivoPdf(pasta.filePath(QStringLiteral("identificacao.pdf")));
        janela->chkTodos->click();
        janela->Imprimir();
        QCOMPARE(prompt->mensagens(), QStringList{QStringLiteral("Impressão realizada com sucesso!")});
        // Volumes 4, 5, 11 and 12, each a job of its own; 5009 has only a
        // cancelled one.
        QCOMPARE(QDir(pasta.path()).entryList(QDir::Files, QDir::Name),
                 QStringList({QStringLiteral("identificacao-11.pdf"), QStringLiteral("identificacao-12.pdf"),
                              QStringLiteral("identificacao-4.pdf"), QStringLiteral("identificacao-5.pdf")}));
        for (const int volume : {4, 5, 11, 12})
            QCOMPARE(paginasPdf(pasta.filePath(QStringLiteral("identificacao-%1.pdf").arg(volume))), 1);
    }

    // A run that stops part-way keeps the pages it printed before: orders
    // 5004 (volumes 4, 5) and 5010 (volumes 11, 12), in that order.
    void relatorioInterrompidoGuardaOQueImprimiu_data()
    {
        QTest::addColumn<QString>("falha");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QStringList>("impressos");
        QTest::newRow("saída que não existe mais")
            << "saida 5010" << QStringLiteral("Código da Saída(5010) não encontrado!")
            << QStringList{QStringLiteral("identificacao-4.pdf"), QStringLiteral("identificacao-5.pdf")};
        QTest::newRow("página que não imprime")
            << "pagina 5"
            << QStringLiteral("Não foi possível iniciar a impressão do relatório \"IdentificacaoVolume\".")
            << QStringList{QStringLiteral("identificacao-4.pdf")};
    }
    // Only order 5004 joins the round, so 5004 prints before 5010. Deleting 5010 after the list
    // was read makes that order fail; a folder named for a volume's file makes that page fail, so
    // "pagina 5" stops after volume 4. entryList with QDir::Files leaves out that folder.
    void relatorioInterrompidoGuardaOQueImprimiu()
    {
        QFETCH(QString, falha);
        QFETCH(QString, mensagem);
        QFETCH(QStringList, impressos);
        definirParametro(QStringLiteral("saiTipoIdentificacaoVolume"), QStringLiteral("Relatorio"));
        principal().ExecuteSql(
            QStringLiteral("insert into tbEstacaoUltimaSeparacao (cdEstacao, cdSaida) values (1, 5004)"));
        TPromptDeTeste prompt;
        const auto janela = abrir(contexto(nullptr));
        QTemporaryDir pasta;
        janela->DefinirArquivoPdf(pasta.filePath(QStringLiteral("identificacao.pdf")));
        janela->chkTodos->click();
        // The first word picks the kind of failure; the second is the order code or the volume
        // code.
        const QStringList partes = falha.split(u' ');
        if (partes[0] == u"saida") // deleted by another module after the list was read
            principal().ExecuteSql(QStringLiteral("delete from tbSaida where cdSaida = :p"), {partes[1].toLongLong()});
        else // a folder where the page's file should go
            QVERIFY(QDir(pasta.path()).mkdir(QStringLiteral("identificacao-%1.pdf").arg(partes[1])));
        QCOMPARE(mensagemDe([&] { janela->Imprimir(); }), mensagem);
        QVERIFY(prompt->interacoes.isEmpty()); // no success box
        const QStringList arquivos = QDir(pasta.path()).entryList(QDir::Files, QDir::Name);
        QCOMPARE(arquivos, impressos);
        for (const QString &arquivo : impressos)
            QCOMPARE(paginasPdf(pasta.filePath(arquivo)), 1);
        QVERIFY(!janela->cdsSaidas->Filtrado());
        QVERIFY(!AguardeAtual());
    }

    // Screenshots of the window and of the label preview, for a person to look at.
    void visualizacao()
    {
        // Only 5004 is added to the round; calling CriarVisualizacao with nothing ticked raises
        // the same message as printing does.
        TImpressora impressora(imZebraZPL2, m_pasta.filePath(QStringLiteral("etiqueta.txt")));
        principal().ExecuteSql(
            QStringLiteral("insert into tbEstacaoUltimaSeparacao (cdEstacao, cdSaida) values (1, 5004)"));
        const auto janela = abrir(contexto(&impressora));
        QCOMPARE(mensagemDe([&] { janela->CriarVisualizacao(); }),
                 Janela + QStringLiteral("Operação inválida!\r\nNenhuma Saída foi selecionada para impressão."));
        marcar(*janela, 5010, 1);
        janela->show();
        janela->grab().save(QStringLiteral("/tmp/etiquetas.png"));
        const std::unique_ptr<TfrmVisualizarEtiquetas> previa = janela->CriarVisualizacao();
        // Ticking 5010 alone yields its two volumes, 11 and 12.
        QCOMPARE(previa->QuantidadeEtiquetas(), 2);
        QCOMPARE(previa->windowTitle(), QStringLiteral("Visualizar Etiquetas"));
        previa->resize(560, 900);
        previa->show();
        previa->grab().save(QStringLiteral("/tmp/etiquetas_preview.png"));
        QVERIFY(!janela->cdsSaidas->Filtrado());
    }
};

QTEST_MAIN(TstDbEtiquetasJanela)
#include "tst_db_etiquetas_janela.moc"
