#pragma once

#include "uDataModule.h"

class TdmCaixaStatus : public TDataModule
{
public:
    using TDataModule::TDataModule;
};
