#pragma once

#include "uDataModule.h"

class TdmSaidaTipo : public TDataModule
{
public:
    using TDataModule::TDataModule;
};
