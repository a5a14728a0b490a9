#include "uFrmSaidaConferirCaixaVincular.h"

#include "uErro.h"
#include "uFiltroDigitos.h"
#include "uPrompt.h"
#include "uTCaixa.h"
#include "uTSaidaVolume.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

TfrmSaidaConferirCaixaVincular::TfrmSaidaConferirCaixaVincular(const TContextoLogin &contexto, TSaidaVolume &volume,
                                                               QWidget *parent)
    : TfrmPadrao(contexto, parent), vgVolume(volume)
{
    setWindowTitle(QStringLiteral("Vincular Caixa de Separação"));
    auto *layout = new QVBoxLayout(this);
    lblCodigoSaida = new QLabel(this);
    lblNumeroVolume = new QLabel(this);
    QFont destaque = lblCodigoSaida->font();
    destaque.setBold(true);
    destaque.setPixelSize(18);
    lblCodigoSaida->setFont(destaque);
    lblNumeroVolume->setFont(destaque);
    layout->addWidget(lblCodigoSaida);
    layout->addWidget(lblNumeroVolume);

    auto *campos = new QFormLayout;
    edtCodigoCaixa = new QLineEdit(this);
    edtCodigoCaixa->setObjectName(QStringLiteral("edtCodigoCaixa"));
    QFont grande = edtCodigoCaixa->font();
    grande.setPixelSize(24);
    edtCodigoCaixa->setFont(grande);
    AceitarSomenteDigitos(edtCodigoCaixa);
    campos->addRow(QStringLiteral("Cód. Caixa"), edtCodigoCaixa);
    layout->addLayout(campos);

    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setDefault(true);
    btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    botoes->addWidget(btnOK);
    botoes->addWidget(btnCancelar);
    layout->addLayout(botoes);
    connect(btnOK, &QPushButton::clicked, this, AcaoDoUsuario(&TfrmSaidaConferirCaixaVincular::Confirmar));
    connect(btnCancelar, &QPushButton::clicked, this, AcaoDoUsuario(&TfrmSaidaConferirCaixaVincular::Cancelar));
    resize(420, 200);
}

TfrmSaidaConferirCaixaVincular::~TfrmSaidaConferirCaixaVincular() = default;

void TfrmSaidaConferirCaixaVincular::showEvent(QShowEvent *evento)
{
    lblCodigoSaida->setText(QStringLiteral("Cód. Saída: ") + QString::number(vgVolume.CodigoSaida()));
    lblNumeroVolume->setText(QStringLiteral("Nº Volume: ") + QString::number(vgVolume.Numero()));
    // A close that failed after the box was linked (another station took the
    // extra volume's code) is repeated with Enter, keeping that box.
    if (vgVolume.CodigoCaixa() > 0 && edtCodigoCaixa->text().isEmpty())
        edtCodigoCaixa->setText(QString::number(vgVolume.CodigoCaixa()));
    edtCodigoCaixa->setFocus();
    edtCodigoCaixa->selectAll();
    TfrmPadrao::showEvent(evento);
}

void TfrmSaidaConferirCaixaVincular::Confirmar()
{
    vgCaixa.reset();
    const QString codigo = edtCodigoCaixa->text().trimmed();
    try {
        if (!codigo.isEmpty()) {
            bool numero = false;
            const qint64 codigoCaixa = codigo.toLongLong(&numero);
            if (!numero)
                throw Erro(QStringLiteral("Código da Caixa inválido!"));
            vgCaixa = TCaixa::PegarCaixa(codigoCaixa);
            vgVolume.VincularCaixa(std::move(vgCaixa));
        } else {
            ValidarPermissao(59);
        }
    } catch (const Erro &erro) {
        vgCaixa.reset();
        edtCodigoCaixa->setFocus();
        edtCodigoCaixa->selectAll();
        // The permission check has shown its own message already.
        if (erro.mensagem().startsWith(u'[' + NomeClasse() + QStringLiteral("] ")))
            throw;
        MostrarMensagem(erro.mensagem());
    }
    accept();
}

void TfrmSaidaConferirCaixaVincular::Cancelar()
{
    if (TPrompt::Atual().Perguntar(QStringLiteral("Deseja CANCELAR a conferência do Volume?"),
                                   QStringLiteral("Confirmação"), TPrompt::Icone::Aviso))
        reject();
}

bool TfrmSaidaConferirCaixaVincular::TeclaAntesDosControles(QKeyEvent *evento)
{
    switch (evento->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A scanned box ends with Enter: that is the OK of the dialog.
        if (focusWidget() == btnCancelar)
            Cancelar();
        else
            Confirmar();
        return true;
    case Qt::Key_Escape:
        Cancelar();
        return true;
    default:
        return TfrmPadrao::TeclaAntesDosControles(evento);
    }
}
