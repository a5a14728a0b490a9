#pragma once

#include "uDataModule.h"

class TdmEstoqueReservaMotivo : public TDataModule
{
public:
    using TDataModule::TDataModule;
};
