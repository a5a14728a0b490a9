/*
 * Confirmation dialog shown once a volume is closed. The constructor builds a large centred title,
 * two labels and an Ok button that accepts. showEvent fills the labels with the volume's order
 * code and number on each display and puts the focus on Ok, so one Enter closes the dialog.
 */
#include "uFrmSaidaConferirFecharVolumeMensagem.h"

#include "uTSaidaVolume.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

TfrmSaidaConferirFecharVolumeMensagem::TfrmSaidaConferirFecharVolumeMensagem(const TContextoLogin &contexto,
                                                                             const TSaidaVolume &volume,
                                                                             QWidget *parent)
    : TfrmPadrao(contexto, parent), vgVolume(volume)
{
    setWindowTitle(QStringLiteral("Fechar Volume"));
    auto *layout = new QVBoxLayout(this);
    // The title text never changes; only the two labels below it depend on the volume.
    lblTitulo = new QLabel(QStringLiteral("Volume Fechado com Sucesso!"), this);
    QFont titulo = lblTitulo->font();
    titulo.setBold(true);
    titulo.setPixelSize(21);
    lblTitulo->setFont(titulo);
    lblTitulo->setAlignment(Qt::AlignCenter);
    layout->addWidget(lblTitulo);
    layout->addWidget(new QLabel(QStringLiteral("Dados do Volume:"), this));
    lblCodigoSaida = new QLabel(this);
    lblNumeroVolume = new QLabel(this);
    layout->addWidget(lblCodigoSaida);
    layout->addWidget(lblNumeroVolume);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    btnOk = new QPushButton(QStringLiteral("Ok"), this);
    btnOk->setDefault(true);
    botoes->addWidget(btnOk);
    botoes->addStretch();
    layout->addLayout(botoes);
    // Ok is the only way out offered here, and it always gives Accepted.
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    resize(360, 200);
}

void TfrmSaidaConferirFecharVolumeMensagem::showEvent(QShowEvent *evento)
{
    lblCodigoSaida->setText(QStringLiteral("Cód. Saída: ") + QString::number(vgVolume.CodigoSaida()));
    lblNumeroVolume->setText(QStringLiteral("Nº Volume: ") + QString::number(vgVolume.Numero()));
    // The focus goes to Ok because there is no field to type in.
    btnOk->setFocus();
    TfrmPadrao::showEvent(evento);
}
