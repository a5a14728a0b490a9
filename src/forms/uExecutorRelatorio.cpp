/*
 * Builds the named report and sizes a high-resolution printer to its page layout. One drawing
 * routine is then sent to a PDF file, to the printer, or to a preview dialog that calls it
 * whenever it repaints.
 */
#include "uExecutorRelatorio.h"

#include "uErro.h"

#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

void TExecutorRelatorio::Executar(const QString &nome, const TParametrosRelatorio &parametros, Destino destino,
                                  const QString &arquivo, QWidget *pai)
{
    std::unique_ptr<TRelatorio> relatorio = Relatorios::Criar(nome);
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setDocName(QStringLiteral("Kestra WMS"));
    impressora.setPageLayout(relatorio->Pagina());
    auto desenhar = [&](QPrinter *destinoImpressao) {
        QPainter pintor;
        // If the painter cannot start on the device (for instance, a PDF path that cannot be
        // written), an Erro naming the report is raised instead of producing an empty output.
        if (!pintor.begin(destinoImpressao))
            throw Erro(QStringLiteral("Não foi possível iniciar a impressão do relatório \"%1\".").arg(nome));
        relatorio->Desenhar(pintor, *destinoImpressao, parametros);
        pintor.end();
    };
    switch (destino) {
    case Destino::Pdf:
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setOutputFileName(arquivo);
        desenhar(&impressora);
        break;
    case Destino::Impressora:
        desenhar(&impressora);
        break;
    case Destino::Tela: {
        QPrintPreviewDialog visualizacao(&impressora, pai);
        visualizacao.setWindowTitle(QStringLiteral("Kestra WMS - Visualização"));
        // The preview asks for its pages through paintRequested while exec runs, so the drawing
        // happens there and may be repeated.
        QObject::connect(&visualizacao, &QPrintPreviewDialog::paintRequested, &visualizacao,
                         [&](QPrinter *p) { desenhar(p); });
        visualizacao.showMaximized();
        visualizacao.exec();
        break;
    }
    }
}
