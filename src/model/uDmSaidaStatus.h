#pragma once

#include "uDataModule.h"

class TdmSaidaStatus : public TDataModule
{
public:
    using TDataModule::TDataModule;
};
