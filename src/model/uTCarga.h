#pragma once

#include "uDmCargaStatus.h"
#include "uEntidade.h"
#include "uPacoteDados.h"

#include <QDateTime>
#include <memory>

class Erro;
class TCaminhao;
class THistorico;
class TMotorista;
class TRota;

// Load statuses: 1 registered, 2 conferring, 3 conferred, 4 loading,
// 5 loaded, 6 in transit, 7 delivered.
class TCargaStatus : public TClasseCodigoDe<TdmCargaStatus>
{
public:
    using TClasseCodigoDe::TClasseCodigoDe;
    QString NomeClasse() const override { return QStringLiteral("TCargaStatus"); }

    static constexpr int Cadastrada = 1;
    static constexpr int EmConferencia = 2;
    static constexpr int Conferida = 3;
    static constexpr int EmCarregamento = 4;
    static constexpr int Carregada = 5;
    static constexpr int EmTransito = 6;
    static constexpr int Entregue = 7;
};

// One truck trip: a route, a driver, a truck and the orders it carries. Its
// volumes are conferred, loaded one by one, the truck leaves and the delivery
// is registered; the orders and their volumes move with it. Every step runs
// in one transaction (the caller's when one is open) and fails with
// "[TCarga] Erro ao ... da Carga %d: " + the cause.
class TCarga : public TPadrao
{
public:
    TCarga();
    ~TCarga() override;
    QString NomeClasse() const override { return QStringLiteral("TCarga"); }

    int Codigo() const { return FCodigo; }
    const QDateTime &DataInicial() const { return FDataInicial; }
    void SetDataInicial(const QDateTime &data) { FDataInicial = data; }
    const QDateTime &DataFinal() const { return FDataFinal; }
    void SetDataFinal(const QDateTime &data) { FDataFinal = data; }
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

    // Loads by code (a pattern; empty for all, and then the typed date
    // "dd/mm/yyyy", when given, must lie in the load's window), route code,
    // driver, truck and carrier (code pattern or part of the name), part of
    // the plate and status (0 for any). Per load its registers, orders,
    // volumes not cancelled, and the weighing in m3 and kg.
    static TPacoteDados Pesquisar(QString pCodigo, const QString &pData, QString pCodigoRota, QString pMotorista,
                                  QString pCaminhao, const QString &pPlaca, QString pTransportadora, int pCdStatus);
    // The same loads, one row per order with its client, volumes, m3 and kg.
    static TPacoteDados RelatorioCargaStatus(QString pCodigo, const QString &pData, QString pCodigoRota,
                                             QString pMotorista, QString pCaminhao, const QString &pPlaca,
                                             QString pTransportadora);
    // Loading follow-up over the loads up to status 5 (qtCargas,
    // qtCargasCarregadas, qtClientes, qtClientesCarregados, qtSaidas,
    // qtSaidasCarregadas, qtVolumes, qtVolumesCarregados): per route, per
    // load of a route, per client of a load; per order of a client its
    // volumes, loaded volumes and Carregada. Cancelled volumes never count.
    static TPacoteDados AcompanharCarregamento();
    static TPacoteDados AcompanharCarregamentoRota(int pCodigo);
    static TPacoteDados AcompanharCarregamentoCarga(int pCodigo);
    static TPacoteDados AcompanharCarregamentoCliente(int pCodigo);
    // Per volume of the order: its box type, picking sector, Conferido and
    // Carregado (TdmCarga::qryAcompanharCarregamentoSaida).
    static TPacoteDados AcompanharCarregamentoSaida(qint64 pCodigo);
    // Per day of departure, route and client over the loads that left in the
    // typed days ("dd/mm/yyyy", both included): orders, volumes and units
    // (TdmCarga::qryRelatorioProdutividade). The dates are checked before
    // anything is read (the reports' period rule).
    static TPacoteDados RelatorioProdutividade(const QString &pDataInicial, const QString &pDataFinal);
    // Reads the status again from the database.
    void AtualizarStatus();

    // Creates the load (code 0) or changes it: route, driver, truck, the
    // order-date window and the rows with Ativo = 1 of each list (cdSaidaTipo,
    // cdEnderecoSetor, cdCliente, cdSaida). At least one order is required.
    void Salvar(int pCodigoRota, int pCodigoMotorista, int pCodigoCaminhao, const TPacoteDados &pTipos,
                const TPacoteDados &pSetores, const TPacoteDados &pClientes, const TPacoteDados &pSaidas,
                THistorico &pHistorico);
    // A loaded load (5) first puts its loaded volumes back in the expedition
    // (7); a load in transit or delivered is refused.
    static void Excluir(int pCodigo, THistorico &pHistorico);

    // The orders the load may take: of the clients with Ativo = 1 in
    // pClientes (at least one), of the order types and picking sectors with
    // Ativo = 1 in pTipos and pSetores (any when none), dated within the days
    // pDataInicial to pDataFinal, in no load or in this one
    // (TdmCarga::qryFiltrarSaidas). The route plays no part.
    TPacoteDados FiltrarSaidas(int pCodigoRota, const TPacoteDados &pTipos, const TPacoteDados &pSetores,
                               const TPacoteDados &pClientes, const QDate &pDataInicial, const QDate &pDataFinal) const;
    // cdCliente, nmCliente, Ativo, qtVolumes: the clients with orders in the
    // load (Ativo 1) and the other clients of its route (Ativo 0); pAtivo
    // "1", "0" or empty for both.
    TPacoteDados ListarClientes(const QString &pAtivo) const;
    // cdEnderecoSetor, nmEnderecoSetor, Ativo of every picking sector.
    TPacoteDados ListarSetores() const;
    // cdSaidaTipo, nmSaidaTipo, Ativo of every order type.
    TPacoteDados ListarTiposSaida() const;
    // cdSaida, dtSaida, cdCliente, nmCliente, cdRota, nmRota, qtVolumes,
    // Volume (m3), Peso (kg) of the orders with a volume not cancelled.
    TPacoteDados ListarSaidas() const;
    // cdSaida, dtSaida, qtVolumes, qtConferidos of the client's orders.
    TPacoteDados ListarSaidasConferencia(int pCodigoCliente) const;
    // cdCliente, nmCliente, qtSaidas, qtVolumes, DtSaida (to the minute) and
    // DtEntrega (now, to be changed per client).
    TPacoteDados ListarClientesRegistroEntrega() const;

    // One scanned volume into the conference / the loading. The check that
    // the volume belongs to the load is the caller's.
    void ConferirVolume(qint64 pCodigoVolume, THistorico &pHistorico);
    void CarregarVolume(qint64 pCodigoVolume, THistorico &pHistorico);
    // Refuses while a volume of the load (not cancelled) is not conferred.
    void ValidarConferencia() const;
    // Closes the conference (3) or the loading (5: the orders' volumes
    // loaded, the load weighed).
    void RegistrarConferencia(int pCodigoStatus, THistorico &pHistorico);
    // The truck leaves: volumes in transit, stock leaves the expedition.
    void RegistrarSaida(THistorico &pHistorico);
    // pClientes: the rows of ListarClientesRegistroEntrega with each client's
    // delivery moment in DtEntrega. A load already delivered is refused.
    void RegistrarEntrega(const TPacoteDados &pClientes, THistorico &pHistorico);
    void CancelarConferencia(THistorico &pHistorico);
    void CancelarCarregamento(THistorico &pHistorico);

private:
    void Validar(int pCodigoRota, int pCodigoMotorista, int pCodigoCaminhao);
    void SalvarTipos(const TPacoteDados &pTipos);
    void SalvarSetores(const TPacoteDados &pSetores);
    void SalvarClientes(const TPacoteDados &pClientes);
    void SalvarSaidas(const TPacoteDados &pSaidas);
    void AlterarStatus(int pCodigoStatus, THistorico &pHistorico);
    // Reads the status with the load's row held until the transaction ends:
    // two workstations closing the same step take turns, and the second one
    // finds the status the first one left.
    void BloquearStatus();
    // Applies the volume transition of the status (8 loaded, 9 in transit)
    // to every order of the load.
    void MoverSaidas(int pCodigoStatusVolume, THistorico &pHistorico);
    void LimparConferencia();
    void RegistrarVolumePeso();
    // Conference and loading scans differ only in their texts.
    struct TLeitura;
    void LerVolume(qint64 pCodigoVolume, const TLeitura &leitura, THistorico &pHistorico);
    // Raises the operation's text formatted with the code and the cause,
    // prefixed, keeping the cause's kind.
    [[noreturn]] void Falhar(const QString &pFormato, const Erro &pCausa) const;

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
