#pragma once

#include "uComando.h"
#include "uDataModule.h"

class TdmParametro : public TDataModule
{
public:
    explicit TdmParametro(TdmPrincipal &principal);

    TComando qryPegarParametro() const;
    TComando qryAtualizarParametros() const;
    TComando qrySalvarValor() const;
    // The mail-server password is scrambled bytes: read and written in the
    // dialect's form for bytes.
    TComando qrySenhaGuardada() const;
    TComando qrySalvarSenhaGuardada() const;
    TComando qryValidadeFornecedor() const;
    TComando qryValidadeEntradaProduto() const;
    TComando qryValidadeSaidaProduto() const;
    TComando qryListarDestinatarios() const;
    TComando qryLimparDestinatarios() const;
    TComando qryInserirDestinatario() const;
};
