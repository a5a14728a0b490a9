#pragma once

#include "uDataModule.h"

class TdmEndereco : public TDataModule
{
public:
    using TDataModule::TDataModule;
};
