#pragma once

#include "uDmCaminhaoStatus.h"
#include "uEntidade.h"
#include "uPacoteDados.h"

#include <memory>

class THistorico;
class TTransportadora;

class TCaminhaoStatus : public TClasseCodigoDe<TdmCaminhaoStatus>
{
public:
    using TClasseCodigoDe::TClasseCodigoDe;
    QString NomeClasse() const override { return QStringLiteral("TCaminhaoStatus"); }

    static TPacoteDados ListarStatus() { return Listar(); }
};

// A truck of a carrier. Held in metres, m³ and kilograms; stored in
// centimetres, cm³ and grams.
class TCaminhao : public TPadrao
{
public:
    TCaminhao();
    ~TCaminhao() override;
    QString NomeClasse() const override { return QStringLiteral("TCaminhao"); }

    int Codigo() const { return FCodigo; }
    void SetCodigo(int codigo) { FCodigo = codigo; }
    const QString &Nome() const { return FNome; }
    void SetNome(const QString &nome) { FNome = nome; }
    const QString &Placa() const { return FPlaca; }
    void SetPlaca(const QString &placa) { FPlaca = placa; }
    float Altura() const { return FAltura; }
    void SetAltura(float metros) { FAltura = metros; }
    float Largura() const { return FLargura; }
    void SetLargura(float metros) { FLargura = metros; }
    float Comprimento() const { return FComprimento; }
    void SetComprimento(float metros) { FComprimento = metros; }
    // m³; recomputed from the measurements by Salvar.
    float Volume() const { return FVolume; }
    // Usable percentage of the volume.
    int Aproveitamento() const { return FAproveitamento; }
    void SetAproveitamento(int percentual) { FAproveitamento = percentual; }
    // Kilograms.
    qint64 Capacidade() const { return FCapacidade; }
    void SetCapacidade(qint64 quilos) { FCapacidade = quilos; }
    // Status 2 is inactive.
    const TCaminhaoStatus &Status() const { return FStatus; }
    void SetStatus(TCaminhaoStatus status) { FStatus = std::move(status); }
    int CodigoTransportadora() const { return FTransportadora.codigo(); }
    void SetCodigoTransportadora(int codigo);
    TTransportadora *Transportadora();
    void SetTransportadora(std::unique_ptr<TTransportadora> transportadora);

    // "Código do Caminhão não encontrado!" when there is no such truck.
    static std::unique_ptr<TCaminhao> PegarCaminhao(int pCodigo);
    // Trucks with carrier name and usable volume (VolumeUtil, cm³), in the
    // stored units; name and plate are searched anywhere in the text.
    static TPacoteDados Pesquisar(QString pCodigo, QString pNome, QString pCodigoTransportadora, QString pStatus,
                                  QString pPlaca);
    static float CalcularVolume(float pComprimento, float pLargura, float pAltura);
    void Salvar(THistorico &pHistorico);
    static void Excluir(int pCodigo, THistorico &pHistorico);

private:
    void Validar() const;

    int FCodigo = 0;
    QString FNome;
    QString FPlaca;
    float FAltura = 0;
    float FLargura = 0;
    float FComprimento = 0;
    float FVolume = 0;
    int FAproveitamento = 0;
    qint64 FCapacidade = 0;
    TCaminhaoStatus FStatus{1};
    TRelacao<TTransportadora> FTransportadora;
};
