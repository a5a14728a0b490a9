/*
 * Reopens the Coluna namespace after including uColunas.h and adds the result columns that the
 * stock areas' statements read, each an inline const TCampo pairing a column string with the type
 * it is read as. Two C++ names differ from their strings: DtEntrada reads dtEntrada and nmPicking
 * reads NmPicking. Here Estoque is typed Inteiro, while CodProduto, PreVencido and Vencido are
 * Inteiro64. Lote, Tipo and NumeroNotaFiscal are text, and DtEntrada is a date-time.
 */
#pragma once

#include "uColunas.h"

// Result columns of the stock areas' statements that the other families do
// not read.
namespace Coluna {

inline const TCampo BloqueiaEstoque{QStringLiteral("BloqueiaEstoque"), TipoCampo::Inteiro};
inline const TCampo cdReservaMotivo{QStringLiteral("cdReservaMotivo"), TipoCampo::Inteiro};
inline const TCampo cdSegregadoMotivo{QStringLiteral("cdSegregadoMotivo"), TipoCampo::Inteiro};
inline const TCampo CodMotivo{QStringLiteral("CodMotivo"), TipoCampo::Inteiro};
inline const TCampo CodProduto{QStringLiteral("CodProduto"), TipoCampo::Inteiro64};
inline const TCampo Disponivel{QStringLiteral("Disponivel"), TipoCampo::Inteiro};
inline const TCampo DtEntrada{QStringLiteral("dtEntrada"), TipoCampo::DataHora};
inline const TCampo Espera{QStringLiteral("Espera"), TipoCampo::Inteiro};
inline const TCampo Estoque{QStringLiteral("Estoque"), TipoCampo::Inteiro};
inline const TCampo Lote{QStringLiteral("Lote"), TipoCampo::Texto};
inline const TCampo nmEnderecoTipo{QStringLiteral("nmEnderecoTipo"), TipoCampo::Texto};
inline const TCampo nmPicking{QStringLiteral("NmPicking"), TipoCampo::Texto};
inline const TCampo nmReservaMotivo{QStringLiteral("nmReservaMotivo"), TipoCampo::Texto};
inline const TCampo nmSegregadoMotivo{QStringLiteral("nmSegregadoMotivo"), TipoCampo::Texto};
inline const TCampo NumeroNotaFiscal{QStringLiteral("NumeroNotaFiscal"), TipoCampo::Texto};
inline const TCampo PreVencido{QStringLiteral("PreVencido"), TipoCampo::Inteiro64};
inline const TCampo QtCorte{QStringLiteral("QtCorte"), TipoCampo::Inteiro};
inline const TCampo qtDisponivel{QStringLiteral("qtDisponivel"), TipoCampo::Inteiro};
inline const TCampo Reserva{QStringLiteral("Reserva"), TipoCampo::Inteiro};
inline const TCampo Tipo{QStringLiteral("Tipo"), TipoCampo::Texto};
inline const TCampo Usuario{QStringLiteral("Usuario"), TipoCampo::Texto};
inline const TCampo Vencido{QStringLiteral("Vencido"), TipoCampo::Inteiro64};

} // namespace Coluna
