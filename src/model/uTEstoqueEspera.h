#pragma once

#include "uPacoteDados.h"
#include "uTPadrao.h"

class TConexao;

// The waiting area's stock (area 1): units of a lot received and not yet
// stored at an address.
class TEstoqueEspera : public TPadrao
{
public:
    QString NomeClasse() const override { return QStringLiteral("TEstoqueEspera"); }

    // Adds the signed amount to the lot's row, deleting the row when it
    // reaches 0; a lot without a row takes only a positive amount. Joins the
    // caller's transaction; database errors pass unchanged. The form with a
    // connection runs on that session.
    static void Salvar(int pCodigoLote, int pQtdLote);
    static void Salvar(TConexao &conexao, int pCodigoLote, int pQtdLote);
    // Filters are like patterns (empty: everything); the lot text is looked
    // for anywhere.
    static TPacoteDados ListarEstoque(const QString &pProduto, const QString &pLote);
    // The product's lots with quantity, what open volumes hold and the rest.
    static TPacoteDados ListarLotes(qint64 pCodProduto);
};
