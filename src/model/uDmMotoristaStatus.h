#pragma once

#include "uDataModule.h"

class TdmMotoristaStatus : public TDataModule
{
public:
    using TDataModule::TDataModule;
};
