#include "uTraducoes.h"

#include "uAmbiente.h"
#include "uPosseQt.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace Traducoes {

namespace {

const QLocale Portugues(QLocale::Portuguese, QLocale::Brazil);

// Texts of Qt 6.4 that its pt_BR catalogues do not translate and that a user
// meets (the type column of the file dialog).
class TTradutorComplementar final : public QTranslator
{
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char *contexto, const char *texto, const char * /*desambiguacao*/, int /*n*/) const override
    {
        static const QHash<QByteArray, QString> textos{
            {"QAbstractFileIconProvider|Folder", QStringLiteral("Pasta")},
            {"QAbstractFileIconProvider|File", QStringLiteral("Arquivo")},
            {"QAbstractFileIconProvider|%1 File", QStringLiteral("Arquivo %1")},
            {"QAbstractFileIconProvider|Drive", QStringLiteral("Unidade")},
            {"QAbstractFileIconProvider|Alias", QStringLiteral("Atalho")},
            {"QAbstractFileIconProvider|Shortcut", QStringLiteral("Atalho")},
        };
        if (!contexto || !texto)
            return {};
        return textos.value(QByteArray(contexto) + '|' + texto);
    }
};

} // namespace

void PrepararLocalidadeDoSistema()
{
#ifndef Q_OS_WIN
    // LC_ALL would override the time category: its value moves to LANG, where
    // it still rules every other category.
    if (qEnvironmentVariableIsSet("LC_ALL")) {
        qputenv("LANG", qgetenv("LC_ALL"));
        qunsetenv("LC_ALL");
    }
    qputenv("LC_TIME", "pt_BR.UTF-8");
#endif
}

int CarregarTraducoesQt(QCoreApplication &aplicacao)
{
    QLocale::setDefault(Portugues);
    int carregados = 0;
    QStringList jaCarregados;
    for (const QString &pasta : {Ambiente::PastaPrograma() + QStringLiteral("translations"),
                                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)}) {
        const QStringList arquivos =
            QDir(pasta).entryList({QStringLiteral("qt*_pt_BR.qm")}, QDir::Files | QDir::Readable, QDir::Name);
        for (const QString &arquivo : arquivos) {
            // A catalogue beside the program wins over Qt's copy of it.
            if (jaCarregados.contains(arquivo))
                continue;
            auto tradutor = std::make_unique<QTranslator>(&aplicacao);
            if (tradutor->load(arquivo, pasta) && QCoreApplication::installTranslator(tradutor.get())) {
                EntregarAoPai(std::move(tradutor));
                jaCarregados << arquivo;
                ++carregados;
            }
        }
    }
    // Installed last, asked first; it answers only the texts it knows.
    QCoreApplication::installTranslator(new TTradutorComplementar(&aplicacao));
    return carregados;
}

} // namespace Traducoes
