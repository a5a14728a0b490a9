/*
 * Reads and writes address types through the TdmEndereco data module. The listing and the search
 * return query rows as packets, and PegarEnderecoTipo builds one object from the first row the
 * search returns for a code. Salvar and Excluir each change the table inside a transaction that
 * also records a history entry. Excluir counts the type's addresses before it opens its
 * transaction and turns any failure into a single links error.
 */
#include "uTEnderecoTipo.h"

#include "uDmEndereco.h"
#include "uDmPrincipal.h"
#include "uErro.h"
#include "uFuncoes.h"
#include "uModulosDados.h"
#include "uTHistorico.h"

namespace {
const QString Classe = QStringLiteral("TEnderecoTipo");
} // namespace

TPacoteDados TEnderecoTipo::ListarEnderecoTipo()
{
    TdmEndereco &modulo = dm<TdmEndereco>();
    return modulo.principal().FDConnection1().consultar(modulo.qryListarEnderecoTipo());
}

TPacoteDados TEnderecoTipo::Pesquisar(QString pCodigo, QString pNome)
{
    TdmEndereco &modulo = dm<TdmEndereco>();
    // Empty filters become the wildcard through CuringaSeVazio, and each filter is then cut to 255
    // characters before it is bound.
    return modulo.principal().FDConnection1().consultar(
        modulo.qryPesquisarTipo()
            .definir(u"pCdEnderecoTipo", CuringaSeVazio(pCodigo).left(255))
            .definir(u"pNmEnderecoTipo", CuringaSeVazio(pNome).left(255)));
}

std::unique_ptr<TEnderecoTipo> TEnderecoTipo::PegarEnderecoTipo(int pCodigo)
{
    // Reuses the search with the code as its filter and an empty name, which the search turns into
    // the wildcard.
    const TPacoteDados dados = Pesquisar(QString::number(pCodigo), {});
    if (dados.vazio())
        RegistrarErroSimples(Classe, QStringLiteral("Código do Tipo de Endereço inválido!"));
    const TPacoteDados::Linha linha = dados.linha(0);
    return std::make_unique<TEnderecoTipo>(linha.inteiro(u"cdEnderecoTipo"), linha.texto(u"nmEnderecoTipo"),
                                           linha.inteiro(u"VolumePadrao"));
}

void TEnderecoTipo::Salvar(THistorico &pHistorico)
{
    // Code 0 marks a type not yet stored: it picks the insert query and the inclusion text for the
    // history.
    const bool novo = FCodigo == 0;
    TdmEndereco &modulo = dm<TdmEndereco>();
    TConexao &conexao = modulo.conexao();
    try {
        TTransacao transacao(conexao);
        const auto comValores = [this](TComando comando) {
            // A null name is sent as an empty string, and a longer one is cut, so a 300-character
            // name is stored as its first 255.
            return comando.definir(u"pNmEnderecoTipo", FNome.isNull() ? QStringLiteral("") : FNome.left(255))
                .definir(u"pVolumePadrao", FVolumePadrao);
        };
        // A new type keeps the code it was saved under.
        if (novo)
            FCodigo = conexao.consultar(comValores(modulo.qryInserirTipo())).linha(0).inteiro(u"cdEnderecoTipo");
        else
            conexao.executar(comValores(modulo.qryAtualizarTipo()).definir(u"pCdEnderecoTipo", FCodigo));
        // The history is written in the same transaction, after FCodigo holds the new code, so an
        // inclusion is recorded under the code the insert returned.
        pHistorico.RegistrarEm(FCodigo, novo ? QStringLiteral("Inclusão de Novo Tipo de Endereço")
                                             : QStringLiteral("Alteração do Cadastro de Tipo de Endereços"));
        transacao.confirmar();
    } catch (const Erro &erro) {
        RegistrarErro(erro);
    }
}

void TEnderecoTipo::Excluir(int pCodigo, THistorico &pHistorico)
{
    TdmEndereco &modulo = dm<TdmEndereco>();
    TConexao &conexao = modulo.conexao();
    try {
        const TPacoteDados enderecos =
            conexao.consultar(modulo.qryEnderecosDoTipo().definir(u"pCdEnderecoTipo", pCodigo));
        // The count is checked before the transaction starts, and any count above 0 stops the
        // deletion.
        if (enderecos.linha(0).inteiro(u"TotReg") > 0) {
            const QString recusa = QStringLiteral(
                "Procedimento não autorizado. Existem endereço(s) vinculado(s) a este Tipo de Endereço.");
            RegistrarErroLog(Classe, recusa);
            throw ErroVinculos(recusa);
        }
        TTransacao transacao(conexao);
        conexao.executar(modulo.qryExcluirTipo().definir(u"pCdEnderecoTipo", pCodigo));
        pHistorico.RegistrarEm(pCodigo, QStringLiteral("Exclusão de Tipo de Endereços"));
        transacao.confirmar();
    } catch (const Erro &) {
        // Every failure, the refusal included, reaches the caller as this text.
        RegistrarErroLog(
            Classe,
            QStringLiteral("Operação inválida! Existem vínculos que impedem a exclusão deste Tipo de Endereço."));
        // The text thrown has a carriage return after its first sentence; the logged text has
        // none.
        throw ErroVinculos(
            QStringLiteral("Operação inválida!\rExistem vínculos que impedem a exclusão deste Tipo de Endereço."));
    }
}
