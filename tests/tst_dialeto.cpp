#include "uComando.h"
#include "uDialeto.h"
#include "uPrompt.h"

#include <QTest>

// The SQL Server fragments cannot run here; the text they produce is checked.
class TstDialeto : public QObject
{
    Q_OBJECT

private slots:
    void fragmentos_data()
    {
        QTest::addColumn<int>("motor");
        QTest::addColumn<QString>("agora");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("topo");
        QTest::addColumn<QString>("bloqueio");
        QTest::addColumn<QString>("concatenar");
        QTest::addColumn<QString>("procedimento");
        QTest::addColumn<QString>("semZeros");
        QTest::newRow("SQL Server") << int(TDataLink::Motor::SqlServer) << "GETDATE()" << "CAST(dtSaida as Date)"
                                    << "select top 5 cdSaida from tbSaida"
                                    << "select cdSaida from tbSaida with (updlock, rowlock) where cdSaida = :p"
                                    << "a + '.' + b" << "exec spIntegrarSaidaComERP :pCdSaida"
                                    << "select cdEAN from tbProdutoEAN with (readuncommitted)"
                                       " where case when patindex('%[^0]%', nmEAN) > 0"
                                       " then substring(nmEAN, patindex('%[^0]%', nmEAN), 8000) end"
                                       " = case when patindex('%[^0]%', cast(:p as varchar(8000))) > 0"
                                       " then substring(cast(:p as varchar(8000)),"
                                       " patindex('%[^0]%', cast(:p as varchar(8000))), 8000) end";
        QTest::newRow("PostgreSQL") << int(TDataLink::Motor::PostgreSql) << "localtimestamp"
                                    << "CAST(dtSaida as Date)" << "select cdSaida from tbSaida limit 5"
                                    << "select cdSaida from tbSaida where cdSaida = :p for update"
                                    << "a || '.' || b" << "select spIntegrarSaidaComERP(:pCdSaida)"
                                    << "select cdEAN from tbProdutoEAN"
                                       " where ltrim(nmEAN, '0') = nullif(ltrim(cast(:p as text), '0'), '')";
        QTest::newRow("SQLite") << int(TDataLink::Motor::Sqlite)
                                << "strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime')" << "date(dtSaida)"
                                << "select cdSaida from tbSaida limit 5" << "select cdSaida from tbSaida where cdSaida = :p"
                                << "a || '.' || b" << ""
                                << "select cdEAN from tbProdutoEAN"
                                   " where ltrim(nmEAN, '0') = nullif(ltrim(cast(:p as text), '0'), '')";
    }
    void fragmentos()
    {
        QFETCH(int, motor);
        const auto dialeto = TDialeto::Criar(TDataLink::Motor(motor));
        QTEST(dialeto->agora(), "agora");
        QTEST(dialeto->data(QStringLiteral("dtSaida")), "data");
        QTEST(QStringLiteral("select %1cdSaida from tbSaida%2").arg(dialeto->topoInicio(5), dialeto->topoFim(5)), "topo");
        QTEST(QStringLiteral("select cdSaida from tbSaida%1 where cdSaida = :p%2")
                  .arg(dialeto->bloqueioTabela(), dialeto->bloqueioFinal()),
              "bloqueio");
        QTEST(dialeto->concatenar({"a", "'.'", "b"}), "concatenar");
        QTEST(dialeto->chamarProcedimento(QStringLiteral("spIntegrarSaidaComERP"), {QStringLiteral("pCdSaida")}),
              "procedimento");
        QTEST(QStringLiteral("select cdEAN from tbProdutoEAN%1 where %2 = %3")
                  .arg(dialeto->leituraSemEspera(), dialeto->colunaSemZerosAEsquerda(QStringLiteral("nmEAN")),
                       dialeto->semZerosAEsquerda(dialeto->textoComparavel(QStringLiteral(":p")))),
              "semZeros");
    }

    void conflitos_data()
    {
        QTest::addColumn<int>("motor");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<bool>("conflito");
        QTest::newRow("SQL Server deadlock") << int(TDataLink::Motor::SqlServer) << "1205" << true;
        QTest::newRow("SQL Server chave duplicada") << int(TDataLink::Motor::SqlServer) << "2627" << false;
        QTest::newRow("PostgreSQL serialização") << int(TDataLink::Motor::PostgreSql) << "40001" << true;
        QTest::newRow("PostgreSQL deadlock") << int(TDataLink::Motor::PostgreSql) << "40P01" << true;
        QTest::newRow("PostgreSQL única") << int(TDataLink::Motor::PostgreSql) << "23505" << false;
        QTest::newRow("SQLite busy") << int(TDataLink::Motor::Sqlite) << "5" << true;
        QTest::newRow("SQLite busy estendido") << int(TDataLink::Motor::Sqlite) << "517" << true;
        QTest::newRow("SQLite constraint") << int(TDataLink::Motor::Sqlite) << "19" << false;
    }
    void conflitos()
    {
        QFETCH(int, motor);
        QFETCH(QString, codigo);
        QTEST(TDialeto::Criar(TDataLink::Motor(motor))->conflito(codigo), "conflito");
    }

    void chavesDuplicadas_data()
    {
        QTest::addColumn<int>("motor");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("duplicada");
        QTest::newRow("SQL Server 2627") << int(TDataLink::Motor::SqlServer) << "2627" << "" << true;
        QTest::newRow("SQL Server 2601") << int(TDataLink::Motor::SqlServer) << "2601" << "" << true;
        QTest::newRow("SQL Server 547") << int(TDataLink::Motor::SqlServer) << "547" << "" << false;
        QTest::newRow("PostgreSQL 23505") << int(TDataLink::Motor::PostgreSql) << "23505" << "" << true;
        QTest::newRow("SQLite 2067") << int(TDataLink::Motor::Sqlite) << "2067" << "" << true;
        QTest::newRow("SQLite 19 UNIQUE") << int(TDataLink::Motor::Sqlite) << "19" << "UNIQUE constraint failed" << true;
        QTest::newRow("SQLite 19 NOT NULL") << int(TDataLink::Motor::Sqlite) << "19" << "NOT NULL constraint failed" << false;
    }
    void chavesDuplicadas()
    {
        QFETCH(int, motor);
        QFETCH(QString, codigo);
        QFETCH(QString, texto);
        QTEST(TDialeto::Criar(TDataLink::Motor(motor))->chaveDuplicada(codigo, texto), "duplicada");
    }

    void marcadoresPosicionais()
    {
        const TComando comando(QStringLiteral("select ':pNao', \"c:x\" from t -- :pComentario\n"
                                              "where a = :pA and b = :pB::int and c = :pA"));
        QCOMPARE(comando.nomes(), (QStringList{"pA", "pB", "pA"}));
        QCOMPARE(comando.textoPosicional(), QStringLiteral("select ':pNao', \"c:x\" from t -- :pComentario\n"
                                                           "where a = ? and b = ?::int and c = ?"));
    }

    void caixaDeErroDaAplicacao_data()
    {
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("mostrada");
        QTest::newRow("termina em letra") << "Código inválido" << "Código inválido.";
        QTest::newRow("termina em dígito") << "Volume 12" << "Volume 12.";
        QTest::newRow("termina em ponto") << "Feito." << "Feito.";
        QTest::newRow("termina em exclamação") << "Operação inválida!" << "Operação inválida!";
        QTest::newRow("termina em parêntese") << "Falhou (x)" << "Falhou (x)";
        QTest::newRow("vazia") << "" << "";
    }
    void caixaDeErroDaAplicacao()
    {
        QFETCH(QString, mensagem);
        QTEST(TextoErroAplicacao(mensagem), "mostrada");
    }
};

QTEST_GUILESS_MAIN(TstDialeto)
#include "tst_dialeto.moc"
