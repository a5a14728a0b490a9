#pragma once

#include "uAcaoUsuario.h"
#include "uPosseQt.h"
#include "uTHistorico.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <memory>

class TUsuario;
class TImpressora;

// Toolbar buttons a window offers in the main window.
enum class TAtalho { aNovo, aSalvar, aCancelar, aExcluir, aPesquisar, aImprimir, aExportar };
using TAtalhos = QList<TAtalho>;

// What every window takes from the main window when it is created.
struct TContextoLogin
{
    TUsuario *usuario = nullptr;       // the logged-in user (not owned)
    TImpressora *impressora = nullptr; // the workstation's label printer (not owned; may be absent)
    QString nomeComputador;
    QString pasta;
    int codigoModulo = 9;
};

// Base of every dialog and child window: the login context, the record life
// cycle (new, save, cancel, delete), Enter-to-next-field and Esc, access and
// permission checks, and MostrarMensagem.
class TfrmPadrao : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmPadrao(const TContextoLogin &contexto, QWidget *parent = nullptr);
    ~TfrmPadrao() override;

    // Runs the creation steps that call overridable operations; the opener
    // calls it once, right after constructing the window.
    void Inicializar();

    // The class name used in log lines and messages ("TfrmLogin").
    QString NomeClasse() const;

    // The record life cycle, driven by the main window's toolbar.
    virtual void Novo();
    void Salvar();
    virtual void Cancelar();
    void Excluir();
    virtual void Pesquisar() {}
    virtual void Imprimir() {}
    virtual void Exportar() {}

    void ValidarAcesso();
    int ValidarPermissao(int pCodigoFuncao);
    [[noreturn]] void MostrarMensagem(const QString &texto) const;
    void RegistrarInfo(const QString &texto) const;
    QString LerParametro(const QString &nome) const;

    void DefinirAtalhos(const TAtalhos &atalhos);
    const TAtalhos &Atalhos() const { return vgAtalhos; }
    bool Habilitado() const { return vgHabilitado; }
    int CodigoFuncao() const { return vgCodigoFuncao; }
    const TContextoLogin &Contexto() const { return vgContexto; }

    // The authorisation of a second user; empty when cancelled.
    std::unique_ptr<TUsuario> SolicitarAutorizacao();

    // Runs a report by name: to the screen preview, to the printer or to a PDF file.
    void ImprimirRelatorio(const QString &nome, bool visualizar, const QString &arquivo = {}, bool pdf = false);

signals:
    void atalhosAlterados();
    void fechada();

protected:
    virtual void PrepararHistorico();
    virtual void DesabilitarEdicao();
    virtual void ExcluirRegistro() {}
    virtual void HabilitarEdicao();
    virtual void LimparCampos() {}
    virtual void LiberarHistorico();
    virtual void SalvarRegistro() {}

    // Keys reach the window before its controls; true when handled. An error
    // it raises is shown here and the key counts as handled.
    virtual bool TeclaAntesDosControles(QKeyEvent *evento);

    // A slot that runs one of the window's operations as a user action: an
    // error it raises is shown in the application's error box right there
    // (ExecutarAcaoDoUsuario), never left to cross Qt's signal delivery.
    template<class Janela>
    auto AcaoDoUsuario(void (Janela::*operacao)())
    {
        return
            [janela = static_cast<Janela *>(this), operacao] { ExecutarAcaoDoUsuario([&] { (janela->*operacao)(); }); };
    }

    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;

    // Whether the window lives inside the main window's frame.
    bool JanelaFilha() const;

    int vgCodigoFuncao = 0;
    std::unique_ptr<THistorico> vgHistorico;
    bool vgHabilitado = false;
    TAtalhos vgAtalhos;

private:
    TContextoLogin vgContexto;
};

// Creates a standard window and runs its creation steps. The caller owns it
// until it hands it to Qt (EntregarAoPai, TfrmPadraoPrincipal::MostrarFilha).
template<class T, class... Args>
std::unique_ptr<T> CriarJanela(Args &&...argumentos)
{
    auto janela = std::make_unique<T>(std::forward<Args>(argumentos)...);
    janela->Inicializar();
    return janela;
}
