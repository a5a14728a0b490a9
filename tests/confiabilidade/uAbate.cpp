// abate: a step (closing a volume, finishing a round) started in a child
// process that is killed with SIGKILL at a random moment; afterwards the step
// is whole or absent, never half done, and the invariants hold. An absent
// step is then done here, which shows that nothing the killed process held
// (locks, a half-written journal) stands in the way.

#include "uCenario.h"
#include "uComando.h"
#include "uConexao.h"
#include "uDiario.h"
#include "uErro.h"
#include "uModos.h"
#include "uOperador.h"
#include "uSessaoConfiabilidade.h"
#include "uTConferencia.h"
#include "uTEstacao.h"
#include "uTSaidaVolume.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTextStream>
#include <QThread>
#include <optional>

using namespace Confiabilidade;

namespace {

// Each name is both the value of --passo for the child and the key of the durations and outcome
// counts.
const QString Fechar = QStringLiteral("fechar");
const QString Finalizar = QStringLiteral("finalizar");
// Each kind of step has its own workstation and its own operator below.
constexpr int EstacaoDosFechamentos = 0;
constexpr int EstacaoDasRodadas = 1;

// Runs a one-column query whose column is aliased n; no row gives 0, so a deleted volume reads
// status 0.
qint64 Numero(TConexao &conexao, const QString &sql, const QVariantList &valores)
{
    const TPacoteDados dados =
        conexao.consultar(Cenario::Comando(sql, valores, {TCampo{QStringLiteral("n"), TipoCampo::Inteiro64}}));
    return dados.vazio() ? 0 : dados.linha(0).inteiro64(u"n");
}

// What closing a volume changes: its status, its conference and lot units,
// and its order's number of volumes.
struct TEstadoFechamento
{
    qint64 status = 0;
    qint64 conferido = 0;
    qint64 lotes = 0;
    qint64 volumesDaSaida = 0;
    friend bool operator==(const TEstadoFechamento &, const TEstadoFechamento &) = default;

    // Four separate queries. They are read while the child is gone, before it starts and after it
    // ends, so nothing changes between them.
    static TEstadoFechamento Ler(TConexao &conexao, qint64 volume)
    {
        const QVariantList doVolume{volume};
        return {
            Numero(conexao, QStringLiteral("select cdVolumeStatus as n from tbSaidaVolume where cdVolume = ?"),
                   doVolume),
            Numero(conexao,
                   QStringLiteral("select coalesce(sum(qtConferida), 0) as n from tbSaidaVolumeConferencia"
                                  " where cdVolume = ?"),
                   doVolume),
            Numero(conexao,
                   QStringLiteral("select coalesce(sum(qtAtendida), 0) as n from tbSaidaVolumeLote where cdVolume = ?"),
                   doVolume),
            Numero(conexao,
                   QStringLiteral("select count(*) as n from tbSaidaVolume vol where vol.cdSaida ="
                                  " (select cdSaida from tbSaidaVolume where cdVolume = ?)"),
                   doVolume),
        };
    }
    QString texto() const
    {
        return QStringLiteral("status %1, conferido %2, em lotes %3, volumes da saída %4")
            .arg(status)
            .arg(conferido)
            .arg(lotes)
            .arg(volumesDaSaida);
    }
};

// What finishing a round changes: the round's volumes' statuses (0 once
// deleted) and the workstation's last round.
struct TEstadoRodada
{
    QMap<qint64, qint64> statusDosVolumes;
    QSet<qint64> ultimaSeparacao;
    friend bool operator==(const TEstadoRodada &, const TEstadoRodada &) = default;

    // Reads the status of each volume of the round as listed before the step, so volumes deleted
    // by the step still appear, with status 0.
    static TEstadoRodada Ler(TConexao &conexao, const TPacoteDados &rodada, int indiceEstacao)
    {
        TEstadoRodada estado;
        for (int i = 0; i < rodada.quantidadeLinhas(); ++i) {
            const qint64 volume = rodada.linha(i).inteiro64(u"cdVolume");
            estado.statusDosVolumes[volume] = Numero(
                conexao, QStringLiteral("select cdVolumeStatus as n from tbSaidaVolume where cdVolume = ?"), {volume});
        }
        const TPacoteDados linhas = conexao.consultar(Cenario::Comando(
            QStringLiteral("select cdSaida from tbEstacaoUltimaSeparacao where cdEstacao = ?"),
            {Cenario::CodigoEstacao(indiceEstacao)}, {TCampo{QStringLiteral("cdSaida"), TipoCampo::Inteiro64}}));
        for (int i = 0; i < linhas.quantidadeLinhas(); ++i)
            estado.ultimaSeparacao.insert(linhas.linha(i).inteiro64(u"cdSaida"));
        return estado;
    }
    // Whole means no volume of the round is left in status 1 to 3, and the workstation's last
    // separation holds exactly the round's orders. For orders {5,6}, volume statuses {0,6} and
    // last separation {5,6}, it is true; a volume still in status 2 makes it false.
    bool inteiro(const TPacoteDados &rodada) const
    {
        QSet<qint64> saidas;
        for (int i = 0; i < rodada.quantidadeLinhas(); ++i)
            saidas.insert(rodada.linha(i).inteiro64(u"cdSaida"));
        for (const qint64 status : statusDosVolumes) {
            if (status >= 1 && status <= 3)
                return false;
        }
        return ultimaSeparacao == saidas;
    }
    QString texto() const
    {
        QStringList partes;
        for (auto i = statusDosVolumes.cbegin(); i != statusDosVolumes.cend(); ++i)
            partes << QStringLiteral("%1:%2").arg(i.key()).arg(i.value());
        return QStringLiteral("volumes %1; última separação %2 saídas")
            .arg(partes.join(u' '))
            .arg(ultimaSeparacao.size());
    }
};

// What the database shows of the step once its process is gone.
enum class Estado { Ausente, Inteiro, PelaMetade };

// The returned text, prefixed with the step, is the key counted in desfechos.
QString NomeDesfecho(bool abatido, Estado estado)
{
    const QString como = abatido ? QStringLiteral("abatido") : QStringLiteral("terminou antes do abate");
    switch (estado) {
    case Estado::Ausente:
        return como + QStringLiteral(": passo ausente (refeito depois)");
    case Estado::Inteiro:
        return como + QStringLiteral(": passo inteiro");
    case Estado::PelaMetade:
        return como + QStringLiteral(": PASSO PELA METADE");
    }
    // Reached only for a value outside the enum; it keeps every path returning.
    return {};
}

// Starts the child, lets it begin the step and kills it after the delay
// (none: it is left to finish, and timed). Returns whether it finished.
struct TResultadoFilho
{
    bool terminou = false;
    qint64 microssegundos = 0;
};

// The child prints "pronto" once its data are loaded, waits for "vai", runs the step, then prints
// "feito". With a delay the child is killed; without one the run is waited for and timed.
TResultadoFilho RodarEAbater(const TOpcoes &opcoes, std::optional<int> atrasoMicrossegundos)
{
    QProcess filho;
    filho.setProcessChannelMode(QProcess::SeparateChannels);
    filho.start(QCoreApplication::applicationFilePath(), ArgumentosFilho(opcoes, QStringLiteral("passo")));
    if (!filho.waitForStarted(30000))
        throw Erro(QStringLiteral("O processo do passo não iniciou."));
    // Waits, 60 s at a time, until a whole line is there, since one read may bring only part of
    // "pronto".
    while (!filho.canReadLine()) {
        if (!filho.waitForReadyRead(60000))
            throw Erro(QStringLiteral("O processo do passo não ficou pronto: ")
                       + QString::fromUtf8(filho.readAllStandardError()));
    }
    filho.readLine(); // "pronto"
    // Started before "vai" is written, so timed runs and kill delays are measured from the same
    // point.
    QElapsedTimer relogio;
    relogio.start();
    filho.write("vai\n");
    filho.waitForBytesWritten(1000);
    TResultadoFilho resultado;
    if (atrasoMicrossegundos) {
        QThread::usleep(ulong(*atrasoMicrossegundos));
        // If the child has already finished, the kill has no effect, and the "feito" below still
        // marks the step as finished.
        filho.kill();
    } else {
        // Timed from here, as the kills are: the pipe's delay included.
        filho.waitForReadyRead(120000);
        resultado.microssegundos = relogio.nsecsElapsed() / 1000;
    }
    filho.waitForFinished(120000);
    const QString saida = QString::fromUtf8(filho.readAllStandardOutput());
    // Finishing is judged by "feito" on standard output, not by the exit code.
    if (saida.contains(QStringLiteral("feito"))) {
        resultado.terminou = true;
    } else if (!atrasoMicrossegundos) {
        throw Erro(QStringLiteral("O passo falhou sem abate: ") + saida
                   + QString::fromUtf8(filho.readAllStandardError()));
    }
    return resultado;
}

class TAbatedor
{
public:
    // The operators use m_diario and m_contagem, which are declared before them and so already
    // exist. Seeds +1 and +2 give each operator its own draws while one seed still reproduces the
    // whole run.
    TAbatedor(const TOpcoes &opcoes, TSessaoPrograma &sessao)
        : m_opcoes(opcoes), m_conexao(sessao.conexao()), m_sorteio(opcoes.semente),
          m_diario(QDir(opcoes.diarios).filePath(QStringLiteral("abate.log")), QStringLiteral("abate"), opcoes.semente),
          m_fechamentos(m_conexao, EstacaoDosFechamentos, 2, opcoes.semente + 1, m_diario, m_contagem),
          m_rodadas(m_conexao, EstacaoDasRodadas, 2, opcoes.semente + 2, m_diario, m_contagem)
    {}

    // One step killed (or timed, the first of each kind); false when the
    // step was left half done or an invariant broke.
    bool abater(const QString &passo)
    {
        // Receiving keeps the lots supplied, so that there is always
        // something to confer and close.
        for (int i = 0; i < Cenario::Produtos * Cenario::LotesPorProduto; ++i)
            Cenario::ReceberEstoque(m_conexao, Cenario::LoteAleatorio(m_sorteio), 2);
        return passo == Fechar ? abaterFechamento() : abaterRodada();
    }

    QMap<QString, int> desfechos;
    const TDiario &diario() const { return m_diario; }

private:
    // No delay until a timed run of this step exists. Otherwise the delay is uniform over 0..2d:
    // with d = 5000 µs, bounded(10001) gives 0 to 10000 µs, so about half the kills come after the
    // usual end.
    std::optional<int> atraso(const QString &passo)
    {
        if (!m_duracoes.contains(passo))
            return std::nullopt;
        // From the very start of the step to well after its usual end.
        return int(m_sorteio.bounded(quint32(m_duracoes.value(passo) * 2 + 1)));
    }

    // Runs the step in a child; true when it was killed before it finished.
    bool rodar(TOpcoes filho, const QString &passo)
    {
        filho.passo = passo;
        const std::optional<int> espera = atraso(passo);
        const TResultadoFilho resultado = RodarEAbater(filho, espera);
        // Only unkilled runs set the duration, never below 1000 µs, so the kill window is at least
        // 0..2000 µs.
        if (resultado.terminou && !espera)
            m_duracoes[passo] = qMax<qint64>(resultado.microssegundos, 1000);
        return !resultado.terminou;
    }

    bool abaterFechamento()
    {
        // The boxes of earlier closes come back from the shops.
        while (Cenario::EntregarUmVolume(m_conexao, EstacaoDosFechamentos) != 0) {
        }
        // Keeps at least two orders at the workstation, so there are volumes to confer.
        if (Estacao(EstacaoDosFechamentos).ListarSaidas().quantidadeLinhas() < 2)
            m_fechamentos.chegarPedidos();
        // Nothing left to confer ends the round; a fresh round is brought in and conferred.
        if (!m_fechamentos.conferirAlgo()) {
            // Nothing left to confer: the round is finished and a new one
            // arrives, as at the workstation.
            m_fechamentos.finalizarRodada();
            m_fechamentos.chegarPedidos();
            m_fechamentos.conferirAlgo();
        }
        const qint64 volume = m_fechamentos.prepararFechamento();
        // No volume ready to close: nothing is run and the step counts as held.
        if (volume == 0)
            return true;
        const TEstadoFechamento antes = TEstadoFechamento::Ler(m_conexao, volume);
        TOpcoes filho = m_opcoes;
        filho.indice = EstacaoDosFechamentos;
        filho.volume = volume;
        const bool abatido = rodar(filho, Fechar);
        const TEstadoFechamento depois = TEstadoFechamento::Ler(m_conexao, volume);
        // Half done unless one of the two shapes below matches.
        Estado estado = Estado::PelaMetade;
        // Absent needs both an unchanged state and a kill. The close is then done here, which
        // fails if the killed process left anything blocking it; an unchanged state from a run
        // that was not killed stays half done.
        if (depois == antes && abatido) {
            estado = Estado::Ausente;
            const std::unique_ptr<TSaidaVolume> aberto = TSaidaVolume::PegarVolume(QString::number(volume));
            TConferenciaVolume(*aberto).CriarVolumeExtraZurazEdidivu(m_fechamentos.historico(), false);
        } else if (depois.status == 6 && depois.conferido == 0 && depois.lotes == antes.conferido
                   && depois.volumesDaSaida == antes.volumesDaSaida + 1) {
            // For example, before: conferred 8, 3 volumes; whole after: status 6, conferred 0,
            // lots 8, 4 volumes.
            estado = Estado::Inteiro;
        }
        return registrar(
            Fechar, abatido, estado,
            QStringLiteral("volume %1: antes %2; depois %3").arg(volume).arg(antes.texto(), depois.texto()));
    }

    // Two conferences first, so the round has conferred volumes whose statuses the finish must
    // change.
    bool abaterRodada()
    {
        if (Estacao(EstacaoDasRodadas).ListarSaidas().quantidadeLinhas() < 2)
            m_rodadas.chegarPedidos();
        m_rodadas.conferirAlgo();
        m_rodadas.conferirAlgo();
        const TPacoteDados rodada = Estacao(EstacaoDasRodadas).ListarSaidas();
        const TEstadoRodada antes = TEstadoRodada::Ler(m_conexao, rodada, EstacaoDasRodadas);
        TOpcoes filho = m_opcoes;
        filho.indice = EstacaoDasRodadas;
        const bool abatido = rodar(filho, Finalizar);
        const TEstadoRodada depois = TEstadoRodada::Ler(m_conexao, rodada, EstacaoDasRodadas);
        // Judged whole first. An unchanged state after a kill is then overridden as absent and the
        // finish is done here.
        Estado estado = depois.inteiro(rodada) ? Estado::Inteiro : Estado::PelaMetade;
        if (depois == antes && abatido) {
            estado = Estado::Ausente;
            TEstacao estacao = Estacao(EstacaoDasRodadas);
            estacao.FinalizarSeparacao(rodada, m_rodadas.historico(), false);
        }
        return registrar(Finalizar, abatido, estado,
                         QStringLiteral("antes %1; depois %2").arg(antes.texto(), depois.texto()));
    }

    // Counts the outcome and journals it. Only half-done outcomes are printed at once. The
    // invariants are checked after every step, whatever the outcome, and the result is false if
    // they broke or the step was half done.
    bool registrar(const QString &passo, bool abatido, Estado estado, const QString &detalhe)
    {
        const QString desfecho = NomeDesfecho(abatido, estado);
        ++desfechos[passo + QStringLiteral(": ") + desfecho];
        m_diario.registrar(passo, desfecho + QStringLiteral(" -- ") + detalhe);
        if (estado == Estado::PelaMetade)
            Imprimir(QStringLiteral("%1 %2: %3").arg(passo, desfecho, detalhe));
        const bool valem = InvariantesValem(m_conexao, QStringLiteral("depois de abater %1").arg(passo));
        return valem && estado != Estado::PelaMetade;
    }

    const TOpcoes &m_opcoes;
    TConexao &m_conexao;
    QRandomGenerator m_sorteio;
    TDiario m_diario;
    TContagem m_contagem;
    TOperador m_fechamentos;
    TOperador m_rodadas;
    QMap<QString, qint64> m_duracoes; // microseconds of an unkilled step
};

} // namespace

// The seed is resolved and printed so that a failing run can be repeated. The database is made for
// two workstations and processos is forced to 2. The loop runs vezes + 2 steps, alternating closes
// (even) and finishes (odd), and stops early once tempoMaximo seconds have passed.
int Abate(const TOpcoes &pedidas)
{
    TOpcoes opcoes = pedidas;
    opcoes.semente = Semente(pedidas);
    Imprimir(QStringLiteral("abate: %1 passos, semente %2").arg(opcoes.vezes).arg(opcoes.semente));
    const TBancoDaCorrida banco(opcoes.servidor, 2);
    opcoes.pasta = banco.pasta();
    opcoes.processos = 2;
    TSessaoPrograma sessao(opcoes.pasta);
    TAbatedor abatedor(opcoes, sessao);

    QElapsedTimer relogio;
    relogio.start();
    bool certo = true;
    // The first step of each kind runs to its end: its duration sets the
    // window in which the later ones are killed.
    for (int i = 0; i < opcoes.vezes + 2 && relogio.elapsed() < qint64(opcoes.tempoMaximo) * 1000; ++i) {
        try {
            // abater comes first in the &&, so it still runs after an earlier failure.
            certo = abatedor.abater(i % 2 == 0 ? Fechar : Finalizar) && certo;
        } catch (const Erro &erro) {
            // An Erro fails only this step; the loop goes on to the next.
            certo = false;
            Imprimir(QStringLiteral("abate: ") + EmUmaLinha(erro.mensagem()));
        }
    }
    for (auto i = abatedor.desfechos.cbegin(); i != abatedor.desfechos.cend(); ++i)
        Imprimir(QStringLiteral("  %1: %2").arg(i.key()).arg(i.value()));
    // The journal is shown only when something failed.
    if (!certo)
        MostrarDiarios({abatedor.diario().caminho()});
    Imprimir(certo ? QStringLiteral("abate: tudo certo") : QStringLiteral("abate: FALHOU"));
    return certo ? 0 : 1;
}

// The child side of RodarEAbater. The volume or the round is loaded before "pronto", so loading
// time falls outside the kill window.
int PassoParaAbater(const TOpcoes &opcoes)
{
    TSessaoPrograma sessao(opcoes.pasta);
    THistorico historico = HistoricoDaEstacao(opcoes.indice);
    std::unique_ptr<TSaidaVolume> volume;
    TPacoteDados rodada;
    if (opcoes.passo == Fechar)
        volume = TSaidaVolume::PegarVolume(QString::number(opcoes.volume));
    else
        rodada = Estacao(opcoes.indice).ListarSaidas();

    QTextStream saida(stdout);
    QTextStream entrada(stdin);
    saida << "pronto" << Qt::endl;
    // Blocks until the parent writes "vai".
    entrada.readLine();
    if (opcoes.passo == Fechar) {
        TConferenciaVolume(*volume).CriarVolumeExtraZurazEdidivu(historico, false);
    } else {
        TEstacao estacao = Estacao(opcoes.indice);
        estacao.FinalizarSeparacao(rodada, historico, false);
    }
    // Printed only once the step has returned; the parent treats this text as the sign the step
    // finished.
    saida << "feito" << Qt::endl;
    return 0;
}
