/*
 * Checks a volume's items against lot stock. The free functions add up a product's free lots and
 * split a quantity over them, earliest expiry first. TConferenciaEstoque works on one connection:
 * it locks the volume's order and the volume, then replaces a product's conferred quantity with
 * lot parcels. TConferenciaVolume wraps these steps in a transaction per operation, always locking
 * an open volume first, and splits a volume into an extra one.
 */
#include "uTConferencia.h"

#include "uConexao.h"
#include "uDmEstoqueZurazEdidivu.h"
#include "uDmSaidaVolume.h"
#include "uErro.h"
#include "uFuncoes.h"
#include "uModulosDados.h"
#include "uTHistorico.h"
#include "uTSaidaVolume.h"

#include <algorithm>
#include <limits>

QString MensagensConferencia::VolumeFechado(const QString &nomeStatus)
{
    return QStringLiteral("Operação inválida!\r\nEste Volume não está mais aberto para conferência; outra estação "
                          "pode tê-lo fechado.\r\n\r\nStatus Atual: ")
           + nomeStatus;
}

QString MensagemQuantidadeIndisponivel(int disponivel, int informada)
{
    const QString milhares = QStringLiteral("#,##0");
    return QStringLiteral("Quantidade inválida!\r\nA quantidade informada está acima da quantidade disponível no "
                          "estoque.\r\n\r\nQtd. Disponível: ")
           + FormatarNumero(disponivel, milhares) + QStringLiteral("\r\n") + QStringLiteral("Qtd. Informada: ")
           + FormatarNumero(informada, milhares);
}

int QuantidadeDisponivel(const QList<TLoteLivre> &lotes)
{
    // A lot held beyond its stock elsewhere lowers what the product has free:
    // the total is the plain sum, negative lots included.
    qint64 total = 0;
    for (const TLoteLivre &lote : lotes)
        total += lote.qtLivre;
    // The qint64 sum is clamped into int. Example: lots 10, -3 and 5 give 12.
    return int(std::clamp<qint64>(total, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

QList<TParcelaLote> DistribuirPorVencimento(QList<TLoteLivre> lotes, int quantidade)
{
    // The check uses the whole sum, negatives included: lots A 5 and B -2 give 3, so asking for 4
    // fails even though A alone holds 5.
    const int disponivel = QuantidadeDisponivel(lotes);
    if (disponivel < quantidade)
        throw Erro(MensagemQuantidadeIndisponivel(disponivel, quantidade));
    // Lots without a valid expiry date come first, then earlier expiry, then lower cdLote; the
    // sort is stable.
    std::stable_sort(lotes.begin(), lotes.end(), [](const TLoteLivre &a, const TLoteLivre &b) {
        if (a.dtVencimento.isValid() != b.dtVencimento.isValid())
            return !a.dtVencimento.isValid();
        if (a.dtVencimento != b.dtVencimento)
            return a.dtVencimento < b.dtVencimento;
        return a.cdLote < b.cdLote;
    });
    QList<TParcelaLote> parcelas;
    int restante = quantidade;
    for (const TLoteLivre &lote : lotes) {
        if (restante <= 0)
            break;
        // Lots at zero or below are skipped. Because the positive lots always add up to at least
        // the checked total, the loop fills the whole quantity.
        if (lote.qtLivre <= 0)
            continue;
        // Example: 7 asked, sorted lots A 4, B -1, C 10: A gives 4, B is skipped, C gives 3.
        const int parte = std::min(lote.qtLivre, restante);
        parcelas.append({lote.cdLote, parte});
        restante -= parte;
    }
    return parcelas;
}

// ---------------------------------------------------------------------------

TPacoteDados TConferenciaEstoque::Bloquear(qint64 pCodigoVolume)
{
    const TdmEstoqueZurazEdidivu &modulo = dm<TdmEstoqueZurazEdidivu>();
    // The order is locked before the volume; only the volume's rows are returned.
    m_conexao.consultar(modulo.qryBloquearSaida().definir(u"pCdVolume", pCodigoVolume));
    return m_conexao.consultar(modulo.qryBloquearVolume().definir(u"pCdVolume", pCodigoVolume));
}

int TConferenciaEstoque::BloquearVolume(qint64 pCodigoVolume)
{
    const TPacoteDados volume = Bloquear(pCodigoVolume);
    // A missing volume yields status 0 instead of an error.
    return volume.vazio() ? 0 : volume.linha(0).inteiro(u"cdVolumeStatus");
}

int TConferenciaEstoque::BloquearVolumeAberto(qint64 pCodigoVolume)
{
    const TPacoteDados volume = Bloquear(pCodigoVolume);
    if (volume.vazio())
        throw Erro(MensagensConferencia::VolumeNaoEncontrado);
    const int status = volume.linha(0).inteiro(u"cdVolumeStatus");
    // Only statuses 1 to 3 are open; status 4, for example, raises with the status name read.
    if (status < 1 || status > 3)
        throw Erro(MensagensConferencia::VolumeFechado(volume.linha(0).texto(u"nmVolumeStatus")));
    return status;
}

QList<TLoteLivre> TConferenciaEstoque::LotesLivres(qint64 pCodigoProduto)
{
    const TPacoteDados dados = m_conexao.consultar(
        dm<TdmEstoqueZurazEdidivu>().qryVerificarZurazEdidivu().definir(u"pCdProduto", pCodigoProduto));
    QList<TLoteLivre> lotes;
    for (int i = 0; i < dados.quantidadeLinhas(); ++i) {
        const TPacoteDados::Linha linha = dados.linha(i);
        // qtLote is taken as the lot's free quantity.
        lotes.append({linha.inteiro(u"cdLote"), linha.dataHora(u"dtVencimento"), linha.inteiro(u"qtLote")});
    }
    return lotes;
}

void TConferenciaEstoque::DefinirQuantidade(qint64 pCodigoVolume, qint64 pCodigoProduto, int pQuantidade)
{
    const TdmEstoqueZurazEdidivu &modulo = dm<TdmEstoqueZurazEdidivu>();
    // Only a positive quantity is checked against the requested one and locks the product's stock;
    // zero or less just clears the product from the volume.
    if (pQuantidade > 0) {
        // The query is expected to return a row.
        const int solicitada = m_conexao
                                   .consultar(modulo.qryQuantidadeSolicitada()
                                                  .definir(u"pCdVolume", pCodigoVolume)
                                                  .definir(u"pCdProduto", pCodigoProduto))
                                   .linha(0)
                                   .inteiro(u"qtSolicitada");
        if (pQuantidade > solicitada)
            throw Erro(MensagensConferencia::QuantidadeAcimaDaSolicitada);
        // From here until the commit no other workstation allots these lots.
        m_conexao.consultar(modulo.qryBloquearEstoqueProduto().definir(u"pCdProduto", pCodigoProduto));
    }

    // The new total replaces what the volume held, so what it held is free
    // again for the check below.
    m_conexao.executar(dm<TdmSaidaVolume>()
                           .qryLimparConferenciaProduto()
                           .definir(u"pCdVolume", pCodigoVolume)
                           .definir(u"pCdProduto", pCodigoProduto));
    if (pQuantidade <= 0)
        return;

    // Lots are read after the clear, so the volume's earlier quantity is available again.
    const QList<TParcelaLote> parcelas = DistribuirPorVencimento(LotesLivres(pCodigoProduto), pQuantidade);
    for (const TParcelaLote &parcela : parcelas) {
        const auto preencher = [&](TComando comando) {
            return comando.definir(u"pCdVolume", pCodigoVolume)
                .definir(u"pCdLote", parcela.cdLote)
                .definir(u"pQtConferida", parcela.quantidade);
        };
        // Each parcel updates the volume's lot row, or inserts it when there is none.
        m_conexao.atualizarSenaoInserir(preencher(modulo.qryConferirItemAtualizar()),
                                        preencher(modulo.qryConferirItemInserir()));
    }
}

// ---------------------------------------------------------------------------

void TConferenciaVolume::ConferirItemZurazEdidivu(qint64 pCodigoProduto, int pQtAtendida, THistorico &pHistorico)
{
    TConexao &conexao = dm<TdmEstoqueZurazEdidivu>().conexao();
    TTransacao transacao(conexao);
    TConferenciaEstoque estoque(conexao);
    // Locking first rejects a closed volume before any stock is touched.
    const int status = estoque.BloquearVolumeAberto(m_volume.Codigo());
    estoque.DefinirQuantidade(m_volume.Codigo(), pCodigoProduto, pQtAtendida);
    // The first positive quantity on a Processado volume moves it to EmSeparacao.
    if (pQtAtendida > 0 && status == TSaidaVolumeStatus::Processado)
        m_volume.AlterarStatus(TSaidaVolumeStatus::EmSeparacao, pHistorico);
    transacao.confirmar();
}

QString TConferenciaVolume::CriarVolumeExtra(THistorico &pHistorico, int pCodigoStatus)
{
    const TdmEstoqueZurazEdidivu &modulo = dm<TdmEstoqueZurazEdidivu>();
    TConexao &conexao = modulo.conexao();
    TTransacao transacao(conexao);
    TConferenciaEstoque(conexao).BloquearVolumeAberto(m_volume.Codigo());

    const auto doVolume = [&](TComando comando) { return comando.definir(u"pCdVolume", m_volume.Codigo()); };
    const TPacoteDados conferidos = conexao.consultar(doVolume(modulo.qryContarConferidos()));
    // A volume with nothing conferred cannot be split.
    if (conferidos.linha(0).inteiro(u"qtConferidos") == 0)
        throw Erro(MensagensConferencia::VolumeVazio);

    // The new volume's code comes back from the creating query.
    const qint64 novo = conexao.consultar(doVolume(modulo.qryCriarVolumeExtra())).linha(0).inteiro64(u"cdVolume");
    const auto paraOExtra = [&](TComando comando) {
        return doVolume(std::move(comando)).definir(u"pCdVolumeNovo", novo);
    };
    // For EmSeparacao the extra takes the missing products; otherwise it takes the conferred
    // products, lots and reservations.
    if (pCodigoStatus == TSaidaVolumeStatus::EmSeparacao) {
        conexao.executar(paraOExtra(modulo.qryExtraProdutosFaltantes()));
    } else {
        conexao.executar(paraOExtra(modulo.qryExtraProdutosConferencia()));
        conexao.executar(paraOExtra(modulo.qryExtraLotesConferencia()));
        conexao.executar(paraOExtra(modulo.qryExtraReservasConferencia()));
    }

    // The extra is filled while the original's rows are whole; these steps then adjust the
    // original and delete its emptied rows.
    conexao.executar(doVolume(modulo.qryAjustarConferencia()));
    conexao.executar(doVolume(modulo.qryAjustarProdutos()));
    conexao.executar(doVolume(modulo.qryAjustarLotes()));
    conexao.executar(doVolume(modulo.qryAjustarReservas()));
    conexao.executar(doVolume(modulo.qryExcluirProdutosVazios()));
    conexao.executar(doVolume(modulo.qryExcluirLotesVazios()));
    conexao.executar(doVolume(modulo.qryExcluirConferenciaVazia()));
    conexao.executar(doVolume(modulo.qryExcluirReservasVazias()));

    const QString codigo = QString::number(novo);
    // The extra's status is set inside the same transaction, and its code is returned as text.
    TSaidaVolume::PegarVolume(codigo)->AlterarStatus(pCodigoStatus, pHistorico);
    transacao.confirmar();
    return codigo;
}

void TConferenciaVolume::CriarVolumeExtraZurazEdidivu(THistorico &pHistorico, bool pConferir)
{
    // This outer transaction makes the split and the registrations of the original volume succeed
    // or fail together.
    TTransacao transacao(dm<TdmEstoqueZurazEdidivu>().conexao());
    CriarVolumeExtra(pHistorico, TSaidaVolumeStatus::EmSeparacao);
    m_volume.RegistrarSeparado(pHistorico);
    // Without pConferir the original volume is also registered as conferred.
    if (!pConferir)
        m_volume.RegistrarConferidoZurazEdidivu(pHistorico);
    transacao.confirmar();
}
