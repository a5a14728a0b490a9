/*
 * Builds the SQL text of every movement statement once, in the constructor, and pairs each with
 * its result columns: first the lookups and insert used to save a movement, then the reports. The
 * reports draw on helpers in the anonymous namespace. FontesInternas gives the two
 * internal-movement sources as selects with matching column lists. The internal history joins them
 * with union all, and SomaDasFontes groups each source apart for the dashboards. Every text
 * depends on the TDialeto from dialeto(), which both declar steps read.
 */
#include "uDmMovimentacao.h"

#include "uColunas.h"

namespace {

// condicao is pasted after the lot filter as it stands, so it must begin with its own " and ".
// Left empty, %2 vanishes: tbEstoqueEspera gives "... from tbEstoqueEspera where cdLote =
// :pCdLote". The coalesce makes a lot with no row read as 0 instead of null.
QString QuantidadeDoLote(const QString &tabela, const QString &condicao = {})
{
    return QStringLiteral("select coalesce(sum(qtLote), 0) as qtLote from %1 where cdLote = :pCdLote%2")
        .arg(tabela, condicao);
}

// The single-argument arg fills both %1 with one column, for example "me.DataHora >= :pDataInicial
// and me.DataHora < :pDataFinal", so a moment exactly at :pDataFinal falls outside.
const QString NoPeriodo = QStringLiteral("%1 >= :pDataInicial and %1 < :pDataFinal");

// :pCdProduto appears twice but is bound once; the value 0 makes the first disjunct true and lets
// every product through.
QString ProdutoFiltrado(const QString &coluna)
{
    return QStringLiteral("(:pCdProduto = 0 or %1 = :pCdProduto)").arg(coluna);
}

// The internal movements of the two sources, filtered by product, user and
// period, each with the same columns: the older system's movement log (its
// pseudo-address of the waiting area shown by name, the older sector's kind
// of each end) and this program's moves out of the waiting area, cross
// docking or an address into an address (the address types as kinds).
QStringList FontesInternas(const TDialeto &d)
{
    // The dialect's leituraSemEspera text follows every table alias below (each %1 or %5 after a
    // from or join), so it must fit that position in each table reference.
    const QString sem = d.leituraSemEspera();
    // %1 is the TIPO alias of one end. %2 is the kind shown when TIPO_REP is neither listed
    // letter, which includes an address the left join did not find: 'entrada' for the origin,
    // 'saida' for the destination.
    const QString tipoAntigo = QStringLiteral("case %1.TIPO_REP when 'S' then 'flowrack' when 'N' then 'pallet'"
                                              " else '%2' end");
    // Both %1 take the same column. The literal is the one qryEnderecoEspera looks up, so the old
    // log's waiting-area rows read with the name the second source filters mov.Origem by.
    const QString enderecoAntigo = QStringLiteral("case when %1 = '99999999' then 'Área de Espera' else %1 end");
    // The older log keeps a user name, not a code. The user filter therefore compares me.Usuario,
    // through iguaisSemCaixa, with the name a scalar subquery reads for :pCdUsuario; with 0, the
    // first disjunct passes every row.
    const QString antiga =
        QStringLiteral(
            "select me.DataHora, me.CodProduto as cdProduto, prd.nmProduto, me.Usuario as nmUsuario,"
            " %1 as Origem, %2 as TipoOrigem, %3 as Destino, %4 as TipoDestino, me.Lote as nmLote,"
            " me.DtFabricacao as dtFabricacao, me.DtVencimento as dtVencimento, me.QtdMovimentacao as qtMovimentada"
            "  from MovimentacaoEstoque me%5"
            "  left join tbProduto prd%5 on prd.cdProduto = me.CodProduto"
            "  left join ENDERECO edo%5 on edo.LOCALIZACAO = me.EnderecoOrigem"
            "  left join TIPO tpo%5 on tpo.COD_TIPO = edo.COD_TIPO"
            "  left join ENDERECO edd%5 on edd.LOCALIZACAO = me.EnderecoDestino"
            "  left join TIPO tpd%5 on tpd.COD_TIPO = edd.COD_TIPO"
            " where %6 and %7"
            "   and (:pCdUsuario = 0 or %8)")
            .arg(enderecoAntigo.arg(QStringLiteral("me.EnderecoOrigem")),
                 tipoAntigo.arg(QStringLiteral("tpo"), QStringLiteral("entrada")),
                 enderecoAntigo.arg(QStringLiteral("me.EnderecoDestino")),
                 tipoAntigo.arg(QStringLiteral("tpd"), QStringLiteral("saida")), sem,
                 NoPeriodo.arg(QStringLiteral("me.DataHora")), ProdutoFiltrado(QStringLiteral("me.CodProduto")),
                 d.iguaisSemCaixa(QStringLiteral("me.Usuario"),
                                  QStringLiteral("(select usf.nmUsuario from tbUsuario usf%1"
                                                 " where usf.cdUsuario = :pCdUsuario)")
                                      .arg(sem)));
    // Its select list must keep the count, order and kinds of antiga's, because union all pairs
    // columns by position. The inner join to tbLote drops movements without a lot. The
    // multi-argument arg substitutes in one pass, so the % inside the casaPadrao pattern is not
    // taken for a placeholder.
    const QString atual =
        QStringLiteral("select mov.DataHora, lot.cdProduto, prd.nmProduto, usu.nmUsuario,"
                       " mov.Origem, eto.nmEnderecoTipo as TipoOrigem, mov.Destino, etd.nmEnderecoTipo as TipoDestino,"
                       " lot.nmLote, lot.dtFabricacao, lot.dtVencimento, mov.qtMovimentada"
                       "  from tbMovimentacao mov%1"
                       " inner join tbLote lot%1 on lot.cdLote = mov.cdLote"
                       "  left join tbProduto prd%1 on prd.cdProduto = lot.cdProduto"
                       "  left join tbUsuario usu%1 on usu.cdUsuario = mov.cdUsuario"
                       "  left join tbEndereco edo%1 on edo.cdEndereco = mov.cdEnderecoOrigem"
                       "  left join tbEnderecoTipo eto%1 on eto.cdEnderecoTipo = edo.cdEnderecoTipo"
                       "  left join tbEndereco edd%1 on edd.cdEndereco = mov.cdEnderecoDestino"
                       "  left join tbEnderecoTipo etd%1 on etd.cdEnderecoTipo = edd.cdEnderecoTipo"
                       " where mov.cdMovimentacaoTipo = 2 and mov.cdEnderecoDestino is not null"
                       "   and (mov.Origem in ('Área de Espera', 'Cross Docking') or %2)"
                       "   and %3 and %4 and (:pCdUsuario = 0 or mov.cdUsuario = :pCdUsuario)")
            .arg(sem, d.casaPadrao(QStringLiteral("mov.Origem"), QStringLiteral("'Endereço nº: %'")),
                 NoPeriodo.arg(QStringLiteral("mov.DataHora")), ProdutoFiltrado(QStringLiteral("lot.cdProduto")));
    // antiga comes first, so its aliases name the columns of every union built from this list, and
    // the callers' order by clauses use those names.
    return {antiga, atual};
}

// Each source summed apart per the grouping columns, then joined.
QString SomaDasFontes(const TDialeto &d, const QString &colunas, const QString &agrupamento, const QString &ordem)
{
    // colunas and agrupamento go into every part alike and refer to the derived table f. A
    // computed expression must therefore be written identically in both, as the daily dashboard
    // does with the day. The order by is appended once, after the last part, and sorts the whole
    // union.
    QStringList partes;
    for (const QString &fonte : FontesInternas(d))
        partes << QStringLiteral("select %1, count(*) as qtMovimentacoes, sum(f.qtMovimentada) as qtMovimentada"
                                 "  from (%2) f group by %3")
                      .arg(colunas, fonte, agrupamento);
    return partes.join(QStringLiteral(" union all ")) + QStringLiteral(" order by ") + ordem;
}

} // namespace

TdmMovimentacao::TdmMovimentacao(TdmPrincipal &principal) : TDataModule(principal)
{
    declararSalvar();
    declararRelatorios();
}

void TdmMovimentacao::declararSalvar()
{
    // The five lookups share the single column qtLote that QuantidadeDoLote aliases. Only the
    // production one narrows to an address, so it needs :pCdEndereco besides :pCdLote.
    const TColunas quantidade{Coluna::qtLote};
    qryQtEspera = {QuantidadeDoLote(QStringLiteral("tbEstoqueEspera")), quantidade};
    qryQtZurazEdidivu = {QuantidadeDoLote(QStringLiteral("tbEstoqueZurazEdidivu")), quantidade};
    qryQtSegregado = {QuantidadeDoLote(QStringLiteral("tbEstoqueSegregado")), quantidade};
    qryQtProducao = {
        QuantidadeDoLote(QStringLiteral("tbEstoqueProducao"), QStringLiteral(" and cdEndereco = :pCdEndereco")),
        quantidade};
    qryQtExpedicao = {QuantidadeDoLote(QStringLiteral("tbEstoqueExpedicao")), quantidade};
    qryEnderecoEspera = {QStringLiteral("select cdEndereco from tbEndereco where nmEndereco = '99999999'"),
                         {Coluna::cdEndereco}};
    // agora() is written into the text, so there is no :pDataHora to bind. The twelve columns and
    // the twelve values must stay in the same order.
    qrySalvar = QStringLiteral("insert into tbMovimentacao (cdUsuario, cdLote, cdEnderecoOrigem, cdEnderecoDestino,"
                               " DataHora, Origem, Destino, qtMovimentada, qtFinalOrigem, qtFinalDestino,"
                               " cdMovimentacaoTipo, flgIntegracao)"
                               " values (:pCdUsuario, :pCdLote, :pCdEnderecoOrigem, :pCdEnderecoDestino, %1,"
                               " :pOrigem, :pDestino, :pQtMovimentada, :pQtFinalOrigem, :pQtFinalDestino,"
                               " :pCdMovimentacaoTipo, :pFlgIntegracao)")
                    .arg(dialeto().agora());
}

// Only the first branch names its columns, so the order by's cdProduto, Data, Tipo and Documento
// are entradas' aliases, and the other two branches must keep the same column order. Being static,
// it can be built from any TDialeto without a data module.
QString TdmMovimentacao::TextoHistoricoMovimentacao(const TDialeto &d)
{
    // The lot row is matched by product and lot name, through iguaisSemCaixa, only to supply
    // dtVencimento. As a left join, an entry whose lot is not in tbLote still appears, with a null
    // expiry.
    const QString entradas =
        QStringLiteral("select epl.CdProduto as cdProduto, prd.nmProduto, ent.DtEntrada as Data, 'Entrada' as Tipo,"
                       " ent.CdEntrada as Documento, epl.NmLote as nmLote, lot.dtVencimento,"
                       " epl.QtNotaFiscal as Quantidade"
                       "  from TbEntradaProdutoLote epl"
                       " inner join TbEntrada ent on ent.CdEntrada = epl.cdEntrada"
                       "  left join tbProduto prd on prd.cdProduto = epl.CdProduto"
                       "  left join tbLote lot on lot.cdProduto = epl.CdProduto and %1"
                       " where ent.CdEntradaStatus = 2 and %2 and %3")
            .arg(d.iguaisSemCaixa(QStringLiteral("lot.nmLote"), QStringLiteral("epl.NmLote")),
                 NoPeriodo.arg(QStringLiteral("ent.DtEntrada")), ProdutoFiltrado(QStringLiteral("epl.CdProduto")));
    // Grouping by order and lot gives an order that took a lot in several volumes a single row.
    // The sum is negated so that adding Quantidade over a product nets entries against exits: 100
    // received and 30 shipped sum to 70.
    const QString saidas =
        QStringLiteral("select lot.cdProduto, prd.nmProduto, sai.dtSaida, 'Saida', sai.cdSaida, lot.nmLote,"
                       " lot.dtVencimento, -sum(vl.qtAtendida)"
                       "  from tbSaidaVolumeLote vl"
                       " inner join tbSaidaVolume vol on vol.cdVolume = vl.cdVolume"
                       " inner join tbSaida sai on sai.cdSaida = vol.cdSaida"
                       " inner join tbLote lot on lot.cdLote = vl.cdLote"
                       "  left join tbProduto prd on prd.cdProduto = lot.cdProduto"
                       " where vol.cdVolumeStatus in (7, 8, 9, 10) and sai.cdSaidaStatus in (4, 5) and %1 and %2"
                       " group by lot.cdProduto, prd.nmProduto, sai.dtSaida, sai.cdSaida, lot.nmLote,"
                       " lot.dtVencimento")
            .arg(NoPeriodo.arg(QStringLiteral("sai.dtSaida")), ProdutoFiltrado(QStringLiteral("lot.cdProduto")));
    // QtdAjuste already carries its sign; rows of zero are left out because they change nothing.
    const QString ajustes =
        QStringLiteral("select aj.CodProduto, prd.nmProduto, aj.DataHora, 'Inventario', aj.CodAjuste, aj.Lote,"
                       " aj.DtVencimento, aj.QtdAjuste"
                       "  from Ajuste aj left join tbProduto prd on prd.cdProduto = aj.CodProduto"
                       " where aj.QtdAjuste <> 0 and %1 and %2")
            .arg(NoPeriodo.arg(QStringLiteral("aj.DataHora")), ProdutoFiltrado(QStringLiteral("aj.CodProduto")));
    return QStringLiteral("%1 union all %2 union all %3 order by cdProduto, Data, Tipo, Documento")
        .arg(entradas, saidas, ajustes);
}

// Static like TextoHistoricoMovimentacao; its sort names come from antiga's select list.
QString TdmMovimentacao::TextoHistoricoMovimentacaoInterna(const TDialeto &d)
{
    return FontesInternas(d).join(QStringLiteral(" union all "))
           + QStringLiteral(" order by DataHora, Origem, Destino");
}

void TdmMovimentacao::declararRelatorios()
{
    const TDialeto &d = dialeto();
    qryHistoricoMovimentacao = {TextoHistoricoMovimentacao(d),
                                {Coluna::cdProduto, Coluna::nmProduto, Coluna::Data, Coluna::Tipo, Coluna::Documento,
                                 Coluna::nmLote, Coluna::dtVencimento, Coluna::Quantidade}};

    // Open-ended from :pDia, unlike the history's half-open period. The balance covers each entry,
    // adjustment and exit dated on or after that day, under the same status filters as the
    // history's branches.
    const QString aPartirDoDia = QStringLiteral("%1 >= :pDia");
    // Each of the three sums is coalesced, so a part with no rows counts 0 instead of nulling the
    // whole expression. For example, 100 received, an adjustment of -5 and 30 shipped give 100 +
    // (-5) - 30 = 65.
    qrySaldoEstoqueNaData = {
        QStringLiteral("select coalesce((select sum(epl.QtNotaFiscal) from TbEntradaProdutoLote epl"
                       "                  inner join TbEntrada ent on ent.CdEntrada = epl.cdEntrada"
                       "                  where ent.CdEntradaStatus = 2 and %1 and %2), 0)"
                       "     + coalesce((select sum(aj.QtdAjuste) from Ajuste aj where %3 and %4), 0)"
                       "     - coalesce((select sum(vl.qtAtendida) from tbSaidaVolumeLote vl"
                       "                  inner join tbSaidaVolume vol on vol.cdVolume = vl.cdVolume"
                       "                  inner join tbSaida sai on sai.cdSaida = vol.cdSaida"
                       "                  inner join tbLote lot on lot.cdLote = vl.cdLote"
                       "                  where vol.cdVolumeStatus in (7, 8, 9, 10) and sai.cdSaidaStatus in (4, 5)"
                       "                    and %5 and %6), 0) as Saldo")
            .arg(aPartirDoDia.arg(QStringLiteral("ent.DtEntrada")), ProdutoFiltrado(QStringLiteral("epl.CdProduto")),
                 aPartirDoDia.arg(QStringLiteral("aj.DataHora")), ProdutoFiltrado(QStringLiteral("aj.CodProduto")),
                 aPartirDoDia.arg(QStringLiteral("sai.dtSaida")), ProdutoFiltrado(QStringLiteral("lot.cdProduto"))),
        {Coluna::Saldo}};

    qryHistoricoMovimentacaoInterna = {TextoHistoricoMovimentacaoInterna(d),
                                       {Coluna::DataHora, Coluna::cdProduto, Coluna::nmProduto, Coluna::nmUsuario,
                                        Coluna::Origem, Coluna::TipoOrigem, Coluna::Destino, Coluna::TipoDestino,
                                        Coluna::nmLote, Coluna::dtFabricacao, Coluna::dtVencimento,
                                        Coluna::qtMovimentada}};

    // dia, the dialect's data expression of f.DataHora, is used unchanged in both the select list
    // and the group by, so the grouping matches the selected column. The result is one row per
    // day, user and source.
    const QString dia = d.data(QStringLiteral("f.DataHora"));
    qryDshMovDiaria = {SomaDasFontes(d, dia + QStringLiteral(" as Data, f.nmUsuario"),
                                     dia + QStringLiteral(", f.nmUsuario"), QStringLiteral("Data, nmUsuario")),
                       {TCampo{QStringLiteral("Data"), TipoCampo::Data}, Coluna::nmUsuario, Coluna::qtMovimentacoes,
                        Coluna::qtMovimentada}};
    // The two per-user statements differ only in their order by, so they share this column list.
    const TColunas porUsuario{Coluna::nmUsuario, Coluna::qtMovimentacoes, Coluna::qtMovimentada};
    qryDshMovMensal = {SomaDasFontes(d, QStringLiteral("f.nmUsuario"), QStringLiteral("f.nmUsuario"),
                                     QStringLiteral("nmUsuario, qtMovimentada desc")),
                       porUsuario};
    // Sorting by qtMovimentada orders rows per source, and a user can have one row from each, so a
    // top list read from this sees a user's two parts apart.
    qryDshMovMensalMaiores = {SomaDasFontes(d, QStringLiteral("f.nmUsuario"), QStringLiteral("f.nmUsuario"),
                                            QStringLiteral("qtMovimentada desc, nmUsuario")),
                              porUsuario};
}
