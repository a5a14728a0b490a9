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
    TComando qryValidadeFornecedor() const;
    TComando qryValidadeEntradaProduto() const;
    TComando qryValidadeSaidaProduto() const;
    TComando qryListarDestinatarios() const;
    TComando qryLimparDestinatarios() const;
    TComando qryInserirDestinatario() const;
};
