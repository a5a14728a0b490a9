/*
 * Runs every like-based search of the data classes against the demo database with texts an
 * operator might type. A static map, keyed by a readable label, holds one lambda per search field.
 * Each lambda puts the text into that field and leaves the others empty. The data functions build
 * their rows from the map's labels, and the test functions call the lambda found under the row's
 * label. One test checks that hostile texts run, find nothing and leave tbSaida whole. The other
 * renames a client and a user for the length of the row, so that backslashes and quotes become
 * findable, and then restores them.
 */
#include "TesteApoio.h"
#include "uDmPrincipal.h"
#include "uModulosDados.h"
#include "uTCaixa.h"
#include "uTCaixaTipo.h"
#include "uTCaminhao.h"
#include "uTCliente.h"
#include "uTEstacao.h"
#include "uTFabricante.h"
#include "uTMotorista.h"
#include "uTProduto.h"
#include "uTRota.h"
#include "uTSaida.h"
#include "uTTransportadora.h"
#include "uTUsuario.h"
#include "uTUsuarioPerfil.h"

#include <QMap>
#include <QScopeGuard>
#include <QTest>
#include <functional>

// Every search that matches typed text with "like", on the demo data, with
// texts an operator may type: backslashes (the escape character of
// PostgreSQL's like), quotes and SQL. Each must run and find exactly what the
// text says, the backslash taken as itself and "%" and "_" still wildcards.
class TstDbPesquisas : public QObject
{
    Q_OBJECT

    std::unique_ptr<TSessaoBanco> m_sessao;

    using TBusca = std::function<TPacoteDados(const QString &)>;

    // Each search with the typed text in one of its fields, the others empty.
    static const QMap<QString, TBusca> &buscas()
    {
        // A function-local static, built on the first call and shared by both data functions and
        // both tests. QMap keeps its keys sorted, so the rows of the first test come out in label
        // order, not in the order written here. Every label named in encontraOQueFoiDigitado_data
        // must match a key exactly. Otherwise value() yields an empty std::function, and calling
        // it throws std::bad_function_call.
        static const QMap<QString, TBusca> mapa{
            {QStringLiteral("usuário: código"), [](const QString &t) { return TUsuario::Pesquisar(t, {}); }},
            {QStringLiteral("usuário: nome"), [](const QString &t) { return TUsuario::Pesquisar({}, t); }},
            {QStringLiteral("perfil: código"), [](const QString &t) { return TUsuarioPerfil::Pesquisar(t, {}); }},
            {QStringLiteral("perfil: nome"), [](const QString &t) { return TUsuarioPerfil::Pesquisar({}, t); }},
            {QStringLiteral("estação: número e nome"), [](const QString &t) { return TEstacao::Pesquisar(t, t); }},
            {QStringLiteral("cliente: código"), [](const QString &t) { return TCliente::Pesquisar(t, {}); }},
            {QStringLiteral("cliente: nome"), [](const QString &t) { return TCliente::Pesquisar({}, t); }},
            {QStringLiteral("rota: código"), [](const QString &t) { return TRota::Pesquisar(t, {}, {}); }},
            {QStringLiteral("rota: nome"), [](const QString &t) { return TRota::Pesquisar({}, t, {}); }},
            {QStringLiteral("rota: status"), [](const QString &t) { return TRota::Pesquisar({}, {}, t); }},
            {QStringLiteral("transportadora: código"),
             [](const QString &t) { return TTransportadora::Pesquisar(t, {}, {}); }},
            {QStringLiteral("transportadora: nome"),
             [](const QString &t) { return TTransportadora::Pesquisar({}, t, {}); }},
            {QStringLiteral("transportadora: status"),
             [](const QString &t) { return TTransportadora::Pesquisar({}, {}, t); }},
            {QStringLiteral("motorista: código"),
             [](const QString &t) { return TMotorista::Pesquisar(t, {}, {}, {}, {}); }},
            {QStringLiteral("motorista: nome"),
             [](const QString &t) { return TMotorista::Pesquisar({}, t, {}, {}, {}); }},
            {QStringLiteral("motorista: transportadora"),
             [](const QString &t) { return TMotorista::Pesquisar({}, {}, t, {}, {}); }},
            {QStringLiteral("motorista: status"),
             [](const QString &t) { return TMotorista::Pesquisar({}, {}, {}, t, {}); }},
            {QStringLiteral("motorista: CPF"),
             [](const QString &t) { return TMotorista::Pesquisar({}, {}, {}, {}, t); }},
            {QStringLiteral("caminhão: código"),
             [](const QString &t) { return TCaminhao::Pesquisar(t, {}, {}, {}, {}); }},
            {QStringLiteral("caminhão: nome"),
             [](const QString &t) { return TCaminhao::Pesquisar({}, t, {}, {}, {}); }},
            {QStringLiteral("caminhão: transportadora"),
             [](const QString &t) { return TCaminhao::Pesquisar({}, {}, t, {}, {}); }},
            {QStringLiteral("caminhão: status"),
             [](const QString &t) { return TCaminhao::Pesquisar({}, {}, {}, t, {}); }},
            {QStringLiteral("caminhão: placa"),
             [](const QString &t) { return TCaminhao::Pesquisar({}, {}, {}, {}, t); }},
            {QStringLiteral("tipo de caixa: código"),
             [](const QString &t) { return TCaixaTipo::Pesquisar(t, {}, {}, {}); }},
            {QStringLiteral("tipo de caixa: nome"),
             [](const QString &t) { return TCaixaTipo::Pesquisar({}, t, {}, {}); }},
            {QStringLiteral("tipo de caixa: rastrear"),
             [](const QString &t) { return TCaixaTipo::Pesquisar({}, {}, t, {}); }},
            {QStringLiteral("tipo de caixa: status"),
             [](const QString &t) { return TCaixaTipo::Pesquisar({}, {}, {}, t); }},
            {QStringLiteral("motivo de retirada: código"),
             [](const QString &t) { return TCaixaMotivoRetirada::Pesquisar(t, {}); }},
            {QStringLiteral("motivo de retirada: nome"),
             [](const QString &t) { return TCaixaMotivoRetirada::Pesquisar({}, t); }},
            {QStringLiteral("fabricante: nome"), [](const QString &t) { return TFabricante::Pesquisar(t); }},
            {QStringLiteral("produto: código de barras"),
             [](const QString &t) { return TProduto::Pesquisar(t, {}, {}); }},
            {QStringLiteral("produto: nome"), [](const QString &t) { return TProduto::Pesquisar({}, t, {}); }},
            {QStringLiteral("produto: endereço"), [](const QString &t) { return TProduto::Pesquisar({}, {}, t); }},
            {QStringLiteral("estoque geral: produto"),
             [](const QString &t) { return TProduto::RelatorioEstoqueGeral(t); }},
            {QStringLiteral("saída: código"), [](const QString &t) { return pesquisarSaida(0, t); }},
            {QStringLiteral("saída: documento"), [](const QString &t) { return pesquisarSaida(1, t); }},
            {QStringLiteral("saída: caixa"), [](const QString &t) { return pesquisarSaida(2, t); }},
            {QStringLiteral("saída: lacre"), [](const QString &t) { return pesquisarSaida(3, t); }},
            {QStringLiteral("saída: tipo"), [](const QString &t) { return pesquisarSaida(4, t); }},
            {QStringLiteral("saída: setor"), [](const QString &t) { return pesquisarSaida(5, t); }},
            {QStringLiteral("saída: status"), [](const QString &t) { return pesquisarSaida(6, t); }},
            {QStringLiteral("saída: cliente"), [](const QString &t) { return pesquisarSaida(7, t); }},
            {QStringLiteral("acompanhamento: setor"),
             [](const QString &t) { return TSaida::AcompanharConferencia(QStringLiteral("02/03/2026"), t); }},
            {QStringLiteral("acompanhamento da rota: setor"),
             [](const QString &t) { return TSaida::AcompanharConferenciaRota(QStringLiteral("02/03/2026"), t, 1); }},
            {QStringLiteral("acompanhamento do cliente: setor"),
             [](const QString &t) {
                 // The three follow-up searches fix the day string and take the typed text only as
                 // the sector. The route and client variants also fix route 1 and client 101.
                 return TSaida::AcompanharConferenciaCliente(QStringLiteral("02/03/2026"), t, 101);
             }},
        };
        // Returned by reference. The lambdas capture nothing, so the map stays valid for the rest
        // of the process.
        return mapa;
    }

    // The order search with the text in one of its pattern fields.
    static TPacoteDados pesquisarSaida(int campo, const QString &texto)
    {
        // Eight empty strings, one per order pattern field, indexed as the "saída:" labels number
        // them, from 0 (código) to 7 (cliente). A campo outside 0–7 would index past the list.
        QStringList f(8);
        // Only the chosen slot receives the text; the other seven stay empty.
        f[campo] = texto;
        // The slots fill positions 1, 4, 5, 6, 9, 10, 11 and 12 of the call, and positions 2, 3, 7
        // and 8 are always empty. For example, campo 2 (caixa) places the text as the fifth
        // argument.
        return TSaida::Pesquisar(f[0], {}, {}, f[1], f[2], f[3], {}, {}, f[4], f[5], f[6], f[7]);
    }

private slots:
    // One demo-content session serves every slot of this class; the searches and
    // dm<TdmPrincipal>() below run while it is held.
    void initTestCase() { m_sessao = std::make_unique<TSessaoBanco>(TBancoTeste::Conteudo::Demo); }
    // Resetting here ends the session right after the last slot, not at destruction of the test
    // object.
    void cleanupTestCase() { m_sessao.reset(); }

    // Texts that match nothing in the demo data, in every field of every
    // search: each search runs and finds no row.
    void textoDigitadoNuncaQuebraABusca_data()
    {
        QTest::addColumn<QString>("busca");
        QTest::addColumn<QString>("texto");
        // A lone backslash, a trailing one, one before each wildcard, single and double quotes,
        // and text shaped like a statement that would empty tbSaida. None of them occurs in any
        // searched field of the demo data, so every row expects zero rows.
        const QStringList textos{QStringLiteral("\\"),
                                 QStringLiteral("Loja\\"),
                                 QStringLiteral("\\%"),
                                 QStringLiteral("x\\_y"),
                                 QStringLiteral("O'Brien"),
                                 QStringLiteral("\"aspas\""),
                                 QStringLiteral("'; delete from tbSaida; --")};
        // Every search crossed with every text: the map holds 45 searches, so 45 × 7 = 315 rows.
        const QStringList nomes = buscas().keys();
        for (const QString &busca : nomes) {
            // Row names join label and text, as in "cliente: nome [O'Brien]", so a failing row
            // shows both.
            for (const QString &texto : textos)
                QTest::addRow("%s [%s]", qPrintable(busca), qPrintable(texto)) << busca << texto;
        }
    }
    void textoDigitadoNuncaQuebraABusca()
    {
        QFETCH(QString, busca);
        QFETCH(QString, texto);
        // Starts at -1, so if the search throws before assigning, the count check below still
        // fails rather than passing by accident.
        int linhas = -1;
        // The search runs inside mensagemDe, and the row expects an empty text back from it;
        // anything else shows up as the difference.
        QCOMPARE(mensagemDe([&] { linhas = buscas().value(busca)(texto).quantidadeLinhas(); }), QString());
        QCOMPARE(linhas, 0);
        // The demo's tbSaida must still hold its 17 rows after every text, including the one
        // shaped like a delete statement.
        QCOMPARE(dm<TdmPrincipal>().ExecuteScalar(QStringLiteral("select count(*) from tbSaida"), {}).toInt(), 17);
    }

    // The backslash and the quotes are characters like any other; "%" and
    // "_" keep matching anything.
    void encontraOQueFoiDigitado_data()
    {
        QTest::addColumn<QString>("busca");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("codigos"); // codes found, in order
        // encontraOQueFoiDigitado renames client 107 to a name holding a backslash, so a lone
        // backslash must find that client and no other.
        QTest::newRow("barra invertida") << "cliente: nome"
                                         << "\\"
                                         << "cdCliente"
                                         << "107";
        // A piece from the middle of the renamed client, with a backslash and double quotes
        // together.
        QTest::newRow("barra e aspas") << "cliente: nome"
                                       << "Água \\ \"Sem\""
                                       << "cdCliente"
                                       << "107";
        // User 6 is renamed "Conferente C:\Extra", so this pattern ends in a backslash and must
        // still match.
        QTest::newRow("barra no fim") << "usuário: nome"
                                      << "C:\\"
                                      << "cdUsuario"
                                      << "6";
        // A backslash followed by a letter, taken as the two characters they are.
        QTest::newRow("barra antes de letra") << "usuário: nome"
                                              << "C:\\Extra"
                                              << "cdUsuario"
                                              << "6";
        // Dropping the backslash must find nothing, which shows the stored backslash is compared
        // as a character. An empty codes text means no row.
        QTest::newRow("barra não escapa a letra") << "usuário: nome"
                                                  << "C:Extra"
                                                  << "cdUsuario"
                                                  << "";
        // "_" stands for exactly one character, and among the clients only 101 matches.
        QTest::newRow("sublinhado é um caractere qualquer") << "cliente: nome"
                                                            << "Loja_Centro"
                                                            << "cdCliente"
                                                            << "101";
        // "%" spans any run of characters between the two words.
        QTest::newRow("por cento é qualquer trecho") << "cliente: nome"
                                                     << "Loja%Norte"
                                                     << "cdCliente"
                                                     << "102";
        // On the order code, "500_" means 500 followed by one more character, so exactly the nine
        // codes 5001–5009 match.
        QTest::newRow("código com curinga") << "saída: código"
                                            << "500_"
                                            << "cdSaida"
                                            << "5001,5002,5003,5004,5005,5006,5007,5008,5009";
        // A wildcard inside a product name finds the rice alone.
        QTest::newRow("produto pelo nome com curinga") << "produto: nome"
                                                       << "Arroz%5kg"
                                                       << "cdProduto"
                                                       << "1001";
    }
    void encontraOQueFoiDigitado()
    {
        QFETCH(QString, busca);
        QFETCH(QString, texto);
        QFETCH(QString, campo);
        QFETCH(QString, codigos);
        // Names that hold the characters searched for, for this test only.
        TdmPrincipal &banco = dm<TdmPrincipal>();
        const QString cliente =
            banco.ExecuteScalar(QStringLiteral("select nmCliente from tbCliente where cdCliente = 107"), {}).toString();
        const QString usuario =
            banco.ExecuteScalar(QStringLiteral("select nmUsuario from tbUsuario where cdUsuario = 6"), {}).toString();
        // Declared before the updates. If one of them throws, or a QCOMPARE returns early, the
        // original names still go back for the later rows and slots.
        const auto restaurar = qScopeGuard([&] {
            banco.ExecuteSql(QStringLiteral("update tbCliente set nmCliente = :p where cdCliente = 107"), {cliente});
            banco.ExecuteSql(QStringLiteral("update tbUsuario set nmUsuario = :p where cdUsuario = 6"), {usuario});
        });
        // Bound as a parameter, so the apostrophe, backslash and double quotes are stored exactly
        // as written.
        banco.ExecuteSql(QStringLiteral("update tbCliente set nmCliente = :p where cdCliente = 107"),
                         {QStringLiteral("Loja D'Água \\ \"Sem\" Rota")});
        banco.ExecuteSql(QStringLiteral("update tbUsuario set nmUsuario = :p where cdUsuario = 6"),
                         {QStringLiteral("Conferente C:\\Extra")});
        // The same lambda the first test uses, found by the row's label.
        const TPacoteDados dados = buscas().value(busca)(texto);
        // The codes from column campo are compared with the comma-joined expected list.
        QCOMPARE(codigosOrdenados(dados, campo), codigos);
    }
};

// A main without a widget application, since these searches need no GUI.
QTEST_GUILESS_MAIN(TstDbPesquisas)
#include "tst_db_pesquisas.moc"
