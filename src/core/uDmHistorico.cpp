/*
 * Declares the history module's statements: one insert in two forms, the history of one record
 * under one function (newest first), and the functions that keep history.
 */
#include "uDmHistorico.h"

#include "uColunas.h"

TdmHistorico::TdmHistorico(TdmPrincipal &principal) : TDataModule(principal)
{
    const QString insercao = QStringLiteral(
        "insert into tbHistorico (cdUsuario, cdFuncao, cdRegistro, DataHora, Observacao, Estacao, Modulo, Versao) "
        "values (:pCdUsuario, :pCdFuncao, :pCdRegistro, %1, :pObservacao, :pEstacao, :pModulo, :pVersao)");
    // qrySalvar takes the date-time as a bound parameter. qrySalvarAgora puts the server's own
    // current date-time expression in that same slot, so the stamp comes from the server clock.
    qrySalvar = insercao.arg(QStringLiteral(":pDataHora"));
    qrySalvarAgora = insercao.arg(dialeto().agora());
    qryPesquisar = {
        QStringLiteral("select H.DataHora, U.nmUsuario, H.Observacao, H.Estacao, H.Modulo, H.Versao "
                       "from tbHistorico H inner join tbUsuario U on U.cdUsuario = H.cdUsuario "
                       "where H.cdFuncao = :pCdFuncao and H.cdRegistro = :pCdRegistro "
                       "order by H.DataHora desc, H.cdHistorico desc"),
        {Coluna::DataHora, Coluna::nmUsuario, Coluna::Observacao, Coluna::Estacao, Coluna::Modulo, Coluna::Versao}};
    qryListarFuncoes = {QStringLiteral("select cdFuncao, nmFuncao from tbFuncao where Historico = 1 order by nmFuncao"),
                        {Coluna::cdFuncao, Coluna::nmFuncao}};
}
