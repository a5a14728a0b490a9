#pragma once

#include "uDmSaidaStatus.h"
#include "uDmSaidaTipo.h"
#include "uEntidade.h"
#include "uErro.h"
#include "uPacoteDados.h"
#include "uTCarga.h"
#include "uTCliente.h"

#include <QDate>
#include <QDateTime>

#include <optional>

class TDeclaracao;
class THistorico;

// Order types: 1 ordinary, 2 cross docking.
class TSaidaTipo : public TClasseCodigoDe<TdmSaidaTipo>
{
public:
    using TClasseCodigoDe::TClasseCodigoDe;
    QString NomeClasse() const override { return QStringLiteral("TSaidaTipo"); }

    static constexpr int Normal = 1;
    static constexpr int ZurazEdidivu = 2;

    static TPacoteDados ListarTipos() { return Listar(); }
};

// Order statuses 1 to 6; 5 is finished and 6 cancelled; 4, 5 and 6 count as
// already handed to the ERP.
class TSaidaStatus : public TClasseCodigoDe<TdmSaidaStatus>
{
public:
    using TClasseCodigoDe::TClasseCodigoDe;
    QString NomeClasse() const override { return QStringLiteral("TSaidaStatus"); }

    static constexpr int Processada = 1;
    static constexpr int Impressa = 2;
    static constexpr int EmSeparacao = 3;
    static constexpr int EmExpedicao = 4;
    static constexpr int Finalizada = 5;
    static constexpr int Cancelada = 6;
};

// What an order's volumes say about the order.
struct TResumoVolumes
{
    int statusMinimo = 0; // 0 when the order has no volume
    int statusMaximo = 0;
    bool emReconferencia = false; // some volume in status 101 or 102
};

// The order status that its volumes give it. Where the rule has no answer (an
// order type other than 1 or 2 whose lowest volume is processed, a volume
// status outside the known codes) the order keeps statusAtual.
int DerivarStatusSaida(const TResumoVolumes &volumes, int tipoSaida, int statusAtual);

// The ERP hand-over failed after the change it reports had been stored: the
// change stays, only the hand-over is missing.
class ErroIntegracaoERP : public Erro
{
public:
    using Erro::Erro;
};

// An outbound order: one client's request for goods, served by volumes. Its
// status is never set by hand; it follows the statuses of its volumes.
class TSaida : public TPadrao
{
public:
    explicit TSaida(qint64 codigo = 0) : FCodigo(codigo) {}

    QString NomeClasse() const override { return QStringLiteral("TSaida"); }

    qint64 Codigo() const { return FCodigo; }
    const QDateTime &Data() const { return FData; }
    const QString &Documento() const { return FDocumento; }
    const TSaidaTipo &Tipo() const { return FTipo; }
    const TSaidaStatus &Status() const { return FStatus; }
    // Negative when client data is hidden (system parameter
    // saiExibirDadosCliente = "0"); Cliente then holds the stand-in client
    // that TCliente::PegarCliente gives for it, never a missing object.
    int CodigoCliente() const { return FCliente.codigo(); }
    TCliente *Cliente();
    void SetCliente(std::unique_ptr<TCliente> cliente) { FCliente.definir(std::move(cliente)); }
    // 0 when the order is in no load.
    int CodigoCarga() const { return FCarga.codigo(); }
    TCarga *Carga() { return FCarga.objeto(); }
    void SetCarga(std::unique_ptr<TCarga> carga) { FCarga.definir(std::move(carga)); }

    static std::unique_ptr<TSaida> PegarSaida(qint64 pCodigo);

    // Locks the order's row until the open transaction ends; a transaction
    // that already holds it sends nothing.
    static void BloquearSaida(qint64 pCodigo);
    // Derives the status from the volumes and stores it, inside the caller's
    // transaction when there is one, so that it is written together with the
    // volume change that caused it.
    void AtualizarStatus();
    // Refreshes the status, then answers whether it is 4, 5 or 6.
    bool Integrada();
    // Hands the order to the ERP: the database's procedure
    // spIntegrarSaidaComERP. Call it after the change it reports is committed.
    static void IntegrarComERP(qint64 pCodigo);
    // Cancels every volume not yet loaded, in transit, delivered or cancelled,
    // in one transaction, then hands the order to the ERP once.
    void Cancelar(THistorico &pHistorico);
    // Deletes an order that has no volumes; the check and the delete run in
    // one transaction.
    static void Excluir(qint64 pCodigo, THistorico &pHistorico);

    // cdProduto, nmProduto, cdEndereco, nmEndereco, endMascaraPicking, Volume,
    // Peso (kg), qtSolicitada, qtAtendida, qtEmbalagem.
    TPacoteDados ListarItens() const;
    // cdProduto, nmProduto, qtSolicitada, qtEmbalagem, qtAtendida (conferred
    // so far plus what closed volumes served).
    TPacoteDados ListarItensZurazEdidivu() const;
    // cdVolume, nrVolume, cdCaixaTipo, nmCaixaTipo, cdCaixa, cdVolumeStatus,
    // nmVolumeStatus, qtItens, qtSolicitada, qtAtendida, Peso (kg).
    TPacoteDados ListarVolumes() const;
    static TPacoteDados ListarVolumes(qint64 pCodigo);
    // cdCliente, nmCliente, cdSaida, dtSaida, qtSolicitada, qtAtendida of the
    // open cross-docking orders that request the product.
    static TPacoteDados RelatorioAtendimentoZurazEdidivu(qint64 pCodProduto);

    // Operations of the shared entity library that no window of this program
    // calls.

    // Orders matching the filters (texts; empty ones match everything; dates
    // as "dd/mm/yyyy"), with their volume counts, m3 and kg, and the same
    // totals per client.
    static TPacoteDados Pesquisar(QString pCodigo, QString pDataInicial, QString pDataFinal, QString pDocumento,
                                  QString pCaixa, QString pLacre, QString pRotaInicial, QString pRotaFinal,
                                  QString pTipo, QString pSetor, QString pStatus, QString pCliente);
    // Conference progress of a day's orders, by route, by client of a route
    // and by order of a client: orders, volumes, conferred volumes, units
    // requested and conferred. pSetor is a pattern of the picking sector.
    static TPacoteDados AcompanharConferencia(const QString &pDataSaida, QString pSetor);
    static TPacoteDados AcompanharConferenciaRota(const QString &pDataSaida, QString pSetor, int pCodigoRota);
    static TPacoteDados AcompanharConferenciaCliente(const QString &pDataSaida, QString pSetor, int pCodigoCliente);
    // The order's volumes per picking sector, with units requested and conferred.
    static TPacoteDados AcompanharConferenciaSaida(qint64 pCodigoSaida);
    void AtualizarDataProcessamento();
    // Processed (status 1) volumes of the order in returnable boxes.
    static TPacoteDados EtqSeparacaoFracionada(qint64 vCdSaida);
    // Whether the volume holds products picked in the sector.
    static bool EtqFracionadaPorSetor(qint64 pCdVolume, int pEnderecoSetor);
    // Removes the order's reservations and all its volumes.
    void ExcluirVolumes();
    // Deletes the order while it is still processed (status 1).
    static void ExcluirRessuprimento(qint64 vCdSaida);
    // Refuses while cross-docking orders have volumes in separation.
    static void VerificarPendenciasZurazEdidivu();
    // The order's volume counts: not cancelled, conferred, in the expedition.
    TPacoteDados ListarVolumesEmExpedicao() const;
    // The order's volumes in the expedition or loaded, with Conferido = 1
    // when a load already conferred them.
    TPacoteDados ListarVolumesConferenciaCarga() const;
    // A client's orders, newest first.
    static TPacoteDados ListarSaidasCliente(int pCodCliente);
    static TPacoteDados ListarSaidasVolumesCliente(qint64 pSaida);
    // A volume's lots with stock area and address.
    static TPacoteDados ListarSaidasProdutoCliente(qint64 pCdVolume);
    // The volume transitions applied to the order's volumes, in one
    // transaction: processing to the processed ones, loading and delivery to
    // every volume not cancelled.
    void RegistrarProcessamento(THistorico &pHistorico);
    // Every volume not cancelled into the expedition, retried as a whole on
    // a conflict when it owns its transaction; the ERP is told once after.
    void RegistrarEmExpedicao(THistorico &pHistorico);
    void RegistrarCarregamento(THistorico &pHistorico);
    void RegistrarEntrega(THistorico &pHistorico);
    // Every volume not cancelled goes into transit and, in the same
    // transaction, each lot they serve leaves the expedition stock with one
    // exit movement ("Expedição" to "Saída n.: " + the order code).
    void RegistrarEmTransito(THistorico &pHistorico);

    // Listings and management reports
    //
    // Periods are whole days, both included; a reversed range is refused
    // ("Datas inválidas!\rA Data Inicial não pode ser maior que a Data
    // Final"). Every filter is a bound value; callers no longer pass
    // condition text. The columns of each listing are those of its statement
    // in TdmSaida.

    // The orders a caller may restrict the processing listings to; an unset
    // member does not restrict them.
    struct TFiltroSaidas
    {
        std::optional<int> cdSaidaTipo;
        std::optional<qint64> cdSaida;
        // The whole document number.
        std::optional<QString> nrDocumento;
        // Order dates; a null one leaves that side open (EtiquetaSeparacao
        // requires both).
        QDate dataInicial;
        QDate dataFinal;
        // Routes of the clients; 0 stands for the clients without a route.
        std::optional<int> cdRotaInicial;
        std::optional<int> cdRotaFinal;
        // The order requests a product whose picking address is in the sector.
        std::optional<int> cdEnderecoSetor;
        std::optional<int> cdSaidaStatus;
        std::optional<int> cdCliente;
        // The order has a volume, not cancelled, of the box type (0 the
        // closed package).
        std::optional<int> cdCaixaTipo;
    };
    // Orders not cancelled that are ready for volume processing: without
    // volumes; with Reprocessar also those whose volumes are all still
    // processed (status 1); with Imprimir instead those with processed
    // volumes whose labels wait to be printed. ApenasPedidosNaoProcessados
    // leaves out the orders processed before (DataHoraProcessamento).
    static TPacoteDados ListarSaidasProcessar(const TFiltroSaidas &pFiltro, bool Reprocessar, bool Imprimir,
                                              bool ApenasPedidosNaoProcessados);
    // Separation-label data, one row per volume and lot of the orders of the
    // period (both days required: "Data Inicial inválida!", "Data Final
    // inválida!"): volumes processed (status 1), with Imprimir false also
    // those whose labels were printed (status 2), for a reprint.
    static TPacoteDados EtiquetaSeparacao(const TFiltroSaidas &pFiltro, bool Imprimir);
    // Separation efficiency per user: units separated against units served,
    // of the product lines separated in the period.
    static TPacoteDados RelatorioEficienciaSeparacao(const QDate &pDataInicial, const QDate &pDataFinal);
    // Units not served per product, of the separated volumes of the orders
    // of the period.
    static TPacoteDados RelatorioFaltas(const QDate &pDataInicial, const QDate &pDataFinal);
    // Per order day: orders, clients, volumes, items, units requested and
    // served, and the service percentage.
    static TPacoteDados RelatorioProdutividadeGeral(const QDate &pDataInicial, const QDate &pDataFinal);
    // Per day of separation and user: volumes, items and units separated.
    static TPacoteDados RelatorioProdutividadeSeparacao(const QDate &pDataInicial, const QDate &pDataFinal);
    // The product lines one user (0 for all) separated in the period.
    static TPacoteDados RelatorioProdutividadeIndividual(int pCdUsuario, const QDate &pDataInicial,
                                                         const QDate &pDataFinal);
    // Volumes re-conferred in the period, with their conference errors.
    static TPacoteDados RelatorioReconferencia(const QDate &pDataInicial, const QDate &pDataFinal);
    // The orders of the period that request the product, with what served it.
    static TPacoteDados RelatorioSaidaPorProduto(qint64 pCdProduto, const QDate &pDataInicial, const QDate &pDataFinal);
    // Per order day, the finished orders (status 5), what their volumes hold.
    static TPacoteDados ProducaoDiaria(const QDate &pDataInicial, const QDate &pDataFinal);
    // The same per day and product.
    static TPacoteDados ProdDiaItem(const QDate &pDataInicial, const QDate &pDataFinal);
    // Per order day, the cancelled orders (status 6), left out of production.
    static TPacoteDados ProducaoDiariaExcl(const QDate &pDataInicial, const QDate &pDataFinal);
    // The stock movements that took the order's units away ("Saída n.: " and
    // the order code as their destination).
    static TPacoteDados SaidaMovimentacao(qint64 pCdSaida);
    // The volumes, not cancelled, that the lot serves.
    static TPacoteDados SaidasLote(int pCdLote);
    // Per client, the orders of the period: volumes, units and service.
    static TPacoteDados RelAnalisePorCliente(const QDate &pDataInicial, const QDate &pDataFinal);
    // Products without a picking address that orders of the period request.
    static TPacoteDados ProdutoSemPicking(const QDate &pDataInicial, const QDate &pDataFinal);
    // The year's dashboard: per month, 1 to 12 (a month without orders with
    // zeros), the orders not cancelled by the month of their date, with what
    // their volumes not cancelled hold. A year the database cannot hold as a
    // date is refused ("Ano inválido!", logged with the prefix and raised
    // plain).
    static TPacoteDados DhsSaidaAnual(int pAno);
    // How the order's requested products can be served from the free stock
    // now: in closed manufacturer's packages, and the rest as single units
    // in fractional boxes (system parameters saiBuscarAreaEspera: "1" also
    // takes the waiting area; saiDesconsiderarReposicao: "1" counts the
    // units that replenishments under way still have to collect as free).
    TPacoteDados ListarCaixaFechada() const;
    TPacoteDados ListarCaixaFracionada() const;

private:
    // The steps of Cancelar: the held status must allow it; the volumes, none
    // of them loaded yet; every volume that can be cancelled, in one
    // transaction (a failure is logged); the ERP told once.
    void VerificarCancelavel();
    TPacoteDados VolumesACancelar();
    void CancelarVolumes(const TPacoteDados &volumes, THistorico &pHistorico);
    void IntegrarCancelamentoComERP();
    // Applies the step to every listed volume whose status qualifies.
    template<class Passo>
    void MoverVolumes(bool (*qualifica)(int status), Passo passo);
    // A stock allocation statement run for this order with the parameters.
    TPacoteDados ListarAlocacao(const TDeclaracao &declaracao) const;
    qint64 FCodigo = 0;
    QDateTime FData;
    QString FDocumento;
    TSaidaTipo FTipo;
    TSaidaStatus FStatus;
    TRelacao<TCliente> FCliente{&TCliente::PegarCliente, ValidadeCodigo::Sempre};
    TRelacao<TCarga> FCarga{&TCarga::PegarCarga, ValidadeCodigo::MaiorQueZero};
};
