/*
 * Reservation operations each run as one unit of work through ExecutarReserva. The relation
 * setters keep each related code in step with the object held for it. ExecutarReserva opens a
 * TTransacao on the TdmEstoqueReserva connection, hands the module and the connection to the
 * steps, and confirms. On an Erro it logs and rethrows. Volume operations delete the volume's
 * reservations before inserting, so the volume's set is replaced rather than added to. Address and
 * lot are TRelacao members built with loaders; stock area, reason and user are owned pointers
 * handled by DefinirCodigo and DefinirObjeto.
 */
#include "uTEstoqueReserva.h"

#include "uDmEstoqueReserva.h"
#include "uErro.h"
#include "uModulosDados.h"
#include "uTEndereco.h"
#include "uTEstoqueReservaMotivo.h"
#include "uTEstoqueTipo.h"
#include "uTLote.h"
#include "uTUsuario.h"

#include <QThread>

namespace {

// One unit of work of the family: the steps run in one transaction (the
// caller's when one is open); a failure is logged with the class prefix and
// travels on with its own text.
template<class Passos>
void ExecutarReserva(Passos &&passos, bool esperarAntesDeFalhar = false)
{
    TdmEstoqueReserva &modulo = dm<TdmEstoqueReserva>();
    try {
        // Confirmation is reached only after every step returns. A throw from any step skips it.
        TTransacao transacao(modulo.conexao());
        passos(modulo, modulo.conexao());
        transacao.confirmar();
    } catch (const Erro &erro) {
        // Gives the workstation that collided with this one time to finish.
        if (esperarAntesDeFalhar)
            QThread::msleep(1000);
        TPadrao::RegistrarErroLog(QStringLiteral("TEstoqueReserva"), erro.mensagem());
        // A bare throw re-raises the original exception object, so callers still catch Erro with
        // its own text.
        throw;
    }
}

QVariant NuloSeZero(int codigo)
{
    // 0 becomes a null value for the statement, and any other code passes through. NuloSeZero(0)
    // gives null; NuloSeZero(7) gives 7.
    return codigo == 0 ? QVariant() : QVariant(codigo);
}

// The object of a relation that is only set, never loaded: another code
// drops an object of the old one.
template<class T>
void DefinirCodigo(int &codigo, std::unique_ptr<T> &objeto, int novo)
{
    // The object survives only when it already carries the new code. An object with code 5 stays
    // after DefinirCodigo(..., 5) and is freed by DefinirCodigo(..., 6).
    if (objeto && objeto->Codigo() != novo)
        objeto.reset();
    codigo = novo;
}

template<class T>
void DefinirObjeto(int &codigo, std::unique_ptr<T> &objeto, std::unique_ptr<T> novo)
{
    objeto = std::move(novo);
    // The code is read from the new object, so a null object leaves the code at 0.
    codigo = objeto ? objeto->Codigo() : 0;
}

std::unique_ptr<TEndereco> CarregarEndereco(int codigo)
{
    // Loader handed to the address relation. It turns a code into an owned TEndereco.
    return TEndereco::PegarEndereco(codigo);
}

std::unique_ptr<TLote> CarregarLote(int codigo)
{
    return TLote::PegarLote(codigo);
}

} // namespace

TEstoqueReserva::TEstoqueReserva()
    : FEndereco(&CarregarEndereco, ValidadeCodigo::MaiorQueZero), FLote(&CarregarLote, ValidadeCodigo::MaiorQueZero)
{}

TEstoqueReserva::~TEstoqueReserva() = default;

void TEstoqueReserva::SetCodigoEstoque(int codigo)
{
    DefinirCodigo(FCodigoEstoque, FEstoque, codigo);
}

void TEstoqueReserva::SetEstoque(std::unique_ptr<TEstoqueTipo> estoque)
{
    DefinirObjeto(FCodigoEstoque, FEstoque, std::move(estoque));
}

void TEstoqueReserva::SetCodigoEndereco(int codigo)
{
    FEndereco.definirCodigo(codigo);
}

TEndereco *TEstoqueReserva::Endereco()
{
    return FEndereco.objeto();
}

void TEstoqueReserva::SetEndereco(std::unique_ptr<TEndereco> endereco)
{
    FEndereco.definir(std::move(endereco));
}

void TEstoqueReserva::SetCodigoLote(int codigo)
{
    FLote.definirCodigo(codigo);
}

TLote *TEstoqueReserva::Lote()
{
    return FLote.objeto();
}

void TEstoqueReserva::SetLote(std::unique_ptr<TLote> lote)
{
    FLote.definir(std::move(lote));
}

void TEstoqueReserva::SetCodigoMotivo(int codigo)
{
    DefinirCodigo(FCodigoMotivo, FMotivo, codigo);
}

void TEstoqueReserva::SetMotivo(std::unique_ptr<TEstoqueReservaMotivo> motivo)
{
    DefinirObjeto(FCodigoMotivo, FMotivo, std::move(motivo));
}

void TEstoqueReserva::SetCodigoUsuario(int codigo)
{
    DefinirCodigo(FCodigoUsuario, FUsuario, codigo);
}

void TEstoqueReserva::SetUsuario(std::unique_ptr<TUsuario> usuario)
{
    DefinirObjeto(FCodigoUsuario, FUsuario, std::move(usuario));
}

void TEstoqueReserva::InserirVolumeConferido(qint64 pCodigoVolume)
{
    ExecutarReserva([&](TdmEstoqueReserva &modulo, TConexao &conexao) {
        // The delete comes first, so reservations left from an earlier conference or closing of
        // the same volume are replaced and not doubled.
        conexao.executar(modulo.qryExcluirVolume().definir(u"pCdVolume", pCodigoVolume));
        conexao.executar(modulo.qryInserirVolumeConferido().definir(u"pCdVolume", pCodigoVolume));
    });
}

void TEstoqueReserva::ExcluirVolume(qint64 pCodigoVolume)
{
    ExecutarReserva([&](TdmEstoqueReserva &modulo, TConexao &conexao) {
        conexao.executar(modulo.qryExcluirVolume().definir(u"pCdVolume", pCodigoVolume));
    });
}

void TEstoqueReserva::ExcluirSaida(qint64 pCodigoSaida)
{
    ExecutarReserva([&](TdmEstoqueReserva &modulo, TConexao &conexao) {
        conexao.executar(modulo.qryExcluirSaida().definir(u"pCdSaida", pCodigoSaida));
    });
}

void TEstoqueReserva::InserirVolume(qint64 pCodigoVolume)
{
    ExecutarReserva([&](TdmEstoqueReserva &modulo, TConexao &conexao) {
        conexao.executar(modulo.qryInserirVolume().definir(u"pCdVolume", pCodigoVolume));
    });
}

void TEstoqueReserva::InserirReservaLote(int pCdUsuario, int pCdEstoqueTipo, int pCdEndereco, int pCdLote,
                                         int pQtReservada, int pCdReservaMotivo, qint64 pCdRegistro)
{
    ExecutarReserva([&](TdmEstoqueReserva &modulo, TConexao &conexao) {
        // One filler serves both statements, so the update and the insert match on the same key
        // values and quantity. Only the insert also receives the user.
        const auto preencher = [&](TComando comando) {
            return comando.definir(u"pCdEstoqueTipo", pCdEstoqueTipo)
                .definir(u"pCdEndereco", NuloSeZero(pCdEndereco))
                .definir(u"pCdLote", pCdLote)
                .definir(u"pCdReservaMotivo", pCdReservaMotivo)
                .definir(u"pCdRegistro", pCdRegistro)
                .definir(u"pQtReservada", pQtReservada);
        };
        // The update is tried first and adds to an existing reservation; the insert is used when
        // there is none to add to.
        conexao.atualizarSenaoInserir(preencher(modulo.qryAcrescentar()),
                                      preencher(modulo.qryInserir()).definir(u"pCdUsuario", NuloSeZero(pCdUsuario)));
    });
}

void TEstoqueReserva::MoverVolumeParaExpedicao(qint64 pCodigoVolume)
{
    ExecutarReserva(
        [&](TdmEstoqueReserva &modulo, TConexao &conexao) {
            conexao.executar(modulo.qryExcluirVolume().definir(u"pCdVolume", pCodigoVolume));
            // The volume's reservations are cleared before the shipping-stock ones are written, so
            // the volume ends with only the new set.
            conexao.executar(modulo.qryInserirVolumeExpedicao().definir(u"pCdVolume", pCodigoVolume));
        },
        true);
}

void TEstoqueReserva::MoveByPicking(int pCdLote, int pQtdLote, int pCdEnderecoOrigem)
{
    ExecutarReserva([&](TdmEstoqueReserva &modulo, TConexao &conexao) {
        const auto preencher = [&](TComando comando) {
            return comando.definir(u"pCdLote", pCdLote)
                .definir(u"pQtdLote", pQtdLote)
                .definir(u"pCdEndereco", pCdEnderecoOrigem);
        };
        // The delete is tried first, for the case where the units taken equal what the reservation
        // held. Otherwise the units are subtracted from it.
        conexao.atualizarSenaoInserir(preencher(modulo.qryMoveByPickingExcluir()),
                                      preencher(modulo.qryMoveByPickingSubtrair()));
    });
}
