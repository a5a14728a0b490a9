/*
 * Tests the shared helper routines: text cleaning and repetition, password scrambling with its
 * key, Windows-1252 conversion and password refusal, address and edit masks, letter codes, date
 * parsing, CPF checks, the digits-only input filter, number and date formatting, and the alert
 * sound hook. Most slots are data-driven: a _data function lists the rows, and the slot fetches
 * and compares one row at a time. init points the program folder at a temporary directory and
 * deletes the ini file before every slot, so any routine that reads settings starts from its
 * defaults.
 */
#include "uAlerta.h"
#include "uAmbiente.h"
#include "uErro.h"
#include "uFiltroDigitos.h"
#include "uFuncoes.h"
#include "uIniFile.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Builds a string from raw UTF-16 code units, for characters such as U+0081 that are awkward to
// write as literals.
QString textoDeCodigos(std::initializer_list<char16_t> codigos)
{
    QString texto;
    for (const char16_t c : codigos)
        texto += QChar(c);
    return texto;
}

// An alert that only counts: each Tocar adds one to the caller's integer, which must outlive the
// alert while it is installed.
class TAlertaContado final : public TAlerta
{
public:
    explicit TAlertaContado(int *contador) : m_contador(contador) {}
    void Tocar() override { ++*m_contador; }

private:
    // Not owned; it points at a local of the slot that installs this alert.
    int *m_contador;
};

} // namespace

class TstFuncoes : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every slot. Removing the ini file undoes the key that
    // embaralharSenhaComChaveDoIni writes.
    void init()
    {
        QVERIFY(m_pasta.isValid());
        Ambiente::DefinirPastaPrograma(m_pasta.path());
        QFile::remove(m_pasta.filePath(QStringLiteral("KestraWMS.ini")));
    }

    void limpezaDeTexto_data()
    {
        QTest::addColumn<QString>("rotina");
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QString>("esperado");
        // ManterDigitos drops dots, dashes, slashes and letters, ç included, so 12.345-6a/ç9 gives
        // 1234569.
        QTest::newRow("digitos") << "ManterDigitos"
                                 << "12.345-6a/ç9"
                                 << "1234569";
        QTest::newRow("digitos vazio") << "ManterDigitos"
                                       << "abc"
                                       << "";
        // The accented letters ç and ã are dropped along with punctuation, spaces and the
        // underscore; the plain o is kept.
        QTest::newRow("alfanumericos") << "ManterAlfanumericos"
                                       << "A-1.b ção_Z9"
                                       << "A1boZ9";
        QTest::newRow("sem espacos") << "RemoverEspacos"
                                     << " 12 34 \t"
                                     << "1234";
        // Besides spaces and tabs, CR, LF and the control character 0x01 are also removed.
        QTest::newRow("sem espacos com controle") << "RemoverEspacos"
                                                  << "\r\n A B\x01"
                                                  << "AB";
        // Blank or empty text becomes the '%' wildcard. Other text is trimmed, and text that
        // already holds a '%' is kept as it is.
        QTest::newRow("curinga vazio") << "CuringaSeVazio"
                                       << "   "
                                       << "%";
        QTest::newRow("curinga nada") << "CuringaSeVazio"
                                      << ""
                                      << "%";
        QTest::newRow("curinga texto") << "CuringaSeVazio"
                                       << "  Loja 1 "
                                       << "Loja 1";
        QTest::newRow("curinga ja com curinga") << "CuringaSeVazio"
                                                << "1%"
                                                << "1%";
    }

    void limpezaDeTexto()
    {
        QFETCH(QString, rotina);
        QFETCH(QString, entrada);
        QFETCH(QString, esperado);
        QString obtido;
        if (rotina == u"ManterDigitos") {
            obtido = ManterDigitos(entrada);
        } else if (rotina == u"ManterAlfanumericos") {
            obtido = ManterAlfanumericos(entrada);
        } else if (rotina == u"RemoverEspacos") {
            obtido = RemoverEspacos(entrada);
        } else {
            // CuringaSeVazio changes the string it is given and also returns it, so both the
            // return value and the changed copy are checked.
            obtido = entrada;
            QCOMPARE(CuringaSeVazio(obtido), esperado); // in and out
        }
        QCOMPARE(obtido, esperado);
    }

    void repetirTexto_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("quantidade");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("tres") << "ab" << 3 << "ababab";
        QTest::newRow("um") << "^FS" << 1 << "^FS";
        // A count of zero or less gives an empty string instead of failing.
        QTest::newRow("zero") << "x" << 0 << "";
        QTest::newRow("negativo") << "x" << -2 << "";
    }

    void repetirTexto()
    {
        QFETCH(QString, texto);
        QFETCH(int, quantidade);
        QFETCH(QString, esperado);
        QCOMPARE(RepetirTexto(texto, quantidade), esperado);
    }

    void embaralharSenhaIdaEVolta_data()
    {
        QTest::addColumn<QString>("senha");
        QTest::newRow("vazia") << "";
        QTest::newRow("comum") << "Senha123";
        QTest::newRow("acentos e simbolos") << "Ação€ !\"#'";
        QTest::newRow("longa") << QString(u'x').repeated(200);
    }

    void embaralharSenhaIdaEVolta()
    {
        QFETCH(QString, senha);
        const QByteArray guardada = SenhaEmbaralhada(senha);
        // There is one byte per UTF-16 unit, so even the 200-character password keeps its length.
        QCOMPARE(guardada.size(), senha.size());
        if (!senha.isEmpty())
            QVERIFY(guardada != ParaWindows1252(senha));
        // Scrambling twice with the same key gives back the input, so the same routine serves both
        // directions.
        QCOMPARE(EmbaralharSenha(EmbaralharSenha(guardada, "k3str4wms2026ah"), "k3str4wms2026ah"), guardada);
        QCOMPARE(SenhaDesembaralhada(guardada), senha);
    }

    // The key's bytes combine to 0x7F: each byte of the password's
    // Windows-1252 form moves by those bits. These are the bytes the other
    // modules of the WMS store.
    void embaralharSenhaComChavePadrao_data()
    {
        QTest::addColumn<QString>("senha");
        QTest::addColumn<QByteArray>("guardada");
        QTest::newRow("Senha123") << "Senha123" << QByteArray::fromHex("2c1a11171e4e4d4c");
        // Under the default key, '4' (0x34) XOR 0x7F is 0x4B, which is K, so 4321 becomes KLMN.
        QTest::newRow("4321 da demonstração") << "4321" << QByteArray("KLMN");
        // 0xE7 XOR 0x7F is 0x98.
        QTest::newRow("ç é 0xE7") << "ç" << QByteArray::fromHex("98");
        // 0xE2 XOR 0x7F is 0x9D, which has no character of its own.
        QTest::newRow("â vira o byte que o Windows-1252 não define") << "â" << QByteArray::fromHex("9d");
        QTest::newRow("ã") << "ã" << QByteArray::fromHex("9c");
        // 0x80 XOR 0x7F is 0xFF, and the next row goes the other way, 0xFF to 0x80.
        QTest::newRow("€ é 0x80") << "€" << QByteArray::fromHex("ff");
        QTest::newRow("ÿ") << "ÿ" << QByteArray::fromHex("80");
        // X (0x58) XOR 0x7F gives 0x27, a single quote. The other characters are chosen so that
        // their results are a double quote, 0x01, tab, LF, CR and backslash.
        QTest::newRow("aspas, controles e barra") << "X]~vur#" << QByteArray("'\"\x01\t\n\r\\");
    }

    void embaralharSenhaComChavePadrao()
    {
        QFETCH(QString, senha);
        QFETCH(QByteArray, guardada);
        // Pins the default key, so changing it fails here before any stored password stops
        // matching.
        QCOMPARE(Configuracao::ChaveSenhaPadrao, QStringLiteral("k3str4wms2026ah"));
        QCOMPARE(SenhaEmbaralhada(senha, Configuracao::ChaveSenhaPadrao), guardada);
        QCOMPARE(SenhaEmbaralhada(senha), guardada); // no KestraWMS.ini
        QCOMPARE(SenhaDesembaralhada(guardada), senha);
        // None of these passwords, ç, â and ÿ included, is refused under the default key.
        QCOMPARE(MotivoSenhaRecusada(senha), QString());
    }

    void embaralharSenhaComChaveDoIni_data()
    {
        QTest::addColumn<QString>("valorNoIni");
        QTest::addColumn<QString>("chaveEsperada");
        QTest::newRow("chave propria") << "abc"
                                       << "abc";
        QTest::newRow("em branco vale a padrao") << "   "
                                                 << "k3str4wms2026ah";
    }

    void embaralharSenhaComChaveDoIni()
    {
        QFETCH(QString, valorNoIni);
        QFETCH(QString, chaveEsperada);
        // Writes to the same ini file that init removes, so the next slot sees no key again.
        TIniFile ini(m_pasta.filePath(QStringLiteral("KestraWMS.ini")));
        ini.WriteString(QStringLiteral("Seguranca"), QStringLiteral("ChaveSenha"), valorNoIni);
        // A blank value counts as no key, and the default key is used.
        QCOMPARE(Configuracao::LerChaveSenha(ini), chaveEsperada);
        // "a" ^ "b" ^ "c" is 0x60: every byte moves by the same bits.
        const QByteArray esperado =
            chaveEsperada == u"abc" ? QByteArray::fromHex("33050e0801515253") : QByteArray::fromHex("2c1a11171e4e4d4c");
        // With no key argument, the key comes from the ini just written. Under "abc", S (0x53) XOR
        // 0x60 gives 0x33, the first byte.
        QCOMPARE(SenhaEmbaralhada(QStringLiteral("Senha123")), esperado);
        QCOMPARE(SenhaDesembaralhada(esperado), QStringLiteral("Senha123"));
    }

    void windows1252_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ASCII") << "Senha 123!" << QByteArray("Senha 123!");
        // Latin-1 characters, the no-break space U+00A0 among them, map to the byte with the same
        // number.
        QTest::newRow("Latin-1 com espaço rígido")
            << QStringLiteral("çãâéÿ\u00A0") << QByteArray::fromHex("e7e3e2e9ffa0");
        // These are the 27 characters that Windows-1252 defines between 0x80 and 0x9F, in byte
        // order, with 0x81, 0x8D, 0x8F, 0x90 and 0x9D left out.
        QTest::newRow("0x80 a 0x9F definidos") << QString::fromUtf8("€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ")
                                               << QByteArray::fromHex("808283848586878889"
                                                                      "8a8b8c8e"
                                                                      "919293949596979899"
                                                                      "9a9b9c9e9f");
        // The five undefined bytes convert both ways as the code point with the same number, for
        // example 0x81 and U+0081.
        QTest::newRow("indefinidos lidos como o mesmo número")
            << textoDeCodigos({0x81, 0x8d, 0x8f, 0x90, 0x9d}) << QByteArray::fromHex("818d8f909d");
    }

    void windows1252()
    {
        QFETCH(QString, texto);
        QFETCH(QByteArray, bytes);
        QCOMPARE(ParaWindows1252(texto), bytes);
        QCOMPARE(DeWindows1252(bytes), texto);
    }

    void windows1252TodosOsBytesVoltam()
    {
        // Every byte from 0 to 255 is read into text and written back unchanged, so this
        // conversion loses nothing in that direction.
        QByteArray todos;
        for (int b = 0; b < 256; ++b)
            todos += char(b);
        QCOMPARE(DeWindows1252(todos).size(), 256);
        QCOMPARE(ParaWindows1252(DeWindows1252(todos)), todos);
    }

    void caractereForaDoWindows1252_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<uint>("fora"); // 0: none
        QTest::addColumn<QByteArray>("gravado");
        QTest::newRow("€ é do Windows-1252") << "€uro" << 0u << QByteArray("\x80uro");
        QTest::newRow("acentos") << "Ação" << 0u << QByteArray("A\xE7\xE3o");
        // ł (U+0142) is reported and is written as '?'.
        QTest::newRow("ł não é") << "Złoty" << 0x142u << QByteArray("Z?oty");
        // The emoji is reported as one code point, 0x1F600, rather than half of a surrogate pair,
        // and is written as a single '?'.
        QTest::newRow("emoji inteiro, não meio") << "a😀b" << 0x1F600u << QByteArray("a?b");
        // U+0081 counts as outside the code page even though ParaWindows1252 still writes it as
        // byte 0x81, which the all-bytes round trip needs.
        QTest::newRow("byte indefinido não é caractere")
            << textoDeCodigos({u'x', 0x81}) << 0x81u << QByteArray("x\x81");
    }

    void caractereForaDoWindows1252()
    {
        QFETCH(QString, texto);
        QFETCH(uint, fora);
        QFETCH(QByteArray, gravado);
        const std::optional<char32_t> caractere = CaractereForaDoWindows1252(texto);
        QCOMPARE(caractere.has_value(), fora != 0);
        if (caractere)
            QCOMPARE(uint(*caractere), fora);
        QCOMPARE(ParaWindows1252(texto), gravado);
    }

    void motivoSenhaRecusada_data()
    {
        QTest::addColumn<QString>("senha");
        QTest::addColumn<QString>("chave");
        QTest::addColumn<QString>("motivo");
        const QString padrao = Configuracao::ChaveSenhaPadrao;
        // Builds the standard refusal message for one character.
        const auto naoPermitido = [](const QString &caractere) {
            return QStringLiteral("A senha só pode ter letras, números e símbolos do teclado (caractere \"%1\" não "
                                  "permitido).")
                .arg(caractere);
        };
        QTest::newRow("comum") << "Senha123" << padrao << "";
        // Accents and € are accepted because each has a Windows-1252 byte.
        QTest::newRow("acentos e euro") << "Açaí€ ~" << padrao << "";
        QTest::newRow("ł") << "łódź" << padrao << naoPermitido(QStringLiteral("ł"));
        QTest::newRow("emoji") << "ab😀" << padrao << naoPermitido(QStringLiteral("😀"));
        // Control characters are shown by code point (U+0009) instead of as themselves.
        QTest::newRow("tabulação") << "a\tb" << padrao << naoPermitido(QStringLiteral("U+0009"));
        // DEL is 0x7F, and 0x7F XOR 0x7F under the default key would store a zero byte.
        QTest::newRow("DEL, que a chave padrão faria byte 0")
            << textoDeCodigos({u'a', 0x7F}) << padrao << naoPermitido(QStringLiteral("U+007F"));
        // U+009D is refused even though it converts to a byte and back.
        QTest::newRow("byte indefinido") << textoDeCodigos({0x9D}) << padrao << naoPermitido(QStringLiteral("U+009D"));
        // '`' is 0x60, which matches the "abc" key's 0x60, so the refusal depends on the key; the
        // message asks for a different password.
        QTest::newRow("caractere que outra chave faz byte 0")
            << "a`b"
            << "abc"
            << QStringLiteral("O caractere \"`\" não pode ser gravado com a chave de senha desta instalação; "
                              "escolha outra senha.");
    }

    void motivoSenhaRecusada()
    {
        QFETCH(QString, senha);
        QFETCH(QString, chave);
        QFETCH(QString, motivo);
        QCOMPARE(MotivoSenhaRecusada(senha, chave), motivo);
    }

    void aplicarMascaraEndereco_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("mascara");
        QTest::addColumn<QString>("esperado");
        // With an L at the start of the mask, the leading pair 01 becomes the letter A. The
        // remaining digits fill the 0 slots, and the dots are inserted.
        QTest::newRow("picking") << "01010203"
                                 << "L.00.00.00;0;_"
                                 << "A.01.02.03";
        // The pair 26 becomes Z. The other digits fill the groups of 2, 3 and 2.
        QTest::newRow("pallet") << "261003050"
                                << "L.00.000.00;0;_"
                                << "Z.10.030.50";
        // With a leading 99, the code comes back exactly as given, mask ignored.
        QTest::newRow("99 nao vira letra") << "99010203"
                                           << "L000000;0;_"
                                           << "99010203";
        // Missing digits show the mask's blank character, taken from its third section: '_' here
        // and '*' in the next row.
        QTest::newRow("codigo curto mostra o branco") << "0101"
                                                      << "L.00.00.00;0;_"
                                                      << "A.01.__.__";
        QTest::newRow("branco proprio") << "0101"
                                        << "L.00.00.00;0;*"
                                        << "A.01.**.**";
        // Setting the second section to 1 does not change the result for this code.
        QTest::newRow("literais salvos") << "01010203"
                                         << "L.00.00.00;1;_"
                                         << "A.01.02.03";
        QTest::newRow("sem letra") << "010203"
                                   << "00.00.00;0;_"
                                   << "01.02.03";
        // Empty or blank codes come back as given, and a mask of one space leaves the code alone.
        QTest::newRow("codigo vazio") << ""
                                      << "L.00.00.00;0;_"
                                      << "";
        QTest::newRow("codigo em branco") << "  "
                                          << "L.00.00.00;0;_"
                                          << "  ";
        QTest::newRow("sem mascara") << "01010203"
                                     << " "
                                     << "01010203";
        // A leading pair that is not a number does not throw. The characters are laid into the
        // mask one by one, and the surplus stays at the end.
        QTest::newRow("par que nao e numero nao falha") << "AB0102"
                                                        << "L.00.00;0;_"
                                                        << "A.B0.102";
    }

    void aplicarMascaraEndereco()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, mascara);
        QFETCH(QString, esperado);
        QCOMPARE(AplicarMascaraEndereco(codigo, mascara), esperado);
    }

    void formatarComMascara_data()
    {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("mascara");
        QTest::addColumn<QString>("esperado");
        // With 0 in the second section, the value holds only the data characters, and the slashes
        // are inserted.
        QTest::newRow("data sem literais") << "010224"
                                           << "!99/99/99;0;_"
                                           << "01/02/24";
        QTest::newRow("data com literais salvos") << "01/02/24"
                                                  << "!99/99/99;1;_"
                                                  << "01/02/24";
        // With 1 in the second section but no slashes in the value, the slashes are still
        // inserted.
        QTest::newRow("salvos mas ausentes") << "010224"
                                             << "99/99/99;1;_"
                                             << "01/02/24";
        // A mask with no sections behaves like the ones above: the dash is inserted.
        QTest::newRow("salvos e o padrao") << "0102"
                                           << "99-99"
                                           << "01-02";
        // A leading '!' puts a short value at the end, with blanks in front; without it, the
        // blanks come after.
        QTest::newRow("alinhado ao fim") << "12"
                                         << "!9999;0;_"
                                         << "__12";
        QTest::newRow("alinhado ao inicio") << "12"
                                            << "9999;0;_"
                                            << "12__";
        // Each of L, l, A, a, C, c, 0, 9 and # takes one character.
        QTest::newRow("todas as entradas") << "a1#Bc9xyz"
                                           << "LlAaCc09#;0;_"
                                           << "a1#Bc9xyz";
        // A backslash makes the next mask character literal, so \L and \9 print L and 9.
        QTest::newRow("escape") << "12"
                                << "\\L\\9-00;0;_"
                                << "L9-12";
        // An escaped ';' prints as a literal and does not start a new section.
        QTest::newRow("escape do separador") << "12"
                                             << "0\\;0;0;_"
                                             << "1;2";
        // A literal '_' in the pattern prints as a space when '_' is not the blank character.
        QTest::newRow("sublinhado e espaco") << "1234"
                                             << "00_00;0;*"
                                             << "12 34";
        // '>' upper-cases the characters that follow, '<' lower-cases them and '<>' turns the case
        // change off.
        QTest::newRow("maiusculas") << "ab1"
                                    << ">LL-0;0;_"
                                    << "AB-1";
        QTest::newRow("minusculas e volta") << "ABCD"
                                            << "<LL<>LL;0;_"
                                            << "abCD";
        // Input left over after the last slot is added after the mask.
        QTest::newRow("sobra fica no fim") << "1234567"
                                           << "00.00;0;_"
                                           << "12.34567";
        QTest::newRow("sem campos") << "12"
                                    << "0-0"
                                    << "1-2";
    }

    void formatarComMascara()
    {
        QFETCH(QString, valor);
        QFETCH(QString, mascara);
        QFETCH(QString, esperado);
        QCOMPARE(FormatarComMascara(valor, mascara), esperado);
    }

    void letraParaNumero_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("esperado");
        // Only the first letter found is turned into its two-digit position (b gives 02), but it
        // is turned wherever it occurs, as the next row shows. Other letters are upper-cased, and
        // dots and spaces are removed.
        QTest::newRow("so a primeira letra") << "b.01.a"
                                             << "0201A";
        QTest::newRow("todas as ocorrencias") << " a.a1 "
                                              << "01011";
        // Z is position 26.
        QTest::newRow("z") << "Z9"
                           << "269";
        QTest::newRow("digitos") << "12.03"
                                 << "1203";
        QTest::newRow("vazio") << "  "
                               << "";
        QTest::newRow("so pontos") << ".."
                                   << "";
    }

    void letraParaNumero()
    {
        QFETCH(QString, texto);
        QFETCH(QString, esperado);
        QCOMPARE(LetraParaNumero(texto), esperado);
    }

    void converterData_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QDate>("esperado");
        // Accepts day/month/year with one or two digits per part and surrounding blanks; a
        // two-digit year has its century added.
        QTest::newRow("completa") << "01/02/2024" << QDate(2024, 2, 1);
        QTest::newRow("um digito") << "1/2/2024" << QDate(2024, 2, 1);
        QTest::newRow("ano curto") << "05/03/24" << QDate(2024, 3, 5);
        QTest::newRow("brancos em volta") << " 29/02/2024 " << QDate(2024, 2, 29);
    }

    void converterData()
    {
        QFETCH(QString, texto);
        QFETCH(QDate, esperado);
        QCOMPARE(ConverterData(texto, QStringLiteral("Data Inicial")), esperado);
    }

    // Each of these texts throws Erro with the field name followed by " inválida!". That covers an
    // unfilled mask, a day that does not exist, year-first order and a three-digit year.
    void converterDataInvalida_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("nome");
        QTest::newRow("vazia") << ""
                               << "Data Inicial";
        QTest::newRow("mascara vazia") << "  /  /    "
                                       << "Data Inicial";
        QTest::newRow("dia que nao existe") << "31/02/2024"
                                            << "Data Final";
        QTest::newRow("formato iso") << "2024-02-01"
                                     << "Data Final";
        QTest::newRow("ano de tres digitos") << "01/02/202"
                                             << "Data Inicial";
        QTest::newRow("letras") << "aa/bb/cccc"
                                << "Data Inicial";
    }

    void converterDataInvalida()
    {
        QFETCH(QString, texto);
        QFETCH(QString, nome);
        try {
            ConverterData(texto, nome);
            QFAIL("a data inválida foi aceita");
        } catch (const Erro &erro) {
            QCOMPARE(erro.mensagem(), nome + QStringLiteral(" inválida!"));
        }
    }

    void validarCPF_data()
    {
        QTest::addColumn<QString>("cpf");
        QTest::addColumn<bool>("valido");
        // By the CPF rule, the first nine digits weighted 10 down to 2 sum to 295. 295 mod 11 is
        // 9, and 11 − 9 = 2 gives the first check digit.
        QTest::newRow("valido") << "52998224725" << true;
        QTest::newRow("valido 2") << "11144477735" << true;
        QTest::newRow("digito zero") << "12345678909" << true;
        // Numbers made of one repeated digit are not refused, and characters after the eleventh
        // are ignored.
        QTest::newRow("todos zero") << "00000000000" << true;
        QTest::newRow("repetidos nao sao recusados") << "11111111111" << true;
        QTest::newRow("segundo digito errado") << "52998224724" << false;
        QTest::newRow("primeiro digito errado") << "52998224715" << false;
        QTest::newRow("so os onze primeiros contam") << "52998224725xyz" << true;
    }

    void validarCPF()
    {
        QFETCH(QString, cpf);
        QFETCH(bool, valido);
        QCOMPARE(ValidarCPF(cpf), valido);
    }

    void validarCPFComNaoDigito_data()
    {
        QTest::addColumn<QString>("cpf");
        QTest::addColumn<QString>("mensagem");
        // A non-digit among the first eleven characters throws Erro naming that character. An
        // input that is too short names an empty character.
        QTest::newRow("letra") << "5299822472a"
                               << "'a' não é um valor inteiro válido";
        QTest::newRow("pontuado") << "529.982.247-25"
                                  << "'.' não é um valor inteiro válido";
        QTest::newRow("curto") << "123"
                               << "'' não é um valor inteiro válido";
    }

    void validarCPFComNaoDigito()
    {
        QFETCH(QString, cpf);
        QFETCH(QString, mensagem);
        // The check runs twice: once for the throw itself, then to read the message, because this
        // macro gives no access to the exception object.
        QVERIFY_THROWS_EXCEPTION(Erro, ValidarCPF(cpf));
        try {
            ValidarCPF(cpf);
        } catch (const Erro &erro) {
            QCOMPARE(erro.mensagem(), mensagem);
        }
    }

    void digitoAceito_data()
    {
        QTest::addColumn<QChar>("caractere");
        QTest::addColumn<bool>("aceito");
        // Only the ASCII digits and backspace (8) are accepted. Enter (13) and the Arabic-Indic
        // digit U+0661 are refused.
        QTest::newRow("0") << QChar(u'0') << true;
        QTest::newRow("9") << QChar(u'9') << true;
        QTest::newRow("backspace") << QChar(8) << true;
        QTest::newRow("letra") << QChar(u'a') << false;
        QTest::newRow("espaco") << QChar(u' ') << false;
        QTest::newRow("sinal") << QChar(u'-') << false;
        QTest::newRow("enter") << QChar(13) << false;
        QTest::newRow("digito arabe") << QChar(0x0661) << false;
    }

    void digitoAceito()
    {
        QFETCH(QChar, caractere);
        QFETCH(bool, aceito);
        QCOMPARE(DigitoAceito(caractere), aceito);
    }

    void campoSomenteDigitos()
    {
        QLineEdit campo;
        AceitarSomenteDigitos(&campo);
        // Letters, spaces, signs and commas are dropped as they are typed.
        QTest::keyClicks(&campo, QStringLiteral("1a2 -3,x4"));
        QCOMPARE(campo.text(), QStringLiteral("1234"));
        // Editing keys still work: Backspace removes the 4, then Left followed by Delete removes
        // the 3 to the right of the cursor.
        QTest::keyClick(&campo, Qt::Key_Backspace);
        QCOMPARE(campo.text(), QStringLiteral("123"));
        QTest::keyClick(&campo, Qt::Key_Left);
        QTest::keyClick(&campo, Qt::Key_Delete);
        QCOMPARE(campo.text(), QStringLiteral("12"));
    }

    void formatarNumero_data()
    {
        QTest::addColumn<double>("valor");
        QTest::addColumn<QString>("formato");
        QTest::addColumn<QString>("esperado");
        // In the format, ',' marks grouping and '.' the decimal point, but the output uses '.'
        // between thousands and ',' before decimals.
        QTest::newRow("milhares") << 1234567.0 << "###,###,###,###0"
                                  << "1.234.567";
        QTest::newRow("milhares pequeno") << 12.0 << "###,###,###,###0"
                                          << "12";
        QTest::newRow("zero inteiro") << 0.0 << "###,###,###,###0"
                                      << "0";
        QTest::newRow("peso") << 2.5 << "####0.000"
                              << "2,500";
        // The value is rounded to the format's decimals, so 1234.5678 with three decimals gives
        // 1.234,568.
        QTest::newRow("peso com milhares") << 1234.5678 << "###,###0.000"
                                           << "1.234,568";
        QTest::newRow("percentual literal") << 45.5 << "0.00%"
                                            << "45,50%";
        QTest::newRow("eficiencia") << 100.0 << "###,##0.00"
                                    << "100,00";
        QTest::newRow("negativo") << -3.26 << "0.0"
                                  << "-3,3";
        // A value that rounds to zero prints without a minus sign.
        QTest::newRow("negativo que arredonda a zero") << -0.004 << "0.00"
                                                       << "0,00";
        // '#' decimals are optional: trailing zeros are dropped, and the comma goes with them when
        // none remain.
        QTest::newRow("decimais opcionais") << 1.5 << "0.##"
                                            << "1,5";
        QTest::newRow("decimais opcionais inteiro") << 2.0 << "0.##"
                                                    << "2";
        // With no 0 before the point, 0.5 loses its leading zero.
        QTest::newRow("sem inteiro obrigatorio") << 0.5 << "#.##"
                                                 << ",5";
        QTest::newRow("texto entre aspas") << 3.0 << "0 \"Kg\""
                                           << "3 Kg";
        // Sections separated by ';' are for positive, negative and zero values. The negative
        // section prints the value without its sign.
        QTest::newRow("secao negativa") << -2.0 << "0;(0)"
                                        << "(2)";
        QTest::newRow("secao zero") << 0.0 << "0;(0);\"-\""
                                    << "-";
        // An empty format prints the plain value with a decimal comma.
        QTest::newRow("sem formato") << 1234.5 << ""
                                     << "1234,5";
    }

    void formatarNumero()
    {
        QFETCH(double, valor);
        QFETCH(QString, formato);
        QFETCH(QString, esperado);
        QCOMPARE(FormatarNumero(valor, formato), esperado);
    }

    void formatarDataHora_data()
    {
        QTest::addColumn<QDateTime>("momento");
        QTest::addColumn<QString>("formato");
        QTest::addColumn<QString>("esperado");
        const QDateTime tarde(QDate(2024, 3, 5), QTime(14, 7, 9, 45));
        const QDateTime meiaNoite(QDate(2024, 3, 5), QTime(0, 0));
        QTest::newRow("dd/mm/yy") << tarde << "dd/mm/yy"
                                  << "05/03/24";
        QTest::newRow("dd/mm/yyyy hh:nn") << tarde << "dd/mm/yyyy hh:nn"
                                          << "05/03/2024 14:07";
        // 'mm' straight after an hour means minutes; elsewhere it means the month, and 'nn' also
        // gives minutes.
        QTest::newRow("minutos depois da hora") << tarde << "hh:mm:ss"
                                                << "14:07:09";
        // 'zzz' gives milliseconds padded to three digits, so 45 gives 045.
        QTest::newRow("milissegundos") << tarde << "hh:nn:ss.zzz"
                                       << "14:07:09.045";
        // 'mmmm' spells the month out in Portuguese, and text in single quotes is copied as it is.
        QTest::newRow("mes por extenso") << tarde << "d 'de' mmmm"
                                         << "5 de março";
        // An empty format gives the date followed by the time to the second, but at exactly
        // midnight the time is left off.
        QTest::newRow("padrao com hora") << tarde << ""
                                         << "05/03/2024 14:07:09";
        QTest::newRow("padrao meia-noite") << meiaNoite << ""
                                           << "05/03/2024";
        // An invalid moment gives an empty string.
        QTest::newRow("invalida") << QDateTime() << "dd/mm/yy"
                                  << "";
    }

    void formatarDataHora()
    {
        QFETCH(QDateTime, momento);
        QFETCH(QString, formato);
        QFETCH(QString, esperado);
        QCOMPARE(FormatarDataHora(momento, formato), esperado);
    }

    void tocarAlertaUsaOAlertaInstalado()
    {
        int toques = 0;
        // Instalar returns the alert that was installed before, and TocarAlerta goes through
        // whichever alert is installed now.
        std::unique_ptr<TAlerta> anterior = TAlerta::Instalar(std::make_unique<TAlertaContado>(&toques));
        TocarAlerta();
        TocarAlerta();
        // The previous alert is restored before QCOMPARE, because a failing comparison returns
        // from the slot and would otherwise leave the counting alert installed.
        TAlerta::Instalar(std::move(anterior));
        QCOMPARE(toques, 2);
    }

    void semArquivoDeSomTocaOBipe()
    {
        int bipes = 0;
        // The beep hook stands in for the system beep. With no sound file in the program folder,
        // Tocar must call it exactly once.
        TAlertaSistema::DefinirBipe([&bipes] { ++bipes; });
        TAlertaSistema().Tocar(); // the test's program folder holds no alerta.wav
        // An empty function clears the hook before QCOMPARE, so a failure cannot leave a lambda
        // pointing at this slot's local in place.
        TAlertaSistema::DefinirBipe({});
        QCOMPARE(bipes, 1);
    }

private:
    // Created with the test object and shared by every slot; init deletes the ini file inside it
    // before each one.
    QTemporaryDir m_pasta;
};

QTEST_MAIN(TstFuncoes)
#include "tst_funcoes.moc"
