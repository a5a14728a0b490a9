#pragma once

#include "uTPadrao.h"

#include <QString>

// A program of the WMS as tbModulo knows it. Each module records there the
// version it last ran with, so the administration sees which workstations
// still run an old one.
class TModulo : public TPadrao
{
public:
    QString NomeClasse() const override { return QStringLiteral("TModulo"); }

    // Stores the version for the module and returns it as stored (empty when
    // the module has no row). A failure is logged and raised as
    // "Ocorreu um erro ao atualizar o controle de Versão(" + cause + ")".
    static QString RegistrarVersaoModulo(int pCdModulo, const QString &pVersao);
};
