#pragma once

#include <QDialog>

class QTextBrowser;

// The program's help page in a window of its own: help works on a workstation
// without a browser, and F1 never depends on one.
class TfrmAjuda : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmAjuda(QWidget *parent = nullptr);

    // Shows the page; false when the file cannot be read.
    bool CarregarPagina(const QString &arquivo);

    QTextBrowser *txtAjuda;
};
