#include "uDmCaixaMotivoRetirada.h"

#include "uPersistencia.h"

TdmCaixaMotivoRetirada::TdmCaixaMotivoRetirada(TdmPrincipal &principal)
    : TDataModuleCodigo(principal, {QStringLiteral("tbCaixaMotivoRetirada"), QStringLiteral("cdCaixaMotivoRetirada"),
                                    QStringLiteral("nmCaixaMotivoRetirada")})
{
    m_qryPesquisar = QStringLiteral("select cdCaixaMotivoRetirada, nmCaixaMotivoRetirada from tbCaixaMotivoRetirada "
                                    "where %1 and %2 order by cdCaixaMotivoRetirada")
                         .arg(dialeto().casaPadrao(dialeto().comoTexto(QStringLiteral("cdCaixaMotivoRetirada")),
                                                   QStringLiteral(":pCodigo")),
                              dialeto().contemSemCaixa(QStringLiteral("nmCaixaMotivoRetirada"), QStringLiteral(":pNome")));
    m_qryNomeRepetido = QStringLiteral("select count(*) as qtMotivos from tbCaixaMotivoRetirada "
                                       "where %1 and cdCaixaMotivoRetirada <> :pCdCaixaMotivoRetirada")
                            .arg(dialeto().iguaisSemCaixa(QStringLiteral("nmCaixaMotivoRetirada"),
                                                          QStringLiteral(":pNmCaixaMotivoRetirada")));
    m_qryInserir = Persistencia::InserirComProximoCodigo(
        dialeto(), QStringLiteral("tbCaixaMotivoRetirada"), QStringLiteral("cdCaixaMotivoRetirada"),
        {QStringLiteral("nmCaixaMotivoRetirada")}, {QStringLiteral(":pNmCaixaMotivoRetirada")});
    m_qryAlterar = QStringLiteral("update tbCaixaMotivoRetirada set nmCaixaMotivoRetirada = :pNmCaixaMotivoRetirada "
                                  "where cdCaixaMotivoRetirada = :pCdCaixaMotivoRetirada");
    m_qryExcluir =
        QStringLiteral("delete from tbCaixaMotivoRetirada where cdCaixaMotivoRetirada = :pCdCaixaMotivoRetirada");
}
