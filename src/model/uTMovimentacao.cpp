/*
 * Records a movement of a lot's units between stock areas, and serves the movement reports and
 * dashboards. Salvar opens a unit of work on the movement data module's connection and calls
 * AplicarEstoque, which adds or takes the moved amount in the areas the movement type allows. It
 * then reads what is left of the lot at both ends through QuantidadeFinalOrigem and
 * QuantidadeFinalDestino, and writes the movement row with those balances. The anonymous helpers
 * bind the report period and run the report queries through the same module. The static report
 * methods convert their text dates with DataDoRelatorio and return the query's rows.
 */
#include "uTMovimentacao.h"

#include "uConexao.h"
#include "uDmMovimentacao.h"
#include "uErro.h"
#include "uFuncoes.h"
#include "uModulosDados.h"
#include "uPeriodoRelatorio.h"
#include "uTEndereco.h"
#include "uTEstoqueEspera.h"
#include "uTEstoqueExpedicao.h"
#include "uTEstoqueProducao.h"
#include "uTEstoqueReserva.h"
#include "uTEstoqueSegregado.h"
#include "uTEstoqueZurazEdidivu.h"

#include <algorithm>

namespace {

const QString Classe = QStringLiteral("TMovimentacao");

// The stock areas a movement names (Estoque* codes).
namespace Area {
constexpr int Espera = 1;
constexpr int ZurazEdidivu = 2;
constexpr int Segregado = 3;
constexpr int Producao = 4;
constexpr int Expedicao = 5;
// Entries into it go to the destination address's stock.
constexpr int Endereco = 6;
// Moved by picking: reserved against an address first.
constexpr int Picking = 7;
} // namespace Area

// Code 0 becomes a null value, so the movement row stores NULL rather than 0 for an end that has
// no address.
QVariant NuloSeZero(int codigo)
{
    return codigo == 0 ? QVariant() : QVariant(codigo);
}

// Runs the statement and returns qtLote of its first row, or 0 when it returns no rows.
int Quantidade(TConexao &conexao, TComando comando)
{
    const TPacoteDados dados = conexao.consultar(comando);
    return dados.vazio() ? 0 : dados.linha(0).inteiro(u"qtLote");
}

// The statement over the report's whole days, both included.
TComando NoPeriodo(TComando comando, const QDate &inicial, const QDate &final)
{
    TPeriodoRelatorio::Fechado(Classe, inicial, final).Definir(comando);
    return comando;
}

// Every report query goes through ConsultarRelatorio on the movement module's connection.
TPacoteDados Consultar(const TComando &comando)
{
    return ConsultarRelatorio(dm<TdmMovimentacao>().conexao(), comando);
}

// Both moments keep only their dates, so the time of day is ignored. The product is fixed at 0 and
// only the user varies.
TPacoteDados Dashboard(const TDeclaracao &declaracao, const QDateTime &inicial, const QDateTime &final, int usuario)
{
    return Consultar(NoPeriodo(declaracao(), inicial.date(), final.date())
                         .definir(u"pCdProduto", 0)
                         .definir(u"pCdUsuario", usuario));
}

} // namespace

// The type and both stock areas are created here, so Tipo(), EstoqueOrigem() and EstoqueDestino()
// return non-null pointers for the object's whole life.
TMovimentacao::TMovimentacao()
    : FTipo(std::make_unique<TMovimentacaoTipo>()), FEstoqueOrigem(std::make_unique<TEstoqueTipo>()),
      FEstoqueDestino(std::make_unique<TEstoqueTipo>())
{}

TMovimentacao::~TMovimentacao() = default;

void TMovimentacao::AplicarEstoque(TConexao &conexao) const
{
    const int lote = FCodigoLote;
    const int origem = FEstoqueOrigem->Codigo();
    const int destino = FEstoqueDestino->Codigo();
    const int quantidade = FQtdMovimentada;
    // Adds the signed amount to the area's stock of the lot when the area is
    // one the side of this type takes; any other area changes nothing.
    const auto alterar = [&](int area, std::initializer_list<int> aceitas, int endereco, int quantidadeComSinal) {
        // The area must be in the list passed for its side. For example, an Entrada whose origin
        // is Espera takes nothing from Espera, because the origin side of an entry accepts only
        // Segregado.
        if (std::find(aceitas.begin(), aceitas.end(), area) == aceitas.end())
            return;
        // Picking (7) has no case here; it is handled only in the Interna branch, which first
        // turns it into Espera or Producao.
        switch (area) {
        case Area::Espera:
            TEstoqueEspera::Salvar(conexao, lote, quantidadeComSinal);
            break;
        case Area::ZurazEdidivu:
            TEstoqueZurazEdidivu::Salvar(conexao, lote, quantidadeComSinal);
            break;
        case Area::Segregado:
            // Segregated stock is keyed by the movement's reason as well as by the lot.
            TEstoqueSegregado::Salvar(conexao, lote, FCodigoMotivo, quantidadeComSinal);
            break;
        // Both codes change the production stock of the address passed for the side, through
        // TEstoqueProducao.
        case Area::Producao:
        case Area::Endereco:
            TEstoqueProducao::Salvar(conexao, endereco, lote, quantidadeComSinal);
            break;
        case Area::Expedicao:
            TEstoqueExpedicao::Salvar(conexao, lote, quantidadeComSinal);
            break;
        }
    };
    // Any other type code, 0 included, falls to default and changes no stock, yet Salvar still
    // records the movement.
    switch (FTipo->Codigo()) {
    case TMovimentacaoTipo::Entrada:
        RegistrarDebugFmt(QStringLiteral("SalvarEntrada: Lote=%d, EstoqueOrigem=%d, EstoqueDestino=%d."), lote, origem,
                          destino);
        alterar(origem, {Area::Segregado}, 0, -quantidade);
        alterar(destino, {Area::Espera, Area::ZurazEdidivu, Area::Endereco}, FCodigoEnderecoDestino, quantidade);
        break;
    case TMovimentacaoTipo::Interna:
        RegistrarDebugFmt(QStringLiteral("SalvarInterna: Lote=%d, EstoqueOrigem=%d, EstoqueDestino=%d, Qtd=%d."), lote,
                          origem, destino, quantidade);
        // Example: 10 units picked from address 42 move the reservation by picking for address 42,
        // then take 10 from production stock at 42. With origin address 0, the 10 come out of the
        // waiting stock instead.
        if (origem == Area::Picking) {
            TEstoqueReserva::MoveByPicking(lote, quantidade, FCodigoEnderecoOrigem);
            alterar(FCodigoEnderecoOrigem == 0 ? Area::Espera : Area::Producao, {Area::Espera, Area::Producao},
                    FCodigoEnderecoOrigem, -quantidade);
        } else {
            // Segregado and Endereco are not in this list, so an internal move out of them leaves
            // the origin unchanged while the destination still gains.
            alterar(origem, {Area::Espera, Area::ZurazEdidivu, Area::Producao, Area::Expedicao}, FCodigoEnderecoOrigem,
                    -quantidade);
        }
        alterar(destino, {Area::Espera, Area::ZurazEdidivu, Area::Producao, Area::Expedicao}, FCodigoEnderecoDestino,
                quantidade);
        break;
    case TMovimentacaoTipo::Saida:
        RegistrarDebugFmt(QStringLiteral("SalvarSaida: Lote=%d, EstoqueOrigem=%d, EstoqueDestino=%d, Qtd=%d."), lote,
                          origem, destino, quantidade);
        // An exit from the address stock takes it, as the shared library has
        // always done, from the movement's destination address.
        alterar(origem, {Area::Espera, Area::ZurazEdidivu, Area::Expedicao, Area::Endereco}, FCodigoEnderecoDestino,
                -quantidade);
        // The amount taken is added only when the destination is Segregado; any other destination
        // gains nothing.
        alterar(destino, {Area::Segregado}, 0, quantidade);
        break;
    default:
        break;
    }
}

// Reads the lot's balance at the origin after AplicarEstoque has run. Endereco (6) and unknown
// codes give 0.
int TMovimentacao::QuantidadeFinalOrigem(TConexao &conexao) const
{
    TdmMovimentacao &modulo = dm<TdmMovimentacao>();
    // Every balance query is bound to this lot; the production query also needs the origin
    // address.
    const auto doLote = [this](const TDeclaracao &declaracao) { return declaracao().definir(u"pCdLote", FCodigoLote); };
    const auto naOrigem = [&] {
        return Quantidade(conexao, doLote(modulo.qryQtProducao).definir(u"pCdEndereco", FCodigoEnderecoOrigem));
    };
    switch (FEstoqueOrigem->Codigo()) {
    case Area::Espera:
        return Quantidade(conexao, doLote(modulo.qryQtEspera));
    case Area::ZurazEdidivu:
        return Quantidade(conexao, doLote(modulo.qryQtZurazEdidivu));
    case Area::Segregado:
        return Quantidade(conexao, doLote(modulo.qryQtSegregado));
    case Area::Producao:
        return naOrigem();
    case Area::Expedicao:
        return Quantidade(conexao, doLote(modulo.qryQtExpedicao));
    case Area::Picking: {
        // Picked from the waiting area's pseudo-address counts as the waiting
        // area; with no origin address nothing is counted.
        const TPacoteDados espera = conexao.consultar(modulo.qryEnderecoEspera());
        // A first row whose cdEndereco equals the origin address selects the waiting stock.
        // Otherwise naOrigem reads production stock at the origin address.
        if (FCodigoEnderecoOrigem != 0 && !espera.vazio()
            && espera.linha(0).inteiro(u"cdEndereco") == FCodigoEnderecoOrigem)
            return Quantidade(conexao, doLote(modulo.qryQtEspera));
        return naOrigem();
    }
    default:
        return 0;
    }
}

// Mirrors QuantidadeFinalOrigem for the destination but has no Picking case. Endereco, Picking and
// unknown codes give 0, so an Entrada into address stock records a final destination of 0.
int TMovimentacao::QuantidadeFinalDestino(TConexao &conexao) const
{
    TdmMovimentacao &modulo = dm<TdmMovimentacao>();
    const auto doLote = [this](const TDeclaracao &declaracao) { return declaracao().definir(u"pCdLote", FCodigoLote); };
    switch (FEstoqueDestino->Codigo()) {
    case Area::Espera:
        return Quantidade(conexao, doLote(modulo.qryQtEspera));
    case Area::ZurazEdidivu:
        return Quantidade(conexao, doLote(modulo.qryQtZurazEdidivu));
    case Area::Segregado:
        return Quantidade(conexao, doLote(modulo.qryQtSegregado));
    case Area::Producao:
        return Quantidade(conexao, doLote(modulo.qryQtProducao).definir(u"pCdEndereco", FCodigoEnderecoDestino));
    case Area::Expedicao:
        return Quantidade(conexao, doLote(modulo.qryQtExpedicao));
    default:
        return 0;
    }
}

void TMovimentacao::Salvar()
{
    const int lote = FCodigoLote;
    const int tipo = FTipo->Codigo();
    RegistrarInfoFmt(QStringLiteral("Salvando movimentação: Lote=%d, Tipo=%d, Origem=%d->Destino=%d, Qtd=%d."), lote,
                     tipo, FEstoqueOrigem->Codigo(), FEstoqueDestino->Codigo(), FQtdMovimentada);
    TdmMovimentacao &modulo = dm<TdmMovimentacao>();
    TConexao &conexao = modulo.conexao();
    // Both stay 0 unless the reads inside the unit of work complete.
    int finalOrigem = 0;
    int finalDestino = 0;
    try {
        // Joined to the caller's transaction, a failure here dooms it: the
        // caller's commit rolls back everything the unit wrote, its own
        // writes before this movement included, and refuses to go on.
        TTransacao transacao(conexao);
        // The stock changes come before the balance reads, so the recorded finals are the amounts
        // after this movement. For example, 50 units waiting and an internal move of 10 out of
        // Espera record a final origin of 40.
        AplicarEstoque(conexao);
        if (FCodigoEnderecoOrigem == 0)
            TEndereco::PegarEndereco(0, TEstoqueSegregado::EnderecoEspera);
        finalOrigem = QuantidadeFinalOrigem(conexao);
        finalDestino = QuantidadeFinalDestino(conexao);
        // The origin and destination texts are cut to their first 255 characters, and the
        // integration flag is stored as 1 or 0.
        conexao.executar(modulo.qrySalvar()
                             .definir(u"pCdUsuario", FCodigoUsuario)
                             .definir(u"pCdLote", lote)
                             .definir(u"pCdEnderecoOrigem", NuloSeZero(FCodigoEnderecoOrigem))
                             .definir(u"pCdEnderecoDestino", NuloSeZero(FCodigoEnderecoDestino))
                             .definir(u"pOrigem", FOrigem.left(255))
                             .definir(u"pDestino", FDestino.left(255))
                             .definir(u"pQtMovimentada", FQtdMovimentada)
                             .definir(u"pQtFinalOrigem", finalOrigem)
                             .definir(u"pQtFinalDestino", finalDestino)
                             .definir(u"pCdMovimentacaoTipo", tipo)
                             .definir(u"pFlgIntegracao", FFlagIntegracao ? 1 : 0));
        // Confirmed only after the movement row is written, so a failure in any earlier step
        // leaves the unit unconfirmed.
        transacao.confirmar();
    } catch (const Erro &erro) {
        try {
            // Raises the error again with the lot, type and original message in its text; the
            // raised error is then handed to RegistrarErro.
            erro.relancarComo(FormatarTexto(QStringLiteral("Erro ao salvar movimentação (Lote=%d, Tipo=%d): %s"),
                                            {lote, tipo, erro.mensagem()}));
        } catch (const Erro &formatado) {
            RegistrarErro(formatado);
        }
    }
    // The finals are copied to the object only after the try block, so QtdFinalOrigem and
    // QtdFinalDestino show what this save read.
    FQtdFinalOrigem = finalOrigem;
    FQtdFinalDestino = finalDestino;
    RegistrarInfoFmt(QStringLiteral("Movimentação salva com sucesso: Lote=%d, Tipo=%d, Qtd=%d."), lote, tipo,
                     FQtdMovimentada);
}

TPacoteDados TMovimentacao::HistoricoMovimentacao(qint64 pCdProduto, const QString &pDatainicio,
                                                  const QString &pDataFinal)
{
    // Each text date is converted by DataDoRelatorio with its own field label. The closed period
    // is bound before the product.
    return Consultar(NoPeriodo(dm<TdmMovimentacao>().qryHistoricoMovimentacao(),
                               DataDoRelatorio(Classe, pDatainicio, QStringLiteral("Data Inicial")),
                               DataDoRelatorio(Classe, pDataFinal, QStringLiteral("Data Final")))
                         .definir(u"pCdProduto", pCdProduto));
}

int TMovimentacao::SaldoEstoqueNaData(qint64 pCdProduto, const QString &pDataEstoque)
{
    const QDate dia = DataDoRelatorio(Classe, pDataEstoque, QStringLiteral("Data"));
    // pDia is the start of the day after the given one. For day D the bound is D+1 at 00:00, so
    // movements of D itself fall before it.
    const TPacoteDados dados = Consultar(dm<TdmMovimentacao>()
                                             .qrySaldoEstoqueNaData()
                                             .definir(u"pDia", dia.addDays(1).startOfDay())
                                             .definir(u"pCdProduto", pCdProduto));
    // The 64-bit total is narrowed to int; 0 when there is no row.
    return dados.vazio() ? 0 : int(dados.linha(0).inteiro64(u"Saldo"));
}

TPacoteDados TMovimentacao::HistoricoMovimentacaoInterna(qint64 pCdProduto, int pCdUsuario, const QString &pDatainicio,
                                                         const QString &pDataFinal)
{
    // The same period handling as HistoricoMovimentacao, with a user filter added.
    return Consultar(NoPeriodo(dm<TdmMovimentacao>().qryHistoricoMovimentacaoInterna(),
                               DataDoRelatorio(Classe, pDatainicio, QStringLiteral("Data Inicial")),
                               DataDoRelatorio(Classe, pDataFinal, QStringLiteral("Data Final")))
                         .definir(u"pCdProduto", pCdProduto)
                         .definir(u"pCdUsuario", pCdUsuario));
}

TPacoteDados TMovimentacao::DshMovDiaria(const QDateTime &pDataIni, const QDateTime &pDataFin, int pCdUsuario)
{
    return Dashboard(dm<TdmMovimentacao>().qryDshMovDiaria, pDataIni, pDataFin, pCdUsuario);
}

TPacoteDados TMovimentacao::DshMovMensal(const QDateTime &pDataIni, const QDateTime &pDataFin, int pCdUsuario)
{
    return Dashboard(dm<TdmMovimentacao>().qryDshMovMensal, pDataIni, pDataFin, pCdUsuario);
}

TPacoteDados TMovimentacao::DshMovMensalTop10(int pMesBase, int pAnoBase, int pIndTop)
{
    // Month and year build day 1. A month of 0 or 13 gives an invalid date, which goes to
    // RegistrarErroSimples.
    const QDate primeiro(pAnoBase, pMesBase, 1);
    if (!primeiro.isValid())
        RegistrarErroSimples(Classe, QStringLiteral("Data inválida!"));
    // The last day of the month is day 1 plus one month, minus one day: for month 2 of a leap year
    // that is the 29th. User 0 is passed to the dashboard.
    const TPacoteDados maiores = Dashboard(dm<TdmMovimentacao>().qryDshMovMensalMaiores, primeiro.startOfDay(),
                                           primeiro.addMonths(1).addDays(-1).startOfDay(), 0);
    QList<int> linhas;
    // Keeps the first pIndTop rows in query order. A pIndTop of 0 or less keeps none, and the
    // result then has only the columns.
    for (int i = 0; i < std::min(pIndTop, maiores.quantidadeLinhas()); ++i)
        linhas << i;
    // Reorders the kept rows by user name, ignoring case. The stable sort keeps query order for
    // equal names.
    std::stable_sort(linhas.begin(), linhas.end(), [&](int a, int b) {
        return maiores.linha(a).texto(u"nmUsuario").compare(maiores.linha(b).texto(u"nmUsuario"), Qt::CaseInsensitive)
               < 0;
    });
    // A new packet with the same columns, filled with the kept rows in sorted order.
    TPacoteDados resultado(maiores.campos());
    for (int i : linhas)
        resultado.adicionarLinha(maiores.valores(i));
    return resultado;
}
