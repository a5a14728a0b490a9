/*
 * Builds the four folders the program uses and resolves its files in them. Each folder ends in a
 * native separator. Files are found by name without regard to case, in a fixed folder order,
 * falling back to the path beside the program. Whether a place takes writes is tested by creating
 * a temporary file there, not by reading permission bits.
 */
#include "uLocais.h"

#include "uConfiguracao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace Locais {

namespace {

const QString ArquivoDeConexao = QStringLiteral("cntPrincipal.udl");

#ifdef Q_OS_WIN
const QString NomePasta = QStringLiteral("Kestra WMS");
#else
const QString NomePasta = QStringLiteral("kestra-wms");
#endif

QString comBarraFinal(const QString &pasta)
{
    // "C:/x//y/" becomes "C:\x\y\" on Windows.
    QString resultado = QDir::toNativeSeparators(QDir::cleanPath(pasta));
    if (!resultado.endsWith(QDir::separator()))
        resultado += QDir::separator();
    return resultado;
}

// The file of that name in the folder, found as Windows finds it, without
// regard to case; empty when the folder has none.
QString arquivoNaPasta(const QString &pasta, const QString &nome)
{
    if (pasta.isEmpty())
        return {};
    const QDir dir(pasta);
    // The exact name is tried first, so the folder listing is only read when the case differs; the
    // returned path keeps the name as it is on disk.
    const QString exato = dir.filePath(nome);
    if (QFileInfo(exato).isFile())
        return exato;
    for (const QString &existente : dir.entryList(QDir::Files)) {
        if (existente.compare(nome, Qt::CaseInsensitive) == 0)
            return dir.filePath(existente);
    }
    return {};
}

QString primeiroArquivo(std::initializer_list<QString> pastas, const QString &nome)
{
    // The order of the list is the search priority, and empty folder names are skipped.
    for (const QString &pasta : pastas) {
        const QString arquivo = arquivoNaPasta(pasta, nome);
        if (!arquivo.isEmpty())
            return arquivo;
    }
    return {};
}

bool arquivoAceitaGravacao(const QString &caminho)
{
    const QFileInfo info(caminho);
    // QSaveFile writes a new file beside it and renames: the folder must take it too.
    return info.isFile() ? info.isWritable() && PastaAceitaGravacao(info.absolutePath())
                         : PastaAceitaGravacao(info.absolutePath());
}

} // namespace

bool PastaAceitaGravacao(const QString &pasta)
{
    // mkpath creates a missing folder as a side effect of the check.
    if (pasta.isEmpty() || !QDir().mkpath(pasta))
        return false;
    // Permission bits say too little (read-only mounts, ACLs on Windows): try it.
    QTemporaryFile prova(QDir(pasta).filePath(QStringLiteral(".kestra-gravacao-XXXXXX")));
    // The probe file is removed when it goes out of scope, as QTemporaryFile does by default.
    return prova.open();
}

TPastas DoSistema(const QString &pastaPrograma)
{
    TPastas pastas;
    pastas.programa = comBarraFinal(pastaPrograma);
#ifdef Q_OS_WIN
    const QString dadosDaMaquina = qEnvironmentVariable("ProgramData", QStringLiteral("C:\\ProgramData"));
    pastas.maquina = comBarraFinal(QDir(dadosDaMaquina).filePath(NomePasta));
#else
    pastas.maquina = comBarraFinal(QStringLiteral("/etc/") + NomePasta);
#endif
    pastas.usuarioConfiguracao = comBarraFinal(
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)).filePath(NomePasta));
    pastas.usuarioDados =
        comBarraFinal(QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath(NomePasta));
    return pastas;
}

QString ArquivoConfiguracao(const TPastas &pastas)
{
    const QString achado =
        primeiroArquivo({pastas.programa, pastas.usuarioConfiguracao, pastas.maquina}, Configuracao::NomeArquivo);
    // The fallback path need not exist, so a later write creates the file beside the program.
    return achado.isEmpty() ? QDir(pastas.programa).filePath(Configuracao::NomeArquivo) : achado;
}

QString ArquivoConfiguracaoParaGravar(const TPastas &pastas)
{
    const QString lido = ArquivoConfiguracao(pastas);
    const QString aoLado = arquivoNaPasta(pastas.programa, Configuracao::NomeArquivo);
    // When no file was found, lido is the missing path beside the program and aoLado is empty, so
    // only the folder test decides.
    if (lido == aoLado || arquivoAceitaGravacao(lido))
        return lido;
    const QString destino = PastaAceitaGravacao(pastas.programa)
                                ? QDir(pastas.programa).filePath(Configuracao::NomeArquivo)
                                : QDir(pastas.usuarioConfiguracao).filePath(Configuracao::NomeArquivo);
    QDir().mkpath(QFileInfo(destino).absolutePath());
    // A file already in the destination is kept as it is, never overwritten by the copy.
    if (!QFileInfo::exists(destino) && QFileInfo(lido).isFile()) {
        QFile::copy(lido, destino);
        // Owner read-write, group and others read-only.
        QFile(destino).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
    return destino;
}

QString ArquivoConexao(const TPastas &pastas)
{
    // Unlike the configuration file, the user's configuration folder is not searched.
    const QString achado = primeiroArquivo({pastas.programa, pastas.maquina}, ArquivoDeConexao);
    return achado.isEmpty() ? QDir(pastas.programa).filePath(ArquivoDeConexao) : achado;
}

QString PastaRegistros(const TPastas &pastas)
{
    return comBarraFinal(PastaAceitaGravacao(pastas.programa) ? pastas.programa : pastas.usuarioDados);
}

} // namespace Locais
