/*
 * Reopens the Coluna namespace after including uColunas.h and adds the columns read by the
 * storage-address statements. Each is an inline const TCampo, so every including file shares one
 * object. The column string Volume m3 contains a space, which is why its C++ name is VolumeM3.
 * TotEnd, TotReg and Usage are Inteiro, Estoque is Inteiro64, and PercUsage and VolumeM3 are
 * Decimal.
 */
#pragma once

#include "uColunas.h"

// The columns of the storage-address statements (streets, sectors, types and
// the address lists and reports) that the other families do not read.
namespace Coluna {

inline const TCampo BeepLoteSNGPC{QStringLiteral("BeepLoteSNGPC"), TipoCampo::Inteiro};
inline const TCampo cdEnderecoRua{QStringLiteral("cdEnderecoRua"), TipoCampo::Inteiro};
inline const TCampo cdEnderecoTipo{QStringLiteral("cdEnderecoTipo"), TipoCampo::Inteiro};
inline const TCampo Estoque{QStringLiteral("Estoque"), TipoCampo::Inteiro64};
inline const TCampo ExigirLote{QStringLiteral("ExigirLote"), TipoCampo::Inteiro};
inline const TCampo nmEnderecoRua{QStringLiteral("nmEnderecoRua"), TipoCampo::Texto};
inline const TCampo nmEnderecoTipo{QStringLiteral("nmEnderecoTipo"), TipoCampo::Texto};
inline const TCampo PercUsage{QStringLiteral("PercUsage"), TipoCampo::Decimal};
inline const TCampo SeparacaoConf{QStringLiteral("SeparacaoConf"), TipoCampo::Inteiro};
inline const TCampo Status{QStringLiteral("Status"), TipoCampo::Inteiro};
inline const TCampo TotEnd{QStringLiteral("TotEnd"), TipoCampo::Inteiro};
inline const TCampo TotReg{QStringLiteral("TotReg"), TipoCampo::Inteiro};
inline const TCampo Usage{QStringLiteral("Usage"), TipoCampo::Inteiro};
inline const TCampo VolumeM3{QStringLiteral("Volume m3"), TipoCampo::Decimal};
inline const TCampo VolumePadrao{QStringLiteral("VolumePadrao"), TipoCampo::Inteiro};

} // namespace Coluna
