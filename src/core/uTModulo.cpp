/*
 * Records the version a module runs with and reads back what was stored, using two statements of
 * TdmUsuario on its connection.
 */
#include "uTModulo.h"

#include "uDmUsuario.h"
#include "uErro.h"
#include "uModulosDados.h"

QString TModulo::RegistrarVersaoModulo(int pCdModulo, const QString &pVersao)
{
    try {
        TdmUsuario &modulo = dm<TdmUsuario>();
        modulo.conexao().executar(
            modulo.qryRegistrarVersaoModulo().definir(u"pCdModulo", pCdModulo).definir(u"pVersao", pVersao));
        const TPacoteDados dados =
            modulo.conexao().consultar(modulo.qryVersaoModulo().definir(u"pCdModulo", pCdModulo));
        // A module without a row gives empty text, not an error.
        return dados.vazio() ? QString() : dados.linha(0).texto(u"Versao");
    } catch (const Erro &erro) {
        // Only failures of type Erro are caught here; anything else propagates unchanged. The
        // function has no return after the catch, which relies on LogErrorRaise raising.
        LogErrorRaise(QStringLiteral("Ocorreu um erro ao atualizar o controle de Versão(") + erro.mensagem()
                      + QStringLiteral(")"));
    }
}
