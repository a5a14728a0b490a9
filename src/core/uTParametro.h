#pragma once

#include "uPacoteDados.h"
#include "uTPadrao.h"

class THistorico;

// A named value of tbParametro, shared by the modules of the WMS. Read every
// time it is needed; nothing is cached.
class TParametro : public TPadrao
{
public:
    QString NomeClasse() const override { return QStringLiteral("TParametro"); }

    int Codigo() const { return FCodigo; }
    const QString &Nome() const { return FNome; }
    const QString &Valor() const { return FValor; }

    // The value of the parameter of that exact name; raises
    // Parâmetro "<name>" não encontrado! when there is none.
    static QString PegarParametro(const QString &pNome);

    // Maintenance (other modules' windows): every parameter with a copy of its
    // value in vlAntigo; the mail-server password comes unscrambled.
    static TPacoteDados AtualizarParametros();
    // Stores the rows whose vlParametro differs from vlAntigo, each with its
    // history row, in one transaction. A mail-server password that cannot be
    // stored (MotivoSenhaRecusada) is refused with "Senha inválida!" and
    // nothing is stored.
    static void SalvarParametros(const TPacoteDados &pParametros, THistorico &pHistorico);
    static TPacoteDados ListarDestinatarios();
    static void SalvarDestinatarios(const TPacoteDados &pDestinatarios);

private:
    int FCodigo = 0;
    QString FNome;
    QString FValor;
};
