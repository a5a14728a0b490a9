/*
 * Checks how split-box labels are turned into printer commands for the three printer models.
 * montar fills a label from a Caso through its setters, TImpressora turns that label into bytes,
 * and the bytes are compared with golden files. Other slots test one formatted field at a time,
 * each model's text escaping, Windows-1252 encoding, how often the distribution-centre callback
 * runs, models with no layout, the model names, and reading the printer settings from the
 * station's ini file. initTestCase points the program folder at a temporary directory before any
 * slot runs.
 */
#include "Golden.h"
#include "uAmbiente.h"
#include "uIniFile.h"
#include "uTEtiquetaCaixaFracionada.h"
#include "uTImpressora.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Holds every value a label can carry. casoGolden fills it by aggregate initialisation, so its
// field order must match the brace lists there; moving or inserting a field shifts every value
// after it.
struct Caso
{
    qint64 codigoSaida = 0;
    // A default QDate is invalid, and montar then never calls SetDataSaida.
    QDate dataSaida;
    int codigoRota = 0;
    QString nomeRota;
    int codigoCliente = 0;
    QString nomeCliente;
    int numeroVolume = 0;
    qint64 codigoVolume = 0;
    QString observacao;
    QString endereco;
    QString enderecoFinal;
    qint64 qtUnid = 0;
    QString identCD;
};

// The three labels of the golden files, named as the files are.
Caso casoGolden(const QString &nome)
{
    if (nome == u"comum") // what the reprint window fills in
        return {123456, QDate(2024, 3, 5), 12, {}, 345, {}, 2, 1234, {}, {}, {}, 0, QStringLiteral("CD SAO PAULO")};
    // This case tests limits: a ten-digit exit code that does not fit in 32 bits, the largest int
    // as client code, a 30-character route name, and text with accents and an en dash, which is in
    // Windows-1252 but not Latin-1.
    if (nome == u"limites")
        return {9876543210LL,
                QDate(2099, 12, 31),
                999,
                QStringLiteral("ROTA 7 - LITORAL NORTE E SERRA"),
                2147483647,
                QStringLiteral("SUPERMERCADO SÃO JOÃO"),
                999,
                1234567890LL,
                QStringLiteral("FRÁGIL – CUIDADO"),
                QStringLiteral("A-01-02"),
                QStringLiteral("A-01-09"),
                7,
                QStringLiteral("CD São Paulo – Jundiaí")};
    // injecao: a hidden client without route, and data that tries to leave its field
    return {1,
            QDate(2024, 1, 2),
            0,
            QStringLiteral("ROTA\"^FS~JA\\"),
            0,
            QStringLiteral("LOJA\r\n^XA^FDX^FS"),
            1,
            1234,
            QStringLiteral("OBS\r\nP999\r\n~JA^XZ"),
            QStringLiteral("B-02\x02L\r"),
            QStringLiteral("B-09\" P9 \""),
            12345,
            QStringLiteral("CD \"A\\B\" ^~\x01")};
}

// Calls one setter per Caso field, in the same order, and adds a fixed 14:30 time to the date so
// that every golden file sees the same moment.
TEtiquetaCaixaFracionada montar(const Caso &c)
{
    // The init-capture copies identCD into the lambda, so the returned label still has a valid
    // callback after the Caso is gone.
    TEtiquetaCaixaFracionada etiqueta([ident = c.identCD] { return ident; });
    etiqueta.SetCodigoSaida(c.codigoSaida);
    // For an invalid date the setter is skipped, so no invalid QDateTime reaches the label.
    if (c.dataSaida.isValid())
        etiqueta.SetDataSaida(QDateTime(c.dataSaida, QTime(14, 30)));
    etiqueta.SetCodigoRota(c.codigoRota);
    etiqueta.SetNomeRota(c.nomeRota);
    etiqueta.SetCodigoCliente(c.codigoCliente);
    etiqueta.SetNomeCliente(c.nomeCliente);
    etiqueta.SetNumeroVolume(c.numeroVolume);
    etiqueta.SetCodigoVolume(c.codigoVolume);
    etiqueta.SetObservacao(c.observacao);
    etiqueta.SetEndereco(c.endereco);
    etiqueta.SetEnderecoFinal(c.enderecoFinal);
    etiqueta.SetQtUnid(c.qtUnid);
    return etiqueta;
}

} // namespace

// m_pasta lives as long as the test object, so the folder set in initTestCase stays on disk for
// every slot.
class TstEtiquetas : public QObject
{
    Q_OBJECT

    QTemporaryDir m_pasta;

private slots:
    // Runs once before all slots, so they all share this one program folder.
    void initTestCase() { Ambiente::DefinirPastaPrograma(m_pasta.path() + u'/'); }

    void comandosIguaisAoGolden_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<int>("modelo");
        QTest::addColumn<QString>("arquivo");
        // Produces nine rows, one for each case and model. The golden file name is etiqueta_ plus
        // the case, with the model's extension; for example, limites with imZebraZPL2 reads
        // etiqueta_limites.zpl.
        for (const char *caso : {"comum", "limites", "injecao"}) {
            const QString nome = QString::fromLatin1(caso);
            QTest::addRow("%s DataMax", caso) << nome << int(imDataMax) << u"etiqueta_"_qs + nome + u".dpl"_qs;
            QTest::addRow("%s EPL2", caso) << nome << int(imZebraEPL2) << u"etiqueta_"_qs + nome + u".epl"_qs;
            QTest::addRow("%s ZPL2", caso) << nome << int(imZebraZPL2) << u"etiqueta_"_qs + nome + u".zpl"_qs;
        }
    }
    void comandosIguaisAoGolden()
    {
        QFETCH(QString, caso);
        QFETCH(int, modelo);
        QFETCH(QString, arquivo);
        // The int column is cast back to TImpressoraModelo. DadosEtiqueta returns the bytes that
        // the test compares.
        const TImpressora impressora(TImpressoraModelo(modelo), QStringLiteral("LPT1"));
        const QByteArray dados = impressora.DadosEtiqueta(montar(casoGolden(caso)));
        // diferencaDoGolden returns an empty string on a match. Any text it returns becomes the
        // failure message on the next line.
        const QString diferenca = diferencaDoGolden(dados, arquivo, FormaDoTrecho::Bytes);
        QVERIFY2(diferenca.isEmpty(), qPrintable(diferenca));
    }

    void camposFormatados_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QVariant>("valor");
        QTest::addColumn<QString>("impresso");
        // Expected widths: the volume code is zero-padded to nine digits (1234 gives 000001234),
        // but a ten-digit code prints whole. Units are right-aligned in four columns (7 gives
        // three spaces then 7), and 12345 grows to five characters instead of being cut.
        QTest::newRow("volume curto") << "codigoVolume" << QVariant(1234LL) << "000001234";
        QTest::newRow("volume de 10 dígitos") << "codigoVolume" << QVariant(1234567890LL) << "1234567890";
        QTest::newRow("unidades 7") << "qtUnid" << QVariant(7LL) << "   7";
        QTest::newRow("unidades 1234") << "qtUnid" << QVariant(1234LL) << "1234";
        QTest::newRow("unidades 12345") << "qtUnid" << QVariant(12345LL) << "12345";
        // The 30-character route name is cut to its first 20 characters, ending at NOR.
        QTest::newRow("rota de 30") << "nomeRota" << QVariant(u"ROTA 7 - LITORAL NORTE E SERRA"_qs)
                                    << "ROTA 7 - LITORAL NOR";
        // The date prints as day/month/two-digit year with no time, so 23:59 does not appear. An
        // invalid QDateTime gives an empty field.
        QTest::newRow("data") << "dataSaida" << QVariant(QDateTime(QDate(2024, 3, 5), QTime(23, 59))) << "05/03/24";
        QTest::newRow("data não definida") << "dataSaida" << QVariant(QDateTime()) << "";
        // 9876543210 is above the 32-bit range, so this field must keep 64 bits all the way to the
        // printed text.
        QTest::newRow("pedido de 64 bits") << "codigoSaida" << QVariant(9876543210LL) << "9876543210";
    }
    void camposFormatados()
    {
        QFETCH(QString, campo);
        QFETCH(QVariant, valor);
        QFETCH(QString, impresso);
        // Only the field under test is set. The callback returns an empty centre and every other
        // field keeps the label's default.
        TEtiquetaCaixaFracionada etiqueta([] { return QString(); });
        if (campo == u"codigoVolume")
            etiqueta.SetCodigoVolume(valor.toLongLong());
        else if (campo == u"qtUnid")
            etiqueta.SetQtUnid(valor.toLongLong());
        else if (campo == u"nomeRota")
            etiqueta.SetNomeRota(valor.toString());
        else if (campo == u"dataSaida")
            etiqueta.SetDataSaida(valor.toDateTime());
        else if (campo == u"codigoSaida")
            etiqueta.SetCodigoSaida(valor.toLongLong());
        // Campos returns the printed strings. The hash maps each row's field name to its member,
        // so one QCOMPARE serves every row.
        const TCamposEtiquetaCaixaFracionada campos = etiqueta.Campos();
        const QHash<QString, QString> porNome{{"codigoVolume", campos.codigoVolume},
                                              {"qtUnid", campos.qtUnid},
                                              {"nomeRota", campos.nomeRota},
                                              {"dataSaida", campos.dataSaida},
                                              {"codigoSaida", campos.codigoSaida}};
        QCOMPARE(porNome.value(campo), impresso);
    }

    void textoSeguro_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("dataMax");
        QTest::addColumn<QString>("epl2");
        QTest::addColumn<QString>("zpl2");
        // Accents, punctuation and angle brackets pass unchanged for every model. Only control
        // characters and each language's own special characters are changed.
        const QString comum = QStringLiteral("Rua José de Alencar, 123 - Bl. B/2 (fundos) #5 & 50% <ção> ' ; = _ @");
        QTest::newRow("texto comum intacto") << comum << comum << comum << comum;
        // CR and LF each become a space, which is why two spaces separate A and B. The tab becomes
        // one space.
        QTest::newRow("fins de linha") << "A\r\nB\tC"
                                       << "A  B C"
                                       << "A  B C"
                                       << "A  B C";
        // The control codes 0x01, 0x02 and 0x1B and DEL (0x7F) each become one space in all three
        // models.
        QTest::newRow("controles DPL") << "\x01X\x02Y\x1bZ\x7f"
                                       << " X Y Z "
                                       << " X Y Z "
                                       << " X Y Z ";
        // Only the EPL2 rule escapes the double quote and the backslash with a backslash; the
        // other two leave them alone.
        QTest::newRow("aspas e barra") << "a\"b\\c"
                                       << "a\"b\\c"
                                       << "a\\\"b\\\\c"
                                       << "a\"b\\c";
        // Only the ZPL2 rule turns ^ and ~ into spaces, so the same text stays intact for the
        // other models.
        QTest::newRow("comandos ZPL") << "^XZ~JA"
                                      << "^XZ~JA"
                                      << "^XZ~JA"
                                      << " XZ JA";
    }
    void textoSeguro()
    {
        QFETCH(QString, texto);
        QFETCH(QString, dataMax);
        QFETCH(QString, epl2);
        QFETCH(QString, zpl2);
        QCOMPARE(TextoSeguro::DataMax(texto), dataMax);
        QCOMPARE(TextoSeguro::ZebraEPL2(texto), epl2);
        QCOMPARE(TextoSeguro::ZebraZPL2(texto), zpl2);
    }

    // Latin-1 letters keep their number as the byte (Ç gives 0xC7). Characters that exist only in
    // Windows-1252 get their 0x80–0x9F byte (€ gives 0x80). Any other character becomes '?'.
    void windows1252_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ascii") << "N:123 ^FS\r\n" << QByteArray("N:123 ^FS\r\n");
        QTest::newRow("acentos") << "ÇÃOçãoéÁ" << QByteArray("\xC7\xC3O\xE7\xE3o\xE9\xC1");
        QTest::newRow("só no 1252") << "€–—“”‘’…Š™" << QByteArray("\x80\x96\x97\x93\x94\x91\x92\x85\x8A\x99");
        // An a followed by a combining tilde is expected to come out as the single byte 0xE3, not
        // as two bytes.
        QTest::newRow("acento separado") << QString::fromUtf16(u"Joa\u0303o") << QByteArray("Jo\xE3o");
        // Each character outside the code page gives one '?', including the emoji that takes two
        // UTF-16 units, so three characters give three bytes.
        QTest::newRow("fora do 1252") << "Ā中😀" << QByteArray("???");
        // U+0081 is one of the code points that has no character in Windows-1252, and here it
        // becomes '?'.
        QTest::newRow("controle C1 sem lugar") << "\u0081" << QByteArray("?");
    }
    void windows1252()
    {
        QFETCH(QString, texto);
        QFETCH(QByteArray, bytes);
        QCOMPARE(CodificarWindows1252(texto), bytes);
    }

    // The distribution centre is read anew for every layout built.
    void identCDLidoACadaLayout()
    {
        int leituras = 0;
        // leituras counts the callback calls. The lambda captures it by reference, so the label
        // must not be used after this slot returns.
        TEtiquetaCaixaFracionada etiqueta([&leituras] { return QString::number(++leituras); });
        // Each Comandos call reads the callback once, so the first layout shows 1, the second 2
        // and the third 3, each followed by two spaces.
        QVERIFY(etiqueta.Comandos(imDataMax).contains(u"1911S0100530025P005P0041  \r"_qs));
        QVERIFY(etiqueta.Comandos(imZebraEPL2).contains(u"A25,460,0,2,1,2,N,\"2  \"\r"_qs));
        QVERIFY(etiqueta.Comandos(imZebraZPL2).contains(u"^FO30,500^A0N,25,25^FD3  ^FS"_qs));
        // Three layouts give three reads, so the centre is not kept between calls.
        QCOMPARE(leituras, 3);
    }

    void modeloSemLayout()
    {
        TEtiquetaCaixaFracionada etiqueta([] { return QString(); });
        // The values 3 and -1 are outside the known models and give an empty command list. A plain
        // TEtiquetaa base label has no layout even for a known model.
        QCOMPARE(etiqueta.Comandos(TImpressoraModelo(3)), QStringList());
        QCOMPARE(etiqueta.Comandos(TImpressoraModelo(-1)), QStringList());
        QCOMPARE(TEtiqueta().Comandos(imZebraZPL2), QStringList());
    }

    void nomesDosModelos()
    {
        // The names follow the enum order (0, 1, 2), so index 3 has no name and gives an empty
        // string.
        QCOMPARE(NomesModelosImpressora(), QStringList({"DataMax", "Zebra - EPL2", "Zebra - ZPL2"}));
        QCOMPARE(NomeModeloImpressora(imZebraEPL2), u"Zebra - EPL2"_qs);
        QCOMPARE(NomeModeloImpressora(3), QString());
    }

    void configuracaoDaEstacao_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<int>("modelo");
        QTest::addColumn<QString>("porta");
        // With no ini file, the printer falls back to the first model and port LPT1.
        QTest::newRow("sem arquivo") << QByteArray() << int(imDataMax) << "LPT1";
        QTest::newRow("ZPL em rede") << QByteArray("[ESTACAO]\r\nImpressora=2\r\nPorta=10.0.0.5:9100\r\n")
                                     << int(imZebraZPL2) << "10.0.0.5:9100";
        // A lower-case section and keys with bare LF line ends are expected to read the same as
        // the mixed-case CRLF file in the row above.
        QTest::newRow("compartilhada") << QByteArray("[estacao]\nimpressora=1\nporta=\\\\SRV\\ZEBRA\n")
                                       << int(imZebraEPL2) << "\\\\SRV\\ZEBRA";
    }
    void configuracaoDaEstacao()
    {
        QFETCH(QByteArray, ini);
        QFETCH(int, modelo);
        QFETCH(QString, porta);
        // This directory is separate from m_pasta, so each row starts with no ini file.
        QTemporaryDir dir;
        const QString caminho = dir.filePath("KestraWMS.ini");
        // An empty ini column writes no file at all, which tests the missing-file path.
        if (!ini.isEmpty()) {
            QFile arquivo(caminho);
            QVERIFY(arquivo.open(QIODevice::WriteOnly));
            arquivo.write(ini);
        }
        // The result is checked for presence before use, and it must report TImpressora as its
        // class name.
        const auto impressora = TImpressora::LerConfiguracaoImpressora(TIniFile(caminho));
        QVERIFY(impressora);
        QCOMPARE(int(impressora->Modelo()), modelo);
        QCOMPARE(impressora->Porta(), porta);
        QCOMPARE(impressora->NomeClasse(), u"TImpressora"_qs);
    }
};

QTEST_GUILESS_MAIN(TstEtiquetas)
#include "tst_etiquetas.moc"
