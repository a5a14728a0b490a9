#pragma once

#include "uDataLink.h"

#include <QHash>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>
#include <vector>

class TConexao;

// A statement as the program sent it: text with positional markers, values
// as bound.
struct TComandoEnviado
{
    QString texto;
    QVariantList valores;
};
using TComandosEnviados = std::vector<TComandoEnviado>;

// Records every statement the session sends while it lives.
class TGravacaoComandos
{
public:
    TGravacaoComandos(TConexao &conexao, TComandosEnviados &destino);
    ~TGravacaoComandos();
    TGravacaoComandos(const TGravacaoComandos &) = delete;
    TGravacaoComandos &operator=(const TGravacaoComandos &) = delete;

private:
    TConexao &m_conexao;
};

// The floor of an operation: the statements it sent, run again on a bare Qt
// SQL session of the same database, each prepared once for the life of the
// object, every value of every row read, and nothing else; timed on its
// second pass. Session and
// transaction control (statements without values that set, begin, check or
// end) is left out; a writing operation is run inside one transaction that
// is rolled back.
class TPisoSql
{
public:
    TPisoSql(const TDataLink &link, const QString &pastaPrograma);
    ~TPisoSql();
    TPisoSql(const TPisoSql &) = delete;
    TPisoSql &operator=(const TPisoSql &) = delete;

    // Milliseconds the statements took.
    double Executar(const TComandosEnviados &comandos, bool desfazer);

private:
    double passar(const TComandosEnviados &comandos, bool desfazer);
    QSqlQuery &preparada(const QString &texto);
    static bool controle(const QString &texto);

    QString m_nomeQt;
    QHash<QString, QSqlQuery> m_preparadas;
};
