// hostil: whatever a scanner or a keyboard may produce, through every entity
// entry point that a window or another module passes user text to. Nothing
// may crash, every refusal must be the program's own Portuguese text, and a
// refused call must leave every row of the database as it was.

#include "uCenario.h"
#include "uComando.h"
#include "uConexao.h"
#include "uDialeto.h"
#include "uDiario.h"
#include "uErro.h"
#include "uModos.h"
#include "uOperador.h"
#include "uSessaoConfiabilidade.h"
#include "uTCaixa.h"
#include "uTCaixaTipo.h"
#include "uTCaminhao.h"
#include "uTCliente.h"
#include "uTConferencia.h"
#include "uTEstacao.h"
#include "uTFabricante.h"
#include "uTMotorista.h"
#include "uTParametro.h"
#include "uTProduto.h"
#include "uTRota.h"
#include "uTSaida.h"
#include "uTSaidaVolume.h"
#include "uTTransportadora.h"
#include "uTUsuario.h"
#include "uTUsuarioPerfil.h"

#include <QCryptographicHash>
#include <QDir>
#include <QMap>
#include <functional>
#include <limits>

using namespace Confiabilidade;

namespace {

// Empty and blank text, overlong runs, quotes and SQL fragments, wildcard and pattern characters,
// non-ASCII and control characters including a NUL, numbers too large or negative, dotted numbers
// with missing, extra or non-numeric parts, and dates; every entry point receives each of them.
QStringList TextosHostis()
{
    return {
        QString(),
        QStringLiteral(" "),
        QString(200, u'9'),
        QString(200, u'x'),
        QStringLiteral("'"),
        QStringLiteral("''"),
        QStringLiteral("\""),
        QStringLiteral("' or 1=1 --"),
        QStringLiteral("1; delete from tbSaidaVolume; --"),
        QStringLiteral("%"),
        QStringLiteral("_"),
        QStringLiteral("\\"),
        QStringLiteral("[a-z]"),
        QStringLiteral("ç~ã ☃ 日本 🙂"),
        QStringLiteral("\t\r\n"),
        QString(QChar(0)),
        QStringLiteral("12345678901234567890"),
        QStringLiteral("-1"),
        QStringLiteral("-9223372036854775808"),
        QStringLiteral("00000000000001"),
        QStringLiteral("0"),
        QStringLiteral("1e10"),
        QStringLiteral("5001."),
        QStringLiteral(".1"),
        QStringLiteral("5001.1.1"),
        QStringLiteral("5001.-1"),
        QStringLiteral("abc.def"),
        QStringLiteral("99999999999999999999.1"),
        QStringLiteral("5001.99999999999"),
        QStringLiteral("2026-02-30"),
        QStringLiteral("31/12/9999"),
    };
}

// The whole database as one fingerprint per table.
class TRetrato
{
public:
    // The table list is read once, from sqlite_master on SQLite and from information_schema for
    // the current schema elsewhere; a table created later is never fingerprinted.
    explicit TRetrato(TConexao &conexao) : m_conexao(conexao)
    {
        const QString catalogo =
            conexao.dialeto().motor() == TDataLink::Motor::Sqlite
                ? QStringLiteral("select name as Tabela from sqlite_master where type = 'table'"
                                 " and name not like 'sqlite_%' order by name")
                : QStringLiteral("select table_name as Tabela from information_schema.tables"
                                 " where table_schema = current_schema() and table_type = 'BASE TABLE'"
                                 " order by table_name");
        // Both catalogue queries name their only column Tabela, so one read serves either engine.
        const TPacoteDados tabelas = conexao.consultar(TComando(catalogo, {TCampo{QStringLiteral("Tabela")}}));
        for (int i = 0; i < tabelas.quantidadeLinhas(); ++i)
            m_tabelas << tabelas.linha(i).texto(u"Tabela");
    }

    QMap<QString, QByteArray> tirar() const
    {
        QMap<QString, QByteArray> retrato;
        for (const QString &tabela : m_tabelas) {
            // The names come from the database's own catalogue.
            const TPacoteDados linhas =
                m_conexao.consultar(TComando(QStringLiteral("select * from \"%1\"").arg(tabela)));
            QStringList textos;
            for (int i = 0; i < linhas.quantidadeLinhas(); ++i) {
                QStringList valores;
                for (const QVariant &valor : linhas.valores(i))
                    valores << (valor.isNull() ? QStringLiteral("<null>") : valor.toString());
                // A NULL is written as <null>, so it differs from an empty string; values are
                // joined with the unit-separator character.
                textos << valores.join(u'\x1f');
            }
            // Rows are sorted before hashing, so the order in which the engine returns them does
            // not matter, only their content.
            textos.sort();
            retrato[tabela] = QCryptographicHash::hash(textos.join(u'\n').toUtf8(), QCryptographicHash::Sha1);
        }
        return retrato;
    }

    static QStringList diferencas(const QMap<QString, QByteArray> &antes, const QMap<QString, QByteArray> &depois)
    {
        QStringList tabelas;
        for (auto i = antes.cbegin(); i != antes.cend(); ++i) {
            // Only tables present in antes are compared; value() of a missing key yields an empty
            // array, which differs from any SHA-1, so a table gone afterwards counts as changed.
            if (depois.value(i.key()) != i.value())
                tabelas << i.key();
        }
        return tabelas;
    }

private:
    TConexao &m_conexao;
    QStringList m_tabelas;
};

// One entry point under test: its name for the logs and a call that feeds it the hostile text.
struct TEntrada
{
    QString nome;
    std::function<void(const QString &)> chamar;
};

QList<TEntrada> Entradas(THistorico &historico)
{
    // Each lambda discards the result: only whether the call returns, throws an Erro or throws
    // something else is judged. Several pass the same text to every parameter at once, and
    // TCaixa's entries take it through toLongLong, which gives 0 for text that is no number.
    return {
        {QStringLiteral("TProduto::PegarProdutoConferencia"),
         [](const QString &t) { TProduto::PegarProdutoConferencia(t); }},
        {QStringLiteral("TProduto::PegarProduto"), [](const QString &t) { TProduto::PegarProduto(t); }},
        {QStringLiteral("TProduto::ProductFound"), [](const QString &t) { TProduto::ProductFound(t); }},
        {QStringLiteral("TProduto::Pesquisar"), [](const QString &t) { TProduto::Pesquisar(t, t, t); }},
        {QStringLiteral("TProduto::RelatorioEstoqueGeral"),
         [](const QString &t) { TProduto::RelatorioEstoqueGeral(t); }},
        {QStringLiteral("TProduto::PegarCodigoEAN"), [](const QString &t) { TProduto::PegarCodigoEAN(t); }},
        {QStringLiteral("TSaidaVolume::PegarVolume"), [](const QString &t) { TSaidaVolume::PegarVolume(t); }},
        {QStringLiteral("TSaidaVolume::ValidarLacre"), [](const QString &t) { TSaidaVolume::ValidarLacre(t); }},
        {QStringLiteral("TEstacao::PegarEstacao"), [](const QString &t) { TEstacao::PegarEstacao(t); }},
        {QStringLiteral("TEstacao::Pesquisar"), [](const QString &t) { TEstacao::Pesquisar(t, t); }},
        {QStringLiteral("TCliente::PegarNomeCliente"), [](const QString &t) { TCliente::PegarNomeCliente(t); }},
        {QStringLiteral("TCliente::Pesquisar"), [](const QString &t) { TCliente::Pesquisar(t, t); }},
        {QStringLiteral("TCaixaMotivoRetirada::Pesquisar"),
         [](const QString &t) { TCaixaMotivoRetirada::Pesquisar(t, t); }},
        {QStringLiteral("TCaixa::Pesquisar"),
         [](const QString &t) { TCaixa::Pesquisar(t.toLongLong(), t.toLongLong()); }},
        {QStringLiteral("TCaixaTipo::Pesquisar"), [](const QString &t) { TCaixaTipo::Pesquisar(t, t, t, t); }},
        {QStringLiteral("TFabricante::PegarFabricante"), [](const QString &t) { TFabricante::PegarFabricante(t); }},
        {QStringLiteral("TFabricante::Pesquisar"), [](const QString &t) { TFabricante::Pesquisar(t); }},
        {QStringLiteral("TRota::Pesquisar"), [](const QString &t) { TRota::Pesquisar(t, t, t); }},
        {QStringLiteral("TTransportadora::Pesquisar"), [](const QString &t) { TTransportadora::Pesquisar(t, t, t); }},
        {QStringLiteral("TMotorista::Pesquisar"), [](const QString &t) { TMotorista::Pesquisar(t, t, t, t, t); }},
        {QStringLiteral("TCaminhao::Pesquisar"), [](const QString &t) { TCaminhao::Pesquisar(t, t, t, t, t); }},
        {QStringLiteral("TSaida::Pesquisar"),
         [](const QString &t) { TSaida::Pesquisar(t, t, t, t, t, t, t, t, t, t, t, t); }},
        {QStringLiteral("TSaida::AcompanharConferencia"),
         [](const QString &t) { TSaida::AcompanharConferencia(t, t); }},
        {QStringLiteral("TUsuario::Pesquisar"), [](const QString &t) { TUsuario::Pesquisar(t, t); }},
        {QStringLiteral("TUsuarioPerfil::Pesquisar"), [](const QString &t) { TUsuarioPerfil::Pesquisar(t, t); }},
        {QStringLiteral("TUsuario::AutorizarSupervisor"),
         [](const QString &t) { TUsuario::AutorizarSupervisor(1, t, 42, 2); }},
        {QStringLiteral("TUsuario::ValidarAcesso"),
         [](const QString &t) { TUsuario::PegarUsuario(1)->ValidarAcesso(Ambiente::CodigoModulo, t); }},
        {QStringLiteral("TParametro::PegarParametro"), [](const QString &t) { TParametro::PegarParametro(t); }},
        // Numbers that the windows parse from the operator's text.
        {QStringLiteral("TCaixa::PegarCaixa"), [](const QString &t) { TCaixa::PegarCaixa(t.toLongLong()); }},
        {QStringLiteral("TConferenciaVolume::ConferirItemZurazEdidivu"),
         [&historico](const QString &t) {
             // The window passes whatever number the operator typed in F3.
             const qint64 digitado = t.toLongLong();
             // The 64-bit value is clamped to int's range, so 2147483648 arrives as 2147483647 and
             // -9223372036854775808 as int's minimum; text that is no number arrives as 0.
             const int quantidade = digitado > std::numeric_limits<int>::max()   ? std::numeric_limits<int>::max()
                                    : digitado < std::numeric_limits<int>::min() ? std::numeric_limits<int>::min()
                                                                                 : int(digitado);
             // Always volume "1" and item code 1003; only the quantity comes from the text.
             const std::unique_ptr<TSaidaVolume> volume = TSaidaVolume::PegarVolume(QStringLiteral("1"));
             // The same historico, built once for station 0 in Hostil, serves every call.
             TConferenciaVolume(*volume).ConferirItemZurazEdidivu(1003, quantidade, historico);
         }},
    };
}

} // namespace

int Hostil(const TOpcoes &pedidas)
{
    TOpcoes opcoes = pedidas;
    opcoes.semente = Semente(pedidas);
    // A database prepared for a single workstation, used only by this process.
    const TBancoDaCorrida banco(opcoes.servidor, 1);
    TSessaoPrograma sessao(banco.pasta());
    TDiario diario(QDir(opcoes.diarios).filePath(QStringLiteral("hostil.log")), QStringLiteral("hostil"),
                   opcoes.semente);
    TContagem contagem;
    THistorico historico = HistoricoDaEstacao(0);
    // The table list is fixed here, before any entry point is called.
    const TRetrato retrato(sessao.conexao());

    // The extra numbers reach every entry, not only the quantity: both ends of int, one past the
    // top, -1 and an ordinary value.
    QStringList textos = TextosHostis();
    // Quantities around the limits, too.
    for (const qint64 numero :
         {qint64(-1), qint64(-2147483648LL), qint64(2147483647), qint64(2147483648LL), qint64(999)})
        textos << QString::number(numero);

    QStringList alteradas;
    int chamadas = 0;
    // The baseline each refused or failed call is compared against.
    QMap<QString, QByteArray> antes = retrato.tirar();
    for (const TEntrada &entrada : Entradas(historico)) {
        for (const QString &texto : textos) {
            ++chamadas;
            // The label keeps only the first 40 characters of the text, flattened, for the log and
            // the report.
            const QString chamada = QStringLiteral("%1(\"%2\")").arg(entrada.nome, EmUmaLinha(texto.left(40)));
            try {
                entrada.chamar(texto);
                contagem.sucesso(entrada.nome);
                diario.registrar(chamada, QStringLiteral("ok"));
                antes = retrato.tirar(); // what a call that went through wrote is its own business
                continue;
            } catch (const Erro &erro) {
                contagem.recusa(entrada.nome, erro.mensagem());
                diario.registrar(chamada, QStringLiteral("recusa: ") + erro.mensagem());
            } catch (const std::exception &erro) {
                contagem.falha(chamada, QString::fromUtf8(erro.what()));
                diario.registrar(chamada, QStringLiteral("FALHA: ") + QString::fromUtf8(erro.what()));
            }
            // After a refusal or failure, every table whose fingerprint moved is blamed on this
            // call; the baseline then advances so the next call is not blamed for the same change.
            const QMap<QString, QByteArray> depois = retrato.tirar();
            const QStringList tabelas = TRetrato::diferencas(antes, depois);
            if (!tabelas.isEmpty()) {
                alteradas << chamada + QStringLiteral(" alterou ") + tabelas.join(QStringLiteral(", "));
                antes = depois;
            }
        }
    }

    // Entradas is built a second time only to report how many entry points there are.
    Imprimir(QStringLiteral("hostil: %1 chamadas em %2 entradas").arg(chamadas).arg(Entradas(historico).size()));
    Imprimir(contagem.relatorio());
    Imprimir(QStringLiteral("chamadas recusadas que alteraram linhas: %1").arg(alteradas.size()));
    for (const QString &alterada : alteradas)
        Imprimir(QStringLiteral("  ") + alterada);
    // The invariants are checked once, after every call; success also needs no raw database text,
    // no non-refusal failure and no refused call that changed a row.
    const bool certo = InvariantesValem(sessao.conexao(), QStringLiteral("depois das entradas hostis"))
                       && contagem.brutas.isEmpty() && contagem.falhas.isEmpty() && alteradas.isEmpty();
    if (!certo)
        MostrarDiarios({diario.caminho()});
    Imprimir(certo ? QStringLiteral("hostil: tudo certo") : QStringLiteral("hostil: FALHOU"));
    return certo ? 0 : 1;
}
