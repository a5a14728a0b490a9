/*
 * Runs statements on one Qt SQL session. rodar sends each command either as plain text, when it
 * has no values, or through a cache of prepared queries keyed by its positional text. ler and
 * esgotar then read every result to its end, so a failure reported while reading still raises.
 * Every failure goes through falhar, which asks the dialect to classify it, turns a
 * connection-class failure into a lost session, drops the failed prepared query and condemns an
 * open transaction. The flags m_emTransacao, m_etapaFalhou, m_somenteDesfazer and m_perdida are
 * shared by every path: once a step fails nothing more runs in that transaction, and
 * confirmarTransacao rolls back instead of committing.
 */
#include "uConexao.h"

#include "uConfiguracao.h"
#include "uErro.h"
#include "uLoggerSingleton.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QUuid>

namespace {

// Raised for a failure the dialect classifies as Conflito, for an allocation lock whose first cell
// is 0, and when confirmarTransacao finds the server no longer holds the transaction.
const QString MensagemConflito = QStringLiteral(
    "Operação não concluída!\rOutra estação estava alterando os mesmos registros. Nada foi gravado; tente novamente.");

const QString MensagemChaveDuplicada = QStringLiteral(
    "Operação não concluída!\rJá existe um registro com este código (talvez gravado agora mesmo por outra estação). "
    "Nada foi gravado; tente novamente.");

const QString MensagemEtapaFalhou =
    QStringLiteral("Operação não concluída!\rUma etapa da operação falhou; nada foi gravado.");

// PostgreSQL's driver sends the values inside the statement's text, which a
// zero character cuts short; no engine of ours keeps it in a text column.
const QString MensagemCaractereNulo =
    QStringLiteral("Texto inválido!\rO texto informado contém um caractere nulo (código 0), que não pode ser gravado "
                   "nem pesquisado.");

// Only a value whose type is QString is checked; values of any other type pass without this test.
bool TemCaractereNulo(const QVariant &valor)
{
    return valor.metaType().id() == QMetaType::QString && valor.toString().contains(QChar(0));
}

const QString MensagemSemTexto = QStringLiteral("Falha no banco de dados (o servidor não informou o motivo).");

const QString MensagemConexaoPerdida = QStringLiteral(
    "Conexão com o banco de dados perdida!\rO servidor não respondeu ou encerrou a conexão; a operação em andamento "
    "não foi gravada. Verifique a rede e o servidor e repita a operação: o programa conecta de novo assim que o "
    "servidor responder.");

// The rows of a Qt query, read one by one.
class TLeitorConsulta final : public TLeitorLinhas
{
public:
    // Borrows the query and the dialect by reference, so it must not outlive them; ler keeps it
    // only while it reads the rows.
    TLeitorConsulta(QSqlQuery &consulta, const TDialeto &dialeto) : m_consulta(consulta), m_dialeto(dialeto) {}
    QSqlRecord registro() const override { return m_consulta.record(); }
    bool proxima() override { return m_consulta.next(); }
    QVariant valor(int coluna) const override { return m_consulta.value(coluna); }
    bool falhou() const override { return m_consulta.lastError().type() != QSqlError::NoError; }
    TDiagnostico diagnostico() const override { return m_dialeto.diagnostico(m_consulta); }

private:
    QSqlQuery &m_consulta;
    const TDialeto &m_dialeto;
};

bool falhou(const QSqlQuery &consulta)
{
    return consulta.lastError().type() != QSqlError::NoError;
}

} // namespace

// The Qt connection name gets a fresh UUID so that two sessions with the same nome never share one
// entry in Qt's global registry. The time limit starts at the report limit until
// definirTempoLimite changes it.
TConexao::TConexao(QString nome, TDataLink link, QString pastaPrograma, TipoSessao tipo)
    : m_nome(std::move(nome)), m_nomeQt(m_nome + u'-' + QUuid::createUuid().toString(QUuid::WithoutBraces)),
      m_link(std::move(link)), m_pastaPrograma(std::move(pastaPrograma)), m_tipo(tipo),
      m_dialeto(TDialeto::Criar(m_link.motor())), m_tempoLimite(Configuracao::TempoLimiteRelatorio)
{
    // The dialect factory gives nothing for an unsupported engine, and every later call goes
    // through m_dialeto, so construction stops here.
    if (!m_dialeto)
        throw ErroBanco(QStringLiteral("Provedor de banco de dados não suportado: %1").arg(m_link.provider()),
                        ErroBanco::Tipo::Conexao);
}

// The inner scope destroys the local database handle and every query before removeDatabase runs,
// because Qt expects no handle to that connection to remain when it is removed. An open
// transaction is rolled back first.
TConexao::~TConexao()
{
    {
        QSqlDatabase banco = QSqlDatabase::database(m_nomeQt, false);
        if (banco.isOpen() && m_emTransacao)
            desfazerTransacao();
        m_preparadas.clear();
        m_descartadas.clear();
        m_direta.reset();
        if (banco.isOpen())
            banco.close();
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
    // The dialect builds the QSqlDatabase registered under m_nomeQt. On failure the server's text
    // is used when there is one, with its first code.
    QSqlDatabase banco = m_dialeto->criarSessao(m_nomeQt, m_link, m_tipo, m_pastaPrograma);
    if (!banco.open()) {
        const TDiagnostico diagnostico = TDiagnostico::DoErro(banco.lastError());
        throw ErroBanco(diagnostico.texto().isEmpty() ? MensagemSemTexto : diagnostico.texto(),
                        ErroBanco::Tipo::Conexao, diagnostico.primeiroCodigo());
    }
    configurarSessao();
}

void TConexao::configurarSessao()
{
    // Commands without placeholders run as plain text; the rest are prepared through consultar.
    for (const TComando &comando : m_dialeto->configuracaoSessao(m_tempoLimite)) {
        if (comando.nomes().isEmpty())
            executarDireto(comando.texto());
        else
            consultar(comando);
    }
}

void TConexao::definirTempoLimite(int segundos)
{
    // An unchanged limit sends nothing. A closed or lost session only stores the new value, which
    // configurarSessao applies at the next opening.
    if (segundos == m_tempoLimite)
        return;
    m_tempoLimite = segundos;
    if (!aberta() || m_perdida)
        return;
    for (const TComando &comando : m_dialeto->tempoLimite(segundos))
        executar(comando);
}

void TConexao::reconectar()
{
    // The cached queries belong to the old session, so they are dropped before it is closed and
    // opened again.
    m_preparadas.clear();
    m_descartadas.clear();
    m_direta.reset();
    QSqlDatabase sessao = banco();
    sessao.close();
    if (!sessao.open()) {
        LogError(QStringLiteral("[%1] O servidor ainda não responde: %2").arg(m_nome, sessao.lastError().text()));
        throw ErroBanco(MensagemConexaoPerdida, ErroBanco::Tipo::Conexao);
    }
    // Cleared before configurarSessao because its prepared statements pass through rodar, which
    // would otherwise call reconectar again. A failure while configuring marks the session lost
    // once more.
    m_perdida = false;
    try {
        configurarSessao();
    } catch (...) {
        m_perdida = true;
        throw;
    }
    LogInfo(QStringLiteral("[%1] Conexão com o banco de dados restabelecida.").arg(m_nome));
}

bool TConexao::sessaoCaiu() const
{
    // A session the dialect does not treat as remote is never judged dropped.
    if (!m_dialeto->sessaoRemota())
        return false;
    QSqlQuery teste(banco());
    if (teste.exec(QStringLiteral("select 1")))
        return false;
    // An aborted transaction refuses the test too, with a code of its own.
    const TDiagnostico diagnostico = m_dialeto->diagnostico(teste);
    // A failure with no code counts as a dropped session. A code counts only when the dialect
    // classifies it as Conexao, so an aborted transaction's own refusal is not mistaken for a lost
    // session.
    return diagnostico.primeiroCodigo().isEmpty() || m_dialeto->classificar(diagnostico) == ErroBanco::Tipo::Conexao;
}

void TConexao::perder(const TDiagnostico &diagnostico)
{
    LogError(QStringLiteral("[%1] Conexão com o banco de dados perdida: %2")
                 .arg(m_nome, diagnostico.texto().isEmpty() ? MensagemSemTexto : diagnostico.texto()));
    m_perdida = true;
    // The server has ended the transaction with the session: its owner gets
    // the same message when it tries to go on or to commit.
    if (m_emTransacao)
        m_etapaFalhou = true;
    throw ErroBanco(MensagemConexaoPerdida, ErroBanco::Tipo::Conexao, diagnostico.primeiroCodigo());
}

void TConexao::falhar(const TDiagnostico &diagnostico, const TComando *comando)
{
    // Once the session is lost, every later failure reports the lost-connection message, whatever
    // the server said.
    if (m_perdida)
        throw ErroBanco(MensagemConexaoPerdida, ErroBanco::Tipo::Conexao);
    ErroBanco::Tipo tipo = m_dialeto->classificar(diagnostico);
    // A general failure with no code is checked with a probe statement, to tell a dead session
    // from an ordinary error.
    if (tipo == ErroBanco::Tipo::Geral && diagnostico.primeiroCodigo().isEmpty() && sessaoCaiu())
        tipo = ErroBanco::Tipo::Conexao;
    if (tipo == ErroBanco::Tipo::Conexao)
        perder(diagnostico);
    // The failed prepared query leaves the cache, so the next run of the same text prepares it
    // afresh.
    if (comando)
        descartarPreparada(*comando);
    if (m_emTransacao)
        m_etapaFalhou = true;
    const QString codigo = diagnostico.primeiroCodigo();
    const QString texto = diagnostico.texto().isEmpty() ? MensagemSemTexto : diagnostico.texto();
    switch (tipo) {
    case ErroBanco::Tipo::Conflito:
        LogWarn(QStringLiteral("[%1] %2").arg(m_nome, texto));
        throw ErroBanco(MensagemConflito, ErroBanco::Tipo::Conflito, codigo);
    case ErroBanco::Tipo::ChaveDuplicada:
        LogError(QStringLiteral("[%1] %2").arg(m_nome, texto));
        throw ErroBanco(MensagemChaveDuplicada, ErroBanco::Tipo::ChaveDuplicada, codigo);
    case ErroBanco::Tipo::Conexao:
    case ErroBanco::Tipo::Geral:
        break;
    }
    throw ErroBanco(texto, ErroBanco::Tipo::Geral, codigo);
}

void TConexao::descartarPreparada(const TComando &comando)
{
    auto preparada = m_preparadas.find(comando.textoPosicional());
    if (preparada == m_preparadas.end())
        return;
    preparada->finish();
    // The query is kept instead of destroyed while a transaction is open, and it is freed at once
    // when none is.
    m_descartadas.push_back(std::move(*preparada));
    m_preparadas.erase(preparada);
    if (!m_emTransacao)
        liberarDescartadas();
}

void TConexao::liberarDescartadas()
{
    m_descartadas.clear();
}

QSqlQuery &TConexao::rodarDireto(const QString &texto)
{
    if (m_registrarComandos)
        LogDebug(TextoSemBrancosFinais(texto));
    // Each direct run replaces the previous direct query, so the returned reference stays valid
    // only until the next rodarDireto.
    m_direta.emplace(banco());
    m_direta->setForwardOnly(true);
    ++m_comandosEnviados;
    // The observer sees direct statements with an empty list of values.
    if (m_observador)
        m_observador(texto, {});
    if (!m_direta->exec(texto))
        falhar(m_dialeto->diagnostico(*m_direta));
    return *m_direta;
}

void TConexao::executarDireto(const QString &texto)
{
    esgotar(rodarDireto(texto), TComando(texto));
}

TPacoteDados TConexao::consultarDireto(const QString &texto)
{
    return ler(rodarDireto(texto), TComando(texto));
}

QSqlQuery &TConexao::preparar(const TComando &comando)
{
    // The cache key is the positional text. Every command with the same text shares one prepared
    // query, and rebinding its values overwrites the previous run's.
    auto existente = m_preparadas.find(comando.textoPosicional());
    if (existente != m_preparadas.end())
        return *existente;
    QSqlQuery consulta(banco());
    consulta.setForwardOnly(true);
    if (!consulta.prepare(comando.textoPosicional()))
        falhar(m_dialeto->diagnostico(consulta));
    // The hash keeps its own copy of the query, and the reference returned is to that stored copy.
    return *m_preparadas.insert(comando.textoPosicional(), consulta);
}

QSqlQuery &TConexao::rodar(const TComando &comando)
{
    // After a failed step the server may already have ended the transaction
    // (SQL Server) or refuse every statement (PostgreSQL): nothing more runs
    // in it, so that no later step can be committed without the failed one.
    if (m_perdida) {
        // Never inside the transaction that the lost session took with it.
        if (m_emTransacao)
            throw ErroBanco(MensagemConexaoPerdida, ErroBanco::Tipo::Conexao);
        reconectar();
    }
    // A failed step blocks every later statement of the same transaction, including the
    // transaction's own later steps.
    if (m_emTransacao && m_etapaFalhou)
        throw ErroBanco(MensagemEtapaFalhou);
    // Queries discarded during a transaction are freed by the first statement run after it ends.
    if (!m_emTransacao && !m_descartadas.empty())
        liberarDescartadas();
    // The allocation lock is taken before the statement itself; outside a transaction
    // bloquearAlocacao raises instead.
    if (!comando.tabelaAlocacao().isEmpty())
        bloquearAlocacao(comando.tabelaAlocacao());
    // Statements without values run as they stand: PostgreSQL cannot prepare
    // DDL, SET or CALL.
    if (comando.nomes().isEmpty())
        return rodarDireto(comando.texto());
    if (m_registrarComandos)
        LogDebug(TextoSemBrancosFinais(comando.texto()));
    // Checked before anything is prepared, so a value with a zero character sends nothing to the
    // server.
    for (const QVariant &valor : comando.valores()) {
        if (TemCaractereNulo(valor))
            throw ErroBanco(MensagemCaractereNulo);
    }
    QSqlQuery &consulta = preparar(comando);
    for (int i = 0; i < comando.nomes().size(); ++i) {
        const QVariant &valor = comando.valores()[i];
        // An unset placeholder, an invalid QVariant, is bound as a null string, i.e. SQL NULL; a
        // set value first passes through the dialect's conversion.
        consulta.bindValue(i, valor.isValid() ? m_dialeto->paraParametro(valor)
                                              : QVariant(QMetaType::fromType<QString>()));
    }
    ++m_comandosEnviados;
    if (m_observador)
        m_observador(comando.textoPosicional(), consulta.boundValues());
    if (!consulta.exec())
        falhar(m_dialeto->diagnostico(consulta), &comando);
    return consulta;
}

TPacoteDados TConexao::ler(QSqlQuery &consulta, const TComando &comando)
{
    // A batch may report row counts before its rows (SQL Server).
    while (!consulta.isSelect() && consulta.nextResult()) {
    }
    if (falhou(consulta))
        falhar(m_dialeto->diagnostico(consulta), &comando);
    std::unique_ptr<TLeitorLinhas> leitor = std::make_unique<TLeitorConsulta>(consulta, *m_dialeto);
    if (m_interceptador)
        leitor = m_interceptador(std::move(leitor), comando);
    TPacoteDados pacote = TPacoteDados::DaConsulta(*leitor, comando.colunas());
    // An error that arrives while the rows are read (a lock time-out or a
    // deadlock after the columns were sent) is not the end of the rows.
    if (leitor->falhou())
        falhar(leitor->diagnostico(), &comando);
    // The remaining results are read and the query is finished, so that the next statement can run
    // on this session.
    esgotar(consulta, comando);
    return pacote;
}

void TConexao::esgotar(QSqlQuery &consulta, const TComando &comando)
{
    // The current result is read to its end first, then each following result in turn.
    do {
        while (consulta.next()) {
        }
        if (falhou(consulta))
            falhar(m_dialeto->diagnostico(consulta), &comando);
    } while (consulta.nextResult());
    // Qt's ODBC driver reports an error of a later result when it moves to it.
    if (falhou(consulta))
        falhar(m_dialeto->diagnostico(consulta), &comando);
    consulta.finish();
}

TPacoteDados TConexao::consultar(const TComando &comando)
{
    return ler(rodar(comando), comando);
}

int TConexao::executar(const TComando &comando)
{
    QSqlQuery &consulta = rodar(comando);
    // The row count is read before esgotar moves on to later results, which would replace it.
    const int afetadas = consulta.numRowsAffected();
    esgotar(consulta, comando);
    return afetadas;
}

void TConexao::executarProcedimento(const TComando &comando)
{
    esgotar(rodar(comando), comando);
}

bool TConexao::atualizarSenaoInserir(const TComando &atualizacao, const TComando &insercao)
{
    // An empty text means the dialect has no single-batch form. The update then runs alone, and
    // its affected-row count decides whether the insert runs.
    const QString lote = m_dialeto->atualizarSenaoInserir(atualizacao.texto(), insercao.texto());
    if (!lote.isEmpty()) {
        // The combined command keeps both parts' values. A first cell above 0 means the update
        // found its row: 1 gives true, while 0 means the insert ran and gives false.
        const TPacoteDados resultado = consultar(TComando(lote, {atualizacao, insercao}));
        return !resultado.vazio() && resultado.valor(0, 0).toInt() > 0;
    }
    if (executar(atualizacao) > 0)
        return true;
    executar(insercao);
    return false;
}

void TConexao::bloquearAlocacao(const QString &tabela)
{
    if (!m_emTransacao)
        throw Erro(QStringLiteral("A alocação de um novo código de %1 precisa de uma transação aberta.").arg(tabela));
    // A dialect that needs no allocation lock gives nothing, and the statement then runs without
    // one.
    const std::optional<TComando> bloqueio = m_dialeto->bloqueioAlocacao(tabela);
    if (!bloqueio)
        return;
    const TPacoteDados resultado = consultar(*bloqueio);
    // A first cell of 0 means the lock was not granted. The transaction is condemned and the
    // caller gets a conflict.
    if (!resultado.vazio() && resultado.valor(0, 0).toInt() == 0) {
        m_etapaFalhou = true;
        throw ErroBanco(MensagemConflito, ErroBanco::Tipo::Conflito);
    }
}

void TConexao::bloquearLinha(const TComando &bloqueio, const QString &linha)
{
    // Row names are remembered only inside a transaction, because the locks end with it; outside
    // one, every call runs the lock.
    if (m_emTransacao && m_linhasBloqueadas.contains(linha))
        return;
    consultar(bloqueio);
    if (m_emTransacao)
        m_linhasBloqueadas.insert(linha);
}

void TConexao::iniciarTransacao()
{
    if (m_emTransacao)
        throw ErroBanco(QStringLiteral("Já existe uma transação aberta nesta conexão."));
    if (m_perdida)
        reconectar();
    const QStringList passos = m_dialeto->iniciarTransacao();
    // The first step runs before m_emTransacao is set, so a failure there leaves no transaction
    // recorded. A failure in a later step is rolled back.
    executarDireto(passos.constFirst());
    m_emTransacao = true;
    m_somenteDesfazer = false;
    m_etapaFalhou = false;
    m_linhasBloqueadas.clear();
    try {
        for (qsizetype i = 1; i < passos.size(); ++i)
            executarDireto(passos[i]);
    } catch (...) {
        desfazerTransacao();
        throw;
    }
}

void TConexao::confirmarTransacao()
{
    if (!m_emTransacao)
        return;
    if (m_perdida) {
        desfazerTransacao();
        throw ErroBanco(MensagemConexaoPerdida, ErroBanco::Tipo::Conexao);
    }
    if (m_somenteDesfazer || m_etapaFalhou) {
        desfazerTransacao();
        throw ErroBanco(MensagemEtapaFalhou);
    }
    // The server may have ended our transaction by itself (a deadlock victim
    // is rolled back at once); committing then would keep only what came
    // after, in a transaction of its own.
    bool aberta = false;
    try {
        const TPacoteDados verificacao = consultarDireto(m_dialeto->verificarTransacao());
        // An empty result counts as open, and so does any nonzero first cell. For example, 0 means
        // closed, which leads to a rollback and a conflict.
        aberta = verificacao.vazio() || verificacao.valor(0, 0).toInt() != 0;
    } catch (const ErroBanco &erro) {
        // A lost connection is rethrown after the rollback. Any other failure is only logged, and
        // aberta stays false.
        if (erro.tipo() == ErroBanco::Tipo::Conexao) {
            desfazerTransacao();
            throw;
        }
        LogWarn(QStringLiteral("[%1] Transação encerrada pelo servidor: %2").arg(m_nome, erro.mensagem()));
    }
    if (!aberta) {
        desfazerTransacao();
        throw ErroBanco(MensagemConflito, ErroBanco::Tipo::Conflito);
    }
    try {
        executarDireto(m_dialeto->confirmarTransacao());
    } catch (...) {
        desfazerTransacao();
        throw;
    }
    // The state is cleared only after the commit statement has succeeded.
    m_emTransacao = false;
    m_linhasBloqueadas.clear();
    liberarDescartadas();
}

void TConexao::desfazerTransacao() noexcept
{
    if (!m_emTransacao)
        return;
    // The flags are cleared first, so the transaction is no longer recorded even when the rollback
    // statement fails. That failure is only logged, since this method is noexcept.
    m_emTransacao = false;
    m_somenteDesfazer = false;
    m_etapaFalhou = false;
    m_linhasBloqueadas.clear();
    // A lost session's transaction is gone with it on the server.
    if (m_perdida)
        return;
    // Open results are finished first, so the rollback is not sent while a prepared query still
    // holds a result.
    for (QSqlQuery &consulta : m_preparadas)
        consulta.finish();
    try {
        executarDireto(m_dialeto->desfazerTransacao());
    } catch (const std::exception &erro) {
        LogError(QStringLiteral("[%1] Falha ao desfazer a transação: %2").arg(m_nome, QString::fromUtf8(erro.what())));
    }
    liberarDescartadas();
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
    // Set before committing: when confirmarTransacao raises, it has already rolled back, so the
    // destructor does nothing more.
    m_confirmada = true;
    if (m_dona)
        m_conexao.confirmarTransacao();
}

// Keeps the current limit and raises it to the report limit; the destructor puts the kept value
// back.
TTempoLimiteRelatorio::TTempoLimiteRelatorio(TConexao &conexao) : m_conexao(conexao), m_anterior(conexao.tempoLimite())
{
    m_conexao.definirTempoLimite(Configuracao::TempoLimiteRelatorio);
}

TTempoLimiteRelatorio::~TTempoLimiteRelatorio()
{
    // A destructor must not raise, so a failure to restore the limit is only logged.
    try {
        m_conexao.definirTempoLimite(m_anterior);
    } catch (const std::exception &erro) {
        // The next opening of the session applies it again.
        LogWarn(QStringLiteral("[%1] Limite de tempo não restabelecido: %2")
                    .arg(m_conexao.nome(), QString::fromUtf8(erro.what())));
    }
}
