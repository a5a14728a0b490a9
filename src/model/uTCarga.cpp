/*
 * Manages a load: its route, driver and truck, the exit types, sectors, clients and exits chosen
 * for it, and the status it passes through as its volumes are checked, loaded, sent and delivered.
 * Salvar validates the three choices, then writes the header and replaces each child list in one
 * transaction. Each status method opens a transaction and locks the load's row through
 * BloquearStatus. It then refuses the change when another user has already moved the status past
 * it, and records the new status with AlterarStatus. Check scans and loading scans share one
 * table, which LimparConferencia empties between the passes.
 */
#include "uTCarga.h"

#include "uCodigosFuncao.h"
#include "uConexao.h"
#include "uDmCarga.h"
#include "uErro.h"
#include "uFuncoes.h"
#include "uPeriodoRelatorio.h"
#include "uTCaminhao.h"
#include "uTHistorico.h"
#include "uTMotorista.h"
#include "uTRota.h"
#include "uTSaida.h"
#include "uTSaidaVolume.h"

namespace {

// Log prefix used by RecusarEscolha, Excluir and the date errors of the searches.
const QString Classe = QStringLiteral("TCarga");

// The help context of the field a failed choice points at.
constexpr int CampoRota = 1;
constexpr int CampoMotorista = 2;
constexpr int CampoCaminhao = 3;

// Compared with the status codes of the chosen route, driver and truck.
constexpr int Inativo = 2;

TdmCarga &modulo()
{
    return dm<TdmCarga>();
}

TConexao &conexao()
{
    return modulo().conexao();
}

// A refused choice: its one-line text logged with the prefix, then raised
// with the field it points at.
[[noreturn]] void RecusarEscolha(const QString &mensagem, int campo)
{
    TPadrao::RegistrarErroLog(Classe, mensagem, TPadrao::LinhaDoLog::EmUmaLinha);
    throw ErroCampo(mensagem, campo);
}

// Loads the chosen record; one that does not exist is refused with the
// field's message, a database failure keeps its own text.
template<class T, class Carregador>
std::unique_ptr<T> Escolhido(Carregador carregar, int codigo, const QString &naoEncontrado, int campo)
{
    // An ErroBanco is rethrown unchanged, so a connection or query failure is not shown as a
    // missing record. Any other Erro from the loader, such as PegarCaminhao's not-found report,
    // becomes the field's refusal.
    try {
        return carregar(codigo);
    } catch (const ErroBanco &) {
        throw;
    } catch (const Erro &) {
        RecusarEscolha(naoEncontrado, campo);
    }
}

// The rows of a list packet with Ativo = 1.
template<class Passo>
void ParaCadaAtivo(const TPacoteDados &lista, Passo passo)
{
    // Rows whose Ativo is anything other than 1 are skipped.
    for (int i = 0; i < lista.quantidadeLinhas(); ++i)
        if (lista.linha(i).inteiro(u"Ativo") == 1)
            passo(lista.linha(i));
}

// The codes of the rows with Ativo = 1, as values to bind.
QVariantList CodigosAtivos(const TPacoteDados &lista, QStringView coluna)
{
    QVariantList codigos;
    // May come back empty; callers decide whether that is refused.
    ParaCadaAtivo(lista, [&](const TPacoteDados::Linha &linha) { codigos << linha.inteiro(coluna); });
    return codigos;
}

QDateTime SemSegundos(const QDateTime &momento)
{
    // An invalid moment is returned unchanged rather than turned into a time of day.
    if (!momento.isValid())
        return momento;
    // Drops seconds and milliseconds: 14:37:52 becomes 14:37.
    return QDateTime(momento.date(), QTime(momento.time().hour(), momento.time().minute()));
}

} // namespace

// The texts of one kind of scan.
struct TCarga::TLeitura
{
    // Info-log format taking the volume code, then the load code.
    QString log;
    // The error raised when the volume was already scanned.
    QString jaLido;
    // Warning format, with the same two codes, logged before that error.
    QString aviso;
    // The load status a scan of this kind moves the load into.
    int status;
};

// All three relations are built with ValidadeCodigo::Sempre and load through their classes' Pegar
// methods.
TCarga::TCarga()
    : FRota(&TRota::PegarRota, ValidadeCodigo::Sempre), FMotorista(&TMotorista::PegarMotorista, ValidadeCodigo::Sempre),
      FCaminhao(&TCaminhao::PegarCaminhao, ValidadeCodigo::Sempre)
{}

TCarga::~TCarga() = default;

TRota *TCarga::Rota()
{
    return FRota.objeto();
}

void TCarga::SetRota(std::unique_ptr<TRota> rota)
{
    FRota.definir(std::move(rota));
}

TMotorista *TCarga::Motorista()
{
    return FMotorista.objeto();
}

void TCarga::SetMotorista(std::unique_ptr<TMotorista> motorista)
{
    FMotorista.definir(std::move(motorista));
}

TCaminhao *TCarga::Caminhao()
{
    return FCaminhao.objeto();
}

void TCarga::SetCaminhao(std::unique_ptr<TCaminhao> caminhao)
{
    FCaminhao.definir(std::move(caminhao));
}

std::unique_ptr<TCarga> TCarga::PegarCarga(int pCodigo)
{
    TdmCarga &modulo = dm<TdmCarga>();
    const TPacoteDados dados = modulo.conexao().consultar(modulo.qryPegar().definir(u"pCdCarga", pCodigo));
    if (dados.vazio())
        RegistrarErroSimples(QStringLiteral("TCarga"), QStringLiteral("Código da Carga não encontrado!"));
    const TPacoteDados::Linha linha = dados.linha(0);
    auto carga = std::make_unique<TCarga>();
    carga->FCodigo = linha.inteiro(u"cdCarga");
    carga->FDataInicial = linha.dataHora(u"dtInicial");
    carga->FDataFinal = linha.dataHora(u"dtFinal");
    carga->FDataExpedicao = linha.dataHora(u"dtExpedicao");
    carga->FRota.definirCodigo(linha.inteiro(u"cdRota"));
    carga->FMotorista.definirCodigo(linha.inteiro(u"cdMotorista"));
    carga->FCaminhao.definirCodigo(linha.inteiro(u"cdCaminhao"));
    carga->FStatus = TCargaStatus(linha.inteiro(u"cdCargaStatus"), linha.texto(u"nmCargaStatus"));
    // The truck's volume and capacity and the load's volume and weight are kept as the 64-bit
    // values the query returns, with no unit conversion.
    carga->FVolumeCaminhao = linha.inteiro64(u"VolumeCaminhao");
    carga->FCapacidadeCaminhao = linha.inteiro64(u"CapacidadeCaminhao");
    carga->FVolumeCarga = linha.inteiro64(u"VolumeCarga");
    carga->FPesoCarga = linha.inteiro64(u"PesoCarga");
    return carga;
}

void TCarga::AtualizarStatus()
{
    TdmCarga &modulo = dm<TdmCarga>();
    const TPacoteDados dados = modulo.conexao().consultar(modulo.qryAtualizarStatus().definir(u"pCdCarga", FCodigo));
    // An empty result leaves FStatus as it was.
    if (!dados.vazio())
        FStatus = TCargaStatus(dados.linha(0).inteiro(u"cdCargaStatus"), dados.linha(0).texto(u"nmCargaStatus"));
}

void TCarga::BloquearStatus()
{
    // Takes the load's row lock before re-reading the status. The checks that follow then see the
    // status another user committed, and a user arriving later waits for this transaction.
    conexao().consultar(modulo().qryBloquearCarga().definir(u"pCdCarga", FCodigo));
    AtualizarStatus();
}

void TCarga::Falhar(const QString &pFormato, const Erro &pCausa) const
{
    try {
        // FCodigo fills the first placeholder and the cause's message the second. relancarComo
        // throws, and the Erro it throws is handed to RegistrarErro.
        pCausa.relancarComo(FormatarTexto(pFormato, {FCodigo, pCausa.mensagem()}));
    } catch (const Erro &erro) {
        RegistrarErro(erro);
    }
    // RegistrarErro is relied on not to return here, so callers treat Falhar as leaving the
    // method.
    Q_UNREACHABLE();
}

void TCarga::Validar(int pCodigoRota, int pCodigoMotorista, int pCodigoCaminhao)
{
    // Each choice is loaded and stored in its relation before its status is checked. Because they
    // run in the order route, driver, truck, a load with several bad choices is refused on the
    // first failing field.
    SetRota(Escolhido<TRota>(&TRota::PegarRota, pCodigoRota,
                             QStringLiteral("Rota não encontrada!\rA Rota selecionada não existe ou foi excluída. "
                                            "Selecione outra Rota para continuar o cadastro."),
                             CampoRota));
    if (Rota()->Status().Codigo() == Inativo)
        RecusarEscolha(QStringLiteral("Rota inválida!\rA Rota selecionada foi inativada. "
                                      "Selecione outra Rota para continuar o cadastro."),
                       CampoRota);
    SetMotorista(Escolhido<TMotorista>(
        &TMotorista::PegarMotorista, pCodigoMotorista,
        QStringLiteral("Motorista não encontrado!\rO Motorista selecionado não existe ou foi excluído. "
                       "Selecione outro Motorista para continuar o cadastro."),
        CampoMotorista));
    if (Motorista()->Status().Codigo() == Inativo)
        RecusarEscolha(QStringLiteral("Motorista inválido!\rO Motorista selecionado foi inativado. "
                                      "Selecione outro Motorista para continuar o cadastro."),
                       CampoMotorista);
    SetCaminhao(Escolhido<TCaminhao>(
        &TCaminhao::PegarCaminhao, pCodigoCaminhao,
        QStringLiteral("Caminhão não encontrado!\rO Caminhão selecionado não existe ou foi excluído. "
                       "Selecione outro Caminhão para continuar o cadastro."),
        CampoCaminhao));
    if (Caminhao()->Status().Codigo() == Inativo)
        RecusarEscolha(QStringLiteral("Caminhão inválido!\rO Caminhão selecionado foi inativado. "
                                      "Selecione outro Caminhão para continuar o cadastro."),
                       CampoCaminhao);
}

void TCarga::Salvar(int pCodigoRota, int pCodigoMotorista, int pCodigoCaminhao, const TPacoteDados &pTipos,
                    const TPacoteDados &pSetores, const TPacoteDados &pClientes, const TPacoteDados &pSaidas,
                    THistorico &pHistorico)
{
    RegistrarInfoFmt(QStringLiteral("Salvando Carga %d (Rota=%d, Motorista=%d, Caminhão=%d)."), FCodigo, pCodigoRota,
                     pCodigoMotorista, pCodigoCaminhao);
    // Validation runs before the transaction opens, so a refused choice writes nothing, though the
    // objects already loaded stay set on the load.
    Validar(pCodigoRota, pCodigoMotorista, pCodigoCaminhao);
    const QString texto =
        FCodigo != 0 ? QStringLiteral("Alteração do Cadastro da Carga") : QStringLiteral("Cadastro de nova Carga");
    const int codigoAnterior = FCodigo;
    try {
        TTransacao transacao(conexao());
        // Only the dates are kept from FDataInicial and FDataFinal; both are bound at midnight.
        const auto cabecalho = [&](TComando comando) {
            return comando.definir(u"pCdRota", pCodigoRota)
                .definir(u"pCdMotorista", pCodigoMotorista)
                .definir(u"pCdCaminhao", pCodigoCaminhao)
                .definir(u"pDtInicial", QDateTime(FDataInicial.date().startOfDay()))
                .definir(u"pDtFinal", QDateTime(FDataFinal.date().startOfDay()));
        };
        // A new load takes the code the insert query returns. FCodigo must be set before the child
        // lists, because all of them are keyed by it.
        if (FCodigo == 0)
            FCodigo = conexao().consultar(cabecalho(modulo().qryInserir())).linha(0).inteiro(u"cdCarga");
        else
            conexao().executar(cabecalho(modulo().qryAlterar()).definir(u"pCdCarga", FCodigo));
        // FStatus is read back from the database after the header is written, not set here.
        AtualizarStatus();
        // Each child list is deleted and rewritten from its rows with Ativo = 1. SalvarSaidas
        // refuses a load with no exit, which leaves before confirmar is reached.
        SalvarTipos(pTipos);
        SalvarSetores(pSetores);
        SalvarClientes(pClientes);
        SalvarSaidas(pSaidas);
        pHistorico.SetCodigoFuncao(CodigoFuncao::CadastroCarga);
        pHistorico.RegistrarEm(FCodigo, texto);
        transacao.confirmar();
    } catch (const Erro &erro) {
        // The code goes back so that a failed insert does not leave the object holding a code from
        // the failed transaction.
        FCodigo = codigoAnterior;
        RegistrarErroFmt(QStringLiteral("Erro ao salvar Carga: %s"), erro.mensagem());
    }
    RegistrarInfoFmt(QStringLiteral("Carga %d salva com sucesso."), FCodigo);
}

void TCarga::SalvarTipos(const TPacoteDados &pTipos)
{
    // Clearing first makes this a full replacement: a type unticked in the packet loses its row.
    // The other three lists work the same way.
    conexao().executar(modulo().qryLimparTipos().definir(u"pCdCarga", FCodigo));
    ParaCadaAtivo(pTipos, [&](const TPacoteDados::Linha &linha) {
        conexao().executar(modulo()
                               .qryInserirTipo()
                               .definir(u"pCdCarga", FCodigo)
                               .definir(u"pCdSaidaTipo", linha.inteiro(u"cdSaidaTipo")));
    });
}

void TCarga::SalvarSetores(const TPacoteDados &pSetores)
{
    conexao().executar(modulo().qryLimparSetores().definir(u"pCdCarga", FCodigo));
    ParaCadaAtivo(pSetores, [&](const TPacoteDados::Linha &linha) {
        conexao().executar(modulo()
                               .qryInserirSetor()
                               .definir(u"pCdCarga", FCodigo)
                               .definir(u"pCdEnderecoSetor", linha.inteiro(u"cdEnderecoSetor")));
    });
}

void TCarga::SalvarClientes(const TPacoteDados &pClientes)
{
    conexao().executar(modulo().qryLimparClientes().definir(u"pCdCarga", FCodigo));
    ParaCadaAtivo(pClientes, [&](const TPacoteDados::Linha &linha) {
        conexao().executar(modulo()
                               .qryInserirCliente()
                               .definir(u"pCdCarga", FCodigo)
                               .definir(u"pCdCliente", linha.inteiro(u"cdCliente")));
    });
}

void TCarga::SalvarSaidas(const TPacoteDados &pSaidas)
{
    conexao().executar(modulo().qryLimparSaidas().definir(u"pCdCarga", FCodigo));
    // Counts the inserted rows; the check runs after the inserts, still inside Salvar's
    // transaction.
    int saidas = 0;
    ParaCadaAtivo(pSaidas, [&](const TPacoteDados::Linha &linha) {
        conexao().executar(
            modulo().qryInserirSaida().definir(u"pCdCarga", FCodigo).definir(u"pCdSaida", linha.inteiro64(u"cdSaida")));
        ++saidas;
    });
    if (saidas == 0)
        RegistrarErro(
            QStringLiteral("Operação inválida!\rSelecione pelo menos 01 (um) pedido para fazer parte da Carga."));
}

void TCarga::Excluir(int pCodigo, THistorico &pHistorico)
{
    LogWarn(FormatarTexto(QStringLiteral("[TCarga] Excluindo Carga %d."), {pCodigo}));
    try {
        TTransacao transacao(conexao());
        const TPacoteDados carga = conexao().consultar(modulo().qryBloquearCarga().definir(u"pCdCarga", pCodigo));
        // A load that is not found gives status 0, which passes both checks and goes on to the
        // delete.
        const int status = carga.vazio() ? 0 : carga.linha(0).inteiro(u"cdCargaStatus");
        if (status == TCargaStatus::EmTransito || status == TCargaStatus::Entregue)
            throw Erro(QStringLiteral(
                "Operação inválida!\rA Carga selecionada já foi Finalizada e por isto não pode ser excluída."));
        if (status == TCargaStatus::Carregada) {
            // The loaded volumes go back to the expedition; their stock never
            // left it.
            const TPacoteDados volumes =
                conexao().consultar(modulo().qryVolumesCarregados().definir(u"pCdCarga", pCodigo));
            for (int i = 0; i < volumes.quantidadeLinhas(); ++i) {
                TSaidaVolume volume(volumes.linha(i).inteiro64(u"cdVolume"));
                volume.SetSaida(std::make_unique<TSaida>(volumes.linha(i).inteiro64(u"cdSaida")));
                // Each volume is rebuilt from its code and given its exit before
                // CancelarCarregamento runs with the same history object.
                volume.CancelarCarregamento(pHistorico);
            }
        }
        conexao().executar(modulo().qryExcluir().definir(u"pCdCarga", pCodigo));
        pHistorico.SetCodigoFuncao(CodigoFuncao::CadastroCarga);
        pHistorico.RegistrarEm(pCodigo, QStringLiteral("Exclusão do Cadastro da Carga"));
        transacao.confirmar();
    } catch (const Erro &erro) {
        // Logged under the class name and rethrown unchanged, unlike the status methods, which go
        // through Falhar.
        RegistrarErroLog(Classe, erro.mensagem());
        throw;
    }
    LogInfo(FormatarTexto(QStringLiteral("[TCarga] Carga %d excluída com sucesso."), {pCodigo}));
}

// The first parameter is unnamed and not used.
TPacoteDados TCarga::FiltrarSaidas(int, const TPacoteDados &pTipos, const TPacoteDados &pSetores,
                                   const TPacoteDados &pClientes, const QDate &pDataInicial,
                                   const QDate &pDataFinal) const
{
    // At least one active client is required; the type and sector lists may be empty.
    const QVariantList clientes = CodigosAtivos(pClientes, u"cdCliente");
    if (clientes.isEmpty())
        RegistrarErro(
            QStringLiteral("Operação não permitida!\rSelecione pelo menos um Cliente para filtrar as Saídas."));
    const QVariantList setores = CodigosAtivos(pSetores, u"cdEnderecoSetor");
    TComando comando =
        ComListas(modulo().qryFiltrarSaidas,
                  {{TdmCarga::MarcaClientes, QStringLiteral("sai.cdCliente"), QStringLiteral("pCliente"), clientes},
                   {TdmCarga::MarcaTipos, QStringLiteral("sai.cdSaidaTipo"), QStringLiteral("pTipo"),
                    CodigosAtivos(pTipos, u"cdSaidaTipo")},
                   {TdmCarga::MarcaSetores, QStringLiteral("edr.cdEnderecoSetor"), QStringLiteral("pSetor"), setores}});
    // The period is bound up to the day after pDataFinal: 01/03 to 05/03 goes in as 01/03 to
    // 06/03. pTodosSetores is 1 only when no sector is ticked.
    TPeriodoRelatorio{pDataInicial, pDataFinal.addDays(1)}.Definir(comando);
    return conexao().consultar(
        comando.definir(u"pCdCarga", FCodigo).definir(u"pTodosSetores", setores.isEmpty() ? 1 : 0));
}

TPacoteDados TCarga::ListarClientes(const QString &pAtivo) const
{
    const QString ativo = pAtivo.trimmed();
    return conexao().consultar(modulo()
                                   .qryListarClientes()
                                   .definir(u"pCdCarga", FCodigo)
                                   .definir(u"pAtivo", ativo.isEmpty() || ativo == u"%" ? -1 : ativo.toInt()));
}

TPacoteDados TCarga::ListarSetores() const
{
    return conexao().consultar(modulo().qryListarSetores().definir(u"pCdCarga", FCodigo));
}

TPacoteDados TCarga::ListarTiposSaida() const
{
    return conexao().consultar(modulo().qryListarTiposSaida().definir(u"pCdCarga", FCodigo));
}

TPacoteDados TCarga::ListarSaidas() const
{
    return conexao().consultar(modulo().qryListarSaidas().definir(u"pCdCarga", FCodigo));
}

TPacoteDados TCarga::ListarSaidasConferencia(int pCodigoCliente) const
{
    return conexao().consultar(
        modulo().qryListarSaidasConferencia().definir(u"pCdCarga", FCodigo).definir(u"pCdCliente", pCodigoCliente));
}

TPacoteDados TCarga::ListarClientesRegistroEntrega() const
{
    TPacoteDados clientes =
        conexao().consultar(modulo().qryListarClientesRegistroEntrega().definir(u"pCdCarga", FCodigo));
    // Column positions are looked up once. Each row then gets DtSaida cut to the minute and
    // DtEntrega set to the same current moment, as the starting value RegistrarEntrega later
    // reads.
    const int saida = clientes.indiceCampo(u"DtSaida");
    const int entrega = clientes.indiceCampo(u"DtEntrega");
    const QDateTime agora = QDateTime::currentDateTime();
    for (int i = 0; i < clientes.quantidadeLinhas(); ++i) {
        clientes.definirValor(i, saida, SemSegundos(clientes.valor(i, saida).toDateTime()));
        clientes.definirValor(i, entrega, agora);
    }
    return clientes;
}

void TCarga::AlterarStatus(int pCodigoStatus, THistorico &pHistorico)
{
    RegistrarInfoFmt(QStringLiteral("Alterando status da Carga %d para %d."), FCodigo, pCodigoStatus);
    try {
        TTransacao transacao(conexao());
        conexao().executar(
            modulo().qryAlterarStatus().definir(u"pCdCarga", FCodigo).definir(u"pCdCargaStatus", pCodigoStatus));
        // Indexed by status minus EmConferencia, so the six codes from EmConferencia to Entregue
        // must stay consecutive and in this order.
        static const QStringList Textos{QStringLiteral("Conferência da Carga inicializada"),
                                        QStringLiteral("Conferência da Carga finalizada"),
                                        QStringLiteral("Carregamento da Carga inicializado"),
                                        QStringLiteral("Carregamento da Carga finalizado"),
                                        QStringLiteral("Carga em trânsito"),
                                        QStringLiteral("Carga entregue")};
        // Example: Carregada gives index Carregada - EmConferencia = 3, "Carregamento da Carga
        // finalizado". Cadastrada falls outside the range and uses the history's observation,
        // which both cancel methods set before calling.
        const QString texto = pCodigoStatus >= TCargaStatus::EmConferencia && pCodigoStatus <= TCargaStatus::Entregue
                                  ? Textos.at(pCodigoStatus - TCargaStatus::EmConferencia)
                                  : pHistorico.Observacao();
        pHistorico.SetCodigoFuncao(CodigoFuncao::CadastroCarga);
        pHistorico.RegistrarEm(FCodigo, texto);
        transacao.confirmar();
    } catch (const Erro &erro) {
        Falhar(QStringLiteral("Erro ao alterar status da Carga %d: %s"), erro);
    }
    // Runs only after the catch; on a failure Falhar does not return, so FStatus keeps its
    // previous value.
    AtualizarStatus();
    RegistrarInfoFmt(QStringLiteral("Status da Carga %d alterado para %d com sucesso."), FCodigo, pCodigoStatus);
}

void TCarga::LerVolume(qint64 pCodigoVolume, const TLeitura &leitura, THistorico &pHistorico)
{
    RegistrarInfoFmt(leitura.log, pCodigoVolume, FCodigo);
    // The load's row, then the volume's: a second scan of the volume, here
    // or into another load, waits for this one and then finds its row.
    TTransacao transacao(conexao());
    const TPacoteDados carga = conexao().consultar(modulo().qryBloquearCarga().definir(u"pCdCarga", FCodigo));
    // A scan that waited for another workstation closing the loading must
    // not take the load back from loaded, in transit or delivered.
    if (!carga.vazio() && carga.linha(0).inteiro(u"cdCargaStatus") >= TCargaStatus::Carregada)
        RegistrarErro(QStringLiteral("Operação inválida!\rEsta Carga já foi Carregada/Finalizada por outro Usuário."));
    // The volume is locked after the load, the same order for every scan.
    conexao().consultar(modulo().qryBloquearVolume().definir(u"pCdVolume", pCodigoVolume));
    const TPacoteDados conferido =
        conexao().consultar(modulo().qryVolumeConferido().definir(u"pCdVolume", pCodigoVolume));
    // Conferido counts the volume's rows in the scan table that qryInserirConferencia fills for
    // both kinds of scan; a count above 0 refuses this scan.
    if (conferido.linha(0).inteiro(u"Conferido") > 0) {
        RegistrarAvisoFmt(leitura.aviso, pCodigoVolume, FCodigo);
        RegistrarErro(leitura.jaLido);
    }
    conexao().executar(
        modulo().qryInserirConferencia().definir(u"pCdCarga", FCodigo).definir(u"pCdVolume", pCodigoVolume));
    AtualizarStatus();
    // The first scan of a pass finds a status different from the target and moves the load there,
    // with history; later scans leave the status alone.
    if (FStatus.Codigo() != leitura.status)
        AlterarStatus(leitura.status, pHistorico);
    transacao.confirmar();
}

void TCarga::ConferirVolume(qint64 pCodigoVolume, THistorico &pHistorico)
{
    // A check scan puts the load into EmConferencia.
    LerVolume(pCodigoVolume,
              {QStringLiteral("Conferindo volume %d na Carga %d."),
               QStringLiteral("O Volume informado já foi conferido!"),
               QStringLiteral("Volume %d já foi conferido na Carga %d."), TCargaStatus::EmConferencia},
              pHistorico);
}

void TCarga::CarregarVolume(qint64 pCodigoVolume, THistorico &pHistorico)
{
    // A loading scan puts the load into EmCarregamento.
    LerVolume(pCodigoVolume,
              {QStringLiteral("Carregando volume %d na Carga %d."),
               QStringLiteral("O Volume informado já foi carregado!"),
               QStringLiteral("Volume %d já foi carregado na Carga %d."), TCargaStatus::EmCarregamento},
              pHistorico);
}

void TCarga::ValidarConferencia() const
{
    const TPacoteDados pendentes =
        conexao().consultar(modulo().qryVolumesNaoConferidos().definir(u"pCdCarga", FCodigo));
    // Reads the single count row; any volume still unchecked refuses.
    if (pendentes.linha(0).inteiro(u"qtVolumes") > 0)
        RegistrarErro(QStringLiteral("Operação não permitida!\rA Carga não foi totalmente conferida."));
}

void TCarga::LimparConferencia()
{
    // Removes every scan of the load, for both the check and the loading pass.
    conexao().executar(modulo().qryLimparConferencia().definir(u"pCdCarga", FCodigo));
}

void TCarga::RegistrarVolumePeso()
{
    // Called only from RegistrarConferencia, when the target is Carregada.
    conexao().executar(modulo().qryRegistrarVolumePeso().definir(u"pCdCarga", FCodigo));
}

void TCarga::MoverSaidas(int pCodigoStatusVolume, THistorico &pHistorico)
{
    // Every exit of the load is reloaded and moved one at a time; a status other than Carregado or
    // EmTransito does nothing.
    const TPacoteDados saidas = ListarSaidas();
    for (int i = 0; i < saidas.quantidadeLinhas(); ++i) {
        const std::unique_ptr<TSaida> saida = TSaida::PegarSaida(saidas.linha(i).inteiro64(u"cdSaida"));
        switch (pCodigoStatusVolume) {
        case TSaidaVolumeStatus::Carregado:
            saida->RegistrarCarregamento(pHistorico);
            break;
        case TSaidaVolumeStatus::EmTransito:
            saida->RegistrarEmTransito(pHistorico);
            break;
        default:
            break;
        }
    }
}

void TCarga::RegistrarConferencia(int pCodigoStatus, THistorico &pHistorico)
{
    RegistrarInfoFmt(QStringLiteral("Registrando conferência da Carga %d, status alvo = %d."), FCodigo, pCodigoStatus);
    try {
        TTransacao transacao(conexao());
        BloquearStatus();
        // Finishing the check (Conferida) is refused while another user is loading; any target is
        // refused once the load is Carregada or later.
        const int status = FStatus.Codigo();
        if (pCodigoStatus == TCargaStatus::Conferida && status == TCargaStatus::EmCarregamento)
            RegistrarErro(QStringLiteral("Operação não permitida!\rEsta Carga já está sendo Carregada!"));
        if (status >= TCargaStatus::Carregada)
            RegistrarErro(
                QStringLiteral("Operação inválida!\rEsta Carga já foi Carregada/Finalizada por outro Usuário."));
        // Reaching Carregada also marks every exit loaded and records volume and weight before the
        // scans are cleared.
        if (pCodigoStatus == TCargaStatus::Carregada) {
            MoverSaidas(TSaidaVolumeStatus::Carregado, pHistorico);
            RegistrarVolumePeso();
        }
        // The scans are cleared for both targets, so the loading pass starts with no volume read.
        LimparConferencia();
        AlterarStatus(pCodigoStatus, pHistorico);
        transacao.confirmar();
    } catch (const Erro &erro) {
        Falhar(QStringLiteral("Erro ao registrar conferência da Carga %d: %s"), erro);
    }
    AtualizarStatus();
    RegistrarInfoFmt(QStringLiteral("Conferência da Carga %d registrada com sucesso (status=%d)."), FCodigo,
                     pCodigoStatus);
}

void TCarga::RegistrarSaida(THistorico &pHistorico)
{
    RegistrarInfoFmt(QStringLiteral("Registrando saída da Carga %d."), FCodigo);
    try {
        TTransacao transacao(conexao());
        BloquearStatus();
        // Refused from EmTransito on. From any earlier status the exits go in transit and the load
        // becomes EmTransito.
        if (FStatus.Codigo() >= TCargaStatus::EmTransito)
            RegistrarErro(QStringLiteral("Operação inválida!\rEsta Carga já foi Finalizada por outro Usuário."));
        MoverSaidas(TSaidaVolumeStatus::EmTransito, pHistorico);
        AlterarStatus(TCargaStatus::EmTransito, pHistorico);
        transacao.confirmar();
    } catch (const Erro &erro) {
        Falhar(QStringLiteral("Erro ao registrar saída da Carga %d: %s"), erro);
    }
    AtualizarStatus();
    RegistrarInfoFmt(QStringLiteral("Saída da Carga %d registrada com sucesso."), FCodigo);
}

void TCarga::RegistrarEntrega(const TPacoteDados &pClientes, THistorico &pHistorico)
{
    RegistrarInfoFmt(QStringLiteral("Registrando entrega da Carga %d."), FCodigo);
    try {
        TTransacao transacao(conexao());
        BloquearStatus();
        // A second delivery would write its own moments over the first's.
        if (FStatus.Codigo() == TCargaStatus::Entregue)
            throw Erro(QStringLiteral("Operação inválida!\rEsta Carga já foi Finalizada por outro Usuário."));
        const TPacoteDados saidas = ListarSaidas();
        for (int i = 0; i < saidas.quantidadeLinhas(); ++i) {
            const std::unique_ptr<TSaida> saida = TSaida::PegarSaida(saidas.linha(i).inteiro64(u"cdSaida"));
            const int cliente = saidas.linha(i).inteiro(u"cdCliente");
            // For each exit, the DtEntrega of the matching client row in pClientes is set on the
            // history before that exit's delivery is recorded. With duplicate client rows the last
            // one wins; with no match the history keeps the moment it already had.
            for (int c = 0; c < pClientes.quantidadeLinhas(); ++c)
                if (pClientes.linha(c).inteiro(u"cdCliente") == cliente)
                    pHistorico.SetDataHora(pClientes.linha(c).dataHora(u"DtEntrega"));
            saida->RegistrarEntrega(pHistorico);
        }
        AlterarStatus(TCargaStatus::Entregue, pHistorico);
        transacao.confirmar();
    } catch (const Erro &erro) {
        // Unlike the other status methods, the error goes straight to RegistrarErro, without the
        // load's code in the text.
        RegistrarErro(erro);
    }
    AtualizarStatus();
    RegistrarInfoFmt(QStringLiteral("Entrega da Carga %d registrada com sucesso."), FCodigo);
}

void TCarga::CancelarConferencia(THistorico &pHistorico)
{
    RegistrarInfoFmt(QStringLiteral("Cancelando conferência da Carga %d."), FCodigo);
    try {
        TTransacao transacao(conexao());
        BloquearStatus();
        // Refused while loading and from Carregada on. From EmConferencia or Conferida the scans
        // are cleared and the load returns to Cadastrada.
        if (FStatus.Codigo() == TCargaStatus::EmCarregamento)
            RegistrarErro(QStringLiteral("Operação não permitida!\rEsta Carga já está sendo Carregada."));
        if (FStatus.Codigo() >= TCargaStatus::Carregada)
            RegistrarErro(QStringLiteral("Operação não permitida!\rEsta Carga já foi Carregada/Finalizada."));
        // The observation becomes the history text, because Cadastrada lies outside the range of
        // texts in AlterarStatus.
        pHistorico.SetObservacao(QStringLiteral("Conferência da Carga cancelada"));
        LimparConferencia();
        AlterarStatus(TCargaStatus::Cadastrada, pHistorico);
        transacao.confirmar();
    } catch (const Erro &erro) {
        Falhar(QStringLiteral("Erro ao cancelar conferência da Carga %d: %s"), erro);
    }
    AtualizarStatus();
    RegistrarInfoFmt(QStringLiteral("Conferência da Carga %d cancelada com sucesso."), FCodigo);
}

void TCarga::CancelarCarregamento(THistorico &pHistorico)
{
    RegistrarInfoFmt(QStringLiteral("Cancelando carregamento da Carga %d."), FCodigo);
    try {
        TTransacao transacao(conexao());
        BloquearStatus();
        // The scans are cleared only during loading; after Conferida, RegistrarConferencia had
        // already cleared them.
        if (FStatus.Codigo() == TCargaStatus::EmCarregamento)
            LimparConferencia();
        if (FStatus.Codigo() >= TCargaStatus::Carregada)
            RegistrarErro(QStringLiteral("Operação não permitida!\rEsta Carga já foi Carregada/Finalizada."));
        pHistorico.SetObservacao(QStringLiteral("Carregamento da Carga cancelado"));
        AlterarStatus(TCargaStatus::Cadastrada, pHistorico);
        transacao.confirmar();
    } catch (const Erro &erro) {
        Falhar(QStringLiteral("Erro ao cancelar carregamento da Carga %d: %s"), erro);
    }
    AtualizarStatus();
    RegistrarInfoFmt(QStringLiteral("Carregamento da Carga %d cancelado com sucesso."), FCodigo);
}

namespace {

// The bound filters of the load searches.
TComando FiltrosDaPesquisa(TComando comando, QString pCodigo, const QString &pData, QString pCodigoRota,
                           QString pMotorista, QString pCaminhao, const QString &pPlaca, QString pTransportadora)
{
    pCodigo = pCodigo.trimmed();
    // CuringaSeVazio changes pCodigo in place, which is why pCodigo is compared with "%" just
    // after.
    CuringaSeVazio(pCodigo);
    QVariant data{QMetaType(QMetaType::QDateTime)};
    // The date filter applies only when no code is given; with a code, pDataCarga stays a null
    // QDateTime.
    if (pCodigo == u"%" && !pData.trimmed().isEmpty()) {
        QDate dia;
        try {
            dia = ConverterData(pData.trimmed(), QStringLiteral("Data"));
        } catch (const Erro &) {
            // A date ConverterData cannot read is reported as "Data inválida!" under the class
            // name.
            TPadrao::RegistrarErroSimples(Classe, QStringLiteral("Data inválida!"));
        }
        // The chosen day is bound from midnight.
        data = QDateTime(dia, QTime());
    }
    // Driver, truck and carrier text is bound twice, as a code filter and as a "%text%" name
    // pattern; the plate is bound only as a pattern.
    const auto nome = [](const QString &filtro) { return u'%' + filtro + u'%'; };
    return comando.definir(u"pCodigo", pCodigo)
        .definir(u"pDataCarga", data)
        .definir(u"pRota", CuringaSeVazio(pCodigoRota))
        .definir(u"pMotorista", CuringaSeVazio(pMotorista))
        .definir(u"pMotoristaNome", nome(pMotorista))
        .definir(u"pCaminhao", CuringaSeVazio(pCaminhao))
        .definir(u"pCaminhaoNome", nome(pCaminhao))
        .definir(u"pPlaca", nome(pPlaca))
        .definir(u"pTransportadora", CuringaSeVazio(pTransportadora))
        .definir(u"pTransportadoraNome", nome(pTransportadora));
}

TPacoteDados Relatorio(const TComando &comando)
{
    return ConsultarRelatorio(conexao(), comando);
}

} // namespace

TPacoteDados TCarga::Pesquisar(QString pCodigo, const QString &pData, QString pCodigoRota, QString pMotorista,
                               QString pCaminhao, const QString &pPlaca, QString pTransportadora, int pCdStatus)
{
    // pCdStatus is bound unchanged after the shared filters.
    return Relatorio(FiltrosDaPesquisa(modulo().qryPesquisar(), pCodigo, pData, pCodigoRota, pMotorista, pCaminhao,
                                       pPlaca, pTransportadora)
                         .definir(u"pCdStatus", pCdStatus));
}

TPacoteDados TCarga::RelatorioCargaStatus(QString pCodigo, const QString &pData, QString pCodigoRota,
                                          QString pMotorista, QString pCaminhao, const QString &pPlaca,
                                          QString pTransportadora)
{
    return Relatorio(FiltrosDaPesquisa(modulo().qryRelatorioCargaStatus(), pCodigo, pData, pCodigoRota, pMotorista,
                                       pCaminhao, pPlaca, pTransportadora));
}

TPacoteDados TCarga::AcompanharCarregamento()
{
    return Relatorio(modulo().qryAcompanharCarregamento());
}

TPacoteDados TCarga::AcompanharCarregamentoRota(int pCodigo)
{
    return Relatorio(modulo().qryAcompanharCarregamentoRota().definir(u"pCodigo", pCodigo));
}

TPacoteDados TCarga::AcompanharCarregamentoCarga(int pCodigo)
{
    return Relatorio(modulo().qryAcompanharCarregamentoCarga().definir(u"pCodigo", pCodigo));
}

TPacoteDados TCarga::AcompanharCarregamentoCliente(int pCodigo)
{
    return Relatorio(modulo().qryAcompanharCarregamentoCliente().definir(u"pCodigo", pCodigo));
}

TPacoteDados TCarga::AcompanharCarregamentoSaida(qint64 pCodigo)
{
    return Relatorio(modulo().qryAcompanharCarregamentoSaida().definir(u"pCodigo", pCodigo));
}

TPacoteDados TCarga::RelatorioProdutividade(const QString &pDataInicial, const QString &pDataFinal)
{
    TComando comando = modulo().qryRelatorioProdutividade();
    // DosTextos converts both text dates, reporting errors under the class name, and binds the
    // period to the command.
    TPeriodoRelatorio::DosTextos(Classe, pDataInicial, pDataFinal).Definir(comando);
    return Relatorio(comando);
}
