#pragma once

#include "uDataModule.h"

class TdmEstoqueSegregado : public TDataModule
{
public:
    using TDataModule::TDataModule;
};
