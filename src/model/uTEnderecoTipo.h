#pragma once

#include "uPacoteDados.h"
#include "uTPadrao.h"

#include <memory>

class THistorico;

// A type of address (1 picking, 2 pallet) with the default volume of its
// addresses. Its display mask is read where an address is formatted.
class TEnderecoTipo : public TPadrao
{
public:
    explicit TEnderecoTipo(int codigo = 0, QString nome = {}, int volumePadrao = 0)
        : FCodigo(codigo), FNome(std::move(nome)), FVolumePadrao(volumePadrao)
    {}
    QString NomeClasse() const override { return QStringLiteral("TEnderecoTipo"); }

    int Codigo() const { return FCodigo; }
    void SetCodigo(int codigo) { FCodigo = codigo; }
    const QString &Nome() const { return FNome; }
    void SetNome(const QString &nome) { FNome = nome; }
    int VolumePadrao() const { return FVolumePadrao; }
    void SetVolumePadrao(int volume) { FVolumePadrao = volume; }

    // CdEnderecoTipo, NmEnderecoTipo, Mascara, VolumePadrao of every type.
    static TPacoteDados ListarEnderecoTipo();
    // "Código do Tipo de Endereço inválido!" when there is no such type.
    static std::unique_ptr<TEnderecoTipo> PegarEnderecoTipo(int pCodigo);
    // Types whose code and name are like the filters (empty: any).
    static TPacoteDados Pesquisar(QString pCodigo, QString pNome);

    // A new type takes the highest code + 1 and keeps it.
    void Salvar(THistorico &pHistorico);
    // Only while no address has the type.
    static void Excluir(int pCodigo, THistorico &pHistorico);

private:
    int FCodigo;
    QString FNome;
    int FVolumePadrao;
};
