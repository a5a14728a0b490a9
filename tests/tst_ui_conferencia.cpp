/*
 * Drives the conference window and its dialogs against a fresh demo database for each test. It
 * checks the plain painting and text rules, the dialogs' keys and validation, the scanner's
 * keystroke handling and the window's refusals. Tests open the window through abrirJanela and scan
 * by sending keystrokes to whichever widget has focus. They queue answers in the test prompt
 * before the key that asks, then read the window's datasets, the prompt's recorded boxes and the
 * database through escalar. Keys that are posted rather than sent model input that arrives while a
 * look-up is still running.
 */
#include "TesteApoio.h"
#include "uAplicacao.h"
#include "uDmPrincipal.h"
#include "uErro.h"
#include "uFrmRelatorioSaidaAtendimentoZurazEdidivu.h"
#include "uFrmRelatorioSaidaZurazEdidivu.h"
#include "uFrmSaidaConferirCaixaVincular.h"
#include "uFrmSaidaConferirFecharVolumeMensagem.h"
#include "uFrmSaidaConferirImagens.h"
#include "uFrmSaidaConferirZurazEdidivu.h"
#include "uFrmSaidaConferirZurazEdidivuFecharVolume.h"
#include "uIdentidadeVisual.h"
#include "uLoggerSingleton.h"
#include "uModeloPacote.h"
#include "uModulosDados.h"
#include "uTSaidaVolume.h"
#include "uTUsuario.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>

// The conference window and its dialogs on the demo data (SQLite): painting
// rules, the dialogs' keys, the scanner's keys and the window's refusals.
class TstUiConferencia : public QObject
{
    Q_OBJECT

    QTemporaryDir m_pastaLog;
    // Recreated in init and released in cleanup, so no test sees another test's writes.
    std::unique_ptr<TSessaoBanco> m_sessao;
    std::unique_ptr<TUsuario> m_supervisor;
    std::unique_ptr<TUsuario> m_operador;

    static TdmPrincipal &principal() { return dm<TdmPrincipal>(); }

    // The demo's workstation 1 carries this computer's name.
    static TContextoLogin contexto(TUsuario *usuario, const QString &computador = NomeComputador())
    {
        TContextoLogin c;
        c.usuario = usuario;
        c.nomeComputador = computador;
        c.pasta = Ambiente::PastaPrograma();
        return c;
    }

    static int escalar(const QString &texto, const QVariantList &valores = {})
    {
        // Returns the query's single value converted to int.
        return principal().ExecuteScalar(texto, -1, valores).toInt();
    }

    static int conferidos(qint64 volume)
    {
        // coalesce makes a volume with no conference rows read 0 instead of null.
        return escalar(QStringLiteral("select coalesce(sum(qtConferida), 0) from tbSaidaVolumeConferencia "
                                      "where cdVolume = :p"),
                       {volume});
    }

    // The conference window, validated and shown, for the user.
    std::unique_ptr<TfrmSaidaConferirZurazEdidivu> abrirJanela(TUsuario *usuario,
                                                               const QString &computador = NomeComputador())
    {
        std::unique_ptr<TfrmSaidaConferirZurazEdidivu> janela =
            CriarJanela<TfrmSaidaConferirZurazEdidivu>(contexto(usuario, computador));
        // The address is set before validation because an unregistered workstation's error quotes
        // it, as estacaoNaoCadastrada shows.
        janela->DefinirEnderecoIP(QStringLiteral("10.0.0.99"));
        janela->ValidarEstacao();
        janela->show();
        // A warning and not QVERIFY: the check macros expand to a bare return, which cannot
        // compile in a function that returns the window.
        if (!QTest::qWaitForWindowActive(janela.get()))
            qWarning("janela não ativada");
        // Tests start with focus on the product code, where a scan is expected to land.
        janela->edtCodigoProduto->setFocus();
        return janela;
    }

    // A scan as the scanner types it, wherever the focus is.
    static void escanear(TfrmSaidaConferirZurazEdidivu &janela, const QString &codigo)
    {
        // focusWidget is read again for each key. If one key moves the focus, the following keys
        // go to the new widget, as a real scanner's keys would.
        for (const QChar caractere : codigo)
            QTest::keyClick(janela.focusWidget(), caractere.toLatin1());
        QTest::keyClick(janela.focusWidget(), Qt::Key_Return);
    }

    static void postarTecla(QWidget *destino, Qt::Key tecla, const QString &texto)
    {
        // Posted, not sent: both events wait in the queue until events are processed. This lets a
        // test place keys behind a look-up that the next synchronous key will start.
        QCoreApplication::postEvent(destino, new QKeyEvent(QEvent::KeyPress, tecla, Qt::NoModifier, texto));
        QCoreApplication::postEvent(destino, new QKeyEvent(QEvent::KeyRelease, tecla, Qt::NoModifier, texto));
    }

    static void postarTexto(QWidget *destino, const QString &texto)
    {
        for (const QChar c : texto)
            postarTecla(destino, Qt::Key(Qt::Key_0 + c.digitValue()), QString(c));
    }

private slots:
    void initTestCase()
    {
        // Every database lives in a folder of its own; the log of the run stays here.
        Ambiente::DefinirPastaPrograma(m_pastaLog.path() + u'/');
        TLoggerSingleton::ObterInstancia();
    }

    // Every test on a fresh demo database.
    void init()
    {
        // User 1 serves as the supervisor and user 2 as the operator. The tests rely on user 1
        // holding functions 43 and 59 and on user 2 lacking them.
        m_sessao = std::make_unique<TSessaoBanco>(TBancoTeste::Conteudo::Demo);
        m_supervisor = TUsuario::PegarUsuario(1);
        m_operador = TUsuario::PegarUsuario(2);
    }
    void cleanup()
    {
        // Users are released before the session that loaded them.
        m_operador.reset();
        m_supervisor.reset();
        m_sessao.reset();
    }

    // ---- Painting rules

    void corDoPercentual_data()
    {
        // The expected colour follows the rounded percentage. Below the minimum it is red, from
        // the minimum up to under 100 it is yellow, and at 100 or more it is green.
        QTest::addColumn<double>("percentual");
        QTest::addColumn<int>("minima");
        QTest::addColumn<QColor>("cor");
        const QColor vermelho(0xFF, 0, 0), amarelo(0xFF, 0xFF, 0), verde(0x80, 0xFF, 0x80);
        QTest::newRow("79,5 arredonda para 80") << 79.5 << 80 << amarelo;
        // 80.5 rounds to the even 80, which is below the minimum of 81, so red. 79.5 rounds up to
        // 80, which meets a minimum of 80.
        QTest::newRow("80,5 arredonda para 80 (par)") << 80.5 << 81 << vermelho;
        QTest::newRow("79,4 abaixo") << 79.4 << 80 << vermelho;
        QTest::newRow("99,5 arredonda para 100") << 99.5 << 80 << verde;
        QTest::newRow("99,4 ainda amarelo") << 99.4 << 80 << amarelo;
        QTest::newRow("100") << 100.0 << 80 << verde;
        QTest::newRow("acima de 100") << 150.0 << 80 << verde;
        // 0 meets a minimum of 0 but is under 100, so yellow.
        QTest::newRow("zero com mínima zero") << 0.0 << 0 << amarelo;
    }
    void corDoPercentual()
    {
        QFETCH(double, percentual);
        QFETCH(int, minima);
        QFETCH(QColor, cor);
        QCOMPARE(CorPercentualSeparacao(percentual, minima), cor);
    }

    void pinturaDaSeparacao_data()
    {
        QTest::addColumn<bool>("selecionada");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QColor>("fundo");
        QTest::addColumn<QColor>("texto");
        QTest::addColumn<bool>("negrito");
        // 15128749 is the demo's light blue: red 0xAD, green 0xD8, blue 0xE6
        const QColor azul(0xAD, 0xD8, 0xE6);
        // On the selected row, the client columns take the client's colour and the order column
        // takes a fixed light yellow, all in bold. On other rows only the client columns are
        // filled, without bold. Other columns get no fill (an invalid QColor) and white text.
        QTest::newRow("selecionada, cliente") << true << "nmCliente" << azul << QColor(Qt::black) << true;
        QTest::newRow("selecionada, código do cliente") << true << "cdCliente" << azul << QColor(Qt::black) << true;
        QTest::newRow("selecionada, saída")
            << true << "cdSaida" << QColor(0xFF, 0xFF, 0xA6) << QColor(Qt::black) << true;
        QTest::newRow("outra linha, cliente") << false << "nmCliente" << azul << QColor(Qt::black) << false;
        QTest::newRow("outra linha, quantidade") << false << "Solicitado" << QColor() << QColor(Qt::white) << false;
    }
    void pinturaDaSeparacao()
    {
        QFETCH(bool, selecionada);
        QFETCH(QString, campo);
        QFETCH(QColor, fundo);
        QFETCH(QColor, texto);
        QFETCH(bool, negrito);
        const TPinturaSeparacao pintura = PinturaSeparacao(selecionada, campo, 15128749);
        QCOMPARE(pintura.fundo, fundo);
        QCOMPARE(pintura.texto, texto);
        QCOMPARE(pintura.negrito, negrito);
    }

    void textoDaQuantidade_data()
    {
        QTest::addColumn<int>("quantidade");
        QTest::addColumn<int>("embalagem");
        QTest::addColumn<QString>("texto");
        // Packages are whole: the quantity divided by the package size, truncated. A size of 0 or
        // 1 is shown in units. So 30/12 gives 2, 13/2 gives 6 and 5/6 gives 0.
        QTest::newRow("unidades") << 12 << 1 << "12 Un";
        QTest::newRow("embalagem zero") << 5 << 0 << "5 Un";
        QTest::newRow("caixas inteiras") << 30 << 12 << "2 Cx(12)";
        QTest::newRow("trunca") << 13 << 2 << "6 Cx(2)";
        QTest::newRow("menos de uma caixa") << 5 << 6 << "0 Cx(6)";
    }
    void textoDaQuantidade()
    {
        QFETCH(int, quantidade);
        QFETCH(int, embalagem);
        QFETCH(QString, texto);
        QCOMPARE(TextoQuantidade(quantidade, embalagem), texto);
    }

    // 8036607 is 0x7AA0FF. Read low byte first, that gives red 0xFF, green 0xA0 and blue 0x7A.
    void corDoCliente() { QCOMPARE(IdentidadeVisual::CorDoCliente(8036607), QColor(0xFF, 0xA0, 0x7A)); }

    // ---- Box dialog

    void caixaSoAceitaDigitos()
    {
        auto volume = TSaidaVolume::PegarVolume(QStringLiteral("1"));
        std::unique_ptr<TfrmSaidaConferirCaixaVincular> dialogo =
            CriarJanela<TfrmSaidaConferirCaixaVincular>(contexto(m_supervisor.get()), *volume);
        dialogo->show();
        QVERIFY(QTest::qWaitForWindowActive(dialogo.get()));
        // Volume "1" belongs to order 5001 and is that order's volume number 1.
        QCOMPARE(dialogo->lblCodigoSaida->text(), QStringLiteral("Cód. Saída: 5001"));
        QCOMPARE(dialogo->lblNumeroVolume->text(), QStringLiteral("Nº Volume: 1"));
        // Letters, the dash and the space are dropped as they are typed, so "9a0-0 1x" leaves
        // 9001.
        QTest::keyClicks(dialogo->edtCodigoCaixa, QStringLiteral("9a0-0 1x"));
        QCOMPARE(dialogo->edtCodigoCaixa->text(), QStringLiteral("9001"));
    }

    void vincularCaixa_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<int>("caixaDoVolume");
        // 9999 is not a registered box. 9004 is already linked to another volume. 9001 is free.
        // 9006 is expected to end linked to the volume, just like 9001.
        QTest::newRow("não cadastrada") << "9999"
                                        << "Código da Caixa não encontrado!" << 0;
        QTest::newRow("ocupada por outro volume")
            << "9004"
            << "Operação inválida!\rA Caixa informada já está vinculada a outro Volume." << 0;
        QTest::newRow("disponível") << "9001"
                                    << "" << 9001;
        QTest::newRow("retirada volta e é ocupada") << "9006"
                                                    << "" << 9006;
    }
    void vincularCaixa()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, mensagem);
        QFETCH(int, caixaDoVolume);
        auto volume = TSaidaVolume::PegarVolume(QStringLiteral("3"));
        std::unique_ptr<TfrmSaidaConferirCaixaVincular> dialogo =
            CriarJanela<TfrmSaidaConferirCaixaVincular>(contexto(m_supervisor.get()), *volume);
        dialogo->show();
        // The code is set and Confirmar is called directly, so these cases test validation apart
        // from the dialog's key handling.
        dialogo->edtCodigoCaixa->setText(codigo);
        const QString falha = mensagemDe([&] { dialogo->Confirmar(); });
        QCOMPARE(falha,
                 mensagem.isEmpty() ? QString() : QStringLiteral("[TfrmSaidaConferirCaixaVincular] ") + mensagem);
        // coalesce gives 0 when the volume has no box, which is the expected value for both
        // refusals.
        QCOMPARE(escalar(QStringLiteral("select coalesce(cdCaixa, 0) from tbSaidaVolume where cdVolume = 3")),
                 caixaDoVolume);
        if (mensagem.isEmpty()) {
            QCOMPARE(dialogo->result(), int(QDialog::Accepted));
            // A linked box ends with status 2, the same status the next test sets by hand for a
            // box a volume holds.
            QCOMPARE(escalar(QStringLiteral("select cdCaixaStatus from tbCaixa where cdCaixa = :p"), {codigo}), 2);
        } else {
            // the dialog stays open with the code selected for the next scan
            QVERIFY(dialogo->isVisible());
            QCOMPARE(dialogo->edtCodigoCaixa->selectedText(), codigo);
        }
    }

    // A close that failed after its box was linked (another station took the
    // extra volume's code) is repeated: the dialog offers the box the volume
    // holds, and Enter keeps it.
    void repetirFechamentoMantemACaixa()
    {
        // Puts volume 3 into the state a failed close leaves: it holds box 9001, and that box is
        // marked with status 2.
        principal().ExecuteSql(QStringLiteral("update tbSaidaVolume set cdCaixa = 9001 where cdVolume = 3"));
        principal().ExecuteSql(QStringLiteral("update tbCaixa set cdCaixaStatus = 2 where cdCaixa = 9001"));
        auto volume = TSaidaVolume::PegarVolume(QStringLiteral("3"));
        std::unique_ptr<TfrmSaidaConferirCaixaVincular> dialogo =
            CriarJanela<TfrmSaidaConferirCaixaVincular>(contexto(m_supervisor.get()), *volume);
        dialogo->show();
        QVERIFY(QTest::qWaitForWindowActive(dialogo.get()));
        QCOMPARE(dialogo->edtCodigoCaixa->text(), QStringLiteral("9001"));
        QCOMPARE(dialogo->edtCodigoCaixa->selectedText(), QStringLiteral("9001"));
        QTest::keyClick(dialogo->edtCodigoCaixa, Qt::Key_Return);
        QCOMPARE(dialogo->result(), int(QDialog::Accepted));
        QCOMPARE(escalar(QStringLiteral("select cdCaixa from tbSaidaVolume where cdVolume = 3")), 9001);
        QCOMPARE(escalar(QStringLiteral("select cdCaixaStatus from tbCaixa where cdCaixa = 9001")), 2);
        // Restores the volume's empty box and the box's status 1.
        principal().ExecuteSql(QStringLiteral("update tbSaidaVolume set cdCaixa = null where cdVolume = 3"));
        principal().ExecuteSql(QStringLiteral("update tbCaixa set cdCaixaStatus = 1 where cdCaixa = 9001"));
    }

    void caixaVaziaPedeAFuncao59()
    {
        TPromptDeTeste prompt;
        auto volume = TSaidaVolume::PegarVolume(QStringLiteral("1"));
        // the supervisor has function 59: closes without a box
        {
            // Scoped so the supervisor's dialog is destroyed before the operator's dialog opens.
            std::unique_ptr<TfrmSaidaConferirCaixaVincular> dialogo =
                CriarJanela<TfrmSaidaConferirCaixaVincular>(contexto(m_supervisor.get()), *volume);
            dialogo->show();
            dialogo->Confirmar();
            QCOMPARE(dialogo->result(), int(QDialog::Accepted));
            // No box and no question: the supervisor's function 59 lets the empty code through.
            QCOMPARE(prompt->interacoes.size(), 0);
        }
        // the operator has not: asked for another user's authorisation, which he cancels
        std::unique_ptr<TfrmSaidaConferirCaixaVincular> dialogo =
            CriarJanela<TfrmSaidaConferirCaixaVincular>(contexto(m_operador.get()), *volume);
        dialogo->show();
        // The queued "no" answers the authorisation question, which leads to the cancel refusal
        // below.
        prompt->responderPergunta(false);
        QCOMPARE(mensagemDe([&] { dialogo->Confirmar(); }),
                 QStringLiteral("[TfrmSaidaConferirCaixaVincular] Operação cancelada!\rUsuário sem permissão."));
        QVERIFY(dialogo->isVisible());
        // Volume 1 still has no box after the refusal.
        QCOMPARE(escalar(QStringLiteral("select coalesce(cdCaixa, 0) from tbSaidaVolume where cdVolume = 1")), 0);
    }

    void cancelarCaixaPergunta_data()
    {
        QTest::addColumn<bool>("comEsc");
        QTest::addColumn<bool>("resposta");
        QTest::newRow("Cancelar, não") << false << false;
        QTest::newRow("Cancelar, sim") << false << true;
        QTest::newRow("Esc, não") << true << false;
        QTest::newRow("Esc, sim") << true << true;
    }
    void cancelarCaixaPergunta()
    {
        QFETCH(bool, comEsc);
        QFETCH(bool, resposta);
        TPromptDeTeste prompt;
        auto volume = TSaidaVolume::PegarVolume(QStringLiteral("1"));
        std::unique_ptr<TfrmSaidaConferirCaixaVincular> dialogo =
            CriarJanela<TfrmSaidaConferirCaixaVincular>(contexto(m_supervisor.get()), *volume);
        dialogo->show();
        QVERIFY(QTest::qWaitForWindowActive(dialogo.get()));
        prompt->responderPergunta(resposta);
        if (comEsc)
            QTest::keyClick(dialogo->edtCodigoCaixa, Qt::Key_Escape);
        else
            QTest::mouseClick(dialogo->btnCancelar, Qt::LeftButton);
        // The button and Esc both lead to one warning-style confirmation. The dialog closes, with
        // Rejected, only on yes.
        QCOMPARE(prompt->interacoes.size(), 1);
        QCOMPARE(prompt->interacoes[0].texto, QStringLiteral("Deseja CANCELAR a conferência do Volume?"));
        QCOMPARE(prompt->interacoes[0].titulo, QStringLiteral("Confirmação"));
        QCOMPARE(prompt->interacoes[0].icone, TPrompt::Icone::Aviso);
        QCOMPARE(dialogo->isVisible(), !resposta);
        if (resposta)
            QCOMPARE(dialogo->result(), int(QDialog::Rejected));
    }

    // ---- Order choice and closed-volume dialogs

    void escolhaDaSaidaMoveALinhaDaJanela_data()
    {
        // Keys are stored as int in the data and turned back into Qt::Key when sent.
        QTest::addColumn<int>("tecla");
        QTest::addColumn<int>("resultado");
        QTest::newRow("Enter escolhe") << int(Qt::Key_Return) << int(QDialog::Accepted);
        QTest::newRow("Esc não escolhe") << int(Qt::Key_Escape) << int(QDialog::Rejected);
    }
    void escolhaDaSaidaMoveALinhaDaJanela()
    {
        QFETCH(int, tecla);
        QFETCH(int, resultado);
        TModeloPacote saidas;
        // The dialog is expected to hide the fifth column, the requested quantity. Column 0 is a
        // marker column headed ".".
        TPacoteDados pacote({{QStringLiteral("cdSaida"), TipoCampo::Inteiro64},
                             {QStringLiteral("cdCliente"), TipoCampo::Inteiro},
                             {QStringLiteral("nmCliente"), TipoCampo::Texto},
                             {QStringLiteral("Cor"), TipoCampo::Inteiro},
                             {QStringLiteral("qtSolicitada"), TipoCampo::Inteiro}});
        pacote.adicionarLinha({5001, 101, QStringLiteral("Loja Centro"), 15128749, 41});
        pacote.adicionarLinha({5002, 102, QStringLiteral("Loja Shopping Norte"), 9498256, 24});
        saidas.Carregar(pacote);
        // Shared with the dialog as the window's current row. Moving in the dialog moves it at
        // once, as the Down check shows, and Esc does not undo the move.
        QItemSelectionModel atual(&saidas);
        std::unique_ptr<TfrmSaidaConferirZurazEdidivuFecharVolume> dialogo =
            CriarJanela<TfrmSaidaConferirZurazEdidivuFecharVolume>(contexto(m_supervisor.get()));
        dialogo->DefinirSaidas(&saidas, &atual);
        dialogo->show();
        QVERIFY(QTest::qWaitForWindowActive(dialogo.get()));
        QCOMPARE(dialogo->dbgSaidas->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("."));
        QVERIFY(dialogo->dbgSaidas->isColumnHidden(4));
        QTest::keyClick(dialogo->dbgSaidas, Qt::Key_Down);
        QCOMPARE(atual.currentIndex().row(), 1);
        QTest::keyClick(dialogo->dbgSaidas, Qt::Key(tecla));
        QCOMPARE(dialogo->result(), resultado);
        QVERIFY(!dialogo->isVisible());
        // Esc leaves the window's list on the row the operator moved to
        QCOMPARE(atual.currentIndex().row(), 1);
    }

    void escolhaDesenhaMarcas()
    {
        TModeloPacote saidas;
        TPacoteDados pacote({{QStringLiteral("cdSaida"), TipoCampo::Inteiro64},
                             {QStringLiteral("cdCliente"), TipoCampo::Inteiro},
                             {QStringLiteral("nmCliente"), TipoCampo::Texto},
                             {QStringLiteral("Cor"), TipoCampo::Inteiro}});
        // 255 sets only the low byte, which the check below expects to paint red. 65280 sets only
        // the next byte.
        pacote.adicionarLinha({5001, 101, QStringLiteral("Loja Centro"), 255});
        pacote.adicionarLinha({5002, 102, QStringLiteral("Loja Shopping Norte"), 65280});
        // as the conference window lists the round: the colour is in no column
        saidas.DefinirColunas({QStringLiteral("cdSaida"), QStringLiteral("cdCliente"), QStringLiteral("nmCliente")});
        saidas.Carregar(pacote);
        QItemSelectionModel atual(&saidas);
        std::unique_ptr<TfrmSaidaConferirZurazEdidivuFecharVolume> dialogo =
            CriarJanela<TfrmSaidaConferirZurazEdidivuFecharVolume>(contexto(m_supervisor.get()));
        dialogo->DefinirSaidas(&saidas, &atual);
        dialogo->show();
        QVERIFY(QTest::qWaitForWindowActive(dialogo.get()));
        QVERIFY(dialogo->dbgSaidas->hasFocus());
        const QImage imagem = dialogo->dbgSaidas->viewport()->grab().toImage();
        // Column 2 holds the client name. The colour is sampled 8 pixels in from the cell's right
        // edge, at mid-height.
        const QRect escolhida = dialogo->dbgSaidas->visualRect(dialogo->dbgSaidas->model()->index(0, 2));
        const QRect outra = dialogo->dbgSaidas->visualRect(dialogo->dbgSaidas->model()->index(1, 2));
        // the chosen row on its client's colour (red, 255), the other on the window's
        QCOMPARE(imagem.pixelColor(escolhida.right() - 8, escolhida.center().y()), QColor(255, 0, 0));
        QCOMPARE(imagem.pixelColor(outra.right() - 8, outra.center().y()),
                 dialogo->dbgSaidas->palette().color(QPalette::Window));
        // a green check on the chosen row, a red sign on the other, 15 pixels from
        // the cell's left and 1 below its top; the order code is not written
        const auto mostra = [&](const QRect &celula, const QPixmap &figura) {
            // Every fully opaque pixel of the figure must appear unchanged 15 pixels right of and
            // 1 pixel below the cell's top-left corner. Partly transparent pixels are skipped
            // because they blend with the background.
            const QImage desenho = figura.toImage();
            int opacos = 0, iguais = 0;
            for (int y = 0; y < desenho.height(); ++y) {
                for (int x = 0; x < desenho.width(); ++x) {
                    if (desenho.pixelColor(x, y).alpha() < 255)
                        continue;
                    ++opacos;
                    iguais +=
                        imagem.pixelColor(celula.left() + 15 + x, celula.top() + 1 + y) == desenho.pixelColor(x, y);
                }
            }
            // Requiring at least one opaque pixel stops a blank figure from passing with zero
            // matches out of zero.
            return opacos > 0 && iguais == opacos;
        };
        const QRect marca = dialogo->dbgSaidas->visualRect(dialogo->dbgSaidas->model()->index(0, 0));
        const QRect sinal = dialogo->dbgSaidas->visualRect(dialogo->dbgSaidas->model()->index(1, 0));
        QVERIFY(mostra(marca, ImagensConferencia::Confirmado()));
        QVERIFY(mostra(sinal, ImagensConferencia::Proibido()));
        // The negative check shows that the comparison can tell the two figures apart.
        QVERIFY(!mostra(marca, ImagensConferencia::Proibido()));
    }

    void volumeFechadoMostraSaidaENumero()
    {
        // "5004.2" names order 5004, volume 2, as the labels below show.
        auto volume = TSaidaVolume::PegarVolume(QStringLiteral("5004.2"));
        std::unique_ptr<TfrmSaidaConferirFecharVolumeMensagem> dialogo =
            CriarJanela<TfrmSaidaConferirFecharVolumeMensagem>(contexto(m_supervisor.get()), *volume);
        dialogo->show();
        QVERIFY(QTest::qWaitForWindowActive(dialogo.get()));
        QCOMPARE(dialogo->windowTitle(), QStringLiteral("Fechar Volume"));
        QCOMPARE(dialogo->lblTitulo->text(), QStringLiteral("Volume Fechado com Sucesso!"));
        QCOMPARE(dialogo->lblCodigoSaida->text(), QStringLiteral("Cód. Saída: 5004"));
        QCOMPARE(dialogo->lblNumeroVolume->text(), QStringLiteral("Nº Volume: 2"));
        QTest::keyClick(dialogo->btnOk, Qt::Key_Return);
        QCOMPARE(dialogo->result(), int(QDialog::Accepted));
    }

    // ---- The conference window

    void estacaoNaoCadastrada()
    {
        TContextoLogin c = contexto(m_supervisor.get());
        // A name with no workstation. The expected message quotes both this name and the address
        // set below.
        c.nomeComputador = QStringLiteral("OUTRA-DOCA");
        std::unique_ptr<TfrmSaidaConferirZurazEdidivu> janela = CriarJanela<TfrmSaidaConferirZurazEdidivu>(c);
        janela->DefinirEnderecoIP(QStringLiteral("10.0.0.99"));
        QCOMPARE(mensagemDe([&] { janela->ValidarEstacao(); }),
                 QStringLiteral("[TfrmSaidaConferirZurazEdidivu] [TEstacao] Estação não cadastrada!\rCadastre esta "
                                "Estação antes de acessar os recursos do sistema.\r\n\r\nNome: OUTRA-DOCA\r\n"
                                "Endereço IP: 10.0.0.99"));
    }

    void aberturaMostraAEstacao()
    {
        auto janela = abrirJanela(m_supervisor.get());
        QCOMPARE(janela->windowTitle(), QStringLiteral("Conferir Saída - Cross Docking"));
        // The workstation number is shown with two digits.
        QCOMPARE(janela->lblNumero->text(), QStringLiteral("Número: 01"));
        QCOMPARE(janela->lblNome->text(), QStringLiteral("Nome: ") + NomeComputador());
        QCOMPARE(janela->lblUsuario->text(), QStringLiteral("Usuário: Supervisor Demo"));
        QCOMPARE(janela->lblEndereco->text(), QStringLiteral("Endereço: 10.0.0.99"));
        // 80 comes from the saiEficienciaMinima parameter, which the next test corrupts.
        QCOMPARE(janela->EficienciaMinima(), 80);
        QCOMPARE(janela->CodigoFuncao(), 57);
        QVERIFY(janela->cdsSeparacao->Vazio());
        QVERIFY(janela->cdsSaidas->Vazio());
        QVERIFY(janela->edtCodigoProduto->hasFocus());
    }

    void eficienciaMinimaInvalida()
    {
        principal().ExecuteSql(QStringLiteral("update tbParametro set vlParametro = 'oitenta' "
                                              "where nmParametro = 'saiEficienciaMinima'"));
        std::unique_ptr<TfrmSaidaConferirZurazEdidivu> janela =
            CriarJanela<TfrmSaidaConferirZurazEdidivu>(contexto(m_supervisor.get()));
        // The parameter is read during validation, and its conversion failure comes back with the
        // window's prefix.
        const QString falha = mensagemDe([&] { janela->ValidarEstacao(); });
        QCOMPARE(falha, QStringLiteral("[TfrmSaidaConferirZurazEdidivu] 'oitenta' não é um valor inteiro válido."));
    }

    void escanearListaPedidosDoProduto()
    {
        TPromptDeTeste prompt;
        auto janela = abrirJanela(m_supervisor.get());
        escanear(*janela, QStringLiteral("7891000100103"));
        QCOMPARE(janela->edtProduto->text(), QStringLiteral("Arroz Tipo 1 5kg"));
        // The code field is cleared so the next scan starts empty.
        QCOMPARE(janela->edtCodigoProduto->text(), QString());
        // one row per order, by client and order
        QCOMPARE(janela->cdsSeparacao->QuantidadeLinhas(), 3);
        QCOMPARE(janela->cdsSeparacao->Valor(0, u"cdSaida").toLongLong(), 5001LL);
        QCOMPARE(janela->cdsSeparacao->Valor(1, u"cdSaida").toLongLong(), 5004LL);
        QCOMPARE(janela->cdsSeparacao->Valor(2, u"cdSaida").toLongLong(), 5002LL);
        // Order 5001 asks for 12 units of a product packed by 6, shown as 2 Cx(6). Order 5004 was
        // served 6, shown as 1 Cx(6), and is flagged as conferred.
        QCOMPARE(janela->cdsSeparacao->Texto(0, u"Solicitado"), QStringLiteral("2 Cx(6)"));
        QCOMPARE(janela->cdsSeparacao->Texto(1, u"Atendido"), QStringLiteral("1 Cx(6)"));
        QCOMPARE(janela->cdsSeparacao->Valor(1, u"Conferido").toInt(), 1);
        QCOMPARE(janela->cdsSeparacao->Valor(0, u"Conferido").toInt(), 0);
        // Focus moves to the order grid on its first row, ready for Enter to confer that row.
        QVERIFY(janela->dbgSeparacao->hasFocus());
        QCOMPARE(janela->dbgSeparacao->currentIndex().row(), 0);
        // the round is loaded at the first scan: order 5004 at 60 %
        QCOMPARE(janela->cdsSaidas->QuantidadeLinhas(), 4);
        QCOMPARE(janela->cdsSaidas->Valor(1, u"cdSaida").toLongLong(), 5004LL);
        QCOMPARE(janela->cdsSaidas->Texto(1, u"prcSeparacao"), QStringLiteral("60,00%"));
        QCOMPARE(prompt->interacoes.size(), 0);
        // nothing was conferred by the Enter that ended the scan
        QCOMPARE(conferidos(1), 0);
    }

    void produtoDesconhecido()
    {
        TPromptDeTeste prompt;
        auto janela = abrirJanela(m_supervisor.get());
        escanear(*janela, QStringLiteral("999999"));
        // This refusal carries no window prefix, unlike the window's other refusals.
        QCOMPARE(prompt->mensagens(),
                 QStringList{QStringLiteral("Informe esse Código: Quor_789/112 Produto não encontrado!")});
        QCOMPARE(janela->edtProduto->text(), QString());
        QVERIFY(janela->cdsSeparacao->Vazio());
    }

    void produtoQueNenhumaSaidaPede()
    {
        TPromptDeTeste prompt;
        // no order of workstation 2's clients asks for 1003
        auto janela = abrirJanela(m_supervisor.get(), QStringLiteral("ESTACAO-DEMO-2"));
        escanear(*janela, QStringLiteral("1003"));
        QCOMPARE(janela->edtProduto->text(), QStringLiteral("Café Torrado e Moído 500g"));
        QVERIFY(janela->cdsSeparacao->Vazio());
        QVERIFY(janela->edtCodigoProduto->hasFocus());
        // Workstation 2's round has two orders and is loaded even though none of them asks for
        // 1003. Focus stays on the code field for another scan.
        QCOMPARE(janela->cdsSaidas->QuantidadeLinhas(), 2);
        // F3 is refused when the order list is empty.
        QTest::keyClick(janela->edtCodigoProduto, Qt::Key_F3);
        QCOMPARE(prompt->mensagens(),
                 QStringList{QStringLiteral("[TfrmSaidaConferirZurazEdidivu] Não há Saídas para este Produto!")});
    }

    void enterVazioSoMoveOFoco()
    {
        auto janela = abrirJanela(m_supervisor.get());
        // An empty Enter only moves the focus on. Nothing is looked up and no round is loaded.
        QTest::keyClick(janela->edtCodigoProduto, Qt::Key_Return);
        QVERIFY(!janela->edtCodigoProduto->hasFocus());
        QVERIFY(janela->cdsSaidas->Vazio());
    }

    void escEsvaziaOCodigoENaoFecha()
    {
        auto janela = abrirJanela(m_supervisor.get());
        escanear(*janela, QStringLiteral("1001"));
        QVERIFY(janela->dbgSeparacao->hasFocus());
        // Esc in the grid clears the product and its orders and returns focus to the code field;
        // it does not close the window.
        QTest::keyClick(janela->dbgSeparacao, Qt::Key_Escape);
        QVERIFY(janela->isVisible());
        QVERIFY(janela->edtCodigoProduto->hasFocus());
        QVERIFY(janela->cdsSeparacao->Vazio());
        QCOMPARE(janela->edtProduto->text(), QString());
    }

    // A bare Enter that reaches the window while the look-up runs (a
    // scanner's second line end, an impatient operator) confers nothing.
    void enterDuranteAPesquisaNaoConfere()
    {
        TPromptDeTeste prompt;
        auto janela = abrirJanela(m_supervisor.get());
        QTest::keyClicks(janela->edtCodigoProduto, QStringLiteral("1001"));
        // The posted Return waits in the queue behind the synchronous look-up that the next line
        // starts. It is delivered during or after that look-up, and at the latest by
        // processEvents.
        postarTecla(janela->dbgSeparacao, Qt::Key_Return, QStringLiteral("\r"));
        QTest::keyClick(janela->edtCodigoProduto, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(conferidos(1), 0);
        QCOMPARE(janela->cdsSeparacao->QuantidadeLinhas(), 3);
        QCOMPARE(prompt->interacoes.size(), 0);
        // the operator's own Enter on the order row does confer
        janela->dbgSeparacao->setFocus();
        QTest::keyClick(janela->dbgSeparacao, Qt::Key_Return);
        // 12 is the full quantity order 5001 asks for, so a bare Enter on the row confers all of
        // it.
        QCOMPARE(conferidos(1), 12);
    }

    // A second scan typed while the first one's look-up runs is neither lost
    // nor given to the order grid: it is looked up next.
    void segundoEscaneamentoDuranteAPesquisa()
    {
        TPromptDeTeste prompt;
        auto janela = abrirJanela(m_supervisor.get());
        QTest::keyClicks(janela->edtCodigoProduto, QStringLiteral("1001"));
        // "1002" and its Return are posted to the grid before it has focus. The test expects them
        // to be looked up after 1001 and to become the product shown.
        postarTexto(janela->dbgSeparacao, QStringLiteral("1002"));
        postarTecla(janela->dbgSeparacao, Qt::Key_Return, QStringLiteral("\r"));
        QTest::keyClick(janela->edtCodigoProduto, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(janela->edtProduto->text(), QStringLiteral("Feijão Carioca 1kg"));
        // 1002 is asked for by two orders, and the first of them is 5001.
        QCOMPARE(janela->cdsSeparacao->QuantidadeLinhas(), 2);
        QCOMPARE(janela->cdsSeparacao->Valor(0, u"cdSaida").toLongLong(), 5001LL);
        QCOMPARE(conferidos(1), 0);
        QCOMPARE(prompt->interacoes.size(), 0);
    }

    // Keys kept during a look-up that fails wait for the error box to close.
    void escaneamentoAposProdutoDesconhecido()
    {
        TPromptDeTeste prompt;
        auto janela = abrirJanela(m_supervisor.get());
        QTest::keyClicks(janela->edtCodigoProduto, QStringLiteral("999999"));
        // These keys are queued behind the failing look-up of 999999. The single box shows they
        // were not read as part of that code, and the final product shows they were looked up
        // after it.
        postarTexto(janela->edtCodigoProduto, QStringLiteral("1003"));
        postarTecla(janela->edtCodigoProduto, Qt::Key_Return, QStringLiteral("\r"));
        QTest::keyClick(janela->edtCodigoProduto, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(prompt->mensagens().size(), 1);
        QCOMPARE(janela->edtProduto->text(), QStringLiteral("Café Torrado e Moído 500g"));
    }

    void textoNaGradeVaiParaOCodigo()
    {
        auto janela = abrirJanela(m_supervisor.get());
        escanear(*janela, QStringLiteral("1001"));
        QVERIFY(janela->dbgSeparacao->hasFocus());
        // each key goes where the focus is, as the keyboard sends it
        for (const QChar c : QStringLiteral("7894900010015"))
            QTest::keyClick(janela->focusWidget(), c.toLatin1());
        QCOMPARE(janela->edtCodigoProduto->text(), QStringLiteral("7894900010015"));
        QVERIFY(janela->edtCodigoProduto->hasFocus());
        QVERIFY(janela->cdsSeparacao->Vazio());
        QTest::keyClick(janela->edtCodigoProduto, Qt::Key_Return);
        QCOMPARE(janela->edtProduto->text(), QStringLiteral("Café Torrado e Moído 500g"));
    }

    void informarQuantidadeRecusas_data()
    {
        QTest::addColumn<QString>("resposta"); // "<cancel>" cancels the input box
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("cancelada") << "<cancel>"
                                   << "Quantidade inválida!";
        QTest::newRow("texto") << "dois"
                               << "Quantidade inválida!";
        QTest::newRow("decimal") << "1,5"
                                 << "Quantidade inválida!";
        // Each answer is a number of packages. A negative number is refused with its own reason.
        QTest::newRow("negativa") << "-1"
                                  << "Quantidade inválida!\rNão é permitido quantidades negativas.";
        // 3 packages of 6 = 18 units, order 5001 asks for 12
        QTest::newRow("acima do solicitado")
            << "3"
            << "Quantidade inválida!\rA quantidade atendida não pode ser maior do que a quantidade solicitada.";
        // The largest 64-bit value times a package of 6 would not fit in 64 bits. The test expects
        // the same refusal as for 3.
        QTest::newRow("estoura 64 bits")
            << "9223372036854775807"
            << "Quantidade inválida!\rA quantidade atendida não pode ser maior do que a quantidade solicitada.";
    }
    void informarQuantidadeRecusas()
    {
        QFETCH(QString, resposta);
        QFETCH(QString, mensagem);
        TPromptDeTeste prompt;
        auto janela = abrirJanela(m_supervisor.get());
        escanear(*janela, QStringLiteral("1001"));
        // The answer is queued before F3 opens the input box; nullopt stands for pressing the
        // box's cancel.
        prompt->responderEntrada(resposta == u"<cancel>" ? std::nullopt : std::optional<QString>(resposta));
        QTest::keyClick(janela->dbgSeparacao, Qt::Key_F3);
        const QStringList mensagens = prompt->mensagens();
        QCOMPARE(mensagens, QStringList{QStringLiteral("[TfrmSaidaConferirZurazEdidivu] ") + mensagem});
        // No refusal writes anything.
        QCOMPARE(conferidos(1), 0);
    }

    void informarQuantidadeEmEmbalagens_data()
    {
        QTest::addColumn<QString>("produto");
        QTest::addColumn<QString>("embalagens");
        QTest::addColumn<int>("unidades");
        // Units are packages times package size: 2×6 = 12, 2×12 = 24, 0 gives 0 and 2×1 = 2.
        QTest::newRow("2 caixas de 6") << "1001"
                                       << "2" << 12;
        QTest::newRow("2 caixas de 12") << "1002"
                                        << "2" << 24;
        QTest::newRow("zero tira o produto") << "1001"
                                             << "0" << 0;
        // order 5001 asks 5 units of 1003, packed by 1
        QTest::newRow("embalagem 1") << "1003"
                                     << "2" << 2;
    }
    void informarQuantidadeEmEmbalagens()
    {
        QFETCH(QString, produto);
        QFETCH(QString, embalagens);
        QFETCH(int, unidades);
        TPromptDeTeste prompt;
        auto janela = abrirJanela(m_supervisor.get());
        escanear(*janela, produto);
        prompt->responderEntrada(embalagens);
        QTest::keyClick(janela->dbgSeparacao, Qt::Key_F3);
        // An accepted amount shows no box, and both the conferred total and the row's served
        // quantity match it.
        QCOMPARE(prompt->mensagens(), QStringList());
        QCOMPARE(conferidos(1), unidades);
        QCOMPARE(janela->cdsSeparacao->Valor(0, u"qtAtendida").toInt(), unidades);
    }

    void enterAcimaDoEstoque()
    {
        TPromptDeTeste prompt;
        auto janela = abrirJanela(m_supervisor.get());
        // Stock is changed after the window opens but before the scan, so the look-up sees the
        // reduced amounts.
        principal().ExecuteSql(QStringLiteral("update tbEstoqueZurazEdidivu set qtLote = 10 where cdLote = 1"));
        principal().ExecuteSql(QStringLiteral("update tbEstoqueZurazEdidivu set qtLote = 12 where cdLote = 2"));
        escanear(*janela, QStringLiteral("1001"));
        // Enter tries to confer the full 12 units of order 5001.
        QTest::keyClick(janela->dbgSeparacao, Qt::Key_Return);
        // lot 2 keeps nothing free (6 in volume 5, 6 reserved), lot 1 has 10
        QCOMPARE(prompt->mensagens(), QStringList{QStringLiteral(
                                          "Quantidade inválida!\r\nA quantidade informada está acima da quantidade "
                                          "disponível no estoque.\r\n\r\nQtd. Disponível: 10\r\nQtd. Informada: 12.")});
        QCOMPARE(conferidos(1), 0);
        // the row stays where it was
        QCOMPARE(janela->dbgSeparacao->currentIndex().row(), 0);
    }

    void semRodadaF8EF10()
    {
        TPromptDeTeste prompt;
        auto janela = abrirJanela(m_supervisor.get());
        // With no round loaded, F10 does nothing at all, while F8 is refused with a box.
        QTest::keyClick(janela->edtCodigoProduto, Qt::Key_F10);
        QCOMPARE(prompt->interacoes.size(), 0);
        QTest::keyClick(janela->edtCodigoProduto, Qt::Key_F8);
        QCOMPARE(prompt->mensagens(),
                 QStringList{QStringLiteral("[TfrmSaidaConferirZurazEdidivu] Operação inválida!\r\nNão existe "
                                            "separação em aberto.")});
    }

    void finalizarAbaixoDaMinimaPergunta()
    {
        TPromptDeTeste prompt;
        auto janela = abrirJanela(m_supervisor.get());
        escanear(*janela, QStringLiteral("1001"));
        // "Não" is queued for the pending-separation question, whose default button is also No.
        prompt->responderPergunta(false);
        QTest::keyClick(janela->dbgSeparacao, Qt::Key_F10);
        QCOMPARE(prompt->interacoes[0].texto,
                 QStringLiteral("Separação pendente!\r\nExistem Saídas com separação abaixo da Eficiência Mínima."
                                "\r\n\r\nDeseja FINALIZAR a separação assim mesmo?"));
        QCOMPARE(prompt->interacoes[0].titulo, QStringLiteral("Separação Pendente"));
        QCOMPARE(prompt->interacoes[0].padrao, TPrompt::Padrao::Nao);
        QCOMPARE(prompt->mensagens(),
                 QStringList{QStringLiteral("[TfrmSaidaConferirZurazEdidivu] Finalização cancelada!")});
        // The round stays loaded with its four orders after the refusal.
        QCOMPARE(janela->cdsSaidas->QuantidadeLinhas(), 4);

        // the operator lacks function 43 and asks no one
        auto operador = abrirJanela(m_operador.get());
        escanear(*operador, QStringLiteral("1001"));
        // Clears the records left by the supervisor's window, so the checks below see only the
        // operator's.
        prompt->interacoes.clear();
        // Two answers are queued and used in order: yes, then no.
        prompt->responderPergunta(true);
        prompt->responderPergunta(false);
        QTest::keyClick(operador->dbgSeparacao, Qt::Key_F10);
        QCOMPARE(prompt->mensagens(),
                 QStringList{QStringLiteral("[TfrmSaidaConferirZurazEdidivu] Operação cancelada!\rUsuário sem "
                                            "permissão.")});
        // Workstation 1 keeps exactly one row in tbEstacaoUltimaSeparacao after both refusals.
        QCOMPARE(escalar(QStringLiteral("select count(*) from tbEstacaoUltimaSeparacao where cdEstacao = 1")), 1);
    }

    // ---- Reports the conference window opens

    void relatorioDaSaida()
    {
        std::unique_ptr<TfrmRelatorioSaidaZurazEdidivu> relatorio =
            CriarJanela<TfrmRelatorioSaidaZurazEdidivu>(contexto(m_supervisor.get()));
        // Spaces and the dash are dropped, so " 50-04 " loads order 5004.
        relatorio->CarregarSaida(QStringLiteral(" 50-04 "));
        QCOMPARE(relatorio->windowTitle(), QStringLiteral("Relatório Saída - Cross Docking"));
        QCOMPARE(relatorio->edtCodigoSaida->text(), QStringLiteral("5004"));
        QCOMPARE(relatorio->edtDataSaida->text(), QStringLiteral("02/03/26"));
        QCOMPARE(relatorio->edtCodigoCliente->text(), QStringLiteral("101"));
        QCOMPARE(relatorio->edtCliente->text(), QStringLiteral("Loja Centro"));
        QCOMPARE(relatorio->cdsItens->QuantidadeLinhas(), 2);
        QCOMPARE(relatorio->lblItens->text(), QStringLiteral("Itens: 2"));
        QCOMPARE(relatorio->lblSolicitado->text(), QStringLiteral("Solicitado: 30"));
        QCOMPARE(relatorio->lblAtendido->text(), QStringLiteral("Atendido: 18"));
        // Efficiency is attended over requested: 18 / 30 = 60 %, written with a decimal comma.
        QCOMPARE(relatorio->lblEficiencia->text(), QStringLiteral("Eficiência: 60,00 %"));
        // 1001 partly served (yellow), 1002 served (green)
        QCOMPARE(
            relatorio->cdsItens->data(relatorio->cdsItens->index(0, 0), Qt::BackgroundRole).value<QBrush>().color(),
            QColor(0xFF, 0xFF, 0xA8));
        QCOMPARE(
            relatorio->cdsItens->data(relatorio->cdsItens->index(1, 0), Qt::BackgroundRole).value<QBrush>().color(),
            QColor(0xAE, 0xFF, 0xAE));
        // The delete shortcut is the only one offered.
        QCOMPARE(relatorio->Atalhos(), TAtalhos{TAtalho::aExcluir});
        // typing another code clears the window at once
        relatorio->edtCodigoSaida->setText(QStringLiteral("50"));
        QVERIFY(relatorio->cdsItens->Vazio());
        QCOMPARE(relatorio->edtCliente->text(), QString());
        QVERIFY(!relatorio->Saida());
    }

    void consultarAtendimento()
    {
        TPromptDeTeste prompt;
        std::unique_ptr<TfrmRelatorioSaidaAtendimentoZurazEdidivu> consulta =
            CriarJanela<TfrmRelatorioSaidaAtendimentoZurazEdidivu>(contexto(m_supervisor.get()));
        QCOMPARE(consulta->windowTitle(), QStringLiteral("Consultar Atendimento"));
        // A search with no product chosen is refused with the window's prefix.
        QCOMPARE(mensagemDe([&] { consulta->Pesquisar(); }),
                 QStringLiteral("[TfrmRelatorioSaidaAtendimentoZurazEdidivu] Informe o Produto!"));
        // found by barcode, shown by its code
        consulta->EscolherProduto(QStringLiteral("7891000100103"));
        QCOMPARE(consulta->edtCodigo->text(), QStringLiteral("1001"));
        QCOMPARE(consulta->edtProduto->text(), QStringLiteral("Arroz Tipo 1 5kg"));
        // orders 5001, 5002, 5004 (6 conferred), 5005 and 5010 (6 in a conferred volume)
        QCOMPARE(consulta->cdsSaidas->QuantidadeLinhas(), 5);
        QCOMPARE(consulta->lblTotalSaidas->text(), QStringLiteral("Total Saídas: 5"));
        QCOMPARE(consulta->lblTotalSolicitado->text(), QStringLiteral("Total Solicitado: 48"));
        QCOMPARE(consulta->lblTotalAtendido->text(), QStringLiteral("Total Atendido: 12"));
        // typing drops the product and its list
        consulta->edtCodigo->setText(QStringLiteral("10"));
        QVERIFY(!consulta->Produto());
        QVERIFY(consulta->cdsSaidas->Vazio());
        // a product no open order asks for: an empty list and totals of 0
        principal().ExecuteSql(QStringLiteral("delete from tbSaidaVolumeProduto where cdProduto = 1005"));
        consulta->EscolherProduto(QStringLiteral("1005"));
        QVERIFY(consulta->cdsSaidas->Vazio());
        QCOMPARE(consulta->lblTotalSaidas->text(), QStringLiteral("Total Saídas: 0"));
    }
};

int main(int argc, char **argv)
{
    TAplicacao aplicacao(argc, argv);
    TstUiConferencia teste;
    return QTest::qExec(&teste, argc, argv);
}

#include "tst_ui_conferencia.moc"
