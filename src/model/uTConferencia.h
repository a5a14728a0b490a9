#pragma once

#include "uTPadrao.h"

#include <QDateTime>
#include <QList>
#include <QString>

class TConexao;
class TPacoteDados;
class THistorico;
class TSaidaVolume;

// A lot of a product as the conference sees it: the units still free in the
// cross-docking stock (negative when more is held than stocked).
struct TLoteLivre
{
    int cdLote = 0;
    QDateTime dtVencimento; // invalid when the lot has no expiry date
    int qtLivre = 0;
};

// Units of one lot allotted to a volume.
struct TParcelaLote
{
    int cdLote = 0;
    int quantidade = 0;
    friend bool operator==(const TParcelaLote &, const TParcelaLote &) = default;
};

// The units the product has free: the sum over all its lots, a negative lot
// (held beyond its stock) lowering it.
int QuantidadeDisponivel(const QList<TLoteLivre> &lotes);

// Spreads the units over the lots, earliest expiry first (a lot without an
// expiry date first of all, as the original list sorted it; equal dates by
// lot code). Lots with nothing free get no share. Raises the "Quantidade
// inválida!" stock message when the product's free total (QuantidadeDisponivel)
// is below the units asked for.
QList<TParcelaLote> DistribuirPorVencimento(QList<TLoteLivre> lotes, int quantidade);

// The text that refuses more units than the stock has free, numbers with the
// thousands separated.
QString MensagemQuantidadeIndisponivel(int disponivel, int informada);

// The conference of cross-docking units into open volumes on one database
// session, inside the caller's transaction. It takes its row locks in the
// program's one order -- the order, then the volume, then the product's
// stock rows -- and checks what the operator saw only once it holds them,
// so two workstations conferring the same lot never allot more than it has.
class TConferenciaEstoque
{
public:
    explicit TConferenciaEstoque(TConexao &conexao) : m_conexao(conexao) {}

    // Locks the volume's order and the volume. Refuses, with the status it
    // has now, a volume that is no longer open (another workstation closed or
    // cancelled it); "Código do Volume não encontrado!" when it is gone.
    // Returns the volume's status (1, 2 or 3).
    int BloquearVolumeAberto(qint64 pCodigoVolume);
    // Locks the volume's order and the volume; returns its status, 0 when the
    // volume is gone.
    int BloquearVolume(qint64 pCodigoVolume);

    // Makes pQuantidade the volume's units of the product (0 or less takes the
    // product out of the volume's conference): refused above what the volume
    // requests or above the free cross-docking stock, which counts what this
    // volume held until now as free. The volume must have been locked with
    // BloquearVolumeAberto in the same transaction.
    void DefinirQuantidade(qint64 pCodigoVolume, qint64 pCodigoProduto, int pQuantidade);

private:
    QList<TLoteLivre> LotesLivres(qint64 pCodigoProduto);
    TPacoteDados Bloquear(qint64 pCodigoVolume);

    TConexao &m_conexao;
};

// The cross-docking operations of an outbound volume: conferring a product
// into it, and closing it at what it holds with an extra volume for the rest.
// Each runs as one transaction on the main session (joining the caller's when
// one is open) and raises its failures with their own text.
class TConferenciaVolume : public TPadrao
{
public:
    explicit TConferenciaVolume(TSaidaVolume &volume) : m_volume(volume) {}

    QString NomeClasse() const override { return QStringLiteral("TSaidaVolume"); }

    // pQtAtendida is the product's new total in the volume, spread over the
    // product's lots earliest expiry first; the first units move a volume in
    // status 1 to 3 (in separation).
    void ConferirItemZurazEdidivu(qint64 pCodigoProduto, int pQtAtendida, THistorico &pHistorico);
    // Splits off a new volume of the same order for the units the volume still
    // misses and trims the volume to what it holds; the new volume gets
    // pCodigoStatus in its history. Returns the new volume's code. A volume
    // that holds nothing is refused.
    QString CriarVolumeExtra(THistorico &pHistorico, int pCodigoStatus);
    // Closes the volume: extra volume in separation for the rest, the volume
    // separated (its conference rows become lots and reservations) and, unless
    // a separate conference step follows (pConferir), conferred.
    void CriarVolumeExtraZurazEdidivu(THistorico &pHistorico, bool pConferir);

private:
    TSaidaVolume &m_volume;
};

// Refusals of the conference, shared by the operations and their window.
namespace MensagensConferencia {
inline const QString QuantidadeAcimaDaSolicitada =
    QStringLiteral("Quantidade inválida!\rA quantidade atendida não pode ser maior do que a quantidade solicitada.");
inline const QString VolumeVazio = QStringLiteral("Operação inválida! Não é permitida a criação de volumes vazios.");
inline const QString VolumeNaoEncontrado = QStringLiteral("Código do Volume não encontrado!");
// A volume another workstation closed or cancelled since the list was read.
QString VolumeFechado(const QString &nomeStatus);
} // namespace MensagensConferencia
