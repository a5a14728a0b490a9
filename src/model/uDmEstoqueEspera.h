#pragma once

#include "uDataModule.h"

class TdmEstoqueEspera : public TDataModule
{
public:
    using TDataModule::TDataModule;
};
