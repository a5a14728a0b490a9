#pragma once

#include <QMap>
#include <QString>

// The database description of a data-link file (cntPrincipal.udl): the
// provider and its properties, read as key=value pairs in any order.
class TDataLink
{
public:
    enum class Motor { SqlServer, PostgreSql, Sqlite, Desconhecido };

    // Reads a data-link file written as UTF-16LE (with byte-order mark, as
    // Windows writes them), UTF-8 or Latin-1. Raises when it is missing,
    // unreadable or has no "Provider=" line.
    static TDataLink LerArquivo(const QString &caminho);
    // Parses the text behind "[oledb]": "Provider=...;Key=Value;...".
    static TDataLink DaCadeia(const QString &cadeia);

    Motor motor() const;
    const QString &provider() const { return m_provider; }

    // A property by name, matched without regard to case; empty when absent.
    QString propriedade(const QString &nome) const;
    void definirPropriedade(const QString &nome, const QString &valor);

    QString dataSource() const { return propriedade(QStringLiteral("Data Source")); }
    QString initialCatalog() const { return propriedade(QStringLiteral("Initial Catalog")); }
    QString userId() const { return propriedade(QStringLiteral("User ID")); }
    QString password() const { return propriedade(QStringLiteral("Password")); }

    // The server of the second session: "(local)" becomes "Localhost".
    QString servidorSegundaConexao() const;

    // The file's text again, as UTF-16LE with byte-order mark.
    QByteArray paraArquivo() const;

private:
    QString m_provider;
    QMap<QString, QPair<QString, QString>> m_propriedades; // lower-case name -> (name, value)
};
