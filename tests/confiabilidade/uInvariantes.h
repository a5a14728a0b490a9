#pragma once

#include "uPacoteDados.h"

#include <QList>
#include <QString>

class TConexao;

// What the shared database must never show, however many workstations work
// on it at once and wherever one of them is killed: each invariant is one
// query that lists the rows breaking it (none when it holds). Only what the
// specified operations promise is checked: an order with two open volumes
// before a close, say, is allowed and not listed.
struct TInvariante
{
    QString nome;
    QString consulta;
};

// Every invariant, in the order the reports print them.
const QList<TInvariante> &Invariantes();

struct TResultadoInvariante
{
    QString nome;
    TPacoteDados linhas; // the offending rows
};

// Runs every invariant on the session; a result per invariant.
QList<TResultadoInvariante> VerificarInvariantes(TConexao &conexao);
// "name: count" per invariant, and the offending rows of those that fail.
QString RelatorioInvariantes(const QList<TResultadoInvariante> &resultados);
