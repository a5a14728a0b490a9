#pragma once

#include "uFrmPadrao.h"

#include <QLineEdit>
#include <QPushButton>

// Collects the code and password that the transfer window sends to the
// service bus; nothing is validated here.
class TFrmLoginZurazEdidivu : public TfrmPadrao
{
    Q_OBJECT

public:
    explicit TFrmLoginZurazEdidivu(const TContextoLogin &contexto, QWidget *parent = nullptr);

    QLineEdit *EdtUsuario;
    QLineEdit *edtSenha;
    QPushButton *Button1;
};
