#pragma once

#include "uDmTransportadoraStatus.h"
#include "uEntidade.h"
#include "uPacoteDados.h"

#include <memory>

class THistorico;

class TTransportadoraStatus : public TClasseCodigoDe<TdmTransportadoraStatus>
{
public:
    using TClasseCodigoDe::TClasseCodigoDe;
    QString NomeClasse() const override { return QStringLiteral("TTransportadoraStatus"); }

    static TPacoteDados ListarStatus() { return Listar(); }
};

// A carrier: the company whose drivers and trucks serve the routes.
class TTransportadora : public TPadrao
{
public:
    QString NomeClasse() const override { return QStringLiteral("TTransportadora"); }

    int Codigo() const { return FCodigo; }
    void SetCodigo(int codigo) { FCodigo = codigo; }
    const QString &Nome() const { return FNome; }
    void SetNome(const QString &nome) { FNome = nome; }
    // Status 2 is inactive.
    const TTransportadoraStatus &Status() const { return FStatus; }
    void SetStatus(TTransportadoraStatus status) { FStatus = std::move(status); }

    // "Código da Transportadora inválido!" when there is no such carrier.
    static std::unique_ptr<TTransportadora> PegarTransportadora(int pCodigo);
    // cdTransportadora, nmTransportadora, cdTransportadoraStatus,
    // nmTransportadoraStatus; empty filters match everything, the name
    // anywhere in the name.
    static TPacoteDados Pesquisar(QString pCodigo, QString pTransportadora, QString pStatus);
    // Inserts (code 0: highest + 1) or changes the carrier with its history
    // in one transaction; the code is put back when it fails.
    void Salvar(THistorico &pHistorico);
    static void Excluir(int pCodigo, THistorico &pHistorico);

private:
    void Validar() const;

    int FCodigo = 0;
    QString FNome;
    TTransportadoraStatus FStatus{1};
};
