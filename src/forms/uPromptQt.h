#pragma once

#include "uPrompt.h"

// The prompt of the running program: Qt's message, input and file dialogs
// with Portuguese buttons.
class TPromptQt final : public TPrompt
{
public:
    void Mensagem(const QString &texto, const QString &titulo, Icone icone) override;
    bool Perguntar(const QString &texto, const QString &titulo, Icone icone, Padrao padrao) override;
    std::optional<QString> Entrada(const QString &titulo, const QString &rotulo, const QString &valorInicial,
                                   bool senha) override;
    std::optional<QString> ArquivoParaSalvar(const QString &titulo, const QString &nomeSugerido,
                                             const QString &filtro) override;
    std::optional<QString> ArquivoParaAbrir(const QString &titulo, const QString &filtro) override;
};
