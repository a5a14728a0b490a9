#pragma once

#include <QList>
#include <QString>

enum class TipoCampo { Texto, Inteiro, Inteiro64, Decimal, DataHora, Data, Logico };

// One result column as a statement declares it: its name and the type its
// values take, whatever the driver reports.
struct TCampo
{
    QString nome;
    TipoCampo tipo = TipoCampo::Texto;
};

using TColunas = QList<TCampo>;
