#pragma once

#include <QObject>

class QWidget;

// Keeps anything but digits out of a field: every key that would type
// another character (letters, signs, blanks) and the paste shortcut are
// swallowed without a word; Backspace, Delete, the arrows, Enter, Esc and
// Tab work as usual.
class TFiltroSomenteDigitos final : public QObject
{
public:
    explicit TFiltroSomenteDigitos(QObject *pai = nullptr) : QObject(pai) {}
    bool eventFilter(QObject *objeto, QEvent *evento) override;
};

// Installs the digits-only filter on the field (the filter belongs to it).
void AceitarSomenteDigitos(QWidget *campo);
