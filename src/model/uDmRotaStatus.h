#pragma once

#include "uDataModule.h"

class TdmRotaStatus : public TDataModule
{
public:
    using TDataModule::TDataModule;
};
