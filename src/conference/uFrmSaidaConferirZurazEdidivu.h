#pragma once

#include "uFrmPadrao.h"

#include <QAction>
#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <deque>
#include <memory>

class QGridLayout;
class QGroupBox;
class QKeyEvent;
class QVBoxLayout;
class TEstacao;
class TModeloPacote;
class TProduto;
class TSaidaVolume;

// Colours of the round grid's percentage cell: the percentage rounded to the
// nearest whole number, halves to even, against the minimum efficiency.
QColor CorPercentualSeparacao(double percentual, int eficienciaMinima);

// How a cell of the product's order grid is painted.
struct TPinturaSeparacao
{
    QColor fundo; // invalid: the grid's own background
    QColor texto;
    bool negrito = false;
};
// selecionada: the current row while the grid has the focus; cor: the
// client's colour at the workstation (database form).
TPinturaSeparacao PinturaSeparacao(bool selecionada, const QString &campo, int cor);

// Quantity shown in units ("12 Un") or in whole packages ("2 Cx(12)").
QString TextoQuantidade(int quantidade, int embalagem);

// "Conferir Saída - Cross Docking": at a registered workstation the operator
// scans a product, sees every open volume of the workstation's clients that
// wants it (one row per order, in the client's colour), confers units into
// the chosen order's volume (Enter: everything it requests; F3: a number of
// packages), closes volumes (F8) and finishes the separation round (F10, or
// on its own when every order is complete).
//
// A scanner types like a keyboard: a scan is text ended by Enter. Keys that
// arrive while a look-up runs are kept and replayed into the product code
// once it ends, so a second scan is never lost and never reaches the order
// grid; only an Enter pressed on an order row confers.
class TfrmSaidaConferirZurazEdidivu : public TfrmPadrao
{
    Q_OBJECT

public:
    explicit TfrmSaidaConferirZurazEdidivu(const TContextoLogin &contexto, QWidget *parent = nullptr);
    ~TfrmSaidaConferirZurazEdidivu() override;

    // Identifies this computer's workstation (by computer name, else IP
    // address) and reads the minimum efficiency; the opener calls it before
    // showing the window and gives up opening when it fails.
    void ValidarEstacao();

    // The computer's IP address as the workstation check uses it; empty
    // means the first active interface's.
    void DefinirEnderecoIP(const QString &endereco) { vgEnderecoIP = endereco; }
    int EficienciaMinima() const { return vgEficienciaMinima; }

    QLineEdit *edtCodigoProduto;
    QLineEdit *edtProduto;
    QTableView *dbgSeparacao;
    QTableView *dbgSaidas;
    QLabel *lblNumero;
    QLabel *lblNome;
    QLabel *lblUsuario;
    QLabel *lblEndereco;
    TModeloPacote *cdsSeparacao;
    TModeloPacote *cdsSaidas;

    QAction *actConsultarAtendimento;
    QAction *actInformarQuantidade;
    QAction *actFecharVolume;
    QAction *actFinalizarSeparacao;

protected:
    bool TeclaAntesDosControles(QKeyEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void PesquisarProduto();
    void AtualizarSeparacao();
    void AtualizarSaidas();
    void ConferirQuantidade(qint64 pQuantidade);
    void InformarQuantidade();
    void ConsultarAtendimento();
    void FecharVolume();
    void ValidarItensVolume();
    void SolicitarCaixa();
    void FinalizarSeparacao();
    void EncerrarSeparacao();
    void AbrirRelatorioSaida();

    void MontarTela();
    // The parts of the window, top to bottom: the product read, the picking
    // grid, the orders and, beside them, the workstation and the keys.
    QGridLayout *MontarProduto();
    QGroupBox *MontarGrupoSeparacao();
    QGroupBox *MontarGrupoSaidas();
    QVBoxLayout *MontarLateral();
    void ConfigurarSeparacao();
    void ConfigurarSaidas();
    void LimparProduto();
    void LimparCodigoProduto();
    bool ConferirSaidaCompleta() const;
    int LinhaAtual(const QTableView *grade) const;
    void IrParaLinha(QTableView *grade, int linha);
    void MostrarColunasOcultas();
    // Keys that came in while a look-up ran, kept for the product code.
    void GuardarTeclasPendentes();
    void ReproduzirTeclasPendentes();

    int vgEficienciaMinima = 0;
    std::unique_ptr<TEstacao> vgEstacao;
    std::unique_ptr<TProduto> vgProduto;
    std::unique_ptr<TSaidaVolume> vgVolume;

    QString vgEnderecoIP;
    bool vgGuardandoTeclas = false;
    bool vgReproduzindoTeclas = false;
    std::deque<std::unique_ptr<QKeyEvent>> vgTeclasPendentes;
};
