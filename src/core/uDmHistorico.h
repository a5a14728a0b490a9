#pragma once

#include "uComando.h"
#include "uDataModule.h"
#include "uPacoteDados.h"

class TdmHistorico : public TDataModule
{
public:
    explicit TdmHistorico(TdmPrincipal &principal);

    TDeclaracao qrySalvar;
    TDeclaracao qrySalvarAgora;
    TDeclaracao qryPesquisar;
    TDeclaracao qryListarFuncoes;

    // The texts of the history columns hold at most this many characters.
    static constexpr int TamanhoTexto = 255;
};
