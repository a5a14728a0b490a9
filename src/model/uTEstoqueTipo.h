#pragma once

#include "uPacoteDados.h"
#include "uTPadrao.h"

// A stock area (1 waiting area, 2 cross docking, 3 segregated, 4 addresses,
// 5 shipping, 7 moved by picking).
class TEstoqueTipo : public TPadrao
{
public:
    QString NomeClasse() const override { return QStringLiteral("TEstoqueTipo"); }

    int Codigo() const { return FCodigo; }
    void SetCodigo(int codigo) { FCodigo = codigo; }
    const QString &Nome() const { return FNome; }
    void SetNome(const QString &nome) { FNome = nome; }

    // cdEstoqueTipo, nmEstoqueTipo of every area except code 0.
    static TPacoteDados ListarTipos();

private:
    int FCodigo = 0;
    QString FNome;
};
