#include "uDmEstoqueExpedicao.h"

#include "uColunasEstoque.h"

TdmEstoqueExpedicao::TdmEstoqueExpedicao(TdmPrincipal &principal) : TDataModule(principal)
{
    qrySalvar = {
        QStringLiteral("update tbEstoqueExpedicao set qtLote = qtLote + :pQtLote where cdLote = :pCdLote"),
        QStringLiteral("insert into tbEstoqueExpedicao (cdLote, qtLote) values (:pCdLote, :pQtLote)"),
        QStringLiteral("delete from tbEstoqueExpedicao where cdLote = :pCdLote and qtLote = 0"),
        TAlteracaoArea::SemLinha::InserirSomentePositiva,
        TAlteracaoArea::Zerados::ExcluirSempre,
    };
    qryListarEstoque = {TextoListarEstoqueArea(dialeto(), QStringLiteral("tbEstoqueExpedicao"), 5),
                        ColunasListarEstoqueArea()};
}
