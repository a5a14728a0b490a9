/*
 * Base behaviour for the program's dialogs and child windows. An application-wide event filter
 * routes the window's key presses to TeclaAntesDosControles before its controls see them. Salvar
 * and Excluir wrap the overridable SalvarRegistro and ExcluirRegistro with logging, a refreshed
 * history record and success messages, and Cancelar and Esc follow the vgHabilitado flag. Errors
 * are raised by MostrarMensagem as Erro exceptions and caught by the user-action wrappers.
 * Permission checks use the context's user and can fall back to a second user's authorisation.
 */
#include "uFrmPadrao.h"

#include "uAmbiente.h"
#include "uErro.h"
#include "uExecutorRelatorio.h"
#include "uFrmUsuarioValidar.h"
#include "uLoggerSingleton.h"
#include "uPrompt.h"
#include "uTParametro.h"
#include "uTUsuario.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QRadioButton>

TfrmPadrao::TfrmPadrao(const TContextoLogin &contexto, QWidget *parent) : QDialog(parent), vgContexto(contexto)
{
    setWindowTitle(QStringLiteral("Form Padrão"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(784, 562);
    setMaximumSize(2000, 1600);
    // Keys are seen by the window before its controls.
    qApp->installEventFilter(this);
}

TfrmPadrao::~TfrmPadrao()
{
    // Removes the application-wide filter that the constructor installed.
    qApp->removeEventFilter(this);
}

void TfrmPadrao::Inicializar()
{
    // During construction, virtual calls resolve to TfrmPadrao's own versions, so this step runs
    // after the object is fully built.
    DesabilitarEdicao();
    RegistrarInfo(QStringLiteral("Form aberto."));
}

QString TfrmPadrao::NomeClasse() const
{
    // The class name comes from the most derived Q_OBJECT class, so subclasses log under their own
    // name.
    return QString::fromLatin1(metaObject()->className());
}

void TfrmPadrao::RegistrarInfo(const QString &texto) const
{
    LogInfo(u'[' + NomeClasse() + QStringLiteral("] ") + texto);
}

void TfrmPadrao::MostrarMensagem(const QString &texto) const
{
    // Gives, for example, "[TfrmLogin] Código inválido!", which is both logged and carried by the
    // thrown Erro.
    const QString mensagem = u'[' + NomeClasse() + QStringLiteral("] ") + texto;
    LogError(mensagem);
    throw Erro(mensagem);
}

QString TfrmPadrao::LerParametro(const QString &nome) const
{
    return TParametro::PegarParametro(nome);
}

void TfrmPadrao::PrepararHistorico()
{
    // The history record is created on the first save or delete and reused; each call overwrites
    // every field, with an empty date and observation.
    if (!vgHistorico)
        vgHistorico = std::make_unique<THistorico>();
    vgHistorico->SetDataHora({});
    // With no logged-in user, code 0 is recorded.
    vgHistorico->SetCodigoUsuario(vgContexto.usuario ? vgContexto.usuario->Codigo() : 0);
    vgHistorico->SetCodigoFuncao(vgCodigoFuncao);
    vgHistorico->SetEstacao(vgContexto.nomeComputador);
    vgHistorico->SetModulo(Ambiente::NomeAplicacao);
    vgHistorico->SetVersao(VersaoPrograma());
    vgHistorico->SetObservacao({});
}

void TfrmPadrao::DesabilitarEdicao()
{
    vgHabilitado = false;
}

void TfrmPadrao::HabilitarEdicao()
{
    vgHabilitado = true;
}

void TfrmPadrao::LiberarHistorico()
{
    vgHistorico.reset();
}

void TfrmPadrao::Novo()
{
    LimparCampos();
}

void TfrmPadrao::Salvar()
{
    RegistrarInfo(QStringLiteral("Salvando registro..."));
    PrepararHistorico();
    // If SalvarRegistro throws, the success message and DesabilitarEdicao are skipped, so editing
    // stays enabled.
    SalvarRegistro();
    RegistrarInfo(QStringLiteral("Registro salvo com sucesso."));
    TPrompt::Atual().Mensagem(QStringLiteral("Registro salvo com sucesso!"), QStringLiteral("Sucesso"),
                              TPrompt::Icone::Informacao);
    DesabilitarEdicao();
}

void TfrmPadrao::Excluir()
{
    // Answering no leaves the record and the window untouched.
    if (!TPrompt::Atual().Perguntar(QStringLiteral("Deseja EXCLUIR o registro selecionado?"), QStringLiteral("Excluir"),
                                    TPrompt::Icone::Aviso))
        return;
    RegistrarInfo(QStringLiteral("Excluindo registro..."));
    PrepararHistorico();
    ExcluirRegistro();
    RegistrarInfo(QStringLiteral("Registro excluído com sucesso."));
    TPrompt::Atual().Mensagem(QStringLiteral("Registro excluído com sucesso!"), QStringLiteral("Sucesso"),
                              TPrompt::Icone::Informacao);
    // After the delete the fields are cleared, editing is turned off and focus moves on.
    LimparCampos();
    DesabilitarEdicao();
    focusNextChild();
}

void TfrmPadrao::Cancelar()
{
    // When not editing, Cancelar closes the window; when editing it asks, and answering no keeps
    // what was typed.
    if (!vgHabilitado) {
        close();
        return;
    }
    if (TPrompt::Atual().Perguntar(QStringLiteral("Deseja CANCELAR a digitação?"), QStringLiteral("Cancelar"))) {
        DesabilitarEdicao();
        LimparCampos();
    }
}

void TfrmPadrao::ValidarAcesso()
{
    // A missing user counts as having no permission.
    if (!vgContexto.usuario || !vgContexto.usuario->PossuiFuncao(vgCodigoFuncao))
        MostrarMensagem(QStringLiteral("Acesso não permitido!\rVocê não tem permissão de acesso para esta função."));
}

int TfrmPadrao::ValidarPermissao(int pCodigoFuncao)
{
    // Normal case: the logged-in user holds the function and their own code is returned.
    if (vgContexto.usuario && vgContexto.usuario->PossuiFuncao(pCodigoFuncao))
        return vgContexto.usuario->Codigo();
    std::unique_ptr<TUsuario> autorizador;
    if (TPrompt::Atual().Perguntar(QStringLiteral("Função não permitida!\rVocê não tem permissão para executar essa "
                                                  "função.\rDeseja solicitar autorização de outro usuário?"),
                                   QString(), TPrompt::Icone::Erro)) {
        // A second user identifies themselves in TfrmUsuarioValidar; a cancelled dialog yields
        // null.
        autorizador = SolicitarAutorizacao();
        // The authorising user must hold the function and the module; a
        // granted authorisation is logged with both users' codes.
        if (autorizador
            && !autorizador->AutorizarFuncao(pCodigoFuncao, vgContexto.usuario ? vgContexto.usuario->Codigo() : 0,
                                             vgContexto.codigoModulo))
            autorizador.reset();
    }
    // Throws when the offer is declined, the dialog is cancelled or the authoriser is refused, so
    // the return below only runs with an authoriser.
    if (!autorizador)
        MostrarMensagem(QStringLiteral("Operação cancelada!\rUsuário sem permissão."));
    return autorizador->Codigo();
}

std::unique_ptr<TUsuario> TfrmPadrao::SolicitarAutorizacao()
{
    std::unique_ptr<TfrmUsuarioValidar> dialogo = CriarJanela<TfrmUsuarioValidar>(vgContexto, this);
    if (dialogo->exec() != QDialog::Accepted)
        return nullptr;
    return dialogo->EntregarUsuario();
}

void TfrmPadrao::ImprimirRelatorio(const QString &nome, bool visualizar, const QString &arquivo, bool pdf)
{
    TParametrosRelatorio parametros;
    parametros.insert(QStringLiteral("Modulo"), Ambiente::NomeAplicacao);
    parametros.insert(QStringLiteral("Versao"), VersaoPrograma());
    // For example, "12 - " followed by the user's name; the parameter is omitted without a
    // logged-in user.
    if (vgContexto.usuario)
        parametros.insert(QStringLiteral("Usuario"),
                          QStringLiteral("%1 - %2").arg(vgContexto.usuario->Codigo()).arg(vgContexto.usuario->Nome()));
    // pdf takes precedence over visualizar; otherwise the report goes to the preview or to the
    // printer.
    TExecutorRelatorio::Executar(
        nome, parametros,
        pdf ? TExecutorRelatorio::Destino::Pdf
            : (visualizar ? TExecutorRelatorio::Destino::Tela : TExecutorRelatorio::Destino::Impressora),
        arquivo, this);
}

void TfrmPadrao::DefinirAtalhos(const TAtalhos &atalhos)
{
    vgAtalhos = atalhos;
    // Listeners of atalhosAlterados reread Atalhos() after the change.
    emit atalhosAlterados();
}

bool TfrmPadrao::JanelaFilha() const
{
    // Only a QMdiSubWindow parent counts as living inside the main window's frame.
    return qobject_cast<QMdiSubWindow *>(parentWidget()) != nullptr;
}

bool TfrmPadrao::TeclaAntesDosControles(QKeyEvent *evento)
{
    switch (evento->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter presses a push button; on a check box or a radio button it
        // moves on like in any other field (a choice is made with the space bar).
        if (auto *botao = qobject_cast<QAbstractButton *>(focusWidget());
            botao && !qobject_cast<QCheckBox *>(botao) && !qobject_cast<QRadioButton *>(botao)) {
            // The push button reacts to Enter as to a click, and the key stops here.
            botao->click();
            return true;
        }
        focusNextChild();
        return true;
    case Qt::Key_Escape:
        // Esc closes a window that is not editing; while editing, only a child window cancels, and
        // a top-level window ignores the key while still consuming it.
        if (!vgHabilitado)
            close();
        else if (JanelaFilha())
            Cancelar();
        return true;
    default:
        return false;
    }
}

bool TfrmPadrao::eventFilter(QObject *objeto, QEvent *evento)
{
    // Only key presses are taken, and only while this window is active or is a child window.
    if (evento->type() != QEvent::KeyPress || (!isActiveWindow() && !JanelaFilha()))
        return false;
    auto *widget = qobject_cast<QWidget *>(objeto);
    // The key must belong to this window or one of its descendants, and that widget must have
    // focus.
    if (!widget || (widget != this && !isAncestorOf(widget)) || !widget->hasFocus())
        return false;
    // Another window (a message box above this one) gets its own keys.
    if (QApplication::activeModalWidget() && QApplication::activeModalWidget() != this)
        return false;
    // tratada starts as true, so if the handler throws, the key still counts as handled once the
    // error is shown.
    bool tratada = true;
    ExecutarAcaoDoUsuario([&] { tratada = TeclaAntesDosControles(static_cast<QKeyEvent *>(evento)); });
    return tratada;
}

void TfrmPadrao::closeEvent(QCloseEvent *evento)
{
    // The history is freed before the close is decided.
    LiberarHistorico();
    QDialog::closeEvent(evento);
    // fechada is emitted only when the close was not vetoed.
    if (evento->isAccepted())
        emit fechada();
}
