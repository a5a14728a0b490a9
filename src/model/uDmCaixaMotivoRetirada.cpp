/*
 * Builds the statements of the withdrawal reason table on top of TDataModuleCodigo: a search by
 * code pattern and name, a repeated-name check, and insert, update and delete. The dialect
 * supplies the text conversion and the case-insensitive comparisons, so the same statements serve
 * each database.
 */
#include "uDmCaixaMotivoRetirada.h"

#include "uColunas.h"
#include "uPersistencia.h"

namespace {

const QList<TCampo> CamposMotivo{Coluna::cdCaixaMotivoRetirada, Coluna::nmCaixaMotivoRetirada};

} // namespace

TdmCaixaMotivoRetirada::TdmCaixaMotivoRetirada(TdmPrincipal &principal)
    : TDataModuleCodigo(principal, {QStringLiteral("tbCaixaMotivoRetirada"), QStringLiteral("cdCaixaMotivoRetirada"),
                                    QStringLiteral("nmCaixaMotivoRetirada")})
{
    // The code is turned into text to be matched against the :pCodigo pattern, while the name only
    // has to contain :pNome, ignoring case.
    qryPesquisar = {
        QStringLiteral("select cdCaixaMotivoRetirada, nmCaixaMotivoRetirada from tbCaixaMotivoRetirada "
                       "where %1 and %2 order by cdCaixaMotivoRetirada")
            .arg(dialeto().casaPadrao(dialeto().comoTexto(QStringLiteral("cdCaixaMotivoRetirada")),
                                      QStringLiteral(":pCodigo")),
                 dialeto().contemSemCaixa(QStringLiteral("nmCaixaMotivoRetirada"), QStringLiteral(":pNome"))),
        CamposMotivo};
    // Counts other reasons with the same name, ignoring case; the record's own code is left out,
    // so saving it unchanged is not a repeat.
    qryNomeRepetido = {QStringLiteral("select count(*) as qtMotivos from tbCaixaMotivoRetirada "
                                      "where %1 and cdCaixaMotivoRetirada <> :pCdCaixaMotivoRetirada")
                           .arg(dialeto().iguaisSemCaixa(QStringLiteral("nmCaixaMotivoRetirada"),
                                                         QStringLiteral(":pNmCaixaMotivoRetirada"))),
                       {Coluna::qtMotivos}};
    // The next code is taken inside the insert itself.
    qryInserir = Persistencia::InserirComProximoCodigo(
        dialeto(), QStringLiteral("tbCaixaMotivoRetirada"), QStringLiteral("cdCaixaMotivoRetirada"),
        {QStringLiteral("nmCaixaMotivoRetirada")}, {QStringLiteral(":pNmCaixaMotivoRetirada")});
    qryAlterar = QStringLiteral("update tbCaixaMotivoRetirada set nmCaixaMotivoRetirada = :pNmCaixaMotivoRetirada "
                                "where cdCaixaMotivoRetirada = :pCdCaixaMotivoRetirada");
    qryExcluir =
        QStringLiteral("delete from tbCaixaMotivoRetirada where cdCaixaMotivoRetirada = :pCdCaixaMotivoRetirada");
}
