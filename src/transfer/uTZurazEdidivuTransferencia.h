#pragma once

#include "uClienteBarramento.h"
#include "uErro.h"
#include "uPacoteDados.h"
#include "uZurazEdidivuMensagens.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class TIniFile;

// The bus answered, but not in the form the messages declare (not an object,
// a list sent as a bare array, a value of the wrong type). The window lets the
// reader's own text through instead of reporting it as a window message.
class ErroLeituraResposta : public Erro
{
public:
    using Erro::Erro;
};

// What the transfer window shows and does: consult a manifest on the service
// bus, list its replenishments, and confirm the ones still to transfer as
// cross-docking transfers into this depot. It keeps the window's state, so
// that after an action — also one that failed halfway — the window shows
// exactly the state the action left.
//
// The user code and password come from the transfer login the window was
// opened with; they are only passed on to the bus, never checked here.
class TZurazEdidivuTransferencia
{
public:
    struct TConfiguracao
    {
        QString servidor; // ServerZurazedidivu: scheme, host and port
        int CodCd = 0;    // this depot, sent as cdNovoDeposito
    };

    // The [ESTACAO] keys of KestraWMS.ini.
    static TConfiguracao LerConfiguracao(const TIniFile &ini);
    static TConfiguracao LerConfiguracao(); // the program's KestraWMS.ini

    // The user code as the transfer login reads it: 0 when not a number.
    static int UsuarioDoTexto(const QString &texto);
    // The nature code of a nature item ("<code> <description>"): the text up
    // to its first blank; none when that is not a number.
    static std::optional<qint64> CodigoNatureza(const QString &itemNatureza);
    // "Minuta" + the manifest code + ".Txt", the code reduced to letters,
    // digits, "-" and "_" (anything else becomes "_"), so that a typed code
    // cannot name a file elsewhere.
    static QString NomeArquivoResposta(const QString &codigoMinuta);

    TZurazEdidivuTransferencia(TConfiguracao configuracao, int pUsuario, QString pSenha,
                               int tempoLimiteMs = TClienteBarramento::TempoLimitePadraoMs);
    ~TZurazEdidivuTransferencia();
    TZurazEdidivuTransferencia(const TZurazEdidivuTransferencia &) = delete;
    TZurazEdidivuTransferencia &operator=(const TZurazEdidivuTransferencia &) = delete;

    const QString &servidor() const { return m_configuracao.servidor; }
    int CodCd() const { return m_configuracao.CodCd; }
    int pUsuario() const { return m_pUsuario; }

    // Consults the manifest. Raises with the text the window reports:
    // communication failure, unreadable response (ErroLeituraResposta), or
    // "Não há ressumprimento nesta minuta!!!". The list is emptied, its
    // counters zeroed and confirmation barred as soon as the consultation
    // starts, so a failure never leaves a stale list to confirm nor counts
    // that describe a list no longer shown. After a successful answer the response text goes to the
    // response file in pastaArquivoResposta (the current directory when
    // empty); failing to write it is only logged.
    void Consultar(const QString &codigoMinuta, const QString &pastaArquivoResposta = {});

    // Confirms the rows not yet processed under the nature item chosen in the
    // window (its text, empty when none is chosen); returns the bus's answer.
    // "Informe a Natureza da Movimentação!" when none is chosen.
    QString Confirmar(const QString &naturezaSelecionada);
    // The same over rows in an order of the window's own (a sorted grid).
    QString Confirmar(const QString &naturezaSelecionada, const QList<TLinhaRessuprimento> &linhas);

    // State of the last consultation, as the window shows it.
    const QList<TLinhaRessuprimento> &linhas() const { return m_linhas; }
    const QStringList &RetornoWeb() const { return m_retornoWeb; }
    const QStringList &naturezas() const { return m_naturezas; } // "<CdMovOp> <DsMovOp>"
    int Qtde() const { return m_qtde; }
    int Processados() const { return m_processados; }
    int Disponivel() const { return m_disponivel; }
    // The nature choice and "Confirmar ZurazEdidivu" are enabled exactly when true.
    bool podeConfirmar() const { return m_podeConfirmar; }

    // The rows as the window's in-memory dataset: "Ressuprimento", "Filial",
    // "ZurazEdidivu" and "Sel." (never filled).
    TPacoteDados CdsRetorno() const;

    static QList<TCampo> CamposRetorno();

private:
    void gravarArquivoResposta(const QString &codigoMinuta, const QString &pasta, const QString &resposta) const;

    TConfiguracao m_configuracao;
    int m_pUsuario;
    QString m_pSenha;
    std::unique_ptr<TClienteBarramento> m_cliente;

    QList<TLinhaRessuprimento> m_linhas;
    QStringList m_retornoWeb;
    QStringList m_naturezas;
    int m_qtde = 0;
    int m_processados = 0;
    int m_disponivel = 0;
    bool m_podeConfirmar = false;
};
