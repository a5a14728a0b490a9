/*
 * Converts statement text written with named :name markers into positional text with one ? per
 * marker, keeping the names in marker order so values can be set by name or by position. Each slot
 * holds a value and a flag saying whether it was set. ComListas expands list filters before
 * parsing, and textoParaLog shows the text with its values for logs, masking names that look
 * secret.
 */
#include "uComando.h"

#include "uErro.h"

#include <QDateTime>

namespace {

bool inicioDeNome(QChar c)
{
    return c.isLetter() || c == u'_';
}

bool parteDeNome(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

// The substring tests are case-sensitive: "novaSenha" matches, while "PASSWORD" does not.
bool nomeSecreto(const QString &nome)
{
    return nome.contains(QStringLiteral("Senha")) || nome.contains(QStringLiteral("senha"))
           || nome.contains(QStringLiteral("Password")) || nome.contains(QStringLiteral("Pwd"));
}

QString textoDoValor(const QVariant &valor)
{
    if (valor.metaType().id() == QMetaType::QDateTime)
        return valor.toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    if (valor.metaType().id() == QMetaType::QDate)
        return valor.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    return valor.toString();
}

} // namespace

// Walks back over trailing whitespace. An empty or all-blank text gives an empty string.
QString TextoSemBrancosFinais(const QString &texto)
{
    qsizetype fim = texto.size();
    while (fim > 0 && texto[fim - 1].isSpace())
        --fim;
    return texto.left(fim);
}

// Each list's marker becomes an IN filter with one named parameter per value. For example, prefix
// "s", values {5, 7} and column "cdSaida" give " and cdSaida in (:s0, :s1)". An empty list erases
// the marker, which drops the filter.
TComando ComListas(const TDeclaracao &declaracao, const QList<TFiltroLista> &listas)
{
    QString texto = declaracao.texto();
    QList<std::pair<QString, QVariant>> valores;
    for (const TFiltroLista &lista : listas) {
        QStringList marcadores;
        for (qsizetype i = 0; i < lista.valores.size(); ++i) {
            const QString nome = lista.prefixo + QString::number(i);
            marcadores << u':' + nome;
            valores.append({nome, lista.valores.at(i)});
        }
        texto.replace(lista.marca,
                      marcadores.isEmpty()
                          ? QString()
                          : QStringLiteral(" and %1 in (%2)").arg(lista.coluna, marcadores.join(QStringLiteral(", "))));
    }
    // Values are set only at this point, because definir needs the names the constructor parses.
    TComando comando(texto, declaracao.colunas());
    for (const auto &[nome, valor] : valores)
        comando.definir(nome, valor);
    return comando;
}

TComando::TComando(QString texto, TColunas colunas) : m_texto(std::move(texto)), m_colunas(std::move(colunas))
{
    m_posicional.reserve(m_texto.size());
    const qsizetype n = m_texto.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = m_texto[i];
        if (c == u'\'' || c == u'"' || c == u'[') {
            // quoted text and quoted names are copied as they stand
            const QChar fecho = c == u'[' ? QChar(u']') : c;
            qsizetype j = i + 1;
            while (j < n && m_texto[j] != fecho)
                ++j;
            // A colon inside quotes is therefore never taken as a marker. An unclosed quote is
            // copied to the end, and the loop then ends.
            m_posicional += QStringView(m_texto).mid(i, qMin(j + 1, n) - i);
            i = j;
        } else if (c == u'-' && i + 1 < n && m_texto[i + 1] == u'-') {
            const qsizetype fim = m_texto.indexOf(u'\n', i);
            const qsizetype ate = fim < 0 ? n : fim;
            m_posicional += QStringView(m_texto).mid(i, ate - i);
            // Stopping just before the newline lets the next pass copy it through the plain
            // branch.
            i = ate - 1;
        } else if (c == u':' && i + 1 < n && m_texto[i + 1] == u':') {
            m_posicional += QStringLiteral("::"); // a PostgreSQL cast
            ++i;
        } else if (c == u':' && i + 1 < n && inicioDeNome(m_texto[i + 1])) {
            qsizetype j = i + 1;
            while (j < n && parteDeNome(m_texto[j]))
                ++j;
            // Each marker adds its own name, so ":x … :x" yields two ? and two slots named x, and
            // one definir call fills both.
            m_nomes.append(m_texto.mid(i + 1, j - i - 1));
            m_posicional += u'?';
            i = j - 1;
        } else {
            m_posicional += c;
        }
    }
    m_valores.resize(m_nomes.size());
    m_atribuidos.fill(false, m_nomes.size());
}

// The joined text's names must match the parts' names in order, ignoring case. Values and set
// flags are copied across, and a mismatch or a leftover name throws.
TComando::TComando(QString texto, const QList<TComando> &partes) : TComando(std::move(texto))
{
    int indice = 0;
    for (const TComando &parte : partes) {
        for (int i = 0; i < parte.m_nomes.size(); ++i, ++indice) {
            if (indice >= m_nomes.size() || m_nomes[indice].compare(parte.m_nomes[i], Qt::CaseInsensitive) != 0)
                throw Erro(QStringLiteral("Lote de comandos não corresponde às suas partes."));
            m_valores[indice] = parte.m_valores[i];
            m_atribuidos[indice] = parte.m_atribuidos[i];
        }
    }
    if (indice != m_nomes.size())
        throw Erro(QStringLiteral("Lote de comandos não corresponde às suas partes."));
}

// Sets every slot whose name matches, ignoring case, and returns the command for chaining. An
// unknown name throws.
TComando &TComando::definir(QStringView nome, const QVariant &valor)
{
    bool achou = false;
    for (int i = 0; i < m_nomes.size(); ++i) {
        if (nome.compare(m_nomes[i], Qt::CaseInsensitive) == 0) {
            m_valores[i] = valor;
            m_atribuidos[i] = true;
            achou = true;
        }
    }
    if (!achou)
        throw Erro(QStringLiteral("Parâmetro %1 não existe no comando.").arg(nome.toString()));
    return *this;
}

// Fills slots by position up to the shorter of the two lists. Extra values are ignored, and slots
// past the given values stay unset.
TComando &TComando::definirEmOrdem(const QVariantList &valores)
{
    for (int i = 0; i < m_nomes.size() && i < valores.size(); ++i) {
        m_valores[i] = valores[i];
        m_atribuidos[i] = true;
    }
    return *this;
}

QString TComando::textoParaLog() const
{
    const QString texto = TextoSemBrancosFinais(m_texto);
    if (m_nomes.isEmpty())
        return texto;
    QStringList entradas;
    for (int i = 0; i < m_nomes.size(); ++i) {
        QString valor;
        // A secret name shows *** even when it is unset. Otherwise an unset or null value shows
        // NULL, and dates use a day-first format.
        if (nomeSecreto(m_nomes[i]))
            valor = QStringLiteral("***");
        else if (!m_atribuidos[i] || m_valores[i].isNull())
            valor = QStringLiteral("NULL");
        else
            valor = textoDoValor(m_valores[i]);
        entradas << m_nomes[i] + u'=' + valor;
    }
    return texto + QStringLiteral(" | [") + entradas.join(QStringLiteral(", ")) + u']';
}
