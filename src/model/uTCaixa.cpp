/*
 * Runs the persistence of boxes and their withdrawal reasons against the statements of the
 * TdmCaixa and TdmCaixaMotivoRetirada modules, reached through dm<>. Status changes go through
 * executarNaCaixa, which logs any failure under TCaixa and then either rethrows it or raises it
 * again with a prefix. Loading reads one row into a TCaixa with its type code, status and optional
 * reason. Saving and deleting a reason run inside Persistencia's history helpers with the given
 * text. The three box reports share relatorioDeCaixas, which binds an open period plus the status,
 * client and route filters under the report time limit.
 */
#include "uTCaixa.h"

#include "uDmCaixa.h"
#include "uErro.h"
#include "uFuncoes.h"
#include "uPeriodoRelatorio.h"
#include "uPersistencia.h"
#include "uTHistorico.h"

namespace {

// Runs one statement on one box; the family logs its failures with the class
// prefix before handing them on.
void executarNaCaixa(const TComando &comando, const QString &prefixoErro = {})
{
    TdmCaixa &modulo = dm<TdmCaixa>();
    try {
        modulo.conexao().executar(comando);
    } catch (const Erro &erro) {
        TPadrao::RegistrarErroLog(QStringLiteral("TCaixa"), prefixoErro + erro.mensagem());
        // Without a prefix the error is rethrown as it came; with one, it is raised again with the
        // prefix in front, e.g. "Erro: " plus the database message.
        if (prefixoErro.isEmpty())
            throw;
        erro.relancarComo(prefixoErro + erro.mensagem());
    }
}
} // namespace

// ---------------------------------------------------------------------------
// TCaixaMotivoRetirada

TPacoteDados TCaixaMotivoRetirada::Pesquisar(QString pCodigo, QString pNome)
{
    TdmCaixaMotivoRetirada &modulo = dm<TdmCaixaMotivoRetirada>();
    CuringaSeVazio(pNome);
    // A name other than the bare wildcard is looked for anywhere in the reason's name, e.g.
    // "quebra" is sent as "%quebra%".
    if (pNome != u"%")
        pNome = u'%' + pNome + u'%';
    return modulo.conexao().consultar(
        modulo.qryPesquisar().definir(u"pCodigo", CuringaSeVazio(pCodigo)).definir(u"pNome", pNome));
}

void TCaixaMotivoRetirada::Salvar(THistorico &pHistorico)
{
    TdmCaixaMotivoRetirada &modulo = dm<TdmCaixaMotivoRetirada>();
    TConexao &conexao = modulo.conexao();
    const QString nome = Nome().trimmed();
    // The trimmed name is the one checked, stored and recorded, so a name of spaces only is
    // refused.
    if (nome.isEmpty())
        throw Erro(QStringLiteral("Informe o Nome do Motivo de Retirada de Caixa!"));
    const TPacoteDados repetidos = conexao.consultar(
        modulo.qryNomeRepetido().definir(u"pNmCaixaMotivoRetirada", nome).definir(u"pCdCaixaMotivoRetirada", Codigo()));
    // The duplicate query also gets the current code, so an edit can keep its own name; any count
    // above 0 is refused.
    if (repetidos.linha(0).inteiro(u"qtMotivos") > 0)
        throw Erro(QStringLiteral("Motivo inválido!\rJá existe outro motivo registrado com essa descrição."));
    SetNome(nome);
    // The history text is chosen before saving, while Codigo() still tells a new reason (0) from
    // an edit.
    const QString texto = (Codigo() == 0 ? QStringLiteral("Cadastro de Novo Motivo de Retirada de Caixa: ")
                                         : QStringLiteral("Alteração do Motivo de Retirada de Caixa: "))
                          + nome;
    Persistencia::SalvarComHistorico(conexao, pHistorico, texto, [&]() -> qint64 {
        // A new reason takes its code from the row the insert returns and keeps it on the object;
        // the lambda returns that code for the history.
        if (Codigo() == 0) {
            SetCodigo(conexao.consultar(modulo.qryInserir().definir(u"pNmCaixaMotivoRetirada", nome))
                          .linha(0)
                          .inteiro(u"cdCaixaMotivoRetirada"));
        } else {
            conexao.executar(modulo.qryAlterar()
                                 .definir(u"pNmCaixaMotivoRetirada", nome)
                                 .definir(u"pCdCaixaMotivoRetirada", Codigo()));
        }
        return Codigo();
    });
}

void TCaixaMotivoRetirada::Excluir(int pCodigo, THistorico &pHistorico)
{
    TdmCaixaMotivoRetirada &modulo = dm<TdmCaixaMotivoRetirada>();
    try {
        Persistencia::ExcluirComHistorico(
            modulo.conexao(), pHistorico, pCodigo, QStringLiteral("Exclusão do Motivo de Retirada de Caixa"),
            QStringLiteral("Operação inválida!\rExistem vínculos que impedem a exclusão deste Motivo."),
            [&] { modulo.conexao().executar(modulo.qryExcluir().definir(u"pCdCaixaMotivoRetirada", pCodigo)); });
    } catch (const ErroVinculos &erro) {
        // Only the link error is logged here before it is rethrown; other failures pass on without
        // this log.
        RegistrarErroLog(QStringLiteral("TCaixaMotivoRetirada"), erro.mensagem());
        throw;
    }
}

// ---------------------------------------------------------------------------
// TCaixa

std::unique_ptr<TCaixa> TCaixa::Carregar(qint64 pCodigo)
{
    TdmCaixa &modulo = dm<TdmCaixa>();
    const TPacoteDados dados = modulo.conexao().consultar(modulo.qryPegar().definir(u"pCdCaixa", pCodigo));
    // An unknown code gives null rather than an error; PegarCaixa adds the error.
    if (dados.vazio())
        return nullptr;
    const TPacoteDados::Linha linha = dados.linha(0);
    auto caixa = std::make_unique<TCaixa>(linha.inteiro64(u"cdCaixa"));
    // Only the type's code is stored here, not a loaded type object.
    caixa->FTipo.definirCodigo(linha.inteiro(u"cdCaixaTipo"));
    caixa->FStatus = TCaixaStatus(linha.inteiro(u"cdCaixaStatus"), linha.texto(u"nmCaixaStatus"));
    // A reason code of 0 means no reason, and FMotivoRetirada stays empty.
    const int motivo = linha.inteiro(u"cdCaixaMotivoRetirada");
    if (motivo != 0)
        caixa->FMotivoRetirada.emplace(motivo, linha.texto(u"nmCaixaMotivoRetirada"));
    return caixa;
}

std::unique_ptr<TCaixa> TCaixa::PegarCaixa(qint64 pCodigo)
{
    auto caixa = Carregar(pCodigo);
    if (!caixa)
        RegistrarErroSimples(QStringLiteral("TCaixa"), QStringLiteral("Código da Caixa não encontrado!"));
    return caixa;
}

std::unique_ptr<TCaixa> TCaixa::GetCaixa(qint64 pCodigo)
{
    return Carregar(pCodigo);
}

void TCaixa::RegistrarRetorno(qint64 pCodigoCaixa)
{
    // Failures are raised again with "Erro: " in front of the message.
    executarNaCaixa(dm<TdmCaixa>().qryRegistrarRetorno().definir(u"pCdCaixa", pCodigoCaixa), QStringLiteral("Erro: "));
}

void TCaixa::InserirCaixa(int pCodigoTipo, qint64 pCodigoCaixa)
{
    TdmCaixa &modulo = dm<TdmCaixa>();
    try {
        // The reactivation and the insert run in one transaction, confirmed only after
        // atualizarSenaoInserir returns.
        TTransacao transacao(modulo.conexao());
        modulo.conexao().atualizarSenaoInserir(
            modulo.qryReativarCaixa().definir(u"pCdCaixaTipo", pCodigoTipo).definir(u"pCdCaixa", pCodigoCaixa),
            modulo.qryInserirCaixa().definir(u"pCdCaixa", pCodigoCaixa).definir(u"pCdCaixaTipo", pCodigoTipo));
        transacao.confirmar();
    } catch (const Erro &erro) {
        RegistrarErroLog(QStringLiteral("TCaixa"), erro.mensagem());
        throw;
    }
}

void TCaixa::ExcluirCaixa(qint64 pCodigoCaixa)
{
    TdmCaixa &modulo = dm<TdmCaixa>();
    try {
        modulo.conexao().executar(modulo.qryExcluirCaixa().definir(u"pCdCaixa", pCodigoCaixa));
    } catch (const Erro &) {
        // Any failure of the delete is reported as the box having usage history, whatever the
        // database said.
        RegistrarErroLog(QStringLiteral("TCaixa"), QStringLiteral("Operação não permitida! Esta Caixa possui "
                                                                  "histórico de uso e não pode ser exluída."));
        throw Erro(
            QStringLiteral("Operação não permitida!\rEsta Caixa possui histórico de uso e não pode ser excluída. "));
    }
}

void TCaixa::RetirarCaixa(int pCodigoMotivo, qint64 pCodigoCaixa)
{
    executarNaCaixa(dm<TdmCaixa>()
                        .qryRetirarCaixa()
                        .definir(u"pCdCaixaMotivoRetirada", pCodigoMotivo)
                        .definir(u"pCdCaixa", pCodigoCaixa));
}

void TCaixa::RegistrarEmLoja(qint64 pCodigoCaixa)
{
    // Unlike RegistrarRetorno, no prefix is given, so a logged error is rethrown as it came.
    executarNaCaixa(dm<TdmCaixa>().qryRegistrarEmLoja().definir(u"pCdCaixa", pCodigoCaixa));
}

TPacoteDados TCaixa::Pesquisar(qint64 pCodigoInicial, qint64 pCodigoFinal)
{
    TdmCaixa &modulo = dm<TdmCaixa>();
    return modulo.conexao().consultar(
        modulo.qryPesquisar().definir(u"pCdCaixaInicial", pCodigoInicial).definir(u"pCdCaixaFinal", pCodigoFinal));
}

namespace {

TPacoteDados relatorioDeCaixas(TComando comando, const QDate &pDataInicial, const QDate &pDataFinal, int pStatus,
                               int pCliente, int pRota)
{
    // Aberto refuses a reversed range before any query runs; an open side is bound with its flag
    // set to 1.
    TPeriodoRelatorio::Aberto(QStringLiteral("TCaixa"), pDataInicial, pDataFinal).DefinirAberto(comando);
    // A 0 in any of these three filters selects all.
    comando.definir(u"pCdCaixaStatus", pStatus).definir(u"pCdCliente", pCliente).definir(u"pCdRota", pRota);
    TConexao &conexao = dm<TdmCaixa>().conexao();
    // The report limit holds until the query returns.
    const TTempoLimiteRelatorio limite(conexao);
    return conexao.consultar(comando);
}

} // namespace

TPacoteDados TCaixa::RelatorioStatus(const QDate &pDataInicial, const QDate &pDataFinal, int pStatus, int pCliente,
                                     int pRota)
{
    return relatorioDeCaixas(dm<TdmCaixa>().qryRelatorioStatus(), pDataInicial, pDataFinal, pStatus, pCliente, pRota);
}

TPacoteDados TCaixa::RelRastreamentoStatus(const QDate &pDataInicial, const QDate &pDataFinal, int pStatus,
                                           int pCliente, int pRota)
{
    return relatorioDeCaixas(dm<TdmCaixa>().qryRelRastreamentoStatus(), pDataInicial, pDataFinal, pStatus, pCliente,
                             pRota);
}

TPacoteDados TCaixa::RelCaixaSitRotaCli(const QDate &pDataInicial, const QDate &pDataFinal, int pStatus, int pCliente,
                                        int pRota)
{
    return relatorioDeCaixas(dm<TdmCaixa>().qryRelCaixaSitRotaCli(), pDataInicial, pDataFinal, pStatus, pCliente,
                             pRota);
}
