/*
 * Qt Test suite that drives the session windows against one demo database, opened in initTestCase
 * and kept for every test function, so data changed by one test is still there for the next.
 * Windows are built through CriarJanela with a TContextoLogin from contexto. Tests set field text
 * directly, call the form's action method, and compare either the message captured by mensagemDe
 * or the boxes recorded by TPromptDeTeste. Modal dialogs are driven by QTimer::singleShot(0)
 * callbacks queued before the call that opens them, so they run inside that dialog's event loop
 * and find it through activeModalWidget.
 */
#include "LogDeTeste.h"
#include "TesteApoio.h"
#include "uConfiguracao.h"
#include "uDmPrincipal.h"
#include "uDmUsuario.h"
#include "uErro.h"
#include "uFrmAguarde.h"
#include "uFrmConfigurarEstacao.h"
#include "uFrmLogin.h"
#include "uFrmPrincipal.h"
#include "uFrmUsuarioAlterarSenha.h"
#include "uFrmUsuarioValidar.h"
#include "uIniFile.h"
#include "uModulosDados.h"
#include "uTImpressora.h"
#include "uTUsuario.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>

// The session windows on the demo database: login, authorisation, password
// change, the workstation window and the main window's frame.
class TstDbSessao : public QObject
{
    Q_OBJECT

    std::unique_ptr<TSessaoBanco> m_sessao;

    // Every window gets the same fixed workstation name, so results do not depend on the host. The
    // folder is the program folder, which is also where configurarEstacao looks for the
    // configuration file.
    static TContextoLogin contexto(TUsuario *usuario, TImpressora *impressora = nullptr)
    {
        TContextoLogin c;
        c.usuario = usuario;
        c.impressora = impressora;
        c.nomeComputador = QStringLiteral("DOCA-TESTE");
        c.pasta = Ambiente::PastaPrograma();
        return c;
    }

    // Once the login dialog is up, types the user and password and enters;
    // depois runs right after.
    static void entrarQuandoAbrir(const QString &codigo, const QString &senha, std::function<void()> depois = {})
    {
        // The lambda runs only when an event loop spins, which is the login dialog's own modal
        // loop, so this must be called before the call that opens the dialog. Arguments are
        // captured by value because the lambda runs after this function has returned.
        QTimer::singleShot(0, [codigo, senha, depois] {
            auto *login = qobject_cast<TfrmLogin *>(QApplication::activeModalWidget());
            // A failing QVERIFY here only returns from the lambda; the failure is still recorded
            // for the running test.
            QVERIFY(login);
            login->edtCodigo->setText(codigo);
            login->edtSenha->setText(senha);
            // On success Acessar accepts the dialog and ends its modal loop; depois then runs, for
            // example to queue a handler for the next dialog.
            login->Acessar();
            if (depois)
                depois();
        });
    }

private slots:
    // Every test below shares this session, so changes to the database persist between test
    // functions.
    void initTestCase() { m_sessao = std::make_unique<TSessaoBanco>(TBancoTeste::Conteudo::Demo); }
    void cleanupTestCase() { m_sessao.reset(); }

    // An empty expected message means the login is accepted; any other value is the error text,
    // prefixed with the form's class name in brackets.
    void login_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("senha");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("supervisor") << "1"
                                    << "4321"
                                    << "";
        QTest::newRow("senha errada") << "1"
                                      << "43210"
                                      << "[TfrmLogin] Senha inválida!";
        QTest::newRow("código não numérico") << "abc"
                                             << "4321"
                                             << "[TfrmLogin] Código inválido!";
        QTest::newRow("sem o módulo 9") << "5"
                                        << "5555"
                                        << "[TfrmLogin] Acesso não permitido!\rO usuário informado não tem permissão "
                                           "para acessar este Módulo.";
        QTest::newRow("inativo")
            << "3"
            << "3333"
            << "[TfrmLogin] Usuário inativo!\rO usuário informado está com o seu acesso inativado!";
    }
    void login()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, senha);
        QFETCH(QString, mensagem);
        // The dialog is never shown; Acessar is called directly, and mensagemDe captures the error
        // it raises.
        std::unique_ptr<TfrmLogin> dialogo = CriarJanela<TfrmLogin>(contexto(nullptr));
        dialogo->edtCodigo->setText(codigo);
        dialogo->edtSenha->setText(senha);
        QCOMPARE(mensagemDe([&] { dialogo->Acessar(); }), mensagem);
        if (mensagem.isEmpty()) {
            QCOMPARE(dialogo->result(), int(QDialog::Accepted));
            const auto usuario = dialogo->EntregarUsuario();
            QVERIFY(usuario);
            // The accepted user must be the one whose code was typed, "1".
            QCOMPARE(usuario->Codigo(), 1);
        } else {
            // refused: the password is emptied and the dialog stays open
            QVERIFY(dialogo->edtSenha->text().isEmpty() || codigo == u"abc");
            QCOMPARE(dialogo->result(), int(QDialog::Rejected));
        }
    }

    // VerificarSenhas returns a single message. The last row with an error has both a wrong
    // current password and a mismatched confirmation, yet expects the confirmation message, so the
    // check that fails last is the one reported. The "vazia" row uses two spaces, so blanks count
    // as empty, and an empty expected message means every check passed.
    void alterarSenhaRelataAUltimaFalha_data()
    {
        QTest::addColumn<QString>("atual");
        QTest::addColumn<QString>("nova");
        QTest::addColumn<QString>("confirmacao");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("atual errada") << "x"
                                      << "nova1"
                                      << "nova1"
                                      << "Senha atual inválida!";
        QTest::newRow("igual à atual") << "4321"
                                       << "4321"
                                       << "4321"
                                       << "A Nova Senha não pode ser igual a Senha Atual!";
        QTest::newRow("vazia") << "4321"
                               << "  "
                               << "  "
                               << "Preencha o campo Nova Senha!";
        QTest::newRow("senha padrão") << "4321"
                                      << "123"
                                      << "123"
                                      << "A Nova Senha não pode ser igual a senha padrão '123'";
        QTest::newRow("confirmação vence as anteriores") << "x"
                                                         << "nova1"
                                                         << "nova2"
                                                         << "Confirmação da nova senha não confere!";
        QTest::newRow("tudo certo") << "4321"
                                    << "nova1"
                                    << "nova1"
                                    << "";
    }
    void alterarSenhaRelataAUltimaFalha()
    {
        QFETCH(QString, atual);
        QFETCH(QString, nova);
        QFETCH(QString, confirmacao);
        QFETCH(QString, mensagem);
        // User 1's current password is 4321, so only the "atual errada" and confirmation rows fail
        // on the current password.
        auto usuario = TUsuario::PegarUsuario(1);
        std::unique_ptr<TfrmUsuarioAlterarSenha> dialogo =
            CriarJanela<TfrmUsuarioAlterarSenha>(contexto(usuario.get()));
        dialogo->edtSenhaAtual->setText(atual);
        dialogo->edtNovaSenha->setText(nova);
        dialogo->edtConfirmarNovaSenha->setText(confirmacao);
        QCOMPARE(dialogo->VerificarSenhas(), mensagem);
    }

    // logado is the user on the window; pedeAutorizacao is the answer to the question offering to
    // ask another user; codigo and senha are typed into the validation dialog; autorizou is the
    // expected ValidarPermissao result, 1 for granted and -1 for refused.
    void validarPermissao_data()
    {
        QTest::addColumn<int>("logado");
        QTest::addColumn<bool>("pedeAutorizacao");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("senha");
        QTest::addColumn<QString>("erroNoDialogo");
        QTest::addColumn<int>("autorizou");
        const QString cancelada = QString();
        QTest::newRow("direito próprio") << 1 << false << ""
                                         << ""
                                         << "" << 1;
        QTest::newRow("pedido recusado") << 2 << false << ""
                                         << ""
                                         << "" << -1;
        QTest::newRow("supervisor com senha errada") << 2 << true << "1"
                                                     << "errada"
                                                     << "[TfrmUsuarioValidar] Senha inválida!" << -1;
        QTest::newRow("supervisor inativo")
            << 2 << true << "3"
            << "3333"
            << "[TfrmUsuarioValidar] Usuário Inativo!\rVocê está com o seu acesso inativado!" << -1;
        QTest::newRow("supervisor sem o direito") << 2 << true << "2"
                                                  << "1234"
                                                  << "" << -1;
        QTest::newRow("supervisor com o direito") << 2 << true << "1"
                                                  << "4321"
                                                  << "" << 1;
    }
    void validarPermissao()
    {
        QFETCH(int, logado);
        QFETCH(bool, pedeAutorizacao);
        QFETCH(QString, codigo);
        QFETCH(QString, senha);
        QFETCH(QString, erroNoDialogo);
        QFETCH(int, autorizou);
        TPromptDeTeste prompt;
        auto usuario = TUsuario::PegarUsuario(logado);
        std::unique_ptr<TfrmConfigurarEstacao> janela = CriarJanela<TfrmConfigurarEstacao>(contexto(usuario.get()));
        // Only a user without the function is asked, and the answer set here decides whether the
        // validation dialog opens.
        if (logado != 1)
            prompt->responderPergunta(pedeAutorizacao);
        QString erroVisto;
        if (pedeAutorizacao) {
            QTimer::singleShot(0, [&] {
                auto *dialogo = qobject_cast<TfrmUsuarioValidar *>(QApplication::activeModalWidget());
                QVERIFY(dialogo);
                dialogo->edtCodigo->setText(codigo);
                dialogo->edtSenha->setText(senha);
                erroVisto = mensagemDe([&] { dialogo->Confirmar(); });
                // After a refused Confirmar the dialog stays visible. Rejecting it ends its modal
                // loop; without this, ValidarPermissao would not return.
                if (dialogo->isVisible())
                    dialogo->reject(); // the operator gives up after the refusal
            });
        }
        int resultado = -1;
        // The cancellation text comes out through mensagemDe and not through the prompt, so it is
        // not among the recorded interactions.
        const QString mensagem = mensagemDe([&] { resultado = janela->ValidarPermissao(58); });
        QCOMPARE(erroVisto, erroNoDialogo);
        QCOMPARE(resultado, autorizou);
        if (autorizou < 0) {
            QCOMPARE(mensagem, QStringLiteral("[TfrmConfigurarEstacao] Operação cancelada!\rUsuário sem permissão."));
            // Only the question was recorded, so a refusal shows no extra box through the prompt.
            QCOMPARE(prompt->interacoes.size(), 1); // the function question once, no second box
        }
        if (logado != 1) {
            QCOMPARE(prompt->interacoes.constFirst().texto,
                     QStringLiteral("Função não permitida!\rVocê não tem permissão para executar essa função.\r"
                                    "Deseja solicitar autorização de outro usuário?"));
        }
    }

    void loginRegistraSessaoEVersao()
    {
        TPromptDeTeste prompt;
        // Clearing module 9's version means the value checked below must have been written by this
        // login.
        dm<TdmPrincipal>().ExecuteSql(QStringLiteral("update tbModulo set Versao = null where cdModulo = 9"));
        // Created before the login, so the session's log lines fall inside the text read later
        // through texto().
        const TTrechoDoLog log;
        TfrmPrincipal principal;
        // Queued before IniciarSessao, which opens the login dialog modally.
        entrarQuandoAbrir(QStringLiteral("1"), QStringLiteral("4321"));
        principal.IniciarSessao();
        QVERIFY(principal.Usuario());
        QCOMPARE(principal.TextoPainel(2), QStringLiteral("Usuário: Supervisor Demo"));
        QCOMPARE(principal.TextoPainel(0), QStringLiteral("Versão: 4.11.38.1"));
        // server and database, without the version lines of the login dialog
        QCOMPARE(principal.TextoPainel(1), QStringLiteral("Servidor/Banco: ") + dm<TdmUsuario>().ServerBD());
        // Panel 1 holds a single line, with only the server and database.
        QVERIFY(!principal.TextoPainel(1).contains(u'\n'));
        QCOMPARE(dm<TdmPrincipal>()
                     .ExecuteScalar(QStringLiteral("select Versao from tbModulo where cdModulo = 9"), {})
                     .toString(),
                 QStringLiteral("4.11.38.1"));
        const QString texto = log.texto();
        QVERIFY(texto.contains(QStringLiteral("[INFO] ***************************************\r\n")));
        QVERIFY(texto.contains(QStringLiteral("[INFO] Supervisor Demo iniciou a aplicação.\r\n")));
        // The password typed at login must not reach the log.
        QVERIFY(!texto.contains(QStringLiteral("4321")));
        // Closing the main window asks for confirmation; answering yes lets close() succeed.
        prompt->responderPergunta(true);
        QVERIFY(principal.close());
    }

    // A version record that cannot be written is shown and logged once, with
    // its cause wrapped once; the session goes on.
    void falhaDaVersaoMostradaUmaVez()
    {
        TPromptDeTeste prompt;
        const TTrechoDoLog log;
        // Renaming the table makes the version update fail while the login itself still works.
        dm<TdmPrincipal>().ExecuteSql(QStringLiteral("alter table tbModulo rename to tbModuloFora"));
        TfrmPrincipal principal;
        entrarQuandoAbrir(QStringLiteral("1"), QStringLiteral("4321"));
        principal.IniciarSessao();
        // Renamed back straight after IniciarSessao and before any check, so a failing assertion
        // cannot leave the shared database without tbModulo.
        dm<TdmPrincipal>().ExecuteSql(QStringLiteral("alter table tbModuloFora rename to tbModulo"));
        QVERIFY(principal.Usuario());

        const QString abertura = QStringLiteral("Ocorreu um erro ao atualizar o controle de Versão(");
        QCOMPARE(prompt->interacoes.size(), 1);
        const TPromptRoteirizado::Interacao caixa = prompt->interacoes.constFirst();
        QVERIFY2(caixa.texto.startsWith(abertura), qPrintable(caixa.texto));
        // The opening phrase appears only once, so the cause was not wrapped a second time.
        QCOMPARE(caixa.texto.count(QStringLiteral("controle de Versão(")), 1);
        QVERIFY2(caixa.texto.endsWith(u')'), qPrintable(caixa.texto));
        // The extra 1 accounts for the closing ')'; anything longer leaves a non-empty cause
        // between the parentheses.
        QVERIFY(caixa.texto.size() > abertura.size() + 1); // the cause is there
        QCOMPARE(caixa.titulo, Ambiente::TituloAplicacao);
        QCOMPARE(int(caixa.icone), int(TPrompt::Icone::Erro));

        const QString novo = log.texto();
        // The same text is logged once, at ERROR level, exactly as the box showed it.
        QCOMPARE(novo.count(QStringLiteral("controle de Versão(")), 1);
        QVERIFY(novo.contains(QStringLiteral("[ERROR] ") + caixa.texto));
        prompt->responderPergunta(true);
        QVERIFY(principal.close());
    }

    void senhaPadraoObrigaATroca()
    {
        TPromptDeTeste prompt;
        TfrmPrincipal principal;
        bool encerrou = false;
        connect(&principal, &TfrmPrincipal::encerrarPrograma, [&] { encerrou = true; });
        // User 4 still has the default password "123". The inner singleShot is queued only after
        // the login, so it runs inside the change dialog's loop, which opens after the warning
        // box.
        entrarQuandoAbrir(QStringLiteral("4"), QStringLiteral("123"), [] {
            // the change dialog follows the warning box
            QTimer::singleShot(0, [] {
                auto *troca = qobject_cast<TfrmUsuarioAlterarSenha *>(QApplication::activeModalWidget());
                QVERIFY(troca);
                troca->close(); // leaving with the default password asks; "Não" ends the program
            });
        });
        // This "Não" answers the question raised when the change dialog is closed with the default
        // password, which makes the main window emit encerrarPrograma.
        prompt->responderPergunta(false);
        principal.IniciarSessao();
        QVERIFY(encerrou);
        const QStringList mensagens = prompt->mensagens();
        QCOMPARE(mensagens.value(0),
                 QStringLiteral("Você está usando o sistema pela primeira vez.\rAltere a senha padrão "
                                "antes de acessar o sistema"));
        QCOMPARE(prompt->interacoes.last().titulo, QStringLiteral("Senha Inválida"));
        // The last recorded box is the invalid-password notice shown after the change was refused.
        QVERIFY(prompt->interacoes.last().texto.startsWith(QStringLiteral("Senha Atual inválida!\r\nPara acessar")));
        // Yes is set so the final close is not blocked by the exit question.
        prompt->responderPergunta(true);
        principal.close();
    }

    void teclasEnterEEsc()
    {
        auto supervisor = TUsuario::PegarUsuario(1);
        std::unique_ptr<TfrmConfigurarEstacao> janela = CriarJanela<TfrmConfigurarEstacao>(contexto(supervisor.get()));
        // Key events and focus changes need a shown, active window.
        janela->show();
        QVERIFY(QTest::qWaitForWindowActive(janela.get()));
        janela->edtPorta->setFocus();
        QWidget *antes = QApplication::focusWidget();
        QTest::keyClick(janela->edtPorta, Qt::Key_Return);
        QVERIFY(QApplication::focusWidget() != antes); // Enter moved to the next field
        // The key goes to whichever field Enter moved focus to.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!janela->isVisible()); // not editing: Esc closes
    }

    void configurarEstacao()
    {
        TPromptDeTeste prompt;
        // Without the file, the window shows its defaults: model 0 and port LPT1.
        QFile::remove(Ambiente::PastaPrograma() + Configuracao::NomeArquivo);
        auto supervisor = TUsuario::PegarUsuario(1);
        TImpressora impressora;
        std::unique_ptr<TfrmConfigurarEstacao> janela =
            CriarJanela<TfrmConfigurarEstacao>(contexto(supervisor.get(), &impressora));
        QCOMPARE(janela->rdgImpressora->checkedId(), 0);
        QCOMPARE(janela->edtPorta->text(), QStringLiteral("LPT1"));
        // The window declares only save and cancel, which the main window later uses to enable its
        // actions.
        QCOMPARE(janela->Atalhos(), (TAtalhos{TAtalho::aSalvar, TAtalho::aCancelar}));

        // Button id 2 is the model number that is saved and read back as 2.
        janela->rdgImpressora->button(2)->setChecked(true);
        janela->edtPorta->setText(QStringLiteral("\\\\srv\\zebra"));
        janela->Salvar();
        QCOMPARE(prompt->mensagens(), QStringList{QStringLiteral("Registro salvo com sucesso!")});
        const TIniFile ini(Ambiente::PastaPrograma() + Configuracao::NomeArquivo);
        QCOMPARE(Configuracao::LerModeloImpressora(ini), 2);
#ifdef Q_OS_WIN
        const QString porta = QStringLiteral("\\\\SRV\\ZEBRA");
#else
        const QString porta = QStringLiteral("\\\\srv\\zebra"); // device paths keep their case here
#endif
        QCOMPARE(Configuracao::LerPortaImpressora(ini), porta);
        // the running program prints with the new settings at once
        QCOMPARE(int(impressora.Modelo()), 2);
        QCOMPARE(impressora.Porta(), porta);
    }

    void configurarEstacaoSemDireito()
    {
        auto semDireito = TUsuario::PegarUsuario(6); // module 9 with functions 42 and 57 only
        std::unique_ptr<TfrmConfigurarEstacao> janela = CriarJanela<TfrmConfigurarEstacao>(contexto(semDireito.get()));
        // ValidarAcesso raises its refusal as a message that mensagemDe captures.
        QCOMPARE(mensagemDe([&] { janela->ValidarAcesso(); }),
                 QStringLiteral("[TfrmConfigurarEstacao] Acesso não permitido!\rVocê não tem permissão de acesso para "
                                "esta função."));
    }

    void aguardeSubstituidoReabilitaAsJanelas()
    {
        QWidget janela;
        janela.show();
        // While the wait window is up, the other windows are disabled.
        MostrarAguarde();
        QVERIFY(!janela.isEnabled());
        // FecharAguarde must re-enable the windows even though the first wait window was replaced.
        MostrarAguarde(); // replaces the slot
        QStringList textos;
        // Each Avancar adds one letter until "AGUARDE", then "AGUARDE...", and the ninth step
        // wraps back to "A", as the expected list shows.
        for (int i = 0; i < 9; ++i) {
            AguardeAtual()->Avancar();
            textos << AguardeAtual()->Texto();
        }
        FecharAguarde();
        QVERIFY(janela.isEnabled());
        QCOMPARE(textos, (QStringList{"A", "AG", "AGU", "AGUA", "AGUAR", "AGUARD", "AGUARDE", "AGUARDE...", "A"}));
    }

    void principalSegueAFilhaAtiva()
    {
        TPromptDeTeste prompt;
        TfrmPrincipal principal;
        // The clock text drops the seconds and appends "h".
        QCOMPARE(TfrmPrincipal::TextoRelogio(QDateTime(QDate(2024, 1, 31), QTime(14, 5, 30))),
                 QStringLiteral("31/01/2024 14:05h"));
        // With no child window open, every toolbar action is disabled.
        for (TAtalho atalho : {TAtalho::aNovo, TAtalho::aSalvar, TAtalho::aCancelar, TAtalho::aExcluir})
            QVERIFY(!principal.Acao(atalho)->isEnabled());
        principal.show();
        // The actions follow the active child's Atalhos: this window declares only save and
        // cancel, so new and delete stay disabled.
        principal.MostrarFilha(CriarJanela<TfrmConfigurarEstacao>(principal.Contexto()));
        QVERIFY(principal.Acao(TAtalho::aSalvar)->isEnabled());
        QVERIFY(principal.Acao(TAtalho::aCancelar)->isEnabled());
        QVERIFY(!principal.Acao(TAtalho::aNovo)->isEnabled());
        QVERIFY(!principal.Acao(TAtalho::aExcluir)->isEnabled());

        // closing asks; No keeps the window open
        prompt->responderPergunta(false);
        // With No as the answer, close() returns false and the window stays open.
        QVERIFY(!principal.close());
        QCOMPARE(prompt->interacoes.last().texto, QStringLiteral("Deseja SAIR do Quor WMS?"));
        prompt->responderPergunta(true);
        QVERIFY(principal.close());
    }

    // The frame used to shrink a child to its layout's minimum, cutting the
    // grid of the label reprint window to two columns.
    void filhaGuardaOTamanhoEscolhido()
    {
        TPromptDeTeste prompt;
        TfrmPrincipal principal;
        // The frame is large enough for the 700x500 child, so any change in its size would come
        // from MostrarFilha.
        principal.resize(1200, 900);
        principal.show();
        auto nova = CriarJanela<TfrmConfigurarEstacao>(principal.Contexto());
        nova->resize(700, 500);
        // The raw pointer is kept because the unique_ptr is moved into the main window.
        TfrmConfigurarEstacao *janela = nova.get();
        principal.MostrarFilha(std::move(nova));
        QCOMPARE(janela->size(), QSize(700, 500));
        prompt->responderPergunta(true);
        QVERIFY(principal.close());
    }
};

// QTEST_MAIN creates the QApplication that the widgets need and runs the private slots in order.
// The moc include is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TstDbSessao)
#include "tst_db_sessao.moc"
