/*
 * Declares every statement of the user module, taking engine-specific fragments from the dialect.
 * It covers login, user registration, rights and round reports. The server identity and version
 * queries are chosen by engine, and ServerBD is the one method here that runs a query. Passwords
 * always travel in the dialect's byte form, both read and written. A user's rights are the union
 * of what the profile grants and what was given to the user directly.
 */
#include "uDmUsuario.h"

#include "uColunas.h"
#include "uDialeto.h"
#include "uPacoteDados.h"
#include "uPersistencia.h"

namespace {

// Fields of a function list: code, then name, in the order both halves of qryListarFuncoes select
// them.
const QList<TCampo> CamposFuncoes{Coluna::cdFuncao, Coluna::nmFuncao};

// A list of codes with a mark: Ativo 1 where the user has the row.
TColunas Marcados(const QString &campoCodigo, const QString &campoNome)
{
    // The order must match the select lists of the two extra-rights listings: Ativo, then code,
    // then name.
    return {Coluna::Ativo, {campoCodigo, TipoCampo::Inteiro}, {campoNome, TipoCampo::Texto}};
}

// Shared from-clause that ends with a space so a "where" can follow directly. The select lists
// placed before it use the aliases usu, per and sta. The inner joins mean a user whose profile or
// status row is missing is not found at all.
const QString SelecaoUsuario =
    QStringLiteral("from tbUsuario usu "
                   "inner join tbUsuarioPerfil per on per.cdPerfil = usu.cdPerfil "
                   "inner join tbUsuarioStatus sta on sta.cdUsuarioStatus = usu.cdUsuarioStatus ");

// Volumes still processed (status 1) that the user's round produced at that
// moment, with what the separation needs to find them.
TDeclaracao relatorioCaixas(const QString &colunasCliente, const QString &juncaoParametro, const QString &tipoCaixa)
{
    // The volumes of one round are those whose history rows carry that user and that exact
    // DataHora with status 1. The volume itself must still be at status 1 now, so one that has
    // moved on drops out. The left joins keep clients without a route and products without an
    // address. %2, when given, brings its own trailing space before "where". %3 completes the
    // cdCaixaTipo comparison.
    return {QStringLiteral("select sai.cdSaida, sai.dtSaida, %1, rot.cdRota, rot.nmRota, vol.cdVolume, vol.nrVolume, "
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
                .arg(colunasCliente, juncaoParametro, tipoCaixa),
            {Coluna::cdSaida, Coluna::dtSaida, Coluna::cdCliente, Coluna::nmCliente, Coluna::cdRota, Coluna::nmRota,
             Coluna::cdVolume, Coluna::nrVolume, Coluna::cdProduto, Coluna::nmProduto, Coluna::qtSolicitada,
             Coluna::nmEndereco}};
}

} // namespace

// The four calls assign separate members, so their order only groups the statements.
TdmUsuario::TdmUsuario(TdmPrincipal &principal) : TDataModule(principal)
{
    declararLogin();
    declararCadastro();
    declararDireitos();
    declararRelatoriosEServidor();
}

// The login: the user, the password, the rights.
void TdmUsuario::declararLogin()
{
    const TDialeto &d = dialeto();

    // The code is compared as text through casaPadrao. For example, a :pCdUsuario of "1%" matches
    // users 1, 12 and 105. The name is a case-ignoring contains.
    qryPesquisar = {
        QStringLiteral("select usu.cdUsuario, usu.nmUsuario, usu.cdPerfil, per.nmPerfil, "
                       "usu.cdUsuarioStatus, sta.nmUsuarioStatus ")
            + SelecaoUsuario
            + QStringLiteral("where %1 and %2")
                  .arg(d.casaPadrao(d.comoTexto(QStringLiteral("usu.cdUsuario")), QStringLiteral(":pCdUsuario")),
                       d.contemSemCaixa(QStringLiteral("usu.nmUsuario"), QStringLiteral(":pNmUsuario"))),
        {Coluna::cdUsuario, Coluna::nmUsuario, Coluna::cdPerfil, Coluna::nmPerfil, Coluna::cdUsuarioStatus,
         Coluna::nmUsuarioStatus}};
    // Senha holds the scrambled password as bytes; it travels in the
    // dialect's form for bytes, which no code-page conversion touches.
    qryPegarUsuario = {QStringLiteral("select usu.cdUsuario, usu.nmUsuario, %1 as Senha, usu.cdPerfil, per.nmPerfil, "
                                      "usu.cdUsuarioStatus, sta.nmUsuarioStatus ")
                               .arg(d.colunaBytes(QStringLiteral("usu.Senha")))
                           + SelecaoUsuario + QStringLiteral("where usu.cdUsuario = :pCdUsuario"),
                       {Coluna::cdUsuario, Coluna::nmUsuario, Coluna::Senha, Coluna::cdPerfil, Coluna::nmPerfil,
                        Coluna::cdUsuarioStatus, Coluna::nmUsuarioStatus}};
    // Aliased as Senha so the packet finds Coluna::Senha whatever expression colunaBytes returns.
    qrySenha = {QStringLiteral("select %1 as Senha from tbUsuario where cdUsuario = :pCdUsuario")
                    .arg(d.colunaBytes(QStringLiteral("Senha"))),
                {Coluna::Senha}};

    // The union drops duplicates, so a function granted both by the profile and directly appears
    // once. "order by 1" sorts both halves together by cdFuncao.
    qryListarFuncoes = {QStringLiteral("select fun.cdFuncao, fun.nmFuncao from tbUsuario usu "
                                       "inner join tbUsuarioPerfil per on per.cdPerfil = usu.cdPerfil "
                                       "inner join tbUsuarioPerfilFuncao upf on upf.cdPerfil = per.cdPerfil "
                                       "inner join tbFuncao fun on fun.cdFuncao = upf.cdFuncao "
                                       "where usu.cdUsuario = :pCdUsuario "
                                       "union "
                                       "select fun.cdFuncao, fun.nmFuncao from tbUsuarioFuncao usf "
                                       "inner join tbFuncao fun on fun.cdFuncao = usf.cdFuncao "
                                       "where usf.cdUsuario = :pCdUsuario "
                                       "order by 1"),
                        CamposFuncoes};
    // A row comes back when the module is given to the user directly or through the profile. No
    // row comes back when neither grants it.
    qryValidarModulo = {QStringLiteral("select usm.cdModulo from tbUsuario usu "
                                       "inner join tbUsuarioModulo usm on usm.cdUsuario = usu.cdUsuario "
                                       "where usu.cdUsuario = :pCdUsuario and usm.cdModulo = :pCdModulo "
                                       "union "
                                       "select upm.cdModulo from tbUsuario usu "
                                       "inner join tbUsuarioPerfil per on per.cdPerfil = usu.cdPerfil "
                                       "inner join tbUsuarioPerfilModulo upm on upm.cdPerfil = per.cdPerfil "
                                       "where usu.cdUsuario = :pCdUsuario and upm.cdModulo = :pCdModulo"),
                        {Coluna::cdModulo}};
}

// Saving and deleting a user, with the modules and functions given besides the profile.
void TdmUsuario::declararCadastro()
{
    const TDialeto &d = dialeto();

    // The new password's placeholder is in byte form, so its value is bound in the dialect's byte
    // form too.
    qryAlterarSenha = QStringLiteral("update tbUsuario set Senha = %1 where cdUsuario = :pCdUsuario")
                          .arg(d.parametroBytes(QStringLiteral(":pNovaSenha")));

    // The column names and the value expressions pair up by position, with Senha's value in byte
    // form. The code column is handed over separately from them.
    qrySalvarNovo = Persistencia::InserirComProximoCodigo(d, QStringLiteral("tbUsuario"), QStringLiteral("cdUsuario"),
                                                          {QStringLiteral("cdPerfil"), QStringLiteral("nmUsuario"),
                                                           QStringLiteral("Senha"), QStringLiteral("cdUsuarioStatus")},
                                                          {QStringLiteral(":pCdPerfil"), QStringLiteral(":pNmUsuario"),
                                                           d.parametroBytes(QStringLiteral(":pSenha")),
                                                           QStringLiteral(":pCdUsuarioStatus")});
    // A NULL password leaves the stored one alone: a user object saved after
    // the login checks no longer holds it.
    qrySalvarAlteracao =
        QStringLiteral(
            "update tbUsuario set cdPerfil = :pCdPerfil, nmUsuario = :pNmUsuario, Senha = coalesce(%1, Senha), "
            "cdUsuarioStatus = :pCdUsuarioStatus where cdUsuario = :pCdUsuario")
            .arg(d.parametroBytes(QStringLiteral(":pSenha")));
    qryExcluir = QStringLiteral("delete from tbUsuario where cdUsuario = :pCdUsuario");
    // Each kind of extra right has a pair of statements. One removes all of the user's rows of
    // that kind, and the other adds a single row.
    qryLimparModulosExtras = QStringLiteral("delete from tbUsuarioModulo where cdUsuario = :pCdUsuario");
    qryInserirModuloExtra =
        QStringLiteral("insert into tbUsuarioModulo (cdUsuario, cdModulo) values (:pCdUsuario, :pCdModulo)");
    qryLimparFuncoesExtras = QStringLiteral("delete from tbUsuarioFuncao where cdUsuario = :pCdUsuario");
    qryInserirFuncaoExtra =
        QStringLiteral("insert into tbUsuarioFuncao (cdUsuario, cdFuncao) values (:pCdUsuario, :pCdFuncao)");
}

// The rights listings.
void TdmUsuario::declararDireitos()
{
    // Lists every module the profile :pCdPerfil does not already grant. Ativo is 1 where the user
    // :pCdUsuario holds it directly. The user condition sits in the left join's on-clause, not in
    // the where, so modules the user lacks still appear with Ativo 0 instead of vanishing.
    qryListarModulosExtras = {
        QStringLiteral("select case when usm.cdModulo is null then 0 else 1 end as Ativo, mdl.cdModulo, mdl.nmModulo "
                       "from tbModulo mdl "
                       "left join tbUsuarioModulo usm on usm.cdModulo = mdl.cdModulo and usm.cdUsuario = :pCdUsuario "
                       "where not exists (select 1 from tbUsuarioPerfilModulo upm "
                       "where upm.cdPerfil = :pCdPerfil and upm.cdModulo = mdl.cdModulo) "
                       "order by mdl.cdModulo"),
        Marcados(QStringLiteral("cdModulo"), QStringLiteral("nmModulo"))};
    qryListarFuncoesExtras = {
        QStringLiteral("select case when usf.cdFuncao is null then 0 else 1 end as Ativo, fun.cdFuncao, fun.nmFuncao "
                       "from tbFuncao fun "
                       "left join tbUsuarioFuncao usf on usf.cdFuncao = fun.cdFuncao and usf.cdUsuario = :pCdUsuario "
                       "where not exists (select 1 from tbUsuarioPerfilFuncao upf "
                       "where upf.cdPerfil = :pCdPerfil and upf.cdFuncao = fun.cdFuncao) "
                       "order by fun.cdFuncao"),
        Marcados(QStringLiteral("cdFuncao"), QStringLiteral("nmFuncao"))};
    // Checks the profile :pCdUsuarioPerfil alone. Functions given to a user directly are not seen
    // here.
    qryValidarFuncao = {
        QStringLiteral(
            "select cdFuncao from tbUsuarioPerfilFuncao where cdPerfil = :pCdUsuarioPerfil and cdFuncao = :pCdFuncao"),
        {Coluna::cdFuncao}};
    // Modules 4, 9, 10 and 11 are left out of the rights listing.
    qryRelUsuarioFuncao = {
        QStringLiteral("select usu.cdUsuario, usu.nmUsuario, per.nmPerfil, mdl.nmModulo, fun.nmFuncao "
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
                       "order by usu.nmUsuario, per.nmPerfil, mdl.nmModulo, fun.nmFuncao"),
        {Coluna::cdUsuario, Coluna::nmUsuario, Coluna::nmPerfil, Coluna::nmModulo, Coluna::nmFuncao}};
}

// The round reports of a user, and the server and versions.
void TdmUsuario::declararRelatoriosEServidor()
{
    const TDialeto &d = dialeto();

    // Closed boxes (cdCaixaTipo = 0) show the client as stored and need no extra join.
    qryRelatorioCaixasFechadas =
        relatorioCaixas(QStringLiteral("cli.cdCliente, cli.nmCliente"), {}, QStringLiteral("= 0"));
    // Fractional boxes hide the client when the parameter saiExibirDadosCliente is 0. With '0',
    // cdCliente becomes null and the name becomes the fixed notice. With any other number, the
    // real client is shown. The join is a left join, so without the parameter row the cast yields
    // null, the when fails and the client is shown as well.
    qryRelatorioCaixasFracionadas = relatorioCaixas(
        QStringLiteral("case when CAST(prm.vlParametro as int) = 0 then null else cli.cdCliente end as cdCliente, "
                       "case when CAST(prm.vlParametro as int) = 0 then 'DADOS DO CLIENTE OCULTOS' "
                       "else cli.nmCliente end as nmCliente"),
        QStringLiteral("left join tbParametro prm on prm.nmParametro = 'saiExibirDadosCliente' "),
        QStringLiteral("<> 0"));

    // Desconhecido takes the SQL Server forms.
    switch (d.motor()) {
    case TDataLink::Motor::PostgreSql:
        // inet_server_addr is null over a Unix-domain socket, and coalesce then reports
        // 'localhost'. Otherwise the result is the address, a colon and the port.
        qryServidor = QStringLiteral(
            "select coalesce(host(inet_server_addr()) || ':' || CAST(inet_server_port() as varchar), 'localhost') "
            "as Servidor, current_database() as Banco");
        // Nivel and Edicao are constants here, so every engine returns the same three columns.
        qryVersaoBD = {
            QStringLiteral("select current_setting('server_version') as Versao, 'PostgreSQL' as Nivel, '' as Edicao"),
            {Coluna::Versao, Coluna::Nivel, Coluna::Edicao}};
        break;
    case TDataLink::Motor::Sqlite:
        qryServidor =
            QStringLiteral("select 'SQLite' as Servidor, file as Banco from pragma_database_list where name = 'main'");
        qryVersaoBD = {QStringLiteral("select sqlite_version() as Versao, 'SQLite' as Nivel, '' as Edicao"),
                       {Coluna::Versao, Coluna::Nivel, Coluna::Edicao}};
        break;
    case TDataLink::Motor::SqlServer:
    case TDataLink::Motor::Desconhecido:
        qryServidor =
            QStringLiteral("select CAST(SERVERPROPERTY('ServerName') as varchar(255)) as Servidor, DB_NAME() as Banco");
        // The server properties come as sql_variant, which ODBC drivers read
        // unevenly: texts are asked for.
        qryVersaoBD = {QStringLiteral("SELECT CAST(SERVERPROPERTY('productversion') as varchar(128)) Versao, "
                                      "CAST(SERVERPROPERTY ('productlevel') as varchar(128)) Nivel, "
                                      "CAST(SERVERPROPERTY ('edition') as varchar(128)) Edicao"),
                       {Coluna::Versao, Coluna::Nivel, Coluna::Edicao}};
        break;
    }

    qryRegistrarVersaoModulo = QStringLiteral("update tbModulo set Versao = :pVersao where cdModulo = :pCdModulo");
    qryVersaoModulo = {QStringLiteral("select Versao from tbModulo where cdModulo = :pCdModulo"), {Coluna::Versao}};
}

QString TdmUsuario::ServerBD() const
{
    // Gives "server / database", or " / " alone when the query returns no row.
    const TPacoteDados dados = conexao().consultar(qryServidor());
    if (dados.vazio())
        return QStringLiteral(" / ");
    return dados.linha(0).texto(u"Servidor") + QStringLiteral(" / ") + dados.linha(0).texto(u"Banco");
}
