// corrida: one process per workstation, operating at random on the shared
// floor; this process is the monitor that checks the invariants while they
// run and once they are done.

#include "uCenario.h"
#include "uConexao.h"
#include "uDiario.h"
#include "uErro.h"
#include "uModos.h"
#include "uOperador.h"
#include "uSessaoConfiabilidade.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <memory>
#include <vector>

using namespace Confiabilidade;

namespace {

QString Diario(const TOpcoes &opcoes, int indice)
{
    // Logs are numbered from 1, so indice 0 writes estacao-1.log; the child's merged console
    // output goes to the same name plus ".saida".
    return QDir(opcoes.diarios).filePath(QStringLiteral("estacao-%1.log").arg(indice + 1));
}

QString ArquivoContagem(const TOpcoes &opcoes, int indice)
{
    // The file where a child leaves its serialized TContagem, for the monitor to add up after the
    // child exits.
    return QDir(opcoes.diarios).filePath(QStringLiteral("estacao-%1.contagem").arg(indice + 1));
}

// One child process and whether it has been seen finished; once true, waitForFinished is no longer
// called on it.
struct TEstacaoEmCorrida
{
    std::unique_ptr<QProcess> processo;
    bool terminou = false;
};

} // namespace

int Corrida(const TOpcoes &pedidas)
{
    TOpcoes opcoes = pedidas;
    // The seed is fixed before any child starts, and each child gets it plus its index, so the
    // whole run can be repeated from the printed value.
    opcoes.semente = Semente(pedidas);
    Imprimir(QStringLiteral("corrida: %1 estações, %2 operações cada, semente %3")
                 .arg(opcoes.processos)
                 .arg(opcoes.operacoes)
                 .arg(opcoes.semente));

    // One database for the run, shared by the monitor and, through opcoes.pasta, by every child.
    const TBancoDaCorrida banco(opcoes.servidor, opcoes.processos);
    opcoes.pasta = banco.pasta();
    TSessaoPrograma monitor(opcoes.pasta);
    // plantarFalha changes the status of the first returnable box, a change that no station made,
    // so the run shows whether the checks report it.
    if (opcoes.plantarFalha)
        monitor.conexao().executar(
            Cenario::Comando(QStringLiteral("update tbCaixa set cdCaixaStatus = 2 where cdCaixa = ?"),
                             {Cenario::CodigosCaixas(opcoes.processos).first()}));

    std::vector<TEstacaoEmCorrida> estacoes(opcoes.processos);
    QStringList diarios;
    for (int i = 0; i < opcoes.processos; ++i) {
        TOpcoes filha = opcoes;
        filha.indice = i;
        filha.semente = opcoes.semente + quint32(i);
        auto processo = std::make_unique<QProcess>();
        processo->setProcessChannelMode(QProcess::MergedChannels);
        processo->setStandardOutputFile(Diario(opcoes, i) + QStringLiteral(".saida"));
        // Each child runs this same executable in mode estacao, with its own index and seed.
        processo->start(QCoreApplication::applicationFilePath(), ArgumentosFilho(filha, QStringLiteral("estacao")));
        estacoes[i].processo = std::move(processo);
        diarios << Diario(opcoes, i);
    }

    // The monitor: the invariants every few tens of milliseconds while the
    // workstations run, each broken one reported once.
    QElapsedTimer relogio;
    relogio.start();
    int verificacoes = 0;
    bool valeram = true;
    bool esgotado = false;
    // emCurso starts at the process count so the body runs at least once; it is recomputed after
    // each pause.
    for (int emCurso = opcoes.processos; emCurso > 0;) {
        try {
            ++verificacoes;
            // Once a check fails, no more checks run while the race goes on; the final check after
            // the children finish still runs.
            if (valeram && !InvariantesValem(monitor.conexao(), QStringLiteral("durante a corrida")))
                valeram = false;
        } catch (const Erro &erro) {
            // The monitor's own read may lose a lock wait like anyone's.
            Imprimir(QStringLiteral("monitor: ") + EmUmaLinha(erro.mensagem()));
        }
        QThread::msleep(30);
        emCurso = 0;
        for (TEstacaoEmCorrida &estacao : estacoes) {
            if (!estacao.terminou)
                estacao.terminou = estacao.processo->waitForFinished(1);
            emCurso += estacao.terminou ? 0 : 1;
        }
        // tempoMaximo is in seconds; past it, every child is killed and given up to 5 s to end,
        // and the run counts as failed.
        if (emCurso > 0 && relogio.elapsed() > qint64(opcoes.tempoMaximo) * 1000) {
            esgotado = true;
            for (TEstacaoEmCorrida &estacao : estacoes)
                estacao.processo->kill();
            for (TEstacaoEmCorrida &estacao : estacoes)
                estacao.processo->waitForFinished(5000);
            break;
        }
    }

    bool saudaveis = !esgotado;
    TContagem total;
    for (int i = 0; i < opcoes.processos; ++i) {
        const QProcess &processo = *estacoes[i].processo;
        // A child that crashed, was killed or returned nonzero makes the run fail.
        if (processo.exitStatus() != QProcess::NormalExit || processo.exitCode() != 0) {
            saudaveis = false;
            Imprimir(QStringLiteral("estação %1 terminou mal (código %2); saída em %3.saida")
                         .arg(i + 1)
                         .arg(processo.exitCode())
                         .arg(Diario(opcoes, i)));
        }
        QFile contagem(ArquivoContagem(opcoes, i));
        // A child that never wrote its count file adds nothing to the total.
        if (contagem.open(QIODevice::ReadOnly))
            total.somar(QString::fromUtf8(contagem.readAll()));
    }
    const bool valemNoFim = InvariantesValem(monitor.conexao(), QStringLiteral("no fim da corrida"));

    Imprimir(total.relatorio());
    Imprimir(QStringLiteral("verificações das invariantes durante a corrida: %1; duração: %2 s")
                 .arg(verificacoes)
                 .arg(relogio.elapsed() / 1000.0, 0, 'f', 1));
    if (esgotado)
        Imprimir(QStringLiteral("TEMPO ESGOTADO: %1 s").arg(opcoes.tempoMaximo));
    // Success needs every child healthy, no broken invariant during or after the race, and no raw
    // database message or non-refusal failure in any child's counts.
    const bool sucesso = saudaveis && valeram && valemNoFim && total.brutas.isEmpty() && total.falhas.isEmpty();
    if (!sucesso)
        MostrarDiarios(diarios);
    Imprimir(sucesso ? QStringLiteral("corrida: tudo certo") : QStringLiteral("corrida: FALHOU"));
    return sucesso ? 0 : 1;
}

int EstacaoDaCorrida(const TOpcoes &opcoes)
{
    TSessaoPrograma sessao(opcoes.pasta);
    TDiario diario(Diario(opcoes, opcoes.indice), Cenario::NomeEstacao(opcoes.indice), opcoes.semente);
    TContagem contagem;
    // The operator receives the seed already offset by this station's index, so each station draws
    // a different sequence.
    TOperador operador(sessao.conexao(), opcoes.indice, opcoes.processos, opcoes.semente, diario, contagem);
    for (int i = 0; i < opcoes.operacoes; ++i)
        operador.passo();
    QFile arquivo(ArquivoContagem(opcoes, opcoes.indice));
    // The counts are written only after the last operation; a file that cannot be written throws
    // instead of leaving the monitor nothing to add.
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate) || arquivo.write(contagem.serializar().toUtf8()) < 0)
        throw Erro(QStringLiteral("Não foi possível gravar ") + arquivo.fileName());
    return 0;
}
