#pragma once

#include <QString>
#include <QStringList>

class QProcess;
class TConexao;

// The command line of the reliability runs (see main.cpp for its help).
struct TOpcoes
{
    QString modo;
    QString servidor;                            // data-link file of the server; SQLite when empty
    QString diarios = QStringLiteral("diarios"); // folder of the processes' operation logs
    int processos = 4;                           // corrida: workstations racing
    int operacoes = 200;                         // per workstation (corrida), calls per text (hostil), queda
    int vezes = 20;                              // abate: steps killed
    int tempoMaximo = 600;                       // seconds, the guard of every mode
    quint32 semente = 0;                         // 0: drawn, and printed

    // corrida: a box of the pool is left occupied without a volume, to show
    // what a broken invariant looks like.
    bool plantarFalha = false;

    // The child processes' own options.
    QString pasta;     // program folder of the run's database
    int indice = 0;    // the child's workstation
    QString passo;     // abate: "fechar" or "finalizar"
    qint64 volume = 0; // abate: the volume to close

    // queda: commands that stop and start the server (PostgreSQL); without
    // them the session's server processes are terminated instead.
    QString pararServidor;
    QString iniciarServidor;
};

int Corrida(const TOpcoes &opcoes);
int EstacaoDaCorrida(const TOpcoes &opcoes);
int Abate(const TOpcoes &opcoes);
int PassoParaAbater(const TOpcoes &opcoes);
int Hostil(const TOpcoes &opcoes);
int Queda(const TOpcoes &opcoes);

// Shared by the modes.
namespace Confiabilidade {

// The invariants now: true when all hold; otherwise prints each broken one
// with its rows, under the title.
bool InvariantesValem(TConexao &conexao, const QString &titulo);
// A child process of this program with the given mode and options.
QStringList ArgumentosFilho(const TOpcoes &opcoes, const QString &modo);
// Prints "where the logs are" for a failure.
void MostrarDiarios(const QStringList &caminhos);
// The seed of this run: the one given, or a drawn one.
quint32 Semente(const TOpcoes &opcoes);
void Imprimir(const QString &texto);

} // namespace Confiabilidade
