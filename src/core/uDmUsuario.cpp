#include "uDmUsuario.h"

#include "uDialeto.h"
#include "uPacoteDados.h"
#include "uPersistencia.h"

namespace {

const QString SelecaoUsuario = QStringLiteral(
    "from tbUsuario usu "
    "inner join tbUsuarioPerfil per on per.cdPerfil = usu.cdPerfil "
    "inner join tbUsuarioStatus sta on sta.cdUsuarioStatus = usu.cdUsuarioStatus ");

// Volumes still processed (status 1) that the user's round produced at that
// moment, with what the separation needs to find them.
QString relatorioCaixas(const QString &colunasCliente, const QString &juncaoParametro, const QString &tipoCaixa)
{
    return QStringLiteral(
               "select sai.cdSaida, sai.dtSaida, %1, rot.cdRota, rot.nmRota, vol.cdVolume, vol.nrVolume, "
               "prd.cdProduto, prd.nmProduto, svp.qtSolicitada, ende.nmEndereco "
               "from tbSaidaVolumeHistorico his "
               "inner join tbSaidaVolume vol on vol.cdVolume = his.cdVolume "
               "inner join tbSaida sai on sai.cdSaida = vol.cdSaida "
               "inner join tbCliente cli on cli.cdCliente = sai.cdCliente "
               "left join tbRota rot on rot.cdRota = cli.cdRota "
               "inner join tbSaidaVolumeProduto svp on svp.cdVolume = vol.cdVolume "
               "inner join tbProduto prd on prd.cdProduto = svp.cdProduto "
               "left join tbEndereco ende on ende.cdEndereco = prd.cdEndereco %2"
               "where his.DataHora = :pDataHora and his.cdUsuario = :pCdUsuario and his.cdVolumeStatus = 1 "
               "and vol.cdVolumeStatus = 1 and vol.cdCaixaTipo %3 "
               "order by sai.cdSaida, vol.nrVolume, prd.nmProduto")
        .arg(colunasCliente, juncaoParametro, tipoCaixa);
}

} // namespace

TdmUsuario::TdmUsuario(TdmPrincipal &principal) : TDataModule(principal)
{
    const TDialeto &d = dialeto();

    m_qryPesquisar = QStringLiteral("select usu.cdUsuario, usu.nmUsuario, usu.cdPerfil, per.nmPerfil, "
                                    "usu.cdUsuarioStatus, sta.nmUsuarioStatus ") +
                     SelecaoUsuario + QStringLiteral("where %1 and %2")
                                          .arg(d.casaPadrao(d.comoTexto(QStringLiteral("usu.cdUsuario")),
                                                            QStringLiteral(":pCdUsuario")),
                                               d.contemSemCaixa(QStringLiteral("usu.nmUsuario"),
                                                                QStringLiteral(":pNmUsuario")));
    // Senha holds the scrambled password as bytes; it travels in the
    // dialect's form for bytes, which no code-page conversion touches.
    m_qryPegarUsuario = QStringLiteral("select usu.cdUsuario, usu.nmUsuario, %1 as Senha, usu.cdPerfil, per.nmPerfil, "
                                       "usu.cdUsuarioStatus, sta.nmUsuarioStatus ")
                            .arg(d.colunaBytes(QStringLiteral("usu.Senha"))) +
                        SelecaoUsuario + QStringLiteral("where usu.cdUsuario = :pCdUsuario");
    m_qrySenha = QStringLiteral("select %1 as Senha from tbUsuario where cdUsuario = :pCdUsuario")
                     .arg(d.colunaBytes(QStringLiteral("Senha")));

    m_qryListarFuncoes = QStringLiteral(
        "select fun.cdFuncao, fun.nmFuncao from tbUsuario usu "
        "inner join tbUsuarioPerfil per on per.cdPerfil = usu.cdPerfil "
        "inner join tbUsuarioPerfilFuncao upf on upf.cdPerfil = per.cdPerfil "
        "inner join tbFuncao fun on fun.cdFuncao = upf.cdFuncao "
        "where usu.cdUsuario = :pCdUsuario "
        "union "
        "select fun.cdFuncao, fun.nmFuncao from tbUsuarioFuncao usf "
        "inner join tbFuncao fun on fun.cdFuncao = usf.cdFuncao "
        "where usf.cdUsuario = :pCdUsuario "
        "order by 1");
    m_qryValidarModulo = QStringLiteral(
        "select usm.cdModulo from tbUsuario usu "
        "inner join tbUsuarioModulo usm on usm.cdUsuario = usu.cdUsuario "
        "where usu.cdUsuario = :pCdUsuario and usm.cdModulo = :pCdModulo "
        "union "
        "select upm.cdModulo from tbUsuario usu "
        "inner join tbUsuarioPerfil per on per.cdPerfil = usu.cdPerfil "
        "inner join tbUsuarioPerfilModulo upm on upm.cdPerfil = per.cdPerfil "
        "where usu.cdUsuario = :pCdUsuario and upm.cdModulo = :pCdModulo");
    m_qryAlterarSenha = QStringLiteral("update tbUsuario set Senha = %1 where cdUsuario = :pCdUsuario")
                            .arg(d.parametroBytes(QStringLiteral(":pNovaSenha")));

    m_qrySalvarNovo = Persistencia::InserirComProximoCodigo(
        d, QStringLiteral("tbUsuario"), QStringLiteral("cdUsuario"),
        {QStringLiteral("cdPerfil"), QStringLiteral("nmUsuario"), QStringLiteral("Senha"),
         QStringLiteral("cdUsuarioStatus")},
        {QStringLiteral(":pCdPerfil"), QStringLiteral(":pNmUsuario"), d.parametroBytes(QStringLiteral(":pSenha")),
         QStringLiteral(":pCdUsuarioStatus")});
    // A NULL password leaves the stored one alone: a user object saved after
    // the login checks no longer holds it.
    m_qrySalvarAlteracao =
        QStringLiteral("update tbUsuario set cdPerfil = :pCdPerfil, nmUsuario = :pNmUsuario, Senha = coalesce(%1, Senha), "
                       "cdUsuarioStatus = :pCdUsuarioStatus where cdUsuario = :pCdUsuario")
            .arg(d.parametroBytes(QStringLiteral(":pSenha")));
    m_qryExcluir = QStringLiteral("delete from tbUsuario where cdUsuario = :pCdUsuario");
    m_qryLimparModulosExtras = QStringLiteral("delete from tbUsuarioModulo where cdUsuario = :pCdUsuario");
    m_qryInserirModuloExtra =
        QStringLiteral("insert into tbUsuarioModulo (cdUsuario, cdModulo) values (:pCdUsuario, :pCdModulo)");
    m_qryLimparFuncoesExtras = QStringLiteral("delete from tbUsuarioFuncao where cdUsuario = :pCdUsuario");
    m_qryInserirFuncaoExtra =
        QStringLiteral("insert into tbUsuarioFuncao (cdUsuario, cdFuncao) values (:pCdUsuario, :pCdFuncao)");
    m_qryListarModulosExtras = QStringLiteral(
        "select case when usm.cdModulo is null then 0 else 1 end as Ativo, mdl.cdModulo, mdl.nmModulo "
        "from tbModulo mdl "
        "left join tbUsuarioModulo usm on usm.cdModulo = mdl.cdModulo and usm.cdUsuario = :pCdUsuario "
        "where not exists (select 1 from tbUsuarioPerfilModulo upm "
        "where upm.cdPerfil = :pCdPerfil and upm.cdModulo = mdl.cdModulo) "
        "order by mdl.cdModulo");
    m_qryListarFuncoesExtras = QStringLiteral(
        "select case when usf.cdFuncao is null then 0 else 1 end as Ativo, fun.cdFuncao, fun.nmFuncao "
        "from tbFuncao fun "
        "left join tbUsuarioFuncao usf on usf.cdFuncao = fun.cdFuncao and usf.cdUsuario = :pCdUsuario "
        "where not exists (select 1 from tbUsuarioPerfilFuncao upf "
        "where upf.cdPerfil = :pCdPerfil and upf.cdFuncao = fun.cdFuncao) "
        "order by fun.cdFuncao");
    m_qryValidarFuncao = QStringLiteral(
        "select cdFuncao from tbUsuarioPerfilFuncao where cdPerfil = :pCdUsuarioPerfil and cdFuncao = :pCdFuncao");
    // Modules 4, 9, 10 and 11 are left out of the rights listing.
    m_qryRelUsuarioFuncao = QStringLiteral(
        "select usu.cdUsuario, usu.nmUsuario, per.nmPerfil, mdl.nmModulo, fun.nmFuncao "
        "from tbUsuario usu "
        "inner join tbUsuarioPerfil per on per.cdPerfil = usu.cdPerfil "
        "inner join tbUsuarioPerfilModulo upm on upm.cdPerfil = per.cdPerfil "
        "inner join tbModulo mdl on mdl.cdModulo = upm.cdModulo "
        "inner join tbUsuarioPerfilFuncao upf on upf.cdPerfil = per.cdPerfil "
        "inner join tbFuncao fun on fun.cdFuncao = upf.cdFuncao "
        "where mdl.cdModulo not in (11, 4, 9, 10) "
        "and (:pCdUsuario = 0 or usu.cdUsuario = :pCdUsuario) "
        "and (:pCdPerfil = 0 or per.cdPerfil = :pCdPerfil) "
        "and (:pCdModulo = 0 or mdl.cdModulo = :pCdModulo) "
        "and (:pCdFuncao = 0 or fun.cdFuncao = :pCdFuncao) "
        "order by usu.nmUsuario, per.nmPerfil, mdl.nmModulo, fun.nmFuncao");
    m_qryRelatorioCaixasFechadas = relatorioCaixas(QStringLiteral("cli.cdCliente, cli.nmCliente"), {},
                                                   QStringLiteral("= 0"));
    m_qryRelatorioCaixasFracionadas = relatorioCaixas(
        QStringLiteral("case when CAST(prm.vlParametro as int) = 0 then null else cli.cdCliente end as cdCliente, "
                       "case when CAST(prm.vlParametro as int) = 0 then 'DADOS DO CLIENTE OCULTOS' "
                       "else cli.nmCliente end as nmCliente"),
        QStringLiteral("left join tbParametro prm on prm.nmParametro = 'saiExibirDadosCliente' "),
        QStringLiteral("<> 0"));

    switch (d.motor()) {
    case TDataLink::Motor::PostgreSql:
        m_qryServidor = QStringLiteral(
            "select coalesce(host(inet_server_addr()) || ':' || CAST(inet_server_port() as varchar), 'localhost') "
            "as Servidor, current_database() as Banco");
        m_qryVersaoBD = QStringLiteral(
            "select current_setting('server_version') as Versao, 'PostgreSQL' as Nivel, '' as Edicao");
        break;
    case TDataLink::Motor::Sqlite:
        m_qryServidor = QStringLiteral(
            "select 'SQLite' as Servidor, file as Banco from pragma_database_list where name = 'main'");
        m_qryVersaoBD = QStringLiteral("select sqlite_version() as Versao, 'SQLite' as Nivel, '' as Edicao");
        break;
    case TDataLink::Motor::SqlServer:
    case TDataLink::Motor::Desconhecido:
        m_qryServidor = QStringLiteral(
            "select CAST(SERVERPROPERTY('ServerName') as varchar(255)) as Servidor, DB_NAME() as Banco");
        // The server properties come as sql_variant, which ODBC drivers read
        // unevenly: texts are asked for.
        m_qryVersaoBD = QStringLiteral(
            "SELECT CAST(SERVERPROPERTY('productversion') as varchar(128)) Versao, "
            "CAST(SERVERPROPERTY ('productlevel') as varchar(128)) Nivel, "
            "CAST(SERVERPROPERTY ('edition') as varchar(128)) Edicao");
        break;
    }

    m_qryRegistrarVersaoModulo = QStringLiteral("update tbModulo set Versao = :pVersao where cdModulo = :pCdModulo");
    m_qryVersaoModulo = QStringLiteral("select Versao from tbModulo where cdModulo = :pCdModulo");
}

QString TdmUsuario::ServerBD() const
{
    const TPacoteDados dados = conexao().consultar(
        TComando(m_qryServidor), {{QStringLiteral("Servidor"), TipoCampo::Texto}, {QStringLiteral("Banco"), TipoCampo::Texto}});
    if (dados.vazio())
        return QStringLiteral(" / ");
    return dados.linha(0).texto(u"Servidor") + QStringLiteral(" / ") + dados.linha(0).texto(u"Banco");
}
