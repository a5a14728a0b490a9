#pragma once

#include "uPacoteDados.h"
#include "uTEstoqueTipo.h"
#include "uTPadrao.h"

#include <QDateTime>
#include <memory>

class TConexao;

// The kind of a stock movement: 1 entry, 2 internal, 3 exit.
class TMovimentacaoTipo
{
public:
    static constexpr int Entrada = 1;
    static constexpr int Interna = 2;
    static constexpr int Saida = 3;

    int Codigo() const { return FCodigo; }
    void SetCodigo(int codigo) { FCodigo = codigo; }
    const QString &Nome() const { return FNome; }
    void SetNome(const QString &nome) { FNome = nome; }

private:
    int FCodigo = 0;
    QString FNome;
};

// A stock movement: units of a lot taken from one stock area and put into
// another, recorded in tbMovimentacao with what is left at both ends. The
// caller fills it, saves it once and frees it.
class TMovimentacao : public TPadrao
{
public:
    TMovimentacao();
    ~TMovimentacao() override;
    QString NomeClasse() const override { return QStringLiteral("TMovimentacao"); }

    qint64 Codigo() const { return FCodigo; }
    void SetCodigo(qint64 codigo) { FCodigo = codigo; }
    // The segregation reason of a movement into or out of segregated stock.
    int CodigoMotivo() const { return FCodigoMotivo; }
    void SetCodigoMotivo(int codigo) { FCodigoMotivo = codigo; }
    int CodigoUsuario() const { return FCodigoUsuario; }
    void SetCodigoUsuario(int codigo) { FCodigoUsuario = codigo; }
    int CodigoLote() const { return FCodigoLote; }
    void SetCodigoLote(int codigo) { FCodigoLote = codigo; }
    // 0 when the side is no address.
    int CodigoEnderecoOrigem() const { return FCodigoEnderecoOrigem; }
    void SetCodigoEnderecoOrigem(int codigo) { FCodigoEnderecoOrigem = codigo; }
    int CodigoEnderecoDestino() const { return FCodigoEnderecoDestino; }
    void SetCodigoEnderecoDestino(int codigo) { FCodigoEnderecoDestino = codigo; }
    const QDateTime &DataHora() const { return FDataHora; }
    void SetDataHora(const QDateTime &momento) { FDataHora = momento; }
    // The two ends as the movement lists show them.
    const QString &Origem() const { return FOrigem; }
    void SetOrigem(const QString &origem) { FOrigem = origem; }
    const QString &Destino() const { return FDestino; }
    void SetDestino(const QString &destino) { FDestino = destino; }
    int QtdMovimentada() const { return FQtdMovimentada; }
    void SetQtdMovimentada(int quantidade) { FQtdMovimentada = quantidade; }
    // What the save left of the lot at each end.
    int QtdFinalOrigem() const { return FQtdFinalOrigem; }
    void SetQtdFinalOrigem(int quantidade) { FQtdFinalOrigem = quantidade; }
    int QtdFinalDestino() const { return FQtdFinalDestino; }
    void SetQtdFinalDestino(int quantidade) { FQtdFinalDestino = quantidade; }
    TMovimentacaoTipo *Tipo() const { return FTipo.get(); }
    bool FlagIntegracao() const { return FFlagIntegracao; }
    void SetFlagIntegracao(bool flag) { FFlagIntegracao = flag; }
    TEstoqueTipo *EstoqueOrigem() const { return FEstoqueOrigem.get(); }
    TEstoqueTipo *EstoqueDestino() const { return FEstoqueDestino.get(); }

    // Applies the stock change of the type to the two areas and records the
    // movement, all in one unit of work (the caller's when one is open). On
    // a failure nothing of it stays, nor anything the caller's unit wrote
    // before (it can only roll back), and the failure is raised prefixed as
    // "Erro ao salvar movimentação (Lote=%d, Tipo=%d): " + its text.
    void Salvar();

    // The reports take dates as typed (dd/mm/yyyy), both ends included; a
    // product or user 0 stands for all. Columns in TdmMovimentacao.
    static TPacoteDados HistoricoMovimentacao(qint64 pCdProduto, const QString &pDatainicio, const QString &pDataFinal);
    // The product's net movement after the day: finished receipts and
    // inventory adjustments less the units that left in orders.
    static int SaldoEstoqueNaData(qint64 pCdProduto, const QString &pDataEstoque);
    static TPacoteDados HistoricoMovimentacaoInterna(qint64 pCdProduto, int pCdUsuario, const QString &pDatainicio,
                                                     const QString &pDataFinal);
    // Dashboards of the internal movements; the days of the two moments count
    // whole.
    static TPacoteDados DshMovDiaria(const QDateTime &pDataIni, const QDateTime &pDataFin, int pCdUsuario);
    static TPacoteDados DshMovMensal(const QDateTime &pDataIni, const QDateTime &pDataFin, int pCdUsuario);
    // The pIndTop users with most units moved in the month, by name.
    static TPacoteDados DshMovMensalTop10(int pMesBase, int pAnoBase, int pIndTop);

private:
    void AplicarEstoque(TConexao &conexao) const;
    int QuantidadeFinalOrigem(TConexao &conexao) const;
    int QuantidadeFinalDestino(TConexao &conexao) const;

    qint64 FCodigo = 0;
    int FCodigoMotivo = 0;
    int FCodigoUsuario = 0;
    int FCodigoLote = 0;
    int FCodigoEnderecoOrigem = 0;
    int FCodigoEnderecoDestino = 0;
    QDateTime FDataHora;
    QString FOrigem;
    QString FDestino;
    int FQtdMovimentada = 0;
    int FQtdFinalOrigem = 0;
    int FQtdFinalDestino = 0;
    std::unique_ptr<TMovimentacaoTipo> FTipo;
    bool FFlagIntegracao = false;
    std::unique_ptr<TEstoqueTipo> FEstoqueOrigem;
    std::unique_ptr<TEstoqueTipo> FEstoqueDestino;
};
