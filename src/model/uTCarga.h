#pragma once

#include "uDmCargaStatus.h"
#include "uEntidade.h"

#include <QDateTime>
#include <memory>

class TCaminhao;
class TMotorista;
class TRota;

// Load statuses: 1 registered, 2 conferring, 3 conferred, 4 loading,
// 5 loaded, 6 in transit, 7 delivered.
class TCargaStatus : public TClasseCodigoDe<TdmCargaStatus>
{
public:
    using TClasseCodigoDe::TClasseCodigoDe;
    QString NomeClasse() const override { return QStringLiteral("TCargaStatus"); }
};

// One truck trip: a route, a driver, a truck and the orders it carries. This
// program only reads a load, through the order that travels in it.
class TCarga : public TPadrao
{
public:
    TCarga();
    ~TCarga() override;
    QString NomeClasse() const override { return QStringLiteral("TCarga"); }

    int Codigo() const { return FCodigo; }
    const QDateTime &DataInicial() const { return FDataInicial; }
    const QDateTime &DataFinal() const { return FDataFinal; }
    // Invalid while the load has not left.
    const QDateTime &DataExpedicao() const { return FDataExpedicao; }
    // The route, driver and truck are loaded on first use whatever their code.
    int CodigoRota() const { return FRota.codigo(); }
    TRota *Rota();
    void SetRota(std::unique_ptr<TRota> rota);
    int CodigoMotorista() const { return FMotorista.codigo(); }
    TMotorista *Motorista();
    void SetMotorista(std::unique_ptr<TMotorista> motorista);
    int CodigoCaminhao() const { return FCaminhao.codigo(); }
    TCaminhao *Caminhao();
    void SetCaminhao(std::unique_ptr<TCaminhao> caminhao);
    const TCargaStatus &Status() const { return FStatus; }
    qint64 VolumeCaminhao() const { return FVolumeCaminhao; }
    qint64 CapacidadeCaminhao() const { return FCapacidadeCaminhao; }
    qint64 VolumeCarga() const { return FVolumeCarga; }
    qint64 PesoCarga() const { return FPesoCarga; }

    static std::unique_ptr<TCarga> PegarCarga(int pCodigo);
    // Reads the status again from the database.
    void AtualizarStatus();

private:
    int FCodigo = 0;
    QDateTime FDataInicial;
    QDateTime FDataFinal;
    QDateTime FDataExpedicao;
    TRelacao<TRota> FRota;
    TRelacao<TMotorista> FMotorista;
    TRelacao<TCaminhao> FCaminhao;
    TCargaStatus FStatus;
    qint64 FVolumeCaminhao = 0;
    qint64 FCapacidadeCaminhao = 0;
    qint64 FVolumeCarga = 0;
    qint64 FPesoCarga = 0;
};
