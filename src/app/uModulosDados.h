#pragma once

#include "uDmPrincipal.h"
#include "uErro.h"

#include <memory>

// The data modules of the run, each created once in a fixed order and reached
// program-wide as dm<TdmSaida>().
namespace ModulosDados {

// Takes the opened main module and creates every other one after it.
void Criar(std::unique_ptr<TdmPrincipal> principal);
// Releases them all, the last created first.
void Destruir();

namespace detail {
template<class T>
inline T *instancia = nullptr;
}

} // namespace ModulosDados

template<class T>
T &dm()
{
    T *modulo = ModulosDados::detail::instancia<T>;
    if (!modulo)
        throw Erro(QStringLiteral("Módulo de dados não criado."));
    return *modulo;
}
