#pragma once

#include "uDataModule.h"

class TdmHistorico : public TDataModule
{
public:
    using TDataModule::TDataModule;
};
