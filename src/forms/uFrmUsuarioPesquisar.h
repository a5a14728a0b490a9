#pragma once

#include "uFrmPadraoPesquisar.h"

// "Pesquisar Usuário": users whose name contains the text.
class TfrmUsuarioPesquisar : public TfrmPadraoPesquisar
{
    Q_OBJECT

public:
    explicit TfrmUsuarioPesquisar(QWidget *parent = nullptr);

protected:
    void Pesquisar() override;
};
