#pragma once

#include "uDataModule.h"

class TdmEstoqueZurazEdidivu : public TDataModule
{
public:
    using TDataModule::TDataModule;
};
