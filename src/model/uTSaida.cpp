/*
 * Handles outbound orders (saídas): loading, searching, monitoring and label queries, and the
 * moves of an order's volumes through processing, loading, shipping, transit and delivery. An
 * order's status is never set directly. AtualizarStatus locks the order row, reads a summary of
 * its volumes and lets DerivarStatusSaida choose the status; most volume moves end by calling it.
 * Cancellation, shipping and explicit calls report to the ERP through IntegrarComERP. Queries,
 * locks and transactions all go through the TdmSaida module's connection.
 */
#include "uTSaida.h"

#include "uCodigosFuncao.h"
#include "uDmSaida.h"
#include "uFuncoes.h"
#include "uTEstoqueReserva.h"
#include "uTHistorico.h"
#include "uTMovimentacao.h"
#include "uTParametro.h"
#include "uTSaidaVolume.h"
#include "uTentativaExpedicao.h"

#include <limits>
#include <optional>

namespace {

// The client is hidden only when the parameter, trimmed, is exactly "0". Any other value, empty
// included, shows it.
bool clienteOculto()
{
    return TParametro::PegarParametro(QStringLiteral("saiExibirDadosCliente")).trimmed() == u"0";
}

} // namespace

// The lowest status among the volumes chooses the order's status. For example, minimum and maximum
// both Impresso give Impressa; minimum Impresso with any higher maximum gives EmSeparacao. A
// minimum of 0 gives Processada. For a Processado minimum only the Normal and ZurazEdidivu types
// change the status; other types, like unknown statuses, keep statusAtual.
int DerivarStatusSaida(const TResumoVolumes &volumes, int tipoSaida, int statusAtual)
{
    using Volume = TSaidaVolumeStatus;
    using Saida = TSaidaStatus;
    switch (volumes.statusMinimo) {
    case 0:
        return Saida::Processada;
    case Volume::Processado:
        if (tipoSaida == TSaidaTipo::Normal)
            return Saida::Processada;
        if (tipoSaida == TSaidaTipo::ZurazEdidivu)
            return Saida::Impressa;
        return statusAtual;
    case Volume::Impresso:
        return volumes.statusMaximo == Volume::Impresso ? Saida::Impressa : Saida::EmSeparacao;
    case Volume::EmSeparacao:
    case Volume::Separado:
    case Volume::EmConferencia:
    case Volume::Conferido:
        return Saida::EmSeparacao;
    case Volume::EmExpedicao:
        // A volume taken back for a new conference holds the order where it is.
        return volumes.emReconferencia ? statusAtual : Saida::EmExpedicao;
    case Volume::Carregado:
    case Volume::EmTransito:
    case Volume::Entregue:
        return Saida::Finalizada;
    case Volume::Cancelado:
        return Saida::Cancelada;
    case Volume::EmReconferencia:
    case Volume::Reconferido:
        return Saida::EmSeparacao;
    default:
        return statusAtual;
    }
}

TCliente *TSaida::Cliente()
{
    // A negative code stands for a hidden client: it is loaded too, as the
    // stand-in that carries the real route.
    return FCliente.codigo() != 0 ? FCliente.objeto() : nullptr;
}

std::unique_ptr<TSaida> TSaida::PegarSaida(qint64 pCodigo)
{
    TdmSaida &modulo = dm<TdmSaida>();
    const TPacoteDados dados = modulo.conexao().consultar(modulo.qryPegar().definir(u"pCdSaida", pCodigo));
    if (dados.vazio())
        RegistrarErroSimples(QStringLiteral("TSaida"),
                             QStringLiteral("Código da Saída(%1) não encontrado!").arg(pCodigo));
    const TPacoteDados::Linha linha = dados.linha(0);
    auto saida = std::make_unique<TSaida>(linha.inteiro64(u"cdSaida"));
    saida->FData = linha.dataHora(u"dtSaida");
    saida->FDocumento = linha.texto(u"nrDocumento");
    saida->FTipo = TSaidaTipo(linha.inteiro(u"cdSaidaTipo"), linha.texto(u"nmSaidaTipo"));
    saida->FStatus = TSaidaStatus(linha.inteiro(u"cdSaidaStatus"), linha.texto(u"nmSaidaStatus"));
    const int cliente = linha.inteiro(u"cdCliente");
    // When the client is hidden the code is stored negated, e.g. client 42 is kept as -42.
    saida->FCliente.definirCodigo(clienteOculto() ? -cliente : cliente);
    saida->FCarga.definirCodigo(linha.inteiro(u"cdCarga"));
    return saida;
}

void TSaida::BloquearSaida(qint64 pCodigo)
{
    TdmSaida &modulo = dm<TdmSaida>();
    // bloquearLinha gets the lock query and a "tbSaida:<code>" label; AtualizarStatus and Excluir
    // call this inside their own transactions so the lock spans their reads and writes.
    modulo.conexao().bloquearLinha(modulo.qryBloquearSaida().definir(u"pCdSaida", pCodigo),
                                   QStringLiteral("tbSaida:%1").arg(pCodigo));
}

void TSaida::AtualizarStatus()
{
    TdmSaida &modulo = dm<TdmSaida>();
    TConexao &conexao = modulo.conexao();
    // Lock, summary read and status write share one transaction, so two sessions cannot derive and
    // write the status of the same order at once.
    TTransacao transacao(conexao);
    BloquearSaida(FCodigo);
    const TPacoteDados resumo = conexao.consultar(modulo.qryResumoSaida().definir(u"pCdSaida", FCodigo));
    // With no summary row the held FStatus is left as it was.
    if (resumo.vazio()) {
        transacao.confirmar();
        return;
    }
    const auto linha = resumo.linha(0);
    TResumoVolumes volumes;
    volumes.statusMinimo = linha.inteiro(u"cdStatusMinimo");
    volumes.statusMaximo = linha.inteiro(u"cdStatusMaximo");
    volumes.emReconferencia = linha.inteiro(u"qtReconferencia") > 0;
    const int atual = linha.inteiro(u"cdSaidaStatus");
    const int novo = DerivarStatusSaida(volumes, linha.inteiro(u"cdSaidaTipo"), atual);
    // The status is written only when it changes. Either way FStatus is refreshed, using the
    // stored name when unchanged and NomeDoCodigo for a new code.
    if (novo == atual) {
        FStatus = TSaidaStatus(atual, linha.texto(u"nmSaidaStatus"));
    } else {
        conexao.executar(modulo.qryGravarStatus().definir(u"pCdSaidaStatus", novo).definir(u"pCdSaida", FCodigo));
        FStatus = TSaidaStatus(novo, TSaidaStatus::NomeDoCodigo(novo));
    }
    transacao.confirmar();
}

bool TSaida::Integrada()
{
    // The status is recomputed first, so the answer reflects the volumes as stored now.
    AtualizarStatus();
    const int status = FStatus.Codigo();
    return status == TSaidaStatus::EmExpedicao || status == TSaidaStatus::Finalizada
           || status == TSaidaStatus::Cancelada;
}

void TSaida::IntegrarComERP(qint64 pCodigo)
{
    TdmSaida &modulo = dm<TdmSaida>();
    LogInfo(FormatarTexto(QStringLiteral("[TSaida] Integrando Saída %d com o ERP."), {pCodigo}));
    // A non-empty qryIntegrarComERP text selects the stored procedure; otherwise the integration
    // is only recorded through qryRegistrarIntegracaoERP.
    if (!modulo.qryIntegrarComERP.texto().isEmpty())
        modulo.conexao().executarProcedimento(modulo.qryIntegrarComERP().definir(u"pCdSaida", pCodigo));
    else
        modulo.conexao().executar(modulo.qryRegistrarIntegracaoERP().definir(u"pCdSaida", pCodigo));
    LogInfo(FormatarTexto(QStringLiteral("[TSaida] Integração ERP concluída para Saída %d."), {pCodigo}));
}

void TSaida::Cancelar(THistorico &pHistorico)
{
    RegistrarInfoFmt(QStringLiteral("Iniciando cancelamento da Saída %d."), FCodigo);
    // The status is refreshed before VerificarCancelavel so the check uses the stored volumes, not
    // the status held when the object was loaded.
    AtualizarStatus();
    VerificarCancelavel();

    // Whatever happens from here on, the held status is read again at the end.
    struct StatusNoFim
    {
        TSaida &saida;
        // The destructor runs whether the steps below return or throw. Its own failure is only
        // logged, because a destructor that throws while another exception is in flight ends the
        // program.
        ~StatusNoFim()
        {
            try {
                saida.AtualizarStatus();
            } catch (const std::exception &erro) {
                saida.RegistrarErroLog(QString::fromUtf8(erro.what()));
            }
        }
    } statusNoFim{*this};

    // Order matters: VolumesACancelar may refuse the cancellation before any volume is touched,
    // and the ERP call comes only after the volumes.
    const TPacoteDados volumes = VolumesACancelar();
    CancelarVolumes(volumes, pHistorico);
    IntegrarCancelamentoComERP();
    RegistrarInfoFmt(QStringLiteral("Cancelamento da Saída %d concluído com sucesso."), FCodigo);
}

void TSaida::VerificarCancelavel()
{
    const int status = FStatus.Codigo();
    // Finalizada and Cancelada orders are refused with a message naming which of the two it is;
    // the attempt is also logged as a warning with the status code.
    if (status == TSaidaStatus::Finalizada || status == TSaidaStatus::Cancelada) {
        const QString mensagem =
            QStringLiteral("Operação não permitida!\r\n")
            + (status == TSaidaStatus::Finalizada ? QStringLiteral("Esta Saída já foi Finalizada!")
                                                  : QStringLiteral("Esta Saída já foi Cancelada!"));
        RegistrarAvisoFmt(QStringLiteral("Cancelamento bloqueado para Saída %d: status atual = %d."), FCodigo, status);
        throw Erro(mensagem);
    }
}

TPacoteDados TSaida::VolumesACancelar()
{
    TPacoteDados volumes = ListarVolumes();
    if (volumes.vazio())
        throw Erro(QStringLiteral(
            "Operação inválida!\r\nEsta Saída não possui volumes para ser cancelada. Tente Excluir a Saída"));
    // The minimum is taken over every volume; a result of 8 means no volume is below status 8, and
    // the order is refused with the "já foi Carregada" message.
    int menorStatus = volumes.linha(0).inteiro(u"cdVolumeStatus");
    for (int i = 1; i < volumes.quantidadeLinhas(); ++i)
        menorStatus = qMin(menorStatus, volumes.linha(i).inteiro(u"cdVolumeStatus"));
    if (menorStatus == 8)
        throw Erro(QStringLiteral("Operação não permitida!\r\nEsta Saída já foi Carregada!"));
    return volumes;
}

void TSaida::CancelarVolumes(const TPacoteDados &volumes, THistorico &pHistorico)
{
    try {
        TTransacao transacao(dm<TdmSaida>().conexao());
        for (int i = 0; i < volumes.quantidadeLinhas(); ++i) {
            const int statusVolume = volumes.linha(i).inteiro(u"cdVolumeStatus");
            // Volumes with status 8 to 11 are left as they are; each other volume is cancelled
            // through its own TSaidaVolume linked to this order's code.
            if (statusVolume >= 8 && statusVolume <= 11)
                continue;
            TSaidaVolume volume(volumes.linha(i).inteiro64(u"cdVolume"));
            volume.SetSaida(std::make_unique<TSaida>(FCodigo));
            volume.RegistrarCancelamento(pHistorico, false);
        }
        transacao.confirmar();
    } catch (const Erro &erro) {
        RegistrarErroFmt(QStringLiteral("Erro ao cancelar Saída %d: %s"), FCodigo, erro.mensagem());
    }
}

void TSaida::IntegrarCancelamentoComERP()
{
    try {
        IntegrarComERP(FCodigo);
    } catch (const Erro &erro) {
        const QString mensagem =
            Prefixo()
            + FormatarTexto(QStringLiteral("A Saída %d foi cancelada, mas a integração com o ERP falhou: %s"),
                            {FCodigo, erro.mensagem()});
        // The log gets the message without Prefixo(), while the thrown ErroIntegracaoERP keeps it.
        RegistrarErroLog(mensagem.mid(Prefixo().size()));
        throw ErroIntegracaoERP(mensagem);
    }
}

void TSaida::Excluir(qint64 pCodigo, THistorico &pHistorico)
{
    TdmSaida &modulo = dm<TdmSaida>();
    TConexao &conexao = modulo.conexao();
    TTransacao transacao(conexao);
    // The order row stays locked from the check to the delete, so that no
    // volume can be created for it in between.
    BloquearSaida(pCodigo);
    const TPacoteDados resumo = conexao.consultar(modulo.qryResumoSaida().definir(u"pCdSaida", pCodigo));
    // Any volume blocks the deletion; an order with no summary row or zero volumes is deleted.
    if (!resumo.vazio() && resumo.linha(0).inteiro(u"qtVolumes") > 0)
        throw Erro(QStringLiteral("Operação não permitida!\rEsta Saída já foi processada e não pode ser excluída. "
                                  "Tente Cancelar a Saída."));
    conexao.executar(modulo.qryExcluir().definir(u"pCdSaida", pCodigo));
    // The history entry is written with the order-registration function code, whatever code
    // pHistorico held before.
    pHistorico.SetCodigoFuncao(CodigoFuncao::CadastroSaida);
    pHistorico.RegistrarEm(pCodigo, QStringLiteral("Excluída"));
    transacao.confirmar();
}

TPacoteDados TSaida::ListarItens() const
{
    TdmSaida &modulo = dm<TdmSaida>();
    return modulo.conexao().consultar(modulo.qryListarItens().definir(u"pCdSaida", FCodigo));
}

TPacoteDados TSaida::ListarItensZurazEdidivu() const
{
    TdmSaida &modulo = dm<TdmSaida>();
    return modulo.conexao().consultar(modulo.qryListarItensZurazEdidivu().definir(u"pCdSaida", FCodigo));
}

TPacoteDados TSaida::ListarVolumes() const
{
    return ListarVolumes(FCodigo);
}

TPacoteDados TSaida::ListarVolumes(qint64 pCodigo)
{
    TdmSaida &modulo = dm<TdmSaida>();
    return modulo.conexao().consultar(modulo.qryListarVolumes().definir(u"pCdSaida", pCodigo));
}

TPacoteDados TSaida::RelatorioAtendimentoZurazEdidivu(qint64 pCodProduto)
{
    TdmSaida &modulo = dm<TdmSaida>();
    // The TTempoLimiteRelatorio object is built on the connection before the query and lives until
    // the function returns, so it spans the query.
    const TTempoLimiteRelatorio limite(modulo.conexao());
    return modulo.conexao().consultar(modulo.qryRelatorioAtendimentoZurazEdidivu().definir(u"pCdProduto", pCodProduto));
}

// ---------------------------------------------------------------------------
// Operations of the shared entity library that no window of this program calls

namespace {

// Shared by the three date-based conference monitors: the date is converted first, with "Data da
// Saída" passed to ConverterData, and an empty sector becomes CuringaSeVazio's value.
TPacoteDados acompanhar(TComando comando, const QString &dataSaida, QString setor)
{
    const QDate dia = ConverterData(dataSaida, QStringLiteral("Data da Saída"));
    TdmSaida &modulo = dm<TdmSaida>();
    const TTempoLimiteRelatorio limite(modulo.conexao());
    return modulo.conexao().consultar(comando.definir(u"pDataSaida", dia).definir(u"pSetor", CuringaSeVazio(setor)));
}

// An empty date filter matches every day.
std::optional<QDate> dataDoFiltro(const QString &texto, const QString &nome)
{
    if (texto.trimmed().isEmpty())
        return std::nullopt;
    return ConverterData(texto, nome);
}

} // namespace

TPacoteDados TSaida::Pesquisar(QString pCodigo, QString pDataInicial, QString pDataFinal, QString pDocumento,
                               QString pCaixa, QString pLacre, QString pRotaInicial, QString pRotaFinal, QString pTipo,
                               QString pSetor, QString pStatus, QString pCliente)
{
    const std::optional<QDate> inicial = dataDoFiltro(pDataInicial, QStringLiteral("Data Inicial"));
    const std::optional<QDate> dataFinal = dataDoFiltro(pDataFinal, QStringLiteral("Data Final"));
    bool ok = false;
    // Route bounds that are empty or not integers leave that side open: "" gives INT_MIN for the
    // start and INT_MAX for the end, while "12" gives 12.
    const int rotaInicial = pRotaInicial.trimmed().toInt(&ok);
    const int rotaMinima = ok ? rotaInicial : std::numeric_limits<int>::min();
    const int rotaFinal = pRotaFinal.trimmed().toInt(&ok);
    const int rotaMaxima = ok ? rotaFinal : std::numeric_limits<int>::max();
    TdmSaida &modulo = dm<TdmSaida>();
    const TTempoLimiteRelatorio limite(modulo.conexao());
    return modulo.conexao().consultar(modulo.qryPesquisar()
                                          .definir(u"pCodigo", CuringaSeVazio(pCodigo))
                                          .definir(u"pDocumento", CuringaSeVazio(pDocumento))
                                          .definir(u"pTipo", CuringaSeVazio(pTipo))
                                          .definir(u"pStatus", CuringaSeVazio(pStatus))
                                          .definir(u"pCliente", CuringaSeVazio(pCliente))
                                          .definir(u"pSemDataInicial", inicial ? 0 : 1)
                                          .definir(u"pDataInicial", inicial.value_or(QDate(2000, 1, 1)))
                                          .definir(u"pSemDataFinal", dataFinal ? 0 : 1)
                                          .definir(u"pDataFinal", dataFinal.value_or(QDate(2000, 1, 1)))
                                          .definir(u"pRotaInicial", rotaMinima)
                                          .definir(u"pRotaFinal", rotaMaxima)
                                          .definir(u"pSetor", CuringaSeVazio(pSetor))
                                          .definir(u"pCaixa", CuringaSeVazio(pCaixa))
                                          .definir(u"pLacre", CuringaSeVazio(pLacre)));
}

TPacoteDados TSaida::AcompanharConferencia(const QString &pDataSaida, QString pSetor)
{
    return acompanhar(dm<TdmSaida>().qryAcompanharConferencia(), pDataSaida, pSetor);
}

TPacoteDados TSaida::AcompanharConferenciaRota(const QString &pDataSaida, QString pSetor, int pCodigoRota)
{
    return acompanhar(dm<TdmSaida>().qryAcompanharConferenciaRota().definir(u"pCodigoRota", pCodigoRota), pDataSaida,
                      pSetor);
}

TPacoteDados TSaida::AcompanharConferenciaCliente(const QString &pDataSaida, QString pSetor, int pCodigoCliente)
{
    return acompanhar(dm<TdmSaida>().qryAcompanharConferenciaCliente().definir(u"pCodigoCliente", pCodigoCliente),
                      pDataSaida, pSetor);
}

TPacoteDados TSaida::AcompanharConferenciaSaida(qint64 pCodigoSaida)
{
    TdmSaida &modulo = dm<TdmSaida>();
    return modulo.conexao().consultar(modulo.qryAcompanharConferenciaSaida().definir(u"pCdSaida", pCodigoSaida));
}

void TSaida::AtualizarDataProcessamento()
{
    TdmSaida &modulo = dm<TdmSaida>();
    modulo.conexao().executar(modulo.qryAtualizarDataProcessamento().definir(u"pCdSaida", FCodigo));
}

TPacoteDados TSaida::EtqSeparacaoFracionada(qint64 vCdSaida)
{
    TdmSaida &modulo = dm<TdmSaida>();
    return modulo.conexao().consultar(modulo.qryEtqSeparacaoFracionada().definir(u"pCdSaida", vCdSaida));
}

bool TSaida::EtqFracionadaPorSetor(qint64 pCdVolume, int pEnderecoSetor)
{
    TdmSaida &modulo = dm<TdmSaida>();
    // The query is read as one row; the volume counts as having products of the sector when
    // qtProdutos is above zero.
    return modulo.conexao()
               .consultar(modulo.qryEtqFracionadaPorSetor()
                              .definir(u"pCdVolume", pCdVolume)
                              .definir(u"pCdEnderecoSetor", pEnderecoSetor))
               .linha(0)
               .inteiro(u"qtProdutos")
           > 0;
}

void TSaida::ExcluirVolumes()
{
    RegistrarInfoFmt(QStringLiteral("Excluindo volumes da Saída %d."), FCodigo);
    TdmSaida &modulo = dm<TdmSaida>();
    // Reservations, the statements of qryExcluirLinhasVolumes in their listed order, and finally
    // the volumes themselves are deleted in one transaction.
    TTransacao transacao(modulo.conexao());
    TEstoqueReserva::ExcluirSaida(FCodigo);
    for (const TDeclaracao &exclusao : modulo.qryExcluirLinhasVolumes)
        modulo.conexao().executar(exclusao().definir(u"pCdSaida", FCodigo));
    modulo.conexao().executar(modulo.qryExcluirVolumes().definir(u"pCdSaida", FCodigo));
    transacao.confirmar();
    RegistrarInfoFmt(QStringLiteral("Volumes da Saída %d excluídos."), FCodigo);
}

void TSaida::ExcluirRessuprimento(qint64 vCdSaida)
{
    TdmSaida &modulo = dm<TdmSaida>();
    modulo.conexao().executar(modulo.qryExcluirRessuprimento().definir(u"pCdSaida", vCdSaida));
}

void TSaida::VerificarPendenciasZurazEdidivu()
{
    TdmSaida &modulo = dm<TdmSaida>();
    // The query takes no order code; it is read as one row with the count of pending orders, and
    // any count above zero refuses the operation.
    const int pendentes =
        modulo.conexao().consultar(modulo.qryVerificarPendenciasZurazEdidivu()).linha(0).inteiro(u"qtSaidas");
    if (pendentes > 0)
        throw Erro(QStringLiteral("Operação inválida!\r\nExistem %1 Saídas com a separação pendente. Finalize essas "
                                  "separações antes de processar novas Saídas.")
                       .arg(pendentes));
}

TPacoteDados TSaida::ListarVolumesEmExpedicao() const
{
    TdmSaida &modulo = dm<TdmSaida>();
    return modulo.conexao().consultar(modulo.qryListarVolumesEmExpedicao().definir(u"pCdSaida", FCodigo));
}

TPacoteDados TSaida::ListarVolumesConferenciaCarga() const
{
    TdmSaida &modulo = dm<TdmSaida>();
    return modulo.conexao().consultar(modulo.qryListarVolumesConferenciaCarga().definir(u"pCdSaida", FCodigo));
}

TPacoteDados TSaida::ListarSaidasCliente(int pCodCliente)
{
    TdmSaida &modulo = dm<TdmSaida>();
    return modulo.conexao().consultar(modulo.qryListarSaidasCliente().definir(u"pCdCliente", pCodCliente));
}

TPacoteDados TSaida::ListarSaidasVolumesCliente(qint64 pSaida)
{
    return ListarVolumes(pSaida);
}

TPacoteDados TSaida::ListarSaidasProdutoCliente(qint64 pCdVolume)
{
    TdmSaida &modulo = dm<TdmSaida>();
    return modulo.conexao().consultar(modulo.qryListarSaidasProdutoCliente().definir(u"pCdVolume", pCdVolume));
}

// The volume list is read before the transaction opens. Each qualifying volume gets a new TSaida
// holding only this order's code before passo runs. AtualizarStatus runs only after confirmar, so
// a failing passo leaves the status unrecomputed.
template<class Passo>
void TSaida::MoverVolumes(bool (*qualifica)(int status), Passo passo)
{
    const TPacoteDados volumes = ListarVolumes();
    TTransacao transacao(dm<TdmSaida>().conexao());
    for (int i = 0; i < volumes.quantidadeLinhas(); ++i) {
        if (!qualifica(volumes.linha(i).inteiro(u"cdVolumeStatus")))
            continue;
        TSaidaVolume volume(volumes.linha(i).inteiro64(u"cdVolume"));
        volume.SetSaida(std::make_unique<TSaida>(FCodigo));
        passo(volume);
    }
    transacao.confirmar();
    AtualizarStatus();
}

void TSaida::RegistrarProcessamento(THistorico &pHistorico)
{
    // Only Processado volumes are moved here; the other moves below take every volume that is not
    // Cancelado.
    MoverVolumes([](int status) { return status == TSaidaVolumeStatus::Processado; },
                 [&](TSaidaVolume &volume) { volume.RegistrarProcessado(pHistorico); });
}

void TSaida::RegistrarCarregamento(THistorico &pHistorico)
{
    MoverVolumes([](int status) { return status != TSaidaVolumeStatus::Cancelado; },
                 [&](TSaidaVolume &volume) { volume.RegistrarCarregamento(pHistorico); });
}

void TSaida::RegistrarEntrega(THistorico &pHistorico)
{
    MoverVolumes([](int status) { return status != TSaidaVolumeStatus::Cancelado; },
                 [&](TSaidaVolume &volume) { volume.RegistrarEntrega(pHistorico); });
}

void TSaida::RegistrarEmExpedicao(THistorico &pHistorico)
{
    TConexao &conexao = dm<TdmSaida>().conexao();
    // Checked before TTentativaExpedicao runs: the ERP is called only when no transaction was open
    // on entry.
    const bool dona = !conexao.emTransacao();
    TTentativaExpedicao::Executar(conexao, NomeClasse(), [&] {
        MoverVolumes([](int status) { return status != TSaidaVolumeStatus::Cancelado; },
                     [&](TSaidaVolume &volume) { volume.RegistrarEmExpedicao(pHistorico); });
    });
    if (dona)
        IntegrarComERP(FCodigo);
}

void TSaida::RegistrarEmTransito(THistorico &pHistorico)
{
    // The stock area the order's units wait in until the truck leaves.
    constexpr int AreaExpedicao = 5;
    TdmSaida &modulo = dm<TdmSaida>();
    // The outer transaction makes the volume moves and the stock movements of the lots commit or
    // fail together.
    TTransacao transacao(modulo.conexao());
    MoverVolumes([](int status) { return status != TSaidaVolumeStatus::Cancelado; },
                 [&](TSaidaVolume &volume) { volume.RegistrarEmTransito(pHistorico); });
    const TPacoteDados lotes = modulo.conexao().consultar(modulo.qryLotesExpedidos().definir(u"pCdSaida", FCodigo));
    // Each shipped lot records an outgoing movement of its qtAtendida units from area 5, labelled
    // with the order number as destination and with the history's user.
    for (int i = 0; i < lotes.quantidadeLinhas(); ++i) {
        TMovimentacao movimentacao;
        movimentacao.SetCodigoUsuario(pHistorico.CodigoUsuario());
        movimentacao.SetCodigoLote(lotes.linha(i).inteiro(u"cdLote"));
        movimentacao.Tipo()->SetCodigo(TMovimentacaoTipo::Saida);
        movimentacao.EstoqueOrigem()->SetCodigo(AreaExpedicao);
        movimentacao.SetOrigem(QStringLiteral("Expedição"));
        movimentacao.SetDestino(QStringLiteral("Saída n.: ") + QString::number(FCodigo));
        movimentacao.SetQtdMovimentada(lotes.linha(i).inteiro(u"qtAtendida"));
        movimentacao.Salvar();
    }
    transacao.confirmar();
}
