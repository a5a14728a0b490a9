#pragma once

#include "uFrmPadrao.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <memory>

class TModeloPacote;
class TSaida;

// "Relatório Saída - Cross Docking": one cross-docking order with what has
// been conferred or served of each requested product.
class TfrmRelatorioSaidaZurazEdidivu : public TfrmPadrao
{
    Q_OBJECT

public:
    explicit TfrmRelatorioSaidaZurazEdidivu(const TContextoLogin &contexto, QWidget *parent = nullptr);
    ~TfrmRelatorioSaidaZurazEdidivu() override;

    // Loads the order of the code (blanks and anything but digits dropped;
    // nothing left: nothing happens).
    void CarregarSaida(const QString &pCodigo);
    TSaida *Saida() const { return vgSaida.get(); }

    QLineEdit *edtCodigoSaida;
    QLineEdit *edtDataSaida;
    QLineEdit *edtDocumento;
    QLineEdit *edtCodigoCliente;
    QLineEdit *edtCliente;
    QTableView *dbgItens;
    TModeloPacote *cdsItens;
    QLabel *lblItens;
    QLabel *lblSolicitado;
    QLabel *lblAtendido;
    QLabel *lblEficiencia;

protected:
    void LimparCampos() override;
    bool TeclaAntesDosControles(QKeyEvent *evento) override;

private:
    std::unique_ptr<TSaida> vgSaida;
    bool vgPreenchendo = false;
};
