/*
 * Sends one POST to the service bus and waits for it on the calling thread. Enviar first checks
 * the address, then builds the request with fixed headers and the transfer time-out, and posts it
 * through the client's own network manager. A local event loop then runs until the reply finishes.
 * During it, the redirect handler lets each hop through redirecionamentoPermitido or aborts and
 * records the target. The body is decoded by its declared charset and returned only on a clean
 * 2xx. Anything else becomes an Erro carrying either the server's text or descreverFalha's
 * description.
 */
#include "uClienteBarramento.h"

#include "uErro.h"
#include "uLoggerSingleton.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>
#include <QUrl>

namespace {

// The headers the bus has always received from the workstations.
constexpr char CabecalhoAccept[] = "application/json, text/plain; q=0.9, text/html;q=0.8,";
constexpr char CabecalhoAcceptCharset[] = "UTF-8, *;q=0.8";
constexpr char TipoConteudo[] = "application/json";
// Named here, or the network layer sends the language of the machine's
// locale ("en" on a server without one) in its place.
constexpr char IdiomaAceito[] = "pt-BR";
constexpr char AgenteUsuario[] = "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 "
                                 "(KHTML, like Gecko) Chrome/60.0.3112.90 Safari/537.36";

// The reply's deleter: disconnecting first stops the redirect handler, which holds locals of
// Enviar by reference, from running after Enviar has returned. deleteLater leaves the actual
// deletion to the event loop.
struct ApagarDepois
{
    void operator()(QNetworkReply *resposta) const
    {
        resposta->disconnect();
        resposta->deleteLater();
    }
};

bool esquemaWeb(const QUrl &url)
{
    return url.scheme() == u"http" || url.scheme() == u"https";
}

// A redirect is followed only to the same host, and never from https down to
// plain http: the body carries the user's password.
bool redirecionamentoPermitido(const QUrl &origem, const QUrl &destino)
{
    // Host names are compared ignoring case; a non-web scheme or any other host is refused.
    if (!esquemaWeb(destino) || destino.host().compare(origem.host(), Qt::CaseInsensitive) != 0)
        return false;
    // https to http is refused; http to https and http to http are allowed.
    return !(origem.scheme() == u"https" && destino.scheme() != u"https");
}

QString decodificar(const QByteArray &bytes, const QByteArray &tipoConteudo)
{
    QByteArray charset = "UTF-8";
    // Scans the Content-Type parameters, where the last charset wins and quotes are removed:
    // `text/plain; charset="ISO-8859-1"` gives ISO-8859-1. No charset, or no header at all, keeps
    // UTF-8.
    for (const QByteArray &parte : tipoConteudo.split(';')) {
        const QByteArray item = parte.trimmed();
        if (item.toLower().startsWith("charset="))
            charset = item.mid(8).trimmed().replace('"', "");
    }
    QStringDecoder decodificador(charset.constData());
    // An unknown charset name falls back to UTF-8 instead of failing the call.
    if (!decodificador.isValid())
        decodificador = QStringDecoder(QStringDecoder::Utf8);
    return decodificador.decode(bytes);
}

QString descreverFalha(QNetworkReply::NetworkError erro, int tempoLimiteMs)
{
    switch (erro) {
    case QNetworkReply::ConnectionRefusedError:
        return QStringLiteral("Conexão recusada pelo servidor.");
    case QNetworkReply::HostNotFoundError:
        return QStringLiteral("Servidor não encontrado.");
    case QNetworkReply::RemoteHostClosedError:
        return QStringLiteral("O servidor encerrou a conexão antes de responder.");
    // The transfer time-out is the only thing that cancels a request here.
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError: {
        // Rounded up to whole seconds: 60000 ms gives 60 "segundos", 1500 gives 2, and 1000 gives
        // 1 "segundo".
        const int segundos = (tempoLimiteMs + 999) / 1000;
        return QStringLiteral("O servidor não respondeu em %1 %2.")
            .arg(segundos)
            .arg(segundos == 1 ? QStringLiteral("segundo") : QStringLiteral("segundos"));
    }
    case QNetworkReply::SslHandshakeFailedError:
        return QStringLiteral("Falha na conexão segura: o certificado do servidor não foi aceito.");
    case QNetworkReply::TooManyRedirectsError:
        return QStringLiteral("O servidor redirecionou a requisição vezes demais.");
    case QNetworkReply::InsecureRedirectError:
        return QStringLiteral("Redirecionamento inseguro recusado.");
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
        return QStringLiteral("Rede indisponível.");
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
    case QNetworkReply::UnknownProxyError:
        return QStringLiteral("Falha no servidor proxy.");
    // Any other code is shown by its number.
    default:
        return QStringLiteral("Falha de comunicação (código %1).").arg(int(erro));
    }
}

} // namespace

TClienteBarramento::TClienteBarramento(QString servidor, int tempoLimiteMs)
    : m_servidor(std::move(servidor)), m_tempoLimiteMs(tempoLimiteMs), m_rede(std::make_unique<QNetworkAccessManager>())
{}

TClienteBarramento::~TClienteBarramento() = default;

QString TClienteBarramento::MensagemErroComunicacao(const QString &detalhe) const
{
    return QStringLiteral("Erro de Comunicação com o Servidor(") + m_servidor + QStringLiteral(")\r") + detalhe;
}

QString TClienteBarramento::Enviar(const QString &caminho, const QByteArray &corpo)
{
    // The server is joined to the path as plain text, so the configured server must carry the
    // scheme, host and port. StrictMode rejects malformed addresses, and isValid then fails.
    const QUrl url(m_servidor + caminho, QUrl::StrictMode);
    // RemoveUserInfo keeps any user and password in the address out of the log.
    const QString urlLog = url.toDisplayString(QUrl::RemoveUserInfo);
    if (!url.isValid() || !esquemaWeb(url) || url.host().isEmpty()) {
        LogWarn(QStringLiteral("Endereço inválido do barramento: ") + urlLog);
        throw Erro(MensagemErroComunicacao(
            QStringLiteral("Endereço do servidor inválido; informe http:// ou https://, servidor e porta.")));
    }

    QNetworkRequest requisicao(url);
    requisicao.setRawHeader("Accept", CabecalhoAccept);
    requisicao.setRawHeader("Accept-Charset", CabecalhoAcceptCharset);
    requisicao.setRawHeader("Accept-Language", IdiomaAceito);
    requisicao.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray(TipoConteudo));
    requisicao.setHeader(QNetworkRequest::UserAgentHeader, QByteArray(AgenteUsuario));
    // With this policy each redirect waits for redirectAllowed, emitted by the handler below;
    // without it the hop is not followed.
    requisicao.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    // In Qt a value of 0 turns this time-out off.
    requisicao.setTransferTimeout(m_tempoLimiteMs);

    LogDebug(QStringLiteral("POST ") + urlLog);
    // The deleter runs on every way out of Enviar, including the throws below.
    const std::unique_ptr<QNetworkReply, ApagarDepois> resposta(m_rede->post(requisicao, corpo));

    QString redirecionamentoRecusado;
    // The reply is the connection's context, so the connection ends with it. The handler writes
    // redirecionamentoRecusado, which is read after the loop.
    QObject::connect(resposta.get(), &QNetworkReply::redirected, resposta.get(),
                     [&, reply = resposta.get()](const QUrl &destino) {
                         if (redirecionamentoPermitido(url, destino)) {
                             emit reply->redirectAllowed();
                         } else {
                             redirecionamentoRecusado = destino.toDisplayString(QUrl::RemoveUserInfo);
                             // The abort finishes the reply with OperationCanceledError. The
                             // recorded target then takes precedence over that error below.
                             reply->abort();
                         }
                     });
    // A reply that had already finished would never emit finished again, and the loop would never
    // quit.
    if (!resposta->isFinished()) {
        QEventLoop espera;
        QObject::connect(resposta.get(), &QNetworkReply::finished, &espera, &QEventLoop::quit);
        // exec keeps processing events, painting among them, until finished arrives.
        espera.exec();
    }

    // The status is 0 when no HTTP answer came back.
    const int status = resposta->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError erro = resposta->error();
    // An aborted reply is closed and has nothing left to read.
    const QString texto =
        resposta->isOpen() ? decodificar(resposta->readAll(), resposta->rawHeader("Content-Type")) : QString();

    // Success needs all three: no refused redirect, no network error and a status from 200 to 299.
    if (redirecionamentoRecusado.isEmpty() && erro == QNetworkReply::NoError && status >= 200 && status < 300) {
        LogDebug(QStringLiteral("POST %1: HTTP %2, %3 caracteres").arg(urlLog).arg(status).arg(texto.size()));
        return texto;
    }

    LogWarn(QStringLiteral("POST %1 falhou: HTTP %2, erro %3 (%4)")
                .arg(urlLog)
                .arg(status)
                .arg(int(erro))
                .arg(resposta->errorString()));
    if (!redirecionamentoRecusado.isEmpty())
        throw Erro(MensagemErroComunicacao(QStringLiteral("Redirecionamento para outro servidor recusado: ")
                                           + redirecionamentoRecusado));
    // The server answered: its own text explains the refusal. Errors of the
    // network layer (below 200) mean the answer never arrived whole.
    const bool servidorRespondeu = status != 0 && (erro == QNetworkReply::NoError || int(erro) >= 200);
    throw Erro(MensagemErroComunicacao(servidorRespondeu ? texto : descreverFalha(erro, m_tempoLimiteMs)));
}
