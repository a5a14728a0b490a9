/*
 * Builds the barcode statements once, at construction. Each engine-specific piece comes from the
 * current dialect: the no-wait read suffix, the comparable text and the next-code insert.
 */
#include "uDmProdutoEAN.h"

#include "uColunas.h"
#include "uPersistencia.h"

TdmProdutoEAN::TdmProdutoEAN(TdmPrincipal &principal) : TDataModule(principal)
{
    // This suffix goes right after the table name in each read, so listing and lookup by text do
    // not wait on writers.
    const QString sem = dialeto().leituraSemEspera();
    qryListar = {QStringLiteral("select cdEAN, nmEAN, Principal, qtEAN from tbProdutoEAN%1"
                                " where cdProduto = :pCdProduto order by Principal desc, cdEAN")
                     .arg(sem),
                 {Coluna::cdEAN, Coluna::nmEAN, Coluna::Principal, Coluna::qtEAN}};
    qryExcluir = QStringLiteral("delete from tbProdutoEAN where cdEAN = :pCdEAN");
    // Matches the text across every product, so a barcode already stored on another product is
    // found too.
    qryPegarCodigo = {QStringLiteral("select cdEAN from tbProdutoEAN%1 where nmEAN = %2")
                          .arg(sem, dialeto().textoComparavel(QStringLiteral(":pNmEAN"))),
                      {Coluna::cdEAN}};
    // When marking :pCdEAN as main, run this with the same codes so the product keeps a single
    // main barcode. Rows already at 0 are skipped.
    qryLimparPrincipal = QStringLiteral(
        "update tbProdutoEAN set Principal = 0 where cdProduto = :pCdProduto and cdEAN <> :pCdEAN and Principal <> 0");
    qryInserir = Persistencia::InserirComProximoCodigo(
        dialeto(), QStringLiteral("tbProdutoEAN"), QStringLiteral("cdEAN"),
        {QStringLiteral("cdProduto"), QStringLiteral("nmEAN"), QStringLiteral("Principal"), QStringLiteral("qtEAN")},
        {QStringLiteral(":pCdProduto"), QStringLiteral(":pNmEAN"), QStringLiteral(":pPrincipal"),
         QStringLiteral(":pQtEAN")});
    qryAtualizar = QStringLiteral("update tbProdutoEAN set nmEAN = :pNmEAN, Principal = :pPrincipal, qtEAN = :pQtEAN"
                                  " where cdEAN = :pCdEAN");
}
