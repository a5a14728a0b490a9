#include "uCodigoBarras128.h"

#include "uErro.h"

#include <QPainter>
#include <cmath>

namespace {

// Bar and space widths of the values 0 to 106 (106 is the stop character,
// with its closing bar).
const char *const tabelaLarguras[107] = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213",
    "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132",
    "221231", "213212", "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211",
    "212123", "212321", "232121", "111323", "131123", "131321", "112313", "132113", "132311", "211313",
    "231113", "231311", "112133", "112331", "132131", "113123", "113321", "133121", "313121", "211331",
    "231131", "213113", "213311", "213131", "311123", "311321", "331121", "312113", "312311", "332111",
    "314111", "221411", "431111", "111224", "111422", "121124", "121421", "141122", "141221", "112214",
    "112412", "122114", "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111",
    "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311", "113141",
    "114131", "311141", "411131", "211412", "211214", "211232", "2331112"};

bool digito(QChar c)
{
    return c >= u'0' && c <= u'9';
}

int digitosAPartirDe(const QString &dados, qsizetype inicio)
{
    int quantidade = 0;
    for (qsizetype i = inicio; i < dados.size() && digito(dados.at(i)); ++i)
        ++quantidade;
    return quantidade;
}

int valorB(QChar c)
{
    return c.unicode() - 32;
}

int valorParC(const QString &dados, qsizetype i)
{
    return (dados.at(i).unicode() - u'0') * 10 + (dados.at(i + 1).unicode() - u'0');
}

} // namespace

TCodigoBarras128::TCodigoBarras128(const QString &dados) : m_dados(dados)
{
    if (dados.isEmpty())
        throw Erro(QStringLiteral("Código de barras vazio!"));
    for (const QChar c : dados) {
        if (c.unicode() < 32 || c.unicode() > 126)
            throw Erro(QStringLiteral("Código de barras inválido!\rO caractere \"%1\" não pode ser codificado.")
                           .arg(c));
    }

    const qsizetype tamanho = dados.size();
    const int inicial = digitosAPartirDe(dados, 0);
    bool conjuntoC = inicial >= 4 || (inicial == 2 && tamanho == 2);
    m_simbolos << (conjuntoC ? InicioC : InicioB);
    qsizetype i = 0;
    while (i < tamanho) {
        if (conjuntoC) {
            if (digitosAPartirDe(dados, i) >= 2) {
                m_simbolos << valorParC(dados, i);
                i += 2;
            } else {
                m_simbolos << CodigoB;
                conjuntoC = false;
            }
            continue;
        }
        const int sequencia = digitosAPartirDe(dados, i);
        if (sequencia >= 4) {
            // An odd run leaves its first digit in set B.
            if (sequencia % 2 != 0)
                m_simbolos << valorB(dados.at(i++));
            m_simbolos << CodigoC;
            conjuntoC = true;
            continue;
        }
        m_simbolos << valorB(dados.at(i++));
    }

    int soma = m_simbolos.constFirst();
    for (qsizetype posicao = 1; posicao < m_simbolos.size(); ++posicao)
        soma += m_simbolos.at(posicao) * int(posicao);
    m_simbolos << soma % 103 << Parada;
}

QString TCodigoBarras128::Larguras(int valor)
{
    if (valor < 0 || valor > Parada)
        return {};
    return QString::fromLatin1(tabelaLarguras[valor]);
}

QString TCodigoBarras128::Modulos() const
{
    QString modulos;
    modulos.reserve(QuantidadeModulos());
    for (const int valor : m_simbolos) {
        const QString larguras = Larguras(valor);
        for (qsizetype i = 0; i < larguras.size(); ++i)
            modulos += QString(larguras.at(i).unicode() - u'0', i % 2 == 0 ? u'1' : u'0');
    }
    return modulos;
}

void TCodigoBarras128::Desenhar(QPainter &pintor, const QRectF &area) const
{
    const QString modulos = Modulos();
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
