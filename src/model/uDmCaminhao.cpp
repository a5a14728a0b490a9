/*
 * Builds all of the truck module's statements in its constructor from shared SQL pieces. One
 * select list and one set of joins serve both fetch and search. A single list of writable columns
 * yields the insert's values and the update's assignments. The link check is delegated to the
 * carrier module's EmUso condition. Result fields are described by CamposCaminhao, with the three
 * dimensions read as decimals.
 */
#include "uDmCaminhao.h"

#include "uColunas.h"
#include "uDmTransportadora.h"
#include "uPersistencia.h"

namespace {

// Field descriptions in the same order as the columns of the select list; height, width and length
// are retyped as decimal, so a column added to the select needs its entry here at the same
// position.
const QList<TCampo> CamposCaminhao{Coluna::cdCaminhao,
                                   Coluna::nmCaminhao,
                                   Coluna::Placa,
                                   Coluna::ComTipo(Coluna::Altura, TipoCampo::Decimal),
                                   Coluna::ComTipo(Coluna::Largura, TipoCampo::Decimal),
                                   Coluna::ComTipo(Coluna::Comprimento, TipoCampo::Decimal),
                                   Coluna::Volume,
                                   Coluna::Aproveitamento,
                                   Coluna::Capacidade,
                                   Coluna::cdCaminhaoStatus,
                                   Coluna::nmCaminhaoStatus,
                                   Coluna::cdTransportadora,
                                   Coluna::nmTransportadora};

} // namespace

TdmCaminhao::TdmCaminhao(TdmPrincipal &principal) : TDataModule(principal)
{
    const TDialeto &d = dialeto();
    // The coalesce calls turn a missing plate, or a status or carrier with no matching row in the
    // left joins, into an empty string instead of null.
    const QString campos = QStringLiteral(
        "select cam.cdCaminhao, cam.nmCaminhao, coalesce(cam.Placa, '') as Placa, cam.Altura, cam.Largura,"
        "       cam.Comprimento, cam.Volume, cam.Aproveitamento, cam.Capacidade, cam.cdCaminhaoStatus,"
        "       coalesce(stt.nmCaminhaoStatus, '') as nmCaminhaoStatus, cam.cdTransportadora,"
        "       coalesce(trp.nmTransportadora, '') as nmTransportadora");
    const QString tabelas =
        QStringLiteral("  from tbTransportadoraCaminhao cam"
                       "  left join tbTransportadoraCaminhaoStatus stt on stt.cdCaminhaoStatus = cam.cdCaminhaoStatus"
                       "  left join tbTransportadora trp on trp.cdTransportadora = cam.cdTransportadora");
    qryPegar = {campos + tabelas + QStringLiteral(" where cam.cdCaminhao = :pCdCaminhao"), CamposCaminhao};
    // Search appends VolumeUtil, volume times usage percentage over 100; for example 1,000,000 at
    // 80 gives 800,000. The codes are compared as text through the dialect's casaPadrao, while
    // name and plate go through contemSemCaixa, so all five parameters must be bound.
    qryPesquisar = {
        campos + QStringLiteral(", cam.Volume * cam.Aproveitamento / 100 as VolumeUtil") + tabelas
            + QStringLiteral(" where %1 and %2 and %3"
                             "   and %4 and %5"
                             " order by cam.cdCaminhao")
                  .arg(d.casaPadrao(d.comoTexto(QStringLiteral("cam.cdCaminhao")), QStringLiteral(":pCdCaminhao")),
                       d.contemSemCaixa(QStringLiteral("cam.nmCaminhao"), QStringLiteral(":pNmCaminhao")),
                       d.casaPadrao(d.comoTexto(QStringLiteral("cam.cdTransportadora")),
                                    QStringLiteral(":pCdTransportadora")),
                       d.casaPadrao(d.comoTexto(QStringLiteral("cam.cdCaminhaoStatus")),
                                    QStringLiteral(":pCdCaminhaoStatus")),
                       d.contemSemCaixa(QStringLiteral("coalesce(cam.Placa, '')"), QStringLiteral(":pPlaca"))),
        CamposCaminhao + QList<TCampo>{Coluna::VolumeUtil}};
    // The writable columns, without the code; this order fixes both the pairing of columns with
    // values in the insert and the list of assignments in the update.
    const QStringList colunas{QStringLiteral("cdCaminhaoStatus"), QStringLiteral("cdTransportadora"),
                              QStringLiteral("nmCaminhao"),       QStringLiteral("Placa"),
                              QStringLiteral("Altura"),           QStringLiteral("Largura"),
                              QStringLiteral("Comprimento"),      QStringLiteral("Volume"),
                              QStringLiteral("Aproveitamento"),   QStringLiteral("Capacidade")};
    QStringList valores;
    QStringList atribuicoes;
    for (const QString &coluna : colunas) {
        // Each parameter name is :p followed by the column with its first letter upper-cased; for
        // example nmCaminhao gives :pNmCaminhao and Placa gives :pPlaca.
        valores << QStringLiteral(":p") + coluna.at(0).toUpper() + coluna.mid(1);
        atribuicoes << coluna + QStringLiteral(" = ") + valores.constLast();
    }
    // The key column cdCaminhao is passed apart from the parallel column and value lists, so the
    // persistence helper works out the code itself rather than taking a parameter for it.
    qryInserir = Persistencia::InserirComProximoCodigo(d, QStringLiteral("tbTransportadoraCaminhao"),
                                                       QStringLiteral("cdCaminhao"), colunas, valores);
    // Every writable column is assigned, so the update names all ten parameters plus :pCdCaminhao.
    qryAtualizar = QStringLiteral("update tbTransportadoraCaminhao set %1 where cdCaminhao = :pCdCaminhao")
                       .arg(atribuicoes.join(QStringLiteral(", ")));
    qryExcluir = QStringLiteral("delete from tbTransportadoraCaminhao where cdCaminhao = :pCdCaminhao");
    // Vinculado is 1 when the carrier module's EmUso condition holds for this truck's code,
    // otherwise 0.
    qryVinculos = {QStringLiteral("select case when %1 then 1 else 0 end as Vinculado")
                       .arg(TdmTransportadora::EmUso(QStringLiteral("cdCaminhao"), QStringLiteral(":pCdCaminhao"))),
                   {Coluna::Vinculado}};
}
