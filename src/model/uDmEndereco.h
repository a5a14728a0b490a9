#pragma once

#include "uComando.h"
#include "uDataModule.h"

#include <QStringList>

// Statements of the storage addresses and of their types.
class TdmEndereco : public TDataModule
{
public:
    explicit TdmEndereco(TdmPrincipal &principal);

    // The marker that the sector-list filter of a statement takes the place of.
    static const QString MarcaSetores;
    // The statement with its marker replaced by "and coluna in (...)", one
    // bound value per element of the comma-separated list (an element that
    // is not a code matches nothing); an empty list leaves every sector.
    static TComando ComSetores(const TDeclaracao &declaracao, const QString &coluna, const QString &lista);

    // The statements whose text differs per engine.
    static QString TextoPegarEndereco(const TDialeto &d);
    static QString TextoPegarEnderecoNome(const TDialeto &d);
    static QString TextoListarEnderecamento(const TDialeto &d);
    static QString TextoPesquisarTipo(const TDialeto &d);
    static QString TextoPesquisar(const TDialeto &d);
    static QString TextoPesquisarSetor(const TDialeto &d);
    static QString TextoListaEnderecoResumida(const TDialeto &d);
    static QString TextoAnaliseUsoPicking(const TDialeto &d);
    static QString TextoInserirTipo(const TDialeto &d);

    // Loads and searches
    TDeclaracao qryPegarEndereco;
    TDeclaracao qryPegarEnderecoNome;
    TDeclaracao qryPesquisar;
    TDeclaracao qryPesquisarSetor;
    TDeclaracao qryGetMascara;
    TDeclaracao qryControleSNGPC;

    // Save, delete, block, sector change (the older Endereco table first)
    TDeclaracao qryIncluirEnderecoAntigo;
    TDeclaracao qryAlterarEnderecoAntigo;
    TDeclaracao qryCodigoDoEndereco;
    TDeclaracao qryAtualizarEndereco;
    TDeclaracao qryProdutosDoEndereco;
    TDeclaracao qryExcluirEnderecoAntigo;
    TDeclaracao qryBloquearEndereco;
    TDeclaracao qryUpdateSetorAntigo;
    TDeclaracao qryUpdateSetor;

    // Lists and reports
    TDeclaracao qryListarEnderecos;
    TDeclaracao qryListaEnderecoResumida;
    TDeclaracao qryListarEnderecamento;
    TDeclaracao qryEnderecoOcupacao;
    TDeclaracao qryMapeamentoCd;
    TDeclaracao qryAnaliseUsoPicking;
    // The server's clock, from which the picking analysis counts back.
    TDeclaracao qryAgora;

    // Address types
    TDeclaracao qryListarEnderecoTipo;
    TDeclaracao qryPesquisarTipo;
    TDeclaracao qryInserirTipo;
    TDeclaracao qryAtualizarTipo;
    TDeclaracao qryEnderecosDoTipo;
    TDeclaracao qryExcluirTipo;

private:
    void declararCargas();
    void declararGravacoes();
    void declararListas();
    void declararTipos();
};
