#include "uAplicacao.h"

#include "uAcaoUsuario.h"
#include "uAlerta.h"
#include "uAmbiente.h"
#include "uErro.h"
#include "uLoggerSingleton.h"
#include "uPrompt.h"
#include "uTraducoes.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QPalette>
#include <QStyleFactory>
#include <QTranslator>

namespace Cores {
const QColor Roxo(0x5B, 0x2C, 0x83);
const QColor RoxoClaro(0x8E, 0x5C, 0xB8);
const QColor Ardosia(0x3E, 0x48, 0x55);
const QColor ArdosiaClara(0xE6, 0xE9, 0xED);
const QColor Base(0xFF, 0xFF, 0xFF);
const QColor Alternada(0xF3, 0xF1, 0xF7);
} // namespace Cores

TAplicacao::TAplicacao(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(Ambiente::NomeAplicacao);
    setOrganizationName(QStringLiteral("Kestra"));
    setApplicationVersion(VersaoPrograma());
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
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
    return false;
}

void TAplicacao::CarregarTraducoes()
{
    Traducoes::CarregarTraducoesQt(*this);
}

void TAplicacao::AplicarEstiloVisual()
{
    setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette paleta;
    paleta.setColor(QPalette::Window, Cores::ArdosiaClara);
    paleta.setColor(QPalette::WindowText, Cores::Ardosia.darker(150));
    paleta.setColor(QPalette::Base, Cores::Base);
    paleta.setColor(QPalette::AlternateBase, Cores::Alternada);
    paleta.setColor(QPalette::Text, Qt::black);
    paleta.setColor(QPalette::Button, Cores::ArdosiaClara.darker(105));
    paleta.setColor(QPalette::ButtonText, Cores::Ardosia.darker(150));
    paleta.setColor(QPalette::Highlight, Cores::Roxo);
    paleta.setColor(QPalette::HighlightedText, Qt::white);
    paleta.setColor(QPalette::Link, Cores::RoxoClaro);
    paleta.setColor(QPalette::ToolTipBase, Cores::Ardosia);
    paleta.setColor(QPalette::ToolTipText, Qt::white);
    setPalette(paleta);
    setStyleSheet(QStringLiteral("QMenuBar { background: #3E4855; color: white; }"
                                 "QMenuBar::item:selected { background: #5B2C83; }"
                                 "QToolBar { background: #3E4855; border: none; }"
                                 "QStatusBar { background: #3E4855; color: white; }"
                                 "QStatusBar QLabel { color: white; }"
                                 "QHeaderView::section { background: #5B2C83; color: white; padding: 3px; }"));
}
