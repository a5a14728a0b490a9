#pragma once

#include "uDataModule.h"

class TdmEstoqueTipo : public TDataModule
{
public:
    using TDataModule::TDataModule;
};
