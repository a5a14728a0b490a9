#pragma once

#include "uDataModule.h"

class TdmProdutoControle : public TDataModule
{
public:
    using TDataModule::TDataModule;
};
