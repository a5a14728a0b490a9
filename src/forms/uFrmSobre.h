#pragma once

#include <QDialog>

// "Sobre": the module and the version of the program.
class TfrmSobre : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmSobre(QWidget *parent = nullptr);
};
