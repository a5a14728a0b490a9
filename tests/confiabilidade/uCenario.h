#pragma once

#include "uComando.h"
#include "uPacoteDados.h"

#include <QList>
#include <QString>
#include <QVariantList>

class TConexao;
class QRandomGenerator;

// The floor the reliability runs work on, added to the demo data: a few
// products with two lots each and little cross-docking stock, so that the
// workstations compete for the same units; a small pool of returnable boxes
// that they compete for too; one workstation per process with three clients
// of its own. Orders arrive as the order-processing module would send them:
// processed cross-docking orders with one open volume each.
namespace Cenario {

// The harness's own statements mark their values with "?", filled in order.
TComando Comando(const QString &texto, const QVariantList &valores, TColunas colunas = {});

constexpr int Produtos = 6;
constexpr int LotesPorProduto = 2;
constexpr int EstoqueInicialPorLote = 40;
constexpr int ClientesPorEstacao = 3;
// Each lot also keeps units at one storage address, moved into segregation
// or to the waiting area and back by the stations; nothing else touches
// them, so the lot's address, segregated and waiting-area units always add
// up to this.
constexpr int EstoqueEnderecoPorLote = 30;
constexpr int MotivoSegregacao = 1;

qint64 CodigoProduto(int indice); // indice 0 .. Produtos - 1
QString CodigoBarras(int indice); // the product's main barcode
int CodigoEstacao(int indice);    // indice 0 .. estações - 1
QString NomeEstacao(int indice);  // its computer name
QList<qint64> CodigosCaixas(int estacoes);

// Everything above but the orders, in one transaction.
void Preparar(TConexao &conexao, int estacoes);

// A processed order with one volume for each client of the workstation, each
// asking two or three of the products; one transaction. Returns the orders.
QList<qint64> ChegarPedidos(TConexao &conexao, int indiceEstacao, QRandomGenerator &sorteio);

// Receiving adds units to a lot's cross-docking stock, as the receiving
// module does.
void ReceberEstoque(TConexao &conexao, int lote, int quantidade);
int LoteAleatorio(QRandomGenerator &sorteio);

// The storage address that holds the lots' units.
int CodigoEnderecoDosLotes(TConexao &conexao);
// The floor's lots whose address, segregated and waiting-area units no
// longer add up to EstoqueEnderecoPorLote (a move half done).
TPacoteDados LotesForaDoTotal(TConexao &conexao);

// The lot's units in the waiting area, its row held until the caller's
// transaction ends (a move takes from there only what is there: the area
// takes nothing from a lot that has no row).
int EsperaDoLoteBloqueada(TConexao &conexao, int lote);
// Whether the lot's last recorded movement, between the lots' address and
// the waiting area, left at its two ends what the stock rows hold: empty
// when it did, else what differs. Run in the movement's transaction.
QString MovimentacaoForaDoEstoque(TConexao &conexao, int lote, int endereco, bool paraEspera);

// Loads of the floor, all on one route: each carries orders of a client of
// no workstation whose volumes wait in shipping (status 7), their units
// served from lots of their own and reserved in the shipping stock. The
// stations race through the same load: its volumes scanned into the
// conference and into the loading, the loading closed, the truck sent and
// the delivery registered.
constexpr int Cargas = 3;
constexpr int SaidasPorCarga = 2;
constexpr int VolumesPorSaida = 2;

struct TCargaEmAndamento
{
    int codigo = 0; // 0 when every load of the floor is delivered
    int status = 0;
};
// The floor's first load not yet delivered.
TCargaEmAndamento CargaEmAndamento(TConexao &conexao);
// The load's volumes that are not cancelled.
QList<qint64> VolumesDaCarga(TConexao &conexao, int carga);

// What the shipping modules do with a conferred volume once its load is
// delivered: volume delivered, its box in the shop. Frees the box for
// another volume. Returns the volume, or 0 when none was waiting.
qint64 EntregarUmVolume(TConexao &conexao, int indiceEstacao);

} // namespace Cenario
