#pragma once

#include "uDataLink.h"

#include <QString>
#include <memory>

class TBancoTeste;
class TConexao;

// The program's data modules opened on the database of a program folder
// (its cntPrincipal.udl), as the program opens them at start; closed again
// at the end.
class TSessaoPrograma
{
public:
    explicit TSessaoPrograma(const QString &pastaPrograma);
    ~TSessaoPrograma();
    TSessaoPrograma(const TSessaoPrograma &) = delete;
    TSessaoPrograma &operator=(const TSessaoPrograma &) = delete;

    TConexao &conexao();
};

// A database of the run's own on the server that the data-link file names
// (SQLite when none), with the demo data and the reliability floor for the
// given number of workstations; dropped at the end.
class TBancoDaCorrida
{
public:
    TBancoDaCorrida(const QString &arquivoServidor, int estacoes);
    ~TBancoDaCorrida();

    const QString &pasta() const;
    TDataLink::Motor motor() const;

private:
    std::unique_ptr<TBancoTeste> m_banco;
};
