/*
 * Loads a volume of an outgoing order, either by its own code or by a label of order code and
 * volume number, and carries it through its status workflow: initialisation with lot reservation,
 * separation, conference and reconference, expedition, loading, transit, delivery and
 * cancellation. Along the way it keeps the volume's lots, stock reservations, box link, seals and
 * status history in step. Every operation runs its queries on the volume data module's connection,
 * most inside a TTransacao. These scopes nest: FecharConferencia, RegistrarCancelamento and others
 * open one and then call methods that open their own. Many steps first lock the order
 * (BloquearSaida) or the volume row, so that concurrent workstations serialize. AlterarStatus is
 * the shared status step, and status checks call RecarregarStatus first so they test the database
 * value rather than the cached FStatus.
 */
#include "uTSaidaVolume.h"

#include "uCodigosFuncao.h"
#include "uDmCaixa.h"
#include "uDmEstoqueZurazEdidivu.h"
#include "uDmSaida.h"
#include "uDmSaidaVolume.h"
#include "uTConferencia.h"
#include "uTEstoqueReserva.h"
#include "uTHistorico.h"
#include "uTMovimentacao.h"
#include "uTParametro.h"
#include "uTentativaExpedicao.h"

#include <QHash>
#include <QSet>
#include <QThread>

namespace {

// Thrown both for an empty code and for any part of the code that does not parse as a number.
const QString MensagemCodigoInvalido = QStringLiteral("Código Inválido!");

// A box goes only into an open volume: another workstation may have closed
// the volume, or deleted it as empty when finishing its round, since this one
// loaded it.
const QString MensagemVolumeExcluidoParaCaixa =
    QStringLiteral("Operação inválida!\r\nA Caixa não pode ser vinculada: este Volume não existe mais; outra estação "
                   "pode tê-lo excluído ao finalizar a separação.");
// The current status name is appended after "Status Atual: " by VincularCaixa.
const QString MensagemVolumeFechadoParaCaixa =
    QStringLiteral("Operação inválida!\r\nA Caixa não pode ser vinculada: este Volume não está mais aberto; outra "
                   "estação pode tê-lo fechado.\r\n\r\nStatus Atual: ");

// The label code is the order code, "." and the volume number.
struct TCodigoVolume
{
    // Set only when the text has no dot; it stays 0 for a label code.
    qint64 volume = 0;
    // Together with numero, set only for a label code ("order.number"); both stay 0 otherwise.
    qint64 saida = 0;
    int numero = 0;
};

// Parses by the first dot: "123.4" gives saida 123, numero 4, volume 0, and "987" gives volume 987
// with the others 0. Any part that fails to convert throws, so "12.", "12.x", "abc" and "1.2.3"
// (mid gives "2.3", which toInt rejects) are all refused.
TCodigoVolume interpretarCodigo(const QString &texto)
{
    TCodigoVolume codigo;
    bool ok = false;
    const qsizetype ponto = texto.indexOf(u'.');
    if (ponto >= 0) {
        codigo.saida = texto.left(ponto).toLongLong(&ok);
        if (ok)
            codigo.numero = texto.mid(ponto + 1).toInt(&ok);
    } else {
        codigo.volume = texto.toLongLong(&ok);
    }
    if (!ok)
        throw Erro(MensagemCodigoInvalido);
    return codigo;
}

} // namespace

// Looks the status up by its code and builds it from the first row; a code with no row throws
// instead of returning null.
std::unique_ptr<TSaidaVolumeStatus> TSaidaVolumeStatus::PegarStatus(int pCodigo)
{
    TdmSaidaVolumeStatus &modulo = dm<TdmSaidaVolumeStatus>();
    const TPacoteDados dados = modulo.conexao().consultar(modulo.qryPegar().definir(u"pCdVolumeStatus", pCodigo));
    if (dados.vazio())
        throw Erro(QStringLiteral("Código do Status do Volume inválido!"));
    return std::make_unique<TSaidaVolumeStatus>(dados.linha(0).inteiro(u"cdVolumeStatus"),
                                                dados.linha(0).texto(u"nmVolumeStatus"));
}

// Shared helper for the per-volume commands: binds pCdVolume to this volume's code and returns
// whatever the connection's executar returns.
int TSaidaVolume::executar(TComando comando) const
{
    return dm<TdmSaidaVolume>().conexao().executar(comando.definir(u"pCdVolume", FCodigo));
}

// The code is trimmed before parsing, so " 55 " and "55" find the same volume. All three
// parameters are always bound, with 0 for the parts the code did not carry, and the single query
// is left to match either form.
std::unique_ptr<TSaidaVolume> TSaidaVolume::PegarVolume(QString pCodigo)
{
    pCodigo = pCodigo.trimmed();
    if (pCodigo.isEmpty())
        throw Erro(MensagemCodigoInvalido);
    const TCodigoVolume codigo = interpretarCodigo(pCodigo);

    TdmSaidaVolume &modulo = dm<TdmSaidaVolume>();
    const TPacoteDados dados = modulo.conexao().consultar(modulo.qryPegar()
                                                              .definir(u"pCdVolume", codigo.volume)
                                                              .definir(u"pCdSaida", codigo.saida)
                                                              .definir(u"pNrVolume", codigo.numero));
    // A missing volume is reported through RegistrarErroSimples under the class name.
    if (dados.vazio())
        RegistrarErroSimples(QStringLiteral("TSaidaVolume"), QStringLiteral("Código do Volume não encontrado!"));
    const TPacoteDados::Linha linha = dados.linha(0);
    // Only codes are set on the status, order, box type and box members; their objects are not
    // built here.
    auto volume = std::make_unique<TSaidaVolume>(linha.inteiro64(u"cdVolume"));
    volume->FNumero = linha.inteiro(u"nrVolume");
    volume->FStatus.definirCodigo(linha.inteiro(u"cdVolumeStatus"));
    volume->FSaida.definirCodigo(linha.inteiro64(u"cdSaida"));
    volume->FTipoCaixa.definirCodigo(linha.inteiro(u"cdCaixaTipo"));
    volume->FCaixa.definirCodigo(linha.inteiro64(u"cdCaixa"));
    return volume;
}

// A volume with no order (code 0 or negative) skips the order lock.
void TSaidaVolume::BloquearSaida() const
{
    if (CodigoSaida() <= 0)
        return;
    TSaida::BloquearSaida(CodigoSaida());
}

// FStatus is cleared first, so when the volume row no longer exists the cached status stays empty
// instead of keeping the old value.
void TSaidaVolume::RecarregarStatus()
{
    TdmSaidaVolume &modulo = dm<TdmSaidaVolume>();
    const TPacoteDados dados = modulo.conexao().consultar(modulo.qryAtualizarStatus().definir(u"pCdVolume", FCodigo));
    FStatus.definir(nullptr);
    if (!dados.vazio())
        FStatus.definirCodigo(dados.linha(0).inteiro(u"cdVolumeStatus"));
}

// Status codes up to 100 change the volume: order lock, status write, status history, box status
// for transit and delivery, cached status and the order's own status. Codes above 100 only add a
// history entry with the caller's observation. On any Erro the exception is rethrown, after a
// one-second pause only when this call owned the transaction.
void TSaidaVolume::AlterarStatus(int pCodigoStatus, THistorico &pHistorico)
{
    TdmSaidaVolume &modulo = dm<TdmSaidaVolume>();
    TConexao &conexao = modulo.conexao();
    bool dona = false;
    try {
        TTransacao transacao(conexao);
        // Captured inside the try so the catch block knows whether this call began the transaction
        // or joined the caller's.
        dona = transacao.dona();
        QString observacao = pHistorico.Observacao();
        // 100 is the boundary between codes that change the volume and codes that are only logged.
        if (pCodigoStatus <= 100) {
            BloquearSaida();
            executar(modulo.qryGravarStatus().definir(u"pCdVolumeStatus", pCodigoStatus));

            GravarHistoricoStatus(pCodigoStatus, pHistorico);

            // The box travels with its volume: in transit with it, then left
            // in the shop.
            if (pCodigoStatus == TSaidaVolumeStatus::EmTransito || pCodigoStatus == TSaidaVolumeStatus::Entregue)
                executar(modulo.qryCaixaAcompanhaVolume().definir(
                    u"pCdCaixaStatus",
                    pCodigoStatus == TSaidaVolumeStatus::EmTransito ? TCaixaStatus::EmTransito : TCaixaStatus::EmLoja));

            // For a real status change the history text becomes the status name, replacing the
            // caller's observation.
            observacao = TSaidaVolumeStatus::NomeDoCodigo(pCodigoStatus);
            // Cleared before the new code is set, so a status object loaded for the old code is
            // not kept.
            FStatus.definir(nullptr);
            FStatus.definirCodigo(pCodigoStatus);
            // Saida() may be null, and then the order's status is not refreshed.
            if (TSaida *saida = Saida())
                saida->AtualizarStatus();
        }
        // Every entry, status change or not, is logged under CadastroSaida with the volume code,
        // which is what ListarHistorico searches.
        pHistorico.SetCodigoFuncao(CodigoFuncao::CadastroSaida);
        pHistorico.RegistrarEm(FCodigo, observacao);
        transacao.confirmar();
    } catch (const Erro &) {
        // Gives a workstation that collided with this one time to finish.
        if (dona)
            QThread::msleep(1000);
        throw;
    }
}

// Writes one status-history row per volume and status: an existing row for the same pair is
// updated, otherwise one is inserted. The time is cut to whole seconds, so 10:15:30.742 is stored
// as 10:15:30. An invalid DataHora is passed as a null value.
void TSaidaVolume::GravarHistoricoStatus(int pCodigoStatus, const THistorico &pHistorico)
{
    TdmSaidaVolume &modulo = dm<TdmSaidaVolume>();
    QVariant momento;
    if (pHistorico.DataHora().isValid()) {
        QDateTime segundos = pHistorico.DataHora();
        segundos.setTime(QTime(segundos.time().hour(), segundos.time().minute(), segundos.time().second()));
        momento = segundos;
    }
    // Builds both the update and the insert command with the same four parameters, so they cannot
    // drift apart.
    const auto historicoStatus = [&](TComando comando) {
        return comando.definir(u"pCdVolume", FCodigo)
            .definir(u"pCdVolumeStatus", pCodigoStatus)
            .definir(u"pCdUsuario", pHistorico.CodigoUsuario())
            .definir(u"pDataHora", momento);
    };
    modulo.conexao().atualizarSenaoInserir(historicoStatus(modulo.qryHistoricoStatusAtualizar()),
                                           historicoStatus(modulo.qryHistoricoStatusInserir()));
}

// Closes a conference in one transaction. Old lots are cleared and the conference finalised before
// the conferred reservations are inserted, and the conference data is cleared only after those
// reservations and the status change. Attended quantities are recomputed last.
void TSaidaVolume::FecharConferencia(int pCodigoStatus, THistorico &pHistorico)
{
    TTransacao transacao(dm<TdmSaidaVolume>().conexao());
    BloquearSaida();
    LimparLotes();
    FinalizarConferencia();
    InserirReservasConferidas();
    AlterarStatus(pCodigoStatus, pHistorico);
    LimparConferencia();
    AtualizarQuantidadesAtendidas();
    transacao.confirmar();
}

// Normal orders only change status, ZurazEdidivu orders close the conference as they are
// separated, and any other order type leaves the volume unchanged.
void TSaidaVolume::RegistrarSeparado(THistorico &pHistorico)
{
    switch (Saida()->Tipo().Codigo()) {
    case TSaidaTipo::Normal:
        AlterarStatus(TSaidaVolumeStatus::Separado, pHistorico);
        break;
    case TSaidaTipo::ZurazEdidivu:
        FecharConferencia(TSaidaVolumeStatus::Separado, pHistorico);
        break;
    default:
        break;
    }
}

// Only changes status; unlike RegistrarConferido it neither checks the current status nor closes
// the conference.
void TSaidaVolume::RegistrarConferidoZurazEdidivu(THistorico &pHistorico)
{
    AlterarStatus(TSaidaVolumeStatus::Conferido, pHistorico);
}

// The ERP check runs before anything is written. The cancellation itself commits in its own block,
// so an ERP failure afterwards leaves the volume cancelled and only reports the failure.
void TSaidaVolume::RegistrarCancelamento(THistorico &pHistorico, bool pValidarIntegracao)
{
    if (pValidarIntegracao && Saida()->Integrada())
        throw Erro(QStringLiteral("Operação não permitida!\r\nEste Volume não pode ser cancelado porque a Saída já "
                                  "foi integrada com o ERP."));
    {
        TTransacao transacao(dm<TdmSaidaVolume>().conexao());
        BloquearSaida();
        // Reloaded under the order lock so the status test sees what other workstations have
        // committed.
        RecarregarStatus();
        const int status = CodigoStatus();
        // Relies on the status codes' order: every code from Carregado to Cancelado inclusive
        // refuses cancellation, which also refuses a second cancellation.
        if (status >= TSaidaVolumeStatus::Carregado && status <= TSaidaVolumeStatus::Cancelado)
            throw Erro(QStringLiteral("Operação não permitida!\r\nEste Volume não pode ser cancelado.\r\n\r\n"
                                      "Status Atual: ")
                       + Status()->Nome());
        // Reservations go first and the items are cancelled through stock movements before the
        // status changes. The box and the load are released afterwards, and attended quantities
        // are recomputed last.
        ExcluirReservas();
        CancelarItens(pHistorico.CodigoUsuario());
        AlterarStatus(TSaidaVolumeStatus::Cancelado, pHistorico);
        DesvincularCaixa();
        DesvincularCarga();
        LimparConferencia();
        AtualizarQuantidadesAtendidas();
        transacao.confirmar();
    }
    // Without validation no integration is attempted, leaving it to the caller.
    if (!pValidarIntegracao)
        return;
    try {
        TSaida::IntegrarComERP(CodigoSaida());
    } catch (const Erro &erro) {
        // The message names the volume and the ERP error, is logged, and is rethrown with the
        // class prefix as ErroIntegracaoERP so callers can tell it from a refused cancellation.
        const QString texto =
            FormatarTexto(QStringLiteral("O Volume %d foi cancelado, mas a integração com o ERP falhou: %s"),
                          {FCodigo, erro.mensagem()});
        RegistrarErroLog(texto);
        throw ErroIntegracaoERP(Prefixo() + texto);
    }
}

// Links a box to this volume, taking ownership of the box object. A null box is refused. The
// volume must still exist with a status from Processado to EmSeparacao. A box occupied by another
// volume is refused, and one in a shop or withdrawn is first registered as returned. Relinking the
// volume's current box skips the box status check.
void TSaidaVolume::VincularCaixa(std::unique_ptr<TCaixa> pCaixa)
{
    if (!pCaixa)
        throw Erro(QStringLiteral("Código da Caixa não encontrado!"));
    TdmSaidaVolume &modulo = dm<TdmSaidaVolume>();
    TdmCaixa &modCaixa = dm<TdmCaixa>();
    TConexao &conexao = modulo.conexao();
    const qint64 nova = pCaixa->Codigo();
    {
        TTransacao transacao(conexao);
        // Both rows are read locked: another workstation linking the same box
        // waits here and then sees it occupied, and one finishing its round
        // cannot delete or close the volume under the new link.
        const TPacoteDados volume = conexao.consultar(modulo.qryCaixaDoVolume().definir(u"pCdVolume", FCodigo));
        if (volume.vazio())
            throw Erro(MensagemVolumeExcluidoParaCaixa);
        // Read from the locked row, not from the cached FStatus, so a close by another workstation
        // since this one loaded the volume is seen.
        const int status = volume.linha(0).inteiro(u"cdVolumeStatus");
        if (status < TSaidaVolumeStatus::Processado || status > TSaidaVolumeStatus::EmSeparacao)
            throw Erro(MensagemVolumeFechadoParaCaixa + TSaidaVolumeStatus::NomeDoCodigo(status));
        const qint64 atual = volume.linha(0).inteiro64(u"cdCaixa");
        // Read with the lock taken by qryStatusParaAlterar; a missing box is reported through
        // RegistrarErroSimples.
        const TPacoteDados caixa = conexao.consultar(modCaixa.qryStatusParaAlterar().definir(u"pCdCaixa", nova));
        if (caixa.vazio())
            RegistrarErroSimples(QStringLiteral("TCaixa"), QStringLiteral("Código da Caixa não encontrado!"));
        // Only a different box has its status checked; the volume's own box is already Ocupada and
        // would otherwise be refused.
        if (nova != atual) {
            switch (caixa.linha(0).inteiro(u"cdCaixaStatus")) {
            case TCaixaStatus::Ocupada:
                throw Erro(QStringLiteral("Operação inválida!\rA Caixa informada já está vinculada a outro Volume."));
            case TCaixaStatus::EmLoja:
            case TCaixaStatus::Retirada:
                TCaixa::RegistrarRetorno(nova);
                break;
            default:
                break;
            }
        }
        // The current link is cleared before the new one is written, so the volume never holds two
        // boxes.
        DesvincularCaixa();
        executar(modulo.qryVincularCaixa().definir(u"pCdCaixa", nova));
        // Runs on the connection directly because it is keyed by the box, not by the volume.
        conexao.executar(modulo.qryOcuparCaixa().definir(u"pCdCaixa", nova));
        transacao.confirmar();
    }
    // The in-memory box is updated only after the commit. If anything above throws, the box object
    // is destroyed with the parameter and FCaixa keeps its old value.
    pCaixa->SetStatus(TCaixaStatus(TCaixaStatus::Ocupada, TCaixaStatus::NomeDoCodigo(TCaixaStatus::Ocupada)));
    pCaixa->SetMotivoRetirada(std::nullopt);
    FCaixa.definir(std::move(pCaixa));
}

void TSaidaVolume::LimparConferencia()
{
    executar(dm<TdmSaidaVolume>().qryLimparConferencia());
}

void TSaidaVolume::ExcluirReservas()
{
    TEstoqueReserva::ExcluirVolume(FCodigo);
}

void TSaidaVolume::AtualizarQuantidadesAtendidas()
{
    executar(dm<TdmSaidaVolume>().qryAtualizarQuantidadesAtendidas());
}

// Lock conflicts are rethrown unchanged so the caller sees the conflict itself. Any other database
// error is logged and replaced by a generic message.
void TSaidaVolume::LimparLotes()
{
    try {
        executar(dm<TdmSaidaVolume>().qryLimparLotes());
    } catch (const ErroBanco &erro) {
        if (erro.tipo() == ErroBanco::Tipo::Conflito)
            throw;
        RegistrarErroLog(erro.mensagem());
        throw Erro(QStringLiteral("Erro ao atualizar Lotes conforme conferência!!!"));
    }
}

void TSaidaVolume::FinalizarConferencia()
{
    executar(dm<TdmSaidaVolume>().qryFinalizarConferencia());
}

void TSaidaVolume::InserirReservasConferidas()
{
    TEstoqueReserva::InserirVolumeConferido(FCodigo);
}

void TSaidaVolume::DesvincularCaixa()
{
    executar(dm<TdmSaidaVolume>().qryDesvincularCaixa());
}

void TSaidaVolume::DesvincularCarga()
{
    executar(dm<TdmSaidaVolume>().qryDesvincularCarga());
}

// Four commands in order: create the waiting entries, return the stock to waiting, record the
// movements, then zero the lots. The movement is described as origin "Expedição" and destination
// "Cancelamento Vlm=" plus the volume code, e.g. "Cancelamento Vlm=4521".
void TSaidaVolume::CancelarItens(int pCodigoUsuario)
{
    TdmSaidaVolume &modulo = dm<TdmSaidaVolume>();
    executar(modulo.qryCancelarItensCriarEspera());
    executar(modulo.qryCancelarItensDevolverEspera());
    executar(modulo.qryCancelarItensMovimentacao()
                 .definir(u"pCdUsuario", pCodigoUsuario)
                 .definir(u"pOrigem", QStringLiteral("Expedição"))
                 .definir(u"pDestino", QStringLiteral("Cancelamento Vlm=%1").arg(FCodigo)));
    executar(modulo.qryCancelarItensZerarLotes());
}

void TSaidaVolume::LimparLacres()
{
    executar(dm<TdmSaidaVolume>().qryLimparLacres());
}

// A failing query is rethrown with a fixed code prefixed to the original message.
TPacoteDados TSaidaVolume::ListarConferenciaProdutos() const
{
    TdmSaidaVolume &modulo = dm<TdmSaidaVolume>();
    try {
        return modulo.conexao().consultar(modulo.qryListarConferenciaProdutos().definir(u"pCdVolume", FCodigo));
    } catch (const Erro &erro) {
        throw Erro(QStringLiteral("Informe esse Código: Quor_026/528 ") + erro.mensagem());
    }
}

// Returns true at the first product with a conferred quantity above 0; an empty list gives false.
bool TSaidaVolume::TemItensConferidos() const
{
    const TPacoteDados itens = ListarConferenciaProdutos();
    for (int i = 0; i < itens.quantidadeLinhas(); ++i) {
        if (itens.linha(i).inteiro(u"qtConferida") > 0)
            return true;
    }
    return false;
}

TPacoteDados TSaidaVolume::ListarItens() const
{
    TdmSaidaVolume &modulo = dm<TdmSaidaVolume>();
    return modulo.conexao().consultar(modulo.qryListarItens().definir(u"pCdVolume", FCodigo));
}

TPacoteDados TSaidaVolume::ListarLacres() const
{
    TdmSaidaVolume &modulo = dm<TdmSaidaVolume>();
    return modulo.conexao().consultar(modulo.qryListarLacres().definir(u"pCdVolume", FCodigo));
}

TPacoteDados TSaidaVolume::ListarHistorico() const
{
    return THistorico::Pesquisar(CodigoFuncao::CadastroSaida, FCodigo);
}

// ---------------------------------------------------------------------------
// Operations of the shared entity library that no window of this program calls

std::unique_ptr<TSaidaVolume> TSaidaVolume::CriarVolume(qint64 pCodigoSaida, int pTipoCaixa)
{
    // The new row is created and committed in its own transaction, then reloaded by its plain
    // code, which PegarVolume parses as a volume code because it has no dot.
    TdmSaidaVolume &modulo = dm<TdmSaidaVolume>();
    TTransacao transacao(modulo.conexao());
    const qint64 codigo =
        modulo.conexao()
            .consultar(modulo.qryCriarVolume().definir(u"pCdSaida", pCodigoSaida).definir(u"pCdCaixaTipo", pTipoCaixa))
            .linha(0)
            .inteiro64(u"cdVolume");
    transacao.confirmar();
    return PegarVolume(QString::number(codigo));
}

// The previous conference is cleared before the new one starts, in one transaction.
void TSaidaVolume::IniciarNovaConferencia()
{
    TTransacao transacao(dm<TdmSaidaVolume>().conexao());
    LimparConferencia();
    executar(dm<TdmSaidaVolume>().qryIniciarConferencia());
    transacao.confirmar();
}

// Database errors come back with a fixed code prefixed to the original message.
void TSaidaVolume::ConferirItem(int pCodigoLote, int pQuantidade)
{
    try {
        executar(dm<TdmSaidaVolume>()
                     .qryConferirItem()
                     .definir(u"pCdLote", pCodigoLote)
                     .definir(u"pQtConferida", pQuantidade));
    } catch (const Erro &erro) {
        throw Erro(QStringLiteral("Informe esse Código(Quor_854/121 ") + erro.mensagem());
    }
}

// The lots' requested quantities must add up to the product quantity, or nothing is written. The
// product's conference is cleared, then the conferred quantity is spread over the lots in the
// order given, each filled up to its requested quantity. Example: lots requesting 5, 3 and 2 with
// 7 conferred get 5, 2 and 0. Any conferred amount above the total is not recorded, and a negative
// one gives every lot 0.
void TSaidaVolume::AjustarLotes(qint64 pCodigoProduto, int pQtdProduto, int pQtdConferida, const TPacoteDados &pLotes)
{
    int soma = 0;
    for (int i = 0; i < pLotes.quantidadeLinhas(); ++i)
        soma += pLotes.linha(i).inteiro(u"qtSolicitada");
    if (soma != pQtdProduto)
        throw Erro(QStringLiteral("Operação inválida!\rA soma das quantidades dos Lotes deve ser igual à quantidade do "
                                  "Produto."));
    // The lot rows may lack the stock-type and address columns; their absence is detected once
    // here instead of per row.
    const bool comTipo = pLotes.indiceCampo(u"cdEstoqueTipo") >= 0;
    const bool comEndereco = pLotes.indiceCampo(u"cdEndereco") >= 0;
    TdmSaidaVolume &modulo = dm<TdmSaidaVolume>();
    TTransacao transacao(modulo.conexao());
    executar(modulo.qryLimparConferenciaProduto().definir(u"pCdProduto", pCodigoProduto));
    int restante = pQtdConferida;
    for (int i = 0; i < pLotes.quantidadeLinhas(); ++i) {
        const TPacoteDados::Linha lote = pLotes.linha(i);
        const int solicitada = lote.inteiro(u"qtSolicitada");
        const int conferida = qBound(0, restante, solicitada);
        // An address of 0 or less is stored as null.
        const int endereco = comEndereco ? lote.inteiro(u"cdEndereco") : 0;
        executar(modulo.qryAjustarLote()
                     .definir(u"pCdLote", lote.inteiro(u"cdLote"))
                     .definir(u"pCdEstoqueTipo", comTipo ? lote.inteiro(u"cdEstoqueTipo") : 2)
                     .definir(u"pCdEndereco", endereco > 0 ? QVariant(endereco) : QVariant())
                     .definir(u"pQtSolicitada", solicitada)
                     .definir(u"pQtConferida", conferida));
        restante -= conferida;
    }
    transacao.confirmar();
}

// Adds to the volume's existing row for the product when there is one, otherwise inserts it; the
// package size is set only on insert.
void TSaidaVolume::InserirProduto(qint64 pCodigoProduto, int pQtdSolicitada, int pQtdAtendida, int pQtdEmbalagem)
{
    TdmSaidaVolume &modulo = dm<TdmSaidaVolume>();
    TTransacao transacao(modulo.conexao());
    const auto comQuantidades = [&](TComando comando) {
        return comando.definir(u"pCdProduto", pCodigoProduto)
            .definir(u"pQtSolicitada", pQtdSolicitada)
            .definir(u"pQtAtendida", pQtdAtendida);
    };
    const auto doVolume = [&](TComando comando) { return comQuantidades(comando.definir(u"pCdVolume", FCodigo)); };
    modulo.conexao().atualizarSenaoInserir(
        doVolume(modulo.qryAcrescentarProduto()),
        doVolume(modulo.qryInserirProduto()).definir(u"pQtEmbalagem", pQtdEmbalagem));
    transacao.confirmar();
}

// When a row already exists for the lot, it is updated by the key of volume, lot, stock type and
// address, with no address keyed as 0; otherwise the lot is inserted with a null address. A
// negative address is treated like no address.
void TSaidaVolume::InserirLote(int pCodigoLote, int pCodigoEstoqueTipo, int pCodigoEndereco, int pQtdSolicitada,
                               int pQtdAtendida)
{
    TdmSaidaVolume &modulo = dm<TdmSaidaVolume>();
    TTransacao transacao(modulo.conexao());
    const auto comQuantidades = [&](TComando comando) {
        return comando.definir(u"pCdLote", pCodigoLote)
            .definir(u"pCdEstoqueTipo", pCodigoEstoqueTipo)
            .definir(u"pQtSolicitada", pQtdSolicitada)
            .definir(u"pQtAtendida", pQtdAtendida);
    };
    const auto doVolume = [&](TComando comando) { return comQuantidades(comando.definir(u"pCdVolume", FCodigo)); };
    modulo.conexao().atualizarSenaoInserir(
        doVolume(modulo.qryAcrescentarLote()).definir(u"pCdEnderecoChave", qMax(pCodigoEndereco, 0)),
        doVolume(modulo.qryInserirLote())
            .definir(u"pCdEndereco", pCodigoEndereco > 0 ? QVariant(pCodigoEndereco) : QVariant()));
    transacao.confirmar();
}

void TSaidaVolume::RegistrarProcessado(THistorico &pHistorico)
{
    AlterarStatus(TSaidaVolumeStatus::Processado, pHistorico);
}

void TSaidaVolume::RegistrarImpresso(THistorico &pHistorico)
{
    AlterarStatus(TSaidaVolumeStatus::Impresso, pHistorico);
}

void TSaidaVolume::RegistrarEmSeparacao(THistorico &pHistorico)
{
    AlterarStatus(TSaidaVolumeStatus::EmSeparacao, pHistorico);
}

void TSaidaVolume::RegistrarEmConferencia(THistorico &pHistorico)
{
    AlterarStatus(TSaidaVolumeStatus::EmConferencia, pHistorico);
}

// Refuses volumes already conferred, in expedition, loaded, finished or cancelled, checking the
// reloaded status. Any other status closes the conference with Conferido.
void TSaidaVolume::RegistrarConferido(THistorico &pHistorico)
{
    TTransacao transacao(dm<TdmSaidaVolume>().conexao());
    RecarregarStatus();
    switch (CodigoStatus()) {
    case TSaidaVolumeStatus::Conferido:
    case TSaidaVolumeStatus::EmExpedicao:
    case TSaidaVolumeStatus::Carregado:
        throw Erro(QStringLiteral("Operação inválida!\r\nEste Volume já foi Conferido."));
    case TSaidaVolumeStatus::EmTransito:
    case TSaidaVolumeStatus::Entregue:
        throw Erro(QStringLiteral("Operação inválida!\r\nEste Volume já foi Finalizado."));
    case TSaidaVolumeStatus::Cancelado:
        throw Erro(QStringLiteral("Operação inválida!\r\nEste Volume já foi Cancelado."));
    default:
        break;
    }
    FecharConferencia(TSaidaVolumeStatus::Conferido, pHistorico);
    transacao.confirmar();
}

// Passes only for statuses not listed below, after reloading from the database, and then only when
// qryEmReconferencia counts no reconference on the volume.
void TSaidaVolume::ValidarEmExpedicao()
{
    RecarregarStatus();
    switch (CodigoStatus()) {
    case TSaidaVolumeStatus::Processado:
    case TSaidaVolumeStatus::Impresso:
    case TSaidaVolumeStatus::EmSeparacao:
        throw Erro(QStringLiteral("Operação inválida!\r\nEste Volume ainda não foi Separado."));
    case TSaidaVolumeStatus::Separado:
    case TSaidaVolumeStatus::EmConferencia:
        throw Erro(QStringLiteral("Operação inválida!\r\nEste Volume ainda não foi Conferido."));
    case TSaidaVolumeStatus::EmExpedicao:
    case TSaidaVolumeStatus::Carregado:
        throw Erro(QStringLiteral("Operação inválida!\r\nEste Volume já foi Registrado na Expedição."));
    case TSaidaVolumeStatus::EmTransito:
    case TSaidaVolumeStatus::Entregue:
        throw Erro(QStringLiteral("Operação inválida!\r\nEste Volume já foi Finalizado."));
    case TSaidaVolumeStatus::Cancelado:
        throw Erro(QStringLiteral("Operação inválida!\r\nEste Volume foi Cancelado."));
    default:
        break;
    }
    TdmSaidaVolume &modulo = dm<TdmSaidaVolume>();
    if (modulo.conexao()
            .consultar(modulo.qryEmReconferencia().definir(u"pCdVolume", FCodigo))
            .linha(0)
            .inteiro(u"qtVolumes")
        > 0)
        throw Erro(QStringLiteral("Operação inválida!\r\nEste Volume está em Reconferência."));
}

// Records one internal stock movement per lot from the lot's stock area to the expedition, using
// the attended quantity. The source address is set only for address stock. The origin text names
// the wait area, the address or cross docking, with the volume code right-aligned to 10 characters
// (4521 becomes "      4521"). The reservations are then moved to expedition.
void TSaidaVolume::MovimentarItensExpedicao(const THistorico &pHistorico)
{
    // The stock areas a volume's lot is served from, and the expedition.
    constexpr int Espera = 1;
    constexpr int Endereco = 4;
    constexpr int Expedicao = 5;
    TdmSaidaVolume &modulo = dm<TdmSaidaVolume>();
    const TPacoteDados lotes =
        modulo.conexao().consultar(modulo.qryLotesParaExpedicao().definir(u"pCdVolume", FCodigo));
    const QString volume = QString::number(FCodigo).rightJustified(10, u' ');
    for (int i = 0; i < lotes.quantidadeLinhas(); ++i) {
        const TPacoteDados::Linha lote = lotes.linha(i);
        const int area = lote.inteiro(u"cdEstoqueTipo");
        TMovimentacao movimentacao;
        movimentacao.SetCodigoUsuario(pHistorico.CodigoUsuario());
        movimentacao.SetCodigoLote(lote.inteiro(u"cdLote"));
        movimentacao.Tipo()->SetCodigo(TMovimentacaoTipo::Interna);
        movimentacao.EstoqueOrigem()->SetCodigo(area);
        movimentacao.EstoqueDestino()->SetCodigo(Expedicao);
        movimentacao.SetCodigoEnderecoOrigem(area == Endereco ? lote.inteiro(u"cdEndereco") : 0);
        movimentacao.SetOrigem(area == Espera     ? QStringLiteral("Área de Espera Vol: ") + volume
                               : area == Endereco ? QStringLiteral("Endereço nº ") + lote.texto(u"nmEndereco")
                                                        + QStringLiteral(" Vol: ") + volume
                                                  : QStringLiteral("Cross Docking Vol: ") + volume);
        movimentacao.SetDestino(QStringLiteral("Expedição"));
        movimentacao.SetQtdMovimentada(lote.inteiro(u"qtAtendida"));
        movimentacao.Salvar();
    }
    TEstoqueReserva::MoverVolumeParaExpedicao(FCodigo);
}

// The steps run inside TTentativaExpedicao::Executar. ERP integration follows only when this call
// opened the outermost transaction, so it runs after the commit; when nested in a caller's
// transaction, integrating is left to that caller.
void TSaidaVolume::RegistrarEmExpedicao(THistorico &pHistorico)
{
    TConexao &conexao = dm<TdmSaidaVolume>().conexao();
    const bool dona = !conexao.emTransacao();
    TTentativaExpedicao::Executar(conexao, NomeClasse(), [&] {
        TTransacao transacao(conexao);
        ValidarEmExpedicao();
        MovimentarItensExpedicao(pHistorico);
        AlterarStatus(TSaidaVolumeStatus::EmExpedicao, pHistorico);
        transacao.confirmar();
    });
    if (dona)
        TSaida::IntegrarComERP(CodigoSaida());
}

// Clears the conference data together with the status change.
void TSaidaVolume::RegistrarCarregamento(THistorico &pHistorico)
{
    TTransacao transacao(dm<TdmSaidaVolume>().conexao());
    AlterarStatus(TSaidaVolumeStatus::Carregado, pHistorico);
    LimparConferencia();
    transacao.confirmar();
}

void TSaidaVolume::RegistrarEntrega(THistorico &pHistorico)
{
    TTransacao transacao(dm<TdmSaidaVolume>().conexao());
    AlterarStatus(TSaidaVolumeStatus::Entregue, pHistorico);
    LimparConferencia();
    transacao.confirmar();
}

// A linked box is registered in the shop before the status change. AlterarStatus then also sets
// the box to TCaixaStatus::EmTransito through qryCaixaAcompanhaVolume. The volume's reservations
// are removed.
void TSaidaVolume::RegistrarEmTransito(THistorico &pHistorico)
{
    TdmSaidaVolume &modulo = dm<TdmSaidaVolume>();
    TTransacao transacao(modulo.conexao());
    const TPacoteDados caixa = modulo.conexao().consultar(modulo.qryCaixaDoVolume().definir(u"pCdVolume", FCodigo));
    if (!caixa.vazio() && caixa.linha(0).inteiro64(u"cdCaixa") > 0)
        TCaixa::RegistrarEmLoja(caixa.linha(0).inteiro64(u"cdCaixa"));
    ExcluirReservas();
    AlterarStatus(TSaidaVolumeStatus::EmTransito, pHistorico);
    LimparConferencia();
    transacao.confirmar();
}

// Returns a loaded volume to EmExpedicao without checking its current status.
void TSaidaVolume::CancelarCarregamento(THistorico &pHistorico)
{
    AlterarStatus(TSaidaVolumeStatus::EmExpedicao, pHistorico);
}

// The status history is written here and again by AlterarStatus for codes up to 100; the second
// write updates the same volume-and-status row rather than adding one.
void TSaidaVolume::RegistrarReconferencia(int pCodigoStatus, THistorico &pHistorico)
{
    TTransacao transacao(dm<TdmSaidaVolume>().conexao());
    GravarHistoricoStatus(pCodigoStatus, pHistorico);
    pHistorico.SetObservacao(TSaidaVolumeStatus::NomeDoCodigo(pCodigoStatus));
    AlterarStatus(pCodigoStatus, pHistorico);
    transacao.confirmar();
}

void TSaidaVolume::RegistrarEmReconferencia(THistorico &pHistorico)
{
    RegistrarReconferencia(TSaidaVolumeStatus::EmReconferencia, pHistorico);
}

// Same conference steps as FecharConferencia, but attended quantities are recomputed before the
// status change and the conference data is kept.
void TSaidaVolume::RegistrarReconferido(THistorico &pHistorico)
{
    TTransacao transacao(dm<TdmSaidaVolume>().conexao());
    BloquearSaida();
    LimparLotes();
    FinalizarConferencia();
    InserirReservasConferidas();
    AtualizarQuantidadesAtendidas();
    RegistrarReconferencia(TSaidaVolumeStatus::Reconferido, pHistorico);
    transacao.confirmar();
}

// Only a volume still in conference goes back to Separado and loses its box; any other status is
// left as it is.
void TSaidaVolume::CancelarConferencia(THistorico &pHistorico)
{
    TTransacao transacao(dm<TdmSaidaVolume>().conexao());
    RecarregarStatus();
    if (CodigoStatus() == TSaidaVolumeStatus::EmConferencia) {
        AlterarStatus(TSaidaVolumeStatus::Separado, pHistorico);
        DesvincularCaixa();
    }
    transacao.confirmar();
}

// Deletes the volume's EmReconferencia history row, with no status change.
void TSaidaVolume::CancelarReconferencia()
{
    executar(dm<TdmSaidaVolume>().qryExcluirHistoricoStatus().definir(u"pCdVolumeStatus",
                                                                      TSaidaVolumeStatus::EmReconferencia));
}

void TSaidaVolume::CancelarSeparacao(THistorico &pHistorico)
{
    AlterarStatus(TSaidaVolumeStatus::EmSeparacao, pHistorico);
}

// A seal is free when no row matches it in qryLacreEmUso; the number is passed untrimmed.
bool TSaidaVolume::ValidarLacre(const QString &pNumeroLacre)
{
    TdmSaidaVolume &modulo = dm<TdmSaidaVolume>();
    return modulo.conexao()
               .consultar(modulo.qryLacreEmUso().definir(u"pNrLacre", pNumeroLacre))
               .linha(0)
               .inteiro(u"qtLacres")
           == 0;
}

// Replaces the volume's seals in one transaction, checking every seal even after a refusal. When
// the data has an "Erro" column, each row is marked 0 if accepted and 1 if refused, so the caller
// can show which seals failed. Any refusal throws after the loop, leaving the transaction
// unconfirmed so the cleared and inserted seals are not committed.
void TSaidaVolume::VincularLacres(TPacoteDados &pLacres)
{
    const int campoErro = pLacres.indiceCampo(u"Erro");
    TdmSaidaVolume &modulo = dm<TdmSaidaVolume>();
    TTransacao transacao(modulo.conexao());
    LimparLacres();
    bool recusado = false;
    for (int i = 0; i < pLacres.quantidadeLinhas(); ++i) {
        const QString lacre = pLacres.linha(i).texto(u"nrLacre");
        const bool aceito = ValidarLacre(lacre);
        if (campoErro >= 0)
            pLacres.definirValor(i, campoErro, aceito ? 0 : 1);
        if (aceito)
            executar(modulo.qryInserirLacre().definir(u"pNrLacre", lacre));
        else
            recusado = true;
    }
    if (recusado)
        throw Erro(QStringLiteral("Operação inválida!\rExistem lacres vinculados a outros Volumes."));
    transacao.confirmar();
}

// Database errors come back with a fixed code prefixed to the original message.
TPacoteDados TSaidaVolume::ListarConferenciaLotes() const
{
    TdmSaidaVolume &modulo = dm<TdmSaidaVolume>();
    try {
        return modulo.conexao().consultar(modulo.qryListarConferenciaLotes().definir(u"pCdVolume", FCodigo));
    } catch (const Erro &erro) {
        throw Erro(QStringLiteral("Informe esse Código: Quor_038/038 ") + erro.mensagem());
    }
}

// A product code of 0 sets pTodos to 1, selecting every lot of the volume.
TPacoteDados TSaidaVolume::GetVolumeLotes(qint64 pCdVolume, qint64 pCdProduto)
{
    TdmSaidaVolume &modulo = dm<TdmSaidaVolume>();
    return modulo.conexao().consultar(modulo.QryVolumeLotes()
                                          .definir(u"pCdVolume", pCdVolume)
                                          .definir(u"pTodos", pCdProduto == 0 ? 1 : 0)
                                          .definir(u"pCdProduto", pCdProduto));
}

// Static lookup by an explicit volume code, independent of any loaded volume.
TPacoteDados TSaidaVolume::GetVolumeStatus(qint64 pCdVolume)
{
    TdmSaidaVolume &modulo = dm<TdmSaidaVolume>();
    return modulo.conexao().consultar(modulo.QryGetVolumeStatus().definir(u"pCdVolume", pCdVolume));
}

TPacoteDados TSaidaVolume::ListarItensImpressao() const
{
    TdmSaidaVolume &modulo = dm<TdmSaidaVolume>();
    return modulo.conexao().consultar(modulo.qryListarItensImpressao().definir(u"pCdVolume", FCodigo));
}

// ---------------------------------------------------------------------------
// Lot reservation, initialisation, collector separation and divergence printing

namespace {

// The highest address type separation takes stock from (saiTipoSeparacao);
// 0, or a value that is no number, takes none.
int TipoSeparacao()
{
    // Negative values count as 0 through qMax: "2" gives 2, "-3" gives 0.
    bool numero = false;
    const int tipo = TParametro::PegarParametro(QStringLiteral("saiTipoSeparacao")).trimmed().toInt(&numero);
    return numero ? qMax(tipo, 0) : 0;
}

bool BuscarAreaEspera()
{
    // Only the exact text "1" after trimming turns the search on; "01" or "true" leave it off.
    return TParametro::PegarParametro(QStringLiteral("saiBuscarAreaEspera")).trimmed() == u"1";
}

// The stock at storage addresses, where the collector's lots come from.
constexpr int AreaEndereco = 4;

QVariant NuloSeZero(qint64 codigo)
{
    // A code of 0 becomes a null value, e.g. for a user that was not given.
    return codigo == 0 ? QVariant() : QVariant(codigo);
}

// The refusal of starting the separation of a volume in that status; empty
// when it may start.
QString RecusaInicializacao(int status, bool coletor)
{
    // Processado is refused only outside the collector. Statuses not listed here, such as
    // Impresso, may start.
    switch (status) {
    case TSaidaVolumeStatus::Processado:
        return coletor ? QString()
                       : QStringLiteral(
                           "Operação inválida!\rEste Volume precisa ser Processado/Impresso antes da Inicialização.");
    case TSaidaVolumeStatus::EmSeparacao:
    case TSaidaVolumeStatus::Separado:
    case TSaidaVolumeStatus::EmConferencia:
    case TSaidaVolumeStatus::Conferido:
        return QStringLiteral("Operação inválida!\rEste Volume já foi Inicializado.");
    case TSaidaVolumeStatus::EmExpedicao:
    case TSaidaVolumeStatus::Carregado:
        return QStringLiteral("Operação inválida!\rEste Volume já foi Registrado na Expedição.");
    case TSaidaVolumeStatus::EmTransito:
    case TSaidaVolumeStatus::Entregue:
        return QStringLiteral("Operação inválida!\rEste Volume já foi Finalizado.");
    case TSaidaVolumeStatus::Cancelado:
        return QStringLiteral("Operação inválida!\rEste Volume foi Cancelado.");
    default:
        return {};
    }
}

// The requested quantity as the collector shows it: whole packages as
// "n Cx(units per package)", anything else as "n Un".
QString QuantidadeSeparacaoTexto(int unidades, int embalagem)
{
    // 24 units with packages of 12 give "2 Cx(12)", 25 units give "25 Un". The test on embalagem
    // keeps sizes 0 and 1 from reaching the modulo, so they always show units.
    if (embalagem > 1 && unidades % embalagem == 0)
        return QStringLiteral("%1 Cx(%2)").arg(unidades / embalagem).arg(embalagem);
    return QStringLiteral("%1 Un").arg(unidades);
}

// The volume's lot rows cut down to the units separated of each product,
// earliest expiry first; the rest is left at 0 for the caller to delete.
void ReduzirLotesAoSeparado(TConexao &conexao, qint64 volume)
{
    // Separated units are summed per product, so repeated product rows add up. Each lot then keeps
    // the smaller of its requested quantity and what remains of its product. Example: 7 separated
    // over lots requesting 5 and 4 leaves 5 and 2. A product with nothing separated gets 0 through
    // the hash's default value.
    const TdmSaidaVolume &modulo = dm<TdmSaidaVolume>();
    QHash<qint64, int> separado;
    const TPacoteDados produtos = conexao.consultar(modulo.qryProdutosSeparados().definir(u"pCdVolume", volume));
    for (int i = 0; i < produtos.quantidadeLinhas(); ++i)
        separado[produtos.linha(i).inteiro64(u"cdProduto")] += produtos.linha(i).inteiro(u"Separado");

    const TPacoteDados lotes = TSaidaVolume::GetVolumeLotes(volume, 0);
    for (int i = 0; i < lotes.quantidadeLinhas(); ++i) {
        const TPacoteDados::Linha lote = lotes.linha(i);
        int &restante = separado[lote.inteiro64(u"cdProduto")];
        const int fica = qBound(0, restante, lote.inteiro(u"qtSolicitada"));
        restante -= fica;
        // Lots whose requested and attended quantities already equal the kept amount are left
        // untouched.
        if (fica == lote.inteiro(u"qtSolicitada") && fica == lote.inteiro(u"qtAtendida"))
            continue;
        conexao.executar(modulo.qryDefinirQuantidadeLote()
                             .definir(u"pCdVolume", volume)
                             .definir(u"pCdLote", lote.inteiro(u"cdLote"))
                             .definir(u"pCdEstoqueTipo", lote.inteiro(u"cdEstoqueTipo"))
                             .definir(u"pCdEnderecoChave", lote.inteiro(u"cdEndereco"))
                             .definir(u"pQuantidade", fica));
    }
}

} // namespace

// Rebuilds the volume's lots from free stock and returns each product's shortfall. Parameters are
// read before the transaction, and the volume is locked first. Each product's stock rows are
// locked, then the candidate places are taken in the order the query returns. Each place gives the
// smaller of its free quantity and what is still needed. Example: 10 requested over places with 6
// and 3 free gives lots of 6 and 3 and a shortfall of 1.
QList<TSaidaVolume::TFaltaReserva> TSaidaVolume::ReservarLotes()
{
    const int tipoSeparacao = TipoSeparacao();
    const bool buscarEspera = BuscarAreaEspera();
    TdmSaidaVolume &modulo = dm<TdmSaidaVolume>();
    TConexao &conexao = modulo.conexao();
    TTransacao transacao(conexao);
    TConferenciaEstoque(conexao).BloquearVolume(FCodigo);
    // What the volume held until now is free again for its new choice.
    ExcluirReservas();
    LimparLotes();

    QList<TFaltaReserva> faltas;
    const TPacoteDados produtos = conexao.consultar(modulo.qryProdutosAReservar().definir(u"pCdVolume", FCodigo));
    for (int i = 0; i < produtos.quantidadeLinhas(); ++i) {
        const qint64 produto = produtos.linha(i).inteiro64(u"cdProduto");
        // From here until the commit no other workstation reserves these rows.
        conexao.consultar(modulo.qryBloquearEstoqueEnderecos().definir(u"pCdProduto", produto));
        if (buscarEspera)
            conexao.consultar(modulo.qryBloquearEstoqueEspera().definir(u"pCdProduto", produto));
        const TPacoteDados locais = conexao.consultar(modulo.qryReservarLotes()
                                                          .definir(u"pCdProduto", produto)
                                                          .definir(u"pTipoSeparacao", tipoSeparacao)
                                                          .definir(u"pBuscarEspera", buscarEspera ? 1 : 0));
        int restante = produtos.linha(i).inteiro(u"qtSolicitada");
        for (int j = 0; j < locais.quantidadeLinhas() && restante > 0; ++j) {
            const TPacoteDados::Linha local = locais.linha(j);
            const int parte = qMin(local.inteiro(u"qtLivre"), restante);
            // Requested and attended are both set to the part taken, so a lot never holds more
            // than it reserved.
            InserirLote(local.inteiro(u"cdLote"), local.inteiro(u"cdEstoqueTipo"), local.inteiro(u"cdEndereco"), parte,
                        parte);
            restante -= parte;
        }
        if (restante > 0)
            faltas.append({produto, restante});
    }
    // Reservations are rebuilt from the new lots before the attended quantities are recomputed.
    InserirReservas();
    AtualizarQuantidadesAtendidas();
    transacao.confirmar();
    return faltas;
}

// Existing reservations are removed first, so calling this again does not reserve the same volume
// twice.
void TSaidaVolume::InserirReservas()
{
    TTransacao transacao(dm<TdmSaidaVolume>().conexao());
    ExcluirReservas();
    TEstoqueReserva::InserirVolume(FCodigo);
    transacao.confirmar();
}

// The volume lock also returns its current status; 0 means the volume was not found. The cached
// status is replaced with the locked value before the refusal check, so a refused volume still
// shows its real status. Shortfalls come back only when pReservarLote is set; otherwise the list
// is empty.
QList<TSaidaVolume::TFaltaReserva> TSaidaVolume::RegistrarInicializado(THistorico &pHistorico, bool pReservarLote,
                                                                       bool SeparacaoColetor)
{
    TConexao &conexao = dm<TdmSaidaVolume>().conexao();
    TTransacao transacao(conexao);
    const int status = TConferenciaEstoque(conexao).BloquearVolume(FCodigo);
    if (status == 0)
        throw Erro(MensagensConferencia::VolumeNaoEncontrado);
    FStatus.definir(nullptr);
    FStatus.definirCodigo(status);
    const QString recusa = RecusaInicializacao(status, SeparacaoColetor);
    if (!recusa.isEmpty())
        throw Erro(recusa);
    QList<TFaltaReserva> faltas;
    if (pReservarLote)
        faltas = ReservarLotes();
    AlterarStatus(TSaidaVolumeStatus::EmSeparacao, pHistorico);
    transacao.confirmar();
    return faltas;
}

// Splits a collector volume, all in one transaction: what was not separated moves to a new extra
// volume, and this one keeps only what was separated. An open volume with nothing separated is
// refused. Products and lots left empty are deleted, reservations are rebuilt, and the new volume
// is set to Processado. Its code is returned as text.
QString TSaidaVolume::CriarVolumeExtraColetor(THistorico &pHistorico)
{
    TdmSaidaVolume &modulo = dm<TdmSaidaVolume>();
    const TdmEstoqueZurazEdidivu &extra = dm<TdmEstoqueZurazEdidivu>();
    TConexao &conexao = modulo.conexao();
    TTransacao transacao(conexao);
    TConferenciaEstoque(conexao).BloquearVolumeAberto(FCodigo);
    const auto doVolume = [&](TComando comando) { return comando.definir(u"pCdVolume", FCodigo); };
    if (conexao.consultar(doVolume(modulo.qryProdutosSeparadosColetor())).linha(0).inteiro(u"qtSeparados") == 0)
        throw Erro(MensagensConferencia::VolumeVazio);

    const qint64 novo = conexao.consultar(doVolume(extra.qryCriarVolumeExtra())).linha(0).inteiro64(u"cdVolume");
    conexao.executar(doVolume(modulo.qryExtraProdutosNaoSeparados()).definir(u"pCdVolumeNovo", novo));
    conexao.executar(doVolume(modulo.qryAjustarProdutosSeparados()));
    ReduzirLotesAoSeparado(conexao, FCodigo);
    conexao.executar(doVolume(extra.qryExcluirProdutosVazios()));
    conexao.executar(doVolume(extra.qryExcluirLotesVazios()));
    InserirReservas();

    const QString codigo = QString::number(novo);
    // Loaded on the same connection inside the open transaction, so the uncommitted new row is
    // found.
    PegarVolume(codigo)->AlterarStatus(TSaidaVolumeStatus::Processado, pHistorico);
    transacao.confirmar();
    return codigo;
}

// True when qryUsuarioConferencia counts at least one row for this volume and user.
bool TSaidaVolume::ValidarUsuarioConferencia(int pCodigoUsuario) const
{
    TdmSaidaVolume &modulo = dm<TdmSaidaVolume>();
    return modulo.conexao()
               .consultar(
                   modulo.qryUsuarioConferencia().definir(u"pCdVolume", FCodigo).definir(u"pCdUsuario", pCodigoUsuario))
               .linha(0)
               .inteiro(u"qtUsuarios")
           > 0;
}

TPacoteDados TSaidaVolume::ListarEstoquePendenciaConferencia() const
{
    TdmSaidaVolume &modulo = dm<TdmSaidaVolume>();
    return modulo.conexao().consultar(modulo.qryListarEstoquePendenciaConferencia().definir(u"pCdVolume", FCodigo));
}

// With pInicio, the collector's separation list for the volume is built once, only when it has no
// rows yet, under the volume lock. Either way the current list is returned, read outside any
// transaction when pInicio is false.
TPacoteDados TSaidaVolume::GetSeparacaoVolumePrd(qint64 pCdVolume, bool pInicio)
{
    TdmSaidaVolume &modulo = dm<TdmSaidaVolume>();
    TConexao &conexao = modulo.conexao();
    const auto doVolume = [&](TComando comando) { return comando.definir(u"pCdVolume", pCdVolume); };
    if (pInicio) {
        TTransacao transacao(conexao);
        // Two collectors opening the volume at once build it once.
        TConferenciaEstoque(conexao).BloquearVolume(pCdVolume);
        if (conexao.consultar(doVolume(modulo.QryContarSeparacaoVolumePrd())).linha(0).inteiro(u"qtLinhas") == 0) {
            const TPacoteDados origem = conexao.consultar(doVolume(modulo.QryOrigemSeparacaoVolumePrd()));
            for (int i = 0; i < origem.quantidadeLinhas(); ++i) {
                const TPacoteDados::Linha linha = origem.linha(i);
                const int unidades = linha.inteiro(u"qtSolicitada");
                const int embalagem = linha.inteiro(u"qtEmbalagem");
                conexao.executar(doVolume(modulo.QryInserirSeparacaoVolumePrd())
                                     .definir(u"pNmEndereco", linha.texto(u"nmEndereco"))
                                     .definir(u"pCdEndereco", linha.valor(u"cdEndereco"))
                                     .definir(u"pMascara", linha.texto(u"endMascara"))
                                     .definir(u"pCdProduto", linha.inteiro64(u"cdProduto"))
                                     .definir(u"pNmProduto", linha.texto(u"nmProduto"))
                                     .definir(u"pNmEAN", linha.texto(u"nmEAN"))
                                     .definir(u"pQtSolicitadaTexto", QuantidadeSeparacaoTexto(unidades, embalagem))
                                     .definir(u"pQtEmbalagem", embalagem)
                                     .definir(u"pQtUnidade", unidades)
                                     .definir(u"pControlSNGPC", linha.inteiro(u"ControlSNGPC"))
                                     .definir(u"pBeepLoteSNGPC", linha.inteiro(u"BeepLoteSNGPC")));
            }
        }
        transacao.confirmar();
    }
    return conexao.consultar(doVolume(modulo.QrySeparacaoVolumePrd()));
}

// Saves a separated quantity under the volume lock; a user code of 0 is stored as null.
void TSaidaVolume::SalvaItemSeparacao(qint64 PCdProduto, int pQtde, int pCdUsuario, bool pConferencia)
{
    TdmSaidaVolume &modulo = dm<TdmSaidaVolume>();
    TConexao &conexao = modulo.conexao();
    TTransacao transacao(conexao);
    TConferenciaEstoque(conexao).BloquearVolume(FCodigo);
    const auto doProduto = [&](TComando comando) {
        return comando.definir(u"pCdVolume", FCodigo).definir(u"pCdProduto", PCdProduto).definir(u"pQtde", pQtde);
    };
    // The shortfall is measured against what the volume attended before.
    if (pConferencia)
        conexao.executar(doProduto(modulo.qryInserirErroSeparacao()));
    conexao.executar(doProduto(modulo.QrySalvarItemSeparacao())
                         .definir(u"pCdUsuario", NuloSeZero(pCdUsuario))
                         .definir(u"pConferencia", pConferencia ? 1 : 0));
    transacao.confirmar();
}

// Replaces a collector's lots per product under the volume lock. With an "Excluir" column, rows
// marked 1 delete the product's reservations and lots. Without it, the first row of each product
// deletes them and later rows only add. Rows with a quantity of 0 or less add nothing, but may
// still trigger the deletion. Each added lot is reserved and inserted as address stock.
void TSaidaVolume::SalvaAjusteLoteColetor(const TPacoteDados &vClientDataSet, int pCdUsuario)
{
    TdmSaidaVolume &modulo = dm<TdmSaidaVolume>();
    TConexao &conexao = modulo.conexao();
    const bool comExcluir = vClientDataSet.indiceCampo(u"Excluir") >= 0;
    TTransacao transacao(conexao);
    TConferenciaEstoque(conexao).BloquearVolume(FCodigo);
    QSet<qint64> substituidos;
    for (int i = 0; i < vClientDataSet.quantidadeLinhas(); ++i) {
        const TPacoteDados::Linha linha = vClientDataSet.linha(i);
        const qint64 produto = linha.inteiro64(u"cdProduto");
        // Example without the column: rows A, A, B delete A's lots on the first row, add on the
        // second, and delete B's on the third.
        const bool excluir = comExcluir ? linha.inteiro(u"Excluir") == 1 : !substituidos.contains(produto);
        if (excluir) {
            const auto doProduto = [&](TComando comando) {
                return comando.definir(u"pCdVolume", FCodigo).definir(u"pCdProduto", produto);
            };
            conexao.executar(doProduto(modulo.qryExcluirReservasProduto()));
            conexao.executar(doProduto(modulo.qryExcluirLotesProduto()));
        }
        substituidos.insert(produto);
        const int lote = linha.inteiro(u"cdLote");
        const int endereco = linha.inteiro(u"cdEndereco");
        const int quantidade = linha.inteiro(u"qtLote");
        if (quantidade <= 0)
            continue;
        TEstoqueReserva::InserirReservaLote(pCdUsuario, AreaEndereco, endereco, lote, quantidade,
                                            TEstoqueReserva::MotivoVolume, FCodigo);
        InserirLote(lote, AreaEndereco, endereco, quantidade, quantidade);
    }
    transacao.confirmar();
}

// Lists the volumes for the divergence report between the two dates.
TPacoteDados TSaidaVolume::ImpressaoDivergencia(const QDate &DataInicial, const QDate &DataFinal)
{
    TdmSaidaVolume &modulo = dm<TdmSaidaVolume>();
    return modulo.conexao().consultar(
        modulo.QryImpressaoDivergencia().definir(u"pDataInicial", DataInicial).definir(u"pDataFinal", DataFinal));
}

// Fetches the report header data of one volume.
TPacoteDados TSaidaVolume::GetDadosImpressaoDivergencia(qint64 pCdVolume)
{
    TdmSaidaVolume &modulo = dm<TdmSaidaVolume>();
    return modulo.conexao().consultar(modulo.QryGetDadosImpressaoDivergencia().definir(u"pCdVolume", pCdVolume));
}

// Fetches the report's product lines for one volume.
TPacoteDados TSaidaVolume::ImpressaoDivergenciaProdutos(qint64 pCdVolume)
{
    TdmSaidaVolume &modulo = dm<TdmSaidaVolume>();
    return modulo.conexao().consultar(modulo.QryImpressaoDivergenciaProdutos().definir(u"pCdVolume", pCdVolume));
}

// Fetches the stock shown for one product on the report.
TPacoteDados TSaidaVolume::ImpressaoDivergenciaEstoque(qint64 pCdProduto)
{
    TdmSaidaVolume &modulo = dm<TdmSaidaVolume>();
    return modulo.conexao().consultar(modulo.QryImpressaoDivergenciaEstoque().definir(u"pCdProduto", pCdProduto));
}

// Updates the status keyed by the given box and volume, on the connection directly, with no
// transaction of its own.
void TSaidaVolume::ImpressaoDivergenciaAtualizaStatus(qint64 vCdCaixa, qint64 vCdVolume)
{
    TdmSaidaVolume &modulo = dm<TdmSaidaVolume>();
    modulo.conexao().executar(
        modulo.QryImpressaoDivergenciaAtualizaStatus().definir(u"pCdCaixa", vCdCaixa).definir(u"pCdVolume", vCdVolume));
}
