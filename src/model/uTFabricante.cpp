/*
 * Loads one manufacturer by a typed code and searches manufacturers by name through the
 * manufacturer module's statements.
 */
#include "uTFabricante.h"

#include "uDmFabricante.h"
#include "uErro.h"
#include "uFuncoes.h"
#include "uModulosDados.h"

std::unique_ptr<TFabricante> TFabricante::PegarFabricante(const QString &pCodigo)
{
    bool numero = false;
    // The text is trimmed first, so " 12 " reads as 12; anything that is not a whole number is
    // refused before the database is asked.
    const int codigo = pCodigo.trimmed().toInt(&numero);
    if (!numero)
        RegistrarErroSimples(QStringLiteral("TFabricante"), QStringLiteral("Código do Fabricante inválido!"));
    TdmFabricante &modulo = dm<TdmFabricante>();
    const TPacoteDados dados = modulo.conexao().consultar(modulo.qryPegar().definir(u"pCdFabricante", codigo));
    if (dados.vazio())
        RegistrarErroSimples(QStringLiteral("TFabricante"), QStringLiteral("Fabricante não encontrado!"));
    return std::make_unique<TFabricante>(dados.linha(0).inteiro(u"cdFabricante"),
                                         dados.linha(0).texto(u"nmFabricante"));
}

TPacoteDados TFabricante::Pesquisar(const QString &pNome)
{
    QString nome = pNome;
    CuringaSeVazio(nome);
    // An empty name has already become the lone wildcard and stays so; any other text is wrapped,
    // "aco" becoming "%aco%".
    if (nome != u"%")
        nome = u'%' + nome + u'%';
    TdmFabricante &modulo = dm<TdmFabricante>();
    return modulo.conexao().consultar(modulo.qryPesquisar().definir(u"pNmFabricante", nome));
}
