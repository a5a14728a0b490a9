#pragma once

#include "uDataModule.h"

class TdmUsuarioPerfil : public TDataModule
{
public:
    using TDataModule::TDataModule;
};
