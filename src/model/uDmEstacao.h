#pragma once

#include "uComando.h"
#include "uDataModule.h"

// Statements of the workstations, their clients and their last separation round.
class TdmEstacao : public TDataModule
{
public:
    explicit TdmEstacao(TdmPrincipal &principal);

    // By computer name (letter case aside) or by IP address; a match by name
    // comes first.
    TComando qryValidarEstacao() const { return TComando(m_qryValidarEstacao); }
    TComando qryPegar() const { return TComando(m_qryPegar); }
    TComando qryListarSaidas() const { return TComando(m_qryListarSaidas); }
    TComando qryListarUltimaSeparacao() const { return TComando(m_qryListarUltimaSeparacao); }

    // The steps of finishing a round.
    TComando qryLimparUltimaSeparacao() const { return TComando(m_qryLimparUltimaSeparacao); }
    // The order's row and then the volume's, locked until the transaction
    // ends, in the order every workstation takes them.
    TComando qryBloquearSaida() const { return TComando(m_qryBloquearSaida); }
    TComando qryStatusVolumeParaAlterar() const { return TComando(m_qryStatusVolumeParaAlterar); }
    TComando qryVolumesVazios() const { return TComando(m_qryVolumesVazios); }
    // A deleted volume takes every row that hangs on it along
    // (TdmSaidaVolume::ExcluirLinhasDosVolumes), in the same transaction, and
    // gives its box back.
    QList<TComando> qryExcluirLinhasVolume() const;
    TComando qryLiberarCaixa() const { return TComando(m_qryLiberarCaixa); }
    TComando qryExcluirVolume() const { return TComando(m_qryExcluirVolume); }
    TComando qryRegistrarUltimaSeparacao() const { return TComando(m_qryRegistrarUltimaSeparacao); }

    TComando qryPesquisar() const { return TComando(m_qryPesquisar); }
    // How many other workstations have the number or the name.
    TComando qryOutraEstacao() const { return TComando(m_qryOutraEstacao); }
    TComando qryInserir() const { return TComando(m_qryInserir); }
    TComando qryAlterar() const { return TComando(m_qryAlterar); }
    TComando qryExcluir() const { return TComando(m_qryExcluir); }
    TComando qryListarClientes() const { return TComando(m_qryListarClientes); }
    TComando qryListarClientesSemEstacao() const { return TComando(m_qryListarClientesSemEstacao); }
    TComando qryLimparClientes() const { return TComando(m_qryLimparClientes); }
    TComando qryInserirCliente() const { return TComando(m_qryInserirCliente); }

private:
    QString m_qryValidarEstacao;
    QString m_qryPegar;
    QString m_qryListarSaidas;
    QString m_qryListarUltimaSeparacao;
    QString m_qryLimparUltimaSeparacao;
    QString m_qryBloquearSaida;
    QString m_qryStatusVolumeParaAlterar;
    QString m_qryVolumesVazios;
    QStringList m_qryExcluirLinhasVolume;
    QString m_qryLiberarCaixa;
    QString m_qryExcluirVolume;
    QString m_qryRegistrarUltimaSeparacao;
    QString m_qryPesquisar;
    QString m_qryOutraEstacao;
    TComando m_qryInserir;
    QString m_qryAlterar;
    QString m_qryExcluir;
    QString m_qryListarClientes;
    QString m_qryListarClientesSemEstacao;
    QString m_qryLimparClientes;
    QString m_qryInserirCliente;
};
