#pragma once

#include "uAmbiente.h"
#include "uDataLink.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QTemporaryDir>

// The server (or SQLite) named by KESTRA_TEST_UDL, SQLite when it is unset.
TDataLink LinkDoAmbiente();

// A fresh, empty database of the backend that KESTRA_TEST_UDL names (SQLite
// when unset), in a temporary program folder that holds its cntPrincipal.udl
// and becomes the program folder for the test. PostgreSQL and SQL Server get a
// database of their own, dropped again at the end.
class TBancoTeste
{
public:
    enum class Conteudo { Vazio, Esquema, Demo };

    explicit TBancoTeste(Conteudo conteudo = Conteudo::Vazio);
    // The same on the server (or SQLite) that the data-link describes.
    TBancoTeste(Conteudo conteudo, const TDataLink &linkServidor);
    ~TBancoTeste();

    const QString &pasta() const { return m_pastaPrograma; }
    const TDataLink &link() const { return m_link; }
    TDataLink::Motor motor() const { return m_link.motor(); }
    QString nomeMotor() const;

private:
    QTemporaryDir m_dir;
    QString m_pastaPrograma;
    TDataLink m_link;
    TDataLink m_linkServidor; // the maintenance database, to drop ours
    QString m_bancoCriado;
};

// A database of the test's backend with the program's data modules created on
// it, as at start-up; released again at the end.
class TSessaoBanco
{
public:
    explicit TSessaoBanco(TBancoTeste::Conteudo conteudo = TBancoTeste::Conteudo::Esquema);
    ~TSessaoBanco();
    TBancoTeste &banco() { return m_banco; }

private:
    TBancoTeste m_banco;
};

// A clock that remembers what it was told and never touches the machine's.
class TRelogioFalso final : public TRelogioSistema
{
public:
    void Definir(const QDateTime &momento) override { definicoes.append(momento); }
    QList<QDateTime> definicoes;
};
