// The Qt prompt itself: the buttons it offers, the one Enter presses, what Esc
// answers, and the "\r" line breaks of the program's texts.
#include "uPromptQt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

// Runs `acao` on the question box once it is up; the box is modal, so the
// check has to come from the event loop it runs.
void QuandoAbrir(std::function<void(QMessageBox &)> acao)
{
    QTimer::singleShot(0, [acao = std::move(acao)] {
        auto *caixa = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(caixa);
        acao(*caixa);
    });
}

QStringList TextosDosBotoes(const QMessageBox &caixa)
{
    QStringList textos;
    for (const QAbstractButton *botao : caixa.buttons())
        textos << botao->text();
    textos.sort();
    return textos;
}

} // namespace

class TstUiPrompt : public QObject
{
    Q_OBJECT

private slots:
    void pergunta_data()
    {
        QTest::addColumn<int>("padrao");
        QTest::addColumn<int>("tecla");
        QTest::addColumn<bool>("resposta");
        QTest::newRow("Enter, padrão Sim") << int(TPrompt::Padrao::Sim) << int(Qt::Key_Return) << true;
        QTest::newRow("Enter, padrão Não") << int(TPrompt::Padrao::Nao) << int(Qt::Key_Return) << false;
        QTest::newRow("Esc, padrão Sim") << int(TPrompt::Padrao::Sim) << int(Qt::Key_Escape) << false;
    }
    void pergunta()
    {
        QFETCH(int, padrao);
        QFETCH(int, tecla);
        QStringList botoes;
        QString texto;
        QuandoAbrir([&](QMessageBox &caixa) {
            botoes = TextosDosBotoes(caixa);
            texto = caixa.text();
            QTest::keyClick(&caixa, Qt::Key(tecla));
        });
        TPromptQt prompt;
        const bool resposta =
            prompt.Perguntar(QStringLiteral("Deseja FECHAR VOLUME?\rÚltima linha"), QStringLiteral("Fechar Volume"),
                             TPrompt::Icone::Aviso, TPrompt::Padrao(padrao));
        QTEST(resposta, "resposta");
        QCOMPARE(botoes, (QStringList{QStringLiteral("Não"), QStringLiteral("Sim")}));
        QCOMPARE(texto, QStringLiteral("Deseja FECHAR VOLUME?\nÚltima linha"));
    }
};

QTEST_MAIN(TstUiPrompt)
#include "tst_ui_prompt.moc"
