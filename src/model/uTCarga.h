#pragma once

#include "uDmCargaStatus.h"
#include "uEntidade.h"

#include <QDateTime>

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
    QString NomeClasse() const override { return QStringLiteral("TCarga"); }

    int Codigo() const { return FCodigo; }
    const QDateTime &DataInicial() const { return FDataInicial; }
    const QDateTime &DataFinal() const { return FDataFinal; }
    // Invalid while the load has not left.
    const QDateTime &DataExpedicao() const { return FDataExpedicao; }
    int CodigoRota() const { return FCodigoRota; }
    int CodigoMotorista() const { return FCodigoMotorista; }
    int CodigoCaminhao() const { return FCodigoCaminhao; }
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
    int FCodigoRota = 0;
    int FCodigoMotorista = 0;
    int FCodigoCaminhao = 0;
    TCargaStatus FStatus;
    qint64 FVolumeCaminhao = 0;
    qint64 FCapacidadeCaminhao = 0;
    qint64 FVolumeCarga = 0;
    qint64 FPesoCarga = 0;
};
