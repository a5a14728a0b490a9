/*
 * Loads, validates, saves and searches lots, keeping the newer stock tables and the older system's
 * tables in step. Reads go through TdmLote's statements on its connection, and LoteDaConsulta
 * turns the first row into a TLote whose product is only a code until Produto() loads it. Salvar
 * runs Validar, then, inside one transaction with tbLote locked, logs the old text's older stock
 * rows and takes one of three paths: insert a new lot, update the dates of the lot already holding
 * the new text, or rename the old lot through TrocarTexto. Alterar wraps Salvar with a refusal
 * when the new text belongs to another lot.
 */
#include "uTLote.h"

#include "uDmLote.h"
#include "uErro.h"
#include "uEstoqueArea.h"
#include "uFuncoes.h"
#include "uModulosDados.h"
#include "uTProduto.h"

namespace {

const QString Classe = QStringLiteral("TLote");

// The loader the lot's product relation calls on first use; PegarProduto takes the code as text.
std::unique_ptr<TProduto> CarregarProduto(qint64 codigo)
{
    return TProduto::PegarProduto(QString::number(codigo));
}

// A new lot from a row of the lot statements; a row that cannot be read is
// reported with the class prefix and raised with its own text.
std::unique_ptr<TLote> LoteDaConsulta(const TPacoteDados &dados)
{
    // An empty result is refused before any row is read; a failure reading any column below is
    // turned into a refusal with the class prefix.
    if (dados.vazio())
        TPadrao::RegistrarErroSimples(Classe, QStringLiteral("Lote não encontrado!"));
    try {
        const TPacoteDados::Linha linha = dados.linha(0);
        auto lote = std::make_unique<TLote>();
        lote->SetCodigo(linha.inteiro(u"cdLote"));
        lote->SetLote(linha.texto(u"nmLote"));
        lote->SetDataFabricacao(linha.dataHora(u"dtFabricacao"));
        lote->SetDataVencimento(linha.dataHora(u"dtVencimento"));
        // Only the product's code is kept; the product itself loads when Produto() is first
        // called.
        lote->SetCodigoProduto(linha.inteiro64(u"cdProduto"));
        return lote;
    } catch (const std::exception &erro) {
        TPadrao::RegistrarErroSimples(Classe, QString::fromUtf8(erro.what()));
    }
}

// A lot's dates are kept as days, the time of day dropped.
QVariant Dia(const QDateTime &momento)
{
    // An invalid moment becomes a null value, so the column is written empty; a valid one loses
    // its time, 14:30 of a day becoming midnight of that day.
    return momento.isValid() ? QVariant(momento.date().startOfDay()) : QVariant();
}

// The code of the product's lot with that text (case ignored), 0 when none.
int CodigoDoTexto(TdmLote &modulo, qint64 produto, const QString &texto)
{
    // Uses the same statement as PegarLote by text, so the same case rule holds for both.
    const TPacoteDados dados = modulo.conexao().consultar(
        modulo.qryPegarLoteDescricao().definir(u"pCdProduto", produto).definir(u"pNmLote", texto));
    return dados.vazio() ? 0 : dados.linha(0).inteiro(u"cdLote");
}

// The lot's address and waiting-area stock taken out and put back, summed per
// address, with the moment of the change as entry date; the lot takes its
// new text and dates in between.
void TrocarTexto(TdmLote &modulo, int codigo, const TValoresComando &valores)
{
    TConexao &conexao = modulo.conexao();
    // Both stocks are read before they are deleted, since these rows are what gets put back after
    // the lot row changes.
    const TPacoteDados producao = conexao.consultar(modulo.qryEstoqueProducaoDoLote().definir(u"pCdLote", codigo));
    const TPacoteDados espera = conexao.consultar(modulo.qryEstoqueEsperaDoLote().definir(u"pCdLote", codigo));
    conexao.executar(modulo.qryExcluirEstoqueProducao().definir(u"pCdLote", codigo));
    conexao.executar(modulo.qryExcluirEstoqueEspera().definir(u"pCdLote", codigo));
    // The lot row takes its new text and dates only after its stock rows are gone, and the stock
    // then returns under the same code.
    conexao.executar(PreencherComando(modulo.qryAlterarLote, valores));
    for (int i = 0; i < producao.quantidadeLinhas(); ++i) {
        const TPacoteDados::Linha linha = producao.linha(i);
        // One address row is inserted for each row read, with that row's address and quantity.
        conexao.executar(modulo.qryInserirEstoqueProducao()
                             .definir(u"pCdEndereco", linha.inteiro(u"cdEndereco"))
                             .definir(u"pCdLote", codigo)
                             .definir(u"pQtLote", linha.inteiro(u"qtLote")));
    }
    // The waiting area gets a single row with the total, rows of 5 and 3 units coming back as one
    // of 8; with no waiting stock nothing is inserted.
    if (!espera.vazio()) {
        int quantidade = 0;
        for (int i = 0; i < espera.quantidadeLinhas(); ++i)
            quantidade += espera.linha(i).inteiro(u"qtLote");
        conexao.executar(modulo.qryInserirEstoqueEspera().definir(u"pCdLote", codigo).definir(u"pQtLote", quantidade));
    }
}

// The older system's lot log: one row per older stock row of the old text.
void RegistrarAjusteLote(TdmLote &modulo, const TValoresComando &valores)
{
    TConexao &conexao = modulo.conexao();
    // Read with the old text among the values, so the log lists the older stock as it stands
    // before this save changes it.
    const TPacoteDados antigos = conexao.consultar(PreencherComando(modulo.qryEstoqueAntigoDoLote, valores));
    for (int i = 0; i < antigos.quantidadeLinhas(); ++i) {
        const TPacoteDados::Linha linha = antigos.linha(i);
        // Each logged row carries the older row's address, lot text and dates next to the save's
        // own values.
        conexao.executar(PreencherComando(modulo.qryRegistrarAjusteLote, valores)
                             .definir(u"pLocalizacao", linha.texto(u"Endereco"))
                             .definir(u"pLote", linha.texto(u"Lote"))
                             .definir(u"pDtFab", linha.valor(u"dtFabricacao"))
                             .definir(u"pDtVencto", linha.valor(u"dtVencimento")));
    }
}

} // namespace

// The product relation loads through CarregarProduto and counts a code as set only above 0.
TLote::TLote() : FProduto(&CarregarProduto, ValidadeCodigo::MaiorQueZero)
{}

TLote::~TLote() = default;

void TLote::SetCodigoProduto(qint64 codigo)
{
    FProduto.definirCodigo(codigo);
}

TProduto *TLote::Produto()
{
    return FProduto.objeto();
}

void TLote::SetProduto(std::unique_ptr<TProduto> produto)
{
    FProduto.definir(std::move(produto));
}

std::unique_ptr<TLote> TLote::PegarLote(int pCodigo)
{
    TdmLote &modulo = dm<TdmLote>();
    return LoteDaConsulta(modulo.conexao().consultar(modulo.qryPegarLoteCodigo().definir(u"pCdLote", pCodigo)));
}

std::unique_ptr<TLote> TLote::PegarLote(qint64 pCodigoProduto, const QString &pLote)
{
    TdmLote &modulo = dm<TdmLote>();
    return LoteDaConsulta(modulo.conexao().consultar(
        modulo.qryPegarLoteDescricao().definir(u"pCdProduto", pCodigoProduto).definir(u"pNmLote", pLote)));
}

void TLote::Validar(const QDateTime &agora)
{
    // Each check raises on failure, so only the first refusal in this order reaches the caller.
    if (FCodigo < 0)
        RegistrarErro(QStringLiteral("Código do Lote inválido!"));
    if (RemoverEspacos(FLote).isEmpty())
        RegistrarErro(QStringLiteral("Informe o Número do Lote!"));
    // Equal dates are refused too: expiry must be strictly later than manufacture.
    if (FDataVencimento <= FDataFabricacao)
        RegistrarErro(QStringLiteral("A Data de Fabricação deve ser menor que a Data de Vencimento!"));
    // The limit is the moment passed in, which is the workstation's clock when Salvar or Alterar
    // is called without one.
    if (FDataFabricacao > agora)
        RegistrarErro(QStringLiteral("A Data de Fabricação não pode ser maior que a Data Atual!"));
    // The product held, not loaded here: a lot is saved for a product the
    // caller has chosen.
    if (!FProduto.carregado())
        RegistrarErro(QStringLiteral("Informe o Produto ao qual este Lote pertence!"));
    // Matching the trimmed text against the product's lots makes a save of an existing text reuse
    // that lot's code; Alterar compares the code before and after this step to detect a clash.
    const int existente = CodigoDoTexto(dm<TdmLote>(), FProduto.codigo(), FLote.trimmed());
    if (existente != 0)
        FCodigo = existente;
}

void TLote::Salvar()
{
    Salvar(QDateTime::currentDateTime());
}

void TLote::Salvar(const QDateTime &agora)
{
    Validar(agora);
    // With no old text the lot is treated as not renamed, so both lookups below find the same lot.
    if (FLoteAntigo.trimmed().isEmpty())
        FLoteAntigo = FLote;
    TdmLote &modulo = dm<TdmLote>();
    TConexao &conexao = modulo.conexao();
    const qint64 produto = FProduto.codigo();
    // Texts are trimmed and cut to 50 characters once, so the lookups and the writes see the same
    // value.
    const QString texto = FLote.trimmed().left(50);
    const QString textoAntigo = FLoteAntigo.trimmed().left(50);
    // A 30-character text goes whole as pNmLote but only as its first 25 characters in pLoteNovo.
    const TValoresComando valores{
        {QStringLiteral("pCdProduto"), produto},
        {QStringLiteral("pNmLote"), texto},
        {QStringLiteral("pNmLoteAntigo"), textoAntigo},
        // The older system holds lot texts in 25 characters.
        {QStringLiteral("pLoteNovo"), texto.left(25)},
        {QStringLiteral("pDtFabricacao"), Dia(FDataFabricacao)},
        {QStringLiteral("pDtVencimento"), Dia(FDataVencimento)},
        {QStringLiteral("pUsuario"), FUsuario.left(50)},
    };
    // Adds the chosen lot's code to the shared values for the statements that address one lot.
    const auto doLote = [&valores](int codigo) {
        return valores + TValoresComando{{QStringLiteral("pCdLote"), codigo}};
    };
    try {
        // Everything up to confirmar belongs to one transaction; leaving the scope through an
        // error skips confirmar.
        TTransacao transacao(conexao);
        int codigo = 0;
        try {
            // Our workstations save lots one at a time, so that the texts
            // looked up below stay as they were read until the commit.
            conexao.bloquearAlocacao(QStringLiteral("tbLote"));
            // Both lookups run after the lock and inside the transaction, so they see the lot
            // table the writes below will change.
            const int antigo = CodigoDoTexto(modulo, produto, textoAntigo);
            const int novo = CodigoDoTexto(modulo, produto, texto);
            // Logged before any branch writes, so the older stock is read under the old text.
            RegistrarAjusteLote(modulo, valores);
            // Neither text exists: a new lot is inserted and its code read from the statement's
            // first row.
            if (antigo == 0 && novo == 0) {
                codigo = conexao.consultar(PreencherComando(modulo.qryInserir, valores)).linha(0).inteiro(u"cdLote");
            } else if (novo != 0) {
                codigo = novo;
                conexao.executar(PreencherComando(modulo.qryAtualizarDatas, doLote(novo)));
                conexao.executar(PreencherComando(modulo.qryAtualizarDatasEstoqueAntigo, valores));
            } else {
                codigo = antigo;
                TrocarTexto(modulo, antigo, doLote(antigo));
            }
        } catch (const Erro &erro) {
            // Database failures inside the transaction are raised again under the save's own
            // message; Validar's refusals never reach this handler, since Validar runs before the
            // try.
            erro.relancarComo(QStringLiteral("Não foi possível Alterar o Lote!!!"));
        }
        transacao.confirmar();
        // The object's code changes only after the commit, so a failed save leaves it as Validar
        // set it.
        FCodigo = codigo;
    } catch (const Erro &erro) {
        // Every failure of the save is logged and then passed on unchanged.
        RegistrarErroLog(erro.mensagem());
        throw;
    }
}

void TLote::Alterar()
{
    Alterar(QDateTime::currentDateTime());
}

void TLote::Alterar(const QDateTime &agora)
{
    // The code before Validar, which may replace it with the code of the lot already holding the
    // text.
    const int codigo = FCodigo;
    Validar(agora);
    // A changed code means another lot of the product holds the new text: lot 7 renamed to the
    // text of lot 9 finds 9, is set back to 7 and refused. Keeping its own text finds lot 7 itself
    // and passes.
    if (FCodigo != codigo) {
        FCodigo = codigo;
        RegistrarErro(QStringLiteral("Alteração inválida!\rExiste outro Lote cadastrado com essa descrição"));
    }
    // Salvar runs Validar again; with no clash it finds the same code.
    Salvar(agora);
}

TPacoteDados TLote::ListarLotes(qint64 pCodigoProduto)
{
    // The same list TProduto gives for the product.
    return TProduto::ListarLotes(pCodigoProduto);
}

TPacoteDados TLote::PegarLoteEspera(const QString &pCdProduto)
{
    bool numero = false;
    // Trimmed and read as a 64-bit whole number; any other text is refused before the query runs.
    const qint64 produto = pCdProduto.trimmed().toLongLong(&numero);
    if (!numero)
        RegistrarErroSimples(Classe, QStringLiteral("Código do Produto inválido!"));
    TdmLote &modulo = dm<TdmLote>();
    return modulo.conexao().consultar(modulo.qryPegarLoteEspera().definir(u"pCdProduto", produto));
}

TPacoteDados TLote::RelatorioEstoqueGeral(const QString &pProduto, const QString &pLote)
{
    TdmLote &modulo = dm<TdmLote>();
    // Kept alive for the length of the report query and released when this call returns.
    const TTempoLimiteRelatorio limite(modulo.conexao());
    return ListarEstoqueArea(modulo.conexao(), modulo.qryRelatorioEstoqueGeral, pProduto, pLote);
}

TPacoteDados TLote::Pesquisar(qint64 pCodigoProduto, const QString &pLote, const QString &pDataVencimento)
{
    // Only codes above 0 are searched.
    if (pCodigoProduto <= 0)
        RegistrarErroSimples(Classe, QStringLiteral("Código do Produto inválido!"));
    // Blanks are removed from the lot text and an empty result becomes the wildcard, so " A 1 "
    // searches "A1".
    QString lote = RemoverEspacos(pLote);
    CuringaSeVazio(lote);
    QString vencimento = QStringLiteral("%");
    // A date text with no digits at all, such as an empty mask, keeps the wildcard and matches
    // every expiry; a text with digits must convert.
    if (!ManterDigitos(pDataVencimento).isEmpty()) {
        try {
            // Sent as yyyy-MM-dd text; a failed conversion is refused with the shorter message
            // below instead of the converter's own.
            vencimento = ConverterData(pDataVencimento, QStringLiteral("Data de Vencimento"))
                             .toString(QStringLiteral("yyyy-MM-dd"));
        } catch (const Erro &) {
            RegistrarErroSimples(Classe, QStringLiteral("Data de Vencimento inválida!"));
        }
    }
    TdmLote &modulo = dm<TdmLote>();
    return modulo.conexao().consultar(modulo.qryPesquisar()
                                          .definir(u"pCdProduto", pCodigoProduto)
                                          .definir(u"pNmLote", lote)
                                          .definir(u"pDtVencimento", vencimento));
}
