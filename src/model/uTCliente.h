#pragma once

#include "uEntidade.h"
#include "uPacoteDados.h"

#include <memory>

class THistorico;
class TRota;

// A client (shop) that receives outbound orders, placed on a route.
class TCliente : public TPadrao
{
public:
    // The name shown instead of the client's when client data must be hidden.
    static inline const QString NomeOculto = QStringLiteral("DADOS DO CLIENTE OCULTOS");

    TCliente();
    ~TCliente() override;
    QString NomeClasse() const override { return QStringLiteral("TCliente"); }

    int Codigo() const { return FCodigo; }
    const QString &Nome() const { return FNome; }
    // 0 when the client has no route.
    int CodigoRota() const { return FRota.codigo(); }
    void SetCodigoRota(int codigo);
    // Loads the route on first use, route 0 included: a client without a
    // route raises "Código da Rota não encontrado!" here. Labels and reports
    // use CodigoRota and NomeRota instead.
    TRota *Rota();
    void SetRota(std::unique_ptr<TRota> rota);
    // The route's name; empty for a client without a route (route 0 is
    // never loaded) or whose route no longer exists.
    QString NomeRota();

    // A negative code loads the client of the positive code with its data
    // hidden: code 0 and the name "DADOS DO CLIENTE OCULTOS", but the real
    // route. "Código do Cliente não encontrado!" when there is no such client.
    static std::unique_ptr<TCliente> PegarCliente(int pCodigo);
    // By the exact name (case aside): "Nome inválido para pesquisa no Banco
    // de Dados!" for an empty name, "Nome do Cliente não encontrado!".
    static std::unique_ptr<TCliente> PegarNomeCliente(const QString &pNome);
    // The client's name; empty when there is no such client.
    static QString GetNome(int pCdCliente);
    // cdCliente, nmCliente, cdRota, nmRota; the code is a pattern, the name
    // is searched anywhere in the name; empty filters match everything.
    static TPacoteDados Pesquisar(QString pCodigo, QString pNome);
    // Stores the client's route, with history, in one transaction.
    void Salvar(THistorico &pHistorico);

private:
    static std::unique_ptr<TCliente> DaLinha(const TPacoteDados &dados);

    int FCodigo = 0;
    QString FNome;
    TRelacao<TRota> FRota;
};
