#pragma once

#include "uFrmPadrao.h"

#include <QTableView>

class QItemSelectionModel;
class TModeloPacote;

// "Fechar Volume": the operator picks the order whose open volume is to be
// closed. The grid shows the conference window's own round list; moving in
// it moves that list's current row, which is how the choice reaches the
// window. Enter chooses, Esc leaves without a choice.
class TfrmSaidaConferirZurazEdidivuFecharVolume : public TfrmPadrao
{
    Q_OBJECT

public:
    explicit TfrmSaidaConferirZurazEdidivuFecharVolume(const TContextoLogin &contexto, QWidget *parent = nullptr);

    // dtsSaidas: the round list and the selection that holds its current row.
    void DefinirSaidas(TModeloPacote *cdsSaidas, QItemSelectionModel *atual);

    QTableView *dbgSaidas;

protected:
    bool TeclaAntesDosControles(QKeyEvent *evento) override;

private:
    QItemSelectionModel *vgAtual = nullptr;
};
