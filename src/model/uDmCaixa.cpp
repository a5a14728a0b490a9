#include "uDmCaixa.h"

TdmCaixa::TdmCaixa(TdmPrincipal &principal) : TDataModule(principal)
{
    const QString colunas = QStringLiteral(
        "cx.cdCaixa, cx.cdCaixaTipo, coalesce(tpo.nmCaixaTipo, '') as nmCaixaTipo, cx.cdCaixaStatus, "
        "coalesce(sts.nmCaixaStatus, '') as nmCaixaStatus, "
        "coalesce(cx.cdCaixaMotivoRetirada, 0) as cdCaixaMotivoRetirada, "
        "coalesce(mtv.nmCaixaMotivoRetirada, '') as nmCaixaMotivoRetirada "
        "from tbCaixa cx "
        "left join tbCaixaTipo tpo on tpo.cdCaixaTipo = cx.cdCaixaTipo "
        "left join tbCaixaStatus sts on sts.cdCaixaStatus = cx.cdCaixaStatus "
        "left join tbCaixaMotivoRetirada mtv on mtv.cdCaixaMotivoRetirada = cx.cdCaixaMotivoRetirada ");
    m_qryPegar = QStringLiteral("select ") + colunas + QStringLiteral("where cx.cdCaixa = :pCdCaixa");
    m_qryPesquisar = QStringLiteral("select ") + colunas
                     + QStringLiteral("where cx.cdCaixa between :pCdCaixaInicial and :pCdCaixaFinal order by cx.cdCaixa");
    m_qryStatusParaAlterar = QStringLiteral("select cdCaixaStatus from tbCaixa%1 where cdCaixa = :pCdCaixa%2")
                                 .arg(dialeto().bloqueioTabela(), dialeto().bloqueioFinal());
    m_qryRegistrarRetorno =
        QStringLiteral("update tbCaixa set cdCaixaStatus = 1, cdCaixaMotivoRetirada = null where cdCaixa = :pCdCaixa");
    m_qryReativarCaixa = QStringLiteral("update tbCaixa set cdCaixaTipo = :pCdCaixaTipo, cdCaixaStatus = 1, "
                                        "cdCaixaMotivoRetirada = null where cdCaixa = :pCdCaixa");
    m_qryInserirCaixa = QStringLiteral("insert into tbCaixa (cdCaixa, cdCaixaTipo, cdCaixaStatus, cdCaixaMotivoRetirada) "
                                       "values (:pCdCaixa, :pCdCaixaTipo, 1, null)");
    m_qryExcluirCaixa = QStringLiteral("delete from tbCaixa where cdCaixa = :pCdCaixa");
    m_qryRetirarCaixa = QStringLiteral("update tbCaixa set cdCaixaStatus = 4, "
                                       "cdCaixaMotivoRetirada = :pCdCaixaMotivoRetirada where cdCaixa = :pCdCaixa");
    m_qryRegistrarEmLoja =
        QStringLiteral("update tbCaixa set cdCaixaStatus = 3, cdCaixaMotivoRetirada = null where cdCaixa = :pCdCaixa");
}
