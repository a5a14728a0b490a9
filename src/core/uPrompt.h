#pragma once

#include <QString>
#include <memory>
#include <optional>

// How windows reach the user: message boxes, Yes/No questions, input boxes and
// file choice. The program installs the Qt one; tests install scripted answers.
class TPrompt
{
public:
    enum class Icone { Nenhum, Informacao, Aviso, Erro, Pergunta };
    // The button Enter presses in a question.
    enum class Padrao { Sim, Nao };

    virtual ~TPrompt() = default;

    virtual void Mensagem(const QString &texto, const QString &titulo, Icone icone) = 0;
    // A Yes/No box ("Sim"/"Não"); true for "Sim". Enter presses the default
    // button ("Sim" unless a question says otherwise); Esc answers "Não".
    virtual bool Perguntar(const QString &texto, const QString &titulo, Icone icone = Icone::Pergunta,
                           Padrao padrao = Padrao::Sim) = 0;
    // An input box; empty when the user cancels.
    virtual std::optional<QString> Entrada(const QString &titulo, const QString &rotulo,
                                           const QString &valorInicial = {}, bool senha = false) = 0;
    // File choice; empty when the user cancels.
    virtual std::optional<QString> ArquivoParaSalvar(const QString &titulo, const QString &nomeSugerido,
                                                     const QString &filtro) = 0;
    virtual std::optional<QString> ArquivoParaAbrir(const QString &titulo, const QString &filtro) = 0;

    // The prompt of the process.
    static TPrompt &Atual();
    // Installs a new prompt and returns the previous one.
    static std::unique_ptr<TPrompt> Instalar(std::unique_ptr<TPrompt> prompt);
};

// The application's error box: the message, the application title as
// caption, an error icon and OK; a "." is appended when the message's last
// character comes after "." in character order (a letter or a digit).
void MostrarErroAplicacao(const QString &mensagem);
QString TextoErroAplicacao(const QString &mensagem);
