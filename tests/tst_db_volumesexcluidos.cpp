#include "TesteApoio.h"
#include "uDmPrincipal.h"
#include "uModulosDados.h"
#include "uTSaida.h"

#include <QTest>

// A deleted volume leaves nothing behind: the next "highest + 1" hands its
// code out again. On the demo data order 5010 has two closed volumes (11 with
// two seals, 12), with lots, reservations and status history; volume 11 is
// also in a load's conference.
class TstDbVolumesExcluidos : public QObject
{
    Q_OBJECT

    std::unique_ptr<TSessaoBanco> m_sessao;

    static TdmPrincipal &principal() { return dm<TdmPrincipal>(); }

    static int contar(const QString &texto) { return principal().ExecuteScalar(texto, -1).toInt(); }

    // Rows of each table that hang on the given volumes ("11, 12").
    static QStringList linhasDosVolumes(const QString &volumes)
    {
        QStringList linhas;
        for (const char *tabela :
             {"tbSaidaVolume", "tbSaidaVolumeProduto", "tbSaidaVolumeLote", "tbSaidaVolumeConferencia",
              "tbSaidaVolumeHistorico", "tbSaidaVolumeLacre", "tbCargaConferencia"})
            linhas << QStringLiteral("%1: %2")
                          .arg(QLatin1String(tabela))
                          .arg(contar(QStringLiteral("select count(*) from %1 where cdVolume in (%2)")
                                          .arg(QLatin1String(tabela), volumes)));
        linhas << QStringLiteral("tbEstoqueReserva: %1")
                      .arg(contar(QStringLiteral("select count(*) from tbEstoqueReserva "
                                                 "where cdReservaMotivo = 1 and cdRegistro in (%1)")
                                      .arg(volumes)));
        return linhas;
    }

    static QStringList nenhumaLinha()
    {
        return {QStringLiteral("tbSaidaVolume: 0"),          QStringLiteral("tbSaidaVolumeProduto: 0"),
                QStringLiteral("tbSaidaVolumeLote: 0"),      QStringLiteral("tbSaidaVolumeConferencia: 0"),
                QStringLiteral("tbSaidaVolumeHistorico: 0"), QStringLiteral("tbSaidaVolumeLacre: 0"),
                QStringLiteral("tbCargaConferencia: 0"),     QStringLiteral("tbEstoqueReserva: 0")};
    }

private slots:
    void init()
    {
        m_sessao = std::make_unique<TSessaoBanco>(TBancoTeste::Conteudo::Demo);
        principal().ExecuteSql(QStringLiteral("insert into tbCargaConferencia (cdCarga, cdVolume) values (1, 11)"));
        QVERIFY(linhasDosVolumes(QStringLiteral("11, 12")) != nenhumaLinha());
    }
    void cleanup() { m_sessao.reset(); }

    void excluirVolumesDaSaida()
    {
        const QStringList outro = linhasDosVolumes(QStringLiteral("13"));
        TSaida::PegarSaida(5010)->ExcluirVolumes();
        QCOMPARE(linhasDosVolumes(QStringLiteral("11, 12")), nenhumaLinha());
        // Another order's volume keeps its rows.
        QCOMPARE(linhasDosVolumes(QStringLiteral("13")), outro);
    }

    // The shared database's own rule for a deleted order, which the program
    // deletes as one row (a replenishment order still processed).
    void saidaExcluidaPeloBanco()
    {
        principal().ExecuteSql(QStringLiteral("delete from tbSaida where cdSaida = 5010"));
        QCOMPARE(linhasDosVolumes(QStringLiteral("11, 12")), nenhumaLinha());
        QCOMPARE(contar(QStringLiteral("select count(*) from tbSaidaProduto where cdSaida = 5010")), 0);
    }
};

QTEST_GUILESS_MAIN(TstDbVolumesExcluidos)
#include "tst_db_volumesexcluidos.moc"
