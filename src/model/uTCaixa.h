#pragma once

#include "uDmCaixaMotivoRetirada.h"
#include "uDmCaixaStatus.h"
#include "uEntidade.h"
#include "uPacoteDados.h"
#include "uTCaixaTipo.h"

#include <QDate>
#include <optional>

class THistorico;

// Box statuses: 1 available, 2 occupied by a volume, 3 in a shop,
// 4 withdrawn (with a reason), 5 in transit.
class TCaixaStatus : public TClasseCodigoDe<TdmCaixaStatus>
{
public:
    using TClasseCodigoDe::TClasseCodigoDe;
    QString NomeClasse() const override { return QStringLiteral("TCaixaStatus"); }

    static constexpr int Disponivel = 1;
    static constexpr int Ocupada = 2;
    static constexpr int EmLoja = 3;
    static constexpr int Retirada = 4;
    static constexpr int EmTransito = 5;

    static TPacoteDados ListarStatus() { return Listar(); }
};

// Why a box was taken out of service.
class TCaixaMotivoRetirada : public TClasseCodigoDe<TdmCaixaMotivoRetirada>
{
public:
    using TClasseCodigoDe::TClasseCodigoDe;
    QString NomeClasse() const override { return QStringLiteral("TCaixaMotivoRetirada"); }

    // Filters as text; empty ones match everything.
    static TPacoteDados Pesquisar(QString pCodigo, QString pNome);
    // Code 0 inserts with the highest code + 1; the name must be given and
    // used by no other reason.
    void Salvar(THistorico &pHistorico);
    static void Excluir(int pCodigo, THistorico &pHistorico);
};

// A returnable box of a tracked box type, registered under its own code.
class TCaixa : public TPadrao
{
public:
    TCaixa() = default;
    explicit TCaixa(qint64 codigo) : FCodigo(codigo) {}

    QString NomeClasse() const override { return QStringLiteral("TCaixa"); }

    qint64 Codigo() const { return FCodigo; }
    void SetCodigo(qint64 codigo) { FCodigo = codigo; }
    // -1 when the box has no type.
    int CodigoTipo() const { return FTipo.codigo(); }
    TCaixaTipo *Tipo() { return FTipo.objeto(); }
    void SetTipo(std::unique_ptr<TCaixaTipo> tipo) { FTipo.definir(std::move(tipo)); }
    const TCaixaStatus &Status() const { return FStatus; }
    void SetStatus(TCaixaStatus status) { FStatus = std::move(status); }
    // Null unless the box is withdrawn.
    const TCaixaMotivoRetirada *MotivoRetirada() const { return FMotivoRetirada ? &*FMotivoRetirada : nullptr; }
    void SetMotivoRetirada(std::optional<TCaixaMotivoRetirada> motivo) { FMotivoRetirada = std::move(motivo); }

    static std::unique_ptr<TCaixa> PegarCaixa(qint64 pCodigo);
    // The same load without the not-found error: null when there is no box.
    static std::unique_ptr<TCaixa> GetCaixa(qint64 pCodigo);
    // Back to available, without a withdrawal reason; joins an open transaction.
    static void RegistrarRetorno(qint64 pCodigoCaixa);
    // Registers a box; a box already registered gets the type again, status 1
    // and no reason.
    static void InserirCaixa(int pCodigoTipo, qint64 pCodigoCaixa);
    static void ExcluirCaixa(qint64 pCodigoCaixa);
    static void RetirarCaixa(int pCodigoMotivo, qint64 pCodigoCaixa);
    static void RegistrarEmLoja(qint64 pCodigoCaixa);
    // Boxes with codes in the range, with their type, status and reason names.
    static TPacoteDados Pesquisar(qint64 pCodigoInicial, qint64 pCodigoFinal);

    // Reports. The period is of the order date of the volume the box
    // travelled in, whole days, both included; a null date leaves that side
    // open, a reversed range is refused ("Datas inválidas!\rA Data Inicial
    // não pode ser maior que a Data Final"). pStatus (the box's), pCliente and
    // pRota 0 for all. The columns are those of the statements of TdmCaixa.

    // Each box with its latest trip's order, client and route.
    static TPacoteDados RelatorioStatus(const QDate &pDataInicial, const QDate &pDataFinal, int pStatus, int pCliente,
                                        int pRota);
    // Every trip of each box, with the moments it left and was delivered.
    static TPacoteDados RelRastreamentoStatus(const QDate &pDataInicial, const QDate &pDataFinal, int pStatus,
                                              int pCliente, int pRota);
    // The boxes per route and client of their latest trip, counted per status.
    static TPacoteDados RelCaixaSitRotaCli(const QDate &pDataInicial, const QDate &pDataFinal, int pStatus,
                                           int pCliente, int pRota);

private:
    static std::unique_ptr<TCaixa> Carregar(qint64 pCodigo);

    qint64 FCodigo = 0;
    TRelacao<TCaixaTipo> FTipo{&TCaixaTipo::PegarTipoCaixa, ValidadeCodigo::ZeroOuMaior, -1};
    TCaixaStatus FStatus;
    std::optional<TCaixaMotivoRetirada> FMotivoRetirada;
};
