/*
 * Builds the sector statements; the texts that differ per engine come from static functions taking
 * a TDialeto, so the constructor and any other caller get the same SQL. The constructor takes the
 * dialect once from dialeto() and fills each statement field, pairing a select with its column
 * list. A sector lives in two tables: the older Tipo table, which the Antigo statements insert,
 * rename and delete, and tbEnderecoSetor, which the setor statements update or insert.
 */
#include "uDmEnderecoSetor.h"

#include "uColunas.h"
#include "uPersistencia.h"

// Each of the three filters is true when its parameter, cast to text, is exactly % or when the
// dialect's match of the column against it holds. The left join to tbEndereco gives one row per
// address, and distinct folds those back to one row per sector. Example: with pCdEnderecoTipo 3, a
// sector whose addresses are of types 3 and 5 comes once, and a sector with only type 5 does not
// come.
QString TdmEnderecoSetor::TextoPesquisar(const TDialeto &d)
{
    // A filter of "%" is not applied; the type filter reaches the sector's
    // addresses, so a sector without addresses only comes when it is "%".
    const auto filtro = [&d](const QString &parametro, const QString &coluna) {
        return QStringLiteral("(cast(%1 as varchar(255)) = '%' or %2)").arg(parametro, d.casaPadrao(coluna, parametro));
    };
    return QStringLiteral(
               "select distinct stt.cdEnderecoSetor, stt.nmEnderecoSetor, stt.cdProdutoControle,"
               " ctl.nmProdutoControle, stt.ExigirLote, stt.SeparacaoConf, stt.ControlSNGPC, stt.BeepLoteSNGPC"
               "  from tbEnderecoSetor stt"
               "  left join tbProdutoControle ctl on ctl.cdProdutoControle = stt.cdProdutoControle"
               "  left join tbEndereco edr on edr.cdEnderecoSetor = stt.cdEnderecoSetor"
               " where %1 and %2 and %3"
               " order by stt.cdEnderecoSetor")
        .arg(filtro(QStringLiteral(":pCdEnderecoSetor"), d.comoTexto(QStringLiteral("stt.cdEnderecoSetor"))),
             filtro(QStringLiteral(":pNmEnderecoSetor"), QStringLiteral("stt.nmEnderecoSetor")),
             filtro(QStringLiteral(":pCdEnderecoTipo"), d.comoTexto(QStringLiteral("edr.cdEnderecoTipo"))));
}

namespace {

// Inserts into Tipo under the next Cod_Tipo, with the sector name as Descricao and the literal 'S'
// as Tipo_Rep. It is kept in one function so the static text and the constructor's statement stay
// identical.
TDeclaracao IncluirTipoAntigo(const TDialeto &d)
{
    return Persistencia::InserirComProximoCodigo(d, QStringLiteral("Tipo"), QStringLiteral("Cod_Tipo"),
                                                 {QStringLiteral("Descricao"), QStringLiteral("Tipo_Rep")},
                                                 {QStringLiteral(":pNmEnderecoSetor"), QStringLiteral("'S'")});
}

} // namespace

// Like TextoPesquisar, but with no % bypass and without SeparacaoConf. Every filter always goes
// through the dialect's match, and the inner join to tbEndereco leaves out any sector with no
// address, whatever the parameters.
QString TdmEnderecoSetor::TextoPesquisar2(const TDialeto &d)
{
    return QStringLiteral("select distinct stt.cdEnderecoSetor, stt.nmEnderecoSetor, stt.cdProdutoControle,"
                          " ctl.nmProdutoControle, stt.ExigirLote, stt.ControlSNGPC, stt.BeepLoteSNGPC"
                          "  from tbEnderecoSetor stt"
                          "  left join tbProdutoControle ctl on ctl.cdProdutoControle = stt.cdProdutoControle"
                          " inner join tbEndereco edr on edr.cdEnderecoSetor = stt.cdEnderecoSetor"
                          " where %1 and %2 and %3"
                          " order by stt.cdEnderecoSetor")
        .arg(d.casaPadrao(d.comoTexto(QStringLiteral("stt.cdEnderecoSetor")), QStringLiteral(":pCdEnderecoSetor")),
             d.casaPadrao(QStringLiteral("stt.nmEnderecoSetor"), QStringLiteral(":pNmEnderecoSetor")),
             d.casaPadrao(d.comoTexto(QStringLiteral("edr.cdEnderecoTipo")), QStringLiteral(":pCdEnderecoTipo")));
}

QString TdmEnderecoSetor::TextoIncluirTipoAntigo(const TDialeto &d)
{
    return IncluirTipoAntigo(d).texto();
}

TdmEnderecoSetor::TdmEnderecoSetor(TdmPrincipal &principal) : TDataModule(principal)
{
    const TDialeto &d = dialeto();
    // Column lists follow the select's order: eight names here, and seven for QryPesquisar2, which
    // has no SeparacaoConf.
    qryPesquisar = {TextoPesquisar(d),
                    {Coluna::cdEnderecoSetor, Coluna::nmEnderecoSetor, Coluna::cdProdutoControle,
                     Coluna::nmProdutoControle, Coluna::ExigirLote, Coluna::SeparacaoConf, Coluna::ControlSNGPC,
                     Coluna::BeepLoteSNGPC}};
    QryPesquisar2 = {TextoPesquisar2(d),
                     {Coluna::cdEnderecoSetor, Coluna::nmEnderecoSetor, Coluna::cdProdutoControle,
                      Coluna::nmProdutoControle, Coluna::ExigirLote, Coluna::ControlSNGPC, Coluna::BeepLoteSNGPC}};
    // TotEnd is a correlated count per sector, so a sector with no address still comes, with 0,
    // rather than being left out.
    qryListarEnderecoSetor = {QStringLiteral("select nmEnderecoSetor, cdEnderecoSetor,"
                                             " (select count(cdEndereco) from tbEndereco"
                                             " where tbEndereco.cdEnderecoSetor = tbEnderecoSetor.cdEnderecoSetor)"
                                             " as TotEnd"
                                             " from tbEnderecoSetor order by cdEnderecoSetor"),
                              {Coluna::nmEnderecoSetor, Coluna::cdEnderecoSetor, Coluna::TotEnd}};

    // The older Tipo row leads; the database makes or follows the WMS row.
    qryIncluirTipoAntigo = IncluirTipoAntigo(d);
    // Only the name passes to the older row; the sector's other settings go to tbEnderecoSetor
    // through qryAtualizarSetor.
    qryAlterarTipoAntigo =
        QStringLiteral("update Tipo set Descricao = :pNmEnderecoSetor where Cod_Tipo = :pCdEnderecoSetor");
    qryAtualizarSetor = QStringLiteral(
        "update tbEnderecoSetor set nmEnderecoSetor = :pNmEnderecoSetor, cdProdutoControle = :pCdProdutoControle,"
        " ExigirLote = :pExigirLote, SeparacaoConf = :pSeparacaoConf, ControlSNGPC = :pControlSNGPC,"
        " BeepLoteSNGPC = :pBeepLoteSNGPC where cdEnderecoSetor = :pCdEnderecoSetor");
    // Where the database made no WMS row for the older one.
    qryInserirSetor = QStringLiteral(
        "insert into tbEnderecoSetor (cdEnderecoSetor, nmEnderecoSetor, cdProdutoControle, ExigirLote, SeparacaoConf,"
        " ControlSNGPC, BeepLoteSNGPC) values (:pCdEnderecoSetor, :pNmEnderecoSetor, :pCdProdutoControle,"
        " :pExigirLote, :pSeparacaoConf, :pControlSNGPC, :pBeepLoteSNGPC)");
    // A TotReg above 0 means addresses still point at the sector.
    qryEnderecosDoSetor = {
        QStringLiteral("select count(*) as TotReg from tbEndereco where cdEnderecoSetor = :pCdEnderecoSetor"),
        {Coluna::TotReg}};
    // The not exists guard means that deleting a sector that still has addresses removes no row.
    qryExcluirTipoAntigo =
        QStringLiteral("delete from Tipo where Cod_Tipo = :pCdEnderecoSetor"
                       " and not exists (select 1 from tbEndereco where cdEnderecoSetor = :pCdEnderecoSetor)");
}
