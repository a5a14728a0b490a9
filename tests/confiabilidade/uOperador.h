#pragma once

#include "uTEstacao.h"
#include "uTHistorico.h"

#include <QList>
#include <QRandomGenerator>
#include <QString>
#include <functional>

class TConexao;
class TContagem;
class TDiario;

// The floor's workstation (its code and computer name).
TEstacao Estacao(int indiceEstacao);

// The history of the floor's workstation, as its conference window fills
// it (demo user 1).
THistorico HistoricoDaEstacao(int indiceEstacao);

// An operator at one workstation of the floor, on this process's session:
// each step is one of the things operators do, chosen at random with the
// process's seed, run through the program's own operations and with the
// checks that the conference window makes before calling them.
class TOperador
{
public:
    // The workstation indiceEstacao of the floor's estacoes, which share the
    // floor's box pool.
    TOperador(TConexao &conexao, int indiceEstacao, int estacoes, quint32 semente, TDiario &diario,
              TContagem &contagem);

    void passo();

    // The steps themselves; each one logs and counts its outcome.
    void escanearEConferir();
    void fecharVolume();
    void finalizarRodada();
    void receberEstoque();
    void segregarEstoque();
    void movimentarEstoque();
    void entregarVolume();
    void chegarPedidos();
    // The next thing the floor's first load not yet delivered needs: a
    // volume scanned (any of its volumes, as operators at several docks
    // scan what is in front of them), the conference or the loading closed
    // once every volume was read, the truck sent or the delivery registered.
    void trabalharCarga();

    // One more unit conferred into the first open volume of the round that
    // still misses a product with stock, for a step that needs something to
    // close; false when none could be.
    bool conferirAlgo();
    // An open volume of the round that holds conferred units, with a box of
    // the pool linked to it, as the box dialog does before the close itself;
    // 0 when the round is empty, the window's refusal when nothing in it
    // was conferred.
    qint64 prepararFechamento();
    THistorico &historico() { return m_historico; }

private:
    // Runs the step: "ok" and what it returned, or the refusal's message.
    void tentar(const QString &operacao, const std::function<QString()> &acao);
    int rodadaAtual();

    TConexao &m_conexao;
    int m_indiceEstacao;
    QList<qint64> m_caixas;
    QRandomGenerator m_sorteio;
    TDiario &m_diario;
    TContagem &m_contagem;
    THistorico m_historico;
};
