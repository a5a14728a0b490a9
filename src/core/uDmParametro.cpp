#include "uDmParametro.h"

TdmParametro::TdmParametro(TdmPrincipal &principal) : TDataModule(principal) {}

TComando TdmParametro::qryPegarParametro() const
{
    return TComando(QStringLiteral("select vlParametro from tbParametro where nmParametro = %1")
                        .arg(dialeto().textoComparavel(QStringLiteral(":pNmParametro"))));
}

TComando TdmParametro::qryAtualizarParametros() const
{
    return TComando(QStringLiteral(
        "select cdParametro, nmParametro, vlParametro, vlParametro as vlAntigo from tbParametro order by nmParametro"));
}

TComando TdmParametro::qrySalvarValor() const
{
    return TComando(QStringLiteral("update tbParametro set vlParametro = :pVlParametro where cdParametro = :pCdParametro"));
}

TComando TdmParametro::qrySenhaGuardada() const
{
    return TComando(QStringLiteral("select %1 as vlParametro from tbParametro where cdParametro = :pCdParametro")
                        .arg(dialeto().colunaBytes(QStringLiteral("vlParametro"))));
}

TComando TdmParametro::qrySalvarSenhaGuardada() const
{
    return TComando(QStringLiteral("update tbParametro set vlParametro = %1 where cdParametro = :pCdParametro")
                        .arg(dialeto().parametroBytes(QStringLiteral(":pVlParametro"))));
}

// A new default shelf life replaces the old default wherever it was in use
// (or none was set).
TComando TdmParametro::qryValidadeFornecedor() const
{
    return TComando(QStringLiteral("update tbFornecedor set ValidadeMinima = :pNovo "
                                   "where ValidadeMinima = :pAntigo or ValidadeMinima is null"));
}

TComando TdmParametro::qryValidadeEntradaProduto() const
{
    return TComando(QStringLiteral("update tbProduto set ValidadeMinimaEntrada = :pNovo "
                                   "where ValidadeMinimaEntrada = :pAntigo or ValidadeMinimaEntrada is null"));
}

TComando TdmParametro::qryValidadeSaidaProduto() const
{
    return TComando(QStringLiteral("update tbProduto set ValidadeMinimaSaida = :pNovo "
                                   "where ValidadeMinimaSaida = :pAntigo or ValidadeMinimaSaida is null"));
}

TComando TdmParametro::qryListarDestinatarios() const
{
    return TComando(QStringLiteral("select cdEmail, nmEmail from tbParametroIntegracaoEmail order by cdEmail"));
}

TComando TdmParametro::qryLimparDestinatarios() const
{
    // "truncate" is not transactional everywhere; a delete is.
    return TComando(QStringLiteral("delete from tbParametroIntegracaoEmail"));
}

TComando TdmParametro::qryInserirDestinatario() const
{
    return TComando(QStringLiteral("insert into tbParametroIntegracaoEmail (nmEmail) values (:pNmEmail)"));
}
