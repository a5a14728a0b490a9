#pragma once

#include "uDataModule.h"

class TdmEstoqueExpedicao : public TDataModule
{
public:
    using TDataModule::TDataModule;
};
