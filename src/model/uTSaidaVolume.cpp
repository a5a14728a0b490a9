#include "uTSaidaVolume.h"

#include "uDmCaixa.h"
#include "uDmSaidaVolume.h"
#include "uTHistorico.h"

#include <QThread>

namespace {

const QString MensagemCodigoInvalido = QStringLiteral("Código Inválido!");

// The label code is the order code, "." and the volume number.
struct TCodigoVolume
{
    qint64 volume = 0;
    qint64 saida = 0;
    int numero = 0;
};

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

std::unique_ptr<TSaidaVolumeStatus> TSaidaVolumeStatus::PegarStatus(int pCodigo)
{
    TdmSaidaVolumeStatus &modulo = dm<TdmSaidaVolumeStatus>();
    const TPacoteDados dados =
        modulo.conexao().consultar(modulo.qryPegar().definir(u"pCdVolumeStatus", pCodigo),
                                   {{QStringLiteral("cdVolumeStatus"), TipoCampo::Inteiro},
                                    {QStringLiteral("nmVolumeStatus"), TipoCampo::Texto}});
    if (dados.vazio())
        throw Erro(QStringLiteral("Código do Status do Volume inválido!"));
    return std::make_unique<TSaidaVolumeStatus>(dados.linha(0).inteiro(u"cdVolumeStatus"),
                                                dados.linha(0).texto(u"nmVolumeStatus"));
}

int TSaidaVolume::executar(TComando comando) const
{
    return dm<TdmSaidaVolume>().conexao().executar(comando.definir(u"pCdVolume", FCodigo));
}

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
                                                              .definir(u"pNrVolume", codigo.numero),
                                                          {{QStringLiteral("cdVolume"), TipoCampo::Inteiro64},
                                                           {QStringLiteral("cdSaida"), TipoCampo::Inteiro64},
                                                           {QStringLiteral("nrVolume"), TipoCampo::Inteiro},
                                                           {QStringLiteral("cdCaixaTipo"), TipoCampo::Inteiro},
                                                           {QStringLiteral("cdVolumeStatus"), TipoCampo::Inteiro},
                                                           {QStringLiteral("cdCaixa"), TipoCampo::Inteiro64}});
    if (dados.vazio()) {
        const QString mensagem = QStringLiteral("Código do Volume não encontrado!");
        LogError(QStringLiteral("[TSaidaVolume] ") + mensagem);
        throw Erro(mensagem);
    }
    const TPacoteDados::Linha linha = dados.linha(0);
    auto volume = std::make_unique<TSaidaVolume>(linha.inteiro64(u"cdVolume"));
    volume->FNumero = linha.inteiro(u"nrVolume");
    volume->FStatus.definirCodigo(linha.inteiro(u"cdVolumeStatus"));
    volume->FSaida.definirCodigo(linha.inteiro64(u"cdSaida"));
    volume->FTipoCaixa.definirCodigo(linha.inteiro(u"cdCaixaTipo"));
    volume->FCaixa.definirCodigo(linha.inteiro64(u"cdCaixa"));
    return volume;
}

void TSaidaVolume::RecarregarStatus()
{
    TdmSaidaVolume &modulo = dm<TdmSaidaVolume>();
    const TPacoteDados dados =
        modulo.conexao().consultar(modulo.qryAtualizarStatus().definir(u"pCdVolume", FCodigo),
                                   {{QStringLiteral("cdVolumeStatus"), TipoCampo::Inteiro}});
    FStatus.definir(nullptr);
    if (!dados.vazio())
        FStatus.definirCodigo(dados.linha(0).inteiro(u"cdVolumeStatus"));
}

void TSaidaVolume::AlterarStatus(int pCodigoStatus, THistorico &pHistorico)
{
    TdmSaidaVolume &modulo = dm<TdmSaidaVolume>();
    TConexao &conexao = modulo.conexao();
    bool dona = false;
    try {
        TTransacao transacao(conexao);
        dona = transacao.dona();
        QString observacao = pHistorico.Observacao();
        if (pCodigoStatus <= 100) {
            executar(modulo.qryGravarStatus().definir(u"pCdVolumeStatus", pCodigoStatus));

            QVariant momento;
            if (pHistorico.DataHora().isValid()) {
                QDateTime segundos = pHistorico.DataHora();
                segundos.setTime(QTime(segundos.time().hour(), segundos.time().minute(), segundos.time().second()));
                momento = segundos;
            }
            const auto historicoStatus = [&](TComando comando) {
                return executar(comando.definir(u"pCdVolumeStatus", pCodigoStatus)
                                    .definir(u"pCdUsuario", pHistorico.CodigoUsuario())
                                    .definir(u"pDataHora", momento));
            };
            if (historicoStatus(modulo.qryHistoricoStatusAtualizar()) == 0)
                historicoStatus(modulo.qryHistoricoStatusInserir());

            // The box travels with its volume: in transit with it, then left
            // in the shop.
            if (pCodigoStatus == TSaidaVolumeStatus::EmTransito || pCodigoStatus == TSaidaVolumeStatus::Entregue)
                executar(modulo.qryCaixaAcompanhaVolume().definir(
                    u"pCdCaixaStatus", pCodigoStatus == TSaidaVolumeStatus::EmTransito ? TCaixaStatus::EmTransito
                                                                                     : TCaixaStatus::EmLoja));

            observacao = TSaidaVolumeStatus::NomeDoCodigo(pCodigoStatus);
            FStatus.definir(nullptr);
            FStatus.definirCodigo(pCodigoStatus);
            if (TSaida *saida = Saida())
                saida->AtualizarStatus();
        }
        pHistorico.SetCodigoFuncao(30);
        pHistorico.RegistrarEm(FCodigo, observacao);
        transacao.confirmar();
    } catch (const Erro &) {
        // Gives a workstation that collided with this one time to finish.
        if (dona)
            QThread::msleep(1000);
        throw;
    }
}

void TSaidaVolume::RegistrarSeparado(THistorico &pHistorico)
{
    switch (Saida()->Tipo().Codigo()) {
    case TSaidaTipo::Normal:
        AlterarStatus(TSaidaVolumeStatus::Separado, pHistorico);
        break;
    case TSaidaTipo::ZurazEdidivu: {
        TTransacao transacao(dm<TdmSaidaVolume>().conexao());
        LimparLotes();
        FinalizarConferencia();
        InserirReservasConferidas();
        AlterarStatus(TSaidaVolumeStatus::Separado, pHistorico);
        LimparConferencia();
        AtualizarQuantidadesAtendidas();
        transacao.confirmar();
        break;
    }
    default:
        break;
    }
}

void TSaidaVolume::RegistrarConferidoZurazEdidivu(THistorico &pHistorico)
{
    AlterarStatus(TSaidaVolumeStatus::Conferido, pHistorico);
}

void TSaidaVolume::RegistrarCancelamento(THistorico &pHistorico, bool pValidarIntegracao)
{
    if (pValidarIntegracao && Saida()->Integrada())
        throw Erro(QStringLiteral("Operação não permitida!\r\nEste Volume não pode ser cancelado porque a Saída já "
                                  "foi integrada com o ERP."));
    {
        TTransacao transacao(dm<TdmSaidaVolume>().conexao());
        RecarregarStatus();
        const int status = CodigoStatus();
        if (status >= TSaidaVolumeStatus::Carregado && status <= TSaidaVolumeStatus::Cancelado)
            throw Erro(QStringLiteral("Operação não permitida!\r\nEste Volume não pode ser cancelado.\r\n\r\n"
                                      "Status Atual: ")
                       + Status()->Nome());
        ExcluirReservas();
        CancelarItens(pHistorico.CodigoUsuario());
        AlterarStatus(TSaidaVolumeStatus::Cancelado, pHistorico);
        DesvincularCaixa();
        DesvincularCarga();
        LimparConferencia();
        AtualizarQuantidadesAtendidas();
        transacao.confirmar();
    }
    if (!pValidarIntegracao)
        return;
    try {
        TSaida::IntegrarComERP(CodigoSaida());
    } catch (const Erro &erro) {
        const QString texto = FormatarTexto(
            QStringLiteral("O Volume %d foi cancelado, mas a integração com o ERP falhou: %s"), {FCodigo, erro.mensagem()});
        RegistrarErroLog(texto);
        throw ErroIntegracaoERP(Prefixo() + texto);
    }
}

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
        // waits here and then sees it occupied.
        const TPacoteDados volume = conexao.consultar(modulo.qryCaixaDoVolume().definir(u"pCdVolume", FCodigo),
                                                      {{QStringLiteral("cdCaixa"), TipoCampo::Inteiro64}});
        const qint64 atual = volume.vazio() ? 0 : volume.linha(0).inteiro64(u"cdCaixa");
        const TPacoteDados caixa = conexao.consultar(modCaixa.qryStatusParaAlterar().definir(u"pCdCaixa", nova),
                                                     {{QStringLiteral("cdCaixaStatus"), TipoCampo::Inteiro}});
        if (caixa.vazio()) {
            const QString mensagem = QStringLiteral("Código da Caixa não encontrado!");
            LogError(QStringLiteral("[TCaixa] ") + mensagem);
            throw Erro(mensagem);
        }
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
        DesvincularCaixa();
        executar(modulo.qryVincularCaixa().definir(u"pCdCaixa", nova));
        conexao.executar(modulo.qryOcuparCaixa().definir(u"pCdCaixa", nova));
        transacao.confirmar();
    }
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
    executar(dm<TdmSaidaVolume>().qryExcluirReservas());
}

void TSaidaVolume::AtualizarQuantidadesAtendidas()
{
    executar(dm<TdmSaidaVolume>().qryAtualizarQuantidadesAtendidas());
}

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
    ExcluirReservas();
    executar(dm<TdmSaidaVolume>().qryInserirReservasConferidas());
}

void TSaidaVolume::DesvincularCaixa()
{
    executar(dm<TdmSaidaVolume>().qryDesvincularCaixa());
}

void TSaidaVolume::DesvincularCarga()
{
    executar(dm<TdmSaidaVolume>().qryDesvincularCarga());
}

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

TPacoteDados TSaidaVolume::ListarConferenciaProdutos() const
{
    TdmSaidaVolume &modulo = dm<TdmSaidaVolume>();
    try {
        return modulo.conexao().consultar(modulo.qryListarConferenciaProdutos().definir(u"pCdVolume", FCodigo),
                                          {{QStringLiteral("cdProduto"), TipoCampo::Inteiro64},
                                           {QStringLiteral("nmProduto"), TipoCampo::Texto},
                                           {QStringLiteral("nmEAN"), TipoCampo::Texto},
                                           {QStringLiteral("nmEndereco"), TipoCampo::Texto},
                                           {QStringLiteral("nmFabricante"), TipoCampo::Texto},
                                           {QStringLiteral("cdEstoqueTipo"), TipoCampo::Inteiro},
                                           {QStringLiteral("cdEndereco"), TipoCampo::Inteiro},
                                           {QStringLiteral("qtEmbalagem"), TipoCampo::Inteiro},
                                           {QStringLiteral("qtSolicitada"), TipoCampo::Inteiro},
                                           {QStringLiteral("qtConferida"), TipoCampo::Inteiro}});
    } catch (const Erro &erro) {
        throw Erro(QStringLiteral("Informe esse Código: Quor_026/528 ") + erro.mensagem());
    }
}

TPacoteDados TSaidaVolume::ListarItens() const
{
    TdmSaidaVolume &modulo = dm<TdmSaidaVolume>();
    return modulo.conexao().consultar(modulo.qryListarItens().definir(u"pCdVolume", FCodigo),
                                      {{QStringLiteral("cdProduto"), TipoCampo::Inteiro64},
                                       {QStringLiteral("nmProduto"), TipoCampo::Texto},
                                       {QStringLiteral("nmEnderecoProduto"), TipoCampo::Texto},
                                       {QStringLiteral("endMascaraPicking"), TipoCampo::Texto},
                                       {QStringLiteral("cdLote"), TipoCampo::Inteiro},
                                       {QStringLiteral("nmLote"), TipoCampo::Texto},
                                       {QStringLiteral("dtVencimento"), TipoCampo::DataHora},
                                       {QStringLiteral("cdEstoqueTipo"), TipoCampo::Inteiro},
                                       {QStringLiteral("nmEstoqueTipo"), TipoCampo::Texto},
                                       {QStringLiteral("cdEndereco"), TipoCampo::Inteiro},
                                       {QStringLiteral("nmEndereco"), TipoCampo::Texto},
                                       {QStringLiteral("endMascara"), TipoCampo::Texto},
                                       {QStringLiteral("qtSolicitada"), TipoCampo::Inteiro},
                                       {QStringLiteral("qtAtendida"), TipoCampo::Inteiro},
                                       {QStringLiteral("Peso"), TipoCampo::Inteiro64},
                                       {QStringLiteral("NmUsuario"), TipoCampo::Texto}});
}

TPacoteDados TSaidaVolume::ListarLacres() const
{
    TdmSaidaVolume &modulo = dm<TdmSaidaVolume>();
    return modulo.conexao().consultar(modulo.qryListarLacres().definir(u"pCdVolume", FCodigo),
                                      {{QStringLiteral("nrLacre"), TipoCampo::Texto}});
}

TPacoteDados TSaidaVolume::ListarHistorico() const
{
    return THistorico::Pesquisar(30, FCodigo);
}
