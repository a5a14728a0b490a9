/*
 * Builds the statements of the box types: reading one type, searching, inserting, updating,
 * deleting and checking what still depends on a type. Insert and update are both derived from one
 * list of written columns, so a column added to ColunasGravadas reaches both and needs a matching
 * :p parameter. The search adds to every type the count of its boxes still in service.
 */
#include "uDmCaixaTipo.h"

#include "uColunas.h"
#include "uPersistencia.h"

namespace {

// Volume, Peso and Capacidade are read as integers through ComTipo rather than their default
// column type.
const QList<TCampo> CamposTipo{Coluna::cdCaixaTipo,
                               Coluna::nmCaixaTipo,
                               Coluna::Altura,
                               Coluna::Largura,
                               Coluna::Comprimento,
                               Coluna::ComTipo(Coluna::Volume, TipoCampo::Inteiro),
                               Coluna::Aproveitamento,
                               Coluna::ComTipo(Coluna::Peso, TipoCampo::Inteiro),
                               Coluna::ComTipo(Coluna::Capacidade, TipoCampo::Inteiro),
                               Coluna::qtLacre,
                               Coluna::vlUnitario,
                               Coluna::Rastrear,
                               Coluna::cdCaixaTipoStatus,
                               Coluna::nmCaixaTipoStatus};

} // namespace

namespace {
// Every written column except cdCaixaTipo, which the insert generates and the update uses only in
// its where clause.
const QStringList ColunasGravadas{
    QStringLiteral("cdCaixaTipoStatus"), QStringLiteral("nmCaixaTipo"), QStringLiteral("Altura"),
    QStringLiteral("Largura"),           QStringLiteral("Comprimento"), QStringLiteral("Volume"),
    QStringLiteral("Aproveitamento"),    QStringLiteral("Peso"),        QStringLiteral("Capacidade"),
    QStringLiteral("qtLacre"),           QStringLiteral("vlUnitario"),  QStringLiteral("Rastrear")};

// Prefixes each column with :p; Altura becomes :pAltura.
QStringList parametros(const QStringList &colunas)
{
    QStringList lista;
    for (const QString &coluna : colunas)
        lista << QStringLiteral(":p") + coluna;
    return lista;
}
} // namespace

TdmCaixaTipo::TdmCaixaTipo(TdmPrincipal &principal) : TDataModule(principal)
{
    // The left join keeps a type whose status has no row, with nmCaixaTipoStatus as ''.
    qryPegar = {
        QStringLiteral("select tpo.cdCaixaTipo, tpo.nmCaixaTipo, tpo.Altura, tpo.Largura, tpo.Comprimento, tpo.Volume, "
                       "tpo.Aproveitamento, tpo.Peso, tpo.Capacidade, tpo.qtLacre, tpo.vlUnitario, tpo.Rastrear, "
                       "tpo.cdCaixaTipoStatus, coalesce(sts.nmCaixaTipoStatus, '') as nmCaixaTipoStatus "
                       "from tbCaixaTipo tpo "
                       "left join tbCaixaTipoStatus sts on sts.cdCaixaTipoStatus = tpo.cdCaixaTipoStatus "
                       "where tpo.cdCaixaTipo = :pCdCaixaTipo"),
        CamposTipo};

    // qtCaixas counts the boxes of the type that are still in service.
    qryPesquisar = {
        QStringLiteral("select tpo.cdCaixaTipo, tpo.nmCaixaTipo, tpo.Altura, tpo.Largura, tpo.Comprimento, tpo.Volume, "
                       "tpo.Aproveitamento, tpo.Peso, tpo.Capacidade, tpo.qtLacre, tpo.vlUnitario, tpo.Rastrear, "
                       "tpo.cdCaixaTipoStatus, coalesce(sts.nmCaixaTipoStatus, '') as nmCaixaTipoStatus, "
                       "(select count(*) from tbCaixa cx where cx.cdCaixaTipo = tpo.cdCaixaTipo "
                       "and cx.cdCaixaMotivoRetirada is null) as qtCaixas "
                       "from tbCaixaTipo tpo "
                       "left join tbCaixaTipoStatus sts on sts.cdCaixaTipoStatus = tpo.cdCaixaTipoStatus "
                       "where %1 and %2 and %3 and %4 "
                       "order by tpo.cdCaixaTipo")
            .arg(
                dialeto().casaPadrao(dialeto().comoTexto(QStringLiteral("tpo.cdCaixaTipo")),
                                     QStringLiteral(":pCodigo")),
                dialeto().contemSemCaixa(QStringLiteral("tpo.nmCaixaTipo"), QStringLiteral(":pNome")),
                dialeto().casaPadrao(dialeto().comoTexto(QStringLiteral("tpo.Rastrear")), QStringLiteral(":pRastrear")),
                dialeto().casaPadrao(dialeto().comoTexto(QStringLiteral("tpo.cdCaixaTipoStatus")),
                                     QStringLiteral(":pStatus"))),
        CamposTipo + TColunas{Coluna::qtCaixas}};

    // The next cdCaixaTipo is taken inside the insert, with the written columns bound to their :p
    // parameters in the same order.
    qryInserir =
        Persistencia::InserirComProximoCodigo(dialeto(), QStringLiteral("tbCaixaTipo"), QStringLiteral("cdCaixaTipo"),
                                              ColunasGravadas, parametros(ColunasGravadas));
    // Example: Altura becomes Altura = :pAltura; the pairs are joined with commas into the set
    // clause.
    QStringList atribuicoes;
    for (const QString &coluna : ColunasGravadas)
        atribuicoes << coluna + QStringLiteral(" = :p") + coluna;
    qryAlterar = QStringLiteral("update tbCaixaTipo set %1 where cdCaixaTipo = :pCdCaixaTipo")
                     .arg(atribuicoes.join(QStringLiteral(", ")));

    // An inactive type must not leave anything active behind: an active route
    // that sends it, a box still in service, or a volume not yet on its way.
    qryVinculos = {
        QStringLiteral(
            "select case when exists (select 1 from tbRota where cdCaixaTipo = :pCdCaixaTipo and cdRotaStatus = 1) "
            "or exists (select 1 from tbCaixa where cdCaixaTipo = :pCdCaixaTipo and cdCaixaStatus <> 4) "
            "or exists (select 1 from tbSaidaVolume where cdCaixaTipo = :pCdCaixaTipo "
            "and cdVolumeStatus not in (9, 10, 11)) "
            "then 1 else 0 end as Vinculado"),
        {Coluna::Vinculado}};

    // Removes the type row only; the dependency check is the separate qryVinculos.
    qryExcluir = QStringLiteral("delete from tbCaixaTipo where cdCaixaTipo = :pCdCaixaTipo");
}
