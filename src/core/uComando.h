#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// A statement with ":pName" placeholders and their values. The text is turned
// into positional "?" markers once; values are always bound, never spliced.
// A placeholder that is given no value is bound as NULL.
class TComando
{
public:
    TComando() = default;
    explicit TComando(QString texto);
    // One batch made of the given statements: texto holds their texts, in
    // order, with nothing but glue between them; each keeps its values.
    TComando(QString texto, const QList<TComando> &partes);

    // Sets every placeholder of that name (matched without regard to case).
    TComando &definir(QStringView nome, const QVariant &valor);
    // Fills the placeholders in order of appearance.
    TComando &definirEmOrdem(const QVariantList &valores);
    // The statement writes a new "highest + 1" code of this table: the
    // connection takes our workstations' allocation lock for it first.
    TComando &alocandoCodigoDe(QString tabela)
    {
        m_tabelaAlocacao = std::move(tabela);
        return *this;
    }
    const QString &tabelaAlocacao() const { return m_tabelaAlocacao; }

    const QString &texto() const { return m_texto; }
    const QString &textoPosicional() const { return m_posicional; }
    const QStringList &nomes() const { return m_nomes; }
    const QList<QVariant> &valores() const { return m_valores; }
    bool atribuido(int indice) const { return m_atribuidos.at(indice); }

    // "text | [name=value, ...]" with secrets masked, as the debug log shows it.
    QString textoParaLog() const;

private:
    QString m_texto;
    QString m_posicional;
    QStringList m_nomes;
    QList<QVariant> m_valores;
    QList<bool> m_atribuidos;
    QString m_tabelaAlocacao;
};

// Right-trimmed statement text, as every logged statement is written.
QString TextoSemBrancosFinais(const QString &texto);
