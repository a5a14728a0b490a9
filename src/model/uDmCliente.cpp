/*
 * Builds the client statements in the constructor, each pairing SQL text with the columns its rows
 * carry. The fetch by code and the fetch by name share one select list; the name test is written
 * by the dialect, and ties are ordered by code. The search left-joins routes, so a client without
 * a route still appears with an empty route name. Both the code test and the name test must hold.
 */
#include "uDmCliente.h"

#include "uColunas.h"

namespace {

const QList<TCampo> CamposCliente{Coluna::cdCliente, Coluna::nmCliente, Coluna::cdRota};

} // namespace

TdmCliente::TdmCliente(TdmPrincipal &principal) : TDataModule(principal)
{
    const TDialeto &d = dialeto();
    // A client without a route reads as route 0, whether the column holds 0 or NULL.
    const QString campos = QStringLiteral("select cdCliente, nmCliente, coalesce(cdRota, 0) as cdRota from tbCliente");
    qryPegar = {campos + QStringLiteral(" where cdCliente = :pCdCliente"), CamposCliente};
    // The shared database compares names without regard to case.
    QryPegarNome = {campos
                        + QStringLiteral(" where %1 order by cdCliente")
                              .arg(d.iguaisSemCaixa(QStringLiteral("nmCliente"), QStringLiteral(":pNmCliente"))),
                    CamposCliente};
    qryPesquisar = {
        QStringLiteral(
            "select cli.cdCliente, cli.nmCliente, coalesce(cli.cdRota, 0) as cdRota, coalesce(rot.nmRota, '') as nmRota"
            "  from tbCliente cli left join tbRota rot on rot.cdRota = cli.cdRota"
            " where %1 and %2"
            " order by cli.nmCliente, cli.cdCliente")
            .arg(d.casaPadrao(d.comoTexto(QStringLiteral("cli.cdCliente")), QStringLiteral(":pCdCliente")),
                 d.contemSemCaixa(QStringLiteral("cli.nmCliente"), QStringLiteral(":pNmCliente"))),
        CamposCliente + QList<TCampo>{Coluna::nmRota}};
    // Only the route changes, and it binds :pCodRota and :pCodigo rather than the :pCdCliente of
    // the fetches.
    qrySalvar = QStringLiteral("update tbCliente set cdRota = :pCodRota where cdCliente = :pCodigo");
}
