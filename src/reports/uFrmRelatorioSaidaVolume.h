#pragma once

#include "uFrmPadrao.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <memory>

class TModeloPacote;
class TSaidaVolume;

// "Relatório de Saida - Volume": one outbound volume with its order and
// client, status and box type, the lots it holds and who separated them, its
// history, its returnable box and seals; and the cancellation of the volume.
// The order report opens the same single instance on a double-clicked volume.
class TfrmRelatorioSaidaVolume : public TfrmPadrao
{
    Q_OBJECT

public:
    explicit TfrmRelatorioSaidaVolume(const TContextoLogin &contexto, QWidget *parent = nullptr);
    ~TfrmRelatorioSaidaVolume() override;

    // Loads a volume by its code or its label code (order "." number); an
    // empty text does nothing.
    void CarregarVolume(const QString &texto);
    // The "Cancelar Volume" button: rights, confirmation, warning, cancellation.
    void CancelarVolume();

    // The loaded volume; null while the window is empty.
    TSaidaVolume *Volume() const { return vgVolume.get(); }

    QLineEdit *edtCodigoVolume;
    QLineEdit *edtCodigoSaida;
    QLineEdit *edtDataSaida;
    QLineEdit *edtDocumento;
    QLineEdit *edtNumeroVolume;
    QLineEdit *edtStatus;
    QLineEdit *edtTipoCaixa;
    QLineEdit *edtCodigoCliente;
    QLineEdit *edtCliente;
    QPushButton *btnCancelarVolume;
    QTabWidget *pgcVolume;
    QWidget *tbsItens;
    QWidget *tbsHistorico;
    QWidget *tbsExpedicao;
    QTableView *dbgItens;
    QTableView *dbgHistorico;
    QTableView *dbgLacres;
    QLineEdit *edtCodigoCaixa;
    QLabel *lblItens;
    QLabel *lblSolicitado;
    QLabel *lblAtendido;
    QLabel *lblEficiencia;
    QLabel *lblPesoItens;
    QLabel *lblPesoVolume;
    TModeloPacote *cdsItens;
    TModeloPacote *cdsLacres;
    TModeloPacote *cdsHistorico;

protected:
    void LimparCampos() override;

private:
    void criarTela();
    // The volume's fields and its "Cancelar Volume" button.
    QWidget *criarCabecalho();
    // The pages of pgcVolume, in order.
    void criarAbaItens();
    void criarAbaHistorico();
    void criarAbaExpedicao();
    void configurarListas();
    // Everything but the typed code: what typing a new code clears.
    void limparDados();
    // Header, lists and totals from the held volume.
    void preencherTela();

    std::unique_ptr<TSaidaVolume> vgVolume;
    bool vgCarregando = false;
};
