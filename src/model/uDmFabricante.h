#pragma once

#include "uDataModule.h"

class TdmFabricante : public TDataModule
{
public:
    using TDataModule::TDataModule;
};
