#pragma once

#include "uDataModule.h"

class TdmProduto : public TDataModule
{
public:
    using TDataModule::TDataModule;
};
