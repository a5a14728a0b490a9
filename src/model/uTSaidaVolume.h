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
    // Links the box (the volume takes it over). The box's status is read and
    // changed inside the same transaction.
    void VincularCaixa(std::unique_ptr<TCaixa> pCaixa);
    void LimparConferencia();
    void ExcluirReservas();

    TPacoteDados ListarConferenciaProdutos() const;
    TPacoteDados ListarItens() const;
    TPacoteDados ListarLacres() const;
    TPacoteDados ListarHistorico() const;

private:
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
