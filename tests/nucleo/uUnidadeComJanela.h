// A core unit as it must not be: read by the test nucleo_sem_janelas_recusa,
// never compiled. The last include is a core one and must pass.
#pragma once

// The includes stay in the order the test expects:
// clang-format off

#include <QDialog>
#include <QtWidgets/QWidget>
#include <QPrinter>
#include "uFrmPadrao.h"
#include "uIdentidadeVisual.h"
#include <QPainter>
