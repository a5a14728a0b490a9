#pragma once

#include "uPacoteDados.h"
#include "uTPadrao.h"

#include <memory>

// The manufacturer of a product: a code and a name.
class TFabricante : public TPadrao
{
public:
    explicit TFabricante(int codigo = 0, QString nome = {}) : FCodigo(codigo), FNome(std::move(nome)) {}
    QString NomeClasse() const override { return QStringLiteral("TFabricante"); }

    int Codigo() const { return FCodigo; }
    void SetCodigo(int codigo) { FCodigo = codigo; }
    const QString &Nome() const { return FNome; }
    void SetNome(const QString &nome) { FNome = nome; }

    // The code as typed: "Código do Fabricante inválido!" when it is no
    // number, "Fabricante não encontrado!" when no row has it.
    static std::unique_ptr<TFabricante> PegarFabricante(const QString &pCodigo);
    // cdFabricante, nmFabricante of the manufacturers whose name contains the text.
    static TPacoteDados Pesquisar(const QString &pNome);

private:
    int FCodigo;
    QString FNome;
};
