/*
 * Reads and stores parameter-table rows and the mail recipient list through the TdmParametro
 * module's statements and connection. The mail-server password row is the only special case.
 * salvarValor scrambles it into bytes on the way in, and AtualizarParametros reads it back as
 * bytes and unscrambles it, so the maintenance window only sees plain text. Each save runs all of
 * its statements in one transaction, confirmed after the last row.
 */
#include "uTParametro.h"

#include "uDmParametro.h"
#include "uErro.h"
#include "uFuncoes.h"
#include "uModulosDados.h"
#include "uTHistorico.h"

namespace {
const QString SenhaSmtp = QStringLiteral("intSMTPSenha");

// The statement that stores a parameter's new value; the mail-server password
// goes scrambled, as bytes, and is refused when it cannot be stored.
TComando salvarValor(const TdmParametro &modulo, const QString &nome, const QString &valor)
{
    // Every other parameter binds its text as it came; the byte statement is used for the password
    // alone.
    if (nome != SenhaSmtp)
        return modulo.qrySalvarValor().definir(u"pVlParametro", valor);
    // The check runs before any statement is built, so a password MotivoSenhaRecusada objects to
    // throws with its reason after a carriage return.
    if (const QString motivo = MotivoSenhaRecusada(valor); !motivo.isEmpty())
        throw Erro(QStringLiteral("Senha inválida!\r") + motivo);
    return modulo.qrySalvarSenhaGuardada().definir(u"pVlParametro",
                                                   modulo.dialeto().valorBytes(SenhaEmbaralhada(valor)));
}
} // namespace

QString TParametro::PegarParametro(const QString &pNome)
{
    TdmParametro &modulo = dm<TdmParametro>();
    // The name is matched exactly; the value is taken from vlParametro of the first row returned.
    const TPacoteDados dados = modulo.conexao().consultar(modulo.qryPegarParametro().definir(u"pNmParametro", pNome));
    if (dados.vazio())
        RegistrarErroSimples(QStringLiteral("TParametro"),
                             QStringLiteral("Parâmetro \"%1\" não encontrado!").arg(pNome));
    return dados.linha(0).texto(u"vlParametro");
}

TPacoteDados TParametro::AtualizarParametros()
{
    TdmParametro &modulo = dm<TdmParametro>();
    TPacoteDados dados = modulo.conexao().consultar(modulo.qryAtualizarParametros());
    for (int i = 0; i < dados.quantidadeLinhas(); ++i) {
        // Only the password row needs a second read; all others keep the text the listing
        // returned.
        if (dados.linha(i).texto(u"nmParametro") != SenhaSmtp)
            continue;
        // The listing read the scrambled bytes as text; they are read again
        // as bytes.
        const TPacoteDados guardada = modulo.conexao().consultar(
            modulo.qrySenhaGuardada().definir(u"pCdParametro", dados.linha(i).inteiro(u"cdParametro")));
        // A password row whose stored value is not found becomes an empty string instead of
        // failing.
        const QString senha =
            guardada.vazio()
                ? QString()
                : SenhaDesembaralhada(modulo.dialeto().bytesLidos(guardada.linha(0).valor(u"vlParametro")));
        // Both the value column and its copy (indices 2 and 3) get the same plain text, so an
        // untouched password compares equal in SalvarParametros and is not rewritten.
        dados.definirValor(i, 2, senha);
        dados.definirValor(i, 3, senha);
    }
    return dados;
}

void TParametro::SalvarParametros(const TPacoteDados &pParametros, THistorico &pHistorico)
{
    TdmParametro &modulo = dm<TdmParametro>();
    TConexao &conexao = modulo.conexao();
    try {
        TTransacao transacao(conexao);
        for (int i = 0; i < pParametros.quantidadeLinhas(); ++i) {
            const TPacoteDados::Linha linha = pParametros.linha(i);
            const QString nome = linha.texto(u"nmParametro");
            const QString valor = linha.texto(u"vlParametro");
            const QString antigo = linha.texto(u"vlAntigo");
            // Rows left as loaded are skipped entirely: no statement and no history entry.
            if (valor == antigo)
                continue;
            // A changed default validity first runs statements bound with the new and old values
            // as integers (toInt gives 0 for non-numeric text). The entry default touches supplier
            // and entry-product rows, the exit default only exit-product rows.
            if (nome == u"entValidadeMinimaPadrao") {
                conexao.executar(modulo.qryValidadeFornecedor()
                                     .definir(u"pNovo", valor.toInt())
                                     .definir(u"pAntigo", antigo.toInt()));
                conexao.executar(modulo.qryValidadeEntradaProduto()
                                     .definir(u"pNovo", valor.toInt())
                                     .definir(u"pAntigo", antigo.toInt()));
            } else if (nome == u"saiValidadeMinimaPadrao") {
                conexao.executar(modulo.qryValidadeSaidaProduto()
                                     .definir(u"pNovo", valor.toInt())
                                     .definir(u"pAntigo", antigo.toInt()));
            }
            conexao.executar(salvarValor(modulo, nome, valor).definir(u"pCdParametro", linha.inteiro(u"cdParametro")));
            pHistorico.RegistrarEm(0, QStringLiteral("Alterado o valor do parâmetro \"%1\"").arg(nome));
        }
        // Reached only when every row went through; an Erro from any row skips it and its message
        // goes to LogErrorRaise.
        transacao.confirmar();
    } catch (const Erro &erro) {
        LogErrorRaise(erro.mensagem());
    }
}

TPacoteDados TParametro::ListarDestinatarios()
{
    TdmParametro &modulo = dm<TdmParametro>();
    return modulo.conexao().consultar(modulo.qryListarDestinatarios());
}

void TParametro::SalvarDestinatarios(const TPacoteDados &pDestinatarios)
{
    TdmParametro &modulo = dm<TdmParametro>();
    TConexao &conexao = modulo.conexao();
    TTransacao transacao(conexao);
    // The whole list is replaced: existing recipients are removed first, so an empty list leaves
    // none.
    conexao.executar(modulo.qryLimparDestinatarios());
    for (int i = 0; i < pDestinatarios.quantidadeLinhas(); ++i)
        conexao.executar(
            modulo.qryInserirDestinatario().definir(u"pNmEmail", pDestinatarios.linha(i).texto(u"nmEmail")));
    transacao.confirmar();
}
