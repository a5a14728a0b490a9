/*
 * Keeps the registry of separation workstations and runs the end of a separation round, all
 * through the TdmEstacao module's connection. ValidarEstacao and PegarEstacao look a workstation
 * up, Salvar and Excluir maintain the registry, and the client methods list or replace the clients
 * a workstation serves, with their colours. FinalizarSeparacao walks a round's rows in one
 * transaction, calling FecharVolumeDaRodada and ExcluirVolumesVazios for each order before it
 * records that order in the last round. The local-address helpers read the computer's network
 * interfaces and do not touch the database.
 */
#include "uTEstacao.h"

#include "uDmEstacao.h"
#include "uErro.h"
#include "uFuncoes.h"
#include "uModulosDados.h"
#include "uPersistencia.h"
#include "uTHistorico.h"
#include "uTSaida.h"
#include "uTSaidaVolume.h"

#include <QHostAddress>
#include <QNetworkInterface>

namespace {

const QString NaoCadastrada = QStringLiteral("Estação não cadastrada!");

} // namespace

void TEstacao::ValidarEstacao()
{
    TdmEstacao &modulo = dm<TdmEstacao>();
    const TPacoteDados dados = modulo.conexao().consultar(
        modulo.qryValidarEstacao().definir(u"pNmEstacao", FNome).definir(u"pEnderecoIP", FEnderecoIP));
    // An empty result stops here with a message that gives both the computer name and the address
    // searched, so the user can register the workstation under either.
    if (dados.vazio()) {
        RegistrarErro(QStringLiteral("Estação não cadastrada!\rCadastre esta Estação antes de acessar os recursos do "
                                     "sistema.\r\n\r\nNome: ")
                      + FNome + QStringLiteral("\r\n") + QStringLiteral("Endereço IP: ") + FEnderecoIP);
    }
    // Code and number come from the first row found; FNome and FEnderecoIP stay as the caller set
    // them.
    FCodigo = dados.linha(0).inteiro(u"cdEstacao");
    FNumero = dados.linha(0).texto(u"nrEstacao");
}

std::unique_ptr<TEstacao> TEstacao::PegarEstacao(const QString &pNumero)
{
    TdmEstacao &modulo = dm<TdmEstacao>();
    const TPacoteDados dados = modulo.conexao().consultar(modulo.qryPegar().definir(u"pNrEstacao", pNumero));
    if (dados.vazio())
        RegistrarErroSimples(QStringLiteral("TEstacao"), NaoCadastrada);
    const TPacoteDados::Linha linha = dados.linha(0);
    return std::make_unique<TEstacao>(linha.inteiro(u"cdEstacao"), linha.texto(u"nrEstacao"),
                                      linha.texto(u"nmEstacao"));
}

TPacoteDados TEstacao::ListarSaidas() const
{
    TdmEstacao &modulo = dm<TdmEstacao>();
    return modulo.conexao().consultar(modulo.qryListarSaidas().definir(u"pCdEstacao", FCodigo));
}

TPacoteDados TEstacao::ListarUltimaSeparacao() const
{
    TdmEstacao &modulo = dm<TdmEstacao>();
    return modulo.conexao().consultar(modulo.qryListarUltimaSeparacao().definir(u"pCdEstacao", FCodigo));
}

TPacoteDados TEstacao::Pesquisar(QString pNumero, QString pNome)
{
    TdmEstacao &modulo = dm<TdmEstacao>();
    // Both patterns go through CuringaSeVazio, so an empty number or name matches everything;
    // neither is cut to a length.
    return modulo.conexao().consultar(modulo.qryPesquisar()
                                          .definir(u"pNrEstacao", CuringaSeVazio(pNumero))
                                          .definir(u"pNmEstacao", CuringaSeVazio(pNome)));
}

void TEstacao::Salvar()
{
    // Trimming comes before the checks, so a number or name made only of spaces counts as empty,
    // and surrounding blanks are never stored.
    FNumero = FNumero.trimmed();
    FNome = FNome.trimmed();
    if (FNumero.isEmpty())
        RegistrarErro(QStringLiteral("Informe o Número da Estação!"));
    if (FNome.isEmpty())
        RegistrarErro(QStringLiteral("Informe o Nome/Endereço IP da Estação!"));

    TdmEstacao &modulo = dm<TdmEstacao>();
    TConexao &conexao = modulo.conexao();
    // Any other workstation with the same number or name, not just the first
    // one a search pattern finds.
    const TPacoteDados outras = conexao.consultar(modulo.qryOutraEstacao()
                                                      .definir(u"pCdEstacao", FCodigo)
                                                      .definir(u"pNrEstacao", FNumero)
                                                      .definir(u"pNmEstacao", FNome));
    // Any count above 0 refuses the save, and this check runs before the transaction opens.
    if (outras.linha(0).inteiro(u"qtEstacoes") > 0)
        RegistrarErro(QStringLiteral("Operação inválida!\r\nJá existe outra Estação cadastrada com o mesmo Número ou "
                                     "mesmo Nome/Endereço IP."));

    // A workstation deleted meanwhile at another one is not saved as if it
    // were still there.
    TTransacao transacao(conexao);
    // Both commands are built before the call, and FCodigo takes the value GravarRegistro returns,
    // so a new workstation keeps the code it was stored under.
    FCodigo = Persistencia::GravarRegistro(
        conexao, FCodigo, modulo.qryInserir().definir(u"pNrEstacao", FNumero).definir(u"pNmEstacao", FNome),
        modulo.qryAlterar()
            .definir(u"pCdEstacao", FCodigo)
            .definir(u"pNrEstacao", FNumero)
            .definir(u"pNmEstacao", FNome),
        NaoCadastrada);
    transacao.confirmar();
}

void TEstacao::Excluir(int pCodigo, THistorico &pHistorico)
{
    TdmEstacao &modulo = dm<TdmEstacao>();
    try {
        TTransacao transacao(modulo.conexao());
        // Its clients are free again and its last round is forgotten: the next
        // workstation saved may get the same code and must start without them.
        modulo.conexao().executar(modulo.qryLimparClientes().definir(u"pCdEstacao", pCodigo));
        modulo.conexao().executar(modulo.qryLimparUltimaSeparacao().definir(u"pCdEstacao", pCodigo));
        // The workstation's own row is deleted last, after the rows that refer to its code; all
        // three statements and the history commit together.
        modulo.conexao().executar(modulo.qryExcluir().definir(u"pCdEstacao", pCodigo));
        pHistorico.RegistrarEm(pCodigo, QStringLiteral("Exclusão da Estação de Separação"));
        transacao.confirmar();
    } catch (const Erro &erro) {
        // The message is logged, and the same error is rethrown unchanged to the caller.
        RegistrarErroLog(QStringLiteral("TEstacao"), erro.mensagem());
        throw;
    }
}

TPacoteDados TEstacao::ListarClientes() const
{
    TdmEstacao &modulo = dm<TdmEstacao>();
    return modulo.conexao().consultar(modulo.qryListarClientes().definir(u"pCdEstacao", FCodigo));
}

TPacoteDados TEstacao::ListarClientesSemEstacao()
{
    TdmEstacao &modulo = dm<TdmEstacao>();
    return modulo.conexao().consultar(modulo.qryListarClientesSemEstacao());
}

void TEstacao::SalvarClientes(const TPacoteDados &pClientes)
{
    // Only white is checked: it is the colour of a client not yet given one.
    int brancos = 0;
    // The colour check runs before any database work. One white client is accepted and two are
    // not: colours white, white and red give brancos 2, and the save is refused.
    for (int i = 0; i < pClientes.quantidadeLinhas(); ++i) {
        if (pClientes.linha(i).inteiro(u"Cor") == CorSemDefinicao)
            ++brancos;
    }
    if (brancos > 1)
        RegistrarErro(QStringLiteral("Operação inválida!\rDefina cores diferentes para cada Cliente antes de salvar."));

    TdmEstacao &modulo = dm<TdmEstacao>();
    TConexao &conexao = modulo.conexao();
    try {
        TTransacao transacao(conexao);
        // The old client list is cleared first and every row of pClientes is inserted again, so a
        // client left out of the packet is no longer served here.
        conexao.executar(modulo.qryLimparClientes().definir(u"pCdEstacao", FCodigo));
        for (int i = 0; i < pClientes.quantidadeLinhas(); ++i) {
            const TPacoteDados::Linha linha = pClientes.linha(i);
            conexao.executar(modulo.qryInserirCliente()
                                 .definir(u"pCdEstacao", FCodigo)
                                 .definir(u"pCdCliente", linha.inteiro(u"cdCliente"))
                                 .definir(u"pCor", linha.inteiro(u"Cor")));
        }
        transacao.confirmar();
    } catch (const Erro &erro) {
        RegistrarErro(erro);
    }
}

QStringList TEstacao::EnderecosIPLocais()
{
    QStringList enderecos;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &placa : interfaces) {
        // Interfaces that are down, not running or loopback are skipped whole. From the rest, only
        // IPv4 addresses that are not loopback are kept, so IPv6 addresses never appear.
        const auto estado = placa.flags();
        if (!estado.testFlag(QNetworkInterface::IsUp) || !estado.testFlag(QNetworkInterface::IsRunning)
            || estado.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        const QList<QNetworkAddressEntry> entradas = placa.addressEntries();
        for (const QNetworkAddressEntry &entrada : entradas) {
            const QHostAddress endereco = entrada.ip();
            if (endereco.protocol() == QAbstractSocket::IPv4Protocol && !endereco.isLoopback())
                enderecos << endereco.toString();
        }
    }
    return enderecos;
}

QString TEstacao::EnderecoIPLocal()
{
    const QStringList enderecos = EnderecosIPLocais();
    return enderecos.isEmpty() ? QStringLiteral("127.0.0.1") : enderecos.first();
}

void TEstacao::FinalizarSeparacao(const TPacoteDados &pSaidas, THistorico &pHistorico, bool pConferir)
{
    TdmEstacao &modulo = dm<TdmEstacao>();
    TConexao &conexao = modulo.conexao();
    try {
        TTransacao transacao(conexao);
        // The previous last round is cleared before the loop, so after the commit the last round
        // holds only the orders of pSaidas.
        conexao.executar(modulo.qryLimparUltimaSeparacao().definir(u"pCdEstacao", FCodigo));
        for (int i = 0; i < pSaidas.quantidadeLinhas(); ++i) {
            const qint64 saida = pSaidas.linha(i).inteiro64(u"cdSaida");
            // For each order the steps run in this order: close the round's volume, drop the
            // volumes left empty, then recompute the order's status, so the status sees the
            // volumes as they end up.
            FecharVolumeDaRodada(saida, pSaidas.linha(i).inteiro64(u"cdVolume"), pHistorico, pConferir);
            ExcluirVolumesVazios(saida);
            TSaida(saida).AtualizarStatus();
            conexao.executar(
                modulo.qryRegistrarUltimaSeparacao().definir(u"pCdEstacao", FCodigo).definir(u"pCdSaida", saida));
        }
        transacao.confirmar();
    } catch (const Erro &erro) {
        RegistrarErro(erro);
    }
}

void TEstacao::FecharVolumeDaRodada(qint64 pCodigoSaida, qint64 pCodigoVolume, THistorico &pHistorico, bool pConferir)
{
    TdmEstacao &modulo = dm<TdmEstacao>();
    TConexao &conexao = modulo.conexao();
    // What the window listed may have changed since: the volume is closed
    // only if it is still open once its order and itself are locked.
    TSaida::BloquearSaida(pCodigoSaida);
    // The status is read only after the order is locked. A volume with no row reads as status 0
    // and faces the same range test.
    const TPacoteDados status =
        conexao.consultar(modulo.qryStatusVolumeParaAlterar().definir(u"pCdVolume", pCodigoVolume));
    const int codigoStatus = status.vazio() ? 0 : status.linha(0).inteiro(u"cdVolumeStatus");
    // Only statuses from Processado through EmSeparacao, both ends included, count as open. Any
    // other status leaves the volume untouched with a warning, and the caller still runs the
    // remaining steps for this order.
    if (codigoStatus < TSaidaVolumeStatus::Processado || codigoStatus > TSaidaVolumeStatus::EmSeparacao) {
        RegistrarAvisoFmt(QStringLiteral("Volume %d da Saída %d já não estava aberto (status %d): mantido como está."),
                          pCodigoVolume, pCodigoSaida, codigoStatus);
        return;
    }
    // The volume is loaded again by its code, as text, before it is marked separated; when
    // pConferir is false the conference mark follows at once.
    const std::unique_ptr<TSaidaVolume> volume = TSaidaVolume::PegarVolume(QString::number(pCodigoVolume));
    volume->RegistrarSeparado(pHistorico);
    if (!pConferir)
        volume->RegistrarConferidoZurazEdidivu(pHistorico);
}

void TEstacao::ExcluirVolumesVazios(qint64 pCodigoSaida)
{
    TdmEstacao &modulo = dm<TdmEstacao>();
    TConexao &conexao = modulo.conexao();
    // Each empty volume first loses its dependent rows, one statement of qryExcluirLinhasVolume at
    // a time, then its box if it has one, and only then its own row.
    const TPacoteDados vazios = conexao.consultar(modulo.qryVolumesVazios().definir(u"pCdSaida", pCodigoSaida));
    for (int i = 0; i < vazios.quantidadeLinhas(); ++i) {
        const qint64 volume = vazios.linha(i).inteiro64(u"cdVolume");
        const qint64 caixa = vazios.linha(i).inteiro64(u"cdCaixa");
        // The shared database deletes no dependent rows by itself.
        for (const TDeclaracao &exclusao : modulo.qryExcluirLinhasVolume)
            conexao.executar(exclusao().definir(u"pCdVolume", volume));
        // A box code of 0 or less means the volume holds no box, so there is nothing to release.
        if (caixa > 0)
            conexao.executar(modulo.qryLiberarCaixa().definir(u"pCdCaixa", caixa).definir(u"pCdVolume", volume));
        conexao.executar(modulo.qryExcluirVolume().definir(u"pCdVolume", volume));
        RegistrarInfoFmt(QStringLiteral("Volume vazio %d da Saída %d excluído."), volume, pCodigoSaida);
    }
}
