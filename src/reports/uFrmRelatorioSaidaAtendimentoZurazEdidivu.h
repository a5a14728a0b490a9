#pragma once

#include "uFrmPadrao.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <memory>

class QGridLayout;
class QGroupBox;
class TModeloPacote;
class TProduto;

// "Consultar Atendimento": for one product, every open cross-docking order
// that requests it, with what was requested and served, and the totals.
class TfrmRelatorioSaidaAtendimentoZurazEdidivu : public TfrmPadrao
{
    Q_OBJECT

public:
    explicit TfrmRelatorioSaidaAtendimentoZurazEdidivu(const TContextoLogin &contexto, QWidget *parent = nullptr);
    ~TfrmRelatorioSaidaAtendimentoZurazEdidivu() override;

    // Loads the product of the code or barcode and lists its orders.
    void EscolherProduto(const QString &pCodigo);
    void Pesquisar() override;
    TProduto *Produto() const { return vgProduto.get(); }

    QLineEdit *edtCodigo;
    QLineEdit *edtProduto;
    QPushButton *btnPesquisar;
    QTableView *dbgSaidas;
    TModeloPacote *cdsSaidas;
    QLabel *lblTotalSaidas;
    QLabel *lblTotalSolicitado;
    QLabel *lblTotalAtendido;

protected:
    bool TeclaAntesDosControles(QKeyEvent *evento) override;

private:
    // The product's code and name over the group of its orders and totals.
    QGridLayout *criarCampos();
    QGroupBox *criarGrupoSaidas();
    void LimparProduto();
    void PesquisarProduto();

    std::unique_ptr<TProduto> vgProduto;
    bool vgPreenchendo = false;
};
