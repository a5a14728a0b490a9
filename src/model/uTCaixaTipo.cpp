/*
 * Loads, searches, validates, saves and deletes box types through the TdmCaixaTipo statements.
 * PegarTipoCaixa fills every field from one row and keeps the stored tracking value apart from the
 * boolean, so RastrearGravado can write it back unchanged when the flag was not toggled. Salvar
 * validates, recomputes the volume from the three dimensions and runs the insert or update inside
 * Persistencia's history helper, restoring the old code if that fails. Excluir deletes through the
 * same helper and reports link errors under TCaixaTipo on one line.
 */
#include "uTCaixaTipo.h"

#include "uDmCaixaTipo.h"
#include "uErro.h"
#include "uFuncoes.h"
#include "uPersistencia.h"
#include "uTHistorico.h"

namespace {
// Given to ExcluirComHistorico as the message for a type that other records are still linked to.
const QString MensagemVinculosExclusao =
    QStringLiteral("Operação inválida!\rExistem vínculos que impedem a exclusão deste Tipo de Caixa.");

} // namespace

std::unique_ptr<TCaixaTipo> TCaixaTipo::PegarTipoCaixa(int pCodigo)
{
    TdmCaixaTipo &modulo = dm<TdmCaixaTipo>();
    const TPacoteDados dados = modulo.conexao().consultar(modulo.qryPegar().definir(u"pCdCaixaTipo", pCodigo));
    if (dados.vazio())
        RegistrarErroSimples(QStringLiteral("TCaixaTipo"), QStringLiteral("Código do Tipo de Caixa não encontrado!"));
    const TPacoteDados::Linha linha = dados.linha(0);
    auto tipo = std::make_unique<TCaixaTipo>();
    tipo->FCodigo = linha.inteiro(u"cdCaixaTipo");
    tipo->FNome = linha.texto(u"nmCaixaTipo");
    tipo->FAltura = linha.inteiro(u"Altura");
    tipo->FLargura = linha.inteiro(u"Largura");
    tipo->FComprimento = linha.inteiro(u"Comprimento");
    tipo->FVolume = linha.inteiro(u"Volume");
    tipo->FAproveitamento = linha.inteiro(u"Aproveitamento");
    tipo->FPeso = linha.inteiro(u"Peso");
    tipo->FCapacidade = linha.inteiro(u"Capacidade");
    tipo->FQtdLacre = linha.inteiro(u"qtLacre");
    tipo->FValorUnitario = linha.decimal(u"vlUnitario");
    // The raw stored value is kept, and only 1 counts as tracked; e.g. a stored 2 gives FRastrear
    // false.
    tipo->FRastrearCarregado = linha.inteiro(u"Rastrear");
    tipo->FRastrear = tipo->FRastrearCarregado == 1;
    tipo->FStatus = TCaixaTipoStatus(linha.inteiro(u"cdCaixaTipoStatus"), linha.texto(u"nmCaixaTipoStatus"));
    return tipo;
}

TPacoteDados TCaixaTipo::Pesquisar(QString pCodigo, QString pNome, QString pRastrear, QString pStatus)
{
    TdmCaixaTipo &modulo = dm<TdmCaixaTipo>();
    // Unlike the other filters, the name is always wrapped; an empty one gives "%%", which matches
    // every name.
    pNome = u'%' + pNome.trimmed() + u'%';
    return modulo.conexao().consultar(modulo.qryPesquisar()
                                          .definir(u"pCodigo", CuringaSeVazio(pCodigo))
                                          .definir(u"pNome", pNome)
                                          .definir(u"pRastrear", CuringaSeVazio(pRastrear))
                                          .definir(u"pStatus", CuringaSeVazio(pStatus)));
}

int TCaixaTipo::CalcularVolume(int pAltura, int pLargura, int pComprimento)
{
    // e.g. 10 x 20 x 30 gives 6000; the product is computed in int.
    return pAltura * pLargura * pComprimento;
}

void TCaixaTipo::Validar() const
{
    // An aproveitamento of zero or below is refused.
    if (FAproveitamento <= 0)
        RegistrarErro(QStringLiteral("Aproveitamento do Tipo de Caixa inválido!"));
    // Links are checked only when the type is being made inactive; an active type saves without
    // this query.
    if (FStatus.Codigo() == StatusCadastro::Inativo) {
        TdmCaixaTipo &modulo = dm<TdmCaixaTipo>();
        const TPacoteDados vinculos =
            modulo.conexao().consultar(modulo.qryVinculos().definir(u"pCdCaixaTipo", FCodigo));
        // No row, or a Vinculado other than 1, counts as free of links.
        if (!vinculos.vazio() && vinculos.linha(0).inteiro(u"Vinculado") == 1)
            RegistrarErro(QStringLiteral("Operação não permitida!\rEste Tipo de Caixa possui vínculos com Rotas, "
                                         "Saídas ou Caixas que estão ativas."));
    }
}

int TCaixaTipo::RastrearGravado() const
{
    // While the flag still matches what was loaded, the loaded value goes back as is: a stored 2
    // read as false is written as 2, not 0. A new type, with nothing loaded, writes 1 or 0.
    if (FRastrearCarregado && (*FRastrearCarregado == 1) == FRastrear)
        return *FRastrearCarregado;
    return FRastrear ? 1 : 0;
}

void TCaixaTipo::Salvar(THistorico &pHistorico)
{
    Validar();
    // The volume is recomputed on every save, so the stored value follows the current dimensions.
    FVolume = CalcularVolume(FAltura, FLargura, FComprimento);
    const QString texto = (FCodigo == 0 ? QStringLiteral("Cadastro de novo Tipo de Caixa: ")
                                        : QStringLiteral("Alteração do Cadastro do Tipo de Caixa: "))
                          + FNome;
    // Kept so that a failed insert leaves the object with its code from before, e.g. 0 for a new
    // type.
    const int codigoAnterior = FCodigo;
    TdmCaixaTipo &modulo = dm<TdmCaixaTipo>();
    TConexao &conexao = modulo.conexao();
    try {
        Persistencia::SalvarComHistorico(conexao, pHistorico, texto, [&]() -> qint64 {
            TComando comando = FCodigo == 0 ? modulo.qryInserir() : modulo.qryAlterar();
            comando.definir(u"pcdCaixaTipoStatus", FStatus.Codigo())
                .definir(u"pnmCaixaTipo", FNome)
                .definir(u"pAltura", FAltura)
                .definir(u"pLargura", FLargura)
                .definir(u"pComprimento", FComprimento)
                .definir(u"pVolume", FVolume)
                .definir(u"pAproveitamento", FAproveitamento)
                .definir(u"pPeso", FPeso)
                .definir(u"pCapacidade", FCapacidade)
                .definir(u"pqtLacre", FQtdLacre)
                .definir(u"pvlUnitario", FValorUnitario)
                .definir(u"pRastrear", RastrearGravado());
            if (FCodigo == 0) {
                // The insert returns the new code in its row; the update needs the existing code
                // bound as pCdCaixaTipo.
                FCodigo = conexao.consultar(comando).linha(0).inteiro(u"cdCaixaTipo");
            } else {
                conexao.executar(comando.definir(u"pCdCaixaTipo", FCodigo));
            }
            return FCodigo;
        });
    } catch (const Erro &erro) {
        FCodigo = codigoAnterior;
        RegistrarErro(erro);
    }
}

void TCaixaTipo::Excluir(int pCodigo, THistorico &pHistorico)
{
    TdmCaixaTipo &modulo = dm<TdmCaixaTipo>();
    try {
        Persistencia::ExcluirComHistorico(
            modulo.conexao(), pHistorico, pCodigo, QStringLiteral("Exclusão do Cadastro do Tipo de Caixa"),
            MensagemVinculosExclusao,
            [&] { modulo.conexao().executar(modulo.qryExcluir().definir(u"pCdCaixaTipo", pCodigo)); });
    } catch (const ErroVinculos &erro) {
        // Link errors are passed to RegistrarErroSimples as one log line; other errors pass on
        // unchanged.
        RegistrarErroSimples(QStringLiteral("TCaixaTipo"), erro.mensagem(), LinhaDoLog::EmUmaLinha);
    }
}
