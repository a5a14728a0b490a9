#include "uTUsuarioPerfil.h"

#include "uDmUsuarioPerfil.h"
#include "uErro.h"
#include "uFuncoes.h"
#include "uModulosDados.h"
#include "uPersistencia.h"
#include "uTHistorico.h"

namespace {

// The one text column of the first row; empty when there is no row.
QString nomeDoCodigo(const TComando &comando)
{
    const TPacoteDados dados = dm<TdmUsuarioPerfil>().conexao().consultar(comando);
    return dados.vazio() ? QString() : dados.valor(0, 0).toString();
}

// Replaces a profile's rows of one link table by the marked rows of a list.
void substituirMarcados(TConexao &conexao, TComando limpar, const TComando &inserir, int codigoPerfil,
                        const TPacoteDados &lista, QStringView campoCodigo, QStringView parametro)
{
    conexao.executar(limpar.definir(u"pCdPerfil", codigoPerfil));
    for (int i = 0; i < lista.quantidadeLinhas(); ++i) {
        if (lista.linha(i).inteiro(u"Ativo") != 1)
            continue;
        TComando comando = inserir;
        conexao.executar(
            comando.definir(u"pCdPerfil", codigoPerfil).definir(parametro, lista.linha(i).inteiro(campoCodigo)));
    }
}

} // namespace

TPacoteDados TUsuarioPerfil::Pesquisar(const QString &pCodigo, const QString &pNome)
{
    QString codigo = pCodigo;
    QString nome = pNome;
    CuringaSeVazio(codigo);
    CuringaSeVazio(nome);
    TdmUsuarioPerfil &modulo = dm<TdmUsuarioPerfil>();
    return modulo.conexao().consultar(
        modulo.qryPesquisar().definir(u"pCdPerfil", codigo).definir(u"pNmPerfil", u'%' + nome + u'%'));
}

std::unique_ptr<TUsuarioPerfil> TUsuarioPerfil::PegarPerfil(int pCodigo)
{
    TdmUsuarioPerfil &modulo = dm<TdmUsuarioPerfil>();
    const TPacoteDados dados = modulo.conexao().consultar(modulo.qryPegarPerfil().definir(u"pCdPerfil", pCodigo));
    if (dados.vazio())
        throw Erro(MensagemNaoEncontrado);
    auto perfil =
        std::make_unique<TUsuarioPerfil>(dados.linha(0).inteiro(u"cdPerfil"), dados.linha(0).texto(u"nmPerfil"));
    perfil->FModulos = ListarModulos(pCodigo);
    perfil->FFuncoes = ListarFuncoes(pCodigo);
    return perfil;
}

TPacoteDados TUsuarioPerfil::ListarModulos(int pCodigo)
{
    TdmUsuarioPerfil &modulo = dm<TdmUsuarioPerfil>();
    return modulo.conexao().consultar(modulo.qryListarModulos().definir(u"pCdPerfil", pCodigo));
}

TPacoteDados TUsuarioPerfil::ListarFuncoes(int pCodigo)
{
    TdmUsuarioPerfil &modulo = dm<TdmUsuarioPerfil>();
    return modulo.conexao().consultar(modulo.qryListarFuncoes().definir(u"pCdPerfil", pCodigo));
}

QString TUsuarioPerfil::PegarModulo(int pCodigo)
{
    return nomeDoCodigo(dm<TdmUsuarioPerfil>().qryPegarModulo().definir(u"pCdModulo", pCodigo));
}

QString TUsuarioPerfil::PegarFuncao(int pCodigo)
{
    return nomeDoCodigo(dm<TdmUsuarioPerfil>().qryPegarFuncao().definir(u"pCdFuncao", pCodigo));
}

void TUsuarioPerfil::Salvar(THistorico &pHistorico)
{
    TdmUsuarioPerfil &modulo = dm<TdmUsuarioPerfil>();
    TConexao &conexao = modulo.conexao();

    // Only a profile of exactly this name is another one: a name that merely
    // contains this one (or a "%" or "_" in it) is not.
    const TPacoteDados mesmoNome =
        conexao.consultar(modulo.qryOutroComMesmoNome().definir(u"pNmPerfil", FNome).definir(u"pCdPerfil", FCodigo));
    if (!mesmoNome.vazio())
        throw Erro(MensagemNomeRepetido);

    const int codigoAnterior = FCodigo;
    const bool novo = FCodigo == 0;
    const QString texto = (novo ? QStringLiteral("Cadastro de Novo Perfil de Usuário: ")
                                : QStringLiteral("Alteração do Perfil de Usuário: "))
                          + FNome;
    try {
        Persistencia::SalvarComHistorico(conexao, pHistorico, texto, [&]() -> qint64 {
            if (novo) {
                FCodigo = conexao.consultar(modulo.qrySalvarNovo().definir(u"pNmPerfil", FNome)).valor(0, 0).toInt();
            } else if (conexao.executar(
                           modulo.qrySalvarAlteracao().definir(u"pNmPerfil", FNome).definir(u"pCdPerfil", FCodigo))
                       == 0) {
                // Deleted at another workstation meanwhile: nothing would be stored.
                throw Erro(MensagemNaoEncontrado);
            }
            substituirMarcados(conexao, modulo.qryLimparModulos(), modulo.qryInserirModulo(), FCodigo, FModulos,
                               u"cdModulo", u"pCdModulo");
            substituirMarcados(conexao, modulo.qryLimparFuncoes(), modulo.qryInserirFuncao(), FCodigo, FFuncoes,
                               u"cdFuncao", u"pCdFuncao");
            return FCodigo;
        });
    } catch (...) {
        // The rolled-back code must not stay: the next save would update a
        // row that does not exist.
        FCodigo = codigoAnterior;
        throw;
    }
}

void TUsuarioPerfil::Excluir(int pCodigo, THistorico &pHistorico)
{
    TdmUsuarioPerfil &modulo = dm<TdmUsuarioPerfil>();
    TConexao &conexao = modulo.conexao();
    Persistencia::ExcluirComHistorico(
        conexao, pHistorico, pCodigo, QStringLiteral("Exclusão do Perfil de Usuário"), MensagemExclusao, [&] {
            // The shared database refuses a profile still in use by its keys;
            // databases without them must not leave users without a profile.
            const TPacoteDados usuarios =
                conexao.consultar(modulo.qryUsuariosDoPerfil().definir(u"pCdPerfil", pCodigo));
            if (usuarios.linha(0).inteiro(u"Quantidade") > 0)
                throw Erro(MensagemExclusao);
            conexao.executar(modulo.qryExcluir().definir(u"pCdPerfil", pCodigo));
        });
}
