#pragma once

#include "BancoTeste.h"
#include "uPacoteDados.h"
#include "uPrompt.h"
#include "uTHistorico.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

// Scripted answers for windows under test. Every box shown is recorded; a
// question without a scripted answer fails the test.
class TPromptRoteirizado final : public TPrompt
{
public:
    enum class Tipo { Mensagem, Pergunta, Entrada, ArquivoSalvar, ArquivoAbrir };
    struct Interacao
    {
        Tipo tipo;
        QString texto;
        QString titulo;
        Icone icone = Icone::Nenhum;
        Padrao padrao = Padrao::Sim; // questions only
    };

    void Mensagem(const QString &texto, const QString &titulo, Icone icone) override;
    bool Perguntar(const QString &texto, const QString &titulo, Icone icone, Padrao padrao) override;
    std::optional<QString> Entrada(const QString &titulo, const QString &rotulo, const QString &valorInicial,
                                   bool senha) override;
    std::optional<QString> ArquivoParaSalvar(const QString &titulo, const QString &nomeSugerido,
                                             const QString &filtro) override;
    std::optional<QString> ArquivoParaAbrir(const QString &titulo, const QString &filtro) override;

    void responderPergunta(bool resposta) { m_perguntas.push_back(resposta); }
    void responderEntrada(std::optional<QString> resposta) { m_entradas.push_back(std::move(resposta)); }
    void responderArquivo(std::optional<QString> resposta) { m_arquivos.push_back(std::move(resposta)); }

    QList<Interacao> interacoes;
    QStringList mensagens() const;

private:
    std::deque<bool> m_perguntas;
    std::deque<std::optional<QString>> m_entradas;
    std::deque<std::optional<QString>> m_arquivos;
};

// Installs a scripted prompt for the lifetime of the object.
class TPromptDeTeste
{
public:
    TPromptDeTeste();
    ~TPromptDeTeste();
    TPromptRoteirizado &operator*() { return *m_prompt; }
    TPromptRoteirizado *operator->() { return m_prompt; }

private:
    TPromptRoteirizado *m_prompt;
    std::unique_ptr<TPrompt> m_anterior;
};

// The constant part of a history row as a window of the program fills it:
// who, in which function, from which workstation, with the program's module
// and version.
struct TOrigemHistorico
{
    int usuario = 1;
    int funcao = 0;
    QString estacao = QStringLiteral("DOCA-01");
};
THistorico historicoDeTeste(const TOrigemHistorico &origem);

// The codes in the packet's column, sorted, as text ("1001,1003").
QString codigosOrdenados(const TPacoteDados &dados, QStringView campo);

// The message of the Erro that the action raises; empty when it raises none.
QString mensagemDe(const std::function<void()> &acao);

// Status of a volume and of an order as the database holds them now (-1 when
// the row is missing).
int statusVolume(qint64 volume);
int statusSaida(qint64 saida);

// The first column of the statement's first row on the main session (-1 when
// there is no row).
qint64 numero(const QString &sql, const QVariantList &valores = {});

// "record: text" of the audit history rows, in the order they were written;
// limparHistorico() empties the table first.
QStringList historicosGravados();
void limparHistorico();

// Rows of the order waiting to go to the ERP.
int integracoes(qint64 saida);

// Makes every update of a table that matches the condition fail with "falha
// simulada", while it lives.
class FalhaSimulada
{
public:
    FalhaSimulada(TDataLink::Motor motor, const QString &tabela, const QString &condicao);
    ~FalhaSimulada();
    FalhaSimulada(const FalhaSimulada &) = delete;
    FalhaSimulada &operator=(const FalhaSimulada &) = delete;

private:
    TDataLink::Motor m_motor;
    QString m_tabela;
};
