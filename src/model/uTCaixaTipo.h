#pragma once

#include "uDmCaixaTipoStatus.h"
#include "uEntidade.h"
#include "uPacoteDados.h"

#include <optional>

class THistorico;

class TCaixaTipoStatus : public TClasseCodigoDe<TdmCaixaTipoStatus>
{
public:
    using TClasseCodigoDe::TClasseCodigoDe;
    QString NomeClasse() const override { return QStringLiteral("TCaixaTipoStatus"); }

    static TPacoteDados ListarStatus() { return Listar(); }
};

// A kind of package a volume travels in. Type 0 is the closed manufacturer's
// package; types with Rastrear are returnable boxes registered one by one.
class TCaixaTipo : public TPadrao
{
public:
    QString NomeClasse() const override { return QStringLiteral("TCaixaTipo"); }

    int Codigo() const { return FCodigo; }
    void SetCodigo(int codigo) { FCodigo = codigo; }
    const QString &Nome() const { return FNome; }
    void SetNome(const QString &nome) { FNome = nome; }
    int Altura() const { return FAltura; }
    void SetAltura(int valor) { FAltura = valor; }
    int Largura() const { return FLargura; }
    void SetLargura(int valor) { FLargura = valor; }
    int Comprimento() const { return FComprimento; }
    void SetComprimento(int valor) { FComprimento = valor; }
    // Height x width x length; recomputed by Salvar.
    int Volume() const { return FVolume; }
    int Aproveitamento() const { return FAproveitamento; }
    void SetAproveitamento(int valor) { FAproveitamento = valor; }
    int Peso() const { return FPeso; }
    void SetPeso(int valor) { FPeso = valor; }
    int Capacidade() const { return FCapacidade; }
    void SetCapacidade(int valor) { FCapacidade = valor; }
    int QtdLacre() const { return FQtdLacre; }
    void SetQtdLacre(int valor) { FQtdLacre = valor; }
    double ValorUnitario() const { return FValorUnitario; }
    void SetValorUnitario(double valor) { FValorUnitario = valor; }
    bool Rastrear() const { return FRastrear; }
    void SetRastrear(bool rastrear) { FRastrear = rastrear; }
    const TCaixaTipoStatus &Status() const { return FStatus; }
    void SetStatus(TCaixaTipoStatus status) { FStatus = std::move(status); }

    static std::unique_ptr<TCaixaTipo> PegarTipoCaixa(int pCodigo);
    // Filters as text; empty filters match everything, the name is searched
    // anywhere in the name. Columns of the type, nmCaixaTipoStatus and qtCaixas
    // (boxes of the type without a withdrawal reason).
    static TPacoteDados Pesquisar(QString pCodigo, QString pNome, QString pRastrear, QString pStatus);
    // Inserts (code 0, taking the highest code + 1) or changes the type, with
    // its history, in one transaction. The code is put back when it fails.
    void Salvar(THistorico &pHistorico);
    static void Excluir(int pCodigo, THistorico &pHistorico);
    static int CalcularVolume(int pAltura, int pLargura, int pComprimento);

private:
    void Validar() const;
    // The Rastrear value to store: the one loaded (other modules write codes
    // other than 0 and 1) unless tracking was changed here.
    int RastrearGravado() const;

    int FCodigo = 0;
    QString FNome;
    int FAltura = 0;
    int FLargura = 0;
    int FComprimento = 0;
    int FVolume = 0;
    int FAproveitamento = 0;
    int FPeso = 0;
    int FCapacidade = 0;
    int FQtdLacre = 0;
    double FValorUnitario = 0;
    bool FRastrear = false;
    // Rastrear as the database held it when the type was loaded.
    std::optional<int> FRastrearCarregado;
    TCaixaTipoStatus FStatus;
};
