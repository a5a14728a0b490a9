/*
 * Segregated stock: area rows keyed by lot and reason, listings and lookups, a move between an
 * address and segregation, and write-offs. SalvarMovimentacao works in one transaction. It first
 * logs the move in the older system's table, then changes the address side and the segregated side
 * by the same amount, then sweeps rows left at 0. PostBaixa writes segregated units off in the
 * older system's tables, cutting texts to their column lengths and storing the reason through
 * MotivoArmazenado. The Salvar forms share AlterarQuantidadeArea with the other stock areas.
 */
#include "uTEstoqueSegregado.h"

#include "uConexao.h"
#include "uDmEstoqueSegregado.h"
#include "uErro.h"
#include "uModulosDados.h"

void TEstoqueSegregado::Salvar(int pCodigoLote, int pCodigoMotivo, int pQtdLote)
{
    // This form runs on the module's own connection. Pass a connection to stay inside a session
    // the caller holds.
    Salvar(dm<TdmEstoqueSegregado>().conexao(), pCodigoLote, pCodigoMotivo, pQtdLote);
}

void TEstoqueSegregado::Salvar(TConexao &conexao, int pCodigoLote, int pCodigoMotivo, int pQtdLote)
{
    // Lot and reason together name the row that pQtdLote is added to.
    AlterarQuantidadeArea(
        conexao, dm<TdmEstoqueSegregado>().qrySalvar, pQtdLote,
        {{QStringLiteral("pCdLote"), pCodigoLote}, {QStringLiteral("pCdSegregadoMotivo"), pCodigoMotivo}});
}

TPacoteDados TEstoqueSegregado::ListarEstoque(const QString &pProduto, const QString &pLote, const QString &pFabricante,
                                              const QString &pMotivo)
{
    TdmEstoqueSegregado &modulo = dm<TdmEstoqueSegregado>();
    return modulo.conexao().consultar(modulo.qryListarEstoque()
                                          .definir(u"pProduto", FiltroLista(pProduto))
                                          .definir(u"pLote", FiltroLote(pLote))
                                          .definir(u"pFabricante", FiltroLista(pFabricante))
                                          .definir(u"pMotivo", FiltroLista(pMotivo)));
}

TPacoteDados TEstoqueSegregado::GetEstoqueByProdEnd(qint64 pCdProduto, const QString &pNmEndereco)
{
    TdmEstoqueSegregado &modulo = dm<TdmEstoqueSegregado>();
    return modulo.conexao().consultar(modulo.qryGetEstoqueByProdEnd()
                                          .definir(u"pCdProduto", pCdProduto)
                                          .definir(u"pTxProduto", QString::number(pCdProduto))
                                          .definir(u"pNmEndereco", pNmEndereco.trimmed()));
}

void TEstoqueSegregado::SalvarMovimentacao(int TpMovimentacao, int CdEndereco, int CdMotivo, int CdLote, int QtMov,
                                           const QString &Usuario)
{
    TdmEstoqueSegregado &modulo = dm<TdmEstoqueSegregado>();
    TConexao &conexao = modulo.conexao();
    // A failure at any step takes the whole move back.
    TTransacao transacao(conexao);
    const TPacoteDados lote = conexao.consultar(modulo.qryPegarLote().definir(u"pCdLote", CdLote));
    const TPacoteDados endereco = conexao.consultar(modulo.qryPegarEndereco().definir(u"pCdEndereco", CdEndereco));
    // An unknown address code yields an empty name. An empty name never equals EnderecoEspera, so
    // the move then goes through the production statements.
    const QString nmEndereco = endereco.vazio() ? QString() : endereco.linha(0).texto(u"nmEndereco");
    const bool espera = nmEndereco == EnderecoEspera;
    // Only EntradaSegregacao moves units into segregation. Every other movement type moves them
    // back out to the address.
    const bool entrada = TpMovimentacao == EntradaSegregacao;

    // The older system's row first.
    const auto doLote = [&](QStringView coluna) { return lote.vazio() ? QVariant() : lote.linha(0).valor(coluna); };
    conexao.executar(
        modulo.qryInserirMovimentacaoEstoque()
            .definir(u"pCodProduto", doLote(u"cdProduto"))
            .definir(u"pLote", lote.vazio() ? QVariant() : QVariant(lote.linha(0).texto(u"nmLote").left(25)))
            .definir(u"pDtFabricacao", doLote(u"dtFabricacao"))
            .definir(u"pDtVencimento", doLote(u"dtVencimento"))
            .definir(u"pQtMov", QtMov)
            .definir(u"pOrigem", entrada ? nmEndereco : EnderecoSegregado)
            .definir(u"pDestino", entrada ? EnderecoSegregado : nmEndereco)
            .definir(u"pUsuario", Usuario.left(50)));

    const auto comando = [&](const TDeclaracao &declaracao, int quantidade) {
        return PreencherComando(declaracao, {{QStringLiteral("pCdEndereco"), CdEndereco},
                                             {QStringLiteral("pCdLote"), CdLote},
                                             {QStringLiteral("pCdMotivo"), CdMotivo},
                                             {QStringLiteral("pQtMov"), quantidade}});
    };
    // The address side goes to the waiting-area statements when the address is the waiting area,
    // and to the production ones otherwise.
    const TDeclaracao &movimentarOrigem = espera ? modulo.qryMovimentarEspera : modulo.qryMovimentarProducao;
    const TDeclaracao &inserirOrigem = espera ? modulo.qryInserirEspera : modulo.qryInserirProducao;
    // Both sides change by the same units: a side without a row of the lot
    // gets one (negative when units are taken from it), so that a move never
    // makes units appear or vanish -- two stations moving the same segregated
    // units back at once would otherwise add them twice to the address.
    if (entrada) {
        // Entering with QtMov 10: the address row changes by -10 and the segregated row by +10,
        // and a missing row on either side is created with that amount.
        conexao.atualizarSenaoInserir(comando(movimentarOrigem, -QtMov), comando(inserirOrigem, -QtMov));
        conexao.atualizarSenaoInserir(comando(modulo.qryMovimentarSegregado, QtMov),
                                      comando(modulo.qryInserirSegregado, QtMov));
        // Only the side that gave up units is swept of rows at 0; entering sweeps the address
        // side.
        conexao.executar(espera ? modulo.qryExcluirEsperaZerada() : modulo.qryExcluirProducaoZerada());
    } else {
        conexao.atualizarSenaoInserir(comando(movimentarOrigem, QtMov), comando(inserirOrigem, QtMov));
        conexao.atualizarSenaoInserir(comando(modulo.qryMovimentarSegregado, -QtMov),
                                      comando(modulo.qryInserirSegregado, -QtMov));
        // Leaving gives units back to the address, so only segregated rows are swept.
        conexao.executar(modulo.qryExcluirSegregadoZerado());
    }
    transacao.confirmar();
}

bool TEstoqueSegregado::PostBaixa(int pCodMotivo, qint64 pCodProduto, const QString &pLote, int pQuantidade,
                                  const QString &pDocumento, const QString &pUsuario)
{
    TdmEstoqueSegregado &modulo = dm<TdmEstoqueSegregado>();
    TConexao &conexao = modulo.conexao();
    // The older system keeps these texts in columns of these lengths.
    const TValoresComando valores{{QStringLiteral("pCodMotivo"), MotivoArmazenado(pCodMotivo)},
                                  {QStringLiteral("pCodProduto"), pCodProduto},
                                  {QStringLiteral("pLote"), pLote.left(25)},
                                  {QStringLiteral("pQuantidade"), pQuantidade},
                                  {QStringLiteral("pDocumento"), pDocumento.left(20)},
                                  {QStringLiteral("pUsuario"), pUsuario.left(50)}};
    // All three writes commit together or not at all. An Erro is logged with an "Erro: " prefix
    // and not raised, and the method returns true in either case.
    try {
        TTransacao transacao(conexao);
        // Order: record the write-off, subtract it from the older segregated stock, then remove
        // rows left at 0.
        conexao.executar(PreencherComando(modulo.qryInserirBaixa, valores));
        conexao.executar(PreencherComando(modulo.qryBaixarSegregadoAntigo, valores));
        conexao.executar(PreencherComando(modulo.qryExcluirSegregadoAntigoZerado, valores));
        transacao.confirmar();
    } catch (const Erro &erro) {
        RegistrarErroSimples(QStringLiteral("TEstoqueSegregado"), QStringLiteral("Erro: ") + erro.mensagem());
    }
    return true;
}

TPacoteDados TEstoqueSegregado::GetBaixa(const QString &pDocumento)
{
    TdmEstoqueSegregado &modulo = dm<TdmEstoqueSegregado>();
    return modulo.conexao().consultar(modulo.qryGetBaixa().definir(u"pDocumento", pDocumento));
}

int TEstoqueSegregado::MotivoArmazenado(int codigoMotivo)
{
    // Codes above 1000 are stored 20000 higher. 1005 is stored as 21005, while 1000 and 5 are
    // stored unchanged.
    return codigoMotivo > 1000 ? codigoMotivo + 20000 : codigoMotivo;
}
