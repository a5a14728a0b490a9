/*
 * Runs the floor's operator steps for the reliability runs. A TOperador draws every choice from
 * its own seeded generator and calls the program's station, volume, conference, stock and load
 * operations. Each step goes through tentar, which records the outcome in the shared TContagem and
 * TDiario: success, refusal (Erro) or failure (any other std::exception). passo reads how many
 * orders the station's round holds and brings new orders while there are fewer than two; otherwise
 * it draws one step. The connection, log and count are references the caller keeps alive, and the
 * history is filled once in the constructor.
 */
#include "uOperador.h"

#include "uAmbiente.h"
#include "uCenario.h"
#include "uConexao.h"
#include "uDiario.h"
#include "uErro.h"
#include "uTCaixa.h"
#include "uTCarga.h"
#include "uTConferencia.h"
#include "uTEstacao.h"
#include "uTEstoqueSegregado.h"
#include "uTMovimentacao.h"
#include "uTProduto.h"
#include "uTSaidaVolume.h"

namespace {

// Thrown by prepararFechamento when no order of the round has conferred units, so the close is
// counted as a refusal with this exact text.
const QString MensagemNadaSeparado = QStringLiteral("Operação inválida!\r\nNenhum item foi separado para o volume.");

} // namespace

TEstacao Estacao(int indiceEstacao)
{
    // The second constructor argument is left empty; code and name both come from the scenario for
    // the same index.
    return TEstacao(Cenario::CodigoEstacao(indiceEstacao), QString(), Cenario::NomeEstacao(indiceEstacao));
}

TOperador::TOperador(TConexao &conexao, int indiceEstacao, int estacoes, quint32 semente, TDiario &diario,
                     TContagem &contagem)
    : m_conexao(conexao), m_indiceEstacao(indiceEstacao), m_caixas(Cenario::CodigosCaixas(estacoes)),
      m_sorteio(semente), m_diario(diario), m_contagem(contagem)
{
    // Built once here and reused by every step; only the load delivery works on a copy of it.
    m_historico = HistoricoDaEstacao(indiceEstacao);
}

THistorico HistoricoDaEstacao(int indiceEstacao)
{
    THistorico historico;
    historico.SetCodigoUsuario(1);
    historico.SetEstacao(Cenario::NomeEstacao(indiceEstacao));
    historico.SetModulo(Ambiente::NomeAplicacao);
    historico.SetVersao(VersaoPrograma());
    return historico;
}

// Only Erro counts as a refusal; any other std::exception is logged as "FALHA" and counted as a
// failure; anything else leaves the step uncaught.
void TOperador::tentar(const QString &operacao, const std::function<QString()> &acao)
{
    try {
        const QString resultado = acao();
        m_contagem.sucesso(operacao);
        m_diario.registrar(operacao, QStringLiteral("ok ") + resultado);
    } catch (const Erro &erro) {
        m_contagem.recusa(operacao, erro.mensagem());
        m_diario.registrar(operacao, QStringLiteral("recusa: ") + erro.mensagem());
    } catch (const std::exception &erro) {
        m_contagem.falha(operacao, QString::fromUtf8(erro.what()));
        m_diario.registrar(operacao, QStringLiteral("FALHA: ") + QString::fromUtf8(erro.what()));
    }
}

int TOperador::rodadaAtual()
{
    // The round size is the number of orders listed for this station.
    return Estacao(m_indiceEstacao).ListarSaidas().quantidadeLinhas();
}

void TOperador::passo()
{
    // A refusal while reading the round ends the step before any draw, so the generator does not
    // advance on that step.
    int rodada = 0;
    try {
        rodada = rodadaAtual();
    } catch (const Erro &erro) {
        m_contagem.recusa(QStringLiteral("ler rodada"), erro.mensagem());
        m_diario.registrar(QStringLiteral("ler rodada"), QStringLiteral("recusa: ") + erro.mensagem());
        return;
    }
    if (rodada < 2) {
        chegarPedidos();
        return;
    }
    // Worked split of the draw 0–99: 0–50 confer (51), 51–64 close (14), 65–68 finish (4), 69–75
    // deliver (7), 76–80 segregate (5), 81–84 move (4), 85–87 receive (3), 88–99 work a load (12).
    const quint32 sorte = m_sorteio.bounded(100u);
    // Receiving brings fewer units than the floor asks for: the lots run
    // dry now and then, and the stations compete for their last units.
    if (sorte < 51)
        escanearEConferir();
    else if (sorte < 65)
        fecharVolume();
    else if (sorte < 69)
        finalizarRodada();
    else if (sorte < 76)
        entregarVolume();
    else if (sorte < 81)
        segregarEstoque();
    else if (sorte < 85)
        movimentarEstoque();
    else if (sorte < 88)
        receberEstoque();
    else
        trabalharCarga();
}

void TOperador::escanearEConferir()
{
    // All four draws happen outside tentar, so a refused or failed scan uses up the same draws as
    // a successful one.
    const int indiceProduto = int(m_sorteio.bounded(Cenario::Produtos));
    // What the operator does next is drawn before the scan, so that the
    // draws do not depend on what the others did.
    const quint32 escolhaLinha = m_sorteio.generate();
    const quint32 escolhaQuantidade = m_sorteio.bounded(100u);
    const quint32 quantidadeF3 = m_sorteio.generate();
    tentar(QStringLiteral("conferir"), [&]() -> QString {
        const std::unique_ptr<TProduto> produto =
            TProduto::PegarProdutoConferencia(Cenario::CodigoBarras(indiceProduto));
        const TPacoteDados saidas = produto->ListarSaidas(Cenario::CodigoEstacao(m_indiceEstacao));
        if (saidas.vazio())
            return QStringLiteral("produto %1 sem saídas na rodada").arg(produto->Codigo());
        // The raw draw is reduced modulo the number of orders listing the product: with 3 rows and
        // a draw of 7 the row is 1.
        const TPacoteDados::Linha linha = saidas.linha(int(escolhaLinha % quint32(saidas.quantidadeLinhas())));
        const int solicitada = linha.inteiro(u"qtSolicitada");
        int quantidade = solicitada;
        QString como = QStringLiteral("tudo");
        // Below 15 confers zero, 15–49 confers exactly what was asked, 50 and up draws 0 to
        // asked+2; with 4 asked, a draw of 5 or 6 is refused before the conference is called.
        if (escolhaQuantidade < 15) {
            quantidade = 0;
            como = QStringLiteral("zero");
        } else if (escolhaQuantidade >= 50) {
            quantidade = int(quantidadeF3 % quint32(solicitada + 3));
            como = QStringLiteral("F3");
        }
        // The window refuses more than the volume asks before calling.
        if (quantidade > solicitada)
            throw Erro(MensagensConferencia::QuantidadeAcimaDaSolicitada);
        const std::unique_ptr<TSaidaVolume> volume = TSaidaVolume::PegarVolume(linha.texto(u"cdVolume"));
        TConferenciaVolume(*volume).ConferirItemZurazEdidivu(produto->Codigo(), quantidade, m_historico);
        return QStringLiteral("volume %1 produto %2: %3 (%4) de %5")
            .arg(volume->Codigo())
            .arg(produto->Codigo())
            .arg(quantidade)
            .arg(como)
            .arg(solicitada);
    });
}

qint64 TOperador::prepararFechamento()
{
    const TPacoteDados rodada = Estacao(m_indiceEstacao).ListarSaidas();
    if (rodada.vazio())
        return 0;
    // The operator picks an order of the round; its open volume must hold
    // something, as the window checks before asking for the box.
    const int inicio = int(m_sorteio.bounded(rodada.quantidadeLinhas()));
    std::unique_ptr<TSaidaVolume> volume;
    for (int i = 0; i < rodada.quantidadeLinhas() && !volume; ++i) {
        auto candidato =
            TSaidaVolume::PegarVolume(rodada.linha((inicio + i) % rodada.quantidadeLinhas()).texto(u"cdVolume"));
        if (candidato->TemItensConferidos())
            volume = std::move(candidato);
    }
    if (!volume)
        throw Erro(MensagemNadaSeparado);
    // A close repeated after a failure keeps the box already linked.
    qint64 caixa = volume->CodigoCaixa();
    // A code of zero or less means no box is linked yet, and then one is drawn from the pool given
    // by the station count.
    if (caixa <= 0)
        caixa = m_caixas.at(int(m_sorteio.bounded(int(m_caixas.size()))));
    // The box is linked here, before fecharVolume runs the close, as a separate call.
    volume->VincularCaixa(TCaixa::PegarCaixa(caixa));
    return volume->Codigo();
}

void TOperador::fecharVolume()
{
    tentar(QStringLiteral("fechar volume"), [&]() -> QString {
        // Zero from prepararFechamento means the round had no orders; the volume is then fetched
        // again by its code, since the object used there does not outlive that call.
        const qint64 codigo = prepararFechamento();
        if (codigo == 0)
            return QStringLiteral("rodada vazia");
        const std::unique_ptr<TSaidaVolume> volume = TSaidaVolume::PegarVolume(QString::number(codigo));
        TConferenciaVolume(*volume).CriarVolumeExtraZurazEdidivu(m_historico, false);
        return QStringLiteral("volume %1 com a caixa %2").arg(codigo).arg(volume->CodigoCaixa());
    });
}

void TOperador::finalizarRodada()
{
    tentar(QStringLiteral("finalizar rodada"), [&]() -> QString {
        TEstacao estacao = Estacao(m_indiceEstacao);
        const TPacoteDados rodada = estacao.ListarSaidas();
        // The round is finalized as it was listed just before, and the reported count is that
        // listing's size.
        estacao.FinalizarSeparacao(rodada, m_historico, false);
        return QStringLiteral("%1 saídas").arg(rodada.quantidadeLinhas());
    });
}

void TOperador::receberEstoque()
{
    // Lot and quantity (1 to 10) are drawn before tentar, keeping the draw sequence independent of
    // the outcome.
    const int lote = Cenario::LoteAleatorio(m_sorteio);
    const int quantidade = 1 + int(m_sorteio.bounded(10));
    tentar(QStringLiteral("receber estoque"), [&]() -> QString {
        Cenario::ReceberEstoque(m_conexao, lote, quantidade);
        return QStringLiteral("lote %1 +%2").arg(lote).arg(quantidade);
    });
}

void TOperador::segregarEstoque()
{
    // Units of a shared lot into segregation or back to their address; a
    // move may take more than is there (the stock areas allow negative rows).
    const int lote = Cenario::LoteAleatorio(m_sorteio);
    // The draw is 0 or 1; the value equal to EntradaSegregacao is logged as "segregar", the other
    // as "desegregar".
    const int tipo = int(m_sorteio.bounded(2));
    const int quantidade = 1 + int(m_sorteio.bounded(5));
    tentar(tipo == TEstoqueSegregado::EntradaSegregacao ? QStringLiteral("segregar") : QStringLiteral("desegregar"),
           [&]() -> QString {
               TEstoqueSegregado::SalvarMovimentacao(tipo, Cenario::CodigoEnderecoDosLotes(m_conexao),
                                                     Cenario::MotivoSegregacao, lote, quantidade,
                                                     Cenario::NomeEstacao(m_indiceEstacao));
               return QStringLiteral("lote %1: %2").arg(lote).arg(quantidade);
           });
}

void TOperador::movimentarEstoque()
{
    // Units of a shared lot from its address to the waiting area, or back
    // (only what the waiting area holds: it takes nothing from a lot without
    // a row there). What the movement records as left at each end must be
    // what the stock rows hold right after it.
    const int lote = Cenario::LoteAleatorio(m_sorteio);
    const bool paraEspera = m_sorteio.bounded(2) == 0;
    const int quantidade = 1 + int(m_sorteio.bounded(5));
    tentar(paraEspera ? QStringLiteral("movimentar para a espera") : QStringLiteral("movimentar para o endereço"),
           [&]() -> QString {
               // The movement and its check share this transaction; confirmar is reached only when
               // the check finds no difference, so an early return or a throw leaves it
               // unconfirmed.
               TTransacao transacao(m_conexao);
               const int endereco = Cenario::CodigoEnderecoDosLotes(m_conexao);
               // Back to the address the units are capped by what the waiting area holds: asking 4
               // with 2 held moves 2; with 0 held nothing is saved.
               const int unidades =
                   paraEspera ? quantidade : std::min(quantidade, Cenario::EsperaDoLoteBloqueada(m_conexao, lote));
               if (unidades <= 0)
                   return QStringLiteral("lote %1 sem unidades na espera").arg(lote);
               const QString textoEndereco = QStringLiteral("Endereço nº: 01010101");
               const QString textoEspera = QStringLiteral("Área de Espera");
               TMovimentacao movimentacao;
               movimentacao.SetCodigoUsuario(m_historico.CodigoUsuario());
               movimentacao.SetCodigoLote(lote);
               movimentacao.Tipo()->SetCodigo(TMovimentacaoTipo::Interna);
               // Stock type 4 is the address stock and 1 the waiting area, matching how the
               // reserve invariant sums tbEstoqueProducao by address for type 4 and
               // tbEstoqueEspera for type 1.
               movimentacao.EstoqueOrigem()->SetCodigo(paraEspera ? 4 : 1);
               movimentacao.EstoqueDestino()->SetCodigo(paraEspera ? 1 : 4);
               movimentacao.SetCodigoEnderecoOrigem(paraEspera ? endereco : 0);
               movimentacao.SetCodigoEnderecoDestino(paraEspera ? 0 : endereco);
               movimentacao.SetOrigem(paraEspera ? textoEndereco : textoEspera);
               movimentacao.SetDestino(paraEspera ? textoEspera : textoEndereco);
               movimentacao.SetQtdMovimentada(unidades);
               movimentacao.Salvar();
               // A non-empty difference is thrown as std::runtime_error, so tentar counts it as a
               // failure, not a refusal.
               const QString diferenca = Cenario::MovimentacaoForaDoEstoque(m_conexao, lote, endereco, paraEspera);
               if (!diferenca.isEmpty())
                   throw std::runtime_error(
                       QStringLiteral("movimentação fora do estoque: %1").arg(diferenca).toStdString());
               transacao.confirmar();
               return QStringLiteral("lote %1: %2").arg(lote).arg(unidades);
           });
}

void TOperador::entregarVolume()
{
    tentar(QStringLiteral("entregar volume"), [&]() -> QString {
        const qint64 volume = Cenario::EntregarUmVolume(m_conexao, m_indiceEstacao);
        // Zero from the scenario means no volume could be delivered.
        return volume ? QStringLiteral("volume %1").arg(volume) : QStringLiteral("nenhum volume conferido");
    });
}

void TOperador::trabalharCarga()
{
    // Load statuses as this step reads them; 5 and up are the loaded, in-transit and delivered
    // steps the status invariant checks.
    constexpr int EmConferencia = 2;
    constexpr int Conferida = 3;
    constexpr int EmCarregamento = 4;
    constexpr int Carregada = 5;
    // Drawn before the load is read, so the sequence does not depend on which branch runs.
    const quint32 escolhaVolume = m_sorteio.generate();
    Cenario::TCargaEmAndamento andamento;
    try {
        andamento = Cenario::CargaEmAndamento(m_conexao);
    } catch (const Erro &erro) {
        m_contagem.recusa(QStringLiteral("ler carga"), erro.mensagem());
        m_diario.registrar(QStringLiteral("ler carga"), QStringLiteral("recusa: ") + erro.mensagem());
        return;
    }
    // No load in progress: the step confers instead, so the draw for loads is never wasted.
    if (andamento.codigo == 0) {
        escanearEConferir();
        return;
    }
    const int status = andamento.status;
    const QString nomeCarga = QStringLiteral("carga %1").arg(andamento.codigo);
    if (status == Carregada) {
        tentar(QStringLiteral("registrar saída da carga"), [&]() -> QString {
            TCarga::PegarCarga(andamento.codigo)->RegistrarSaida(m_historico);
            return nomeCarga;
        });
        return;
    }
    if (status > Carregada) {
        tentar(QStringLiteral("registrar entrega da carga"), [&]() -> QString {
            const std::unique_ptr<TCarga> carga = TCarga::PegarCarga(andamento.codigo);
            // The delivery sets its moment into the history it is given.
            THistorico historico = m_historico;
            carga->RegistrarEntrega(carga->ListarClientesRegistroEntrega(), historico);
            return nomeCarga;
        });
        return;
    }
    // The window closes a step only once every volume was read in it.
    const bool carregando = status >= Conferida;
    bool completa = false;
    try {
        if (status == EmConferencia || status == EmCarregamento) {
            TCarga::PegarCarga(andamento.codigo)->ValidarConferencia();
            completa = true;
        }
    } catch (const Erro &) {
        // a volume still to read: the operator reads one
    }
    if (completa) {
        tentar(carregando ? QStringLiteral("registrar carregamento da carga")
                          : QStringLiteral("registrar conferência da carga"),
               [&]() -> QString {
                   // Closing the loading moves the load to Carregada (5); closing the conference
                   // moves it to Conferida (3).
                   TCarga::PegarCarga(andamento.codigo)
                       ->RegistrarConferencia(carregando ? Carregada : Conferida, m_historico);
                   return nomeCarga;
               });
        return;
    }
    tentar(carregando ? QStringLiteral("carregar volume na carga") : QStringLiteral("conferir volume na carga"),
           [&]() -> QString {
               const QList<qint64> volumes = Cenario::VolumesDaCarga(m_conexao, andamento.codigo);
               if (volumes.isEmpty())
                   return nomeCarga + QStringLiteral(" sem volumes");
               // Any volume of the load may be picked, modulo their count, whether or not it was
               // already read.
               const qint64 volume = volumes.at(int(escolhaVolume % quint32(volumes.size())));
               const std::unique_ptr<TCarga> carga = TCarga::PegarCarga(andamento.codigo);
               if (carregando)
                   carga->CarregarVolume(volume, m_historico);
               else
                   carga->ConferirVolume(volume, m_historico);
               return QStringLiteral("%1 volume %2").arg(nomeCarga).arg(volume);
           });
}

void TOperador::chegarPedidos()
{
    tentar(QStringLiteral("chegar pedidos"), [&]() -> QString {
        QStringList codigos;
        // The codes of the orders that arrived, joined by commas for the log.
        for (const qint64 saida : Cenario::ChegarPedidos(m_conexao, m_indiceEstacao, m_sorteio))
            codigos << QString::number(saida);
        return codigos.join(u',');
    });
}

// Not counted in TContagem, only logged; a refusal on one product is logged and the search moves
// on to the next product.
bool TOperador::conferirAlgo()
{
    const TEstacao estacao = Estacao(m_indiceEstacao);
    for (int produto = 0; produto < Cenario::Produtos; ++produto) {
        try {
            const std::unique_ptr<TProduto> achado = TProduto::PegarProdutoConferencia(Cenario::CodigoBarras(produto));
            const TPacoteDados saidas = achado->ListarSaidas(estacao.Codigo());
            for (int i = 0; i < saidas.quantidadeLinhas(); ++i) {
                const TPacoteDados::Linha linha = saidas.linha(i);
                const int atendida = linha.inteiro(u"qtAtendida");
                // Rows already served in full are skipped; with 2 of 5 served, the conference is
                // called with 3, one more than already served.
                if (atendida >= linha.inteiro(u"qtSolicitada"))
                    continue;
                const std::unique_ptr<TSaidaVolume> volume = TSaidaVolume::PegarVolume(linha.texto(u"cdVolume"));
                TConferenciaVolume(*volume).ConferirItemZurazEdidivu(achado->Codigo(), atendida + 1, m_historico);
                m_diario.registrar(
                    QStringLiteral("conferir"),
                    QStringLiteral("ok volume %1 produto %2").arg(volume->Codigo()).arg(achado->Codigo()));
                return true;
            }
        } catch (const Erro &erro) {
            m_diario.registrar(QStringLiteral("conferir"), QStringLiteral("recusa: ") + erro.mensagem());
        }
    }
    // Every product was tried and none could take one more unit.
    return false;
}
