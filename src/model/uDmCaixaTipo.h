#pragma once

#include "uDataModule.h"

class TdmCaixaTipo : public TDataModule
{
public:
    using TDataModule::TDataModule;
};
