#pragma once

#include "uDataModule.h"

class TdmParametro : public TDataModule
{
public:
    using TDataModule::TDataModule;
};
