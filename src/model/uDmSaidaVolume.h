#pragma once

#include "uDataModule.h"

class TdmSaidaVolume : public TDataModule
{
public:
    using TDataModule::TDataModule;
};
