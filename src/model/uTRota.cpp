/*
 * Loads, searches, validates, saves and deletes delivery routes. Each query goes through the
 * TDmRota module's connection. A route keeps two codes: FCodigo, the one to save under, and
 * FCodigoAnterior, the one it is stored under (0 until first saved). Salvar compares the two to
 * choose between insert and update, to move the route's clients and to write history under both
 * codes. Box type, driver and truck are TRelacao members holding a code and a loader. Validar
 * reloads the three chosen records before Salvar writes anything.
 */
#include "uTRota.h"

#include "uDmRota.h"
#include "uFuncoes.h"
#include "uPersistencia.h"
#include "uTCaixaTipo.h"
#include "uTCaminhao.h"
#include "uTHistorico.h"
#include "uTMotorista.h"

namespace {
// The same text is the not-found message of PegarRota and the one passed to GravarRegistro for an
// update that finds no row.
const QString NaoEncontrada = QStringLiteral("Código da Rota não encontrado!");

// Loads a chosen record; a record that no longer exists becomes the
// message that tells the window which field to correct. Failures of the
// database itself keep their own text.
template<class T, class Carregador>
std::unique_ptr<T> carregarEscolhido(Carregador carregar, int codigo, const QString &mensagem, int campo)
{
    // The ErroBanco handler comes first, so database failures pass through unchanged and only
    // other Erro failures become an ErroCampo with the field's help context.
    try {
        return carregar(codigo);
    } catch (const ErroBanco &) {
        throw;
    } catch (const Erro &) {
        throw ErroCampo(mensagem, campo);
    }
}
} // namespace

// Each relation gets its loader and the rule for valid codes. Only the box type accepts 0 and
// starts at -1; driver and truck need a code above zero.
TRota::TRota()
    : FTipoCaixa(&TCaixaTipo::PegarTipoCaixa, ValidadeCodigo::ZeroOuMaior, -1),
      FMotorista(&TMotorista::PegarMotorista, ValidadeCodigo::MaiorQueZero),
      FCaminhao(&TCaminhao::PegarCaminhao, ValidadeCodigo::MaiorQueZero)
{}

TRota::~TRota() = default;

void TRota::SetCodigoTipoCaixa(int codigo)
{
    FTipoCaixa.definirCodigo(codigo);
}

TCaixaTipo *TRota::TipoCaixa()
{
    return FTipoCaixa.objeto();
}

void TRota::SetCodigoMotorista(int codigo)
{
    FMotorista.definirCodigo(codigo);
}

TMotorista *TRota::Motorista()
{
    return FMotorista.objeto();
}

void TRota::SetCodigoCaminhao(int codigo)
{
    FCaminhao.definirCodigo(codigo);
}

TCaminhao *TRota::Caminhao()
{
    return FCaminhao.objeto();
}

void TRota::SetTipoCaixa(std::unique_ptr<TCaixaTipo> tipo)
{
    FTipoCaixa.definir(std::move(tipo));
}

void TRota::SetMotorista(std::unique_ptr<TMotorista> motorista)
{
    FMotorista.definir(std::move(motorista));
}

void TRota::SetCaminhao(std::unique_ptr<TCaminhao> caminhao)
{
    FCaminhao.definir(std::move(caminhao));
}

// Only the three relation codes are set here; the box type, driver and truck records are reached
// through TipoCaixa(), Motorista() and Caminhao().
std::unique_ptr<TRota> TRota::PegarRota(int pCodigo)
{
    TDmRota &modulo = dm<TDmRota>();
    const TPacoteDados dados = modulo.conexao().consultar(modulo.qryPegar().definir(u"pCdRota", pCodigo));
    if (dados.vazio())
        throw Erro(NaoEncontrada);
    const TPacoteDados::Linha linha = dados.linha(0);
    auto rota = std::make_unique<TRota>();
    rota->FCodigo = linha.inteiro(u"cdRota");
    // Equal codes mark the route as stored, so Salvar updates it, and a later SetCodigo with
    // another value is seen as a code change.
    rota->FCodigoAnterior = rota->FCodigo;
    rota->FNome = linha.texto(u"nmRota");
    rota->FStatus = TRotaStatus(linha.inteiro(u"cdRotaStatus"), linha.texto(u"nmRotaStatus"));
    rota->FTipoCaixa.definirCodigo(linha.inteiro(u"cdCaixaTipo"));
    rota->FMotorista.definirCodigo(linha.inteiro(u"cdMotorista"));
    rota->FCaminhao.definirCodigo(linha.inteiro(u"cdCaminhao"));
    return rota;
}

// Runs the same query as PegarRota, but an unknown code gives an empty name instead of an error.
QString TRota::GetNome(int pCdRota)
{
    TDmRota &modulo = dm<TDmRota>();
    const TPacoteDados dados = modulo.conexao().consultar(modulo.qryPegar().definir(u"pCdRota", pCdRota));
    return dados.vazio() ? QString() : dados.linha(0).texto(u"nmRota");
}

TPacoteDados TRota::Pesquisar(QString pCodigo, QString pNome, QString pStatus)
{
    TDmRota &modulo = dm<TDmRota>();
    // CuringaSeVazio is applied to code and status. The name is trimmed and wrapped in % on both
    // sides, so "ab " is bound as "%ab%" and an empty name becomes "%%".
    return modulo.conexao().consultar(modulo.qryPesquisar()
                                          .definir(u"pCdRota", CuringaSeVazio(pCodigo))
                                          .definir(u"pNmRota", u'%' + pNome.trimmed() + u'%')
                                          .definir(u"pCdRotaStatus", CuringaSeVazio(pStatus)));
}

TPacoteDados TRota::ListarClientes() const
{
    TDmRota &modulo = dm<TDmRota>();
    // Uses the stored code, so a code typed but not yet saved still lists the clients of the route
    // as stored.
    return modulo.conexao().consultar(modulo.qryListarClientes().definir(u"pCdRota", FCodigoAnterior));
}

void TRota::Validar(int pCodigoTipo, int pCodigoMotorista, int pCodigoCaminhao)
{
    TDmRota &modulo = dm<TDmRota>();
    // The duplicate check runs only when the code to save under differs from the stored one. A new
    // route always runs it unless its code is still 0.
    if (FCodigo != FCodigoAnterior) {
        const TPacoteDados outra = modulo.conexao().consultar(modulo.qryPegar().definir(u"pCdRota", FCodigo));
        if (!outra.vazio())
            throw Erro(QStringLiteral("Código inválido!\rJá existe outra Rota cadastrada com o código informado: "
                                      "\r\rCódigo: %1\rNome: %2")
                           .arg(outra.linha(0).inteiro(u"cdRota"))
                           .arg(outra.linha(0).texto(u"nmRota")));
    }
    // The loads refer to the route by its stored code.
    if (FStatus.Codigo() == StatusCadastro::Inativo && FCodigoAnterior != 0) {
        // A new route (stored code 0) skips this check. The query is read as one row whose
        // Vinculado is 1 when active loads use the route.
        const TPacoteDados vinculos =
            modulo.conexao().consultar(modulo.qryVinculos().definir(u"pCdRota", FCodigoAnterior));
        if (vinculos.linha(0).inteiro(u"Vinculado") == 1)
            throw Erro(
                QStringLiteral("Operação não permitida!\rEsta Rota possui vínculos com Cargas que estão ativas."));
    }

    // The chosen records replace the relations' objects before the status checks, so those checks
    // and the codes Salvar binds come from records just read. A missing record fails with its
    // field's help context.
    SetTipoCaixa(carregarEscolhido<TCaixaTipo>(
        &TCaixaTipo::PegarTipoCaixa, pCodigoTipo,
        QStringLiteral("Tipo de Caixa não encontrado!\rO Tipo de Caixa selecionado não existe ou foi excluído. "
                       "Selecione outro Tipo de Caixa para continuar o cadastro."),
        CampoTipoCaixa));
    SetMotorista(carregarEscolhido<TMotorista>(
        &TMotorista::PegarMotorista, pCodigoMotorista,
        QStringLiteral("Motorista não encontrado!\rO Motorista selecionado não existe ou foi excluído. "
                       "Selecione outro Motorista para continuar o cadastro."),
        CampoMotorista));
    SetCaminhao(carregarEscolhido<TCaminhao>(
        &TCaminhao::PegarCaminhao, pCodigoCaminhao,
        QStringLiteral("Caminhão não encontrado!\rO Caminhão selecionado não existe ou foi excluído. "
                       "Selecione outro Caminhão para continuar o cadastro."),
        CampoCaminhao));

    // An inactive route may keep inactive choices; an active one may not.
    if (FStatus.Codigo() != StatusCadastro::Ativo)
        return;
    if (TipoCaixa()->Status().Codigo() == StatusCadastro::Inativo)
        throw ErroCampo(QStringLiteral("Tipo de Caixa inválido!\rO Tipo de Caixa selecionado foi inativado. "
                                       "Selecione outro Tipo de Caixa para continuar o cadastro."),
                        CampoTipoCaixa);
    if (Motorista()->Status().Codigo() == StatusCadastro::Inativo)
        throw ErroCampo(QStringLiteral("Motorista inválido!\rO Motorista selecionado foi inativado. "
                                       "Selecione outro Motorista para continuar o cadastro."),
                        CampoMotorista);
    if (Caminhao()->Status().Codigo() == StatusCadastro::Inativo)
        throw ErroCampo(QStringLiteral("Caminhão inválido!\rO Caminhão selecionado foi inativado. "
                                       "Selecione outro Caminhão para continuar o cadastro."),
                        CampoCaminhao);
}

void TRota::SalvarClientes(const TPacoteDados &pClientes)
{
    TDmRota &modulo = dm<TDmRota>();
    TConexao &conexao = modulo.conexao();
    // Clients are removed under the stored code and inserted under the code to save under. A code
    // change therefore moves the client list to the new code, and an empty pClientes leaves the
    // route without clients.
    conexao.executar(modulo.qryLimparClientes().definir(u"pCdRotaAnterior", FCodigoAnterior));
    for (int i = 0; i < pClientes.quantidadeLinhas(); ++i)
        conexao.executar(modulo.qrySalvarCliente()
                             .definir(u"pCdRota", FCodigo)
                             .definir(u"pOrdemRota", pClientes.linha(i).inteiro(u"OrdemRota"))
                             .definir(u"pCdCliente", pClientes.linha(i).inteiro(u"cdCliente")));
}

void TRota::Salvar(int pCodigoTipo, int pCodigoMotorista, int pCodigoCaminhao, const TPacoteDados &pClientes,
                   THistorico &pHistorico)
{
    // Validation runs before the transaction is opened, so a validation failure writes nothing.
    Validar(pCodigoTipo, pCodigoMotorista, pCodigoCaminhao);
    TDmRota &modulo = dm<TDmRota>();
    TConexao &conexao = modulo.conexao();
    TTransacao transacao(conexao);
    // Both the insert and the update get the same name, status and relation codes. Only the update
    // also gets the new and the stored code.
    const auto comValores = [this](TComando comando) {
        return comando.definir(u"pNmRota", FNome)
            .definir(u"pCdRotaStatus", FStatus.Codigo())
            .definir(u"pCdCaixaTipo", CodigoTipoCaixa())
            .definir(u"pCdMotorista", CodigoMotorista())
            .definir(u"pCdCaminhao", CodigoCaminhao());
    };
    // A new route takes the next free code, whatever code was typed.
    const int gravado = Persistencia::GravarRegistro(
        conexao, FCodigoAnterior, comValores(modulo.qryInserir()),
        comValores(modulo.qryAtualizar()).definir(u"pCdRota", FCodigo).definir(u"pCdRotaAnterior", FCodigoAnterior),
        NaoEncontrada);
    // Only a new route adopts the code GravarRegistro returns; an existing route keeps the code
    // that was typed.
    if (FCodigoAnterior == 0)
        FCodigo = gravado;
    SalvarClientes(pClientes);

    if (FCodigoAnterior == 0) {
        pHistorico.RegistrarEm(FCodigo, QStringLiteral("Cadastro de nova Rota: ") + FNome);
    } else {
        pHistorico.RegistrarEm(FCodigo, QStringLiteral("Alteração do Cadastro da Rota: ") + FNome);
        // On a code change the history is written under both codes. For example, route 5 saved as
        // 7 gets "Código anterior da Rota: 5" under 7 and "Código da Rota alterado para 7" under
        // 5.
        if (FCodigo != FCodigoAnterior) {
            pHistorico.RegistrarEm(FCodigo, QStringLiteral("Código anterior da Rota: %1").arg(FCodigoAnterior));
            pHistorico.RegistrarEm(FCodigoAnterior, QStringLiteral("Alteração do Cadastro da Rota: ") + FNome);
            pHistorico.RegistrarEm(FCodigoAnterior, QStringLiteral("Código da Rota alterado para %1").arg(FCodigo));
        }
    }
    transacao.confirmar();
    // Saved again, the same object is a change of the route now stored.
    FCodigoAnterior = FCodigo;
}

void TRota::Excluir(int pCodigo, THistorico &pHistorico)
{
    TDmRota &modulo = dm<TDmRota>();
    TConexao &conexao = modulo.conexao();
    // The clients are cleared before the route row is deleted, inside ExcluirComHistorico, which
    // gets the message for links that block the deletion.
    Persistencia::ExcluirComHistorico(
        conexao, pHistorico, pCodigo, QStringLiteral("Exclusão do Cadastro da Rota"),
        QStringLiteral("Operação inválida!\rExistem vínculos que impedem a exclusão desta Rota."), [&] {
            conexao.executar(modulo.qryLimparClientes().definir(u"pCdRotaAnterior", pCodigo));
            conexao.executar(modulo.qryExcluir().definir(u"pCdRota", pCodigo));
        });
}
