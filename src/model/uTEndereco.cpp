/*
 * Loads, searches, lists and writes storage addresses through the address data module's session,
 * binding each parameter on the module's statements with definir. Single lookups turn the first
 * row into a TEndereco through DaLinha, which also fills the address's own street, sector and type
 * objects. Salvar keeps two tables in step inside one TTransacao: it writes the older Endereco
 * row, reads the code back by the text, then updates the WMS row and writes the history. Delete
 * and block share AlterarComVinculo, which refuses an address linked to products before it opens
 * its transaction.
 */
#include "uTEndereco.h"

#include "uDmEndereco.h"
#include "uErro.h"
#include "uFuncoes.h"
#include "uModulosDados.h"
#include "uTHistorico.h"

namespace {

const QString Classe = QStringLiteral("TEndereco");
const QString ComProdutos =
    QStringLiteral("Procedimento não autorizado. Existem Produto(s) vinculado(s) a este Endereço.");

// The text as the load compares it: cut to 20 characters, without quotes.
QString TextoComparado(const QString &texto)
{
    // The cut runs before the quotes are removed, so a text with quotes in its first 20 characters
    // comes back shorter than 20.
    return texto.left(20).remove(u'\'').remove(u'"');
}

// An empty text bound as such, not as NULL.
QString NaoNulo(const QString &texto)
{
    // isNull is true only for a default-constructed QString, such as the {} that
    // PegarEndereco(int) passes on; an already empty text passes unchanged.
    return texto.isNull() ? QStringLiteral("") : texto;
}

template<class T>
std::unique_ptr<T> Copia(const std::unique_ptr<T> &objeto)
{
    // Deep-copies the pointee, so a copied address never shares its street, sector or type with
    // the source. A null source gives a default object instead of null, which keeps the pointers
    // that Rua(), Setor() and Tipo() dereference non-null.
    return objeto ? std::make_unique<T>(*objeto) : std::make_unique<T>();
}

} // namespace

// Starts with empty street, sector and type objects, so the accessors can be dereferenced before a
// load fills them.
TEndereco::TEndereco(int codigo, QString endereco, int volume, bool status)
    : FCodigo(codigo), FEndereco(std::move(endereco)), FRua(std::make_unique<TEnderecoRua>()),
      FSetor(std::make_unique<TEnderecoSetor>()), FTipo(std::make_unique<TEnderecoTipo>()), FVolume(volume),
      FStatus(status)
{}

TEndereco::TEndereco(const TEndereco &outro)
    : TPadrao(outro), FCodigo(outro.FCodigo), FEndereco(outro.FEndereco), FRua(Copia(outro.FRua)),
      FSetor(Copia(outro.FSetor)), FTipo(Copia(outro.FTipo)), FVolume(outro.FVolume), FStatus(outro.FStatus)
{}

TEndereco &TEndereco::operator=(const TEndereco &outro)
{
    if (this != &outro) {
        // The whole copy is built before any member changes, so if copying an owned object throws,
        // this address keeps all its old values; the parts are then moved out of the temporary.
        TEndereco copia(outro);
        FCodigo = copia.FCodigo;
        FEndereco = std::move(copia.FEndereco);
        FRua = std::move(copia.FRua);
        FSetor = std::move(copia.FSetor);
        FTipo = std::move(copia.FTipo);
        FVolume = copia.FVolume;
        FStatus = copia.FStatus;
    }
    return *this;
}

TEndereco::~TEndereco() = default;

void TEndereco::SetRua(std::unique_ptr<TEnderecoRua> rua)
{
    // A null argument puts a default street back, so Rua() never dereferences null; SetSetor and
    // SetTipo follow the same rule.
    FRua = rua ? std::move(rua) : std::make_unique<TEnderecoRua>();
}

void TEndereco::SetSetor(std::unique_ptr<TEnderecoSetor> setor)
{
    FSetor = setor ? std::move(setor) : std::make_unique<TEnderecoSetor>();
}

void TEndereco::SetTipo(std::unique_ptr<TEnderecoTipo> tipo)
{
    FTipo = tipo ? std::move(tipo) : std::make_unique<TEnderecoTipo>();
}

std::unique_ptr<TEndereco> TEndereco::DaLinha(const TPacoteDados::Linha &linha)
{
    // Volume is read as a 64-bit value and narrowed to int. Status 1 gives true and any other
    // value gives false. Street, sector and type get only their code and name columns, so the
    // sector's other settings are not read here.
    auto endereco = std::make_unique<TEndereco>(linha.inteiro(u"cdEndereco"), linha.texto(u"nmEndereco"),
                                                int(linha.inteiro64(u"Volume")), linha.inteiro(u"Status") == 1);
    endereco->SetRua(std::make_unique<TEnderecoRua>(linha.inteiro(u"cdEnderecoRua"), linha.texto(u"nmEnderecoRua")));
    endereco->SetSetor(
        std::make_unique<TEnderecoSetor>(linha.inteiro(u"cdEnderecoSetor"), linha.texto(u"nmEnderecoSetor")));
    endereco->SetTipo(
        std::make_unique<TEnderecoTipo>(linha.inteiro(u"cdEnderecoTipo"), linha.texto(u"nmEnderecoTipo")));
    return endereco;
}

std::unique_ptr<TEndereco> TEndereco::PegarEndereco(int pCodigo, const QString &pNome)
{
    TdmEndereco &modulo = dm<TdmEndereco>();
    const TPacoteDados dados = modulo.conexao().consultar(modulo.qryPegarEndereco()
                                                              .definir(u"pCdEndereco", pCodigo)
                                                              .definir(u"pNmEndereco", NaoNulo(TextoComparado(pNome))));
    if (dados.vazio())
        RegistrarErroSimples(Classe, QStringLiteral("Endereço não encontrado!"));
    return DaLinha(dados.linha(0));
}

std::unique_ptr<TEndereco> TEndereco::PegarEnderecoNome(const QString &pNome)
{
    TdmEndereco &modulo = dm<TdmEndereco>();
    const TPacoteDados dados =
        modulo.conexao().consultar(modulo.qryPegarEnderecoNome().definir(u"pNmEndereco", NaoNulo(pNome.left(255))));
    if (dados.vazio())
        RegistrarErroSimples(Classe, QStringLiteral("Endereço(%1) não encontrado!").arg(pNome));
    return DaLinha(dados.linha(0));
}

bool TEndereco::SearchEndereco(int pCodigo, const QString &pNome)
{
    TdmEndereco &modulo = dm<TdmEndereco>();
    // Returns vazio() itself, so true means that no row matched the code or the text.
    return modulo.conexao()
        .consultar(modulo.qryPegarEndereco()
                       .definir(u"pCdEndereco", pCodigo)
                       .definir(u"pNmEndereco", NaoNulo(TextoComparado(pNome))))
        .vazio();
}

TPacoteDados TEndereco::Pesquisar(const QString &pNome)
{
    const QString texto = RemoverEspacos(pNome);
    // If the text is empty once blanks are removed, it becomes %, which lists every address; for
    // example "   " gives "". Otherwise letters become numbers so the text matches the stored
    // form. Codes of 0 and an empty sector name leave those filters open.
    return Pesquisar(0, 0, texto.isEmpty() ? QStringLiteral("%") : LetraParaNumero(texto), QStringLiteral(""));
}

TPacoteDados TEndereco::Pesquisar(int pCdEndereco, int pCdSetor, const QString &pNome, const QString &pSetor)
{
    TdmEndereco &modulo = dm<TdmEndereco>();
    // The name is cut to 15 characters after blanks are removed, so a longer text is matched on
    // its first 15 only.
    return modulo.conexao().consultar(modulo.qryPesquisar()
                                          .definir(u"pCdEndereco", pCdEndereco)
                                          .definir(u"pNmEndereco", NaoNulo(RemoverEspacos(pNome).left(15)))
                                          .definir(u"pCdEnderecoSetor", pCdSetor)
                                          .definir(u"pNmEnderecoSetor", NaoNulo(pSetor)));
}

TPacoteDados TEndereco::PesquisarSetor(int pCdEndereco, int pSetor, const QString &pEndereco)
{
    QString padrao = RemoverEspacos(pEndereco);
    // A non-empty text becomes a prefix pattern (letters as numbers, then %), so it matches the
    // addresses that start with it. An empty text stays empty and is bound as "".
    if (!padrao.isEmpty())
        padrao = LetraParaNumero(padrao) + u'%';
    TdmEndereco &modulo = dm<TdmEndereco>();
    return modulo.conexao().consultar(modulo.qryPesquisarSetor()
                                          .definir(u"pCdEndereco", pCdEndereco)
                                          .definir(u"pCdEnderecoSetor", pSetor)
                                          .definir(u"pNmEndereco", NaoNulo(padrao)));
}

TPacoteDados TEndereco::ListarEnderecos(const QString &pEndInicial, const QString &pEndFinal, int pTipo, int pStatus,
                                        const QString &pFilterSector, const QString &pPickUse)
{
    const auto ponta = [](const QString &texto) {
        // Both ends of the range are cleaned the same way: blanks removed, only alphanumerics
        // kept, then letters as numbers. This way the two ends compare in the stored form.
        return NaoNulo(LetraParaNumero(ManterAlfanumericos(RemoverEspacos(texto))));
    };
    TdmEndereco &modulo = dm<TdmEndereco>();
    return modulo.conexao().consultar(
        TdmEndereco::ComSetores(modulo.qryListarEnderecos, QStringLiteral("edr.cdEnderecoSetor"), pFilterSector)
            .definir(u"pEndInicial", ponta(pEndInicial))
            .definir(u"pEndFinal", ponta(pEndFinal))
            .definir(u"pCdEnderecoTipo", pTipo)
            .definir(u"pStatus", pStatus)
            .definir(u"pPickUse", NaoNulo(pPickUse)));
}

TPacoteDados TEndereco::ListarEnderecoResumida(const TFiltroEnderecoResumido &Filtro, bool FiltarSemEstoque)
{
    // An unset optional binds a null QVariant, which leaves that column unrestricted; a set one
    // binds its value.
    const auto valor = [](const auto &opcional) { return opcional ? QVariant::fromValue(*opcional) : QVariant(); };
    TdmEndereco &modulo = dm<TdmEndereco>();
    return modulo.conexao().consultar(modulo.qryListaEnderecoResumida()
                                          .definir(u"pCdEnderecoSetor", valor(Filtro.cdEnderecoSetor))
                                          .definir(u"pCdEnderecoTipo", valor(Filtro.cdEnderecoTipo))
                                          .definir(u"pCdEnderecoRua", valor(Filtro.cdEnderecoRua))
                                          .definir(u"pNmEndereco", valor(Filtro.nmEndereco))
                                          .definir(u"pNmEnderecoSetor", valor(Filtro.nmEnderecoSetor))
                                          .definir(u"pSemEstoque", FiltarSemEstoque ? 1 : 0));
}

TPacoteDados TEndereco::ListarEnderecamento(const QString &pCodigoSetor, int pStatus)
{
    QString setor = pCodigoSetor;
    TdmEndereco &modulo = dm<TdmEndereco>();
    return modulo.conexao().consultar(
        modulo.qryListarEnderecamento().definir(u"pCodigoSetor", CuringaSeVazio(setor)).definir(u"pStatus", pStatus));
}

TPacoteDados TEndereco::GetEnderecoOcupacao(const QString &pCodigoSetor, const QString &pSituacao,
                                            const QString &pEnderecoInicial, const QString &PEnderecoFinal)
{
    TdmEndereco &modulo = dm<TdmEndereco>();
    return modulo.conexao().consultar(
        TdmEndereco::ComSetores(modulo.qryEnderecoOcupacao, QStringLiteral("edr.cdEnderecoSetor"), pCodigoSetor)
            .definir(u"pEnderecoInicial", NaoNulo(pEnderecoInicial))
            .definir(u"pEnderecoFinal", NaoNulo(PEnderecoFinal))
            .definir(u"pSituacao", NaoNulo(pSituacao)));
}

TPacoteDados TEndereco::AnaliseUsoPicking(const QString &pCodigoSetor, int pPeriodoInativo)
{
    TdmEndereco &modulo = dm<TdmEndereco>();
    // The cutoff is measured from the database server's clock, not the workstation's; the overload
    // that takes agora lets a caller fix that moment.
    const QDateTime agora = modulo.conexao().consultar(modulo.qryAgora()).linha(0).dataHora(u"Data");
    return AnaliseUsoPicking(pCodigoSetor, pPeriodoInativo, agora);
}

TPacoteDados TEndereco::AnaliseUsoPicking(const QString &pCodigoSetor, int pPeriodoInativo, const QDateTime &agora)
{
    QString setor = pCodigoSetor;
    TdmEndereco &modulo = dm<TdmEndereco>();
    TConexao &conexao = modulo.conexao();
    // A month counts as 30 days: pPeriodoInativo 3 gives 90, so the limit is agora minus 90 days.
    const int pPeriodo = pPeriodoInativo * 30;
    return conexao.consultar(modulo.qryAnaliseUsoPicking()
                                 .definir(u"pCodigoSetor", CuringaSeVazio(setor))
                                 .definir(u"pDataLimite", agora.addDays(-pPeriodo)));
}

TPacoteDados TEndereco::MapeamentoCD()
{
    TdmEndereco &modulo = dm<TdmEndereco>();
    return modulo.conexao().consultar(modulo.qryMapeamentoCd());
}

bool TEndereco::IsEnderecoControleSNGPC(const QString &nmEndereco)
{
    TdmEndereco &modulo = dm<TdmEndereco>();
    const TPacoteDados dados =
        modulo.conexao().consultar(modulo.qryControleSNGPC().definir(u"pNmEndereco", NaoNulo(nmEndereco)));
    // No row counts as not controlled; only ControlSNGPC equal to 1 counts as controlled.
    return !dados.vazio() && dados.linha(0).inteiro(u"ControlSNGPC") == 1;
}

QString TEndereco::FormatarEndereco(const QString &pEndereco, QString pMascara)
{
    // Only an empty mask starts the lookup, which matches the address on its first 15 characters.
    // If it finds no row, the mask stays empty and goes to AplicarMascaraEndereco as it is.
    if (pMascara.isEmpty()) {
        TdmEndereco &modulo = dm<TdmEndereco>();
        const TPacoteDados dados =
            modulo.conexao().consultar(modulo.qryGetMascara().definir(u"pNmEndereco", NaoNulo(pEndereco.left(15))));
        if (!dados.vazio())
            pMascara = dados.linha(0).texto(u"Mascara");
    }
    return AplicarMascaraEndereco(pEndereco, pMascara);
}

QString TEndereco::EnderecoFormatado(const QString &pMascara) const
{
    // Uses the given mask only, with no lookup, even when the mask is empty.
    return AplicarMascaraEndereco(FEndereco, pMascara);
}

void TEndereco::Salvar(THistorico &pHistorico)
{
    // A code of 0 marks an address that was never saved; it selects the insert on the older table
    // and the new-record history text.
    const bool novo = FCodigo == 0;
    TdmEndereco &modulo = dm<TdmEndereco>();
    TConexao &conexao = modulo.conexao();
    try {
        TTransacao transacao(conexao);
        // The older row first: the database makes or follows the WMS row.
        conexao.executar((novo ? modulo.qryIncluirEnderecoAntigo() : modulo.qryAlterarEnderecoAntigo())
                             .definir(u"pNmEndereco", NaoNulo(FEndereco.left(255)))
                             .definir(u"pCdEnderecoSetor", FSetor->Codigo())
                             .definir(u"pCdEnderecoRua", FRua->Codigo()));
        const TPacoteDados codigo =
            conexao.consultar(modulo.qryCodigoDoEndereco().definir(u"pNmEndereco", NaoNulo(FEndereco.left(255))));
        // The insert does not return the code, so the code is looked up by the same text. If no
        // row has that text, FCodigo becomes 0, and the update and the history below run with code
        // 0.
        FCodigo = codigo.vazio() ? 0 : codigo.linha(0).inteiro(u"cdEndereco");
        conexao.executar(modulo.qryAtualizarEndereco()
                             .definir(u"pCdEnderecoRua", FRua->Codigo())
                             .definir(u"pCdEnderecoSetor", FSetor->Codigo())
                             .definir(u"pVolume", FVolume)
                             .definir(u"pStatus", FStatus ? 1 : 0)
                             .definir(u"pCdEndereco", FCodigo));
        pHistorico.RegistrarEm(FCodigo, novo ? QStringLiteral("Novo Cadastro de Rua de Picking")
                                             : QStringLiteral("Alteração  Cadastro de Rua de Picking"));
        transacao.confirmar();
    } catch (const Erro &erro) {
        // The Erro is handed to RegistrarErro, not rethrown here. FCodigo may already hold the
        // code read back, even though confirmar was never reached.
        RegistrarErro(erro);
    }
}

void TEndereco::SalvarCreateEnd(const QString &pLocalizacao, int pRua, int pSetor)
{
    TdmEndereco &modulo = dm<TdmEndereco>();
    TConexao &conexao = modulo.conexao();
    try {
        TTransacao transacao(conexao);
        conexao.executar(modulo.qryIncluirEnderecoAntigo()
                             .definir(u"pNmEndereco", NaoNulo(pLocalizacao.left(255)))
                             .definir(u"pCdEnderecoSetor", pSetor)
                             .definir(u"pCdEnderecoRua", pRua));
        transacao.confirmar();
    } catch (const Erro &erro) {
        // Unlike Salvar, this logs the text and rethrows the original Erro unchanged.
        RegistrarErroLog(Classe, erro.mensagem());
        throw;
    }
}

// The delete and the block: refused while a product uses the address as its
// picking address; any failure comes back as "Ocorreu um erro:" and its text.
template<class Passos>
void TEndereco::AlterarComVinculo(int pCodigo, THistorico &pHistorico, const QString &pTexto, Passos &&passos)
{
    TdmEndereco &modulo = dm<TdmEndereco>();
    TConexao &conexao = modulo.conexao();
    try {
        const TPacoteDados produtos =
            conexao.consultar(modulo.qryProdutosDoEndereco().definir(u"pCdEndereco", pCodigo));
        // The product count is checked before the transaction opens, so a refused address starts
        // no transaction.
        if (produtos.linha(0).inteiro(u"TotReg") > 0) {
            RegistrarErroLog(Classe, ComProdutos);
            throw ErroVinculos(ComProdutos);
        }
        TTransacao transacao(conexao);
        // The delete or block step runs first, then the history, both inside the same transaction
        // and before confirmar.
        passos(modulo, conexao);
        pHistorico.RegistrarEm(pCodigo, pTexto);
        transacao.confirmar();
    } catch (const Erro &erro) {
        RegistrarErroLog(Classe, QStringLiteral("Ocorreu um erro: ") + erro.mensagem());
        // The rethrown message places the original text after a \r, while the log line keeps it on
        // one line after a space.
        erro.relancarComo(QStringLiteral("Ocorreu um erro:\r") + erro.mensagem());
    }
}

void TEndereco::Excluir(int pCodigo, THistorico &pHistorico)
{
    // An address whose text the older stock still holds stays, without an error.
    AlterarComVinculo(pCodigo, pHistorico, QStringLiteral("Exclusão de Endereço"),
                      [pCodigo](TdmEndereco &modulo, TConexao &conexao) {
                          conexao.executar(modulo.qryExcluirEnderecoAntigo().definir(u"pCdEndereco", pCodigo));
                      });
}

void TEndereco::BlockAddress(int pCodigo, THistorico &pHistorico)
{
    AlterarComVinculo(pCodigo, pHistorico, QStringLiteral("Endereço bloqueado: "),
                      [pCodigo](TdmEndereco &modulo, TConexao &conexao) {
                          conexao.executar(modulo.qryBloquearEndereco().definir(u"pCdEndereco", pCodigo));
                      });
}

void TEndereco::UpdateSetor(const QString &pNmEndereco, int pCdEnderecoSetor)
{
    TdmEndereco &modulo = dm<TdmEndereco>();
    TConexao &conexao = modulo.conexao();
    // The older table is updated before the WMS table, the same order Salvar uses. No TTransacao
    // is opened here, so the two updates are grouped only inside a transaction the caller already
    // holds.
    for (const TDeclaracao *declaracao : {&modulo.qryUpdateSetorAntigo, &modulo.qryUpdateSetor})
        conexao.executar((*declaracao)()
                             .definir(u"pNmEndereco", NaoNulo(pNmEndereco))
                             .definir(u"pCdEnderecoSetor", pCdEnderecoSetor));
}
