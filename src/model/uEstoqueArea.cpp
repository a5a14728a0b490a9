/*
 * Shared helpers for the stock areas: running an area's quantity change, and building the text of
 * the per-lot stock list and lock statements. AlterarQuantidadeArea fills the area's three
 * statements from one value set through PreencherComando, after adding pQtLote to it. Inside one
 * transaction it adds to the row, inserts under the area's rule, and then deletes the zeroed rows.
 * The list text goes with ColunasListarEstoqueArea, whose eight columns follow the select's order,
 * and ListarEstoqueArea binds its two filters through FiltroLista and FiltroLote.
 */
#include "uEstoqueArea.h"

#include "uColunas.h"
#include "uConexao.h"
#include "uDialeto.h"
#include "uFuncoes.h"

TComando PreencherComando(const TDeclaracao &declaracao, const TValoresComando &valores)
{
    TComando comando = declaracao();
    // Values the statement does not name, matched case-insensitively, are skipped, so one value
    // list serves acrescentar, inserir and excluirZerados alike.
    for (const auto &[nome, valor] : valores) {
        if (comando.nomes().contains(nome, Qt::CaseInsensitive))
            comando.definir(nome, valor);
    }
    return comando;
}

void AlterarQuantidadeArea(TConexao &conexao, const TAlteracaoArea &area, int pQtLote, const TValoresComando &valores)
{
    TValoresComando todos = valores;
    // pQtLote goes after the caller's values, so every statement of the area can use it.
    todos.append({QStringLiteral("pQtLote"), pQtLote});
    TTransacao transacao(conexao);
    const TComando acrescentar = PreencherComando(area.acrescentar, todos);
    bool acrescentou = false;
    // With InserirSomentePositiva, a zero or negative amount only runs the add; e.g. pQtLote -3
    // never inserts a row of -3.
    if (area.semLinha == TAlteracaoArea::SemLinha::InserirSempre || pQtLote > 0)
        acrescentou = conexao.atualizarSenaoInserir(acrescentar, PreencherComando(area.inserir, todos));
    else
        acrescentou = conexao.executar(acrescentar) > 0;
    // Under ExcluirQuandoAcrescentou, zeroed rows are deleted only when the add or insert reported
    // a change; ExcluirSempre deletes them on every call.
    if (area.zerados == TAlteracaoArea::Zerados::ExcluirSempre || acrescentou)
        conexao.executar(PreencherComando(area.excluirZerados, todos));
    // Confirming only after the delete keeps the add, the insert and the zero cleanup in one unit.
    transacao.confirmar();
}

QString TextoListarEstoqueArea(const TDialeto &dialeto, const QString &tabela, int area, const QString &colunasExtras,
                               const QString &juncoesExtras)
{
    // %2 ties the reserved sum to the area number; %5 and %6 are the dialect's pattern matches on
    // the product code as text and on the lot name.
    return QStringLiteral("select lot.cdProduto, prd.nmProduto, lot.cdLote, lot.nmLote, lot.dtFabricacao,"
                          " lot.dtVencimento, est.qtLote,"
                          " coalesce((select sum(res.qtReservada) from tbEstoqueReserva res"
                          "            where res.cdLote = est.cdLote and res.cdEstoqueTipo = %2), 0) as qtReservada%3"
                          "  from %1 est"
                          " inner join tbLote lot on lot.cdLote = est.cdLote"
                          " inner join tbProduto prd on prd.cdProduto = lot.cdProduto%4"
                          " where %5 and %6"
                          " order by prd.nmProduto, lot.nmLote")
        .arg(tabela)
        .arg(area)
        .arg(colunasExtras, juncoesExtras,
             dialeto.casaPadrao(dialeto.comoTexto(QStringLiteral("lot.cdProduto")), QStringLiteral(":pProduto")),
             dialeto.casaPadrao(QStringLiteral("lot.nmLote"), QStringLiteral(":pLote")));
}

TColunas ColunasListarEstoqueArea()
{
    return {Coluna::cdProduto,    Coluna::nmProduto,    Coluna::cdLote, Coluna::nmLote,
            Coluna::dtFabricacao, Coluna::dtVencimento, Coluna::qtLote, Coluna::qtReservada};
}

QString TextoBloquearEstoqueArea(const TDialeto &dialeto, const QString &tabela)
{
    // %2 and %3 are the dialect's lock clauses, after the table or at the end, and %4 its
    // join-order clause; rows come back in cdLote order.
    return QStringLiteral("select est.cdLote from tbLote lot"
                          " inner join %1 est%2 on est.cdLote = lot.cdLote"
                          " where lot.cdProduto = :pCdProduto"
                          " order by est.cdLote%3%4")
        .arg(tabela, dialeto.bloqueioTabela(), dialeto.bloqueioFinalDe(QStringLiteral("est")),
             dialeto.juncaoNaOrdemEscrita());
}

QString FiltroLista(QString texto)
{
    return CuringaSeVazio(texto);
}

QString FiltroLote(QString texto)
{
    // An empty lot gives "%%%", which still matches every lot; "A1" gives "%A1%".
    return u'%' + CuringaSeVazio(texto) + u'%';
}

TPacoteDados ListarEstoqueArea(TConexao &conexao, const TDeclaracao &lista, const QString &pProduto,
                               const QString &pLote)
{
    return conexao.consultar(lista().definir(u"pProduto", FiltroLista(pProduto)).definir(u"pLote", FiltroLote(pLote)));
}

QString FiltroProdutoPorCodigoOuBarras(const TDialeto &dialeto)
{
    // Both parameters must be bound: :pCdProduto for the code, and :pTxProduto, in the dialect's
    // comparable text form, for the barcode.
    return QStringLiteral("(lot.cdProduto = :pCdProduto or lot.cdProduto in"
                          " (select ean.cdProduto from tbProdutoEAN ean where ean.nmEAN = %1))")
        .arg(dialeto.textoComparavel(QStringLiteral(":pTxProduto")));
}
