#pragma once

#include "uDataModule.h"

class TdmCaminhaoStatus : public TDataModule
{
public:
    using TDataModule::TDataModule;
};
