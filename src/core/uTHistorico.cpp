/*
 * Stores and reads audit history rows through the TdmHistorico data module. Salvar binds the
 * object's fields to one of two insert statements, and RegistrarEm sets the record and text first.
 * The two static queries read history back.
 */
#include "uTHistorico.h"

#include "uDmHistorico.h"
#include "uModulosDados.h"

namespace {
// Text fields are cut to TamanhoTexto characters before binding, so an overlong text is shortened
// rather than passed whole to the insert.
QString cortado(const QString &texto)
{
    return texto.left(TdmHistorico::TamanhoTexto);
}
} // namespace

void THistorico::Salvar()
{
    TdmHistorico &modulo = dm<TdmHistorico>();
    // A set moment is stored at the start of its minute; none means the
    // server's own time, to the millisecond.
    TComando comando = FDataHora.isValid() ? modulo.qrySalvar() : modulo.qrySalvarAgora();
    if (FDataHora.isValid()) {
        QDateTime minuto = FDataHora;
        // Rebuilding the time from hour and minute zeroes the seconds and milliseconds:
        // 13:45:10.250 becomes 13:45:00.000.
        minuto.setTime(QTime(FDataHora.time().hour(), FDataHora.time().minute()));
        comando.definir(u"pDataHora", minuto);
    }
    comando.definir(u"pCdUsuario", FCodigoUsuario)
        .definir(u"pCdFuncao", FCodigoFuncao)
        .definir(u"pCdRegistro", FCodigoRegistro)
        .definir(u"pObservacao", cortado(FObservacao))
        .definir(u"pEstacao", cortado(FEstacao))
        .definir(u"pModulo", cortado(FModulo))
        .definir(u"pVersao", cortado(FVersao));
    // Runs on the data module's connection, so it joins whatever transaction that connection has
    // open.
    modulo.conexao().executar(comando);
}

void THistorico::RegistrarEm(qint64 codigoRegistro, const QString &observacao)
{
    FCodigoRegistro = codigoRegistro;
    FObservacao = observacao;
    Salvar();
}

TPacoteDados THistorico::Pesquisar(int pCodigoFuncao, qint64 pCodigoRegistro)
{
    TdmHistorico &modulo = dm<TdmHistorico>();
    return modulo.conexao().consultar(
        modulo.qryPesquisar().definir(u"pCdFuncao", pCodigoFuncao).definir(u"pCdRegistro", pCodigoRegistro));
}

TPacoteDados THistorico::ListarFuncoes()
{
    TdmHistorico &modulo = dm<TdmHistorico>();
    return modulo.conexao().consultar(modulo.qryListarFuncoes());
}
