// queda: a workstation operating while the server goes away under it -- its
// server processes terminated at random moments, or the server stopped and
// started again. Every failure must reach the operator as the program's
// Portuguese lost-connection message (or another refusal of its own), the
// session must take up work again once the server is back, and the
// invariants must hold at the end.

#include "uCenario.h"
#include "uComando.h"
#include "uConexao.h"
#include "uDataLink.h"
#include "uDiario.h"
#include "uErro.h"
#include "uModos.h"
#include "uOperador.h"
#include "uSessaoConfiabilidade.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <atomic>
#include <thread>

using namespace Confiabilidade;

namespace {

const QString ConexaoPerdida = QStringLiteral("Conexão com o banco de dados perdida!");

// Refusals that carry the lost-connection message, alone or inside an
// entity's own text.
int PerdasDeConexao(const TContagem &contagem)
{
    int total = 0;
    for (auto i = contagem.recusas.cbegin(); i != contagem.recusas.cend(); ++i)
        total += i.key().contains(ConexaoPerdida) ? i.value() : 0;
    return total;
}

// Takes the server away now and then, from a thread and a session of its own.
class TCarrasco
{
public:
    TCarrasco(const TOpcoes &opcoes, const QString &pasta) : m_opcoes(opcoes), m_pasta(pasta), m_semente(opcoes.semente)
    {
        m_linha = std::thread([this] { trabalhar(); });
    }
    ~TCarrasco() { parar(); }

    void parar()
    {
        m_parar = true;
        if (m_linha.joinable())
            m_linha.join();
    }
    int quedas() const { return m_quedas; }
    const QString &erro() const { return m_erro; }

private:
    void trabalhar()
    {
        QRandomGenerator sorteio(m_semente);
        try {
            if (!m_opcoes.pararServidor.isEmpty()) {
                while (!m_parar) {
                    QThread::msleep(500 + sorteio.bounded(1500u));
                    if (m_parar)
                        break;
                    QProcess::execute(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), m_opcoes.pararServidor});
                    QThread::msleep(1000);
                    QProcess::execute(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), m_opcoes.iniciarServidor});
                    ++m_quedas;
                }
                return;
            }
            TConexao conexao(QStringLiteral("carrasco"),
                             TDataLink::LerArquivo(QDir(m_pasta).filePath(QStringLiteral("cntPrincipal.udl"))),
                             m_pasta);
            conexao.abrir();
            const TComando terminar(
                QStringLiteral("select count(*) as n from (select pg_terminate_backend(pid) from pg_stat_activity"
                               " where datname = current_database() and pid <> pg_backend_pid()) t"),
                {TCampo{QStringLiteral("n"), TipoCampo::Inteiro}});
            while (!m_parar) {
                QThread::msleep(30 + sorteio.bounded(250u));
                m_quedas += conexao.consultar(terminar).linha(0).inteiro(u"n") > 0 ? 1 : 0;
            }
        } catch (const Erro &erro) {
            m_erro = erro.mensagem();
        }
    }

    const TOpcoes &m_opcoes;
    QString m_pasta;
    quint32 m_semente;
    std::atomic<bool> m_parar = false;
    std::atomic<int> m_quedas = 0;
    QString m_erro;
    std::thread m_linha;
};

} // namespace

int Queda(const TOpcoes &pedidas)
{
    TOpcoes opcoes = pedidas;
    opcoes.semente = Semente(pedidas);
    const TBancoDaCorrida banco(opcoes.servidor, 1);
    if (banco.motor() != TDataLink::Motor::PostgreSql) {
        Imprimir(QStringLiteral("queda: só em PostgreSQL (um servidor que se possa derrubar); nada feito."));
        return 0;
    }
    Imprimir(QStringLiteral("queda: %1 operações, semente %2").arg(opcoes.operacoes).arg(opcoes.semente));
    TSessaoPrograma sessao(banco.pasta());
    TDiario diario(QDir(opcoes.diarios).filePath(QStringLiteral("queda.log")), QStringLiteral("queda"), opcoes.semente);

    TContagem durante;
    int quedas = 0;
    QString erroDoCarrasco;
    {
        TOperador operador(sessao.conexao(), 0, 1, opcoes.semente, diario, durante);
        TCarrasco carrasco(opcoes, banco.pasta());
        // At least the operations asked for, and at least two falls.
        QElapsedTimer relogio;
        relogio.start();
        for (int i = 0;
             (i < opcoes.operacoes || carrasco.quedas() < 2) && relogio.elapsed() < qint64(opcoes.tempoMaximo) * 1000;
             ++i) {
            const int perdidas = PerdasDeConexao(durante);
            operador.passo();
            // An operator who saw the message waits a moment before trying again.
            if (PerdasDeConexao(durante) > perdidas)
                QThread::msleep(50);
        }
        carrasco.parar();
        quedas = carrasco.quedas();
        erroDoCarrasco = carrasco.erro();
    }
    // The server is back: the first statement may still find the session
    // lost, the ones after it must work.
    diario.registrar(QStringLiteral("servidor de volta"), QString());
    TContagem depois;
    {
        TOperador operador(sessao.conexao(), 0, 1, opcoes.semente + 1, diario, depois);
        operador.passo();
        depois = TContagem();
        for (int i = 0; i < 20; ++i)
            operador.passo();
    }

    Imprimir(QStringLiteral("quedas provocadas: %1").arg(quedas));
    Imprimir(QStringLiteral("durante as quedas:\n") + durante.relatorio());
    Imprimir(QStringLiteral("depois da volta:\n") + depois.relatorio());
    bool certo =
        durante.brutas.isEmpty() && durante.falhas.isEmpty() && depois.brutas.isEmpty() && depois.falhas.isEmpty();
    if (!erroDoCarrasco.isEmpty()) {
        certo = false;
        Imprimir(QStringLiteral("o carrasco falhou: ") + erroDoCarrasco);
    }
    if (quedas > 0 && PerdasDeConexao(durante) == 0) {
        certo = false;
        Imprimir(QStringLiteral("nenhuma operação recusada com a mensagem de conexão perdida"));
    }
    if (PerdasDeConexao(depois) > 0) {
        certo = false;
        Imprimir(QStringLiteral("a sessão não se recuperou depois da volta do servidor"));
    }
    certo = InvariantesValem(sessao.conexao(), QStringLiteral("depois das quedas")) && certo;
    if (!certo)
        MostrarDiarios({diario.caminho()});
    Imprimir(certo ? QStringLiteral("queda: tudo certo") : QStringLiteral("queda: FALHOU"));
    return certo ? 0 : 1;
}
