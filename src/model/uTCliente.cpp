/*
 * Reads clients from TdmCliente by code or exact name, searches them by code pattern and part of
 * the name, and saves a client's route with history. Loaded clients keep only the route's code;
 * the TRota relation loads the route on first use of Rota().
 */
#include "uTCliente.h"

#include "uDmCliente.h"
#include "uErro.h"
#include "uFuncoes.h"
#include "uTHistorico.h"
#include "uTRota.h"

#include <cstdlib>

// TRota::PegarRota loads the route on demand; ZeroOuMaior lets route code 0 stand for a client
// without a route.
TCliente::TCliente() : FRota(&TRota::PegarRota, ValidadeCodigo::ZeroOuMaior)
{}
TCliente::~TCliente() = default;

void TCliente::SetCodigoRota(int codigo)
{
    FRota.definirCodigo(codigo);
}

TRota *TCliente::Rota()
{
    return FRota.objeto();
}

void TCliente::SetRota(std::unique_ptr<TRota> rota)
{
    FRota.definir(std::move(rota));
}

QString TCliente::NomeRota()
{
    // Route 0 or below returns empty without touching the relation, because Rota() would try to
    // load it.
    if (CodigoRota() <= 0)
        return {};
    if (FRota.carregado())
        return FRota.objeto()->Nome();
    // Only the name is queried; the relation stays unloaded.
    return TRota::GetNome(CodigoRota());
}

std::unique_ptr<TCliente> TCliente::DaLinha(const TPacoteDados &dados)
{
    // Only the first row is used; both callers check for an empty result before calling.
    const TPacoteDados::Linha linha = dados.linha(0);
    auto cliente = std::make_unique<TCliente>();
    cliente->FCodigo = linha.inteiro(u"cdCliente");
    cliente->FNome = linha.texto(u"nmCliente");
    cliente->FRota.definirCodigo(linha.inteiro(u"cdRota"));
    return cliente;
}

std::unique_ptr<TCliente> TCliente::PegarCliente(int pCodigo)
{
    TdmCliente &modulo = dm<TdmCliente>();
    // A negative code looks up its absolute value, widened to qint64 so that abs of INT_MIN cannot
    // overflow. Example: -42 reads client 42, then the code becomes 0 and the name is hidden, but
    // route 42's route code is kept.
    const TPacoteDados dados =
        modulo.conexao().consultar(modulo.qryPegar().definir(u"pCdCliente", std::llabs(qint64(pCodigo))));
    if (dados.vazio())
        RegistrarErroSimples(QStringLiteral("TCliente"), QStringLiteral("Código do Cliente não encontrado!"));
    auto cliente = DaLinha(dados);
    if (pCodigo < 0) {
        cliente->FCodigo = 0;
        cliente->FNome = NomeOculto;
    }
    return cliente;
}

std::unique_ptr<TCliente> TCliente::PegarNomeCliente(const QString &pNome)
{
    if (pNome.trimmed().isEmpty())
        RegistrarErroSimples(QStringLiteral("TCliente"),
                             QStringLiteral("Nome inválido para pesquisa no Banco de Dados!"));
    TdmCliente &modulo = dm<TdmCliente>();
    const TPacoteDados dados = modulo.conexao().consultar(modulo.QryPegarNome().definir(u"pNmCliente", pNome));
    if (dados.vazio())
        RegistrarErroSimples(QStringLiteral("TCliente"), QStringLiteral("Nome do Cliente não encontrado!"));
    return DaLinha(dados);
}

QString TCliente::GetNome(int pCdCliente)
{
    TdmCliente &modulo = dm<TdmCliente>();
    // Unlike PegarCliente, the code is used as given, so a negative code finds nothing and yields
    // an empty name.
    const TPacoteDados dados = modulo.conexao().consultar(modulo.qryPegar().definir(u"pCdCliente", pCdCliente));
    return dados.vazio() ? QString() : dados.linha(0).texto(u"nmCliente");
}

TPacoteDados TCliente::Pesquisar(QString pCodigo, QString pNome)
{
    TdmCliente &modulo = dm<TdmCliente>();
    // The name is trimmed and wrapped in %, so " Loja " searches "%Loja%".
    return modulo.conexao().consultar(modulo.qryPesquisar()
                                          .definir(u"pCdCliente", CuringaSeVazio(pCodigo))
                                          .definir(u"pNmCliente", u'%' + pNome.trimmed() + u'%'));
}

void TCliente::Salvar(THistorico &pHistorico)
{
    TdmCliente &modulo = dm<TdmCliente>();
    TConexao &conexao = modulo.conexao();
    try {
        TTransacao transacao(conexao);
        // Rota() may raise for a client whose route cannot be loaded; that Erro is caught below.
        const TRota *rota = Rota();
        conexao.executar(
            modulo.qrySalvar().definir(u"pCodigo", FCodigo).definir(u"pCodRota", rota ? rota->Codigo() : 0));
        pHistorico.RegistrarEm(FCodigo, QStringLiteral("Alteração do Cadastro de Cliente"));
        transacao.confirmar();
    } catch (const Erro &erro) {
        // The transaction has already left scope unconfirmed when the error is handed on.
        RegistrarErro(erro);
    }
}
