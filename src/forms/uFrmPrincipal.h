#pragma once

#include "uFrmPadraoPrincipal.h"

#include <QPointer>

// The main window of this program: module 9 and its menus Conferir and
// Relatórios. Each menu keeps at most one instance of its window.
class TfrmPrincipal : public TfrmPadraoPrincipal
{
    Q_OBJECT

public:
    explicit TfrmPrincipal(QWidget *parent = nullptr);

    // Menu handlers (public for tests).
    void Estao1Click();
    void Saida1Click();
    void MnConfTransferenciaClick();
    void ImprimirEtiquetas1Click();
    void Saida2Click();
    void Volume1Click();

    QAction *AcaoMenu(const QString &nome) const;

    // A volume double-clicked in the order report opens in the volume report.
    void AbrirVolumeDaSaida(qint64 codigoVolume);

private:
    QPointer<class TfrmConfigurarEstacao> vgFrmConfigurarEstacao;
    QPointer<class TFrmZurazEdidivuTransferencia> vgFrmTransferencia;
    QPointer<class TfrmRelatorioSaida> vgFrmRelatorioSaida;
    QPointer<class TfrmRelatorioZurazEdidivuImprimirEtiquetas> vgFrmImprimirEtiquetas;
    QPointer<class TfrmRelatorioSaidaVolume> vgFrmRelatorioSaidaVolume;
};
