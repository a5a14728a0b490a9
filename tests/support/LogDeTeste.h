#pragma once

#include "uLoggerSingleton.h"

#include <QString>

// What the program's log gains from the object's construction on. A test
// takes one before its action and asserts on the lines that action wrote, so
// that a line an earlier test left in the same file never satisfies it.
class TTrechoDoLog
{
public:
    TTrechoDoLog();
    QString texto() const;
    bool contem(const QString &trecho) const { return texto().contains(trecho); }

private:
    QString m_caminho;
    qint64 m_inicio;
};

// Debug level while the object lives, so that every statement and its values
// reach the log; the level before it comes back even when the test fails.
class TLogDetalhado
{
public:
    TLogDetalhado();
    ~TLogDetalhado();
    TLogDetalhado(const TLogDetalhado &) = delete;
    TLogDetalhado &operator=(const TLogDetalhado &) = delete;

private:
    TLogLevel m_anterior;
};
