/*
 * Reads the service bus's JSON answers into the message classes and builds the two request bodies
 * the bus is sent. Each list class's DoJson turns the text into one object with objetoDaResposta,
 * then preencher walks that object's members against a static table of field readers, matching
 * names without regard to case. The readers convert values with inteiro64, inteiro32 and texto,
 * and any value of the wrong kind ends in valorInvalido, which throws Erro. Nested lists go
 * through lerLista, which accepts only the {"items": [...]} object form. The request bodies are
 * assembled byte by byte, and any user text in them first goes through EscaparTextoJson.
 */
#include "uZurazEdidivuMensagens.h"

#include "uErro.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>
#include <QVariant>

#include <cmath>
#include <limits>

using namespace MensagensZurazEdidivu;

namespace {

// How one declared member is taken from the JSON value found for it.
template<class T>
struct TCampoJson
{
    // Compared without regard to case against each member key; it points at the string literals of
    // the static tables, which live for the whole program.
    QStringView nome;
    // Captureless lambdas convert to this plain function pointer, so each table stays a constant
    // array with no allocation.
    void (*ler)(T &destino, const QJsonValue &valor);
};

// Each member of the object is matched to a declared field without regard to
// letter case; members that are not declared are left alone.
template<class T, qsizetype N>
void preencher(T &destino, const QJsonObject &objeto, const TCampoJson<T> (&campos)[N])
{
    // Every declared field whose name matches is called for every member. When the object holds
    // two members that differ only in case, such as "cdCtr" and "CDCTR", both are read, and the
    // one iterated last wins.
    for (auto membro = objeto.begin(); membro != objeto.end(); ++membro)
        for (const TCampoJson<T> &campo : campos)
            if (membro.key().compare(campo.nome, Qt::CaseInsensitive) == 0)
                campo.ler(destino, membro.value());
}

// Builds the "received" part of the message: booleans as true/false, strings in quotes, arrays and
// objects named by their kind, and anything else through QVariant text. Being noreturn, it lets
// the callers' switches end without a return.
[[noreturn]] void valorInvalido(const QString &tipoEsperado, const QJsonValue &valor)
{
    QString recebido;
    switch (valor.type()) {
    case QJsonValue::Bool:
        recebido = valor.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        break;
    case QJsonValue::String:
        recebido = u'"' + valor.toString() + u'"';
        break;
    case QJsonValue::Array:
        recebido = QStringLiteral("uma lista");
        break;
    case QJsonValue::Object:
        recebido = QStringLiteral("um objeto");
        break;
    default:
        // Numbers land here; so do null and undefined, whose QVariant text is empty.
        recebido = valor.toVariant().toString();
        break;
    }
    throw Erro(QStringLiteral("Resposta inválida do servidor: esperado %1, recebido %2.").arg(tipoEsperado, recebido));
}

// Missing or null reads as 0. A number is accepted only when it is integral and fits 64 bits. A
// string is parsed after trimming, so " 42 " gives 42, while "4.2" or "abc" is rejected.
qint64 inteiro64(const QJsonValue &valor)
{
    const QString esperado = QStringLiteral("um número inteiro");
    switch (valor.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return 0;
    case QJsonValue::Double: {
        const QVariant numero = valor.toVariant();
        // When the value is held as a 64-bit integer it is returned exactly, without the precision
        // lost beyond 2^53 on the double path.
        if (numero.typeId() == QMetaType::LongLong)
            return numero.toLongLong();
        // On the double path, 3.0 gives 3, while 3.5 or 1e19 falls through to the error.
        const double real = numero.toDouble();
        // Doubles beyond this range do not convert exactly; 2^63 itself is out.
        if (std::trunc(real) == real && real >= -9223372036854775808.0 && real < 9223372036854775808.0)
            return qint64(real);
        // Never returns, so control cannot fall through into the String case.
        valorInvalido(esperado, valor);
    }
    case QJsonValue::String: {
        bool ok = false;
        // toLongLong fails on empty text, on decimals and on values beyond 64 bits, and each of
        // those cases is reported.
        const qint64 numero = valor.toString().trimmed().toLongLong(&ok);
        if (!ok)
            valorInvalido(esperado, valor);
        return numero;
    }
    default:
        valorInvalido(esperado, valor);
    }
}

// Range-checked after the 64-bit read. For example, 3000000000 passes inteiro64 but is rejected
// here with the 32-bit wording.
int inteiro32(const QJsonValue &valor)
{
    const qint64 numero = inteiro64(valor);
    if (numero < std::numeric_limits<int>::min() || numero > std::numeric_limits<int>::max())
        valorInvalido(QStringLiteral("um número inteiro de 32 bits"), valor);
    return int(numero);
}

// Null or missing gives an empty text, numbers give their decimal text (12 gives "12"), booleans
// give "true"/"false", and arrays or objects are errors.
QString texto(const QJsonValue &valor)
{
    switch (valor.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return {};
    case QJsonValue::String:
        return valor.toString();
    case QJsonValue::Double:
        return valor.toVariant().toString();
    case QJsonValue::Bool:
        return valor.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default:
        valorInvalido(QStringLiteral("um texto"), valor);
    }
}

// A parse error and a valid top level that is not an object (such as "[1]") both raise the same
// fixed English text.
QJsonObject objetoDaResposta(const QString &resposta)
{
    QJsonParseError erro;
    const QJsonDocument documento = QJsonDocument::fromJson(resposta.toUtf8(), &erro);
    if (erro.error != QJsonParseError::NoError || !documento.isObject())
        throw Erro(ErroObjetoInvalido);
    return documento.object();
}

// A list in the reader's list form: {"listHelper": [...], "items": [...]}.
// A missing or null list reads as an empty one.
template<class T>
QList<T> lerLista(const QJsonValue &valor, const QString &campo, const QString &tipoLista)
{
    QList<T> lista;
    // Both null and a missing member give an empty list, with no error.
    if (valor.isNull() || valor.isUndefined())
        return lista;
    // A bare array is refused with the English message, filled with the field name and the list
    // type the caller passes.
    if (valor.isArray())
        throw Erro(ErroListaComoArray.arg(campo, tipoLista));
    if (!valor.isObject())
        valorInvalido(QStringLiteral("uma lista"), valor);

    const QJsonObject objeto = valor.toObject();
    // Only the "items" member counts, matched without regard to case; "listHelper" and any other
    // member are ignored, and a null "items" leaves the list unchanged.
    for (auto membro = objeto.begin(); membro != objeto.end(); ++membro) {
        if (membro.key().compare(u"items", Qt::CaseInsensitive) != 0 || membro.value().isNull())
            continue;
        if (!membro.value().isArray())
            valorInvalido(QStringLiteral("uma lista de itens"), membro.value());
        const QJsonArray itens = membro.value().toArray();
        // If more than one member matches "items", the last one read replaces the earlier ones
        // instead of adding to them.
        lista.clear();
        lista.reserve(itens.size());
        for (const QJsonValue &item : itens) {
            if (!item.isObject())
                valorInvalido(QStringLiteral("um objeto na lista de itens"), item);
            // Each element is read by the element class's own DoJson; an element that is not an
            // object is an error.
            lista.append(T::DoJson(item.toObject()));
        }
    }
    return lista;
}

// Writes the plain decimal text with no quotes, which is how both bodies send their numeric
// members.
void acrescentarNumero(QByteArray &corpo, qint64 numero)
{
    corpo += QByteArray::number(numero);
}

} // namespace

// Members absent from the object keep their defaults (0 or empty). Crossdock is read through the
// 32-bit check, the codes through the 64-bit one.
TSaidaMinuta TSaidaMinuta::DoJson(const QJsonObject &objeto)
{
    // Function-local static: the table is built once, on first use.
    static const TCampoJson<TSaidaMinuta> campos[] = {
        {u"cdCtr", [](TSaidaMinuta &s, const QJsonValue &v) { s.FcdCtr = inteiro64(v); }},
        {u"CdFilial", [](TSaidaMinuta &s, const QJsonValue &v) { s.FCdFilial = inteiro64(v); }},
        {u"Crossdock", [](TSaidaMinuta &s, const QJsonValue &v) { s.FCrossdock = inteiro32(v); }},
        {u"destCdFilial", [](TSaidaMinuta &s, const QJsonValue &v) { s.FdestCdFilial = inteiro64(v); }},
        {u"destNome", [](TSaidaMinuta &s, const QJsonValue &v) { s.FdestNome = texto(v); }},
        {u"destCidade", [](TSaidaMinuta &s, const QJsonValue &v) { s.FdestCidade = texto(v); }},
        {u"destBairro", [](TSaidaMinuta &s, const QJsonValue &v) { s.FdestBairro = texto(v); }},
        {u"destUf", [](TSaidaMinuta &s, const QJsonValue &v) { s.FdestUf = texto(v); }},
    };
    TSaidaMinuta saida;
    preencher(saida, objeto, campos);
    return saida;
}

// Only the "ressuprimento" member is read; every other top-level member is ignored.
TListaSaidaMinuta TListaSaidaMinuta::DoJson(const QString &resposta)
{
    static const TCampoJson<TListaSaidaMinuta> campos[] = {
        {u"ressuprimento",
         [](TListaSaidaMinuta &l, const QJsonValue &v) {
             // These names go only into the array-form error text.
             l.FRessuprimento = lerLista<TSaidaMinuta>(v, QStringLiteral("FRessuprimento"),
                                                       QStringLiteral("TObjectList<TSaidaMinuta>"));
         }},
    };
    TListaSaidaMinuta lista;
    preencher(lista, objetoDaResposta(resposta), campos);
    return lista;
}

TNaturezaMovimentacao TNaturezaMovimentacao::DoJson(const QJsonObject &objeto)
{
    static const TCampoJson<TNaturezaMovimentacao> campos[] = {
        {u"CdMovOp", [](TNaturezaMovimentacao &n, const QJsonValue &v) { n.FCdMovOp = inteiro64(v); }},
        {u"DsMovOp", [](TNaturezaMovimentacao &n, const QJsonValue &v) { n.FDsMovOp = texto(v); }},
    };
    TNaturezaMovimentacao natureza;
    preencher(natureza, objeto, campos);
    return natureza;
}

TListaNaturezaMovimentacao TListaNaturezaMovimentacao::DoJson(const QString &resposta)
{
    static const TCampoJson<TListaNaturezaMovimentacao> campos[] = {
        {u"NaturezaMovimentacao",
         [](TListaNaturezaMovimentacao &l, const QJsonValue &v) {
             l.FNaturezaMovimentacao = lerLista<TNaturezaMovimentacao>(
                 v, QStringLiteral("FNaturezaMovimentacao"), QStringLiteral("TObjectList<TNaturezaMovimentacao>"));
         }},
    };
    TListaNaturezaMovimentacao lista;
    preencher(lista, objetoDaResposta(resposta), campos);
    return lista;
}

QString MensagensZurazEdidivu::EscaparTextoJson(const QString &texto)
{
    QString escapado;
    escapado.reserve(texto.size());
    for (const QChar c : texto) {
        switch (c.unicode()) {
        case u'"':
            escapado += QStringLiteral("\\\"");
            break;
        case u'\\':
            escapado += QStringLiteral("\\\\");
            break;
        case u'\b':
            escapado += QStringLiteral("\\b");
            break;
        case u'\f':
            escapado += QStringLiteral("\\f");
            break;
        case u'\n':
            escapado += QStringLiteral("\\n");
            break;
        case u'\r':
            escapado += QStringLiteral("\\r");
            break;
        case u'\t':
            escapado += QStringLiteral("\\t");
            break;
        default:
            if (c.unicode() < 0x20)
                escapado += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                escapado += c;
        }
    }
    return escapado;
}

// For manifest code ab"1 and user 7, the body starts {cdBarraMinuta: "ab\"1", cdUsu:7,senhaUsu: "
// and ends with the upper-cased, escaped password and "}.
QByteArray MensagensZurazEdidivu::MontarConsultaMinuta(const QString &codigoMinuta, int pUsuario, const QString &pSenha)
{
    QByteArray corpo = "{cdBarraMinuta: \"";
    corpo += EscaparTextoJson(codigoMinuta).toUtf8();
    corpo += "\", cdUsu:";
    acrescentarNumero(corpo, pUsuario);
    corpo += ",senhaUsu: \"";
    // Upper-casing comes before escaping. Done the other way round, an escape such as \n would
    // become \N, which JSON does not know.
    corpo += EscaparTextoJson(pSenha.toUpper()).toUtf8();
    corpo += "\"}";
    return corpo;
}

// With rows (10, 1, "Processado") and (11, 2, "") under nature 5 into depot 3, only row 11 is
// written: cdCtr 11, cdFilial 2, cdMovOp 5, then cdNovoDeposito:3. When every row is processed,
// the array is left empty.
QByteArray MensagensZurazEdidivu::MontarConfirmacaoTransferencia(const QList<TLinhaRessuprimento> &linhas,
                                                                 qint64 codigoNatureza, int CodCd)
{
    QByteArray corpo = "{listaRessuprimento:  \r[ ";
    bool primeira = true;
    for (const TLinhaRessuprimento &linha : linhas) {
        if (linha.processado())
            continue;
        // The flag tracks written rows, not loop positions, so skipped processed rows leave no
        // stray comma.
        if (!primeira)
            corpo += ", ";
        primeira = false;
        corpo += "\r {   \"cdCtr\": ";
        acrescentarNumero(corpo, linha.Ressuprimento);
        corpo += ",\r     \"cdFilial\": ";
        acrescentarNumero(corpo, linha.Filial);
        corpo += ",\r     \"cdMovOp\": ";
        acrescentarNumero(corpo, codigoNatureza);
        corpo += " }";
    }
    corpo += " ], cdNovoDeposito:";
    acrescentarNumero(corpo, CodCd);
    corpo += "}";
    return corpo;
}
