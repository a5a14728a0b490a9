#pragma once

#include "uComando.h"
#include "uDataModule.h"

// Statements of the drivers and their telephones.
class TdmMotorista : public TDataModule
{
public:
    explicit TdmMotorista(TdmPrincipal &principal);

    TComando qryPegar() const { return TComando(m_qryPegar); }
    TComando qryPesquisar() const { return TComando(m_qryPesquisar); }
    TComando qryListarTelefones() const { return TComando(m_qryListarTelefones); }
    TComando qryInserir() const { return TComando(m_qryInserir); }
    TComando qryAtualizar() const { return TComando(m_qryAtualizar); }
    TComando qryExcluirTelefones() const { return TComando(m_qryExcluirTelefones); }
    TComando qryInserirTelefone() const { return TComando(m_qryInserirTelefone); }
    TComando qryExcluir() const { return TComando(m_qryExcluir); }
    TComando qryVinculos() const { return TComando(m_qryVinculos); }

private:
    QString m_qryPegar;
    QString m_qryPesquisar;
    QString m_qryListarTelefones;
    TComando m_qryInserir;
    QString m_qryAtualizar;
    QString m_qryExcluirTelefones;
    QString m_qryInserirTelefone;
    QString m_qryExcluir;
    QString m_qryVinculos;
};
