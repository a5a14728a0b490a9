#pragma once

#include "uPacoteDados.h"
#include "uTPadrao.h"

class TConexao;

// The cross-docking stock (area 2): units of a lot received to leave again
// in the outbound volumes.
class TEstoqueZurazEdidivu : public TPadrao
{
public:
    QString NomeClasse() const override { return QStringLiteral("TEstoqueZurazEdidivu"); }

    // Adds the signed amount to the lot's row, a lot without a row taking it
    // as it comes, and deletes the row when it is left at 0.
    // Joins the caller's transaction; database errors pass unchanged. The
    // form with a connection runs on that session.
    static void Salvar(int pCodigoLote, int pQtdLote);
    static void Salvar(TConexao &conexao, int pCodigoLote, int pQtdLote);
    // Filters are like patterns (empty: everything); the lot text is looked
    // for anywhere.
    static TPacoteDados ListarEstoque(const QString &pProduto, const QString &pLote);
};
