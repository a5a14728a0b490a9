#include "LogDeTeste.h"
#include "TesteApoio.h"
#include "uAplicacao.h"
#include "uConexao.h"
#include "uDmPrincipal.h"
#include "uErro.h"
#include "uFrmRelatorioSaidaAtendimentoZurazEdidivu.h"
#include "uFrmRelatorioSaidaZurazEdidivu.h"
#include "uFrmSaidaConferirCaixaVincular.h"
#include "uFrmSaidaConferirFecharVolumeMensagem.h"
#include "uFrmSaidaConferirZurazEdidivu.h"
#include "uFrmSaidaConferirZurazEdidivuFecharVolume.h"
#include "uFrmUsuarioValidar.h"
#include "uLoggerSingleton.h"
#include "uModeloPacote.h"
#include "uModulosDados.h"
#include "uTCaixa.h"
#include "uTConferencia.h"
#include "uTEstacao.h"
#include "uTEstoqueReserva.h"
#include "uTHistorico.h"
#include "uTSaida.h"
#include "uTSaidaVolume.h"
#include "uTUsuario.h"

#include <QApplication>
#include <QPointer>
#include <QRegularExpression>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

// The cross-docking conference on the demo data (db/README.md): product 1001
// has lot 2 (AR2602, 30 units, expiring first) and lot 1 (AR2601, 120); volume
// 5 holds 6 conferred units of lot 2 and closed volume 11 reserves 6 more, so
// 18 + 120 are free. Volume 1 (order 5001) requests 12 of 1001, volume 2
// (order 5002) 6, volume 5 (order 5004) 18.
class TstDbConferencia : public QObject
{
    Q_OBJECT

    // The log of the whole run, where the statements are counted.
    QTemporaryDir m_pastaLog;
    // Modal windows waited for by the test steps of the current test.
    std::unique_ptr<QObject> m_roteiro;

    // Runs the action on the next modal window of that class as soon as it
    // is open (the window under test waits in its exec() meanwhile).
    template<class T>
    void quandoAbrir(std::function<void(T *)> acao)
    {
        auto *relogio = new QTimer(m_roteiro.get());
        relogio->setInterval(5);
        connect(relogio, &QTimer::timeout, relogio, [relogio, acao] {
            auto *janela = qobject_cast<T *>(QApplication::activeModalWidget());
            // keys reach a window only once it is the active one
            if (!janela || !janela->isVisible() || !janela->isActiveWindow())
                return;
            relogio->stop();
            relogio->deleteLater();
            acao(janela);
        });
        relogio->start();
    }

    static TContextoLogin contexto(TUsuario *usuario)
    {
        TContextoLogin c;
        c.usuario = usuario;
        // the demo's workstation 1 carries this computer's name
        c.nomeComputador = NomeComputador();
        c.pasta = Ambiente::PastaPrograma();
        return c;
    }

    static std::unique_ptr<TfrmSaidaConferirZurazEdidivu> abrirJanela(TUsuario *usuario)
    {
        std::unique_ptr<TfrmSaidaConferirZurazEdidivu> janela =
            CriarJanela<TfrmSaidaConferirZurazEdidivu>(contexto(usuario));
        janela->DefinirEnderecoIP(QStringLiteral("10.0.0.99"));
        janela->ValidarEstacao();
        janela->show();
        if (!QTest::qWaitForWindowActive(janela.get()))
            qWarning("janela não ativada");
        janela->edtCodigoProduto->setFocus();
        return janela;
    }

    // A scan as the scanner types it, wherever the focus is.
    static void escanear(TfrmSaidaConferirZurazEdidivu &janela, const QString &codigo)
    {
        // the offscreen platform gives the activation back to no one after a dialog
        janela.activateWindow();
        if (!QTest::qWaitForWindowActive(&janela))
            qWarning("janela não ativada");
        for (const QChar caractere : codigo)
            QTest::keyClick(janela.focusWidget(), caractere.toLatin1());
        QTest::keyClick(janela.focusWidget(), Qt::Key_Return);
    }

    // A key pressed on a control, once its window is the active one again
    // (after a dialog closed).
    static void tecla(QWidget *controle, Qt::Key codigo)
    {
        // the offscreen platform gives the activation back to no one
        controle->window()->activateWindow();
        if (!QTest::qWaitForWindowActive(controle->window()))
            qWarning("janela não ativada");
        controle->setFocus();
        QTest::keyClick(controle, codigo);
    }

    // Statements the main session ran while the action ran.
    int comandosDe(const std::function<void()> &acao)
    {
        const TTrechoDoLog log;
        {
            const TLogDetalhado detalhado;
            acao();
        }
        return int(log.texto().count(u"] [DEBUG] "));
    }

    static TdmPrincipal &principal() { return dm<TdmPrincipal>(); }

    static THistorico historico() { return historicoDeTeste({.usuario = 2, .funcao = 57}); }

    static int escalar(const QString &texto, const QVariantList &valores = {})
    {
        return principal().ExecuteScalar(texto, -1, valores).toInt();
    }

    // "lot:conferred" of the volume's conference rows, by lot.
    static QString conferencia(qint64 volume)
    {
        return linhas(QStringLiteral("select cdLote, qtSolicitada, qtConferida from tbSaidaVolumeConferencia "
                                     "where cdVolume = :p order by cdLote"),
                      volume, [](const TPacoteDados::Linha &l) {
                          // requested and conferred always move together here
                          return l.inteiro(u"qtSolicitada") == l.inteiro(u"qtConferida")
                                     ? QStringLiteral("%1:%2").arg(l.inteiro(u"cdLote")).arg(l.inteiro(u"qtConferida"))
                                     : QStringLiteral("%1:%2/%3")
                                           .arg(l.inteiro(u"cdLote"))
                                           .arg(l.inteiro(u"qtConferida"))
                                           .arg(l.inteiro(u"qtSolicitada"));
                      });
    }
    // "product:requested/attended" of the volume's product rows, by product.
    static QString produtos(qint64 volume)
    {
        return linhas(QStringLiteral("select cdProduto, qtSolicitada, qtAtendida from tbSaidaVolumeProduto "
                                     "where cdVolume = :p order by cdProduto"),
                      volume, [](const TPacoteDados::Linha &l) {
                          return QStringLiteral("%1:%2/%3")
                              .arg(l.inteiro64(u"cdProduto"))
                              .arg(l.inteiro(u"qtSolicitada"))
                              .arg(l.inteiro(u"qtAtendida"));
                      });
    }
    // "lot:requested/attended" of the volume's lot rows.
    static QString lotes(qint64 volume)
    {
        return linhas(QStringLiteral("select cdLote, qtSolicitada, qtAtendida from tbSaidaVolumeLote "
                                     "where cdVolume = :p order by cdLote"),
                      volume, [](const TPacoteDados::Linha &l) {
                          return QStringLiteral("%1:%2/%3")
                              .arg(l.inteiro(u"cdLote"))
                              .arg(l.inteiro(u"qtSolicitada"))
                              .arg(l.inteiro(u"qtAtendida"));
                      });
    }
    // "lot:reserved" of the volume's reservations (reason 1, cross-docking stock).
    static QString reservas(qint64 volume)
    {
        return linhas(QStringLiteral("select cdLote, qtReservada from tbEstoqueReserva "
                                     "where cdReservaMotivo = 1 and cdEstoqueTipo = 2 and cdRegistro = :p "
                                     "order by cdLote"),
                      volume, [](const TPacoteDados::Linha &l) {
                          return QStringLiteral("%1:%2").arg(l.inteiro(u"cdLote")).arg(l.inteiro(u"qtReservada"));
                      });
    }
    static QString linhas(const QString &texto, qint64 volume,
                          const std::function<QString(const TPacoteDados::Linha &)> &formatar)
    {
        const TPacoteDados dados = principal().GetDataSet(texto, {volume});
        QStringList partes;
        for (int i = 0; i < dados.quantidadeLinhas(); ++i)
            partes << formatar(dados.linha(i));
        return partes.join(u' ');
    }
    static int status(qint64 volume)
    {
        return escalar(QStringLiteral("select cdVolumeStatus from tbSaidaVolume where cdVolume = :p"), {volume});
    }
    // The volume's status history, "status" per row, by status.
    static QString historicoStatus(qint64 volume)
    {
        return linhas(QStringLiteral("select cdVolumeStatus from tbSaidaVolumeHistorico where cdVolume = :p "
                                     "order by cdVolumeStatus"),
                      volume, [](const TPacoteDados::Linha &l) { return l.texto(u"cdVolumeStatus"); });
    }
    static int auditoria(qint64 volume)
    {
        return escalar(QStringLiteral("select count(*) from tbHistorico where cdFuncao = 30 and cdRegistro = :p"),
                       {volume});
    }

    // Steps "volume:product:units", run one after the other.
    static QString conferir(const QStringList &passos)
    {
        for (const QString &passo : passos) {
            const QStringList partes = passo.split(u':');
            auto volume = TSaidaVolume::PegarVolume(partes[0]);
            THistorico h = historico();
            const QString mensagem = mensagemDe([&] {
                TConferenciaVolume(*volume).ConferirItemZurazEdidivu(partes[1].toLongLong(), partes[2].toInt(), h);
            });
            if (!mensagem.isEmpty())
                return mensagem;
        }
        return {};
    }

private slots:
    void initTestCase()
    {
        // Every database of the run lives in a folder of its own; the log stays here.
        Ambiente::DefinirPastaPrograma(m_pastaLog.path() + u'/');
        TLoggerSingleton::ObterInstancia().SetLogLevel(llInfo);
    }
    void init() { m_roteiro = std::make_unique<QObject>(); }
    void cleanup() { m_roteiro.reset(); }

    // Worked examples of the spreading rule, without the database.
    void distribuirPorVencimento_data()
    {
        QTest::addColumn<QString>("lotes"); // lot/expiry day in 2026 (0: none)/free
        QTest::addColumn<int>("quantidade");
        QTest::addColumn<QString>("parcelas");
        QTest::addColumn<QString>("mensagem");
        const QString semEstoque = MensagemQuantidadeIndisponivel(0, 1);
        QTest::newRow("o que vence antes sai primeiro") << "1/60/3 2/10/10" << 5 << "2:5"
                                                        << "";
        QTest::newRow("passa ao lote seguinte") << "1/60/3 2/10/10" << 12 << "2:10 1:2"
                                                << "";
        QTest::newRow("exatamente o disponível") << "1/60/3 2/10/10" << 13 << "2:10 1:3"
                                                 << "";
        QTest::newRow("acima do disponível") << "1/60/3 2/10/10" << 14 << "" << MensagemQuantidadeIndisponivel(13, 14);
        QTest::newRow("lote sem sobra não recebe linha") << "1/60/5 2/10/0 3/20/-4" << 1 << "1:1"
                                                         << "";
        // A lot held beyond its stock lowers the product's free total.
        QTest::newRow("lote negativo reduz o disponível")
            << "1/60/5 3/20/-4" << 2 << "" << MensagemQuantidadeIndisponivel(1, 2);
        QTest::newRow("lote negativo: o que sobra ainda sai") << "1/60/5 3/20/-4" << 1 << "1:1"
                                                              << "";
        QTest::newRow("lote negativo vencendo antes não recebe parte") << "1/60/10 3/5/-4 4/30/2" << 8 << "4:2 1:6"
                                                                       << "";
        QTest::newRow("lote negativo tira exatamente o que faltava")
            << "1/60/10 3/5/-4 4/30/2" << 9 << "" << MensagemQuantidadeIndisponivel(8, 9);
        QTest::newRow("soma negativa") << "1/60/2 3/20/-5" << 1 << "" << MensagemQuantidadeIndisponivel(-3, 1);
        QTest::newRow("só lotes negativos") << "3/20/-5 4/30/-1" << 1 << "" << MensagemQuantidadeIndisponivel(-6, 1);
        QTest::newRow("sem vencimento primeiro, empate pelo lote") << "7/30/4 5/30/4 9/0/1" << 6 << "9:1 5:4 7:1"
                                                                   << "";
        QTest::newRow("nenhum lote") << "" << 1 << "" << semEstoque;
        QTest::newRow("zero não aloca nada") << "1/60/3" << 0 << ""
                                             << "";
    }
    void distribuirPorVencimento()
    {
        QFETCH(QString, lotes);
        QFETCH(int, quantidade);
        QFETCH(QString, parcelas);
        QFETCH(QString, mensagem);
        QList<TLoteLivre> livres;
        for (const QString &lote : lotes.split(u' ', Qt::SkipEmptyParts)) {
            const QStringList partes = lote.split(u'/');
            const int dia = partes[1].toInt();
            livres.append({partes[0].toInt(),
                           dia == 0 ? QDateTime() : QDateTime(QDate(2026, 1, 1).addDays(dia), QTime(0, 0)),
                           partes[2].toInt()});
        }
        QStringList obtidas;
        const QString falha = mensagemDe([&] {
            for (const TParcelaLote &parcela : DistribuirPorVencimento(livres, quantidade))
                obtidas << QStringLiteral("%1:%2").arg(parcela.cdLote).arg(parcela.quantidade);
        });
        QCOMPARE(falha, mensagem);
        QCOMPARE(obtidas.join(u' '), parcelas);
    }

    void mensagemComMilhares()
    {
        QCOMPARE(MensagemQuantidadeIndisponivel(1234567, 2000000),
                 QStringLiteral("Quantidade inválida!\r\nA quantidade informada está acima da quantidade disponível no "
                                "estoque.\r\n\r\nQtd. Disponível: 1.234.567\r\nQtd. Informada: 2.000.000"));
    }

    // Each row on a fresh demo database: the steps, then the conference rows
    // of one volume and its status.
    void conferir_data()
    {
        QTest::addColumn<QStringList>("passos");
        QTest::addColumn<qint64>("volume");
        QTest::addColumn<QString>("esperado"); // conference rows of the volume
        QTest::addColumn<int>("statusEsperado");
        QTest::addColumn<QString>("mensagem"); // of the last step

        QTest::newRow("vencimento mais próximo primeiro") << QStringList{"1:1001:12"} << 1LL << "2:12" << 3 << "";
        // lot 2 keeps 18 free: 6 units of volume 5 and 6 reserved by volume 11 are taken
        QTest::newRow("conferido e reservado de outros contam")
            << QStringList{"1:1001:12", "2:1001:6"} << 2LL << "2:6" << 3 << "";
        QTest::newRow("passa ao lote seguinte")
            << QStringList{"1:1001:12", "5:1001:18"} << 5LL << "1:6 2:12" << 3 << "";
        QTest::newRow("total menor substitui o anterior") << QStringList{"5:1001:3"} << 5LL << "2:3" << 3 << "";
        QTest::newRow("zero tira o produto e mantém o status")
            << QStringList{"1:1001:12", "1:1001:0"} << 1LL << "" << 3 << "";
        QTest::newRow("zero num volume processado não muda o status")
            << QStringList{"1:1001:0"} << 1LL << "" << 1 << "";
        QTest::newRow("volume impresso fica impresso")
            << QStringList{"status 1 2", "1:1001:12"} << 1LL << "2:12" << 2 << "";
        QTest::newRow("acima do solicitado")
            << QStringList{"1:1001:13"} << 1LL << "" << 1 << MensagensConferencia::QuantidadeAcimaDaSolicitada;
        QTest::newRow("produto que o volume não pede")
            << QStringList{"1:1004:1"} << 1LL << "" << 1 << MensagensConferencia::QuantidadeAcimaDaSolicitada;
        // 1005 has a lot but no cross-docking stock row
        QTest::newRow("sem estoque cross docking")
            << QStringList{"2:1005:6"} << 2LL << "" << 1 << MensagemQuantidadeIndisponivel(0, 6);
        // with lot 1 emptied only lot 2 is left: 30 units, 6 reserved for volume 11
        QTest::newRow("acima do disponível") << QStringList{"lote 1 vazio", "5:1001:18", "1:1001:12"} << 1LL << "" << 1
                                             << MensagemQuantidadeIndisponivel(6, 12);
        QTest::newRow("recusa mantém o que o volume tinha")
            << QStringList{"lote 1 vazio", "1:1001:12", "5:1001:18"} << 5LL << "2:6" << 3
            << MensagemQuantidadeIndisponivel(12, 18);
        QTest::newRow("o que o volume tinha conta como livre")
            << QStringList{"lote 1 vazio", "1:1001:6", "5:1001:18"} << 5LL << "2:18" << 3 << "";
        // lot 1 emptied and 10 of it reserved elsewhere: -10, so 18 - 10 are free
        QTest::newRow("lote negativo reduz o disponível") << QStringList{"lote 1 vazio", "reserva 1 10", "1:1001:12"}
                                                          << 1LL << "" << 1 << MensagemQuantidadeIndisponivel(8, 12);
        QTest::newRow("lote negativo: o que sobra ainda cabe")
            << QStringList{"lote 1 vazio", "reserva 1 4", "1:1001:12"} << 1LL << "2:12" << 3 << "";
        QTest::newRow("volume fechado") << QStringList{"status 1 4", "1:1001:12"} << 1LL << "" << 4
                                        << MensagensConferencia::VolumeFechado(QStringLiteral("Separado"));
        QTest::newRow("volume cancelado") << QStringList{"status 1 11", "1:1001:12"} << 1LL << "" << 11
                                          << MensagensConferencia::VolumeFechado(QStringLiteral("Cancelado"));
    }
    void conferir()
    {
        QFETCH(QStringList, passos);
        QFETCH(qint64, volume);
        QFETCH(QString, esperado);
        QFETCH(int, statusEsperado);
        QFETCH(QString, mensagem);
        TSessaoBanco sessao(TBancoTeste::Conteudo::Demo);
        // "status <volume> <status>", "lote <lot> vazio" and "reserva <lot>
        // <units>" (held by a volume outside the demo) prepare the data
        QStringList conferencias;
        for (const QString &passo : passos) {
            const QStringList partes = passo.split(u' ');
            if (partes[0] == u"status")
                principal().ExecuteSql(
                    QStringLiteral("update tbSaidaVolume set cdVolumeStatus = :s where cdVolume = :v"),
                    {partes[2].toInt(), partes[1].toLongLong()});
            else if (partes[0] == u"lote")
                principal().ExecuteSql(QStringLiteral("update tbEstoqueZurazEdidivu set qtLote = 0 where cdLote = :p"),
                                       {partes[1].toInt()});
            else if (partes[0] == u"reserva")
                principal().ExecuteSql(
                    QStringLiteral("insert into tbEstoqueReserva (cdUsuario, cdEstoqueTipo, cdEndereco, cdLote, "
                                   "cdReservaMotivo, cdRegistro, qtReservada) values (null, 2, null, :l, 1, 99, :q)"),
                    {partes[1].toInt(), partes[2].toInt()});
            else
                conferencias << passo;
        }
        QCOMPARE(conferir(conferencias.mid(0, conferencias.size() - 1)), QString());
        QCOMPARE(conferir({conferencias.constLast()}), mensagem);
        QCOMPARE(conferencia(volume), esperado);
        QCOMPARE(status(volume), statusEsperado);
    }

    // The first unit moves a processed volume to "in separation", with its
    // status history row and an audit entry of function 30, and the order
    // follows; later totals change the rows only.
    void primeiraUnidadeRegistraSeparacao()
    {
        TSessaoBanco sessao(TBancoTeste::Conteudo::Demo);
        const int auditoriaAntes = auditoria(1);
        QCOMPARE(conferir({"1:1001:6"}), QString());
        QCOMPARE(historicoStatus(1), QStringLiteral("1 3"));
        QCOMPARE(auditoria(1), auditoriaAntes + 1);
        QCOMPARE(conferir({"1:1001:12", "1:1002:24"}), QString());
        QCOMPARE(auditoria(1), auditoriaAntes + 1);
        QCOMPARE(conferencia(1), QStringLiteral("2:12 3:24"));
        QCOMPARE(produtos(1), QStringLiteral("1001:12/0 1002:24/0 1003:5/0"));
    }

    // Closing a volume: what it holds stays, the rest goes to a new volume of
    // the same order. Each row on a fresh demo database.
    void criarVolumeExtra_data()
    {
        QTest::addColumn<QStringList>("passos");
        QTest::addColumn<bool>("conferir"); // crsConferirSeparacao = "1"
        QTest::addColumn<QString>("produtosFechado");
        QTest::addColumn<QString>("lotesFechado");
        QTest::addColumn<QString>("historicoFechado");
        QTest::addColumn<QString>("produtosExtra");
        QTest::addColumn<QString>("mensagem");

        QTest::newRow("parte conferida") << QStringList{"1:1001:6", "1:1002:24"} << false << "1001:6/6 1002:24/24"
                                         << "2:6/6 3:24/24"
                                         << "1 3 4 6"
                                         << "1001:6/6 1003:5/5"
                                         << "";
        QTest::newRow("conferência separada fica em 4")
            << QStringList{"1:1001:6", "1:1002:24"} << true << "1001:6/6 1002:24/24"
            << "2:6/6 3:24/24"
            << "1 3 4"
            << "1001:6/6 1003:5/5"
            << "";
        QTest::newRow("tudo conferido: extra sem produtos")
            << QStringList{"1:1001:12", "1:1002:24", "1:1003:5"} << false << "1001:12/12 1002:24/24 1003:5/5"
            << "2:12/12 3:24/24 4:5/5"
            << "1 3 4 6"
            << ""
            << "";
        QTest::newRow("nada conferido") << QStringList{} << false << "1001:12/0 1002:24/0 1003:5/0"
                                        << ""
                                        << "1"
                                        << "-" << MensagensConferencia::VolumeVazio;
        QTest::newRow("conferido e retirado")
            << QStringList{"1:1001:12", "1:1001:0"} << false << "1001:12/0 1002:24/0 1003:5/0"
            << ""
            << "1 3"
            << "-" << MensagensConferencia::VolumeVazio;
    }
    void criarVolumeExtra()
    {
        QFETCH(QStringList, passos);
        QFETCH(bool, conferir);
        QFETCH(QString, produtosFechado);
        QFETCH(QString, lotesFechado);
        QFETCH(QString, historicoFechado);
        QFETCH(QString, produtosExtra);
        QFETCH(QString, mensagem);
        TSessaoBanco sessao(TBancoTeste::Conteudo::Demo);
        QCOMPARE(this->conferir(passos), QString());
        const int volumesAntes = escalar(QStringLiteral("select count(*) from tbSaidaVolume"));
        const QString conferidoAntes = conferencia(1);

        auto volume = TSaidaVolume::PegarVolume(QStringLiteral("1"));
        THistorico h = historico();
        QCOMPARE(mensagemDe([&] { TConferenciaVolume(*volume).CriarVolumeExtraZurazEdidivu(h, conferir); }), mensagem);

        QCOMPARE(produtos(1), produtosFechado);
        QCOMPARE(lotes(1), lotesFechado);
        QCOMPARE(historicoStatus(1), historicoFechado);
        if (!mensagem.isEmpty()) {
            QCOMPARE(escalar(QStringLiteral("select count(*) from tbSaidaVolume")), volumesAntes);
            QCOMPARE(conferencia(1), conferidoAntes);
            return;
        }
        // the closed volume's units moved from its conference rows to its reservations
        QCOMPARE(conferencia(1), QString());
        QCOMPARE(reservas(1), QString(lotesFechado).replace(QRegularExpression(QStringLiteral("/\\d+")), QString()));
        QCOMPARE(status(1), conferir ? 4 : 6);
        // the extra volume: next code, next number of the order, in separation
        const qint64 extra = escalar(QStringLiteral("select max(cdVolume) from tbSaidaVolume"));
        QCOMPARE(extra, 18LL);
        QCOMPARE(escalar(QStringLiteral("select cdSaida from tbSaidaVolume where cdVolume = 18")), 5001);
        QCOMPARE(escalar(QStringLiteral("select nrVolume from tbSaidaVolume where cdVolume = 18")), 2);
        QCOMPARE(escalar(QStringLiteral("select cdCaixaTipo from tbSaidaVolume where cdVolume = 18")), 1);
        QCOMPARE(status(18), 3);
        QCOMPARE(historicoStatus(18), QStringLiteral("3"));
        QCOMPARE(auditoria(18), 1);
        QCOMPARE(produtos(18), produtosExtra);
        QCOMPARE(conferencia(18), QString());
        QCOMPARE(reservas(18), QString());
    }

    // The extra volume's number follows the order's highest, not the closed
    // volume's.
    void numeroDoVolumeExtra()
    {
        TSessaoBanco sessao(TBancoTeste::Conteudo::Demo);
        QCOMPARE(conferir({"5:1001:12"}), QString());
        auto volume = TSaidaVolume::PegarVolume(QStringLiteral("5004.2"));
        THistorico h = historico();
        TConferenciaVolume(*volume).CriarVolumeExtraZurazEdidivu(h, false);
        QCOMPARE(escalar(QStringLiteral("select nrVolume from tbSaidaVolume where cdVolume = 18")), 3);
        QCOMPARE(produtos(18), QStringLiteral("1001:6/6"));
        QCOMPARE(produtos(5), QStringLiteral("1001:12/12"));
        QCOMPARE(reservas(5), QStringLiteral("2:12"));
    }

    // Closing with pCodigoStatus other than 3 keeps the missing units' lots
    // and reservations with the new volume.
    void volumeExtraComLotes()
    {
        TSessaoBanco sessao(TBancoTeste::Conteudo::Demo);
        principal().ExecuteSql(QStringLiteral("update tbSaidaVolumeConferencia set qtSolicitada = 10 "
                                              "where cdVolume = 5"));
        principal().ExecuteSql(QStringLiteral("insert into tbEstoqueReserva (cdUsuario, cdEstoqueTipo, cdEndereco, "
                                              "cdLote, cdReservaMotivo, cdRegistro, qtReservada) "
                                              "values (null, 2, null, 2, 1, 5, 10)"));
        auto volume = TSaidaVolume::PegarVolume(QStringLiteral("5"));
        THistorico h = historico();
        QCOMPARE(TConferenciaVolume(*volume).CriarVolumeExtra(h, 4), QStringLiteral("18"));
        QCOMPARE(produtos(18), QStringLiteral("1001:4/4"));
        QCOMPARE(lotes(18), QStringLiteral("2:4/4"));
        QCOMPARE(reservas(18), QStringLiteral("2:4"));
        QCOMPARE(conferencia(5), QStringLiteral("2:6"));
        QCOMPARE(produtos(5), QStringLiteral("1001:6/6"));
        QCOMPARE(reservas(5), QStringLiteral("2:6"));
        QCOMPARE(historicoStatus(18), QStringLiteral("4"));
    }

    void reservasDoVolume()
    {
        TSessaoBanco sessao(TBancoTeste::Conteudo::Demo);
        principal().ExecuteSql(QStringLiteral("update tbSaidaVolumeLote set qtAtendida = 0 where cdVolume = 11 "
                                              "and cdLote = 4"));
        TEstoqueReserva::InserirVolumeConferido(11);
        QCOMPARE(reservas(11), QStringLiteral("2:6"));
        TEstoqueReserva::InserirVolume(11);
        QCOMPARE(reservas(11), QStringLiteral("2:6 2:6 4:5"));
        TEstoqueReserva::ExcluirVolume(11);
        QCOMPARE(reservas(11), QString());

        TEstoqueReserva::InserirReservaLote(0, 2, 0, 2, 4, 1, 11);
        TEstoqueReserva::InserirReservaLote(0, 2, 0, 2, 3, 1, 11);
        QCOMPARE(reservas(11), QStringLiteral("2:7"));
        TEstoqueReserva::ExcluirSaida(5010);
        QCOMPARE(reservas(11), QString());
        QCOMPARE(reservas(12), QString());

        TEstoqueReserva::MoverVolumeParaExpedicao(11);
        QCOMPARE(escalar(QStringLiteral("select sum(qtReservada) from tbEstoqueReserva where cdRegistro = 11 "
                                        "and cdEstoqueTipo = 5")),
                 6);

        TEstoqueReserva::InserirReservaLote(1, 7, 0, 3, 10, 2, 99);
        TEstoqueReserva::MoveByPicking(3, 4, 0);
        QCOMPARE(escalar(QStringLiteral("select qtReservada from tbEstoqueReserva where cdEstoqueTipo = 7")), 6);
        TEstoqueReserva::MoveByPicking(3, 6, 0);
        QCOMPARE(escalar(QStringLiteral("select count(*) from tbEstoqueReserva where cdEstoqueTipo = 7")), 0);
    }

    // Two workstations confer the last units of lot 2 at the same time: the
    // second one waits for the first one's stock rows, then sees its units
    // taken and is refused; the lot is never oversold.
    void duasEstacoesNoMesmoLote()
    {
        TSessaoBanco sessao(TBancoTeste::Conteudo::Demo);
        // only lot 2 has stock: 30 units, 6 in volume 5 and 6 reserved for volume 11
        principal().ExecuteSql(QStringLiteral("update tbEstoqueZurazEdidivu set qtLote = 0 where cdLote = 1"));
        const TDataLink link = sessao.banco().link();
        const QString pasta = sessao.banco().pasta();

        auto volume1 = TSaidaVolume::PegarVolume(QStringLiteral("1"));
        THistorico h = historico();
        TConexao &conexao = principal().cntPrincipal();
        conexao.iniciarTransacao();
        TConferenciaVolume(*volume1).ConferirItemZurazEdidivu(1001, 12, h); // lot 2 now has 6 free

        QString falhaDaSegunda;
        QSemaphore comecou;
        std::unique_ptr<QThread> segunda(QThread::create([&] {
            TConexao outra(QStringLiteral("estacao2"), link, pasta);
            outra.abrir();
            comecou.release();
            try {
                TTransacao transacao(outra);
                TConferenciaEstoque estoque(outra);
                estoque.BloquearVolumeAberto(5);
                // volume 5 asks for 18: its own 6 plus 12 more, which were free a moment ago
                estoque.DefinirQuantidade(5, 1001, 18);
                transacao.confirmar();
            } catch (const Erro &erro) {
                falhaDaSegunda = erro.mensagem();
            }
        }));
        segunda->start();
        comecou.acquire();
        QThread::msleep(300); // the second one is now waiting for the stock rows
        conexao.confirmarTransacao();
        QVERIFY(segunda->wait(40000));

        QCOMPARE(falhaDaSegunda, MensagemQuantidadeIndisponivel(12, 18));
        QCOMPARE(conferencia(1), QStringLiteral("2:12"));
        QCOMPARE(conferencia(5), QStringLiteral("2:6"));
        QCOMPARE(escalar(QStringLiteral("select sum(qtConferida) from tbSaidaVolumeConferencia where cdLote = 2"))
                     + escalar(QStringLiteral("select sum(qtReservada) from tbEstoqueReserva where cdLote = 2")),
                 24);
    }

    // Another workstation closes the volume while this one confers into it:
    // the conference waits for it, then is refused and writes nothing.
    void volumeFechadoEnquantoConfere()
    {
        TSessaoBanco sessao(TBancoTeste::Conteudo::Demo);
        const TDataLink link = sessao.banco().link();
        const QString pasta = sessao.banco().pasta();
        auto volume1 = TSaidaVolume::PegarVolume(QStringLiteral("1"));

        QSemaphore fechou;
        QString falhaDaOutra;
        std::unique_ptr<QThread> outra(QThread::create([&] {
            try {
                TConexao conexao(QStringLiteral("estacao2"), link, pasta);
                conexao.abrir();
                TTransacao transacao(conexao);
                TConferenciaEstoque(conexao).BloquearVolumeAberto(1);
                conexao.executar(
                    TComando(QStringLiteral("update tbSaidaVolume set cdVolumeStatus = 6 where cdVolume = 1")));
                fechou.release();
                QThread::msleep(300); // this workstation is now waiting for the volume
                transacao.confirmar();
            } catch (const Erro &erro) {
                falhaDaOutra = erro.mensagem();
                fechou.release();
            }
        }));
        outra->start();
        fechou.acquire();
        THistorico h = historico();
        QCOMPARE(mensagemDe([&] { TConferenciaVolume(*volume1).ConferirItemZurazEdidivu(1001, 12, h); }),
                 MensagensConferencia::VolumeFechado(QStringLiteral("Conferido")));
        QVERIFY(outra->wait(40000));
        QCOMPARE(falhaDaOutra, QString());
        QCOMPARE(conferencia(1), QString());
        QCOMPARE(status(1), 6);
    }

    // ---- Finishing a workstation's round

    static TPacoteDados rodada(const QList<QPair<qint64, qint64>> &saidasEVolumes)
    {
        TPacoteDados pacote(
            {{QStringLiteral("cdSaida"), TipoCampo::Inteiro64}, {QStringLiteral("cdVolume"), TipoCampo::Inteiro64}});
        for (const auto &[saida, volume] : saidasEVolumes)
            pacote.adicionarLinha({saida, volume});
        return pacote;
    }
    static QString ultimaRodada()
    {
        return linhas(QStringLiteral("select cdSaida from tbEstacaoUltimaSeparacao where cdEstacao = :p "
                                     "order by cdSaida"),
                      1, [](const TPacoteDados::Linha &l) { return l.texto(u"cdSaida"); });
    }

    void finalizarRegistraEApagaVazios()
    {
        TSessaoBanco sessao(TBancoTeste::Conteudo::Demo);
        QCOMPARE(conferir({"2:1001:6"}), QString());
        // volume 3 holds nothing but a box was linked to it
        principal().ExecuteSql(QStringLiteral("update tbSaidaVolume set cdCaixa = 9001 where cdVolume = 3"));
        principal().ExecuteSql(QStringLiteral("update tbCaixa set cdCaixaStatus = 2 where cdCaixa = 9001"));
        TEstacao estacao(1, QStringLiteral("01"), QString());
        THistorico h = historico();
        estacao.FinalizarSeparacao(rodada({{5002, 2}, {5003, 3}}), h, true);
        QCOMPARE(status(2), 4); // a separate conference step follows
        QCOMPARE(lotes(2), QStringLiteral("2:6/6"));
        QCOMPARE(reservas(2), QStringLiteral("2:6"));
        QCOMPARE(escalar(QStringLiteral("select count(*) from tbSaidaVolume where cdVolume = 3")), 0);
        QCOMPARE(produtos(3), QString());
        QCOMPARE(escalar(QStringLiteral("select cdCaixaStatus from tbCaixa where cdCaixa = 9001")), 1);
        QCOMPARE(escalar(QStringLiteral("select cdSaidaStatus from tbSaida where cdSaida = 5003")), 1);
        // the audit history of the deleted volume stays
        QCOMPARE(auditoria(3), 1);
        QCOMPARE(ultimaRodada(), QStringLiteral("5002 5003"));
    }

    // A volume of the list that another workstation closed meanwhile keeps
    // its lots and reservations.
    void finalizarNaoRegistraVolumeJaFechado()
    {
        TSessaoBanco sessao(TBancoTeste::Conteudo::Demo);
        const QString lotesAntes = lotes(4);
        TEstacao estacao(1, QStringLiteral("01"), QString());
        THistorico h = historico();
        estacao.FinalizarSeparacao(rodada({{5004, 4}}), h, false);
        QCOMPARE(lotes(4), lotesAntes);
        QCOMPARE(reservas(4), QStringLiteral("3:12"));
        QCOMPARE(status(4), 6);
        QCOMPARE(auditoria(4), 0);
        QCOMPARE(ultimaRodada(), QStringLiteral("5004"));
    }

    // A failure on the third order leaves everything as it was.
    void finalizarFalhaDesfazTudo()
    {
        TSessaoBanco sessao(TBancoTeste::Conteudo::Demo);
        QCOMPARE(conferir({"1:1001:12", "2:1001:6"}), QString());
        TEstacao estacao(1, QStringLiteral("01"), QString());
        THistorico h = historico();
        // the same order twice: its second last-round row is refused by the key
        const QString falha = mensagemDe([&] {
            estacao.FinalizarSeparacao(rodada({{5001, 1}, {5002, 2}, {5001, 1}}), h, false);
        });
        QVERIFY2(falha.startsWith(QStringLiteral("[TEstacao] ")), qPrintable(falha));
        QCOMPARE(status(1), 3);
        QCOMPARE(status(2), 3);
        QCOMPARE(conferencia(1), QStringLiteral("2:12"));
        QCOMPARE(lotes(1), QString());
        QCOMPARE(ultimaRodada(), QStringLiteral("5010"));
    }

    // An empty volume's box goes back to available when the round deletes the
    // volume, unless another live volume holds it now: a cancelled volume
    // keeps the code of the box it once had. Volume 3 (order 5003) is empty
    // and names box 9001; "outro" is what volume 1 has to do with that box.
    void finalizarLiberaCaixaSemOutroVolume_data()
    {
        QTest::addColumn<int>("statusVolume3");
        QTest::addColumn<int>("statusOutro"); // of volume 1, which names box 9001 too; 0: it does not
        QTest::addColumn<int>("statusCaixa");
        QTest::newRow("só o volume vazio a tem") << 1 << 0 << 1;
        QTest::newRow("volume cancelado, caixa seguiu para um volume aberto") << 11 << 1 << 2;
        QTest::newRow("volume vazio aberto, outro volume em separação a tem") << 1 << 3 << 2;
        QTest::newRow("outro volume conferido a tem") << 11 << 6 << 2;
        QTest::newRow("outro volume a teve e já foi entregue") << 1 << 10 << 1;
        QTest::newRow("outro volume a teve e foi cancelado") << 1 << 11 << 1;
    }
    void finalizarLiberaCaixaSemOutroVolume()
    {
        QFETCH(int, statusVolume3);
        QFETCH(int, statusOutro);
        QFETCH(int, statusCaixa);
        TSessaoBanco sessao(TBancoTeste::Conteudo::Demo);
        principal().ExecuteSql(QStringLiteral("update tbSaidaVolume set cdCaixa = 9001, cdVolumeStatus = :s "
                                              "where cdVolume = 3"),
                               {statusVolume3});
        if (statusOutro > 0)
            principal().ExecuteSql(QStringLiteral("update tbSaidaVolume set cdCaixa = 9001, cdVolumeStatus = :s "
                                                  "where cdVolume = 1"),
                                   {statusOutro});
        principal().ExecuteSql(QStringLiteral("update tbCaixa set cdCaixaStatus = 2 where cdCaixa = 9001"));
        TEstacao estacao(1, QStringLiteral("01"), QString());
        THistorico h = historico();
        estacao.FinalizarSeparacao(rodada({{5003, 3}}), h, false);
        QCOMPARE(escalar(QStringLiteral("select count(*) from tbSaidaVolume where cdVolume = 3")), 0);
        QCOMPARE(escalar(QStringLiteral("select cdCaixaStatus from tbCaixa where cdCaixa = 9001")), statusCaixa);
    }

    // Another workstation deletes (finishing its round) or closes an empty
    // volume while this one links a box to it: the link waits for it, then is
    // refused, and the box stays available for any other volume.
    void caixaEmVolumeQueOutraEstacaoRemove_data()
    {
        QTest::addColumn<QString>("mudanca");
        QTest::addColumn<QString>("recusa");
        QTest::newRow("excluído ao finalizar a rodada")
            << "delete from tbSaidaVolume where cdVolume = 3"
            << QStringLiteral(
                   "Operação inválida!\r\nA Caixa não pode ser vinculada: este Volume não existe mais; outra "
                   "estação pode tê-lo excluído ao finalizar a separação.");
        QTest::newRow("fechado") << "update tbSaidaVolume set cdVolumeStatus = 6 where cdVolume = 3"
                                 << QStringLiteral("Operação inválida!\r\nA Caixa não pode ser vinculada: este Volume "
                                                   "não está mais aberto; outra estação pode tê-lo fechado.\r\n\r\n"
                                                   "Status Atual: Conferido");
    }
    void caixaEmVolumeQueOutraEstacaoRemove()
    {
        QFETCH(QString, mudanca);
        QFETCH(QString, recusa);
        TSessaoBanco sessao(TBancoTeste::Conteudo::Demo);
        const TDataLink link = sessao.banco().link();
        const QString pasta = sessao.banco().pasta();
        auto volume3 = TSaidaVolume::PegarVolume(QStringLiteral("3"));

        QSemaphore mudou;
        QString falhaDaOutra;
        std::unique_ptr<QThread> outra(QThread::create([&] {
            try {
                TConexao conexao(QStringLiteral("estacao2"), link, pasta);
                conexao.abrir();
                TTransacao transacao(conexao);
                conexao.executar(TComando(mudanca));
                mudou.release();
                QThread::msleep(300); // this workstation is now waiting for the volume
                transacao.confirmar();
            } catch (const Erro &erro) {
                falhaDaOutra = erro.mensagem();
                mudou.release();
            }
        }));
        outra->start();
        mudou.acquire();
        QCOMPARE(mensagemDe([&] { volume3->VincularCaixa(TCaixa::PegarCaixa(9001)); }), recusa);
        QVERIFY(outra->wait(40000));
        QCOMPARE(falhaDaOutra, QString());
        QCOMPARE(escalar(QStringLiteral("select cdCaixaStatus from tbCaixa where cdCaixa = 9001")), 1);
        QCOMPARE(escalar(QStringLiteral("select count(*) from tbSaidaVolume where cdCaixa = 9001")), 0);
        // the box is free for the next volume that asks for it
        auto volume1 = TSaidaVolume::PegarVolume(QStringLiteral("1"));
        volume1->VincularCaixa(TCaixa::PegarCaixa(9001));
        QCOMPARE(escalar(QStringLiteral("select cdCaixaStatus from tbCaixa where cdCaixa = 9001")), 2);
    }

    void finalizarRodadaVaziaSoLimpaAUltima()
    {
        TSessaoBanco sessao(TBancoTeste::Conteudo::Demo);
        TEstacao estacao(1, QStringLiteral("01"), QString());
        THistorico h = historico();
        estacao.FinalizarSeparacao(rodada({}), h, false);
        QCOMPARE(ultimaRodada(), QString());
    }

    // ---- The conference window, driven by its keys

    // The whole round on the demo data with the keyboard alone: scan, Enter
    // on each order, F3 with packages, F8 with a tracked box, F10.
    void rodadaCompletaPeloTeclado()
    {
        TSessaoBanco sessao(TBancoTeste::Conteudo::Demo);
        TPromptDeTeste prompt;
        auto supervisor = TUsuario::PegarUsuario(1);
        auto janela = abrirJanela(supervisor.get());
        const int auditoriaAntes = escalar(QStringLiteral("select count(*) from tbHistorico where cdFuncao = 30"));

        escanear(*janela, QStringLiteral("7891000100103"));
        QCOMPARE(janela->edtProduto->text(), QStringLiteral("Arroz Tipo 1 5kg"));
        QCOMPARE(janela->cdsSeparacao->QuantidadeLinhas(), 3); // 5001, 5004, 5002
        QCOMPARE(conferencia(1), QString());
        // Enter on each order fills its volume, earliest expiry first
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(janela->dbgSeparacao, Qt::Key_Return);
        QVERIFY(janela->edtCodigoProduto->hasFocus());
        QCOMPARE(conferencia(1), QStringLiteral("2:12"));
        QCOMPARE(conferencia(5), QStringLiteral("1:6 2:12"));
        QCOMPARE(conferencia(2), QStringLiteral("1:6"));
        QCOMPARE(status(1), 3);
        QCOMPARE(status(2), 3);
        QCOMPARE(janela->cdsSeparacao->Texto(0, u"Atendido"), QStringLiteral("2 Cx(6)"));
        // order 5004 is complete, the others are not: the round goes on
        QCOMPARE(janela->cdsSaidas->QuantidadeLinhas(), 4);
        QCOMPARE(janela->cdsSaidas->Texto(1, u"prcSeparacao"), QStringLiteral("100,00%"));

        // F3: one package of 12 of 1002 into order 5001
        escanear(*janela, QStringLiteral("1002"));
        prompt->responderEntrada(QStringLiteral("1"));
        QTest::keyClick(janela->dbgSeparacao, Qt::Key_F3);
        QCOMPARE(conferencia(1), QStringLiteral("2:12 3:12"));

        // F8 on order 5001, with box 9001 scanned into the box dialog
        prompt->responderPergunta(true);
        QStringList dialogos;
        quandoAbrir<TfrmSaidaConferirZurazEdidivuFecharVolume>([&](TfrmSaidaConferirZurazEdidivuFecharVolume *d) {
            dialogos << QStringLiteral("escolha");
            QTest::keyClick(d->dbgSaidas, Qt::Key_Return);
        });
        quandoAbrir<TfrmSaidaConferirCaixaVincular>([&](TfrmSaidaConferirCaixaVincular *d) {
            dialogos << d->lblCodigoSaida->text();
            QTest::keyClicks(d->edtCodigoCaixa, QStringLiteral("9001"));
            QTest::keyClick(d->edtCodigoCaixa, Qt::Key_Return);
        });
        quandoAbrir<TfrmSaidaConferirFecharVolumeMensagem>([&](TfrmSaidaConferirFecharVolumeMensagem *d) {
            dialogos << d->lblNumeroVolume->text();
            QTest::keyClick(d->btnOk, Qt::Key_Return);
        });
        tecla(janela->dbgSaidas, Qt::Key_F8);
        QCOMPARE(dialogos, (QStringList{"escolha", "Cód. Saída: 5001", "Nº Volume: 1"}));
        QCOMPARE(prompt->mensagens(), QStringList());
        QCOMPARE(status(1), 6);
        QCOMPARE(historicoStatus(1), QStringLiteral("1 3 4 6"));
        QCOMPARE(produtos(1), QStringLiteral("1001:12/12 1002:12/12"));
        QCOMPARE(lotes(1), QStringLiteral("2:12/12 3:12/12"));
        QCOMPARE(reservas(1), QStringLiteral("2:12 3:12"));
        QCOMPARE(conferencia(1), QString());
        QCOMPARE(escalar(QStringLiteral("select cdCaixa from tbSaidaVolume where cdVolume = 1")), 9001);
        QCOMPARE(escalar(QStringLiteral("select cdCaixaStatus from tbCaixa where cdCaixa = 9001")), 2);
        // the extra volume of order 5001 takes what is still missing
        QCOMPARE(escalar(QStringLiteral("select nrVolume from tbSaidaVolume where cdVolume = 18")), 2);
        QCOMPARE(produtos(18), QStringLiteral("1002:12/12 1003:5/5"));
        QCOMPARE(status(18), 3);
        // the product is dropped with its orders; the round is read again
        QVERIFY(janela->edtCodigoProduto->text().isEmpty());
        QCOMPARE(janela->edtProduto->text(), QString());
        QVERIFY(janela->cdsSeparacao->Vazio());
        QCOMPARE(janela->cdsSaidas->Valor(0, u"qtAtendida").toInt(), 24);

        // F10 below the minimum efficiency: confirmed, function 43 held
        prompt->responderPergunta(true);
        tecla(janela->dbgSaidas, Qt::Key_F10);
        QCOMPARE(prompt->mensagens(), QStringList{QStringLiteral("Separação finalizada com sucesso!")});
        QVERIFY(janela->cdsSaidas->Vazio());
        QVERIFY(janela->cdsSeparacao->Vazio());
        QCOMPARE(janela->edtProduto->text(), QString());
        QVERIFY(janela->edtCodigoProduto->hasFocus());
        // volumes that held something are separated and conferred with their lots
        QCOMPARE(status(5), 6);
        QCOMPARE(lotes(5), QStringLiteral("1:6/6 2:12/12"));
        QCOMPARE(reservas(5), QStringLiteral("1:6 2:12"));
        QCOMPARE(status(2), 6);
        QCOMPARE(lotes(2), QStringLiteral("1:6/6"));
        // the empty extra volume and the untouched volume of order 5003 are gone, without rows left
        QCOMPARE(escalar(QStringLiteral("select count(*) from tbSaidaVolume where cdVolume in (3, 18)")), 0);
        for (const QString &tabela : {QStringLiteral("tbSaidaVolumeProduto"), QStringLiteral("tbSaidaVolumeLote"),
                                      QStringLiteral("tbSaidaVolumeConferencia")})
            QCOMPARE(escalar(QStringLiteral("select count(*) from %1 where cdVolume in (3, 18)").arg(tabela)), 0);
        // orders follow their volumes; 5003 has none left
        QCOMPARE(escalar(QStringLiteral("select cdSaidaStatus from tbSaida where cdSaida = 5001")), 3);
        QCOMPARE(escalar(QStringLiteral("select cdSaidaStatus from tbSaida where cdSaida = 5003")), 1);
        // the workstation's last round
        QCOMPARE(TEstacao(1, QStringLiteral("01"), QString()).ListarUltimaSeparacao().quantidadeLinhas(), 4);
        QCOMPARE(escalar(QStringLiteral("select count(*) from tbEstacaoUltimaSeparacao where cdEstacao = 1 "
                                        "and cdSaida in (5001, 5002, 5003, 5004)")),
                 4);
        // audit entries of function 30 stay: volumes 1 and 2 to 3; 18 to 3; 1 to 4 and 6; then 18, 5,
        // 2 and 3 to 4 and 6 (18 and 3 before they were deleted)
        QCOMPARE(escalar(QStringLiteral("select count(*) from tbHistorico where cdFuncao = 30")) - auditoriaAntes, 13);
    }

    // An order complete when the round is first loaded finishes the round at once.
    void rodadaCompletaNoPrimeiroEscaneamento()
    {
        TSessaoBanco sessao(TBancoTeste::Conteudo::Demo);
        TPromptDeTeste prompt;
        // only order 5004 left at workstation 1, its extra volume already full
        principal().ExecuteSql(QStringLiteral("update tbSaidaVolume set cdVolumeStatus = 11 "
                                              "where cdVolume in (1, 2, 3)"));
        principal().ExecuteSql(QStringLiteral("update tbSaidaVolumeConferencia set qtSolicitada = 18, "
                                              "qtConferida = 18 where cdVolume = 5"));
        auto supervisor = TUsuario::PegarUsuario(1);
        auto janela = abrirJanela(supervisor.get());
        escanear(*janela, QStringLiteral("1001"));
        QCOMPARE(prompt->mensagens(), QStringList{QStringLiteral("Separação finalizada com sucesso!")});
        QCOMPARE(status(5), 6);
        QVERIFY(janela->cdsSaidas->Vazio());
        QCOMPARE(escalar(QStringLiteral("select count(*) from tbEstacaoUltimaSeparacao where cdEstacao = 1")), 1);
    }

    void informarQuantidadeComAutorizacao()
    {
        TSessaoBanco sessao(TBancoTeste::Conteudo::Demo);
        TPromptDeTeste prompt;
        auto operador = TUsuario::PegarUsuario(2);
        auto janela = abrirJanela(operador.get());
        escanear(*janela, QStringLiteral("1001"));
        prompt->responderPergunta(false); // asks no one
        QTest::keyClick(janela->dbgSeparacao, Qt::Key_F3);
        QCOMPARE(prompt->mensagens(),
                 QStringList{QStringLiteral("[TfrmSaidaConferirZurazEdidivu] Operação cancelada!\rUsuário sem "
                                            "permissão.")});
        QCOMPARE(conferencia(1), QString());

        // a supervisor authorises it; the message is shown once
        prompt->interacoes.clear();
        prompt->responderPergunta(true);
        prompt->responderEntrada(QStringLiteral("1"));
        quandoAbrir<TfrmUsuarioValidar>([](TfrmUsuarioValidar *d) {
            d->edtCodigo->setText(QStringLiteral("1"));
            d->edtSenha->setText(QStringLiteral("4321"));
            d->Confirmar();
        });
        tecla(janela->dbgSeparacao, Qt::Key_F3);
        QCOMPARE(prompt->mensagens(), QStringList());
        QCOMPARE(conferencia(1), QStringLiteral("2:6"));
    }

    void fecharVolumeSemItens()
    {
        TSessaoBanco sessao(TBancoTeste::Conteudo::Demo);
        TPromptDeTeste prompt;
        auto supervisor = TUsuario::PegarUsuario(1);
        auto janela = abrirJanela(supervisor.get());
        escanear(*janela, QStringLiteral("1001"));
        prompt->responderPergunta(true);
        quandoAbrir<TfrmSaidaConferirZurazEdidivuFecharVolume>(
            [](TfrmSaidaConferirZurazEdidivuFecharVolume *d) { QTest::keyClick(d->dbgSaidas, Qt::Key_Return); });
        QTest::keyClick(janela->dbgSeparacao, Qt::Key_F8);
        QCOMPARE(prompt->interacoes.value(0).texto, QStringLiteral("Deseja FECHAR VOLUME?"));
        QCOMPARE(prompt->interacoes.value(0).titulo, QStringLiteral("Fechar Volume"));
        // no box asked; the application's box ends the text ending in a digit with "."
        QCOMPARE(prompt->mensagens(),
                 QStringList{QStringLiteral("[TfrmSaidaConferirZurazEdidivu] Operação inválida!\r\nNenhum item foi "
                                            "separado para o seguinte Volume: \r\n\r\nCód Saída: 5001\r\nNº "
                                            "Volume: 1.")});
        QCOMPARE(escalar(QStringLiteral("select count(*) from tbSaidaVolume")), 17); // the demo's, no extra one
        QCOMPARE(janela->cdsSaidas->QuantidadeLinhas(), 4);
    }

    void fecharVolumeCaixaCancelada()
    {
        TSessaoBanco sessao(TBancoTeste::Conteudo::Demo);
        TPromptDeTeste prompt;
        auto supervisor = TUsuario::PegarUsuario(1);
        auto janela = abrirJanela(supervisor.get());
        escanear(*janela, QStringLiteral("1001"));
        QTest::keyClick(janela->dbgSeparacao, Qt::Key_Return); // 12 units into order 5001
        prompt->responderPergunta(true);                       // close the volume
        prompt->responderPergunta(true);                       // give up the box
        quandoAbrir<TfrmSaidaConferirZurazEdidivuFecharVolume>(
            [](TfrmSaidaConferirZurazEdidivuFecharVolume *d) { QTest::keyClick(d->dbgSaidas, Qt::Key_Return); });
        quandoAbrir<TfrmSaidaConferirCaixaVincular>(
            [](TfrmSaidaConferirCaixaVincular *d) { QTest::keyClick(d->edtCodigoCaixa, Qt::Key_Escape); });
        tecla(janela->dbgSaidas, Qt::Key_F8);
        QCOMPARE(prompt->mensagens(),
                 QStringList{QStringLiteral("[TfrmSaidaConferirZurazEdidivu] Fechamento de Volume cancelado!")});
        QCOMPARE(status(1), 3);
        QCOMPARE(escalar(QStringLiteral("select count(*) from tbSaidaVolume")), 17); // the demo's, no extra one
        QCOMPARE(conferencia(1), QStringLiteral("2:12"));
    }

    // A scan and a confer run the same statements whatever the number of
    // orders and clients on screen.
    void comandosNaoCrescemComAsSaidas()
    {
        TSessaoBanco sessao(TBancoTeste::Conteudo::Demo);
        TPromptDeTeste prompt;
        auto supervisor = TUsuario::PegarUsuario(1);
        auto janela = abrirJanela(supervisor.get());
        escanear(*janela, QStringLiteral("1001")); // loads the round
        const auto escanearEConferir = [&](int linha) {
            return comandosDe([&] {
                escanear(*janela, QStringLiteral("1001"));
                janela->dbgSeparacao->setCurrentIndex(janela->cdsSeparacao->index(linha, 0));
                QTest::keyClick(janela->dbgSeparacao, Qt::Key_Return);
            });
        };
        // A session reads each status name once; the counts compared are
        // those of a session that knows them.
        TSaidaVolumeStatus::Listar();
        TSaidaStatus::Listar();
        const int poucas = escanearEConferir(0); // order 5001
        QCOMPARE(conferencia(1), QStringLiteral("2:12"));

        // ten more clients of the workstation, each with an order asking for 1001
        for (int i = 1; i <= 10; ++i) {
            const QVariantList valores{200 + i, 6000 + i, 100 + i};
            principal().ExecuteSql(QStringLiteral("insert into tbCliente (cdCliente, nmCliente, cdRota, OrdemRota) "
                                                  "values (:c, 'Loja Extra', 1, 9)"),
                                   {valores[0]});
            principal().ExecuteSql(QStringLiteral("insert into tbEstacaoCliente (cdEstacao, cdCliente, Cor) "
                                                  "values (1, :c, 16777215)"),
                                   {valores[0]});
            principal().ExecuteSql(QStringLiteral("insert into tbSaida (cdSaida, dtSaida, nrDocumento, cdCliente, "
                                                  "cdSaidaTipo, cdSaidaStatus) values (:s, '2026-03-02 00:00:00.000', "
                                                  "'X', :c, 2, 2)"),
                                   {valores[1], valores[0]});
            principal().ExecuteSql(QStringLiteral("insert into tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, "
                                                  "qtEmbalagem) values (:s, 1001, 6, 6)"),
                                   {valores[1]});
            principal().ExecuteSql(QStringLiteral("insert into tbSaidaVolume (cdVolume, cdSaida, nrVolume, "
                                                  "cdCaixaTipo, cdVolumeStatus) values (:v, :s, 1, 2, 1)"),
                                   {valores[2], valores[1]});
            principal().ExecuteSql(QStringLiteral("insert into tbSaidaVolumeProduto (cdVolume, cdProduto, "
                                                  "qtSolicitada, qtAtendida, qtEmbalagem) values (:v, 1001, 6, 0, 6)"),
                                   {valores[2]});
        }
        // order 5002 (client 102) comes after 5001 and 5004 (client 101)
        const int muitas = escanearEConferir(2);
        QCOMPARE(janela->cdsSeparacao->QuantidadeLinhas(), 13);
        QCOMPARE(conferencia(2), QStringLiteral("2:6"));
        QCOMPARE(prompt->mensagens(), QStringList());
        QVERIFY(poucas > 0);
        QCOMPARE(muitas, poucas);
    }

    // F1 and a double click on the round open the reports modally.
    void relatoriosDaJanela()
    {
        TSessaoBanco sessao(TBancoTeste::Conteudo::Demo);
        TPromptDeTeste prompt;
        auto supervisor = TUsuario::PegarUsuario(1);
        auto janela = abrirJanela(supervisor.get());
        QString aberta;
        quandoAbrir<TfrmRelatorioSaidaAtendimentoZurazEdidivu>([&](TfrmRelatorioSaidaAtendimentoZurazEdidivu *d) {
            aberta = d->windowTitle();
            QTest::keyClick(d->edtCodigo, Qt::Key_Escape);
        });
        QTest::keyClick(janela->edtCodigoProduto, Qt::Key_F1);
        QCOMPARE(aberta, QStringLiteral("Consultar Atendimento"));

        escanear(*janela, QStringLiteral("1001"));
        quandoAbrir<TfrmRelatorioSaidaZurazEdidivu>([&](TfrmRelatorioSaidaZurazEdidivu *d) {
            aberta = d->edtCodigoSaida->text();
            d->reject();
        });
        QCOMPARE(janela->cdsSaidas->QuantidadeLinhas(), 4);
        const QModelIndex linha = janela->cdsSaidas->index(1, 1); // order 5004
        const QPoint ponto = janela->dbgSaidas->visualRect(linha).center();
        QTest::mouseClick(janela->dbgSaidas->viewport(), Qt::LeftButton, {}, ponto);
        QTest::mouseDClick(janela->dbgSaidas->viewport(), Qt::LeftButton, {}, ponto);
        QCOMPARE(aberta, QStringLiteral("5004"));
        QCOMPARE(prompt->mensagens(), QStringList());
    }
};

int main(int argc, char **argv)
{
    TAplicacao aplicacao(argc, argv);
    TstDbConferencia teste;
    return QTest::qExec(&teste, argc, argv);
}

#include "tst_db_conferencia.moc"
