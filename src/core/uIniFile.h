#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A Windows INI file: sections and keys are matched without regard to case,
// values are taken as written (only the blanks around them are dropped) and
// writing a key keeps every other line of the file as it was. Unlike
// QSettings, a value such as \\SRV\ZEBRA survives a round trip unchanged.
class TIniFile
{
public:
    explicit TIniFile(QString caminho);

    const QString &caminho() const { return m_caminho; }

    QString ReadString(const QString &secao, const QString &chave, const QString &padrao) const;
    int ReadInteger(const QString &secao, const QString &chave, int padrao) const;
    bool ValueExists(const QString &secao, const QString &chave) const;

    // Writes at once, creating the file, the section or the key when missing.
    void WriteString(const QString &secao, const QString &chave, const QString &valor);
    void WriteInteger(const QString &secao, const QString &chave, int valor);

private:
    struct Posicao
    {
        int linhaSecao = -1; // line of "[section]", -1 when missing
        int linhaChave = -1; // line of "key=value", -1 when missing
        int fimSecao = -1;   // line after the section's last key
    };

    void carregar() const;
    Posicao localizar(const QString &secao, const QString &chave) const;

    QString m_caminho;
    mutable QStringList m_linhas;
    mutable bool m_utf8 = true;
};
