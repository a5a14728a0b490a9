/*
 * Static operations on the area-4 stock. Each one takes its statements from the TdmEstoqueProducao
 * module and runs them on that module's connection. Writes go through AlterarQuantidadeArea, which
 * applies a signed amount to a lot's row at an address. Reads bind their filters and return the
 * rows as a TPacoteDados. The expiry reads first fetch the current moment from the database
 * through qryAgora, so the cut-off dates follow the database's clock; the overloads that take a
 * moment let a caller fix it.
 */
#include "uTEstoqueProducao.h"

#include "uDmEstoqueProducao.h"
#include "uModulosDados.h"

// This form uses the module's own connection. Callers already inside a session should call the
// overload with the connection, so the change lands in that session.
void TEstoqueProducao::Salvar(int pCodigoEndereco, int pCodigoLote, int pQuantidade)
{
    Salvar(dm<TdmEstoqueProducao>().conexao(), pCodigoEndereco, pCodigoLote, pQuantidade);
}

void TEstoqueProducao::Salvar(TConexao &conexao, int pCodigoEndereco, int pCodigoLote, int pQuantidade)
{
    // The address and lot codes pick the row that pQuantidade is added to. Creating a missing row
    // and removing a row left at 0 are both left to AlterarQuantidadeArea.
    AlterarQuantidadeArea(conexao, dm<TdmEstoqueProducao>().qrySalvar, pQuantidade,
                          {{QStringLiteral("pCdEndereco"), pCodigoEndereco}, {QStringLiteral("pCdLote"), pCodigoLote}});
}

QPair<QString, QString> TEstoqueProducao::FaixaEnderecos(const QString &inicial, const QString &final)
{
    // Blanks are cut first, so an end typed as spaces only counts as empty.
    const QString de = inicial.trimmed();
    const QString ate = final.trimmed();
    // With both ends empty the range runs from "0" to a string of twelve nines, the widest text
    // range used.
    if (de.isEmpty() && ate.isEmpty())
        return {QStringLiteral("0"), QStringLiteral("999999999999")};
    // One empty end copies the other. For example, (" A01 ", "") gives ("A01", "A01"), which
    // matches only that address.
    return {de.isEmpty() ? ate : de, ate.isEmpty() ? de : ate};
}

TPacoteDados TEstoqueProducao::ListarEstoque(const QString &pCodigoProduto, const QString &pLote,
                                             const QString &pEnderecoInicial, const QString &pEnderecoFinal,
                                             const QString &pCodigoSetor)
{
    TdmEstoqueProducao &modulo = dm<TdmEstoqueProducao>();
    // The pair binds as text, so the statement compares the address ends as strings.
    const auto [de, ate] = FaixaEnderecos(pEnderecoInicial, pEnderecoFinal);
    return modulo.conexao().consultar(modulo.qryListarEstoque()
                                          .definir(u"pCodigoProduto", FiltroLista(pCodigoProduto))
                                          .definir(u"pLote", FiltroLote(pLote))
                                          .definir(u"pEnderecoInicial", de)
                                          .definir(u"pEnderecoFinal", ate)
                                          .definir(u"pCodigoSetor", FiltroLista(pCodigoSetor)));
}

TPacoteDados TEstoqueProducao::ListarLotes(qint64 pCodigoProduto, int pCodigoEndereco)
{
    TdmEstoqueProducao &modulo = dm<TdmEstoqueProducao>();
    return modulo.conexao().consultar(
        modulo.qryListarLotes().definir(u"pCodigoProduto", pCodigoProduto).definir(u"pCdEndereco", pCodigoEndereco));
}

int TEstoqueProducao::PegarEstoqueProduto(qint64 pCodigoProduto, const QString &pEndereco)
{
    TdmEstoqueProducao &modulo = dm<TdmEstoqueProducao>();
    const TPacoteDados dados = modulo.conexao().consultar(
        modulo.qryPegarEstoqueProduto().definir(u"pCdProduto", pCodigoProduto).definir(u"pEndereco", pEndereco));
    // When the address holds none of the product, no row comes back and the result is 0. Otherwise
    // the result is qtLote of the first row.
    return dados.vazio() ? 0 : dados.linha(0).inteiro(u"qtLote");
}

TPacoteDados TEstoqueProducao::GetEstoqueByProdEnd(qint64 pCdProduto, const QString &pNmEndereco, int pAddEspera)
{
    TdmEstoqueProducao &modulo = dm<TdmEstoqueProducao>();
    return modulo.conexao().consultar(modulo.qryGetEstoqueByProdEnd()
                                          .definir(u"pCdProduto", pCdProduto)
                                          .definir(u"pTxProduto", QString::number(pCdProduto))
                                          .definir(u"pNmEndereco", pNmEndereco)
                                          .definir(u"pAddEspera", pAddEspera));
}

TPacoteDados TEstoqueProducao::GetConsEstDisponivel(int pCdEndereco, int pCdLote)
{
    TdmEstoqueProducao &modulo = dm<TdmEstoqueProducao>();
    return modulo.conexao().consultar(
        modulo.qryGetConsEstDisponivel().definir(u"pCdEndereco", pCdEndereco).definir(u"pCdLote", pCdLote));
}

TPacoteDados TEstoqueProducao::PegarEstoqueConsultaColetor(const QString &vEndereco, const QString &vProduto)
{
    TdmEstoqueProducao &modulo = dm<TdmEstoqueProducao>();
    return modulo.conexao().consultar(
        modulo.qryPegarEstoqueConsultaColetor().definir(u"vEndereco", vEndereco).definir(u"vProduto", vProduto));
}

// The sector argument is unnamed and binds nothing, so every sector is returned.
TPacoteDados TEstoqueProducao::GetEstoqueExportaERP(qint64 pCdProduto, int)
{
    TdmEstoqueProducao &modulo = dm<TdmEstoqueProducao>();
    return modulo.conexao().consultar(modulo.qryGetEstoqueExportaERP().definir(u"pCdProduto", pCdProduto));
}

namespace {

QDateTime AgoraDoServidor()
{
    TdmEstoqueProducao &modulo = dm<TdmEstoqueProducao>();
    // The result reads DataHora from the first row of qryAgora, without checking whether a row
    // came back.
    return modulo.conexao().consultar(modulo.qryAgora()).linha(0).dataHora(u"DataHora");
}

TPacoteDados ConsultarVencimentos(const TDeclaracao &consulta, const QDateTime &agora, int dias)
{
    return dm<TdmEstoqueProducao>().conexao().consultar(
        consulta().definir(u"pAgora", agora).definir(u"pLimite", agora.addDays(dias)));
}

} // namespace

TPacoteDados TEstoqueProducao::DhsEstoque()
{
    return DhsEstoque(AgoraDoServidor());
}

TPacoteDados TEstoqueProducao::DhsEstoque(const QDateTime &agora)
{
    // The dashboard uses a 180-day horizon for stock that is near its expiry.
    return ConsultarVencimentos(dm<TdmEstoqueProducao>().qryDhsEstoque, agora, 180);
}

TPacoteDados TEstoqueProducao::AlertaProdVenc()
{
    return AlertaProdVenc(AgoraDoServidor());
}

TPacoteDados TEstoqueProducao::AlertaProdVenc(const QDateTime &agora)
{
    // The alert uses a 30-day horizon.
    return ConsultarVencimentos(dm<TdmEstoqueProducao>().qryAlertaProdVenc, agora, 30);
}

void TEstoqueProducao::SalvarRetorno(const QString &pXML)
{
    TdmEstoqueProducao &modulo = dm<TdmEstoqueProducao>();
    // This only executes the statement and reads nothing back.
    modulo.conexao().executar(modulo.qrySalvarRetorno().definir(u"pXML", pXML));
}
