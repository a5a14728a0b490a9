#pragma once

#include "uFrmPadrao.h"
#include "uTEtiquetaCaixaFracionada.h"
#include "uTImpressora.h"

#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QScrollArea>

// One label of the preview: what it is (order and volume) and its texts.
struct TEtiquetaVisualizada
{
    QString titulo;
    TCamposEtiquetaCaixaFracionada campos;
};

// "Visualizar Etiquetas": the labels about to be printed, drawn one below the
// other as the workstation's printer lays them out, barcodes included.
class TfrmVisualizarEtiquetas : public TfrmPadrao
{
    Q_OBJECT

public:
    TfrmVisualizarEtiquetas(const TContextoLogin &contexto, QList<TEtiquetaVisualizada> etiquetas,
                            TImpressoraModelo modelo, QWidget *parent = nullptr);

    int QuantidadeEtiquetas() const { return int(vgEtiquetas.size()); }

    QLabel *lblTotal;
    QScrollArea *scbEtiquetas;
    QPushButton *btnFechar;

private:
    QList<TEtiquetaVisualizada> vgEtiquetas;
};
