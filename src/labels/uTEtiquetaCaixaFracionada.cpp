/*
 * Builds the TEtiquetaCaixaFracionada label in three printer languages from the same field values.
 * Campos formats the raw members into strings on each call. Each Comandos method calls it and
 * places those strings into fixed command lines, passing free-text fields through the matching
 * TextoSeguro function while the number and date strings go in as formatted. The IdentCD text
 * comes from a function given at construction, or from the IdentCD parameter when none is given,
 * and is fetched again every time Campos runs.
 */
#include "uTEtiquetaCaixaFracionada.h"

#include "uTParametro.h"

namespace {

// Route names are cut to 20 characters before any layout uses them.
constexpr qsizetype TamanhoNomeRota = 20;
// The quantity is right-justified to 4 characters so the "Unid:" text keeps its width, turning 7
// into three blanks followed by 7. Longer numbers are not cut.
constexpr qsizetype LarguraQtUnid = 4;
// The first Datamax line starts with this character.
const QChar STX(0x02);

QString lerIdentCD()
{
    return TParametro::PegarParametro(QStringLiteral("IdentCD"));
}

} // namespace

TEtiquetaCaixaFracionada::TEtiquetaCaixaFracionada(TFonteIdentCD fonteIdentCD)
    : m_fonteIdentCD(fonteIdentCD ? std::move(fonteIdentCD) : TFonteIdentCD(lerIdentCD))
{}

TCamposEtiquetaCaixaFracionada TEtiquetaCaixaFracionada::Campos() const
{
    TCamposEtiquetaCaixaFracionada campos;
    campos.codigoSaida = QString::number(FCodigoSaida);
    // The slash is the date separator of the Brazilian workstations the label
    // was laid out for; a machine's own locale does not change the label.
    campos.dataSaida = FDataSaida.isValid() ? FDataSaida.date().toString(QStringLiteral("dd/MM/yy")) : QString();
    campos.codigoRota = QString::number(FCodigoRota);
    // Names shorter than 20 characters are kept as they are.
    campos.nomeRota = FNomeRota.left(TamanhoNomeRota);
    campos.codigoCliente = QString::number(FCodigoCliente);
    campos.nomeCliente = FNomeCliente;
    campos.numeroVolume = QString::number(FNumeroVolume);
    // This uses the same nine-digit zero-padded form as the printed report, so 42 becomes
    // 000000042 in both barcodes.
    campos.codigoVolume = QString::asprintf("%.9lld", static_cast<long long>(FCodigoVolume));
    campos.observacao = FObservacao;
    campos.endereco = FEndereco;
    campos.enderecoFinal = FEnderecoFinal;
    campos.qtUnid = QString::number(FQtUnid).rightJustified(LarguraQtUnid, u' ');
    // The source is called on every Campos, so each Comandos call reads IdentCD anew.
    campos.identCD = m_fonteIdentCD();
    return campos;
}

QStringList TEtiquetaCaixaFracionada::ComandosDataMax() const
{
    const TCamposEtiquetaCaixaFracionada c = Campos();
    // Only free text (endereco, identCD and observacao) goes through the filter. The codes, volume
    // number and date are built from numbers and a formatted date.
    const auto seguro = TextoSeguro::DataMax;
    // Every line but the second carries its own carriage return. This layout prints neither
    // nomeRota, nomeCliente, enderecoFinal nor qtUnid.
    return {
        STX + QStringLiteral("L\r"),
        QStringLiteral("1X1100000030020B380290002002"),
        QStringLiteral("1911S0102630025P011P008N:\r"),
        QStringLiteral("FB+\r"),
        QStringLiteral("1911S0102630050P011P008") + c.codigoSaida + QStringLiteral("   ") + seguro(c.endereco) + u'\r',
        QStringLiteral("FB-\r"),
        QStringLiteral("1X1100002550300L002035\r"),
        QStringLiteral("1911S0102800305P003P003Data\r"),
        QStringLiteral("FB+\r"),
        QStringLiteral("1911S0102630313P006P005") + c.dataSaida + u'\r',
        QStringLiteral("FB-\r"),
        QStringLiteral("1X1100002550022L378002\r"),
        QStringLiteral("1911S0102450025P003P003Rota\r"),
        QStringLiteral("FB+\r"),
        QStringLiteral("1911S0102050030P018P015") + c.codigoRota + u'\r',
        QStringLiteral("FB-\r"),
        QStringLiteral("1X1100001950120L002060\r"),
        QStringLiteral("1911S0102450125P003P003Cliente\r"),
        QStringLiteral("FB+\r"),
        QStringLiteral("1911S0102050130P018P015") + c.codigoCliente + u'\r',
        QStringLiteral("FB-\r"),
        QStringLiteral("1X1100001950220L002060\r"),
        QStringLiteral("1911S0102450225P003P003Volume\r"),
        QStringLiteral("FB+\r"),
        QStringLiteral("1911S0102050230P014P010") + c.numeroVolume + u'\r',
        QStringLiteral("FB-\r"),
        QStringLiteral("1X1100001950022L378002\r"),
        QStringLiteral("1E1105000900145") + c.codigoVolume + u'\r',
        QStringLiteral("1911S0100530025P005P004") + seguro(c.identCD) + QStringLiteral("  ") + seguro(c.observacao)
            + u'\r',
        QStringLiteral("1X1100000470022L378002\r"),
        QStringLiteral("FB+\r"),
        QStringLiteral("1911S0100150025P011P010CAIXA FRACIONADA\r"),
        QStringLiteral("FB-\r"),
        QStringLiteral("1911S0100100340P004P004Quor WMS\r"),
        QStringLiteral("Q0001\r"),
        QStringLiteral("E\r"),
    };
}

QStringList TEtiquetaCaixaFracionada::ComandosZebraEPL2() const
{
    const TCamposEtiquetaCaixaFracionada c = Campos();
    const auto seguro = TextoSeguro::ZebraEPL2;
    // Every piece of data travels between double quotes.
    const auto texto = [](const QString &comando, const QString &dado) {
        // seguro escapes quotes and backslashes in the data, so a name containing a quote cannot
        // close the field early. Fixed captions, codes and the date are passed without escaping.
        return comando + u'"' + dado + QStringLiteral("\"\r");
    };
    // Unlike the Datamax layout, this one also prints nomeRota, nomeCliente, the address range
    // from endereco to enderecoFinal, and qtUnid.
    return {
        QStringLiteral("N\r"),
        QStringLiteral("X10,10,4,770,580\r"),
        texto(QStringLiteral("A25,25,0,3,2,3,N,"), QStringLiteral("N:") + c.codigoSaida),
        QStringLiteral("LO300,10,3,75\r"),
        texto(QStringLiteral("A310,20,0,2,1,1,N,"), QStringLiteral("Endereco:")),
        texto(QStringLiteral("A420,40,0,3,2,2,N,"), seguro(c.endereco)),
        QStringLiteral("LO580,10,3,75\r"),
        texto(QStringLiteral("A590,20,0,2,1,1,N,"), QStringLiteral("Data")),
        texto(QStringLiteral("A595,50,0,4,1,1,N,"), c.dataSaida),
        QStringLiteral("LO10,85,760,3\r"),
        texto(QStringLiteral("A25,95,0,2,1,1,N,"), QStringLiteral("Rota")),
        texto(QStringLiteral("A30,120,0,3,4,4,N,"), c.codigoRota),
        QStringLiteral("LO220,85,3,115\r"),
        texto(QStringLiteral("A235,95,0,2,1,1,N,"), QStringLiteral("Cliente")),
        texto(QStringLiteral("A240,120,0,3,2,4,N,"), c.codigoCliente),
        QStringLiteral("LO530,85,3,115\r"),
        texto(QStringLiteral("A545,95,0,2,1,1,N,"), QStringLiteral("Volume")),
        texto(QStringLiteral("A550,130,0,3,2,3,N,"), c.numeroVolume),
        QStringLiteral("LO10,200,760,3\r"),
        texto(QStringLiteral("A30,210,0,2,1,2,N,"), seguro(c.nomeRota)),
        texto(QStringLiteral("A270,210,0,2,1,2,N,"), seguro(c.nomeCliente)),
        QStringLiteral("LO10,240,760,3\r"),
        texto(QStringLiteral("A30,250,0,2,1,2,N,"),
              QStringLiteral("Endereco: ") + seguro(c.endereco) + QStringLiteral(" a ") + seguro(c.enderecoFinal)),
        texto(QStringLiteral("A570,250,0,2,1,2,N,"), QStringLiteral("Unid: ") + c.qtUnid),
        QStringLiteral("LO10,285,760,3\r"),
        texto(QStringLiteral("B300,310,0,1,2,3,100,B,"), c.codigoVolume),
        texto(QStringLiteral("A25,460,0,2,1,2,N,"), seguro(c.identCD) + QStringLiteral("  ") + seguro(c.observacao)),
        QStringLiteral("LO10,495,760,3\r"),
        texto(QStringLiteral("A25,510,0,3,2,3,N,"), QStringLiteral("CAIXA FRACIONADA")),
        texto(QStringLiteral("A640,550,0,4,1,1,N,"), QStringLiteral("Quor WMS")),
        QStringLiteral("P1\r"),
    };
}

QStringList TEtiquetaCaixaFracionada::ComandosZebraZPL2() const
{
    const TCamposEtiquetaCaixaFracionada c = Campos();
    // seguro blanks every "^" and "~" in the data, as well as control characters, so field data
    // cannot start a format or control command.
    const auto seguro = TextoSeguro::ZebraZPL2;
    // Unlike the other two layouts, these lines carry no carriage returns, and the data sits
    // between ^FD and ^FS.
    return {
        QStringLiteral("^XA"),
        QStringLiteral("^MMT"),
        QStringLiteral("^FO20,30^GB760,580,3^FS"),
        QStringLiteral("^FO30,40^A0N,60,50^FDN:^FS"),
        QStringLiteral("^FO350,30^GB000,070,3^FS"),
        QStringLiteral("^FO370, 40^A0N,17,17^FDEndereco:^FS"),
        QStringLiteral("^FO80,40^A0N,60,50^FD") + c.codigoSaida + QString(15, u' ') + seguro(c.endereco)
            + QStringLiteral("^FS"),
        QStringLiteral("^FO580,30^GB000,070,3^FS"),
        QStringLiteral("^FO590,40^A0N,17,17^FDData^FS"),
        QStringLiteral("^FO600,60^A0N,35,35^FD   ") + c.dataSaida + QStringLiteral("^FS"),
        QStringLiteral("^FO20,100^GB760,000,3^FS"),
        QStringLiteral("^FO30,110^A0N,17,17^FDRota^FS"),
        QStringLiteral("^FO40,135^A0N,110,110^FD") + c.codigoRota + QStringLiteral("^FS"),
        QStringLiteral("^FO230,100^GB000,130,3^FS"),
        QStringLiteral("^FO240,110^A0N,17,17^FDCliente^FS"),
        QStringLiteral("^FO250,135^A0N,110,110^FD") + c.codigoCliente + QStringLiteral("^FS"),
        QStringLiteral("^FO430,100^GB000,130,3^FS"),
        QStringLiteral("^FO440,110^A0N,17,17^FDVolume^FS"),
        QStringLiteral("^FO450,150^A0N,70,60^FD    ") + c.numeroVolume + QStringLiteral("^FS"),
        QStringLiteral("^FO20,230^GB760,000,3^FS"),
        QStringLiteral("^FO260,340^BY2^BCN,120,Y,N,N^FD") + c.codigoVolume + QStringLiteral("^FS"),
        QStringLiteral("^FO30,500^A0N,25,25^FD") + seguro(c.identCD) + QStringLiteral("  ") + seguro(c.observacao)
            + QStringLiteral("^FS"),
        QStringLiteral("^FO20,530^GB760,000,3^FS"),
        QStringLiteral("^FO30,250^A0N,25,25^FD") + seguro(c.nomeRota) + QStringLiteral("^FS"),
        QStringLiteral("^FO235,250^A0N,25,25^FD") + seguro(c.nomeCliente) + QStringLiteral("^FS"),
        QStringLiteral("^FO20,270^GB760,000,3^FS"),
        QStringLiteral("^FO30, 280^A0N,30,30^FDEndereco: ") + seguro(c.endereco) + QStringLiteral(" a ")
            + seguro(c.enderecoFinal) + QStringLiteral("^FS"),
        QStringLiteral("^FO630, 280^A0N,30,30^FDUnid: ") + c.qtUnid + QStringLiteral("^FS"),
        QStringLiteral("^FO20, 310^GB760,000,3^FS"),
        QStringLiteral("^FO30,550^A0N,60,70^FDCAIXA FRACIONADA^FS"),
        QStringLiteral("^FO660,570^A0N,25,25^FDQuor WMS^FS"),
        QStringLiteral("^XZ"),
    };
}
