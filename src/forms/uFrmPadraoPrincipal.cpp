/*
 * Builds the main window shared by the modules and holds the session that every child window
 * reads. The constructor makes the child-window area, the toolbar, the status bar and the menus,
 * in an order where each step finds the fields it needs already set. Toolbar actions and Esc pass
 * to the active child through executarNaFilha, and HabilitarAtalhos enables only the actions that
 * child lists. The login installs the user and the printer that Contexto hands out as raw
 * pointers, so child windows are closed before either of them is freed. Help, the contact page and
 * the About box open from here as well.
 */
#include "uFrmPadraoPrincipal.h"

#include "uAmbiente.h"
#include "uConfiguracao.h"
#include "uDmUsuario.h"
#include "uErro.h"
#include "uFrmAjuda.h"
#include "uFrmLogin.h"
#include "uFrmSobre.h"
#include "uFrmUsuarioAlterarSenha.h"
#include "uIdentidadeVisual.h"
#include "uIniFile.h"
#include "uLoggerSingleton.h"
#include "uModulosDados.h"
#include "uPrompt.h"
#include "uTImpressora.h"
#include "uTModulo.h"
#include "uTUsuario.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QUrl>

namespace {

// The frame's purple with the logo in its middle, behind the child windows.
class TAreaJanelas final : public QMdiArea
{
public:
    using QMdiArea::QMdiArea;

    // Centres a rectangle the size of the logo on the viewport's centre, so the logo stays in the
    // middle as the area resizes.
    QRect RetanguloLogotipo() const
    {
        QRect retangulo(QPoint(), IdentidadeVisual::TamanhoLogotipo);
        retangulo.moveCenter(viewport()->rect().center());
        return retangulo;
    }

protected:
    void paintEvent(QPaintEvent *evento) override
    {
        // The base class paints the background brush first; the logo is drawn over it, and the
        // child windows, being widgets of their own, stay above both.
        QMdiArea::paintEvent(evento);
        // Loaded once, on the first paint, and then shared by every later paint.
        static const QPixmap logotipo = IdentidadeVisual::LogotipoPrograma();
        QPainter pintor(viewport());
        pintor.drawPixmap(RetanguloLogotipo().topLeft(), logotipo);
    }
};

// The toolbar's buttons for the active child window's record life cycle, in
// order.
struct TBotaoAcao
{
    // The key into vgAcoes and the case executarNaFilha dispatches on.
    TAtalho atalho;
    QStyle::StandardPixmap icone;
    QString texto;
    QString dica;
    QKeySequence tecla;
};
// The table's order is the order of the buttons on the toolbar.
const TBotaoAcao BotoesAcoes[]{
    {TAtalho::aNovo, QStyle::SP_FileIcon, QStringLiteral("Novo"), QStringLiteral("Novo"),
     QKeySequence(Qt::CTRL | Qt::Key_N)},
    {TAtalho::aSalvar, QStyle::SP_DialogSaveButton, QStringLiteral("Salvar"), QStringLiteral("Salvar"),
     QKeySequence(Qt::CTRL | Qt::Key_S)},
    // Esc has an action of its own (criarAtalhosDaJanela): it reaches the child
    // even while grey.
    {TAtalho::aCancelar, QStyle::SP_DialogCancelButton, QStringLiteral("Cancelar"), QStringLiteral("Cancelar"),
     QKeySequence()},
    {TAtalho::aExcluir, QStyle::SP_TrashIcon, QStringLiteral("Excluir"), QStringLiteral("Excluir"), QKeySequence()},
    {TAtalho::aPesquisar, QStyle::SP_FileDialogContentsView, QStringLiteral("Pesquisar"),
     QStringLiteral("Pesquisar/Atualizar"), QKeySequence(Qt::Key_F5)},
    {TAtalho::aImprimir, QStyle::SP_FileDialogDetailedView, QStringLiteral("Imprimir"), QStringLiteral("Imprimir"),
     QKeySequence(Qt::CTRL | Qt::Key_P)},
    {TAtalho::aExportar, QStyle::SP_ArrowDown, QStringLiteral("Exportar"), QStringLiteral("Exportar"),
     QKeySequence(Qt::Key_F12)},
};

} // namespace

QUrl TfrmPadraoPrincipal::PaginaDoFabricante()
{
    return QUrl(QStringLiteral("https://www.kestra.com.br"));
}

// The default navigator reports whether the system could open the address; DefinirNavegador can
// replace it.
TfrmPadraoPrincipal::TfrmPadraoPrincipal(QWidget *parent)
    : QMainWindow(parent), vgNavegador([](const QUrl &endereco) { return QDesktopServices::openUrl(endereco); })
{
    setWindowTitle(Ambiente::TituloJanelaPrincipal);
    // The area must exist before the toolbar and the first HabilitarAtalhos, which read it through
    // FilhaAtiva.
    vgArea = new TAreaJanelas(this);
    vgArea->setBackground(IdentidadeVisual::RoxoMarca);
    setCentralWidget(vgArea);
    // Qt also emits subWindowActivated with no window when the last child closes, so every action
    // goes grey then.
    connect(vgArea, &QMdiArea::subWindowActivated, this, &TfrmPadraoPrincipal::HabilitarAtalhos);

    vgNomeComputador = NomeComputador();
    // Read before LerConfiguracaoImpressora, which finds the configuration file under this folder.
    vgPath = Ambiente::PastaPrograma();
    criarBarraDeFerramentas();
    criarBarraDeStatus();
    criarMenus();
    LerConfiguracaoImpressora();
    // Runs after criarBarraDeFerramentas has filled vgAcoes; with no child open, every child
    // action starts disabled.
    HabilitarAtalhos();
    IdentidadeVisual::Maximizar(*this);
}

TfrmPadraoPrincipal::~TfrmPadraoPrincipal()
{
    // Child windows hold the session's user and printer: they go first.
    vgArea->closeAllSubWindows();
    // A child that refused to close is still listed, and is deleted here regardless.
    const auto filhas = vgArea->subWindowList();
    qDeleteAll(filhas);
}

TContextoLogin TfrmPadraoPrincipal::Contexto() const
{
    TContextoLogin contexto;
    // Raw pointers into the session's unique_ptrs, so they hold only while this window keeps that
    // user and printer.
    contexto.usuario = vgUsuario.get();
    contexto.impressora = vgImpressora.get();
    contexto.nomeComputador = vgNomeComputador;
    contexto.pasta = vgPath;
    contexto.codigoModulo = vgCodigoModulo;
    return contexto;
}

void TfrmPadraoPrincipal::criarBarraDeFerramentas()
{
    vgBarra = addToolBar(QStringLiteral("Ações"));
    vgBarra->setObjectName(QStringLiteral("barraAcoes"));
    vgBarra->setMovable(false);
    // The labels read on the slate: white, and a light grey while disabled.
    vgBarra->setStyleSheet(QStringLiteral("QToolBar { background: %1; border: none; }"
                                          "QToolButton { color: %2; }"
                                          "QToolButton:disabled { color: %3; }")
                               .arg(IdentidadeVisual::Ardosia.name(), IdentidadeVisual::TextoSobreArdosia.name(),
                                    IdentidadeVisual::TextoDesabilitadoSobreArdosia.name()));
    // Icons at 32x32 with the text under them.
    vgBarra->setIconSize(QSize(32, 32));
    vgBarra->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    criarAcoesDaFilha();
    vgBarra->addSeparator();
    criarAcoesDaSessao();
    criarAtalhosDaJanela();
}

void TfrmPadraoPrincipal::criarAcoesDaFilha()
{
    for (const TBotaoAcao &botao : BotoesAcoes) {
        auto *acao = vgBarra->addAction(style()->standardIcon(botao.icone), botao.texto);
        acao->setToolTip(botao.dica);
        acao->setShortcut(botao.tecla);
        // Shortcuts follow the active child window; Esc reaches it even when
        // its button is grey.
        acao->setShortcutContext(Qt::WindowShortcut);
        // Copied so that each lambda captures its own shortcut by value rather than a reference to
        // the loop variable.
        const TAtalho atalho = botao.atalho;
        connect(acao, &QAction::triggered, this, [this, atalho] { executarNaFilha(atalho); });
        // One action per TAtalho, which lets HabilitarAtalhos and Acao look them up by shortcut.
        vgAcoes.insert(atalho, acao);
    }
}

void TfrmPadraoPrincipal::criarAcoesDaSessao()
{
    auto *login = vgBarra->addAction(style()->standardIcon(QStyle::SP_DialogYesButton), QStringLiteral("LogOn"));
    connect(login, &QAction::triggered, this, &TfrmPadraoPrincipal::AlterarUsuario);
    auto *contato =
        vgBarra->addAction(style()->standardIcon(QStyle::SP_MessageBoxInformation), QStringLiteral("Contato Kestra"));
    connect(contato, &QAction::triggered, this, &TfrmPadraoPrincipal::AbrirContato);
    auto *sair = vgBarra->addAction(style()->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("Fechar"));
    // Goes through closeEvent, so the exit question and the closing of the children apply here
    // too.
    connect(sair, &QAction::triggered, this, &QWidget::close);
}

void TfrmPadraoPrincipal::criarAtalhosDaJanela()
{
    // F1 belongs to the main window itself: a child window that has the
    // focus keeps the key (the conference window gives it a meaning of its own).
    auto *ajuda = new QAction(this);
    ajuda->setObjectName(QStringLiteral("actAjuda"));
    ajuda->setShortcut(QKeySequence(Qt::Key_F1));
    ajuda->setShortcutContext(Qt::WindowShortcut);
    addAction(ajuda);
    // While the focus lies inside a child window the action does nothing, and the key stays with
    // that child.
    connect(ajuda, &QAction::triggered, this, [this] {
        if (!focoEmFilha())
            AbrirAjuda();
    });
    auto *esc = new QAction(this);
    esc->setShortcut(QKeySequence(Qt::Key_Escape));
    esc->setShortcutContext(Qt::WindowShortcut);
    addAction(esc);
    // Unlike the toolbar's Cancelar, this action is never disabled, and executarNaFilha does not
    // check what the child lists, so Esc calls Cancelar on any active child.
    connect(esc, &QAction::triggered, this, [this] { executarNaFilha(TAtalho::aCancelar); });
}

void TfrmPadraoPrincipal::criarBarraDeStatus()
{
    // Panels by index: 0 version, 1 server, 2 user, 3 clock. Other methods write to them by these
    // indexes.
    const QList<QPair<QString, int>> paineis{{QStringLiteral("Versão:"), 150},
                                             {QStringLiteral("Servidor:"), 400},
                                             {QStringLiteral("Usuário:"), 300},
                                             {QStringLiteral("Hours"), 120}};
    for (int i = 0; i < paineis.size(); ++i) {
        auto *painel = new QLabel(paineis[i].first, this);
        painel->setMinimumWidth(paineis[i].second);
        // Only the user panel (index 2) takes stretch factor 1 and absorbs the bar's spare width.
        statusBar()->addWidget(painel, i == 2 ? 1 : 0);
        vgPaineis.append(painel);
    }
    // Ticks every second, although the text shows only minutes, so the minute changes at most a
    // second late.
    vgRelogio.setInterval(1000);
    connect(&vgRelogio, &QTimer::timeout, this,
            [this] { vgPaineis[3]->setText(TextoRelogio(QDateTime::currentDateTime())); });
    vgRelogio.start();
    // Set once now so the clock panel is not left with its label for the first second.
    vgPaineis[3]->setText(TextoRelogio(QDateTime::currentDateTime()));
}

QString TfrmPadraoPrincipal::TextoRelogio(const QDateTime &momento)
{
    // Formats as day/month/year and hour:minute on a 24-hour clock, then appends a literal 'h'.
    return momento.toString(QStringLiteral("dd/MM/yyyy hh:mm")) + u'h';
}

QString TfrmPadraoPrincipal::TextoPainel(int painel) const
{
    // value() yields a null pointer for an index outside the list, and the result is then an empty
    // string.
    return vgPaineis.value(painel) ? vgPaineis[painel]->text() : QString();
}

QMenu *TfrmPadraoPrincipal::AdicionarMenu(const QString &titulo)
{
    return menuBar()->addMenu(titulo);
}

void TfrmPadraoPrincipal::criarMenus()
{
    // The object name is how the derived window finds this menu to add its own items.
    QMenu *configurar = AdicionarMenu(QStringLiteral("Confi&gurar"));
    configurar->setObjectName(QStringLiteral("mnConfigurar"));
    QMenu *sair = AdicionarMenu(QStringLiteral("&Sair"));
    connect(sair->addAction(QStringLiteral("&Alterar Senha")), &QAction::triggered, this,
            &TfrmPadraoPrincipal::AlterarSenhaUsuario);
    connect(sair->addAction(QStringLiteral("Alterar &Usuário")), &QAction::triggered, this,
            &TfrmPadraoPrincipal::AlterarUsuario);
    connect(sair->addAction(QStringLiteral("&Sair")), &QAction::triggered, this, &QWidget::close);
    sair->addSeparator();
    sair->addAction(QStringLiteral("Notas da Versão"));
    connect(sair->addAction(QStringLiteral("Sobre")), &QAction::triggered, this, [this] {
        TfrmSobre sobre(this);
        sobre.exec();
        // Once the modal box is gone, the frame takes the keyboard back.
        RetomarTeclado();
    });
}

QMdiSubWindow *TfrmPadraoPrincipal::MostrarFilha(std::unique_ptr<TfrmPadrao> janela)
{
    // The window deletes itself when it closes, and its frame does the same further down, so a
    // close frees both.
    janela->setAttribute(Qt::WA_DeleteOnClose);
    connect(janela.get(), &TfrmPadrao::atalhosAlterados, this, &TfrmPadraoPrincipal::HabilitarAtalhos);
    // A window that chose its size keeps it inside the frame; the frame
    // otherwise shrinks it to what its layout needs at least.
    const QSize tamanhoEscolhido = janela->testAttribute(Qt::WA_Resized) ? janela->size() : QSize();
    // The frame is added while the unique_ptr still owns the window, so the window stays owned at
    // every step.
    QMdiSubWindow *moldura = vgArea->addSubWindow(janela.get());
    moldura->setAttribute(Qt::WA_DeleteOnClose);
    TfrmPadrao *filha = EntregarAoPai(std::move(janela)); // the frame's child from here on
    if (tamanhoEscolhido.isValid())
        moldura->resize(tamanhoEscolhido.expandedTo(filha->minimumSizeHint()) + moldura->sizeHint()
                        - filha->sizeHint());
    // A window that ends itself through its signal closes its frame too, which frees both.
    connect(filha, &TfrmPadrao::fechada, moldura, &QMdiSubWindow::close);
    filha->show();
    moldura->show();
    vgArea->setActiveSubWindow(moldura);
    // Activating the frame can emit subWindowActivated before the window is fully in place, so the
    // shortcuts are enabled again here for it.
    HabilitarAtalhos();
    return moldura;
}

void TfrmPadraoPrincipal::AtivarFilha(TfrmPadrao *janela)
{
    // Matches by the widget inside each frame; a window that is not in the area changes nothing.
    for (QMdiSubWindow *moldura : vgArea->subWindowList()) {
        if (moldura->widget() == janela)
            vgArea->setActiveSubWindow(moldura);
    }
}

void TfrmPadraoPrincipal::LiberarFilha(TfrmPadrao *janela)
{
    if (!janela)
        return;
    for (QMdiSubWindow *moldura : vgArea->subWindowList()) {
        if (moldura->widget() == janela) {
            // removeSubWindow takes the frame out of the area without closing it, so the window is
            // asked nothing.
            vgArea->removeSubWindow(moldura);
            // Out of the frame, the frame and the window inside it are ours to free.
            const std::unique_ptr<QMdiSubWindow> liberada(moldura);
            return;
        }
    }
}

bool TfrmPadraoPrincipal::focoEmFilha() const
{
    // With no focused widget, or focus outside every frame, the focus counts as not in a child.
    const QWidget *foco = QApplication::focusWidget();
    if (!foco)
        return false;
    const auto filhas = vgArea->subWindowList();
    return std::any_of(filhas.cbegin(), filhas.cend(),
                       [foco](const QMdiSubWindow *moldura) { return moldura->isAncestorOf(foco); });
}

QRect TfrmPadraoPrincipal::RetanguloLogotipo() const
{
    // The static_cast holds because the constructor always creates vgArea as a TAreaJanelas.
    const QRect naArea = static_cast<const TAreaJanelas *>(vgArea)->RetanguloLogotipo();
    // Converts the viewport's top-left into this window's coordinates; the size does not change.
    return QRect(vgArea->viewport()->mapTo(this, naArea.topLeft()), naArea.size());
}

TfrmAjuda *TfrmPadraoPrincipal::JanelaAjuda() const
{
    return vgAjuda;
}

void TfrmPadraoPrincipal::AbrirAjuda()
{
    const QString arquivo = vgPath + QStringLiteral("WMSKestra.html");
    // vgAjuda is a QPointer, so it turns null once the help window deletes itself on close, and
    // the next F1 builds a new one.
    if (!vgAjuda) {
        auto ajuda = std::make_unique<TfrmAjuda>(this);
        // When the page fails to load, the unique_ptr frees the window, so vgAjuda stays null and
        // the next F1 tries again.
        if (!ajuda->CarregarPagina(arquivo)) {
            TPrompt::Atual().Mensagem(QStringLiteral("Arquivo de ajuda não encontrado:\r") + arquivo,
                                      QStringLiteral("Ajuda"), TPrompt::Icone::Aviso);
            return;
        }
        ajuda->setAttribute(Qt::WA_DeleteOnClose);
        vgAjuda = EntregarAoPai(std::move(ajuda));
    }
    // An open help window is only shown, raised and activated; the page is not loaded again.
    vgAjuda->show();
    vgAjuda->raise();
    vgAjuda->activateWindow();
}

void TfrmPadraoPrincipal::AbrirContato()
{
    const QUrl endereco = PaginaDoFabricante();
    // An empty navigator, or one that returns false, falls through to the log and the warning.
    if (vgNavegador && vgNavegador(endereco))
        return;
    LogWarn(QStringLiteral("Nenhum navegador abriu ") + endereco.toString());
    TPrompt::Atual().Mensagem(QStringLiteral("Não foi possível abrir a página da Kestra: nenhum navegador está "
                                             "disponível neste computador.\rEndereço: ")
                                  + endereco.toString(),
                              QStringLiteral("Contato Kestra"), TPrompt::Icone::Aviso);
}

TfrmPadrao *TfrmPadraoPrincipal::FilhaAtiva() const
{
    QMdiSubWindow *ativa = vgArea->activeSubWindow();
    // qobject_cast gives null when the active frame holds a widget that is not a TfrmPadrao, and
    // no action is enabled then.
    return ativa ? qobject_cast<TfrmPadrao *>(ativa->widget()) : nullptr;
}

void TfrmPadraoPrincipal::HabilitarAtalhos()
{
    // Everything is switched off first, so an action the previous child enabled does not stay on
    // for the next one.
    for (QAction *acao : std::as_const(vgAcoes))
        acao->setEnabled(false);
    if (TfrmPadrao *filha = FilhaAtiva()) {
        // Each shortcut the child lists must be in vgAcoes, which holds one action for each
        // TAtalho.
        for (TAtalho atalho : filha->Atalhos())
            vgAcoes.value(atalho)->setEnabled(true);
    }
}

void TfrmPadraoPrincipal::executarNaFilha(TAtalho atalho)
{
    TfrmPadrao *filha = FilhaAtiva();
    // Nothing to do when no child is active, which happens with Esc on the empty frame.
    if (!filha)
        return;
    // Abortar ends the action with nothing shown, Erro shows its message, and any other exception
    // leaves the slot.
    try {
        switch (atalho) {
        case TAtalho::aNovo:
            filha->Novo();
            break;
        case TAtalho::aSalvar:
            filha->Salvar();
            break;
        case TAtalho::aCancelar:
            filha->Cancelar();
            break;
        case TAtalho::aExcluir:
            filha->Excluir();
            break;
        case TAtalho::aPesquisar:
            filha->Pesquisar();
            break;
        case TAtalho::aImprimir:
            filha->Imprimir();
            break;
        case TAtalho::aExportar:
            filha->Exportar();
            break;
        }
    } catch (const Abortar &) {
    } catch (const Erro &erro) {
        MostrarErroAplicacao(erro.mensagem());
    }
}

void TfrmPadraoPrincipal::LerConfiguracaoImpressora()
{
    try {
        // A configuration that fails to load leaves the session with no printer, and Contexto
        // hands out a null printer.
        vgImpressora = TImpressora::LerConfiguracaoImpressora(TIniFile(Configuracao::CaminhoArquivo(vgPath)));
    } catch (const Erro &) {
        vgImpressora.reset();
    }
}

bool TfrmPadraoPrincipal::EfetuarLogin()
{
    // The user leaves before the dialog is made, so that the dialog's context
    // holds no user rather than the one just freed.
    vgUsuario.reset();
    // Contexto is taken after the reset, so the dialog sees a null user.
    const std::unique_ptr<TfrmLogin> login = CriarJanela<TfrmLogin>(Contexto(), this);
    const bool aceito = login->exec() == QDialog::Accepted;
    RetomarTeclado();
    if (aceito) {
        vgUsuario = login->EntregarUsuario();
        // The panel changes only on acceptance; a cancelled login leaves its previous text.
        vgPaineis[2]->setText(QStringLiteral("Usuário: ") + vgUsuario->Nome());
    }
    try {
        // The version is recorded whether or not the login was accepted, and a failure here is
        // shown but does not stop the login.
        RegistrarVersaoModulo();
    } catch (const Erro &erro) {
        MostrarErroAplicacao(erro.mensagem());
    }
    if (!aceito) {
        // A cancelled login closes the children and drops the user before the program is told to
        // end.
        LiberarSessao();
        emit encerrarPrograma();
        return false;
    }
    // A user still on the default password is taken straight to the password change.
    if (vgUsuario->UsaSenhaPadrao()) {
        TPrompt::Atual().Mensagem(QStringLiteral("Você está usando o sistema pela primeira vez.\rAltere a senha padrão "
                                                 "antes de acessar o sistema"),
                                  QStringLiteral("Alterar Senha"), TPrompt::Icone::Aviso);
        AlterarSenhaUsuario();
    }
    // Tells whether a user is held once the password step is over.
    return vgUsuario != nullptr;
}

void TfrmPadraoPrincipal::AlterarSenhaUsuario()
{
    const std::unique_ptr<TfrmUsuarioAlterarSenha> dialogo = CriarJanela<TfrmUsuarioAlterarSenha>(Contexto(), this);
    // Connecting signal to signal lets the dialog's encerrarPrograma leave through this window.
    connect(dialogo.get(), &TfrmUsuarioAlterarSenha::encerrarPrograma, this, &TfrmPadraoPrincipal::encerrarPrograma);
    dialogo->exec();
    RetomarTeclado();
}

void TfrmPadraoPrincipal::RetomarTeclado()
{
    // A hidden window is not activated, which covers the login that runs before the window is
    // shown.
    if (isVisible())
        activateWindow();
}

void TfrmPadraoPrincipal::RegistrarVersaoModulo()
{
    // The module's own operation logs the failure and raises it as "Ocorreu
    // um erro ao atualizar o controle de Versão(...)": it reaches the caller
    // as it is, wrapped and logged once.
    TModulo::RegistrarVersaoModulo(vgCodigoModulo, VersaoPrograma());
}

void TfrmPadraoPrincipal::LiberarSessao()
{
    // Children that refuse the close stay open, yet the user is freed just after; fecharFilhas is
    // the check that callers run first.
    vgArea->closeAllSubWindows();
    vgUsuario.reset();
}

bool TfrmPadraoPrincipal::fecharFilhas()
{
    vgArea->closeAllSubWindows();
    // Any window still listed after the close request counts as refusing.
    if (vgArea->subWindowList().isEmpty())
        return true;
    TPrompt::Atual().Mensagem(QStringLiteral("Há uma operação em andamento numa janela aberta.\rAguarde o seu término "
                                             "e tente novamente."),
                              Ambiente::TituloAplicacao, TPrompt::Icone::Aviso);
    return false;
}

void TfrmPadraoPrincipal::AlterarUsuario()
{
    // The current user stays while any child is still open.
    if (!fecharFilhas())
        return;
    EfetuarLogin();
}

void TfrmPadraoPrincipal::IniciarSessao()
{
    if (!EfetuarLogin())
        return;
    // The version and server panels are filled only after a successful login.
    vgPaineis[0]->setText(QStringLiteral("Versão: ") + VersaoPrograma());
    // Server and database only; the login dialog shows the server's version.
    vgPaineis[1]->setText(QStringLiteral("Servidor/Banco: ") + dm<TdmUsuario>().ServerBD());
}

void TfrmPadraoPrincipal::closeEvent(QCloseEvent *evento)
{
    // The question is asked first, and the children are closed only when the answer is yes; a
    // refusal from either keeps the window open.
    if (!TPrompt::Atual().Perguntar(QStringLiteral("Deseja SAIR do Quor WMS?"), QStringLiteral("Sair"))
        || !fecharFilhas()) {
        evento->ignore();
        return;
    }
    if (vgUsuario)
        LogInfo(vgUsuario->Nome() + QStringLiteral(" encerrou a aplicação.\r\r"));
    // The children are already closed, so this drops the user; the window then closes.
    LiberarSessao();
    evento->accept();
}
