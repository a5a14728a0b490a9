/*
 * Creates a throwaway database for a test and removes it afterwards. The constructor makes a
 * temporary folder and makes it the program folder. It then creates an empty SQLite file there or
 * a uniquely named database on the server, writes the data link into cntPrincipal.udl, and loads
 * the schema or demo data if asked. The destructor drops the server database. TSessaoBanco puts
 * the program's data modules on top; its TBancoTeste member is built before the modules and
 * destroyed after them.
 */
#include "BancoTeste.h"

#include "uConexao.h"
#include "uDmPrincipal.h"
#include "uErro.h"
#include "uModulosDados.h"
#include "uScriptSql.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>

// An unset or empty KESTRA_TEST_UDL falls back to a SQLite file named kestra-test.db.
TDataLink LinkDoAmbiente()
{
    const QString arquivo = qEnvironmentVariable("KESTRA_TEST_UDL");
    if (arquivo.isEmpty())
        return TDataLink::DaCadeia(QStringLiteral("Provider=SQLite;Data Source=kestra-test.db"));
    return TDataLink::LerArquivo(arquivo);
}

namespace {

void gravar(const QString &caminho, const QByteArray &bytes)
{
    QFile arquivo(caminho);
    // A short write also counts as a failure, so no test runs on a truncated file.
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(bytes) != bytes.size())
        throw Erro(QStringLiteral("Não foi possível gravar ") + caminho);
}

} // namespace

TBancoTeste::TBancoTeste(Conteudo conteudo) : TBancoTeste(conteudo, LinkDoAmbiente())
{}

TBancoTeste::TBancoTeste(Conteudo conteudo, const TDataLink &linkServidor)
{
    if (!m_dir.isValid())
        throw Erro(QStringLiteral("Sem pasta temporária para o teste."));
    m_pastaPrograma = m_dir.path() + u'/';
    Ambiente::DefinirPastaPrograma(m_pastaPrograma);
    m_link = linkServidor;

    if (m_link.motor() == TDataLink::Motor::Sqlite) {
        // SQLite is pointed at a file inside the temporary folder, created empty here, so each
        // test starts fresh whatever Data Source the link held.
        m_link.definirPropriedade(QStringLiteral("Data Source"), QStringLiteral("kestra-test.db"));
        gravar(m_dir.filePath(QStringLiteral("kestra-test.db")), {});
    } else {
        // The original link is kept for the destructor's drop, since m_link is then redirected to
        // the new database.
        m_linkServidor = m_link;
        // Process 4242 with random 137 gives kestra_t_4242_137; the modulo keeps the suffix to at
        // most six digits.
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

    // Vazio stops at the empty database; Esquema and Demo load the schema, and only Demo asks for
    // the demo data.
    if (conteudo != Conteudo::Vazio) {
        TConexao conexao(QStringLiteral("carga"), m_link, m_pastaPrograma);
        conexao.abrir();
        CriarBancoProprio(conexao, conteudo == Conteudo::Demo);
    }
}

TBancoTeste::~TBancoTeste()
{
    // SQLite never sets m_bancoCriado, so there is nothing to drop; its file goes with the
    // temporary folder.
    if (m_bancoCriado.isEmpty())
        return;
    try {
        TConexao servidor(QStringLiteral("servidor"), m_linkServidor, m_pastaPrograma);
        servidor.abrir();
        // On PostgreSQL, "with (force)" drops the database even while sessions are still connected
        // to it.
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
