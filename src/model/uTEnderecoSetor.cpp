/*
 * Loads, searches and writes the sectors that group storage addresses; each sector can carry a
 * product-control record that is loaded only when asked for. Lookups run the sector data module's
 * statements, and PegarSetor builds one sector from the first search row. ListarEnderecoSetor runs
 * on the main module's FDConnection1 instead of the module's own session. Salvar writes the older
 * Tipo row first, which gives a new sector its code, then writes the WMS sector row under that
 * code. Excluir refuses a sector that still has addresses.
 */
#include "uTEnderecoSetor.h"

#include "uDmEnderecoSetor.h"
#include "uDmPrincipal.h"
#include "uErro.h"
#include "uFuncoes.h"
#include "uModulosDados.h"
#include "uTHistorico.h"

namespace {
const QString Classe = QStringLiteral("TEnderecoSetor");
} // namespace

// FControle starts as an empty object, and Controle() loads by code only while FControle is null.
TEnderecoSetor::TEnderecoSetor(int codigo, QString nome)
    : FCodigo(codigo), FNome(std::move(nome)), FControle(std::make_unique<TProdutoControle>())
{}

// A null control stays null in the copy, unlike TEndereco's Copia, so the copy can still load it
// later by FProdutoControle.
TEnderecoSetor::TEnderecoSetor(const TEnderecoSetor &outro)
    : TPadrao(outro), FCodigo(outro.FCodigo), FNome(outro.FNome), FProdutoControle(outro.FProdutoControle),
      FControle(outro.FControle ? std::make_unique<TProdutoControle>(*outro.FControle) : nullptr),
      fExigirLote(outro.fExigirLote), fConfAuto(outro.fConfAuto), FSNGPC(outro.FSNGPC),
      FBeepLoteSNGPC(outro.FBeepLoteSNGPC)
{}

TEnderecoSetor &TEnderecoSetor::operator=(const TEnderecoSetor &outro)
{
    if (this != &outro) {
        // The copy is built in full before any member changes, so a failing copy leaves this
        // sector as it was.
        TEnderecoSetor copia(outro);
        FCodigo = copia.FCodigo;
        FNome = std::move(copia.FNome);
        FProdutoControle = copia.FProdutoControle;
        FControle = std::move(copia.FControle);
        fExigirLote = copia.fExigirLote;
        fConfAuto = copia.fConfAuto;
        FSNGPC = copia.FSNGPC;
        FBeepLoteSNGPC = copia.FBeepLoteSNGPC;
    }
    return *this;
}

TEnderecoSetor::~TEnderecoSetor() = default;

TProdutoControle *TEnderecoSetor::Controle()
{
    // Loads only when no object is held and the code is positive; with a code of 0 or less it
    // returns nullptr.
    if (!FControle && FProdutoControle > 0)
        FControle = TProdutoControle::PegarProdutoControle(FProdutoControle);
    return FControle.get();
}

void TEnderecoSetor::SetControle(std::unique_ptr<TProdutoControle> controle)
{
    // The code follows the object, so Salvar and a later load agree. A null argument sets the code
    // to 0, and Controle() then returns nullptr.
    FProdutoControle = controle ? controle->Codigo() : 0;
    FControle = std::move(controle);
}

TPacoteDados TEnderecoSetor::Pesquisar(QString pCodigo, QString pNome, QString pTipoEndereco)
{
    TdmEnderecoSetor &modulo = dm<TdmEnderecoSetor>();
    return modulo.conexao().consultar(modulo.qryPesquisar()
                                          .definir(u"pCdEnderecoSetor", CuringaSeVazio(pCodigo).left(255))
                                          .definir(u"pNmEnderecoSetor", CuringaSeVazio(pNome).left(255))
                                          .definir(u"pCdEnderecoTipo", CuringaSeVazio(pTipoEndereco).left(255)));
}

TPacoteDados TEnderecoSetor::Pesquisar2(QString pCodigo, const QString &pNome, QString pTipoEndereco)
{
    TdmEnderecoSetor &modulo = dm<TdmEnderecoSetor>();
    return modulo.conexao().consultar(modulo.QryPesquisar2()
                                          .definir(u"pCdEnderecoSetor", CuringaSeVazio(pCodigo).left(255))
                                          .definir(u"pNmEnderecoSetor", (u'%' + pNome + u'%').left(255))
                                          .definir(u"pCdEnderecoTipo", CuringaSeVazio(pTipoEndereco).left(255)));
}

std::unique_ptr<TEnderecoSetor> TEnderecoSetor::PegarSetor(int pCodigo)
{
    // Reuses the search with only the code filled in; the first row returned is the one used.
    const TPacoteDados dados = Pesquisar(QString::number(pCodigo), {}, {});
    if (dados.vazio())
        RegistrarErroSimples(Classe, QStringLiteral("Código de Setor de Endereço inválido!"));
    const TPacoteDados::Linha linha = dados.linha(0);
    auto setor = std::make_unique<TEnderecoSetor>(linha.inteiro(u"cdEnderecoSetor"), linha.texto(u"nmEnderecoSetor"));
    setor->FProdutoControle = linha.inteiro(u"cdProdutoControle");
    // Each flag is true only when its column holds 1.
    setor->fExigirLote = linha.inteiro(u"ExigirLote") == 1;
    setor->fConfAuto = linha.inteiro(u"SeparacaoConf") == 1;
    setor->FSNGPC = linha.inteiro(u"ControlSNGPC") == 1;
    setor->FBeepLoteSNGPC = linha.inteiro(u"BeepLoteSNGPC") == 1;
    return setor;
}

TPacoteDados TEnderecoSetor::ListarEnderecoSetor()
{
    TdmEnderecoSetor &modulo = dm<TdmEnderecoSetor>();
    // Runs on the main module's FDConnection1, not through the sector module's conexao() as the
    // other methods do.
    return modulo.principal().FDConnection1().consultar(modulo.qryListarEnderecoSetor());
}

void TEnderecoSetor::Salvar(THistorico &pHistorico)
{
    const bool novo = FCodigo == 0;
    TdmEnderecoSetor &modulo = dm<TdmEnderecoSetor>();
    TConexao &conexao = modulo.conexao();
    // A null name is bound as empty text, and a longer name is cut to 255 characters.
    const QString nome = FNome.isNull() ? QStringLiteral("") : FNome.left(255);
    try {
        TTransacao transacao(conexao);
        // The older Tipo row first; a new one takes its highest code + 1,
        // and the database makes the WMS row under the same code.
        if (novo)
            FCodigo = conexao.consultar(modulo.qryIncluirTipoAntigo().definir(u"pNmEnderecoSetor", nome))
                          .linha(0)
                          .inteiro(u"Cod_Tipo");
        else
            conexao.executar(
                modulo.qryAlterarTipoAntigo().definir(u"pNmEnderecoSetor", nome).definir(u"pCdEnderecoSetor", FCodigo));
        // This may load the control by FProdutoControle inside the transaction; the sector row
        // stores its code, or 0 when there is none.
        const TProdutoControle *controle = Controle();
        const auto comValores = [&](TComando comando) {
            return comando.definir(u"pCdEnderecoSetor", FCodigo)
                .definir(u"pNmEnderecoSetor", nome)
                .definir(u"pCdProdutoControle", controle ? controle->Codigo() : 0)
                .definir(u"pExigirLote", fExigirLote ? 1 : 0)
                .definir(u"pSeparacaoConf", fConfAuto ? 1 : 0)
                .definir(u"pControlSNGPC", FSNGPC ? 1 : 0)
                .definir(u"pBeepLoteSNGPC", FBeepLoteSNGPC ? 1 : 0);
        };
        // The update and the insert get the same bound values, so whichever one
        // atualizarSenaoInserir runs writes identical columns.
        conexao.atualizarSenaoInserir(comValores(modulo.qryAtualizarSetor()), comValores(modulo.qryInserirSetor()));
        pHistorico.RegistrarEm(FCodigo, novo ? QStringLiteral("Inclusão de Novo Setor de Endereço")
                                             : QStringLiteral("Alteração do Cadastro de Setor de Endereços"));
        transacao.confirmar();
    } catch (const Erro &erro) {
        RegistrarErro(erro);
    }
}

void TEnderecoSetor::Excluir(int pCodigo, THistorico &pHistorico)
{
    TdmEnderecoSetor &modulo = dm<TdmEnderecoSetor>();
    TConexao &conexao = modulo.conexao();
    try {
        const TPacoteDados enderecos =
            conexao.consultar(modulo.qryEnderecosDoSetor().definir(u"pCdEnderecoSetor", pCodigo));
        // A sector with even one address is refused before the transaction opens.
        if (enderecos.linha(0).inteiro(u"TotReg") > 0) {
            const QString recusa =
                QStringLiteral("Procedimento não autorizado. Existem endereço(s) vinculado(s) a este Endereço.");
            RegistrarErroLog(Classe, recusa);
            throw ErroVinculos(recusa);
        }
        TTransacao transacao(conexao);
        conexao.executar(modulo.qryExcluirTipoAntigo().definir(u"pCdEnderecoSetor", pCodigo));
        pHistorico.RegistrarEm(pCodigo, QStringLiteral("Exclusão de Setor de Endereços"));
        transacao.confirmar();
    } catch (const Erro &) {
        // Every failure, the refusal included, reaches the caller as this text.
        RegistrarErroLog(Classe,
                         QStringLiteral("Operação inválida! Existem vínculos que impedem a exclusão deste Setor."));
        // The original error text is dropped: the log and the rethrown ErroVinculos both carry the
        // fixed text, and the rethrown one is split with \r.
        throw ErroVinculos(QStringLiteral("Operação inválida!\rExistem vínculos que impedem a exclusão deste Setor."));
    }
}
