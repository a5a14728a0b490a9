#pragma once

#include "uCampo.h"
#include "uDiagnostico.h"

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariant>

class QSqlRecord;

// The rows of one executed statement, as the driver hands them over. The
// connection reads through this, so that a test can stand between them.
class TLeitorLinhas
{
public:
    virtual ~TLeitorLinhas() = default;
    virtual QSqlRecord registro() const = 0;
    // False at the end of the rows, and when reading failed: falhou() tells.
    virtual bool proxima() = 0;
    virtual QVariant valor(int coluna) const = 0;
    virtual bool falhou() const = 0;
    // What the database said about the failure.
    virtual TDiagnostico diagnostico() const = 0;
};

// Parses a date-time as the engines hand it back ("yyyy-MM-dd HH:mm:ss.zzz",
// ISO with "T", or a QDateTime already); invalid when it is none of these.
QDateTime ParaDataHora(const QVariant &valor);

// A self-contained copy of one query's result: field definitions and rows.
// Windows load it, sort, filter, paint and export it without going back to the
// database. NULL values read as 0 or empty text through the typed accessors.
class TPacoteDados
{
public:
    class Linha
    {
    public:
        Linha(const TPacoteDados &pacote, int indice) : m_pacote(&pacote), m_indice(indice) {}
        QVariant valor(QStringView campo) const { return m_pacote->valor(m_indice, campo); }
        QString texto(QStringView campo) const { return valor(campo).toString(); }
        int inteiro(QStringView campo) const { return valor(campo).toInt(); }
        qint64 inteiro64(QStringView campo) const { return valor(campo).toLongLong(); }
        double decimal(QStringView campo) const { return valor(campo).toDouble(); }
        QDateTime dataHora(QStringView campo) const { return ParaDataHora(valor(campo)); }
        bool nulo(QStringView campo) const { return valor(campo).isNull(); }
        int indice() const { return m_indice; }

    private:
        const TPacoteDados *m_pacote;
        int m_indice;
    };

    TPacoteDados() = default;
    explicit TPacoteDados(QList<TCampo> campos) : m_campos(std::move(campos)) {}

    // Reads every row of an executed query. With declared fields, the columns
    // take those names and types (by position), whatever the driver reports.
    // The caller asks the reader whether it stopped for a failure.
    static TPacoteDados DaConsulta(TLeitorLinhas &leitor, const QList<TCampo> &declarados = {});

    const QList<TCampo> &campos() const { return m_campos; }
    int quantidadeCampos() const { return int(m_campos.size()); }
    int quantidadeLinhas() const { return int(m_linhas.size()); }
    bool vazio() const { return m_linhas.isEmpty(); }

    // Index of a field by name, matched without regard to case; -1 when absent.
    int indiceCampo(QStringView nome) const;
    QVariant valor(int linha, int campo) const { return m_linhas.at(linha).at(campo); }
    // Raises when the field does not exist: a misspelt name is a programming error.
    QVariant valor(int linha, QStringView campo) const;
    Linha linha(int indice) const { return Linha(*this, indice); }
    const QVariantList &valores(int linha) const { return m_linhas.at(linha); }

    void adicionarLinha(QVariantList valores);
    void definirValor(int linha, int campo, const QVariant &valor) { m_linhas[linha][campo] = valor; }
    void removerLinha(int linha) { m_linhas.removeAt(linha); }

    static QVariant Converter(const QVariant &valor, TipoCampo tipo);

private:
    QList<TCampo> m_campos;
    QList<QVariantList> m_linhas;
};
