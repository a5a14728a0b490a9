/*
 * Dialog for linking a scanned box to a conference volume. The constructor builds two bold labels,
 * a large field that takes digits only, and OK and Cancel buttons routed through AcaoDoUsuario.
 * Each time the dialog is shown, showEvent shows the volume's order and number and puts back a box
 * the volume already has. Confirmar looks up the box and hands it to the volume; Enter and Escape
 * reach Confirmar or Cancelar through TeclaAntesDosControles before any control sees them.
 */
#include "uFrmSaidaConferirCaixaVincular.h"

#include "uCodigosFuncao.h"
#include "uErro.h"
#include "uFiltroDigitos.h"
#include "uPrompt.h"
#include "uTCaixa.h"
#include "uTSaidaVolume.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScopeGuard>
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
    // The labels are filled on each display, not in the constructor, so they show the volume's
    // values as they are at that moment.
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
    // Any box left from an earlier attempt is dropped first.
    vgCaixa.reset();
    const QString codigo = edtCodigoCaixa->text().trimmed();
    // Whatever refuses the box, the operator types the code again.
    auto voltarAoCodigo = qScopeGuard([this] {
        vgCaixa.reset();
        edtCodigoCaixa->setFocus();
        edtCodigoCaixa->selectAll();
    });
    if (codigo.isEmpty()) {
        // The permission check shows its own message.
        ValidarPermissao(CodigoFuncao::FecharVolumeSemCaixa);
    } else {
        try {
            bool numero = false;
            // The text is read as a 64-bit number: for example, "000123" gives 123.
            const qint64 codigoCaixa = codigo.toLongLong(&numero);
            if (!numero)
                throw Erro(QStringLiteral("Código da Caixa inválido!"));
            vgCaixa = TCaixa::PegarCaixa(codigoCaixa);
            // The box moves into the volume, so vgCaixa is empty after a successful link.
            vgVolume.VincularCaixa(std::move(vgCaixa));
        } catch (const Erro &erro) {
            MostrarMensagem(erro.mensagem());
        }
    }
    voltarAoCodigo.dismiss();
    // Every path that reaches this line closes the dialog with Accepted.
    accept();
}

void TfrmSaidaConferirCaixaVincular::Cancelar()
{
    // The dialog closes as Rejected only when the operator answers yes; otherwise it stays open.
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
        // Enter is handled in full here, so it does not go on to the focused control as well.
        return true;
    case Qt::Key_Escape:
        Cancelar();
        return true;
    default:
        // Any other key goes to the base form's handling.
        return TfrmPadrao::TeclaAntesDosControles(evento);
    }
}
