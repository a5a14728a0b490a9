/*
 * Declares the product statements, built once by the constructor, each SQL text paired with the
 * TColunas of its result: the conference lookups, the read by code or barcode, the record's load
 * and save, the searches, per-lot and per-address stock, and the reports. Column lists and stock
 * subqueries shared at the top keep the loads and searches aligned. The barcode read relies on a
 * call order: its statements hold one :pEANn placeholder per width up to LarguraCodigoBarras, and
 * ComCodigosBarras fills them from the forms that CodigosBarrasEquivalentes derives from the
 * scanned text. qryListarEan builds a fresh command on each call.
 */
#include "uDmProduto.h"

#include "uColunas.h"
#include "uFuncoes.h"

namespace {

// The product's own data, as both the load and the search give it first:
// the measurements in centimetres, cm³ and grams.
const TColunas CamposBasicos{Coluna::cdProduto,
                             Coluna::nmProduto,
                             Coluna::Embalagem,
                             Coluna::Altura,
                             Coluna::Largura,
                             Coluna::Comprimento,
                             Coluna::ComTipo(Coluna::Volume, TipoCampo::Inteiro),
                             Coluna::ComTipo(Coluna::Peso, TipoCampo::Inteiro),
                             Coluna::Liquido,
                             Coluna::EstoqueMinimo,
                             Coluna::EstoqueMaximo,
                             Coluna::ValidadeMinimaEntrada};
// Its manufacturer, control kind and picking address.
const TColunas CamposRelacionados{Coluna::cdFabricante,      Coluna::nmFabricante, Coluna::cdProdutoControle,
                                  Coluna::nmProdutoControle, Coluna::cdEndereco,   Coluna::nmEndereco};
// The column order of qryPegarProduto and qryPegarCadastro.
const TColunas CamposProduto =
    CamposBasicos
    + TColunas{Coluna::dtValidadeMinimaEntrada, Coluna::ValidadeMinimaSaida, Coluna::dtValidadeMinimaSaida}
    + CamposRelacionados + TColunas{Coluna::nmEAN, Coluna::qtEAN, Coluna::ControlSNGPC};

} // namespace

namespace {

// The stock of one lot (alias "lot") in each area that holds it by lot.
const QString QuantidadesDoLote = QStringLiteral(
    "coalesce((select sum(esp.qtLote) from tbEstoqueEspera esp where esp.cdLote = lot.cdLote), 0) as qtEspera, "
    "coalesce((select sum(prd.qtLote) from tbEstoqueProducao prd where prd.cdLote = lot.cdLote), 0) as qtProducao, "
    "coalesce((select sum(seg.qtLote) from tbEstoqueSegregado seg where seg.cdLote = lot.cdLote), 0) as qtSegregado, "
    "coalesce((select sum(crd.qtLote) from tbEstoqueZurazEdidivu crd where crd.cdLote = lot.cdLote), 0) "
    "as qtCrossDocking");
// Their sum, over those columns selected as "qtd".
const QString TotalDoLote = QStringLiteral("qtd.qtEspera + qtd.qtProducao + qtd.qtSegregado + qtd.qtCrossDocking");

} // namespace

// The six steps fill disjoint sets of statements, and each reads dialeto().
TdmProduto::TdmProduto(TdmPrincipal &principal) : TDataModule(principal)
{
    declararConferencia();
    declararLeitura();
    declararCadastro();
    declararPesquisa();
    declararEstoque();
    declararRelatorios();
}

// The conference's lookups: the scanned product and the open volumes that want it.
void TdmProduto::declararConferencia()
{
    const TDialeto &d = dialeto();
    // sem is the dialect's leituraSemEspera text, placed after the table aliases below.
    const QString sem = d.leituraSemEspera();

    // Barcode first, then product code: a text that is both one product's
    // barcode and another product's code always gives the barcode's product.
    // Each branch is one indexed lookup; the count of units is that of the
    // barcode actually matched (1 for a product code).
    qryPegarProdutoConferencia = {
        QStringLiteral("select cdProduto, nmProduto, qtEAN from ("
                       " select prd.cdProduto, prd.nmProduto, ean.qtEAN, 1 as Ordem"
                       "   from tbProdutoEAN ean%1 inner join tbProduto prd%1 on prd.cdProduto = ean.cdProduto"
                       "  where ean.nmEAN = %2"
                       " union all"
                       " select prd.cdProduto, prd.nmProduto, 1, 2"
                       "   from tbProduto prd%1"
                       "  where prd.cdProduto = :pCdProduto"
                       ") achados order by Ordem, cdProduto")
            .arg(sem, d.textoComparavel(QStringLiteral(":pNmEAN"))),
        {Coluna::cdProduto, Coluna::nmProduto, Coluna::qtEAN}};

    // The operator's hot path: every open volume (status 1, 2, 3) of a
    // cross-docking order of the workstation's clients that requests the
    // product, in one statement served by the keys of each table.
    qryListarSaidas = {
        QStringLiteral(
            "select cli.cdCliente, cli.nmCliente, ecl.Cor, sai.cdSaida, vol.cdVolume, svp.qtSolicitada,"
            "       coalesce((select sum(cnf.qtConferida)"
            "                   from tbSaidaVolumeConferencia cnf"
            "                  inner join tbLote lot on lot.cdLote = cnf.cdLote"
            "                  where cnf.cdVolume = vol.cdVolume and lot.cdProduto = svp.cdProduto), 0) as qtAtendida,"
            "       svp.qtEmbalagem"
            "  from tbSaidaVolumeProduto svp"
            " inner join tbSaidaVolume vol on vol.cdVolume = svp.cdVolume"
            " inner join tbSaida sai on sai.cdSaida = vol.cdSaida"
            " inner join tbEstacaoCliente ecl on ecl.cdCliente = sai.cdCliente"
            " inner join tbCliente cli on cli.cdCliente = sai.cdCliente"
            " where svp.cdProduto = :pCdProduto"
            "   and vol.cdVolumeStatus in (1, 2, 3)"
            "   and sai.cdSaidaTipo = 2"
            "   and ecl.cdEstacao = :pCdEstacao"),
        {Coluna::cdCliente, Coluna::nmCliente, Coluna::Cor, Coluna::cdSaida, Coluna::cdVolume, Coluna::qtSolicitada,
         Coluna::qtAtendida, Coluna::qtEmbalagem}};
}

// Finding a product by code or barcode.
void TdmProduto::declararLeitura()
{
    const TDialeto &d = dialeto();
    const QString sem = d.leituraSemEspera();

    // Code, or barcode with leading zeros ignored on both sides; an exact
    // barcode before one equal only without zeros, any barcode before the code.
    // The barcode is sought by every text that it may be stored as
    // (CodigosBarrasEquivalentes), so that no expression hides the column
    // from its index.
    QStringList formasDoCodigo;
    // The placeholders run from :pEAN0 to :pEAN(LarguraCodigoBarras-1). CodigosBarrasEquivalentes
    // never yields more forms than that, so every form has a slot.
    for (int i = 0; i < LarguraCodigoBarras; ++i)
        formasDoCodigo << QStringLiteral(":pEAN%1").arg(i);
    // Ordem is 1 when the stored barcode equals :pNmEAN through textoComparavel, 2 when it equals
    // only a zero-padded or zero-stripped form, and 3 for the product code. A scan of 0123 against
    // a stored 123 matches through the form 123 and ranks 2. The caller binds :pNmEAN, :pCdProduto
    // and the :pEANn slots.
    const QString achados =
        QStringLiteral("select ean.cdProduto, ean.qtEAN, case when ean.nmEAN = %2 then 1 else 2 end as Ordem"
                       "  from tbProdutoEAN ean%1"
                       " where %3"
                       " union all"
                       " select prd.cdProduto, 1, 3 from tbProduto prd%1 where prd.cdProduto = :pCdProduto")
            .arg(sem, d.textoComparavel(QStringLiteral(":pNmEAN")),
                 d.umDosTextos(QStringLiteral("ean.nmEAN"), formasDoCodigo));

    // The inner join to vwProduto keeps only found products that the view holds. coalesce turns a
    // stored null qtEAN into 1, and null manufacturer and address codes into 0. The select follows
    // CamposProduto's order.
    qryPegarProduto = {
        QStringLiteral(
            "select v.cdProduto, v.nmProduto, v.Embalagem, v.Altura, v.Largura, v.Comprimento, v.Volume, v.Peso,"
            "       v.Liquido, v.EstoqueMinimo, v.EstoqueMaximo, v.ValidadeMinimaEntrada, v.dtValidadeMinimaEntrada,"
            "       v.ValidadeMinimaSaida, v.dtValidadeMinimaSaida, coalesce(v.cdFabricante, 0) as cdFabricante,"
            "       v.nmFabricante, v.cdProdutoControle, v.nmProdutoControle, coalesce(v.cdEndereco, 0) as cdEndereco,"
            "       v.nmEndereco, v.nmEAN, coalesce(achados.qtEAN, 1) as qtEAN, v.ControlSNGPC"
            "  from (%1) achados"
            " inner join vwProduto v%2 on v.cdProduto = achados.cdProduto"
            " order by achados.Ordem, achados.cdProduto")
            .arg(achados, sem),
        CamposProduto};

    // The same ranked matches without the view join, returning only the code and the barcode's
    // count, so a found product absent from vwProduto still gives a row here.
    qryProductFound = {QStringLiteral("select achados.cdProduto, coalesce(achados.qtEAN, 1) as qtEAN from (%1) achados"
                                      " order by achados.Ordem, achados.cdProduto")
                           .arg(achados),
                       {Coluna::cdProduto, Coluna::qtEAN}};
}

// The search of products by code, name, barcode and address.
void TdmProduto::declararPesquisa()
{
    const TDialeto &d = dialeto();
    const QString sem = d.leituraSemEspera();

    // The joined barcode row is a secondary barcode equal to the pattern, so
    // a product appears once; the code, the main barcode and that row each
    // qualify a product.
    qryPesquisar = {
        QStringLiteral(
            "select v.cdProduto, v.nmProduto, v.Embalagem, v.Altura, v.Largura, v.Comprimento, v.Volume, v.Peso,"
            "       v.Liquido, v.EstoqueMinimo, v.EstoqueMaximo, v.ValidadeMinimaEntrada,"
            "       coalesce(v.cdFabricante, 0) as cdFabricante, v.nmFabricante, v.cdProdutoControle,"
            "       v.nmProdutoControle, coalesce(v.cdEndereco, 0) as cdEndereco, v.nmEndereco,"
            "       coalesce(ean.qtEAN, 1) as qtEAN"
            "  from vwProduto v%1"
            "  left join tbProdutoEAN ean%1 on ean.cdProduto = v.cdProduto and ean.Principal = 0"
            "       and ean.nmEAN = %3"
            " where (v.cdProduto = :pCdProduto or %4 or %5)"
            "   and %2"
            "   and %6"
            " order by v.nmProduto, v.cdProduto")
            .arg(sem, d.contemSemCaixa(QStringLiteral("v.nmProduto"), QStringLiteral(":pNmProduto")),
                 d.textoComparavel(QStringLiteral(":pNmEAN")),
                 d.casaPadrao(QStringLiteral("v.nmEAN"), QStringLiteral(":pNmEAN")),
                 d.casaPadrao(QStringLiteral("ean.nmEAN"), QStringLiteral(":pNmEAN")),
                 d.casaPadrao(QStringLiteral("v.nmEndereco"), QStringLiteral(":pNmEndereco"))),
        CamposBasicos + CamposRelacionados + TColunas{Coluna::qtEAN}};

    // The extra sector and main-barcode columns match the select's last three columns.
    qryPesquisarCadastro = {TextoPesquisarCadastro(d),
                            CamposBasicos + CamposRelacionados
                                + TColunas{Coluna::cdEnderecoSetor, Coluna::nmEnderecoSetor, Coluna::nmEAN}};
}

// Each filter applies only when its value is given; the name is looked for as
// it stands, no character of it a wildcard.
QString TdmProduto::TextoPesquisarCadastro(const TDialeto &d)
{
    const QString sem = d.leituraSemEspera();
    // A null parameter switches its filter off; each cast gives the placeholder a declared type
    // for the is-null test. :pComPicking 1 keeps products with a picking address and 0 those
    // without; any other non-null value matches none. The barcode is tested through exists, so a
    // product with several barcodes still appears once. Coalesces return 0 or empty text in place
    // of nulls.
    return QStringLiteral(
               "select v.cdProduto, v.nmProduto, v.Embalagem, v.Altura, v.Largura, v.Comprimento, v.Volume, v.Peso,"
               "       v.Liquido, v.EstoqueMinimo, v.EstoqueMaximo, v.ValidadeMinimaEntrada,"
               "       coalesce(v.cdFabricante, 0) as cdFabricante, coalesce(v.nmFabricante, '') as nmFabricante,"
               "       coalesce(v.cdProdutoControle, 0) as cdProdutoControle,"
               "       coalesce(v.nmProdutoControle, '') as nmProdutoControle,"
               "       coalesce(v.cdEndereco, 0) as cdEndereco, coalesce(v.nmEndereco, '') as nmEndereco,"
               "       coalesce(v.cdEnderecoSetor, 0) as cdEnderecoSetor,"
               "       coalesce(v.nmEnderecoSetor, '') as nmEnderecoSetor, coalesce(v.nmEAN, '') as nmEAN"
               "  from vwProduto v%1"
               " where (cast(:pCdProduto as bigint) is null or v.cdProduto = :pCdProduto)"
               "   and (cast(:pNmProduto as varchar(255)) is null or %2)"
               "   and (cast(:pNmEAN as varchar(255)) is null or exists (select 1 from tbProdutoEAN ean%1"
               "        where ean.cdProduto = v.cdProduto and ean.nmEAN = %3))"
               "   and (cast(:pCdFabricante as integer) is null or v.cdFabricante = :pCdFabricante)"
               "   and (cast(:pCdProdutoControle as integer) is null or v.cdProdutoControle = :pCdProdutoControle)"
               "   and (cast(:pCdEnderecoSetor as integer) is null or v.cdEnderecoSetor = :pCdEnderecoSetor)"
               "   and (cast(:pComPicking as integer) is null"
               "        or (:pComPicking = 1 and v.cdEndereco is not null)"
               "        or (:pComPicking = 0 and v.cdEndereco is null))"
               " order by v.nmProduto, v.cdProduto")
        .arg(sem, d.contemLiteralSemCaixa(QStringLiteral("v.nmProduto"), QStringLiteral(":pNmProduto")),
             d.textoComparavel(QStringLiteral(":pNmEAN")));
}

// A product's own record: read and saved.
void TdmProduto::declararCadastro()
{
    const QString sem = dialeto().leituraSemEspera();

    // The same columns as qryPegarProduto, in the same order, straight from
    // the tables; the shelf-life dates are left to the entity.
    qryPegarCadastro = {
        QStringLiteral(
            "select prd.cdProduto, prd.nmProduto, prd.Embalagem, prd.Altura, prd.Largura, prd.Comprimento, prd.Volume,"
            "       prd.Peso, prd.Liquido, prd.EstoqueMinimo, prd.EstoqueMaximo,"
            "       coalesce(prd.ValidadeMinimaEntrada, 0) as ValidadeMinimaEntrada, null as dtValidadeMinimaEntrada,"
            "       coalesce(prd.ValidadeMinimaSaida, 0) as ValidadeMinimaSaida, null as dtValidadeMinimaSaida,"
            "       coalesce(prd.cdFabricante, 0) as cdFabricante, coalesce(fab.nmFabricante, '') as nmFabricante,"
            "       coalesce(prd.cdProdutoControle, 0) as cdProdutoControle,"
            "       coalesce(ctl.nmProdutoControle, '') as nmProdutoControle,"
            "       coalesce(prd.cdEndereco, 0) as cdEndereco, coalesce(edr.nmEndereco, '') as nmEndereco,"
            "       (select min(ean.nmEAN) from tbProdutoEAN ean%1"
            "         where ean.cdProduto = prd.cdProduto and ean.Principal = 1) as nmEAN,"
            "       1 as qtEAN, coalesce(stt.ControlSNGPC, 0) as ControlSNGPC"
            "  from tbProduto prd%1"
            "  left join tbFabricante fab on fab.cdFabricante = prd.cdFabricante"
            "  left join tbProdutoControle ctl on ctl.cdProdutoControle = prd.cdProdutoControle"
            "  left join tbEndereco edr on edr.cdEndereco = prd.cdEndereco"
            "  left join tbEnderecoSetor stt on stt.cdEnderecoSetor = edr.cdEnderecoSetor"
            " where prd.cdProduto = :pCdProduto")
            .arg(sem),
        CamposProduto};

    // Products come from outside: an existing one has only its logistic
    // data changed.
    qryAtualizar =
        QStringLiteral("update tbProduto set Embalagem = :pEmbalagem, Altura = :pAltura, Largura = :pLargura,"
                       " Comprimento = :pComprimento, Volume = :pVolume, Peso = :pPeso, Liquido = :pLiquido,"
                       " EstoqueMinimo = :pEstoqueMinimo, EstoqueMaximo = :pEstoqueMaximo,"
                       " ValidadeMinimaEntrada = :pValidadeMinimaEntrada, ValidadeMinimaSaida = :pValidadeMinimaSaida,"
                       " cdEndereco = nullif(:pCdEndereco, 0), cdProdutoControle = :pCdProdutoControle,"
                       " cdFabricante = nullif(:pCdFabricante, 0)"
                       " where cdProduto = :pCdProduto");
    // Applies the same zero-to-null rule as qryAtualizar, and also writes the code and name that
    // the update leaves alone.
    qryInserir = QStringLiteral(
        "insert into tbProduto (cdProduto, nmProduto, Embalagem, Altura, Largura, Comprimento, Volume, Peso, Liquido,"
        " EstoqueMinimo, EstoqueMaximo, ValidadeMinimaEntrada, ValidadeMinimaSaida, cdEndereco, cdProdutoControle,"
        " cdFabricante)"
        " values (:pCdProduto, :pNmProduto, :pEmbalagem, :pAltura, :pLargura, :pComprimento, :pVolume, :pPeso,"
        " :pLiquido, :pEstoqueMinimo, :pEstoqueMaximo, :pValidadeMinimaEntrada, :pValidadeMinimaSaida,"
        " nullif(:pCdEndereco, 0), :pCdProdutoControle, nullif(:pCdFabricante, 0))");
}

// A product's stock: lots, addresses, what is free.
void TdmProduto::declararEstoque()
{
    // Only tbEstoqueProducao counts here, summed over every lot and address of the product; a
    // product with no rows gives 0.
    qryEstoqueDisponivel = {
        QStringLiteral("select coalesce(sum(est.qtLote), 0) as qtLote"
                       "  from tbEstoqueProducao est inner join tbLote lot on lot.cdLote = est.cdLote"
                       " where lot.cdProduto = :pCdProduto"),
        {Coluna::qtLote}};

    // The outer statements name this derived table qtd, so that TotalDoLote's qtd. references
    // resolve.
    const QString lotesDoProduto =
        QStringLiteral("select lot.cdLote, lot.nmLote, lot.dtFabricacao, lot.dtVencimento, %1"
                       "  from tbLote lot where lot.cdProduto = :pCdProduto")
            .arg(QuantidadesDoLote);
    const TColunas lote{Coluna::cdLote, Coluna::nmLote, Coluna::dtFabricacao, Coluna::dtVencimento};
    qryListarLotes = {
        QStringLiteral(
            "select qtd.cdLote, qtd.nmLote, qtd.dtFabricacao, qtd.dtVencimento, qtd.qtEspera, qtd.qtProducao,"
            "       qtd.qtSegregado, qtd.qtCrossDocking, %2 as qtTotal"
            "  from (%1) qtd order by qtd.dtVencimento, qtd.nmLote")
            .arg(lotesDoProduto, TotalDoLote),
        lote
            + TColunas{Coluna::qtEspera, Coluna::qtProducao, Coluna::qtSegregado, Coluna::qtCrossDocking,
                       Coluna::qtTotal}};
    // TotalDoLote is repeated in the where (the second %2) because a select alias cannot be used
    // in the where of its own level. cdTipoEstoque is the first area holding stock, in the order
    // waiting, production, segregated. Given the where, 4 is left only for a lot held wholly in
    // cross docking. For example, qtEspera 0 and qtProducao 5 give 2.
    qryListarLotesEstoque = {
        QStringLiteral("select qtd.cdLote, qtd.nmLote, qtd.dtFabricacao, qtd.dtVencimento, %2 as qtTotal,"
                       "       case when qtd.qtEspera > 0 then 1 when qtd.qtProducao > 0 then 2"
                       "            when qtd.qtSegregado > 0 then 3 else 4 end as cdTipoEstoque"
                       "  from (%1) qtd where %2 > 0"
                       " order by cdTipoEstoque, qtd.dtVencimento, qtd.nmLote")
            .arg(lotesDoProduto, TotalDoLote),
        lote + TColunas{Coluna::qtTotal, Coluna::cdTipoEstoque}};

    // One row per address holding the product in production stock. The parameter row
    // endMascaraPicking is left-joined on its name alone, so its value repeats as Mascara on every
    // row and is null when that row is missing.
    qryListarEnderecos = {
        QStringLiteral("select edr.cdEndereco, edr.nmEndereco, sum(est.qtLote) as qtLote, msc.vlParametro as Mascara"
                       "  from tbEstoqueProducao est"
                       " inner join tbLote lot on lot.cdLote = est.cdLote"
                       " inner join tbEndereco edr on edr.cdEndereco = est.cdEndereco"
                       "  left join tbParametro msc on msc.nmParametro = 'endMascaraPicking'"
                       " where lot.cdProduto = :pCdProduto"
                       " group by edr.cdEndereco, edr.nmEndereco, msc.vlParametro"
                       " order by edr.nmEndereco"),
        {Coluna::cdEndereco, Coluna::nmEndereco, Coluna::qtLote, Coluna::Mascara}};
}

// Reports on products: expiry, movement, stock.
void TdmProduto::declararRelatorios()
{
    const TDialeto &d = dialeto();
    const QString sem = d.leituraSemEspera();

    // Inclusive at both ends, unlike tbMovimentacao's half-open range, and compared with the
    // dialect's data expression of the column. With :pDataFinal bound as a day, anything on that
    // day is therefore included.
    const QString noPeriodo = QStringLiteral("%1 between :pDataInicial and :pDataFinal");
    // :pCdEnderecoSetor 0 passes every sector.
    const QString doSetor = QStringLiteral("(:pCdEnderecoSetor = 0 or v.cdEnderecoSetor = :pCdEnderecoSetor)");
    // TotalDoLote fills both %1, in the select and in the where, so only lots with stock in the
    // four areas are listed; the expiry period is applied inside the derived table.
    qryListarVincendos = {
        QStringLiteral("select v.cdProduto, v.nmProduto, v.nmEndereco, v.nmEnderecoSetor, qtd.cdLote, qtd.nmLote,"
                       "       qtd.dtVencimento, %1 as qtTotal"
                       "  from (select lot.cdProduto, lot.cdLote, lot.nmLote, lot.dtVencimento, %2"
                       "          from tbLote lot where %3) qtd"
                       " inner join vwProduto v%4 on v.cdProduto = qtd.cdProduto"
                       " where %5 and %1 > 0"
                       " order by qtd.dtVencimento, v.nmProduto, qtd.nmLote")
            .arg(TotalDoLote, QuantidadesDoLote, noPeriodo.arg(d.data(QStringLiteral("lot.dtVencimento"))), sem,
                 doSetor),
        {Coluna::cdProduto, Coluna::nmProduto, Coluna::nmEndereco, Coluna::nmEnderecoSetor, Coluna::cdLote,
         Coluna::nmLote, Coluna::dtVencimento, Coluna::qtTotal}};
    // A product is listed when no movement of any of its lots falls in the period, so a product
    // without lots always qualifies.
    qryListarProdutoSemMovimentacao = {
        QStringLiteral(
            "select v.cdProduto, v.nmProduto, v.nmEndereco, v.nmEnderecoSetor"
            "  from vwProduto v%1"
            " where %2"
            "   and not exists (select 1 from tbMovimentacao mov inner join tbLote lot on lot.cdLote = mov.cdLote"
            "                    where lot.cdProduto = v.cdProduto and %3)"
            " order by v.nmProduto, v.cdProduto")
            .arg(sem, doSetor, noPeriodo.arg(d.data(QStringLiteral("mov.DataHora")))),
        {Coluna::cdProduto, Coluna::nmProduto, Coluna::nmEndereco, Coluna::nmEnderecoSetor}};

    // Covers five areas, reservations included, unlike TotalDoLote, and drops lots that are zero
    // in all five. :pCdProduto is matched through casaPadrao against the code turned to text by
    // comoTexto, so it is bound as a text pattern.
    qryRelatorioEstoqueGeral = {
        QStringLiteral(
            "select qtd.cdProduto, qtd.nmProduto, qtd.nmLote, qtd.dtVencimento, qtd.qtEspera, qtd.qtCrossDocking,"
            "       qtd.qtProducao, qtd.qtExpedicao, qtd.qtReservada"
            "  from (select prd.cdProduto, prd.nmProduto, lot.nmLote, lot.dtVencimento,"
            "         coalesce((select sum(esp.qtLote) from tbEstoqueEspera esp where esp.cdLote = lot.cdLote), 0)"
            "           as qtEspera,"
            "         coalesce((select sum(crd.qtLote) from tbEstoqueZurazEdidivu crd where crd.cdLote = lot.cdLote), "
            "0)"
            "           as qtCrossDocking,"
            "         coalesce((select sum(prc.qtLote) from tbEstoqueProducao prc where prc.cdLote = lot.cdLote), 0)"
            "           as qtProducao,"
            "         coalesce((select sum(exd.qtLote) from tbEstoqueExpedicao exd where exd.cdLote = lot.cdLote), 0)"
            "           as qtExpedicao,"
            "         coalesce((select sum(res.qtReservada) from tbEstoqueReserva res where res.cdLote = lot.cdLote), "
            "0)"
            "           as qtReservada"
            "          from tbLote lot inner join tbProduto prd%1 on prd.cdProduto = lot.cdProduto"
            "         where %2) qtd"
            " where qtd.qtEspera + qtd.qtCrossDocking + qtd.qtProducao + qtd.qtExpedicao + qtd.qtReservada > 0"
            " order by qtd.nmProduto, qtd.cdProduto, qtd.nmLote")
            .arg(sem, d.casaPadrao(d.comoTexto(QStringLiteral("prd.cdProduto")), QStringLiteral(":pCdProduto"))),
        {Coluna::cdProduto, Coluna::nmProduto, Coluna::nmLote, Coluna::dtVencimento, Coluna::qtEspera,
         Coluna::qtCrossDocking, Coluna::qtProducao, Coluna::qtExpedicao, Coluna::qtReservada}};

    // Clears only the product's picking address; rows in tbEstoqueProducao are not touched.
    qryDesvincularPicking = QStringLiteral("update tbProduto set cdEndereco = null where cdProduto = :pCdProduto");
}

// Leading zeros are stripped to get the significant digits; a significant part that is empty or
// longer than LarguraCodigoBarras gives no form. The text as read comes first when it fits, then
// the digits padded with zeros to each width up to LarguraCodigoBarras, skipping the one equal to
// what was read. For example, 0123 gives 0123, 123, 00123 and so on. At most LarguraCodigoBarras
// forms result, since at least one digit is significant.
QStringList TdmProduto::CodigosBarrasEquivalentes(const QString &pTexto)
{
    const QString lido = RemoverEspacos(pTexto);
    qsizetype zeros = 0;
    while (zeros < lido.size() && lido.at(zeros) == u'0')
        ++zeros;
    const QString significativo = lido.mid(zeros);
    if (significativo.isEmpty() || significativo.size() > LarguraCodigoBarras)
        return {};
    QStringList formas;
    if (lido.size() <= LarguraCodigoBarras)
        formas << lido;
    for (qsizetype largura = significativo.size(); largura <= LarguraCodigoBarras; ++largura) {
        const QString forma = QString(largura - significativo.size(), u'0') + significativo;
        if (forma != lido)
            formas << forma;
    }
    return formas;
}

// Binds :pEAN0 onward by cycling through the forms, so three forms over five slots repeat the
// first two; every placeholder then holds a form, and a repeat only duplicates a comparison. When
// there is no form, nothing is bound. comando is a copy, so the caller's own command stays
// unchanged.
TComando TdmProduto::ComCodigosBarras(TComando comando, const QString &texto)
{
    const QStringList formas = CodigosBarrasEquivalentes(texto);
    // Placeholders left without a text are bound as null and match nothing.
    for (int i = 0; i < LarguraCodigoBarras && !formas.isEmpty(); ++i)
        comando.definir(QStringLiteral("pEAN%1").arg(i), formas.at(i % formas.size()));
    return comando;
}

// Built on each call, since the length of the sector list varies. It pivots each product's first
// ten barcodes into EAN01 to EAN10, main barcodes first and then by cdEAN. Products without any
// barcode are absent because of the inner join.
TComando TdmProduto::qryListarEan(int quantidadeSetores, bool porNome) const
{
    const QString sem = dialeto().leituraSemEspera();
    QStringList colunas;
    // The first arg fills Ordem's %1 and the second the zero-padded %2, so i = 3 gives "nr.Ordem =
    // 3 ... as EAN03".
    for (int i = 1; i <= 10; ++i)
        colunas << QStringLiteral("max(case when nr.Ordem = %1 then nr.nmEAN end) as EAN%2")
                       .arg(i)
                       .arg(i, 2, 10, QLatin1Char('0'));
    QString setores;
    // With 2 sectors the filter reads "in (:pCdEnderecoSetor1, :pCdEnderecoSetor2)", each bound by
    // the caller, and it drops products without a picking address; with 0 sectors no filter is
    // added.
    if (quantidadeSetores > 0) {
        QStringList marcadores;
        for (int i = 1; i <= quantidadeSetores; ++i)
            marcadores << QStringLiteral(":pCdEnderecoSetor%1").arg(i);
        setores = QStringLiteral(" and edr.cdEnderecoSetor in (%1)").arg(marcadores.join(QStringLiteral(", ")));
    }
    TColunas campos{Coluna::cdProduto, Coluna::nmProduto};
    for (int i = 1; i <= 10; ++i)
        campos.append({QStringLiteral("EAN%1").arg(i, 2, 10, QLatin1Char('0')), TipoCampo::Texto});
    return TComando(
        QStringLiteral("select nr.cdProduto, nr.nmProduto, %1"
                       "  from (select prd.cdProduto, prd.nmProduto, ean.nmEAN,"
                       "               row_number() over (partition by ean.cdProduto order by ean.Principal desc, "
                       "ean.cdEAN) as Ordem"
                       "          from tbProduto prd%2"
                       "         inner join tbProdutoEAN ean%2 on ean.cdProduto = prd.cdProduto"
                       "          left join tbEndereco edr on edr.cdEndereco = prd.cdEndereco"
                       "         where (:pTodosProdutos = 1 or prd.cdProduto = :pCdProduto)"
                       "           and (:pTodosControles = 1 or prd.cdProdutoControle = :pCdProdutoControle)%3) nr"
                       " where nr.Ordem <= 10"
                       " group by nr.cdProduto, nr.nmProduto"
                       " order by %4")
            .arg(colunas.join(QStringLiteral(", ")), sem, setores,
                 porNome ? QStringLiteral("nr.nmProduto, nr.cdProduto") : QStringLiteral("nr.cdProduto")),
        campos);
}
