// A core unit as it must not be: read by the test nucleo_sem_janelas_recusa,
// never compiled. The last include is a core one and must pass.
#pragma once

#include "uFrmPadrao.h"
#include "uIdentidadeVisual.h"
#include <QDialog>
#include <QPainter>
#include <QPrinter>
#include <QtWidgets/QWidget>
