#include "TesteApoio.h"
#include "uAjusteColunas.h"
#include "uAplicacao.h"
#include "uDmPrincipal.h"
#include "uFrmSaidaConferirZurazEdidivu.h"
#include "uIdentidadeVisual.h"
#include "uLoggerSingleton.h"
#include "uModeloPacote.h"
#include "uModulosDados.h"
#include "uTUsuario.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

// The conference window at the sizes a workstation gives it: opened on the
// whole screen even where no window manager maximises it, and at its smallest
// size still showing every column of both grids and a whole barcode.
class TstUiConferenciaTamanho : public QObject
{
    Q_OBJECT

    QTemporaryDir m_pastaLog;
    std::unique_ptr<TSessaoBanco> m_sessao;
    std::unique_ptr<TUsuario> m_supervisor;

    std::unique_ptr<TfrmSaidaConferirZurazEdidivu> abrirJanela()
    {
        TContextoLogin contexto;
        contexto.usuario = m_supervisor.get();
        contexto.nomeComputador = NomeComputador(); // the demo's workstation 1
        contexto.pasta = Ambiente::PastaPrograma();
        std::unique_ptr<TfrmSaidaConferirZurazEdidivu> janela = CriarJanela<TfrmSaidaConferirZurazEdidivu>(contexto);
        janela->DefinirEnderecoIP(QStringLiteral("10.0.0.99"));
        janela->ValidarEstacao();
        return janela;
    }

    static void escanear(TfrmSaidaConferirZurazEdidivu &janela, const QString &codigo)
    {
        janela.edtCodigoProduto->setFocus();
        QTest::keyClicks(janela.edtCodigoProduto, codigo);
        QTest::keyClick(janela.edtCodigoProduto, Qt::Key_Return);
    }

    // Every visible column lies inside the grid's viewport, no horizontal
    // bar hides one, and each title but the name's is whole.
    static void verificarColunas(const QTableView *grade, const QString &campoElastico)
    {
        const QHeaderView *titulos = grade->horizontalHeader();
        const QRect visivel = grade->viewport()->rect();
        QVERIFY2(!grade->horizontalScrollBar()->isVisible(), qPrintable(grade->objectName()));
        int colunas = 0;
        for (int coluna = 0; coluna < grade->model()->columnCount(); ++coluna) {
            if (grade->isColumnHidden(coluna))
                continue;
            ++colunas;
            const QString campo =
                grade->model()->headerData(coluna, Qt::Horizontal, TModeloPacote::PapelCampo).toString();
            const QRect retangulo(titulos->sectionViewportPosition(coluna), 0, titulos->sectionSize(coluna),
                                  visivel.height());
            const QString onde = grade->objectName() + u'.' + campo;
            QVERIFY2(retangulo.width() > 0, qPrintable(onde));
            QVERIFY2(retangulo.left() >= visivel.left() && retangulo.right() <= visivel.right(),
                     qPrintable(onde
                                + QStringLiteral(": %1..%2 fora de %3..%4")
                                      .arg(retangulo.left())
                                      .arg(retangulo.right())
                                      .arg(visivel.left())
                                      .arg(visivel.right())));
            QVERIFY2(titulos->sectionSize(coluna) >= TAjusteColunas::LarguraTitulo(*titulos, coluna)
                         || campo.compare(campoElastico, Qt::CaseInsensitive) == 0,
                     qPrintable(onde + QStringLiteral(": título cortado")));
        }
        QVERIFY(colunas >= 6);
    }

private slots:
    void initTestCase()
    {
        Ambiente::DefinirPastaPrograma(m_pastaLog.path() + u'/');
        TLoggerSingleton::ObterInstancia();
    }

    void init()
    {
        m_sessao = std::make_unique<TSessaoBanco>(TBancoTeste::Conteudo::Demo);
        m_supervisor = TUsuario::PegarUsuario(1);
    }
    void cleanup()
    {
        m_supervisor.reset();
        m_sessao.reset();
    }

    // Without a window manager the maximised state alone leaves the window at
    // its smallest size: the window takes the screen's area itself.
    void abreNaTelaInteira()
    {
        auto janela = abrirJanela();
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(janela->geometry(), area);
        QVERIFY(janela->windowState() & Qt::WindowMaximized);
        QCOMPARE(janela->minimumSize(), QSize(790, 590));
    }

    void todasAsColunasAparecem_data()
    {
        QTest::addColumn<QSize>("tamanho");
        QTest::addColumn<bool>("nomesLongos");
        QTest::newRow("mínimo 790x590") << QSize(790, 590) << false;
        QTest::newRow("mínimo com nomes longos") << QSize(790, 590) << true;
        QTest::newRow("1024x768") << QSize(1024, 768) << false;
        QTest::newRow("1920x1080") << QSize(1920, 1080) << true;
    }
    void todasAsColunasAparecem()
    {
        QFETCH(QSize, tamanho);
        QFETCH(bool, nomesLongos);
        if (nomesLongos)
            dm<TdmPrincipal>().ExecuteSql(
                QStringLiteral("update tbCliente set nmCliente = nmCliente || ' - Avenida Presidente Juscelino "
                               "Kubitschek de Oliveira, 1500'"));
        auto janela = abrirJanela();
        janela->show();
        QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
        janela->resize(tamanho);
        // 1001 is asked by three orders of two clients; the first scan loads the round too.
        escanear(*janela, QStringLiteral("1001"));
        QTRY_COMPARE(janela->size(), tamanho);
        QCOMPARE(janela->cdsSeparacao->QuantidadeLinhas(), 3);
        QVERIFY(janela->cdsSaidas->QuantidadeLinhas() >= 3);
        QCoreApplication::processEvents();

        verificarColunas(janela->dbgSeparacao, QStringLiteral("nmCliente"));
        verificarColunas(janela->dbgSaidas, QStringLiteral("nmCliente"));
        if (tamanho.width() >= 1024) {
            // room enough: the grids keep their designed fonts
            QCOMPARE(QFontInfo(janela->dbgSeparacao->font()).pixelSize(), 24);
        }
        // the order grid never becomes unreadable
        QVERIFY(QFontInfo(janela->dbgSeparacao->font()).pixelSize() >= 14);
    }

    // A 14-digit barcode is shown whole in the product code at the smallest size.
    void codigoDeBarrasInteiro()
    {
        auto janela = abrirJanela();
        janela->show();
        QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
        janela->resize(790, 590);
        QTRY_COMPARE(janela->size(), QSize(790, 590));
        QLineEdit *campo = janela->edtCodigoProduto;
        const QString barras = QStringLiteral("17891000100100");
        campo->setText(barras);
        campo->setCursorPosition(0);
        campo->grab(); // the line edit places its text while painting
        const int inicio = campo->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
        campo->setCursorPosition(barras.size());
        campo->grab();
        const int fim = campo->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
        // Not scrolled: the cursor went the whole text's width to the right,
        // and it is still inside the field.
        QVERIFY2(fim - inicio >= QFontMetrics(campo->font()).horizontalAdvance(barras) - 1,
                 qPrintable(QStringLiteral("%1 .. %2").arg(inicio).arg(fim)));
        QVERIFY(fim < campo->width());
        QCOMPARE(QFontInfo(campo->font()).pixelSize(), 27);
    }
};

int main(int argc, char **argv)
{
    TAplicacao aplicacao(argc, argv);
    aplicacao.AplicarEstiloVisual();
    TstUiConferenciaTamanho teste;
    return QTest::qExec(&teste, argc, argv);
}

#include "tst_ui_conferencia_tamanho.moc"
