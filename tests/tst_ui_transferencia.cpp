// The transfer window against a stand-in bus on the loopback address: what a
// consultation shows, how each failure is reported, the confirmation, and the
// window staying put while a request runs.

#include "ServidorBarramentoFalso.h"
#include "TesteApoio.h"

#include "uAmbiente.h"
#include "uFrmLoginZurazEdidivu.h"
#include "uFrmZurazEdidivuTransferencia.h"
#include "uLoggerSingleton.h"
#include "uModeloPacote.h"
#include "uPrompt.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

// Registers Resposta with Qt's metatype system so that falhaNaConsulta_data can use it as a QTest
// data column and falhaNaConsulta can read it back with QFETCH.
Q_DECLARE_METATYPE(ServidorBarramentoFalso::Resposta)

namespace {

// Path of the consultation request. Tests program its reply with m_bus->responder and compare it
// with the start line of the first request.
const QByteArray CaminhoConsulta = "/soa/esb/kestra/crossDock/listaRessuprimento";
// Path of the confirmation request. It is checked against the start line of the second request
// once a consultation has run.
const QByteArray CaminhoConfirmacao = "/soa/esb/kestra/crossDock";
// Text the window puts before its error and validation messages; the expected messages are built
// from it.
const QString Prefixo = QStringLiteral("[TFrmZurazEdidivuTransferencia] ");

using Janela = TFrmZurazEdidivuTransferencia;
using Interacao = TPromptRoteirizado::Interacao;

// Builds one replenishment record as JSON, with filial filling CdFilial, destCdFilial and the
// store name. For example, item(700102, 15, 1) gives cdCtr 700102, CdFilial 15, Crossdock 1 and
// destNome "Loja 15". A Crossdock of 1 shows as "Processado" in the grid.
QByteArray item(qint64 cdCtr, qint64 filial, int crossdock)
{
    return QStringLiteral(R"({"cdCtr":%1,"CdFilial":%2,"Crossdock":%3,"destCdFilial":%2,"destNome":"Loja %2"})")
        .arg(cdCtr)
        .arg(filial)
        .arg(crossdock)
        .toUtf8();
}

// Puts the items into the consultation reply together with a fixed list of two natures, 510 and
// 520, which become the combo texts "510 TRANSFERENCIA CROSS DOCKING" and "520 ENTRE DEPOSITOS".
// An empty itens gives an empty ressuprimento array, as minutaVazia uses.
QByteArray respostaConsulta(const QList<QByteArray> &itens)
{
    return "{\"ressuprimento\":" + ServidorBarramentoFalso::ListaJson(itens) + ",\"NaturezaMovimentacao\":"
           + ServidorBarramentoFalso::ListaJson({R"({"CdMovOp":510,"DsMovOp":"TRANSFERENCIA CROSS DOCKING"})",
                                                 R"({"CdMovOp":520,"DsMovOp":"ENTRE DEPOSITOS"})"})
           + "}";
}

// Three-row reply in which only the middle item, 700102, is processed, so the counters read 3
// total, 1 processed and 2 available.
QByteArray respostaTresItens()
{
    return respostaConsulta({item(700101, 12, 0), item(700102, 15, 1), item(700103, 21, 0)});
}

// Builds a reply from a status and a body; every other field of Resposta keeps its default.
ServidorBarramentoFalso::Resposta resposta(int status, const QByteArray &corpo)
{
    ServidorBarramentoFalso::Resposta r;
    r.status = status;
    r.corpo = corpo;
    return r;
}

// Reads the horizontal header captions through the grid's model, in column order.
QStringList titulosDaGrade(const QTableView *grade)
{
    QStringList titulos;
    for (int i = 0; i < grade->model()->columnCount(); ++i)
        titulos << grade->model()->headerData(i, Qt::Horizontal).toString();
    return titulos;
}

// Turns each row into "Ressuprimento|Filial|ZurazEdidivu|Sel." so a whole row compares as one
// string. For example, item(700101, 12, 0) reads "700101|12||".
QStringList textosDaGrade(const TModeloPacote &cds)
{
    QStringList linhas;
    for (int i = 0; i < cds.QuantidadeLinhas(); ++i)
        linhas << cds.Texto(i, u"Ressuprimento") + u'|' + cds.Texto(i, u"Filial") + u'|' + cds.Texto(i, u"ZurazEdidivu")
                      + u'|' + cds.Texto(i, u"Sel.");
    return linhas;
}

// The three read-only counters, in the order total, processed, available.
QStringList contadores(const Janela &janela)
{
    return {janela.EdtQtde->text(), janela.EdtProc->text(), janela.EdtDisponivel->text()};
}

// Collects the combo texts in index order.
QStringList itensDoCombo(const QComboBox *combo)
{
    QStringList itens;
    for (int i = 0; i < combo->count(); ++i)
        itens << combo->itemText(i);
    return itens;
}

// The error box of the application, as the buttons show a failure.
bool mostrouErro(const TPromptRoteirizado &prompt, const QString &mensagem)
{
    // Exactly one interaction is required, so no box at all, or a second box, fails the check just
    // as a wrong text does.
    if (prompt.interacoes.size() != 1)
        return false;
    const Interacao &caixa = prompt.interacoes.constFirst();
    // All four must match: the message kind, the exact text, the application title and the error
    // icon.
    return caixa.tipo == TPromptRoteirizado::Tipo::Mensagem && caixa.texto == mensagem
           && caixa.titulo == Ambiente::TituloAplicacao && caixa.icone == TPrompt::Icone::Erro;
}

} // namespace

// Qt Test runs each private slot as a test, with init before it and cleanup after it, so every
// test gets a fresh bus server, prompt and ini file.
class TesteJanelaTransferencia : public QObject
{
    Q_OBJECT

private:
    // Serves as both the program folder and the current directory for the whole run.
    QTemporaryDir m_pasta;
    // Saved in initTestCase and restored in cleanupTestCase.
    QString m_diretorioAnterior;
    // Local HTTP server that replies per path and records each request.
    // janelaPresaDuranteRequisicao resets it early to end a request that is still waiting.
    std::unique_ptr<ServidorBarramentoFalso> m_bus;
    // Records what the window shows to the user. It is dereferenced as (*m_prompt)->interacoes to
    // reach the list of interactions.
    std::unique_ptr<TPromptDeTeste> m_prompt;
    // Reset first in cleanup, so the window goes away before the prompt and the server it talks
    // to.
    std::unique_ptr<Janela> m_janela;

    // The folder is the program folder set in initTestCase, where init writes KestraWMS.ini.
    static TContextoLogin contexto()
    {
        TContextoLogin c;
        c.nomeComputador = QStringLiteral("DOCA-TESTE");
        c.pasta = Ambiente::PastaPrograma();
        return c;
    }

    // Creates and shows a new window with CriarJanela, replacing any earlier one and skipping the
    // login dialog. The default user 17 appears as cdUsu in the request body.
    Janela &janela(int pUsuario = 17, const QString &pSenha = QStringLiteral("segredo"))
    {
        m_janela = CriarJanela<Janela>(contexto(), pUsuario, pSenha);
        m_janela->show();
        return *m_janela;
    }

    // Expected communication failure: the prefix, the server address in parentheses, a carriage
    // return, then the detail. For example, "Barramento em manutenção" gives
    // "...Servidor(<endereço>)\rBarramento em manutenção".
    QString erroComunicacao(const QString &detalhe) const
    {
        return Prefixo + QStringLiteral("Erro de Comunicação com o Servidor(") + m_bus->endereco() + u')' + u'\r'
               + detalhe;
    }

    // A consultation of three replenishments, one processed, with nothing shown to the user.
    void consultarTresItens(Janela &j)
    {
        // The reply is registered before the click. The click returns only after the reply is
        // handled, as the checks right after it rely on.
        m_bus->responder(CaminhoConsulta, resposta(200, respostaTresItens()));
        j.BtnConsultar->click();
        // In a void helper, a failing QVERIFY or QCOMPARE returns from the helper and marks the
        // running test as failed.
        QVERIFY((*m_prompt)->interacoes.isEmpty());
        QCOMPARE(j.CdsRetorno().QuantidadeLinhas(), 3);
        QVERIFY(j.BtnConfirmar->isEnabled());
    }

private slots:
    // Runs once before all tests. PastaPrograma gets a trailing slash, and logging goes to debug
    // level.
    void initTestCase()
    {
        QVERIFY(m_pasta.isValid());
        Ambiente::DefinirPastaPrograma(m_pasta.path() + u'/');
        TLoggerSingleton::ObterInstancia().SetLogLevel(llDebug);
        // The response file goes to the current directory.
        m_diretorioAnterior = QDir::currentPath();
        // Moves the current directory into the temporary folder, so the Minuta file checked in
        // consultaPreencheGradeEContadores is written there.
        QVERIFY(QDir::setCurrent(m_pasta.path()));
    }

    void cleanupTestCase() { QDir::setCurrent(m_diretorioAnterior); }

    // Before each test: starts a new listening server, then rewrites the ini with its address and
    // CodCd 33. telaInicial reads CodCd back as 33, and the confirmation sends it as
    // cdNovoDeposito.
    void init()
    {
        m_bus = std::make_unique<ServidorBarramentoFalso>();
        QVERIFY(m_bus->ouvir());
        QFile ini(m_pasta.filePath(QStringLiteral("KestraWMS.ini")));
        QVERIFY(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Truncate makes every test start from exactly this content; servidorFora overwrites it
        // with a different server.
        ini.write("[Log]\r\nLevel=DEBUG\r\n[ESTACAO]\r\nServerZurazedidivu=" + m_bus->endereco().toUtf8()
                  + "\r\nCodCd=33\r\n");
        ini.close();
        // A new prompt for each test, so interacoes starts empty.
        m_prompt = std::make_unique<TPromptDeTeste>();
    }

    void cleanup()
    {
        m_janela.reset();
        m_prompt.reset();
        m_bus.reset();
    }

    // The state before any request: the server field shows the bus address and is disabled, the
    // manifest code is fixed, and confirmation and the nature combo are disabled and empty.
    void telaInicial()
    {
        Janela &j = janela();
        QCOMPARE(j.windowTitle(), QStringLiteral("ZurazEdidivu - Transferência"));
        QCOMPARE(j.edtservidor->text(), m_bus->endereco());
        QVERIFY(!j.edtservidor->isEnabled());
        QCOMPARE(j.CodCd(), 33);
        QCOMPARE(j.EdtCdMinuta->text(), QStringLiteral("0000000000024"));
        QCOMPARE(j.BtnConsultar->text(), QStringLiteral("Consultar"));
        QCOMPARE(j.BtnConfirmar->text(), QStringLiteral("Confirmar ZurazEdidivu"));
        QVERIFY(!j.BtnConfirmar->isEnabled());
        QVERIFY(!j.CbNaturezaOper->isEnabled());
        QCOMPARE(j.CbNaturezaOper->count(), 0);
        // The counters stay empty, not "0", until a consultation has run.
        for (QLineEdit *campo : {j.EdtQtde, j.EdtProc, j.EdtDisponivel}) {
            QVERIFY(campo->isReadOnly());
            QVERIFY(campo->text().isEmpty());
        }
        QStringList legendas;
        // Collects every label text, so each caption is checked by presence rather than by
        // position.
        for (const QLabel *legenda : j.findChildren<QLabel *>())
            legendas << legenda->text();
        for (const QString legenda : {"Servidor", "Código da minuta", "Natureza da Movimentação", "Qtde Ressuprimento",
                                      "Processados", "Disponível"})
            QVERIFY2(legendas.contains(legenda), qPrintable(legenda));
        QCOMPARE(titulosDaGrade(j.DBGrid1), (QStringList{"Ressuprimento", "Filial", "ZurazEdidivu", "Sel."}));
        QCOMPARE(j.CdsRetorno().QuantidadeLinhas(), 0);
    }

    // What the bus receives from the window: the headers the workstations
    // have always sent, a Brazilian Portuguese language (never the "en" of a
    // machine without locale), and of the network layer's own only the
    // connection and compression headers.
    void cabecalhosRecebidosPeloBarramento()
    {
        // Both replies are set up before the two requests; consultarTresItens registers the same
        // consultation reply again.
        m_bus->responder(CaminhoConsulta, resposta(200, respostaTresItens()));
        m_bus->responder(CaminhoConfirmacao, resposta(200, "Transferência registrada."));
        Janela &j = janela();
        consultarTresItens(j);
        // Chooses a nature so the confirmation passes validation and becomes the second request.
        j.CbNaturezaOper->setCurrentIndex(0);
        j.BtnConfirmar->click();
        QCOMPARE(m_bus->requisicoes().size(), 2);
        for (const ServidorBarramentoFalso::Requisicao &requisicao : m_bus->requisicoes()) {
            QStringList nomes;
            // Header names are lower-cased and sorted, so the comparison ignores case and order.
            // The list must match exactly, so any extra or missing header fails.
            for (const auto &[nome, valor] : requisicao.cabecalhos)
                nomes << QString::fromLatin1(nome).toLower();
            nomes.sort();
            QCOMPARE(nomes, (QStringList{"accept", "accept-charset", "accept-encoding", "accept-language", "connection",
                                         "content-length", "content-type", "host", "user-agent"}));
            QCOMPARE(requisicao.cabecalho("Accept-Language"), QByteArray("pt-BR"));
            QCOMPARE(requisicao.cabecalho("Accept"),
                     QByteArray("application/json, text/plain; q=0.9, text/html;q=0.8,"));
            QCOMPARE(requisicao.cabecalho("Accept-Charset"), QByteArray("UTF-8, *;q=0.8"));
            QCOMPARE(requisicao.cabecalho("Content-Type"), QByteArray("application/json"));
            QCOMPARE(requisicao.cabecalho("User-Agent"),
                     QByteArray("Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
                                "Chrome/60.0.3112.90 Safari/537.36"));
        }
    }

    // Case one: one of three rows processed leaves 2 available and confirmation enabled. Case two:
    // every row processed leaves 0 available, with the combo and button disabled.
    void consultaPreencheGradeEContadores_data()
    {
        QTest::addColumn<QList<QByteArray>>("itens");
        QTest::addColumn<QStringList>("grade");
        QTest::addColumn<QStringList>("contadores");
        QTest::addColumn<bool>("podeConfirmar");
        QTest::newRow("um de três processado")
            << QList<QByteArray>{item(700101, 12, 0), item(700102, 15, 1), item(700103, 21, 0)}
            << QStringList{"700101|12||", "700102|15|Processado|", "700103|21||"} << QStringList{"3", "1", "2"} << true;
        QTest::newRow("todos processados")
            << QList<QByteArray>{item(1, 2, 1), item(3, 4, 1)} << QStringList{"1|2|Processado|", "3|4|Processado|"}
            << QStringList{"2", "2", "0"} << false;
    }
    void consultaPreencheGradeEContadores()
    {
        QFETCH(QList<QByteArray>, itens);
        QFETCH(bool, podeConfirmar);
        m_bus->responder(CaminhoConsulta, resposta(200, respostaConsulta(itens)));
        // Removes the file from the current (temporary) directory, so the later exists check
        // proves this run wrote it.
        QFile::remove(QStringLiteral("Minuta0000000000024.Txt"));

        Janela &j = janela();
        j.BtnConsultar->click();

        QVERIFY((*m_prompt)->interacoes.isEmpty());
        // QTEST compares against the named column of the current data row.
        QTEST(textosDaGrade(j.CdsRetorno()), "grade");
        QTEST(contadores(j), "contadores");
        QCOMPARE(itensDoCombo(j.CbNaturezaOper),
                 (QStringList{"510 TRANSFERENCIA CROSS DOCKING", "520 ENTRE DEPOSITOS"}));
        // The natures are loaded but none is selected, so the user must choose one before
        // confirming, as confirmacaoSemNatureza checks.
        QCOMPARE(j.CbNaturezaOper->currentIndex(), -1);
        QCOMPARE(j.CbNaturezaOper->isEnabled(), podeConfirmar);
        QCOMPARE(j.BtnConfirmar->isEnabled(), podeConfirmar);
        QVERIFY(j.isEnabled());

        QCOMPARE(m_bus->requisicoes().size(), 1);
        QCOMPARE(m_bus->requisicoes().at(0).linhaInicial, "POST " + CaminhoConsulta + " HTTP/1.1");
        // The body as the window writes it: unquoted keys, user 17 from janela(), and the password
        // upper-cased, since it was given in lower case.
        QCOMPARE(m_bus->requisicoes().at(0).corpo,
                 QByteArray(R"({cdBarraMinuta: "0000000000024", cdUsu:17,senhaUsu: "SEGREDO"})"));
        // The file name is "Minuta" plus the manifest code plus ".Txt".
        QVERIFY(QFile::exists(QStringLiteral("Minuta0000000000024.Txt")));
        // RetornoWeb holds the raw reply body as a single string.
        QCOMPARE(j.RetornoWeb(), QStringList{QString::fromUtf8(respostaConsulta(itens))});
    }

    // An empty list after a successful consultation shows an error box, clears rows and counters,
    // and empties and disables the nature combo.
    void minutaVazia()
    {
        Janela &j = janela();
        consultarTresItens(j);
        j.CbNaturezaOper->setCurrentIndex(0);

        // Replaces the reply for the same path, so the second consultation receives the empty
        // list.
        m_bus->responder(CaminhoConsulta, resposta(200, respostaConsulta({})));
        j.BtnConsultar->click();

        QVERIFY(mostrouErro(**m_prompt, Prefixo + QStringLiteral("Não há ressumprimento nesta minuta!!!")));
        QCOMPARE(j.CdsRetorno().QuantidadeLinhas(), 0);
        QCOMPARE(contadores(j), (QStringList{"0", "0", "0"}));
        QCOMPARE(j.CbNaturezaOper->count(), 0);
        QVERIFY(!j.CbNaturezaOper->isEnabled());
        QVERIFY(!j.BtnConfirmar->isEnabled());
    }

    // After a failed consultation nothing of the previous manifest is left to
    // confirm: the list is empty and confirmation is disabled.
    void falhaNaConsulta_data()
    {
        QTest::addColumn<ServidorBarramentoFalso::Resposta>("respostaServidor");
        QTest::addColumn<QString>("detalhe");
        QTest::addColumn<bool>("comPrefixo");
        QTest::addColumn<int>("naturezas"); // kept, disabled, when no answer came
        // An HTTP 500 becomes the communication error with the body as detail. An empty body
        // leaves nothing after the carriage return.
        QTest::newRow("HTTP 500 com texto") << resposta(500, "Falha interna no barramento")
                                            << QStringLiteral("Falha interna no barramento") << true << 2;
        QTest::newRow("HTTP 500 sem texto") << resposta(500, {}) << QString() << true << 2;
        // The reader's own errors reach the user as the reader raised them.
        QTest::newRow("resposta que não é objeto")
            << resposta(200, "minuta inexistente") << QStringLiteral("The input value is not a valid Object") << false
            << 0;
        // An object where an array is expected makes the reader fail; its message reaches the user
        // without the prefix.
        QTest::newRow("lista como array")
            << resposta(200, R"({"ressuprimento":[{"cdCtr":1,"CdFilial":2}]})")
            << QStringLiteral("Cannot set value for field FRessuprimento as it is expected to be an array instead of "
                              "TObjectList<TSaidaMinuta>")
            << false << 0;
    }
    void falhaNaConsulta()
    {
        QFETCH(ServidorBarramentoFalso::Resposta, respostaServidor);
        QFETCH(QString, detalhe);
        QFETCH(bool, comPrefixo);
        QFETCH(int, naturezas);
        Janela &j = janela();
        consultarTresItens(j);
        j.CbNaturezaOper->setCurrentIndex(0);

        m_bus->responder(CaminhoConsulta, respostaServidor);
        j.BtnConsultar->click();

        // comPrefixo chooses between the wrapped communication text and the reader's raw message;
        // either one then goes through TextoErroAplicacao.
        const QString mensagem = comPrefixo ? erroComunicacao(detalhe) : detalhe;
        // On failure, the message shown by the window is printed.
        QVERIFY2(mostrouErro(**m_prompt, TextoErroAplicacao(mensagem)),
                 qPrintable((*m_prompt)->interacoes.value(0).texto));
        QCOMPARE(j.CdsRetorno().QuantidadeLinhas(), 0);
        QCOMPARE(contadores(j), (QStringList{"0", "0", "0"}));
        QVERIFY(!j.BtnConfirmar->isEnabled());
        QVERIFY(!j.CbNaturezaOper->isEnabled());
        QVERIFY(j.isEnabled());

        // After an HTTP failure the two natures remain but none is selected; after a parse failure
        // the combo is emptied.
        QCOMPARE(j.CbNaturezaOper->count(), naturezas);
        QCOMPARE(j.CbNaturezaOper->currentIndex(), -1);

        // Even reached directly, the stale list is not sent.
        if (naturezas > 0) {
            (*m_prompt)->interacoes.clear();
            j.CbNaturezaOper->setEnabled(true);
            j.CbNaturezaOper->setCurrentIndex(0);
            j.BtnConfirmar->setEnabled(true);
            j.BtnConfirmar->click();
            QVERIFY(mostrouErro(
                **m_prompt,
                Prefixo + QStringLiteral("Operação inválida!\rNão há ressuprimento disponível para confirmar.")));
        }
        // Only the two consultations reach the bus; the forced confirmation sends nothing.
        QCOMPARE(m_bus->requisicoes().size(), 2);
    }

    void servidorFora()
    {
        // Takes a free loopback port and closes the listener when the block ends, so a connection
        // to that port is expected to be refused.
        quint16 porta = 0;
        {
            QTcpServer livre;
            QVERIFY(livre.listen(QHostAddress::LocalHost));
            porta = livre.serverPort();
        }
        const QString servidor = QStringLiteral("http://127.0.0.1:%1").arg(porta);
        QFile ini(m_pasta.filePath(QStringLiteral("KestraWMS.ini")));
        QVERIFY(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // This ini names only the server; CodCd is absent.
        ini.write("[ESTACAO]\r\nServerZurazedidivu=" + servidor.toUtf8() + "\r\n");
        ini.close();

        Janela &j = janela();
        j.BtnConsultar->click();
        // A refused connection is reported with the address and the refusal as its detail.
        QVERIFY(mostrouErro(**m_prompt, Prefixo + QStringLiteral("Erro de Comunicação com o Servidor(") + servidor
                                            + QStringLiteral(")\rConexão recusada pelo servidor.")));
        QVERIFY(!j.BtnConfirmar->isEnabled());
    }

    // The confirmation sends the rows not yet processed under the chosen
    // nature and shows the bus's answer as it came; the list stays.
    void confirmacaoMostraRespostaDoBarramento()
    {
        Janela &j = janela();
        consultarTresItens(j);
        ServidorBarramentoFalso::Resposta aceite = resposta(200, "Transferência registrada: 2 ressuprimentos.");
        // With a plain-text content type, the box is expected to show the body exactly as sent.
        aceite.tipoConteudo = "text/plain; charset=UTF-8";
        m_bus->responder(CaminhoConfirmacao, aceite);

        // Index 1 is nature 520, which appears as cdMovOp in every entry sent.
        j.CbNaturezaOper->setCurrentIndex(1);
        j.BtnConfirmar->click();

        QCOMPARE(m_bus->requisicoes().size(), 2);
        const ServidorBarramentoFalso::Requisicao &confirmacao = m_bus->requisicoes().at(1);
        QCOMPARE(confirmacao.linhaInicial, "POST " + CaminhoConfirmacao + " HTTP/1.1");
        // Only the unprocessed rows 700101 and 700103 are sent, each with its filial, plus
        // cdNovoDeposito 33 from the ini; 700102, with Crossdock 1, is left out. Spacing and
        // carriage returns are compared byte for byte.
        QCOMPARE(confirmacao.corpo,
                 QByteArray("{listaRessuprimento:  \r[ "
                            "\r {   \"cdCtr\": 700101,\r     \"cdFilial\": 12,\r     \"cdMovOp\": 520 }"
                            ", \r {   \"cdCtr\": 700103,\r     \"cdFilial\": 21,\r     \"cdMovOp\": 520 }"
                            " ], cdNovoDeposito:33}"));
        QCOMPARE((*m_prompt)->interacoes.size(), 1);
        const Interacao &caixa = (*m_prompt)->interacoes.constFirst();
        QCOMPARE(caixa.tipo, TPromptRoteirizado::Tipo::Mensagem);
        QCOMPARE(caixa.texto, QStringLiteral("Transferência registrada: 2 ressuprimentos."));
        // A success box carries no icon, unlike the error boxes.
        QCOMPARE(caixa.icone, TPrompt::Icone::Nenhum);
        // After a successful confirmation the list, counters and button are unchanged.
        QCOMPARE(j.CdsRetorno().QuantidadeLinhas(), 3);
        QCOMPARE(contadores(j), (QStringList{"3", "1", "2"}));
        QVERIFY(j.BtnConfirmar->isEnabled());
    }

    // Right after a consultation the nature index is -1, so the validation box appears and only
    // the consultation reached the bus.
    void confirmacaoSemNatureza()
    {
        Janela &j = janela();
        consultarTresItens(j);
        j.BtnConfirmar->click();
        QVERIFY(mostrouErro(**m_prompt, Prefixo + QStringLiteral("Informe a Natureza da Movimentação!")));
        QCOMPARE(m_bus->requisicoes().size(), 1);
    }

    // A 503 is reported as a communication error carrying the body. Unlike a failed consultation,
    // the list is kept and confirmation stays enabled.
    void falhaNaConfirmacao()
    {
        Janela &j = janela();
        consultarTresItens(j);
        m_bus->responder(CaminhoConfirmacao, resposta(503, "Barramento em manutenção"));
        j.CbNaturezaOper->setCurrentIndex(0);
        j.BtnConfirmar->click();
        QVERIFY(
            mostrouErro(**m_prompt, TextoErroAplicacao(erroComunicacao(QStringLiteral("Barramento em manutenção")))));
        QCOMPARE(j.CdsRetorno().QuantidadeLinhas(), 3);
        QVERIFY(j.BtnConfirmar->isEnabled());
    }

    // While the bus has not answered, the window is disabled, refuses to
    // close and starts nothing else; the previous list is already gone.
    void janelaPresaDuranteRequisicao()
    {
        Janela &j = janela();
        consultarTresItens(j);
        j.CbNaturezaOper->setCurrentIndex(0);
        // semResposta keeps the request waiting with no answer.
        ServidorBarramentoFalso::Resposta calado;
        calado.semResposta = true;
        m_bus->responder(CaminhoConsulta, calado);
        const QString servidor = m_bus->endereco();

        bool verificado = false;
        // The click does not return until the request ends, so the checks are queued beforehand. A
        // zero-delay timer fires once the event loop turns during the wait.
        QTimer::singleShot(0, &j, [&] {
            // Waits for the second request; the first one came from consultarTresItens.
            QVERIFY(QTest::qWaitFor([&] { return m_bus->requisicoes().size() == 2; }));
            QVERIFY(j.EmRequisicao());
            QVERIFY(!j.isEnabled());
            // isEnabledTo(&j) tests each control's own state, because disabling the whole window
            // alone already makes isEnabled false.
            QVERIFY(!j.BtnConfirmar->isEnabledTo(&j));
            QVERIFY(!j.CbNaturezaOper->isEnabledTo(&j));
            QCOMPARE(j.CdsRetorno().QuantidadeLinhas(), 0);

            // close, reject and Escape must each leave the window open while the request runs.
            QVERIFY(!j.close());
            j.reject();
            QTest::keyClick(&j, Qt::Key_Escape);
            QVERIFY(j.isVisible());

            // Calling the slots directly must start no new request. processEvents lets anything
            // queued be sent before the count is taken.
            j.Consultar();
            j.ConfirmarZurazEdidivu();
            QCoreApplication::processEvents();
            QCOMPARE(m_bus->requisicoes().size(), 2);
            verificado = true;
            // Closing the stand-in ends the waiting request.
            m_bus.reset();
        });
        j.BtnConsultar->click();

        // Shows that the timer's checks really ran during the click.
        QVERIFY(verificado);
        // The network layer may try the vanished server once more: whether it
        // reports the closed connection or the refused retry, it is the
        // communication failure.
        QCOMPARE((*m_prompt)->interacoes.size(), 1);
        // Only the part up to the carriage return is compared, because the detail depends on how
        // the connection ended.
        QVERIFY2(
            (*m_prompt)->interacoes.constFirst().texto.startsWith(
                Prefixo + QStringLiteral("Erro de Comunicação com o Servidor(") + servidor + QStringLiteral(")\r")),
            qPrintable((*m_prompt)->interacoes.constFirst().texto));
        QVERIFY(!j.EmRequisicao());
        QVERIFY(j.isEnabled());
        QVERIFY(!j.BtnConfirmar->isEnabled());
        // Closing succeeds again once no request is running.
        QVERIFY(j.close());
    }

    // The transfer login hands the window what was typed there.
    void loginEntregaUsuarioESenha_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<int>("pUsuario");
        QTest::newRow("código numérico") << QStringLiteral("42") << 42;
        // A code that is not a number becomes user 0.
        QTest::newRow("código que não é número") << QStringLiteral("abc") << 0;
    }
    void loginEntregaUsuarioESenha()
    {
        QFETCH(QString, codigo);
        QFETCH(int, pUsuario);
        m_bus->responder(CaminhoConsulta, resposta(200, respostaTresItens()));
        // CriarAposLogin blocks in the login dialog, so this timer finds the visible login window
        // among the top-level widgets and fills it in. The by-reference capture of codigo stays
        // valid while that call runs.
        QTimer::singleShot(0, this, [&] {
            for (QWidget *janela : QApplication::topLevelWidgets())
                if (auto *login = qobject_cast<TFrmLoginZurazEdidivu *>(janela); login && login->isVisible()) {
                    login->EdtUsuario->setText(codigo);
                    // Typed in lower case; the request body shows it upper-cased.
                    login->edtSenha->setText(QStringLiteral("minusculas"));
                    login->Button1->click();
                }
        });
        // Returns an empty pointer when the login is cancelled, as loginCancelado checks.
        m_janela = Janela::CriarAposLogin(contexto());
        QVERIFY(m_janela);
        QCOMPARE(m_janela->pUsuario(), pUsuario);
        m_janela->BtnConsultar->click();
        // cdUsu carries the user taken from the login, so the non-numeric code is sent as 0.
        QCOMPARE(m_bus->requisicoes().at(0).corpo,
                 QStringLiteral(R"({cdBarraMinuta: "0000000000024", cdUsu:%1,senhaUsu: "MINUSCULAS"})")
                     .arg(pUsuario)
                     .toUtf8());
    }

    void loginCancelado()
    {
        // Rejecting the login dialog cancels it, so CriarAposLogin yields no window.
        QTimer::singleShot(0, this, [] {
            for (QWidget *janela : QApplication::topLevelWidgets())
                if (auto *login = qobject_cast<TFrmLoginZurazEdidivu *>(janela); login && login->isVisible())
                    login->reject();
        });
        QVERIFY(!Janela::CriarAposLogin(contexto()));
    }

    // The window filled with the stand-in's demonstration manifest; saved as
    // a picture when KESTRA_CAPTURA names a file.
    void janelaPreenchida()
    {
        // configurarDemonstracao sets the replies; the counters checked below are 3, 1 and 2.
        m_bus->configurarDemonstracao();
        Janela &j = janela(7, QStringLiteral("senha"));
        // A fixed size gives the saved picture the same dimensions on every run.
        j.resize(784, 562);
        j.BtnConsultar->click();
        j.CbNaturezaOper->setCurrentIndex(0);
        QCOMPARE(contadores(j), (QStringList{"3", "1", "2"}));
        // grab renders the shown window into a pixmap, which is saved only when the variable names
        // a file.
        const QPixmap imagem = j.grab();
        QVERIFY(!imagem.isNull());
        if (const QString arquivo = qEnvironmentVariable("KESTRA_CAPTURA"); !arquivo.isEmpty())
            QVERIFY(imagem.save(arquivo));
    }
};

// QTEST_MAIN supplies main, creating the application object and running every test slot. The moc
// include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TesteJanelaTransferencia)
#include "tst_ui_transferencia.moc"
