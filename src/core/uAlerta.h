#pragma once

#include <QString>
#include <functional>
#include <memory>

// The alert sound that calls the operator's attention before a serious
// confirmation. The program plays "alerta.wav" from its folder; tests
// install one that only counts.
class TAlerta
{
public:
    virtual ~TAlerta() = default;
    virtual void Tocar() = 0;

    // The alert of the process (the system one until another is installed).
    static TAlerta &Atual();
    // Installs a new alert and returns the previous one.
    static std::unique_ptr<TAlerta> Instalar(std::unique_ptr<TAlerta> alerta);
};

// Plays "alerta.wav" from the program folder without waiting for it to end;
// without the file, or without a way to play it, sounds the system beep.
class TAlertaSistema final : public TAlerta
{
public:
    static inline const QString NomeArquivo = QStringLiteral("alerta.wav");
    void Tocar() override;

    // The system beep comes from the windowing layer, which this library
    // does not reach: the program hands it over at start
    // (DefinirBipe([] { QApplication::beep(); })). Until then Windows gets
    // its error beep and other systems the terminal bell.
    static void DefinirBipe(std::function<void()> bipe);
};

void TocarAlerta();
