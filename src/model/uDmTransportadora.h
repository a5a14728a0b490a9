#pragma once

#include "uDataModule.h"

class TdmTransportadora : public TDataModule
{
public:
    using TDataModule::TDataModule;
};
