/*
 * Sets up the program's QApplication. The constructor fixes its name, version, Brazilian
 * Portuguese locale and the alert beep. PrepararJanelas then applies the icon, style, translations
 * and message-box prompt before any window opens. notify catches exceptions that escape event
 * delivery and shows them through MostrarErroDaAcao.
 */
#include "uAplicacao.h"

#include "uAcaoUsuario.h"
#include "uAlerta.h"
#include "uAmbiente.h"
#include "uErro.h"
#include "uIdentidadeVisual.h"
#include "uLoggerSingleton.h"
#include "uPrompt.h"
#include "uPromptQt.h"
#include "uTraducoes.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QPalette>
#include <QStyleFactory>
#include <QTranslator>

TAplicacao::TAplicacao(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(Ambiente::NomeAplicacao);
    setOrganizationName(QStringLiteral("Kestra"));
    setApplicationVersion(VersaoPrograma());
    // Set as the default locale, so every QLocale built without arguments from then on formats
    // numbers and dates in Brazilian Portuguese.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // Alerts only receive a callback here; the system beep sounds whenever TAlertaSistema invokes
    // it.
    TAlertaSistema::DefinirBipe([] { QApplication::beep(); });
}

bool TAplicacao::notify(QObject *destino, QEvent *evento)
{
    // Windows catch their errors where Qt hands them control (see
    // ExecutarAcaoDoUsuario); this is the last net for one that slipped
    // through, already past Qt's own code.
    try {
        return QApplication::notify(destino, evento);
    } catch (const std::exception &erro) {
        MostrarErroDaAcao(erro);
    }
    // Reached only after an exception, so the event counts as not handled.
    return false;
}

void TAplicacao::CarregarTraducoes()
{
    Traducoes::CarregarTraducoesQt(*this);
}

void TAplicacao::AplicarEstiloVisual()
{
    // Fusion looks the same on every platform and draws with the palette set below.
    setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    using namespace IdentidadeVisual;
    QPalette paleta;
    paleta.setColor(QPalette::Window, ArdosiaClara);
    paleta.setColor(QPalette::WindowText, Ardosia.darker(150));
    paleta.setColor(QPalette::Base, FundoCampo);
    paleta.setColor(QPalette::AlternateBase, FundoLinhaAlternada);
    paleta.setColor(QPalette::Text, Qt::black);
    paleta.setColor(QPalette::Button, ArdosiaClara.darker(105));
    paleta.setColor(QPalette::ButtonText, Ardosia.darker(150));
    paleta.setColor(QPalette::Highlight, RoxoDestaque);
    paleta.setColor(QPalette::HighlightedText, TextoSobreRoxo);
    paleta.setColor(QPalette::Link, RoxoDestaqueClaro);
    paleta.setColor(QPalette::ToolTipBase, Ardosia);
    paleta.setColor(QPalette::ToolTipText, TextoSobreArdosia);
    setPalette(paleta);
    // Menu bar, tool bar, status bar and grid titles take their colours from this style sheet. The
    // arg calls fill %1 to %4 in order: %1 is the slate background, %2 its text, %3 the purple and
    // %4 the text over purple.
    setStyleSheet(QStringLiteral("QMenuBar { background: %1; color: %2; }"
                                 "QMenuBar::item:selected { background: %3; }"
                                 "QToolBar { background: %1; border: none; }"
                                 "QStatusBar { background: %1; color: %2; }"
                                 "QStatusBar QLabel { color: %2; }"
                                 "QHeaderView::section { background: %3; color: %4; padding: 3px; }")
                      .arg(Ardosia.name(), TextoSobreArdosia.name(), RoxoDestaque.name(), TextoSobreRoxo.name()));
}

void TAplicacao::PrepararJanelas()
{
    // Every window, box and dialog carries the program's icon.
    setWindowIcon(IdentidadeVisual::IconePrograma());
    AplicarEstiloVisual();
    CarregarTraducoes();
    // Instalar takes the TPromptQt by unique_ptr and so owns it; from here on, prompts appear as
    // Qt message boxes.
    TPrompt::Instalar(std::make_unique<TPromptQt>());
}
