#pragma once

#include "uDataModule.h"

class TdmLote : public TDataModule
{
public:
    using TDataModule::TDataModule;
};
