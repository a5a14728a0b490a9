#pragma once

#include "uFrmPadraoPesquisar.h"

// "Pesquisar Produto": products by name or by picking address; the caller
// reads cdProduto of the chosen row after OK.
class TfrmProdutoPesquisar : public TfrmPadraoPesquisar
{
    Q_OBJECT

public:
    enum TipoPesquisa { PorNome = 0, PorEndereco = 1 };

    explicit TfrmProdutoPesquisar(QWidget *parent = nullptr);

protected:
    void Pesquisar() override;

private:
    // The picking-address mask of the last search (endMascaraPicking).
    QString vgMascara;
};
