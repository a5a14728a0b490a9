#pragma once

#include "uComando.h"
#include "uDataModule.h"

class TdmParametro : public TDataModule
{
public:
    explicit TdmParametro(TdmPrincipal &principal);

    TDeclaracao qryPegarParametro;
    TDeclaracao qryAtualizarParametros;
    TDeclaracao qrySalvarValor;
    // The mail-server password is scrambled bytes: read and written in the
    // dialect's form for bytes.
    TDeclaracao qrySenhaGuardada;
    TDeclaracao qrySalvarSenhaGuardada;
    TDeclaracao qryValidadeFornecedor;
    TDeclaracao qryValidadeEntradaProduto;
    TDeclaracao qryValidadeSaidaProduto;
    TDeclaracao qryListarDestinatarios;
    TDeclaracao qryLimparDestinatarios;
    TDeclaracao qryInserirDestinatario;
};
