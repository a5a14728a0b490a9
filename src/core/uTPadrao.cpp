/*
 * Implements TPadrao's logging through the logger singleton. Member forms put "[NomeClasse()] " in
 * front of the text, and static forms use the class name they are given. The error forms then
 * raise.
 */
#include "uTPadrao.h"

#include "uErro.h"

void TPadrao::registrar(const QString &texto, TLogLevel nivel) const
{
    TLoggerSingleton::ObterInstancia().RegistrarLog(Prefixo() + texto, nivel);
}

void TPadrao::RegistrarErro(const QString &texto) const
{
    RegistrarErro(Erro(texto));
}

void TPadrao::RegistrarErro(const Erro &causa) const
{
    const QString mensagem = Prefixo() + causa.mensagem();
    TLoggerSingleton::ObterInstancia().RegistrarLog(mensagem, llError);
    // relancarComo raises the prefixed text as a failure of the cause's own kind; Q_UNREACHABLE
    // marks that control never returns here.
    causa.relancarComo(mensagem);
    Q_UNREACHABLE();
}

void TPadrao::RegistrarErroLog(const QString &classe, const QString &texto, LinhaDoLog linha)
{
    QString registro = u'[' + classe + QStringLiteral("] ") + texto;
    // Only carriage returns become blanks; a bare '\n' stays, so text with Unix line breaks still
    // spans several log lines.
    if (linha == LinhaDoLog::EmUmaLinha)
        registro.replace(u'\r', u' ');
    TLoggerSingleton::ObterInstancia().RegistrarLog(registro, llError);
}

void TPadrao::RegistrarErroSimples(const QString &classe, const QString &texto, LinhaDoLog linha)
{
    RegistrarErroLog(classe, texto, linha);
    throw Erro(texto);
}
