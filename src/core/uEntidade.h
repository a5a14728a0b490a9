#pragma once

#include "uModulosDados.h"
#include "uPacoteDados.h"
#include "uTPadrao.h"

#include <QString>
#include <memory>

// The status of master records (routes, carriers, drivers, trucks, box types).
namespace StatusCadastro {
constexpr int Ativo = 1;
constexpr int Inativo = 2;
} // namespace StatusCadastro

// When a related record's code names a record that can be loaded.
enum class ValidadeCodigo {
    MaiorQueZero, // most relations: 0 means "not set"
    ZeroOuMaior,  // 0 is a real record (box type 0, the closed package; client -> route)
    Sempre        // load whatever the code (load -> route, driver, truck)
};

inline bool CodigoValido(qint64 codigo, ValidadeCodigo validade)
{
    switch (validade) {
    case ValidadeCodigo::MaiorQueZero:
        return codigo > 0;
    case ValidadeCodigo::ZeroOuMaior:
        return codigo >= 0;
    case ValidadeCodigo::Sempre:
        return true;
    }
    return false;
}

// A related record held as a code and an object loaded on first use. The
// entity owns the object; setting a new object frees the previous one and
// copies its code; clearing it puts the relation's "empty" code back.
template<class T, class TCodigo = int>
class TRelacao
{
public:
    using Carregador = std::unique_ptr<T> (*)(TCodigo);

    TRelacao(Carregador carregador, ValidadeCodigo validade, TCodigo codigoVazio = 0)
        : m_carregador(carregador), m_validade(validade), m_codigoVazio(codigoVazio), m_codigo(codigoVazio)
    {}

    TCodigo codigo() const { return m_codigo; }
    // A new code forgets the object loaded for the old one.
    void definirCodigo(TCodigo codigo)
    {
        if (codigo != m_codigo || !m_objeto) {
            m_codigo = codigo;
            m_objeto.reset();
        }
    }

    // Loads the record on first use; empty when the code is not a valid one.
    T *objeto()
    {
        if (!m_objeto && CodigoValido(qint64(m_codigo), m_validade))
            m_objeto = m_carregador(m_codigo);
        return m_objeto.get();
    }
    bool carregado() const { return bool(m_objeto); }

    void definir(std::unique_ptr<T> objeto)
    {
        m_objeto = std::move(objeto);
        m_codigo = m_objeto ? TCodigo(m_objeto->Codigo()) : m_codigoVazio;
    }

private:
    Carregador m_carregador;
    ValidadeCodigo m_validade;
    TCodigo m_codigoVazio;
    TCodigo m_codigo;
    std::unique_ptr<T> m_objeto;
};

// A status, type or reason: a code and its name, a row of a code table.
class TClasseCodigo : public TPadrao
{
public:
    explicit TClasseCodigo(int codigo = 0, QString nome = {}) : FCodigo(codigo), FNome(std::move(nome)) {}

    int Codigo() const { return FCodigo; }
    void SetCodigo(int codigo) { FCodigo = codigo; }
    const QString &Nome() const { return FNome; }
    void SetNome(const QString &nome) { FNome = nome; }

private:
    int FCodigo;
    QString FNome;
};

// A code class bound to its code table's data module, such as
// class TSaidaStatus : public TClasseCodigoDe<TdmSaidaStatus>.
template<class TDm>
class TClasseCodigoDe : public TClasseCodigo
{
public:
    using TClasseCodigo::TClasseCodigo;

    // The whole code table, ordered by code.
    static TPacoteDados Listar() { return dm<TDm>().Listar(); }
    // The code with its name from the table.
    static QString NomeDoCodigo(int codigo) { return dm<TDm>().Nome(codigo); }
};
