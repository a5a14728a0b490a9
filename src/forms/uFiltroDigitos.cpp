/*
 * Filters a field's key presses, swallowing paste and any printable character that DigitoAceito
 * refuses. AceitarSomenteDigitos parents the filter to the field, so the filter is deleted
 * together with it.
 */
#include "uFiltroDigitos.h"

#include "uFuncoes.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>

bool TFiltroSomenteDigitos::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::KeyPress) {
        const auto *tecla = static_cast<QKeyEvent *>(evento);
        if (tecla->matches(QKeySequence::Paste))
            return true;
        for (const QChar c : tecla->text()) {
            if (c.isPrint() && !DigitoAceito(c))
                return true;
        }
    }
    return QObject::eventFilter(objeto, evento);
}

void AceitarSomenteDigitos(QWidget *campo)
{
    campo->installEventFilter(new TFiltroSomenteDigitos(campo));
}
