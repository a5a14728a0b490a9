#include "uTPadrao.h"

#include "uErro.h"

void TPadrao::registrar(const QString &texto, TLogLevel nivel) const
{
    TLoggerSingleton::ObterInstancia().RegistrarLog(Prefixo() + texto, nivel);
}

void TPadrao::RegistrarErro(const QString &texto) const
{
    const QString mensagem = Prefixo() + texto;
    TLoggerSingleton::ObterInstancia().RegistrarLog(mensagem, llError);
    throw Erro(mensagem);
}
