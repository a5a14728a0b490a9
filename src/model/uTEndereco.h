#pragma once

#include "uTPadrao.h"

// A storage address as other entities hold it: code, stored text (digits),
// volume and whether it is blocked. A product fills its picking address from
// its own row.
class TEndereco : public TPadrao
{
public:
    explicit TEndereco(int codigo = 0, QString endereco = {}, int volume = 0, bool status = false)
        : FCodigo(codigo), FEndereco(std::move(endereco)), FVolume(volume), FStatus(status)
    {}
    QString NomeClasse() const override { return QStringLiteral("TEndereco"); }

    int Codigo() const { return FCodigo; }
    void SetCodigo(int codigo) { FCodigo = codigo; }
    const QString &Endereco() const { return FEndereco; }
    void SetEndereco(const QString &endereco) { FEndereco = endereco; }
    int Volume() const { return FVolume; }
    void SetVolume(int volume) { FVolume = volume; }
    // true when the address is blocked.
    bool Status() const { return FStatus; }
    void SetStatus(bool bloqueado) { FStatus = bloqueado; }

private:
    int FCodigo;
    QString FEndereco;
    int FVolume;
    bool FStatus;
};
