#pragma once

#include "uComando.h"
#include "uDataModule.h"

// Statements of the loads that this program reaches.
class TdmCarga : public TDataModule
{
public:
    explicit TdmCarga(TdmPrincipal &principal);

    TComando qryPegar() const { return TComando(m_qryPegar); }
    TComando qryAtualizarStatus() const { return TComando(m_qryAtualizarStatus); }

private:
    QString m_qryPegar;
    QString m_qryAtualizarStatus;
};
