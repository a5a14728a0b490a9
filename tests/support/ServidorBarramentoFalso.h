#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSslConfiguration>
#include <QString>

#include <deque>
#include <memory>

class QTcpServer;
class QTcpSocket;

// A stand-in for the service bus: a small HTTP/1.1 server on the loopback
// address that records every request byte for byte and answers what the test
// scripted. One request per connection; every answer closes it.
class ServidorBarramentoFalso : public QObject
{
    Q_OBJECT

public:
    using Cabecalhos = QList<QPair<QByteArray, QByteArray>>;

    struct Resposta
    {
        int status = 200;
        QByteArray corpo;
        Cabecalhos cabecalhos;                                       // besides Content-Length and Connection
        QByteArray tipoConteudo = "application/json; charset=UTF-8"; // none when empty
        bool semResposta = false;                                    // keeps the connection open and never answers
    };

    struct Requisicao
    {
        QByteArray bruta;        // everything received, as received
        QByteArray linhaInicial; // "POST /path HTTP/1.1"
        QByteArray metodo;
        QByteArray caminho;
        Cabecalhos cabecalhos; // in the order sent
        QByteArray corpo;

        // The value of the header (matched without regard to case); empty when absent.
        QByteArray cabecalho(const QByteArray &nome) const;
        int quantidade(const QByteArray &nome) const;
    };

    explicit ServidorBarramentoFalso(QObject *pai = nullptr);
    ~ServidorBarramentoFalso() override;

    // Serves https with this certificate and key instead of plain http.
    void usarTls(const QSslConfiguration &configuracao);
    // Port 0 picks a free one.
    bool ouvir(const QHostAddress &endereco = QHostAddress::LocalHost, quint16 porta = 0);
    quint16 porta() const;
    // "http://127.0.0.1:<port>" (https when serving TLS): the value of ServerZurazedidivu.
    QString endereco() const;

    // The answer for every request to the path, until replaced.
    void responder(const QByteArray &caminho, Resposta resposta);
    // An answer for the next request only, whatever its path; taken before the per-path ones.
    void enfileirar(Resposta resposta);

    // A manifest with three replenishments, one already cross-docked, and two
    // movement natures; confirmation answers with a short text. For trying the
    // transfer window by hand.
    void configurarDemonstracao();

    const QList<Requisicao> &requisicoes() const { return m_requisicoes; }

    // Answer bodies of the list form the bus uses: {"listHelper":[],"items":[...]}.
    static QByteArray ListaJson(const QList<QByteArray> &itens);

private:
    void aceitar();
    void ler(QTcpSocket *socket);
    void atender(QTcpSocket *socket, const Requisicao &requisicao);

    std::unique_ptr<QTcpServer> m_servidor;
    QHostAddress m_endereco;
    bool m_tls = false;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QHash<QByteArray, Resposta> m_porCaminho;
    std::deque<Resposta> m_fila;
    QList<Requisicao> m_requisicoes;
};
