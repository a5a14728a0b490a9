#pragma once

#include "uDataModule.h"
#include "uPacoteDados.h"

#include <QHash>

// Where a code table lives: its table and its two columns.
struct TTabelaCodigo
{
    QString tabela;
    QString campoCodigo;
    QString campoNome;
};

// The data module of a code table: lists the whole table, ordered by code,
// and finds one name.
class TDataModuleCodigo : public TDataModule
{
public:
    TDataModuleCodigo(TdmPrincipal &principal, TTabelaCodigo tabela);

    const TTabelaCodigo &tabela() const { return m_tabela; }
    // Columns named as the table's: code (integer) and name (text).
    TPacoteDados Listar() const;
    // The name of one code; empty when the table has no such row. A name
    // read (here or by Listar) is kept for the life of the module: the rows
    // of a code table are the system's fixed vocabulary, and statuses are
    // named on every change.
    QString Nome(int codigo) const;

private:
    TTabelaCodigo m_tabela;
    TDeclaracao m_qryListar;
    TDeclaracao m_qryNome;
    mutable QHash<int, QString> m_nomes;
};
