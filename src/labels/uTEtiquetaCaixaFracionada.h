#pragma once

#include "uTEtiqueta.h"

#include <QDateTime>
#include <functional>

// What a fractional-box label shows, each field already in its printed form
// (before the guard of each printer language). A preview draws from the same
// texts the printer receives.
struct TCamposEtiquetaCaixaFracionada
{
    QString codigoSaida;   // decimal
    QString dataSaida;     // dd/MM/yy; empty when unset
    QString codigoRota;    // decimal
    QString nomeRota;      // first 20 characters
    QString codigoCliente; // decimal
    QString nomeCliente;
    QString numeroVolume; // decimal
    QString codigoVolume; // at least nine digits, zero-padded: the barcode data
    QString observacao;
    QString endereco;
    QString enderecoFinal;
    QString qtUnid;  // right-aligned in four characters
    QString identCD; // the distribution centre, parameter IdentCD
};

// The label of a volume packed in a fractional box: order, date, route, client
// and volume, with the volume code as a Code 128 barcode. Unset fields print
// as empty text or 0; a client hidden from this workstation, or one without a
// route, is simply printed with code 0 and no name.
class TEtiquetaCaixaFracionada : public TEtiqueta
{
public:
    // Where the label takes the distribution centre's name from, read anew for
    // every layout built.
    using TFonteIdentCD = std::function<QString()>;

    // The name comes from system parameter IdentCD unless another source is given.
    explicit TEtiquetaCaixaFracionada(TFonteIdentCD fonteIdentCD = {});

    QString NomeClasse() const override { return QStringLiteral("TEtiquetaCaixaFracionada"); }

    qint64 CodigoSaida() const { return FCodigoSaida; }
    void SetCodigoSaida(qint64 valor) { FCodigoSaida = valor; }
    const QDateTime &DataSaida() const { return FDataSaida; }
    void SetDataSaida(const QDateTime &valor) { FDataSaida = valor; }
    int CodigoRota() const { return FCodigoRota; }
    void SetCodigoRota(int valor) { FCodigoRota = valor; }
    const QString &NomeRota() const { return FNomeRota; }
    void SetNomeRota(const QString &valor) { FNomeRota = valor; }
    int CodigoCliente() const { return FCodigoCliente; }
    void SetCodigoCliente(int valor) { FCodigoCliente = valor; }
    const QString &NomeCliente() const { return FNomeCliente; }
    void SetNomeCliente(const QString &valor) { FNomeCliente = valor; }
    int NumeroVolume() const { return FNumeroVolume; }
    void SetNumeroVolume(int valor) { FNumeroVolume = valor; }
    qint64 CodigoVolume() const { return FCodigoVolume; }
    void SetCodigoVolume(qint64 valor) { FCodigoVolume = valor; }
    const QString &Observacao() const { return FObservacao; }
    void SetObservacao(const QString &valor) { FObservacao = valor; }
    const QString &Endereco() const { return FEndereco; }
    void SetEndereco(const QString &valor) { FEndereco = valor; }
    const QString &EnderecoFinal() const { return FEnderecoFinal; }
    void SetEnderecoFinal(const QString &valor) { FEnderecoFinal = valor; }
    qint64 QtUnid() const { return FQtUnid; }
    void SetQtUnid(qint64 valor) { FQtUnid = valor; }

    void DefinirFonteIdentCD(TFonteIdentCD fonte) { m_fonteIdentCD = std::move(fonte); }

    // The printed texts, with IdentCD read from its source.
    TCamposEtiquetaCaixaFracionada Campos() const;

    QStringList ComandosDataMax() const override;
    QStringList ComandosZebraEPL2() const override;
    QStringList ComandosZebraZPL2() const override;

private:
    qint64 FCodigoSaida = 0;
    QDateTime FDataSaida;
    int FCodigoRota = 0;
    QString FNomeRota;
    int FCodigoCliente = 0;
    QString FNomeCliente;
    int FNumeroVolume = 0;
    qint64 FCodigoVolume = 0;
    QString FObservacao;
    QString FEndereco;
    QString FEnderecoFinal;
    qint64 FQtUnid = 0;
    TFonteIdentCD m_fonteIdentCD;
};
