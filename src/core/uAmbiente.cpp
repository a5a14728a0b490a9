/*
 * Resolves the program folder on first use and caches it with a trailing native separator, unless
 * a test sets it. It also writes the version from build macros, reads the computer name, from the
 * registry on Windows and the host name elsewhere, and sets the system clock.
 */
#include "uAmbiente.h"

#include <QCoreApplication>
#include <QDir>
#include <QSysInfo>

#ifdef Q_OS_WIN
#include <QSettings>
#include <windows.h>
#else
#include <ctime>
#endif

namespace {

QString &pastaDefinida()
{
    static QString pasta;
    return pasta;
}

// Example: "C:/app/bin/" is cleaned to "C:/app/bin", made native as "C:\app\bin" and ends as
// "C:\app\bin\".
QString comBarraFinal(QString pasta)
{
    pasta = QDir::toNativeSeparators(QDir::cleanPath(pasta));
    if (!pasta.endsWith(QDir::separator()))
        pasta += QDir::separator();
    return pasta;
}

} // namespace

QString Ambiente::PastaPrograma()
{
    // Without an application object the current working folder is used.
    if (pastaDefinida().isEmpty()) {
        const QString pasta =
            QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
        pastaDefinida() = comBarraFinal(pasta);
    }
    return pastaDefinida();
}

void Ambiente::DefinirPastaPrograma(const QString &pasta)
{
    pastaDefinida() = comBarraFinal(pasta);
}

QString VersaoPrograma()
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(KESTRA_VERSAO_MAIOR)
        .arg(KESTRA_VERSAO_MENOR)
        .arg(KESTRA_VERSAO_REVISAO)
        .arg(KESTRA_VERSAO_COMPILACAO);
}

QString NomeComputador()
{
#ifdef Q_OS_WIN
    const QSettings chave(
        QStringLiteral("HKEY_LOCAL_MACHINE\\System\\CurrentControlSet\\Control\\ComputerName\\ActiveComputerName"),
        QSettings::Registry32Format);
    // Reads as empty text when the value is absent.
    return chave.value(QStringLiteral("ComputerName")).toString();
#else
    return QSysInfo::machineHostName();
#endif
}

void TRelogioSistemaReal::Definir(const QDateTime &momento)
{
    // An invalid moment leaves the clock untouched.
    if (!momento.isValid())
        return;
#ifdef Q_OS_WIN
    // SetSystemTime takes UTC, so the moment is converted first.
    const QDateTime utc = momento.toUTC();
    SYSTEMTIME hora{};
    hora.wYear = WORD(utc.date().year());
    hora.wMonth = WORD(utc.date().month());
    hora.wDay = WORD(utc.date().day());
    hora.wHour = WORD(utc.time().hour());
    hora.wMinute = WORD(utc.time().minute());
    hora.wSecond = WORD(utc.time().second());
    hora.wMilliseconds = WORD(utc.time().msec());
    SetSystemTime(&hora); // refused without the privilege; nothing to report
#else
    const qint64 ms = momento.toMSecsSinceEpoch();
    timespec agora{};
    agora.tv_sec = time_t(ms / 1000);
    // Example: 1500 ms gives 1 second and 500000000 nanoseconds.
    agora.tv_nsec = long(ms % 1000) * 1000000L;
    clock_settime(CLOCK_REALTIME, &agora); // refused without CAP_SYS_TIME; nothing to report
#endif
}
