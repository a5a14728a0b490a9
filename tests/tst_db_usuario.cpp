/*
 * Exercises user, profile and rights handling against a demo database whose session is opened once
 * for the whole run and shared by every test. Each test calls the classes under test, checks their
 * results or thrown messages through mensagemOuSemErro, and reads rows directly through the
 * principal data module to confirm what was really stored. Password tests compare the stored bytes
 * with SenhaEmbaralhada, and scope guards restore the demo passwords so that later data rows and
 * later tests see them again. cleanup deletes the configuration file after each test, so an INI
 * value written by one test is not seen by the next.
 */
#include "LogDeTeste.h"
#include "TesteApoio.h"
#include "uConfiguracao.h"
#include "uDmPrincipal.h"
#include "uDmUsuario.h"
#include "uErro.h"
#include "uFuncoes.h"
#include "uIniFile.h"
#include "uModulosDados.h"
#include "uTHistorico.h"
#include "uTModulo.h"
#include "uTParametro.h"
#include "uTUsuario.h"
#include "uTUsuarioPerfil.h"

#include <QFile>
#include <QScopeGuard>
#include <QSet>
#include <QTest>
#include <functional>

namespace {

// The function codes the program guards, in one row per user of the tables
// below.
const QList<int> FuncoesDoPrograma{11, 30, 33, 34, 42, 43, 57, 58, 59};

// Runs acao and returns the message of an Erro it throws, or the marker "<sem erro>" when it
// returns normally. Other exception types are not caught and reach the test framework. A single
// QCOMPARE on the returned string can therefore check both success and the exact failure text.
QString mensagemOuSemErro(const std::function<void()> &acao)
{
    try {
        acao();
    } catch (const Erro &erro) {
        return erro.mensagem();
    }
    return QStringLiteral("<sem erro>");
}

} // namespace

// Users, profiles and rights against the demo users on the backend named by
// KESTRA_TEST_UDL: 1 supervisor (4321), 2 operator (1234), 3 inactive (3333),
// 4 still on the default password (123), 5 without module 9 (5555), 6 with
// module 9 and functions 57, 42 granted to himself only (6666).
class TstDbUsuario : public QObject
{
    Q_OBJECT

    std::unique_ptr<TSessaoBanco> m_sessao;

    // The main data module, used for raw SQL that checks or changes rows outside the classes under
    // test.
    static TdmPrincipal &principal() { return dm<TdmPrincipal>(); }

    // A fresh history context attributed to user 1 and function 0, passed by reference to each
    // save or delete under test.
    static THistorico historico() { return historicoDeTeste({.usuario = 1, .funcao = 0}); }

    // Reads the history of one record through THistorico::Pesquisar with 0 as the first argument.
    // It collects the Observacao texts from the last row to the first, so they line up with the
    // expected lists below, which are written in the order the operations were done.
    static QStringList textosDoHistorico(qint64 registro)
    {
        const TPacoteDados dados = THistorico::Pesquisar(0, registro);
        QStringList textos;
        for (int i = dados.quantidadeLinhas() - 1; i >= 0; --i)
            textos << dados.linha(i).texto(u"Observacao");
        return textos;
    }

    // The bytes tbUsuario.Senha holds, read as the program reads them.
    static QByteArray senhaGravada(int usuario)
    {
        // The dialect supplies both the column expression that selects Senha as bytes and the
        // decoding of the scalar back into a QByteArray. The comparison is therefore on the raw
        // stored bytes, not on text a driver might have converted.
        const TDialeto &d = dm<TdmUsuario>().dialeto();
        return d.bytesLidos(
            principal().ExecuteScalar(QStringLiteral("select %1 from tbUsuario where cdUsuario = :pCdUsuario")
                                          .arg(d.colunaBytes(QStringLiteral("Senha"))),
                                      {}, {usuario}));
    }

    // The mail-server password's bytes in tbParametro.
    static QByteArray senhaSmtpGravada()
    {
        // Same byte-level read as senhaGravada, but of the vlParametro column for the intSMTPSenha
        // row.
        const TDialeto &d = dm<TdmUsuario>().dialeto();
        return d.bytesLidos(
            principal().ExecuteScalar(QStringLiteral("select %1 from tbParametro where nmParametro = 'intSMTPSenha'")
                                          .arg(d.colunaBytes(QStringLiteral("vlParametro"))),
                                      {}));
    }

    // Finds the intSMTPSenha row by linear scan and returns -1 when it is absent, which callers
    // reject with QVERIFY.
    static int linhaSmtp(const TPacoteDados &parametros)
    {
        for (int i = 0; i < parametros.quantidadeLinhas(); ++i) {
            if (parametros.linha(i).texto(u"nmParametro") == u"intSMTPSenha")
                return i;
        }
        return -1;
    }

    // Stores a new mail-server password through the maintenance operations.
    static void salvarSenhaSmtp(const QString &senha)
    {
        // Loads the current parameter set, edits column 2 of the SMTP row and stores the whole set
        // with a new history context.
        TPacoteDados parametros = TParametro::AtualizarParametros();
        const int linha = linhaSmtp(parametros);
        // On failure QVERIFY returns only from this helper. The calling test keeps running, though
        // the failure is already recorded.
        QVERIFY(linha >= 0);
        parametros.definirValor(linha, 2, senha);
        THistorico h = historico();
        TParametro::SalvarParametros(parametros, h);
    }

    // True on SQL Server, the backend where the test skips reading Senha as plain text.
    static bool ehSqlServer() { return dm<TdmUsuario>().dialeto().motor() == TDataLink::Motor::SqlServer; }

    // Runs a scalar query with -1 as the second argument and the given bind values. A null or
    // non-numeric result becomes 0 through QVariant::toInt.
    static int contar(const QString &consulta, const QVariantList &valores = {})
    {
        return principal().ExecuteScalar(consulta, -1, valores).toInt();
    }

    // Writes one key into the configuration file. cleanup removes that file after each test, so
    // the setting lasts for one test only.
    static void escreverIni(const QString &secao, const QString &chave, const QString &valor)
    {
        TIniFile(Configuracao::CaminhoArquivo()).WriteString(secao, chave, valor);
    }

private slots:
    // One demo database session serves all tests. It lives in a unique_ptr so that it is created
    // when the run starts and destroyed in cleanupTestCase.
    void initTestCase() { m_sessao = std::make_unique<TSessaoBanco>(TBancoTeste::Conteudo::Demo); }
    void cleanupTestCase() { m_sessao.reset(); }
    // Qt calls this after each test function and after each data row, so a SenhaPadrao written by
    // escreverIni never leaks into later rows.
    void cleanup() { QFile::remove(Configuracao::CaminhoArquivo()); }

    // Each row gives a user code, the typed password, a module and the exact message expected. The
    // rows pin down how the login behaves. A trailing blank makes the password wrong, so it is not
    // trimmed. An inactive user with a wrong password gets the password message, so the password
    // is checked before the status. Module access is refused only after a correct password.
    void loginRecusado_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("senha");
        QTest::addColumn<int>("modulo");
        QTest::addColumn<QString>("mensagem");
        const QString senhaInvalida = QStringLiteral("Senha inválida!");
        const QString inativo =
            QStringLiteral("Usuário inativo!\rO usuário informado está com o seu acesso inativado!");
        const QString semModulo =
            QStringLiteral("Acesso não permitido!\rO usuário informado não tem permissão para acessar este Módulo.");
        QTest::newRow("senha de outro usuário") << 1 << "1234" << 9 << senhaInvalida;
        QTest::newRow("senha vazia") << 2 << "" << 9 << senhaInvalida;
        QTest::newRow("branco no fim conta") << 1 << "4321 " << 9 << senhaInvalida;
        QTest::newRow("senha embaralhada gravada") << 1 << "KLMN" << 9 << senhaInvalida;
        QTest::newRow("inativo") << 3 << "3333" << 9 << inativo;
        QTest::newRow("inativo com senha errada: a senha vem antes") << 3 << "0000" << 9 << senhaInvalida;
        // User 5 lacks module 9 and supervisor 1 lacks module 1. Both type their correct password,
        // so the module check is the one that fails.
        QTest::newRow("perfil sem o módulo 9") << 5 << "5555" << 9 << semModulo;
        QTest::newRow("supervisor em módulo que não tem") << 1 << "4321" << 1 << semModulo;
        // An unknown code, 0 included, fails with the not-found message rather than a password or
        // status message.
        QTest::newRow("usuário desconhecido") << 99 << "x" << 9 << QStringLiteral("Usuário não encontrado!");
        QTest::newRow("código 0") << 0 << "" << 9 << QStringLiteral("Usuário não encontrado!");
    }
    void loginRecusado()
    {
        QFETCH(int, codigo);
        QFETCH(QString, senha);
        QFETCH(int, modulo);
        QFETCH(QString, mensagem);
        // PegarUsuario sits inside the lambda as well, so a not-found error from loading the user
        // is compared like any other message.
        QCOMPARE(mensagemOuSemErro([&] { TUsuario::PegarUsuario(codigo)->ValidarAcesso(modulo, senha); }), mensagem);
    }

    // Successful logins. User 6 reaches module 9 through his own grant and user 5 reaches module 1
    // through his profile. senhaPadrao says whether the stored password equals the configured
    // default, which is 123 in the demo.
    void loginAceito_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("senha");
        QTest::addColumn<int>("modulo");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<bool>("senhaPadrao");
        QTest::newRow("supervisor") << 1 << "4321" << 9 << "Supervisor Demo" << false;
        QTest::newRow("operador") << 2 << "1234" << 9 << "Operador Demo" << false;
        QTest::newRow("senha padrão") << 4 << "123" << 9 << "Operador Novo" << true;
        QTest::newRow("módulo 9 só do usuário") << 6 << "6666" << 9 << "Conferente Extra" << false;
        QTest::newRow("módulo 1 pelo perfil") << 5 << "5555" << 1 << "Retaguarda Demo" << false;
    }
    void loginAceito()
    {
        QFETCH(int, codigo);
        QFETCH(QString, senha);
        QFETCH(int, modulo);
        QFETCH(QString, nome);
        QFETCH(bool, senhaPadrao);
        const std::unique_ptr<TUsuario> usuario = TUsuario::PegarUsuario(codigo);
        QCOMPARE(mensagemOuSemErro([&] { usuario->ValidarAcesso(modulo, senha); }), QStringLiteral("<sem erro>"));
        QCOMPARE(usuario->Codigo(), codigo);
        QCOMPARE(usuario->Nome(), nome);
        // The status is checked by its code and by its display name.
        QCOMPARE(usuario->Status().Codigo(), TUsuarioStatus::Ativo);
        QCOMPARE(usuario->Status().Nome(), QStringLiteral("Ativo"));
        QVERIFY(usuario->Perfil());
        QCOMPARE(usuario->UsaSenhaPadrao(), senhaPadrao);
        // After the login the password is no longer held, yet the password
        // change can still compare with the stored one.
        QVERIFY(usuario->ConfereSenha(senha));
        QVERIFY(!usuario->ConfereSenha(senha + u'x'));
        // A second check has no password left to compare with.
        QCOMPARE(mensagemOuSemErro([&] { usuario->ValidarAcesso(modulo, senha); }), QStringLiteral("Senha inválida!"));
    }

    // Adds users 10 and 11 so that a code pattern can match several users. They are deleted at the
    // end, but a failing QCOMPARE returns early and leaves them in place.
    void pesquisaPorCodigoEhExataENuncaTrazASenha()
    {
        principal().ExecuteSql(
            QStringLiteral("insert into tbUsuario (cdUsuario, cdPerfil, nmUsuario, Senha, cdUsuarioStatus) "
                           "values (10, 2, 'Operador Dez', '', 1), (11, 2, 'Operador Onze', '', 1)"));
        // Sorted, so the search's row order does not affect the comparison.
        const auto codigos = [](const TPacoteDados &dados) {
            QList<int> lista;
            for (int i = 0; i < dados.quantidadeLinhas(); ++i)
                lista << dados.linha(i).inteiro(u"cdUsuario");
            std::sort(lista.begin(), lista.end());
            return lista;
        };
        // A code without a wildcard matches exactly: "1" does not bring back 10 or 11.
        QCOMPARE(codigos(TUsuario::Pesquisar(QStringLiteral("1"), {})), QList<int>{1});
        // Blanks around the code are ignored, and % widens the match to every code starting with
        // 1. Here that gives 1, 10 and 11.
        QCOMPARE(codigos(TUsuario::Pesquisar(QStringLiteral(" 1% "), {})), (QList<int>{1, 10, 11}));
        // The name search ignores case: "operador" finds users 2, 3 and 4 and the two inserted
        // users.
        QCOMPARE(codigos(TUsuario::Pesquisar({}, QStringLiteral("operador"))), (QList<int>{2, 3, 4, 10, 11}));
        // Filters made only of blanks act as no filter: the six demo users plus the two inserted
        // ones give 8.
        QCOMPARE(codigos(TUsuario::Pesquisar(QStringLiteral("  "), QStringLiteral("  "))).size(), 8);

        const TPacoteDados dados = TUsuario::Pesquisar(QStringLiteral("3"), {});
        QStringList campos;
        for (const TCampo &campo : dados.campos())
            campos << campo.nome;
        // The column list has no Senha, so a search never returns a password.
        QCOMPARE(campos,
                 (QStringList{"cdUsuario", "nmUsuario", "cdPerfil", "nmPerfil", "cdUsuarioStatus", "nmUsuarioStatus"}));
        QCOMPARE(dados.linha(0).texto(u"nmPerfil"), QStringLiteral("Operador Cross Docking"));
        QCOMPARE(dados.linha(0).texto(u"nmUsuarioStatus"), QStringLiteral("Inativo"));

        principal().ExecuteSql(QStringLiteral("delete from tbUsuario where cdUsuario in (10, 11)"));
    }

    // For each demo user, the expected granted codes among FuncoesDoPrograma and whether module 9
    // is held. User 3 keeps his profile's rights although he is inactive. User 6 holds only what
    // was granted to him directly.
    void direitos_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QList<int>>("funcoes");
        QTest::addColumn<bool>("modulo9");
        QTest::newRow("supervisor: todas pelo perfil") << 1 << FuncoesDoPrograma << true;
        QTest::newRow("operador") << 2 << QList<int>{11, 30, 57} << true;
        QTest::newRow("inativo guarda os direitos do perfil") << 3 << QList<int>{11, 30, 57} << true;
        QTest::newRow("senha padrão") << 4 << QList<int>{11, 30, 57} << true;
        QTest::newRow("retaguarda") << 5 << QList<int>{} << false;
        QTest::newRow("só pelas funções do usuário") << 6 << QList<int>{42, 57} << true;
    }
    void direitos()
    {
        QFETCH(int, codigo);
        QFETCH(QList<int>, funcoes);
        QFETCH(bool, modulo9);
        const std::unique_ptr<TUsuario> usuario = TUsuario::PegarUsuario(codigo);
        // Each guarded code is checked in both directions. An extra grant fails just like a
        // missing one, and the code is printed as the failure message to show which one differs.
        for (const int funcao : FuncoesDoPrograma) {
            QVERIFY2(usuario->PossuiFuncao(funcao) == funcoes.contains(funcao), qPrintable(QString::number(funcao)));
            // ValidarAcessoUserFunction must agree with PossuiFuncao for every code.
            QCOMPARE(TUsuario::ValidarAcessoUserFunction(*usuario, funcao), funcoes.contains(funcao));
        }
        QCOMPARE(usuario->PossuiModulo(9), modulo9);
        QStringList colunas;
        // Funcoes exposes exactly the columns cdFuncao and nmFuncao.
        for (const TCampo &campo : usuario->Funcoes().campos())
            colunas << campo.nome;
        QCOMPARE(colunas, (QStringList{"cdFuncao", "nmFuncao"}));
    }

    void funcaoDoPerfil()
    {
        // ValidarFuncao takes a profile code, not a user code: profile 2 grants 57 but not 42.
        QVERIFY(TUsuario::ValidarFuncao(2, 57));
        QVERIFY(!TUsuario::ValidarFuncao(2, 42));
        // granted to user 6 himself, not through his profile 3
        QVERIFY(!TUsuario::ValidarFuncao(3, 57));
    }

    // An empty expected message marks a row where the authorisation must succeed. The inactive
    // text differs in wording and capitalisation from the login's inactive text. User 5 holds
    // function 29 but not module 9, and is refused, so the authoriser needs module 9 as well as
    // the function.
    void autorizacaoDeSupervisor_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("senha");
        QTest::addColumn<int>("funcao");
        QTest::addColumn<QString>("mensagem");
        const QString semPermissao = QStringLiteral("Operação cancelada!\rUsuário sem permissão.");
        QTest::newRow("supervisor com a função") << 1 << "4321" << 43 << QString();
        QTest::newRow("função e módulo do próprio usuário") << 6 << "6666" << 42 << QString();
        QTest::newRow("senha errada") << 1 << "1234" << 43 << QStringLiteral("Senha inválida!");
        QTest::newRow("supervisor inativo")
            << 3 << "3333" << 57 << QStringLiteral("Usuário Inativo!\rVocê está com o seu acesso inativado!");
        QTest::newRow("sem a função") << 2 << "1234" << 43 << semPermissao;
        QTest::newRow("tem a função mas não o módulo 9") << 5 << "5555" << 29 << semPermissao;
        QTest::newRow("desconhecido") << 99 << "4321" << 43 << QStringLiteral("Usuário não encontrado!");
    }
    void autorizacaoDeSupervisor()
    {
        QFETCH(int, codigo);
        QFETCH(QString, senha);
        QFETCH(int, funcao);
        QFETCH(QString, mensagem);
        // The log object is read after the call to see which lines the authorisation wrote.
        const TTrechoDoLog log;
        int autorizador = 0;
        const QString obtida =
            mensagemOuSemErro([&] { autorizador = TUsuario::AutorizarSupervisor(codigo, senha, funcao, 2); });
        const QString registro =
            QStringLiteral("[TUsuario] Função %1 autorizada pelo usuário %2 para o usuário 2.").arg(funcao).arg(codigo);
        if (mensagem.isEmpty()) {
            QCOMPARE(obtida, QStringLiteral("<sem erro>"));
            QCOMPARE(autorizador, codigo);
            QVERIFY2(log.texto().contains(QStringLiteral("INFO")) && log.texto().contains(registro),
                     qPrintable(log.texto()));
        } else {
            QCOMPARE(obtida, mensagem);
            // A refusal must not leave any line containing "autorizada".
            QVERIFY(!log.texto().contains(QStringLiteral("autorizada")));
        }
    }

    // With no configuration the default password is 123. An INI value made only of blanks is
    // ignored, and any other value replaces the default. With 4321 as default, supervisor 1, whose
    // password is 4321, counts as using it, while user 4, whose password is 123, no longer does.
    // The new-password check then names 4321 in its refusal.
    void senhaPadraoConfiguravel()
    {
        QCOMPARE(TUsuario::SenhaPadrao(), QStringLiteral("123"));
        escreverIni(QStringLiteral("Seguranca"), QStringLiteral("SenhaPadrao"), QStringLiteral("   "));
        QCOMPARE(TUsuario::SenhaPadrao(), QStringLiteral("123"));
        escreverIni(QStringLiteral("Seguranca"), QStringLiteral("SenhaPadrao"), QStringLiteral("4321"));
        QCOMPARE(TUsuario::SenhaPadrao(), QStringLiteral("4321"));
        QVERIFY(TUsuario::PegarUsuario(1)->UsaSenhaPadrao());
        QVERIFY(!TUsuario::PegarUsuario(4)->UsaSenhaPadrao());
        QCOMPARE(TUsuario::PegarUsuario(2)->ConferirNovaSenha(QStringLiteral("1234"), QStringLiteral("4321"),
                                                              QStringLiteral("4321")),
                 QStringLiteral("A Nova Senha não pode ser igual a senha padrão '4321'"));
    }

    // The dialog's five checks (and the length the other modules read) all
    // run; the last failing one is reported.
    void conferirNovaSenha_data()
    {
        // An empty mensagem means the new password must pass every check.
        QTest::addColumn<QString>("atual");
        QTest::addColumn<QString>("nova");
        QTest::addColumn<QString>("confirmacao");
        QTest::addColumn<QString>("mensagem");
        // Exactly 20 characters, the longest accepted; the row with one more is refused by the
        // length check.
        const QString vinte = QStringLiteral("abcdefghij0123456789");
        QTest::newRow("tudo certo") << "1234"
                                    << "5678"
                                    << "5678" << QString();
        QTest::newRow("vinte caracteres") << "1234" << vinte << vinte << QString();
        QTest::newRow("senha atual errada") << "4321"
                                            << "5678"
                                            << "5678" << QStringLiteral("Senha atual inválida!");
        // A trailing blank makes the current password wrong, because it is compared without
        // trimming.
        QTest::newRow("atual com outra caixa") << "1234 "
                                               << "5678"
                                               << "5678" << QStringLiteral("Senha atual inválida!");
        QTest::newRow("nova igual à atual")
            << "1234"
            << "1234"
            << "1234" << QStringLiteral("A Nova Senha não pode ser igual a Senha Atual!");
        // A new password of blanks only counts as empty.
        QTest::newRow("nova em branco") << "1234"
                                        << "   "
                                        << "   " << QStringLiteral("Preencha o campo Nova Senha!");
        QTest::newRow("nova longa demais") << "1234" << vinte + u'x' << vinte + u'x'
                                           << QStringLiteral("A Nova Senha pode ter no máximo 20 caracteres!");
        QTest::newRow("nova igual à padrão")
            << "1234"
            << "123"
            << "123" << QStringLiteral("A Nova Senha não pode ser igual a senha padrão '123'");
        // The wrong current password and the default as new password fail here too, yet the
        // confirmation mismatch is the message returned, because it is the last check that fails.
        QTest::newRow("confirmação diferente com outra falha antes")
            << "0000"
            << "123"
            << "124" << QStringLiteral("Confirmação da nova senha não confere!");
        QTest::newRow("confirmação diferente") << "1234"
                                               << "5678"
                                               << "5679" << QStringLiteral("Confirmação da nova senha não confere!");
    }
    void conferirNovaSenha()
    {
        QFETCH(QString, atual);
        QFETCH(QString, nova);
        QFETCH(QString, confirmacao);
        QFETCH(QString, mensagem);
        // As the main window holds him: logged in, password no longer held.
        const std::unique_ptr<TUsuario> usuario = TUsuario::PegarUsuario(2);
        usuario->ValidarAcesso(9, QStringLiteral("1234"));
        // The same checks on the logged-in object and on a newly loaded one must give the same
        // message.
        QCOMPARE(usuario->ConferirNovaSenha(atual, nova, confirmacao), mensagem);
        // The same on a user just loaded.
        QCOMPARE(TUsuario::PegarUsuario(2)->ConferirNovaSenha(atual, nova, confirmacao), mensagem);
    }

    // Changes user 4 away from the default password, checks what the log holds, then sets the
    // default back through the static overload.
    void alterarSenhaGravaEmbaralhadaENuncaRegistra()
    {
        const QString nova = QStringLiteral("Nova#2026");
        std::unique_ptr<TUsuario> usuario = TUsuario::PegarUsuario(4);
        usuario->ValidarAcesso(9, QStringLiteral("123"));
        QVERIFY(usuario->UsaSenhaPadrao());
        {
            // The detailed-log object and the log capture live only for this block and end at its
            // closing brace.
            const TLogDetalhado detalhado;
            const TTrechoDoLog log;
            usuario->AlterarSenha(nova);
            // A freshly loaded user logs in with the new password, which shows the change reached
            // the database.
            TUsuario::PegarUsuario(4)->ValidarAcesso(9, nova);
            QVERIFY(log.texto().contains(QStringLiteral("update tbUsuario set Senha"))); // the statement is logged...
            QVERIFY(!log.texto().contains(nova));                                        // ...its value is not
            // The scrambled bytes, read as Latin-1 text, must not appear in the log either.
            QVERIFY(!log.texto().contains(QString::fromLatin1(SenhaEmbaralhada(nova))));
        }
        // The in-memory object updates its default-password flag after AlterarSenha.
        QVERIFY(!usuario->UsaSenhaPadrao());
        QCOMPARE(senhaGravada(4), SenhaEmbaralhada(nova));
        // The stored bytes differ from the typed text in Latin-1, so the password is not stored as
        // typed.
        QVERIFY(senhaGravada(4) != nova.toLatin1());
        QCOMPARE(mensagemOuSemErro([] { TUsuario::PegarUsuario(4)->ValidarAcesso(9, QStringLiteral("123")); }),
                 QStringLiteral("Senha inválida!"));

        // back to the default: the user is sent to the change again
        TUsuario::AlterarSenha(4, QStringLiteral("123"));
        QVERIFY(TUsuario::PegarUsuario(4)->UsaSenhaPadrao());
        // Compared with a literal rather than with SenhaEmbaralhada, so a change to the scrambling
        // itself shows up here.
        QCOMPARE(senhaGravada(4), QByteArray("NML"));
    }

    // A 21-character password is refused before anything is written. An unknown user is reported
    // without any row being created.
    void alterarSenhaRecusaOQueNaoGuardaria()
    {
        const QByteArray antes = senhaGravada(2);
        QCOMPARE(mensagemOuSemErro([] { TUsuario::AlterarSenha(2, QString(21, u'a')); }),
                 QStringLiteral("A Nova Senha pode ter no máximo 20 caracteres!"));
        QCOMPARE(senhaGravada(2), antes);
        QCOMPARE(mensagemOuSemErro([] { TUsuario::AlterarSenha(99, QStringLiteral("5678")); }),
                 QStringLiteral("Usuário não encontrado!"));
        QCOMPARE(contar(QStringLiteral("select count(*) from tbUsuario where cdUsuario = 99")), 0);
    }

    void salvarEExcluirUsuario()
    {
        // These list what profile 2 does not already grant, with column 0 as the selection flag.
        // The test selects module 1 and function 43.
        TPacoteDados modulos = TUsuario::PegarUsuario(2)->ListarModulosExtras(2);
        TPacoteDados funcoes = TUsuario::PegarUsuario(2)->ListarFuncoesExtras(2);
        // what the profile grants is not offered as an extra
        for (int i = 0; i < modulos.quantidadeLinhas(); ++i) {
            QVERIFY(modulos.linha(i).inteiro(u"cdModulo") != 9);
            if (modulos.linha(i).inteiro(u"cdModulo") == 1)
                modulos.definirValor(i, 0, 1);
        }
        for (int i = 0; i < funcoes.quantidadeLinhas(); ++i) {
            QVERIFY(funcoes.linha(i).inteiro(u"cdFuncao") != 57);
            if (funcoes.linha(i).inteiro(u"cdFuncao") == 43)
                funcoes.definirValor(i, 0, 1);
        }

        // A new user keeps code 0 until Salvar assigns one. The expected 7 follows the six demo
        // users.
        TUsuario usuario;
        usuario.SetNome(QStringLiteral("Operadora Noturna"));
        usuario.SetPerfil(std::make_unique<TUsuarioPerfil>(2));
        usuario.SetStatus(std::make_unique<TUsuarioStatus>(TUsuarioStatus::Ativo));
        THistorico h = historico();
        usuario.Salvar(modulos, funcoes, h);
        QCOMPARE(usuario.Codigo(), 7);
        // A user saved without SetSenha gets the default password, stored scrambled.
        QVERIFY(usuario.UsaSenhaPadrao());
        QCOMPARE(senhaGravada(7), SenhaEmbaralhada(QStringLiteral("123")));

        std::unique_ptr<TUsuario> lido = TUsuario::PegarUsuario(7);
        QVERIFY(lido->UsaSenhaPadrao());
        // The reloaded user holds 43 from the extras and 57 from profile 2, but not 42. He holds
        // module 1 from the extras and module 9 from the profile.
        QVERIFY(lido->PossuiFuncao(43) && lido->PossuiFuncao(57) && !lido->PossuiFuncao(42));
        QVERIFY(lido->PossuiModulo(1) && lido->PossuiModulo(9));
        const TPacoteDados extras = lido->ListarModulosExtras(2);
        // Listing extras for the saved user marks module 1 as selected and nothing else.
        for (int i = 0; i < extras.quantidadeLinhas(); ++i)
            QCOMPARE(extras.linha(i).inteiro(u"Ativo"), extras.linha(i).inteiro(u"cdModulo") == 1 ? 1 : 0);

        // Saved again after the login: the password stays as stored, the
        // extras are replaced as a whole.
        lido->ValidarAcesso(9, QStringLiteral("123"));
        lido->SetNome(QStringLiteral("Operadora Diurna"));
        THistorico h2 = historico();
        // An empty module set is saved, and the module count below then drops to 0.
        lido->Salvar(TPacoteDados(), funcoes, h2);
        QCOMPARE(lido->Codigo(), 7);
        QCOMPARE(senhaGravada(7), SenhaEmbaralhada(QStringLiteral("123")));
        QCOMPARE(contar(QStringLiteral("select count(*) from tbUsuarioModulo where cdUsuario = 7")), 0);
        QCOMPARE(TUsuario::PegarUsuario(7)->Nome(), QStringLiteral("Operadora Diurna"));

        // a password set on purpose is stored
        lido->SetSenha(QStringLiteral("9999"));
        THistorico h3 = historico();
        // After SetSenha the next Salvar stores the given password, which also clears the default
        // flag.
        lido->Salvar(TPacoteDados(), funcoes, h3);
        QCOMPARE(senhaGravada(7), SenhaEmbaralhada(QStringLiteral("9999")));
        QVERIFY(!lido->UsaSenhaPadrao());

        THistorico h4 = historico();
        // Excluir removes the user's function rows as well, as the count below checks.
        TUsuario::Excluir(7, h4);
        QCOMPARE(mensagemOuSemErro([] { TUsuario::PegarUsuario(7); }), QStringLiteral("Usuário não encontrado!"));
        QCOMPARE(contar(QStringLiteral("select count(*) from tbUsuarioFuncao where cdUsuario = 7")), 0);
        // Both updates were made after the rename, so both alteration entries carry the new name.
        // The deletion entry carries no name.
        QCOMPARE(textosDoHistorico(7),
                 (QStringList{QStringLiteral("Cadastro de Novo Usuário: Operadora Noturna"),
                              QStringLiteral("Alteração do Cadastro do Usuário: Operadora Diurna"),
                              QStringLiteral("Alteração do Cadastro do Usuário: Operadora Diurna"),
                              QStringLiteral("Exclusão do Cadastro do Usuário")}));
    }

    // A failing step leaves neither the user nor his history, and the object
    // keeps the code it had, so a second try is again an insert.
    void salvarUsuarioQueFalhaNaoDeixaRastro()
    {
        // Two identical rows for module 1 make the save fail. Afterwards neither the user row nor
        // a history entry for him remains.
        TPacoteDados repetido({{QStringLiteral("Ativo"), TipoCampo::Inteiro},
                               {QStringLiteral("cdModulo"), TipoCampo::Inteiro},
                               {QStringLiteral("nmModulo"), TipoCampo::Texto}});
        repetido.adicionarLinha({1, 1, QStringLiteral("Retaguarda")});
        repetido.adicionarLinha({1, 1, QStringLiteral("Retaguarda")});
        TUsuario usuario;
        usuario.SetNome(QStringLiteral("Falha"));
        usuario.SetPerfil(std::make_unique<TUsuarioPerfil>(2));
        usuario.SetStatus(std::make_unique<TUsuarioStatus>(TUsuarioStatus::Ativo));
        THistorico h = historico();
        QVERIFY(mensagemOuSemErro([&] { usuario.Salvar(repetido, TPacoteDados(), h); })
                != QStringLiteral("<sem erro>"));
        QCOMPARE(usuario.Codigo(), 0);
        QCOMPARE(contar(QStringLiteral("select count(*) from tbUsuario where nmUsuario = 'Falha'")), 0);
        // LIKE '%Falha' counts any history entry whose text ends with the name.
        QCOMPARE(contar(QStringLiteral("select count(*) from tbHistorico where Observacao like '%Falha'")), 0);

        // an update of a user deleted meanwhile is not reported as saved
        usuario.SetCodigo(99);
        THistorico h2 = historico();
        // With code 99 the save finds no row to update and throws not-found. The code stays 99 and
        // no history is written for 99.
        QCOMPARE(mensagemOuSemErro([&] { usuario.Salvar(TPacoteDados(), TPacoteDados(), h2); }),
                 QStringLiteral("Usuário não encontrado!"));
        QCOMPARE(usuario.Codigo(), 99);
        QCOMPARE(textosDoHistorico(99), QStringList());
    }

    void salvarEExcluirPerfil()
    {
        // A new profile starts with code 0, and the lists loaded for 0 come with nothing selected.
        TUsuarioPerfil perfil(0, QStringLiteral("Conferente Noturno"));
        TPacoteDados modulos = TUsuarioPerfil::ListarModulos(0);
        TPacoteDados funcoes = TUsuarioPerfil::ListarFuncoes(0);
        for (int i = 0; i < modulos.quantidadeLinhas(); ++i) {
            QCOMPARE(modulos.linha(i).inteiro(u"Ativo"), 0);
            // Column 0 is the Ativo flag. Only module 9 and functions 42 and 57 are marked before
            // saving, and the profile then gets code 4, after profiles 1 to 3.
            modulos.definirValor(i, 0, modulos.linha(i).inteiro(u"cdModulo") == 9 ? 1 : 0);
        }
        for (int i = 0; i < funcoes.quantidadeLinhas(); ++i)
            funcoes.definirValor(i, 0, QList<int>{42, 57}.contains(funcoes.linha(i).inteiro(u"cdFuncao")) ? 1 : 0);
        perfil.SetModulos(modulos);
        perfil.SetFuncoes(funcoes);
        THistorico h = historico();
        perfil.Salvar(h);
        QCOMPARE(perfil.Codigo(), 4);

        const std::unique_ptr<TUsuarioPerfil> lido = TUsuarioPerfil::PegarPerfil(4);
        QCOMPARE(lido->Nome(), QStringLiteral("Conferente Noturno"));
        QSet<int> marcados;
        // The reloaded profile's function list marks granted functions with Ativo 1, and the
        // marked set must be exactly 42 and 57.
        for (int i = 0; i < lido->Funcoes().quantidadeLinhas(); ++i) {
            if (lido->Funcoes().linha(i).inteiro(u"Ativo") == 1)
                marcados << lido->Funcoes().linha(i).inteiro(u"cdFuncao");
        }
        QCOMPARE(marcados, (QSet<int>{42, 57}));
        // ValidarFuncao sees the new profile's grant right away.
        QVERIFY(TUsuario::ValidarFuncao(4, 42));
        QCOMPARE(TUsuarioPerfil::PegarModulo(9), QStringLiteral("Kestra WMS - Cross Docking"));
        QCOMPARE(TUsuarioPerfil::PegarFuncao(57), QStringLiteral("Conferir Saída - Cross Docking"));
        // An unknown function code gives an empty name, not an error.
        QCOMPARE(TUsuarioPerfil::PegarFuncao(999), QString());

        // Only the same name, whatever its case, is another profile's.
        lido->SetNome(QStringLiteral("operador cross docking"));
        THistorico h2 = historico();
        QCOMPARE(mensagemOuSemErro([&] { lido->Salvar(h2); }),
                 QStringLiteral("Nome do Perfil inválido!\rJá existe outro perfil registrado com esse nome"));
        lido->SetNome(QStringLiteral("Operador"));
        lido->Salvar(h2);
        QCOMPARE(TUsuarioPerfil::PegarPerfil(4)->Nome(), QStringLiteral("Operador"));

        const QString emUso = QStringLiteral("Operação inválida!\rExistem usuários cadastrados com este perfil.\r"
                                             "Altere o perfil destes usuários antes de realizar esta exclusão.");
        THistorico h3 = historico();
        // Profile 2 still has users, so deleting it is refused. Its name is kept and no history
        // entry is written for it.
        QCOMPARE(mensagemOuSemErro([&] { TUsuarioPerfil::Excluir(2, h3); }), emUso);
        QCOMPARE(TUsuarioPerfil::PegarPerfil(2)->Nome(), QStringLiteral("Operador Cross Docking"));
        QCOMPARE(textosDoHistorico(2), QStringList());

        THistorico h4 = historico();
        // Profile 4 has no users. Deleting it removes its function rows, and loading it afterwards
        // throws.
        TUsuarioPerfil::Excluir(4, h4);
        QCOMPARE(mensagemOuSemErro([] { TUsuarioPerfil::PegarPerfil(4); }),
                 QStringLiteral("Código do Perfil inválido!"));
        QCOMPARE(contar(QStringLiteral("select count(*) from tbUsuarioPerfilFuncao where cdPerfil = 4")), 0);
        QCOMPARE(textosDoHistorico(4),
                 (QStringList{QStringLiteral("Cadastro de Novo Perfil de Usuário: Conferente Noturno"),
                              QStringLiteral("Alteração do Perfil de Usuário: Operador"),
                              QStringLiteral("Exclusão do Perfil de Usuário")}));
    }

    void pesquisaDePerfis()
    {
        // With no filters the search returns profiles 1 to 3.
        const TPacoteDados todos = TUsuarioPerfil::Pesquisar({}, {});
        QList<int> codigos;
        for (int i = 0; i < todos.quantidadeLinhas(); ++i)
            codigos << todos.linha(i).inteiro(u"cdPerfil");
        std::sort(codigos.begin(), codigos.end());
        QCOMPARE(codigos, (QList<int>{1, 2, 3})); // profile 0 is never offered
        // The name filter ignores case: "cross" matches two profiles.
        const TPacoteDados cross = TUsuarioPerfil::Pesquisar({}, QStringLiteral("cross"));
        QCOMPARE(cross.quantidadeLinhas(), 2);
        QCOMPARE(TUsuarioPerfil::Pesquisar(QStringLiteral("3"), {}).linha(0).texto(u"nmPerfil"),
                 QStringLiteral("Retaguarda"));
    }

    void listaDeStatus()
    {
        // Two statuses; the second row is code 2, "Inativo".
        const TPacoteDados status = TUsuarioStatus::ListarStatus();
        QCOMPARE(status.quantidadeLinhas(), 2);
        QCOMPARE(status.linha(1).inteiro(u"cdUsuarioStatus"), 2);
        QCOMPARE(status.linha(1).texto(u"nmUsuarioStatus"), QStringLiteral("Inativo"));
    }

    void relatorioDeDireitos()
    {
        // Profiles 1 and 2 hold only module 9, which the listing leaves out.
        const TPacoteDados todos = TUsuario::RelUSuarioFuncao(0, 0, 0, 0);
        // Zero arguments act as no filter. Two rows come back, the first for "Conferente Extra"
        // and the second for "Retaguarda Demo".
        QCOMPARE(todos.quantidadeLinhas(), 2);
        QCOMPARE(todos.linha(0).texto(u"nmUsuario"), QStringLiteral("Conferente Extra"));
        QCOMPARE(todos.linha(1).texto(u"nmUsuario"), QStringLiteral("Retaguarda Demo"));
        QCOMPARE(todos.linha(1).texto(u"nmPerfil"), QStringLiteral("Retaguarda"));
        QCOMPARE(todos.linha(1).texto(u"nmModulo"), QStringLiteral("Kestra WMS - Retaguarda"));
        QCOMPARE(todos.linha(1).texto(u"nmFuncao"), QStringLiteral("Cargas"));
        // With 5 as the first argument only user 5's single row is left.
        QCOMPARE(TUsuario::RelUSuarioFuncao(5, 0, 0, 0).quantidadeLinhas(), 1);
        // Filtering with 0, 3, 1 and 29 still gives two rows. Function 57, held in the demo only
        // through module 9, gives none.
        QCOMPARE(TUsuario::RelUSuarioFuncao(0, 3, 1, 29).quantidadeLinhas(), 2);
        QCOMPARE(TUsuario::RelUSuarioFuncao(0, 0, 0, 57).quantidadeLinhas(), 0);
    }

    void relatoriosDeCaixas()
    {
        // Both box reports take this moment. The demo data has one closed box and six fractioned
        // volumes at that moment.
        const QDateTime momento(QDate(2026, 3, 2), QTime(7, 35));
        const std::unique_ptr<TUsuario> supervisor = TUsuario::PegarUsuario(1);

        // The closed-box report returns one row, with its volume, client, route, quantity and
        // address.
        const TPacoteDados fechadas = supervisor->RelatorioCaixasFechadas(momento);
        QCOMPARE(fechadas.quantidadeLinhas(), 1);
        QCOMPARE(fechadas.linha(0).inteiro64(u"cdSaida"), 5007);
        QCOMPARE(fechadas.linha(0).inteiro64(u"cdVolume"), 8);
        QCOMPARE(fechadas.linha(0).texto(u"nmCliente"), QStringLiteral("Loja Centro"));
        QCOMPARE(fechadas.linha(0).texto(u"nmRota"), QStringLiteral("Rota Centro"));
        QCOMPARE(fechadas.linha(0).inteiro(u"qtSolicitada"), 6);
        QCOMPARE(fechadas.linha(0).texto(u"nmEndereco"), QStringLiteral("01010101"));

        // volumes 1, 2, 3, 6, 7 and 9; the cancelled one and the closed one are not
        const TPacoteDados fracionadas = supervisor->RelatorioCaixasFracionadas(momento);
        // The six listed volumes give 14 rows, the first for exit 5001 and client 101.
        QCOMPARE(fracionadas.quantidadeLinhas(), 14);
        QCOMPARE(fracionadas.linha(0).inteiro64(u"cdSaida"), 5001);
        QCOMPARE(fracionadas.linha(0).inteiro(u"cdCliente"), 101);
        QCOMPARE(fracionadas.linha(0).texto(u"nmProduto"), QStringLiteral("Arroz Tipo 1 5kg"));

        // One minute later nothing is listed, so the moment bounds what is reported.
        QCOMPARE(supervisor->RelatorioCaixasFracionadas(momento.addSecs(60)).quantidadeLinhas(), 0);
        // User 2 gets no rows at the same moment, so the result depends on the user it is called
        // on.
        QCOMPARE(TUsuario::PegarUsuario(2)->RelatorioCaixasFracionadas(momento).quantidadeLinhas(), 0);

        // With saiExibirDadosCliente at '0' the fractioned report hides the client's name and
        // code. The parameter is set back to '1' before any check, so a failing check cannot leave
        // it at '0'.
        principal().ExecuteSql(
            QStringLiteral("update tbParametro set vlParametro = '0' where nmParametro = 'saiExibirDadosCliente'"));
        const TPacoteDados ocultas = supervisor->RelatorioCaixasFracionadas(momento);
        principal().ExecuteSql(
            QStringLiteral("update tbParametro set vlParametro = '1' where nmParametro = 'saiExibirDadosCliente'"));
        QCOMPARE(ocultas.quantidadeLinhas(), 14);
        for (int i = 0; i < ocultas.quantidadeLinhas(); ++i) {
            QCOMPARE(ocultas.linha(i).texto(u"nmCliente"), QStringLiteral("DADOS DO CLIENTE OCULTOS"));
            QCOMPARE(ocultas.linha(i).inteiro(u"cdCliente"), 0);
        }
        // With the parameter back at '1', the closed-box report shows the client's name again.
        QCOMPARE(supervisor->RelatorioCaixasFechadas(momento).linha(0).texto(u"nmCliente"),
                 QStringLiteral("Loja Centro"));
    }

    void servidorDoBanco()
    {
        // The text starts with "Servidor: " and holds two CRLF pairs. The data module's own
        // ServerBD joins its parts with " / ".
        const QString texto = TUsuario::ServerBD();
        QVERIFY2(texto.startsWith(QStringLiteral("Servidor: ")), qPrintable(texto));
        QCOMPARE(texto.count(QStringLiteral("\r\n")), 2);
        QVERIFY(dm<TdmUsuario>().ServerBD().contains(QStringLiteral(" / ")));
        // The database line shows the catalogue on PostgreSQL and the test database file name
        // otherwise.
        if (m_sessao->banco().motor() == TDataLink::Motor::PostgreSql)
            QVERIFY(texto.contains(m_sessao->banco().link().initialCatalog() + QStringLiteral("\r\n")));
        else
            QVERIFY(texto.contains(QStringLiteral("kestra-test.db\r\n")));
    }

    void versaoDoModulo()
    {
        // RegistrarVersaoModulo stores the version for the given module and returns it. Module 1's
        // row is left untouched.
        QCOMPARE(TModulo::RegistrarVersaoModulo(9, QStringLiteral("4.11.38.2")), QStringLiteral("4.11.38.2"));
        QCOMPARE(
            principal().ExecuteScalar(QStringLiteral("select Versao from tbModulo where cdModulo = 9"), {}).toString(),
            QStringLiteral("4.11.38.2"));
        QCOMPARE(
            principal().ExecuteScalar(QStringLiteral("select Versao from tbModulo where cdModulo = 1"), {}).toString(),
            QStringLiteral("4.11.38.1"));
        QCOMPARE(TModulo::RegistrarVersaoModulo(9, VersaoPrograma()), VersaoPrograma());
        // An unknown module code gives an empty string. The call just before leaves module 9 at
        // the program's own version.
        QCOMPARE(TModulo::RegistrarVersaoModulo(77, QStringLiteral("1.0")), QString());
    }

    void versaoDoModuloQueFalha()
    {
        // Renaming tbModulo makes the version update fail. The table is renamed back before any
        // check, so a failure does not leave the table missing for later tests.
        principal().ExecuteSql(QStringLiteral("alter table tbModulo rename to tbModuloFora"));
        const TTrechoDoLog log;
        const QString mensagem =
            mensagemOuSemErro([] { TModulo::RegistrarVersaoModulo(9, QStringLiteral("4.11.38.1")); });
        principal().ExecuteSql(QStringLiteral("alter table tbModuloFora rename to tbModulo"));
        // The message wraps the database error in parentheses after a fixed prefix. Its first 40
        // characters must appear in an ERROR line of the log.
        QVERIFY2(mensagem.startsWith(QStringLiteral("Ocorreu um erro ao atualizar o controle de Versão(")),
                 qPrintable(mensagem));
        QVERIFY(mensagem.endsWith(u')'));
        QVERIFY(mensagem.size() > 52);
        QVERIFY(log.texto().contains(QStringLiteral("ERROR")));
        QVERIFY(log.texto().contains(mensagem.left(40)));
    }

    // A password is stored as the Windows-1252 bytes the other modules of the
    // WMS scramble, whatever bytes the scrambling gives (with the default key
    // "ç" becomes 0x98, "â" 0x9D, which Windows-1252 leaves undefined): they
    // come back exactly, and the login, the authorisation and the password
    // change compare with them.
    void senhaGuardadaComoBytes_data()
    {
        // The rows cover plain ASCII, single accented letters, a row whose name says its scrambled
        // form holds quotes, controls and a backslash, the euro sign, and "çãâéÿ" repeated 4
        // times, which is 5 × 4 = 20 characters, the longest allowed.
        QTest::addColumn<QString>("senha");
        QTest::newRow("ASCII") << "Nova#2026";
        QTest::newRow("ç") << "ç";
        QTest::newRow("â") << "â";
        QTest::newRow("ã") << "ã";
        QTest::newRow("embaralhada em aspas, controles e barra") << "X]~vur#";
        QTest::newRow("acentos e euro") << "Coração€";
        QTest::newRow("vinte caracteres acentuados") << QStringLiteral("çãâéÿ").repeated(4);
    }
    void senhaGuardadaComoBytes()
    {
        QFETCH(QString, senha);
        // The guard sets 4321 back when the function returns, even after a failed check, so the
        // next row and later tests find the demo password.
        const auto restaurar = qScopeGuard([] { TUsuario::AlterarSenha(1, QStringLiteral("4321")); });
        TUsuario::AlterarSenha(1, senha);
        QCOMPARE(senhaGravada(1), SenhaEmbaralhada(senha));
        // Our own schemas keep one character U+0000 to U+00FF per byte.
        if (!ehSqlServer())
            QCOMPARE(principal()
                         .ExecuteScalar(QStringLiteral("select Senha from tbUsuario where cdUsuario = 1"), {})
                         .toString(),
                     QString::fromLatin1(SenhaEmbaralhada(senha)));

        const std::unique_ptr<TUsuario> supervisor = TUsuario::PegarUsuario(1);
        QVERIFY(!supervisor->UsaSenhaPadrao());
        QCOMPARE(mensagemOuSemErro([&] { supervisor->ValidarAcesso(9, senha); }), QStringLiteral("<sem erro>"));
        // after the login the password change reads the stored one again
        QVERIFY(supervisor->ConfereSenha(senha));
        QVERIFY(!supervisor->ConfereSenha(senha + u'x'));
        // After this login the current password is read from the stored bytes. Passing senha as
        // current and 4321 as new passes every check, while 4321 as current is refused.
        QCOMPARE(supervisor->ConferirNovaSenha(senha, QStringLiteral("4321"), QStringLiteral("4321")), QString());
        QCOMPARE(supervisor->ConferirNovaSenha(QStringLiteral("4321"), QStringLiteral("5678"), QStringLiteral("5678")),
                 QStringLiteral("Senha atual inválida!"));
        // what a conversion on the way would have left instead
        QCOMPARE(mensagemOuSemErro([&] { TUsuario::PegarUsuario(1)->ValidarAcesso(9, QString(senha.size(), u'?')); }),
                 QStringLiteral("Senha inválida!"));
        // Authorising function 43 for user 2 compares with the same stored bytes and returns 1,
        // the authoriser. The upper-cased password with a trailing blank is refused, so it is
        // neither case-folded nor trimmed.
        QCOMPARE(TUsuario::AutorizarSupervisor(1, senha, 43, 2), 1);
        QCOMPARE(mensagemOuSemErro([&] { TUsuario::AutorizarSupervisor(1, senha.toUpper() + u' ', 43, 2); }),
                 QStringLiteral("Senha inválida!"));
    }

    // A new password with a character outside Windows-1252 could never be
    // read back by the other modules: refused before anything is stored, by
    // the dialog's checks, the password change and the user's save.
    void senhaForaDoWindows1252_data()
    {
        QTest::addColumn<QString>("senha");
        QTest::addColumn<QString>("mensagem");
        // Builds the refusal text naming the character that cannot be stored. The euro sign is in
        // Windows-1252 and passes.
        const auto recusa = [](const QString &caractere) {
            return QStringLiteral("Senha inválida!\rA senha só pode ter letras, números e símbolos do teclado "
                                  "(caractere \"%1\" não permitido).")
                .arg(caractere);
        };
        QTest::newRow("€ é do Windows-1252") << "€uro2026" << QString();
        QTest::newRow("ł não é") << "Złoty" << recusa(QStringLiteral("ł"));
        // The emoji is two UTF-16 units in a QString, yet the message names it whole.
        QTest::newRow("emoji") << "senha😀" << recusa(QStringLiteral("😀"));
    }
    void senhaForaDoWindows1252()
    {
        QFETCH(QString, senha);
        QFETCH(QString, mensagem);
        // The bytes stored before the test prove that a refusal writes nothing. The guard puts
        // 1234 back after each row.
        const QByteArray antes = senhaGravada(2);
        const auto restaurar = qScopeGuard([] { TUsuario::AlterarSenha(2, QStringLiteral("1234")); });
        // The dialog check runs first. An accepted password is then stored and used to log in.
        QCOMPARE(TUsuario::PegarUsuario(2)->ConferirNovaSenha(QStringLiteral("1234"), senha, senha), mensagem);
        if (mensagem.isEmpty()) {
            TUsuario::PegarUsuario(2)->AlterarSenha(senha);
            QCOMPARE(senhaGravada(2), SenhaEmbaralhada(senha));
            QCOMPARE(mensagemOuSemErro([&] { TUsuario::PegarUsuario(2)->ValidarAcesso(9, senha); }),
                     QStringLiteral("<sem erro>"));
            return;
        }
        // On refusal the static change and a save after SetSenha must both throw the same text.
        // The stored bytes stay unchanged and no history is written for user 2.
        QCOMPARE(mensagemOuSemErro([&] { TUsuario::AlterarSenha(2, senha); }), mensagem);
        const std::unique_ptr<TUsuario> usuario = TUsuario::PegarUsuario(2);
        usuario->SetSenha(senha);
        THistorico h = historico();
        QCOMPARE(mensagemOuSemErro([&] { usuario->Salvar(TPacoteDados(), TPacoteDados(), h); }), mensagem);
        QCOMPARE(senhaGravada(2), antes);
        QCOMPARE(textosDoHistorico(2), QStringList());
    }

    // The default password of new users comes from KestraWMS.ini: one that
    // cannot be stored leaves the new user unsaved.
    void senhaPadraoForaDoWindows1252()
    {
        // The INI default holds ł, which is outside Windows-1252. A new user's Salvar takes that
        // default, throws a message starting with "Senha padrão inválida!" and saves nothing.
        escreverIni(QStringLiteral("Seguranca"), QStringLiteral("SenhaPadrao"), QStringLiteral("ł23"));
        TUsuario usuario;
        usuario.SetNome(QStringLiteral("Sem Senha Possível"));
        usuario.SetPerfil(std::make_unique<TUsuarioPerfil>(2));
        usuario.SetStatus(std::make_unique<TUsuarioStatus>(TUsuarioStatus::Ativo));
        THistorico h = historico();
        QCOMPARE(mensagemOuSemErro([&] { usuario.Salvar(TPacoteDados(), TPacoteDados(), h); }),
                 QStringLiteral("Senha padrão inválida!\rA senha só pode ter letras, números e símbolos do teclado "
                                "(caractere \"ł\" não permitido)."));
        QCOMPARE(usuario.Codigo(), 0);
        QCOMPARE(contar(QStringLiteral("select count(*) from tbUsuario where nmUsuario = 'Sem Senha Possível'")), 0);
    }

    // The mail-server password of the parameters is scrambled the same way.
    void senhaSmtpGuardadaComoBytes_data()
    {
        QTest::addColumn<QString>("senha");
        QTest::newRow("ASCII") << "smtp#2026";
        QTest::newRow("acentos, euro, aspas e controles") << "çâã€X]~vur#";
    }
    void senhaSmtpGuardadaComoBytes()
    {
        QFETCH(QString, senha);
        // The parameters come back with the SMTP password unscrambled in both vlParametro and
        // vlAntigo.
        const TPacoteDados antes = TParametro::AtualizarParametros();
        const int linha = linhaSmtp(antes);
        QVERIFY(linha >= 0);
        // the demo's password, 2468, stored as "MKIG"
        QCOMPARE(antes.linha(linha).texto(u"vlParametro"), QStringLiteral("2468"));
        QCOMPARE(antes.linha(linha).texto(u"vlAntigo"), QStringLiteral("2468"));
        // The guard restores the demo password through the same save path when the test function
        // returns.
        const auto restaurar = qScopeGuard([] { salvarSenhaSmtp(QStringLiteral("2468")); });

        salvarSenhaSmtp(senha);
        // The stored bytes equal SenhaEmbaralhada of the typed password.
        QCOMPARE(senhaSmtpGravada(), SenhaEmbaralhada(senha));
        const TPacoteDados depois = TParametro::AtualizarParametros();
        // After a reload, both columns show the password exactly as typed.
        QCOMPARE(depois.linha(linha).texto(u"vlParametro"), senha);
        QCOMPARE(depois.linha(linha).texto(u"vlAntigo"), senha);
    }

    void senhaSmtpForaDoWindows1252()
    {
        // The refusal is thrown from SalvarParametros inside the helper, and the stored bytes stay
        // those of the demo password.
        QCOMPARE(mensagemOuSemErro([] { salvarSenhaSmtp(QStringLiteral("Złoty")); }),
                 QStringLiteral("Senha inválida!\rA senha só pode ter letras, números e símbolos do teclado "
                                "(caractere \"ł\" não permitido)."));
        QCOMPARE(senhaSmtpGravada(), QByteArray("MKIG"));
    }
};

// Builds a main function with a QCoreApplication and no GUI. The moc include supplies the
// meta-object code for the Q_OBJECT class defined in this .cpp.
QTEST_GUILESS_MAIN(TstDbUsuario)
#include "tst_db_usuario.moc"
