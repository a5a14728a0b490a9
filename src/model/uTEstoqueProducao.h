#pragma once

#include "uPacoteDados.h"
#include "uTPadrao.h"

#include <QDateTime>
#include <QPair>

class TConexao;

// The stock at storage addresses (area 4), per address and lot, and the reads
// of what an address or a product holds.
class TEstoqueProducao : public TPadrao
{
public:
    QString NomeClasse() const override { return QStringLiteral("TEstoqueProducao"); }

    // Adds the signed amount to the lot's row at the address, a missing row
    // taking it as it comes; a row that the change leaves at 0 goes. Joins the
    // caller's transaction; database errors pass unchanged.
    static void Salvar(int pCodigoEndereco, int pCodigoLote, int pQuantidade);
    static void Salvar(TConexao &conexao, int pCodigoEndereco, int pCodigoLote, int pQuantidade);
    // Filters are like patterns (empty: everything), the lot text looked for
    // anywhere; the address text lies between the two ends (see FaixaEnderecos).
    static TPacoteDados ListarEstoque(const QString &pCodigoProduto, const QString &pLote,
                                      const QString &pEnderecoInicial, const QString &pEnderecoFinal,
                                      const QString &pCodigoSetor);
    // The product's lots at the address with quantity, what open volumes hold
    // and the rest.
    static TPacoteDados ListarLotes(qint64 pCodigoProduto, int pCodigoEndereco);

    // The product's units at the address with that text (0 when none).
    static int PegarEstoqueProduto(qint64 pCodigoProduto, const QString &pEndereco);
    // The product's lots at the address with their free quantity; then, when
    // pAddEspera is 1 or the address is the waiting area, its waiting-area lots.
    static TPacoteDados GetEstoqueByProdEnd(qint64 pCdProduto, const QString &pNmEndereco, int pAddEspera);
    // One row: Estoque, Espera, Reserva, Disponivel of the lot at the address.
    static TPacoteDados GetConsEstDisponivel(int pCdEndereco, int pCdLote);
    // The stock query of the handheld terminals: per address and lot, the
    // product's (code or barcode) stock and area-4 reservations and those at
    // the address, with its waiting-area lots as address "99999999" (every
    // waiting-area lot for product "0" without an address).
    static TPacoteDados PegarEstoqueConsultaColetor(const QString &vEndereco, const QString &vProduto);
    // The stock as exported to the enterprise system (product 0: all); the
    // sector is accepted for the callers and filters nothing.
    static TPacoteDados GetEstoqueExportaERP(qint64 pCdProduto, int pCdSetor);
    // Dashboard: per address type and sector, the stock, the part expiring
    // within 180 days and the part expired, at the server's time (or at the
    // moment given).
    static TPacoteDados DhsEstoque();
    static TPacoteDados DhsEstoque(const QDateTime &agora);
    // The older stock expired (Tipo '0') and expiring within 30 days ('1').
    static TPacoteDados AlertaProdVenc();
    static TPacoteDados AlertaProdVenc(const QDateTime &agora);
    // Records a stock event for the integration.
    static void SalvarRetorno(const QString &pXML);

    // The address range of a list: an empty end takes the other one's value;
    // both empty cover every address.
    static QPair<QString, QString> FaixaEnderecos(const QString &inicial, const QString &final);
};
