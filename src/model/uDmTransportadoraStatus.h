#pragma once

#include "uDataModule.h"

class TdmTransportadoraStatus : public TDataModule
{
public:
    using TDataModule::TDataModule;
};
