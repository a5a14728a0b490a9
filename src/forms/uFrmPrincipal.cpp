#include "uFrmPrincipal.h"

#include "uAmbiente.h"

#include <QMdiArea>

TfrmPrincipal::TfrmPrincipal(QWidget *parent) : QMainWindow(parent)
{
    setWindowTitle(Ambiente::TituloJanelaPrincipal);
    setCentralWidget(new QMdiArea(this));
    resize(1024, 700);
}
