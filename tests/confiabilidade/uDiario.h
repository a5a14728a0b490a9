#pragma once

#include <QFile>
#include <QMap>
#include <QString>
#include <QStringList>

// One process's account of what it did, a line per operation with its
// outcome, so that a failure can be followed step by step. Interleavings
// between processes cannot be replayed; these lines are what explain them.
class TDiario
{
public:
    TDiario(const QString &caminho, const QString &processo, quint32 semente);

    void registrar(const QString &operacao, const QString &resultado);
    const QString &caminho() const { return m_caminho; }

private:
    QString m_caminho;
    QFile m_arquivo;
    int m_sequencia = 0;
};

// Outcomes counted by operation and, for refusals, by the kind of message;
// kept apart: messages that read like raw database text, and failures that
// were no refusal at all (an exception of another kind).
class TContagem
{
public:
    void sucesso(const QString &operacao) { ++sucessos[operacao]; }
    void recusa(const QString &operacao, const QString &mensagem);
    void falha(const QString &operacao, const QString &descricao)
    {
        falhas << operacao + QStringLiteral(": ") + descricao;
    }

    // One line per entry, to pass a child's counts to the parent.
    QString serializar() const;
    void somar(const QString &serializada);
    QString relatorio() const;
    int operacoes() const;

    QMap<QString, int> sucessos;
    QMap<QString, int> recusas; // by kind of message
    QStringList brutas;         // messages with raw database text
    QStringList falhas;
};

// The kind of a refusal: its first line, digits folded, so that "Volume 12"
// and "Volume 13" count together.
QString TipoDaRecusa(const QString &mensagem);
// A message that shows the driver's or the server's own text instead of the
// program's Portuguese one (or nothing at all).
bool PareceTextoBruto(const QString &mensagem);
// The message on one line, for the logs.
QString EmUmaLinha(const QString &mensagem);
