/*
 * Loads, checks and stores WMS users through the TdmUsuario module. Passwords are scrambled bytes
 * in the database and plain text only in memory. PegarUsuario fills a TUsuario with profile,
 * status, plain password and function rights. ValidarAcesso or ValidarAutorizacao must be the
 * first password check, since each drops the held password; later comparisons read the stored one
 * again through senhaGravada. Every password headed for storage passes MotivoSenhaRecusada first,
 * and Salvar writes the user row, his extra modules and functions and the history in one
 * persistence call.
 */
#include "uTUsuario.h"

#include "uConfiguracao.h"
#include "uDmUsuario.h"
#include "uErro.h"
#include "uFuncoes.h"
#include "uIniFile.h"
#include "uModulosDados.h"
#include "uPersistencia.h"
#include "uTHistorico.h"

QString Configuracao::LerSenhaPadrao(const TIniFile &ini)
{
    const QString senha =
        ini.ReadString(QStringLiteral("Seguranca"), QStringLiteral("SenhaPadrao"), SenhaPadraoUsuario);
    // The built-in default is also the fallback for a missing key; a value of only blanks is
    // replaced by it too, while any other value is returned untrimmed.
    return senha.trimmed().isEmpty() ? SenhaPadraoUsuario : senha;
}

namespace {

// Compares two passwords without stopping at the first difference, so the
// time taken tells nothing about how much of a guess was right.
bool senhasIguais(const QString &a, const QString &b)
{
    // Runs over the longer length, padding the shorter text with zeros, and a length mismatch
    // starts the difference at 1. Example: "abc" against "abd" ORs 0, 0 and 'c'^'d' = 7, giving 7
    // and so false.
    const qsizetype tamanho = std::max(a.size(), b.size());
    char16_t diferenca = a.size() == b.size() ? 0 : 1;
    for (qsizetype i = 0; i < tamanho; ++i) {
        const char16_t x = i < a.size() ? a[i].unicode() : 0;
        const char16_t y = i < b.size() ? b[i].unicode() : 0;
        diferenca |= char16_t(x ^ y);
    }
    return diferenca == 0;
}

// The plain password of the Senha column as qryPegarUsuario and qrySenha read
// it (stored bytes in the engine's form).
QString senhaLida(const TPacoteDados::Linha &linha)
{
    return SenhaDesembaralhada(dm<TdmUsuario>().dialeto().bytesLidos(linha.valor(u"Senha")));
}

// A password as the statements bind it: scrambled bytes in the engine's form.
QVariant senhaParaGravar(const QString &senha)
{
    return dm<TdmUsuario>().dialeto().valorBytes(SenhaEmbaralhada(senha));
}

// The user's password as stored, unscrambled; none when the user is gone.
std::optional<QString> senhaGravada(int codigo)
{
    TdmUsuario &modulo = dm<TdmUsuario>();
    // Used once the held password is gone; an empty result means the user row no longer exists.
    const TPacoteDados dados = modulo.conexao().consultar(modulo.qrySenha().definir(u"pCdUsuario", codigo));
    if (dados.vazio())
        return std::nullopt;
    return senhaLida(dados.linha(0));
}

// A password the other modules could not read back, or one the key turns
// into a byte the database cannot hold, is refused before anything is stored.
void recusarSenhaNaoGravavel(const QString &senha, const QString &veredito)
{
    // An empty reason means the password can be stored; otherwise the given verdict heads the
    // message and the reason follows after a carriage return.
    const QString motivo = MotivoSenhaRecusada(senha);
    if (!motivo.isEmpty())
        throw Erro(veredito + u'\r' + motivo);
}

// Replaces the user's rows of one link table by the marked rows of a list.
void substituirMarcados(TConexao &conexao, TComando limpar, const TComando &inserir, int codigoUsuario,
                        const TPacoteDados &lista, QStringView campoCodigo, QStringView parametro)
{
    // All of the user's rows are cleared first, so rows unmarked in the list disappear and an
    // empty list leaves none.
    conexao.executar(limpar.definir(u"pCdUsuario", codigoUsuario));
    for (int i = 0; i < lista.quantidadeLinhas(); ++i) {
        if (lista.linha(i).inteiro(u"Ativo") != 1)
            continue;
        // Each row binds a fresh copy, leaving the caller's statement unbound; only rows with
        // Ativo exactly 1 get here.
        TComando comando = inserir;
        conexao.executar(
            comando.definir(u"pCdUsuario", codigoUsuario).definir(parametro, lista.linha(i).inteiro(campoCodigo)));
    }
}

} // namespace

// The status starts as a default object so Status() can always dereference it.
TUsuario::TUsuario() : FStatus(std::make_unique<TUsuarioStatus>())
{}

TUsuario::~TUsuario() = default;

void TUsuario::SetSenha(const QString &pSenha)
{
    FSenha = pSenha;
    // Only this setter arms the write; the password read by PegarUsuario never sets it.
    FGravarSenha = true;
}

void TUsuario::SetStatus(std::unique_ptr<TUsuarioStatus> status)
{
    // A null status is replaced by a default one, keeping FStatus non-null.
    FStatus = status ? std::move(status) : std::make_unique<TUsuarioStatus>();
}

void TUsuario::SetPerfil(std::unique_ptr<TUsuarioPerfil> perfil)
{
    FPerfil = std::move(perfil);
}

// ---------------------------------------------------------------------------
// Login and rights

TPacoteDados TUsuario::Pesquisar(const QString &pCodigo, const QString &pNome)
{
    QString codigo = pCodigo;
    QString nome = pNome;
    // Empty criteria become wildcards; the name is also wrapped in percent signs, so "ana" is
    // bound as "%ana%" and matches anywhere.
    CuringaSeVazio(codigo);
    CuringaSeVazio(nome);
    TdmUsuario &modulo = dm<TdmUsuario>();
    return modulo.conexao().consultar(
        modulo.qryPesquisar().definir(u"pCdUsuario", codigo).definir(u"pNmUsuario", u'%' + nome + u'%'));
}

std::unique_ptr<TUsuario> TUsuario::PegarUsuario(int pCodigo)
{
    TdmUsuario &modulo = dm<TdmUsuario>();
    const TPacoteDados dados = modulo.conexao().consultar(modulo.qryPegarUsuario().definir(u"pCdUsuario", pCodigo));
    if (dados.vazio())
        throw Erro(MensagemNaoEncontrado);

    const TPacoteDados::Linha linha = dados.linha(0);
    auto usuario = std::make_unique<TUsuario>();
    usuario->SetPerfil(std::make_unique<TUsuarioPerfil>(linha.inteiro(u"cdPerfil"), linha.texto(u"nmPerfil")));
    usuario->FCodigo = linha.inteiro(u"cdUsuario");
    usuario->FNome = linha.texto(u"nmUsuario");
    usuario->FSenha = senhaLida(linha);
    // Whether the default is in use is decided now, while the plain password is still held.
    usuario->FUsaSenhaPadrao = senhasIguais(*usuario->FSenha, SenhaPadrao());
    usuario->SetStatus(
        std::make_unique<TUsuarioStatus>(linha.inteiro(u"cdUsuarioStatus"), linha.texto(u"nmUsuarioStatus")));
    // Rights are read once here; later database changes count only after ListarFuncoesUsuario runs
    // again.
    usuario->ListarFuncoesUsuario();
    return usuario;
}

void TUsuario::ListarFuncoesUsuario()
{
    TdmUsuario &modulo = dm<TdmUsuario>();
    FFuncoes = modulo.conexao().consultar(modulo.qryListarFuncoes().definir(u"pCdUsuario", FCodigo));
}

void TUsuario::ValidarAcesso(int pCodigoModulo, const QString &pSenha)
{
    // The result is kept so the password can be dropped before any throw; once the held password
    // is gone, this check always fails.
    const bool senhaConfere = FSenha && senhasIguais(pSenha, *FSenha);
    esquecerSenha();
    if (!senhaConfere)
        throw Erro(MensagemSenhaInvalida);
    // State and module are checked only after the password matched, so a wrong password never
    // reveals whether the user is inactive or lacks the module.
    if (FStatus->Codigo() == TUsuarioStatus::Inativo)
        throw Erro(MensagemInativo);
    if (!PossuiModulo(pCodigoModulo))
        throw Erro(MensagemModuloNaoPermitido);
}

void TUsuario::ValidarAutorizacao(const QString &pSenha)
{
    // Same order as ValidarAcesso, without the module check and with the authoriser's own inactive
    // message.
    const bool senhaConfere = FSenha && senhasIguais(pSenha, *FSenha);
    esquecerSenha();
    if (!senhaConfere)
        throw Erro(MensagemSenhaInvalida);
    if (FStatus->Codigo() == TUsuarioStatus::Inativo)
        throw Erro(MensagemAutorizadorInativo);
}

bool TUsuario::PossuiFuncao(int pCodigoFuncao) const
{
    for (int i = 0; i < FFuncoes.quantidadeLinhas(); ++i) {
        if (FFuncoes.linha(i).inteiro(u"cdFuncao") == pCodigoFuncao)
            return true;
    }
    return false;
}

bool TUsuario::PossuiModulo(int pCodigoModulo) const
{
    TdmUsuario &modulo = dm<TdmUsuario>();
    return !modulo.conexao()
                .consultar(
                    modulo.qryValidarModulo().definir(u"pCdUsuario", FCodigo).definir(u"pCdModulo", pCodigoModulo))
                .vazio();
}

bool TUsuario::AutorizarFuncao(int pCodigoFuncao, int pCodigoSolicitante, int pCodigoModulo) const
{
    // Rights to a program the authorising user may not enter are no rights
    // in it: an inactive or foreign supervisor cannot lend them.
    if (FStatus->Codigo() == TUsuarioStatus::Inativo || !PossuiFuncao(pCodigoFuncao) || !PossuiModulo(pCodigoModulo))
        return false;
    // Logged only on success; a refusal just returns false for the caller to report.
    RegistrarInfoFmt(QStringLiteral("Função %d autorizada pelo usuário %d para o usuário %d."), pCodigoFuncao, FCodigo,
                     pCodigoSolicitante);
    return true;
}

int TUsuario::AutorizarSupervisor(int pCodigo, const QString &pSenha, int pCodigoFuncao, int pCodigoSolicitante)
{
    // Throws "Usuário não encontrado!" for an unknown code, then the password and state messages
    // of ValidarAutorizacao, then the permission message; the module checked is AutorizarFuncao's
    // default argument.
    const std::unique_ptr<TUsuario> supervisor = PegarUsuario(pCodigo);
    supervisor->ValidarAutorizacao(pSenha);
    if (!supervisor->AutorizarFuncao(pCodigoFuncao, pCodigoSolicitante))
        throw Erro(MensagemSemPermissao);
    return supervisor->Codigo();
}

// ---------------------------------------------------------------------------
// Password

QString TUsuario::SenhaPadrao()
{
    // The configuration file is opened on every call, so a changed default is seen at once.
    return Configuracao::LerSenhaPadrao(TIniFile(Configuracao::CaminhoArquivo()));
}

bool TUsuario::ConfereSenha(const QString &pSenha) const
{
    // The held password is preferred; once dropped, the stored one is read, and a user who no
    // longer exists never matches.
    const std::optional<QString> atual = FSenha ? FSenha : senhaGravada(FCodigo);
    return atual && senhasIguais(pSenha, *atual);
}

QString TUsuario::MensagemSenhaLonga()
{
    return QStringLiteral("A Nova Senha pode ter no máximo %1 caracteres!").arg(TamanhoMaximoSenha);
}

QString TUsuario::ConferirNovaSenha(const QString &pSenhaAtual, const QString &pNovaSenha,
                                    const QString &pConfirmacaoSenha) const
{
    const std::optional<QString> atual = FSenha ? FSenha : senhaGravada(FCodigo);
    const QString padrao = SenhaPadrao();
    QString mensagem;
    // Every check runs and each failing one overwrites the message, so the last failure wins.
    // Example: a wrong current password plus a differing confirmation returns only the
    // confirmation message.
    if (!atual || !senhasIguais(pSenhaAtual, *atual))
        mensagem = QStringLiteral("Senha atual inválida!");
    if (atual && senhasIguais(pNovaSenha, *atual))
        mensagem = QStringLiteral("A Nova Senha não pode ser igual a Senha Atual!");
    if (pNovaSenha.trimmed().isEmpty())
        mensagem = QStringLiteral("Preencha o campo Nova Senha!");
    if (pNovaSenha.size() > TamanhoMaximoSenha)
        mensagem = MensagemSenhaLonga();
    if (const QString motivo = MotivoSenhaRecusada(pNovaSenha); !motivo.isEmpty())
        mensagem = MensagemSenhaInvalida + u'\r' + motivo;
    if (pNovaSenha == padrao)
        mensagem = QStringLiteral("A Nova Senha não pode ser igual a senha padrão '%1'").arg(padrao);
    if (!senhasIguais(pConfirmacaoSenha, pNovaSenha))
        mensagem = QStringLiteral("Confirmação da nova senha não confere!");
    return mensagem;
}

void TUsuario::AlterarSenha(int pCodigo, const QString &pNovaSenha)
{
    // Other modules read at most this many characters: a longer password
    // would lock its user out of them.
    if (pNovaSenha.size() > TamanhoMaximoSenha)
        throw Erro(MensagemSenhaLonga());
    recusarSenhaNaoGravavel(pNovaSenha, MensagemSenhaInvalida);
    TdmUsuario &modulo = dm<TdmUsuario>();
    // executar returns the number of rows changed; zero means no user has that code.
    const int alterados = modulo.conexao().executar(
        modulo.qryAlterarSenha().definir(u"pNovaSenha", senhaParaGravar(pNovaSenha)).definir(u"pCdUsuario", pCodigo));
    if (alterados == 0)
        throw Erro(MensagemNaoEncontrado);
}

void TUsuario::AlterarSenha(const QString &pNovaSenha)
{
    AlterarSenha(FCodigo, pNovaSenha);
    // The default flag is recomputed from the new text. The held password is then dropped and any
    // pending SetSenha write is cancelled, so a later Salvar does not overwrite the new password.
    FUsaSenhaPadrao = senhasIguais(pNovaSenha, SenhaPadrao());
    esquecerSenha();
    FGravarSenha = false;
}

QString TUsuario::ServerBD()
{
    TdmUsuario &modulo = dm<TdmUsuario>();
    const TPacoteDados dados = modulo.conexao().consultar(modulo.qryVersaoBD());
    QString texto = QStringLiteral("Servidor: ") + modulo.ServerBD();
    if (!dados.vazio()) {
        const TPacoteDados::Linha linha = dados.linha(0);
        texto += QStringLiteral("\r\n") + linha.texto(u"Versao") + QStringLiteral("\r\n") + linha.texto(u"Nivel")
                 + QStringLiteral("  ") + linha.texto(u"Edicao");
    }
    return texto;
}

// ---------------------------------------------------------------------------
// Maintenance

void TUsuario::Salvar(const TPacoteDados &pModulosExtras, const TPacoteDados &pFuncoesExtras, THistorico &pHistorico)
{
    TdmUsuario &modulo = dm<TdmUsuario>();
    TConexao &conexao = modulo.conexao();
    const int codigoAnterior = FCodigo;
    const bool novo = FCodigo == 0;
    const QString texto =
        (novo ? QStringLiteral("Cadastro de Novo Usuário: ") : QStringLiteral("Alteração do Cadastro do Usuário: "))
        + FNome;
    const int codigoPerfil = FPerfil ? FPerfil->Codigo() : 0;
    // Validation runs before the transaction. A new user gets the default password, so that one is
    // checked; an existing user's is checked only when SetSenha armed a write.
    if (novo)
        recusarSenhaNaoGravavel(SenhaPadrao(), MensagemSenhaPadraoInvalida);
    else if (FGravarSenha && FSenha)
        recusarSenhaNaoGravavel(*FSenha, MensagemSenhaInvalida);
    try {
        Persistencia::SalvarComHistorico(conexao, pHistorico, texto, [&]() -> qint64 {
            if (novo) {
                // The insert returns the new code in the first column of its first row; FCodigo
                // takes it at once so the link tables below use it.
                FCodigo = conexao
                              .consultar(modulo.qrySalvarNovo()
                                             .definir(u"pCdPerfil", codigoPerfil)
                                             .definir(u"pNmUsuario", FNome)
                                             .definir(u"pSenha", senhaParaGravar(SenhaPadrao()))
                                             .definir(u"pCdUsuarioStatus", FStatus->Codigo()))
                              .valor(0, 0)
                              .toInt();
            } else {
                // Without an armed write a null string is bound instead of the loaded password,
                // which is never written back.
                const QVariant senha =
                    FGravarSenha && FSenha ? senhaParaGravar(*FSenha) : QVariant(QMetaType::fromType<QString>());
                const int alterados = conexao.executar(modulo.qrySalvarAlteracao()
                                                           .definir(u"pCdPerfil", codigoPerfil)
                                                           .definir(u"pNmUsuario", FNome)
                                                           .definir(u"pSenha", senha)
                                                           .definir(u"pCdUsuarioStatus", FStatus->Codigo())
                                                           .definir(u"pCdUsuario", FCodigo));
                // Deleted at another workstation meanwhile: nothing would be stored.
                if (alterados == 0)
                    throw Erro(MensagemNaoEncontrado);
            }
            // The extras run after the user row, so a new user's code already exists.
            substituirMarcados(conexao, modulo.qryLimparModulosExtras(), modulo.qryInserirModuloExtra(), FCodigo,
                               pModulosExtras, u"cdModulo", u"pCdModulo");
            substituirMarcados(conexao, modulo.qryLimparFuncoesExtras(), modulo.qryInserirFuncaoExtra(), FCodigo,
                               pFuncoesExtras, u"cdFuncao", u"pCdFuncao");
            // The code returned is what the history helper receives for this change.
            return FCodigo;
        });
    } catch (...) {
        // On any failure the code returns to its value before the call, so a failed new user still
        // reads as new and a retry inserts again.
        FCodigo = codigoAnterior;
        throw;
    }
    // The default flag changes only after a successful store: true for a new user, recomputed when
    // a set password was written.
    if (novo)
        FUsaSenhaPadrao = true;
    else if (FGravarSenha && FSenha)
        FUsaSenhaPadrao = senhasIguais(*FSenha, SenhaPadrao());
    // Cleared after every successful store so the same password is not written twice.
    FGravarSenha = false;
}

void TUsuario::Excluir(int pCodigo, THistorico &pHistorico)
{
    TdmUsuario &modulo = dm<TdmUsuario>();
    TConexao &conexao = modulo.conexao();
    // The delete and its history go through the persistence helper, which also receives the
    // refusal text about links blocking the deletion.
    Persistencia::ExcluirComHistorico(conexao, pHistorico, pCodigo, QStringLiteral("Exclusão do Cadastro do Usuário"),
                                      MensagemExclusao,
                                      [&] { conexao.executar(modulo.qryExcluir().definir(u"pCdUsuario", pCodigo)); });
}

TPacoteDados TUsuario::ListarModulosExtras(int pCodigoPerfil) const
{
    TdmUsuario &modulo = dm<TdmUsuario>();
    // Bound with this object's current code together with the chosen profile.
    return modulo.conexao().consultar(
        modulo.qryListarModulosExtras().definir(u"pCdUsuario", FCodigo).definir(u"pCdPerfil", pCodigoPerfil));
}

TPacoteDados TUsuario::ListarFuncoesExtras(int pCodigoPerfil) const
{
    TdmUsuario &modulo = dm<TdmUsuario>();
    return modulo.conexao().consultar(
        modulo.qryListarFuncoesExtras().definir(u"pCdUsuario", FCodigo).definir(u"pCdPerfil", pCodigoPerfil));
}

bool TUsuario::ValidarFuncao(int pCdUsuarioPerfil, int pCdFuncao)
{
    TdmUsuario &modulo = dm<TdmUsuario>();
    return !modulo.conexao()
                .consultar(modulo.qryValidarFuncao()
                               .definir(u"pCdUsuarioPerfil", pCdUsuarioPerfil)
                               .definir(u"pCdFuncao", pCdFuncao))
                .vazio();
}

bool TUsuario::ValidarAcessoUserFunction(const TUsuario &ObjUsuario, int pCdFuncao)
{
    // Checks only the rights loaded with that user; no database read.
    return ObjUsuario.PossuiFuncao(pCdFuncao);
}

TPacoteDados TUsuario::RelUSuarioFuncao(int vUsuario, int vPerfil, int vModulo, int vFuncao)
{
    TdmUsuario &modulo = dm<TdmUsuario>();
    return modulo.conexao().consultar(modulo.qryRelUsuarioFuncao()
                                          .definir(u"pCdUsuario", vUsuario)
                                          .definir(u"pCdPerfil", vPerfil)
                                          .definir(u"pCdModulo", vModulo)
                                          .definir(u"pCdFuncao", vFuncao));
}

TPacoteDados TUsuario::relatorioCaixas(const TComando &comando, const QDateTime &pDataHora) const
{
    TdmUsuario &modulo = dm<TdmUsuario>();
    TComando consulta = comando;
    // Binds a copy so the module's shared statement keeps no parameters; the moment must match
    // exactly.
    consulta.definir(u"pDataHora", pDataHora).definir(u"pCdUsuario", FCodigo);
    return modulo.conexao().consultar(consulta);
}

TPacoteDados TUsuario::RelatorioCaixasFechadas(const QDateTime &pDataHora) const
{
    return relatorioCaixas(dm<TdmUsuario>().qryRelatorioCaixasFechadas(), pDataHora);
}

TPacoteDados TUsuario::RelatorioCaixasFracionadas(const QDateTime &pDataHora) const
{
    return relatorioCaixas(dm<TdmUsuario>().qryRelatorioCaixasFracionadas(), pDataHora);
}
