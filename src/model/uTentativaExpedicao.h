#pragma once

#include <QString>
#include <functional>

class TConexao;

// Moving units into the expedition collides with other workstations moving
// the same lots. A unit of work that owns its transaction is tried up to 3
// times, 1000 ms apart, while the database reports a conflict (deadlock,
// lock time-out); the last conflict is raised as "Servidor ocupado!...".
// Inside a caller's transaction it runs once and a conflict goes to the
// caller, whose transaction the server has already rolled back.
class TTentativaExpedicao
{
public:
    static constexpr int Tentativas = 3;
    static constexpr int PausaMs = 1000;

    // Runs trabalho (which opens its own TTransacao); classe prefixes the
    // busy message.
    static void Executar(TConexao &conexao, const QString &classe, const std::function<void()> &trabalho);

    // For tests: called at the start of every attempt with its number (a
    // test throws a conflict from it), and the pause between attempts.
    static std::function<void(int tentativa)> &AntesDaTentativa();
    static std::function<void(int ms)> &Pausa();
};
