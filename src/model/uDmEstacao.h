#pragma once

#include "uDataModule.h"

class TdmEstacao : public TDataModule
{
public:
    using TDataModule::TDataModule;
};
