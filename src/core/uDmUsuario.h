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
    TDeclaracao qryPesquisar;
    TDeclaracao qryPegarUsuario;
    TDeclaracao qrySenha;
    TDeclaracao qryListarFuncoes;
    TDeclaracao qryValidarModulo;
    TDeclaracao qryAlterarSenha;

    TDeclaracao qrySalvarNovo;
    TDeclaracao qrySalvarAlteracao;
    TDeclaracao qryExcluir;
    TDeclaracao qryLimparModulosExtras;
    TDeclaracao qryInserirModuloExtra;
    TDeclaracao qryLimparFuncoesExtras;
    TDeclaracao qryInserirFuncaoExtra;
    TDeclaracao qryListarModulosExtras;
    TDeclaracao qryListarFuncoesExtras;
    TDeclaracao qryValidarFuncao;
    TDeclaracao qryRelUsuarioFuncao;
    TDeclaracao qryRelatorioCaixasFechadas;
    TDeclaracao qryRelatorioCaixasFracionadas;

    TDeclaracao qryVersaoBD;
    TDeclaracao qryRegistrarVersaoModulo;
    TDeclaracao qryVersaoModulo;

    // Server and database of the open main session: "server / database".
    QString ServerBD() const;

private:
    // Columns Servidor and Banco.
    TDeclaracao qryServidor;

private:
    void declararLogin();
    void declararCadastro();
    void declararDireitos();
    void declararRelatoriosEServidor();
};
