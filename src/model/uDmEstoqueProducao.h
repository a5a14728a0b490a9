#pragma once

#include "uDataModule.h"

class TdmEstoqueProducao : public TDataModule
{
public:
    using TDataModule::TDataModule;
};
