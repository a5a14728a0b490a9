#pragma once

#include "uPacoteDados.h"
#include "uTPadrao.h"

class TConexao;

// The shipping stock (area 5): units of a lot in volumes on their way out.
class TEstoqueExpedicao : public TPadrao
{
public:
    QString NomeClasse() const override { return QStringLiteral("TEstoqueExpedicao"); }

    // Adds the signed amount to the lot's row, deleting the row when it
    // reaches 0; a lot without a row takes only a positive amount.
    // Joins the caller's transaction; database errors pass unchanged. The
    // form with a connection runs on that session.
    static void Salvar(int pCodigoLote, int pQtdLote);
    static void Salvar(TConexao &conexao, int pCodigoLote, int pQtdLote);
    // Filters are like patterns (empty: everything); the lot text is looked
    // for anywhere.
    static TPacoteDados ListarEstoque(const QString &pProduto, const QString &pLote);
};
