#pragma once

#include "uDataModule.h"

class TdmMovimentacao : public TDataModule
{
public:
    using TDataModule::TDataModule;
};
