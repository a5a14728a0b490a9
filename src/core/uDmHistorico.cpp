#include "uDmHistorico.h"

TdmHistorico::TdmHistorico(TdmPrincipal &principal) : TDataModule(principal)
{
    const QString insercao = QStringLiteral(
        "insert into tbHistorico (cdUsuario, cdFuncao, cdRegistro, DataHora, Observacao, Estacao, Modulo, Versao) "
        "values (:pCdUsuario, :pCdFuncao, :pCdRegistro, %1, :pObservacao, :pEstacao, :pModulo, :pVersao)");
    qrySalvar = insercao.arg(QStringLiteral(":pDataHora"));
    qrySalvarAgora = insercao.arg(dialeto().agora());
    qryPesquisar = {QStringLiteral(
        "select H.DataHora, U.nmUsuario, H.Observacao, H.Estacao, H.Modulo, H.Versao "
        "from tbHistorico H inner join tbUsuario U on U.cdUsuario = H.cdUsuario "
        "where H.cdFuncao = :pCdFuncao and H.cdRegistro = :pCdRegistro "
        "order by H.DataHora desc, H.cdHistorico desc"), {{QStringLiteral("DataHora"), TipoCampo::DataHora},
         {QStringLiteral("nmUsuario"), TipoCampo::Texto},
         {QStringLiteral("Observacao"), TipoCampo::Texto},
         {QStringLiteral("Estacao"), TipoCampo::Texto},
         {QStringLiteral("Modulo"), TipoCampo::Texto},
         {QStringLiteral("Versao"), TipoCampo::Texto}}};
    qryListarFuncoes = {QStringLiteral(
        "select cdFuncao, nmFuncao from tbFuncao where Historico = 1 order by nmFuncao"), {{QStringLiteral("cdFuncao"), TipoCampo::Inteiro},
                                                                 {QStringLiteral("nmFuncao"), TipoCampo::Texto}}};
}
