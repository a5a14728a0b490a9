#include "uDialeto.h"

#include "uCadeiaOdbc.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QTimeZone>

namespace {

// Connection time-out of the original connection, in seconds.
constexpr int TempoLimiteConexao = 1500;
// How long the station waits for a server that stopped answering on the
// network, in seconds.
constexpr int TempoLimiteRede = 20;
// How long a SQLite writer waits for another session's lock, in milliseconds.
constexpr int EsperaSqliteOcupado = 30000;

// The savepoint that tells, before a commit, whether the transaction we began
// is still the one the server holds.
const QString PontoDeControle = QStringLiteral("kestra_unidade");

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
    QSqlDatabase criarSessao(const QString &nomeQt, const TDataLink &link, TipoSessao tipo,
                             const QString &) const override
    {
        QSqlDatabase banco = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), nomeQt);
        // The second session reaches a local server as "Localhost".
        const QString servidor = tipo == TipoSessao::Segunda ? link.servidorSegundaConexao() : link.dataSource();
        banco.setDatabaseName(CadeiaConexaoOdbc(link, servidor));
        banco.setConnectOptions(QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1").arg(TempoLimiteConexao));
        return banco;
    }
    // SQL Server reports one failure as several diagnostic records, and Qt's
    // driver keeps only the last of them: ODBC is asked for all.
    TDiagnostico diagnostico(const QSqlQuery &consulta) const override
    {
        return TDiagnostico::DaConsulta(consulta, true);
    }
    QString agora() const override { return QStringLiteral("GETDATE()"); }
    QString data(const QString &expressao) const override { return QStringLiteral("CAST(%1 as Date)").arg(expressao); }
    QString mesDaData(const QString &expressao) const override { return QStringLiteral("month(%1)").arg(expressao); }
    QString bloqueioTabela() const override { return QStringLiteral(" with (updlock, rowlock)"); }
    QString topoInicio(int quantidade) const override { return QStringLiteral("top %1 ").arg(quantidade); }
    QString topoFim(int) const override { return {}; }
    QString inserirRetornandoChave(const QString &insercao, const QString &coluna) const override
    {
        return QStringLiteral("declare @chave table (chave bigint); %1; select chave as %2 from @chave")
            .arg(QString(insercao).replace(QStringLiteral("%1"),
                                           QStringLiteral(" output inserted.%1 into @chave (chave)").arg(coluna)),
                 coluna);
    }
    QString atualizarSenaoInserir(const QString &atualizacao, const QString &insercao) const override
    {
        return QStringLiteral("declare @atualizadas int; %1; set @atualizadas = @@ROWCOUNT; "
                              "if @atualizadas = 0 %2; select @atualizadas as atualizadas")
            .arg(atualizacao, insercao);
    }
    std::optional<TComando> bloqueioAlocacao(const QString &tabela) const override
    {
        // Owned by the transaction: released by its commit or rollback. The
        // wait is the session's LOCK_TIMEOUT.
        return TComando(QStringLiteral("declare @resultado int; "
                                       "exec @resultado = sp_getapplock @Resource = :pRecurso, "
                                       "@LockMode = 'Exclusive', @LockOwner = 'Transaction'; "
                                       "select case when @resultado >= 0 then 1 else 0 end as concedido"))
            .definir(u"pRecurso", QStringLiteral("kestra.codigo.") + tabela.toLower());
    }
    QString iguaisSemCaixa(const QString &a, const QString &b) const override
    {
        return QStringLiteral("%1 = %2").arg(a, b);
    }
    QString contemSemCaixa(const QString &texto, const QString &padrao) const override
    {
        return QStringLiteral("%1 like %2").arg(texto, padrao);
    }
    // The database's collation already ignores case.
    QString contemLiteralSemCaixa(const QString &texto, const QString &parte) const override
    {
        return QStringLiteral("charindex(%2, %1) > 0").arg(texto, parte);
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
    QString juncaoNaOrdemEscrita() const override { return QStringLiteral(" option (force order, loop join)"); }
    QString chamarProcedimento(const QString &nome, const QStringList &parametros) const override
    {
        return !parametros.isEmpty() ? QStringLiteral("exec %1 %2").arg(nome, placeholders(parametros))
                                     : QStringLiteral("exec %1").arg(nome);
    }
    ErroBanco::Tipo classificar(const TDiagnostico &d) const override
    {
        // SQLSTATE class 08: the link to the server is gone. An error that Qt
        // reports as a "connection error" while reading a later result of a
        // batch is an error of the statement, so Qt's judgement is not used.
        if (d.temEstadoDaClasse(u"08") || d.temEstado(u"HYT01"))
            return ErroBanco::Tipo::Conexao;
        // 1205 deadlock victim, 1222 lock request time-out; 40001 and HYT00
        // (time-out expired) say the same whatever the number.
        if (d.temCodigo(1205) || d.temCodigo(1222) || d.temEstado(u"40001") || d.temEstado(u"HYT00"))
            return ErroBanco::Tipo::Conflito;
        // 2627 primary key or unique constraint, 2601 unique index. SQLSTATE
        // 23000 alone also covers foreign keys and NOT NULL.
        if (d.temCodigo(2627) || d.temCodigo(2601))
            return ErroBanco::Tipo::ChaveDuplicada;
        return ErroBanco::Tipo::Geral;
    }
    QList<TComando> configuracaoSessao(int tempoLimiteSegundos) const override
    {
        // No "SET NOCOUNT ON": it would stay on in the session. XACT_ABORT
        // makes every error end the whole transaction on the server, so that
        // nothing after a failed step can be committed on its own.
        return tempoLimite(tempoLimiteSegundos)
               + QList<TComando>{TComando(QStringLiteral("SET TRANSACTION ISOLATION LEVEL READ COMMITTED")),
                                 TComando(QStringLiteral("SET XACT_ABORT ON"))};
    }
    // SQL Server cuts only lock waits on its side; a wait for a lock ends a
    // second before the limit.
    QList<TComando> tempoLimite(int segundos) const override
    {
        return {TComando(QStringLiteral("SET LOCK_TIMEOUT %1").arg((segundos - 1) * 1000))};
    }
    // An explicit transaction, so that @@TRANCOUNT tells whether it is still
    // there: a deadlock victim (1205) is rolled back by the server.
    QStringList iniciarTransacao() const override { return {QStringLiteral("BEGIN TRANSACTION")}; }
    QString verificarTransacao() const override
    {
        return QStringLiteral("select case when @@TRANCOUNT > 0 and XACT_STATE() = 1 then 1 else 0 end as aberta");
    }
    QString confirmarTransacao() const override { return QStringLiteral("COMMIT TRANSACTION"); }
    QString desfazerTransacao() const override { return QStringLiteral("IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION"); }

    // Stored bytes. Qt binds a QByteArray as a long binary; cast to varbinary
    // it goes into the varchar column byte for byte, in the column's own code
    // page, where a text would be converted from UTF-16. It is read back as
    // hexadecimal text, which no driver converts and the data packet keeps.
    QString parametroBytes(const QString &parametro) const override
    {
        return QStringLiteral("cast(%1 as varbinary(8000))").arg(parametro);
    }
    QVariant valorBytes(const QByteArray &bytes) const override
    {
        // an empty value, not NULL
        return bytes.isNull() ? QByteArray("", 0) : bytes;
    }
    QString colunaBytes(const QString &coluna) const override
    {
        return QStringLiteral("convert(varchar(8000), cast(%1 as varbinary(4000)), 2)").arg(coluna);
    }
    QByteArray bytesLidos(const QVariant &valor) const override
    {
        return QByteArray::fromHex(valor.toString().toLatin1());
    }
};

class TDialetoPostgreSql final : public TDialeto
{
public:
    Motor motor() const override { return Motor::PostgreSql; }
    QSqlDatabase criarSessao(const QString &nomeQt, const TDataLink &link, TipoSessao, const QString &) const override
    {
        QSqlDatabase banco = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), nomeQt);
        const QString origem = link.dataSource();
        const qsizetype doisPontos = origem.lastIndexOf(u':');
        banco.setHostName(doisPontos >= 0 ? origem.left(doisPontos) : origem);
        if (doisPontos >= 0)
            banco.setPort(origem.mid(doisPontos + 1).toInt());
        banco.setDatabaseName(link.initialCatalog());
        banco.setUserName(link.userId());
        banco.setPassword(link.password());
        // Keep-alives and a TCP time-out end the wait for a server that stops
        // answering, instead of freezing the station until it is back.
        banco.setConnectOptions(QStringLiteral("connect_timeout=%1;keepalives=1;keepalives_idle=10;"
                                               "keepalives_interval=3;keepalives_count=3;tcp_user_timeout=%2")
                                    .arg(TempoLimiteConexao)
                                    .arg(TempoLimiteRede * 1000));
        return banco;
    }
    QString agora() const override { return QStringLiteral("localtimestamp"); }
    QString data(const QString &expressao) const override { return QStringLiteral("CAST(%1 as Date)").arg(expressao); }
    // extract gives a numeric.
    QString mesDaData(const QString &expressao) const override
    {
        return QStringLiteral("cast(extract(month from %1) as integer)").arg(expressao);
    }
    QString bloqueioFinal() const override { return QStringLiteral(" for update"); }
    QString bloqueioFinalDe(const QString &apelido) const override
    {
        return QStringLiteral(" for update of %1").arg(apelido);
    }
    QString chamarProcedimento(const QString &nome, const QStringList &parametros) const override
    {
        // Our PostgreSQL schemas write procedures as functions: a "call"
        // cannot be prepared, a "select" can.
        return QStringLiteral("select %1(%2)").arg(nome, placeholders(parametros));
    }
    QString contemSemCaixa(const QString &texto, const QString &padrao) const override
    {
        return QStringLiteral("%1 ilike %2").arg(texto, padrao) + semEscape();
    }
    QString semEscape() const override { return QStringLiteral(" escape ''"); }
    QString contemLiteralSemCaixa(const QString &texto, const QString &parte) const override
    {
        return QStringLiteral("strpos(lower(%1), lower(%2)) > 0").arg(texto, parte);
    }
    ErroBanco::Tipo classificar(const TDiagnostico &d) const override
    {
        // Qt puts the SQLSTATE where the other drivers put their number.
        const QString estado = d.primeiroCodigo();
        // 08: connection exceptions; 57P01-57P03: the server is shutting down
        // or ended this session (pg_terminate_backend, a restart).
        if (d.conexaoSegundoDriver || estado.startsWith(u"08") || estado == u"57P01" || estado == u"57P02"
            || estado == u"57P03")
            return ErroBanco::Tipo::Conexao;
        // serialization_failure, deadlock_detected, lock_not_available
        if (estado == u"40001" || estado == u"40P01" || estado == u"55P03")
            return ErroBanco::Tipo::Conflito;
        if (estado == u"23505")
            return ErroBanco::Tipo::ChaveDuplicada;
        return ErroBanco::Tipo::Geral;
    }
    QList<TComando> configuracaoSessao(int tempoLimiteSegundos) const override
    {
        // Bound date-times arrive as UTC instants; the session's zone turns
        // them into the workstation's local time in "timestamp" columns.
        QByteArray zona = QTimeZone::systemTimeZoneId();
#ifdef Q_OS_WIN
        zona = QTimeZone::windowsIdToDefaultIanaId(zona);
#endif
        return QList<TComando>{TComando(QStringLiteral("select set_config('TimeZone', :pZona, false)"))
                                   .definir(u"pZona", QString::fromUtf8(zona))}
               + tempoLimite(tempoLimiteSegundos)
               + QList<TComando>{TComando(QStringLiteral(
                                     "SET SESSION CHARACTERISTICS AS TRANSACTION ISOLATION LEVEL READ COMMITTED")),
                                 // The workstation's statements are short and run again and
                                 // again: compiling one to machine code (the server's
                                 // default above a plan cost) took longer than running it on
                                 // the full-size warehouse (scan, confer, F3).
                                 TComando(QStringLiteral("SET jit = off"))};
    }
    QList<TComando> tempoLimite(int segundos) const override
    {
        // A wait for another workstation's row lock ends a second before the
        // statement's own limit, as "lock_not_available": the operator reads
        // that another station held the records, not a bare cancel.
        return {TComando(QStringLiteral("SET statement_timeout = %1").arg(segundos * 1000)),
                TComando(QStringLiteral("SET lock_timeout = %1").arg((segundos - 1) * 1000))};
    }
    QStringList iniciarTransacao() const override
    {
        return {QStringLiteral("BEGIN"), QStringLiteral("SAVEPOINT ") + PontoDeControle};
    }
    QString verificarTransacao() const override
    {
        return QStringLiteral("RELEASE SAVEPOINT ") + PontoDeControle;
    }
    std::optional<TComando> bloqueioAlocacao(const QString &tabela) const override
    {
        // A transaction-level advisory lock of our own class, keyed by table.
        return TComando(QStringLiteral("select 1 as concedido from pg_advisory_xact_lock(:pClasse, :pChave)"))
            .definir(u"pClasse", ClasseBloqueioAlocacao)
            .definir(u"pChave", int(qChecksum(tabela.toLower().toUtf8())));
    }

private:
    static constexpr int ClasseBloqueioAlocacao = 0x4B57;
};

class TDialetoSqlite final : public TDialeto
{
public:
    Motor motor() const override { return Motor::Sqlite; }
    QSqlDatabase criarSessao(const QString &nomeQt, const TDataLink &link, TipoSessao,
                             const QString &pastaPrograma) const override
    {
        QString arquivo = link.dataSource();
        if (QDir::isRelativePath(arquivo))
            arquivo = QDir(pastaPrograma).filePath(arquivo);
        if (!QFileInfo::exists(arquivo))
            throw ErroBanco(QStringLiteral("Banco de dados %1 não encontrado.").arg(arquivo), ErroBanco::Tipo::Conexao);
        QSqlDatabase banco = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nomeQt);
        banco.setDatabaseName(arquivo);
        banco.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(EsperaSqliteOcupado));
        return banco;
    }
    bool sessaoRemota() const override { return false; }
    QString agora() const override { return QStringLiteral("strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime')"); }
    QString data(const QString &expressao) const override { return QStringLiteral("date(%1)").arg(expressao); }
    // strftime gives the month as two digits of text.
    QString mesDaData(const QString &expressao) const override
    {
        return QStringLiteral("cast(strftime('%m', %1) as integer)").arg(expressao);
    }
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
    ErroBanco::Tipo classificar(const TDiagnostico &d) const override
    {
        // Qt's SQLite driver reports every failed step as a connection error;
        // an embedded file has no connection to lose.
        const int numero = d.primeiroCodigo().toInt();
        // SQLITE_BUSY and SQLITE_LOCKED, with their extended codes
        if ((numero & 0xFF) == 5 || (numero & 0xFF) == 6)
            return ErroBanco::Tipo::Conflito;
        // SQLITE_CONSTRAINT_UNIQUE, SQLITE_CONSTRAINT_PRIMARYKEY, or the plain
        // constraint code with its text
        if (numero == 2067 || numero == 1555 || (numero == 19 && d.texto().contains(QStringLiteral("UNIQUE"))))
            return ErroBanco::Tipo::ChaveDuplicada;
        return ErroBanco::Tipo::Geral;
    }
    QList<TComando> configuracaoSessao(int) const override
    {
        return {TComando(QStringLiteral("PRAGMA journal_mode=WAL")),
                TComando(QStringLiteral("PRAGMA synchronous=NORMAL"))};
    }
    // A writer waits for another one up to the busy time-out set at opening.
    QList<TComando> tempoLimite(int) const override { return {}; }
    QStringList iniciarTransacao() const override
    {
        // Take the write lock at once, so that two writers never both read
        // and then fail to upgrade; it also serialises code allocation.
        return {QStringLiteral("BEGIN IMMEDIATE"), QStringLiteral("SAVEPOINT ") + PontoDeControle};
    }
    QString verificarTransacao() const override { return QStringLiteral("RELEASE SAVEPOINT ") + PontoDeControle; }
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

TDiagnostico TDialeto::diagnostico(const QSqlQuery &consulta) const
{
    return TDiagnostico::DaConsulta(consulta, false);
}

QString TDialeto::topoInicio(int) const
{
    return {};
}

QString TDialeto::topoFim(int quantidade) const
{
    return QStringLiteral(" limit %1").arg(quantidade);
}

QString TDialeto::inserirRetornandoChave(const QString &insercao, const QString &coluna) const
{
    return QString(insercao).replace(QStringLiteral("%1"), QString()) + QStringLiteral(" returning ") + coluna;
}

QString TDialeto::atualizarSenaoInserir(const QString &, const QString &) const
{
    return {};
}

std::optional<TComando> TDialeto::bloqueioAlocacao(const QString &) const
{
    return std::nullopt;
}

QString TDialeto::iguaisSemCaixa(const QString &a, const QString &b) const
{
    return QStringLiteral("lower(%1) = lower(%2)").arg(a, b);
}

QString TDialeto::contemSemCaixa(const QString &texto, const QString &padrao) const
{
    return casaPadrao(texto, padrao);
}

QString TDialeto::contemLiteralSemCaixa(const QString &texto, const QString &parte) const
{
    return QStringLiteral("instr(lower(%1), lower(%2)) > 0").arg(texto, parte);
}

QString TDialeto::casaPadrao(const QString &texto, const QString &padrao) const
{
    return QStringLiteral("%1 like %2").arg(texto, padrao) + semEscape();
}

QString TDialeto::comoTexto(const QString &expressao) const
{
    return QStringLiteral("CAST(%1 as varchar)").arg(expressao);
}

QString TDialeto::textoComparavel(const QString &parametro) const
{
    // PostgreSQL cannot always infer the type of a bare parameter (inside a
    // function, or null); "text" compares with varchar columns through their
    // index on both engines.
    return QStringLiteral("cast(%1 as text)").arg(parametro);
}

QString TDialeto::umDosTextos(const QString &coluna, const QStringList &parametros) const
{
    QStringList textos;
    for (const QString &parametro : parametros)
        textos << textoComparavel(parametro);
    return QStringLiteral("%1 in (%2)").arg(coluna, textos.join(QStringLiteral(", ")));
}

QString TDialeto::chamarProcedimento(const QString &, const QStringList &) const
{
    return {};
}

// Stored bytes, by default one character U+0000 to U+00FF per byte (see the
// header).
QString TDialeto::parametroBytes(const QString &parametro) const
{
    return parametro;
}

QVariant TDialeto::valorBytes(const QByteArray &bytes) const
{
    const QString texto = QString::fromLatin1(bytes);
    // an empty value, not NULL
    return texto.isNull() ? QStringLiteral("") : texto;
}

QString TDialeto::colunaBytes(const QString &coluna) const
{
    return coluna;
}

QByteArray TDialeto::bytesLidos(const QVariant &valor) const
{
    return valor.toString().toLatin1();
}
