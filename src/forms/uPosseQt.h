#pragma once

#include <QtGlobal>
#include <memory>

// Hands an object that already has a Qt parent over to that parent, which
// frees it from now on (with itself, or earlier on WA_DeleteOnClose). Until
// then a std::unique_ptr owns it, so that a step failing on the way frees it.
template<class T>
T *EntregarAoPai(std::unique_ptr<T> objeto)
{
    Q_ASSERT(objeto && objeto->parent());
    return objeto.release();
}
