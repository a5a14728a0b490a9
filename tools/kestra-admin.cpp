// kestra-admin: the database chores of our own SQLite and PostgreSQL databases.
// A production SQL Server database is never created or changed by it.
#include "uAmbiente.h"
#include "uConexao.h"
#include "uDataLink.h"
#include "uErro.h"
#include "uIniFile.h"
#include "uScriptSql.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <cstdio>

namespace {

QTextStream saida(stdout);
QTextStream erros(stderr);

void uso()
{
    erros << "Uso:\n"
             "  kestra-admin sql <arquivo.udl> <comando>\n"
             "      executa um comando e mostra as linhas devolvidas\n"
             "  kestra-admin criar-banco <arquivo.udl> [--demo]\n"
             "      cria as tabelas (e os dados de demonstração) no banco do arquivo\n"
             "  kestra-admin preparar-demo <pasta>\n"
             "      cria, quando faltam, cntPrincipal.udl, KestraWMS.ini e o banco SQLite de demonstração\n";
}

std::unique_ptr<TConexao> abrir(const QString &arquivoUdl)
{
    const QString pasta = QFileInfo(arquivoUdl).absolutePath();
    auto conexao = std::make_unique<TConexao>(QStringLiteral("admin"), TDataLink::LerArquivo(arquivoUdl), pasta);
    conexao->abrir();
    return conexao;
}

int comandoSql(const QString &arquivoUdl, const QString &texto)
{
    auto conexao = abrir(arquivoUdl);
    const TPacoteDados dados = conexao->consultar(TComando(texto));
    QStringList cabecalho;
    for (const TCampo &campo : dados.campos())
        cabecalho << campo.nome;
    if (!cabecalho.isEmpty())
        saida << cabecalho.join(u'\t') << '\n';
    for (int i = 0; i < dados.quantidadeLinhas(); ++i) {
        QStringList valores;
        for (const QVariant &valor : dados.valores(i))
            valores << (valor.isNull() ? QStringLiteral("NULL") : valor.toString());
        saida << valores.join(u'\t') << '\n';
    }
    return 0;
}

// The database file of a SQLite data link, created empty when it does not
// exist yet (the program itself never creates one: a missing file is an
// error there). Returns the file it created, empty when it created none.
QString criarArquivoSqlite(const TDataLink &link, const QString &pasta)
{
    if (link.motor() != TDataLink::Motor::Sqlite)
        return {};
    QString banco = link.dataSource();
    if (QDir::isRelativePath(banco))
        banco = QDir(pasta).filePath(banco);
    if (QFileInfo::exists(banco))
        return {};
    QFile vazio(banco);
    if (!vazio.open(QIODevice::WriteOnly))
        throw Erro(QStringLiteral("Não foi possível criar %1.").arg(banco));
    return banco;
}

// Creates the tables (and the demo data) in the data link's database; a
// SQLite file that did not exist is created, and removed again when the
// creation fails, so that a failed run leaves nothing half made.
void criarBanco(const QString &arquivoUdl, bool demo)
{
    const QString novo = criarArquivoSqlite(TDataLink::LerArquivo(arquivoUdl), QFileInfo(arquivoUdl).absolutePath());
    try {
        auto conexao = abrir(arquivoUdl);
        CriarBancoProprio(*conexao, demo);
    } catch (...) {
        if (!novo.isEmpty())
            QFile::remove(novo);
        throw;
    }
}

int comandoCriarBanco(const QString &arquivoUdl, bool demo)
{
    criarBanco(arquivoUdl, demo);
    saida << "Banco criado" << (demo ? " com os dados de demonstração." : ".") << '\n';
    return 0;
}

int comandoPrepararDemo(const QString &pasta)
{
    const QDir dir(pasta);
    const QString udl = dir.filePath(QStringLiteral("cntPrincipal.udl"));
    if (!QFileInfo::exists(udl)) {
        TDataLink link = TDataLink::DaCadeia(QStringLiteral("Provider=SQLite;Data Source=KestraDemo.db"));
        QFile arquivo(udl);
        if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(link.paraArquivo()) < 0)
            throw Erro(QStringLiteral("Não foi possível gravar %1.").arg(udl));
        saida << "Criado " << udl << '\n';
    }
    const QString ini = dir.filePath(QStringLiteral("KestraWMS.ini"));
    if (!QFileInfo::exists(ini)) {
        TIniFile arquivo(ini);
        arquivo.WriteString(QStringLiteral("Log"), QStringLiteral("Level"), QStringLiteral("INFO"));
        arquivo.WriteInteger(QStringLiteral("ESTACAO"), QStringLiteral("Impressora"), 0);
        arquivo.WriteString(QStringLiteral("ESTACAO"), QStringLiteral("Porta"), QStringLiteral("LPT1"));
        arquivo.WriteInteger(QStringLiteral("ESTACAO"), QStringLiteral("CodCd"), 0);
        saida << "Criado " << ini << '\n';
    }
    // Only a SQLite database that does not exist yet is made here.
    const TDataLink link = TDataLink::LerArquivo(udl);
    if (link.motor() == TDataLink::Motor::Sqlite) {
        QString banco = link.dataSource();
        if (QDir::isRelativePath(banco))
            banco = dir.filePath(banco);
        if (!QFileInfo::exists(banco)) {
            criarBanco(udl, true);
            saida << "Criado o banco de demonstração " << banco << '\n';
        }
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication aplicacao(argc, argv);
    const QStringList argumentos = aplicacao.arguments().mid(1);
    try {
        if (argumentos.size() == 3 && argumentos[0] == u"sql")
            return comandoSql(argumentos[1], argumentos[2]);
        if ((argumentos.size() == 2 || argumentos.size() == 3) && argumentos[0] == u"criar-banco")
            return comandoCriarBanco(argumentos[1], argumentos.value(2) == u"--demo");
        if (argumentos.size() == 2 && argumentos[0] == u"preparar-demo")
            return comandoPrepararDemo(argumentos[1]);
    } catch (const Erro &erro) {
        erros << "Erro: " << erro.mensagem() << '\n';
        return 1;
    }
    uso();
    return 2;
}
