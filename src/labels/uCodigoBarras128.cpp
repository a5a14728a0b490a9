#include "uCodigoBarras128.h"

#include "uErro.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <new>
#include <zint.h>

namespace {

// Bar and space widths of the values 0 to 106 (106 is the stop character,
// with its closing bar), as ISO/IEC 15417 gives them.
const char *const tabelaLarguras[107] = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213", "221312",
    "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132", "221231", "213212",
    "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211", "212123", "212321", "232121",
    "111323", "131123", "131321", "112313", "132113", "132311", "211313", "231113", "231311", "112133", "112331",
    "132131", "113123", "113321", "133121", "313121", "211331", "231131", "213113", "213311", "213131", "311123",
    "311321", "331121", "312113", "312311", "332111", "314111", "221411", "431111", "111224", "111422", "121124",
    "121421", "141122", "141221", "112214", "112412", "122114", "122411", "142112", "142211", "241211", "221114",
    "413111", "241112", "134111", "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112",
    "421211", "212141", "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311",
    "113141", "114131", "311141", "411131", "211412", "211214", "211232", "2331112"};

// A zint symbol, freed with its owner.
struct TLiberarSimboloZint
{
    void operator()(zint_symbol *simbolo) const { ZBarcode_Delete(simbolo); }
};
using TSimboloZint = std::unique_ptr<zint_symbol, TLiberarSimboloZint>;

// The modules zint chooses for the data, from the first bar to the last.
QString modulosCodificados(const QString &dados)
{
    const TSimboloZint simbolo(ZBarcode_Create());
    if (!simbolo)
        throw std::bad_alloc();
    simbolo->symbology = BARCODE_CODE128;
    const QByteArray ascii = dados.toLatin1();
    if (ZBarcode_Encode(simbolo.get(), reinterpret_cast<const unsigned char *>(ascii.constData()), int(ascii.size()))
        >= ZINT_ERROR)
        throw Erro(QStringLiteral("Código de barras inválido!\r") + QString::fromLatin1(simbolo->errtxt));
    // One row of modules, eight to a byte, the first module in the lowest bit.
    const unsigned char *linha = simbolo->encoded_data[0];
    QString modulos;
    modulos.reserve(simbolo->width);
    for (int x = 0; x < simbolo->width; ++x)
        modulos += (linha[x / 8] >> (x % 8)) & 1 ? u'1' : u'0';
    return modulos;
}

// The character values of a symbol read back from its modules, 11 to a
// character and 13 for the stop.
QList<int> valoresDosModulos(const QString &modulos)
{
    QList<int> valores;
    qsizetype i = 0;
    while (i < modulos.size()) {
        const int barrasEEspacos = modulos.size() - i == 13 ? 7 : 6;
        QString larguras;
        for (int n = 0; n < barrasEEspacos && i < modulos.size(); ++n) {
            const qsizetype inicio = i;
            while (i < modulos.size() && modulos.at(i) == modulos.at(inicio))
                ++i;
            larguras += QChar(u'0' + int(i - inicio));
        }
        const auto *const fim = std::end(tabelaLarguras);
        const auto *achado = std::find_if(std::begin(tabelaLarguras), fim,
                                          [&](const char *linha) { return larguras == QLatin1String(linha); });
        if (achado == fim)
            throw Erro(QStringLiteral("Código de barras inválido!\rBarras sem caractere correspondente."));
        valores << int(achado - std::begin(tabelaLarguras));
    }
    return valores;
}

} // namespace

TCodigoBarras128::TCodigoBarras128(const QString &dados) : m_dados(dados)
{
    if (dados.isEmpty())
        throw Erro(QStringLiteral("Código de barras vazio!"));
    for (const QChar c : dados) {
        if (c.unicode() < 32 || c.unicode() > 126)
            throw Erro(
                QStringLiteral("Código de barras inválido!\rO caractere \"%1\" não pode ser codificado.").arg(c));
    }
    m_modulos = modulosCodificados(dados);
    m_simbolos = valoresDosModulos(m_modulos);
}

QString TCodigoBarras128::Larguras(int valor)
{
    if (valor < 0 || valor > Parada)
        return {};
    return QString::fromLatin1(tabelaLarguras[valor]);
}

void TCodigoBarras128::Desenhar(QPainter &pintor, const QRectF &area) const
{
    const QString &modulos = m_modulos;
    const int quantidade = int(modulos.size());
    // How many device pixels the area spans, to snap modules to whole pixels
    // on a screen, where fractional bars blur into grey.
    const double escala = pintor.deviceTransform().m11();
    const double pixels = area.width() * escala;
    double modulo = area.width() / quantidade;
    if (escala > 0 && pixels / quantidade < 8.0 && pixels >= quantidade)
        modulo = std::floor(pixels / quantidade) / escala;
    const double inicio = area.left() + (area.width() - modulo * quantidade) / 2.0;

    pintor.save();
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(Qt::black);
    qsizetype i = 0;
    while (i < quantidade) {
        if (modulos.at(i) != u'1') {
            ++i;
            continue;
        }
        qsizetype fim = i;
        while (fim < quantidade && modulos.at(fim) == u'1')
            ++fim;
        pintor.drawRect(QRectF(inicio + modulo * double(i), area.top(), modulo * double(fim - i), area.height()));
        i = fim;
    }
    pintor.restore();
}
