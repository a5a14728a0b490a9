#pragma once

#include "uPacoteDados.h"
#include "uTPadrao.h"
#include "uTProdutoControle.h"

#include <memory>

class THistorico;

// A sector of addresses: the same code as the older Tipo row, the kind of
// control its products are under and the flags of its separation.
class TEnderecoSetor : public TPadrao
{
public:
    explicit TEnderecoSetor(int codigo = 0, QString nome = {});
    TEnderecoSetor(const TEnderecoSetor &outro);
    TEnderecoSetor &operator=(const TEnderecoSetor &outro);
    ~TEnderecoSetor() override;
    QString NomeClasse() const override { return QStringLiteral("TEnderecoSetor"); }

    int Codigo() const { return FCodigo; }
    void SetCodigo(int codigo) { FCodigo = codigo; }
    const QString &Nome() const { return FNome; }
    void SetNome(const QString &nome) { FNome = nome; }
    int ProdutoControle() const { return FProdutoControle; }
    void SetProdutoControle(int codigo) { FProdutoControle = codigo; }
    // Loads the kind of FProdutoControle only when none is held.
    TProdutoControle *Controle();
    // Keeps the kind given and its code (0 for none).
    void SetControle(std::unique_ptr<TProdutoControle> controle);
    bool ExigirLote() const { return fExigirLote; }
    void SetExigirLote(bool sim) { fExigirLote = sim; }
    bool ConfAuto() const { return fConfAuto; }
    void SetConfAuto(bool sim) { fConfAuto = sim; }
    bool SNGPC() const { return FSNGPC; }
    void SetSNGPC(bool sim) { FSNGPC = sim; }
    bool BeepLoteSNGPC() const { return FBeepLoteSNGPC; }
    void SetBeepLoteSNGPC(bool sim) { FBeepLoteSNGPC = sim; }

    // Sectors by code, name and the type of their addresses ("%" or empty:
    // any); a sector without addresses only when no type is asked for.
    static TPacoteDados Pesquisar(QString pCodigo, QString pNome, QString pTipoEndereco);
    // The same with the name searched anywhere; sectors with addresses only.
    static TPacoteDados Pesquisar2(QString pCodigo, const QString &pNome, QString pTipoEndereco);
    // "Código de Setor de Endereço inválido!" when there is no such sector.
    static std::unique_ptr<TEnderecoSetor> PegarSetor(int pCodigo);
    // Name, code and number of addresses of every sector.
    static TPacoteDados ListarEnderecoSetor();

    // Writes the older Tipo row first (a new one under its highest code + 1),
    // then the WMS row the database made for it; with history.
    void Salvar(THistorico &pHistorico);
    // Only while no address belongs to the sector.
    static void Excluir(int pCodigo, THistorico &pHistorico);

private:
    int FCodigo;
    QString FNome;
    int FProdutoControle = 0;
    std::unique_ptr<TProdutoControle> FControle;
    bool fExigirLote = false;
    bool fConfAuto = false;
    bool FSNGPC = false;
    bool FBeepLoteSNGPC = false;
};
