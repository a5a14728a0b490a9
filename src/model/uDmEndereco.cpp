/*
 * Declares the statements for storage addresses, their address types and the sector filter, all
 * built once when the module is made. Each statement pairs SQL text with the columns its rows
 * carry, listed in the order of the select. The Texto functions return the text alone for a given
 * dialect, and the declarar groups reuse them, so both give the same SQL. Writes reach both the tb
 * tables and the older Endereco table, whose Localizacao holds the same text as nmEndereco. Lists
 * that filter by sector hold MarcaSetores, which ComSetores fills with the chosen sectors.
 */
#include "uDmEndereco.h"

#include "uColunas.h"
#include "uPersistencia.h"

namespace {

// An address with its street, sector and type, as the loads build it.
const QString CamposEndereco =
    QStringLiteral("select edr.cdEndereco, edr.nmEndereco, coalesce(edr.Volume, 0) as Volume,"
                   " coalesce(edr.Status, 0) as Status, rua.cdEnderecoRua, rua.nmEnderecoRua,"
                   " stt.cdEnderecoSetor, stt.nmEnderecoSetor, tpo.cdEnderecoTipo, tpo.nmEnderecoTipo"
                   "  from tbEndereco edr"
                   " inner join tbEnderecoRua rua on rua.cdEnderecoRua = edr.cdEnderecoRua"
                   " inner join tbEnderecoSetor stt on stt.cdEnderecoSetor = edr.cdEnderecoSetor"
                   " inner join tbProdutoControle ctl on ctl.cdProdutoControle = stt.cdProdutoControle"
                   " inner join tbEnderecoTipo tpo on tpo.cdEnderecoTipo = edr.cdEnderecoTipo");
// Named in the order the CamposEndereco select yields them. Volume and Status come through
// coalesce, so they read 0 where the table holds NULL.
const TColunas ColunasEndereco{Coluna::cdEndereco,      Coluna::nmEndereco,      Coluna::Volume,
                               Coluna::Status,          Coluna::cdEnderecoRua,   Coluna::nmEnderecoRua,
                               Coluna::cdEnderecoSetor, Coluna::nmEnderecoSetor, Coluna::cdEnderecoTipo,
                               Coluna::nmEnderecoTipo};

// The rows of the address view, as the searches return them.
const QString CamposVisao =
    QStringLiteral("select cdEndereco, nmEndereco, cdEnderecoRua, nmEnderecoRua, cdEnderecoSetor, nmEnderecoSetor,"
                   " cdProdutoControle, nmProdutoControle, cdEnderecoTipo, nmEnderecoTipo,"
                   " coalesce(Status, 0) as Status from vEndereco");
// Same order as the CamposVisao select, which adds the product control code and name that the
// table lookups leave out.
const TColunas ColunasVisao{Coluna::cdEndereco,
                            Coluna::nmEndereco,
                            Coluna::cdEnderecoRua,
                            Coluna::nmEnderecoRua,
                            Coluna::cdEnderecoSetor,
                            Coluna::nmEnderecoSetor,
                            Coluna::cdProdutoControle,
                            Coluna::nmProdutoControle,
                            Coluna::cdEnderecoTipo,
                            Coluna::nmEnderecoTipo,
                            Coluna::Status};

// Whether the address holds any stock of the production area.
const QString TemEstoque = QStringLiteral("case when exists (select 1 from tbEstoqueProducao etq"
                                          " where etq.cdEndereco = %1) then 1 else 0 end");

} // namespace

// An SQL comment placed where a sector condition goes. ComSetores hands it to ComListas to be
// filled; left as it is, it changes nothing in the statement.
const QString TdmEndereco::MarcaSetores = QStringLiteral("/*setores*/");

// Each group only assigns its own statements and reads the dialect, so their order does not change
// the result.
TdmEndereco::TdmEndereco(TdmPrincipal &principal) : TDataModule(principal)
{
    declararCargas();
    declararGravacoes();
    declararListas();
    declararTipos();
}

// Turns a comma-separated text of sector codes into the values for MarcaSetores. Each element is
// trimmed and read as an integer, and one that is not a number becomes a null value, so ' 3, x,5'
// yields 3, null, 5. The values go to ComListas with the column to compare and pSetor as the
// parameter name.
TComando TdmEndereco::ComSetores(const TDeclaracao &declaracao, const QString &coluna, const QString &lista)
{
    QVariantList valores;
    // A blank list gives no values at all; split would otherwise turn it into one empty element
    // and so one null value.
    if (!lista.trimmed().isEmpty()) {
        for (const QString &elemento : lista.split(u',')) {
            bool numero = false;
            const int codigo = elemento.trimmed().toInt(&numero);
            valores << (numero ? QVariant(codigo) : QVariant());
        }
    }
    return ComListas(declaracao, {{MarcaSetores, coluna, QStringLiteral("pSetor"), valores}});
}

// The text in the column's type, so that SQL Server seeks the address.
QString TdmEndereco::TextoPegarEndereco(const TDialeto &d)
{
    // The code and the exact name are alternatives, so either finds the address; if they hit two
    // different addresses, both rows return, lowest code first. The inner joins of CamposEndereco
    // leave out an address lacking its street, its sector, the sector's product control row or its
    // type.
    return CamposEndereco
           + QStringLiteral(" where edr.cdEndereco = :pCdEndereco or edr.nmEndereco = %1"
                            " order by edr.cdEndereco")
                 .arg(d.textoComparavel(QStringLiteral(":pNmEndereco")));
}

QString TdmEndereco::TextoPegarEnderecoNome(const TDialeto &d)
{
    // The dialect's casaPadrao condition on the name can match several addresses; they come back
    // ordered by name.
    return CamposEndereco
           + QStringLiteral(" where %1 order by edr.nmEndereco")
                 .arg(d.casaPadrao(QStringLiteral("edr.nmEndereco"), QStringLiteral(":pNmEndereco")));
}

QString TdmEndereco::TextoListarEnderecamento(const TDialeto &d)
{
    // Picking addresses (type 1) of the sectors whose code, as text, fits :pCodigoSetor, one row
    // per address and product. :pStatus 1 keeps addresses with no product, 2 keeps those with one,
    // and any other value keeps all of them. Cubage multiplies the product's Volume by each lot
    // and divides by 1,000,000: a 500 cm3 product with lots of 3000 gives 1.5 m3, rounded to six
    // places.
    return QStringLiteral("select edr.cdEndereco, edr.nmEndereco, stt.nmEnderecoSetor, prd.cdProduto, prd.nmProduto,"
                          " coalesce(edr.Status, 0) as Status, coalesce(sum(etq.qtLote), 0) as Quantidade,"
                          " cast(round(coalesce(sum(prd.Volume * etq.qtLote), 0) / 1000000.0, 6) as decimal(16, 6))"
                          " as \"Volume m3\""
                          "  from tbEndereco edr"
                          " inner join tbEnderecoSetor stt on stt.cdEnderecoSetor = edr.cdEnderecoSetor"
                          "  left join tbProduto prd on prd.cdEndereco = edr.cdEndereco"
                          "  left join tbEstoqueProducao etq on etq.cdEndereco = edr.cdEndereco"
                          " where edr.cdEnderecoTipo = 1 and %1"
                          "   and (:pStatus not in (1, 2) or (:pStatus = 1 and prd.cdProduto is null)"
                          "     or (:pStatus = 2 and prd.cdProduto is not null))"
                          " group by edr.cdEndereco, edr.nmEndereco, stt.nmEnderecoSetor, prd.cdProduto, prd.nmProduto,"
                          " edr.Status"
                          " order by edr.nmEndereco")
        .arg(d.casaPadrao(d.comoTexto(QStringLiteral("edr.cdEnderecoSetor")), QStringLiteral(":pCodigoSetor")));
}

QString TdmEndereco::TextoPesquisarTipo(const TDialeto &d)
{
    // Both the code, compared as text, and the name must fit their patterns. The name comes first
    // in the select, matching the column list of qryPesquisarTipo, and VolumePadrao reads 0 when
    // null.
    return QStringLiteral("select nmEnderecoTipo, cdEnderecoTipo, coalesce(VolumePadrao, 0) as VolumePadrao"
                          " from tbEnderecoTipo where %1 and %2 order by cdEnderecoTipo")
        .arg(d.casaPadrao(d.comoTexto(QStringLiteral("cdEnderecoTipo")), QStringLiteral(":pCdEnderecoTipo")),
             d.casaPadrao(QStringLiteral("nmEnderecoTipo"), QStringLiteral(":pNmEnderecoTipo")));
}

QString TdmEndereco::TextoPesquisar(const TDialeto &d)
{
    // Any one of four tests selects an address: the exact code, the name pattern, the sector name
    // pattern or the sector code. Binding 0 to :pCdEnderecoSetor turns the last test off, so a
    // search by name alone does not bring back a whole sector.
    return CamposVisao
           + QStringLiteral(" where cdEndereco = :pCdEndereco or %1 or %2"
                            " or (:pCdEnderecoSetor <> 0 and cdEnderecoSetor = :pCdEnderecoSetor)"
                            " order by nmEndereco")
                 .arg(d.casaPadrao(QStringLiteral("nmEndereco"), QStringLiteral(":pNmEndereco")),
                      d.casaPadrao(QStringLiteral("nmEnderecoSetor"), QStringLiteral(":pNmEnderecoSetor")));
}

QString TdmEndereco::TextoPesquisarSetor(const TDialeto &d)
{
    // Here the sector code is required, and the code or name pattern only narrows the result
    // inside it; in TextoPesquisar each test widens the result.
    return CamposVisao
           + QStringLiteral(" where cdEnderecoSetor = :pCdEnderecoSetor"
                            " and (cdEndereco = :pCdEndereco or %1)"
                            " order by nmEndereco")
                 .arg(d.casaPadrao(QStringLiteral("nmEndereco"), QStringLiteral(":pNmEndereco")));
}

QString TdmEndereco::TextoListaEnderecoResumida(const TDialeto &d)
{
    // Keeps addresses whose Status is 0 or null. Each of the five filters is skipped when its
    // parameter is null, so all of them null together with :pSemEstoque 0 lists every free
    // address. The inner select is wrapped as XX so the outer where can test the computed Estoque
    // column: :pSemEstoque 0 keeps every row, and any other value keeps only addresses with no
    // production stock. The stock test is tied to vEndereco.cdEndereco, the view of the inner
    // select.
    return QStringLiteral("select XX.* from (select cdEndereco, nmEndereco, cdEnderecoSetor, nmEnderecoSetor,"
                          " nmEnderecoTipo, %1 as Estoque from vEndereco"
                          " where (Status = 0 or Status is null)"
                          "   and (cast(:pCdEnderecoSetor as integer) is null or cdEnderecoSetor = :pCdEnderecoSetor)"
                          "   and (cast(:pCdEnderecoTipo as integer) is null or cdEnderecoTipo = :pCdEnderecoTipo)"
                          "   and (cast(:pCdEnderecoRua as integer) is null or cdEnderecoRua = :pCdEnderecoRua)"
                          "   and (cast(:pNmEndereco as varchar(255)) is null or %2)"
                          "   and (cast(:pNmEnderecoSetor as varchar(255)) is null or %3)) XX"
                          " where (:pSemEstoque = 0 or XX.Estoque = 0)"
                          " order by XX.nmEndereco")
        .arg(TemEstoque.arg(QStringLiteral("vEndereco.cdEndereco")),
             d.casaPadrao(QStringLiteral("nmEndereco"), QStringLiteral(":pNmEndereco")),
             d.casaPadrao(QStringLiteral("nmEnderecoSetor"), QStringLiteral(":pNmEnderecoSetor")));
}

QString TdmEndereco::TextoAnaliseUsoPicking(const TDialeto &d)
{
    // Only picking addresses (type 1) that hold a product appear, since the product join is inner.
    // Activity means an entry in status 2, or a volume in status 7 to 10 of an order in status 4
    // or 5, dated strictly after :pDataLimite; activity dated exactly on the limit does not keep a
    // product off the list. Quantidade is a subquery, so the joins do not multiply it, and it
    // reads 0 when the product has no Estoque row.
    return QStringLiteral(
               "select edr.cdEndereco, edr.nmEndereco, stt.nmEnderecoSetor, prd.cdProduto, prd.nmProduto,"
               " coalesce(edr.Status, 0) as Status,"
               " coalesce((select sum(est.Quantidade) from Estoque est where est.COD_PROD = prd.cdProduto), 0)"
               " as Quantidade"
               "  from tbEndereco edr"
               " inner join tbEnderecoSetor stt on stt.cdEnderecoSetor = edr.cdEnderecoSetor"
               " inner join tbProduto prd on prd.cdEndereco = edr.cdEndereco"
               " where edr.cdEnderecoTipo = 1 and %1"
               "   and not exists (select 1 from TbEntradaProduto etp"
               " inner join TbEntrada ent on ent.CdEntrada = etp.CdEntrada"
               " where etp.CdProduto = prd.cdProduto and ent.CdEntradaStatus = 2"
               " and ent.DtEntrada > :pDataLimite)"
               "   and not exists (select 1 from tbSaidaVolumeProduto svp"
               " inner join tbSaidaVolume vol on vol.cdVolume = svp.cdVolume"
               " inner join tbSaida sai on sai.cdSaida = vol.cdSaida"
               " where svp.cdProduto = prd.cdProduto and vol.cdVolumeStatus in (7, 8, 9, 10)"
               " and sai.cdSaidaStatus in (4, 5) and sai.dtSaida > :pDataLimite)"
               " order by prd.nmProduto, edr.nmEndereco")
        .arg(d.casaPadrao(d.comoTexto(QStringLiteral("edr.cdEnderecoSetor")), QStringLiteral(":pCodigoSetor")));
}

void TdmEndereco::declararCargas()
{
    const TDialeto &d = dialeto();
    // The fetches return ColunasEndereco from the tables, and the searches return ColunasVisao
    // from the view.
    qryPegarEndereco = {TextoPegarEndereco(d), ColunasEndereco};
    qryPegarEnderecoNome = {TextoPegarEnderecoNome(d), ColunasEndereco};
    qryPesquisar = {TextoPesquisar(d), ColunasVisao};
    qryPesquisarSetor = {TextoPesquisarSetor(d), ColunasVisao};
    // Mask of the type of the address with this exact name; an unknown name yields no row.
    qryGetMascara = {QStringLiteral("select tpo.Mascara from tbEnderecoTipo tpo"
                                    " inner join tbEndereco edr on edr.cdEnderecoTipo = tpo.cdEnderecoTipo"
                                    " where edr.nmEndereco = :pNmEndereco"),
                     {Coluna::Mascara}};
    // The left join keeps an address whose sector row is missing, and ControlSNGPC then reads 0;
    // an unknown name yields no row.
    qryControleSNGPC = {QStringLiteral("select coalesce(stt.ControlSNGPC, 0) as ControlSNGPC from tbEndereco edr"
                                       " left join tbEnderecoSetor stt on stt.cdEnderecoSetor = edr.cdEnderecoSetor"
                                       " where edr.nmEndereco = :pNmEndereco"),
                        {Coluna::ControlSNGPC}};
}

// A new older row takes the sector as Cod_Tipo and the street as Rua, with OrdemP 1 and Nivel and
// Lado '00'. Older rows are found by Localizacao. The older-row delete looks the name up in
// tbEndereco by code, so it must run while that row still exists.
void TdmEndereco::declararGravacoes()
{
    // The older Endereco row leads; the database makes or follows the WMS row.
    qryIncluirEnderecoAntigo =
        QStringLiteral("insert into Endereco (Localizacao, Cod_Tipo, OrdemP, Rua, Nivel, Lado)"
                       " values (:pNmEndereco, :pCdEnderecoSetor, 1, :pCdEnderecoRua, '00', '00')");
    qryAlterarEnderecoAntigo = QStringLiteral("update Endereco set Cod_Tipo = :pCdEnderecoSetor, Rua = :pCdEnderecoRua"
                                              " where Localizacao = :pNmEndereco");
    // Code of the address with this exact name; the dialect shapes the parameter for the
    // comparison, as in TextoPegarEndereco.
    qryCodigoDoEndereco = {QStringLiteral("select cdEndereco from tbEndereco where nmEndereco = %1")
                               .arg(dialeto().textoComparavel(QStringLiteral(":pNmEndereco"))),
                           {Coluna::cdEndereco}};
    // The type is not written: the database gives a new address its type.
    qryAtualizarEndereco =
        QStringLiteral("update tbEndereco set cdEnderecoRua = :pCdEnderecoRua, cdEnderecoSetor = :pCdEnderecoSetor,"
                       " Volume = :pVolume, Status = :pStatus where cdEndereco = :pCdEndereco");
    // TotReg counts the products whose cdEndereco points at the address; 0 means none is placed
    // there.
    qryProdutosDoEndereco = {QStringLiteral("select count(*) as TotReg from tbProduto where cdEndereco = :pCdEndereco"),
                             {Coluna::TotReg}};
    // An address whose text the older stock still holds stays in place.
    qryExcluirEnderecoAntigo = QStringLiteral(
        "delete from Endereco where Localizacao = (select nmEndereco from tbEndereco where cdEndereco = :pCdEndereco)"
        " and not exists (select Localizacao from Estoque where Estoque.Localizacao = Endereco.Localizacao)");
    // Blocking sets Status to 1. Lists that keep only Status 0 or null, such as
    // qryListaEnderecoResumida, then leave the address out.
    qryBloquearEndereco = QStringLiteral("update tbEndereco set Status = 1 where cdEndereco = :pCdEndereco");
    // The sector change has one statement for each table, both matched by the address text;
    // running only one of them leaves Cod_Tipo and cdEnderecoSetor different.
    qryUpdateSetorAntigo =
        QStringLiteral("update Endereco set Cod_Tipo = :pCdEnderecoSetor where Localizacao = :pNmEndereco");
    qryUpdateSetor =
        QStringLiteral("update tbEndereco set cdEnderecoSetor = :pCdEnderecoSetor where nmEndereco = :pNmEndereco");
}

// In the full listing, names run from :pEndInicial to :pEndFinal inclusive, and :pStatus 3 takes
// any status. :pPickUse 'T' takes all, 'O' takes addresses with a product, 'D' takes those without
// one, and any other value takes none. With :pCdEnderecoTipo 4, for example, types 1 to 3 are
// listed. Whatever replaces MarcaSetores lands straight after the last condition, so it must open
// with a connective such as and.
void TdmEndereco::declararListas()
{
    // Type: 1 or 2 that type, above 2 every lower type, 0 nothing.
    qryListarEnderecos = {
        QStringLiteral("select edr.cdEndereco, edr.nmEndereco, prd.cdProduto, prd.nmProduto,"
                       " coalesce(edr.Volume, 0) as Volume, tpo.Mascara, coalesce(edr.Status, 0) as Status,"
                       " tpo.nmEnderecoTipo, stt.nmEnderecoSetor, %1 as Estoque"
                       "  from tbEndereco edr"
                       "  left join tbProduto prd on prd.cdEndereco = edr.cdEndereco"
                       "  left join tbEnderecoTipo tpo on tpo.cdEnderecoTipo = edr.cdEnderecoTipo"
                       "  left join tbEnderecoSetor stt on stt.cdEnderecoSetor = edr.cdEnderecoSetor"
                       " where edr.nmEndereco between :pEndInicial and :pEndFinal"
                       "   and ((:pCdEnderecoTipo in (1, 2) and edr.cdEnderecoTipo = :pCdEnderecoTipo)"
                       "     or (:pCdEnderecoTipo > 2 and edr.cdEnderecoTipo < :pCdEnderecoTipo))"
                       "   and (:pStatus = 3 or coalesce(edr.Status, 0) = :pStatus)"
                       "   and (cast(:pPickUse as varchar(255)) = 'T'"
                       "     or (cast(:pPickUse as varchar(255)) = 'O' and prd.cdProduto is not null)"
                       "     or (cast(:pPickUse as varchar(255)) = 'D' and prd.cdProduto is null))"
                       "   %2"
                       " order by edr.nmEndereco")
            .arg(TemEstoque.arg(QStringLiteral("edr.cdEndereco")), MarcaSetores),
        {Coluna::cdEndereco, Coluna::nmEndereco, Coluna::cdProduto, Coluna::nmProduto, Coluna::Volume, Coluna::Mascara,
         Coluna::Status, Coluna::nmEnderecoTipo, Coluna::nmEnderecoSetor, Coluna::Estoque}};

    // Free addresses; each filter of the caller applies only when given.
    const TDialeto &d = dialeto();
    qryListaEnderecoResumida = {TextoListaEnderecoResumida(d),
                                {Coluna::cdEndereco, Coluna::nmEndereco, Coluna::cdEnderecoSetor,
                                 Coluna::nmEnderecoSetor, Coluna::nmEnderecoTipo, Coluna::Estoque}};

    // Picking addresses with their stock and cubage (cm3 to m3).
    qryListarEnderecamento = {TextoListarEnderecamento(d),
                              {Coluna::cdEndereco, Coluna::nmEndereco, Coluna::nmEnderecoSetor, Coluna::cdProduto,
                               Coluna::nmProduto, Coluna::Status,
                               Coluna::ComTipo(Coluna::Quantidade, TipoCampo::Inteiro64), Coluna::VolumeM3}};

    // Picking slots of products with neither a receipt nor a shipped volume
    // since the limit; with the product's older stock.
    qryAnaliseUsoPicking = {TextoAnaliseUsoPicking(d),
                            {Coluna::cdEndereco, Coluna::nmEndereco, Coluna::nmEnderecoSetor, Coluna::cdProduto,
                             Coluna::nmProduto, Coluna::Status,
                             Coluna::ComTipo(Coluna::Quantidade, TipoCampo::Inteiro64)}};
    // Current time from the database, read as Data; the dialect supplies the expression.
    qryAgora = {QStringLiteral("select %1 as Data").arg(d.agora()), {Coluna::Data}};

    // Every address with the older stock per product; the range ends and the
    // situation apply only when given, the sectors through their marker.
    qryEnderecoOcupacao = {
        QStringLiteral("select edr.cdEndereco, edr.nmEndereco, stt.nmEnderecoSetor, tpo.nmEnderecoTipo,"
                       " coalesce(edr.Status, 0) as Status, prd.cdProduto, prd.nmProduto,"
                       " sum(est.Quantidade) as Estoque"
                       "  from tbEndereco edr"
                       "  left join tbEnderecoSetor stt on stt.cdEnderecoSetor = edr.cdEnderecoSetor"
                       "  left join tbEnderecoTipo tpo on tpo.cdEnderecoTipo = edr.cdEnderecoTipo"
                       "  left join Estoque est on est.LOCALIZACAO = edr.nmEndereco"
                       "  left join tbProduto prd on prd.cdProduto = est.COD_PROD"
                       " where (cast(:pEnderecoInicial as varchar(255)) = '' or edr.nmEndereco >= :pEnderecoInicial)"
                       "   and (cast(:pEnderecoFinal as varchar(255)) = '' or edr.nmEndereco <= :pEnderecoFinal)"
                       "   and (cast(:pSituacao as varchar(255)) not in ('O', 'D')"
                       "     or (cast(:pSituacao as varchar(255)) = 'O' and prd.nmProduto is not null)"
                       "     or (cast(:pSituacao as varchar(255)) = 'D' and prd.nmProduto is null))"
                       "   %1"
                       " group by edr.cdEndereco, edr.nmEndereco, stt.nmEnderecoSetor, tpo.nmEnderecoTipo,"
                       " prd.cdProduto, prd.nmProduto, edr.Status"
                       " order by edr.nmEndereco, prd.cdProduto")
            .arg(MarcaSetores),
        {Coluna::cdEndereco, Coluna::nmEndereco, Coluna::nmEnderecoSetor, Coluna::nmEnderecoTipo, Coluna::Status,
         Coluna::cdProduto, Coluna::nmProduto, Coluna::Estoque}};

    // Usage of the free addresses per type; stock counts blocked ones too.
    qryMapeamentoCd = {
        QStringLiteral("select tpo.cdEnderecoTipo, tpo.nmEnderecoTipo,"
                       " sum(case when coalesce(edr.Status, 0) = 0 then 1 else 0 end) as TotEnd,"
                       " sum(case when coalesce(edr.Status, 0) = 0 and etq.cdEndereco is not null then 1 else 0 end)"
                       " as Usage,"
                       " cast(round(sum(case when coalesce(edr.Status, 0) = 0 and etq.cdEndereco is not null"
                       " then 1 else 0 end) * 100.0"
                       " / nullif(sum(case when coalesce(edr.Status, 0) = 0 then 1 else 0 end), 0), 2)"
                       " as numeric(15, 0)) as PercUsage,"
                       " coalesce(sum(etq.qtLote), 0) as Estoque"
                       "  from tbEndereco edr"
                       " inner join tbEnderecoTipo tpo on tpo.cdEnderecoTipo = edr.cdEnderecoTipo"
                       "  left join (select cdEndereco, sum(qtLote) as qtLote from tbEstoqueProducao"
                       " group by cdEndereco) etq on etq.cdEndereco = edr.cdEndereco"
                       " where edr.nmEndereco <> '99999999'"
                       " group by tpo.cdEnderecoTipo, tpo.nmEnderecoTipo"
                       " having sum(case when coalesce(edr.Status, 0) = 0 and etq.cdEndereco is not null"
                       " then 1 else 0 end) > 0"
                       " order by tpo.cdEnderecoTipo"),
        {Coluna::cdEnderecoTipo, Coluna::nmEnderecoTipo, Coluna::TotEnd, Coluna::Usage, Coluna::PercUsage,
         Coluna::Estoque}};
}

namespace {

TDeclaracao InserirTipo(const TDialeto &d)
{
    // The key column is passed apart from the name and the default volume, whose columns and
    // parameters pair by position. qryInserirTipo and TextoInserirTipo both come from here, so
    // they stay identical.
    return Persistencia::InserirComProximoCodigo(
        d, QStringLiteral("tbEnderecoTipo"), QStringLiteral("cdEnderecoTipo"),
        {QStringLiteral("nmEnderecoTipo"), QStringLiteral("VolumePadrao")},
        {QStringLiteral(":pNmEnderecoTipo"), QStringLiteral(":pVolumePadrao")});
}

} // namespace

QString TdmEndereco::TextoInserirTipo(const TDialeto &d)
{
    // Text of the same insert that qryInserirTipo holds, built for the dialect passed in.
    return InserirTipo(d).texto();
}

void TdmEndereco::declararTipos()
{
    const TDialeto &d = dialeto();
    // All types ordered by code, with the mask; VolumePadrao reads 0 when null.
    qryListarEnderecoTipo = {QStringLiteral("select cdEnderecoTipo, nmEnderecoTipo, Mascara,"
                                            " coalesce(VolumePadrao, 0) as VolumePadrao from tbEnderecoTipo"
                                            " order by cdEnderecoTipo"),
                             {Coluna::cdEnderecoTipo, Coluna::nmEnderecoTipo, Coluna::Mascara, Coluna::VolumePadrao}};
    qryPesquisarTipo = {TextoPesquisarTipo(d), {Coluna::nmEnderecoTipo, Coluna::cdEnderecoTipo, Coluna::VolumePadrao}};
    qryInserirTipo = InserirTipo(d);
    // The name and the default volume change together; the mask is not written.
    qryAtualizarTipo = QStringLiteral("update tbEnderecoTipo set nmEnderecoTipo = :pNmEnderecoTipo,"
                                      " VolumePadrao = :pVolumePadrao where cdEnderecoTipo = :pCdEnderecoTipo");
    // TotReg counts the addresses of the type; 0 means none uses it.
    qryEnderecosDoTipo = {
        QStringLiteral("select count(*) as TotReg from tbEndereco where cdEnderecoTipo = :pCdEnderecoTipo"),
        {Coluna::TotReg}};
    // Removes the type row by its code; the count of its addresses is the separate
    // qryEnderecosDoTipo.
    qryExcluirTipo = QStringLiteral("delete from tbEnderecoTipo where cdEnderecoTipo = :pCdEnderecoTipo");
}
