/*
 * Defines each result column once as a TCampo that pairs the column's name, as a statement returns
 * it, with the TipoCampo it is read as: Inteiro, Inteiro64, Decimal, Texto or DataHora. The
 * constants are inline const, so every file that includes the header refers to one shared object
 * rather than to a copy per file. Statements list these constants to declare their rows. Where one
 * reads a column with another type, ComTipo hands back a retyped copy and leaves the shared
 * constant as it was. The later groups add columns by the feature area whose statements read them.
 */
#pragma once

#include "uCampo.h"

// The result columns of the shared database's statements, each with the one
// type the program reads it as: statements declare their rows with these,
// as in {Coluna::cdSaida, Coluna::nmCliente}. A statement that reads a
// column with another type (a measurement in metres, a sum as bigint)
// declares that column itself.
namespace Coluna {

// Altura, Comprimento and Largura are read as Inteiro, so a statement returning one of them with a
// fractional part has to declare it itself, e.g. ComTipo(Coluna::Altura, TipoCampo::Decimal).
inline const TCampo Altura{QStringLiteral("Altura"), TipoCampo::Inteiro};
inline const TCampo Aproveitamento{QStringLiteral("Aproveitamento"), TipoCampo::Inteiro};
// No column in this header uses a boolean type: Ativo, Principal, Rastrear and Vinculado are all
// read as Inteiro, so they come back as numbers.
inline const TCampo Ativo{QStringLiteral("Ativo"), TipoCampo::Inteiro};
// Capacidade and CapacidadeCaminhao are read as Inteiro64, the wider integer type, unlike most
// counts in this group.
inline const TCampo Capacidade{QStringLiteral("Capacidade"), TipoCampo::Inteiro64};
inline const TCampo CapacidadeCaminhao{QStringLiteral("CapacidadeCaminhao"), TipoCampo::Inteiro64};
// In this first group only cdCaixa, cdProduto, cdSaida and cdVolume are Inteiro64 codes, and every
// other cd column, cdCaixaMotivoRetirada included, is read as Inteiro. A statement returning one
// of the narrower codes as bigint retypes it with ComTipo.
inline const TCampo cdCaixa{QStringLiteral("cdCaixa"), TipoCampo::Inteiro64};
inline const TCampo cdCaixaMotivoRetirada{QStringLiteral("cdCaixaMotivoRetirada"), TipoCampo::Inteiro};
inline const TCampo cdCaixaStatus{QStringLiteral("cdCaixaStatus"), TipoCampo::Inteiro};
inline const TCampo cdCaixaTipo{QStringLiteral("cdCaixaTipo"), TipoCampo::Inteiro};
inline const TCampo cdCaixaTipoStatus{QStringLiteral("cdCaixaTipoStatus"), TipoCampo::Inteiro};
inline const TCampo cdCaminhao{QStringLiteral("cdCaminhao"), TipoCampo::Inteiro};
// Each cd…Status column has a matching nm…Status column further down, e.g. cdCaminhaoStatus and
// nmCaminhaoStatus, read as Inteiro and Texto respectively.
inline const TCampo cdCaminhaoStatus{QStringLiteral("cdCaminhaoStatus"), TipoCampo::Inteiro};
inline const TCampo cdCarga{QStringLiteral("cdCarga"), TipoCampo::Inteiro};
inline const TCampo cdCargaStatus{QStringLiteral("cdCargaStatus"), TipoCampo::Inteiro};
inline const TCampo cdCliente{QStringLiteral("cdCliente"), TipoCampo::Inteiro};
// cdEAN and nmEAN are separate columns read as Inteiro and Texto, in the same way that cdEmail
// pairs with nmEmail.
inline const TCampo cdEAN{QStringLiteral("cdEAN"), TipoCampo::Inteiro};
inline const TCampo cdEmail{QStringLiteral("cdEmail"), TipoCampo::Inteiro};
inline const TCampo cdEndereco{QStringLiteral("cdEndereco"), TipoCampo::Inteiro};
inline const TCampo cdEnderecoSetor{QStringLiteral("cdEnderecoSetor"), TipoCampo::Inteiro};
inline const TCampo cdEstacao{QStringLiteral("cdEstacao"), TipoCampo::Inteiro};
// cdEstoqueTipo and cdTipoEstoque differ only in word order. They are two constants with two
// different column strings, both Inteiro, so a statement has to use the one whose spelling its
// result carries.
inline const TCampo cdEstoqueTipo{QStringLiteral("cdEstoqueTipo"), TipoCampo::Inteiro};
inline const TCampo cdFabricante{QStringLiteral("cdFabricante"), TipoCampo::Inteiro};
inline const TCampo cdFuncao{QStringLiteral("cdFuncao"), TipoCampo::Inteiro};
inline const TCampo cdLote{QStringLiteral("cdLote"), TipoCampo::Inteiro};
inline const TCampo cdModulo{QStringLiteral("cdModulo"), TipoCampo::Inteiro};
inline const TCampo cdMotorista{QStringLiteral("cdMotorista"), TipoCampo::Inteiro};
inline const TCampo cdMotoristaStatus{QStringLiteral("cdMotoristaStatus"), TipoCampo::Inteiro};
inline const TCampo cdParametro{QStringLiteral("cdParametro"), TipoCampo::Inteiro};
inline const TCampo cdPerfil{QStringLiteral("cdPerfil"), TipoCampo::Inteiro};
// cdProduto is Inteiro64 while cdProdutoControle stays Inteiro. CodProduto in the stock group is
// also Inteiro64 but carries its own string.
inline const TCampo cdProduto{QStringLiteral("cdProduto"), TipoCampo::Inteiro64};
inline const TCampo cdProdutoControle{QStringLiteral("cdProdutoControle"), TipoCampo::Inteiro};
inline const TCampo cdRota{QStringLiteral("cdRota"), TipoCampo::Inteiro};
inline const TCampo cdRotaStatus{QStringLiteral("cdRotaStatus"), TipoCampo::Inteiro};
// cdSaida is Inteiro64, while its cdSaidaStatus and cdSaidaTipo columns are read as Inteiro.
inline const TCampo cdSaida{QStringLiteral("cdSaida"), TipoCampo::Inteiro64};
inline const TCampo cdSaidaStatus{QStringLiteral("cdSaidaStatus"), TipoCampo::Inteiro};
inline const TCampo cdSaidaTipo{QStringLiteral("cdSaidaTipo"), TipoCampo::Inteiro};
// cdStatusMaximo and cdStatusMinimo are both read as Inteiro, so the two come back with the same
// numeric type.
inline const TCampo cdStatusMaximo{QStringLiteral("cdStatusMaximo"), TipoCampo::Inteiro};
inline const TCampo cdStatusMinimo{QStringLiteral("cdStatusMinimo"), TipoCampo::Inteiro};
inline const TCampo cdTipoEstoque{QStringLiteral("cdTipoEstoque"), TipoCampo::Inteiro};
inline const TCampo cdTransportadora{QStringLiteral("cdTransportadora"), TipoCampo::Inteiro};
inline const TCampo cdTransportadoraStatus{QStringLiteral("cdTransportadoraStatus"), TipoCampo::Inteiro};
inline const TCampo cdUsuario{QStringLiteral("cdUsuario"), TipoCampo::Inteiro};
inline const TCampo cdUsuarioStatus{QStringLiteral("cdUsuarioStatus"), TipoCampo::Inteiro};
// cdVolume is Inteiro64, but nrVolume further down is Inteiro and cdVolumeStatus is Inteiro too.
inline const TCampo cdVolume{QStringLiteral("cdVolume"), TipoCampo::Inteiro64};
inline const TCampo cdVolumeStatus{QStringLiteral("cdVolumeStatus"), TipoCampo::Inteiro};
inline const TCampo Comprimento{QStringLiteral("Comprimento"), TipoCampo::Inteiro};
inline const TCampo Conferido{QStringLiteral("Conferido"), TipoCampo::Inteiro};
// ControlSNGPC is read as Inteiro, as is BeepLoteSNGPC in the storage-address group.
inline const TCampo ControlSNGPC{QStringLiteral("ControlSNGPC"), TipoCampo::Inteiro};
inline const TCampo Cor{QStringLiteral("Cor"), TipoCampo::Inteiro};
// CPF is read as text, so its characters, leading zeros included, come back as stored rather than
// converted to a number.
inline const TCampo CPF{QStringLiteral("CPF"), TipoCampo::Texto};
// Data and DataHora are different column names with the same DataHora type, so both come back as
// date-times.
inline const TCampo Data{QStringLiteral("Data"), TipoCampo::DataHora};
inline const TCampo DataHora{QStringLiteral("DataHora"), TipoCampo::DataHora};
// Every dt-prefixed column in this header is read as DataHora, whatever the case of its first
// letter: dtExpedicao here, DtEntrada, DtFinalizacao and DtSeparacao later.
inline const TCampo dtExpedicao{QStringLiteral("dtExpedicao"), TipoCampo::DataHora};
inline const TCampo dtFabricacao{QStringLiteral("dtFabricacao"), TipoCampo::DataHora};
inline const TCampo dtFinal{QStringLiteral("dtFinal"), TipoCampo::DataHora};
inline const TCampo dtInicial{QStringLiteral("dtInicial"), TipoCampo::DataHora};
inline const TCampo dtSaida{QStringLiteral("dtSaida"), TipoCampo::DataHora};
// dtValidadeMinimaEntrada and dtValidadeMinimaSaida are date-times, while ValidadeMinimaEntrada
// and ValidadeMinimaSaida, without the prefix, are read as Inteiro.
inline const TCampo dtValidadeMinimaEntrada{QStringLiteral("dtValidadeMinimaEntrada"), TipoCampo::DataHora};
inline const TCampo dtValidadeMinimaSaida{QStringLiteral("dtValidadeMinimaSaida"), TipoCampo::DataHora};
inline const TCampo dtVencimento{QStringLiteral("dtVencimento"), TipoCampo::DataHora};
// Edicao and Versao are read as text, so any punctuation in them is kept as returned.
inline const TCampo Edicao{QStringLiteral("Edicao"), TipoCampo::Texto};
inline const TCampo Embalagem{QStringLiteral("Embalagem"), TipoCampo::Inteiro};
// Endereco and nmEndereco are Texto while cdEndereco is Inteiro. Each is a distinct column string.
inline const TCampo Endereco{QStringLiteral("Endereco"), TipoCampo::Texto};
// endMascara, endMascaraPicking and Mascara are three separate Texto columns.
inline const TCampo endMascara{QStringLiteral("endMascara"), TipoCampo::Texto};
inline const TCampo endMascaraPicking{QStringLiteral("endMascaraPicking"), TipoCampo::Texto};
inline const TCampo Estacao{QStringLiteral("Estacao"), TipoCampo::Texto};
inline const TCampo EstoqueMaximo{QStringLiteral("EstoqueMaximo"), TipoCampo::Inteiro};
inline const TCampo EstoqueMinimo{QStringLiteral("EstoqueMinimo"), TipoCampo::Inteiro};
// Filial is read as Inteiro64, the wider type, unlike the cd codes of most entities.
inline const TCampo Filial{QStringLiteral("Filial"), TipoCampo::Inteiro64};
inline const TCampo Largura{QStringLiteral("Largura"), TipoCampo::Inteiro};
inline const TCampo Liquido{QStringLiteral("Liquido"), TipoCampo::Inteiro};
inline const TCampo Mascara{QStringLiteral("Mascara"), TipoCampo::Texto};
inline const TCampo Modulo{QStringLiteral("Modulo"), TipoCampo::Texto};
// Nivel and Modulo are read as text, while cdModulo is read as Inteiro.
inline const TCampo Nivel{QStringLiteral("Nivel"), TipoCampo::Texto};
inline const TCampo nmCaixaMotivoRetirada{QStringLiteral("nmCaixaMotivoRetirada"), TipoCampo::Texto};
inline const TCampo nmCaixaStatus{QStringLiteral("nmCaixaStatus"), TipoCampo::Texto};
inline const TCampo nmCaixaTipo{QStringLiteral("nmCaixaTipo"), TipoCampo::Texto};
inline const TCampo nmCaixaTipoStatus{QStringLiteral("nmCaixaTipoStatus"), TipoCampo::Texto};
inline const TCampo nmCaminhao{QStringLiteral("nmCaminhao"), TipoCampo::Texto};
inline const TCampo nmCaminhaoStatus{QStringLiteral("nmCaminhaoStatus"), TipoCampo::Texto};
inline const TCampo nmCargaStatus{QStringLiteral("nmCargaStatus"), TipoCampo::Texto};
inline const TCampo nmCliente{QStringLiteral("nmCliente"), TipoCampo::Texto};
inline const TCampo nmEAN{QStringLiteral("nmEAN"), TipoCampo::Texto};
inline const TCampo nmEmail{QStringLiteral("nmEmail"), TipoCampo::Texto};
inline const TCampo nmEndereco{QStringLiteral("nmEndereco"), TipoCampo::Texto};
inline const TCampo nmEnderecoProduto{QStringLiteral("nmEnderecoProduto"), TipoCampo::Texto};
inline const TCampo nmEnderecoSetor{QStringLiteral("nmEnderecoSetor"), TipoCampo::Texto};
inline const TCampo nmEstacao{QStringLiteral("nmEstacao"), TipoCampo::Texto};
inline const TCampo nmEstoqueTipo{QStringLiteral("nmEstoqueTipo"), TipoCampo::Texto};
inline const TCampo nmFabricante{QStringLiteral("nmFabricante"), TipoCampo::Texto};
inline const TCampo nmFuncao{QStringLiteral("nmFuncao"), TipoCampo::Texto};
inline const TCampo nmLote{QStringLiteral("nmLote"), TipoCampo::Texto};
inline const TCampo nmModulo{QStringLiteral("nmModulo"), TipoCampo::Texto};
inline const TCampo nmMotorista{QStringLiteral("nmMotorista"), TipoCampo::Texto};
inline const TCampo nmMotoristaStatus{QStringLiteral("nmMotoristaStatus"), TipoCampo::Texto};
inline const TCampo nmParametro{QStringLiteral("nmParametro"), TipoCampo::Texto};
inline const TCampo nmPerfil{QStringLiteral("nmPerfil"), TipoCampo::Texto};
inline const TCampo nmProduto{QStringLiteral("nmProduto"), TipoCampo::Texto};
inline const TCampo nmProdutoControle{QStringLiteral("nmProdutoControle"), TipoCampo::Texto};
inline const TCampo nmRota{QStringLiteral("nmRota"), TipoCampo::Texto};
inline const TCampo nmRotaStatus{QStringLiteral("nmRotaStatus"), TipoCampo::Texto};
inline const TCampo nmSaidaStatus{QStringLiteral("nmSaidaStatus"), TipoCampo::Texto};
inline const TCampo nmSaidaTipo{QStringLiteral("nmSaidaTipo"), TipoCampo::Texto};
inline const TCampo nmTransportadora{QStringLiteral("nmTransportadora"), TipoCampo::Texto};
inline const TCampo nmTransportadoraStatus{QStringLiteral("nmTransportadoraStatus"), TipoCampo::Texto};
// NmUsuario and nmUsuario differ only in the case of their first letter. They are separate C++
// names carrying separate column strings, both Texto.
inline const TCampo NmUsuario{QStringLiteral("NmUsuario"), TipoCampo::Texto};
inline const TCampo nmUsuario{QStringLiteral("nmUsuario"), TipoCampo::Texto};
inline const TCampo nmUsuarioStatus{QStringLiteral("nmUsuarioStatus"), TipoCampo::Texto};
inline const TCampo nmVolumeStatus{QStringLiteral("nmVolumeStatus"), TipoCampo::Texto};
// nrDocumento, nrEstacao and nrLacre are read as Texto, but nrVolume is Inteiro. The nr prefix
// does not fix the type.
inline const TCampo nrDocumento{QStringLiteral("nrDocumento"), TipoCampo::Texto};
inline const TCampo nrEstacao{QStringLiteral("nrEstacao"), TipoCampo::Texto};
inline const TCampo nrLacre{QStringLiteral("nrLacre"), TipoCampo::Texto};
inline const TCampo nrVolume{QStringLiteral("nrVolume"), TipoCampo::Inteiro};
inline const TCampo Observacao{QStringLiteral("Observacao"), TipoCampo::Texto};
inline const TCampo OrdemRota{QStringLiteral("OrdemRota"), TipoCampo::Inteiro};
// Peso and PesoCliente are Decimal, while PesoCarga is Inteiro64 and so comes back without a
// fractional part.
inline const TCampo Peso{QStringLiteral("Peso"), TipoCampo::Decimal};
inline const TCampo PesoCarga{QStringLiteral("PesoCarga"), TipoCampo::Inteiro64};
inline const TCampo PesoCliente{QStringLiteral("PesoCliente"), TipoCampo::Decimal};
inline const TCampo Placa{QStringLiteral("Placa"), TipoCampo::Texto};
inline const TCampo Principal{QStringLiteral("Principal"), TipoCampo::Inteiro};
// The qt counts of this group are all read as Inteiro. A statement summing one into bigint retypes
// it with ComTipo.
inline const TCampo qtAtendida{QStringLiteral("qtAtendida"), TipoCampo::Inteiro};
inline const TCampo qtCaixaFechada{QStringLiteral("qtCaixaFechada"), TipoCampo::Inteiro};
inline const TCampo qtCaixaFechadaCliente{QStringLiteral("qtCaixaFechadaCliente"), TipoCampo::Inteiro};
inline const TCampo qtCaixaPlastica{QStringLiteral("qtCaixaPlastica"), TipoCampo::Inteiro};
inline const TCampo qtCaixaPlasticaCliente{QStringLiteral("qtCaixaPlasticaCliente"), TipoCampo::Inteiro};
inline const TCampo qtCaixas{QStringLiteral("qtCaixas"), TipoCampo::Inteiro};
inline const TCampo qtConferida{QStringLiteral("qtConferida"), TipoCampo::Inteiro};
inline const TCampo qtConferidos{QStringLiteral("qtConferidos"), TipoCampo::Inteiro};
inline const TCampo qtCrossDocking{QStringLiteral("qtCrossDocking"), TipoCampo::Inteiro};
inline const TCampo qtEAN{QStringLiteral("qtEAN"), TipoCampo::Inteiro};
inline const TCampo qtEmbalagem{QStringLiteral("qtEmbalagem"), TipoCampo::Inteiro};
inline const TCampo qtEmExpedicao{QStringLiteral("qtEmExpedicao"), TipoCampo::Inteiro};
inline const TCampo qtEspera{QStringLiteral("qtEspera"), TipoCampo::Inteiro};
inline const TCampo qtEstacoes{QStringLiteral("qtEstacoes"), TipoCampo::Inteiro};
inline const TCampo qtExpedicao{QStringLiteral("qtExpedicao"), TipoCampo::Inteiro};
inline const TCampo qtItens{QStringLiteral("qtItens"), TipoCampo::Inteiro};
inline const TCampo qtLacre{QStringLiteral("qtLacre"), TipoCampo::Inteiro};
inline const TCampo qtLacres{QStringLiteral("qtLacres"), TipoCampo::Inteiro};
inline const TCampo qtLote{QStringLiteral("qtLote"), TipoCampo::Inteiro};
inline const TCampo qtMotivos{QStringLiteral("qtMotivos"), TipoCampo::Inteiro};
inline const TCampo qtProducao{QStringLiteral("qtProducao"), TipoCampo::Inteiro};
inline const TCampo qtProdutos{QStringLiteral("qtProdutos"), TipoCampo::Inteiro};
inline const TCampo qtReconferencia{QStringLiteral("qtReconferencia"), TipoCampo::Inteiro};
inline const TCampo qtReservada{QStringLiteral("qtReservada"), TipoCampo::Inteiro};
inline const TCampo qtSaidas{QStringLiteral("qtSaidas"), TipoCampo::Inteiro};
inline const TCampo qtSegregado{QStringLiteral("qtSegregado"), TipoCampo::Inteiro};
inline const TCampo qtSolicitada{QStringLiteral("qtSolicitada"), TipoCampo::Inteiro};
inline const TCampo qtTotal{QStringLiteral("qtTotal"), TipoCampo::Inteiro};
inline const TCampo qtVolumes{QStringLiteral("qtVolumes"), TipoCampo::Inteiro};
inline const TCampo qtVolumesCancelados{QStringLiteral("qtVolumesCancelados"), TipoCampo::Inteiro};
inline const TCampo qtVolumesCliente{QStringLiteral("qtVolumesCliente"), TipoCampo::Inteiro};
inline const TCampo qtVolumesConferidos{QStringLiteral("qtVolumesConferidos"), TipoCampo::Inteiro};
inline const TCampo qtVolumesExpedicao{QStringLiteral("qtVolumesExpedicao"), TipoCampo::Inteiro};
inline const TCampo qtVolumesFinalizados{QStringLiteral("qtVolumesFinalizados"), TipoCampo::Inteiro};
// Quantidade is read as Inteiro, like the qt counts around it.
inline const TCampo Quantidade{QStringLiteral("Quantidade"), TipoCampo::Inteiro};
inline const TCampo Rastrear{QStringLiteral("Rastrear"), TipoCampo::Inteiro};
inline const TCampo Ressuprimento{QStringLiteral("Ressuprimento"), TipoCampo::Inteiro64};
// Senha comes back as text like any other column. The masking done when commands are logged looks
// at parameter names, not at result columns.
inline const TCampo Senha{QStringLiteral("Senha"), TipoCampo::Texto};
inline const TCampo Telefone{QStringLiteral("Telefone"), TipoCampo::Texto};
inline const TCampo ValidadeMinimaEntrada{QStringLiteral("ValidadeMinimaEntrada"), TipoCampo::Inteiro};
inline const TCampo ValidadeMinimaSaida{QStringLiteral("ValidadeMinimaSaida"), TipoCampo::Inteiro};
inline const TCampo Versao{QStringLiteral("Versao"), TipoCampo::Texto};
inline const TCampo Vinculado{QStringLiteral("Vinculado"), TipoCampo::Inteiro};
// vlAntigo and vlParametro are read as Texto, whereas vlUnitario is Decimal.
inline const TCampo vlAntigo{QStringLiteral("vlAntigo"), TipoCampo::Texto};
inline const TCampo vlParametro{QStringLiteral("vlParametro"), TipoCampo::Texto};
inline const TCampo vlUnitario{QStringLiteral("vlUnitario"), TipoCampo::Decimal};
// Volume, VolumeCaminhao, VolumeCarga and VolumeUtil are Inteiro64, but VolumeCliente is Decimal.
inline const TCampo Volume{QStringLiteral("Volume"), TipoCampo::Inteiro64};
inline const TCampo VolumeCaminhao{QStringLiteral("VolumeCaminhao"), TipoCampo::Inteiro64};
inline const TCampo VolumeCarga{QStringLiteral("VolumeCarga"), TipoCampo::Inteiro64};
inline const TCampo VolumeCliente{QStringLiteral("VolumeCliente"), TipoCampo::Decimal};
inline const TCampo VolumeUtil{QStringLiteral("VolumeUtil"), TipoCampo::Inteiro64};
// ZurazEdidivu is read as Texto, and its C++ name and column string are the same.
inline const TCampo ZurazEdidivu{QStringLiteral("ZurazEdidivu"), TipoCampo::Texto};

// The same column as a statement computes it with another type (a sum as
// bigint, a measurement in metres).
inline TCampo ComTipo(TCampo campo, TipoCampo tipo)
{
    // campo is taken by value, so only the copy is retyped. ComTipo(Coluna::Volume,
    // TipoCampo::Decimal) gives a Decimal column named Volume, while Coluna::Volume stays
    // Inteiro64.
    campo.tipo = tipo;
    return campo;
}

// Storage addresses (streets, sectors, types, address lists and reports) and
// the stock areas (lists, moves, write-offs, dashboards and monitors).
inline const TCampo BeepLoteSNGPC{QStringLiteral("BeepLoteSNGPC"), TipoCampo::Inteiro};
inline const TCampo BloqueiaEstoque{QStringLiteral("BloqueiaEstoque"), TipoCampo::Inteiro};
inline const TCampo cdEnderecoRua{QStringLiteral("cdEnderecoRua"), TipoCampo::Inteiro};
inline const TCampo cdEnderecoTipo{QStringLiteral("cdEnderecoTipo"), TipoCampo::Inteiro};
inline const TCampo cdReservaMotivo{QStringLiteral("cdReservaMotivo"), TipoCampo::Inteiro};
inline const TCampo cdSegregadoMotivo{QStringLiteral("cdSegregadoMotivo"), TipoCampo::Inteiro};
// CodMotivo is read as Inteiro, like the cdReservaMotivo and cdSegregadoMotivo codes above it.
inline const TCampo CodMotivo{QStringLiteral("CodMotivo"), TipoCampo::Inteiro};
// CodProduto is Inteiro64, the same type as cdProduto, under a different column string.
inline const TCampo CodProduto{QStringLiteral("CodProduto"), TipoCampo::Inteiro64};
inline const TCampo Disponivel{QStringLiteral("Disponivel"), TipoCampo::Inteiro};
// The C++ name DtEntrada starts with a capital letter, but the column string is dtEntrada.
// Statements match by the string.
inline const TCampo DtEntrada{QStringLiteral("dtEntrada"), TipoCampo::DataHora};
inline const TCampo Espera{QStringLiteral("Espera"), TipoCampo::Inteiro};
// Estoque is read as Inteiro64 in this group.
inline const TCampo Estoque{QStringLiteral("Estoque"), TipoCampo::Inteiro64};
inline const TCampo ExigirLote{QStringLiteral("ExigirLote"), TipoCampo::Inteiro};
inline const TCampo Lote{QStringLiteral("Lote"), TipoCampo::Texto};
inline const TCampo nmEnderecoRua{QStringLiteral("nmEnderecoRua"), TipoCampo::Texto};
inline const TCampo nmEnderecoTipo{QStringLiteral("nmEnderecoTipo"), TipoCampo::Texto};
// The C++ name is nmPicking, while the column string is NmPicking with a capital N.
inline const TCampo nmPicking{QStringLiteral("NmPicking"), TipoCampo::Texto};
inline const TCampo nmReservaMotivo{QStringLiteral("nmReservaMotivo"), TipoCampo::Texto};
inline const TCampo nmSegregadoMotivo{QStringLiteral("nmSegregadoMotivo"), TipoCampo::Texto};
inline const TCampo NumeroNotaFiscal{QStringLiteral("NumeroNotaFiscal"), TipoCampo::Texto};
// PercUsage is Decimal, so fractions survive, while Usage is a plain Inteiro.
inline const TCampo PercUsage{QStringLiteral("PercUsage"), TipoCampo::Decimal};
// PreVencido and Vencido are read as Inteiro64.
inline const TCampo PreVencido{QStringLiteral("PreVencido"), TipoCampo::Inteiro64};
inline const TCampo QtCorte{QStringLiteral("QtCorte"), TipoCampo::Inteiro};
inline const TCampo qtDisponivel{QStringLiteral("qtDisponivel"), TipoCampo::Inteiro};
inline const TCampo Reserva{QStringLiteral("Reserva"), TipoCampo::Inteiro};
inline const TCampo SeparacaoConf{QStringLiteral("SeparacaoConf"), TipoCampo::Inteiro};
inline const TCampo Status{QStringLiteral("Status"), TipoCampo::Inteiro};
// Tipo is read as text, while Status is read as Inteiro.
inline const TCampo Tipo{QStringLiteral("Tipo"), TipoCampo::Texto};
inline const TCampo TotEnd{QStringLiteral("TotEnd"), TipoCampo::Inteiro};
inline const TCampo TotReg{QStringLiteral("TotReg"), TipoCampo::Inteiro};
inline const TCampo Usage{QStringLiteral("Usage"), TipoCampo::Inteiro};
inline const TCampo Usuario{QStringLiteral("Usuario"), TipoCampo::Texto};
inline const TCampo Vencido{QStringLiteral("Vencido"), TipoCampo::Inteiro64};
// The column string Volume m3 contains a space, which a C++ identifier cannot hold, hence the name
// VolumeM3. It is read as Decimal.
inline const TCampo VolumeM3{QStringLiteral("Volume m3"), TipoCampo::Decimal};
inline const TCampo VolumePadrao{QStringLiteral("VolumePadrao"), TipoCampo::Inteiro};

// Reports and indicators of the outbound volumes and of the returnable boxes.
inline const TCampo dtEmTransito{QStringLiteral("dtEmTransito"), TipoCampo::DataHora};
inline const TCampo dtEntrega{QStringLiteral("dtEntrega"), TipoCampo::DataHora};
// qtAtendidaLote and qtSolicitadaLote are separate Inteiro columns from qtAtendida and
// qtSolicitada.
inline const TCampo qtAtendidaLote{QStringLiteral("qtAtendidaLote"), TipoCampo::Inteiro};
inline const TCampo qtCaixasDisponiveis{QStringLiteral("qtCaixasDisponiveis"), TipoCampo::Inteiro};
inline const TCampo qtCaixasEmLoja{QStringLiteral("qtCaixasEmLoja"), TipoCampo::Inteiro};
inline const TCampo qtCaixasEmTransito{QStringLiteral("qtCaixasEmTransito"), TipoCampo::Inteiro};
inline const TCampo qtCaixasOcupadas{QStringLiteral("qtCaixasOcupadas"), TipoCampo::Inteiro};
inline const TCampo qtCaixasRetiradas{QStringLiteral("qtCaixasRetiradas"), TipoCampo::Inteiro};
inline const TCampo qtDias{QStringLiteral("qtDias"), TipoCampo::Inteiro};
inline const TCampo qtLotes{QStringLiteral("qtLotes"), TipoCampo::Inteiro};
inline const TCampo qtSolicitadaLote{QStringLiteral("qtSolicitadaLote"), TipoCampo::Inteiro};
inline const TCampo qtVolumesTotal{QStringLiteral("qtVolumesTotal"), TipoCampo::Inteiro};
inline const TCampo qtVolumesUsuario{QStringLiteral("qtVolumesUsuario"), TipoCampo::Inteiro};

// Lot reservation of a volume, collector separation (its work list) and
// divergence printing.
inline const TCampo Aux1{QStringLiteral("Aux1"), TipoCampo::Inteiro};
inline const TCampo Aux2{QStringLiteral("Aux2"), TipoCampo::Inteiro};
inline const TCampo Aux3{QStringLiteral("Aux3"), TipoCampo::Inteiro};
inline const TCampo Aux4{QStringLiteral("Aux4"), TipoCampo::Inteiro};
// DtFinalizacao and DtSeparacao keep a capital D in both the C++ name and the column string.
inline const TCampo DtFinalizacao{QStringLiteral("DtFinalizacao"), TipoCampo::DataHora};
inline const TCampo DtSeparacao{QStringLiteral("DtSeparacao"), TipoCampo::DataHora};
inline const TCampo qtDivergencia{QStringLiteral("qtDivergencia"), TipoCampo::Inteiro};
inline const TCampo qtLinhas{QStringLiteral("qtLinhas"), TipoCampo::Inteiro};
inline const TCampo qtLivre{QStringLiteral("qtLivre"), TipoCampo::Inteiro};
inline const TCampo qtPendente{QStringLiteral("qtPendente"), TipoCampo::Inteiro};
// QtSeparada and qtSeparados are distinct columns, differing in case and ending, and both are
// Inteiro.
inline const TCampo QtSeparada{QStringLiteral("QtSeparada"), TipoCampo::Inteiro};
inline const TCampo qtSeparados{QStringLiteral("qtSeparados"), TipoCampo::Inteiro};
// QtSolicitadaTexto is read as Texto, while qtSolicitada is Inteiro.
inline const TCampo QtSolicitadaTexto{QStringLiteral("QtSolicitadaTexto"), TipoCampo::Texto};
inline const TCampo QtUnidade{QStringLiteral("QtUnidade"), TipoCampo::Inteiro};
inline const TCampo qtUsuarios{QStringLiteral("qtUsuarios"), TipoCampo::Inteiro};
inline const TCampo Separado{QStringLiteral("Separado"), TipoCampo::Inteiro};

// Lots and stock movements (movement log, movement reports and dashboards).
inline const TCampo Destino{QStringLiteral("Destino"), TipoCampo::Texto};
// Documento is Inteiro64, while nrDocumento in the first group is Texto.
inline const TCampo Documento{QStringLiteral("Documento"), TipoCampo::Inteiro64};
inline const TCampo Origem{QStringLiteral("Origem"), TipoCampo::Texto};
inline const TCampo qtFinalDestino{QStringLiteral("qtFinalDestino"), TipoCampo::Inteiro};
inline const TCampo qtFinalOrigem{QStringLiteral("qtFinalOrigem"), TipoCampo::Inteiro};
inline const TCampo qtMovimentacoes{QStringLiteral("qtMovimentacoes"), TipoCampo::Inteiro};
inline const TCampo qtMovimentada{QStringLiteral("qtMovimentada"), TipoCampo::Inteiro};
// Saldo is read as Inteiro64.
inline const TCampo Saldo{QStringLiteral("Saldo"), TipoCampo::Inteiro64};
// Origem, Destino, TipoOrigem and TipoDestino are all read as text.
inline const TCampo TipoDestino{QStringLiteral("TipoDestino"), TipoCampo::Texto};
inline const TCampo TipoOrigem{QStringLiteral("TipoOrigem"), TipoCampo::Texto};

// Order listings and management reports of outbound orders.
inline const TCampo Atendimento{QStringLiteral("Atendimento"), TipoCampo::Decimal};
inline const TCampo Eficiencia{QStringLiteral("Eficiencia"), TipoCampo::Decimal};
inline const TCampo qtClientes{QStringLiteral("qtClientes"), TipoCampo::Inteiro};
inline const TCampo qtErros{QStringLiteral("qtErros"), TipoCampo::Inteiro};
// qtFalta is the only qt-prefixed column in this header typed Inteiro64. Every other one, in
// either case of its first letter, is Inteiro or, for QtSolicitadaTexto, Texto.
inline const TCampo qtFalta{QStringLiteral("qtFalta"), TipoCampo::Inteiro64};
inline const TCampo SemPicking{QStringLiteral("SemPicking"), TipoCampo::Inteiro};

// Loads (delivery registration, loading follow-up).
inline const TCampo Carregada{QStringLiteral("Carregada"), TipoCampo::Inteiro};
inline const TCampo qtCargas{QStringLiteral("qtCargas"), TipoCampo::Inteiro};
inline const TCampo qtCargasCarregadas{QStringLiteral("qtCargasCarregadas"), TipoCampo::Inteiro};
inline const TCampo qtClientesCarregados{QStringLiteral("qtClientesCarregados"), TipoCampo::Inteiro};
inline const TCampo qtSaidasCarregadas{QStringLiteral("qtSaidasCarregadas"), TipoCampo::Inteiro};
inline const TCampo qtVolumesCarregados{QStringLiteral("qtVolumesCarregados"), TipoCampo::Inteiro};

// Loads (a volume's loading follow-up).
inline const TCampo Carregado{QStringLiteral("Carregado"), TipoCampo::Inteiro};

// Yearly order dashboard and the order's allocation into closed and
// fractional boxes.
inline const TCampo nrMes{QStringLiteral("nrMes"), TipoCampo::Inteiro};
inline const TCampo qtCaixasSolicitadas{QStringLiteral("qtCaixasSolicitadas"), TipoCampo::Inteiro};
inline const TCampo qtFracionada{QStringLiteral("qtFracionada"), TipoCampo::Inteiro};

} // namespace Coluna
