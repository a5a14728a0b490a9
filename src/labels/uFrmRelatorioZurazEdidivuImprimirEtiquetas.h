#pragma once

#include "uFrmPadrao.h"
#include "uPacoteDados.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <functional>
#include <memory>

class QHBoxLayout;
class TEstacao;
class TEtiquetaCaixaFracionada;
class TModeloPacote;
class TSaida;
class TSaidaVolume;
class TfrmVisualizarEtiquetas;

// "Cross Docking - Imprimir Etiqueta": prints again the labels (or the
// identification pages) of the live volumes of the orders this workstation
// separated last. The operator ticks orders and prints; "Visualizar" shows
// the labels of the ticked orders as the printer will draw them.
class TfrmRelatorioZurazEdidivuImprimirEtiquetas : public TfrmPadrao
{
    Q_OBJECT

public:
    explicit TfrmRelatorioZurazEdidivuImprimirEtiquetas(const TContextoLogin &contexto, QWidget *parent = nullptr);
    ~TfrmRelatorioZurazEdidivuImprimirEtiquetas() override;

    // Identifies this computer's workstation and lists its last round; the
    // opener calls it before showing the window and frees the window when it
    // fails (the message of the failure comes through MostrarMensagem).
    void ValidarEstacao();

    void Imprimir() override;
    // The labels of the ticked orders' live volumes in a preview; the
    // identification pages in the report preview when the workstation prints
    // pages instead of labels.
    void Visualizar();
    // The label preview of the ticked orders, not yet shown.
    std::unique_ptr<TfrmVisualizarEtiquetas> CriarVisualizacao();

    // Sends each identification page to a PDF file of its own instead of the
    // printer: this file name with "-" and the volume code before the
    // extension ("identificacao.pdf": "identificacao-12.pdf").
    void DefinirArquivoPdf(const QString &arquivo) { vgArquivoPdf = arquivo; }

    QLineEdit *edtNumero;
    QGroupBox *grpSaidas;
    QTableView *dbgSaidas;
    QCheckBox *chkTodos;
    QPushButton *btnVisualizar;
    TModeloPacote *cdsSaidas;

protected:
    void DesabilitarEdicao() override;

private:
    using TAcaoVolume = std::function<void(TSaida &, TSaidaVolume &)>;

    // Keeps only the ticked orders for the life of the scope.
    class TSelecionadas;

    // The workstation number over the orders' group: its list, its grid and
    // the line with "Todos" and "Visualizar".
    QHBoxLayout *criarLinhaNumero();
    QGroupBox *criarGrupoSaidas();
    void criarListaSaidas();
    QTableView *criarGradeSaidas();
    QHBoxLayout *criarRodapeSaidas();
    void MarcarTodos(bool marcar);
    // Every live volume of the ticked orders: orders by client and order code,
    // volumes by volume code; cancelled volumes are skipped.
    void PercorrerVolumes(const TAcaoVolume &acao);
    static TEtiquetaCaixaFracionada MontarEtiqueta(TSaida &saida, TSaidaVolume &volume);
    // The volume's identification page, printed as a job of its own.
    void ImprimirIdentificacao(TSaida &saida, TSaidaVolume &volume);
    static QVariantList RegistroDoVolume(TSaida &saida, TSaidaVolume &volume);

    std::unique_ptr<TEstacao> vgEstacao;
    QString vgArquivoPdf;
};
