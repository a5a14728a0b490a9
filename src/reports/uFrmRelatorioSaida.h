#pragma once

#include "uFrmPadrao.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <memory>
#include <optional>

class TModeloPacote;
class TSaida;

// "Relatório Saída": one outbound order with its requested products and how
// much of each was served, and its volumes; exports either list, deletes an
// order without volumes and cancels an order with all its open volumes.
//
// A double click on a volume asks for the volume report through
// abrirVolume: the opener keeps the single volume report window and loads
// the code into it (TfrmRelatorioSaidaVolume::CarregarVolume).
class TfrmRelatorioSaida : public TfrmPadrao
{
    Q_OBJECT

public:
    explicit TfrmRelatorioSaida(const TContextoLogin &contexto, QWidget *parent = nullptr);
    ~TfrmRelatorioSaida() override;

    // Loads the order whose code the text's digits make; a text without
    // digits does nothing.
    void CarregarSaida(const QString &texto);
    // The "Cancelar Saída" button: rights, two confirmations, cancellation.
    void CancelarSaida();
    // The double click on the volume grid.
    void AbrirVolumeSelecionado();

    // The loaded order; null while the window is empty.
    TSaida *Saida() const { return vgSaida.get(); }
    // The usable volume of the box type of the client's route; empty when
    // it cannot be known (no client, no route, no box type).
    std::optional<double> VolumeUtilCaixa() const { return vgVolumeUtilCaixa; }

    void Pesquisar() override;
    void Exportar() override;

    QLineEdit *edtCodigoSaida;
    QLineEdit *edtDataSaida;
    QLineEdit *edtDocumento;
    QLineEdit *edtCodigoCliente;
    QLineEdit *edtCliente;
    QLineEdit *edtTipo;
    QLineEdit *edtStatus;
    QLineEdit *edtCodigoRota;
    QLineEdit *edtCarga;
    QPushButton *btnCancelarSaida;
    QTabWidget *pgcSaida;
    QWidget *tbsItens;
    QWidget *tbsVolumes;
    QTableView *dbgItens;
    QTableView *dbgVolumes;
    QLabel *lblItens;
    QLabel *lblSolicitado;
    QLabel *lblAtendido;
    QLabel *lblEficiencia;
    QLabel *lblTotalVolumes;
    QLabel *lblTotalPeso;
    TModeloPacote *cdsItens;
    TModeloPacote *cdsVolumes;

signals:
    void abrirVolume(qint64 codigoVolume);

protected:
    void DesabilitarEdicao() override;
    void LimparCampos() override;
    void ExcluirRegistro() override;

private:
    void criarTela();
    // The order's fields and its "Cancelar Saída" button.
    QWidget *criarCabecalho();
    // The pages of pgcSaida, in order.
    void criarAbaItens();
    void criarAbaVolumes();
    void configurarListas();
    // Everything but the typed code: what typing a new code clears.
    void limparDados();
    // Header, lists and totals from the held order.
    void preencherTela();
    void preencherCliente();
    void definirAtalhosDoEstado();

    std::unique_ptr<TSaida> vgSaida;
    std::optional<double> vgVolumeUtilCaixa;
    bool vgCarregando = false;
};
