#pragma once

#include "uDataModule.h"

class TdmCargaStatus : public TDataModule
{
public:
    using TDataModule::TDataModule;
};
