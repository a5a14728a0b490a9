/*
 * Builds the SQL of the user-profile data module once, in the constructor, from fixed text and
 * from the dialect's helpers for text comparisons. Each statement binds named parameters such as
 * :pCdPerfil, and the ones given a field list return typed result columns. A profile's module and
 * function grants each have a delete-all statement and a single-row insert, so a profile's whole
 * set of grants can be written again from scratch. qryUsuariosDoPerfil counts the users that still
 * hold a profile.
 */
#include "uDmUsuarioPerfil.h"

#include "uColunas.h"
#include "uDialeto.h"
#include "uPersistencia.h"

namespace {

// Field lists shared by the two grant listings: a 0/1 Ativo mark followed by the code and the
// name.
const QList<TCampo> CamposFuncoes{Coluna::Ativo, Coluna::cdFuncao, Coluna::nmFuncao};

const QList<TCampo> CamposModulos{Coluna::Ativo, Coluna::cdModulo, Coluna::nmModulo};

} // namespace

TdmUsuarioPerfil::TdmUsuarioPerfil(TdmPrincipal &principal) : TDataModule(principal)
{
    // Statements that compare text get their SQL fragments from this dialect, so each comparison
    // is written in the form the open connection's dialect gives.
    const TDialeto &d = dialeto();

    // Profile 0 ("no profile") is not offered to be chosen or changed.
    qryPesquisar = {QStringLiteral("select cdPerfil, nmPerfil from tbUsuarioPerfil "
                                   "where cdPerfil > 0 and %1 and %2")
                        .arg(d.casaPadrao(d.comoTexto(QStringLiteral("cdPerfil")), QStringLiteral(":pCdPerfil")),
                             d.contemSemCaixa(QStringLiteral("nmPerfil"), QStringLiteral(":pNmPerfil"))),
                    {Coluna::cdPerfil, Coluna::nmPerfil}};
    qryPegarPerfil = {QStringLiteral("select cdPerfil, nmPerfil from tbUsuarioPerfil where cdPerfil = :pCdPerfil"),
                      {Coluna::cdPerfil, Coluna::nmPerfil}};
    // Every module is listed, granted or not, because the left join keeps modules that have no
    // match. Ativo is 1 only where the profile has a row for that module. For example, if profile
    // 3 has only module 2, module 2 shows 1 and every other module shows 0.
    qryListarModulos = {
        QStringLiteral(
            "select case when upm.cdModulo is null then 0 else 1 end as Ativo, mdl.cdModulo, mdl.nmModulo "
            "from tbModulo mdl "
            "left join tbUsuarioPerfilModulo upm on upm.cdModulo = mdl.cdModulo and upm.cdPerfil = :pCdPerfil "
            "order by mdl.cdModulo"),
        CamposModulos};
    // The same scheme as the module list, over tbFuncao and the profile's function rows.
    qryListarFuncoes = {
        QStringLiteral(
            "select case when upf.cdFuncao is null then 0 else 1 end as Ativo, fun.cdFuncao, fun.nmFuncao "
            "from tbFuncao fun "
            "left join tbUsuarioPerfilFuncao upf on upf.cdFuncao = fun.cdFuncao and upf.cdPerfil = :pCdPerfil "
            "order by fun.cdFuncao"),
        CamposFuncoes};
    qryPegarModulo = QStringLiteral("select nmModulo from tbModulo where cdModulo = :pCdModulo");
    qryPegarFuncao = QStringLiteral("select nmFuncao from tbFuncao where cdFuncao = :pCdFuncao");
    // Names are compared as the shared database's collation does: without
    // regard to case.
    qryOutroComMesmoNome = {QStringLiteral("select cdPerfil from tbUsuarioPerfil where %1 and cdPerfil <> :pCdPerfil")
                                .arg(d.iguaisSemCaixa(QStringLiteral("nmPerfil"), QStringLiteral(":pNmPerfil"))),
                            {Coluna::cdPerfil}};
    // Persistencia builds the insert and produces the new cdPerfil from the table and its key
    // column, so the caller supplies only :pNmPerfil.
    qrySalvarNovo =
        Persistencia::InserirComProximoCodigo(d, QStringLiteral("tbUsuarioPerfil"), QStringLiteral("cdPerfil"),
                                              {QStringLiteral("nmPerfil")}, {QStringLiteral(":pNmPerfil")});
    qrySalvarAlteracao = QStringLiteral("update tbUsuarioPerfil set nmPerfil = :pNmPerfil where cdPerfil = :pCdPerfil");
    qryLimparModulos = QStringLiteral("delete from tbUsuarioPerfilModulo where cdPerfil = :pCdPerfil");
    qryInserirModulo =
        QStringLiteral("insert into tbUsuarioPerfilModulo (cdPerfil, cdModulo) values (:pCdPerfil, :pCdModulo)");
    qryLimparFuncoes = QStringLiteral("delete from tbUsuarioPerfilFuncao where cdPerfil = :pCdPerfil");
    qryInserirFuncao =
        QStringLiteral("insert into tbUsuarioPerfilFuncao (cdPerfil, cdFuncao) values (:pCdPerfil, :pCdFuncao)");
    // Quantidade is the number of users whose cdPerfil is this profile; 0 means no user refers to
    // it.
    qryUsuariosDoPerfil = {QStringLiteral("select count(*) as Quantidade from tbUsuario where cdPerfil = :pCdPerfil"),
                           {Coluna::Quantidade}};
    qryExcluir = QStringLiteral("delete from tbUsuarioPerfil where cdPerfil = :pCdPerfil");
}
