#pragma once

#include "uDataModule.h"

class TdmCaixa : public TDataModule
{
public:
    using TDataModule::TDataModule;
};
