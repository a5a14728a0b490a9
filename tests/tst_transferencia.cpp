// The cross-docking transfer over the service bus, against a stand-in bus on
// the loopback address: the exact bytes of both requests, how the answers are
// read, how every kind of failure is reported, and the response file.

#include "LogDeTeste.h"
#include "ServidorBarramentoFalso.h"

#include "uAmbiente.h"
#include "uClienteBarramento.h"
#include "uErro.h"
#include "uIniFile.h"
#include "uLoggerSingleton.h"
#include "uTZurazEdidivuTransferencia.h"
#include "uZurazEdidivuMensagens.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

Q_DECLARE_METATYPE(ServidorBarramentoFalso::Resposta)

namespace {

const QByteArray CaminhoConsulta = "/soa/esb/kestra/crossDock/listaRessuprimento";
const QByteArray CaminhoConfirmacao = "/soa/esb/kestra/crossDock";

using Transferencia = TZurazEdidivuTransferencia;

QByteArray item(qint64 cdCtr, qint64 filial, int crossdock)
{
    return QStringLiteral(R"({"cdCtr":%1,"CdFilial":%2,"Crossdock":%3,"destCdFilial":%2,)"
                          R"("destNome":"Loja %2","destCidade":"Campinas","destBairro":"Centro","destUf":"SP"})")
        .arg(cdCtr)
        .arg(filial)
        .arg(crossdock)
        .toUtf8();
}

QByteArray natureza(qint64 codigo, const QByteArray &descricao)
{
    return "{\"CdMovOp\":" + QByteArray::number(codigo) + ",\"DsMovOp\":\"" + descricao + "\"}";
}

QByteArray resposta(const QList<QByteArray> &itens, const QList<QByteArray> &naturezas)
{
    return "{\"ressuprimento\":" + ServidorBarramentoFalso::ListaJson(itens)
           + ",\"NaturezaMovimentacao\":" + ServidorBarramentoFalso::ListaJson(naturezas) + "}";
}

// Three replenishments, the second already cross-docked; natures whose
// descriptions hold blanks.
QByteArray respostaTresItens()
{
    return resposta({item(700101, 12, 0), item(700102, 15, 1), item(700103, 21, 0)},
                    {natureza(510, "TRANSFERENCIA CROSS DOCKING"), natureza(520, "ENTRE DEPOSITOS")});
}

ServidorBarramentoFalso::Resposta json(const QByteArray &corpo, int status = 200)
{
    ServidorBarramentoFalso::Resposta r;
    r.status = status;
    r.corpo = corpo;
    return r;
}

ServidorBarramentoFalso::Resposta texto(int status, const QByteArray &corpo)
{
    ServidorBarramentoFalso::Resposta r = json(corpo, status);
    r.tipoConteudo = "text/plain; charset=UTF-8";
    return r;
}

// The message of the error the action raises; fails the test when none.
QString erroDe(const std::function<void()> &acao)
{
    try {
        acao();
    } catch (const Erro &e) {
        return e.mensagem();
    }
    return QStringLiteral("<nenhum erro>");
}

QString erroComunicacao(const QString &servidor, const QString &detalhe)
{
    return QStringLiteral("Erro de Comunicação com o Servidor(") + servidor + u')' + u'\r' + detalhe;
}

// A port on which nothing listens: taken from the system, then given back.
quint16 portaFechada()
{
    QTcpServer servidor;
    servidor.listen(QHostAddress::LocalHost);
    return servidor.serverPort();
}

// Self-signed for 127.0.0.1, valid 2000-2100.
const char CertificadoTeste[] = R"(-----BEGIN CERTIFICATE-----
MIIBXDCCAQKgAwIBAgIBATAKBggqhkjOPQQDAjAUMRIwEAYDVQQDDAkxMjcuMC4w
LjEwIBcNMDAwMTAxMDAwMDAwWhgPMjEwMDAxMDEwMDAwMDBaMBQxEjAQBgNVBAMM
CTEyNy4wLjAuMTBZMBMGByqGSM49AgEGCCqGSM49AwEHA0IABAZkwgR512XxaKgi
T0v5314y3oOKe2TponXuh3g7TDgGb/vKSzK0dZMg2gr4k7vjeJ/Ke0chc4XJHIrL
4Q9/HS6jQzBBMA8GA1UdEQQIMAaHBH8AAAEwDwYDVR0TAQH/BAUwAwEB/zAdBgNV
HQ4EFgQUoMeoSm0/knAEUbKvHuKml+usY+kwCgYIKoZIzj0EAwIDSAAwRQIhAOOe
kZX0ptjyQSmXwE9JYEAhLe1BbIvCyGbuly3c2zyBAiBY023bVFXcmAt/zR9/lKid
iguqGDNRLzbYGW2G2biehQ==
-----END CERTIFICATE-----
)";
const char ChaveTeste[] = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgFr0a07ubu376+Efo
yRnE/hmLBIRdyPXlOJE80WpHkLKhRANCAAQGZMIEeddl8WioIk9L+d9eMt6Dintk
6aJ17od4O0w4Bm/7yksytHWTINoK+JO743ifyntHIXOFyRyKy+EPfx0u
-----END PRIVATE KEY-----
)";

} // namespace

class TesteTransferencia : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_pasta;
    std::unique_ptr<ServidorBarramentoFalso> m_bus;

    std::unique_ptr<Transferencia> transferencia(int usuario = 17, const QString &senha = QStringLiteral("segredo"),
                                                 int CodCd = 33)
    {
        return std::make_unique<Transferencia>(Transferencia::TConfiguracao{m_bus->endereco(), CodCd}, usuario, senha);
    }

    QString pastaRespostas() const { return m_pasta.filePath(QStringLiteral("respostas")); }

    void verificarCabecalhos(const ServidorBarramentoFalso::Requisicao &requisicao)
    {
        QCOMPARE(requisicao.cabecalho("Accept"), QByteArray("application/json, text/plain; q=0.9, text/html;q=0.8,"));
        QCOMPARE(requisicao.cabecalho("Accept-Charset"), QByteArray("UTF-8, *;q=0.8"));
        QCOMPARE(requisicao.cabecalho("Content-Type"), QByteArray("application/json"));
        QCOMPARE(requisicao.cabecalho("User-Agent"),
                 QByteArray("Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
                            "Chrome/60.0.3112.90 Safari/537.36"));
        QCOMPARE(requisicao.cabecalho("Host"), QByteArray("127.0.0.1:") + QByteArray::number(m_bus->porta()));
        QCOMPARE(requisicao.cabecalho("Content-Length"), QByteArray::number(requisicao.corpo.size()));
        for (const QByteArray nome : {"Accept", "Accept-Charset", "Content-Type", "User-Agent", "Content-Length"})
            QCOMPARE(requisicao.quantidade(nome), 1);
        QVERIFY(requisicao.bruta.endsWith("\r\n\r\n" + requisicao.corpo));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_pasta.isValid());
        Ambiente::DefinirPastaPrograma(m_pasta.path() + u'/');
        TLoggerSingleton::ObterInstancia().SetLogLevel(llDebug);
    }

    void init()
    {
        m_bus = std::make_unique<ServidorBarramentoFalso>();
        QVERIFY(m_bus->ouvir());
        QDir(pastaRespostas()).removeRecursively();
        QVERIFY(QDir().mkpath(pastaRespostas()));
    }

    void cleanup() { m_bus.reset(); }

    void configuracaoDoIni_data()
    {
        QTest::addColumn<QByteArray>("conteudo");
        QTest::addColumn<QString>("servidor");
        QTest::addColumn<int>("CodCd");
        QTest::newRow("sem arquivo") << QByteArray() << QStringLiteral("http://esb.kestra.local:8280") << 0;
        QTest::newRow("chaves da estação")
            << QByteArray("[Log]\r\nLevel=INFO\r\n[ESTACAO]\r\nPorta=LPT1\r\nServerZurazedidivu=https://esb:8443\r\n"
                          "CodCd=12\r\n")
            << QStringLiteral("https://esb:8443") << 12;
    }
    void configuracaoDoIni()
    {
        QFETCH(QByteArray, conteudo);
        const QString caminho = m_pasta.filePath(QStringLiteral("config.ini"));
        QFile::remove(caminho);
        if (!conteudo.isEmpty()) {
            QFile arquivo(caminho);
            QVERIFY(arquivo.open(QIODevice::WriteOnly));
            arquivo.write(conteudo);
        }
        const Transferencia::TConfiguracao configuracao = Transferencia::LerConfiguracao(TIniFile(caminho));
        QTEST(configuracao.servidor, "servidor");
        QTEST(configuracao.CodCd, "CodCd");
    }

    // The consultation body is the bus's own non-strict text: ordinary input
    // goes through byte for byte, typed quotes and backslashes stay inside
    // their strings.
    void consultaEnviaCorpoExato_data()
    {
        QTest::addColumn<QString>("minuta");
        QTest::addColumn<QString>("usuarioDigitado");
        QTest::addColumn<QString>("senha");
        QTest::addColumn<QByteArray>("corpo");

        QTest::newRow("minuta inicial") << QStringLiteral("0000000000024") << QStringLiteral("17")
                                        << QStringLiteral("SEGREDO")
                                        << QByteArray(
                                               R"({cdBarraMinuta: "0000000000024", cdUsu:17,senhaUsu: "SEGREDO"})");
        QTest::newRow("senha minúscula vai maiúscula")
            << QStringLiteral("24") << QStringLiteral("5") << QStringLiteral("segredo")
            << QByteArray(R"({cdBarraMinuta: "24", cdUsu:5,senhaUsu: "SEGREDO"})");
        QTest::newRow("usuário não numérico vai 0")
            << QStringLiteral("24") << QStringLiteral("ana") << QStringLiteral("x")
            << QByteArray(R"({cdBarraMinuta: "24", cdUsu:0,senhaUsu: "X"})");
        QTest::newRow("acentos em UTF-8")
            << QStringLiteral("24") << QStringLiteral("5") << QStringLiteral("ação")
            << QStringLiteral(R"({cdBarraMinuta: "24", cdUsu:5,senhaUsu: "AÇÃO"})").toUtf8();
        QTest::newRow("aspas na minuta ficam no texto")
            << QStringLiteral(R"(24", cdUsu:1,x:")") << QStringLiteral("5") << QStringLiteral("s")
            << QByteArray("{cdBarraMinuta: \"24\\\", cdUsu:1,x:\\\"\", cdUsu:5,senhaUsu: \"S\"}");
        QTest::newRow("barra e quebra de linha na senha")
            << QStringLiteral("24") << QStringLiteral("5") << QStringLiteral("a\\b\"\r\n")
            << QByteArray("{cdBarraMinuta: \"24\", cdUsu:5,senhaUsu: \"A\\\\B\\\"\\r\\n\"}");
    }
    void consultaEnviaCorpoExato()
    {
        QFETCH(QString, minuta);
        QFETCH(QString, usuarioDigitado);
        QFETCH(QString, senha);
        QFETCH(QByteArray, corpo);

        m_bus->responder(CaminhoConsulta, json(respostaTresItens()));
        auto t = transferencia(Transferencia::UsuarioDoTexto(usuarioDigitado), senha);
        t->Consultar(minuta, pastaRespostas());

        QCOMPARE(m_bus->requisicoes().size(), 1);
        const auto &requisicao = m_bus->requisicoes().first();
        QCOMPARE(requisicao.linhaInicial, QByteArray("POST /soa/esb/kestra/crossDock/listaRessuprimento HTTP/1.1"));
        QCOMPARE(requisicao.corpo, corpo);
        verificarCabecalhos(requisicao);
    }

    void consultaPreencheLista_data()
    {
        QTest::addColumn<QByteArray>("corpo");
        QTest::addColumn<QList<qint64>>("ressuprimentos");
        QTest::addColumn<QList<qint64>>("filiais");
        QTest::addColumn<QStringList>("situacoes");
        QTest::addColumn<int>("processados");
        QTest::addColumn<int>("disponivel");
        QTest::addColumn<QStringList>("naturezas");

        const QString P = QStringLiteral("Processado");
        QTest::newRow("três, um processado") << respostaTresItens() << QList<qint64>{700101, 700102, 700103}
                                             << QList<qint64>{12, 15, 21} << QStringList{{}, P, {}} << 1 << 2
                                             << QStringList{"510 TRANSFERENCIA CROSS DOCKING", "520 ENTRE DEPOSITOS"};
        QTest::newRow("todos processados")
            << resposta({item(1, 2, 1), item(3, 4, 1)}, {natureza(7, "X")}) << QList<qint64>{1, 3}
            << QList<qint64>{2, 4} << QStringList{P, P} << 2 << 0 << QStringList{"7 X"};
        QTest::newRow("códigos de 64 bits")
            << resposta({item(9000000000123, 4000000001, 0)}, {}) << QList<qint64>{9000000000123}
            << QList<qint64>{4000000001} << QStringList{QString()} << 0 << 1 << QStringList{};
        // Member names in any case, extra members, the list's ownsObjects flag
        // and null destination values all read as the bus's client reads them.
        QTest::newRow("nomes sem caixa e membros a mais")
            << QByteArray(R"({"RESSUPRIMENTO":{"ownsObjects":true,"listHelper":[1],"Items":[)"
                          R"({"CDCTR":"55","cdfilial":6,"crossDOCK":1,"destNome":null,"novo":{"a":[1]}},)"
                          R"({"cdCtr":56,"CdFilial":7,"Crossdock":2}]},)"
                          R"("naturezamovimentacao":{"listHelper":[],"items":[{"cdmovop":9,"dsmovop":"NOVE"}]},)"
                          R"("versao":"2.1"})")
            << QList<qint64>{55, 56} << QList<qint64>{6, 7} << QStringList{P, {}} << 1 << 1 << QStringList{"9 NOVE"};
    }
    void consultaPreencheLista()
    {
        QFETCH(QByteArray, corpo);
        QFETCH(QList<qint64>, ressuprimentos);
        QFETCH(QList<qint64>, filiais);
        QFETCH(QStringList, situacoes);
        QFETCH(int, processados);
        QFETCH(int, disponivel);
        QFETCH(QStringList, naturezas);

        m_bus->responder(CaminhoConsulta, json(corpo));
        auto t = transferencia();
        t->Consultar(QStringLiteral("0000000000024"), pastaRespostas());

        QCOMPARE(t->Qtde(), int(ressuprimentos.size()));
        QCOMPARE(t->Processados(), processados);
        QCOMPARE(t->Disponivel(), disponivel);
        QCOMPARE(t->podeConfirmar(), disponivel > 0);
        QCOMPARE(t->naturezas(), naturezas);
        QCOMPARE(t->RetornoWeb(), QStringList{QString::fromUtf8(corpo)});

        const TPacoteDados cds = t->CdsRetorno();
        QCOMPARE(cds.quantidadeCampos(), 4);
        QCOMPARE(cds.campos().at(0).nome, QStringLiteral("Ressuprimento"));
        QCOMPARE(cds.campos().at(1).nome, QStringLiteral("Filial"));
        QCOMPARE(cds.campos().at(2).nome, QStringLiteral("ZurazEdidivu"));
        QCOMPARE(cds.campos().at(3).nome, QStringLiteral("Sel."));
        QCOMPARE(cds.quantidadeLinhas(), int(ressuprimentos.size()));
        for (int i = 0; i < cds.quantidadeLinhas(); ++i) {
            QCOMPARE(cds.linha(i).inteiro64(u"Ressuprimento"), ressuprimentos.at(i));
            QCOMPARE(cds.linha(i).inteiro64(u"Filial"), filiais.at(i));
            QCOMPARE(cds.linha(i).texto(u"ZurazEdidivu"), situacoes.at(i));
            QVERIFY(cds.linha(i).nulo(u"Sel."));
        }
    }

    // Only the rows still to transfer go, in list order, under the code of the
    // chosen nature (its description left out), into this depot.
    void confirmacaoEnviaCorpoExato()
    {
        m_bus->responder(CaminhoConsulta, json(respostaTresItens()));
        m_bus->responder(CaminhoConfirmacao, texto(200, "Transferência registrada."));
        auto t = transferencia(17, QStringLiteral("segredo"), 33);
        t->Consultar(QStringLiteral("0000000000024"), pastaRespostas());

        const QString retorno = t->Confirmar(t->naturezas().at(0));

        QCOMPARE(retorno, QStringLiteral("Transferência registrada."));
        QCOMPARE(m_bus->requisicoes().size(), 2);
        const auto &requisicao = m_bus->requisicoes().at(1);
        QCOMPARE(requisicao.linhaInicial, QByteArray("POST /soa/esb/kestra/crossDock HTTP/1.1"));
        QCOMPARE(requisicao.corpo,
                 QByteArray("{listaRessuprimento:  \r[ "
                            "\r {   \"cdCtr\": 700101,\r     \"cdFilial\": 12,\r     \"cdMovOp\": 510 }"
                            ", "
                            "\r {   \"cdCtr\": 700103,\r     \"cdFilial\": 21,\r     \"cdMovOp\": 510 }"
                            " ], cdNovoDeposito:33}"));
        verificarCabecalhos(requisicao);
        // The list stays as it was; the user consults again to see the new state.
        QCOMPARE(t->Disponivel(), 2);
        QVERIFY(t->podeConfirmar());
    }

    void confirmacaoUmaLinhaDe64Bits()
    {
        m_bus->responder(CaminhoConsulta, json(resposta({item(9000000000123, 4000000001, 0)}, {})));
        m_bus->responder(CaminhoConfirmacao, texto(200, "ok"));
        auto t = transferencia(1, QStringLiteral("s"), -4);
        t->Consultar(QStringLiteral("1"), pastaRespostas());
        t->Confirmar(QStringLiteral("3 A B C"));
        QCOMPARE(m_bus->requisicoes().at(1).corpo,
                 QByteArray("{listaRessuprimento:  \r[ \r {   \"cdCtr\": 9000000000123,\r     \"cdFilial\": 4000000001,"
                            "\r     \"cdMovOp\": 3 } ], cdNovoDeposito:-4}"));
    }

    void codigoNatureza_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("valido");
        QTest::addColumn<qint64>("codigo");
        QTest::newRow("descrição com brancos") << QStringLiteral("510 TRANSFERENCIA CROSS DOCKING") << true << 510LL;
        QTest::newRow("descrição vazia") << QStringLiteral("7 ") << true << 7LL;
        QTest::newRow("só o código") << QStringLiteral("12") << true << 12LL;
        QTest::newRow("nada escolhido") << QString() << false << 0LL;
        QTest::newRow("texto sem código") << QStringLiteral("ABC DEF") << false << 0LL;
    }
    void codigoNatureza()
    {
        QFETCH(QString, item);
        QFETCH(bool, valido);
        const std::optional<qint64> codigo = Transferencia::CodigoNatureza(item);
        QCOMPARE(codigo.has_value(), valido);
        if (valido)
            QTEST(*codigo, "codigo");
    }

    void confirmacaoSemNaturezaNaoEnvia_data()
    {
        QTest::addColumn<QString>("natureza");
        QTest::newRow("nenhuma") << QString();
        QTest::newRow("sem código") << QStringLiteral("ABC DEF");
    }
    void confirmacaoSemNaturezaNaoEnvia()
    {
        QFETCH(QString, natureza);
        m_bus->responder(CaminhoConsulta, json(respostaTresItens()));
        auto t = transferencia();
        t->Consultar(QStringLiteral("24"), pastaRespostas());
        QCOMPARE(erroDe([&] { t->Confirmar(natureza); }), QStringLiteral("Informe a Natureza da Movimentação!"));
        QCOMPARE(m_bus->requisicoes().size(), 1);
    }

    void confirmacaoSemPendentesNaoEnvia()
    {
        m_bus->responder(CaminhoConsulta, json(resposta({item(1, 2, 1)}, {natureza(7, "X")})));
        auto t = transferencia();
        t->Consultar(QStringLiteral("24"), pastaRespostas());
        QCOMPARE(erroDe([&] { t->Confirmar(QStringLiteral("7 X")); }),
                 QStringLiteral("Operação inválida!\rNão há ressuprimento disponível para confirmar."));
        QCOMPARE(m_bus->requisicoes().size(), 1);
    }

    void listaVaziaAvisa_data()
    {
        QTest::addColumn<QByteArray>("corpo");
        QTest::newRow("itens vazios") << resposta({}, {natureza(7, "X")});
        QTest::newRow("membro ausente") << QByteArray(R"({"outro":1})");
        QTest::newRow("lista nula") << QByteArray(R"({"ressuprimento":null})");
        QTest::newRow("lista sem itens") << QByteArray(R"({"ressuprimento":{"listHelper":[]}})");
    }
    void listaVaziaAvisa()
    {
        QFETCH(QByteArray, corpo);
        m_bus->responder(CaminhoConsulta, json(respostaTresItens()));
        auto t = transferencia();
        t->Consultar(QStringLiteral("24"), pastaRespostas());
        QVERIFY(t->podeConfirmar());

        m_bus->responder(CaminhoConsulta, json(corpo));
        QCOMPARE(erroDe([&] { t->Consultar(QStringLiteral("25"), pastaRespostas()); }),
                 QStringLiteral("Não há ressumprimento nesta minuta!!!"));
        QCOMPARE(t->Qtde(), 0);
        QVERIFY(t->linhas().isEmpty());
        QVERIFY(t->naturezas().isEmpty());
        QVERIFY(!t->podeConfirmar());
        QCOMPARE(t->RetornoWeb(), QStringList{QString::fromUtf8(corpo)});
    }

    // Whatever fails, the list of the previous manifest is gone and cannot be
    // confirmed.
    void falhaDoServidor_data()
    {
        QTest::addColumn<ServidorBarramentoFalso::Resposta>("respostaServidor");
        QTest::addColumn<QString>("detalhe");
        QTest::newRow("HTTP 500 com texto")
            << texto(500, "Falha interna no barramento") << QStringLiteral("Falha interna no barramento");
        QTest::newRow("HTTP 500 com JSON") << json(R"({"erro":"minuta não encontrada"})", 500)
                                           << QStringLiteral(R"({"erro":"minuta não encontrada"})");
        QTest::newRow("HTTP 401 sem corpo") << texto(401, {}) << QString();
        QTest::newRow("HTTP 404") << texto(404, "Não encontrado") << QStringLiteral("Não encontrado");
        // The network layer keeps a redirect's body to itself.
        QTest::newRow("HTTP 302 sem destino") << texto(302, "mudou") << QString();
    }
    void falhaDoServidor()
    {
        QFETCH(ServidorBarramentoFalso::Resposta, respostaServidor);
        QFETCH(QString, detalhe);
        m_bus->responder(CaminhoConsulta, json(respostaTresItens()));
        auto t = transferencia();
        t->Consultar(QStringLiteral("24"), pastaRespostas());

        m_bus->responder(CaminhoConsulta, respostaServidor);
        QCOMPARE(erroDe([&] { t->Consultar(QStringLiteral("24"), pastaRespostas()); }),
                 erroComunicacao(m_bus->endereco(), detalhe));
        QVERIFY(t->linhas().isEmpty());
        QVERIFY(!t->podeConfirmar());
        QCOMPARE(erroDe([&] { t->Confirmar(QStringLiteral("510 X")); }),
                 QStringLiteral("Operação inválida!\rNão há ressuprimento disponível para confirmar."));
        QCOMPARE(m_bus->requisicoes().size(), 2);
    }

    void falhaNaConfirmacao()
    {
        m_bus->responder(CaminhoConsulta, json(respostaTresItens()));
        m_bus->responder(CaminhoConfirmacao, texto(503, "Barramento em manutenção"));
        auto t = transferencia();
        t->Consultar(QStringLiteral("24"), pastaRespostas());
        QCOMPARE(erroDe([&] { t->Confirmar(t->naturezas().at(1)); }),
                 erroComunicacao(m_bus->endereco(), QStringLiteral("Barramento em manutenção")));
    }

    void conexaoRecusada()
    {
        const QString servidor = QStringLiteral("http://127.0.0.1:%1").arg(portaFechada());
        Transferencia t({servidor, 1}, 1, QStringLiteral("s"));
        QCOMPARE(erroDe([&] { t.Consultar(QStringLiteral("24"), pastaRespostas()); }),
                 erroComunicacao(servidor, QStringLiteral("Conexão recusada pelo servidor.")));
        QVERIFY(QDir(pastaRespostas()).isEmpty());
    }

    void enderecoInvalido_data()
    {
        QTest::addColumn<QString>("servidor");
        QTest::newRow("sem esquema") << QStringLiteral("esb.kestra.local:8280");
        QTest::newRow("esquema de arquivo") << QStringLiteral("file:///tmp");
        QTest::newRow("ftp") << QStringLiteral("ftp://127.0.0.1:21");
        QTest::newRow("vazio") << QString();
    }
    void enderecoInvalido()
    {
        QFETCH(QString, servidor);
        Transferencia t({servidor, 1}, 1, QStringLiteral("s"));
        QCOMPARE(erroDe([&] { t.Consultar(QStringLiteral("24"), pastaRespostas()); }),
                 erroComunicacao(servidor, QStringLiteral("Endereço do servidor inválido; informe http:// ou "
                                                          "https://, servidor e porta.")));
    }

    void servidorQueNaoResponde()
    {
        ServidorBarramentoFalso::Resposta calado;
        calado.semResposta = true;
        m_bus->responder(CaminhoConsulta, calado);
        Transferencia t({m_bus->endereco(), 1}, 1, QStringLiteral("s"), 200);
        QCOMPARE(erroDe([&] { t.Consultar(QStringLiteral("24"), pastaRespostas()); }),
                 erroComunicacao(m_bus->endereco(), QStringLiteral("O servidor não respondeu em 1 segundo.")));
        QCOMPARE(TClienteBarramento(QString()).tempoLimiteMs(), 60'000);
    }

    void respostaIlegivel_data()
    {
        QTest::addColumn<QByteArray>("corpo");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<int>("linhasAposErro");

        const QString naoObjeto = QStringLiteral("The input value is not a valid Object");
        QTest::newRow("array no topo") << QByteArray("[1,2]") << naoObjeto << 0;
        QTest::newRow("texto simples") << QByteArray("minuta inexistente") << naoObjeto << 0;
        QTest::newRow("corpo vazio") << QByteArray() << naoObjeto << 0;
        QTest::newRow("JSON truncado") << QByteArray(R"({"ressuprimento":{"items":[)") << naoObjeto << 0;
        QTest::newRow("ressuprimento como array")
            << QByteArray(R"({"ressuprimento":[{"cdCtr":1,"CdFilial":2,"Crossdock":0}]})")
            << QStringLiteral("Cannot set value for field FRessuprimento as it is expected to be an array instead "
                              "of TObjectList<TSaidaMinuta>")
            << 0;
        // The natures are read after the list is filled, as the window always did.
        QTest::newRow("naturezas como array")
            << QByteArray(R"({"ressuprimento":{"listHelper":[],"items":[{"cdCtr":1,"CdFilial":2}]},)"
                          R"("NaturezaMovimentacao":[{"CdMovOp":1,"DsMovOp":"X"}]})")
            << QStringLiteral("Cannot set value for field FNaturezaMovimentacao as it is expected to be an array "
                              "instead of TObjectList<TNaturezaMovimentacao>")
            << 1;
        QTest::newRow("código não numérico")
            << QByteArray(R"({"ressuprimento":{"listHelper":[],"items":[{"cdCtr":"12a"}]}})")
            << QStringLiteral("Resposta inválida do servidor: esperado um número inteiro, recebido \"12a\".") << 0;
        QTest::newRow("código fracionário")
            << QByteArray(R"({"ressuprimento":{"listHelper":[],"items":[{"cdCtr":1.5}]}})")
            << QStringLiteral("Resposta inválida do servidor: esperado um número inteiro, recebido 1.5.") << 0;
        QTest::newRow("item que não é objeto")
            << QByteArray(R"({"ressuprimento":{"listHelper":[],"items":[7]}})")
            << QStringLiteral("Resposta inválida do servidor: esperado um objeto na lista de itens, recebido 7.") << 0;
    }
    void respostaIlegivel()
    {
        QFETCH(QByteArray, corpo);
        QFETCH(QString, mensagem);
        QFETCH(int, linhasAposErro);
        m_bus->responder(CaminhoConsulta, json(corpo));
        auto t = transferencia();
        QCOMPARE(erroDe([&] { t->Consultar(QStringLiteral("24"), pastaRespostas()); }), mensagem);
        QCOMPARE(t->linhas().size(), linhasAposErro);
        QVERIFY(t->naturezas().isEmpty());
    }

    // The response goes to "Minuta" + code + ".Txt" in the current directory,
    // line breaks as CR LF; a typed code cannot lead anywhere else.
    void arquivoDeResposta_data()
    {
        QTest::addColumn<QString>("minuta");
        QTest::addColumn<QString>("arquivo");
        QTest::newRow("código comum") << QStringLiteral("0000000000024") << QStringLiteral("Minuta0000000000024.Txt");
        QTest::newRow("letras, hífen e sublinhado") << QStringLiteral("MN-24_b") << QStringLiteral("MinutaMN-24_b.Txt");
        QTest::newRow("subida de pasta") << QStringLiteral("../../fora") << QStringLiteral("Minuta______fora.Txt");
        QTest::newRow("caminho do Windows") << QStringLiteral("..\\C:\\x") << QStringLiteral("Minuta___C__x.Txt");
        QTest::newRow("caminho absoluto") << QStringLiteral("/tmp/x") << QStringLiteral("Minuta_tmp_x.Txt");
        QTest::newRow("brancos e acentos") << QStringLiteral(" ção\t") << QStringLiteral("Minuta___o_.Txt");
    }
    void arquivoDeResposta()
    {
        QFETCH(QString, minuta);
        QFETCH(QString, arquivo);
        QCOMPARE(Transferencia::NomeArquivoResposta(minuta), arquivo);

        const QString pasta = pastaRespostas() + QStringLiteral("/a/b");
        QVERIFY(QDir().mkpath(pasta));
        const QString anterior = QDir::currentPath();
        QVERIFY(QDir::setCurrent(pasta));
        m_bus->responder(CaminhoConsulta, json("{\"ressuprimento\":{\"items\":[{\"cdCtr\":1}]},\n\"x\":1}\n"));
        auto t = transferencia();
        t->Consultar(minuta);
        QDir::setCurrent(anterior);

        QCOMPARE(QDir(pasta).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot), QStringList{arquivo});
        QCOMPARE(QDir(pastaRespostas()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"a"});
        QFile salvo(QDir(pasta).filePath(arquivo));
        QVERIFY(salvo.open(QIODevice::ReadOnly));
        QCOMPARE(salvo.readAll(), QByteArray("{\"ressuprimento\":{\"items\":[{\"cdCtr\":1}]},\r\n\"x\":1}\r\n"));
        QCOMPARE(t->RetornoWeb(), (QStringList{"{\"ressuprimento\":{\"items\":[{\"cdCtr\":1}]},", "\"x\":1}"}));
    }

    void arquivoDeRespostaSubstituido()
    {
        m_bus->enfileirar(json(respostaTresItens()));
        m_bus->enfileirar(json(R"({"ressuprimento":{"items":[]}})"));
        auto t = transferencia();
        t->Consultar(QStringLiteral("24"), pastaRespostas());
        erroDe([&] { t->Consultar(QStringLiteral("24"), pastaRespostas()); });
        QFile salvo(QDir(pastaRespostas()).filePath(QStringLiteral("Minuta24.Txt")));
        QVERIFY(salvo.open(QIODevice::ReadOnly));
        QCOMPARE(salvo.readAll(), QByteArray(R"({"ressuprimento":{"items":[]}})"
                                             "\r\n"));
    }

    void falhaAoGravarArquivoNaoImpede()
    {
        m_bus->responder(CaminhoConsulta, json(respostaTresItens()));
        auto t = transferencia();
        t->Consultar(QStringLiteral("24"), m_pasta.filePath(QStringLiteral("pasta-inexistente")));
        QCOMPARE(t->Qtde(), 3);
    }

    void redirecionamentoNoMesmoServidor()
    {
        ServidorBarramentoFalso::Resposta desvio = texto(307, {});
        desvio.cabecalhos = {{"Location", "/novo/listaRessuprimento"}};
        m_bus->responder(CaminhoConsulta, desvio);
        m_bus->responder("/novo/listaRessuprimento", json(respostaTresItens()));
        auto t = transferencia();
        t->Consultar(QStringLiteral("24"), pastaRespostas());
        QCOMPARE(t->Qtde(), 3);
        QCOMPARE(m_bus->requisicoes().size(), 2);
        QCOMPARE(m_bus->requisicoes().at(1).linhaInicial, QByteArray("POST /novo/listaRessuprimento HTTP/1.1"));
        QCOMPARE(m_bus->requisicoes().at(1).corpo, m_bus->requisicoes().at(0).corpo);
    }

    void redirecionamentoParaOutroServidorRecusado()
    {
        ServidorBarramentoFalso outro;
        if (!outro.ouvir(QHostAddress(QStringLiteral("127.0.0.2"))))
            QSKIP("127.0.0.2 não está disponível nesta máquina");
        outro.responder(CaminhoConsulta, json(respostaTresItens()));

        ServidorBarramentoFalso::Resposta desvio = texto(307, {});
        desvio.cabecalhos = {{"Location", (outro.endereco() + QString::fromUtf8(CaminhoConsulta)).toUtf8()}};
        m_bus->responder(CaminhoConsulta, desvio);
        auto t = transferencia();
        QCOMPARE(erroDe([&] { t->Consultar(QStringLiteral("24"), pastaRespostas()); }),
                 erroComunicacao(m_bus->endereco(), QStringLiteral("Redirecionamento para outro servidor recusado: ")
                                                        + outro.endereco() + QString::fromUtf8(CaminhoConsulta)));
        QVERIFY(outro.requisicoes().isEmpty());
    }

    // https works with the certificate checked: an unknown certificate is
    // refused before anything is sent, a trusted one is accepted.
    void httpsVerificaCertificado()
    {
        if (!QSslSocket::supportsSsl())
            QSKIP("sem suporte a TLS nesta máquina");
        const QSslCertificate certificado(QByteArray(CertificadoTeste), QSsl::Pem);
        QSslConfiguration tlsServidor = QSslConfiguration::defaultConfiguration();
        tlsServidor.setLocalCertificate(certificado);
        tlsServidor.setPrivateKey(QSslKey(QByteArray(ChaveTeste), QSsl::Ec, QSsl::Pem));
        tlsServidor.setPeerVerifyMode(QSslSocket::VerifyNone);
        ServidorBarramentoFalso seguro;
        seguro.usarTls(tlsServidor);
        QVERIFY(seguro.ouvir());
        seguro.responder(CaminhoConsulta, json(respostaTresItens()));
        QVERIFY(seguro.endereco().startsWith(u"https://127.0.0.1:"));

        {
            Transferencia t({seguro.endereco(), 1}, 1, QStringLiteral("s"));
            QCOMPARE(erroDe([&] { t.Consultar(QStringLiteral("24"), pastaRespostas()); }),
                     erroComunicacao(seguro.endereco(), QStringLiteral("Falha na conexão segura: o certificado do "
                                                                       "servidor não foi aceito.")));
            QVERIFY(seguro.requisicoes().isEmpty());
        }

        const QSslConfiguration padrao = QSslConfiguration::defaultConfiguration();
        QSslConfiguration confiando = padrao;
        confiando.addCaCertificate(certificado);
        QSslConfiguration::setDefaultConfiguration(confiando);
        const auto restaurar = qScopeGuard([&] { QSslConfiguration::setDefaultConfiguration(padrao); });
        Transferencia t({seguro.endereco(), 1}, 1, QStringLiteral("s"));
        t.Consultar(QStringLiteral("24"), pastaRespostas());
        QCOMPARE(t.Qtde(), 3);
        QCOMPARE(seguro.requisicoes().size(), 1);
    }

    // The stand-in's own manifest, as the transfer window is tried by hand.
    void demonstracao()
    {
        m_bus->configurarDemonstracao();
        auto t = transferencia();
        t->Consultar(QStringLiteral("0000000000024"), pastaRespostas());
        QCOMPARE((QList<int>{t->Qtde(), t->Processados(), t->Disponivel()}), (QList<int>{3, 1, 2}));
        QCOMPARE(t->naturezas().size(), 2);
        QCOMPARE(t->Confirmar(t->naturezas().at(0)), QStringLiteral("Transferência registrada: 2 ressuprimentos."));
    }

    // The password and the bodies that carry it never reach the log.
    void logSemSenhaNemCorpo()
    {
        const TTrechoDoLog log;
        m_bus->responder(CaminhoConsulta, json(respostaTresItens()));
        m_bus->responder(CaminhoConfirmacao, texto(200, "ok"));
        auto t = transferencia(17, QStringLiteral("SenhaSecretaXyz"));
        t->Consultar(QStringLiteral("24"), pastaRespostas());
        t->Confirmar(t->naturezas().at(0));
        m_bus->responder(CaminhoConsulta, texto(500, "erro"));
        erroDe([&] { t->Consultar(QStringLiteral("24"), pastaRespostas()); });

        const QString conteudo = log.texto();
        QVERIFY(conteudo.contains(u"/soa/esb/kestra/crossDock"));  // the requests were logged...
        QVERIFY(!conteudo.toUpper().contains(u"SENHASECRETAXYZ")); // ...but not what they carried
        QVERIFY(!conteudo.contains(u"senhaUsu"));
        QVERIFY(!conteudo.contains(u"cdBarraMinuta"));
        QVERIFY(!conteudo.contains(u"cdNovoDeposito"));
        QVERIFY(!conteudo.contains(u"cdMovOp"));
    }
};

QTEST_GUILESS_MAIN(TesteTransferencia)
#include "tst_transferencia.moc"
