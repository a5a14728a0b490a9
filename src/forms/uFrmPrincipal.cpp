/*
 * Builds this program's main window on the shared frame, setting its module code and adding its
 * own menus. Each menu handler opens its window through AbrirFilha, or with a check of its own, so
 * that one QPointer per window keeps at most one of it open. The conference of an order runs as a
 * fresh modal dialog on each click. A volume chosen in the order report is passed on to the volume
 * report, which is opened or brought forward first.
 */
#include "uFrmPrincipal.h"

#include "uAmbiente.h"
#include "uErro.h"
#include "uFrmConfigurarEstacao.h"
#include "uFrmRelatorioSaida.h"
#include "uFrmRelatorioSaidaVolume.h"
#include "uFrmRelatorioZurazEdidivuImprimirEtiquetas.h"
#include "uFrmSaidaConferirZurazEdidivu.h"
#include "uFrmZurazEdidivuTransferencia.h"
#include "uLoggerSingleton.h"
#include "uPrompt.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

TfrmPrincipal::TfrmPrincipal(QWidget *parent) : TfrmPadraoPrincipal(parent)
{
    // Set after the base constructor, which runs with 0; the code is first read at login, which
    // comes after construction.
    vgCodigoModulo = Ambiente::CodigoModulo;

    // Relies on the object name the base's criarMenus gives this menu; if that name changes,
    // findChild returns null.
    QMenu *configurar = menuBar()->findChild<QMenu *>(QStringLiteral("mnConfigurar"));
    QAction *estacao = configurar->addAction(QStringLiteral("&Estação"));
    // The object names let AcaoMenu find each menu action by name.
    estacao->setObjectName(QStringLiteral("Estao1"));
    connect(estacao, &QAction::triggered, this, &TfrmPrincipal::Estao1Click);

    QMenu *conferir = AdicionarMenu(QStringLiteral("&Conferir"));
    QAction *saida = conferir->addAction(QStringLiteral("&Saída"));
    saida->setObjectName(QStringLiteral("Saida1"));
    connect(saida, &QAction::triggered, this, &TfrmPrincipal::Saida1Click);
    QAction *transferencia = conferir->addAction(QStringLiteral("&Transferência"));
    transferencia->setObjectName(QStringLiteral("MnConfTransferencia"));
    connect(transferencia, &QAction::triggered, this, &TfrmPrincipal::MnConfTransferenciaClick);

    QMenu *relatorios = AdicionarMenu(QStringLiteral("&Relatórios"));
    QAction *etiquetas = relatorios->addAction(QStringLiteral("Imprimir &Etiquetas"));
    etiquetas->setObjectName(QStringLiteral("ImprimirEtiquetas1"));
    connect(etiquetas, &QAction::triggered, this, &TfrmPrincipal::ImprimirEtiquetas1Click);
    QMenu *saidas = relatorios->addMenu(QStringLiteral("&Saídas"));
    QAction *relatorioSaida = saidas->addAction(QStringLiteral("&Saída"));
    relatorioSaida->setObjectName(QStringLiteral("Saida2"));
    connect(relatorioSaida, &QAction::triggered, this, &TfrmPrincipal::Saida2Click);
    QAction *volume = saidas->addAction(QStringLiteral("&Volume"));
    volume->setObjectName(QStringLiteral("Volume1"));
    connect(volume, &QAction::triggered, this, &TfrmPrincipal::Volume1Click);
}

QAction *TfrmPrincipal::AcaoMenu(const QString &nome) const
{
    // Searches every child object by name and returns null when none matches.
    return findChild<QAction *>(nome);
}

void TfrmPrincipal::Estao1Click()
{
    try {
        // The station checks run each time, for an open window as well, and a window that fails
        // them is freed before the Erro arrives here.
        AbrirFilha(vgFrmConfigurarEstacao, [](TfrmConfigurarEstacao &janela) { janela.ValidarAcesso(); });
    } catch (const Erro &erro) {
        LogErrorRaise(erro.mensagem());
    }
}
void TfrmPrincipal::Saida1Click()
{
    // The conference runs modally: the workstation must be registered and the
    // user must hold function 57. A failing check frees the half-built window.
    const std::unique_ptr<TfrmSaidaConferirZurazEdidivu> janela =
        CriarJanela<TfrmSaidaConferirZurazEdidivu>(Contexto(), this);
    janela->ValidarEstacao();
    janela->ValidarAcesso();
    // Both checks come before exec, so a failing one never shows the dialog and its exception
    // leaves this handler.
    janela->exec();
    RetomarTeclado();
}
void TfrmPrincipal::MnConfTransferenciaClick()
{
    // While a transfer window is open this item does nothing.
    if (vgFrmTransferencia)
        return;
    // CriarAposLogin can return no window, and the code checks for that below.
    std::unique_ptr<TFrmZurazEdidivuTransferencia> janela =
        TFrmZurazEdidivuTransferencia::CriarAposLogin(Contexto(), this);
    // Called whether or not a window came back.
    RetomarTeclado();
    if (!janela)
        return;
    // Stored before MostrarFilha takes ownership, and nulled by the QPointer once the window is
    // deleted.
    vgFrmTransferencia = janela.get();
    MostrarFilha(std::move(janela));
}
void TfrmPrincipal::ImprimirEtiquetas1Click()
{
    // The station check runs again on each click, even for a window that is already open.
    AbrirFilha(vgFrmImprimirEtiquetas,
               [](TfrmRelatorioZurazEdidivuImprimirEtiquetas &janela) { janela.ValidarEstacao(); });
}
void TfrmPrincipal::Saida2Click()
{
    AbrirFilha(vgFrmRelatorioSaida, [this](TfrmRelatorioSaida &janela) {
        // UniqueConnection matters because the checks run again on each click for an open report;
        // without it each click would add another connection, and one double-click would open the
        // volume that many times.
        connect(&janela, &TfrmRelatorioSaida::abrirVolume, this, &TfrmPrincipal::AbrirVolumeDaSaida,
                Qt::UniqueConnection);
    });
}

void TfrmPrincipal::AbrirVolumeDaSaida(qint64 codigoVolume)
{
    // Opens the volume report or brings it forward; the QPointer stays null if that fails.
    Volume1Click();
    if (vgFrmRelatorioSaidaVolume)
        vgFrmRelatorioSaidaVolume->CarregarVolume(QString::number(codigoVolume));
}

void TfrmPrincipal::Volume1Click()
{
    // The volume report has no checks to run.
    AbrirFilha(vgFrmRelatorioSaidaVolume, [](TfrmRelatorioSaidaVolume &) {});
}
