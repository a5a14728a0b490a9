/*
 * Writes levelled, timestamped lines to one text file per day and offers wrappers that format text
 * and send it there. ObterInstancia builds a single process-wide logger on first use, from the
 * program folder and the configured level. The constructor fixes the file path and creates the
 * file. RegistrarLog drops lines below the level, formats each line outside the lock, then appends
 * it under the mutex. A write failure is reported once on stderr and never raised.
 */
#include "uLoggerSingleton.h"

#include "uAmbiente.h"
#include "uConfiguracao.h"
#include "uErro.h"
#include "uIniFile.h"
#include "uLocais.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QThread>
#include <cstdio>

#ifdef Q_OS_LINUX
#include <unistd.h>
#endif

namespace {

// On Linux this is the kernel thread id; elsewhere it is Qt's native thread handle turned into a
// number, which only tells threads of this process apart.
qulonglong identificadorThread()
{
#ifdef Q_OS_LINUX
    return qulonglong(::gettid());
#else
    return qulonglong(reinterpret_cast<quintptr>(QThread::currentThreadId()));
#endif
}

} // namespace

// The lambda runs once, even with concurrent first calls, because a function-local static is
// initialised under the language's own guard. The ini level applies only until SetLogLevel changes
// it.
TLoggerSingleton &TLoggerSingleton::ObterInstancia()
{
    // Never destroyed before the process ends: anything may still log while
    // static objects go away.
    static TLoggerSingleton *instancia = [] {
        const QString programa = Ambiente::PastaPrograma();
        const TLogLevel nivel = Configuracao::LerNivelLog(TIniFile(Configuracao::CaminhoArquivo(programa)));
        // The date is taken once, so a process that runs past midnight keeps writing to the file
        // named for the day it started.
        return new TLoggerSingleton(Locais::PastaRegistros(Locais::DoSistema(programa)), nivel, QDate::currentDate());
    }();
    return *instancia;
}

TLoggerSingleton::TLoggerSingleton(const QString &pastaPrograma, TLogLevel nivel, const QDate &dia) : FLogLevel(nivel)
{
    QDir pasta(pastaPrograma);
    pasta.mkpath(QStringLiteral("Log"));
    // The logger writes nothing under "Relatorio"; the folder is only created here.
    pasta.mkpath(QStringLiteral("Relatorio"));
    // "yyyyMMdd" gives four year digits, then two month and two day digits, so the files of one
    // folder sort by date.
    FLogFilePath =
        pasta.filePath(QStringLiteral("Log/Log") + dia.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".txt"));
    QFile arquivo(FLogFilePath);
    // The file is created only when missing, because WriteOnly would truncate a file already
    // holding this day's lines.
    if (!arquivo.exists() && arquivo.open(QIODevice::WriteOnly))
        arquivo.close();
}

QString TLoggerSingleton::NomeNivel(TLogLevel nivel)
{
    switch (nivel) {
    case llDebug:
        return QStringLiteral("DEBUG");
    case llInfo:
        return QStringLiteral("INFO");
    case llWarn:
        return QStringLiteral("WARN");
    case llError:
        return QStringLiteral("ERROR");
    }
    // Reached only for a value outside the four enumerators, such as an int cast to TLogLevel.
    return QStringLiteral("INFO");
}

void TLoggerSingleton::SetLogLevel(TLogLevel ALevel)
{
    QMutexLocker trava(&m_trava);
    FLogLevel = ALevel;
}

void TLoggerSingleton::RegistrarLog(const QString &psTexto, TLogLevel ALevel)
{
    // FLogLevel is atomic, so it is read without the mutex. With llWarn (2), llDebug (0) and
    // llInfo (1) lines are dropped.
    if (ALevel < FLogLevel)
        return;

    // Gives "[date time.ms - thread] [LEVEL] text" ended by CRLF on every platform. It is built
    // before locking so other threads are not held while it formats.
    const QString linha = QStringLiteral("[%1 - %2] [%3] ")
                              .arg(QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss.zzz")))
                              .arg(identificadorThread())
                              .arg(NomeNivel(ALevel))
                          + psTexto + QStringLiteral("\r\n");
    const QByteArray bytes = linha.toLocal8Bit();

    // The lock serialises open, append and close, so lines from several threads never interleave.
    // It also guards m_falhaAvisada.
    QMutexLocker trava(&m_trava);
    QFile arquivo(FLogFilePath);
    // A short write counts as a failure.
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Append) || arquivo.write(bytes) != bytes.size()
        || !arquivo.flush()) {
        // The log must never make an operation fail: a save that committed is
        // still a save that committed.
        avisarFalhaDeEscrita(arquivo.errorString());
    }
}

void TLoggerSingleton::avisarFalhaDeEscrita(const QString &motivo)
{
    // Only the first failure of this logger reaches stderr; later ones are dropped silently.
    if (m_falhaAvisada)
        return;
    m_falhaAvisada = true;
    std::fprintf(stderr, "Falha ao gravar o log %s: %s\n", qPrintable(FLogFilePath), qPrintable(motivo));
}

// Example: "%d itens, %.2f kg, 100%%" with {3, 2.5} gives "3 itens, 2.50 kg, 100%". A lone "%" at
// the end is copied. Missing arguments read as an empty QVariant, so "%d" gives "0". Extra
// arguments are ignored.
QString FormatarTexto(const QString &formato, const QVariantList &argumentos)
{
    QString texto;
    texto.reserve(formato.size() + 16 * argumentos.size());
    qsizetype proximo = 0;
    for (qsizetype i = 0; i < formato.size(); ++i) {
        if (formato[i] != u'%' || i + 1 >= formato.size()) {
            texto += formato[i];
            continue;
        }
        if (formato[i + 1] == u'%') {
            texto += u'%';
            ++i;
            continue;
        }
        // %[.precision](d|s|f|u)
        qsizetype j = i + 1;
        int casas = -1;
        if (formato[j] == u'.') {
            qsizetype k = j + 1;
            while (k < formato.size() && formato[k].isDigit())
                ++k;
            // "%.f" has no digits, so toInt yields 0 and the number gets no decimals.
            casas = formato.mid(j + 1, k - j - 1).toInt();
            j = k;
        }
        // A format that ends inside "%.<digits>" is copied verbatim from the "%".
        if (j >= formato.size()) {
            texto += formato.mid(i);
            break;
        }
        const QChar tipo = formato[j];
        const QVariant valor = proximo < argumentos.size() ? argumentos[proximo++] : QVariant();
        if (tipo == u'f')
            texto += QString::number(valor.toDouble(), 'f', casas < 0 ? 6 : casas);
        else if (tipo == u'd' || tipo == u'u')
            texto += QString::number(valor.toLongLong());
        else
            texto += valor.toString();
        // The loop's ++i then steps past the type letter.
        i = j;
    }
    return texto;
}

void LogDebug(const QString &texto)
{
    TLoggerSingleton::ObterInstancia().RegistrarLog(texto, llDebug);
}

void LogInfo(const QString &texto)
{
    TLoggerSingleton::ObterInstancia().RegistrarLog(texto, llInfo);
}

void LogWarn(const QString &texto)
{
    TLoggerSingleton::ObterInstancia().RegistrarLog(texto, llWarn);
}

void LogError(const QString &texto)
{
    TLoggerSingleton::ObterInstancia().RegistrarLog(texto, llError);
}

void LogErrorRaise(const QString &texto)
{
    // It logs first, so the message is recorded even when a caller catches the error and says
    // nothing.
    LogError(texto);
    throw Erro(texto);
}
