#pragma once

#include "uDataModule.h"

class TdmCaixaTipoStatus : public TDataModule
{
public:
    using TDataModule::TDataModule;
};
