#pragma once

#include "uDmSaidaVolumeStatus.h"
#include "uEntidade.h"
#include "uPacoteDados.h"
#include "uTCaixa.h"
#include "uTCaixaTipo.h"
#include "uTSaida.h"

class THistorico;

// Volume statuses (tbSaidaVolumeStatus). A volume is open while 1, 2 or 3;
// 101 and 102 are recorded in its history only.
class TSaidaVolumeStatus : public TClasseCodigoDe<TdmSaidaVolumeStatus>
{
public:
    using TClasseCodigoDe::TClasseCodigoDe;
    QString NomeClasse() const override { return QStringLiteral("TSaidaVolumeStatus"); }

    static constexpr int Processado = 1;
    static constexpr int Impresso = 2;
    static constexpr int EmSeparacao = 3;
    static constexpr int Separado = 4;
    static constexpr int EmConferencia = 5;
    static constexpr int Conferido = 6;
    static constexpr int EmExpedicao = 7;
    static constexpr int Carregado = 8;
    static constexpr int EmTransito = 9;
    static constexpr int Entregue = 10;
    static constexpr int Cancelado = 11;
    static constexpr int EmReconferencia = 101;
    static constexpr int Reconferido = 102;

    // Raises "Código do Status do Volume inválido!" for an unknown code.
    static std::unique_ptr<TSaidaVolumeStatus> PegarStatus(int pCodigo);
};

// One physical package of an outbound order.
class TSaidaVolume : public TPadrao
{
public:
    explicit TSaidaVolume(qint64 codigo = 0) : FCodigo(codigo) {}

    QString NomeClasse() const override { return QStringLiteral("TSaidaVolume"); }

    qint64 Codigo() const { return FCodigo; }
    int Numero() const { return FNumero; }

    int CodigoStatus() const { return FStatus.codigo(); }
    TSaidaVolumeStatus *Status() { return FStatus.objeto(); }
    void SetStatus(std::unique_ptr<TSaidaVolumeStatus> status) { FStatus.definir(std::move(status)); }
    qint64 CodigoSaida() const { return FSaida.codigo(); }
    TSaida *Saida() { return FSaida.objeto(); }
    void SetSaida(std::unique_ptr<TSaida> saida) { FSaida.definir(std::move(saida)); }
    // -1 when the volume has no box type; 0 is the closed package.
    int CodigoTipoCaixa() const { return FTipoCaixa.codigo(); }
    TCaixaTipo *TipoCaixa() { return FTipoCaixa.objeto(); }
    void SetTipoCaixa(std::unique_ptr<TCaixaTipo> tipo) { FTipoCaixa.definir(std::move(tipo)); }
    // 0 when no box is linked.
    qint64 CodigoCaixa() const { return FCaixa.codigo(); }
    TCaixa *Caixa() { return FCaixa.objeto(); }
    void SetCaixa(std::unique_ptr<TCaixa> caixa) { FCaixa.definir(std::move(caixa)); }
    // The volume travels in its manufacturer's closed package (box type 0).
    bool CaixaFechada() const { return FTipoCaixa.codigo() == 0; }

    // Takes a volume code or a label code (order code "." volume number).
    static std::unique_ptr<TSaidaVolume> PegarVolume(QString pCodigo);

    // Sets the status with its volume history row and its audit history
    // entry (function 30), and derives the order's status again, all in one
    // transaction (the caller's when one is open). Codes above 100 change
    // nothing but the audit history, with the caller's observation.
    void AlterarStatus(int pCodigoStatus, THistorico &pHistorico);
    // A closed volume becomes separated; a cross-docking volume's conference
    // rows become its lots and reservations.
    void RegistrarSeparado(THistorico &pHistorico);
    void RegistrarConferidoZurazEdidivu(THistorico &pHistorico);
    // With pValidarIntegracao the order must not be handed to the ERP yet, and
    // it is handed over again once the cancellation is committed.
    void RegistrarCancelamento(THistorico &pHistorico, bool pValidarIntegracao);
    // Links the box (the volume takes it over). The box's status and the
    // volume's are read and changed inside the same transaction, under row
    // locks: a volume that is no longer open (status above 3) or no longer
    // exists is refused.
    void VincularCaixa(std::unique_ptr<TCaixa> pCaixa);
    void LimparConferencia();
    void ExcluirReservas();
    // The refusals and the stock steps of RegistrarEmExpedicao.
    void ValidarEmExpedicao();
    void MovimentarItensExpedicao(const THistorico &pHistorico);

    TPacoteDados ListarConferenciaProdutos() const;
    // Whether any product of the volume's conference has units conferred.
    bool TemItensConferidos() const;
    TPacoteDados ListarItens() const;
    TPacoteDados ListarLacres() const;
    TPacoteDados ListarHistorico() const;

    // Operations of the shared entity library that no window of this program
    // calls.

    // A new volume of the order: status 1, the next code and the order's
    // next number.
    static std::unique_ptr<TSaidaVolume> CriarVolume(qint64 pCodigoSaida, int pTipoCaixa);
    // Conference rows rebuilt from the lot rows, nothing conferred yet; a
    // volume conferred before (status 6 on) is checked against what it serves.
    void IniciarNovaConferencia();
    void ConferirItem(int pCodigoLote, int pQuantidade);
    // pLotes: cdLote and qtSolicitada per row (cdEstoqueTipo and cdEndereco
    // when present; cross docking without address otherwise). The conferred
    // quantity fills the lots in the packet's order.
    void AjustarLotes(qint64 pCodigoProduto, int pQtdProduto, int pQtdConferida, const TPacoteDados &pLotes);
    // Adds to the volume's row of the product (or lot), or creates it.
    void InserirProduto(qint64 pCodigoProduto, int pQtdSolicitada, int pQtdAtendida, int pQtdEmbalagem);
    void InserirLote(int pCodigoLote, int pCodigoEstoqueTipo, int pCodigoEndereco, int pQtdSolicitada,
                     int pQtdAtendida);
    void RegistrarProcessado(THistorico &pHistorico);
    void RegistrarImpresso(THistorico &pHistorico);
    void RegistrarEmSeparacao(THistorico &pHistorico);
    void RegistrarEmConferencia(THistorico &pHistorico);
    // The conference rows become the volume's lots and reservations; status 6.
    void RegistrarConferido(THistorico &pHistorico);
    // A conferred volume (6) goes into the expedition (7): each lot it serves
    // moves from its stock area into the expedition stock and its
    // reservations follow. Retried on a conflict when it owns its
    // transaction (TTentativaExpedicao); the ERP is told after the commit.
    void RegistrarEmExpedicao(THistorico &pHistorico);
    void RegistrarCarregamento(THistorico &pHistorico);
    void RegistrarEntrega(THistorico &pHistorico);
    // The truck left: a linked box goes with the volume, the reservations
    // end (the units left the expedition), status 9.
    void RegistrarEmTransito(THistorico &pHistorico);
    // A loaded volume (8) whose load is deleted goes back to the expedition
    // (7); its units never left it.
    void CancelarCarregamento(THistorico &pHistorico);
    // Statuses 101 and 102 live in the volume's status history only.
    void RegistrarEmReconferencia(THistorico &pHistorico);
    void RegistrarReconferido(THistorico &pHistorico);
    // A volume in conference (5) goes back to separated (4) and releases its box.
    void CancelarConferencia(THistorico &pHistorico);
    // Forgets the re-conference (101) of the volume's status history.
    void CancelarReconferencia();
    // Back to in separation (3).
    void CancelarSeparacao(THistorico &pHistorico);
    // Replaces the volume's seals by those of the packet (nrLacre, Erro). A
    // seal in use by another volume gets Erro = 1 and nothing is stored.
    void VincularLacres(TPacoteDados &pLacres);
    // No volume conferred, in the expedition, loaded or in transit has it.
    static bool ValidarLacre(const QString &pNumeroLacre);
    TPacoteDados ListarConferenciaLotes() const;
    // Every product when pCdProduto is 0; by expiry date.
    static TPacoteDados GetVolumeLotes(qint64 pCdVolume, qint64 pCdProduto);
    static TPacoteDados GetVolumeStatus(qint64 pCdVolume);
    TPacoteDados ListarItensImpressao() const;

    // Reports and indicators
    //
    // Periods are whole days, both included; a day not given is refused
    // ("Data Inicial inválida!", "Data Final inválida!") and so is a reversed
    // range ("Datas inválidas!\rA Data Inicial não pode ser maior que a Data
    // Final"). The columns of each listing are those of its statement in
    // TdmSaidaVolume.

    // The columns a caller may restrict the separation indicators to; an
    // unset one does not restrict them. Every value is bound.
    struct TFiltroSeparacao
    {
        std::optional<int> cdCliente;
        // The client's whole name, case ignored.
        std::optional<QString> nmCliente;
        // 0 for the clients without a route.
        std::optional<int> cdRota;
        // The volume holds a product whose picking address is in the sector.
        std::optional<int> cdEnderecoSetor;
        std::optional<int> cdCaixaTipo;
        std::optional<int> cdSaidaTipo;
    };

    // Every volume of the orders of the day. pSaida, pRota and pSetor 0 for
    // all; pTipoCaixa below 0 for all (0 is the closed package).
    static TPacoteDados RelatorioStatus(const QDate &pData, qint64 pSaida, int pRota, int pSetor, int pTipoCaixa);
    // Each product of the volume with the lots that serve it.
    TPacoteDados RelatorioQuebraLote() const;
    // Volumes moved into the expedition in the period, by user (0 for all).
    static TPacoteDados RelatorioAnaliseUsuario(int pCdUsuario, const QDate &pDataInicial, const QDate &pDataFinal);
    // Separation per user and day, of all volumes and of closed packages.
    static TPacoteDados IndicadorSeparacao(const QDate &pDataInicial, const QDate &pDataFinal, int pCdUsuario,
                                           const TFiltroSeparacao &Filtro);
    static TPacoteDados IndSeparacaoCxFechada(const QDate &pDataInicial, const QDate &pDataFinal, int pCdUsuario,
                                              const TFiltroSeparacao &Filtro);
    // One row per separated volume.
    static TPacoteDados IndAnaliticoSep(const QDate &pDataInicial, const QDate &pDataFinal, int pCdUsuario,
                                        const TFiltroSeparacao &Filtro);
    // Separation per user over the whole period.
    static TPacoteDados IndSeparacaoSintetico(const QDate &pDataInicial, const QDate &pDataFinal, int pCdUsuario,
                                              const TFiltroSeparacao &Filtro);
    static TPacoteDados IndSepCxFechSintetico(const QDate &pDataInicial, const QDate &pDataFinal, int pCdUsuario,
                                              const TFiltroSeparacao &Filtro);
    // Per route, the day's volumes against those conferred.
    static TPacoteDados IndicadorRota(const QDate &pDataInicial);

    // Lot reservation, initialisation of the separation, collector
    // separation and divergence printing.

    // Units of a product that the free stock could not hold.
    struct TFaltaReserva
    {
        qint64 cdProduto = 0;
        int qtFaltante = 0;
        friend bool operator==(const TFaltaReserva &, const TFaltaReserva &) = default;
    };
    // Reserves the volume's products afresh, in one transaction: its lot rows
    // and reservations are replaced by lots chosen earliest expiry first over
    // the free stock (stock less reservations) at the addresses of the types
    // saiTipoSeparacao selects (1 picking, 2 picking and pallet ...; 0 none)
    // and, when saiBuscarAreaEspera is "1", in the waiting area; each product
    // row then attends what was reserved. Returns, by product code, the
    // units no free stock could hold: nothing is reserved for them.
    QList<TFaltaReserva> ReservarLotes();
    // The volume's reservations replaced by one per lot row, holding what the
    // row requests.
    void InserirReservas();
    // Starts the separation (status 3) of a printed volume, or of a processed
    // one that a collector separates, reserving its lots first when asked;
    // returns what could not be reserved. Refuses a volume not yet printed
    // or already started, shipped, finished or cancelled.
    QList<TFaltaReserva> RegistrarInicializado(THistorico &pHistorico, bool pReservarLote, bool SeparacaoColetor);
    // What the collector did not separate goes to a new volume of the order
    // (status 1, to be reserved and separated again); the volume keeps the
    // separated units, its lots earliest expiry first, and their
    // reservations. Returns the new volume's code; refuses a volume in which
    // no product was separated.
    QString CriarVolumeExtraColetor(THistorico &pHistorico);
    // Whether the user recorded a conference status (5, 6, 101, 102) of the volume.
    bool ValidarUsuarioConferencia(int pCodigoUsuario) const;
    TPacoteDados ListarEstoquePendenciaConferencia() const;
    // The collector's work list of the volume; with pInicio it is built first
    // when the volume has none yet.
    static TPacoteDados GetSeparacaoVolumePrd(qint64 pCdVolume, bool pInicio);
    // pQtde units of the product separated by the user; pConferencia: the
    // separation is also its conference (attended becomes the whole packages
    // separated, and a shortfall is recorded).
    void SalvaItemSeparacao(qint64 PCdProduto, int pQtde, int pCdUsuario, bool pConferencia);
    // vClientDataSet: cdProduto, cdLote, cdEndereco, qtLote per row, and
    // optionally Excluir (1: the product's lot rows and reservations in the
    // volume are deleted before the row; without the column, a product's
    // first row does it). Each row adds an address-stock reservation by the
    // user and a lot row.
    void SalvaAjusteLoteColetor(const TPacoteDados &vClientDataSet, int pCdUsuario);
    static TPacoteDados ImpressaoDivergencia(const QDate &DataInicial, const QDate &DataFinal);
    static TPacoteDados GetDadosImpressaoDivergencia(qint64 pCdVolume);
    static TPacoteDados ImpressaoDivergenciaProdutos(qint64 pCdVolume);
    static TPacoteDados ImpressaoDivergenciaEstoque(qint64 pCdProduto);
    static void ImpressaoDivergenciaAtualizaStatus(qint64 vCdCaixa, qint64 vCdVolume);

private:
    // Locks the volume's order row first, so that every workstation takes
    // the order before the volume and its stock rows.
    void BloquearSaida() const;
    // The conference rows become the lots and reservations, with the status.
    void FecharConferencia(int pCodigoStatus, THistorico &pHistorico);
    // The volume's status history row for the status and the history's user.
    void GravarHistoricoStatus(int pCodigoStatus, const THistorico &pHistorico);
    void RegistrarReconferencia(int pCodigoStatus, THistorico &pHistorico);
    void RecarregarStatus();
    void AtualizarQuantidadesAtendidas();
    void LimparLotes();
    void FinalizarConferencia();
    void InserirReservasConferidas();
    void DesvincularCaixa();
    void DesvincularCarga();
    void CancelarItens(int pCodigoUsuario);
    void LimparLacres();
    // Runs one statement of the family on this volume.
    int executar(TComando comando) const;

    qint64 FCodigo = 0;
    int FNumero = 0;
    TRelacao<TSaidaVolumeStatus> FStatus{&TSaidaVolumeStatus::PegarStatus, ValidadeCodigo::MaiorQueZero};
    TRelacao<TSaida, qint64> FSaida{&TSaida::PegarSaida, ValidadeCodigo::MaiorQueZero};
    TRelacao<TCaixaTipo> FTipoCaixa{&TCaixaTipo::PegarTipoCaixa, ValidadeCodigo::ZeroOuMaior, -1};
    TRelacao<TCaixa, qint64> FCaixa{&TCaixa::PegarCaixa, ValidadeCodigo::MaiorQueZero};
};
