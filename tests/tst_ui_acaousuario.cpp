/*
 * Checks that errors thrown by a window's actions, whether from a button's slot or from a key
 * handler, end in the application's error box and never reach Qt's event dispatch. A custom
 * application counts the exceptions that escape notify. A small test window throws the error a
 * test asks for. The test prompt records each box the program shows. Each test reads the escape
 * count before acting and expects it unchanged afterwards, first on the small window and then on
 * the real conference window over the demo database.
 */
#include "LogDeTeste.h"
#include "TesteApoio.h"
#include "uAcaoUsuario.h"
#include "uErro.h"
#include "uFrmPadrao.h"
#include "uFrmSaidaConferirZurazEdidivu.h"
#include "uLoggerSingleton.h"
#include "uModeloPacote.h"
#include "uTUsuario.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <stdexcept>

namespace {

// An application that counts the exceptions reaching its notify: a window
// must stop every error of its own where Qt handed it control.
class TAplicacaoVigia final : public QApplication
{
public:
    using QApplication::QApplication;
    // Wraps the base dispatch so that an exception from any event handler is counted instead of
    // ending the run. Returning false then reports the event as unhandled.
    bool notify(QObject *destino, QEvent *evento) override
    {
        try {
            return QApplication::notify(destino, evento);
        } catch (...) {
            ++errosQueAtravessaram;
        }
        return false;
    }
    // Grows for the whole run and is never reset, so tests compare it with a value read at their
    // start, not with zero.
    int errosQueAtravessaram = 0;
};

int errosQueAtravessaram()
{
    // The cast needs qApp to be a TAplicacaoVigia, which main provides.
    return static_cast<TAplicacaoVigia *>(qApp)->errosQueAtravessaram;
}

// A standard window whose button and F5 key raise what the test asks for.
class TJanelaFalha final : public TfrmPadrao
{
public:
    // Nenhuma lets the action finish. Erro and Abortar raise the program's own exception types.
    // Outra raises a standard exception, which the tests expect to be logged as an error and shown
    // with a period appended.
    enum class Falha { Nenhuma, Erro, Abortar, Outra };

    explicit TJanelaFalha(const TContextoLogin &contexto) : TfrmPadrao(contexto)
    {
        auto *layout = new QVBoxLayout(this);
        botao = new QPushButton(QStringLiteral("Agir"), this);
        layout->addWidget(botao);
        // The slot goes through AcaoDoUsuario, so the button path tests that wrapper. F5 calls
        // Agir directly and so tests the window's own key handling.
        connect(botao, &QPushButton::clicked, this, AcaoDoUsuario(&TJanelaFalha::Agir));
    }

    void Agir()
    {
        // Counted before the switch, so acoes records every attempt even when the action throws.
        // concluidas below is reached only when nothing was thrown.
        ++acoes;
        switch (falha) {
        case Falha::Nenhuma:
            break;
        case Falha::Erro:
            throw Erro(texto);
        case Falha::Abortar:
            throw Abortar();
        case Falha::Outra:
            throw std::runtime_error(texto.toStdString());
        }
        ++concluidas;
    }

    QPushButton *botao;
    Falha falha = Falha::Nenhuma;
    QString texto;
    int acoes = 0;
    int concluidas = 0;

protected:
    bool TeclaAntesDosControles(QKeyEvent *evento) override
    {
        // F5 is taken here, before any control sees it, and marked handled. Every other key falls
        // through to the standard window's handling.
        if (evento->key() == Qt::Key_F5) {
            Agir();
            return true;
        }
        return TfrmPadrao::TeclaAntesDosControles(evento);
    }
};

} // namespace

// Needed so the enum can be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(TJanelaFalha::Falha)

// Errors of a window's slots and key handlers are shown in the application's
// error box where they happen; none crosses Qt's event handling.
class TstUiAcaoUsuario : public QObject
{
    Q_OBJECT

    QTemporaryDir m_pastaLog;

    static TContextoLogin contexto(TUsuario *usuario = nullptr)
    {
        // With no user given, the context's user stays null; the action tests pass none.
        TContextoLogin c;
        c.usuario = usuario;
        // the demo's workstation 1 carries this computer's name
        c.nomeComputador = NomeComputador();
        c.pasta = Ambiente::PastaPrograma();
        return c;
    }

private slots:
    void initTestCase()
    {
        // The program folder is set before the logger is first obtained, so the run's log is
        // written into the temporary folder.
        Ambiente::DefinirPastaPrograma(m_pastaLog.path() + u'/');
        TLoggerSingleton::ObterInstancia();
    }

    void erroDaAcao_data()
    {
        QTest::addColumn<TJanelaFalha::Falha>("falha");
        QTest::addColumn<bool>("pelaTecla");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("caixas"); // the error boxes shown
        // Each case is added twice, once for the mouse click and once for F5, giving ten rows in
        // all.
        for (const bool tecla : {false, true}) {
            const char *origem = tecla ? "tecla" : "botão";
            // Text already ending in punctuation is shown as it is. Text ending in a letter, as in
            // the next row, gains a period. Abortar shows no box. A standard exception shows its
            // text with a period.
            QTest::addRow("%s: Erro", origem)
                << TJanelaFalha::Falha::Erro << tecla << QStringLiteral("Operação inválida!\rNada a fazer!")
                << QStringList{QStringLiteral("Operação inválida!\rNada a fazer!")};
            QTest::addRow("%s: Erro que termina em letra", origem)
                << TJanelaFalha::Falha::Erro << tecla << QStringLiteral("Estação não encontrada")
                << QStringList{QStringLiteral("Estação não encontrada.")};
            QTest::addRow("%s: Abortar", origem) << TJanelaFalha::Falha::Abortar << tecla << QString() << QStringList{};
            QTest::addRow("%s: outra exceção", origem)
                << TJanelaFalha::Falha::Outra << tecla << QStringLiteral("falha interna 42")
                << QStringList{QStringLiteral("falha interna 42.")};
            QTest::addRow("%s: sem erro", origem)
                << TJanelaFalha::Falha::Nenhuma << tecla << QString() << QStringList{};
        }
    }
    void erroDaAcao()
    {
        QFETCH(TJanelaFalha::Falha, falha);
        QFETCH(bool, pelaTecla);
        QFETCH(QString, texto);
        QFETCH(QStringList, caixas);
        TPromptDeTeste prompt;
        // Read before the window exists, because the counter is shared by the whole run.
        const int atravessaramAntes = errosQueAtravessaram();
        // Captures the log from this point on; the Outra case searches it for its error line.
        const TTrechoDoLog log;
        TJanelaFalha janela(contexto());
        janela.Inicializar();
        janela.falha = falha;
        janela.texto = texto;
        janela.show();
        QVERIFY(QTest::qWaitForWindowActive(&janela));
        if (pelaTecla) {
            // Focus is put on the button so the F5 press starts at a control. The test still
            // expects the window's key override to run the action exactly once.
            janela.botao->setFocus();
            QTest::keyClick(janela.botao, Qt::Key_F5);
        } else {
            QTest::mouseClick(janela.botao, Qt::LeftButton);
        }
        QCOMPARE(janela.acoes, 1);
        // For example, the Nenhuma row expects one completed action and every failing row expects
        // zero.
        QCOMPARE(janela.concluidas, falha == TJanelaFalha::Falha::Nenhuma ? 1 : 0);
        QCOMPARE(prompt->mensagens(), caixas);
        // Every box must carry the application's title and the error icon, whatever the failure
        // type.
        for (const TPromptRoteirizado::Interacao &caixa : prompt->interacoes) {
            QCOMPARE(caixa.titulo, Ambiente::TituloAplicacao);
            QCOMPARE(int(caixa.icone), int(TPrompt::Icone::Erro));
        }
        QCOMPARE(errosQueAtravessaram(), atravessaramAntes);
        if (falha == TJanelaFalha::Falha::Outra)
            QVERIFY(log.contem(QStringLiteral("[ERROR] falha interna 42")));
        // the window goes on taking actions
        janela.falha = TJanelaFalha::Falha::Nenhuma;
        // A second click with no failure shows that the window still works after the error.
        // concluidas reaches 1, or 2 when the first click also completed.
        QTest::mouseClick(janela.botao, Qt::LeftButton);
        QCOMPARE(janela.concluidas, 1 + (falha == TJanelaFalha::Falha::Nenhuma ? 1 : 0));
    }

    // The guard itself: true only when the action ran to its end.
    void executarAcaoDoUsuario()
    {
        TPromptDeTeste prompt;
        // The guard returns true only when the action ran to its end. Abortar gives false with no
        // box; Erro gives false and shows its text.
        QVERIFY(ExecutarAcaoDoUsuario([] {}));
        QVERIFY(!ExecutarAcaoDoUsuario([] { throw Abortar(); }));
        QVERIFY(prompt->interacoes.isEmpty());
        QVERIFY(!ExecutarAcaoDoUsuario([] { throw Erro(QStringLiteral("Recusado!")); }));
        QCOMPARE(prompt->mensagens(), QStringList{QStringLiteral("Recusado!")});
    }

    // The conference window's keys and actions on the demo data: refusals
    // of F3, F10 and of a scan reach the error box without leaving the
    // window's handlers.
    void janelaDeConferencia_data()
    {
        QTest::addColumn<bool>("escanear");  // product 1001 first, which also reads the round
        QTest::addColumn<QString>("codigo"); // typed in the product code before the key
        QTest::addColumn<Qt::Key>("tecla");
        QTest::addColumn<int>("respostasNao"); // questions answered "Não"
        QTest::addColumn<QString>("caixa");
        // Prefix of the window's own refusals. The unknown-product row expects its message without
        // this prefix.
        const QString janela = QStringLiteral("[TfrmSaidaConferirZurazEdidivu] ");
        QTest::newRow("F3 sem produto") << false << QString() << Qt::Key_F3 << 0
                                        << janela + QStringLiteral("Não há Saídas para este Produto!");
        QTest::newRow("F10 abaixo da eficiência, finalização recusada")
            << true << QString() << Qt::Key_F10 << 1 << janela + QStringLiteral("Finalização cancelada!");
        QTest::newRow("produto que não existe")
            << false << QStringLiteral("987654") << Qt::Key_Return << 0
            << QStringLiteral("Informe esse Código: Quor_789/112 Produto não encontrado!");
    }
    void janelaDeConferencia()
    {
        QFETCH(bool, escanear);
        QFETCH(QString, codigo);
        QFETCH(Qt::Key, tecla);
        QFETCH(int, respostasNao);
        QFETCH(QString, caixa);
        TSessaoBanco sessao(TBancoTeste::Conteudo::Demo);
        const std::unique_ptr<TUsuario> supervisor = TUsuario::PegarUsuario(1);
        TPromptDeTeste prompt;
        // Answers are queued before the window opens and are used in order by the questions it
        // asks. Rows that ask no question queue nothing.
        for (int i = 0; i < respostasNao; ++i)
            prompt->responderPergunta(false);
        const int atravessaramAntes = errosQueAtravessaram();
        std::unique_ptr<TfrmSaidaConferirZurazEdidivu> janela =
            CriarJanela<TfrmSaidaConferirZurazEdidivu>(contexto(supervisor.get()));
        // The address is set before validation, which looks up the workstation by the computer
        // name in the context.
        janela->DefinirEnderecoIP(QStringLiteral("10.0.0.99"));
        janela->ValidarEstacao();
        janela->show();
        QVERIFY(QTest::qWaitForWindowActive(janela.get()));
        janela->edtCodigoProduto->setFocus();
        if (escanear) {
            // Only the F10 row scans first. The scan loads the product's orders and the round
            // without showing a box, before the key under test is pressed.
            QTest::keyClicks(janela->edtCodigoProduto, QStringLiteral("7891000100103"));
            QTest::keyClick(janela->edtCodigoProduto, Qt::Key_Return);
            QVERIFY(!janela->cdsSaidas->Vazio());
            QVERIFY(prompt->interacoes.isEmpty());
        }
        if (!codigo.isEmpty())
            QTest::keyClicks(janela->edtCodigoProduto, codigo);
        // The key goes to whichever widget holds focus at this point, as an operator's keypress
        // would.
        QTest::keyClick(janela->focusWidget(), tecla);
        QCOMPARE(prompt->mensagens(), QStringList{caixa});
        // For example, the F10 row expects 2: the one question answered "Não", then the refusal
        // box.
        QCOMPARE(prompt->interacoes.size(), respostasNao + 1); // the questions, then the box
        QCOMPARE(prompt->interacoes.constLast().titulo, Ambiente::TituloAplicacao);
        QCOMPARE(int(prompt->interacoes.constLast().icone), int(TPrompt::Icone::Erro));
        QCOMPARE(errosQueAtravessaram(), atravessaramAntes);
        // A refusal must leave the window open.
        QVERIFY(janela->isVisible());
    }
};

int main(int argc, char **argv)
{
    // Must be a TAplicacaoVigia so the cast in errosQueAtravessaram holds.
    TAplicacaoVigia aplicacao(argc, argv);
    TstUiAcaoUsuario teste;
    return QTest::qExec(&teste, argc, argv);
}

#include "tst_ui_acaousuario.moc"
