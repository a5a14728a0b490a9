/*
 * Loads products by code or barcode, searches and lists them, and saves a product's register and
 * its barcodes through the product and barcode data modules. The lookups read a typed or scanned
 * code with TCodigoLido and bind both its number and its text, so the query can match either; when
 * no row comes back they hand a message to RegistrarErroSimples. PreencherDaLinha turns one query
 * row into the full object. Salvar writes the object back in a transaction together with a history
 * entry, then makes the saved address the old one. Barcode saves run in their own transaction, so
 * the main-barcode rule and the write commit together.
 */
#include "uTProduto.h"

#include "uColunas.h"
#include "uDmProduto.h"
#include "uDmProdutoEAN.h"
#include "uErro.h"
#include "uFuncoes.h"
#include "uModulosDados.h"
#include "uTHistorico.h"

namespace {

const QString NaoEncontradoConferencia = QStringLiteral("Informe esse Código: Quor_789/112 Produto não encontrado!");
const QString FalhaLeituraConferencia = QStringLiteral("Informe esse Código: Quor_789/453 ");
const QString NaoEncontrado = QStringLiteral("Produto não encontrado!");

// A scanned or typed code: every blank removed, and its value as a
// product code (0 when the text is no 64-bit number).
struct TCodigoLido
{
    explicit TCodigoLido(const QString &digitado) : texto(RemoverEspacos(digitado))
    {
        bool numero = false;
        // For example, " 789 123 " becomes "789123" with code 789123. "78A9" keeps its text but
        // gets code 0, so only the barcode parameter can match it.
        const qint64 valor = texto.toLongLong(&numero);
        codigo = numero ? valor : 0;
    }
    QString texto;
    qint64 codigo = 0;
};

// Midnight of today shifted by dias: 30 gives the start of the day 30 days ahead, and negative
// values go back.
QDateTime diasAPartirDeHoje(int dias)
{
    return QDate::currentDate().addDays(dias).startOfDay();
}

} // namespace

TProduto::TProduto() = default;
TProduto::~TProduto() = default;

// Takes ownership and keeps the code in step with the pointer: a null address sets the code to 0.
void TProduto::SetEndereco(std::unique_ptr<TEndereco> endereco)
{
    FEndereco = std::move(endereco);
    FCodigoEndereco = FEndereco ? FEndereco->Codigo() : 0;
}

// Same rule for the old address and its code.
void TProduto::SetEnderecoAntigo(std::unique_ptr<TEndereco> endereco)
{
    FEnderecoAntigo = std::move(endereco);
    FCodigoEnderecoAntigo = FEnderecoAntigo ? FEnderecoAntigo->Codigo() : 0;
}

// Binds the code and the text, and reads only the code, name and qtEAN. An empty result gets the
// conference message. A failure while reading the row appends the exception's text to the
// conference prefix.
std::unique_ptr<TProduto> TProduto::PegarProdutoConferencia(const QString &pCodigo)
{
    const TCodigoLido lido(pCodigo);
    TdmProduto &modulo = dm<TdmProduto>();
    const TPacoteDados dados = modulo.conexao().consultar(
        modulo.qryPegarProdutoConferencia().definir(u"pCdProduto", lido.codigo).definir(u"pNmEAN", lido.texto));
    if (dados.vazio())
        RegistrarErroSimples(QStringLiteral("TProduto"), NaoEncontradoConferencia);
    try {
        auto produto = std::make_unique<TProduto>();
        const TPacoteDados::Linha linha = dados.linha(0);
        produto->FCodigo = linha.inteiro64(u"cdProduto");
        produto->FNome = linha.texto(u"nmProduto");
        produto->FQtdEAN = linha.inteiro(u"qtEAN");
        return produto;
    } catch (const std::exception &erro) {
        RegistrarErroSimples(QStringLiteral("TProduto"), FalhaLeituraConferencia + QString::fromUtf8(erro.what()));
    }
}

// Lists this product's exits for the given station.
TPacoteDados TProduto::ListarSaidas(int pCodigoEstacao) const
{
    TdmProduto &modulo = dm<TdmProduto>();
    return modulo.conexao().consultar(
        modulo.qryListarSaidas().definir(u"pCdProduto", FCodigo).definir(u"pCdEstacao", pCodigoEstacao));
}

// Reads every register column of the row into the object and replaces all pointer members.
void TProduto::PreencherDaLinha(const TPacoteDados::Linha &linha)
{
    FCodigo = linha.inteiro64(u"cdProduto");
    FNome = linha.texto(u"nmProduto");
    FEmbalagem = linha.inteiro(u"Embalagem");
    FAltura = linha.inteiro(u"Altura");
    FLargura = linha.inteiro(u"Largura");
    FComprimento = linha.inteiro(u"Comprimento");
    FVolume = linha.inteiro(u"Volume");
    FPeso = linha.inteiro(u"Peso");
    // The flag is stored as an int: only 1 gives true, and any other value gives false. The SNGPC
    // flag below follows the same rule.
    FLiquido = linha.inteiro(u"Liquido") == 1;
    FEstoqueMinimo = linha.inteiro(u"EstoqueMinimo");
    FEstoqueMaximo = linha.inteiro(u"EstoqueMaximo");
    FValidadeMinimaEntrada = linha.inteiro(u"ValidadeMinimaEntrada");
    // A null validity date is derived from the day count. For example, ValidadeMinimaEntrada 90
    // gives today plus 90 days, at midnight.
    FDataValidadeMinimaEntrada = linha.nulo(u"dtValidadeMinimaEntrada") ? diasAPartirDeHoje(FValidadeMinimaEntrada)
                                                                        : linha.dataHora(u"dtValidadeMinimaEntrada");
    FValidadeMinimaSaida = linha.inteiro(u"ValidadeMinimaSaida");
    FDataValidadeMinimaSaida = linha.nulo(u"dtValidadeMinimaSaida") ? diasAPartirDeHoje(FValidadeMinimaSaida)
                                                                    : linha.dataHora(u"dtValidadeMinimaSaida");
    // The manufacturer and control objects are always created, even when the row's code is 0.
    FFabricante = std::make_unique<TFabricante>(linha.inteiro(u"cdFabricante"), linha.texto(u"nmFabricante"));
    FControle =
        std::make_unique<TProdutoControle>(linha.inteiro(u"cdProdutoControle"), linha.texto(u"nmProdutoControle"));
    const int endereco = linha.inteiro(u"cdEndereco");
    // The address is kept only when its code is positive. The current and old addresses are two
    // separate objects with the same code and name, so changing one leaves the other as loaded.
    if (endereco > 0) {
        SetEndereco(std::make_unique<TEndereco>(endereco, linha.texto(u"nmEndereco")));
        SetEnderecoAntigo(std::make_unique<TEndereco>(endereco, linha.texto(u"nmEndereco")));
    } else {
        SetEndereco(nullptr);
        SetEnderecoAntigo(nullptr);
    }
    FEAN = linha.texto(u"nmEAN");
    FQtdEAN = linha.inteiro(u"qtEAN");
    FSNGPC = linha.inteiro(u"ControlSNGPC") == 1;
}

// Works like PegarProdutoConferencia, but the statement comes from ComCodigosBarras with the read
// text, and the whole register is filled. An empty result raises "Produto não encontrado!".
std::unique_ptr<TProduto> TProduto::PegarProduto(const QString &pCodigo)
{
    const TCodigoLido lido(pCodigo);
    TdmProduto &modulo = dm<TdmProduto>();
    const TPacoteDados dados =
        modulo.conexao().consultar(TdmProduto::ComCodigosBarras(modulo.qryPegarProduto(), lido.texto)
                                       .definir(u"pCdProduto", lido.codigo)
                                       .definir(u"pNmEAN", lido.texto));
    if (dados.vazio())
        RegistrarErroSimples(QStringLiteral("TProduto"), NaoEncontrado);
    try {
        auto produto = std::make_unique<TProduto>();
        produto->PreencherDaLinha(dados.linha(0));
        return produto;
    } catch (const std::exception &erro) {
        RegistrarErroSimples(QStringLiteral("TProduto"), QString::fromUtf8(erro.what()));
    }
}

// Looks up by code only, with no try block; an empty result goes to RegistrarErroSimples before
// the first row is read.
std::unique_ptr<TProduto> TProduto::PegarCadastro(qint64 pCodigo)
{
    TdmProduto &modulo = dm<TdmProduto>();
    const TPacoteDados dados = modulo.conexao().consultar(modulo.qryPegarCadastro().definir(u"pCdProduto", pCodigo));
    if (dados.vazio())
        RegistrarErroSimples(QStringLiteral("TProduto"), NaoEncontrado);
    auto produto = std::make_unique<TProduto>();
    produto->PreencherDaLinha(dados.linha(0));
    return produto;
}

// A quiet lookup: no rows gives a default-built result instead of an error. Otherwise it returns
// the code and qtEAN of the first row.
TProduto::TProdutoAchado TProduto::ProductFound(const QString &pCodigo)
{
    const TCodigoLido lido(pCodigo);
    TdmProduto &modulo = dm<TdmProduto>();
    const TPacoteDados dados =
        modulo.conexao().consultar(TdmProduto::ComCodigosBarras(modulo.qryProductFound(), lido.texto)
                                       .definir(u"pCdProduto", lido.codigo)
                                       .definir(u"pNmEAN", lido.texto));
    if (dados.vazio())
        return {};
    return {dados.linha(0).inteiro64(u"cdProduto"), dados.linha(0).inteiro(u"qtEAN")};
}

TPacoteDados TProduto::Pesquisar(const QString &pCodigo, const QString &pNome, const QString &pEndereco)
{
    const TCodigoLido lido(pCodigo);
    // A blank code matches any barcode through "%", and the number stays 0.
    const QString barras = lido.texto.isEmpty() ? QStringLiteral("%") : lido.texto;
    const QString nome = pNome.trimmed();
    // The name is searched as a substring: "dip" becomes "%dip%", and a blank name matches all.
    const QString padraoNome = nome.isEmpty() ? QStringLiteral("%") : u'%' + nome + u'%';
    // Addresses are stored as digits: "01.01.01.01" finds "01010101".
    const QString padraoEndereco = pEndereco.trimmed().isEmpty() ? QStringLiteral("%") : ManterDigitos(pEndereco);

    TdmProduto &modulo = dm<TdmProduto>();
    return modulo.conexao().consultar(modulo.qryPesquisar()
                                          .definir(u"pCdProduto", lido.codigo)
                                          .definir(u"pNmEAN", barras)
                                          .definir(u"pNmProduto", padraoNome)
                                          .definir(u"pNmEndereco", padraoEndereco));
}

namespace {

// An empty optional binds a null value, so the query receives NULL for each filter that was not
// set.
template<typename T>
QVariant valorDe(const std::optional<T> &opcional)
{
    return opcional ? QVariant::fromValue(*opcional) : QVariant();
}

} // namespace

TPacoteDados TProduto::PesquisarCadastro(const TFiltroCadastro &pFiltros)
{
    // The picking filter has three states: unset gives null, true gives 1 and false gives 0.
    const std::optional<int> comPicking =
        pFiltros.comPicking ? std::optional<int>(*pFiltros.comPicking ? 1 : 0) : std::nullopt;
    TdmProduto &modulo = dm<TdmProduto>();
    return modulo.conexao().consultar(modulo.qryPesquisarCadastro()
                                          .definir(u"pCdProduto", valorDe(pFiltros.cdProduto))
                                          .definir(u"pNmProduto", valorDe(pFiltros.nmProduto))
                                          .definir(u"pNmEAN", valorDe(pFiltros.nmEAN))
                                          .definir(u"pCdFabricante", valorDe(pFiltros.cdFabricante))
                                          .definir(u"pCdProdutoControle", valorDe(pFiltros.cdProdutoControle))
                                          .definir(u"pCdEnderecoSetor", valorDe(pFiltros.cdEnderecoSetor))
                                          .definir(u"pComPicking", valorDe(comPicking)));
}

// The plain product of the three ints: 10, 20 and 30 give 6000.
int TProduto::CalcularVolume(int pAltura, int pLargura, int pComprimento)
{
    return pAltura * pLargura * pComprimento;
}

void TProduto::Salvar(THistorico &pHistorico)
{
    // The volume is recomputed from the dimensions on every save, so a volume set by hand is
    // replaced.
    FVolume = CalcularVolume(FAltura, FLargura, FComprimento);
    // With no address object, the previous code is kept and saved.
    if (FEndereco)
        FCodigoEndereco = FEndereco->Codigo();
    TdmProduto &modulo = dm<TdmProduto>();
    TConexao &conexao = modulo.conexao();
    // Builds the parameter set that the update and insert statements share.
    const auto comValores = [this](TComando comando) {
        return comando.definir(u"pCdProduto", FCodigo)
            .definir(u"pEmbalagem", FEmbalagem)
            .definir(u"pAltura", FAltura)
            .definir(u"pLargura", FLargura)
            .definir(u"pComprimento", FComprimento)
            .definir(u"pVolume", FVolume)
            .definir(u"pPeso", FPeso)
            .definir(u"pLiquido", FLiquido ? 1 : 0)
            .definir(u"pEstoqueMinimo", FEstoqueMinimo)
            .definir(u"pEstoqueMaximo", FEstoqueMaximo)
            .definir(u"pValidadeMinimaEntrada", FValidadeMinimaEntrada)
            .definir(u"pValidadeMinimaSaida", FValidadeMinimaSaida)
            .definir(u"pCdEndereco", FCodigoEndereco)
            .definir(u"pCdProdutoControle", FControle ? FControle->Codigo() : 0)
            .definir(u"pCdFabricante", FFabricante ? FFabricante->Codigo() : 0);
    };
    TTransacao transacao(conexao);
    // atualizarSenaoInserir reports whether the product already existed. The name is bound only
    // for the insert.
    const bool existente = conexao.atualizarSenaoInserir(comValores(modulo.qryAtualizar()),
                                                         comValores(modulo.qryInserir()).definir(u"pNmProduto", FNome));
    // The history entry is written inside the same transaction; its text depends on whether the
    // row existed.
    pHistorico.RegistrarEm(FCodigo, (existente ? QStringLiteral("Alteração do Cadastro do Produto: ")
                                               : QStringLiteral("Cadastro de novo Produto: "))
                                        + FNome);
    transacao.confirmar();
    // After the commit the saved address becomes the old one, as a copy, so a later SetEndereco
    // does not touch it.
    FCodigoEnderecoAntigo = FCodigoEndereco;
    SetEnderecoAntigo(FEndereco ? std::make_unique<TEndereco>(*FEndereco) : nullptr);
}

int TProduto::EstoqueDisponivel() const
{
    TdmProduto &modulo = dm<TdmProduto>();
    const TPacoteDados dados =
        modulo.conexao().consultar(modulo.qryEstoqueDisponivel().definir(u"pCdProduto", FCodigo));
    // qtLote of the first row, or 0 when there is none.
    return dados.vazio() ? 0 : dados.linha(0).inteiro(u"qtLote");
}

void TProduto::DesvincularPicking(qint64 pCdProduto)
{
    TdmProduto &modulo = dm<TdmProduto>();
    // A single statement, run outside any transaction opened here.
    modulo.conexao().executar(modulo.qryDesvincularPicking().definir(u"pCdProduto", pCdProduto));
}

TPacoteDados TProduto::ListarLotes(qint64 pCodigo)
{
    TdmProduto &modulo = dm<TdmProduto>();
    return modulo.conexao().consultar(modulo.qryListarLotes().definir(u"pCdProduto", pCodigo));
}

TPacoteDados TProduto::ListarLotesEstoque(qint64 pCodigo)
{
    TdmProduto &modulo = dm<TdmProduto>();
    return modulo.conexao().consultar(modulo.qryListarLotesEstoque().definir(u"pCdProduto", pCodigo));
}

TPacoteDados TProduto::ListarEnderecos(qint64 pCodigo)
{
    TdmProduto &modulo = dm<TdmProduto>();
    const TPacoteDados dados = modulo.conexao().consultar(modulo.qryListarEnderecos().definir(u"pCdProduto", pCodigo));
    // The result has every column of the query plus Coluna::Endereco, which each row fills by
    // applying its Mascara to nmEndereco.
    TPacoteDados comEndereco(dados.campos() + QList<TCampo>{Coluna::Endereco});
    for (int i = 0; i < dados.quantidadeLinhas(); ++i) {
        QVariantList valores = dados.valores(i);
        valores << AplicarMascaraEndereco(dados.linha(i).texto(u"nmEndereco"), dados.linha(i).texto(u"Mascara"));
        comEndereco.adicionarLinha(valores);
    }
    return comEndereco;
}

TPacoteDados TProduto::ListarVincendos(int pCodigoSetor, const QDate &pDataInicial, const QDate &pDataFinal)
{
    TdmProduto &modulo = dm<TdmProduto>();
    return modulo.conexao().consultar(modulo.qryListarVincendos()
                                          .definir(u"pCdEnderecoSetor", pCodigoSetor)
                                          .definir(u"pDataInicial", pDataInicial)
                                          .definir(u"pDataFinal", pDataFinal));
}

TPacoteDados TProduto::ListarProdutoSemMovimentacao(int pCodigoSetor, const QDate &pDataInicial,
                                                    const QDate &pDataFinal)
{
    TdmProduto &modulo = dm<TdmProduto>();
    return modulo.conexao().consultar(modulo.qryListarProdutoSemMovimentacao()
                                          .definir(u"pCdEnderecoSetor", pCodigoSetor)
                                          .definir(u"pDataInicial", pDataInicial)
                                          .definir(u"pDataFinal", pDataFinal));
}

TPacoteDados TProduto::RelatorioEstoqueGeral(const QString &pCodigo)
{
    QString codigo = pCodigo;
    // CuringaSeVazio takes the copy by reference and may change it before it is bound as text.
    CuringaSeVazio(codigo);
    TdmProduto &modulo = dm<TdmProduto>();
    return modulo.conexao().consultar(modulo.qryRelatorioEstoqueGeral().definir(u"pCdProduto", codigo));
}

TPacoteDados TProduto::ListarEan(qint64 pCdProduto, int pCdProdutoControle, const QList<int> &pFiltroSetor,
                                 OrdemEan pOrdem)
{
    TdmProduto &modulo = dm<TdmProduto>();
    // The statement is built for the number of sectors and for the ordering, so each sector gets
    // its own parameter.
    TComando comando = modulo.qryListarEan(int(pFiltroSetor.size()), pOrdem == OrdemEan::PorNome);
    // Product 0 selects all products. Only a negative control selects all controls, so 0 filters
    // on control 0.
    comando.definir(u"pTodosProdutos", pCdProduto == 0 ? 1 : 0)
        .definir(u"pCdProduto", pCdProduto)
        .definir(u"pTodosControles", pCdProdutoControle < 0 ? 1 : 0)
        .definir(u"pCdProdutoControle", pCdProdutoControle);
    // Sector parameters are numbered from 1: {4, 9} binds pCdEnderecoSetor1=4 and
    // pCdEnderecoSetor2=9.
    for (int i = 0; i < pFiltroSetor.size(); ++i)
        comando.definir(QStringLiteral("pCdEnderecoSetor%1").arg(i + 1), pFiltroSetor.at(i));
    return modulo.conexao().consultar(comando);
}

TPacoteDados TProduto::ListarEANs(qint64 pCdProduto)
{
    TdmProdutoEAN &modulo = dm<TdmProdutoEAN>();
    return modulo.conexao().consultar(modulo.qryListar().definir(u"pCdProduto", pCdProduto));
}

int TProduto::PegarCodigoEAN(const QString &pNmEAN)
{
    TdmProdutoEAN &modulo = dm<TdmProdutoEAN>();
    const TPacoteDados dados = modulo.conexao().consultar(modulo.qryPegarCodigo().definir(u"pNmEAN", pNmEAN));
    // Returns 0 when no barcode has that text.
    return dados.vazio() ? 0 : dados.linha(0).inteiro(u"cdEAN");
}

// A cdEAN of 0 inserts a barcode and returns the new code read from the insert's result. Any other
// value updates that barcode and returns the same code.
int TProduto::SalvarEAN(qint64 pCdProduto, int pCdEAN, const QString &pNmEAN, bool pPrincipal, int pQtEAN)
{
    TdmProdutoEAN &modulo = dm<TdmProdutoEAN>();
    TConexao &conexao = modulo.conexao();
    TTransacao transacao(conexao);
    // At most one main barcode per product: the others give way first.
    if (pPrincipal)
        conexao.executar(modulo.qryLimparPrincipal().definir(u"pCdProduto", pCdProduto).definir(u"pCdEAN", pCdEAN));
    int codigo = pCdEAN;
    if (pCdEAN == 0) {
        const TPacoteDados novo = conexao.consultar(modulo.qryInserir()
                                                        .definir(u"pCdProduto", pCdProduto)
                                                        .definir(u"pNmEAN", pNmEAN)
                                                        .definir(u"pPrincipal", pPrincipal ? 1 : 0)
                                                        .definir(u"pQtEAN", pQtEAN));
        codigo = novo.linha(0).inteiro(u"cdEAN");
    } else {
        conexao.executar(modulo.qryAtualizar()
                             .definir(u"pCdEAN", pCdEAN)
                             .definir(u"pNmEAN", pNmEAN)
                             .definir(u"pPrincipal", pPrincipal ? 1 : 0)
                             .definir(u"pQtEAN", pQtEAN));
    }
    // Clearing the other main barcodes and writing this one are committed together.
    transacao.confirmar();
    return codigo;
}

void TProduto::ExcluirEAN(int pCdEAN)
{
    TdmProdutoEAN &modulo = dm<TdmProdutoEAN>();
    // Deletes by barcode code alone, in one statement.
    modulo.conexao().executar(modulo.qryExcluir().definir(u"pCdEAN", pCdEAN));
}
