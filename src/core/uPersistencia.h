#pragma once

#include "uConexao.h"
#include "uDialeto.h"
#include "uErro.h"
#include "uTHistorico.h"

#include <QString>
#include <QStringList>

// The save and delete patterns shared by every family: the family's
// statements and its history row run as one unit of work; nothing stays
// without its history row.
namespace Persistencia {

// Runs the steps in one transaction (joining an open one) and writes the
// history row for the record the steps return, with the given text.
template<class Passos>
qint64 SalvarComHistorico(TConexao &conexao, THistorico &historico, const QString &texto, Passos &&passos)
{
    TTransacao transacao(conexao);
    const qint64 codigo = passos();
    historico.RegistrarEm(codigo, texto);
    transacao.confirmar();
    return codigo;
}

// The delete pattern: a refusal of the database (a row still referenced)
// becomes the family's fixed message after the rollback; a clash with
// another workstation keeps its own message.
template<class Passos>
void ExcluirComHistorico(TConexao &conexao, THistorico &historico, qint64 codigo, const QString &texto,
                         const QString &mensagemVinculos, Passos &&passos)
{
    try {
        TTransacao transacao(conexao);
        passos();
        historico.RegistrarEm(codigo, texto);
        transacao.confirmar();
    } catch (const ErroBanco &erro) {
        if (erro.tipo() == ErroBanco::Tipo::Conflito || erro.tipo() == ErroBanco::Tipo::Conexao)
            throw;
        throw ErroVinculos(mensagemVinculos);
    }
}

// Writes one master record inside the caller's transaction. A new record
// (codigo 0) takes the highest code + 1 inside the inserting statement, whose
// one-row result gives the code; an existing one is updated. An update that
// finds no row (the record was deleted meanwhile at another workstation)
// raises naoEncontrado rather than report a save.
inline int GravarRegistro(TConexao &conexao, int codigo, const TComando &inserir, const TComando &atualizar,
                          const QString &naoEncontrado)
{
    if (codigo == 0)
        return conexao.consultar(inserir).linha(0).inteiro(inserir.colunas().constFirst().nome);
    if (conexao.executar(atualizar) == 0)
        throw Erro(naoEncontrado);
    return codigo;
}

// An insert that allocates its key as "highest stored code + 1" inside the
// same statement and returns it. Our own workstations take turns on the table
// (the connection's allocation lock, held until the transaction ends, so the
// statement must run inside one); an insert of another module at the same
// moment still makes ours fail on the table's key, and nothing retries.
// valores are SQL expressions, normally ":pName" placeholders; the one
// returned column is the code.
TDeclaracao InserirComProximoCodigo(const TDialeto &dialeto, const QString &tabela, const QString &colunaCodigo,
                                    const QStringList &colunas, const QStringList &valores);

} // namespace Persistencia
