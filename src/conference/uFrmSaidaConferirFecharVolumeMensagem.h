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
    // volume: the closed volume, which outlives the dialog.
    TfrmSaidaConferirFecharVolumeMensagem(const TContextoLogin &contexto, const TSaidaVolume &volume,
                                          QWidget *parent = nullptr);

    QLabel *lblTitulo;
    QLabel *lblCodigoSaida;
    QLabel *lblNumeroVolume;
    QPushButton *btnOk;

protected:
    void showEvent(QShowEvent *evento) override;

private:
    const TSaidaVolume &vgVolume;
};
