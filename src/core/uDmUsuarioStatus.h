#pragma once

#include "uDataModule.h"

class TdmUsuarioStatus : public TDataModule
{
public:
    using TDataModule::TDataModule;
};
