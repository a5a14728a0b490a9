/*
 * Builds the driver statements over tbTransportadoraMotorista: read by code, search, phone list,
 * insert with the next code, update, delete, phone replacement and an in-use check. Reads use left
 * joins to status and carrier, so a driver whose status or carrier is missing still comes back,
 * with empty names. Phones are replaced by deleting all of a driver's rows and inserting each one
 * again.
 */
#include "uDmMotorista.h"

#include "uColunas.h"
#include "uDmTransportadora.h"
#include "uPersistencia.h"

namespace {

// Seven columns, in the order the select below returns them.
const QList<TCampo> CamposMotorista{Coluna::cdMotorista,       Coluna::nmMotorista,       Coluna::CPF,
                                    Coluna::cdMotoristaStatus, Coluna::nmMotoristaStatus, Coluna::cdTransportadora,
                                    Coluna::nmTransportadora};

} // namespace

TdmMotorista::TdmMotorista(TdmPrincipal &principal) : TDataModule(principal)
{
    const TDialeto &d = dialeto();
    // coalesce turns a null CPF or a missing status or carrier name into empty text.
    const QString campos = QStringLiteral(
        "select mot.cdMotorista, mot.nmMotorista, coalesce(mot.CPF, '') as CPF, mot.cdMotoristaStatus,"
        "       coalesce(stt.nmMotoristaStatus, '') as nmMotoristaStatus, mot.cdTransportadora,"
        "       coalesce(trp.nmTransportadora, '') as nmTransportadora"
        "  from tbTransportadoraMotorista mot"
        "  left join tbTransportadoraMotoristaStatus stt on stt.cdMotoristaStatus = mot.cdMotoristaStatus"
        "  left join tbTransportadora trp on trp.cdTransportadora = mot.cdTransportadora");
    qryPegar = {campos + QStringLiteral(" where mot.cdMotorista = :pCdMotorista"), CamposMotorista};
    // Codes are turned into text so that every filter is a pattern match. A null CPF is matched as
    // empty text, so a driver without one still passes a pattern that matches the empty string.
    qryPesquisar = {
        campos
            + QStringLiteral(" where %1 and %2 and %3 and %4"
                             "   and %5"
                             " order by mot.cdMotorista")
                  .arg(d.casaPadrao(d.comoTexto(QStringLiteral("mot.cdMotorista")), QStringLiteral(":pCdMotorista")),
                       d.contemSemCaixa(QStringLiteral("mot.nmMotorista"), QStringLiteral(":pNmMotorista")),
                       d.casaPadrao(d.comoTexto(QStringLiteral("mot.cdTransportadora")),
                                    QStringLiteral(":pCdTransportadora")),
                       d.casaPadrao(d.comoTexto(QStringLiteral("mot.cdMotoristaStatus")),
                                    QStringLiteral(":pCdMotoristaStatus")),
                       d.casaPadrao(QStringLiteral("coalesce(mot.CPF, '')"), QStringLiteral(":pCPF"))),
        CamposMotorista};
    qryListarTelefones = {
        QStringLiteral(
            "select Telefone, Observacao from tbTransportadoraMotoristaTelefone where cdMotorista = :pCdMotorista"),
        {Coluna::Telefone, Coluna::Observacao}};
    // The lists are paired by position, each column taking the parameter at the same index.
    qryInserir = Persistencia::InserirComProximoCodigo(
        d, QStringLiteral("tbTransportadoraMotorista"), QStringLiteral("cdMotorista"),
        {QStringLiteral("cdMotoristaStatus"), QStringLiteral("cdTransportadora"), QStringLiteral("nmMotorista"),
         QStringLiteral("CPF")},
        {QStringLiteral(":pCdMotoristaStatus"), QStringLiteral(":pCdTransportadora"), QStringLiteral(":pNmMotorista"),
         QStringLiteral(":pCPF")});
    qryAtualizar = QStringLiteral("update tbTransportadoraMotorista set cdMotoristaStatus = :pCdMotoristaStatus,"
                                  " cdTransportadora = :pCdTransportadora, nmMotorista = :pNmMotorista, CPF = :pCPF"
                                  " where cdMotorista = :pCdMotorista");
    // Together with the insert below, this replaces a driver's phones.
    qryExcluirTelefones =
        QStringLiteral("delete from tbTransportadoraMotoristaTelefone where cdMotorista = :pCdMotorista");
    qryInserirTelefone =
        QStringLiteral("insert into tbTransportadoraMotoristaTelefone (cdMotorista, Telefone, Observacao)"
                       " values (:pCdMotorista, :pTelefone, :pObservacao)");
    qryExcluir = QStringLiteral("delete from tbTransportadoraMotorista where cdMotorista = :pCdMotorista");
    // Always returns one row: Vinculado is 1 when the carrier module's in-use condition holds for
    // the driver's code, otherwise 0.
    qryVinculos = {QStringLiteral("select case when %1 then 1 else 0 end as Vinculado")
                       .arg(TdmTransportadora::EmUso(QStringLiteral("cdMotorista"), QStringLiteral(":pCdMotorista"))),
                   {Coluna::Vinculado}};
}
