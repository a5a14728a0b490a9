#pragma once

#include "uDmMotoristaStatus.h"
#include "uEntidade.h"
#include "uPacoteDados.h"

#include <memory>

class THistorico;
class TTransportadora;

class TMotoristaStatus : public TClasseCodigoDe<TdmMotoristaStatus>
{
public:
    using TClasseCodigoDe::TClasseCodigoDe;
    QString NomeClasse() const override { return QStringLiteral("TMotoristaStatus"); }

    static TPacoteDados ListarStatus() { return Listar(); }
};

// A driver of a carrier.
class TMotorista : public TPadrao
{
public:
    TMotorista();
    ~TMotorista() override;
    QString NomeClasse() const override { return QStringLiteral("TMotorista"); }

    int Codigo() const { return FCodigo; }
    void SetCodigo(int codigo) { FCodigo = codigo; }
    const QString &Nome() const { return FNome; }
    void SetNome(const QString &nome) { FNome = nome; }
    // The taxpayer number as typed.
    const QString &CPF() const { return FCPF; }
    void SetCPF(const QString &cpf) { FCPF = cpf; }
    // Status 2 is inactive.
    const TMotoristaStatus &Status() const { return FStatus; }
    void SetStatus(TMotoristaStatus status) { FStatus = std::move(status); }
    int CodigoTransportadora() const { return FTransportadora.codigo(); }
    void SetCodigoTransportadora(int codigo);
    // Loaded on first use when the code is above 0.
    TTransportadora *Transportadora();
    void SetTransportadora(std::unique_ptr<TTransportadora> transportadora);

    // "Código do Motorista não encontrado!" when there is no such driver.
    static std::unique_ptr<TMotorista> PegarMotorista(int pCodigo);
    // cdMotorista, nmMotorista, CPF, cdMotoristaStatus, nmMotoristaStatus,
    // cdTransportadora, nmTransportadora by code; every filter is a pattern
    // (empty: all), the name is searched anywhere in the name.
    static TPacoteDados Pesquisar(QString pCodigo, QString pNome, QString pCodigoTransportadora, QString pStatus,
                                  QString pCPF);
    // Telefone, Observacao of this driver.
    TPacoteDados ListarTelefones() const;
    // The driver and its telephones (Telefone, Observacao; replacing the
    // stored ones) with history, in one transaction.
    void Salvar(const TPacoteDados &pTelefones, THistorico &pHistorico);
    static void Excluir(int pCodigo, THistorico &pHistorico);

private:
    void Validar() const;

    int FCodigo = 0;
    QString FNome;
    QString FCPF;
    TMotoristaStatus FStatus{1};
    TRelacao<TTransportadora> FTransportadora;
};
