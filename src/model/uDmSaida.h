#pragma once

#include "uDataModule.h"

class TdmSaida : public TDataModule
{
public:
    using TDataModule::TDataModule;
};
