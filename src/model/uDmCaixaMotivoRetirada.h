#pragma once

#include "uDataModule.h"

class TdmCaixaMotivoRetirada : public TDataModule
{
public:
    using TDataModule::TDataModule;
};
