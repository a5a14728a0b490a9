#pragma once

#include "uDataModule.h"

class TdmEstoqueReserva : public TDataModule
{
public:
    using TDataModule::TDataModule;
};
