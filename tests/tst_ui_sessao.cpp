#include "TesteApoio.h"
#include "uAplicacao.h"
#include "uDmPrincipal.h"
#include "uErro.h"
#include "uFrmAjuda.h"
#include "uFrmLogin.h"
#include "uFrmPrincipal.h"
#include "uFrmUsuarioPesquisar.h"
#include "uIdentidadeVisual.h"
#include "uLoggerSingleton.h"
#include "uModulosDados.h"
#include "uTUsuario.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A child window whose check can be made to fail, counting its destructions.
class TJanelaVerificada : public TfrmPadrao
{
public:
    using TfrmPadrao::TfrmPadrao;
    ~TJanelaVerificada() override { ++destruidas; }
    static inline int destruidas = 0;
};

// A child window busy with a request: it refuses to close meanwhile.
class TJanelaOcupada : public TfrmPadrao
{
public:
    using TfrmPadrao::TfrmPadrao;
    bool ocupada = true;

protected:
    void closeEvent(QCloseEvent *evento) override
    {
        if (ocupada) {
            evento->ignore();
            return;
        }
        TfrmPadrao::closeEvent(evento);
    }
};

class TPrincipalDeTeste : public TfrmPrincipal
{
public:
    QPointer<TJanelaVerificada> janela;

    void abrirVerificada(bool falhar)
    {
        AbrirFilha(janela, [falhar](TJanelaVerificada &) {
            if (falhar)
                throw Erro(QStringLiteral("Acesso não permitido!"));
        });
    }
    QMdiArea *area() const { return vgArea; }
};

// A window with a line edit, a check box, a radio button and a push button, in that order.
class TJanelaDeCampos : public TfrmPadrao
{
public:
    explicit TJanelaDeCampos(const TContextoLogin &contexto) : TfrmPadrao(contexto)
    {
        auto *layout = new QVBoxLayout(this);
        campo = new QLineEdit(this);
        marcacao = new QCheckBox(QStringLiteral("Marcação"), this);
        opcao = new QRadioButton(QStringLiteral("Opção"), this);
        botao = new QPushButton(QStringLiteral("Botão"), this);
        final = new QLineEdit(this);
        for (QWidget *w : std::initializer_list<QWidget *>{campo, marcacao, opcao, botao, final})
            layout->addWidget(w);
        connect(botao, &QPushButton::clicked, this, [this] { ++cliques; });
    }
    QLineEdit *campo;
    QCheckBox *marcacao;
    QRadioButton *opcao;
    QPushButton *botao;
    QLineEdit *final;
    int cliques = 0;
};

double contraste(const QColor &texto, const QColor &fundo)
{
    return IdentidadeVisual::RazaoContraste(texto, fundo);
}

QString descrever(const QColor &texto, const QColor &fundo)
{
    return QStringLiteral("%1 sobre %2: %3:1").arg(texto.name(), fundo.name()).arg(contraste(texto, fundo), 0, 'f', 2);
}

// Answers the login dialog when it comes up, as a user would.
void responderLogin(const std::function<void(TfrmLogin &)> &resposta)
{
    QTimer::singleShot(0, [resposta] {
        auto *login = qobject_cast<TfrmLogin *>(QApplication::activeModalWidget());
        QVERIFY(login);
        resposta(*login);
    });
}

void entrarComoSupervisor(TfrmPrincipal &principal)
{
    responderLogin([](TfrmLogin &login) {
        login.edtCodigo->setText(QStringLiteral("1"));
        login.edtSenha->setText(QStringLiteral("4321"));
        login.Acessar();
    });
    principal.IniciarSessao();
}

} // namespace

// The main window, the login and what a new user meets first: the frame on the
// whole screen with its logo, help and contact, the change of user, keys,
// legible texts, Qt's own texts in Portuguese and the program's icon.
class TstUiSessao : public QObject
{
    Q_OBJECT

    QTemporaryDir m_pastaLog;
    std::unique_ptr<TSessaoBanco> m_sessao;

    static TContextoLogin contexto(TUsuario *usuario = nullptr)
    {
        TContextoLogin c;
        c.usuario = usuario;
        c.nomeComputador = QStringLiteral("DOCA-TESTE");
        c.pasta = Ambiente::PastaPrograma();
        return c;
    }

private slots:
    void initTestCase()
    {
        // Every database lives in a folder of its own; the log of the run stays here.
        Ambiente::DefinirPastaPrograma(m_pastaLog.path() + u'/');
        TLoggerSingleton::ObterInstancia();
    }
    void init() { m_sessao = std::make_unique<TSessaoBanco>(TBancoTeste::Conteudo::Demo); }
    void cleanup() { m_sessao.reset(); }

    // ---- The frame

    void principalNaTelaInteiraComLogotipoCentrado()
    {
        TPromptDeTeste prompt;
        TfrmPrincipal principal;
        // set before showing: a bare X server has no manager to maximise it
        QCOMPARE(principal.geometry(), QGuiApplication::primaryScreen()->availableGeometry());
        QVERIFY(principal.windowState() & Qt::WindowMaximized);
        principal.show();
        QVERIFY(QTest::qWaitForWindowExposed(&principal));

        auto *area = principal.findChild<QMdiArea *>();
        const QRect logotipo = principal.RetanguloLogotipo();
        QCOMPARE(logotipo.size(), IdentidadeVisual::TamanhoLogotipo);
        // nothing of the name is cut at the logo's edges
        const QImage desenho = IdentidadeVisual::LogotipoPrograma().toImage();
        for (int y = 0; y < desenho.height(); ++y)
            for (const int x : {0, desenho.width() - 1})
                QCOMPARE(qAlpha(desenho.pixel(x, y)), 0);
        const QRect moldura(area->viewport()->mapTo(&principal, QPoint()), area->viewport()->size());
        QVERIFY(qAbs(logotipo.center().x() - moldura.center().x()) <= 1);
        QVERIFY(qAbs(logotipo.center().y() - moldura.center().y()) <= 1);
        // painted there: white letters on the purple
        const QImage imagem = principal.grab(logotipo).toImage();
        int brancos = 0;
        for (int y = 0; y < imagem.height(); y += 2)
            for (int x = 0; x < imagem.width(); x += 2)
                brancos += imagem.pixelColor(x, y) == QColor(Qt::white) ? 1 : 0;
        QVERIFY2(brancos > 500, qPrintable(QString::number(brancos)));
        QCOMPARE(principal.grab(QRect(moldura.topLeft() + QPoint(5, 5), QSize(1, 1))).toImage().pixelColor(0, 0),
                 IdentidadeVisual::RoxoMarca);
        prompt->responderPergunta(true);
        QVERIFY(principal.close());
    }

    // A window already open whose check fails when it is asked for again
    // (rights taken away meanwhile) is freed, and the error goes on.
    void janelaAbertaQueFalhaAVerificacaoELiberada()
    {
        TPromptDeTeste prompt;
        TPrincipalDeTeste principal;
        principal.show();
        TJanelaVerificada::destruidas = 0;
        principal.abrirVerificada(false);
        QVERIFY(principal.janela);
        QCOMPARE(principal.area()->subWindowList().size(), 1);
        principal.abrirVerificada(false); // brought forward, not a second one
        QCOMPARE(principal.area()->subWindowList().size(), 1);

        QCOMPARE(mensagemDe([&] { principal.abrirVerificada(true); }), QStringLiteral("Acesso não permitido!"));
        QVERIFY(!principal.janela);
        QCOMPARE(TJanelaVerificada::destruidas, 1);
        QVERIFY(principal.area()->subWindowList().isEmpty());
        prompt->responderPergunta(true);
        QVERIFY(principal.close());
    }

    // A child window that cannot close yet keeps the user where it is: no
    // window ever holds the user who left. The login dialog itself starts
    // without the previous user.
    void trocaDeUsuarioComJanelaOcupada()
    {
        TPromptDeTeste prompt;
        TfrmPrincipal principal;
        bool encerrou = false;
        connect(&principal, &TfrmPrincipal::encerrarPrograma, [&] { encerrou = true; });
        principal.show();
        entrarComoSupervisor(principal);
        TUsuario *supervisor = principal.Usuario();
        QVERIFY(supervisor);

        auto nova = CriarJanela<TJanelaOcupada>(principal.Contexto());
        TJanelaOcupada *ocupada = nova.get();
        QPointer<TJanelaOcupada> guarda(ocupada);
        principal.MostrarFilha(std::move(nova));
        bool loginAberto = false;
        QTimer vigia;
        connect(&vigia, &QTimer::timeout, [&] {
            if (auto *login = qobject_cast<TfrmLogin *>(QApplication::activeModalWidget())) {
                loginAberto = true;
                login->reject();
            }
        });
        vigia.start(10);
        principal.AlterarUsuario();
        vigia.stop();
        QVERIFY(!loginAberto);
        QVERIFY(guarda);
        QCOMPARE(principal.Usuario(), supervisor);
        QCOMPARE(ocupada->Contexto().usuario, supervisor);
        QCOMPARE(prompt->mensagens(), QStringList{QStringLiteral("Há uma operação em andamento numa janela aberta.\r"
                                                                 "Aguarde o seu término e tente novamente.")});

        // closing the program waits for it too
        prompt->responderPergunta(true);
        QVERIFY(!principal.close());
        QVERIFY(guarda);

        // once it can close, the change goes on with a login that knows no user
        ocupada->ocupada = false;
        TUsuario *usuarioDoLogin = supervisor;
        responderLogin([&](TfrmLogin &login) {
            usuarioDoLogin = login.Contexto().usuario;
            login.reject();
        });
        principal.AlterarUsuario();
        QVERIFY(!guarda);
        QCOMPARE(usuarioDoLogin, nullptr);
        QVERIFY(encerrou); // a cancelled login ends the program, as at start
        QVERIFY(!principal.Usuario());
    }

    // ---- Help and contact

    void ajudaNumaJanelaDoPrograma()
    {
        TPromptDeTeste prompt;
        const QString pagina = Ambiente::PastaPrograma() + QStringLiteral("WMSKestra.html");
        QVERIFY(QFile::copy(QStringLiteral(KESTRA_TESTS_DIR "/../ajuda/WMSKestra.html"), pagina));
        TfrmPrincipal principal;
        principal.show();
        QVERIFY(QTest::qWaitForWindowActive(&principal));

        // F1 in a child window is the child's: the main window opens nothing
        auto nova = CriarJanela<TJanelaDeCampos>(principal.Contexto());
        TJanelaDeCampos *filha = nova.get();
        principal.MostrarFilha(std::move(nova));
        filha->campo->setFocus();
        QTest::keyClick(filha->campo, Qt::Key_F1);
        QVERIFY(!principal.JanelaAjuda());
        filha->close();
        QTRY_VERIFY(principal.findChild<QMdiArea *>()->subWindowList().isEmpty());

        principal.setFocus();
        QTest::keyClick(&principal, Qt::Key_F1);
        QVERIFY(principal.JanelaAjuda());
        QVERIFY(principal.JanelaAjuda()->isVisible());
        QVERIFY(principal.JanelaAjuda()->txtAjuda->toPlainText().contains(QStringLiteral("Conferir > Saída")));
        QVERIFY(prompt->interacoes.isEmpty());
        principal.JanelaAjuda()->close();

        // without the page, a box says where it was looked for
        QVERIFY(QFile::remove(pagina));
        QTRY_VERIFY(!principal.JanelaAjuda());
        principal.AbrirAjuda();
        QVERIFY(!principal.JanelaAjuda());
        QCOMPARE(prompt->mensagens(), QStringList{QStringLiteral("Arquivo de ajuda não encontrado:\r") + pagina});
        prompt->responderPergunta(true);
        QVERIFY(principal.close());
    }

    void contatoSemNavegador_data()
    {
        QTest::addColumn<bool>("abriu");
        QTest::newRow("navegador abriu") << true;
        QTest::newRow("nenhum navegador") << false;
    }
    void contatoSemNavegador()
    {
        QFETCH(bool, abriu);
        TPromptDeTeste prompt;
        TfrmPrincipal principal;
        QList<QUrl> pedidos;
        principal.DefinirNavegador([&](const QUrl &endereco) {
            pedidos << endereco;
            return abriu;
        });
        principal.AbrirContato();
        QCOMPARE(pedidos, QList<QUrl>{TfrmPrincipal::PaginaDoFabricante()});
        if (abriu) {
            QVERIFY(prompt->interacoes.isEmpty());
        } else {
            QCOMPARE(prompt->interacoes.size(), 1);
            QCOMPARE(prompt->interacoes[0].titulo, QStringLiteral("Contato Kestra"));
            QVERIFY(prompt->interacoes[0].texto.contains(QStringLiteral("nenhum navegador")));
            QVERIFY(prompt->interacoes[0].texto.contains(TfrmPrincipal::PaginaDoFabricante().toString()));
        }
    }

    // ---- Keys

    // Enter moves on from a check box or radio button without changing it;
    // a push button is pressed.
    void enterNosBotoes_data()
    {
        QTest::addColumn<QString>("controle");
        QTest::newRow("caixa de marcação") << "marcacao";
        QTest::newRow("botão de opção") << "opcao";
        QTest::newRow("botão") << "botao";
    }
    void enterNosBotoes()
    {
        QFETCH(QString, controle);
        std::unique_ptr<TJanelaDeCampos> janela = CriarJanela<TJanelaDeCampos>(contexto());
        janela->show();
        QVERIFY(QTest::qWaitForWindowActive(janela.get()));
        QAbstractButton *alvo = controle == u"marcacao" ? static_cast<QAbstractButton *>(janela->marcacao)
                                : controle == u"opcao"  ? static_cast<QAbstractButton *>(janela->opcao)
                                                        : janela->botao;
        alvo->setFocus();
        QTest::keyClick(alvo, Qt::Key_Return);
        if (alvo == janela->botao) {
            QCOMPARE(janela->cliques, 1);
        } else {
            QVERIFY(!alvo->isChecked());
            QVERIFY(QApplication::focusWidget() != alvo);
            QCOMPARE(janela->cliques, 0);
        }
    }

    // The user search opens ready for the name to be typed.
    void pesquisaDeUsuarioComecaNoTexto()
    {
        TfrmUsuarioPesquisar pesquisa;
        pesquisa.show();
        QVERIFY(QTest::qWaitForWindowActive(&pesquisa));
        auto *texto = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(texto);
        QTest::keyClicks(texto, QStringLiteral("Demo"));
        QTest::keyClick(texto, Qt::Key_Return);                       // to the button
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // searches
        QCOMPARE(pesquisa.cdsPesquisar().QuantidadeLinhas(), 3);      // users 1, 2 and 5
    }

    // ---- The login

    void versaoNoLogin()
    {
        std::unique_ptr<TfrmLogin> login = CriarJanela<TfrmLogin>(contexto());
        const QString texto = login->LblVersao->text();
        QVERIFY(texto.startsWith(QStringLiteral("Versão: 4.11.38.1 ")));
        // the platform's words, then the word size and the two blanks before "bits"
        QVERIFY(texto.endsWith(QString::number(QSysInfo::WordSize) + QStringLiteral("  bits")));
        QVERIFY(!texto.contains(QSysInfo::buildCpuArchitecture()));
#if defined(Q_OS_WIN) && !defined(Q_OS_WIN64)
        QCOMPARE(texto, QStringLiteral("Versão: 4.11.38.1 Windows 32  bits"));
#endif
    }

    // ---- Legible texts (WCAG 2: 4.5:1 for normal text)

    void textosDoLoginLegiveis()
    {
        std::unique_ptr<TfrmLogin> login = CriarJanela<TfrmLogin>(contexto());
        login->ensurePolished();
        const QColor fundo = login->palette().color(QPalette::Window);
        QCOMPARE(fundo, IdentidadeVisual::RoxoMarca);
        const auto rotulos = login->findChildren<QLabel *>();
        QVERIFY(rotulos.size() >= 7);
        for (const QLabel *rotulo : rotulos) {
            const QColor texto = rotulo->palette().color(QPalette::WindowText);
            QVERIFY2(contraste(texto, fundo) >= IdentidadeVisual::ContrasteMinimo,
                     qPrintable(rotulo->text() + u' ' + descrever(texto, fundo)));
        }
        const QColor pesquisar = login->btnPesquisar->palette().color(QPalette::ButtonText);
        QVERIFY2(contraste(pesquisar, fundo) >= IdentidadeVisual::ContrasteMinimo,
                 qPrintable(QStringLiteral("... ") + descrever(pesquisar, fundo)));
    }

    // Boxes and the user search opened over the purple login keep their own colours.
    void janelasSobreOLoginLegiveis()
    {
        std::unique_ptr<TfrmLogin> login = CriarJanela<TfrmLogin>(contexto());
        login->show();
        QMessageBox caixa(QMessageBox::Critical, Ambiente::TituloAplicacao, QStringLiteral("Senha inválida!"),
                          QMessageBox::Ok, login.get());
        TfrmUsuarioPesquisar pesquisa(login.get());
        for (QWidget *janela : std::initializer_list<QWidget *>{&caixa, &pesquisa}) {
            janela->ensurePolished();
            const QColor fundo = janela->palette().color(QPalette::Window);
            const auto rotulos = janela->findChildren<QLabel *>();
            QVERIFY(!rotulos.isEmpty());
            for (const QLabel *rotulo : rotulos) {
                if (rotulo->text().isEmpty())
                    continue;
                const QColor texto = rotulo->palette().color(QPalette::WindowText);
                QVERIFY2(contraste(texto, fundo) >= IdentidadeVisual::ContrasteMinimo,
                         qPrintable(janela->metaObject()->className() + QStringLiteral(" ") + rotulo->text() + u' '
                                    + descrever(texto, fundo)));
            }
        }
    }

    void barraDeFerramentasLegivel()
    {
        TPromptDeTeste prompt;
        TfrmPrincipal principal;
        principal.show();
        QVERIFY(QTest::qWaitForWindowExposed(&principal));
        auto *barra = principal.findChild<QToolBar *>(QStringLiteral("barraAcoes"));
        QVERIFY(barra);
        const QColor fundo = barra->palette().color(QPalette::Window);
        QCOMPARE(fundo, IdentidadeVisual::Ardosia);
        int habilitados = 0, desabilitados = 0;
        for (const QToolButton *botao : barra->findChildren<QToolButton *>()) {
            if (botao->text().isEmpty() || !botao->isVisible())
                continue;
            const QColor texto = botao->palette().color(botao->isEnabled() ? QPalette::Active : QPalette::Disabled,
                                                        QPalette::ButtonText);
            (botao->isEnabled() ? habilitados : desabilitados) += 1;
            QVERIFY2(contraste(texto, fundo) >= IdentidadeVisual::ContrasteMinimo,
                     qPrintable(botao->text() + u' ' + descrever(texto, fundo)));
        }
        // with no child window the record buttons are disabled; LogOn and the others are not
        QVERIFY(habilitados >= 3);
        QVERIFY(desabilitados >= 7);
        prompt->responderPergunta(true);
        QVERIFY(principal.close());
    }

    // ---- Qt's own texts and the icon

    void textosDoQtEmPortugues()
    {
        QCOMPARE(QLocale().name(), QStringLiteral("pt_BR"));
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Procurar em:"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancelar"));
        // left in English by Qt's catalogues: the file dialog's type of a folder
        QFileSystemModel arquivos;
        QCOMPARE(arquivos.type(arquivos.index(Ambiente::PastaPrograma())), QStringLiteral("Pasta"));
        QCOMPARE(QCoreApplication::translate("QAbstractFileIconProvider", "Folder", "All other platforms"),
                 QStringLiteral("Pasta"));
    }

    void iconeDoPrograma()
    {
        TPromptDeTeste prompt;
        const QIcon icone = IdentidadeVisual::IconePrograma();
        QVERIFY(!icone.isNull());
        QCOMPARE(icone.availableSizes().size(), 7);
        QCOMPARE(QApplication::windowIcon().cacheKey(), icone.cacheKey());
        TfrmPrincipal principal;
        std::unique_ptr<TfrmLogin> login = CriarJanela<TfrmLogin>(contexto());
        QMessageBox caixa(QMessageBox::Information, QStringLiteral("Sucesso"), QStringLiteral("Ok"));
        TfrmUsuarioPesquisar pesquisa;
        for (const QWidget *janela : std::initializer_list<const QWidget *>{&principal, login.get(), &caixa, &pesquisa})
            QCOMPARE(janela->windowIcon().cacheKey(), icone.cacheKey());
        prompt->responderPergunta(true);
        principal.close();
    }
};

int main(int argc, char **argv)
{
    // As the program starts: the application, its style, Qt's catalogues, the icon.
    TAplicacao aplicacao(argc, argv);
    aplicacao.AplicarEstiloVisual();
    aplicacao.CarregarTraducoes();
    QApplication::setWindowIcon(IdentidadeVisual::IconePrograma());
    TstUiSessao teste;
    return QTest::qExec(&teste, argc, argv);
}

#include "tst_ui_sessao.moc"
