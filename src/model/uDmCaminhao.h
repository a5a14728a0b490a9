#pragma once

#include "uDataModule.h"

class TdmCaminhao : public TDataModule
{
public:
    using TDataModule::TDataModule;
};
