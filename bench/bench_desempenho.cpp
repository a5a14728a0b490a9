// Times every operation an operator waits for on a warehouse-sized database,
// each beside its floor: the same statements run straight through Qt SQL.
//
//   bench_desempenho [escala] [repetições]
//
// escala: the warehouse's size against the full one (1 = 1,000,000 volumes;
// 0.1 for a quick run); repetições: samples of the short operations (default
// 1000). Always on SQLite; also on PostgreSQL when KESTRA_BENCH_PG_UDL names
// a data-link file of a server where databases may be created (a database of
// its own is created there and dropped at the end); KESTRA_BENCH_SEM_SQLITE=1
// leaves SQLite out.
//
// For each operation it prints median, p95 and maximum of the program's own
// code path as the operator meets it (first run, committing), the floor's
// median, the ratio and the statements the operation sent. The ratio compares
// the program's path run a second time with the floor run a second time, so
// that both meet the same caches; a writing operation's two runs are made
// inside a transaction that is rolled back, and the floor runs the statements
// the first of them sent, also rolled back.

#include "TesteApoio.h"
#include "uAplicacao.h"
#include "uArmazemSintetico.h"
#include "uConexao.h"
#include "uDmPrincipal.h"
#include "uErro.h"
#include "uFrmRelatorioSaida.h"
#include "uFrmRelatorioSaidaVolume.h"
#include "uFrmSaidaConferirZurazEdidivu.h"
#include "uFuncoes.h"
#include "uLoggerSingleton.h"
#include "uModeloPacote.h"
#include "uModulosDados.h"
#include "uPisoSql.h"
#include "uTCaixa.h"
#include "uTCaixaTipo.h"
#include "uTConferencia.h"
#include "uTEstacao.h"
#include "uTEtiquetaCaixaFracionada.h"
#include "uTImpressora.h"
#include "uTParametro.h"
#include "uTProduto.h"
#include "uTSaidaVolume.h"
#include "uTUsuario.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <algorithm>
#include <functional>
#include <malloc.h>
#include <optional>
#include <vector>

namespace {

// Every line of the report goes through one stream on standard output, created on first use and
// shared by all callers.
QTextStream &saida()
{
    static QTextStream fluxo(stdout);
    return fluxo;
}

void escrever(const QString &texto)
{
    // Flushing after each line lets a long run show its progress as each operation finishes, not
    // only at exit.
    saida() << texto << u'\n';
    saida().flush();
}

TdmPrincipal &principal()
{
    // The main data module is looked up on each call, so it must already have been created by the
    // database session before any measurement asks for it.
    return dm<TdmPrincipal>();
}

TConexao &conexao()
{
    return principal().cntPrincipal();
}

// Times one call of the step and returns milliseconds as a double, so that 2,500,000 ns comes back
// as 2.5.
double cronometrar(const std::function<void()> &passo)
{
    QElapsedTimer relogio;
    relogio.start();
    passo();
    return double(relogio.nsecsElapsed()) / 1e6;
}

// Takes the samples by value, so sorting them never reorders the caller's vector. Returns 0 for no
// samples.
double quantil(std::vector<double> valores, double q)
{
    if (valores.empty())
        return 0;
    std::sort(valores.begin(), valores.end());
    // Nearest-rank index with rounding: for 1000 samples and q = 0.95 the index is 0.95 × 999 +
    // 0.5 = 949.55, truncated to 949. q = 1 gives the maximum and q = 0.5 the median.
    return valores[size_t(q * double(valores.size() - 1) + 0.5)];
}

// Resident memory of this process, in MB, once the heap freed by what ran
// before (another engine's run, the load) has been given back to the system.
double memoriaResidente()
{
    // glibc's malloc_trim(0) hands free heap pages back to the system, so VmRSS counts live memory
    // rather than what earlier work released.
    malloc_trim(0);
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // The line reads like "VmRSS:   102400 kB". mid(6) drops the label, the first field is the
    // size in kB, and dividing by 1024 gives MB (here 100.0). When the file cannot be read or the
    // line is missing, the result is 0.
    for (const QByteArray &linha : status.readAll().split('\n')) {
        if (linha.startsWith("VmRSS:"))
            return linha.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

// What an operation must reach: its median or p95 at most `limite` ms, and,
// where given, its ratio to the floor at most `razao`.
struct TMeta
{
    // Selects which statistic of the committing runs is compared with limite. The ratio always
    // uses medians.
    enum class Estatistica { Mediana, P95 };
    Estatistica estatistica = Estatistica::P95;
    double limite = 0; // 0: none
    double razao = 0;  // 0: none
};

// One measured operation. Each vector gets one entry per recorded sample, so their sizes match
// when filled by medir. Warm-up samples never reach them.
struct TMedida
{
    TMedida(QString n, TMeta m) : nome(std::move(n)), meta(m) {}

    QString nome;
    TMeta meta;
    std::vector<double> ms;     // the program's path, as it runs (committing)
    std::vector<double> ensaio; // writing operations: the same, rolled back
    std::vector<double> piso;
    std::vector<double> comandos;

    // The ratio divides the median of the second, rolled-back or repeated run by the floor's
    // median, so both sides meet warm caches. The committing first runs are used only when no such
    // run was recorded. With no floor, or a zero floor median, the result is 0.
    double razao() const
    {
        const double p = quantil(piso, 0.5);
        return p > 0 ? quantil(ensaio.empty() ? ms : ensaio, 0.5) / p : 0;
    }
};

void cabecalho()
{
    // Column widths here must match those in relatar. A negative width left-aligns the operation's
    // name.
    escrever(QStringLiteral("  %1 %2 %3 %4 %5 %6 %7  %8")
                 .arg(QStringLiteral("operação"), -52)
                 .arg(QStringLiteral("mediana"), 9)
                 .arg(QStringLiteral("p95"), 9)
                 .arg(QStringLiteral("máx"), 9)
                 .arg(QStringLiteral("piso"), 9)
                 .arg(QStringLiteral("razão"), 6)
                 .arg(QStringLiteral("cmds"), 5)
                 .arg(QStringLiteral("meta")));
}

// The limit is checked against the committing first runs (ms), while the ratio uses razao(). Both
// must hold for "atende". When the goal sets neither, no verdict is printed.
void relatar(const TMedida &m)
{
    QString meta;
    bool atende = true;
    if (m.meta.limite > 0) {
        const bool p95 = m.meta.estatistica == TMeta::Estatistica::P95;
        const double valor = quantil(m.ms, p95 ? 0.95 : 0.5);
        meta = QStringLiteral("%1 ≤ %2 ms")
                   .arg(p95 ? QStringLiteral("p95") : QStringLiteral("mediana"))
                   .arg(m.meta.limite);
        atende = valor <= m.meta.limite;
    }
    if (m.meta.razao > 0) {
        meta += QStringLiteral(", ≤ %1× piso").arg(m.meta.razao);
        atende = atende && m.razao() <= m.meta.razao;
    }
    if (!meta.isEmpty())
        meta += atende ? QStringLiteral(": atende") : QStringLiteral(": NÃO ATENDE");
    // Three decimals below 10 ms and one above, so 4.2 prints as "4.200" and 42 as "42.0".
    const auto ms = [](double v) { return QString::number(v, 'f', v < 10 ? 3 : 1); };
    // Operations without floor samples or without statement counts, such as the export, show "-"
    // in those columns and get no ratio.
    escrever(QStringLiteral("  %1 %2 %3 %4 %5 %6 %7  %8")
                 .arg(m.nome, -52)
                 .arg(ms(quantil(m.ms, 0.5)), 9)
                 .arg(ms(quantil(m.ms, 0.95)), 9)
                 .arg(ms(quantil(m.ms, 1)), 9)
                 .arg(m.piso.empty() ? QStringLiteral("-") : ms(quantil(m.piso, 0.5)), 9)
                 .arg(m.piso.empty() ? QStringLiteral("-") : QString::number(m.razao(), 'f', 2), 6)
                 .arg(m.comandos.empty() ? QStringLiteral("-") : QString::number(quantil(m.comandos, 0.5)), 5)
                 .arg(meta));
}

// The run of one engine: the database, the warehouse, the floor's session.
class TBancada
{
public:
    // The generator's seed is fixed, so repeated runs on the same warehouse draw the same samples.
    // The floor replays statements through the session's own link and folder, and user 1 is
    // fetched once for all windows and histories.
    TBancada(const TArmazemSintetico &armazem, int repeticoes, TSessaoBanco &sessao)
        : m_armazem(armazem), m_repeticoes(repeticoes), m_sessao(sessao), m_sorteio(20261213)
    {
        m_piso = std::make_unique<TPisoSql>(sessao.banco().link(), sessao.banco().pasta());
        m_usuario = TUsuario::PegarUsuario(1);
    }

    // preparar(k) does the untimed setup of sample k and returns the timed step.
    using TPreparo = std::function<std::function<void()>(int k)>;
    // Runs aquecimento + vezes samples and records only the last vezes. preparar(k) is called
    // outside any timing for each sample. For a writing operation the same step then runs three
    // times on that prepared state: twice inside rolled-back transactions, then once committing.
    // The operation must therefore leave its data unchanged after a rollback.
    void medir(const QString &nome, TMeta meta, int vezes, int aquecimento, bool escreve, const TPreparo &preparar)
    {
        TMedida m(nome, meta);
        for (int k = 0; k < aquecimento + vezes; ++k) {
            const std::function<void()> passo = preparar(k);
            // Fresh for each sample, so the floor replays only the statements of this sample's
            // recorded run.
            TComandosEnviados enviados;
            // The ratio compares the program's path and the floor with the
            // same caches: each runs the statements once unmeasured, then
            // once measured. The operation's own figures are its first run.
            double ensaio = 0, piso = 0, tempo = 0;
            quint64 comandos = 0;
            const auto rodar = [&] {
                // The statement count comes from the connection's running counter, so it includes
                // every statement the step sends, whether or not it is recorded.
                const quint64 antes = conexao().comandosEnviados();
                tempo = cronometrar(passo);
                comandos = conexao().comandosEnviados() - antes;
            };
            // The first rolled-back run records the statements and warms caches without being
            // timed. The second is the timed "ensaio". The floor then replays the recorded
            // statements, rolled back (true). Only then does the committing run produce the
            // operator's figure, so its data is still unchanged when the earlier runs happen.
            if (escreve) {
                ensaioDesfeito(passo, &enviados);
                ensaio = ensaioDesfeito(passo, nullptr);
                piso = m_piso->Executar(enviados, true);
                rodar();
            } else {
                {
                    TGravacaoComandos gravacao(conexao(), enviados);
                    rodar();
                }
                ensaio = cronometrar(passo);
                piso = m_piso->Executar(enviados, false);
            }
            if (k < aquecimento)
                continue;
            // Only the first recorded sample is listed, once per operation.
            if (k == aquecimento && qgetenv("KESTRA_BENCH_COMANDOS") == "1")
                listarComandos(enviados);
            m.ms.push_back(tempo);
            m.comandos.push_back(double(comandos));
            m.ensaio.push_back(ensaio);
            m.piso.push_back(piso);
        }
        relatar(m);
    }

    // KESTRA_BENCH_COMANDOS=1: the statements of an operation's first sample,
    // each text once with the number of times it was sent, in order of first use.
    static void listarComandos(const TComandosEnviados &enviados)
    {
        QStringList ordem;
        QHash<QString, int> vezes;
        for (const TComandoEnviado &comando : enviados) {
            // simplified() collapses whitespace, so the same statement laid out differently counts
            // as one text. operator[] inserts 0 on first sight, and the post-increment marks the
            // text's first appearance.
            const QString texto = comando.texto.simplified();
            if (vezes[texto]++ == 0)
                ordem << texto;
        }
        for (const QString &texto : ordem)
            escrever(QStringLiteral("      %1× %2").arg(vezes[texto], 5).arg(texto.left(150)));
    }

    // The step inside a transaction that is rolled back; records its statements.
    double ensaioDesfeito(const std::function<void()> &passo, TComandosEnviados *enviados)
    {
        // The transaction starts before recording begins and recording stops before the rollback,
        // so neither BEGIN nor ROLLBACK lands among the statements the floor replays.
        conexao().iniciarTransacao();
        std::optional<TGravacaoComandos> gravacao;
        if (enviados)
            gravacao.emplace(conexao(), *enviados);
        const double tempo = cronometrar(passo);
        gravacao.reset();
        conexao().desfazerTransacao();
        return tempo;
    }

    void executar()
    {
        cabecalho();
        // Member-function pointers keep a fixed order of operations. The short names are what
        // KESTRA_BENCH_SO matches against, and a name that matches no entry simply runs nothing.
        const std::pair<const char *, void (TBancada::*)()> operacoes[] = {
            {"leitura", &TBancada::medirLeitura},         {"janela", &TBancada::medirJanela},
            {"conferencia", &TBancada::medirConferencia}, {"fechamento", &TBancada::medirFechamento},
            {"finalizacao", &TBancada::medirFinalizacao}, {"relatorios", &TBancada::medirRelatorios},
            {"etiquetas", &TBancada::medirEtiquetas},     {"exportacao", &TBancada::medirExportacao},
        };
        // KESTRA_BENCH_SO=finalizacao,fechamento runs only those.
        const QStringList escolhidas =
            QString::fromLocal8Bit(qgetenv("KESTRA_BENCH_SO")).split(u',', Qt::SkipEmptyParts);
        for (const auto &[nome, medirOperacao] : operacoes) {
            if (escolhidas.isEmpty() || escolhidas.contains(QLatin1StringView(nome)))
                (this->*medirOperacao)();
        }
    }

private:
    // A test history for user 1 at station "EST-1" with the given function number.
    THistorico historico(int funcao) const { return historicoDeTeste({1, funcao, QStringLiteral("EST-1")}); }

    TContextoLogin contexto(const QString &computador)
    {
        TContextoLogin c;
        // The context borrows the user held in m_usuario, so windows built from it must not
        // outlive the bench.
        c.usuario = m_usuario.get();
        c.nomeComputador = computador;
        c.pasta = m_sessao.banco().pasta();
        return c;
    }

    // Uniform in [0, limite), drawn from the bench's seeded generator.
    int sortear(int limite) { return int(m_sorteio.bounded(limite)); }

    // A random order of the workstation's round that wants pool product p.
    int pedidoQueQuer(int p)
    {
        // Redraws until it finds an order that wants p, so it never returns when no order of the
        // round wants p.
        for (;;) {
            const int j = sortear(TArmazemSintetico::OrdensPorRodada);
            if (TArmazemSintetico::PedidoQuer(j, p))
                return j;
        }
    }

    // ---- scan: product by barcode and its open volumes at the workstation
    void medirLeitura()
    {
        // These counters are bumped by every run of the step, warm-ups and repeats included. Both
        // grow together, so their quotient is still the average list length per scan.
        qint64 listados = 0;
        int vezes = 0;
        // Goal: p95 ≤ 5 ms and the ratio ≤ 1.5, with a tenth of the samples as warm-up (100 for
        // the default 1000).
        medir(
            QStringLiteral("leitura → lista (produto + ListarSaidas)"), {TMeta::Estatistica::P95, 5, 1.5}, m_repeticoes,
            m_repeticoes / 10, false, [&](int) {
                const int estacao = sortear(m_armazem.Estacoes());
                const int p = sortear(TArmazemSintetico::ProdutosPorEstacao);
                // sortear(2) picks either of the product's two barcodes, so both lookup paths are
                // sampled.
                const QString lido = TArmazemSintetico::Barras(m_armazem.ProdutoDoConjunto(estacao, p), sortear(2));
                return [&, estacao, p, lido] {
                    const std::unique_ptr<TProduto> produto = TProduto::PegarProdutoConferencia(lido);
                    const TPacoteDados lista = produto->ListarSaidas(m_armazem.CodigoEstacao(estacao));
                    // A wrong list size throws Erro, which aborts this engine's run and the
                    // program through main's handler rather than skewing the figures.
                    if (lista.quantidadeLinhas() != TArmazemSintetico::PedidosQueQuerem(p))
                        throw Erro(
                            QStringLiteral("Lista errada para %1: %2 pedidos").arg(lido).arg(lista.quantidadeLinhas()));
                    listados += lista.quantidadeLinhas();
                    ++vezes;
                };
            });
        escrever(QStringLiteral("    (%1 pedidos listados por leitura, em média)")
                     .arg(double(listados) / std::max(1, vezes), 0, 'f', 1));
    }

    // ---- the conference window, offscreen
    std::unique_ptr<TfrmSaidaConferirZurazEdidivu> abrirJanela(int estacao)
    {
        // A fixed address is set before ValidarEstacao so the window validates the workstation
        // named in the context.
        auto janela = CriarJanela<TfrmSaidaConferirZurazEdidivu>(contexto(m_armazem.NomeEstacao(estacao)));
        janela->DefinirEnderecoIP(QStringLiteral("10.0.0.99"));
        janela->ValidarEstacao();
        janela->show();
        // Waiting for exposure makes sure the later key clicks and triggers reach a window that is
        // really shown.
        if (!QTest::qWaitForWindowExposed(janela.get()))
            throw Erro(QStringLiteral("Janela de conferência não exibida"));
        return janela;
    }

    void verificarSemMensagens(int antes)
    {
        // Any new interaction recorded by the test prompt means the window showed a message, so
        // the action is treated as failed and its text is reported.
        if (m_prompt->interacoes.size() != antes)
            throw Erro(QStringLiteral("A janela mostrou: ") + m_prompt->interacoes.constLast().texto);
    }

    void escanear(TfrmSaidaConferirZurazEdidivu &janela, const QString &codigo)
    {
        const int antes = int(m_prompt->interacoes.size());
        // Focus, text and Return reproduce an operator's scan through the line edit's own key
        // handling.
        janela.edtCodigoProduto->setFocus();
        janela.edtCodigoProduto->setText(codigo);
        QTest::keyClick(janela.edtCodigoProduto, Qt::Key_Return);
        verificarSemMensagens(antes);
    }

    static void irParaLinha(QTableView *grade, int linha)
    {
        QAbstractItemModel *modelo = grade->model();
        int coluna = 0;
        // Stops at the first visible column, or at the last column when all before it are hidden,
        // so the current index lands on a cell the grid can show.
        while (coluna < modelo->columnCount() - 1 && grade->isColumnHidden(coluna))
            ++coluna;
        grade->setCurrentIndex(modelo->index(linha, coluna));
    }

    // F3 with one package on the row.
    void informarQuantidade(TfrmSaidaConferirZurazEdidivu &janela, int linha)
    {
        const int antes = int(m_prompt->interacoes.size());
        irParaLinha(janela.dbgSeparacao, linha);
        // The answer "1" is queued before the action so the quantity prompt is answered without
        // blocking. That prompt counts as exactly one interaction, and any more means a message
        // followed.
        m_prompt->responderEntrada(QStringLiteral("1"));
        janela.actInformarQuantidade->trigger();
        if (m_prompt->interacoes.size() != antes + 1)
            throw Erro(QStringLiteral("A janela mostrou: ") + m_prompt->interacoes.constLast().texto);
    }

    quint64 comandosDe(const std::function<void()> &passo)
    {
        // Counts the statements a step sends without timing or recording them.
        const quint64 antes = conexao().comandosEnviados();
        passo();
        return conexao().comandosEnviados() - antes;
    }

    void medirJanela()
    {
        // Statements per action at a round of 3 orders and of 50.
        for (const int estacao : {m_armazem.EstacaoPequena(), 0}) {
            auto janela = abrirJanela(estacao);
            const int p = 3; // wanted by 8 of the 50 orders, and by the 3
            const quint64 primeira = comandosDe(
                [&] { escanear(*janela, TArmazemSintetico::Barras(m_armazem.ProdutoDoConjunto(0, p), false)); });
            // The number of orders comes from the list after the first scan. The second scan, of
            // product p + 36, shows what a further scan costs once the window is warm.
            const int pedidos = janela->cdsSaidas->QuantidadeLinhas();
            const quint64 outra = comandosDe(
                [&] { escanear(*janela, TArmazemSintetico::Barras(m_armazem.ProdutoDoConjunto(0, p + 36), false)); });
            const int linhas = janela->cdsSeparacao->QuantidadeLinhas();
            const quint64 f3 = comandosDe([&] { informarQuantidade(*janela, 0); });
            escrever(QStringLiteral(
                         "    rodada de %1 pedidos (%2 na lista): comandos da 1ª leitura %3, de outra leitura %4, "
                         "do F3 %5")
                         .arg(pedidos)
                         .arg(linhas)
                         .arg(primeira)
                         .arg(outra)
                         .arg(f3));
        }

        // A fresh window at workstation 0 for the long run. Its resident memory just after opening
        // is the baseline.
        auto janela = abrirJanela(0);
        const double aoAbrir = memoriaResidente();
        TMedida grades(QStringLiteral("leitura → grades preenchidas (janela)"), {TMeta::Estatistica::P95, 30, 0});
        double aos1000 = 0;
        const int leituras = 5000;
        for (int s = 0; s < leituras; ++s) {
            const int p = s % TArmazemSintetico::ProdutosPorEstacao;
            // Cycles through the workstation's products and alternates between the two barcodes,
            // so 5,000 scans repeat each product many times.
            const QString lido = TArmazemSintetico::Barras(m_armazem.ProdutoDoConjunto(0, p), s % 2 == 1);
            TComandosEnviados enviados;
            const quint64 antes = conexao().comandosEnviados();
            double tempo = 0;
            {
                TGravacaoComandos gravacao(conexao(), enviados);
                tempo = cronometrar([&] { escanear(*janela, lido); });
            }
            if (janela->cdsSeparacao->QuantidadeLinhas() != TArmazemSintetico::PedidosQueQuerem(p))
                throw Erro(QStringLiteral("Grade errada para ") + lido);
            // Scans 0–9 are warm-up and the next m_repeticoes are recorded. Each recorded scan is
            // repeated untimed-for-ms as "ensaio", and its recorded statements go to the floor.
            // With more than 4,990 repetitions, fewer samples are recorded.
            if (s >= 10 && s < 10 + m_repeticoes) {
                grades.ms.push_back(tempo);
                grades.comandos.push_back(double(conexao().comandosEnviados() - antes));
                grades.ensaio.push_back(cronometrar([&] { escanear(*janela, lido); }));
                grades.piso.push_back(m_piso->Executar(enviados, false));
            }
            // Memory is read after the 1,000th scan and again after the 5,000th, so growth between
            // them shows whether the window keeps accumulating data.
            if (s + 1 == 1000)
                aos1000 = memoriaResidente();
        }
        relatar(grades);
        const double aos5000 = memoriaResidente();
        escrever(
            QStringLiteral("    memória residente: %1 MB com a janela aberta, %2 MB após 1.000 leituras, %3 MB após "
                           "5.000 (meta ≤ 100 MB, sem crescer de 1.000 a 5.000: %4)")
                .arg(aoAbrir, 0, 'f', 1)
                .arg(aos1000, 0, 'f', 1)
                .arg(aos5000, 0, 'f', 1)
                .arg(aos5000 <= 100 && aos5000 - aos1000 < 2 ? QStringLiteral("atende")
                                                             : QStringLiteral("NÃO ATENDE")));

        // F3 on a row of the product's list.
        medir(QStringLiteral("F3: quantidade informada (janela)"), {}, m_repeticoes / 5, 5, true, [&](int k) {
            // The scan that fills the grid is part of the untimed setup. Only the F3 on row k
            // modulo the list size is timed. The closure refers to the window that medirJanela
            // keeps alive until medir returns.
            const int p = k % TArmazemSintetico::ProdutosPorEstacao;
            escanear(*janela, TArmazemSintetico::Barras(m_armazem.ProdutoDoConjunto(0, p), false));
            const int linha = k % janela->cdsSeparacao->QuantidadeLinhas();
            return [this, &janela, linha] { informarQuantidade(*janela, linha); };
        });
    }

    // ---- conferring one row: the volume and ConferirItemZurazEdidivu
    void medirConferencia()
    {
        // Stations run from 1 to Estacoes()/2 − 1; with 20 stations that is 1..9. This keeps clear
        // of station 0's window and of the ranges that closing and finishing use and commit.
        const int estacoes = std::max(1, m_armazem.Estacoes() / 2 - 1);
        medir(QStringLiteral("conferir uma linha (PegarVolume + Conferir…)"), {TMeta::Estatistica::P95, 10, 0},
              m_repeticoes / 2, 10, true, [&](int k) {
                  const int estacao = 1 + sortear(estacoes);
                  const int p = sortear(TArmazemSintetico::ProdutosPorEstacao);
                  const int j = pedidoQueQuer(p);
                  const qint64 volume = m_armazem.VolumeDaRodada(estacao, j);
                  const qint64 i = volume - TArmazemSintetico::BaseVolume;
                  // The requested quantity is computed from the volume's offset and p: 6, 12, 18
                  // or 24. For offset 10 and p = 3, (13 % 4 + 1) × 6 = 12. Even samples confer it
                  // in full, and odd ones confer half (6).
                  const int solicitada = 6 * int((i + p) % 4 + 1);
                  const int quantidade = k % 2 == 0 ? solicitada : solicitada / 2;
                  const qint64 produto = m_armazem.ProdutoDoConjunto(estacao, p);
                  return [this, volume, produto, quantidade] {
                      const std::unique_ptr<TSaidaVolume> alvo = TSaidaVolume::PegarVolume(QString::number(volume));
                      THistorico h = historico(57);
                      TConferenciaVolume(*alvo).ConferirItemZurazEdidivu(produto, quantidade, h);
                  };
              });
    }

    // ---- closing a volume with a box, from the order chosen to committed
    void medirFechamento()
    {
        std::vector<qint64> volumes;
        // Volumes come from stations Estacoes()/2 up to but excluding Estacoes() − Estacoes()/4,
        // away from the conference and finishing ranges.
        for (int estacao = m_armazem.Estacoes() / 2; estacao < m_armazem.Estacoes() - m_armazem.Estacoes() / 4;
             ++estacao) {
            for (int j = 0; j < TArmazemSintetico::OrdensPorRodada; ++j) {
                const qint64 volume = m_armazem.VolumeDaRodada(estacao, j);
                if ((volume - TArmazemSintetico::BaseVolume) % 3 == 2) // in separation, half conferred
                    volumes.push_back(volume);
            }
        }
        // Warm-up samples also consume volumes, and sample k uses volumes[k]. Subtracting the 5
        // warm-ups keeps k within the list: with 300 volumes and 1000 repetitions, min(295, 200) =
        // 200 samples use volumes 0..204. Each volume is closed once because the committing run
        // changes it.
        const int vezes = std::min<int>(int(volumes.size()) - 5, m_repeticoes / 5);
        medir(QStringLiteral("fechar volume com caixa (F8, da escolha ao commit)"), {TMeta::Estatistica::P95, 30, 0},
              vezes, 5, true, [&](int k) {
                  const qint64 volume = volumes[size_t(k)];
                  // A distinct box per sample, so no box is bound to two volumes.
                  const qint64 caixa = TArmazemSintetico::BaseCaixa + k + 1;
                  return [this, volume, caixa] {
                      const std::unique_ptr<TSaidaVolume> alvo = TSaidaVolume::PegarVolume(QString::number(volume));
                      const TPacoteDados itens = alvo->ListarConferenciaProdutos();
                      if (itens.vazio())
                          throw Erro(QStringLiteral("Volume sem itens: %1").arg(volume));
                      // A box is bound only when the volume's box type asks to be tracked.
                      // Otherwise the closing proceeds without one.
                      if (TCaixaTipo *tipo = alvo->TipoCaixa(); tipo && tipo->Rastrear())
                          alvo->VincularCaixa(TCaixa::PegarCaixa(caixa));
                      THistorico h = historico(57);
                      // The parameter is read inside the timed step because the operator's path
                      // reads it on every closing.
                      const bool conferir = TParametro::PegarParametro(QStringLiteral("crsConferirSeparacao")) == u"1";
                      TConferenciaVolume(*alvo).CriarVolumeExtraZurazEdidivu(h, conferir);
                  };
              });
    }

    // ---- finishing a round of 50 orders
    void medirFinalizacao()
    {
        // At most 20 rounds. For 100 stations min(20, 24) = 20, and with one warm-up, stations 99
        // down to 79 are used. These stay at or above Estacoes() − Estacoes()/4, where the closing
        // range ends.
        const int vezes = std::max(1, std::min(20, m_armazem.Estacoes() / 4 - 1));
        std::unique_ptr<TEstacao> estacao;
        TPacoteDados saidas;
        medir(QStringLiteral("finalizar rodada de 50 pedidos (FinalizarSeparacao)"),
              {TMeta::Estatistica::Mediana, 200, 0}, vezes, 1, true, [&](int k) {
                  const int e = m_armazem.Estacoes() - 1 - k;
                  estacao = std::make_unique<TEstacao>(m_armazem.CodigoEstacao(e), QString(), m_armazem.NomeEstacao(e));
                  // Building the station and listing its orders is untimed setup. The closure
                  // times only FinalizarSeparacao on that list, which must outlive the step, hence
                  // the variables outside the lambda.
                  saidas = estacao->ListarSaidas();
                  if (saidas.quantidadeLinhas() != TArmazemSintetico::OrdensPorRodada)
                      throw Erro(QStringLiteral("Rodada de %1 pedidos").arg(saidas.quantidadeLinhas()));
                  return [this, &estacao, &saidas] {
                      THistorico h = historico(57);
                      estacao->FinalizarSeparacao(saidas, h, false);
                  };
              });
    }

    // ---- the order report (200 items, 50 volumes) and the volume report
    void medirRelatorios()
    {
        auto saida = CriarJanela<TfrmRelatorioSaida>(contexto(QStringLiteral("EST-1")));
        // The same order is loaded in every sample, and success is judged by the window holding a
        // loaded order afterwards.
        medir(QStringLiteral("relatório da saída (200 itens, 50 volumes)"), {TMeta::Estatistica::Mediana, 50, 0}, 50, 3,
              false, [&](int) {
                  return [&] {
                      saida->CarregarSaida(QString::number(m_armazem.SaidaDoRelatorio()));
                      if (!saida->Saida())
                          throw Erro(QStringLiteral("Saída do relatório não carregada"));
                  };
              });
        auto volume = CriarJanela<TfrmRelatorioSaidaVolume>(contexto(QStringLiteral("EST-1")));
        medir(QStringLiteral("relatório do volume"), {}, 50, 3, false, [&](int k) {
            return [&, k] {
                // Cycles through 50 consecutive volume codes starting at VolumeDoRelatorio(), so
                // samples alternate among different volumes.
                volume->CarregarVolume(QString::number(m_armazem.VolumeDoRelatorio() + k % 50));
                if (!volume->Volume())
                    throw Erro(QStringLiteral("Volume do relatório não carregado"));
            };
        });
    }

    // ---- 10,000 labels in each printer language, bytes only
    void medirEtiquetas()
    {
        const int etiquetas = 10000;
        // Only the label bytes are produced for each language. Nothing is sent to the port named
        // here.
        for (const TImpressoraModelo modelo : {imDataMax, imZebraEPL2, imZebraZPL2}) {
            const TImpressora impressora(modelo, QStringLiteral("LPT1"));
            std::vector<double> tempos;
            qint64 bytes = 0;
            for (int vez = 0; vez < 5; ++vez) {
                // Reset on each of the five runs, so the printed byte count is the total of the
                // last run.
                bytes = 0;
                tempos.push_back(cronometrar([&] {
                    for (int e = 0; e < etiquetas; ++e) {
                        TEtiquetaCaixaFracionada etiqueta([] { return QStringLiteral("CD SINTÉTICO"); });
                        etiqueta.SetCodigoSaida(TArmazemSintetico::BaseSaida + e + 1);
                        // A fixed date and time keep the label content identical between runs and
                        // engines.
                        etiqueta.SetDataSaida(QDateTime(QDate(2026, 12, 14), QTime(6, 30)));
                        etiqueta.SetCodigoRota(e % 40 + 1);
                        etiqueta.SetNomeRota(QStringLiteral("Rota %1").arg(e % 40 + 1));
                        etiqueta.SetCodigoCliente(TArmazemSintetico::BaseCliente + e % 2000 + 1);
                        etiqueta.SetNomeCliente(QStringLiteral("Loja %1").arg(e % 2000 + 1));
                        etiqueta.SetNumeroVolume(e % 7 + 1);
                        etiqueta.SetCodigoVolume(TArmazemSintetico::BaseVolume + e + 1);
                        etiqueta.SetQtUnid(e % 48 + 1);
                        bytes += impressora.DadosEtiqueta(etiqueta).size();
                    }
                }));
            }
            const double mediana = quantil(tempos, 0.5);
            // Labels per second from the median run: a median of 250 ms gives 10,000 / 0.25 =
            // 40,000 per second.
            const double porSegundo = etiquetas / (mediana / 1000.0);
            escrever(QStringLiteral("  %1 %2 ms por 10.000 (%3 etiquetas/s, %4 bytes)  meta ≥ 10.000/s: %5")
                         .arg(QStringLiteral("etiquetas ") + NomeModeloImpressora(modelo), -52)
                         .arg(mediana, 0, 'f', 1)
                         .arg(porSegundo, 0, 'f', 0)
                         .arg(bytes)
                         .arg(porSegundo >= 10000 ? QStringLiteral("atende") : QStringLiteral("NÃO ATENDE")));
        }
    }

    // ---- 100,000 rows to the spreadsheet file
    void medirExportacao()
    {
        // The first 100,000 item rows after BaseVolume, in volume and product order. Loading them
        // into the model happens before timing, so only the export is measured.
        const TPacoteDados pacote = principal().GetDataSet(
            QStringLiteral("select svp.cdVolume, vol.cdSaida, svp.cdProduto, prd.nmProduto, svp.qtSolicitada,"
                           "       svp.qtAtendida, svp.qtEmbalagem"
                           "  from tbSaidaVolumeProduto svp"
                           " inner join tbSaidaVolume vol on vol.cdVolume = svp.cdVolume"
                           " inner join tbProduto prd on prd.cdProduto = svp.cdProduto"
                           " where svp.cdVolume > :pCdVolume"
                           " order by svp.cdVolume, svp.cdProduto limit 100000"),
            {TArmazemSintetico::BaseVolume});
        TModeloPacote modelo;
        modelo.Carregar(pacote);
        QTemporaryDir pasta;
        // The title uses the number of rows actually loaded, which is fewer than 100,000 on a
        // small scale. With no floor samples, the report shows "-" for floor and ratio.
        TMedida m(QStringLiteral("exportar %1 linhas para a planilha").arg(modelo.QuantidadeLinhas()),
                  {TMeta::Estatistica::Mediana, 2000, 0});
        std::vector<double> tabela, linhas, bytes;
        for (int vez = 0; vez < 5; ++vez) {
            m.ms.push_back(cronometrar([&] {
                TPlanilha planilha;
                tabela.push_back(cronometrar([&] { planilha = PlanilhaDoModelo(modelo); }));
                linhas.push_back(cronometrar([&] { LinhasPlanilha(planilha); }));
                QByteArray conteudo;
                bytes.push_back(cronometrar([&] { conteudo = ConteudoPlanilha(planilha); }));
                // Every run overwrites the same file in a temporary folder that is removed when
                // the method returns.
                QFile arquivo(pasta.filePath(QStringLiteral("exportacao.xls")));
                if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(conteudo) < 0)
                    throw Erro(QStringLiteral("Exportação não gravada"));
            }));
            m.ms.back() -= linhas.back(); // timed apart only to show where the time goes
        }
        relatar(m);
        escrever(
            QStringLiteral("    (medianas: valores da grade %1 ms, linhas XML %2 ms, bytes UTF-16 com as linhas %3 ms)")
                .arg(quantil(tabela, 0.5), 0, 'f', 0)
                .arg(quantil(linhas, 0.5), 0, 'f', 0)
                .arg(quantil(bytes, 0.5), 0, 'f', 0));
    }

    // Borrowed: the warehouse and the session must outlive the bench, as they do in executar.
    const TArmazemSintetico &m_armazem;
    int m_repeticoes;
    TSessaoBanco &m_sessao;
    QRandomGenerator m_sorteio;
    // Replays recorded statements straight through Qt SQL to give each operation its floor.
    std::unique_ptr<TPisoSql> m_piso;
    std::unique_ptr<TUsuario> m_usuario;
    // Records every message or input the windows raise. Checks compare its interaction count
    // before and after an action.
    TPromptDeTeste m_prompt;
};

void executar(const QString &titulo, const TArmazemSintetico &armazem, int repeticoes)
{
    escrever(titulo + QStringLiteral(": criando o banco (") + armazem.Descricao() + QStringLiteral(")..."));
    // A new session, with its own database, for each engine. The load is timed and printed in
    // seconds.
    TSessaoBanco sessao(TBancoTeste::Conteudo::Demo);
    const double carga = cronometrar([&] { armazem.Carregar(); });
    escrever(QStringLiteral("  carregado em %1 s").arg(carga / 1000.0, 0, 'f', 1));
    // A temporary bench runs all chosen operations before the session goes out of scope.
    TBancada(armazem, repeticoes, sessao).executar();
}

// The handler that was installed before filtrarMensagens, kept so other messages still reach it.
QtMessageHandler g_mensagensQt = nullptr;

// The offscreen platform says so at every window raised.
void filtrarMensagens(QtMsgType tipo, const QMessageLogContext &contexto, const QString &texto)
{
    // Messages about raising windows are dropped, and everything else is forwarded when a previous
    // handler was returned.
    if (!texto.contains(QStringLiteral("does not support raise")) && g_mensagensQt)
        g_mensagensQt(tipo, contexto, texto);
}

} // namespace

int main(int argc, char *argv[])
{
    // Offscreen by default so windows can be shown and exposed without a display. A platform set
    // by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Installed before the application object exists, so messages from its start are filtered too.
    g_mensagensQt = qInstallMessageHandler(filtrarMensagens);
    TAplicacao aplicacao(argc, argv);
    const double escala = argc > 1 ? QString::fromLocal8Bit(argv[1]).toDouble() : 1.0;
    const int repeticoes = argc > 2 ? std::max(20, QString::fromLocal8Bit(argv[2]).toInt()) : 1000;
    QTemporaryDir pastaLog;
    // Logs go to a temporary folder removed at exit.
    Ambiente::DefinirPastaPrograma(pastaLog.path() + u'/');
    TLoggerSingleton::ObterInstancia();
    try {
        const TArmazemSintetico armazem(escala > 0 ? escala : 1.0);
        // Unset so the SQLite run uses the default database. It is set to the PostgreSQL link only
        // for the second run.
        qunsetenv("KESTRA_TEST_UDL");
        // KESTRA_BENCH_SEM_SQLITE=1 leaves SQLite out (a run on PostgreSQL only).
        if (qgetenv("KESTRA_BENCH_SEM_SQLITE") != "1")
            executar(QStringLiteral("SQLite"), armazem, repeticoes);
        const QByteArray pg = qgetenv("KESTRA_BENCH_PG_UDL");
        if (!pg.isEmpty()) {
            qputenv("KESTRA_TEST_UDL", pg);
            executar(QStringLiteral("PostgreSQL"), armazem, repeticoes);
        }
    } catch (const Erro &erro) {
        // Any Erro, including a failed check inside a measurement, stops all remaining runs and
        // exits with status 1.
        escrever(QStringLiteral("Falha: ") + erro.mensagem());
        return 1;
    }
    return 0;
}
