#include "TesteApoio.h"
#include "uAmbiente.h"
#include "uErro.h"
#include "uPortaImpressora.h"
#include "uTEtiqueta.h"
#include "uTImpressora.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

using Tipo = TDestinoImpressora::Tipo;

const QString erroImpressao = QStringLiteral("[TImpressora] Falha ao imprimir etiqueta!\r"
                                             "Verifique as configurações da estação em:\r\rConfigurar \\ Estação");

// A label whose lines say which label it is, the same in every language.
class TEtiquetaNumerada : public TEtiqueta
{
public:
    explicit TEtiquetaNumerada(int numero) : m_linhas{u"ETIQUETA "_qs + QString::number(numero), u"ação\r"_qs} {}
    QStringList ComandosDataMax() const override { return m_linhas; }
    QStringList ComandosZebraEPL2() const override { return m_linhas; }
    QStringList ComandosZebraZPL2() const override { return m_linhas; }

private:
    QStringList m_linhas;
};

// Records every pause, and what the port held at that moment.
struct Pausas
{
    QList<int> duracoes;
    QList<QByteArray> arquivoNaPausa;
    QString arquivo;

    TImpressora::TPausa pausa()
    {
        return [this](int ms) {
            duracoes << ms;
            QFile f(arquivo);
            arquivoNaPausa << (f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray());
        };
    }
};

// A local TCP port on which nobody listens.
quint16 portaFechada()
{
    QTcpServer servidor;
    servidor.listen(QHostAddress::LocalHost);
    return servidor.serverPort();
}

} // namespace

class TstPortaImpressora : public QObject
{
    Q_OBJECT

    QTemporaryDir m_pasta;

private slots:
    void initTestCase() { Ambiente::DefinirPastaPrograma(m_pasta.path() + u'/'); }

    void classificacao_data()
    {
        QTest::addColumn<QString>("porta");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("portaTcp");
#ifdef Q_OS_WIN
        QTest::newRow("LPT1") << "LPT1" << int(Tipo::Dispositivo) << "\\\\.\\LPT1" << 0;
        QTest::newRow("com3:") << " com3: " << int(Tipo::Dispositivo) << "\\\\.\\COM3" << 0;
        QTest::newRow("PRN") << "PRN" << int(Tipo::Dispositivo) << "\\\\.\\PRN" << 0;
#else
        QTest::newRow("LPT1") << "LPT1" << int(Tipo::Dispositivo) << "/dev/lp0" << 0;
        QTest::newRow("LPT2") << "LPT2" << int(Tipo::Dispositivo) << "/dev/lp1" << 0;
        QTest::newRow("com3:") << " com3: " << int(Tipo::Dispositivo) << "/dev/ttyS2" << 0;
        QTest::newRow("PRN") << "PRN" << int(Tipo::Dispositivo) << "/dev/lp0" << 0;
#endif
        QTest::newRow("caminho") << "/tmp/etiqueta.prn" << int(Tipo::Arquivo) << "/tmp/etiqueta.prn" << 0;
        QTest::newRow("relativo") << "./etiqueta.prn" << int(Tipo::Arquivo) << "./etiqueta.prn" << 0;
        QTest::newRow("compartilhada") << "\\\\SRV\\ZEBRA" << int(Tipo::Arquivo) << "\\\\SRV\\ZEBRA" << 0;
        QTest::newRow("windows") << "C:\\temp\\x.prn" << int(Tipo::Arquivo) << "C:\\temp\\x.prn" << 0;
        QTest::newRow("ip e porta") << "10.0.0.5:6101" << int(Tipo::Rede) << "10.0.0.5" << 6101;
        QTest::newRow("host:") << "zebra-doca3:" << int(Tipo::Rede) << "zebra-doca3" << 9100;
        QTest::newRow("ipv6") << "[fe80::1]:9100" << int(Tipo::Rede) << "fe80::1" << 9100;
        QTest::newRow("fila") << "ZEBRA_DOCA3" << int(Tipo::Fila) << "ZEBRA_DOCA3" << 0;
        QTest::newRow("fila com blanks") << "ZDesigner GK420t" << int(Tipo::Fila) << "ZDesigner GK420t" << 0;
        QTest::newRow("LPT sem número") << "LPT" << int(Tipo::Fila) << "LPT" << 0;
        QTest::newRow("arquivo sem pasta") << "etiqueta.prn" << int(Tipo::Fila) << "etiqueta.prn" << 0;
    }
    void classificacao()
    {
        QFETCH(QString, porta);
        QFETCH(int, tipo);
        QFETCH(QString, nome);
        QFETCH(int, portaTcp);
        const TDestinoImpressora destino = ClassificarPortaImpressora(porta);
        QCOMPARE(int(destino.tipo), tipo);
        QCOMPARE(destino.nome, nome);
        QCOMPARE(int(destino.portaTcp), portaTcp);
    }

    void classificacaoRecusada_data()
    {
        QTest::addColumn<QString>("porta");
        QTest::newRow("vazia") << "  ";
        QTest::newRow("porta 0") << "zebra:0";
        QTest::newRow("porta grande") << "zebra:65536";
    }
    void classificacaoRecusada()
    {
        QFETCH(QString, porta);
        QVERIFY(!mensagemDe([&] { ClassificarPortaImpressora(porta); }).isEmpty());
    }

    // Each label empties the file and is followed by the pause.
    void arquivoRecriadoACadaEtiqueta()
    {
        QTemporaryDir dir;
        Pausas pausas;
        pausas.arquivo = dir.filePath("etiqueta.prn");
        TImpressora impressora(imZebraEPL2, pausas.arquivo);
        impressora.DefinirPausa(pausas.pausa());
        impressora.Imprimir(TEtiquetaNumerada(10));
        impressora.Imprimir(TEtiquetaNumerada(2));
        QCOMPARE(pausas.duracoes, QList<int>({500, 500}));
        QCOMPARE(pausas.arquivoNaPausa,
                 QList<QByteArray>({"ETIQUETA 10\r\na\xE7\xE3o\r\r\n\r\n", "ETIQUETA 2\r\na\xE7\xE3o\r\r\n\r\n"}));
    }

    void redeRecebeEtiquetasEmOrdem()
    {
        QTcpServer servidor;
        QVERIFY(servidor.listen(QHostAddress::LocalHost));
        TImpressora impressora(imZebraZPL2, u"127.0.0.1:"_qs + QString::number(servidor.serverPort()));
        int pausas = 0;
        impressora.DefinirPausa([&pausas](int) { ++pausas; });
        QByteArray enviado;
        for (int numero : {1, 2, 3}) {
            impressora.Imprimir(TEtiquetaNumerada(numero));
            enviado += impressora.DadosEtiqueta(TEtiquetaNumerada(numero));
        }
        QCOMPARE(pausas, 3);

        // One connection per label, each closed by the sender.
        QByteArray recebido;
        for (int conexao = 0; conexao < 3; ++conexao) {
            QVERIFY(servidor.hasPendingConnections() || servidor.waitForNewConnection(5000));
            std::unique_ptr<QTcpSocket> socket(servidor.nextPendingConnection());
            while (socket->state() == QAbstractSocket::ConnectedState && socket->waitForReadyRead(5000))
                ;
            recebido += socket->readAll();
        }
        QCOMPARE(recebido, enviado);
        QVERIFY(recebido.startsWith("ETIQUETA 1\r\n"));
    }

#ifndef Q_OS_WIN
    // The queue gets the label through "lp -d QUEUE -o raw", bytes untouched.
    void filaPorLp_data()
    {
        QTest::addColumn<int>("saida");
        QTest::newRow("aceita") << 0;
        QTest::newRow("recusa") << 1;
    }
    void filaPorLp()
    {
        QFETCH(int, saida);
        QTemporaryDir dir;
        const QString lp = dir.filePath("lp");
        {
            QFile script(lp);
            QVERIFY(script.open(QIODevice::WriteOnly));
            script.write(QStringLiteral("#!/bin/sh\nprintf '%s|' \"$@\" > '%1/args'\ncat > '%1/dados'\nexit %2\n")
                             .arg(dir.path())
                             .arg(saida)
                             .toUtf8());
            script.setPermissions(script.permissions() | QFile::ExeOwner);
        }
        const QByteArray caminhoAntes = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(dir.path()) + ':' + caminhoAntes);
        TImpressora impressora(imDataMax, QStringLiteral("Fila Zebra"));
        int pausas = 0;
        impressora.DefinirPausa([&pausas](int) { ++pausas; });
        const QString erro = mensagemDe([&] { impressora.Imprimir(TEtiquetaNumerada(7)); });
        qputenv("PATH", caminhoAntes);

        QFile args(dir.filePath("args")), dados(dir.filePath("dados"));
        QVERIFY(args.open(QIODevice::ReadOnly) && dados.open(QIODevice::ReadOnly));
        QCOMPARE(args.readAll(), QByteArray("-d|Fila Zebra|-o|raw|"));
        QCOMPARE(dados.readAll(), impressora.DadosEtiqueta(TEtiquetaNumerada(7)));
        QCOMPARE(erro, saida == 0 ? QString() : erroImpressao);
        QCOMPARE(pausas, saida == 0 ? 1 : 0);
    }
#endif

    // Whatever keeps the label from the printer gives the one print error, at
    // once: no pause.
    void falhaDeImpressao_data()
    {
        QTest::addColumn<int>("modelo");
        QTest::addColumn<QString>("porta");
        QTest::newRow("pasta inexistente") << int(imZebraEPL2) << "/nao/existe/etiqueta.prn";
        QTest::newRow("uma pasta") << int(imZebraEPL2) << m_pasta.path();
        QTest::newRow("rede recusada") << int(imZebraZPL2) << u"127.0.0.1:"_qs + QString::number(portaFechada());
        QTest::newRow("porta vazia") << int(imDataMax) << "";
        QTest::newRow("modelo desconhecido") << 3 << m_pasta.filePath("etiqueta.prn");
    }
    void falhaDeImpressao()
    {
        QFETCH(int, modelo);
        QFETCH(QString, porta);
        TImpressora impressora(TImpressoraModelo(modelo), porta);
        int pausas = 0;
        impressora.DefinirPausa([&pausas](int) { ++pausas; });
        QCOMPARE(mensagemDe([&] { impressora.Imprimir(TEtiquetaNumerada(1)); }), erroImpressao);
        QCOMPARE(pausas, 0);
        QVERIFY(!QFile::exists(m_pasta.filePath("etiqueta.prn")));
    }

#ifndef Q_OS_WIN
    // A port device that is missing stays missing: no plain file under /dev.
    void dispositivoAusenteNaoECriado()
    {
        const QString dispositivo = ClassificarPortaImpressora(QStringLiteral("LPT99")).nome;
        QCOMPARE(dispositivo, u"/dev/lp98"_qs);
        if (QFile::exists(dispositivo))
            QSKIP("this machine has /dev/lp98");
        TImpressora impressora(imDataMax, QStringLiteral("LPT99"));
        impressora.DefinirPausa([](int){});
        QCOMPARE(mensagemDe([&] { impressora.Imprimir(TEtiquetaNumerada(1)); }), erroImpressao);
        QVERIFY(!QFile::exists(dispositivo));
    }
#endif

    void estacaoSemImpressora()
    {
        QCOMPARE(mensagemDe([] { TImpressora::ImprimirNaEstacao(nullptr, TEtiquetaNumerada(1)); }), erroImpressao);
    }

    // The real pause lasts at least what it was asked for and lets timers run.
    void pausaNaoCongela()
    {
        bool temporizadorRodou = false;
        QTimer::singleShot(5, [&] { temporizadorRodou = true; });
        QElapsedTimer relogio;
        relogio.start();
        AguardarSemCongelar(60);
        QVERIFY(relogio.elapsed() >= 60);
        QVERIFY(temporizadorRodou);
    }
};

QTEST_GUILESS_MAIN(TstPortaImpressora)
#include "tst_portaimpressora.moc"
