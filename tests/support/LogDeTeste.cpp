/*
 * Captures what the program's log gains from a point on, and raises the log level for a test's
 * duration; both act on TLoggerSingleton.
 */
#include "LogDeTeste.h"

#include <QFile>

TTrechoDoLog::TTrechoDoLog()
    : m_caminho(TLoggerSingleton::ObterInstancia().caminhoArquivo()), m_inicio(QFile(m_caminho).size())
{}

QString TTrechoDoLog::texto() const
{
    QFile arquivo(m_caminho);
    // An unreadable file gives empty text.
    if (!arquivo.open(QIODevice::ReadOnly) || !arquivo.seek(m_inicio))
        return {};
    // the logger writes in the local encoding
    return QString::fromLocal8Bit(arquivo.readAll());
}

TLogDetalhado::TLogDetalhado() : m_anterior(TLoggerSingleton::ObterInstancia().nivel())
{
    TLoggerSingleton::ObterInstancia().SetLogLevel(llDebug);
}

TLogDetalhado::~TLogDetalhado()
{
    TLoggerSingleton::ObterInstancia().SetLogLevel(m_anterior);
}
