#pragma once

#include "uComando.h"
#include "uDataModule.h"

// Statements of the manufacturers (tbFabricante).
class TdmFabricante : public TDataModule
{
public:
    using TDataModule::TDataModule;

    TComando qryPegar() const
    {
        return TComando(QStringLiteral(
            "select cdFabricante, nmFabricante from tbFabricante where cdFabricante = :pCdFabricante"));
    }
    TComando qryPesquisar() const
    {
        return TComando(
            QStringLiteral("select cdFabricante, nmFabricante from tbFabricante where %1 order by nmFabricante")
                .arg(dialeto().contemSemCaixa(QStringLiteral("nmFabricante"), QStringLiteral(":pNmFabricante"))));
    }
};
