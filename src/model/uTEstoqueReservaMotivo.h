#pragma once

#include "uPacoteDados.h"
#include "uTPadrao.h"

// Why stock is reserved; a reason that blocks stock keeps its units from
// separation.
class TEstoqueReservaMotivo : public TPadrao
{
public:
    QString NomeClasse() const override { return QStringLiteral("TEstoqueReservaMotivo"); }

    int Codigo() const { return FCodigo; }
    void SetCodigo(int codigo) { FCodigo = codigo; }
    const QString &Nome() const { return FNome; }
    void SetNome(const QString &nome) { FNome = nome; }
    bool BloqueiaEstoque() const { return FBloqueiaEstoque; }
    void SetBloqueiaEstoque(bool bloqueia) { FBloqueiaEstoque = bloqueia; }

    // cdReservaMotivo, nmReservaMotivo, BloqueiaEstoque of every reason.
    static TPacoteDados Listar();

private:
    int FCodigo = 0;
    QString FNome;
    bool FBloqueiaEstoque = false;
};
