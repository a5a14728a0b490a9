#pragma once

#include "uDataModule.h"

class TdmProdutoEAN : public TDataModule
{
public:
    using TDataModule::TDataModule;
};
