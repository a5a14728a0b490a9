#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

// The messages exchanged with the service bus's cross-docking service.
//
// Responses are read the way the bus's own client library writes them: one
// JSON object whose members are matched to the message fields without regard
// to letter case, members a class does not declare ignored, and every list
// sent as an object holding "listHelper" and "items" rather than as a bare
// array. The texts of the two reader errors the bus people know from their
// side are kept in English on purpose; everything else speaks Portuguese.

namespace MensagensZurazEdidivu {

inline const QString ErroObjetoInvalido = QStringLiteral("The input value is not a valid Object");
// Filled with the field and the list type it is declared with.
inline const QString ErroListaComoArray =
    QStringLiteral("Cannot set value for field %1 as it is expected to be an array instead of %2");

// Endpoints under the configured server address.
inline const QString CaminhoConsulta = QStringLiteral("/soa/esb/kestra/crossDock/listaRessuprimento");
inline const QString CaminhoConfirmacao = QStringLiteral("/soa/esb/kestra/crossDock");

// Marks, in the list of a manifest, a replenishment already cross-docked.
inline const QString TextoProcessado = QStringLiteral("Processado");

} // namespace MensagensZurazEdidivu

// One replenishment transfer carried by a manifest.
class TSaidaMinuta
{
public:
    qint64 cdCtr() const { return FcdCtr; }
    qint64 CdFilial() const { return FCdFilial; }
    int Crossdock() const { return FCrossdock; } // 1: already cross-docked
    qint64 destCdFilial() const { return FdestCdFilial; }
    const QString &destNome() const { return FdestNome; }
    const QString &destCidade() const { return FdestCidade; }
    const QString &destBairro() const { return FdestBairro; }
    const QString &destUf() const { return FdestUf; }

    static TSaidaMinuta DoJson(const QJsonObject &objeto);

private:
    qint64 FcdCtr = 0;
    qint64 FCdFilial = 0;
    int FCrossdock = 0;
    qint64 FdestCdFilial = 0;
    QString FdestNome;
    QString FdestCidade;
    QString FdestBairro;
    QString FdestUf;
};

class TListaSaidaMinuta
{
public:
    const QList<TSaidaMinuta> &ressuprimento() const { return FRessuprimento; }

    // Raises the reader's error when the text is not a JSON object, when the
    // list comes as a bare array, or when a value has the wrong type.
    static TListaSaidaMinuta DoJson(const QString &texto);

private:
    QList<TSaidaMinuta> FRessuprimento;
};

// A movement nature the confirmation may be filed under.
class TNaturezaMovimentacao
{
public:
    qint64 CdMovOp() const { return FCdMovOp; }
    const QString &DsMovOp() const { return FDsMovOp; }

    static TNaturezaMovimentacao DoJson(const QJsonObject &objeto);

private:
    qint64 FCdMovOp = 0;
    QString FDsMovOp;
};

class TListaNaturezaMovimentacao
{
public:
    const QList<TNaturezaMovimentacao> &NaturezaMovimentacao() const { return FNaturezaMovimentacao; }

    static TListaNaturezaMovimentacao DoJson(const QString &texto);

private:
    QList<TNaturezaMovimentacao> FNaturezaMovimentacao;
};

// One row of a consulted manifest, as the transfer window lists it. The codes
// stay 64-bit, as the bus sends them.
struct TLinhaRessuprimento
{
    qint64 Ressuprimento = 0;
    qint64 Filial = 0;
    QString ZurazEdidivu; // "Processado", or empty while still to transfer

    bool processado() const { return ZurazEdidivu == MensagensZurazEdidivu::TextoProcessado; }
};

namespace MensagensZurazEdidivu {

// The consultation body. The bus expects this exact text, which is not strict
// JSON (its outer member names go unquoted); the typed manifest code and the
// password are written as JSON string contents, so that a quote or backslash
// typed by the user stays inside its string.
QByteArray MontarConsultaMinuta(const QString &codigoMinuta, int pUsuario, const QString &pSenha);

// The confirmation body: every row not yet processed, in the order given,
// filed under the nature code, into the depot CodCd. Same non-strict layout,
// with the carriage returns the bus has always received.
QByteArray MontarConfirmacaoTransferencia(const QList<TLinhaRessuprimento> &linhas, qint64 codigoNatureza, int CodCd);

// The contents of a JSON string literal for the text (without the quotes).
QString EscaparTextoJson(const QString &texto);

} // namespace MensagensZurazEdidivu
