#pragma once

#include "uCampo.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// A statement with ":pName" placeholders and their values, ready to run. The
// text is turned into positional "?" markers once; values are always bound,
// never spliced. A placeholder that is given no value is bound as NULL. A
// query's rows take the declared columns' names and types (by position).
class TComando
{
public:
    TComando() = default;
    explicit TComando(QString texto, TColunas colunas = {});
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
    const TColunas &colunas() const { return m_colunas; }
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
    TColunas m_colunas;
};

// One statement of a family, declared once by its data module: the text with
// its ":pName" parameters and the columns of its rows. Each run takes a fresh
// command from it, as in
//     conexao.consultar(modulo.qryPegar().definir(u"pCdSaida", codigo));
// and reads the columns by their declared names.
class TDeclaracao
{
public:
    TDeclaracao() = default;
    TDeclaracao(const QString &texto, TColunas colunas = {}) : m_modelo(texto, std::move(colunas)) {}
    // A statement that needs more than its text (an allocating insert).
    explicit TDeclaracao(TComando modelo) : m_modelo(std::move(modelo)) {}

    TComando operator()() const { return m_modelo; }
    const QString &texto() const { return m_modelo.texto(); }
    const TColunas &colunas() const { return m_modelo.colunas(); }

private:
    TComando m_modelo;
};

// A list of values a statement filters on, each one bound: the marker in the
// statement's text becomes " and coluna in (:prefixo0, :prefixo1, ...)"; an
// empty list takes the marker away and filters nothing.
struct TFiltroLista
{
    QString marca;
    QString coluna;
    QString prefixo;
    QVariantList valores;
};

// The declared statement with each list's marker replaced and its values bound.
TComando ComListas(const TDeclaracao &declaracao, const QList<TFiltroLista> &listas);

// Right-trimmed statement text, as every logged statement is written.
QString TextoSemBrancosFinais(const QString &texto);
