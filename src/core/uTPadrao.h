#pragma once

#include "uLoggerSingleton.h"

#include <QString>
#include <QVariantList>

// Base of every entity: the log routines that put "[" + class name + "] " in
// front of the text. Each class names itself through NomeClasse().
class TPadrao
{
public:
    virtual ~TPadrao() = default;

    virtual QString NomeClasse() const { return QStringLiteral("TPadrao"); }

protected:
    TPadrao() = default;
    TPadrao(const TPadrao &) = default;
    TPadrao &operator=(const TPadrao &) = default;

    // Logs at error level and raises the prefixed text.
    [[noreturn]] void RegistrarErro(const QString &texto) const;
    template<typename... Args>
    [[noreturn]] void RegistrarErroFmt(const QString &formato, const Args &...argumentos) const
    {
        RegistrarErro(FormatarTexto(formato, {QVariant::fromValue(argumentos)...}));
    }
    template<typename... Args>
    void RegistrarInfoFmt(const QString &formato, const Args &...argumentos) const
    {
        registrar(FormatarTexto(formato, {QVariant::fromValue(argumentos)...}), llInfo);
    }
    template<typename... Args>
    void RegistrarAvisoFmt(const QString &formato, const Args &...argumentos) const
    {
        registrar(FormatarTexto(formato, {QVariant::fromValue(argumentos)...}), llWarn);
    }
    template<typename... Args>
    void RegistrarDebugFmt(const QString &formato, const Args &...argumentos) const
    {
        registrar(FormatarTexto(formato, {QVariant::fromValue(argumentos)...}), llDebug);
    }
    // Logs at error level without raising.
    void RegistrarErroLog(const QString &texto) const { registrar(texto, llError); }

    QString Prefixo() const { return u'[' + NomeClasse() + QStringLiteral("] "); }

private:
    void registrar(const QString &texto, TLogLevel nivel) const;
};
