/*
 * Gathers what the database reported about a failure into diagnostic records and answers questions
 * about them. DoErro builds the records from Qt's error, one per native code. For ODBC, DaConsulta
 * replaces them with every record read from the statement handle, which must still hold them. The
 * query methods scan the records in order, matching codes, SQLSTATEs or SQLSTATE classes.
 */
#include "uDiagnostico.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlResult>

#ifdef Q_OS_WIN
#include <windows.h>
#endif
#include <sql.h>
#include <sqlext.h>

namespace {

// Qt hands out the driver's handle as a variant holding the pointer.
SQLHANDLE handleOdbc(const QVariant &handle)
{
    // A variant whose stored type is not pointer-sized cannot hold the handle, so null is returned
    // and no records are read.
    if (!handle.isValid() || handle.metaType().sizeOf() != int(sizeof(SQLHANDLE)))
        return nullptr;
    return *static_cast<const SQLHANDLE *>(handle.constData());
}

QList<TRegistroDiagnostico> registrosOdbc(SQLSMALLINT tipo, SQLHANDLE handle)
{
    QList<TRegistroDiagnostico> registros;
    if (!handle)
        return registros;
    // Records are numbered from 1, and the loop stops at the first number for which the call
    // fails, which is normally when no records are left.
    for (SQLSMALLINT i = 1;; ++i) {
        SQLWCHAR estado[SQL_SQLSTATE_SIZE + 1] = {};
        SQLINTEGER nativo = 0;
        SQLSMALLINT tamanho = 0;
        // This first call passes no buffer and only learns the message length in characters.
        SQLRETURN r = SQLGetDiagRecW(tipo, handle, i, estado, &nativo, nullptr, 0, &tamanho);
        if (r != SQL_SUCCESS && r != SQL_SUCCESS_WITH_INFO)
            break;
        // The extra slot holds the terminator; if the message is still cut, the qMin below keeps
        // the length inside the buffer.
        QList<SQLWCHAR> mensagem(tamanho + 1, 0);
        r = SQLGetDiagRecW(tipo, handle, i, estado, &nativo, mensagem.data(), SQLSMALLINT(mensagem.size()), &tamanho);
        if (r != SQL_SUCCESS && r != SQL_SUCCESS_WITH_INFO)
            break;
        const auto texto = [](const SQLWCHAR *dados, qsizetype n) {
            return sizeof(SQLWCHAR) == 2 ? QString::fromUtf16(reinterpret_cast<const char16_t *>(dados), n)
                                         : QString::fromUcs4(reinterpret_cast<const char32_t *>(dados), n);
        };
        qsizetype tamanhoEstado = 0;
        // The SQLSTATE has at most SQL_SQLSTATE_SIZE characters and may end early at a zero.
        while (tamanhoEstado < SQL_SQLSTATE_SIZE && estado[tamanhoEstado] != 0)
            ++tamanhoEstado;
        registros.append({texto(estado, tamanhoEstado), QString::number(nativo),
                          texto(mensagem.data(), qMin<qsizetype>(tamanho, mensagem.size() - 1))});
    }
    return registros;
}

} // namespace

QString TDiagnostico::texto() const
{
    QStringList textos;
    for (const TRegistroDiagnostico &registro : registros) {
        // DoErro gives every code the same text, so "2627;3621" shows one message.
        if (!registro.texto.isEmpty() && !textos.contains(registro.texto))
            textos << registro.texto;
    }
    return textos.join(u' ');
}

QString TDiagnostico::primeiroCodigo() const
{
    for (const TRegistroDiagnostico &registro : registros) {
        // An empty code and "0" both count as no code.
        if (!registro.codigoNativo.isEmpty() && registro.codigoNativo != u"0")
            return registro.codigoNativo;
    }
    return {};
}

bool TDiagnostico::temCodigo(int numero) const
{
    for (const TRegistroDiagnostico &registro : registros) {
        bool ok = false;
        // The ok flag keeps an unparsable code, which toInt turns into 0, from matching
        // temCodigo(0).
        if (registro.codigoNativo.trimmed().toInt(&ok) == numero && ok)
            return true;
    }
    return false;
}

bool TDiagnostico::temEstado(QStringView estado) const
{
    for (const TRegistroDiagnostico &registro : registros) {
        if (registro.estadoSql.compare(estado, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool TDiagnostico::temEstadoDaClasse(QStringView classe) const
{
    for (const TRegistroDiagnostico &registro : registros) {
        // The class matches by prefix, so "08" matches "08S01".
        if (registro.estadoSql.startsWith(classe, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

TDiagnostico TDiagnostico::DoErro(const QSqlError &erro)
{
    TDiagnostico diagnostico;
    const QString texto = erro.databaseText().isEmpty() ? erro.text() : erro.databaseText();
    // Qt's ODBC driver may join several numbers with ";".
    const QStringList codigos = erro.nativeErrorCode().split(u';', Qt::SkipEmptyParts);
    if (codigos.isEmpty()) {
        diagnostico.registros.append({{}, {}, texto});
    } else {
        for (const QString &codigo : codigos)
            diagnostico.registros.append({{}, codigo.trimmed(), texto});
    }
    diagnostico.conexaoSegundoDriver = erro.type() == QSqlError::ConnectionError;
    return diagnostico;
}

TDiagnostico TDiagnostico::DaConsulta(const QSqlQuery &consulta, bool odbc)
{
    TDiagnostico diagnostico = DoErro(consulta.lastError());
    // Qt's records are replaced only when ODBC returned some, and conexaoSegundoDriver keeps Qt's
    // judgement either way.
    if (odbc && consulta.result()) {
        const QList<TRegistroDiagnostico> registros =
            registrosOdbc(SQL_HANDLE_STMT, handleOdbc(consulta.result()->handle()));
        if (!registros.isEmpty())
            diagnostico.registros = registros;
    }
    return diagnostico;
}
