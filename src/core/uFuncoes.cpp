/*
 * Holds the program's free helpers: trimming and filtering text, the code-page conversion and key
 * scrambling behind stored passwords, edit masks and address codes, date and CPF checks, number
 * and date-time display formats, and export to a spreadsheet file. A password goes from text to
 * Windows-1252 bytes, then is XORed with every key byte, and comes back the same way. The key is
 * read from the configuration file when the caller gives none. An export goes from a model or data
 * package to a TPlanilha of columns and rows, then to XML lines, then to UTF-16 bytes, and then to
 * the file the user picks.
 */
#include "uFuncoes.h"

#include "uAmbiente.h"
#include "uConfiguracao.h"
#include "uErro.h"
#include "uIniFile.h"
#include "uModeloPacote.h"
#include "uPrompt.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QtEndian>

#include <cmath>

namespace {

// Trims as the stored codes and typed filters have always been trimmed:
// every character up to the blank, control characters included.
QString aparar(const QString &texto)
{
    // The bounds close in from both ends. Any code at or below the blank, such as a tab, CR or
    // NUL, counts as trimmable, so "\t12 \r" becomes "12".
    qsizetype inicio = 0;
    qsizetype fim = texto.size();
    while (inicio < fim && texto[inicio].unicode() <= u' ')
        ++inicio;
    while (fim > inicio && texto[fim - 1].unicode() <= u' ')
        --fim;
    // When the text is all blanks the two bounds meet, and mid returns an empty string.
    return texto.mid(inicio, fim - inicio);
}

bool ehDigito(QChar c)
{
    // Only ASCII digits count; digits from other scripts are not kept.
    return c >= u'0' && c <= u'9';
}

bool ehLetraAscii(QChar c)
{
    // Only the 52 unaccented ASCII letters count, so accented letters such as 'ç' are dropped by
    // ManterAlfanumericos.
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

const QLocale &localeBrasil()
{
    // Built on the first call and shared by every date-time format below, so day and month names
    // come out in Brazilian Portuguese whatever the workstation's locale.
    static const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    return brasil;
}

} // namespace

// ---------------------------------------------------------------------------
// Text clean-up

QString RepetirTexto(const QString &texto, int quantidade)
{
    // A zero or negative count gives an empty string.
    return quantidade > 0 ? texto.repeated(quantidade) : QString();
}

// Keeps only ASCII digits, in their order: "123.456-78" gives "12345678", and a text with no
// digits gives an empty string.
QString ManterDigitos(const QString &texto)
{
    QString resultado;
    for (const QChar c : texto) {
        if (ehDigito(c))
            resultado += c;
    }
    return resultado;
}

// Keeps ASCII digits and letters: "AB-12 ç" gives "AB12".
QString ManterAlfanumericos(const QString &texto)
{
    QString resultado;
    for (const QChar c : texto) {
        if (ehDigito(c) || ehLetraAscii(c))
            resultado += c;
    }
    return resultado;
}

// Removes every ordinary blank, inner ones included; aparar then strips the control characters
// left at either end, so " 1 2\t" gives "12".
QString RemoverEspacos(const QString &texto)
{
    QString semBrancos = texto;
    semBrancos.remove(u' ');
    return aparar(semBrancos);
}

// Trims the caller's string in place and also returns it, so the call can be used inline. An empty
// or all-blank filter becomes the wildcard "%".
QString &CuringaSeVazio(QString &texto)
{
    texto = aparar(texto);
    if (texto.isEmpty())
        texto = QStringLiteral("%");
    return texto;
}

// ---------------------------------------------------------------------------
// Passwords

QString Configuracao::LerChaveSenha(const TIniFile &ini)
{
    const QString chave = ini.ReadString(QStringLiteral("Seguranca"), QStringLiteral("ChaveSenha"), ChaveSenhaPadrao);
    // An entry that is present but blank also falls back to the default. A non-blank key is
    // returned untrimmed, because its surrounding blanks are part of the bytes that do the
    // scrambling.
    return chave.trimmed().isEmpty() ? ChaveSenhaPadrao : chave;
}

namespace {

// Characters of the bytes 0x80 to 0x9F; 0 where the code page defines none.
constexpr char16_t Windows1252Altos[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                           0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                           0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                           0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The byte of a character the code page defines; none otherwise.
std::optional<uchar> byteWindows1252(char32_t c)
{
    // ASCII and the range 0xA0–0xFF map to the byte with the same number. The range 0x80–0x9F has
    // to be looked up, because the code page puts other characters at those bytes.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return uchar(c);
    // A linear search through the 32 table entries. A character found nowhere, such as most
    // characters above U+00FF, gets no byte.
    for (int i = 0; i < 32; ++i) {
        if (Windows1252Altos[i] != 0 && Windows1252Altos[i] == c)
            return uchar(0x80 + i);
    }
    return std::nullopt;
}

// An undefined byte read as the character of the same number writes back as
// that byte, so that stored bytes survive a read and a write.
bool ehByteIndefinido(char32_t c)
{
    // True only for code points 0x80–0x9F whose table entry is 0.
    return c >= 0x80 && c <= 0x9F && Windows1252Altos[c - 0x80] == 0;
}

bool ehControle(char32_t c)
{
    // Covers the C0 controls and DEL. The C1 range 0x80–0x9F is handled separately by
    // descreverCaractere.
    return c < 0x20 || c == 0x7F;
}

// The character as a message shows it: itself, or its code when it has no
// visible form.
QString descreverCaractere(char32_t c)
{
    // A tab shows as "U+0009": four hex digits, zero-padded and upper-cased.
    if (ehControle(c) || (c >= 0x80 && c < 0xA0))
        return QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
    return QString::fromUcs4(&c, 1);
}

QString chaveDoIni()
{
    // The configuration file is read again on every call, so a changed key takes effect on the
    // next password operation.
    return Configuracao::LerChaveSenha(TIniFile(Configuracao::CaminhoArquivo()));
}

} // namespace

// Bytes 0x80–0x9F that have a defined character go through the table. Every other byte, the
// undefined ones included, becomes the code point with the same number. This conversion never
// fails, and ParaWindows1252 turns its result back into the same bytes.
QString DeWindows1252(const QByteArray &bytes)
{
    QString texto;
    // One byte always becomes exactly one UTF-16 unit, so the reserved size is exact.
    texto.reserve(bytes.size());
    for (const char byte : bytes) {
        const uchar b = uchar(byte);
        const char16_t alto = b >= 0x80 && b <= 0x9F ? Windows1252Altos[b - 0x80] : 0;
        texto += QChar(alto != 0 ? alto : char16_t(b));
    }
    return texto;
}

QByteArray ParaWindows1252(const QString &texto)
{
    QByteArray bytes;
    bytes.reserve(texto.size());
    // toUcs4 joins surrogate pairs, so a character outside the BMP becomes a single '?' rather
    // than two.
    for (const char32_t c : texto.toUcs4()) {
        const std::optional<uchar> byte = byteWindows1252(c);
        // The byte is chosen in this order: the code page's defined byte, else an undefined byte's
        // own number, else '?'. The '?' loses the character, which is why MotivoSenhaRecusada
        // refuses such characters in a password.
        bytes += char(byte ? *byte : ehByteIndefinido(c) ? uchar(c) : uchar('?'));
    }
    return bytes;
}

std::optional<char32_t> CaractereForaDoWindows1252(const QString &texto)
{
    // Returns the first character that has no byte. An undefined C1 code point counts as outside
    // here, even though ParaWindows1252 would write it back as its own byte.
    for (const char32_t c : texto.toUcs4()) {
        if (!byteWindows1252(c))
            return c;
    }
    return std::nullopt;
}

// XORing with each key byte in turn equals XORing with all key bytes combined, so applying the
// function twice gives the input back. For key "ab" (0x61, 0x62), every byte is XORed with 0x03:
// 0x41 becomes 0x42, and scrambling again returns 0x41.
QByteArray EmbaralharSenha(const QByteArray &bytes, const QByteArray &chave)
{
    // One pass per key byte, as the other modules of the WMS do: the stored
    // passwords depend on it staying exactly this.
    QByteArray resultado = bytes;
    for (const char k : chave) {
        for (char &b : resultado)
            b = char(b ^ k);
    }
    return resultado;
}

QByteArray SenhaEmbaralhada(const QString &senha, const QString &chave)
{
    // Both the password and the key become code-page bytes first. Any character with no byte turns
    // into '?' here.
    return EmbaralharSenha(ParaWindows1252(senha), ParaWindows1252(chave));
}

QByteArray SenhaEmbaralhada(const QString &senha)
{
    // The key comes from the configuration file, falling back to ChaveSenhaPadrao.
    return SenhaEmbaralhada(senha, chaveDoIni());
}

QString SenhaDesembaralhada(const QByteArray &guardada, const QString &chave)
{
    // Scrambling the stored bytes again with the same key undoes the first scrambling, and the
    // result is read back through the code page.
    return DeWindows1252(EmbaralharSenha(guardada, ParaWindows1252(chave)));
}

QString SenhaDesembaralhada(const QByteArray &guardada)
{
    return SenhaDesembaralhada(guardada, chaveDoIni());
}

QString MotivoSenhaRecusada(const QString &senha, const QString &chave)
{
    // First rule: every character needs a code-page byte and must not be a control character.
    // Undefined C1 code points fail here too, since byteWindows1252 gives them no byte.
    for (const char32_t c : senha.toUcs4()) {
        if (!byteWindows1252(c) || ehControle(c))
            return QStringLiteral("A senha só pode ter letras, números e símbolos do teclado (caractere \"%1\" não "
                                  "permitido).")
                .arg(descreverCaractere(c));
    }
    // Second rule: no scrambled byte may be zero. A character whose byte equals the combined key
    // byte scrambles to 0.
    const QByteArray guardada = SenhaEmbaralhada(senha, chave);
    // Every character passed the first rule and is therefore exactly one byte, so the zero's index
    // is also that character's index in toUcs4().
    const qsizetype zero = guardada.indexOf('\0');
    if (zero >= 0)
        return QStringLiteral("O caractere \"%1\" não pode ser gravado com a chave de senha desta instalação; "
                              "escolha outra senha.")
            .arg(descreverCaractere(senha.toUcs4().at(zero)));
    // An empty reason means the password is accepted.
    return {};
}

QString MotivoSenhaRecusada(const QString &senha)
{
    return MotivoSenhaRecusada(senha, chaveDoIni());
}

// ---------------------------------------------------------------------------
// Edit masks

namespace {

// One position of a parsed mask: either a fixed character, or a slot filled from the value with an
// optional case change.
struct TElementoMascara
{
    enum class Tipo { Literal, Entrada };
    enum class Caso { Nenhum, Maiuscula, Minuscula };
    Tipo tipo;
    QChar caractere; // the literal
    Caso caso = Caso::Nenhum;
};

// The defaults (literals saved, blank '_') apply when the mask has no second or third field.
struct TMascara
{
    QList<TElementoMascara> elementos;
    bool reverso = false;
    bool salvaLiterais = true;
    QChar branco = u'_';
};

bool ehEntradaDeMascara(QChar c)
{
    // These nine characters all mark an input slot in the same way; no slot checks what kind of
    // character it receives.
    return QStringView(u"09#LlAaCc").contains(c);
}

TMascara lerMascara(const QString &texto)
{
    TMascara mascara;
    // The fields: mask;save-literals;blank. A "\;" belongs to the mask.
    QStringList campos{QString()};
    for (qsizetype i = 0; i < texto.size(); ++i) {
        // A backslash is copied together with the next character, and only in the pattern field,
        // so "\;" stays in the pattern instead of starting a new field. The pattern loop below
        // resolves the escape.
        if (texto[i] == u'\\' && campos.size() == 1 && i + 1 < texto.size()) {
            campos.last() += texto[i];
            campos.last() += texto[++i];
        } else if (texto[i] == u';' && campos.size() < 3) {
            campos.append(QString());
        } else {
            campos.last() += texto[i];
        }
    }
    // Example: "000.000;0;_" turns off saving literals. A second field that starts with any
    // character other than '0' keeps them.
    if (campos.size() > 1 && !campos[1].isEmpty())
        mascara.salvaLiterais = campos[1][0] != u'0';
    if (campos.size() > 2 && !campos[2].isEmpty())
        mascara.branco = campos[2][0];

    const QString &padrao = campos[0];
    auto caso = TElementoMascara::Caso::Nenhum;
    for (qsizetype i = 0; i < padrao.size(); ++i) {
        const QChar c = padrao[i];
        if (c == u'\\') {
            // A trailing backslash with nothing after it adds nothing.
            if (i + 1 < padrao.size())
                mascara.elementos.append({TElementoMascara::Tipo::Literal, padrao[++i]});
        } else if (c == u'!') {
            // A '!' anywhere reverses the whole mask, and it takes up no position.
            mascara.reverso = true;
        } else if (c == u'<' && i + 1 < padrao.size() && padrao[i + 1] == u'>') {
            caso = TElementoMascara::Caso::Nenhum;
            ++i;
        } else if (c == u'>') {
            caso = TElementoMascara::Caso::Maiuscula;
        } else if (c == u'<') {
            caso = TElementoMascara::Caso::Minuscula;
        } else if (ehEntradaDeMascara(c)) {
            // The slot stores the case in force when it is read, so a later '>' or '<' affects
            // only the slots after it.
            mascara.elementos.append({TElementoMascara::Tipo::Entrada, QChar(), caso});
        } else if (c == u'_') {
            // A '_' in the pattern is a literal blank, not a slot.
            mascara.elementos.append({TElementoMascara::Tipo::Literal, QChar(u' ')});
        } else {
            mascara.elementos.append({TElementoMascara::Tipo::Literal, c});
        }
    }
    return mascara;
}

QChar comCaso(QChar c, TElementoMascara::Caso caso)
{
    switch (caso) {
    case TElementoMascara::Caso::Maiuscula:
        return c.toUpper();
    case TElementoMascara::Caso::Minuscula:
        return c.toLower();
    case TElementoMascara::Caso::Nenhum:
        break;
    }
    return c;
}

// Fills the mask from the start; a reversed mask is filled by running this
// over the mask and the value backwards.
QString preencher(const QList<TElementoMascara> &elementos, const QString &valor, const TMascara &mascara)
{
    QString resultado;
    qsizetype posicao = 0;
    for (const TElementoMascara &elemento : elementos) {
        if (elemento.tipo == TElementoMascara::Tipo::Literal) {
            resultado += elemento.caractere;
            // When literals are saved, a value that already has the literal at this position skips
            // past it. So both "123-45" and "12345" fill "000-00" as "123-45".
            if (mascara.salvaLiterais && posicao < valor.size() && valor[posicao] == elemento.caractere)
                ++posicao;
        } else if (posicao < valor.size()) {
            resultado += comCaso(valor[posicao++], elemento.caso);
        } else {
            // A slot past the end of the value shows the blank character: "12" in "000-00" gives
            // "12_-__".
            resultado += mascara.branco;
        }
    }
    // Value characters left over after the last slot are appended unformatted.
    return resultado + valor.mid(posicao);
}

template<typename Lista>
Lista invertida(Lista lista)
{
    std::reverse(lista.begin(), lista.end());
    return lista;
}

} // namespace

QString FormatarComMascara(const QString &valor, const QString &mascara)
{
    const TMascara lida = lerMascara(mascara);
    if (!lida.reverso)
        return preencher(lida.elementos, valor, lida);
    // A reversed mask fills from the right. With "!000" and value "12", the reversed value "21"
    // fills the reversed elements as "21_", which turns back into "_12".
    return invertida(preencher(invertida(lida.elementos), invertida(valor), lida));
}

QString AplicarMascaraEndereco(const QString &codigo, const QString &mascara)
{
    // An empty or all-blank code or mask returns the code untouched.
    if (aparar(codigo).isEmpty() || aparar(mascara).isEmpty())
        return codigo;

    // The dots are dropped because the code holds no separators at those positions.
    // FormatarComMascara puts them back from the full mask.
    QString padrao = mascara.section(u';', 0, 0);
    padrao.remove(u'.');

    QString endereco;
    qsizetype posicao = 0;
    for (const QChar c : padrao) {
        // Each upper-case letter of the pattern takes two characters of the code. Two digits n
        // become the letter with code n + 64, so "01" gives 'A' and "26" gives 'Z', while "99"
        // stays "99".
        if (c >= u'A' && c <= u'Z') {
            const QString par = codigo.mid(posicao, 2);
            posicao += 2;
            if (par.size() == 2 && ehDigito(par[0]) && ehDigito(par[1])) {
                const int numero = par.toInt();
                endereco += numero == 99 ? QStringLiteral("99") : QString(QChar(char16_t(numero + 64)));
            } else {
                // A code that is not two digits here is shown as it is
                // rather than failing the whole grid.
                endereco += par;
            }
        } else {
            // Any other pattern character takes one code character. Past the end of the code it
            // adds nothing, but the position still moves on. For example, code "0112" with pattern
            // "A99" gives "A12".
            if (posicao < codigo.size())
                endereco += codigo[posicao];
            ++posicao;
        }
    }
    return FormatarComMascara(endereco, mascara);
}

QString LetraParaNumero(const QString &texto)
{
    QString resultado = aparar(texto).toUpper();
    resultado.remove(u'.');
    // Only the first character is tested. When it is a letter A–Z, every occurrence of that letter
    // becomes its two-digit number, so "B.12" goes to "B12" and then to "0212".
    if (!resultado.isEmpty() && resultado[0] >= u'A' && resultado[0] <= u'Z') {
        const QChar letra = resultado[0];
        resultado.replace(letra, QStringLiteral("%1").arg(letra.unicode() - 64, 2, 10, QChar(u'0')));
    }
    return resultado;
}

// ---------------------------------------------------------------------------
// Conversions and checks

QDate ConverterData(const QString &texto, const QString &nome)
{
    // Accepts only d/m/y with slashes. Each part must be all ASCII digits, with at most two for
    // the day and month and at most four for the year.
    const QStringList partes = aparar(texto).split(u'/');
    const auto numero = [](const QString &parte, int maximo, bool *ok) {
        *ok = !parte.isEmpty() && parte.size() <= maximo && ManterDigitos(parte) == parte;
        return *ok ? parte.toInt() : 0;
    };
    if (partes.size() == 3) {
        bool okDia = false, okMes = false, okAno = false;
        const int dia = numero(partes[0], 2, &okDia);
        const int mes = numero(partes[1], 2, &okMes);
        int ano = numero(partes[2], 4, &okAno);
        // A three-digit year is refused; years of one, two or four digits are accepted.
        if (okDia && okMes && okAno && partes[2].size() != 3) {
            if (partes[2].size() <= 2) {
                // Two-digit years fall within the 50 years around today.
                const int base = QDate::currentDate().year() - 50;
                // The year gets the base's century and moves a century forward if that falls below
                // the base. With base 1974, "30" gives 1930, which is below the base, so 2030;
                // "80" gives 1980.
                ano += base / 100 * 100;
                if (ano < base)
                    ano += 100;
            }
            const QDate data(ano, mes, dia);
            // QDate rejects impossible dates such as 31/02, and these fall through to the error
            // below.
            if (data.isValid())
                return data;
        }
    }
    // Every failure ends here with the caller's field name followed by " inválida!".
    throw Erro(nome + QStringLiteral(" inválida!"));
}

bool ValidarCPF(const QString &texto)
{
    // Only the first 11 characters are read, and each must be an ASCII digit; characters after the
    // eleventh are ignored. A short text throws, quoting an empty character, and a formatted one
    // throws at its first separator. Neither returns false.
    int digitos[11];
    for (int i = 0; i < 11; ++i) {
        const QString caractere = texto.mid(i, 1);
        if (caractere.isEmpty() || !ehDigito(caractere[0]))
            throw Erro(QStringLiteral("'%1' não é um valor inteiro válido").arg(caractere));
        digitos[i] = caractere[0].unicode() - u'0';
    }
    const auto verificador = [&digitos](int quantidade) {
        int soma = 0;
        for (int i = 0; i < quantidade; ++i)
            soma += (quantidade + 1 - i) * digitos[i];
        const int digito = 11 - soma % 11;
        // Remainders 0 and 1 give 11 and 10, and both become 0.
        return digito >= 10 ? 0 : digito;
    };
    // Example "11111111111": nine 1s weigh 54, 54 % 11 = 10 and 11 − 10 = 1; ten 1s weigh 65, 65 %
    // 11 = 10, again giving 1. Both match, so the result is true.
    return verificador(9) == digitos[9] && verificador(10) == digitos[10];
}

bool DigitoAceito(QChar caractere)
{
    // Character 8 is backspace; it is accepted so that a digits-only key filter still lets the
    // user erase.
    return ehDigito(caractere) || caractere == QChar(8);
}

// ---------------------------------------------------------------------------
// Display formats

namespace {

// Splits a format at the ";" that are not inside quotes.
QStringList secoesDoFormato(const QString &formato)
{
    // A ';' inside "..." or '...' stays in its section. The quotes are kept here and removed later
    // by lerFormatoNumero.
    QStringList secoes{QString()};
    QChar aspa;
    for (const QChar c : formato) {
        if (!aspa.isNull()) {
            // Only the same kind of quote closes an open one.
            if (c == aspa)
                aspa = QChar();
        } else if (c == u'"' || c == u'\'') {
            aspa = c;
        } else if (c == u';') {
            secoes.append(QString());
            continue;
        }
        secoes.last() += c;
    }
    return secoes;
}

struct TFormatoNumero
{
    // Literal text before the first 0 or # goes to prefixo, and literal text after it goes to
    // sufixo.
    QString prefixo;
    QString sufixo;
    int digitosInteiros = 0; // forced digits before the decimal point
    int decimaisMinimos = 0;
    int decimaisMaximos = 0;
    bool agrupar = false;
    bool temDigitos = false;
};

TFormatoNumero lerFormatoNumero(const QString &secao)
{
    TFormatoNumero formato;
    bool depoisDoPonto = false;
    int decimais = 0;
    for (qsizetype i = 0; i < secao.size(); ++i) {
        const QChar c = secao[i];
        QString literal;
        if (c == u'"' || c == u'\'') {
            const qsizetype fim = secao.indexOf(c, i + 1);
            literal = secao.mid(i + 1, (fim < 0 ? secao.size() : fim) - i - 1);
            // An unclosed quote takes the rest of the section as literal text.
            i = fim < 0 ? secao.size() : fim;
        } else if (c == u'0' || c == u'#') {
            formato.temDigitos = true;
            // After the point, '0' raises both the minimum and the maximum number of decimals,
            // while '#' raises only the maximum, so ".0#" shows one or two decimals.
            if (depoisDoPonto) {
                ++decimais;
                formato.decimaisMaximos = decimais;
                if (c == u'0')
                    formato.decimaisMinimos = decimais;
            } else if (c == u'0') {
                // A '#' before the point forces no digit, so "#,##0" forces exactly one integer
                // digit.
                ++formato.digitosInteiros;
            }
            continue;
        } else if (c == u'.' && !depoisDoPonto) {
            depoisDoPonto = true;
            continue;
        } else if (c == u',' && !depoisDoPonto) {
            formato.agrupar = true;
            continue;
        } else {
            literal = c;
        }
        (formato.temDigitos ? formato.sufixo : formato.prefixo) += literal;
    }
    return formato;
}

QString agrupado(const QString &digitos)
{
    QString resultado;
    for (qsizetype i = 0; i < digitos.size(); ++i) {
        // Puts a dot every three digits from the right: "1234567" gives "1.234.567".
        if (i > 0 && (digitos.size() - i) % 3 == 0)
            resultado += u'.';
        resultado += digitos[i];
    }
    return resultado;
}

} // namespace

QString FormatarNumero(double valor, const QString &formato)
{
    if (formato.isEmpty())
        return QString::number(valor, 'g', 15).replace(u'.', u',');

    const QStringList secoes = secoesDoFormato(formato);
    int secao = 0;
    // For "#,##0.00;(#,##0.00);-", a negative value uses section 1 and zero uses section 2. A
    // section that is absent or empty falls back to section 0.
    if (valor < 0 && secoes.size() > 1 && !secoes[1].isEmpty())
        secao = 1;
    if (valor == 0 && secoes.size() > 2 && !secoes[2].isEmpty())
        secao = 2;
    const TFormatoNumero f = lerFormatoNumero(secoes[secao]);
    if (!f.temDigitos)
        return f.prefixo + f.sufixo;

    // The value is rounded to the maximum decimals, then trailing zeros beyond the minimum are
    // cut. For 1234.5 with "#,##0.00": fixo is "1234.50", both decimals stay, and the integer part
    // groups to "1.234", giving "1.234,50".
    const QString fixo = QString::number(std::abs(valor), 'f', f.decimaisMaximos);
    QString inteiros = fixo.section(u'.', 0, 0);
    QString decimais = fixo.section(u'.', 1, 1);
    while (decimais.size() > f.decimaisMinimos && decimais.endsWith(u'0'))
        decimais.chop(1);
    // A lone "0" integer part is dropped when no integer digit is forced, so 0.5 with "#.##" gives
    // ",5".
    if (inteiros == u"0" && f.digitosInteiros == 0)
        inteiros.clear();
    while (inteiros.size() < f.digitosInteiros)
        inteiros.prepend(u'0');
    if (f.agrupar)
        inteiros = agrupado(inteiros);

    QString texto = f.prefixo + inteiros;
    if (!decimais.isEmpty())
        texto += u',' + decimais;
    texto += f.sufixo;
    // The negative section carries its own signs; a value that rounds to
    // zero shows no sign.
    const bool zeroArredondado = ManterDigitos(fixo).count(u'0') == ManterDigitos(fixo).size();
    if (valor < 0 && secao == 0 && !zeroArredondado)
        texto.prepend(u'-');
    return texto;
}

namespace {

// The Qt pattern for a run of one letter of a grid's date-time format (lower
// case) of the given length. "m" right after the hour is minutes, elsewhere
// the month.
QString tokenQt(char16_t letra, int tamanho, bool depoisDaHora)
{
    // Day runs allow up to four letters (a day name); a year is "yy" for up to two letters and
    // "yyyy" otherwise; hours are 24-hour; 'n' is minutes; 'z' of three or more is milliseconds.
    // Any other letter maps to nothing.
    switch (letra) {
    case u'd':
        return QString(u'd').repeated(qMin(tamanho, 4));
    case u'm':
        if (depoisDaHora)
            return tamanho >= 2 ? QStringLiteral("mm") : QStringLiteral("m");
        return QString(u'M').repeated(qMin(tamanho, 4));
    case u'y':
        return tamanho <= 2 ? QStringLiteral("yy") : QStringLiteral("yyyy");
    case u'h':
        return tamanho >= 2 ? QStringLiteral("HH") : QStringLiteral("H");
    case u'n':
        return tamanho >= 2 ? QStringLiteral("mm") : QStringLiteral("m");
    case u's':
        return tamanho >= 2 ? QStringLiteral("ss") : QStringLiteral("s");
    case u'z':
        return tamanho >= 3 ? QStringLiteral("zzz") : QStringLiteral("z");
    }
    return QString();
}

// Example: "dd/mm/yyyy hh:nn" becomes "dd'/'MM'/'yyyy' 'HH':'mm".
QString formatoQtDeDataHora(const QString &formato)
{
    QString resultado;
    // Literal text goes out as one quoted run: two quoted runs side by side
    // would read as an escaped quote.
    QString pendente;
    const auto literal = [&pendente](const QString &texto) { pendente += texto; };
    const auto descarregar = [&resultado, &pendente] {
        if (pendente.isEmpty())
            return;
        resultado += u'\'';
        // A quote inside the literal is doubled, which Qt reads as one literal quote.
        resultado += pendente.replace(u'\'', QStringLiteral("''"));
        resultado += u'\'';
        pendente.clear();
    };
    bool depoisDaHora = false;
    for (qsizetype i = 0; i < formato.size();) {
        const QChar c = formato[i];
        const QChar minuscula = c.toLower();
        if (c == u'"' || c == u'\'') {
            const qsizetype fim = formato.indexOf(c, i + 1);
            literal(formato.mid(i + 1, (fim < 0 ? formato.size() : fim) - i - 1));
            // An unclosed quote takes the rest of the format as literal text.
            i = fim < 0 ? formato.size() : fim + 1;
            continue;
        }
        if (!QStringView(u"dmynhsz").contains(minuscula)) {
            // Separators and any other character stand for themselves.
            literal(QString(c));
            ++i;
            continue;
        }
        descarregar();
        qsizetype fim = i;
        // Runs are counted ignoring case, so "DD" reads the same as "dd".
        while (fim < formato.size() && formato[fim].toLower() == minuscula)
            ++fim;
        const int tamanho = int(fim - i);
        i = fim;
        resultado += tokenQt(minuscula.unicode(), tamanho, depoisDaHora);
        // Only letter runs set or clear this flag. The ':' between them leaves it as it was, so in
        // "hh:mm" the "mm" is read as minutes.
        depoisDaHora = minuscula == u'h';
    }
    descarregar();
    return resultado;
}

} // namespace

QString FormatarDataHora(const QDateTime &momento, const QString &formato)
{
    // An invalid moment shows as an empty string.
    if (!momento.isValid())
        return {};
    if (formato.isEmpty()) {
        const QString data = localeBrasil().toString(momento, QStringLiteral("dd/MM/yyyy"));
        // With no format the date is "dd/MM/yyyy", followed by " HH:mm:ss" unless the time is
        // exactly midnight, in which case only the date shows.
        return momento.time() == QTime(0, 0) ? data
                                             : data + localeBrasil().toString(momento, QStringLiteral(" HH:mm:ss"));
    }
    return localeBrasil().toString(momento, formatoQtDeDataHora(formato));
}

// ---------------------------------------------------------------------------
// Spreadsheet export

namespace {

// Mark and action columns of the grids never go to the sheet.
bool colunaDeAcao(const QString &campo)
{
    return campo == u"Ativo" || campo == u"Excluir" || campo == u"Remover";
}

QString escaparXml(QString texto)
{
    // '&' is replaced first so that the entities added after it are not escaped a second time.
    texto.replace(u'&', QStringLiteral("&amp;"));
    texto.replace(u'<', QStringLiteral("&lt;"));
    texto.replace(u'>', QStringLiteral("&gt;"));
    texto.replace(u'"', QStringLiteral("&quot;"));
    return texto;
}

QString celula(const QString &estilo, const QString &tipo, const QString &texto)
{
    // With an empty style the cell carries no StyleID.
    const QString abertura =
        estilo.isEmpty() ? QStringLiteral("<ss:Cell>") : QStringLiteral("<ss:Cell ss:StyleID=\"%1\">").arg(estilo);
    return abertura + QStringLiteral("<ss:Data ss:Type=\"%1\">").arg(tipo) + texto
           + QStringLiteral("</ss:Data></ss:Cell>");
}

// An empty value is an empty text cell: a number cell must hold a number,
// and an empty date would otherwise show as 30/12/1899.
QString celulaVazia()
{
    return celula({}, QStringLiteral("String"), {});
}

QString celulaDoValor(const QVariant &valor, TipoCampo tipo)
{
    if (valor.isNull())
        return celulaVazia();
    switch (tipo) {
    case TipoCampo::Inteiro:
    case TipoCampo::Inteiro64:
        // Whole numbers are written with no decimal part, in the Numero style.
        return celula(QStringLiteral("Numero"), QStringLiteral("Number"), QString::number(valor.toLongLong()));
    case TipoCampo::Decimal:
        // The sheet reads numbers with a decimal point whatever the
        // workstation's own separator; a comma makes the file unreadable.
        return celula(QStringLiteral("Numero"), QStringLiteral("Number"), QString::number(valor.toDouble(), 'g', 15));
    case TipoCampo::Data: {
        const QDateTime momento = ParaDataHora(valor);
        // A value that does not convert to a valid moment becomes an empty cell.
        if (!momento.isValid())
            return celulaVazia();
        return celula(QStringLiteral("Data"), QStringLiteral("DateTime"),
                      momento.toString(QStringLiteral("yyyy-MM-dd")));
    }
    case TipoCampo::DataHora: {
        const QDateTime momento = ParaDataHora(valor);
        if (!momento.isValid())
            return celulaVazia();
        // The DateTime type takes ISO text; a Data column keeps only the day, and a DataHora
        // column includes milliseconds.
        return celula(QStringLiteral("Data"), QStringLiteral("DateTime"),
                      momento.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")));
    }
    case TipoCampo::Logico:
        // The value goes through the package's own Logico conversion and is written as 1 or 0.
        return celula({}, QStringLiteral("Boolean"),
                      TPacoteDados::Converter(valor, TipoCampo::Logico).toBool() ? QStringLiteral("1")
                                                                                 : QStringLiteral("0"));
    case TipoCampo::Texto:
        break;
    }
    // Text, and any type not handled above, becomes an escaped text cell.
    return celula({}, QStringLiteral("String"), escaparXml(valor.toString()));
}

} // namespace

TPlanilha PlanilhaDoModelo(const TModeloPacote &modelo)
{
    TPlanilha planilha;
    // A closed model gives a sheet with no columns or rows, and LinhasPlanilha then writes only
    // the workbook and its styles.
    planilha.aberta = modelo.Aberto();
    if (!planilha.aberta)
        return planilha;
    // Columns follow the model's visible order and labels, and each row is read by field name.
    for (const QString &campo : modelo.CamposVisiveis()) {
        if (!colunaDeAcao(campo))
            planilha.colunas.append({campo, modelo.Rotulo(campo), modelo.TipoDoCampo(campo)});
    }
    for (int linha = 0; linha < modelo.QuantidadeLinhas(); ++linha) {
        QVariantList valores;
        for (const TColunaPlanilha &coluna : std::as_const(planilha.colunas))
            valores.append(modelo.Valor(linha, coluna.campo));
        planilha.linhas.append(valores);
    }
    return planilha;
}

TPlanilha PlanilhaDoPacote(const TPacoteDados &pacote, const QStringList &colunasVisiveis, const QStringList &rotulos)
{
    QStringList nomes = colunasVisiveis;
    // An empty list means every field of the package, in the package's own order.
    if (nomes.isEmpty()) {
        for (const TCampo &campo : pacote.campos())
            nomes.append(campo.nome);
    }
    TPlanilha planilha;
    QList<int> indices;
    for (int i = 0; i < nomes.size(); ++i) {
        const int indice = pacote.indiceCampo(nomes[i]);
        // An unknown name throws before any row is read or anything is written.
        if (indice < 0)
            throw Erro(QStringLiteral("Campo %1 não encontrado.").arg(nomes[i]));
        const TCampo &campo = pacote.campos().at(indice);
        if (colunaDeAcao(campo.nome))
            continue;
        // Labels pair with the requested names by position i, counted before action columns are
        // skipped. A missing or empty label falls back to the field name.
        const QString rotulo = i < rotulos.size() && !rotulos[i].isEmpty() ? rotulos[i] : campo.nome;
        planilha.colunas.append({campo.nome, rotulo, campo.tipo});
        indices.append(indice);
    }
    for (int linha = 0; linha < pacote.quantidadeLinhas(); ++linha) {
        QVariantList valores;
        for (const int indice : std::as_const(indices))
            valores.append(pacote.valor(linha, indice));
        planilha.linhas.append(valores);
    }
    return planilha;
}

QStringList LinhasPlanilha(const TPlanilha &planilha)
{
    // The XML Spreadsheet header: the two namespaces and the named styles that the cells refer to
    // by ID.
    QStringList linhas{
        QStringLiteral("<?xml version=\"1.0\"?>"),
        QStringLiteral("<ss:Workbook"),
        QStringLiteral(" xmlns:x=\"urn:schemas-microsoft-com:office:excel\""),
        QStringLiteral(" xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">"),
        QStringLiteral("<ss:Styles>"),
        QStringLiteral("<ss:Style ss:ID=\"Titulo\"><ss:Font ss:Color=\"#000000\" ss:Bold=\"1\"/></ss:Style>"),
        QStringLiteral("<ss:Style ss:ID=\"Numero\"><ss:NumberFormat ss:Format=\"General Number\"/></ss:Style>"),
        QStringLiteral("<ss:Style ss:ID=\"Moeda\"><ss:NumberFormat ss:Format=\"Currency\"/></ss:Style>"),
        QStringLiteral("<ss:Style ss:ID=\"Data\"><ss:NumberFormat ss:Format=\"General Date\"/></ss:Style>"),
        QStringLiteral("</ss:Styles>"),
    };
    if (planilha.aberta) {
        // The sheet is named after the application title, XML-escaped.
        linhas.append(QStringLiteral("<ss:Worksheet ss:Name=\"") + escaparXml(Ambiente::TituloAplicacao)
                      + QStringLiteral("\">"));
        linhas.append(QStringLiteral("<ss:Table>"));
        linhas.append(QStringLiteral("<ss:Row>"));
        for (const TColunaPlanilha &coluna : planilha.colunas)
            linhas.append(celula(QStringLiteral("Titulo"), QStringLiteral("String"), escaparXml(coluna.rotulo)));
        linhas.append(QStringLiteral("</ss:Row>"));
        for (const QVariantList &valores : planilha.linhas) {
            linhas.append(QStringLiteral("<ss:Row>"));
            for (int i = 0; i < planilha.colunas.size(); ++i)
                linhas.append(celulaDoValor(valores.value(i), planilha.colunas[i].tipo));
            linhas.append(QStringLiteral("</ss:Row>"));
        }
        linhas.append(QStringLiteral("</ss:Table>"));
        linhas.append(QStringLiteral("</ss:Worksheet>"));
    }
    linhas.append(QStringLiteral("</ss:Workbook>"));
    return linhas;
}

QByteArray ConteudoPlanilha(const TPlanilha &planilha)
{
    const QStringList linhas = LinhasPlanilha(planilha);
    // Counting starts at 1 for the byte-order mark, and each line adds its UTF-16 units plus 2 for
    // CR LF, so the buffer is exact. For example, two lines of 5 units give 1 + 7 + 7 = 15 units,
    // or 30 bytes.
    qsizetype unidades = 1;
    for (const QString &linha : linhas)
        unidades += linha.size() + 2;
    // Each UTF-16 unit as it stands, little endian, copied a line at a time.
    QByteArray bytes(unidades * 2, Qt::Uninitialized);
    char *destino = bytes.data();
    const auto copiar = [&destino](const char16_t *origem, qsizetype quantidade) {
        qToLittleEndian<char16_t>(origem, quantidade, destino);
        destino += quantidade * 2;
    };
    // U+FEFF first marks the file as UTF-16 little endian.
    copiar(u"\uFEFF", 1);
    for (const QString &linha : linhas) {
        copiar(reinterpret_cast<const char16_t *>(linha.utf16()), linha.size());
        copiar(u"\r\n", 2);
    }
    return bytes;
}

void ExportarPlanilha(const TPlanilha &planilha)
{
    const std::optional<QString> escolhido = TPrompt::Atual().ArquivoParaSalvar(
        QStringLiteral("Exportar Consulta"), QDir::currentPath(), QStringLiteral("Planilha Excel (*.xls)"));
    // A cancelled or empty choice returns with no message.
    if (!escolhido || escolhido->isEmpty())
        return;
    QString caminho = *escolhido;
    // ".xls" is added only when the name has no suffix at all, so "a.txt" keeps its own suffix.
    if (QFileInfo(caminho).suffix().isEmpty())
        caminho += QStringLiteral(".xls");

    const QByteArray conteudo = ConteudoPlanilha(planilha);
    // Written whole or not at all: a failure keeps the file that was there.
    // Where the folder refuses the temporary copy, the file is written directly.
    QSaveFile arquivo(caminho);
    arquivo.setDirectWriteFallback(true);
    // A failure to open, a short write or a failed commit all give the same message followed by
    // the path in native form.
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(conteudo) != conteudo.size() || !arquivo.commit())
        throw Erro(QStringLiteral("Não foi possível gravar o arquivo!\r") + QDir::toNativeSeparators(caminho));

    // The success message is shown only after the file has been committed.
    TPrompt::Atual().Mensagem(QStringLiteral("Exportação realizada com sucesso!"), QStringLiteral("Sucesso"),
                              TPrompt::Icone::Informacao);
}

void ExportarPlanilha(const TModeloPacote &modelo)
{
    // Builds the sheet from the grid model's visible columns and exports it.
    ExportarPlanilha(PlanilhaDoModelo(modelo));
}

void ExportarPlanilha(const TPacoteDados &pacote, const QStringList &colunasVisiveis, const QStringList &rotulos)
{
    // Builds the sheet from the package, with the given columns and labels, and exports it.
    ExportarPlanilha(PlanilhaDoPacote(pacote, colunasVisiveis, rotulos));
}
