/*
 * Builds and runs the login dialog. It shows a logo strip, a grid with the user code and password,
 * and labels for the application, version and database server. The user is loaded from the typed
 * code when focus leaves the code field, or else when OK is pressed. The user is then checked
 * against the password and the module with ValidarAcesso, and the dialog accepts. After that the
 * caller takes the user with EntregarUsuario. Failures travel as Erro exceptions raised by
 * MostrarMensagem and are shown by the OK handler or the event filter. Enter walks from code to
 * password to OK, and Esc is swallowed.
 */
#include "uFrmLogin.h"

#include "uAmbiente.h"
#include "uErro.h"
#include "uFrmUsuarioPesquisar.h"
#include "uIdentidadeVisual.h"
#include "uLoggerSingleton.h"
#include "uPrompt.h"
#include "uTUsuario.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScreen>
#include <QStyle>
#include <QSysInfo>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The dialog's image buttons ("Acessar", "Sair").
QToolButton *novoBotaoDeImagem(QWidget *pai, const QIcon &icone, const QString &dica)
{
    // Flat 32×32 icon button with a tooltip, owned by pai through Qt parenting, so no one deletes
    // it by hand.
    auto *botao = new QToolButton(pai);
    botao->setIcon(icone);
    botao->setIconSize(QSize(32, 32));
    botao->setToolTip(dica);
    botao->setAutoRaise(true);
    return botao;
}

} // namespace

// The module code is kept apart from the context because Acessar checks the user's access to this
// module.
TfrmLogin::TfrmLogin(const TContextoLogin &contexto, QWidget *parent)
    : TfrmPadrao(contexto, parent), vgCodigoModulo(contexto.codigoModulo)
{
    setWindowTitle(QStringLiteral("Kestra WMS"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // The fixed 662×373 size is what showEvent uses when it centres the dialog on the screen.
    setFixedSize(662, 373);
    setObjectName(QStringLiteral("frmLogin"));
    // White texts on the purple, for the dialog's own controls only: the
    // boxes and the user search opened over the login keep their own colours.
    setStyleSheet(QStringLiteral("#frmLogin { background: %1; }"
                                 "#pnlDados { background: %1; }"
                                 "#pnlDados > QLabel, #lblLogo { color: %2; }"
                                 "#btnPesquisar { color: %2; font-weight: bold; }")
                      .arg(IdentidadeVisual::RoxoMarca.name(), IdentidadeVisual::TextoSobreRoxo.name()));

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(criarLogo());
    // Stretch 1 gives the data panel all the width left after the 230-pixel logo.
    layout->addWidget(criarPainelDados(), 1);
    mostrarServidor();
    ligarEventos();
}

QLabel *TfrmLogin::criarLogo()
{
    auto *Label1 = new QLabel(QStringLiteral("Ombra"), this);
    Label1->setObjectName(QStringLiteral("lblLogo"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFixedWidth(230);
    Label1->setStyleSheet(QStringLiteral("font-size: 28pt; font-weight: bold; color: white;"));
    return Label1;
}

QWidget *TfrmLogin::criarPainelDados()
{
    auto *dados = new QWidget(this);
    dados->setObjectName(QStringLiteral("pnlDados"));
    auto *grade = new QGridLayout(dados);
    criarControles(dados);
    posicionarControles(grade, dados);
    return dados;
}

void TfrmLogin::criarControles(QWidget *dados)
{
    edtCodigo = new QLineEdit(dados);
    btnPesquisar = new QToolButton(dados);
    btnPesquisar->setObjectName(QStringLiteral("btnPesquisar"));
    btnPesquisar->setText(QStringLiteral("..."));
    btnPesquisar->setAutoRaise(true);
    edtSenha = new QLineEdit(dados);
    edtSenha->setEchoMode(QLineEdit::Password);
    LblUsuario = new QLabel(dados);
    LblApplication = new QLabel(QStringLiteral("Aplicação: ") + Ambiente::NomeAplicacao, dados);
    LblVersao = new QLabel(TextoVersao(), dados);
    LblServidor = new QLabel(dados);
    ImgBtnOk = novoBotaoDeImagem(dados, style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("Acessar"));
    ImgBtnCancelar =
        novoBotaoDeImagem(dados, style()->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("Sair"));
}

void TfrmLogin::posicionarControles(QGridLayout *grade, QWidget *dados)
{
    grade->addWidget(new QLabel(QStringLiteral("Código"), dados), 0, 0);
    grade->addWidget(edtCodigo, 1, 0);
    grade->addWidget(btnPesquisar, 1, 1);
    grade->addWidget(LblUsuario, 2, 0, 1, 2);
    grade->addWidget(new QLabel(QStringLiteral("Senha"), dados), 3, 0);
    grade->addWidget(edtSenha, 4, 0);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(ImgBtnOk);
    botoes->addWidget(ImgBtnCancelar);
    grade->addLayout(botoes, 5, 0, 1, 2);
    grade->setRowStretch(6, 1);
    grade->addWidget(LblApplication, 7, 0, 1, 2);
    grade->addWidget(LblVersao, 8, 0, 1, 2);
    grade->addWidget(LblServidor, 9, 0, 1, 2);
}

void TfrmLogin::mostrarServidor()
{
    try {
        // ServerBD can throw Erro; the label then shows the error text, so the dialog still opens.
        LblServidor->setText(TUsuario::ServerBD());
    } catch (const Erro &erro) {
        LblServidor->setText(erro.mensagem());
    }
}

void TfrmLogin::ligarEventos()
{
    // Acessar reports every refusal by throwing Erro through MostrarMensagem; catching it here
    // shows the message and keeps the dialog open for another try.
    connect(ImgBtnOk, &QToolButton::clicked, this, [this] {
        try {
            Acessar();
        } catch (const Erro &erro) {
            MostrarErroAplicacao(erro.mensagem());
        }
    });
    connect(ImgBtnCancelar, &QToolButton::clicked, this, &QDialog::reject);
    connect(btnPesquisar, &QToolButton::clicked, this, &TfrmLogin::pesquisarUsuario);
    // Editing the code clears the shown name, and an empty name is what makes the focus-out filter
    // load the user again.
    connect(edtCodigo, &QLineEdit::textEdited, LblUsuario, &QLabel::clear);
    edtCodigo->installEventFilter(this);
}

TfrmLogin::~TfrmLogin() = default;

QString TfrmLogin::TextoPlataforma()
{
#if defined(Q_OS_WIN)
    const QString sistema = QStringLiteral("Windows");
#elif defined(Q_OS_MACOS)
    const QString sistema = QStringLiteral("macOS");
#elif defined(Q_OS_LINUX)
    const QString sistema = QStringLiteral("Linux");
#else
    const QString sistema = QSysInfo::kernelType();
#endif
    // WordSize is the build's pointer width in bits, so a 64-bit Linux build yields "Linux 64 ",
    // trailing space included.
    return sistema + u' ' + QString::number(QSysInfo::WordSize) + u' ';
}

QString TfrmLogin::TextoVersao()
{
    // "Windows 32 " + " bits" on the 32-bit Windows build, as the
    // workstations have always shown it; the system and word size of the
    // build elsewhere.
    return QStringLiteral("Versão: ") + VersaoPrograma() + u' ' + TextoPlataforma() + QStringLiteral(" bits");
}

std::unique_ptr<TUsuario> TfrmLogin::EntregarUsuario()
{
    // Moves ownership out, so tmpUsuario is empty afterwards and a second call returns null.
    return std::move(tmpUsuario);
}

void TfrmLogin::showEvent(QShowEvent *evento)
{
    TfrmPadrao::showEvent(evento);
    if (const QScreen *tela = QGuiApplication::primaryScreen()) {
        const QRect area = tela->availableGeometry();
        // Centres on the primary screen's free area; for 1920×1040 at the origin, x = (1920−662)/2
        // = 629 and y = (1040−373)/2 = 333.
        move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
    }
    edtCodigo->setFocus();
}

void TfrmLogin::CarregarUsuario()
{
    bool numero = false;
    // Spaces are trimmed first, so " 12 " gives 12, while "12a" or an empty field sets numero to
    // false.
    const int codigo = edtCodigo->text().trimmed().toInt(&numero);
    if (!numero) {
        edtCodigo->clear();
        edtCodigo->setFocus();
        // MostrarMensagem logs and throws, so an invalid code never reaches PegarUsuario.
        MostrarMensagem(QStringLiteral("Código inválido!"));
    }
    // The loaded user replaces any earlier one, and its name in LblUsuario marks it as loaded for
    // the focus-out filter.
    tmpUsuario = TUsuario::PegarUsuario(codigo);
    LblUsuario->setText(tmpUsuario->Nome());
}

void TfrmLogin::Acessar()
{
    // Reuses the user already loaded on focus-out; otherwise loads it now, which may throw.
    if (!tmpUsuario)
        CarregarUsuario();
    try {
        tmpUsuario->ValidarAcesso(vgCodigoModulo, edtSenha->text());
    } catch (const Erro &recusa) {
        // On refusal the password is cleared and the user dropped, so the next attempt reloads
        // from the code field; MostrarMensagem then rethrows, so logging and accept only run after
        // a successful check.
        edtSenha->clear();
        tmpUsuario.reset();
        MostrarMensagem(recusa.mensagem());
    }
    // A row of 39 asterisks separates sessions in the log.
    LogInfo(QString(39, u'*'));
    LogInfo(tmpUsuario->Nome() + QStringLiteral(" iniciou a aplicação."));
    accept();
}

void TfrmLogin::pesquisarUsuario()
{
    TfrmUsuarioPesquisar pesquisa(this);
    const bool escolheu = pesquisa.exec() == QDialog::Accepted;
    // The keyboard comes back here also where no window manager gives it back.
    activateWindow();
    // The search's result is read only when a row was chosen; on cancel the code field is left as
    // it was.
    if (escolheu) {
        edtCodigo->setText(pesquisa.ValorAtual(QStringLiteral("cdUsuario")).toString());
        edtCodigo->setFocus();
    }
}

bool TfrmLogin::eventFilter(QObject *objeto, QEvent *evento)
{
    // Leaving the code field with a code loads the user.
    if (objeto == edtCodigo && evento->type() == QEvent::FocusOut && !edtCodigo->text().trimmed().isEmpty()
        && LblUsuario->text().isEmpty()) {
        try {
            // A failed load is shown in the error box, and the focus change still goes ahead
            // through the base filter.
            CarregarUsuario();
        } catch (const Erro &erro) {
            MostrarErroAplicacao(erro.mensagem());
        }
    }
    return TfrmPadrao::eventFilter(objeto, evento);
}

bool TfrmLogin::TeclaAntesDosControles(QKeyEvent *evento)
{
    // The login does not use the base's Enter and Esc: Esc does nothing here.
    if (evento->key() == Qt::Key_Escape)
        return true;
    // Keys other than Enter go on to the controls.
    if (evento->key() != Qt::Key_Return && evento->key() != Qt::Key_Enter)
        return false;
    if (edtCodigo->hasFocus()) {
        // Enter in the code field moves to the password only when a code was typed; with an empty
        // code the key is consumed and focus stays.
        if (!edtCodigo->text().trimmed().isEmpty())
            edtSenha->setFocus();
        return true;
    }
    if (edtSenha->hasFocus()) {
        if (!edtCodigo->text().trimmed().isEmpty() && !edtSenha->text().isEmpty()) {
            // OK is drawn pressed for 500 ms before the click, and the click runs the same handler
            // as the mouse.
            ImgBtnOk->setDown(true);
            QTimer::singleShot(500, this, [this] {
                ImgBtnOk->setDown(false);
                ImgBtnOk->click();
            });
        }
        return true;
    }
    // Other focused widgets get the base's Enter: click a push button or move to the next field.
    return TfrmPadrao::TeclaAntesDosControles(evento);
}
