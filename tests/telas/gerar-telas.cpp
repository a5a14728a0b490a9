// Makes the operator's guide's screenshots from the program itself: a demo
// database, the windows of a conference round, label reprint, order and
// volume reports and transfer, each grabbed as it is on screen and saved,
// scaled down, as PNG into the folder given. Runs without a display
// (QT_QPA_PLATFORM=offscreen); scripts/gerar-telas-manual.sh runs it.
#include "TesteApoio.h"
#include "uAplicacao.h"
#include "uFrmLoginZurazEdidivu.h"
#include "uFrmRelatorioSaida.h"
#include "uFrmRelatorioSaidaVolume.h"
#include "uFrmRelatorioZurazEdidivuImprimirEtiquetas.h"
#include "uFrmSaidaConferirZurazEdidivu.h"
#include "uFrmZurazEdidivuTransferencia.h"
#include "uIdentidadeVisual.h"
#include "uLoggerSingleton.h"
#include "uPromptQt.h"
#include "uTUsuario.h"
#include "uTraducoes.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QImageWriter>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <deque>
#include <functional>

namespace {

// Grabs wider than this are scaled down to this width with the aspect ratio kept, and narrower
// ones are saved as grabbed. For example, a 1000×640 window becomes about 720×461.
constexpr int LarguraMaxima = 720;

// Writes one PNG per call into the folder it was built with. The windows' steps call it directly,
// and TRoteiroDialogos calls it for each modal box it answers.
class TGravadorTelas
{
public:
    // mkpath also makes missing parent folders. Its result is not checked, so a folder that cannot
    // be made only shows up later, as write failures on stderr.
    explicit TGravadorTelas(QString pasta) : m_pasta(std::move(pasta)) { QDir().mkpath(m_pasta); }

    void Gravar(QWidget &janela, const QString &nome)
    {
        // Pending events and a short wait let layout and painting finish, so the grab shows the
        // window after the last key or call rather than before it.
        QApplication::processEvents();
        QTest::qWait(150);
        // grab() renders the widget itself, which also works on the offscreen platform where there
        // is no screen to capture.
        QImage imagem = janela.grab().toImage();
        if (imagem.width() > LarguraMaxima)
            imagem = imagem.scaledToWidth(LarguraMaxima, Qt::SmoothTransformation);
        const QString arquivo = QDir(m_pasta).filePath(nome + QStringLiteral(".png"));
        QImageWriter escritor(arquivo, "png");
        escritor.setCompression(100); // 0 to 100: the smallest file
        // A failed write is reported but neither stops the run nor changes the exit code. Each
        // file written is printed on stdout, so stdout lists the images made.
        if (!escritor.write(imagem))
            std::fprintf(stderr, "Falha ao gravar %s: %s\n", qPrintable(arquivo), qPrintable(escritor.errorString()));
        else
            std::printf("%s\n", qPrintable(arquivo));
    }

private:
    QString m_pasta;
};

// Answers the modal boxes a step opens, in order: each is grabbed under its
// name and answered. One beyond the expected (a returnable box asked for each
// order at the finish, say) is reported and accepted.
class TRoteiroDialogos
{
public:
    using Resposta = std::function<void(QWidget &)>;

    // The timer keeps firing while a key press is blocked inside a box's exec(), because exec()
    // runs a nested event loop. That is how a box opened by a step gets grabbed and answered while
    // QTest::keyClick has not yet returned.
    explicit TRoteiroDialogos(TGravadorTelas &gravador) : m_gravador(gravador)
    {
        m_relogio.setInterval(50);
        QObject::connect(&m_relogio, &QTimer::timeout, [this] { atender(); });
        m_relogio.start();
    }

    // Steps must be queued before the key that opens their box. They are used first in, first out,
    // so each box gets a name by the order in which boxes appear, not by its title or type. An
    // empty name answers without grabbing.
    void Esperar(const QString &nome, Resposta resposta) { m_passos.push_back({nome, std::move(resposta)}); }

    // True once every queued step has been used. main treats leftover steps as a box that never
    // appeared.
    bool Concluido() const { return m_passos.empty(); }

    static void Sim(QWidget &caixa) { botao(caixa, QStringLiteral("Sim")); }
    static void Aceitar(QWidget &dialogo) { static_cast<QDialog &>(dialogo).accept(); }
    // Only for a step whose box is a QInputDialog, since the cast is not checked.
    static Resposta Digitar(const QString &texto)
    {
        return [texto](QWidget &dialogo) {
            auto &entrada = static_cast<QInputDialog &>(dialogo);
            entrada.setTextValue(texto);
            entrada.accept();
        };
    }

private:
    struct Passo
    {
        QString nome;
        Resposta resposta;
    };

    // The mnemonic '&' is removed before comparing, so "&Sim" matches "Sim". When no button
    // matches, the box is accepted as a QDialog instead.
    static void botao(QWidget &caixa, const QString &texto)
    {
        for (QPushButton *b : caixa.findChildren<QPushButton *>()) {
            if (b->text().remove(u'&') == texto) {
                b->click();
                return;
            }
        }
        static_cast<QDialog &>(caixa).accept();
    }

    // Runs on each tick. It skips when there is no modal box, when the box was already handled, or
    // when the box is not visible yet.
    void atender()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == m_atendido || !modal->isVisible())
            return;
        // Remembered before answering, so a box that is still closing on the next tick is not
        // answered twice.
        m_atendido = modal;
        // Stopped while handling so atender does not run again inside the processEvents and qWait
        // of Gravar, or inside the response.
        m_relogio.stop();
        if (m_passos.empty()) {
            std::fprintf(stderr, "Caixa além das esperadas, aceita: %s \"%s\"\n", modal->metaObject()->className(),
                         qPrintable(modal->windowTitle()));
            if (auto *dialogo = qobject_cast<QDialog *>(modal))
                dialogo->accept();
        } else {
            // A copy is taken before the pop, so the response still exists after its deque entry
            // is gone.
            const Passo passo = m_passos.front();
            m_passos.pop_front();
            if (!passo.nome.isEmpty())
                m_gravador.Gravar(*modal, passo.nome);
            passo.resposta(*modal);
        }
        m_relogio.start();
    }

    TGravadorTelas &m_gravador;
    QTimer m_relogio;
    std::deque<Passo> m_passos;
    // A box that closed may leave its address to the next one.
    QPointer<QWidget> m_atendido;
};

TContextoLogin contexto(TUsuario *usuario)
{
    TContextoLogin c;
    c.usuario = usuario;
    c.nomeComputador = NomeComputador(); // the demo's workstation 1
    c.pasta = Ambiente::PastaPrograma();
    return c;
}

// Resized after show. A window that never gets exposed is only reported; the run continues and it
// is grabbed anyway.
void mostrar(QWidget &janela, const QSize &tamanho)
{
    janela.show();
    janela.resize(tamanho);
    if (!QTest::qWaitForWindowExposed(&janela))
        std::fprintf(stderr, "Janela não apareceu: %s\n", qPrintable(janela.windowTitle()));
}

// The window takes keys only while it is the active one; a closed box does
// not give the activation back by itself without a window manager.
void ativar(QWidget &janela)
{
    janela.activateWindow();
    // Failure to activate is only reported. The keys that follow may then go nowhere.
    if (!QTest::qWaitForWindowActive(&janela))
        std::fprintf(stderr, "Janela não ativada: %s\n", qPrintable(janela.windowTitle()));
}

// As the scanner types: wherever the focus is, key after key.
void teclar(QWidget &janela, const QString &texto)
{
    // focusWidget() is read again for each key, so if focus moves mid-text the later keys follow
    // it. For example, "1001" sends 1, 0, 0, 1 and then Return. toLatin1 means only Latin-1
    // characters type as intended.
    ativar(janela);
    for (const QChar c : texto)
        QTest::keyClick(janela.focusWidget(), c.toLatin1());
    QTest::keyClick(janela.focusWidget(), Qt::Key_Return);
}

// Order matters throughout: each Esperar comes before the key that opens its box, because the key
// does not return until the box closes. F8 is expected to open four boxes in turn and F10 two.
void conferencia(TGravadorTelas &telas, TRoteiroDialogos &roteiro, TUsuario &usuario)
{
    auto janela = CriarJanela<TfrmSaidaConferirZurazEdidivu>(contexto(&usuario));
    janela->DefinirEnderecoIP(QStringLiteral("10.0.0.21"));
    janela->ValidarEstacao();
    mostrar(*janela, QSize(1000, 640));
    janela->edtCodigoProduto->setFocus();
    telas.Gravar(*janela, QStringLiteral("01-conferencia-aberta"));

    teclar(*janela, QStringLiteral("1001"));
    telas.Gravar(*janela, QStringLiteral("02-produto-bipado"));

    // Return goes straight to the grid, not through teclar, so the window is not activated again
    // first.
    QTest::keyClick(janela->dbgSeparacao, Qt::Key_Return);
    telas.Gravar(*janela, QStringLiteral("03-enter-conferiu"));

    teclar(*janela, QStringLiteral("1002"));
    roteiro.Esperar(QStringLiteral("04-f3-quantidade"), TRoteiroDialogos::Digitar(QStringLiteral("1")));
    // Activated again because the box F3 closes next did not hand activation back after the
    // previous step.
    ativar(*janela);
    QTest::keyClick(janela->dbgSeparacao, Qt::Key_F3);
    telas.Gravar(*janela, QStringLiteral("05-f3-conferiu"));

    roteiro.Esperar(QStringLiteral("06-f8-pergunta"), TRoteiroDialogos::Sim);
    roteiro.Esperar(QStringLiteral("07-f8-escolher-saida"), TRoteiroDialogos::Aceitar);
    roteiro.Esperar(QStringLiteral("08-f8-caixa"), TRoteiroDialogos::Aceitar);
    roteiro.Esperar(QStringLiteral("09-f8-volume-fechado"), TRoteiroDialogos::Aceitar);
    ativar(*janela);
    QTest::keyClick(janela->focusWidget(), Qt::Key_F8);
    telas.Gravar(*janela, QStringLiteral("10-f8-depois"));

    roteiro.Esperar(QStringLiteral("11-f10-pergunta"), TRoteiroDialogos::Sim);
    roteiro.Esperar(QStringLiteral("12-f10-sucesso"), TRoteiroDialogos::Aceitar);
    ativar(*janela);
    QTest::keyClick(janela->focusWidget(), Qt::Key_F10);
    telas.Gravar(*janela, QStringLiteral("13-f10-encerrada"));
}

void etiquetas(TGravadorTelas &telas, TUsuario &usuario)
{
    auto janela = CriarJanela<TfrmRelatorioZurazEdidivuImprimirEtiquetas>(contexto(&usuario));
    janela->ValidarEstacao();
    mostrar(*janela, janela->size());
    telas.Gravar(*janela, QStringLiteral("14-etiquetas"));
}

void relatorios(TGravadorTelas &telas, TUsuario &usuario)
{
    auto saida = CriarJanela<TfrmRelatorioSaida>(contexto(&usuario));
    mostrar(*saida, QSize(980, 620));
    // The order is loaded after the window is shown and sized, and the grab follows once the load
    // has run.
    saida->CarregarSaida(QStringLiteral("5010"));
    telas.Gravar(*saida, QStringLiteral("15-relatorio-saida"));
    // Closed after its shot, before the volume report opens.
    saida->close();

    auto volume = CriarJanela<TfrmRelatorioSaidaVolume>(contexto(&usuario));
    mostrar(*volume, QSize(980, 620));
    volume->CarregarVolume(QStringLiteral("5010.2"));
    telas.Gravar(*volume, QStringLiteral("16-relatorio-volume"));
}

void transferencia(TGravadorTelas &telas, TUsuario &usuario)
{
    auto login = CriarJanela<TFrmLoginZurazEdidivu>(contexto(&usuario));
    mostrar(*login, login->size());
    telas.Gravar(*login, QStringLiteral("17-transferencia-login"));
    login->close();

    // The transfer window is created directly with its constructor arguments, not through the
    // login window grabbed just before.
    auto janela = CriarJanela<TFrmZurazEdidivuTransferencia>(contexto(&usuario), 17, QStringLiteral("segredo"));
    mostrar(*janela, QSize(980, 600));
    telas.Gravar(*janela, QStringLiteral("18-transferencia"));
}

} // namespace

int main(int argc, char *argv[])
{
    Traducoes::PrepararLocalidadeDoSistema();
    TAplicacao aplicacao(argc, argv);
    QApplication::setWindowIcon(IdentidadeVisual::IconePrograma());
    aplicacao.AplicarEstiloVisual();
    aplicacao.CarregarTraducoes();
    const QStringList argumentos = QCoreApplication::arguments();
    // Exactly one argument, the image folder, is required. The exit codes are 2 for wrong usage, 1
    // for an Erro or a missing box, and 0 otherwise.
    if (argumentos.size() != 2) {
        std::fprintf(stderr, "Uso: kestra-telas <pasta das imagens>\n");
        return 2;
    }
    // The real Qt boxes are installed rather than the tests' scripted prompt, so the boxes grabbed
    // are the ones operators see.
    TPrompt::Instalar(std::make_unique<TPromptQt>());
    TGravadorTelas telas(argumentos.at(1));
    int resultado = 0;
    try {
        // The demo session lives through all four parts. An Erro from any part skips the remaining
        // ones and ends with code 1.
        TSessaoBanco sessao(TBancoTeste::Conteudo::Demo);
        std::unique_ptr<TUsuario> supervisor = TUsuario::PegarUsuario(1);
        TRoteiroDialogos roteiro(telas);
        conferencia(telas, roteiro, *supervisor);
        etiquetas(telas, *supervisor);
        relatorios(telas, *supervisor);
        transferencia(telas, *supervisor);
        // Leftover steps fail the run even when every image was written.
        if (!roteiro.Concluido()) {
            std::fprintf(stderr, "Alguma caixa esperada não apareceu.\n");
            resultado = 1;
        }
    } catch (const Erro &erro) {
        std::fprintf(stderr, "%s\n", qPrintable(erro.mensagem()));
        resultado = 1;
    }
    return resultado;
}
