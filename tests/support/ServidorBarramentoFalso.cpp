/*
 * Runs a scripted HTTP server on the object's event loop. ouvir routes new connections to aceitar,
 * which gives each socket a buffer in m_buffers. ler collects bytes until the headers and the
 * whole Content-Length body have arrived, then parses and records the request. atender picks the
 * answer: the queued one first, then the per-path one, else a 404. It writes that answer with
 * Connection: close and disconnects.
 */
#include "ServidorBarramentoFalso.h"

#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

QByteArray motivo(int status)
{
    // Gives reason phrases for the listed codes; any other code gets the word "Status".
    switch (status) {
    case 200:
        return "OK";
    case 204:
        return "No Content";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 307:
        return "Temporary Redirect";
    case 308:
        return "Permanent Redirect";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

} // namespace

QByteArray ServidorBarramentoFalso::Requisicao::cabecalho(const QByteArray &nome) const
{
    // The first header with the name wins; when a name is sent twice only its first value is
    // returned, and quantidade counts the repeats.
    for (const auto &[chave, valor] : cabecalhos)
        if (chave.compare(nome, Qt::CaseInsensitive) == 0)
            return valor;
    return {};
}

int ServidorBarramentoFalso::Requisicao::quantidade(const QByteArray &nome) const
{
    int vezes = 0;
    for (const auto &cabecalho : cabecalhos)
        if (cabecalho.first.compare(nome, Qt::CaseInsensitive) == 0)
            ++vezes;
    return vezes;
}

ServidorBarramentoFalso::ServidorBarramentoFalso(QObject *pai)
    : QObject(pai), m_servidor(std::make_unique<QTcpServer>())
{}

ServidorBarramentoFalso::~ServidorBarramentoFalso() = default;

void ServidorBarramentoFalso::usarTls(const QSslConfiguration &configuracao)
{
    // Must come before ouvir: ouvir connects and listens on whichever server m_servidor holds, and
    // this replaces it.
    auto servidor = std::make_unique<QSslServer>();
    servidor->setSslConfiguration(configuracao);
    m_servidor = std::move(servidor);
    m_tls = true;
}

bool ServidorBarramentoFalso::ouvir(const QHostAddress &endereco, quint16 porta)
{
    m_endereco = endereco;
    // With QSslServer, pendingConnectionAvailable fires only after the handshake, unlike
    // newConnection, so aceitar gets sockets ready for use.
    connect(m_servidor.get(), &QTcpServer::pendingConnectionAvailable, this, &ServidorBarramentoFalso::aceitar);
    return m_servidor->listen(endereco, porta);
}

quint16 ServidorBarramentoFalso::porta() const
{
    return m_servidor->serverPort();
}

QString ServidorBarramentoFalso::endereco() const
{
    return QStringLiteral("%1://%2:%3")
        .arg(m_tls ? QStringLiteral("https") : QStringLiteral("http"), m_endereco.toString())
        .arg(porta());
}

void ServidorBarramentoFalso::responder(const QByteArray &caminho, Resposta resposta)
{
    m_porCaminho.insert(caminho, std::move(resposta));
}

void ServidorBarramentoFalso::enfileirar(Resposta resposta)
{
    m_fila.push_back(std::move(resposta));
}

QByteArray ServidorBarramentoFalso::ListaJson(const QList<QByteArray> &itens)
{
    // Items are joined as given without any JSON check; items a and b give
    // {"listHelper":[],"items":[a,b]}.
    return "{\"listHelper\":[],\"items\":[" + itens.join(',') + "]}";
}

void ServidorBarramentoFalso::configurarDemonstracao()
{
    const QByteArray ressuprimento = ListaJson({
        R"({"cdCtr":700101,"CdFilial":12,"Crossdock":0,"destCdFilial":12,"destNome":"Loja Centro","destCidade":"Campinas","destBairro":"Centro","destUf":"SP"})",
        R"({"cdCtr":700102,"CdFilial":15,"Crossdock":1,"destCdFilial":15,"destNome":"Loja Norte","destCidade":"Campinas","destBairro":"Barão Geraldo","destUf":"SP"})",
        R"({"cdCtr":700103,"CdFilial":21,"Crossdock":0,"destCdFilial":21,"destNome":"Loja Sul","destCidade":"Valinhos","destBairro":"Centro","destUf":"SP"})",
    });
    const QByteArray naturezas = ListaJson({
        R"({"CdMovOp":510,"DsMovOp":"TRANSFERENCIA CROSS DOCKING"})",
        R"({"CdMovOp":520,"DsMovOp":"TRANSFERENCIA ENTRE DEPOSITOS"})",
    });
    Resposta consulta;
    consulta.corpo = "{\"ressuprimento\":" + ressuprimento + ",\"NaturezaMovimentacao\":" + naturezas + "}";
    responder("/soa/esb/kestra/crossDock/listaRessuprimento", consulta);

    Resposta confirmacao;
    confirmacao.tipoConteudo = "text/plain; charset=UTF-8";
    confirmacao.corpo = QStringLiteral("Transferência registrada: 2 ressuprimentos.").toUtf8();
    responder("/soa/esb/kestra/crossDock", confirmacao);
}

void ServidorBarramentoFalso::aceitar()
{
    while (QTcpSocket *socket = m_servidor->nextPendingConnection()) {
        // Parenting to this object frees sockets still open when the server is destroyed.
        socket->setParent(this);
        m_buffers.insert(socket, {});
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { ler(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_buffers.remove(socket);
            socket->deleteLater();
        });
        // Bytes that arrived before readyRead was connected would otherwise wait for a signal that
        // may not come again.
        if (socket->bytesAvailable() > 0)
            ler(socket);
    }
}

void ServidorBarramentoFalso::ler(QTcpSocket *socket)
{
    // aceitar inserted a buffer for each socket, so operator[] finds it here.
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    // Without the blank line that ends the headers, the partial data stays in the buffer for the
    // next readyRead.
    const qsizetype fimCabecalho = buffer.indexOf("\r\n\r\n");
    if (fimCabecalho < 0)
        return;

    Requisicao requisicao;
    // Splits on LF alone; trimmed then drops the CR of each CRLF line.
    const QList<QByteArray> linhas = buffer.left(fimCabecalho).split('\n');
    requisicao.linhaInicial = linhas.value(0).trimmed();
    const QList<QByteArray> partes = requisicao.linhaInicial.split(' ');
    requisicao.metodo = partes.value(0);
    requisicao.caminho = partes.value(1);
    for (qsizetype i = 1; i < linhas.size(); ++i) {
        const QByteArray linha = linhas.at(i).trimmed();
        const qsizetype doisPontos = linha.indexOf(':');
        // Lines with no colon, or one at position 0, are skipped.
        if (doisPontos > 0)
            requisicao.cabecalhos.append({linha.left(doisPontos).trimmed(), linha.mid(doisPontos + 1).trimmed()});
    }
    // An absent or unparsable Content-Length reads as 0, so such a request has no body.
    const qsizetype tamanho = requisicao.cabecalho("Content-Length").toLongLong();
    const qsizetype inicioCorpo = fimCabecalho + 4;
    // Waits for the rest of the body. Headers ending at offset 100 with Content-Length 20 need 124
    // bytes in the buffer.
    if (buffer.size() - inicioCorpo < tamanho)
        return;

    requisicao.corpo = buffer.mid(inicioCorpo, tamanho);
    requisicao.bruta = buffer.left(inicioCorpo + tamanho);
    // Only the consumed request leaves the buffer; any extra bytes stay.
    buffer.remove(0, inicioCorpo + tamanho);
    // The request is recorded before it is answered, so requisicoes also holds requests set to get
    // no answer.
    m_requisicoes.append(requisicao);
    atender(socket, requisicao);
}

void ServidorBarramentoFalso::atender(QTcpSocket *socket, const Requisicao &requisicao)
{
    Resposta resposta;
    // A queued answer serves the next request whatever its path and is used up; per-path answers
    // stay for every request to their path.
    if (!m_fila.empty()) {
        resposta = m_fila.front();
        m_fila.pop_front();
    } else if (m_porCaminho.contains(requisicao.caminho)) {
        resposta = m_porCaminho.value(requisicao.caminho);
    } else {
        resposta.status = 404;
        resposta.tipoConteudo = "text/plain; charset=UTF-8";
        resposta.corpo = "Caminho desconhecido: " + requisicao.caminho;
    }
    // semResposta leaves the socket open and silent, so the client sees neither an answer nor a
    // close.
    if (resposta.semResposta)
        return;

    QByteArray texto = "HTTP/1.1 " + QByteArray::number(resposta.status) + ' ' + motivo(resposta.status) + "\r\n";
    if (!resposta.tipoConteudo.isEmpty())
        texto += "Content-Type: " + resposta.tipoConteudo + "\r\n";
    for (const auto &[nome, valor] : resposta.cabecalhos)
        texto += nome + ": " + valor + "\r\n";
    // Content-Length is always computed from the body, so scripted headers need not carry it.
    texto += "Content-Length: " + QByteArray::number(resposta.corpo.size()) + "\r\n";
    texto += "Connection: close\r\n\r\n";
    texto += resposta.corpo;
    socket->write(texto);
    // Closing after each answer gives one request per connection; the disconnected handler then
    // removes the buffer and deletes the socket.
    socket->disconnectFromHost();
}
