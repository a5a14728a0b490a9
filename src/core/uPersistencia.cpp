/*
 * Builds the "next code" insert as a single insert ... select that computes max(code) + 1 from the
 * same table. The dialect wraps it so the key comes back as a one-column result, and it is tagged
 * with the table whose allocation lock it needs.
 */
#include "uPersistencia.h"

TDeclaracao Persistencia::InserirComProximoCodigo(const TDialeto &dialeto, const QString &tabela,
                                                  const QString &colunaCodigo, const QStringList &colunas,
                                                  const QStringList &valores)
{
    // The multi-argument arg() replaces %1 to %5 in one pass, so the "%1" passed as the third
    // argument survives as a literal slot after the column list in the text handed to
    // inserirRetornandoChave.
    const QString insercao = QStringLiteral("insert into %1 (%2)%3 select coalesce(max(%4), 0) + 1, %5 from %1")
                                 .arg(tabela, (QStringList{colunaCodigo} + colunas).join(QStringLiteral(", ")),
                                      QStringLiteral("%1"), colunaCodigo, valores.join(QStringLiteral(", ")));
    return TDeclaracao(
        TComando(dialeto.inserirRetornandoChave(insercao, colunaCodigo), {{colunaCodigo, TipoCampo::Inteiro}})
            .alocandoCodigoDe(tabela));
}
