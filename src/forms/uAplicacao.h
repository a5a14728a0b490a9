#pragma once

#include <QApplication>

// The program's application object: an error that leaves an event handler is
// shown in the application's error box instead of ending the program.
class TAplicacao final : public QApplication
{
public:
    TAplicacao(int &argc, char **argv);

    bool notify(QObject *destino, QEvent *evento) override;

    // Portuguese texts for Qt's own dialogs and buttons.
    void CarregarTraducoes();
    // A clean Fusion style in the program's purple over a slate palette.
    void AplicarEstiloVisual();
    // What every run of the program's windows needs before the first one:
    // the program's icon, the style, the translations and the prompt that
    // shows real message boxes.
    void PrepararJanelas();
};
