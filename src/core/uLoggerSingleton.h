#pragma once

#include <QDate>
#include <QMutex>
#include <QString>
#include <QVariant>

#include <atomic>

enum TLogLevel { llDebug = 0, llInfo = 1, llWarn = 2, llError = 3 };

// The program's daily log: "Log\Log<yyyymmdd>.txt" under the program folder
// (the user's data folder when the program folder is read-only: uLocais.h),
// one line per entry, opened and closed for every line so that the file is
// complete at any moment. Safe for several threads.
class TLoggerSingleton
{
public:
    // The process-wide logger, created on first use from KestraWMS.ini.
    static TLoggerSingleton &ObterInstancia();

    // A logger of its own over the given folder (Locais::PastaRegistros, for
    // the process-wide one); the file carries the date given.
    TLoggerSingleton(const QString &pastaPrograma, TLogLevel nivel, const QDate &dia);

    void RegistrarLog(const QString &psTexto, TLogLevel ALevel);
    void SetLogLevel(TLogLevel ALevel);

    TLogLevel nivel() const { return FLogLevel.load(); }
    const QString &caminhoArquivo() const { return FLogFilePath; }

    static QString NomeNivel(TLogLevel nivel);

private:
    void avisarFalhaDeEscrita(const QString &motivo);

    QMutex m_trava;
    std::atomic<TLogLevel> FLogLevel;
    QString FLogFilePath;
    bool m_falhaAvisada = false;
};

void LogDebug(const QString &texto);
void LogInfo(const QString &texto);
void LogWarn(const QString &texto);
void LogError(const QString &texto);
// Fills a printf-like format ("%d", "%s", "%.2f", "%%") with the arguments in order.
QString FormatarTexto(const QString &formato, const QVariantList &argumentos);

template<typename... Args>
void LogInfoFmt(const QString &formato, const Args &...argumentos)
{
    LogInfo(FormatarTexto(formato, {QVariant::fromValue(argumentos)...}));
}

// Writes the text at error level and raises it as the error's message.
[[noreturn]] void LogErrorRaise(const QString &texto);
