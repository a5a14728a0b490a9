/*
 * Provides test helpers for the program. A scripted prompt records every interaction and replays
 * answers the test queued, and TPromptDeTeste swaps it in for the program's prompt and puts the
 * old one back. Small queries run through the main data module, which must already exist, for
 * example from TSessaoBanco. FalhaSimulada installs a trigger that raises an error on updates
 * matching a condition, so a test can make a write fail, and removes it on destruction.
 */
#include "TesteApoio.h"

#include "uConexao.h"
#include "uDmPrincipal.h"
#include "uErro.h"
#include "uModulosDados.h"
#include "uScriptSql.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <algorithm>

void TPromptRoteirizado::Mensagem(const QString &texto, const QString &titulo, Icone icone)
{
    // A message needs no answer, so nothing is taken from the script.
    interacoes.append({Tipo::Mensagem, texto, titulo, icone});
}

bool TPromptRoteirizado::Perguntar(const QString &texto, const QString &titulo, Icone icone, Padrao padrao)
{
    // The question is recorded before the script is checked, so it shows in interacoes even when
    // the script has run out.
    interacoes.append({Tipo::Pergunta, texto, titulo, icone, padrao});
    // Running out of answers throws instead of picking a default, so an unexpected question fails
    // the test.
    if (m_perguntas.empty())
        throw Erro(QStringLiteral("Pergunta sem resposta no roteiro do teste: ") + texto);
    const bool resposta = m_perguntas.front();
    m_perguntas.pop_front();
    return resposta;
}

std::optional<QString> TPromptRoteirizado::Entrada(const QString &titulo, const QString &rotulo, const QString &, bool)
{
    interacoes.append({Tipo::Entrada, rotulo, titulo, Icone::Nenhum});
    if (m_entradas.empty())
        throw Erro(QStringLiteral("Entrada sem resposta no roteiro do teste: ") + rotulo);
    // Answers are taken in queue order; an empty optional in the queue is returned as is.
    auto resposta = m_entradas.front();
    m_entradas.pop_front();
    return resposta;
}

std::optional<QString> TPromptRoteirizado::ArquivoParaSalvar(const QString &titulo, const QString &, const QString &)
{
    // Save and open dialogs share the one m_arquivos queue, so the script lists their answers in
    // the order the dialogs appear.
    interacoes.append({Tipo::ArquivoSalvar, titulo, titulo, Icone::Nenhum});
    if (m_arquivos.empty())
        throw Erro(QStringLiteral("Escolha de arquivo sem resposta no roteiro do teste: ") + titulo);
    auto resposta = m_arquivos.front();
    m_arquivos.pop_front();
    return resposta;
}

std::optional<QString> TPromptRoteirizado::ArquivoParaAbrir(const QString &titulo, const QString &)
{
    interacoes.append({Tipo::ArquivoAbrir, titulo, titulo, Icone::Nenhum});
    if (m_arquivos.empty())
        throw Erro(QStringLiteral("Escolha de arquivo sem resposta no roteiro do teste: ") + titulo);
    auto resposta = m_arquivos.front();
    m_arquivos.pop_front();
    return resposta;
}

QStringList TPromptRoteirizado::mensagens() const
{
    QStringList textos;
    for (const Interacao &interacao : interacoes) {
        if (interacao.tipo == Tipo::Mensagem)
            textos << interacao.texto;
    }
    return textos;
}

TPromptDeTeste::TPromptDeTeste()
{
    auto prompt = std::make_unique<TPromptRoteirizado>();
    m_prompt = prompt.get();
    // Instalar hands back the prompt installed before; it is kept for the destructor, while
    // m_prompt keeps a raw pointer to the new one for the test.
    m_anterior = TPrompt::Instalar(std::move(prompt));
}

TPromptDeTeste::~TPromptDeTeste()
{
    TPrompt::Instalar(std::move(m_anterior));
}

THistorico historicoDeTeste(const TOrigemHistorico &origem)
{
    THistorico h;
    h.SetCodigoUsuario(origem.usuario);
    h.SetCodigoFuncao(origem.funcao);
    h.SetEstacao(origem.estacao);
    h.SetModulo(QStringLiteral("ZurazEdidivu"));
    h.SetVersao(QStringLiteral("4.11.38.1"));
    return h;
}

QStringList historicosGravados()
{
    // Ordering by cdHistorico keeps the list order stable, and each line reads "cdRegistro:
    // Observacao", e.g. "42: texto".
    const TPacoteDados dados = dm<TdmPrincipal>().GetDataSet(
        QStringLiteral("select cdRegistro, Observacao from tbHistorico order by cdHistorico"));
    QStringList linhas;
    for (int i = 0; i < dados.quantidadeLinhas(); ++i)
        linhas << QStringLiteral("%1: %2")
                      .arg(dados.linha(i).inteiro64(u"cdRegistro"))
                      .arg(dados.linha(i).texto(u"Observacao"));
    return linhas;
}

void limparHistorico()
{
    dm<TdmPrincipal>().ExecuteSql(QStringLiteral("delete from tbHistorico"));
}

QString codigosOrdenados(const TPacoteDados &dados, QStringView campo)
{
    QList<qint64> lista;
    for (int i = 0; i < dados.quantidadeLinhas(); ++i)
        lista << dados.linha(i).inteiro64(campo);
    // Sorting makes the result independent of row order: rows 3, 1, 2 give "1,2,3", and no rows
    // give an empty string.
    std::sort(lista.begin(), lista.end());
    QStringList textos;
    for (qint64 codigo : lista)
        textos << QString::number(codigo);
    return textos.join(u',');
}

// Returns the message of an Erro the action throws, or an empty string when it completes; other
// exceptions pass through.
QString mensagemDe(const std::function<void()> &acao)
{
    try {
        acao();
    } catch (const Erro &erro) {
        return erro.mensagem();
    }
    return {};
}

int statusVolume(qint64 volume)
{
    return dm<TdmPrincipal>()
        .ExecuteScalar(QStringLiteral("select cdVolumeStatus from tbSaidaVolume where cdVolume = :p"), -1, {volume})
        .toInt();
}

int statusSaida(qint64 saida)
{
    return dm<TdmPrincipal>()
        .ExecuteScalar(QStringLiteral("select cdSaidaStatus from tbSaida where cdSaida = :p"), -1, {saida})
        .toInt();
}

qint64 numero(const QString &sql, const QVariantList &valores)
{
    return dm<TdmPrincipal>().ExecuteScalar(sql, -1, valores).toLongLong();
}

int integracoes(qint64 saida)
{
    return int(numero(QStringLiteral("select count(*) from tbSaidaIntegracaoERP where cdSaida = :p"), {saida}));
}

FalhaSimulada::FalhaSimulada(TDataLink::Motor motor, const QString &tabela, const QString &condicao)
    : m_motor(motor), m_tabela(tabela)
{
    TdmPrincipal &principal = dm<TdmPrincipal>();
    // PostgreSQL needs a separate plpgsql function to raise the error; other engines raise inside
    // the trigger body with raise(abort).
    if (m_motor == TDataLink::Motor::PostgreSql) {
        principal.ExecuteSql(QStringLiteral("create function fnFalhaSimulada() returns trigger language plpgsql as "
                                            "$$ begin raise exception 'falha simulada'; end; $$"));
        // Table and condition are pasted into the SQL as given; PostgreSQL's WHEN needs the
        // condition in parentheses.
        principal.ExecuteSql(QStringLiteral("create trigger trFalhaSimulada before update on %1 for each row "
                                            "when (%2) execute function fnFalhaSimulada()")
                                 .arg(tabela, condicao));
    } else {
        principal.ExecuteSql(QStringLiteral("create trigger trFalhaSimulada before update on %1 for each row "
                                            "when %2 begin select raise(abort, 'falha simulada'); end")
                                 .arg(tabela, condicao));
    }
}

FalhaSimulada::~FalhaSimulada()
{
    TdmPrincipal &principal = dm<TdmPrincipal>();
    if (m_motor == TDataLink::Motor::PostgreSql) {
        // The trigger is dropped before its function, because PostgreSQL will not drop a function
        // that a trigger still uses.
        principal.ExecuteSql(QStringLiteral("drop trigger trFalhaSimulada on %1").arg(m_tabela));
        principal.ExecuteSql(QStringLiteral("drop function fnFalhaSimulada()"));
    } else {
        // Outside PostgreSQL the trigger is dropped by its name alone.
        principal.ExecuteSql(QStringLiteral("drop trigger trFalhaSimulada"));
    }
}
