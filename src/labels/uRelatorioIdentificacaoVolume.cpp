/*
 * Draws the volume identification report: one page per record, each with a title and date, the
 * labelled fields, a barcode of the volume code and a footer. Desenhar walks the records, starting
 * a new page before every record except the first. For each page it builds a TPaginaVolume whose y
 * cursor the drawing helpers move down in millimetres. Sizes are given in millimetres of the
 * printable area and converted to device points through the device's logical DPI, so the layout
 * keeps its physical size at any resolution.
 */
#include "uRelatorioIdentificacaoVolume.h"

#include "uCodigoBarras128.h"
#include "uColunas.h"

#include <QFont>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>

namespace {

// The volume code as the thermal labels carry it, so that the same scanners
// read both.
QString codigoImpresso(qint64 codigoVolume)
{
    // %.9lld pads with leading zeros to at least nine digits, so volume 1234 prints as 000001234;
    // a longer code keeps all its digits.
    return QString::asprintf("%.9lld", static_cast<long long>(codigoVolume));
}

QString codigoENome(const TPacoteDados::Linha &linha, QStringView campoCodigo, QStringView campoNome)
{
    const QString nome = linha.texto(campoNome);
    const QString codigo = QString::number(linha.inteiro64(campoCodigo));
    // An empty name leaves only the code, such as "15"; otherwise the result reads "15 - name".
    return nome.isEmpty() ? codigo : codigo + QStringLiteral(" - ") + nome;
}

// One volume's page being drawn: millimetres of the printable area turned
// into device points, and how far down the page the drawing has gone.
struct TPaginaVolume
{
    QPainter &pintor;
    double pontosPorMm;
    double largura;
    double altura;
    // The top of the next free band, in millimetres below the top of the printable area.
    double y = 0;

    QFont fonte(double alturaMm, bool negrito) const
    {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setStyleHint(QFont::SansSerif);
        // The pixel size is set in device points, so the text height follows the millimetre scale;
        // qMax keeps the font at least one point tall.
        f.setPixelSize(qMax(1, qRound(alturaMm * pontosPorMm)));
        f.setBold(negrito);
        return f;
    }
    QRectF mm(double x, double topo, double w, double h) const
    {
        return QRectF(x * pontosPorMm, topo * pontosPorMm, w * pontosPorMm, h * pontosPorMm);
    }
};

// The title and the order's date, over a rule across the page.
void desenharTitulo(TPaginaVolume &folha, const TPacoteDados::Linha &v)
{
    QPainter &pintor = folha.pintor;
    pintor.setFont(folha.fonte(9, true));
    pintor.drawText(folha.mm(0, folha.y, folha.largura, 14), Qt::AlignLeft | Qt::AlignVCenter,
                    QStringLiteral("IDENTIFICAÇÃO DE VOLUME"));
    pintor.setFont(folha.fonte(5, false));
    pintor.drawText(folha.mm(0, folha.y, folha.largura, 14), Qt::AlignRight | Qt::AlignVCenter,
                    v.dataHora(u"dtSaida").toString(QStringLiteral("dd/MM/yy")));
    // The 14 mm title band plus 2 mm puts the rule 16 mm below the start, and 4 mm more separate
    // it from the fields.
    folha.y += 16;
    const double y = folha.y * folha.pontosPorMm;
    pintor.drawLine(QPointF(0, y), QPointF(folha.largura * folha.pontosPorMm, y));
    folha.y += 4;
}

// A small label over its value in bold.
void desenharCampo(TPaginaVolume &folha, const QString &rotulo, const QString &valor, double alturaValor)
{
    QPainter &pintor = folha.pintor;
    pintor.setFont(folha.fonte(4, false));
    pintor.drawText(folha.mm(0, folha.y, folha.largura, 6), Qt::AlignLeft | Qt::AlignTop, rotulo);
    folha.y += 6;
    pintor.setFont(folha.fonte(alturaValor, true));
    pintor.drawText(folha.mm(0, folha.y, folha.largura, alturaValor * 1.5), Qt::AlignLeft | Qt::AlignVCenter, valor);
    // Each field takes 6 mm for its caption, 1.5 times the value height and a 2 mm gap, so a 9 mm
    // value uses 21.5 mm in all.
    folha.y += alturaValor * 1.5 + 2;
}

void desenharCampos(TPaginaVolume &folha, const TPacoteDados::Linha &v)
{
    desenharCampo(folha, QStringLiteral("Rota"), codigoENome(v, u"cdRota", u"nmRota"), 9);
    desenharCampo(folha, QStringLiteral("Cliente"), codigoENome(v, u"cdCliente", u"nmCliente"), 9);
    desenharCampo(folha, QStringLiteral("Saída / Documento"),
                  QStringLiteral("%1   %2").arg(v.inteiro64(u"cdSaida")).arg(v.texto(u"nrDocumento")), 7);
    desenharCampo(folha, QStringLiteral("Volume / Tipo de Caixa"),
                  QStringLiteral("%1   %2").arg(v.inteiro(u"nrVolume")).arg(v.texto(u"nmCaixaTipo")), 7);
    if (!v.texto(u"Observacao").isEmpty())
        desenharCampo(folha, QStringLiteral("Observação"), v.texto(u"Observacao"), 5);
}

// The barcode: 0.5 mm modules, quiet zones left free; the code in figures
// under it.
void desenharCodigoBarras(TPaginaVolume &folha, qint64 codigoVolume)
{
    const QString codigo = codigoImpresso(codigoVolume);
    const TCodigoBarras128 barras(codigo);
    const double modulo = 0.5;
    // The width comes from the module count, so the bars are centred at their natural width rather
    // than stretched to the page.
    const double larguraBarras = modulo * barras.QuantidadeModulos();
    // The height is capped at 30 mm, and 24 mm are left below the bars for the figures and the
    // footer.
    const double alturaBarras = qMin(30.0, folha.altura - folha.y - 24);
    // qMax keeps the bars at least 10 mm tall even when little room remains; the 2 mm offset
    // separates them from the last field.
    const QRectF areaBarras((folha.largura - larguraBarras) / 2.0, folha.y + 2, larguraBarras,
                            qMax(10.0, alturaBarras));
    barras.Desenhar(folha.pintor, folha.mm(areaBarras.x(), areaBarras.y(), areaBarras.width(), areaBarras.height()));
    folha.pintor.setFont(folha.fonte(6, true));
    // The figures sit 1 mm under the bars and are centred across the page.
    folha.pintor.drawText(folha.mm(0, areaBarras.bottom() + 1, folha.largura, 9), Qt::AlignHCenter | Qt::AlignTop,
                          codigo);
}

// Module, version and user on the left, the page number on the right.
void desenharRodape(TPaginaVolume &folha, const QString &rodape, const QString &numeroPagina)
{
    // The footer is a 6 mm band pinned to the bottom of the page, so it does not depend on the
    // cursor y.
    const QRectF linha = folha.mm(0, folha.altura - 6, folha.largura, 6);
    folha.pintor.setFont(folha.fonte(3, false));
    folha.pintor.drawText(linha, Qt::AlignLeft | Qt::AlignBottom, rodape);
    folha.pintor.drawText(linha, Qt::AlignRight | Qt::AlignBottom, numeroPagina);
}

} // namespace

QList<TCampo> TRelatorioIdentificacaoVolume::Campos()
{
    return {Coluna::cdRota,      Coluna::nmRota,   Coluna::cdCliente,   Coluna::nmCliente,
            Coluna::cdSaida,     Coluna::dtSaida,  Coluna::nrDocumento, Coluna::nrVolume,
            Coluna::nmCaixaTipo, Coluna::cdVolume, Coluna::Observacao};
}

QPageLayout TRelatorioIdentificacaoVolume::Pagina() const
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(12, 12, 12, 12),
                       QPageLayout::Millimeter);
}

void TRelatorioIdentificacaoVolume::Desenhar(QPainter &pintor, QPagedPaintDevice &dispositivo,
                                             const TParametrosRelatorio &parametros)
{
    // Everything is laid out in millimetres of the printable area.
    const QRectF pagina = dispositivo.pageLayout().paintRect(QPageLayout::Millimeter);
    // Points per millimetre come from the logical DPI; for example, at 300 dpi that is 300 / 25.4,
    // about 11.8.
    const double pontosPorMm = dispositivo.logicalDpiX() / 25.4;
    const QString rodape = QStringLiteral("%1 %2  -  Usuário: %3")
                               .arg(parametros.value(QStringLiteral("Modulo")).toString(),
                                    parametros.value(QStringLiteral("Versao")).toString(),
                                    parametros.value(QStringLiteral("Usuario")).toString());

    for (int i = 0; i < m_volumes.quantidadeLinhas(); ++i) {
        // New pages are started only between records, so N records give N pages with no trailing
        // blank page.
        if (i > 0)
            dispositivo.newPage();
        const TPacoteDados::Linha v = m_volumes.linha(i);
        // save and restore stop the pen and font set for one record from carrying over to the next
        // record or back to the caller.
        pintor.save();
        // A pen 0.5 mm wide at any resolution, used for the title rule.
        pintor.setPen(QPen(Qt::black, 0.5 * pontosPorMm));
        // A new TPaginaVolume for each record restarts the cursor y at 0.
        TPaginaVolume folha{pintor, pontosPorMm, pagina.width(), pagina.height()};
        desenharTitulo(folha, v);
        desenharCampos(folha, v);
        desenharCodigoBarras(folha, v.inteiro64(u"cdVolume"));
        desenharRodape(folha, rodape, QStringLiteral("Página %1 de %2").arg(i + 1).arg(m_volumes.quantidadeLinhas()));
        pintor.restore();
    }
}
