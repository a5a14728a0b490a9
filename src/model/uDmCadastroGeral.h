/*
 * An empty data module that only takes over the TDataModule constructors.
 */
#pragma once

#include "uDataModule.h"

class TDmCadastroGeral : public TDataModule
{
public:
    using TDataModule::TDataModule;
};
