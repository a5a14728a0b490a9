#pragma once

#include "uDataModule.h"

class TdmMotorista : public TDataModule
{
public:
    using TDataModule::TDataModule;
};
