/*
 * Builds a TPacoteDados from a TLeitorLinhas and reads values back out of it. DaConsulta starts
 * from the declared fields and appends any further driver columns with a type mapped from their
 * QMetaType. It then reads every row, converting declared columns through Converter and padding
 * short rows with typed nulls. ParaDataHora turns engine text into a QDateTime by trying fixed
 * formats in order. The two anonymous helpers map between driver metatypes and TipoCampo in both
 * directions.
 */
#include "uPacoteDados.h"

#include "uErro.h"

#include <QSqlField>
#include <QSqlRecord>

namespace {

// Any metatype not listed (QString, QByteArray and the rest) reads as Texto; unsigned 32-bit
// values fall into Inteiro, not Inteiro64.
TipoCampo tipoDoDriver(const QMetaType &tipo)
{
    switch (tipo.id()) {
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UInt:
        return TipoCampo::Inteiro;
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
        return TipoCampo::Inteiro64;
    case QMetaType::Double:
    case QMetaType::Float:
        return TipoCampo::Decimal;
    case QMetaType::QDateTime:
        return TipoCampo::DataHora;
    case QMetaType::QDate:
        return TipoCampo::Data;
    case QMetaType::Bool:
        return TipoCampo::Logico;
    default:
        return TipoCampo::Texto;
    }
}

// Gives the metatype used to build a typed null, so a null column still carries its field's type;
// Texto and any value outside the enumerators fall through to QString.
QMetaType metaTipo(TipoCampo tipo)
{
    switch (tipo) {
    case TipoCampo::Inteiro:
        return QMetaType::fromType<int>();
    case TipoCampo::Inteiro64:
        return QMetaType::fromType<qint64>();
    case TipoCampo::Decimal:
        return QMetaType::fromType<double>();
    case TipoCampo::DataHora:
        return QMetaType::fromType<QDateTime>();
    case TipoCampo::Data:
        return QMetaType::fromType<QDate>();
    case TipoCampo::Logico:
        return QMetaType::fromType<bool>();
    case TipoCampo::Texto:
        break;
    }
    return QMetaType::fromType<QString>();
}

} // namespace

QDateTime ParaDataHora(const QVariant &valor)
{
    if (valor.isNull())
        return {};
    if (valor.metaType().id() == QMetaType::QDateTime)
        return valor.toDateTime();
    if (valor.metaType().id() == QMetaType::QDate)
        return valor.toDate().startOfDay();
    // Formats are tried in order, the millisecond forms first; fromString needs the whole text to
    // match, so a text with seconds but no milliseconds fails the first format and matches the
    // second.
    const QString texto = valor.toString().trimmed();
    for (const char *formato : {"yyyy-MM-dd HH:mm:ss.zzz", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss.zzz",
                                "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd HH:mm"}) {
        const QDateTime momento = QDateTime::fromString(texto, QLatin1String(formato));
        if (momento.isValid())
            return momento;
    }
    // Last resort: only the first ten characters are read as a day, so a text with an unlisted
    // time part still yields that day at midnight; anything else gives an invalid QDateTime.
    const QDate dia = QDate::fromString(texto.left(10), QStringLiteral("yyyy-MM-dd"));
    return dia.isValid() ? dia.startOfDay() : QDateTime();
}

QVariant TPacoteDados::Converter(const QVariant &valor, TipoCampo tipo)
{
    // A null stays null but takes the field's metatype, so Linha::nulo stays true while the
    // value's type matches the column.
    if (valor.isNull())
        return QVariant(metaTipo(tipo));
    switch (tipo) {
    case TipoCampo::Texto:
        return valor.toString();
    case TipoCampo::Inteiro:
        return valor.toInt();
    case TipoCampo::Inteiro64:
        return valor.toLongLong();
    case TipoCampo::Decimal:
        return valor.toDouble();
    case TipoCampo::DataHora:
        return ParaDataHora(valor);
    case TipoCampo::Data:
        return ParaDataHora(valor).date();
    case TipoCampo::Logico:
        // Text counts as true only when it is exactly "1" or "true"; any other text, "TRUE"
        // included, is false. Other kinds go through QVariant::toBool.
        return valor.metaType().id() == QMetaType::QString ? valor.toString() == u"1" || valor.toString() == u"true"
                                                           : valor.toBool();
    }
    // Reached only when tipo holds a value outside the enumerators; the value is then returned
    // unchanged.
    return valor;
}

TPacoteDados TPacoteDados::DaConsulta(TLeitorLinhas &consulta, const QList<TCampo> &declarados)
{
    // Declared fields take over the first columns by position; columns beyond the declared count
    // keep the driver's name and mapped type.
    const QSqlRecord registro = consulta.registro();
    QList<TCampo> campos = declarados;
    for (int i = int(campos.size()); i < registro.count(); ++i)
        campos.append({registro.fieldName(i), tipoDoDriver(registro.field(i).metaType())});

    TPacoteDados pacote(campos);
    // quantidade is the number of columns actually read. With 3 fields declared and 2 columns
    // returned it is 2, and the loop at the end of each row fills the third value with a null of
    // its declared type.
    const int quantidade = int(qMin<qsizetype>(campos.size(), registro.count()));
    // proxima() is false both at the end of the rows and on a failure; this loop does not tell
    // them apart, so the caller must ask the reader's falhou().
    while (consulta.proxima()) {
        QVariantList valores;
        valores.reserve(campos.size());
        for (int i = 0; i < quantidade; ++i) {
            const QVariant valor = consulta.valor(i);
            // Only declared columns go through Converter; extra driver columns keep the value
            // exactly as the driver returned it.
            valores.append(i < declarados.size() ? Converter(valor, campos[i].tipo) : valor);
        }
        while (valores.size() < campos.size())
            valores.append(QVariant(metaTipo(campos[valores.size()].tipo)));
        pacote.m_linhas.append(std::move(valores));
    }
    return pacote;
}

int TPacoteDados::indiceCampo(QStringView nome) const
{
    for (int i = 0; i < m_campos.size(); ++i) {
        if (nome.compare(m_campos[i].nome, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QVariant TPacoteDados::valor(int linha, QStringView campo) const
{
    const int indice = indiceCampo(campo);
    if (indice < 0)
        throw Erro(QStringLiteral("Campo %1 não encontrado.").arg(campo.toString()));
    return m_linhas.at(linha).at(indice);
}

void TPacoteDados::adicionarLinha(QVariantList valores)
{
    // Keeps every row at one value per field: extra values are dropped, and missing ones become
    // invalid QVariants rather than typed nulls.
    valores.resize(m_campos.size());
    m_linhas.append(std::move(valores));
}
