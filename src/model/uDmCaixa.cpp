#include "uDmCaixa.h"

#include "uColunas.h"

namespace {

const QList<TCampo> CamposCaixa{
    Coluna::cdCaixa,       Coluna::cdCaixaTipo,           Coluna::nmCaixaTipo,          Coluna::cdCaixaStatus,
    Coluna::nmCaixaStatus, Coluna::cdCaixaMotivoRetirada, Coluna::nmCaixaMotivoRetirada};

} // namespace

TdmCaixa::TdmCaixa(TdmPrincipal &principal) : TDataModule(principal)
{
    const QString colunas =
        QStringLiteral("cx.cdCaixa, cx.cdCaixaTipo, coalesce(tpo.nmCaixaTipo, '') as nmCaixaTipo, cx.cdCaixaStatus, "
                       "coalesce(sts.nmCaixaStatus, '') as nmCaixaStatus, "
                       "coalesce(cx.cdCaixaMotivoRetirada, 0) as cdCaixaMotivoRetirada, "
                       "coalesce(mtv.nmCaixaMotivoRetirada, '') as nmCaixaMotivoRetirada "
                       "from tbCaixa cx "
                       "left join tbCaixaTipo tpo on tpo.cdCaixaTipo = cx.cdCaixaTipo "
                       "left join tbCaixaStatus sts on sts.cdCaixaStatus = cx.cdCaixaStatus "
                       "left join tbCaixaMotivoRetirada mtv on mtv.cdCaixaMotivoRetirada = cx.cdCaixaMotivoRetirada ");
    qryPegar = {QStringLiteral("select ") + colunas + QStringLiteral("where cx.cdCaixa = :pCdCaixa"), CamposCaixa};
    qryPesquisar = {
        QStringLiteral("select ") + colunas
            + QStringLiteral("where cx.cdCaixa between :pCdCaixaInicial and :pCdCaixaFinal order by cx.cdCaixa"),
        CamposCaixa};
    qryStatusParaAlterar = {QStringLiteral("select cdCaixaStatus from tbCaixa%1 where cdCaixa = :pCdCaixa%2")
                                .arg(dialeto().bloqueioTabela(), dialeto().bloqueioFinal()),
                            {Coluna::cdCaixaStatus}};
    qryRegistrarRetorno =
        QStringLiteral("update tbCaixa set cdCaixaStatus = 1, cdCaixaMotivoRetirada = null where cdCaixa = :pCdCaixa");
    qryReativarCaixa = QStringLiteral("update tbCaixa set cdCaixaTipo = :pCdCaixaTipo, cdCaixaStatus = 1, "
                                      "cdCaixaMotivoRetirada = null where cdCaixa = :pCdCaixa");
    qryInserirCaixa = QStringLiteral("insert into tbCaixa (cdCaixa, cdCaixaTipo, cdCaixaStatus, cdCaixaMotivoRetirada) "
                                     "values (:pCdCaixa, :pCdCaixaTipo, 1, null)");
    qryExcluirCaixa = QStringLiteral("delete from tbCaixa where cdCaixa = :pCdCaixa");
    qryRetirarCaixa = QStringLiteral("update tbCaixa set cdCaixaStatus = 4, "
                                     "cdCaixaMotivoRetirada = :pCdCaixaMotivoRetirada where cdCaixa = :pCdCaixa");
    qryRegistrarEmLoja =
        QStringLiteral("update tbCaixa set cdCaixaStatus = 3, cdCaixaMotivoRetirada = null where cdCaixa = :pCdCaixa");
}
