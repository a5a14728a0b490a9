#pragma once

#include "uDataModule.h"

class TdmUsuario : public TDataModule
{
public:
    using TDataModule::TDataModule;
};
