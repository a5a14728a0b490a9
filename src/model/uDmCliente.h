#pragma once

#include "uDataModule.h"

class TdmCliente : public TDataModule
{
public:
    using TDataModule::TDataModule;
};
