#pragma once

#include "uDataModule.h"

class TDmRota : public TDataModule
{
public:
    using TDataModule::TDataModule;
};
