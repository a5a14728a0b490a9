/*
 * Keeps at most one wait window in a program-wide slot. MostrarAguarde disables the visible,
 * enabled top-level windows and shows a new TfrmAguarde; FecharAguarde re-enables them and
 * destroys it. TAguarde ties both calls to a scope. A 500 ms timer advances the label and
 * processes events other than user input.
 */
#include "uFrmAguarde.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QStyle>

namespace {

struct TSlotAguarde
{
    std::unique_ptr<TfrmAguarde> janela;
    // QPointer becomes null when a window is destroyed before closing, so re-enabling skips that
    // window.
    QList<QPointer<QWidget>> desabilitadas;
};

TSlotAguarde &slot()
{
    static TSlotAguarde instancia;
    return instancia;
}

const QString Palavra = QStringLiteral("AGUARDE");

} // namespace

TfrmAguarde::TfrmAguarde()
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("Processando..."));
    setFixedSize(264, 85);
    auto *layout = new QHBoxLayout(this);
    auto *icone = new QLabel(this);
    icone->setPixmap(style()->standardIcon(QStyle::SP_BrowserReload).pixmap(32, 32));
    lblAguarde = new QLabel(QStringLiteral("Aguarde..."), this);
    QFont fonte = lblAguarde->font();
    fonte.setBold(true);
    fonte.setPointSize(fonte.pointSize() + 4);
    lblAguarde->setFont(fonte);
    layout->addWidget(icone);
    layout->addWidget(lblAguarde, 1);
    if (const QScreen *tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
    vgRelogio.setInterval(500);
    connect(&vgRelogio, &QTimer::timeout, this, &TfrmAguarde::Avancar);
    vgRelogio.start();
}

void TfrmAguarde::Avancar()
{
    // While Cont runs from 1 to 7, the label shows the first Cont letters of AGUARDE. At 8 it
    // shows the whole word with dots and Cont resets to 0, which the increment below turns into 1.
    if (Cont >= 8) {
        lblAguarde->setText(Palavra + QStringLiteral("..."));
        Cont = 0;
    } else {
        lblAguarde->setText(Palavra.left(int(Cont)));
    }
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    ++Cont;
}

void MostrarAguarde()
{
    TSlotAguarde &atual = slot();
    // Disabling happens only for the first wait window. On a second call, the wait window already
    // shown is itself a visible, enabled top-level widget and would otherwise be disabled and
    // recorded.
    if (!atual.janela) {
        for (QWidget *janela : QApplication::topLevelWidgets()) {
            if (janela->isVisible() && janela->isEnabled()) {
                janela->setEnabled(false);
                atual.desabilitadas.append(janela);
            }
        }
    }
    atual.janela = std::make_unique<TfrmAguarde>();
    atual.janela->show();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void FecharAguarde()
{
    TSlotAguarde &atual = slot();
    for (const QPointer<QWidget> &janela : std::as_const(atual.desabilitadas)) {
        if (janela)
            janela->setEnabled(true);
    }
    atual.desabilitadas.clear();
    atual.janela.reset();
}

TfrmAguarde *AguardeAtual()
{
    return slot().janela.get();
}

TAguarde::TAguarde()
{
    MostrarAguarde();
}

TAguarde::~TAguarde()
{
    FecharAguarde();
}
