#pragma once

#include <QLabel>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

// The wait window: "Processando..." with a label spelling AGUARDE letter by
// letter while a long operation runs; every other window is disabled meanwhile.
class TfrmAguarde : public QWidget
{
    Q_OBJECT

public:
    TfrmAguarde();
    QString Texto() const { return lblAguarde->text(); }
    void Avancar(); // one tick of the 500 ms timer

private:
    QLabel *lblAguarde;
    QTimer vgRelogio;
    qint64 Cont = 1;
};

// Shows the wait window for the lifetime of the object (MostrarAguarde /
// FecharAguarde); a second one replaces the first in the one program-wide
// slot, and closing always re-enables the windows it disabled.
class TAguarde
{
public:
    TAguarde();
    ~TAguarde();
    TAguarde(const TAguarde &) = delete;
    TAguarde &operator=(const TAguarde &) = delete;
};

void MostrarAguarde();
void FecharAguarde();
TfrmAguarde *AguardeAtual();
