#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class QNetworkAccessManager;

// Talks to the enterprise service bus: one POST of a JSON text, waited for on
// the calling thread in a local event loop (the caller's window stays disabled
// meanwhile, while the loop keeps painting; the client must outlive the call). Only a 2xx answer counts as success;
// anything else raises "Erro de Comunicação com o Servidor(<server>)" + CR + what the server answered, or a Portuguese
// description of the failure when nothing came back.
class TClienteBarramento
{
public:
    // The bus has no deadline of its own; a request that has moved no data for
    // this long is given up, so a dead server cannot freeze the workstation.
    static constexpr int TempoLimitePadraoMs = 60'000;

    explicit TClienteBarramento(QString servidor, int tempoLimiteMs = TempoLimitePadraoMs);
    ~TClienteBarramento();
    TClienteBarramento(const TClienteBarramento &) = delete;
    TClienteBarramento &operator=(const TClienteBarramento &) = delete;

    const QString &servidor() const { return m_servidor; }
    int tempoLimiteMs() const { return m_tempoLimiteMs; }

    // Posts the body to server + path and returns the response text. Neither
    // the body nor anything in it is ever logged: it carries the password.
    QString Enviar(const QString &caminho, const QByteArray &corpo);

    // "Erro de Comunicação com o Servidor(<server>)" + CR + detail.
    QString MensagemErroComunicacao(const QString &detalhe) const;

private:
    QString m_servidor;
    int m_tempoLimiteMs;
    std::unique_ptr<QNetworkAccessManager> m_rede;
};
