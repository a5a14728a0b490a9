#pragma once

#include "uFrmPadrao.h"

#include <QLabel>
#include <QMainWindow>
#include <QMap>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <memory>

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;
class TUsuario;
class TImpressora;
class TfrmAjuda;

// The frame shared by the WMS modules: child windows inside it, the toolbar
// that drives the active child's record life cycle, the status bar with its
// clock, the login and the session it holds for every window.
class TfrmPadraoPrincipal : public QMainWindow
{
    Q_OBJECT

public:
    explicit TfrmPadraoPrincipal(QWidget *parent = nullptr);
    ~TfrmPadraoPrincipal() override;

    // The context every window copies when it is created.
    TContextoLogin Contexto() const;
    TUsuario *Usuario() const { return vgUsuario.get(); }
    TImpressora *Impressora() const { return vgImpressora.get(); }

    // Puts a standard window inside the frame and shows it; the frame owns it
    // from then on and frees it when it closes.
    QMdiSubWindow *MostrarFilha(std::unique_ptr<TfrmPadrao> janela);
    TfrmPadrao *FilhaAtiva() const;

    // What showing the window starts: the login, then the version and
    // database panels.
    void IniciarSessao();
    // Runs the login dialog and installs its user; false when cancelled.
    bool EfetuarLogin();
    void AlterarSenhaUsuario();
    // Records the running version in tbModulo; a failure is raised as
    // "Ocorreu um erro ao atualizar o controle de Versão(" + cause + ")".
    void RegistrarVersaoModulo();
    void LerConfiguracaoImpressora();
    void HabilitarAtalhos();
    void LiberarSessao();
    // Change of user ("LogOn", "Alterar Usuário"): every child window closes
    // first, so that none keeps the user who leaves; while one cannot close
    // (a request still running) the user stays as it is.
    void AlterarUsuario();

    // F1: the help page in the program's own window (help needs no browser).
    void AbrirAjuda();
    TfrmAjuda *JanelaAjuda() const;
    // "Contato Kestra": the maker's page in the system's browser; a box says
    // so when no browser can open it.
    void AbrirContato();
    static QUrl PaginaDoFabricante();
    // How web addresses are opened (the system's browser unless replaced).
    void DefinirNavegador(std::function<bool(const QUrl &)> navegador) { vgNavegador = std::move(navegador); }

    // Where the logo stands in the empty frame, in the frame's coordinates.
    QRect RetanguloLogotipo() const;

    QAction *Acao(TAtalho atalho) const { return vgAcoes.value(atalho); }
    QString TextoPainel(int painel) const;
    // The clock panel's text for a moment, as "31/01/2024 14:05h".
    static QString TextoRelogio(const QDateTime &momento);

signals:
    // The program must end (login cancelled, default password kept).
    void encerrarPrograma();

protected:
    void closeEvent(QCloseEvent *evento) override;

    QMenu *AdicionarMenu(const QString &titulo);

    // Opens a child window kept in a one-window slot: creates it when the
    // slot is empty, runs the checks (again, for a window already open),
    // shows it or brings it forward. A window failing its checks is freed
    // (a new one never reaches the slot) and the same message raised again.
    template<class T, class Verificacoes>
    void AbrirFilha(QPointer<T> &slot, Verificacoes &&verificacoes)
    {
        if (slot) {
            try {
                verificacoes(*slot);
            } catch (const std::exception &) {
                // A window already open that fails its checks now (rights
                // taken away, for instance) goes as well.
                LiberarFilha(slot);
                throw;
            }
            AtivarFilha(slot);
            return;
        }
        std::unique_ptr<T> nova = CriarJanela<T>(Contexto());
        verificacoes(*nova);
        slot = nova.get();
        MostrarFilha(std::move(nova));
    }
    void AtivarFilha(TfrmPadrao *janela);
    // After a modal dialog: where no window manager gives the keyboard back,
    // the frame takes it again (its menus answer Alt at once).
    void RetomarTeclado();
    // Takes an open child window out of the frame and frees it at once,
    // whatever it would answer to a close.
    void LiberarFilha(TfrmPadrao *janela);

    int vgCodigoModulo = 0;
    std::unique_ptr<TUsuario> vgUsuario;
    std::unique_ptr<TImpressora> vgImpressora;
    QString vgNomeComputador;
    QString vgPath;
    QMdiArea *vgArea;

private:
    void criarBarraDeFerramentas();
    // The toolbar's parts: the actions passed on to the active child window,
    // then "LogOn", "Contato Kestra" and "Fechar"; F1 and Esc belong to the
    // window itself.
    void criarAcoesDaFilha();
    void criarAcoesDaSessao();
    void criarAtalhosDaJanela();
    void criarBarraDeStatus();
    void criarMenus();
    void executarNaFilha(TAtalho atalho);
    // Closes every child window; false when one refused.
    bool fecharFilhas();
    bool focoEmFilha() const;

    QMap<TAtalho, QAction *> vgAcoes;
    QToolBar *vgBarra = nullptr;
    QList<QLabel *> vgPaineis;
    QTimer vgRelogio;
    QPointer<TfrmAjuda> vgAjuda;
    std::function<bool(const QUrl &)> vgNavegador;
};
