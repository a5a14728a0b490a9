#pragma once

#include "uEntidade.h"
#include "uTPadrao.h"

#include <QtGlobal>
#include <memory>

class TEndereco;
class TEstoqueReservaMotivo;
class TEstoqueTipo;
class TLote;
class TUsuario;

// A reservation of stock: units of a lot, in a stock area and at an address,
// held for a record (reason 1: an outbound volume, the record being its
// code). Cross-docking units conferred into a volume turn into its
// reservations when the volume is closed, and stay unavailable to other
// orders until the volume leaves.
//
// The class operations each run as one unit of work, joining the caller's
// transaction when one is open; every failure is logged with the class
// prefix and raised with its own text.
class TEstoqueReserva : public TPadrao
{
public:
    TEstoqueReserva();
    ~TEstoqueReserva() override;
    QString NomeClasse() const override { return QStringLiteral("TEstoqueReserva"); }

    int Codigo() const { return FCodigo; }
    void SetCodigo(int codigo) { FCodigo = codigo; }
    qint64 CodigoRegistro() const { return FCodigoRegistro; }
    void SetCodigoRegistro(qint64 codigo) { FCodigoRegistro = codigo; }
    int QtdReservada() const { return FQtdReservada; }
    void SetQtdReservada(int quantidade) { FQtdReservada = quantidade; }
    // The related records are held as a code and an object. The address and
    // the lot are loaded on first use (code above 0); the stock area, reason
    // and user are those set. Setting an object frees the one held before and
    // takes its code (0 for none); setting another code drops the object.
    int CodigoEstoque() const { return FCodigoEstoque; }
    void SetCodigoEstoque(int codigo);
    TEstoqueTipo *Estoque() const { return FEstoque.get(); }
    void SetEstoque(std::unique_ptr<TEstoqueTipo> estoque);
    // 0 when the reservation names no address.
    int CodigoEndereco() const { return FEndereco.codigo(); }
    void SetCodigoEndereco(int codigo);
    TEndereco *Endereco();
    void SetEndereco(std::unique_ptr<TEndereco> endereco);
    int CodigoLote() const { return FLote.codigo(); }
    void SetCodigoLote(int codigo);
    TLote *Lote();
    void SetLote(std::unique_ptr<TLote> lote);
    int CodigoMotivo() const { return FCodigoMotivo; }
    void SetCodigoMotivo(int codigo);
    TEstoqueReservaMotivo *Motivo() const { return FMotivo.get(); }
    void SetMotivo(std::unique_ptr<TEstoqueReservaMotivo> motivo);
    // 0 when no user made it.
    int CodigoUsuario() const { return FCodigoUsuario; }
    void SetCodigoUsuario(int codigo);
    TUsuario *Usuario() const { return FUsuario.get(); }
    void SetUsuario(std::unique_ptr<TUsuario> usuario);

    // The volume's reservations replaced by one per lot row with units
    // attended, holding them.
    static void InserirVolumeConferido(qint64 pCodigoVolume);
    static void ExcluirVolume(qint64 pCodigoVolume);
    // The reservations of every volume of the order.
    static void ExcluirSaida(qint64 pCodigoSaida);
    // One reservation per lot row of the volume, holding what it requests.
    static void InserirVolume(qint64 pCodigoVolume);
    // Adds the units to the reservation of the same area, address, lot, reason
    // and record, or creates it; a user or address 0 is stored as none.
    static void InserirReservaLote(int pCdUsuario, int pCdEstoqueTipo, int pCdEndereco, int pCdLote, int pQtReservada,
                                   int pCdReservaMotivo, qint64 pCdRegistro);
    // The volume's reservations replaced by one per lot in the shipping stock.
    static void MoverVolumeParaExpedicao(qint64 pCodigoVolume);
    // Takes units off the picking reservation of the lot at the address
    // (0: none), deleting it when they are all it held.
    static void MoveByPicking(int pCdLote, int pQtdLote, int pCdEnderecoOrigem);

    // The reason that holds the lots of an outbound volume.
    static constexpr int MotivoVolume = 1;

private:
    int FCodigo = 0;
    qint64 FCodigoRegistro = 0;
    int FQtdReservada = 0;
    std::unique_ptr<TEstoqueTipo> FEstoque;
    TRelacao<TEndereco> FEndereco;
    TRelacao<TLote> FLote;
    std::unique_ptr<TEstoqueReservaMotivo> FMotivo;
    std::unique_ptr<TUsuario> FUsuario;
    int FCodigoEstoque = 0;
    int FCodigoMotivo = 0;
    int FCodigoUsuario = 0;
};
