/*
 * Declares the parameter module's statements. They read one parameter by name, list all of them
 * for editing, and save a value. They also read and write the mail-server password in the
 * dialect's byte form. One set spreads a new default shelf life over suppliers and products, and
 * another replaces the e-mail recipient list. Each engine-specific piece comes from the dialect.
 */
#include "uDmParametro.h"

#include "uColunas.h"

namespace {

// vlAntigo is vlParametro selected a second time under its own name. The two columns are equal
// when read and differ only once a caller changes one of them.
const QList<TCampo> CamposParametros{Coluna::cdParametro, Coluna::nmParametro, Coluna::vlParametro, Coluna::vlAntigo};

} // namespace

TdmParametro::TdmParametro(TdmPrincipal &principal) : TDataModule(principal)
{
    // The name placeholder goes through textoComparavel, so comparing it with nmParametro can seek
    // that column's index.
    qryPegarParametro = {QStringLiteral("select vlParametro from tbParametro where nmParametro = %1")
                             .arg(dialeto().textoComparavel(QStringLiteral(":pNmParametro"))),
                         {Coluna::vlParametro}};

    qryAtualizarParametros = {QStringLiteral("select cdParametro, nmParametro, vlParametro, vlParametro as vlAntigo "
                                             "from tbParametro order by nmParametro"),
                              CamposParametros};

    qrySalvarValor =
        QStringLiteral("update tbParametro set vlParametro = :pVlParametro where cdParametro = :pCdParametro");

    // The byte expression is aliased back to vlParametro, so the packet finds the column under
    // that name whatever colunaBytes returns.
    qrySenhaGuardada = {QStringLiteral("select %1 as vlParametro from tbParametro where cdParametro = :pCdParametro")
                            .arg(dialeto().colunaBytes(QStringLiteral("vlParametro"))),
                        {Coluna::vlParametro}};

    qrySalvarSenhaGuardada = QStringLiteral("update tbParametro set vlParametro = %1 where cdParametro = :pCdParametro")
                                 .arg(dialeto().parametroBytes(QStringLiteral(":pVlParametro")));

    // A new default shelf life replaces the old default wherever it was in use
    // (or none was set).
    qryValidadeFornecedor = QStringLiteral("update tbFornecedor set ValidadeMinima = :pNovo "
                                           "where ValidadeMinima = :pAntigo or ValidadeMinima is null");

    // Example: when the default moves from 30 to 45, products whose minimum was 30 or unset become
    // 45. A product set to any other value keeps it.
    qryValidadeEntradaProduto =
        QStringLiteral("update tbProduto set ValidadeMinimaEntrada = :pNovo "
                       "where ValidadeMinimaEntrada = :pAntigo or ValidadeMinimaEntrada is null");

    qryValidadeSaidaProduto = QStringLiteral("update tbProduto set ValidadeMinimaSaida = :pNovo "
                                             "where ValidadeMinimaSaida = :pAntigo or ValidadeMinimaSaida is null");

    qryListarDestinatarios = {
        QStringLiteral("select cdEmail, nmEmail from tbParametroIntegracaoEmail order by cdEmail"),
        {Coluna::cdEmail, Coluna::nmEmail}};

    // "truncate" is not transactional everywhere; a delete is.
    qryLimparDestinatarios = QStringLiteral("delete from tbParametroIntegracaoEmail");

    qryInserirDestinatario = QStringLiteral("insert into tbParametroIntegracaoEmail (nmEmail) values (:pNmEmail)");
}
