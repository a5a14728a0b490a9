// The reliability runs: workstations racing as separate processes, steps
// killed half-way, hostile input, a lost server -- with the database's
// invariants checked during and after. Not a test of its own: each mode
// exits with 0 when everything held and 1 otherwise, and prints why.

#include "uErro.h"
#include "uModos.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

namespace {

// Printed when no argument is given, and appended to the unknown-option and unknown-mode errors.
// main also dispatches "estacao" and "passo", which are not listed here; "passo" is the mode the
// abate mode starts in its child processes.
const QString Ajuda =
    QStringLiteral("Uso: kestra-confiabilidade MODO [opções]\n"
                   "\n"
                   "Modos:\n"
                   "  corrida    estações em processos próprios conferindo, fechando volumes e finalizando\n"
                   "             rodadas ao mesmo tempo; um monitor verifica as invariantes durante e no fim\n"
                   "  abate      inicia um passo (fechar volume, finalizar rodada) num processo e o mata\n"
                   "             (kill -9) num momento sorteado; o passo fica inteiro ou ausente\n"
                   "  hostil     textos e quantidades hostis em cada entrada das entidades: nenhuma\n"
                   "             mensagem crua do banco, nenhuma linha alterada por uma chamada recusada\n"
                   "  queda      operações enquanto o servidor cai (PostgreSQL): mensagens e recuperação\n"
                   "\n"
                   "Opções:\n"
                   "  --servidor ARQ     arquivo de conexão (.udl) do servidor onde a corrida cria um banco\n"
                   "                     próprio (removido no fim); sem ele, SQLite\n"
                   "  --diarios PASTA    onde ficam os diários de operações de cada processo (diarios)\n"
                   "  --processos N      estações na corrida (4)\n"
                   "  --operacoes N      operações por estação (corrida, queda) ou chamadas por texto (200)\n"
                   "  --vezes N          passos abatidos (20)\n"
                   "  --tempo-maximo S   limite de tempo de cada modo, em segundos (600)\n"
                   "  --semente N        semente dos sorteios (sorteada e impressa quando falta)\n"
                   "  --plantar-falha    corrida: uma caixa fica ocupada sem volume (mostra como uma\n"
                   "                     invariante quebrada é relatada)\n"
                   "  --parar-servidor CMD, --iniciar-servidor CMD\n"
                   "                     queda: comandos que param e iniciam o servidor; sem eles, os\n"
                   "                     processos do servidor que atendem a sessão são encerrados\n");

// Reads the value after the option at i and advances i onto it. Negative and non-numeric values
// are refused, so "--vezes -3" raises, while "--vezes 0" is accepted.
int Numero(const QStringList &argumentos, int &i)
{
    bool ok = false;
    // When the option is the last argument, ok stays false and the call raises instead of reading
    // past the end.
    const int valor = i + 1 < argumentos.size() ? argumentos.at(++i).toInt(&ok) : 0;
    if (!ok || valor < 0)
        throw Erro(QStringLiteral("Número inválido depois de ") + argumentos.at(i - 1));
    return valor;
}

// Like Numero, but takes any text. i is advanced onto the value, so the loop then continues after
// it.
QString Texto(const QStringList &argumentos, int &i)
{
    if (i + 1 >= argumentos.size())
        throw Erro(QStringLiteral("Falta o valor de ") + argumentos.at(i));
    return argumentos.at(++i);
}

// The first argument is the mode and the rest are options in any order; a repeated option keeps
// its last value, and options that are not given keep TOpcoes' defaults. --pasta, --indice,
// --passo and --volume carry what a child process is told.
TOpcoes LerOpcoes(const QStringList &argumentos)
{
    // No arguments at all: the help text itself becomes the error.
    if (argumentos.isEmpty())
        throw Erro(Ajuda);
    TOpcoes opcoes;
    opcoes.modo = argumentos.first();
    // --processos is raised to at least 1. --semente goes through toULong, so a non-number gives
    // seed 0 silently.
    for (int i = 1; i < argumentos.size(); ++i) {
        const QString &nome = argumentos.at(i);
        // Server and journal paths are resolved against the current directory at the moment of
        // parsing.
        if (nome == u"--servidor")
            opcoes.servidor = QDir().absoluteFilePath(Texto(argumentos, i));
        else if (nome == u"--diarios")
            opcoes.diarios = QDir().absoluteFilePath(Texto(argumentos, i));
        else if (nome == u"--processos")
            opcoes.processos = qMax(1, Numero(argumentos, i));
        else if (nome == u"--operacoes")
            opcoes.operacoes = Numero(argumentos, i);
        else if (nome == u"--vezes")
            opcoes.vezes = Numero(argumentos, i);
        else if (nome == u"--tempo-maximo")
            opcoes.tempoMaximo = Numero(argumentos, i);
        else if (nome == u"--semente")
            opcoes.semente = quint32(Texto(argumentos, i).toULong());
        else if (nome == u"--pasta")
            opcoes.pasta = Texto(argumentos, i);
        else if (nome == u"--indice")
            opcoes.indice = Numero(argumentos, i);
        else if (nome == u"--passo")
            opcoes.passo = Texto(argumentos, i);
        else if (nome == u"--volume")
            opcoes.volume = Texto(argumentos, i).toLongLong();
        else if (nome == u"--plantar-falha")
            opcoes.plantarFalha = true;
        else if (nome == u"--parar-servidor")
            opcoes.pararServidor = Texto(argumentos, i);
        else if (nome == u"--iniciar-servidor")
            opcoes.iniciarServidor = Texto(argumentos, i);
        else
            throw Erro(QStringLiteral("Opção desconhecida: %1\n\n%2").arg(nome, Ajuda));
    }
    return opcoes;
}

} // namespace

int main(int argc, char *argv[])
{
    // The application object supplies arguments() and applicationFilePath, which the modes use to
    // start copies of this program.
    QCoreApplication aplicacao(argc, argv);
    try {
        // mid(1) drops the program's own path, leaving the mode first.
        const TOpcoes opcoes = LerOpcoes(aplicacao.arguments().mid(1));
        // The journal folder is created before any mode runs, including in child processes.
        QDir().mkpath(opcoes.diarios);
        if (opcoes.modo == u"corrida")
            return Corrida(opcoes);
        if (opcoes.modo == u"estacao")
            return EstacaoDaCorrida(opcoes);
        if (opcoes.modo == u"abate")
            return Abate(opcoes);
        if (opcoes.modo == u"passo")
            return PassoParaAbater(opcoes);
        if (opcoes.modo == u"hostil")
            return Hostil(opcoes);
        if (opcoes.modo == u"queda")
            return Queda(opcoes);
        // Reached only when no mode name matched; the help text follows the error.
        throw Erro(QStringLiteral("Modo desconhecido: %1\n\n%2").arg(opcoes.modo, Ajuda));
    } catch (const Erro &erro) {
        Confiabilidade::Imprimir(erro.mensagem());
        // Exit code 2 marks an Erro that ended the run, whether in the arguments or escaping a
        // mode. That keeps it distinct from 1, where invariants were checked and broke.
        return 2;
    }
}
