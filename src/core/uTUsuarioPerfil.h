#pragma once

#include "uPacoteDados.h"
#include "uTPadrao.h"

#include <QString>
#include <memory>

class THistorico;

// A user profile: the modules (programs of the WMS) and the functions (guarded
// actions) it grants to every user who holds it.
class TUsuarioPerfil : public TPadrao
{
public:
    explicit TUsuarioPerfil(int codigo = 0, QString nome = {}) : FCodigo(codigo), FNome(std::move(nome)) {}

    QString NomeClasse() const override { return QStringLiteral("TUsuarioPerfil"); }

    int Codigo() const { return FCodigo; }
    void SetCodigo(int codigo) { FCodigo = codigo; }
    const QString &Nome() const { return FNome; }
    void SetNome(const QString &nome) { FNome = nome; }
    // Every module (function) of the system, Ativo = 1 where the profile
    // grants it: rows Ativo, cdModulo, nmModulo (Ativo, cdFuncao, nmFuncao).
    const TPacoteDados &Modulos() const { return FModulos; }
    void SetModulos(TPacoteDados modulos) { FModulos = std::move(modulos); }
    const TPacoteDados &Funcoes() const { return FFuncoes; }
    void SetFuncoes(TPacoteDados funcoes) { FFuncoes = std::move(funcoes); }

    // Profiles above 0: code exact (or "%" when empty), name anywhere.
    static TPacoteDados Pesquisar(const QString &pCodigo, const QString &pNome);
    // The profile with its modules and functions; "Código do Perfil inválido!"
    // when there is none.
    static std::unique_ptr<TUsuarioPerfil> PegarPerfil(int pCodigo);
    static TPacoteDados ListarModulos(int pCodigo);
    static TPacoteDados ListarFuncoes(int pCodigo);
    // The module's (function's) name; empty when there is none.
    static QString PegarModulo(int pCodigo);
    static QString PegarFuncao(int pCodigo);

    // Refuses a name another profile already has; then stores the profile
    // (a new code when Codigo is 0), replaces its modules and functions by the
    // rows marked Ativo = 1 and writes the history, in one transaction.
    void Salvar(THistorico &pHistorico);
    // Refuses a profile that users still hold.
    static void Excluir(int pCodigo, THistorico &pHistorico);

    static inline const QString MensagemNaoEncontrado = QStringLiteral("Código do Perfil inválido!");
    static inline const QString MensagemNomeRepetido =
        QStringLiteral("Nome do Perfil inválido!\rJá existe outro perfil registrado com esse nome");
    static inline const QString MensagemExclusao =
        QStringLiteral("Operação inválida!\rExistem usuários cadastrados com este perfil.\r"
                       "Altere o perfil destes usuários antes de realizar esta exclusão.");

private:
    int FCodigo;
    QString FNome;
    TPacoteDados FModulos;
    TPacoteDados FFuncoes;
};
