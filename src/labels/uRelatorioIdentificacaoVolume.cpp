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
    return QString::asprintf("%.9lld", static_cast<long long>(codigoVolume));
}

QString codigoENome(const TPacoteDados::Linha &linha, QStringView campoCodigo, QStringView campoNome)
{
    const QString nome = linha.texto(campoNome);
    const QString codigo = QString::number(linha.inteiro64(campoCodigo));
    return nome.isEmpty() ? codigo : codigo + QStringLiteral(" - ") + nome;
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
    const double pontosPorMm = dispositivo.logicalDpiX() / 25.4;
    const auto fonte = [&](double alturaMm, bool negrito) {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setStyleHint(QFont::SansSerif);
        f.setPixelSize(qMax(1, qRound(alturaMm * pontosPorMm)));
        f.setBold(negrito);
        return f;
    };
    const QString rodape = QStringLiteral("%1 %2  -  Usuário: %3")
                               .arg(parametros.value(QStringLiteral("Modulo")).toString(),
                                    parametros.value(QStringLiteral("Versao")).toString(),
                                    parametros.value(QStringLiteral("Usuario")).toString());

    for (int i = 0; i < m_volumes.quantidadeLinhas(); ++i) {
        if (i > 0)
            dispositivo.newPage();
        const TPacoteDados::Linha v = m_volumes.linha(i);
        pintor.save();
        pintor.setPen(QPen(Qt::black, 0.5 * pontosPorMm));
        // Millimetres to device points.
        const auto mm = [&](double x, double y, double w, double h) {
            return QRectF(x * pontosPorMm, y * pontosPorMm, w * pontosPorMm, h * pontosPorMm);
        };
        const double largura = pagina.width();
        double y = 0;

        pintor.setFont(fonte(9, true));
        pintor.drawText(mm(0, y, largura, 14), Qt::AlignLeft | Qt::AlignVCenter,
                        QStringLiteral("IDENTIFICAÇÃO DE VOLUME"));
        pintor.setFont(fonte(5, false));
        pintor.drawText(mm(0, y, largura, 14), Qt::AlignRight | Qt::AlignVCenter,
                        v.dataHora(u"dtSaida").toString(QStringLiteral("dd/MM/yy")));
        y += 16;
        pintor.drawLine(QPointF(0, y * pontosPorMm), QPointF(largura * pontosPorMm, y * pontosPorMm));
        y += 4;

        const auto campo = [&](const QString &rotulo, const QString &valor, double alturaValor) {
            pintor.setFont(fonte(4, false));
            pintor.drawText(mm(0, y, largura, 6), Qt::AlignLeft | Qt::AlignTop, rotulo);
            y += 6;
            pintor.setFont(fonte(alturaValor, true));
            pintor.drawText(mm(0, y, largura, alturaValor * 1.5), Qt::AlignLeft | Qt::AlignVCenter, valor);
            y += alturaValor * 1.5 + 2;
        };
        campo(QStringLiteral("Rota"), codigoENome(v, u"cdRota", u"nmRota"), 9);
        campo(QStringLiteral("Cliente"), codigoENome(v, u"cdCliente", u"nmCliente"), 9);
        campo(QStringLiteral("Saída / Documento"),
              QStringLiteral("%1   %2").arg(v.inteiro64(u"cdSaida")).arg(v.texto(u"nrDocumento")), 7);
        campo(QStringLiteral("Volume / Tipo de Caixa"),
              QStringLiteral("%1   %2").arg(v.inteiro(u"nrVolume")).arg(v.texto(u"nmCaixaTipo")), 7);
        if (!v.texto(u"Observacao").isEmpty())
            campo(QStringLiteral("Observação"), v.texto(u"Observacao"), 5);

        // The barcode: 0.5 mm modules, quiet zones left free.
        const QString codigo = codigoImpresso(v.inteiro64(u"cdVolume"));
        const TCodigoBarras128 barras(codigo);
        const double modulo = 0.5;
        const double larguraBarras = modulo * barras.QuantidadeModulos();
        const double alturaBarras = qMin(30.0, pagina.height() - y - 24);
        const QRectF areaBarras((largura - larguraBarras) / 2.0, y + 2, larguraBarras, qMax(10.0, alturaBarras));
        barras.Desenhar(pintor, mm(areaBarras.x(), areaBarras.y(), areaBarras.width(), areaBarras.height()));
        pintor.setFont(fonte(6, true));
        pintor.drawText(mm(0, areaBarras.bottom() + 1, largura, 9), Qt::AlignHCenter | Qt::AlignTop, codigo);

        pintor.setFont(fonte(3, false));
        pintor.drawText(mm(0, pagina.height() - 6, largura, 6), Qt::AlignLeft | Qt::AlignBottom, rodape);
        pintor.drawText(mm(0, pagina.height() - 6, largura, 6), Qt::AlignRight | Qt::AlignBottom,
                        QStringLiteral("Página %1 de %2").arg(i + 1).arg(m_volumes.quantidadeLinhas()));
        pintor.restore();
    }
}
