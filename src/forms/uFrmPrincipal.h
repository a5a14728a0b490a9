#pragma once

#include <QMainWindow>

// The main window of the program.
class TfrmPrincipal : public QMainWindow
{
    Q_OBJECT

public:
    explicit TfrmPrincipal(QWidget *parent = nullptr);
};
