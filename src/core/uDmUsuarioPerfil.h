#pragma once

#include "uComando.h"
#include "uDataModule.h"

#include <QString>

// Statements of the user profiles and of the modules and functions they grant.
class TdmUsuarioPerfil : public TDataModule
{
public:
    explicit TdmUsuarioPerfil(TdmPrincipal &principal);

    TComando qryPesquisar() const { return TComando(m_qryPesquisar); }
    TComando qryPegarPerfil() const { return TComando(m_qryPegarPerfil); }
    TComando qryListarModulos() const { return TComando(m_qryListarModulos); }
    TComando qryListarFuncoes() const { return TComando(m_qryListarFuncoes); }
    TComando qryPegarModulo() const { return TComando(m_qryPegarModulo); }
    TComando qryPegarFuncao() const { return TComando(m_qryPegarFuncao); }
    TComando qryOutroComMesmoNome() const { return TComando(m_qryOutroComMesmoNome); }
    TComando qrySalvarNovo() const { return TComando(m_qrySalvarNovo); }
    TComando qrySalvarAlteracao() const { return TComando(m_qrySalvarAlteracao); }
    TComando qryLimparModulos() const { return TComando(m_qryLimparModulos); }
    TComando qryInserirModulo() const { return TComando(m_qryInserirModulo); }
    TComando qryLimparFuncoes() const { return TComando(m_qryLimparFuncoes); }
    TComando qryInserirFuncao() const { return TComando(m_qryInserirFuncao); }
    TComando qryUsuariosDoPerfil() const { return TComando(m_qryUsuariosDoPerfil); }
    TComando qryExcluir() const { return TComando(m_qryExcluir); }

private:
    QString m_qryPesquisar;
    QString m_qryPegarPerfil;
    QString m_qryListarModulos;
    QString m_qryListarFuncoes;
    QString m_qryPegarModulo;
    QString m_qryPegarFuncao;
    QString m_qryOutroComMesmoNome;
    TComando m_qrySalvarNovo;
    QString m_qrySalvarAlteracao;
    QString m_qryLimparModulos;
    QString m_qryInserirModulo;
    QString m_qryLimparFuncoes;
    QString m_qryInserirFuncao;
    QString m_qryUsuariosDoPerfil;
    QString m_qryExcluir;
};
