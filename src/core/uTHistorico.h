#pragma once

#include "uPacoteDados.h"
#include "uTPadrao.h"

#include <QDateTime>

// One row of the audit history: who did what to which record, from where.
// Windows prepare the constant part; entity operations fill in the record and
// the text and store it inside their own transaction.
class THistorico : public TPadrao
{
public:
    QString NomeClasse() const override { return QStringLiteral("THistorico"); }

    int Codigo() const { return FCodigo; }
    int CodigoUsuario() const { return FCodigoUsuario; }
    void SetCodigoUsuario(int codigo) { FCodigoUsuario = codigo; }
    int CodigoFuncao() const { return FCodigoFuncao; }
    void SetCodigoFuncao(int codigo) { FCodigoFuncao = codigo; }
    qint64 CodigoRegistro() const { return FCodigoRegistro; }
    void SetCodigoRegistro(qint64 codigo) { FCodigoRegistro = codigo; }
    // Invalid means "the database stamps its own time".
    const QDateTime &DataHora() const { return FDataHora; }
    void SetDataHora(const QDateTime &momento) { FDataHora = momento; }
    const QString &Estacao() const { return FEstacao; }
    void SetEstacao(const QString &estacao) { FEstacao = estacao; }
    const QString &Modulo() const { return FModulo; }
    void SetModulo(const QString &modulo) { FModulo = modulo; }
    const QString &Versao() const { return FVersao; }
    void SetVersao(const QString &versao) { FVersao = versao; }
    const QString &Observacao() const { return FObservacao; }
    void SetObservacao(const QString &observacao) { FObservacao = observacao; }

    // Inserts the row on the main session, inside the caller's transaction
    // when there is one.
    void Salvar();
    // Sets the record and the text, then saves: the last step of every
    // save and delete.
    void RegistrarEm(qint64 codigoRegistro, const QString &observacao);

    // DataHora, nmUsuario, Observacao, Estacao, Modulo, Versao; newest first.
    static TPacoteDados Pesquisar(int pCodigoFuncao, qint64 pCodigoRegistro);
    // cdFuncao, nmFuncao of the functions that keep history, by name.
    static TPacoteDados ListarFuncoes();

private:
    int FCodigo = 0;
    int FCodigoUsuario = 0;
    int FCodigoFuncao = 0;
    qint64 FCodigoRegistro = 0;
    QDateTime FDataHora;
    QString FEstacao;
    QString FModulo;
    QString FVersao;
    QString FObservacao;
};
