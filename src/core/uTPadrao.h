#pragma once

#include "uLoggerSingleton.h"

#include <QString>
#include <QVariantList>

class Erro;

// Base of every entity: the log routines that put "[" + class name + "] " in
// front of the text. Each class names itself through NomeClasse().
//
// The error forms of the entities, one of each:
// - plain: throw Erro(texto) (validations, most "not found" messages);
// - prefixed: RegistrarErro / RegistrarErroFmt log and raise "[class] texto";
// - logged plain: RegistrarErroSimples logs "[class] texto" and raises texto;
// - re-raised after a rollback: RegistrarErro(erro) logs and raises the
//   caught failure with the prefix, keeping its kind (a clash with another
//   workstation stays a clash); a failure passed on unchanged is "throw;".
class TPadrao
{
public:
    virtual ~TPadrao() = default;

    virtual QString NomeClasse() const { return QStringLiteral("TPadrao"); }

    enum class LinhaDoLog { ComoEsta, EmUmaLinha };
    // Logs "[classe] texto" at error level, without raising (a failure that
    // goes on as it is: "throw;" follows).
    static void RegistrarErroLog(const QString &classe, const QString &texto, LinhaDoLog linha = LinhaDoLog::ComoEsta);
    // Logs "[classe] texto" at error level (line breaks turned into blanks
    // when asked) and raises the plain text. The static form serves the
    // loading operations, which have no object yet.
    [[noreturn]] static void RegistrarErroSimples(const QString &classe, const QString &texto,
                                                  LinhaDoLog linha = LinhaDoLog::ComoEsta);

protected:
    TPadrao() = default;
    TPadrao(const TPadrao &) = default;
    TPadrao &operator=(const TPadrao &) = default;

    // Logs at error level and raises the prefixed text.
    [[noreturn]] void RegistrarErro(const QString &texto) const;
    [[noreturn]] void RegistrarErro(const Erro &causa) const;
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

    [[noreturn]] void RegistrarErroSimples(const QString &texto, LinhaDoLog linha = LinhaDoLog::ComoEsta) const
    {
        RegistrarErroSimples(NomeClasse(), texto, linha);
    }

    QString Prefixo() const { return u'[' + NomeClasse() + QStringLiteral("] "); }

private:
    void registrar(const QString &texto, TLogLevel nivel) const;
};
