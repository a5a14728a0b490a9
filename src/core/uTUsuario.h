#pragma once

#include "uAmbiente.h"
#include "uDmUsuarioStatus.h"
#include "uEntidade.h"
#include "uPacoteDados.h"
#include "uTPadrao.h"
#include "uTUsuarioPerfil.h"

#include <QDateTime>
#include <QString>
#include <memory>
#include <optional>

class THistorico;
class TIniFile;

// [Seguranca] SenhaPadrao of KestraWMS.ini: the password the WMS's user
// administration gives new users, which must be changed at the first login.
// It has to be the same for every module on the database; a site that never
// set it keeps the one the administration has always used ("123"). A blank
// value counts as unset.
namespace Configuracao {
inline const QString SenhaPadraoUsuario = QStringLiteral("123");
QString LerSenhaPadrao(const TIniFile &ini);
} // namespace Configuracao

// A state of a user (1 active, 2 inactive).
class TUsuarioStatus : public TClasseCodigoDe<TdmUsuarioStatus>
{
public:
    using TClasseCodigoDe::TClasseCodigoDe;
    QString NomeClasse() const override { return QStringLiteral("TUsuarioStatus"); }

    static constexpr int Ativo = 1;
    // Can neither log in nor authorise.
    static constexpr int Inativo = 2;

    static TPacoteDados ListarStatus() { return Listar(); }
};

// A user of the WMS: his profile, his state and the function rights read when
// he was loaded (the profile's and his own). Rights changed in the database
// count from the next load.
//
// The plain password is held only from the load until the login or
// authorisation check has looked at it; later comparisons (the password
// change) read the stored one again. Nothing here logs or returns it.
class TUsuario : public TPadrao
{
public:
    TUsuario();
    ~TUsuario() override;
    TUsuario(const TUsuario &) = delete;
    TUsuario &operator=(const TUsuario &) = delete;

    QString NomeClasse() const override { return QStringLiteral("TUsuario"); }

    int Codigo() const { return FCodigo; }
    void SetCodigo(int codigo) { FCodigo = codigo; }
    const QString &Nome() const { return FNome; }
    void SetNome(const QString &nome) { FNome = nome; }
    // A password to store with the next Salvar of an existing user.
    void SetSenha(const QString &pSenha);
    // Never empty: a new user has status 0 with no name.
    TUsuarioStatus &Status() const { return *FStatus; }
    void SetStatus(std::unique_ptr<TUsuarioStatus> status);
    // Code and name only; empty until set or loaded.
    TUsuarioPerfil *Perfil() const { return FPerfil.get(); }
    void SetPerfil(std::unique_ptr<TUsuarioPerfil> perfil);
    // Rows cdFuncao, nmFuncao.
    const TPacoteDados &Funcoes() const { return FFuncoes; }

    // ------------------------------------------------------------------
    // Login and rights

    // Users by code (exact, or "%" when empty; wildcards allowed) and name
    // (anywhere): cdUsuario, nmUsuario, cdPerfil, nmPerfil, cdUsuarioStatus,
    // nmUsuarioStatus. The password is never part of the list.
    static TPacoteDados Pesquisar(const QString &pCodigo, const QString &pNome);
    // The user with profile, status, password and function rights;
    // "Usuário não encontrado!" when there is none.
    static std::unique_ptr<TUsuario> PegarUsuario(int pCodigo);
    // Reads the function rights again into Funcoes.
    void ListarFuncoesUsuario();

    // The login check, in this order: password ("Senha inválida!"), state
    // ("Usuário inativo!..."), module right ("Acesso não permitido!..."). The
    // held password is dropped afterwards, whatever the outcome.
    void ValidarAcesso(int pCodigoModulo, const QString &pSenha);
    // The authorisation dialog's check: password ("Senha inválida!"), then
    // state ("Usuário Inativo!\rVocê está com o seu acesso inativado!").
    void ValidarAutorizacao(const QString &pSenha);
    // Whether the function is among the rights read with the user.
    bool PossuiFuncao(int pCodigoFuncao) const;
    // Whether the profile or the user's own modules grant the module.
    bool PossuiModulo(int pCodigoModulo) const;
    // Whether this (already validated) user may authorise the function for
    // another one: he must hold the function and the module. A granted
    // authorisation is logged with both users' codes.
    bool AutorizarFuncao(int pCodigoFuncao, int pCodigoSolicitante, int pCodigoModulo = Ambiente::CodigoModulo) const;
    // Loads the authorising user, checks him (ValidarAutorizacao,
    // AutorizarFuncao) and returns his code; a user without the function or
    // the module is refused with "Operação cancelada!\rUsuário sem permissão.".
    static int AutorizarSupervisor(int pCodigo, const QString &pSenha, int pCodigoFuncao, int pCodigoSolicitante);

    // ------------------------------------------------------------------
    // Password

    // The default password of new users (KestraWMS.ini, see above).
    static QString SenhaPadrao();
    // Whether the user's password is still the default one (known from the
    // load and kept up to date by AlterarSenha).
    bool UsaSenhaPadrao() const { return FUsaSenhaPadrao; }
    // Compares with the user's password (the held one, else the stored one),
    // case and blanks included, in time that does not depend on where the
    // texts differ.
    bool ConfereSenha(const QString &pSenha) const;
    // The password change dialog's checks, all run in order, the last failing
    // one's text returned (empty when all pass): current password, new equal
    // to current, new empty, new too long, new with a character that cannot be
    // stored (MotivoSenhaRecusada), new equal to the default, confirmation.
    QString ConferirNovaSenha(const QString &pSenhaAtual, const QString &pNovaSenha,
                              const QString &pConfirmacaoSenha) const;
    // Stores the password scrambled. Refuses one longer than
    // TamanhoMaximoSenha, one that cannot be stored ("Senha inválida!\r" and
    // MotivoSenhaRecusada) and a user that no longer exists.
    static void AlterarSenha(int pCodigo, const QString &pNovaSenha);
    // The same for this user, who then knows whether he is on the default.
    void AlterarSenha(const QString &pNovaSenha);

    // The other modules read passwords of at most this many characters.
    static constexpr int TamanhoMaximoSenha = 20;
    static QString MensagemSenhaLonga();

    // "Servidor: " + server / database, the engine's version, level and
    // edition, for the login dialog.
    static QString ServerBD();

    // ------------------------------------------------------------------
    // Maintenance (the WMS's user administration)

    // Stores the user (a new code and the default password when Codigo is
    // 0), replaces his own modules and functions by the rows marked
    // Ativo = 1 and writes the history, in one transaction. A password that
    // cannot be stored (MotivoSenhaRecusada) is refused first: "Senha
    // inválida!" for one set with SetSenha, "Senha padrão inválida!" for a
    // default password of KestraWMS.ini.
    void Salvar(const TPacoteDados &pModulosExtras, const TPacoteDados &pFuncoesExtras, THistorico &pHistorico);
    static void Excluir(int pCodigo, THistorico &pHistorico);
    // Every module (function) the profile does not grant, Ativo = 1 where the
    // user holds it himself: Ativo, cdModulo, nmModulo (Ativo, cdFuncao,
    // nmFuncao).
    TPacoteDados ListarModulosExtras(int pCodigoPerfil) const;
    TPacoteDados ListarFuncoesExtras(int pCodigoPerfil) const;
    // Whether the profile grants the function.
    static bool ValidarFuncao(int pCdUsuarioPerfil, int pCdFuncao);
    static bool ValidarAcessoUserFunction(const TUsuario &ObjUsuario, int pCdFuncao);
    // Rights through profiles (modules 4, 9, 10, 11 left out); a code of 0
    // does not filter: cdUsuario, nmUsuario, nmPerfil, nmModulo, nmFuncao.
    static TPacoteDados RelUSuarioFuncao(int vUsuario, int vPerfil, int vModulo, int vFuncao);
    // Processed volumes in closed packages (box type 0) or in boxes, that
    // this user's separation recorded at exactly that moment: cdSaida,
    // dtSaida, cdCliente, nmCliente, cdRota, nmRota, cdVolume, nrVolume,
    // cdProduto, nmProduto, qtSolicitada, nmEndereco. The box listing hides
    // the client when saiExibirDadosCliente is 0.
    TPacoteDados RelatorioCaixasFechadas(const QDateTime &pDataHora) const;
    TPacoteDados RelatorioCaixasFracionadas(const QDateTime &pDataHora) const;

    static inline const QString MensagemNaoEncontrado = QStringLiteral("Usuário não encontrado!");
    static inline const QString MensagemSenhaInvalida = QStringLiteral("Senha inválida!");
    static inline const QString MensagemSenhaPadraoInvalida = QStringLiteral("Senha padrão inválida!");
    static inline const QString MensagemInativo =
        QStringLiteral("Usuário inativo!\rO usuário informado está com o seu acesso inativado!");
    static inline const QString MensagemModuloNaoPermitido =
        QStringLiteral("Acesso não permitido!\rO usuário informado não tem permissão para acessar este Módulo.");
    static inline const QString MensagemAutorizadorInativo =
        QStringLiteral("Usuário Inativo!\rVocê está com o seu acesso inativado!");
    static inline const QString MensagemSemPermissao = QStringLiteral("Operação cancelada!\rUsuário sem permissão.");
    static inline const QString MensagemExclusao =
        QStringLiteral("Operação inválida!\rExistem vínculos que impedem a exclusão deste usuário. \r"
                       "Utilize o campo \"Status\" para inativá-lo.");

private:
    TPacoteDados relatorioCaixas(const TComando &comando, const QDateTime &pDataHora) const;
    void esquecerSenha() { FSenha.reset(); }

    int FCodigo = 0;
    QString FNome;
    // Held only between the load and the checks (see the class comment).
    std::optional<QString> FSenha;
    // Set by SetSenha: Salvar writes it. A loaded password is never written back.
    bool FGravarSenha = false;
    bool FUsaSenhaPadrao = false;
    std::unique_ptr<TUsuarioStatus> FStatus;
    std::unique_ptr<TUsuarioPerfil> FPerfil;
    TPacoteDados FFuncoes;
};
