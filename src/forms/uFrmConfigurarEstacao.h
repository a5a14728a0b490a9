#pragma once

#include "uFrmPadrao.h"

#include <QButtonGroup>
#include <QLineEdit>

// "Configurar Estação": the label printer's model and port of this
// workstation, kept in KestraWMS.ini and applied at once to the running program.
class TfrmConfigurarEstacao : public TfrmPadrao
{
    Q_OBJECT

public:
    explicit TfrmConfigurarEstacao(const TContextoLogin &contexto, QWidget *parent = nullptr);

    void CarregarConfiguracao();

    QButtonGroup *rdgImpressora;
    QLineEdit *edtPorta;

    void Cancelar() override;

protected:
    void DesabilitarEdicao() override;
    void LimparCampos() override;
    void SalvarRegistro() override;
};
