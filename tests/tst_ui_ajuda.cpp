/*
 * Copies the help page and the guide's folder into a temporary folder and loads the page into the
 * help window. It then follows the page's first link into the guide and checks that every image on
 * the guide's page can be loaded. The page is copied next to the guide folder so that its relative
 * links resolve the same way they do beside the installed program.
 */
#include "uFrmAjuda.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>

// The help page as it travels beside the program (build/bin, the package's
// /usr/lib/kestra-wms): its link to the operator's guide opens the guide in
// the help window, and every screenshot of the guide is there.
class TstUiAjuda : public QObject
{
    Q_OBJECT

    QTemporaryDir m_pasta;

    static bool copiarPasta(const QString &origem, const QString &destino)
    {
        // Stops at the first failed copy. QFile::copy will not overwrite an existing file, so the
        // destination must start empty, as a fresh temporary folder does.
        if (!QDir().mkpath(destino))
            return false;
        const QDir dir(origem);
        for (const QString &arquivo : dir.entryList(QDir::Files)) {
            if (!QFile::copy(dir.filePath(arquivo), QDir(destino).filePath(arquivo)))
                return false;
        }
        for (const QString &sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (!copiarPasta(dir.filePath(sub), QDir(destino).filePath(sub)))
                return false;
        }
        return true;
    }

    static QStringList imagensDoDocumento(const QTextDocument &documento)
    {
        QStringList imagens;
        // Collects the name of each image fragment in document order; an image shown twice is
        // listed twice.
        for (QTextBlock bloco = documento.begin(); bloco.isValid(); bloco = bloco.next()) {
            for (auto fragmento = bloco.begin(); !fragmento.atEnd(); ++fragmento) {
                const QTextCharFormat formato = fragmento.fragment().charFormat();
                if (formato.isImageFormat())
                    imagens << formato.toImageFormat().name();
            }
        }
        return imagens;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(QFile::copy(QStringLiteral(KESTRA_TESTS_DIR "/../ajuda/WMSKestra.html"),
                            m_pasta.filePath(QStringLiteral("WMSKestra.html"))));
        QVERIFY(copiarPasta(QStringLiteral(KESTRA_TESTS_DIR "/../docs/manual"),
                            m_pasta.filePath(QStringLiteral("manual"))));
    }

    void paginaLevaAoManualComAsTelas()
    {
        TfrmAjuda ajuda;
        QVERIFY(ajuda.CarregarPagina(m_pasta.filePath(QStringLiteral("WMSKestra.html"))));
        // Takes the first link whose target starts with manual/. The captured path is relative and
        // is resolved against the help page's own address.
        const QRegularExpression ligacao(QStringLiteral("href=\"(manual/[^\"]+)\""));
        const QRegularExpressionMatch achada = ligacao.match(ajuda.txtAjuda->toHtml());
        QVERIFY2(achada.hasMatch(), "a página de ajuda não leva ao manual");

        ajuda.txtAjuda->setSource(ajuda.txtAjuda->source().resolved(QUrl(achada.captured(1))));
        QVERIFY(ajuda.txtAjuda->toPlainText().contains(QStringLiteral("Rodada de conferência")));

        const QStringList imagens = imagensDoDocumento(*ajuda.txtAjuda->document());
        // At least ten screenshots are expected on the guide's page.
        QVERIFY(imagens.size() >= 10);
        for (const QString &imagem : imagens) {
            const QVariant recurso =
                ajuda.txtAjuda->loadResource(QTextDocument::ImageResource, ajuda.txtAjuda->source().resolved(imagem));
            QVERIFY2(!recurso.isNull(), qPrintable(QStringLiteral("tela do manual faltando: ") + imagem));
        }
    }
};

QTEST_MAIN(TstUiAjuda)
#include "tst_ui_ajuda.moc"
