/*
 * Builds the route statements: reading a route with its status name, searching by code, name and
 * status patterns, and keeping each client's route and position on it. Saving goes through the
 * previous code. The update may change the code itself. The clients of the old code are cleared,
 * then each listed client is written back.
 */
#include "uDmRota.h"

#include "uColunas.h"
#include "uPersistencia.h"

namespace {

// Follows the column order of campos. qryPegar appends its three extra fields after these.
const QList<TCampo> CamposRota{Coluna::cdRota, Coluna::nmRota, Coluna::cdRotaStatus, Coluna::nmRotaStatus};

} // namespace

TDmRota::TDmRota(TdmPrincipal &principal) : TDataModule(principal)
{
    const TDialeto &d = dialeto();
    const QString campos = QStringLiteral(
        "select rot.cdRota, rot.nmRota, rot.cdRotaStatus, coalesce(stt.nmRotaStatus, '') as nmRotaStatus");
    qryPegar = {
        campos
            + QStringLiteral(", rot.cdCaixaTipo, rot.cdMotorista, rot.cdCaminhao"
                             "  from tbRota rot left join tbRotaStatus stt on stt.cdRotaStatus = rot.cdRotaStatus"
                             " where rot.cdRota = :pCdRota"),
        CamposRota + TColunas{Coluna::cdCaixaTipo, Coluna::cdMotorista, Coluna::cdCaminhao}};
    // Code and status are cast to text so each can be filtered by a pattern, in the same way as
    // the name.
    qryPesquisar = {
        campos
            + QStringLiteral("  from tbRota rot left join tbRotaStatus stt on stt.cdRotaStatus = rot.cdRotaStatus"
                             " where %1 and %2 and %3"
                             " order by rot.cdRota")
                  .arg(d.casaPadrao(d.comoTexto(QStringLiteral("rot.cdRota")), QStringLiteral(":pCdRota")),
                       d.contemSemCaixa(QStringLiteral("rot.nmRota"), QStringLiteral(":pNmRota")),
                       d.casaPadrao(d.comoTexto(QStringLiteral("rot.cdRotaStatus")), QStringLiteral(":pCdRotaStatus"))),
        CamposRota};
    // Lists clients in their order on the route, with ties broken by client code.
    qryListarClientes = {QStringLiteral("select cdCliente, nmCliente, OrdemRota from tbCliente where cdRota = :pCdRota "
                                        "order by OrdemRota, cdCliente"),
                         {Coluna::cdCliente, Coluna::nmCliente, Coluna::OrdemRota}};
    qryInserir = Persistencia::InserirComProximoCodigo(
        d, QStringLiteral("tbRota"), QStringLiteral("cdRota"),
        {QStringLiteral("nmRota"), QStringLiteral("cdRotaStatus"), QStringLiteral("cdCaixaTipo"),
         QStringLiteral("cdMotorista"), QStringLiteral("cdCaminhao")},
        {QStringLiteral(":pNmRota"), QStringLiteral(":pCdRotaStatus"), QStringLiteral(":pCdCaixaTipo"),
         QStringLiteral(":pCdMotorista"), QStringLiteral(":pCdCaminhao")});
    // The stored route (its code as loaded) takes every value, its code included.
    qryAtualizar =
        QStringLiteral("update tbRota set cdRota = :pCdRota, nmRota = :pNmRota, cdRotaStatus = :pCdRotaStatus,"
                       " cdCaixaTipo = :pCdCaixaTipo, cdMotorista = :pCdMotorista, cdCaminhao = :pCdCaminhao"
                       " where cdRota = :pCdRotaAnterior");
    // Run this before qrySalvarCliente. It sets every client of the old code to route 0, position
    // 0, so clients left off the new list end up with no route.
    qryLimparClientes =
        QStringLiteral("update tbCliente set cdRota = 0, OrdemRota = 0 where cdRota = :pCdRotaAnterior");
    qrySalvarCliente =
        QStringLiteral("update tbCliente set cdRota = :pCdRota, OrdemRota = :pOrdemRota where cdCliente = :pCdCliente");
    qryExcluir = QStringLiteral("delete from tbRota where cdRota = :pCdRota");
    // Always returns one row: 1 while any load on this route has a status other than 7, else 0.
    qryVinculos = {
        QStringLiteral("select case when exists (select 1 from tbCarga where cdRota = :pCdRota and cdCargaStatus <> 7)"
                       " then 1 else 0 end as Vinculado"),
        {Coluna::Vinculado}};
}
