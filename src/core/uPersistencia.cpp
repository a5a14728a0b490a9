#include "uPersistencia.h"

QString Persistencia::InserirComProximoCodigo(const TDialeto &dialeto, const QString &tabela,
                                              const QString &colunaCodigo, const QStringList &colunas,
                                              const QStringList &valores)
{
    return QStringLiteral("insert into %1 (%2)%3 select coalesce(max(%4), 0) + 1, %5 from %1%6")
        .arg(tabela, (QStringList{colunaCodigo} + colunas).join(QStringLiteral(", ")),
             dialeto.identidadeSaida(colunaCodigo), colunaCodigo, valores.join(QStringLiteral(", ")),
             dialeto.identidadeRetorno(colunaCodigo));
}
