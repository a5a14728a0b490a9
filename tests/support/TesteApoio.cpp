#include "TesteApoio.h"

#include "uConexao.h"
#include "uDmPrincipal.h"
#include "uErro.h"
#include "uModulosDados.h"
#include "uScriptSql.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <algorithm>

namespace {

TDataLink linkDoAmbiente()
{
    const QString arquivo = qEnvironmentVariable("KESTRA_TEST_UDL");
    if (arquivo.isEmpty())
        return TDataLink::DaCadeia(QStringLiteral("Provider=SQLite;Data Source=kestra-test.db"));
    return TDataLink::LerArquivo(arquivo);
}

void gravar(const QString &caminho, const QByteArray &bytes)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(bytes) != bytes.size())
        throw Erro(QStringLiteral("Não foi possível gravar ") + caminho);
}

} // namespace

TBancoTeste::TBancoTeste(Conteudo conteudo)
{
    if (!m_dir.isValid())
        throw Erro(QStringLiteral("Sem pasta temporária para o teste."));
    m_pastaPrograma = m_dir.path() + u'/';
    Ambiente::DefinirPastaPrograma(m_pastaPrograma);
    m_link = linkDoAmbiente();

    if (m_link.motor() == TDataLink::Motor::Sqlite) {
        m_link.definirPropriedade(QStringLiteral("Data Source"), QStringLiteral("kestra-test.db"));
        gravar(m_dir.filePath(QStringLiteral("kestra-test.db")), {});
    } else {
        m_linkServidor = m_link;
        m_bancoCriado = QStringLiteral("kestra_t_%1_%2")
                            .arg(QCoreApplication::applicationPid())
                            .arg(QRandomGenerator::global()->generate() % 1000000);
        TConexao servidor(QStringLiteral("servidor"), m_linkServidor, m_pastaPrograma);
        servidor.abrir();
        // The name is made here of letters and digits only.
        servidor.executar(TComando(QStringLiteral("create database ") + m_bancoCriado));
        m_link.definirPropriedade(QStringLiteral("Initial Catalog"), m_bancoCriado);
    }
    gravar(m_dir.filePath(QStringLiteral("cntPrincipal.udl")), m_link.paraArquivo());

    if (conteudo != Conteudo::Vazio) {
        TConexao conexao(QStringLiteral("carga"), m_link, m_pastaPrograma);
        conexao.abrir();
        CriarBancoProprio(conexao, conteudo == Conteudo::Demo);
    }
}

TBancoTeste::~TBancoTeste()
{
    if (m_bancoCriado.isEmpty())
        return;
    try {
        TConexao servidor(QStringLiteral("servidor"), m_linkServidor, m_pastaPrograma);
        servidor.abrir();
        const QString forcar = motor() == TDataLink::Motor::PostgreSql ? QStringLiteral(" with (force)") : QString();
        servidor.executar(TComando(QStringLiteral("drop database ") + m_bancoCriado + forcar));
    } catch (const Erro &erro) {
        qWarning("Banco de teste %s não removido: %s", qPrintable(m_bancoCriado), qPrintable(erro.mensagem()));
    }
}

TSessaoBanco::TSessaoBanco(TBancoTeste::Conteudo conteudo) : m_banco(conteudo)
{
    TRelogioFalso relogio;
    ModulosDados::Criar(std::make_unique<TdmPrincipal>(relogio, m_banco.pasta()));
}

TSessaoBanco::~TSessaoBanco()
{
    ModulosDados::Destruir();
}

QString TBancoTeste::nomeMotor() const
{
    switch (motor()) {
    case TDataLink::Motor::Sqlite:
        return QStringLiteral("SQLite");
    case TDataLink::Motor::PostgreSql:
        return QStringLiteral("PostgreSQL");
    case TDataLink::Motor::SqlServer:
        return QStringLiteral("SQL Server");
    case TDataLink::Motor::Desconhecido:
        break;
    }
    return QStringLiteral("?");
}

void TPromptRoteirizado::Mensagem(const QString &texto, const QString &titulo, Icone icone)
{
    interacoes.append({Tipo::Mensagem, texto, titulo, icone});
}

bool TPromptRoteirizado::Perguntar(const QString &texto, const QString &titulo, Icone icone, Padrao padrao)
{
    interacoes.append({Tipo::Pergunta, texto, titulo, icone, padrao});
    if (m_perguntas.empty())
        throw Erro(QStringLiteral("Pergunta sem resposta no roteiro do teste: ") + texto);
    const bool resposta = m_perguntas.front();
    m_perguntas.pop_front();
    return resposta;
}

std::optional<QString> TPromptRoteirizado::Entrada(const QString &titulo, const QString &rotulo, const QString &, bool)
{
    interacoes.append({Tipo::Entrada, rotulo, titulo, Icone::Nenhum});
    if (m_entradas.empty())
        throw Erro(QStringLiteral("Entrada sem resposta no roteiro do teste: ") + rotulo);
    auto resposta = m_entradas.front();
    m_entradas.pop_front();
    return resposta;
}

std::optional<QString> TPromptRoteirizado::ArquivoParaSalvar(const QString &titulo, const QString &, const QString &)
{
    interacoes.append({Tipo::ArquivoSalvar, titulo, titulo, Icone::Nenhum});
    if (m_arquivos.empty())
        throw Erro(QStringLiteral("Escolha de arquivo sem resposta no roteiro do teste: ") + titulo);
    auto resposta = m_arquivos.front();
    m_arquivos.pop_front();
    return resposta;
}

std::optional<QString> TPromptRoteirizado::ArquivoParaAbrir(const QString &titulo, const QString &)
{
    interacoes.append({Tipo::ArquivoAbrir, titulo, titulo, Icone::Nenhum});
    if (m_arquivos.empty())
        throw Erro(QStringLiteral("Escolha de arquivo sem resposta no roteiro do teste: ") + titulo);
    auto resposta = m_arquivos.front();
    m_arquivos.pop_front();
    return resposta;
}

QStringList TPromptRoteirizado::mensagens() const
{
    QStringList textos;
    for (const Interacao &interacao : interacoes) {
        if (interacao.tipo == Tipo::Mensagem)
            textos << interacao.texto;
    }
    return textos;
}

TPromptDeTeste::TPromptDeTeste()
{
    auto prompt = std::make_unique<TPromptRoteirizado>();
    m_prompt = prompt.get();
    m_anterior = TPrompt::Instalar(std::move(prompt));
}

TPromptDeTeste::~TPromptDeTeste()
{
    TPrompt::Instalar(std::move(m_anterior));
}

THistorico historicoDeTeste(const TOrigemHistorico &origem)
{
    THistorico h;
    h.SetCodigoUsuario(origem.usuario);
    h.SetCodigoFuncao(origem.funcao);
    h.SetEstacao(origem.estacao);
    h.SetModulo(QStringLiteral("ZurazEdidivu"));
    h.SetVersao(QStringLiteral("4.11.38.1"));
    return h;
}

QString codigosOrdenados(const TPacoteDados &dados, QStringView campo)
{
    QList<qint64> lista;
    for (int i = 0; i < dados.quantidadeLinhas(); ++i)
        lista << dados.linha(i).inteiro64(campo);
    std::sort(lista.begin(), lista.end());
    QStringList textos;
    for (qint64 codigo : lista)
        textos << QString::number(codigo);
    return textos.join(u',');
}

QString mensagemDe(const std::function<void()> &acao)
{
    try {
        acao();
    } catch (const Erro &erro) {
        return erro.mensagem();
    }
    return {};
}

int statusVolume(qint64 volume)
{
    return dm<TdmPrincipal>()
        .ExecuteScalar(QStringLiteral("select cdVolumeStatus from tbSaidaVolume where cdVolume = :p"), -1, {volume})
        .toInt();
}

int statusSaida(qint64 saida)
{
    return dm<TdmPrincipal>()
        .ExecuteScalar(QStringLiteral("select cdSaidaStatus from tbSaida where cdSaida = :p"), -1, {saida})
        .toInt();
}

qint64 numero(const QString &sql, const QVariantList &valores)
{
    return dm<TdmPrincipal>().ExecuteScalar(sql, -1, valores).toLongLong();
}

int integracoes(qint64 saida)
{
    return int(numero(QStringLiteral("select count(*) from tbSaidaIntegracaoERP where cdSaida = :p"), {saida}));
}

FalhaSimulada::FalhaSimulada(TDataLink::Motor motor, const QString &tabela, const QString &condicao)
    : m_motor(motor), m_tabela(tabela)
{
    TdmPrincipal &principal = dm<TdmPrincipal>();
    if (m_motor == TDataLink::Motor::PostgreSql) {
        principal.ExecuteSql(QStringLiteral("create function fnFalhaSimulada() returns trigger language plpgsql as "
                                            "$$ begin raise exception 'falha simulada'; end; $$"));
        principal.ExecuteSql(QStringLiteral("create trigger trFalhaSimulada before update on %1 for each row "
                                            "when (%2) execute function fnFalhaSimulada()")
                                 .arg(tabela, condicao));
    } else {
        principal.ExecuteSql(QStringLiteral("create trigger trFalhaSimulada before update on %1 for each row "
                                            "when %2 begin select raise(abort, 'falha simulada'); end")
                                 .arg(tabela, condicao));
    }
}

FalhaSimulada::~FalhaSimulada()
{
    TdmPrincipal &principal = dm<TdmPrincipal>();
    if (m_motor == TDataLink::Motor::PostgreSql) {
        principal.ExecuteSql(QStringLiteral("drop trigger trFalhaSimulada on %1").arg(m_tabela));
        principal.ExecuteSql(QStringLiteral("drop function fnFalhaSimulada()"));
    } else {
        principal.ExecuteSql(QStringLiteral("drop trigger trFalhaSimulada"));
    }
}
