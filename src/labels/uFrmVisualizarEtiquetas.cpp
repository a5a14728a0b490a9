/*
 * Builds a modal preview dialog that lists the labels in a scrolling column, each shown as a bold
 * title over a panel that draws the label at a fixed screen scale. Each panel sizes itself once
 * from the layout's size in layout units divided by units per millimetre. It repaints by filling a
 * frame colour and drawing the layout one pixel inside it. The constructor builds every widget at
 * once, and the list is also kept so the dialog can report how many labels it shows.
 */
#include "uFrmVisualizarEtiquetas.h"

#include "uDesenhoEtiqueta.h"
#include "uIdentidadeVisual.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// Screen pixels for one millimetre of label: a 100 mm label is 450 pixels wide.
constexpr double PixelsPorMm = 4.5;

class TPainelEtiqueta final : public QWidget
{
public:
    TPainelEtiqueta(TLeiauteEtiqueta leiaute, QWidget *pai) : QWidget(pai), m_leiaute(std::move(leiaute))
    {
        const QSizeF mm = m_leiaute.tamanho / m_leiaute.unidadesPorMm;
        // The extra 2 pixels leave a one-pixel frame on each side, matching the inset in
        // paintEvent. For example, a 100 mm by 50 mm label becomes 452 by 227 pixels.
        setFixedSize(qRound(mm.width() * PixelsPorMm) + 2, qRound(mm.height() * PixelsPorMm) + 2);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter pintor(this);
        pintor.fillRect(rect(), IdentidadeVisual::CinzaMoldura);
        // The whole rect is filled first and the label is then drawn in the inset rectangle, so
        // the frame colour stays visible as a one-pixel border.
        DesenharEtiqueta(pintor, QRectF(rect()).adjusted(1, 1, -1, -1), m_leiaute);
    }

private:
    TLeiauteEtiqueta m_leiaute;
};

} // namespace

TfrmVisualizarEtiquetas::TfrmVisualizarEtiquetas(const TContextoLogin &contexto, QList<TEtiquetaVisualizada> etiquetas,
                                                 TImpressoraModelo modelo, QWidget *parent)
    : TfrmPadrao(contexto, parent), vgEtiquetas(std::move(etiquetas))
{
    setWindowTitle(QStringLiteral("Visualizar Etiquetas"));
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    lblTotal = new QLabel(
        QStringLiteral("%1 etiqueta(s) - %2").arg(vgEtiquetas.size()).arg(NomeModeloImpressora(modelo)), this);
    layout->addWidget(lblTotal);

    scbEtiquetas = new QScrollArea(this);
    scbEtiquetas->setObjectName(QStringLiteral("scbEtiquetas"));
    scbEtiquetas->setWidgetResizable(true);
    auto *conteudo = new QWidget(scbEtiquetas);
    auto *lista = new QVBoxLayout(conteudo);
    for (const TEtiquetaVisualizada &etiqueta : std::as_const(vgEtiquetas)) {
        auto *titulo = new QLabel(etiqueta.titulo, conteudo);
        QFont negrito = titulo->font();
        negrito.setBold(true);
        titulo->setFont(negrito);
        lista->addWidget(titulo);
        // The layout comes from each label's fields together with the printer model passed in, so
        // the preview follows that model's arrangement.
        lista->addWidget(new TPainelEtiqueta(LeiauteEtiquetaCaixaFracionada(etiqueta.campos, modelo), conteudo));
        lista->addSpacing(12);
    }
    // The trailing stretch keeps the panels packed at the top when they are shorter than the
    // scroll area.
    lista->addStretch();
    scbEtiquetas->setWidget(conteudo);
    layout->addWidget(scbEtiquetas, 1);

    auto *botoes = new QHBoxLayout;
    btnFechar = new QPushButton(QStringLiteral("&Fechar"), this);
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::accept);
    botoes->addStretch();
    botoes->addWidget(btnFechar);
    layout->addLayout(botoes);
    resize(560, 620);
}
