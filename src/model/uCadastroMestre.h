#pragma once

#include "uComando.h"
#include "uConexao.h"
#include "uErro.h"
#include "uPacoteDados.h"

// Writing one master record (carrier, driver, truck, route) inside the
// caller's transaction.
namespace CadastroMestre {

// A new record (codigo 0) takes the highest code + 1 inside the inserting
// statement, whose one-row result gives the code; an existing one is
// updated. An update that finds no row (the record was deleted meanwhile at
// another workstation) raises naoEncontrado rather than report a save.
inline int Gravar(TConexao &conexao, int codigo, const TComando &inserir, const TComando &atualizar,
                  const QString &colunaCodigo, const QString &naoEncontrado)
{
    if (codigo == 0)
        return conexao.consultar(inserir, {{colunaCodigo, TipoCampo::Inteiro}}).linha(0).inteiro(colunaCodigo);
    if (conexao.executar(atualizar) == 0)
        throw Erro(naoEncontrado);
    return codigo;
}

} // namespace CadastroMestre
