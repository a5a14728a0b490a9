#pragma once

#include "uComando.h"
#include "uDataModule.h"

#include <QString>

// Statements of the users, their own rights and the module table. Users and
// rights are shared by every module of the WMS.
class TdmUsuario : public TDataModule
{
public:
    explicit TdmUsuario(TdmPrincipal &principal);

    // The search never reads the password: the list reaches windows and grids.
    TComando qryPesquisar() const { return TComando(m_qryPesquisar); }
    TComando qryPegarUsuario() const { return TComando(m_qryPegarUsuario); }
    TComando qrySenha() const { return TComando(m_qrySenha); }
    TComando qryListarFuncoes() const { return TComando(m_qryListarFuncoes); }
    TComando qryValidarModulo() const { return TComando(m_qryValidarModulo); }
    TComando qryAlterarSenha() const { return TComando(m_qryAlterarSenha); }

    TComando qrySalvarNovo() const { return TComando(m_qrySalvarNovo); }
    TComando qrySalvarAlteracao() const { return TComando(m_qrySalvarAlteracao); }
    TComando qryExcluir() const { return TComando(m_qryExcluir); }
    TComando qryLimparModulosExtras() const { return TComando(m_qryLimparModulosExtras); }
    TComando qryInserirModuloExtra() const { return TComando(m_qryInserirModuloExtra); }
    TComando qryLimparFuncoesExtras() const { return TComando(m_qryLimparFuncoesExtras); }
    TComando qryInserirFuncaoExtra() const { return TComando(m_qryInserirFuncaoExtra); }
    TComando qryListarModulosExtras() const { return TComando(m_qryListarModulosExtras); }
    TComando qryListarFuncoesExtras() const { return TComando(m_qryListarFuncoesExtras); }
    TComando qryValidarFuncao() const { return TComando(m_qryValidarFuncao); }
    TComando qryRelUsuarioFuncao() const { return TComando(m_qryRelUsuarioFuncao); }
    TComando qryRelatorioCaixasFechadas() const { return TComando(m_qryRelatorioCaixasFechadas); }
    TComando qryRelatorioCaixasFracionadas() const { return TComando(m_qryRelatorioCaixasFracionadas); }

    TComando qryVersaoBD() const { return TComando(m_qryVersaoBD); }
    TComando qryRegistrarVersaoModulo() const { return TComando(m_qryRegistrarVersaoModulo); }
    TComando qryVersaoModulo() const { return TComando(m_qryVersaoModulo); }

    // Server and database of the open main session: "server / database".
    QString ServerBD() const;

private:
    QString m_qryPesquisar;
    QString m_qryPegarUsuario;
    QString m_qrySenha;
    QString m_qryListarFuncoes;
    QString m_qryValidarModulo;
    QString m_qryAlterarSenha;
    TComando m_qrySalvarNovo;
    QString m_qrySalvarAlteracao;
    QString m_qryExcluir;
    QString m_qryLimparModulosExtras;
    QString m_qryInserirModuloExtra;
    QString m_qryLimparFuncoesExtras;
    QString m_qryInserirFuncaoExtra;
    QString m_qryListarModulosExtras;
    QString m_qryListarFuncoesExtras;
    QString m_qryValidarFuncao;
    QString m_qryRelUsuarioFuncao;
    QString m_qryRelatorioCaixasFechadas;
    QString m_qryRelatorioCaixasFracionadas;
    QString m_qryServidor;
    QString m_qryVersaoBD;
    QString m_qryRegistrarVersaoModulo;
    QString m_qryVersaoModulo;
};
