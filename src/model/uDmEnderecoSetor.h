#pragma once

#include "uDataModule.h"

class TdmEnderecoSetor : public TDataModule
{
public:
    using TDataModule::TDataModule;
};
