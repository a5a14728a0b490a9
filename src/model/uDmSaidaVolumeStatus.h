#pragma once

#include "uDataModule.h"

class TdmSaidaVolumeStatus : public TDataModule
{
public:
    using TDataModule::TDataModule;
};
