/*
 * Builds the list and single-name statements of one code table from its table and column names,
 * and caches every name it reads for the module's life. Listar runs the list and stores each row's
 * name under its code. Nome answers from that cache first and queries one row only on a miss. The
 * cache lives in a mutable hash, so both const methods can fill it.
 */
#include "uDmCodigo.h"

#include "uComando.h"

TDataModuleCodigo::TDataModuleCodigo(TdmPrincipal &principal, TTabelaCodigo tabela)
    : TDataModule(principal), m_tabela(std::move(tabela))
{
    // These field types tell the data packet to read the code column as an integer and the name
    // column as text.
    const TCampo codigo{m_tabela.campoCodigo, TipoCampo::Inteiro};
    const TCampo nome{m_tabela.campoNome, TipoCampo::Texto};
    m_qryListar = {QStringLiteral("select %1, %2 from %3 order by %1")
                       .arg(m_tabela.campoCodigo, m_tabela.campoNome, m_tabela.tabela),
                   {codigo, nome}};
    m_qryNome = {QStringLiteral("select %2 from %3 where %1 = :pCodigo")
                     .arg(m_tabela.campoCodigo, m_tabela.campoNome, m_tabela.tabela),
                 {nome}};
}

TPacoteDados TDataModuleCodigo::Listar() const
{
    TPacoteDados tabela = conexao().consultar(m_qryListar());
    // Every listed row is cached, so a later Nome for any listed code runs no query.
    for (int i = 0; i < tabela.quantidadeLinhas(); ++i)
        m_nomes.insert(tabela.linha(i).inteiro(m_tabela.campoCodigo), tabela.linha(i).texto(m_tabela.campoNome));
    return tabela;
}

QString TDataModuleCodigo::Nome(int codigo) const
{
    if (const auto conhecido = m_nomes.constFind(codigo); conhecido != m_nomes.cend())
        return *conhecido;
    const TPacoteDados dados = conexao().consultar(m_qryNome().definir(u"pCodigo", codigo));
    // A code with no row is not cached, so a row added later is still found on the next call.
    if (dados.vazio())
        return {};
    // QHash::insert returns an iterator to the stored entry, so the name just cached is also the
    // result.
    return m_nomes.insert(codigo, dados.linha(0).texto(m_tabela.campoNome)).value();
}
