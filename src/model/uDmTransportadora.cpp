/*
 * Builds the carrier statements in the constructor. One shared select, with the status name left
 * joined and empty when the status row is missing, serves both the fetch by :pCdTransportadora and
 * the search. Insert, update and delete act on tbTransportadora. qryVinculos returns 1 when any
 * driver or truck of the carrier is in use according to EmUso, and 0 otherwise.
 */
#include "uDmTransportadora.h"

#include "uColunas.h"
#include "uPersistencia.h"

namespace {

const QList<TCampo> CamposTransportadora{Coluna::cdTransportadora, Coluna::nmTransportadora,
                                         Coluna::cdTransportadoraStatus, Coluna::nmTransportadoraStatus};

} // namespace

// A condition that the row named by codigo is used by an active route (status 1) or by a load
// whose status is not 7. Both arguments are written into the text, so they must be column names
// and expressions, not user values.
QString TdmTransportadora::EmUso(const QString &coluna, const QString &codigo)
{
    return QStringLiteral("(exists (select 1 from tbRota rot where rot.%1 = %2 and rot.cdRotaStatus = 1)"
                          " or exists (select 1 from tbCarga crg where crg.%1 = %2 and crg.cdCargaStatus <> 7))")
        .arg(coluna, codigo);
}

TdmTransportadora::TdmTransportadora(TdmPrincipal &principal) : TDataModule(principal)
{
    const TDialeto &d = dialeto();
    const QString campos = QStringLiteral(
        "select trp.cdTransportadora, trp.nmTransportadora, trp.cdTransportadoraStatus,"
        "       coalesce(stt.nmTransportadoraStatus, '') as nmTransportadoraStatus"
        "  from tbTransportadora trp"
        "  left join tbTransportadoraStatus stt on stt.cdTransportadoraStatus = trp.cdTransportadoraStatus");
    qryPegar = {campos + QStringLiteral(" where trp.cdTransportadora = :pCdTransportadora"), CamposTransportadora};
    // The code and the status are matched as text against the dialect's pattern; the name must
    // contain :pNmTransportadora, with case ignored. Results are ordered by name and then by code.
    qryPesquisar = {
        campos
            + QStringLiteral(" where %1 and %2"
                             "   and %3"
                             " order by trp.nmTransportadora, trp.cdTransportadora")
                  .arg(d.casaPadrao(d.comoTexto(QStringLiteral("trp.cdTransportadora")),
                                    QStringLiteral(":pCdTransportadora")),
                       d.contemSemCaixa(QStringLiteral("trp.nmTransportadora"), QStringLiteral(":pNmTransportadora")),
                       d.casaPadrao(d.comoTexto(QStringLiteral("trp.cdTransportadoraStatus")),
                                    QStringLiteral(":pCdTransportadoraStatus"))),
        CamposTransportadora};
    // The listed columns and parameters pair up by position; cdTransportadora is handed to the
    // helper as the code column, not bound by the caller.
    qryInserir = Persistencia::InserirComProximoCodigo(
        d, QStringLiteral("tbTransportadora"), QStringLiteral("cdTransportadora"),
        {QStringLiteral("cdTransportadoraStatus"), QStringLiteral("nmTransportadora")},
        {QStringLiteral(":pCdTransportadoraStatus"), QStringLiteral(":pNmTransportadora")});
    qryAtualizar = QStringLiteral("update tbTransportadora set cdTransportadoraStatus = :pCdTransportadoraStatus,"
                                  " nmTransportadora = :pNmTransportadora where cdTransportadora = :pCdTransportadora");
    qryExcluir = QStringLiteral("delete from tbTransportadora where cdTransportadora = :pCdTransportadora");
    // Drivers and trucks count each on their own: a carrier with drivers in
    // use is bound even when it has no truck, and the other way round.
    qryVinculos = {QStringLiteral("select case when exists (select 1 from tbTransportadoraMotorista mot"
                                  "                          where mot.cdTransportadora = :pCdTransportadora and %1)"
                                  "              or exists (select 1 from tbTransportadoraCaminhao cam"
                                  "                          where cam.cdTransportadora = :pCdTransportadora and %2)"
                                  " then 1 else 0 end as Vinculado")
                       .arg(EmUso(QStringLiteral("cdMotorista"), QStringLiteral("mot.cdMotorista")),
                            EmUso(QStringLiteral("cdCaminhao"), QStringLiteral("cam.cdCaminhao"))),
                   {Coluna::Vinculado}};
}
