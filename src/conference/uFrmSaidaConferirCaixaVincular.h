#pragma once

#include "uFrmPadrao.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

class TCaixa;
class TSaidaVolume;

// "Vincular Caixa de Separação": the operator scans the returnable box that
// will carry the volume. A link is committed as soon as OK succeeds; an
// empty code closes without a box only with the right to function 59.
class TfrmSaidaConferirCaixaVincular : public TfrmPadrao
{
    Q_OBJECT

public:
    // volume: the conference window's volume, which outlives the dialog.
    TfrmSaidaConferirCaixaVincular(const TContextoLogin &contexto, TSaidaVolume &volume, QWidget *parent = nullptr);
    ~TfrmSaidaConferirCaixaVincular() override;

    QLabel *lblCodigoSaida;
    QLabel *lblNumeroVolume;
    QLineEdit *edtCodigoCaixa;
    QPushButton *btnOK;
    QPushButton *btnCancelar;

    // OK: links the box typed (or, with no code, checks function 59) and
    // closes; a refusal leaves the dialog open with the code selected.
    void Confirmar();
    // Asks before giving up the volume's closing.
    void Cancelar() override;

protected:
    void showEvent(QShowEvent *evento) override;
    bool TeclaAntesDosControles(QKeyEvent *evento) override;

private:
    TSaidaVolume &vgVolume;
    // The box looked up last; the volume takes it over when the link succeeds.
    std::unique_ptr<TCaixa> vgCaixa;
};
