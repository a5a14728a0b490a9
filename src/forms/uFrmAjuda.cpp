/*
 * Shows a local HTML help page in a QTextBrowser dialog. CarregarPagina makes the page's folder
 * the search path, so the page's relative images and links resolve there.
 */
#include "uFrmAjuda.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

TfrmAjuda::TfrmAjuda(QWidget *parent) : QDialog(parent, Qt::Window)
{
    setWindowTitle(QStringLiteral("Ajuda - Kestra WMS - Cross Docking"));
    setObjectName(QStringLiteral("frmAjuda"));
    resize(820, 640);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    txtAjuda = new QTextBrowser(this);
    txtAjuda->setObjectName(QStringLiteral("txtAjuda"));
    // Pages of the help folder open here; anything else goes to the browser.
    txtAjuda->setOpenExternalLinks(true);
    layout->addWidget(txtAjuda);
}

bool TfrmAjuda::CarregarPagina(const QString &arquivo)
{
    const QFileInfo pagina(arquivo);
    if (!pagina.isFile() || !pagina.isReadable())
        return false;
    txtAjuda->setSearchPaths({pagina.absolutePath()});
    txtAjuda->setSource(QUrl::fromLocalFile(pagina.absoluteFilePath()));
    // A readable file that yields no text also returns false, just as a missing file does.
    return !txtAjuda->toPlainText().isEmpty();
}
