#include "uDmCaixaMotivoRetirada.h"

#include "uPersistencia.h"

namespace {

const QList<TCampo> CamposMotivo{{QStringLiteral("cdCaixaMotivoRetirada"), TipoCampo::Inteiro},
                                 {QStringLiteral("nmCaixaMotivoRetirada"), TipoCampo::Texto}};

} // namespace

TdmCaixaMotivoRetirada::TdmCaixaMotivoRetirada(TdmPrincipal &principal)
    : TDataModuleCodigo(principal, {QStringLiteral("tbCaixaMotivoRetirada"), QStringLiteral("cdCaixaMotivoRetirada"),
                                    QStringLiteral("nmCaixaMotivoRetirada")})
{
    qryPesquisar = {QStringLiteral("select cdCaixaMotivoRetirada, nmCaixaMotivoRetirada from tbCaixaMotivoRetirada "
                                    "where %1 and %2 order by cdCaixaMotivoRetirada")
                         .arg(dialeto().casaPadrao(dialeto().comoTexto(QStringLiteral("cdCaixaMotivoRetirada")),
                                                   QStringLiteral(":pCodigo")),
                              dialeto().contemSemCaixa(QStringLiteral("nmCaixaMotivoRetirada"), QStringLiteral(":pNome"))), CamposMotivo};
    qryNomeRepetido = {QStringLiteral("select count(*) as qtMotivos from tbCaixaMotivoRetirada "
                                       "where %1 and cdCaixaMotivoRetirada <> :pCdCaixaMotivoRetirada")
                            .arg(dialeto().iguaisSemCaixa(QStringLiteral("nmCaixaMotivoRetirada"),
                                                          QStringLiteral(":pNmCaixaMotivoRetirada"))), {{QStringLiteral("qtMotivos"), TipoCampo::Inteiro}}};
    qryInserir = Persistencia::InserirComProximoCodigo(
        dialeto(), QStringLiteral("tbCaixaMotivoRetirada"), QStringLiteral("cdCaixaMotivoRetirada"),
        {QStringLiteral("nmCaixaMotivoRetirada")}, {QStringLiteral(":pNmCaixaMotivoRetirada")});
    qryAlterar = QStringLiteral("update tbCaixaMotivoRetirada set nmCaixaMotivoRetirada = :pNmCaixaMotivoRetirada "
                                  "where cdCaixaMotivoRetirada = :pCdCaixaMotivoRetirada");
    qryExcluir =
        QStringLiteral("delete from tbCaixaMotivoRetirada where cdCaixaMotivoRetirada = :pCdCaixaMotivoRetirada");
}
