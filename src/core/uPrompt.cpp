/*
 * Holds the process-wide TPrompt in a function-local static that starts as TPromptAusente, which
 * throws for every request. Instalar swaps it and hands back the previous one, so a test can put
 * it back afterwards. MostrarErroAplicacao formats the text with TextoErroAplicacao and shows it
 * through whichever prompt is installed at that moment.
 */
#include "uPrompt.h"

#include "uAmbiente.h"
#include "uErro.h"

namespace {

// Without a user interface (the admin tool, a test that forgot its script),
// any question is a programming error rather than a silent default.
class TPromptAusente final : public TPrompt
{
public:
    void Mensagem(const QString &texto, const QString &, Icone) override { falhar(texto); }
    // falhar is [[noreturn]], so the overrides that return a value need no return statement.
    bool Perguntar(const QString &texto, const QString &, Icone, Padrao) override { falhar(texto); }
    std::optional<QString> Entrada(const QString &titulo, const QString &, const QString &, bool) override
    {
        falhar(titulo);
    }
    std::optional<QString> ArquivoParaSalvar(const QString &titulo, const QString &, const QString &) override
    {
        falhar(titulo);
    }
    std::optional<QString> ArquivoParaAbrir(const QString &titulo, const QString &) override { falhar(titulo); }

private:
    [[noreturn]] static void falhar(const QString &texto)
    {
        throw Erro(QStringLiteral("Nenhuma interface com o usuário para: ") + texto);
    }
};

// The local static is built on first use, so the absent prompt already exists before the first
// call to Atual or Instalar.
std::unique_ptr<TPrompt> &promptAtual()
{
    static std::unique_ptr<TPrompt> prompt = std::make_unique<TPromptAusente>();
    return prompt;
}

} // namespace

TPrompt &TPrompt::Atual()
{
    return *promptAtual();
}

std::unique_ptr<TPrompt> TPrompt::Instalar(std::unique_ptr<TPrompt> prompt)
{
    std::unique_ptr<TPrompt> anterior = std::move(promptAtual());
    // Installing a null pointer puts a fresh absent prompt in place, so Atual never dereferences
    // an empty pointer.
    promptAtual() = prompt ? std::move(prompt) : std::make_unique<TPromptAusente>();
    return anterior;
}

QString TextoErroAplicacao(const QString &mensagem)
{
    // Compares UTF-16 code units with '.'. "Falha" becomes "Falha.", while "Pronto!" and "Erro
    // (x)" stay as they are because '!' and ')' sort before '.'. An empty message stays empty.
    if (!mensagem.isEmpty() && mensagem.back() > QChar(u'.'))
        return mensagem + u'.';
    return mensagem;
}

void MostrarErroAplicacao(const QString &mensagem)
{
    TPrompt::Atual().Mensagem(TextoErroAplicacao(mensagem), Ambiente::TituloAplicacao, TPrompt::Icone::Erro);
}
