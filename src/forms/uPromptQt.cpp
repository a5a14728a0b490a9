/*
 * Implements the program's prompt with modal Qt dialogs parented to the active window. Carriage
 * returns in message texts become line breaks, and after each box closes the window underneath is
 * activated again. A cancelled input or file dialog comes back as an empty optional.
 */
#include "uPromptQt.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

QMessageBox::Icon iconeQt(TPrompt::Icone icone)
{
    switch (icone) {
    case TPrompt::Icone::Informacao:
        return QMessageBox::Information;
    case TPrompt::Icone::Aviso:
        return QMessageBox::Warning;
    case TPrompt::Icone::Erro:
        return QMessageBox::Critical;
    case TPrompt::Icone::Pergunta:
        return QMessageBox::Question;
    case TPrompt::Icone::Nenhum:
        break;
    }
    // Nenhum, and any value outside the listed ones, gives a box without an icon.
    return QMessageBox::NoIcon;
}

// Message texts use "\r" as the line break, as the database and the
// entities write them.
QString comQuebras(QString texto)
{
    // "\r\n" is replaced first so it becomes one break; replacing "\r" alone first would leave
    // two.
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texto.replace(u'\r', u'\n');
    return texto;
}

// Without a window manager nobody gives the keyboard back to the window under
// a closed box: it would go on receiving keys without being active, and Enter
// would no longer move between its fields.
void reativar(QWidget *pai)
{
    // Only a window that is still shown is reactivated, through its top-level window.
    if (pai && pai->isVisible())
        pai->window()->activateWindow();
}

} // namespace

void TPromptQt::Mensagem(const QString &texto, const QString &titulo, Icone icone)
{
    // With no active window the box has no parent, and reactivation does nothing.
    QMessageBox caixa(iconeQt(icone), titulo, comQuebras(texto), QMessageBox::NoButton, QApplication::activeWindow());
    caixa.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    caixa.exec();
    reativar(caixa.parentWidget());
}

bool TPromptQt::Perguntar(const QString &texto, const QString &titulo, Icone icone, Padrao padrao)
{
    QMessageBox caixa(iconeQt(icone), titulo, comQuebras(texto), QMessageBox::NoButton, QApplication::activeWindow());
    QPushButton *sim = caixa.addButton(QStringLiteral("Sim"), QMessageBox::YesRole);
    QPushButton *nao = caixa.addButton(QStringLiteral("Não"), QMessageBox::NoRole);
    // padrao chooses which button Enter presses.
    caixa.setDefaultButton(padrao == Padrao::Sim ? sim : nao);
    // Escape or closing the box counts as "Não"; the answer is true only when "Sim" was clicked.
    caixa.setEscapeButton(nao);
    caixa.exec();
    reativar(caixa.parentWidget());
    return caixa.clickedButton() == sim;
}

std::optional<QString> TPromptQt::Entrada(const QString &titulo, const QString &rotulo, const QString &valorInicial,
                                          bool senha)
{
    QInputDialog dialogo(QApplication::activeWindow());
    dialogo.setWindowTitle(titulo);
    dialogo.setLabelText(rotulo);
    dialogo.setTextValue(valorInicial);
    dialogo.setTextEchoMode(senha ? QLineEdit::Password : QLineEdit::Normal);
    dialogo.setOkButtonText(QStringLiteral("OK"));
    dialogo.setCancelButtonText(QStringLiteral("Cancelar"));
    // Cancel returns no value, while accepting an empty field returns an empty string, which is
    // distinct from cancelling.
    const bool aceito = dialogo.exec() == QDialog::Accepted;
    reativar(dialogo.parentWidget());
    if (!aceito)
        return std::nullopt;
    return dialogo.textValue();
}

std::optional<QString> TPromptQt::ArquivoParaSalvar(const QString &titulo, const QString &nomeSugerido,
                                                    const QString &filtro)
{
    // A cancelled dialog gives an empty path, which is reported as no value.
    const QString arquivo = QFileDialog::getSaveFileName(QApplication::activeWindow(), titulo, nomeSugerido, filtro);
    if (arquivo.isEmpty())
        return std::nullopt;
    return arquivo;
}

std::optional<QString> TPromptQt::ArquivoParaAbrir(const QString &titulo, const QString &filtro)
{
    const QString arquivo = QFileDialog::getOpenFileName(QApplication::activeWindow(), titulo, QString(), filtro);
    if (arquivo.isEmpty())
        return std::nullopt;
    return arquivo;
}
