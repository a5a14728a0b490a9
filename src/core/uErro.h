#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

// Every failure of the program travels as an exception whose message is the
// exact Portuguese text the user is shown.
class Erro : public std::exception
{
public:
    explicit Erro(QString mensagem) : m_mensagem(std::move(mensagem)), m_utf8(m_mensagem.toUtf8()) {}

    const QString &mensagem() const noexcept { return m_mensagem; }
    const char *what() const noexcept override { return m_utf8.constData(); }

    // Raises the same failure, of the same kind, with another text (the
    // entity's prefix put before it, say).
    [[noreturn]] virtual void relancarComo(QString mensagem) const { throw Erro(std::move(mensagem)); }

private:
    QString m_mensagem;
    QByteArray m_utf8;
};

// A failure reported by the database; the message is the server's own text.
class ErroBanco : public Erro
{
public:
    enum class Tipo {
        Geral,
        Conexao,
        Conflito,      // deadlock, serialisation failure, lock time-out
        ChaveDuplicada // a unique key refused the row
    };

    ErroBanco(QString mensagem, Tipo tipo = Tipo::Geral, QString codigoNativo = {})
        : Erro(std::move(mensagem)), m_tipo(tipo), m_codigoNativo(std::move(codigoNativo))
    {}

    Tipo tipo() const noexcept { return m_tipo; }
    [[noreturn]] void relancarComo(QString mensagem) const override
    {
        throw ErroBanco(std::move(mensagem), m_tipo, m_codigoNativo);
    }
    // The engine's own error code (SQLSTATE, SQL Server number, SQLite code).
    const QString &codigoNativo() const noexcept { return m_codigoNativo; }

private:
    Tipo m_tipo;
    QString m_codigoNativo;
};

// A delete refused because other rows still refer to the record: the
// family's fixed message, after the rollback.
class ErroVinculos : public Erro
{
public:
    using Erro::Erro;
    [[noreturn]] void relancarComo(QString mensagem) const override { throw ErroVinculos(std::move(mensagem)); }
};

// Ends the current action without any message (the user cancelled, or the
// message has already been shown).
class Abortar : public std::exception
{
public:
    const char *what() const noexcept override { return "Operação cancelada"; }
};
