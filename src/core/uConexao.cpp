#include "uConexao.h"

#include "uErro.h"
#include "uLoggerSingleton.h"

#include <QDir>
#include <QSqlDriver>
#include <QSqlError>
#include <QTimeZone>
#include <QUuid>

namespace {

// Command time-out of the original connection, in seconds.
constexpr int TempoLimiteComando = 300;
// Connection time-out of the original connection, in seconds.
constexpr int TempoLimiteConexao = 1500;
// How long a SQLite writer waits for another session's lock, in milliseconds.
constexpr int EsperaSqliteOcupado = 30000;

const QString MensagemConflito = QStringLiteral(
    "Operação não concluída!\rOutra estação estava alterando os mesmos registros. Nada foi gravado; tente novamente.");

const QString MensagemChaveDuplicada = QStringLiteral(
    "Operação não concluída!\rJá existe um registro com este código (talvez gravado agora mesmo por outra estação). "
    "Nada foi gravado; tente novamente.");

QString driverOdbcPadrao()
{
#ifdef Q_OS_WIN
    return QStringLiteral("SQL Server");
#else
    return QStringLiteral("FreeTDS");
#endif
}

QString chaveOdbc(const QString &valor)
{
    QString texto = valor;
    return u'{' + texto.replace(u'}', QStringLiteral("}}")) + u'}';
}

QString cadeiaOdbc(const TDataLink &link, const QString &servidor)
{
    QString driver = link.propriedade(QStringLiteral("ODBC Driver"));
    if (driver.isEmpty())
        driver = qEnvironmentVariable("KESTRA_ODBC_DRIVER", driverOdbcPadrao());

    QString host = servidor;
    QString porta;
    const qsizetype virgula = host.indexOf(u',');
    if (virgula >= 0) {
        porta = host.mid(virgula + 1).trimmed();
        host = host.left(virgula).trimmed();
    }
    QStringList partes{QStringLiteral("DRIVER=") + chaveOdbc(driver), QStringLiteral("SERVER=") + host};
    if (!porta.isEmpty())
        partes << QStringLiteral("PORT=") + porta;
    partes << QStringLiteral("DATABASE=") + chaveOdbc(link.initialCatalog());
    const QString seguranca = link.propriedade(QStringLiteral("Integrated Security"));
    if (seguranca.compare(QStringLiteral("SSPI"), Qt::CaseInsensitive) == 0) {
        partes << QStringLiteral("Trusted_Connection=Yes");
    } else {
        partes << QStringLiteral("UID=") + chaveOdbc(link.userId());
        partes << QStringLiteral("PWD=") + chaveOdbc(link.password());
    }
#ifndef Q_OS_WIN
    partes << QStringLiteral("TDS_Version=7.4") << QStringLiteral("ClientCharset=UTF-8");
#endif
    return partes.join(u';');
}

} // namespace

TConexao::TConexao(QString nome, TDataLink link, QString pastaPrograma)
    : m_nome(std::move(nome)),
      m_nomeQt(m_nome + u'-' + QUuid::createUuid().toString(QUuid::WithoutBraces)),
      m_link(std::move(link)),
      m_pastaPrograma(std::move(pastaPrograma)),
      m_dialeto(TDialeto::Criar(m_link.motor()))
{
    if (!m_dialeto)
        throw ErroBanco(QStringLiteral("Provedor de banco de dados não suportado: %1").arg(m_link.provider()),
                        ErroBanco::Tipo::Conexao);
}

TConexao::~TConexao()
{
    m_preparadas.clear();
    m_direta.reset();
    {
        QSqlDatabase banco = QSqlDatabase::database(m_nomeQt, false);
        if (banco.isOpen()) {
            if (m_emTransacao)
                desfazerTransacao();
            banco.close();
        }
    }
    QSqlDatabase::removeDatabase(m_nomeQt);
}

QSqlDatabase TConexao::banco() const
{
    return QSqlDatabase::database(m_nomeQt, false);
}

bool TConexao::aberta() const
{
    return banco().isOpen();
}

void TConexao::abrir()
{
    QSqlDatabase banco;
    switch (motor()) {
    case TDataLink::Motor::SqlServer: {
        banco = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), m_nomeQt);
        // The second session reaches a local server as "Localhost".
        const QString servidor = m_nome == u"FDConnection1" ? m_link.servidorSegundaConexao() : m_link.dataSource();
        banco.setDatabaseName(cadeiaOdbc(m_link, servidor));
        banco.setConnectOptions(QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1").arg(TempoLimiteConexao));
        break;
    }
    case TDataLink::Motor::PostgreSql: {
        banco = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_nomeQt);
        const QString origem = m_link.dataSource();
        const qsizetype doisPontos = origem.lastIndexOf(u':');
        banco.setHostName(doisPontos >= 0 ? origem.left(doisPontos) : origem);
        if (doisPontos >= 0)
            banco.setPort(origem.mid(doisPontos + 1).toInt());
        banco.setDatabaseName(m_link.initialCatalog());
        banco.setUserName(m_link.userId());
        banco.setPassword(m_link.password());
        banco.setConnectOptions(QStringLiteral("connect_timeout=%1").arg(TempoLimiteConexao));
        break;
    }
    case TDataLink::Motor::Sqlite: {
        banco = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_nomeQt);
        QString arquivo = m_link.dataSource();
        if (QDir::isRelativePath(arquivo))
            arquivo = QDir(m_pastaPrograma).filePath(arquivo);
        if (!QFileInfo::exists(arquivo))
            throw ErroBanco(QStringLiteral("Banco de dados %1 não encontrado.").arg(arquivo), ErroBanco::Tipo::Conexao);
        banco.setDatabaseName(arquivo);
        banco.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(EsperaSqliteOcupado));
        break;
    }
    case TDataLink::Motor::Desconhecido:
        break;
    }
    if (!banco.open()) {
        const QSqlError erro = banco.lastError();
        throw ErroBanco(erro.databaseText().isEmpty() ? erro.text() : erro.databaseText(), ErroBanco::Tipo::Conexao,
                        erro.nativeErrorCode());
    }
    configurarSessao();
}

void TConexao::configurarSessao()
{
    switch (motor()) {
    case TDataLink::Motor::SqlServer:
        // No "SET NOCOUNT ON": later operations check affected-row counts.
        executarDireto(QStringLiteral("SET LOCK_TIMEOUT %1").arg(TempoLimiteComando * 1000));
        executarDireto(QStringLiteral("SET TRANSACTION ISOLATION LEVEL READ COMMITTED"));
        break;
    case TDataLink::Motor::PostgreSql: {
        // Bound date-times arrive as UTC instants; the session's zone turns
        // them into the workstation's local time in "timestamp" columns.
        QByteArray zona = QTimeZone::systemTimeZoneId();
#ifdef Q_OS_WIN
        zona = QTimeZone::windowsIdToDefaultIanaId(zona);
#endif
        consultar(TComando(QStringLiteral("select set_config('TimeZone', :pZona, false)"))
                      .definir(u"pZona", QString::fromUtf8(zona)));
        executarDireto(QStringLiteral("SET statement_timeout = %1").arg(TempoLimiteComando * 1000));
        // A wait for another workstation's row lock ends a second before the
        // statement's own limit, as "lock_not_available": the operator reads
        // that another station held the records, not a bare cancel.
        executarDireto(QStringLiteral("SET lock_timeout = %1").arg((TempoLimiteComando - 1) * 1000));
        executarDireto(QStringLiteral("SET SESSION CHARACTERISTICS AS TRANSACTION ISOLATION LEVEL READ COMMITTED"));
        break;
    }
    case TDataLink::Motor::Sqlite:
        executarDireto(QStringLiteral("PRAGMA journal_mode=WAL"));
        executarDireto(QStringLiteral("PRAGMA synchronous=NORMAL"));
        break;
    case TDataLink::Motor::Desconhecido:
        break;
    }
}

void TConexao::falhar(const QSqlError &erro) const
{
    const QString codigo = erro.nativeErrorCode();
    if (m_dialeto->conflito(codigo))
        throw ErroBanco(MensagemConflito, ErroBanco::Tipo::Conflito, codigo);
    const QString texto = erro.databaseText().isEmpty() ? erro.text() : erro.databaseText();
    if (m_dialeto->chaveDuplicada(codigo, texto)) {
        LogError(QStringLiteral("[%1] %2").arg(m_nome, texto));
        throw ErroBanco(MensagemChaveDuplicada, ErroBanco::Tipo::ChaveDuplicada, codigo);
    }
    // Qt's SQLite driver reports every failed step as a connection error;
    // only a session that is really down is one.
    const bool conexaoPerdida = erro.type() == QSqlError::ConnectionError && motor() != TDataLink::Motor::Sqlite;
    throw ErroBanco(texto, conexaoPerdida ? ErroBanco::Tipo::Conexao : ErroBanco::Tipo::Geral, codigo);
}

void TConexao::executarDireto(const QString &texto)
{
    if (m_registrarComandos)
        LogDebug(TextoSemBrancosFinais(texto));
    QSqlQuery consulta(banco());
    if (!consulta.exec(texto))
        falhar(consulta.lastError());
    while (consulta.next()) {
    }
    consulta.finish();
}

QSqlQuery &TConexao::preparar(const TComando &comando)
{
    auto existente = m_preparadas.find(comando.textoPosicional());
    if (existente != m_preparadas.end())
        return *existente;
    QSqlQuery consulta(banco());
    consulta.setForwardOnly(true);
    if (!consulta.prepare(comando.textoPosicional()))
        falhar(consulta.lastError());
    return *m_preparadas.insert(comando.textoPosicional(), consulta);
}

QSqlQuery &TConexao::rodar(const TComando &comando)
{
    if (m_registrarComandos)
        LogDebug(TextoSemBrancosFinais(comando.texto()));
    // Statements without values run as they stand: PostgreSQL cannot prepare
    // DDL, SET or CALL.
    if (comando.nomes().isEmpty()) {
        m_direta.emplace(banco());
        m_direta->setForwardOnly(true);
        if (!m_direta->exec(comando.texto()))
            falhar(m_direta->lastError());
        return *m_direta;
    }
    QSqlQuery &consulta = preparar(comando);
    for (int i = 0; i < comando.nomes().size(); ++i) {
        const QVariant &valor = comando.valores()[i];
        consulta.bindValue(i, valor.isValid() ? m_dialeto->paraParametro(valor)
                                              : QVariant(QMetaType::fromType<QString>()));
    }
    if (!consulta.exec()) {
        const QSqlError erro = consulta.lastError();
        consulta.finish();
        // A statement that failed may leave the driver's handle unusable.
        m_preparadas.remove(comando.textoPosicional());
        falhar(erro);
    }
    return consulta;
}

TPacoteDados TConexao::consultar(const TComando &comando, const QList<TCampo> &campos)
{
    QSqlQuery &consulta = rodar(comando);
    TPacoteDados pacote = TPacoteDados::DaConsulta(consulta, campos);
    consulta.finish();
    return pacote;
}

int TConexao::executar(const TComando &comando)
{
    QSqlQuery &consulta = rodar(comando);
    const int afetadas = consulta.numRowsAffected();
    consulta.finish();
    return afetadas;
}

void TConexao::executarProcedimento(const TComando &comando)
{
    QSqlQuery &consulta = rodar(comando);
    do {
        while (consulta.next()) {
        }
    } while (consulta.nextResult());
    const QSqlError erro = consulta.lastError();
    consulta.finish();
    if (erro.isValid() && erro.type() != QSqlError::NoError)
        falhar(erro);
}

void TConexao::iniciarTransacao()
{
    if (m_emTransacao)
        throw ErroBanco(QStringLiteral("Já existe uma transação aberta nesta conexão."));
    if (motor() == TDataLink::Motor::Sqlite) {
        // Take the write lock at once, so that two writers never both read
        // and then fail to upgrade.
        executarDireto(QStringLiteral("BEGIN IMMEDIATE"));
    } else {
        if (m_registrarComandos)
            LogDebug(QStringLiteral("BEGIN TRANSACTION"));
        QSqlDatabase conexao = banco();
        if (!conexao.transaction())
            falhar(conexao.lastError());
    }
    m_emTransacao = true;
    m_somenteDesfazer = false;
}

void TConexao::confirmarTransacao()
{
    if (!m_emTransacao)
        return;
    if (m_somenteDesfazer) {
        desfazerTransacao();
        throw ErroBanco(QStringLiteral("Operação não concluída!\rUma etapa da operação falhou; nada foi gravado."));
    }
    try {
        if (motor() == TDataLink::Motor::Sqlite) {
            executarDireto(QStringLiteral("COMMIT"));
        } else {
            if (m_registrarComandos)
                LogDebug(QStringLiteral("COMMIT"));
            QSqlDatabase conexao = banco();
            if (!conexao.commit())
                falhar(conexao.lastError());
        }
    } catch (...) {
        desfazerTransacao();
        throw;
    }
    m_emTransacao = false;
}

void TConexao::desfazerTransacao() noexcept
{
    if (!m_emTransacao)
        return;
    m_emTransacao = false;
    m_somenteDesfazer = false;
    for (QSqlQuery &consulta : m_preparadas)
        consulta.finish();
    try {
        if (motor() == TDataLink::Motor::Sqlite) {
            executarDireto(QStringLiteral("ROLLBACK"));
        } else {
            if (m_registrarComandos)
                LogDebug(QStringLiteral("ROLLBACK"));
            banco().rollback();
        }
    } catch (const std::exception &erro) {
        LogError(QStringLiteral("[%1] Falha ao desfazer a transação: %2").arg(m_nome, QString::fromUtf8(erro.what())));
    }
}

TTransacao::TTransacao(TConexao &conexao) : m_conexao(conexao), m_dona(!conexao.emTransacao())
{
    if (m_dona)
        m_conexao.iniciarTransacao();
}

TTransacao::~TTransacao()
{
    if (m_confirmada)
        return;
    if (m_dona)
        m_conexao.desfazerTransacao();
    else
        m_conexao.marcarSomenteDesfazer();
}

void TTransacao::confirmar()
{
    m_confirmada = true;
    if (m_dona)
        m_conexao.confirmarTransacao();
}
