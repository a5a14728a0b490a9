/*
 * Builds the run's two database sessions from the data link file and offers generic SQL helpers on
 * the main session. The steps run in this order: read the link, read the operation time limit,
 * open the main session with statement logging on, then open the second session, then set the
 * workstation clock from the server's current time. A failure in reading the link or in opening
 * the second session is raised as an ErroBanco of type Conexao.
 */
#include "uDmPrincipal.h"

#include "uColunas.h"
#include "uConfiguracao.h"
#include "uDataLink.h"
#include "uErro.h"
#include "uIniFile.h"
#include "uLocais.h"
#include "uLoggerSingleton.h"

#include <QFileInfo>

TdmPrincipal::TdmPrincipal(TRelogioSistema &relogio, const QString &pastaPrograma) : m_vlPath(pastaPrograma)
{
    const QString arquivoConexao = Locais::ArquivoConexao(Locais::DoSistema(m_vlPath));
    TDataLink link;
    try {
        // A failure in reading the link is raised again as a connection error, with the reading
        // error's message.
        link = TDataLink::LerArquivo(arquivoConexao);
    } catch (const Erro &erro) {
        throw ErroBanco(erro.mensagem(), ErroBanco::Tipo::Conexao);
    }
    const int tempoLimite = Configuracao::LerTempoLimiteOperacao(TIniFile(Configuracao::CaminhoArquivo(m_vlPath)));
    // A relative database file (SQLite) is taken from the data link's own folder.
    const QString pastaConexao = QFileInfo(arquivoConexao).absolutePath();
    m_cntPrincipal = std::make_unique<TConexao>(QStringLiteral("cntPrincipal"), link, pastaConexao);
    m_cntPrincipal->definirTempoLimite(tempoLimite);
    m_cntPrincipal->abrir();
    m_cntPrincipal->registrarComandos(true);
    m_FDConnection1 =
        std::make_unique<TConexao>(QStringLiteral("FDConnection1"), link, pastaConexao, TipoSessao::Segunda);
    m_FDConnection1->definirTempoLimite(tempoLimite);
    ConectarSegundaConexao();
    SincronizarRelogio(relogio);
}

TdmPrincipal::~TdmPrincipal() = default;

void TdmPrincipal::ConectarSegundaConexao()
{
    try {
        m_FDConnection1->abrir();
    } catch (const ErroBanco &erro) {
        LogError(QStringLiteral("[TdmPrincipal] ") + erro.mensagem());
        // The specific cause goes to the log only; the caller gets a fixed message.
        throw ErroBanco(QStringLiteral("Não foi possível conectar o Banco de Dados"), ErroBanco::Tipo::Conexao);
    }
}

void TdmPrincipal::SincronizarRelogio(TRelogioSistema &relogio)
{
    // The dialect supplies the server's current-time expression; if no row comes back, the clock
    // keeps its value.
    const TPacoteDados dados =
        m_cntPrincipal->consultar(TComando(QStringLiteral("select %1 as Data").arg(dialeto().agora()), {Coluna::Data}));
    if (!dados.vazio())
        relogio.Definir(dados.linha(0).dataHora(u"Data"));
}

void TdmPrincipal::LogADOQuery(const TComando &comando)
{
    LogDebug(comando.textoParaLog());
}

void TdmPrincipal::ExecuteSql(const QString &texto, const QVariantList &valores)
{
    TComando comando(texto);
    // Values are bound in order to the statement's markers; this helper does not pass through
    // LogADOQuery.
    comando.definirEmOrdem(valores);
    m_cntPrincipal->executar(comando);
}

QVariant TdmPrincipal::ExecuteScalar(const QString &texto, const QVariant &padrao, const QVariantList &valores)
{
    TComando comando(texto);
    comando.definirEmOrdem(valores);
    LogADOQuery(comando);
    const TPacoteDados dados = m_cntPrincipal->consultar(comando);
    // The default is returned when there is no row, no column, or a null first value: for example,
    // a "select max(...)" over no rows gives one null value, so padrao.
    if (dados.vazio() || dados.quantidadeCampos() == 0 || dados.valor(0, 0).isNull())
        return padrao;
    return dados.valor(0, 0);
}

TPacoteDados TdmPrincipal::GetDataSet(const QString &texto, const QVariantList &valores)
{
    TComando comando(texto);
    comando.definirEmOrdem(valores);
    LogADOQuery(comando);
    return m_cntPrincipal->consultar(comando);
}
