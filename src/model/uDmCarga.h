#pragma once

#include "uDataModule.h"

class TdmCarga : public TDataModule
{
public:
    using TDataModule::TDataModule;
};
