/*
 * Small frameless dialog that collects a code and a password; OK only accepts, and the caller
 * reads both fields afterwards.
 */
#include "uFrmLoginZurazEdidivu.h"

#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

TFrmLoginZurazEdidivu::TFrmLoginZurazEdidivu(const TContextoLogin &contexto, QWidget *parent)
    : TfrmPadrao(contexto, parent)
{
    setWindowTitle(QStringLiteral("Login Servidor - ZurazEdidivu"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(298, 194);
    auto *layout = new QVBoxLayout(this);
    // Without a frame there is no title bar, so the title is repeated as a bold dark red heading.
    auto *Panel1 = new QLabel(windowTitle(), this);
    Panel1->setStyleSheet(QStringLiteral("font-weight: bold; color: darkred; padding: 6px;"));
    layout->addWidget(Panel1);
    auto *campos = new QFormLayout;
    EdtUsuario = new QLineEdit(this);
    edtSenha = new QLineEdit(this);
    edtSenha->setEchoMode(QLineEdit::Password);
    campos->addRow(QStringLiteral("Código"), EdtUsuario);
    campos->addRow(QStringLiteral("Senha"), edtSenha);
    layout->addLayout(campos);
    Button1 = new QPushButton(QStringLiteral("OK!"), this);
    layout->addWidget(Button1);
    // No checks run before accept; empty fields are handed back as they are.
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
}
