#include "uDmPrincipal.h"

#include "uColunas.h"
#include "uConfiguracao.h"
#include "uDataLink.h"
#include "uErro.h"
#include "uIniFile.h"
#include "uLoggerSingleton.h"

#include <QDir>

namespace {
const QString ArquivoConexao = QStringLiteral("cntPrincipal.udl");

QString caminhoConexao(const QString &pasta)
{
    // Windows matches the name without regard to case; do the same here.
    const QDir dir(pasta);
    for (const QString &nome : dir.entryList(QDir::Files)) {
        if (nome.compare(ArquivoConexao, Qt::CaseInsensitive) == 0)
            return dir.filePath(nome);
    }
    return dir.filePath(ArquivoConexao);
}
} // namespace

TdmPrincipal::TdmPrincipal(TRelogioSistema &relogio, const QString &pastaPrograma) : m_vlPath(pastaPrograma)
{
    TDataLink link;
    try {
        link = TDataLink::LerArquivo(caminhoConexao(m_vlPath));
    } catch (const Erro &erro) {
        throw ErroBanco(erro.mensagem(), ErroBanco::Tipo::Conexao);
    }
    const int tempoLimite =
        Configuracao::LerTempoLimiteOperacao(TIniFile(QDir(m_vlPath).filePath(Configuracao::NomeArquivo)));
    m_cntPrincipal = std::make_unique<TConexao>(QStringLiteral("cntPrincipal"), link, m_vlPath);
    m_cntPrincipal->definirTempoLimite(tempoLimite);
    m_cntPrincipal->abrir();
    m_cntPrincipal->registrarComandos(true);
    m_FDConnection1 = std::make_unique<TConexao>(QStringLiteral("FDConnection1"), link, m_vlPath, TipoSessao::Segunda);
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
        throw ErroBanco(QStringLiteral("Não foi possível conectar o Banco de Dados"), ErroBanco::Tipo::Conexao);
    }
}

void TdmPrincipal::SincronizarRelogio(TRelogioSistema &relogio)
{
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
    comando.definirEmOrdem(valores);
    m_cntPrincipal->executar(comando);
}

QVariant TdmPrincipal::ExecuteScalar(const QString &texto, const QVariant &padrao, const QVariantList &valores)
{
    TComando comando(texto);
    comando.definirEmOrdem(valores);
    LogADOQuery(comando);
    const TPacoteDados dados = m_cntPrincipal->consultar(comando);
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
