#include "uDialeto.h"

#include <QDateTime>

namespace {

QString placeholders(const QStringList &parametros)
{
    QStringList lista;
    for (const QString &nome : parametros)
        lista << u':' + nome;
    return lista.join(QStringLiteral(", "));
}

class TDialetoSqlServer final : public TDialeto
{
public:
    Motor motor() const override { return Motor::SqlServer; }
    QString agora() const override { return QStringLiteral("GETDATE()"); }
    QString data(const QString &expressao) const override { return QStringLiteral("CAST(%1 as Date)").arg(expressao); }
    QString bloqueioTabela() const override { return QStringLiteral(" with (updlock, rowlock)"); }
    QString topoInicio(int quantidade) const override { return QStringLiteral("top %1 ").arg(quantidade); }
    QString topoFim(int) const override { return {}; }
    QString identidadeSaida(const QString &coluna) const override
    {
        return QStringLiteral(" output inserted.%1").arg(coluna);
    }
    QString identidadeRetorno(const QString &) const override { return {}; }
    QString concatenar(const QStringList &partes) const override { return partes.join(QStringLiteral(" + ")); }
    QString iguaisSemCaixa(const QString &a, const QString &b) const override
    {
        return QStringLiteral("%1 = %2").arg(a, b);
    }
    QString contemSemCaixa(const QString &texto, const QString &padrao) const override
    {
        return QStringLiteral("%1 like %2").arg(texto, padrao);
    }
    QString comoTexto(const QString &expressao) const override
    {
        return QStringLiteral("CAST(%1 as varchar(30))").arg(expressao);
    }
    QString leituraSemEspera() const override { return QStringLiteral(" with (readuncommitted)"); }
    QString textoComparavel(const QString &parametro) const override
    {
        // ODBC sends texts as nvarchar; compared with a varchar column that
        // turns the index seek into a scan. The length is the largest a
        // varchar takes, so that a long scan is never cut into a stored code.
        return QStringLiteral("cast(%1 as varchar(8000))").arg(parametro);
    }
    QString semZerosAEsquerda(const QString &expressao) const override
    {
        return QStringLiteral("case when patindex('%[^0]%', %1) > 0"
                              " then substring(%1, patindex('%[^0]%', %1), 8000) end")
            .arg(expressao);
    }
    QString colunaSemZerosAEsquerda(const QString &coluna) const override { return semZerosAEsquerda(coluna); }
    QString chamarProcedimento(const QString &nome, const QStringList &parametros) const override
    {
        return !parametros.isEmpty() ? QStringLiteral("exec %1 %2").arg(nome, placeholders(parametros))
                              : QStringLiteral("exec %1").arg(nome);
    }
    bool conflito(const QString &codigo) const override
    {
        // 1205 deadlock victim, 1222 lock request time-out
        return codigo.contains(QStringLiteral("1205")) || codigo.contains(QStringLiteral("1222"));
    }
    bool chaveDuplicada(const QString &codigo, const QString &) const override
    {
        // 2627 primary key or unique constraint, 2601 unique index
        return codigo.contains(QStringLiteral("2627")) || codigo.contains(QStringLiteral("2601"));
    }
};

class TDialetoPostgreSql final : public TDialeto
{
public:
    Motor motor() const override { return Motor::PostgreSql; }
    QString agora() const override { return QStringLiteral("localtimestamp"); }
    QString data(const QString &expressao) const override { return QStringLiteral("CAST(%1 as Date)").arg(expressao); }
    QString bloqueioFinal() const override { return QStringLiteral(" for update"); }
    QString chamarProcedimento(const QString &nome, const QStringList &parametros) const override
    {
        // Our PostgreSQL schemas write procedures as functions: a "call"
        // cannot be prepared, a "select" can.
        return QStringLiteral("select %1(%2)").arg(nome, placeholders(parametros));
    }
    QString contemSemCaixa(const QString &texto, const QString &padrao) const override
    {
        return QStringLiteral("%1 ilike %2").arg(texto, padrao);
    }
    bool conflito(const QString &codigo) const override
    {
        // serialization_failure, deadlock_detected, lock_not_available
        return codigo == u"40001" || codigo == u"40P01" || codigo == u"55P03";
    }
    bool chaveDuplicada(const QString &codigo, const QString &) const override { return codigo == u"23505"; }
};

class TDialetoSqlite final : public TDialeto
{
public:
    Motor motor() const override { return Motor::Sqlite; }
    QString agora() const override { return QStringLiteral("strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime')"); }
    QString data(const QString &expressao) const override { return QStringLiteral("date(%1)").arg(expressao); }
    QString chamarProcedimento(const QString &, const QStringList &) const override { return {}; }
    QString comoTexto(const QString &expressao) const override
    {
        return QStringLiteral("CAST(%1 as text)").arg(expressao);
    }
    QVariant paraParametro(const QVariant &valor) const override
    {
        if (valor.isNull())
            return valor;
        if (valor.metaType().id() == QMetaType::QDateTime)
            return valor.toDateTime().toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
        if (valor.metaType().id() == QMetaType::QDate)
            return valor.toDate().toString(QStringLiteral("yyyy-MM-dd"));
        return valor;
    }
    bool conflito(const QString &codigo) const override
    {
        // SQLITE_BUSY and SQLITE_LOCKED, with their extended codes
        const int numero = codigo.toInt();
        return (numero & 0xFF) == 5 || (numero & 0xFF) == 6;
    }
    bool chaveDuplicada(const QString &codigo, const QString &texto) const override
    {
        // SQLITE_CONSTRAINT_UNIQUE, SQLITE_CONSTRAINT_PRIMARYKEY, or the plain
        // constraint code with its text
        const int numero = codigo.toInt();
        return numero == 2067 || numero == 1555 || (numero == 19 && texto.contains(QStringLiteral("UNIQUE")));
    }
};

} // namespace

std::unique_ptr<TDialeto> TDialeto::Criar(Motor motor)
{
    switch (motor) {
    case Motor::SqlServer:
        return std::make_unique<TDialetoSqlServer>();
    case Motor::PostgreSql:
        return std::make_unique<TDialetoPostgreSql>();
    case Motor::Sqlite:
        return std::make_unique<TDialetoSqlite>();
    case Motor::Desconhecido:
        break;
    }
    return nullptr;
}

QString TDialeto::topoInicio(int) const
{
    return {};
}

QString TDialeto::topoFim(int quantidade) const
{
    return QStringLiteral(" limit %1").arg(quantidade);
}

QString TDialeto::identidadeSaida(const QString &) const
{
    return {};
}

QString TDialeto::identidadeRetorno(const QString &coluna) const
{
    return QStringLiteral(" returning %1").arg(coluna);
}

QString TDialeto::concatenar(const QStringList &partes) const
{
    return partes.join(QStringLiteral(" || "));
}

QString TDialeto::iguaisSemCaixa(const QString &a, const QString &b) const
{
    return QStringLiteral("lower(%1) = lower(%2)").arg(a, b);
}

QString TDialeto::contemSemCaixa(const QString &texto, const QString &padrao) const
{
    return QStringLiteral("%1 like %2").arg(texto, padrao);
}

QString TDialeto::comoTexto(const QString &expressao) const
{
    return QStringLiteral("CAST(%1 as varchar)").arg(expressao);
}

QString TDialeto::textoComparavel(const QString &parametro) const
{
    // PostgreSQL cannot infer the type of a parameter inside ltrim(); "text"
    // compares with varchar columns through their index on both engines.
    return QStringLiteral("cast(%1 as text)").arg(parametro);
}

QString TDialeto::semZerosAEsquerda(const QString &expressao) const
{
    return QStringLiteral("nullif(ltrim(%1, '0'), '')").arg(expressao);
}

QString TDialeto::colunaSemZerosAEsquerda(const QString &coluna) const
{
    return QStringLiteral("ltrim(%1, '0')").arg(coluna);
}

QString TDialeto::chamarProcedimento(const QString &, const QStringList &) const
{
    return {};
}
