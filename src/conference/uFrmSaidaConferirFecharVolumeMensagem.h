#pragma once

#include "uFrmPadrao.h"

#include <QLabel>
#include <QPushButton>

class TSaidaVolume;

// "Fechar Volume": confirms that the volume was closed, with its order and
// number.
class TfrmSaidaConferirFecharVolumeMensagem : public TfrmPadrao
{
    Q_OBJECT

public:
    explicit TfrmSaidaConferirFecharVolumeMensagem(const TContextoLogin &contexto, QWidget *parent = nullptr);

    // The closed volume (not owned); set before showing.
    TSaidaVolume *vgVolume = nullptr;

    QLabel *lblTitulo;
    QLabel *lblCodigoSaida;
    QLabel *lblNumeroVolume;
    QPushButton *btnOk;

protected:
    void showEvent(QShowEvent *evento) override;
};
