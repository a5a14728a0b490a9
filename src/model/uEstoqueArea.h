#pragma once

#include "uComando.h"

#include <QList>
#include <QPair>

class TConexao;

// How one stock area changes a lot's quantity. The amount is always added on
// the server ("qtLote = qtLote + :pQtLote"), never read and written back, so
// that two workstations moving the same lot cannot lose each other's units.
struct TAlteracaoArea
{
    // When there is no row to add to.
    enum class SemLinha { InserirSomentePositiva, InserirSempre };
    // Which change is followed by the removal of rows left at 0.
    enum class Zerados { ExcluirSempre, ExcluirQuandoAcrescentou };

    // Adds :pQtLote to the row of the lot (and reason or address).
    TDeclaracao acrescentar;
    TDeclaracao inserir;
    // Deletes the rows at 0 that the area's rule removes.
    TDeclaracao excluirZerados;
    SemLinha semLinha = SemLinha::InserirSempre;
    Zerados zerados = Zerados::ExcluirSempre;
};

using TValoresComando = QList<QPair<QString, QVariant>>;

// Fills every placeholder the statement has among the values (the area's
// statements share one set of parameters and each uses some of them).
TComando PreencherComando(const TDeclaracao &declaracao, const TValoresComando &valores);

// Runs the area's change in one unit of work (the caller's transaction when
// one is open); a database failure passes on unchanged.
void AlterarQuantidadeArea(TConexao &conexao, const TAlteracaoArea &area, int pQtLote, const TValoresComando &valores);

class TDialeto;

// The stock list of an area kept per lot (1 waiting area, 2 cross docking,
// 5 shipping): per lot whose product code matches :pProduto and lot text
// :pLote (like patterns), the product, the lot, its quantity and the units
// reserved in that area; extra columns and joins come after (aliases: est
// the area's row, lot, prd).
QString TextoListarEstoqueArea(const TDialeto &dialeto, const QString &tabela, int area,
                               const QString &colunasExtras = {}, const QString &juncoesExtras = {});
TColunas ColunasListarEstoqueArea();

// Locks the rows of an area's stock table (alias est, kept per lot: cdLote)
// that hold the lots of :pCdProduto, until the transaction ends. It starts
// from the product's lots and reaches each stock row by its key: only the
// rows returned are locked, never a scanned stretch of the stock table.
QString TextoBloquearEstoqueArea(const TDialeto &dialeto, const QString &tabela);

// The filter of a stock list as the search fields give it: trimmed, "%" when
// empty; the lot filter is then looked for anywhere in the lot text.
QString FiltroLista(QString texto);
QString FiltroLote(QString texto);

// The lots (alias lot) of the product whose code is :pCdProduto or whose
// barcode is :pTxProduto, the same code written as text: what a handheld
// scan of either finds.
QString FiltroProdutoPorCodigoOuBarras(const TDialeto &dialeto);

class TPacoteDados;

// Runs an area's stock list (pProduto, pLote) with the filters as the
// search fields give them.
TPacoteDados ListarEstoqueArea(TConexao &conexao, const TDeclaracao &lista, const QString &pProduto,
                               const QString &pLote);
