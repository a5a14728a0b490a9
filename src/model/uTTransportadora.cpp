/*
 * Loads, searches, validates, saves and deletes carriers through the TdmTransportadora module's
 * queries. PegarTransportadora builds an object from the first row of qryPegar. Salvar runs
 * Validar, then inserts or updates inside Persistencia::SalvarComHistorico, which also records the
 * history text. Excluir hands the delete query to Persistencia::ExcluirComHistorico as its work.
 * NaoEncontrada serves as the not-found message for both the lookup and the write.
 */
#include "uTTransportadora.h"

#include "uDmTransportadora.h"
#include "uErro.h"
#include "uFuncoes.h"
#include "uPersistencia.h"
#include "uTHistorico.h"

namespace {
const QString NaoEncontrada = QStringLiteral("Código da Transportadora inválido!");

} // namespace

std::unique_ptr<TTransportadora> TTransportadora::PegarTransportadora(int pCodigo)
{
    TdmTransportadora &modulo = dm<TdmTransportadora>();
    const TPacoteDados dados = modulo.conexao().consultar(modulo.qryPegar().definir(u"pCdTransportadora", pCodigo));
    // An empty result raises Erro with NaoEncontrada, so a caller never receives a null pointer.
    if (dados.vazio())
        throw Erro(NaoEncontrada);
    // Only the first row is read.
    const TPacoteDados::Linha linha = dados.linha(0);
    auto transportadora = std::make_unique<TTransportadora>();
    transportadora->FCodigo = linha.inteiro(u"cdTransportadora");
    transportadora->FNome = linha.texto(u"nmTransportadora");
    transportadora->FStatus =
        TTransportadoraStatus(linha.inteiro(u"cdTransportadoraStatus"), linha.texto(u"nmTransportadoraStatus"));
    return transportadora;
}

TPacoteDados TTransportadora::Pesquisar(QString pCodigo, QString pTransportadora, QString pStatus)
{
    TdmTransportadora &modulo = dm<TdmTransportadora>();
    // Code and status go through CuringaSeVazio. The name is trimmed and wrapped in '%': " Sul "
    // becomes "%Sul%" and matches anywhere in the name, while an empty name gives "%%".
    return modulo.conexao().consultar(modulo.qryPesquisar()
                                          .definir(u"pCdTransportadora", CuringaSeVazio(pCodigo))
                                          .definir(u"pNmTransportadora", u'%' + pTransportadora.trimmed() + u'%')
                                          .definir(u"pCdTransportadoraStatus", CuringaSeVazio(pStatus)));
}

void TTransportadora::Validar() const
{
    // Only a carrier being saved as inactive needs the link check; any other status returns at
    // once.
    if (FStatus.Codigo() != StatusCadastro::Inativo)
        return;
    TdmTransportadora &modulo = dm<TdmTransportadora>();
    const TPacoteDados vinculos =
        modulo.conexao().consultar(modulo.qryVinculos().definir(u"pCdTransportadora", FCodigo));
    // The query's Vinculado column equal to 1 blocks the save with the "Operação não permitida!"
    // message.
    if (vinculos.linha(0).inteiro(u"Vinculado") == 1)
        throw Erro(QStringLiteral(
            "Operação não permitida!\rEsta Transportadora possui vínculos com Rotas ou Cargas que estão ativas."));
}

void TTransportadora::Salvar(THistorico &pHistorico)
{
    Validar();
    // The history text is chosen before the write, because the write replaces FCodigo: code 0
    // means a new carrier.
    const QString texto = (FCodigo != 0 ? QStringLiteral("Alteração do Cadastro da Transportadora: ")
                                        : QStringLiteral("Cadastro de nova Transportadora: "))
                          + FNome;
    // Kept so that a failed transaction can put the code back. Otherwise an insert that got a code
    // and then failed would leave the object pointing at a row that was never stored.
    const int codigoAnterior = FCodigo;
    TdmTransportadora &modulo = dm<TdmTransportadora>();
    TConexao &conexao = modulo.conexao();
    try {
        Persistencia::SalvarComHistorico(conexao, pHistorico, texto, [&]() -> qint64 {
            // Binds the two fields that the insert and the update share; the update also gets the
            // carrier code.
            const auto comValores = [this](TComando comando) {
                return comando.definir(u"pCdTransportadoraStatus", FStatus.Codigo())
                    .definir(u"pNmTransportadora", FNome);
            };
            // GravarRegistro receives both prepared commands and the current code, and its result
            // becomes FCodigo. That result is also what the lambda returns to SalvarComHistorico.
            FCodigo = Persistencia::GravarRegistro(
                conexao, FCodigo, comValores(modulo.qryInserir()),
                comValores(modulo.qryAtualizar()).definir(u"pCdTransportadora", FCodigo), NaoEncontrada);
            return FCodigo;
        });
    } catch (const Erro &) {
        // Only Erro is caught here. Any other exception type leaves FCodigo as the write left it.
        FCodigo = codigoAnterior;
        throw;
    }
}

void TTransportadora::Excluir(int pCodigo, THistorico &pHistorico)
{
    TdmTransportadora &modulo = dm<TdmTransportadora>();
    // Excluir is static and works on the given code alone, with no loaded object. The delete query
    // runs as the work inside ExcluirComHistorico.
    Persistencia::ExcluirComHistorico(
        modulo.conexao(), pHistorico, pCodigo, QStringLiteral("Exclusão do Cadastro da Transportadora"),
        QStringLiteral("Operação inválida!\rExistem vínculos que impedem a exclusão desta Transportadora."),
        [&] { modulo.conexao().executar(modulo.qryExcluir().definir(u"pCdTransportadora", pCodigo)); });
}
