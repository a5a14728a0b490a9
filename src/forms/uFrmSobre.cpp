/*
 * Builds the fixed-size "Sobre" tool dialog, with a coloured side panel and a form that shows the
 * module's name and the running version, closed by Esc.
 */
#include "uFrmSobre.h"

#include "uAmbiente.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QShortcut>

TfrmSobre::TfrmSobre(QWidget *parent) : QDialog(parent, Qt::Tool)
{
    setWindowTitle(QStringLiteral("Sobre"));
    // Fixed at 444x359, and the side panel takes a fixed 150 pixels of that width.
    setFixedSize(444, 359);
    setStyleSheet(QStringLiteral("TfrmSobre { background: white; }"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *painel = new QLabel(QStringLiteral("Ombra"), this);
    painel->setAlignment(Qt::AlignCenter);
    painel->setFixedWidth(150);
    painel->setStyleSheet(
        QStringLiteral("background: rgb(65, 30, 90); color: white; font-size: 22pt; font-weight: bold;"));
    layout->addWidget(painel);
    auto *dados = new QFormLayout;
    dados->setContentsMargins(20, 20, 20, 20);
    dados->addRow(QStringLiteral("Módulo:"), new QLabel(Ambiente::NomeAplicacao, this));
    dados->addRow(QStringLiteral("Versão:"), new QLabel(VersaoPrograma(), this));
    // Stretch 1 gives the form all the width the panel does not take.
    layout->addLayout(dados, 1);
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Esc rejects the dialog, closing it without a result.
    connect(esc, &QShortcut::activated, this, &QDialog::reject);
}
