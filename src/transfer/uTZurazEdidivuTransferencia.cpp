/*
 * Holds one transfer session's state and talks to the bus through its TClienteBarramento.
 * Consultar clears the rows and counters and posts the manifest query. It keeps the answer as text
 * lines and in a file, then parses it twice: once as replenishments, filling rows and counters,
 * and once as movement natures. Confirmar checks the chosen nature and that some row is pending,
 * then posts the rows with the depot code. CdsRetorno turns the rows into the package the window
 * shows.
 */
#include "uTZurazEdidivuTransferencia.h"

#include "uColunas.h"
#include "uConfiguracao.h"
#include "uErro.h"
#include "uIniFile.h"
#include "uLoggerSingleton.h"

#include <QDir>
#include <QSaveFile>

#include <algorithm>

using namespace MensagensZurazEdidivu;

namespace {

const QString SemRessuprimento = QStringLiteral("Não há ressumprimento nesta minuta!!!");
const QString InformeNatureza = QStringLiteral("Informe a Natureza da Movimentação!");

// The response kept as the lines of a text list: CR, LF and CR LF all end a
// line, and a break at the very end opens no empty line.
QStringList linhasDoTexto(const QString &texto)
{
    QStringList linhas;
    QString atual;
    // Examples: "a\r\nb\rc\n" gives a, b, c; "a\n\nb" gives a, an empty line, b; an empty text
    // gives no lines.
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (c != u'\r' && c != u'\n') {
            atual += c;
            continue;
        }
        if (c == u'\r' && i + 1 < texto.size() && texto.at(i + 1) == u'\n')
            ++i;
        linhas.append(atual);
        atual.clear();
    }
    if (!atual.isEmpty())
        linhas.append(atual);
    return linhas;
}

template<class Mensagem>
Mensagem lerResposta(const QString &resposta)
{
    try {
        return Mensagem::DoJson(resposta);
    } catch (const Erro &erro) {
        // Parse errors become ErroLeituraResposta, which lets the window tell a malformed answer
        // apart from other failures.
        throw ErroLeituraResposta(erro.mensagem());
    }
}

bool caractereSeguroDeArquivo(QChar c)
{
    // Only ASCII letters, digits, hyphen and underscore are kept; accented letters are replaced as
    // well.
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-' || c == u'_';
}

} // namespace

TZurazEdidivuTransferencia::TConfiguracao TZurazEdidivuTransferencia::LerConfiguracao(const TIniFile &ini)
{
    return {Configuracao::LerServidorZurazEdidivu(ini), Configuracao::LerCodigoDeposito(ini)};
}

TZurazEdidivuTransferencia::TConfiguracao TZurazEdidivuTransferencia::LerConfiguracao()
{
    return LerConfiguracao(TIniFile(Configuracao::CaminhoArquivo()));
}

int TZurazEdidivuTransferencia::UsuarioDoTexto(const QString &texto)
{
    bool ok = false;
    const int codigo = texto.trimmed().toInt(&ok);
    // Blank or non-numeric text gives 0, and " 42 " gives 42.
    return ok ? codigo : 0;
}

std::optional<qint64> TZurazEdidivuTransferencia::CodigoNatureza(const QString &itemNatureza)
{
    const qsizetype branco = itemNatureza.indexOf(u' ');
    bool ok = false;
    // "12 Venda" gives 12, "12" gives 12, and "Venda" gives nullopt.
    const qint64 codigo = (branco < 0 ? itemNatureza : itemNatureza.left(branco)).toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return codigo;
}

QString TZurazEdidivuTransferencia::NomeArquivoResposta(const QString &codigoMinuta)
{
    QString seguro;
    seguro.reserve(codigoMinuta.size());
    for (const QChar c : codigoMinuta)
        seguro += caractereSeguroDeArquivo(c) ? c : u'_';
    return QStringLiteral("Minuta") + seguro + QStringLiteral(".Txt");
}

QList<TCampo> TZurazEdidivuTransferencia::CamposRetorno()
{
    // "Sel." is a logical column that is never filled.
    return {Coluna::Ressuprimento, Coluna::Filial, Coluna::ZurazEdidivu, {QStringLiteral("Sel."), TipoCampo::Logico}};
}

TZurazEdidivuTransferencia::TZurazEdidivuTransferencia(TConfiguracao configuracao, int pUsuario, QString pSenha,
                                                       int tempoLimiteMs)
    : m_configuracao(std::move(configuracao)), m_pUsuario(pUsuario), m_pSenha(std::move(pSenha)),
      m_cliente(std::make_unique<TClienteBarramento>(m_configuracao.servidor, tempoLimiteMs))
{}

TZurazEdidivuTransferencia::~TZurazEdidivuTransferencia() = default;

void TZurazEdidivuTransferencia::Consultar(const QString &codigoMinuta, const QString &pastaArquivoResposta)
{
    // Cleared before sending, so a failed request leaves no rows and nothing confirmable.
    m_linhas.clear();
    m_qtde = m_processados = m_disponivel = 0;
    m_podeConfirmar = false;

    const QString resposta =
        m_cliente->Enviar(CaminhoConsulta, MontarConsultaMinuta(codigoMinuta, m_pUsuario, m_pSenha));

    // The text and the file are kept before parsing, so a malformed answer is still saved.
    m_retornoWeb = linhasDoTexto(resposta);
    gravarArquivoResposta(codigoMinuta, pastaArquivoResposta, resposta);
    m_naturezas.clear();

    const auto minuta = lerResposta<TListaSaidaMinuta>(resposta);
    m_qtde = int(minuta.ressuprimento().size());
    // An empty manifest throws with m_qtde 0, and its natures are never read.
    if (m_qtde <= 0)
        throw Erro(SemRessuprimento);

    int processados = 0;
    for (const TSaidaMinuta &saida : minuta.ressuprimento()) {
        TLinhaRessuprimento linha{saida.cdCtr(), saida.CdFilial(), {}};
        // Crossdock 1 marks a row as processed. With 5 rows, 2 of them marked, processados is 2,
        // disponivel is 3, and confirmation is allowed.
        if (saida.Crossdock() == 1) {
            linha.ZurazEdidivu = TextoProcessado;
            ++processados;
        }
        m_linhas.append(linha);
    }
    m_processados = processados;
    m_disponivel = m_qtde - processados;
    m_podeConfirmar = m_disponivel > 0;

    // If the natures fail to parse, the rows and counters are already set and stay available to
    // show.
    const auto naturezas = lerResposta<TListaNaturezaMovimentacao>(resposta);
    for (const TNaturezaMovimentacao &natureza : naturezas.NaturezaMovimentacao())
        m_naturezas.append(QString::number(natureza.CdMovOp()) + u' ' + natureza.DsMovOp());

    // The code as typed may hold line breaks; escaped it stays on its log line.
    LogInfo(QStringLiteral("Minuta \"%1\" consultada: %2 ressuprimentos, %3 processados")
                .arg(EscaparTextoJson(codigoMinuta))
                .arg(m_qtde)
                .arg(m_processados));
}

QString TZurazEdidivuTransferencia::Confirmar(const QString &naturezaSelecionada)
{
    return Confirmar(naturezaSelecionada, m_linhas);
}

QString TZurazEdidivuTransferencia::Confirmar(const QString &naturezaSelecionada,
                                              const QList<TLinhaRessuprimento> &linhas)
{
    const std::optional<qint64> codigoNatureza = CodigoNatureza(naturezaSelecionada);
    // The nature must begin with a number, as in the combo's "code description" items.
    if (naturezaSelecionada.isEmpty() || !codigoNatureza)
        throw Erro(InformeNatureza);
    // The window bars confirmation until a consultation leaves something to
    // transfer; an empty confirmation would still reach the bus otherwise.
    const bool haPendentes =
        std::any_of(linhas.begin(), linhas.end(), [](const TLinhaRessuprimento &l) { return !l.processado(); });
    // Both checks must pass: a consultation left something available, and the rows sent hold at
    // least one that is not processed.
    if (!m_podeConfirmar || !haPendentes)
        throw Erro(QStringLiteral("Operação inválida!\rNão há ressuprimento disponível para confirmar."));

    const QString resposta = m_cliente->Enviar(
        CaminhoConfirmacao, MontarConfirmacaoTransferencia(linhas, *codigoNatureza, m_configuracao.CodCd));
    LogInfo(QStringLiteral("Transferência confirmada na natureza %1 para o depósito %2")
                .arg(*codigoNatureza)
                .arg(m_configuracao.CodCd));
    return resposta;
}

TPacoteDados TZurazEdidivuTransferencia::CdsRetorno() const
{
    TPacoteDados pacote(CamposRetorno());
    for (const TLinhaRessuprimento &linha : m_linhas)
        pacote.adicionarLinha({linha.Ressuprimento, linha.Filial, linha.ZurazEdidivu, QVariant()});
    return pacote;
}

void TZurazEdidivuTransferencia::gravarArquivoResposta(const QString &codigoMinuta, const QString &pasta,
                                                       const QString &resposta) const
{
    // An empty folder means the current working directory.
    const QDir destino(pasta.isEmpty() ? QDir::currentPath() : pasta);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves any earlier file as it was.
    QSaveFile arquivo(destino.filePath(NomeArquivoResposta(codigoMinuta)));
    QByteArray conteudo;
    for (const QString &linha : linhasDoTexto(resposta))
        conteudo += linha.toUtf8() + "\r\n";
    // A failed write is only logged; the consultation goes on.
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(conteudo) != conteudo.size() || !arquivo.commit())
        LogWarn(QStringLiteral("Não foi possível gravar ") + arquivo.fileName() + QStringLiteral(": ")
                + arquivo.errorString());
}
