#pragma once

#include "uFrmPadrao.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <functional>
#include <memory>

class TModeloPacote;
struct TLinhaRessuprimento;
class TZurazEdidivuTransferencia;

// "ZurazEdidivu - Transferência": consults a transport manifest on the service
// bus, lists its replenishments and confirms the ones still to transfer as
// cross-docking transfers into this depot. It never touches the database.
//
// The requests are synchronous for the user: while one runs the window is
// disabled and refuses to close, and a second action is not started.
class TFrmZurazEdidivuTransferencia : public TfrmPadrao
{
    Q_OBJECT

public:
    // pUsuario and pSenha are what was typed in the transfer login; they are
    // only passed on to the bus.
    TFrmZurazEdidivuTransferencia(const TContextoLogin &contexto, int pUsuario, const QString &pSenha,
                                  QWidget *parent = nullptr);
    ~TFrmZurazEdidivuTransferencia() override;

    // The transfer login modally, then the window with the code (0 when not a
    // number) and password typed there; nothing when the login is cancelled.
    // The caller owns and shows the window.
    static std::unique_ptr<TFrmZurazEdidivuTransferencia> CriarAposLogin(const TContextoLogin &contexto,
                                                                         QWidget *paiDoLogin = nullptr);

    // What the buttons run. They raise with the text to show; a call made
    // while a request is running does nothing.
    void Consultar();
    void ConfirmarZurazEdidivu();

    bool EmRequisicao() const { return vgEmRequisicao; }
    int pUsuario() const;
    int CodCd() const;
    const QStringList &RetornoWeb() const;
    TModeloPacote &CdsRetorno() const { return *vgCdsRetorno; }

    QLineEdit *edtservidor;
    QLineEdit *EdtCdMinuta;
    QPushButton *BtnConsultar;
    QComboBox *CbNaturezaOper;
    QLineEdit *EdtQtde;
    QLineEdit *EdtProc;
    QLineEdit *EdtDisponivel;
    QPushButton *BtnConfirmar;
    QTableView *DBGrid1;

protected:
    void closeEvent(QCloseEvent *evento) override;
    void done(int resultado) override;

private:
    void montarTela();
    void executarRequisicao(const std::function<void()> &requisicao);
    void executarBotao(const std::function<void()> &acao);
    void mostrarConsulta();
    QList<TLinhaRessuprimento> linhasNaOrdemDaGrade() const;

    std::unique_ptr<TZurazEdidivuTransferencia> vgTransferencia;
    std::unique_ptr<TModeloPacote> vgCdsRetorno;
    bool vgEmRequisicao = false;
    bool vgConsultou = false;
};
