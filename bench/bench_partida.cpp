// The program's start, as main() runs it, stopped at a chosen point so that
// bench/medir-partida.sh can time the whole process from outside:
//
//   bench_partida login      ends as soon as the login window is shown
//   bench_partida principal  logs in as user 1 (password 4321) and ends once
//                            the main window's session has started
//
// Before ending it prints its resident memory in MB. The machine's clock is
// never set (the real program sets it when it runs as root).

#include "TesteApoio.h"
#include "uAplicacao.h"
#include "uDmPrincipal.h"
#include "uErro.h"
#include "uFrmLogin.h"
#include "uFrmPrincipal.h"
#include "uLoggerSingleton.h"
#include "uModulosDados.h"
#include "uPrompt.h"
#include "uTraducoes.h"

#include <QFile>
#include <QTimer>
#include <cstdio>
#include <unistd.h>

namespace {

[[noreturn]] void terminar()
{
    QFile status(QStringLiteral("/proc/self/status"));
    double mb = 0;
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &linha : status.readAll().split('\n')) {
            if (linha.startsWith("VmRSS:"))
                mb = linha.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
        }
    }
    std::printf("%.1f\n", mb);
    std::fflush(stdout);
    ::_exit(0);
}

// Watches for the login window: ends there, or fills it and confirms.
class TObservadorLogin : public QObject
{
public:
    explicit TObservadorLogin(bool entrar) : m_entrar(entrar) {}

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (evento->type() == QEvent::Show) {
            if (auto *login = qobject_cast<TfrmLogin *>(objeto)) {
                if (!m_entrar)
                    terminar();
                QTimer::singleShot(0, login, [login] {
                    login->edtCodigo->setText(QStringLiteral("1"));
                    login->CarregarUsuario();
                    login->edtSenha->setText(QStringLiteral("4321"));
                    login->Acessar();
                });
            }
        }
        return false;
    }

private:
    bool m_entrar;
};

} // namespace

int main(int argc, char *argv[])
{
    const bool entrar = argc > 1 && QByteArray(argv[1]) == "principal";
    Traducoes::PrepararLocalidadeDoSistema();
    TAplicacao aplicacao(argc, argv);
    aplicacao.PrepararJanelas();
    TObservadorLogin observador(entrar);
    aplicacao.installEventFilter(&observador);

    TRelogioFalso relogio;
    try {
        ModulosDados::Criar(std::make_unique<TdmPrincipal>(relogio));
    } catch (const Erro &erro) {
        std::fprintf(stderr, "%s\n", erro.mensagem().toLocal8Bit().constData());
        return 1;
    }
    TfrmPrincipal janela;
    janela.show();
    QTimer::singleShot(0, &janela, [&janela] {
        janela.IniciarSessao();
        if (!janela.Usuario()) {
            std::fprintf(stderr, "login recusado\n");
            ::_exit(1);
        }
        terminar();
    });
    return aplicacao.exec();
}
