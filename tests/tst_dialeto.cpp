/*
 * Checks, engine by engine, the SQL text that TDialeto and the data modules' static Texto*
 * builders produce for SQL Server, PostgreSQL and SQLite, without running any of it. Most checks
 * come in data-driven pairs: the *_data slot declares columns and one row per engine, keyed by the
 * TDataLink::Motor value cast to int. The matching slot fetches that int, builds a dialect with
 * TDialeto::Criar and either compares whole texts with QTEST/QCOMPARE or looks for fragments with
 * contains, startsWith and endsWith. Beyond plain text, it covers how TComando binds named
 * markers, lists and batches, how driver diagnostic records map to ErroBanco types, how raw
 * password bytes are bound and read back, and how application error messages get a closing full
 * stop.
 */
#include "TesteApoio.h"
#include "uComando.h"
#include "uDialeto.h"
#include "uDmCarga.h"
#include "uDmEndereco.h"
#include "uDmEnderecoSetor.h"
#include "uDmEstoqueEspera.h"
#include "uDmEstoqueExpedicao.h"
#include "uDmEstoqueProducao.h"
#include "uDmEstoqueSegregado.h"
#include "uDmEstoqueZurazEdidivu.h"
#include "uDmLote.h"
#include "uDmMovimentacao.h"
#include "uDmProduto.h"
#include "uDmSaida.h"
#include "uDmSaidaVolume.h"
#include "uEstoqueArea.h"
#include "uPrompt.h"

#include <QTest>

// QTest::addColumn and QFETCH need their types known to Qt's meta-type system, so this declaration
// is what lets QList<TRegistroDiagnostico> serve as a column in classificacaoDeErros_data.
Q_DECLARE_METATYPE(TRegistroDiagnostico)

// The SQL Server fragments cannot run here; the text they produce is checked.
class TstDialeto : public QObject
{
    Q_OBJECT

private slots:
    // A load's statements on SQL Server: the scan locks the load's row and
    // then the volume's, the status change stamps the server's time, the
    // new code comes back from the insert.
    void cargaNoServidor()
    {
        // Criar hands back the dialect as a std::unique_ptr; the Texto* builders are called on the
        // class and take the dialect by reference, so no data module instance is needed to get the
        // text.
        const std::unique_ptr<TDialeto> servidor = TDialeto::Criar(TDataLink::Motor::SqlServer);
        // On SQL Server the row lock is taken while reading, with a table hint placed right after
        // the table name; the PostgreSQL and SQLite forms of the same idea are pinned in
        // fragmentos.
        QCOMPARE(TdmCarga::TextoBloquearCarga(*servidor),
                 QStringLiteral("select cdCargaStatus from tbCarga with (updlock, rowlock) where cdCarga = :pCdCarga"));
        // Same shape as the load's lock, on tbSaidaVolume and keyed by :pCdVolume, so the volume's
        // status is read and held in the same way.
        QCOMPARE(TdmCarga::TextoBloquearVolume(*servidor),
                 QStringLiteral("select cdVolumeStatus from tbSaidaVolume with (updlock, rowlock) "
                                "where cdVolume = :pCdVolume"));
        // One statement covers every status: the case writes GETDATE() into dtExpedicao only when
        // the new status is 6 and otherwise writes the column back onto itself. The named marker
        // :pCdCargaStatus appears twice in the text.
        QCOMPARE(TdmCarga::TextoAlterarStatus(*servidor),
                 QStringLiteral("update tbCarga set cdCargaStatus = :pCdCargaStatus, dtExpedicao = case when "
                                ":pCdCargaStatus = 6 then GETDATE() else dtExpedicao end where cdCarga = :pCdCarga"));
        // Only fragments of the insert are pinned here; the whole reading-back wrapper is checked
        // with a neutral table in lotesDoServidor.
        const QString insercao = TdmCarga::TextoInserir(*servidor);
        // The new code is read back from the insert's output clause, not from a second query.
        QVERIFY2(insercao.contains(QStringLiteral("inserted.cdCarga")), qPrintable(insercao));
        // The code is computed inside the insert itself: on an empty tbCarga,
        // coalesce(max(cdCarga), 0) + 1 gives 0 + 1 = 1; with codes up to 41 it gives 42. The next
        // column is the constant 1.
        QVERIFY2(insercao.contains(QStringLiteral("select (select coalesce(max(cdCarga), 0) + 1 from tbCarga), 1, ")),
                 qPrintable(insercao));
        // the day of departure, grouped by the same expression it is read with
        const QString produtividade = TdmCarga::TextoRelatorioProdutividade(*servidor);
        // Both fragments must be present: with the cast in the derived table's select list and in
        // its group by, departures at 08:10 and at 17:45 of one day fall into a single group per
        // route rather than two.
        for (const char *trecho : {"from (select CAST(crg.dtExpedicao as Date) as Data, ",
                                   "group by CAST(crg.dtExpedicao as Date), crg.cdRota, "})
            QVERIFY2(produtividade.contains(QLatin1String(trecho)), qPrintable(produtividade));
    }

    // Each row lists the text every dialect primitive is expected to produce; in the SQLite row
    // the procedure call is an empty string, so chamarProcedimento yields nothing there.
    void fragmentos_data()
    {
        // The engine is stored as an int and turned back into the enum with
        // TDataLink::Motor(motor) in each test slot; every data function in this class follows
        // that pattern.
        QTest::addColumn<int>("motor");
        QTest::addColumn<QString>("agora");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("topo");
        QTest::addColumn<QString>("bloqueio");
        QTest::addColumn<QString>("procedimento");
        QTest::addColumn<QString>("umDosTextos");
        // SQL Server: "top n" goes before the column list, the lock hint follows the table,
        // procedures run with exec, and the read hint plus varchar(8000) casts shape the list of
        // texts.
        QTest::newRow("SQL Server") << int(TDataLink::Motor::SqlServer) << "GETDATE()"
                                    << "CAST(dtSaida as Date)"
                                    << "select top 5 cdSaida from tbSaida"
                                    << "select cdSaida from tbSaida with (updlock, rowlock) where cdSaida = :p"
                                    << "exec spIntegrarSaidaComERP :pCdSaida"
                                    << "select cdEAN from tbProdutoEAN with (readuncommitted)"
                                       " where nmEAN in (cast(:pEAN0 as varchar(8000)), cast(:pEAN1 as varchar(8000)))";
        // PostgreSQL: the limit and "for update" both go at the end of the statement, a procedure
        // is called as a function inside a select, and the texts are cast to text with no read
        // hint.
        QTest::newRow("PostgreSQL") << int(TDataLink::Motor::PostgreSql) << "localtimestamp"
                                    << "CAST(dtSaida as Date)"
                                    << "select cdSaida from tbSaida limit 5"
                                    << "select cdSaida from tbSaida where cdSaida = :p for update"
                                    << "select spIntegrarSaidaComERP(:pCdSaida)"
                                    << "select cdEAN from tbProdutoEAN"
                                       " where nmEAN in (cast(:pEAN0 as text), cast(:pEAN1 as text))";
        // SQLite: the clock comes from strftime with milliseconds in local time, the date part
        // from date(), and the lock has no text at all, so the statement reads as a plain select.
        QTest::newRow("SQLite") << int(TDataLink::Motor::Sqlite) << "strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime')"
                                << "date(dtSaida)"
                                << "select cdSaida from tbSaida limit 5"
                                << "select cdSaida from tbSaida where cdSaida = :p"
                                << ""
                                << "select cdEAN from tbProdutoEAN"
                                   " where nmEAN in (cast(:pEAN0 as text), cast(:pEAN1 as text))";
    }
    // Each pair of fragments is spliced at fixed positions, and an engine leaves the half it does
    // not use empty. For SQL Server, "select %1cdSaida from tbSaida%2" becomes the expected text
    // only if topoInicio(5) is "top 5 " and topoFim(5) is ""; for PostgreSQL the halves swap,
    // giving "" and " limit 5".
    void fragmentos()
    {
        QFETCH(int, motor);
        const auto dialeto = TDialeto::Criar(TDataLink::Motor(motor));
        // QTEST compares the value against the column of the same name in the current data row.
        QTEST(dialeto->agora(), "agora");
        QTEST(dialeto->data(QStringLiteral("dtSaida")), "data");
        QTEST(QStringLiteral("select %1cdSaida from tbSaida%2").arg(dialeto->topoInicio(5), dialeto->topoFim(5)),
              "topo");
        // The lock is spliced the same way: bloqueioTabela gives " with (updlock, rowlock)" and
        // bloqueioFinal gives "" on SQL Server, the reverse with " for update" on PostgreSQL, and
        // both are empty on SQLite.
        QTEST(QStringLiteral("select cdSaida from tbSaida%1 where cdSaida = :p%2")
                  .arg(dialeto->bloqueioTabela(), dialeto->bloqueioFinal()),
              "bloqueio");
        // Parameter names are passed without the colon; the dialect adds it, so the expected texts
        // hold ":pCdSaida".
        QTEST(dialeto->chamarProcedimento(QStringLiteral("spIntegrarSaidaComERP"), {QStringLiteral("pCdSaida")}),
              "procedimento");
        // leituraSemEspera adds the read-uncommitted hint on SQL Server only, and umDosTextos
        // builds "column in (...)" with each value wrapped in the engine's text cast, one per
        // element, in the order given.
        QTEST(QStringLiteral("select cdEAN from tbProdutoEAN%1 where %2")
                  .arg(dialeto->leituraSemEspera(),
                       dialeto->umDosTextos(QStringLiteral("nmEAN"),
                                            {QStringLiteral(":pEAN0"), QStringLiteral(":pEAN1")})),
              "umDosTextos");
    }

    // Text parameters compared with varchar columns (workstation name and
    // number, seal, parameter name, barcode) take the column's type, so that
    // SQL Server seeks instead of converting every row of the column.
    void comparacoesDeTexto_data()
    {
        // Three forms per engine: a plain equality, an equality that ignores case, and a pattern
        // match that ignores case.
        QTest::addColumn<int>("motor");
        QTest::addColumn<QString>("igual");
        QTest::addColumn<QString>("semCaixa");
        QTest::addColumn<QString>("padrao");
        // The SQL Server row has no lower() and no escape clause: the case-free equality is a
        // plain "=" and the pattern uses a plain like.
        QTest::newRow("SQL Server") << int(TDataLink::Motor::SqlServer) << "nrLacre = cast(:pNrLacre as varchar(8000))"
                                    << "nmEstacao = cast(:pNmEstacao as varchar(8000))"
                                    << "nrEstacao like cast(:pNrEstacao as varchar(8000))";
        // PostgreSQL lowers both sides for equality and uses ilike with an empty escape string, so
        // a backslash in the pattern is an ordinary character.
        QTest::newRow("PostgreSQL") << int(TDataLink::Motor::PostgreSql) << "nrLacre = cast(:pNrLacre as text)"
                                    << "lower(nmEstacao) = lower(cast(:pNmEstacao as text))"
                                    << "nrEstacao ilike cast(:pNrEstacao as text) escape ''";
        // SQLite lowers both sides for equality; for the pattern it keeps a plain like, which in
        // SQLite already ignores the case of ASCII letters.
        QTest::newRow("SQLite") << int(TDataLink::Motor::Sqlite) << "nrLacre = cast(:pNrLacre as text)"
                                << "lower(nmEstacao) = lower(cast(:pNmEstacao as text))"
                                << "nrEstacao like cast(:pNrEstacao as text)";
    }
    // textoComparavel's output is fed into the two case-free builders, so each expected text shows
    // the cast nested inside lower() or like.
    void comparacoesDeTexto()
    {
        QFETCH(int, motor);
        const auto d = TDialeto::Criar(TDataLink::Motor(motor));
        QTEST(QStringLiteral("nrLacre = ") + d->textoComparavel(QStringLiteral(":pNrLacre")), "igual");
        QTEST(d->iguaisSemCaixa(QStringLiteral("nmEstacao"), d->textoComparavel(QStringLiteral(":pNmEstacao"))),
              "semCaixa");
        QTEST(d->contemSemCaixa(QStringLiteral("nrEstacao"), d->textoComparavel(QStringLiteral(":pNrEstacao"))),
              "padrao");
    }

    // The address statements that compare a code as text or a text with a
    // pattern: the code's text form and the pattern's escape per engine.
    void enderecos_data()
    {
        QTest::addColumn<int>("motor");
        QTest::addColumn<QString>("pesquisarTipo");
        QTest::addColumn<QString>("setorDoEnderecamento");
        QTest::addColumn<QString>("enderecoPorPadrao");
        QTest::addColumn<QString>("enderecoExato");
        // %1 receives the engine's text type for the name parameter, while cdEndereco is compared
        // as it is; a lookup matches on either the code or the name.
        const QString exato =
            QStringLiteral(" where edr.cdEndereco = :pCdEndereco or edr.nmEndereco = cast(:pNmEndereco"
                           " as %1) order by edr.cdEndereco");
        // SQL Server turns the codes into varchar(30) before like; the fragment keeps three spaces
        // before "and" because contains matches the builder's spacing exactly.
        QTest::newRow("SQL Server")
            << int(TDataLink::Motor::SqlServer)
            << "select nmEnderecoTipo, cdEnderecoTipo, coalesce(VolumePadrao, 0) as VolumePadrao"
               " from tbEnderecoTipo where CAST(cdEnderecoTipo as varchar(30)) like"
               " :pCdEnderecoTipo and nmEnderecoTipo like :pNmEnderecoTipo"
               " order by cdEnderecoTipo"
            << " where edr.cdEnderecoTipo = 1 and CAST(edr.cdEnderecoSetor as varchar(30))"
               " like :pCodigoSetor   and"
            << " where edr.nmEndereco like :pNmEndereco order by edr.nmEndereco"
            << exato.arg(QStringLiteral("varchar(8000)"));
        // PostgreSQL casts to unbounded varchar and puts escape '' after every like, so a
        // backslash typed by the user is matched as an ordinary character.
        QTest::newRow("PostgreSQL")
            << int(TDataLink::Motor::PostgreSql)
            << "select nmEnderecoTipo, cdEnderecoTipo, coalesce(VolumePadrao, 0) as VolumePadrao"
               " from tbEnderecoTipo where CAST(cdEnderecoTipo as varchar) like"
               " :pCdEnderecoTipo escape '' and nmEnderecoTipo like :pNmEnderecoTipo escape ''"
               " order by cdEnderecoTipo"
            << " where edr.cdEnderecoTipo = 1 and CAST(edr.cdEnderecoSetor as varchar)"
               " like :pCodigoSetor escape ''   and"
            << " where edr.nmEndereco like :pNmEndereco escape '' order by edr.nmEndereco"
            << exato.arg(QStringLiteral("text"));
        // SQLite casts to text and needs no escape clause.
        QTest::newRow("SQLite") << int(TDataLink::Motor::Sqlite)
                                << "select nmEnderecoTipo, cdEnderecoTipo, coalesce(VolumePadrao, 0) as VolumePadrao"
                                   " from tbEnderecoTipo where CAST(cdEnderecoTipo as text) like"
                                   " :pCdEnderecoTipo and nmEnderecoTipo like :pNmEnderecoTipo"
                                   " order by cdEnderecoTipo"
                                << " where edr.cdEnderecoTipo = 1 and CAST(edr.cdEnderecoSetor as text)"
                                   " like :pCodigoSetor   and"
                                << " where edr.nmEndereco like :pNmEndereco order by edr.nmEndereco"
                                << exato.arg(QStringLiteral("text"));
    }
    // Only the type search is compared whole; for the other three statements just the part that
    // differs per engine is pinned, with contains or endsWith.
    void enderecos()
    {
        QFETCH(int, motor);
        QFETCH(QString, setorDoEnderecamento);
        QFETCH(QString, enderecoPorPadrao);
        const auto dialeto = TDialeto::Criar(TDataLink::Motor(motor));
        QTEST(TdmEndereco::TextoPesquisarTipo(*dialeto), "pesquisarTipo");
        const QString enderecamento = TdmEndereco::TextoListarEnderecamento(*dialeto);
        QVERIFY2(enderecamento.contains(setorDoEnderecamento), qPrintable(enderecamento));
        const QString pegar = TdmEndereco::TextoPegarEndereco(*dialeto);
        QFETCH(QString, enderecoExato);
        // endsWith pins the where clause together with the order by, which must close the
        // statement.
        QVERIFY2(pegar.endsWith(enderecoExato), qPrintable(pegar));
        const QString porPadrao = TdmEndereco::TextoPegarEnderecoNome(*dialeto);
        QVERIFY2(porPadrao.endsWith(enderecoPorPadrao), qPrintable(porPadrao));
    }

    // A sector filter of "%" is not applied; another is a pattern on the
    // code's text form.
    void pesquisaDeSetores_data()
    {
        QTest::addColumn<int>("motor");
        QTest::addColumn<QString>("filtroDoCodigo");
        // Every engine casts the parameter to varchar(255) for the '%' test, so when the caller
        // passes '%' the whole filter is true for every row; any other value must match the code's
        // text form.
        QTest::newRow("SQL Server") << int(TDataLink::Motor::SqlServer)
                                    << " where (cast(:pCdEnderecoSetor as varchar(255)) = '%'"
                                       " or CAST(stt.cdEnderecoSetor as varchar(30)) like :pCdEnderecoSetor) and";
        // On PostgreSQL the escape clause sits inside the parenthesis, right after the like it
        // belongs to.
        QTest::newRow("PostgreSQL") << int(TDataLink::Motor::PostgreSql)
                                    << " where (cast(:pCdEnderecoSetor as varchar(255)) = '%'"
                                       " or CAST(stt.cdEnderecoSetor as varchar) like :pCdEnderecoSetor escape '')"
                                       " and";
        QTest::newRow("SQLite") << int(TDataLink::Motor::Sqlite)
                                << " where (cast(:pCdEnderecoSetor as varchar(255)) = '%'"
                                   " or CAST(stt.cdEnderecoSetor as text) like :pCdEnderecoSetor) and";
    }
    void pesquisaDeSetores()
    {
        QFETCH(int, motor);
        QFETCH(QString, filtroDoCodigo);
        // The dialect built by Criar is a temporary that lives until the end of the full
        // expression, which is long enough for TextoPesquisar to use it.
        const QString texto = TdmEnderecoSetor::TextoPesquisar(*TDialeto::Criar(TDataLink::Motor(motor)));
        QVERIFY2(texto.contains(filtroDoCodigo), qPrintable(texto));
    }

    // The address and stock statements whose text differs per engine, as
    // SQL Server receives them: its casts, its like without an escape
    // clause, its clock and its way of reading back a new code; none of the
    // other engines' forms.
    void enderecosEEstoqueNoServidor_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("trechos");
        // All texts in this table come from one SQL Server dialect and are built while the rows
        // are declared, so the test slot only searches them.
        const auto ss = TDialeto::Criar(TDataLink::Motor::SqlServer);
        QTest::newRow("pesquisa de endereços")
            << TdmEndereco::TextoPesquisar(*ss)
            << QStringList{"nmEndereco like :pNmEndereco", "nmEnderecoSetor like :pNmEnderecoSetor"};
        QTest::newRow("pesquisa no setor") << TdmEndereco::TextoPesquisarSetor(*ss)
                                           << QStringList{"and (cdEndereco = :pCdEndereco or nmEndereco like"
                                                          " :pNmEndereco)"};
        // Each optional filter tests its cast parameter for null first, so binding NULL for the
        // name or the sector turns that filter off.
        QTest::newRow("lista resumida")
            << TdmEndereco::TextoListaEnderecoResumida(*ss)
            << QStringList{"(cast(:pNmEndereco as varchar(255)) is null or nmEndereco like :pNmEndereco)",
                           "(cast(:pCdEnderecoSetor as integer) is null or cdEnderecoSetor = :pCdEnderecoSetor)"};
        QTest::newRow("análise do picking")
            << TdmEndereco::TextoAnaliseUsoPicking(*ss)
            << QStringList{"CAST(edr.cdEnderecoSetor as varchar(30)) like :pCodigoSetor",
                           "ent.DtEntrada > :pDataLimite"};
        // A new type's code is allocated inside the insert as max + 1 and read back through the
        // output clause, in the same way as a load's.
        QTest::newRow("tipo novo") << TdmEndereco::TextoInserirTipo(*ss)
                                   << QStringList{"output inserted.cdEnderecoTipo",
                                                  "select coalesce(max(cdEnderecoTipo), 0) + 1, :pNmEnderecoTipo"};
        // The older table's code column is allocated the same way, with the constant 'S' filled in
        // as part of the same select.
        QTest::newRow("setor novo no sistema antigo")
            << TdmEnderecoSetor::TextoIncluirTipoAntigo(*ss)
            << QStringList{"output inserted.Cod_Tipo", "select coalesce(max(Cod_Tipo), 0) + 1, :pNmEnderecoSetor, 'S'"};
        QTest::newRow("setores dos endereços")
            << TdmEnderecoSetor::TextoPesquisar2(*ss)
            << QStringList{"CAST(stt.cdEnderecoSetor as varchar(30)) like :pCdEnderecoSetor",
                           "stt.nmEnderecoSetor like :pNmEnderecoSetor",
                           "CAST(edr.cdEnderecoTipo as varchar(30)) like :pCdEnderecoTipo"};
        // Stock entries stamp the server's clock at insert time.
        QTest::newRow("entrada no endereço") << TdmEstoqueProducao::TextoInserirEstoque(*ss)
                                             << QStringList{"values (:pCdEndereco, :pCdLote, :pQtLote, GETDATE())"};
        QTest::newRow("entrada na espera")
            << TdmEstoqueEspera::TextoInserirEstoque(*ss) << QStringList{"values (:pCdLote, :pQtLote, GETDATE())"};
        QTest::newRow("consulta do coletor")
            << TdmEstoqueProducao::TextoPegarEstoqueConsultaColetor(*ss)
            << QStringList{"CAST(lot.cdProduto as varchar(30)) = cast(:vProduto as varchar(8000))",
                           "ende.nmEndereco = cast(:vEndereco as varchar(8000))",
                           "cast(:vProduto as varchar(8000)) = '0'"};
        QTest::newRow("segregado do endereço") << TdmEstoqueSegregado::TextoGetEstoqueByProdEnd(*ss)
                                               << QStringList{"ean.nmEAN = cast(:pTxProduto as varchar(8000))",
                                                              "cast(:pNmEndereco as varchar(8000)) = '99999999'"};
    }
    // Two checks per text: every expected fragment is present, and no token from the other engines
    // appears: escape clauses, text casts, "||" concatenation, now(), returning, limit, "for
    // update" and PostgreSQL's "::" cast.
    void enderecosEEstoqueNoServidor()
    {
        QFETCH(QString, texto);
        QFETCH(QStringList, trechos);
        for (const QString &trecho : trechos)
            QVERIFY2(texto.contains(trecho), qPrintable(trecho + QStringLiteral("\n") + texto));
        // The search ignores case, so "NOW()" or "Returning" would also be caught; on failure the
        // message is just the token that was found.
        for (const char *alheio :
             {"escape ''", " as text)", "||", "now()", "returning ", " limit ", "for update", "::"})
            QVERIFY2(!texto.contains(QLatin1String(alheio), Qt::CaseInsensitive), alheio);
    }

    // A list of sector codes becomes one bound value per element; an element
    // that is not a code is bound as NULL and matches nothing.
    void listaDeSetoresLigada()
    {
        // MarcaSetores is a placeholder inside the statement that ComSetores replaces with the
        // list's filter.
        const TDeclaracao declaracao(QStringLiteral("select cdEndereco from tbEndereco where Status = 0 ")
                                     + TdmEndereco::MarcaSetores + QStringLiteral(" order by 1"));
        // The list is split at commas: "1", " 2) or (1=1" and "3". The middle element is not a
        // number, so it becomes a bound NULL, and none of its text reaches the statement.
        const TComando comando =
            TdmEndereco::ComSetores(declaracao, QStringLiteral("cdEnderecoSetor"), QStringLiteral("1, 2) or (1=1,3"));
        // The declaration ends with a space and the replacement begins with " and", hence the two
        // spaces before "and"; one :pSetorN marker is added per element, counting from 0.
        QCOMPARE(comando.texto(), QStringLiteral("select cdEndereco from tbEndereco where Status = 0 "
                                                 " and cdEnderecoSetor in (:pSetor0, :pSetor1, :pSetor2) order by 1"));
        QCOMPARE(comando.valores().size(), 3);
        QCOMPARE(comando.valores().at(0), QVariant(1));
        // A NULL in an "in" list equals nothing, so the bad element cannot widen the result.
        QVERIFY(comando.valores().at(1).isNull());
        QCOMPARE(comando.valores().at(2), QVariant(3));
        // A list holding only a blank yields no elements, so the marker is replaced by nothing;
        // the two spaces that were around it remain, before "order by".
        QCOMPARE(TdmEndereco::ComSetores(declaracao, QStringLiteral("cdEnderecoSetor"), QStringLiteral(" ")).texto(),
                 QStringLiteral("select cdEndereco from tbEndereco where Status = 0  order by 1"));
    }

    // Several lists in one statement, each with its own names; an empty one
    // takes its marker away.
    void listasLigadas()
    {
        // The three comment markers stand next to each other, and each is replaced on its own.
        const TDeclaracao declaracao(QStringLiteral("select 1 from tbSaida sai where 1 = 1/*a*//*b*//*c*/"));
        const TComando comando = ComListas(
            declaracao, {{QStringLiteral("/*a*/"), QStringLiteral("sai.cdCliente"), QStringLiteral("pCli"), {103, 104}},
                         {QStringLiteral("/*b*/"), QStringLiteral("sai.cdSaidaTipo"), QStringLiteral("pTipo"), {}},
                         {QStringLiteral("/*c*/"), QStringLiteral("sai.cdSaidaStatus"), QStringLiteral("pSts"), {4}}});
        QCOMPARE(comando.texto(), QStringLiteral("select 1 from tbSaida sai where 1 = 1 and sai.cdCliente in "
                                                 "(:pCli0, :pCli1) and sai.cdSaidaStatus in (:pSts0)"));
        // Values are concatenated in the order of the lists, skipping the empty one: 103, 104 from
        // the clients and then 4 from the status list.
        QCOMPARE(comando.valores(), (QList<QVariant>{103, 104, 4}));
    }

    // The conference's lock on a product's cross-docking stock starts from
    // the product's lots and reaches each stock row by its key; SQL Server
    // keeps that order and join, so that its update locks fall on those rows
    // only, and PostgreSQL locks the stock rows and not the lots.
    void bloqueioDoEstoque_data()
    {
        QTest::addColumn<int>("motor");
        QTest::addColumn<QString>("texto");
        const QString inicio = QStringLiteral("select est.cdLote from tbLote lot inner join tbEstoqueZurazEdidivu est");
        const QString fim = QStringLiteral(" on est.cdLote = lot.cdLote where lot.cdProduto = :pCdProduto"
                                           " order by est.cdLote");
        // The hint sits on the stock table est only, not on tbLote, and the option clause comes
        // after the order by, at the very end of the statement.
        QTest::newRow("SQL Server") << int(TDataLink::Motor::SqlServer)
                                    << inicio + " with (updlock, rowlock)" + fim + " option (force order, loop join)";
        // "of est" restricts the row locks to the joined stock table.
        QTest::newRow("PostgreSQL") << int(TDataLink::Motor::PostgreSql) << inicio + fim + " for update of est";
        // SQLite has no row locks to request, so its text is the bare join.
        QTest::newRow("SQLite") << int(TDataLink::Motor::Sqlite) << inicio + fim;
    }
    void bloqueioDoEstoque()
    {
        QFETCH(int, motor);
        // The whole text is compared, so any change of join order, hint or option shows up here.
        QTEST(TdmEstoqueZurazEdidivu::TextoBloquearEstoqueProduto(*TDialeto::Criar(TDataLink::Motor(motor))), "texto");
    }

    // Reserving a volume's lots locks the product's rows of the address stock
    // and of the waiting area the same way.
    void bloqueioDoEstoqueDaReserva_data()
    {
        QTest::addColumn<QString>("tabela");
        QTest::newRow("endereços") << "tbEstoqueProducao";
        QTest::newRow("área de espera") << "tbEstoqueEspera";
    }
    void bloqueioDoEstoqueDaReserva()
    {
        QFETCH(QString, tabela);
        // TextoBloquearEstoqueArea takes the table name and yields the same shape as the
        // cross-docking lock, with %1 replaced by that table.
        QCOMPARE(TextoBloquearEstoqueArea(*TDialeto::Criar(TDataLink::Motor::SqlServer), tabela),
                 QStringLiteral("select est.cdLote from tbLote lot inner join %1 est with (updlock, rowlock)"
                                " on est.cdLote = lot.cdLote where lot.cdProduto = :pCdProduto"
                                " order by est.cdLote option (force order, loop join)")
                     .arg(tabela));
        // The PostgreSQL form likewise locks only the area's rows through "of est".
        QCOMPARE(TextoBloquearEstoqueArea(*TDialeto::Criar(TDataLink::Motor::PostgreSql), tabela),
                 QStringLiteral("select est.cdLote from tbLote lot inner join %1 est"
                                " on est.cdLote = lot.cdLote where lot.cdProduto = :pCdProduto"
                                " order by est.cdLote for update of est")
                     .arg(tabela));
    }

    // The divergence sheets are chosen by the calendar day they were finished.
    void periodoDaDivergencia()
    {
        const QString texto = TdmSaidaVolume::TextoImpressaoDivergencia(*TDialeto::Criar(TDataLink::Motor::SqlServer));
        // simplified() collapses runs of whitespace and line breaks, so the builder's layout does
        // not matter. Because the moment is cast to a date first, a sheet finished at 18:00 on
        // :pDataFinal still falls inside the range.
        QVERIFY(texto.simplified().contains(
            QStringLiteral("and CAST(sep.DtFinalizacao as Date) between :pDataInicial and :pDataFinal and exists")));
    }

    // The stock lists compare the product code as text with a like pattern;
    // PostgreSQL's like takes no escape character.
    void listaDeEstoque_data()
    {
        QTest::addColumn<int>("motor");
        QTest::addColumn<QString>("filtros");
        QTest::newRow("SQL Server") << int(TDataLink::Motor::SqlServer)
                                    << QStringLiteral("CAST(lot.cdProduto as varchar(30)) like :pProduto"
                                                      " and lot.nmLote like :pLote");
        QTest::newRow("PostgreSQL") << int(TDataLink::Motor::PostgreSql)
                                    << QStringLiteral("CAST(lot.cdProduto as varchar) like :pProduto escape ''"
                                                      " and lot.nmLote like :pLote escape ''");
        QTest::newRow("SQLite") << int(TDataLink::Motor::Sqlite)
                                << QStringLiteral("CAST(lot.cdProduto as text) like :pProduto"
                                                  " and lot.nmLote like :pLote");
    }
    void listaDeEstoque()
    {
        QFETCH(int, motor);
        QFETCH(QString, filtros);
        // The third argument ends up in "res.cdEstoqueTipo = 5", so it chooses which reservations
        // are summed for each stock row.
        const QString texto =
            TextoListarEstoqueArea(*TDialeto::Criar(TDataLink::Motor(motor)), QStringLiteral("tbEstoqueExpedicao"), 5);
        // Reserved quantity comes from a correlated subquery per stock row, turned into 0 by
        // coalesce when the lot has no reservation of that type. The comparison is whole-text, so
        // the inner spaces and the double space before "from" must match exactly.
        QCOMPARE(texto, QStringLiteral("select lot.cdProduto, prd.nmProduto, lot.cdLote, lot.nmLote, lot.dtFabricacao,"
                                       " lot.dtVencimento, est.qtLote,"
                                       " coalesce((select sum(res.qtReservada) from tbEstoqueReserva res"
                                       "            where res.cdLote = est.cdLote and res.cdEstoqueTipo = 5), 0)"
                                       " as qtReservada  from tbEstoqueExpedicao est"
                                       " inner join tbLote lot on lot.cdLote = est.cdLote"
                                       " inner join tbProduto prd on prd.cdProduto = lot.cdProduto"
                                       " where ")
                            + filtros + QStringLiteral(" order by prd.nmProduto, lot.nmLote"));
    }

    // The write-off row of the older system: the server's time, and the lot
    // text in the type of the column it is looked up by.
    void baixaDeSegregado_data()
    {
        // Rows are given for SQL Server and PostgreSQL.
        QTest::addColumn<int>("motor");
        QTest::addColumn<QString>("agora");
        QTest::addColumn<QString>("lote");
        QTest::newRow("SQL Server") << int(TDataLink::Motor::SqlServer) << QStringLiteral("GETDATE()")
                                    << QStringLiteral("cast(:pLote as varchar(8000))");
        QTest::newRow("PostgreSQL") << int(TDataLink::Motor::PostgreSql) << QStringLiteral("localtimestamp")
                                    << QStringLiteral("cast(:pLote as text)");
    }
    void baixaDeSegregado()
    {
        QFETCH(int, motor);
        QFETCH(QString, agora);
        QFETCH(QString, lote);
        // The insert names no columns, so the select list must follow the table's column order.
        // Every parameter is cast to a fixed type; only the clock and the cast used in the lot
        // lookup change per engine.
        QCOMPARE(TdmEstoqueSegregado::TextoInserirBaixa(*TDialeto::Criar(TDataLink::Motor(motor))),
                 QStringLiteral("insert into EstoqueSegregadoBaixa select %1, cast(:pCodMotivo as int), lot.cdProduto,"
                                " cast(:pLote as varchar(25)), lot.dtFabricacao, lot.dtVencimento,"
                                " cast(:pQuantidade as int), cast(:pDocumento as varchar(20)),"
                                " cast(:pUsuario as varchar(50))  from tbLote lot"
                                " where lot.cdProduto = :pCodProduto and lot.nmLote = %2")
                     .arg(agora, lote));
    }

    // The shipping monitors compare the date part of the order's date with
    // the two "YYYY-mm-dd" texts; every filter is bound, 0 leaving it out.
    void filtroDosMonitores_data()
    {
        QTest::addColumn<int>("motor");
        QTest::addColumn<QString>("data");
        QTest::newRow("SQL Server") << int(TDataLink::Motor::SqlServer) << QStringLiteral("CAST(sai.dtSaida as Date)");
        QTest::newRow("PostgreSQL") << int(TDataLink::Motor::PostgreSql) << QStringLiteral("CAST(sai.dtSaida as Date)");
        // The SQLite row differs only in using date() to take the day.
        QTest::newRow("SQLite") << int(TDataLink::Motor::Sqlite) << QStringLiteral("date(sai.dtSaida)");
    }
    void filtroDosMonitores()
    {
        QFETCH(int, motor);
        QFETCH(QString, data);
        // Each filter is skipped when its parameter is 0. With :pCdCargaIni = 0 and :pCdCargaFin =
        // 120, the first test holds for every row and the second keeps loads up to 120. A client
        // with no route counts as route 0, so a route range starting at 3 leaves that client out.
        QCOMPARE(TdmEstoqueExpedicao::TextoFiltroMonitor(*TDialeto::Criar(TDataLink::Motor(motor))),
                 data
                     + QStringLiteral(" between :pDtSaidaIni and :pDtSaidaFin"
                                      " and (:pCdCliente = 0 or sai.cdCliente = :pCdCliente)"
                                      " and (:pCdCargaIni = 0 or sai.cdCarga >= :pCdCargaIni)"
                                      " and (:pCdCargaFin = 0 or sai.cdCarga <= :pCdCargaFin)"
                                      " and (:pCdRotaIni = 0 or coalesce(cli.cdRota, 0) >= :pCdRotaIni)"
                                      " and (:pCdRotaFin = 0 or coalesce(cli.cdRota, 0) <= :pCdRotaFin)"));
    }

    // The separation indicators group by the day of the separation and
    // compare the client's name, a bound value, without regard to case.
    void indicadoresDeSeparacao_data()
    {
        QTest::addColumn<int>("motor");
        QTest::addColumn<QString>("dia");
        QTest::addColumn<QString>("nome");
        // SQL Server compares the name with a plain "=" and leaves case to the collation, while
        // the other engines lower both sides.
        QTest::newRow("SQL Server") << int(TDataLink::Motor::SqlServer) << "CAST(his.DataHora as Date)"
                                    << "cli.nmCliente = cast(:pNmCliente as varchar(8000))";
        QTest::newRow("PostgreSQL") << int(TDataLink::Motor::PostgreSql) << "CAST(his.DataHora as Date)"
                                    << "lower(cli.nmCliente) = lower(cast(:pNmCliente as text))";
        QTest::newRow("SQLite") << int(TDataLink::Motor::Sqlite) << "date(his.DataHora)"
                                << "lower(cli.nmCliente) = lower(cast(:pNmCliente as text))";
    }
    void indicadoresDeSeparacao()
    {
        QFETCH(int, motor);
        QFETCH(QString, dia);
        QFETCH(QString, nome);
        const auto d = TDialeto::Criar(TDataLink::Motor(motor));
        // A NULL name makes the first half true, so the filter lets every row through; the
        // surrounding " and" on both sides pins where it sits in the where clause.
        const QString filtroDoNome =
            QStringLiteral(" and (cast(:pNmCliente as varchar(255)) is null or %1) and").arg(nome);
        const QString porDia = QStringLiteral("select %1 as Data, his.cdUsuario,").arg(dia);
        const QString grupoPorDia = QStringLiteral(" group by %1, his.cdUsuario, usu.nmUsuario order by").arg(dia);
        const QString dias = QStringLiteral("count(distinct %1) as qtDias").arg(dia);
        // This fragment marks the closed-box variants; only they may contain it.
        const QString fechadas = QStringLiteral(" and vol.cdCaixaTipo = 0 and ");

        // The per-day report starts with the day expression as its first column and groups by that
        // same expression, so all of a user's separations on one day form a single row.
        const QString separacao = TdmSaidaVolume::TextoIndicadorSeparacao(*d);
        QVERIFY2(separacao.startsWith(porDia) && separacao.contains(grupoPorDia), qPrintable(separacao));
        QVERIFY2(separacao.contains(filtroDoNome) && !separacao.contains(fechadas), qPrintable(separacao));
        const QString fechada = TdmSaidaVolume::TextoIndSeparacaoCxFechada(*d);
        QVERIFY2(fechada.startsWith(porDia) && fechada.contains(fechadas) && fechada.contains(filtroDoNome),
                 qPrintable(fechada));
        // The synthetic reports count distinct days per user instead of listing each day.
        const QString sintetico = TdmSaidaVolume::TextoIndSeparacaoSintetico(*d);
        QVERIFY2(sintetico.contains(dias) && sintetico.contains(filtroDoNome) && !sintetico.contains(fechadas),
                 qPrintable(sintetico));
        const QString sinteticoFechada = TdmSaidaVolume::TextoIndSepCxFechSintetico(*d);
        QVERIFY2(sinteticoFechada.contains(dias) && sinteticoFechada.contains(fechadas), qPrintable(sinteticoFechada));
        const QString analitico = TdmSaidaVolume::TextoIndAnaliticoSep(*d);
        // The analytic report carries the name filter but no day expression at all.
        QVERIFY2(analitico.contains(filtroDoNome) && !analitico.contains(dia), qPrintable(analitico));
    }

    // The order reports group by the calendar day; the registration search
    // looks for the name as typed, no character of it a wildcard.
    void relatoriosDeSaidaEPesquisaDeCadastro_data()
    {
        QTest::addColumn<int>("motor");
        QTest::addColumn<QString>("diaSaida");
        QTest::addColumn<QString>("diaSeparacao");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("mesSaida");
        // SQL Server finds the typed name with charindex, which follows the collation's case
        // rules; the other engines lower both sides before strpos or instr.
        QTest::newRow("SQL Server") << int(TDataLink::Motor::SqlServer) << "CAST(sai.dtSaida as Date)"
                                    << "CAST(vp.DataHora as Date)"
                                    << "charindex(:pNmProduto, v.nmProduto) > 0"
                                    << "month(sai.dtSaida)";
        QTest::newRow("PostgreSQL") << int(TDataLink::Motor::PostgreSql) << "CAST(sai.dtSaida as Date)"
                                    << "CAST(vp.DataHora as Date)"
                                    << "strpos(lower(v.nmProduto), lower(:pNmProduto)) > 0"
                                    << "cast(extract(month from sai.dtSaida) as integer)";
        // SQLite takes the month from strftime('%m'), which returns text, hence the cast to
        // integer.
        QTest::newRow("SQLite") << int(TDataLink::Motor::Sqlite) << "date(sai.dtSaida)"
                                << "date(vp.DataHora)"
                                << "instr(lower(v.nmProduto), lower(:pNmProduto)) > 0"
                                << "cast(strftime('%m', sai.dtSaida) as integer)";
    }
    void relatoriosDeSaidaEPesquisaDeCadastro()
    {
        QFETCH(int, motor);
        QFETCH(QString, diaSaida);
        QFETCH(QString, diaSeparacao);
        QFETCH(QString, nome);
        QFETCH(QString, mesSaida);
        const auto d = TDialeto::Criar(TDataLink::Motor(motor));
        const QString geral = TdmSaida::TextoRelatorioProdutividadeGeral(*d);
        // The 100.0 keeps the percentage in decimal arithmetic, so 1 of 3 gives about 33.33 rather
        // than 33; nullif turns a zero denominator into NULL, so an empty day yields NULL instead
        // of a division error.
        QVERIFY2(geral.startsWith(QStringLiteral("select %1 as Data,").arg(diaSaida))
                     && geral.contains(QStringLiteral("group by %1 order by %1").arg(diaSaida))
                     && geral.contains(QStringLiteral("* 100.0 / nullif(")),
                 qPrintable(geral));
        const QString separacao = TdmSaida::TextoRelatorioProdutividadeSeparacao(*d);
        // Separation productivity groups by day and user, and it leaves out volumes whose status
        // is 11.
        QVERIFY2(separacao.startsWith(QStringLiteral("select %1 as Data,").arg(diaSeparacao))
                     && separacao.contains(QStringLiteral("group by %1, vp.CdUsuario").arg(diaSeparacao))
                     && separacao.contains(QStringLiteral("vol.cdVolumeStatus <> 11")),
                 qPrintable(separacao));
        // The search looks for the name by position rather than with like, so a "%" or "_" typed
        // by the user is matched as an ordinary character.
        const QString cadastro = TdmProduto::TextoPesquisarCadastro(*d).simplified();
        QVERIFY2(cadastro.contains(QStringLiteral("(cast(:pNmProduto as varchar(255)) is null or %1)").arg(nome))
                     && !cadastro.contains(QStringLiteral(" like ")),
                 qPrintable(cadastro));
        // The year's filter is a range of moments; the month only groups. SQL
        // Server refuses an order by inside a derived table.
        const QString anual = TdmSaida::TextoDhsSaidaAnual(*d);
        // The closing parenthesis after the group by places the grouping inside the derived table.
        // The half-open range runs from the first moment of one year up to, but not including, the
        // first moment of the next. The single " order by", checked by both count and endsWith,
        // belongs to the outer query.
        QVERIFY2(anual.contains(QStringLiteral("select %1 as nrMes,").arg(mesSaida))
                     && anual.contains(QStringLiteral("group by %1)").arg(mesSaida))
                     && anual.contains(QStringLiteral("sai.dtSaida >= :pDataInicial and sai.dtSaida < :pDataFinal"))
                     && anual.contains(QStringLiteral("union all select 12 as nrMes"))
                     && anual.count(QStringLiteral(" order by ")) == 1
                     && anual.endsWith(QStringLiteral(" order by mes.nrMes")),
                 qPrintable(anual));
    }

    // How each engine's failures are told apart. The SQL Server rows are the
    // diagnostic records its ODBC drivers hand over: SQLSTATE, number, text.
    void classificacaoDeErros_data()
    {
        using Tipo = ErroBanco::Tipo;
        using R = TRegistroDiagnostico;
        QTest::addColumn<int>("motor");
        QTest::addColumn<QList<TRegistroDiagnostico>>("registros");
        QTest::addColumn<bool>("conexaoSegundoDriver");
        QTest::addColumn<int>("tipo");
        const int ss = int(TDataLink::Motor::SqlServer);
        // A trailing "statement terminated" record; the rows that append it expect the same type
        // as without it, so it does not change the outcome.
        const R terminada{"01000", "3621", "The statement has been terminated."};
        QTest::newRow("SQL Server deadlock 1205")
            << ss << QList<R>{{"40001", "1205", "Transaction (Process ID 61) was deadlocked on lock resources"}}
            << false << int(Tipo::Conflito);
        QTest::newRow("SQL Server lock time-out 1222")
            << ss << QList<R>{{"HY000", "1222", "Lock request time out period exceeded."}} << false
            << int(Tipo::Conflito);
        QTest::newRow("SQL Server 1222 seguido de 3621")
            << ss << QList<R>{{"HY000", "1222", "Lock request time out period exceeded."}, terminada} << false
            << int(Tipo::Conflito);
        QTest::newRow("SQL Server 2627") << ss
                                         << QList<R>{{"23000", "2627",
                                                      "Violation of PRIMARY KEY constraint 'PK_tbSaidaVolume'."}}
                                         << false << int(Tipo::ChaveDuplicada);
        QTest::newRow("SQL Server 2627 seguido de 3621")
            << ss << QList<R>{{"23000", "2627", "Violation of PRIMARY KEY constraint 'PK_tbSaidaVolume'."}, terminada}
            << false << int(Tipo::ChaveDuplicada);
        QTest::newRow("SQL Server 2601") << ss
                                         << QList<R>{{"23000", "2601",
                                                      "Cannot insert duplicate key row in object 'dbo.tbProdutoEAN'"}}
                                         << false << int(Tipo::ChaveDuplicada);
        // SQLSTATE 23000 alone does not mean a duplicate key: a reference violation shares it and
        // is classified as Geral.
        QTest::newRow("SQL Server 547: 23000 sem chave duplicada")
            << ss
            << QList<R>{{"23000", "547", "The DELETE statement conflicted with the REFERENCE constraint"}, terminada}
            << false << int(Tipo::Geral);
        // The number is matched whole: 51222 ends in 1222 and 12627 ends in 2627, yet both are
        // Geral.
        QTest::newRow("SQL Server 51222 não é 1222")
            << ss << QList<R>{{"42000", "51222", "Erro de outro módulo."}} << false << int(Tipo::Geral);
        QTest::newRow("SQL Server 12627 não é 2627")
            << ss << QList<R>{{"42000", "12627", "Outro erro."}} << false << int(Tipo::Geral);
        // SQLSTATE 40001 with number 0 is enough to classify the failure as Conflito.
        QTest::newRow("SQL Server 40001 sem número")
            << ss << QList<R>{{"40001", "0", "Serialization failure"}} << false << int(Tipo::Conflito);
        QTest::newRow("SQL Server HYT00")
            << ss << QList<R>{{"HYT00", "0", "[FreeTDS][SQL Server]Query timeout expired"}} << false
            << int(Tipo::Conflito);
        // Only these rows set conexaoSegundoDriver to true; the lost link is Conexao, while the
        // next row shows that the flag alone leaves an ordinary error as Geral.
        QTest::newRow("SQL Server ligação perdida 08S01")
            << ss << QList<R>{{"08S01", "20004", "Communication link failure"}} << true << int(Tipo::Conexao);
        QTest::newRow("SQL Server erro de resultado seguinte não é conexão")
            << ss << QList<R>{{"42000", "245", "Conversion failed when converting the varchar value"}} << true
            << int(Tipo::Geral);
        const int pg = int(TDataLink::Motor::PostgreSql);
        // In the PostgreSQL rows the SQLSTATE is carried in the number field and the state field
        // is empty.
        QTest::newRow("PostgreSQL serialização") << pg << QList<R>{{"", "40001", ""}} << false << int(Tipo::Conflito);
        QTest::newRow("PostgreSQL deadlock") << pg << QList<R>{{"", "40P01", ""}} << false << int(Tipo::Conflito);
        QTest::newRow("PostgreSQL lock_not_available")
            << pg << QList<R>{{"", "55P03", ""}} << false << int(Tipo::Conflito);
        QTest::newRow("PostgreSQL única") << pg << QList<R>{{"", "23505", ""}} << false << int(Tipo::ChaveDuplicada);
        QTest::newRow("PostgreSQL chave estrangeira") << pg << QList<R>{{"", "23503", ""}} << false << int(Tipo::Geral);
        // A dropped PostgreSQL session is recognised with no codes at all, from the message text
        // with the flag set.
        QTest::newRow("PostgreSQL sessão caiu")
            << pg << QList<R>{{"", "", "server closed the connection"}} << true << int(Tipo::Conexao);
        const int sl = int(TDataLink::Motor::Sqlite);
        // SQLite's 5 and the extended 517 are both Conflito.
        QTest::newRow("SQLite busy") << sl << QList<R>{{"", "5", "database is locked"}} << true << int(Tipo::Conflito);
        QTest::newRow("SQLite busy estendido") << sl << QList<R>{{"", "517", ""}} << true << int(Tipo::Conflito);
        // The extended code 2067 alone is classified as a duplicate key, with no message needed.
        QTest::newRow("SQLite 2067") << sl << QList<R>{{"", "2067", ""}} << true << int(Tipo::ChaveDuplicada);
        // Plain code 19 is split by its message: UNIQUE gives ChaveDuplicada, while NOT NULL in
        // the next row gives Geral.
        QTest::newRow("SQLite 19 UNIQUE")
            << sl << QList<R>{{"", "19", "UNIQUE constraint failed"}} << true << int(Tipo::ChaveDuplicada);
        QTest::newRow("SQLite 19 NOT NULL")
            << sl << QList<R>{{"", "19", "NOT NULL constraint failed"}} << true << int(Tipo::Geral);
    }
    void classificacaoDeErros()
    {
        QFETCH(int, motor);
        QFETCH(QList<TRegistroDiagnostico>, registros);
        QFETCH(bool, conexaoSegundoDriver);
        // The diagnostic is filled by hand, so classification is checked without any connection.
        TDiagnostico diagnostico;
        diagnostico.registros = registros;
        diagnostico.conexaoSegundoDriver = conexaoSegundoDriver;
        QTEST(int(TDialeto::Criar(TDataLink::Motor(motor))->classificar(diagnostico)), "tipo");
    }

    // The statements that differ per engine around inserts, upserts, code
    // allocation and the unit of work, as SQL Server receives them.
    void lotesDoServidor()
    {
        const auto ss = TDialeto::Criar(TDataLink::Motor::SqlServer);
        // %1 marks where each engine's reading-back clause goes: between the column list and the
        // select.
        const QString insercao =
            QStringLiteral("insert into tbX (cdX, nmX)%1 select coalesce(max(cdX), 0) + 1, :pNome from tbX");
        // SQL Server routes the output clause into a table variable and then selects from it, so
        // the caller reads the new code as a result column named after the key column.
        QCOMPARE(ss->inserirRetornandoChave(insercao, QStringLiteral("cdX")),
                 QStringLiteral("declare @chave table (chave bigint); insert into tbX (cdX, nmX) output inserted.cdX "
                                "into @chave (chave) select coalesce(max(cdX), 0) + 1, :pNome from tbX; "
                                "select chave as cdX from @chave"));
        // @@ROWCOUNT is saved right after the update, before any other statement can reset it. The
        // insert runs only when no row was updated: if key :pK exists, atualizadas is 1 and
        // nothing is inserted; if not, it is 0 and the row is inserted.
        QCOMPARE(ss->atualizarSenaoInserir(QStringLiteral("update t set q = q + :pQ where k = :pK"),
                                           QStringLiteral("insert into t (k, q) values (:pK, :pQ)")),
                 QStringLiteral("declare @atualizadas int; update t set q = q + :pQ where k = :pK; "
                                "set @atualizadas = @@ROWCOUNT; if @atualizadas = 0 insert into t (k, q) "
                                "values (:pK, :pQ); select @atualizadas as atualizadas"));
        // The result is an optional command; the application lock is owned by the transaction, so
        // it is released at commit or rollback. The select turns sp_getapplock's return code into
        // 1 when it is 0 or more, and 0 otherwise.
        const std::optional<TComando> bloqueio = ss->bloqueioAlocacao(QStringLiteral("tbSaidaVolume"));
        QVERIFY(bloqueio);
        QCOMPARE(bloqueio->texto(),
                 QStringLiteral("declare @resultado int; exec @resultado = sp_getapplock @Resource = :pRecurso, "
                                "@LockMode = 'Exclusive', @LockOwner = 'Transaction'; "
                                "select case when @resultado >= 0 then 1 else 0 end as concedido"));
        // The resource name is the table name in lower case after a fixed prefix.
        QCOMPARE(bloqueio->valores().constFirst().toString(), QStringLiteral("kestra.codigo.tbsaidavolume"));
        QCOMPARE(ss->iniciarTransacao(), QStringList{QStringLiteral("BEGIN TRANSACTION")});
        // A transaction counts as open only when one exists and XACT_STATE() reports it as
        // committable.
        QCOMPARE(ss->verificarTransacao(),
                 QStringLiteral("select case when @@TRANCOUNT > 0 and XACT_STATE() = 1 then 1 else 0 end as aberta"));
        // The rollback is guarded by @@TRANCOUNT, so running it with no transaction open raises no
        // error.
        QCOMPARE(ss->desfazerTransacao(), QStringLiteral("IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION"));
        QStringList sessao;
        // configuracaoSessao returns commands; only their texts are gathered here.
        for (const TComando &comando : ss->configuracaoSessao(300))
            sessao << comando.texto();
        // The argument 300 becomes 299000 milliseconds, 1000 less than 300 × 1000. XACT_ABORT ON
        // makes a run-time error roll back the whole transaction.
        QCOMPARE(sessao, (QStringList{QStringLiteral("SET LOCK_TIMEOUT 299000"),
                                      QStringLiteral("SET TRANSACTION ISOLATION LEVEL READ COMMITTED"),
                                      QStringLiteral("SET XACT_ABORT ON")}));
        // None of the session statements may touch NOCOUNT, in any case.
        for (const QString &texto : sessao)
            QVERIFY2(!texto.contains(QStringLiteral("NOCOUNT"), Qt::CaseInsensitive), qPrintable(texto));

        const auto pg = TDialeto::Criar(TDataLink::Motor::PostgreSql);
        // On PostgreSQL %1 is left empty and "returning cdX" is appended after the select.
        QCOMPARE(pg->inserirRetornandoChave(insercao, QStringLiteral("cdX")),
                 QStringLiteral("insert into tbX (cdX, nmX) select coalesce(max(cdX), 0) + 1, :pNome from tbX "
                                "returning cdX"));
        // PostgreSQL has no single-statement form of update-or-insert here; the builder returns an
        // empty text.
        QVERIFY(pg->atualizarSenaoInserir(QStringLiteral("update"), QStringLiteral("insert")).isEmpty());
        QVERIFY(pg->bloqueioAlocacao(QStringLiteral("tbSaidaVolume")));
        // SQLite gets no allocation lock command at all, while PostgreSQL gets one.
        QVERIFY(!TDialeto::Criar(TDataLink::Motor::Sqlite)->bloqueioAlocacao(QStringLiteral("tbSaidaVolume")));
    }

    // A batch keeps the values of the statements it is made of.
    void loteDeComandos()
    {
        TComando atualizacao(QStringLiteral("update t set q = :pQ where k = :pK"));
        // definir returns the command itself, so calls can be chained.
        atualizacao.definir(u"pQ", 5).definir(u"pK", 7);
        TComando insercao(QStringLiteral("insert into t (k, q, u) values (:pK, :pQ, :pU)"));
        insercao.definir(u"pK", 8).definir(u"pQ", 6);
        // A batch is built from the joined texts plus its parts, and takes the parts' values in
        // order.
        const TComando lote(atualizacao.texto() + QStringLiteral("; ") + insercao.texto(), {atualizacao, insercao});
        // One name per marker position, in order of appearance across both texts, duplicates
        // included: pQ and pK from the update, then pK, pQ and pU from the insert.
        QCOMPARE(lote.nomes(), (QStringList{"pQ", "pK", "pK", "pQ", "pU"}));
        // Each position takes its value from its own part: 5 and 7, then 8 and 6. pU was never
        // defined, so its slot holds an invalid QVariant.
        QCOMPARE(lote.valores(), (QVariantList{5, 7, 8, 6, QVariant()}));
        QVERIFY(!lote.atribuido(4));
        // A batch text whose marker :pOutro does not match the part given is refused; mensagemDe
        // yields the non-empty message of that failure.
        QVERIFY(!mensagemDe([&] { (void)TComando(QStringLiteral("select :pOutro"), {atualizacao}); }).isEmpty());
    }

    void marcadoresPosicionais()
    {
        // Markers inside single quotes, inside double-quoted names and after "--" up to the line's
        // end are not markers, and "::int" right after :pB is a cast.
        const TComando comando(QStringLiteral("select ':pNao', \"c:x\" from t -- :pComentario\n"
                                              "where a = :pA and b = :pB::int and c = :pA"));
        // Every occurrence takes its own position, so pA is listed, and bound, twice.
        QCOMPARE(comando.nomes(), (QStringList{"pA", "pB", "pA"}));
        // Positional form replaces only the real markers with "?", leaving quoted text, comments
        // and the cast untouched.
        QCOMPARE(comando.textoPosicional(), QStringLiteral("select ':pNao', \"c:x\" from t -- :pComentario\n"
                                                           "where a = ? and b = ?::int and c = ?"));
    }

    void caixaDeErroDaAplicacao_data()
    {
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("mostrada");
        // In these rows a full stop is added after a letter or a digit, while ".", "!" and ")" are
        // kept as they are; an empty message stays empty.
        QTest::newRow("termina em letra") << "Código inválido"
                                          << "Código inválido.";
        QTest::newRow("termina em dígito") << "Volume 12"
                                           << "Volume 12.";
        QTest::newRow("termina em ponto") << "Feito."
                                          << "Feito.";
        QTest::newRow("termina em exclamação") << "Operação inválida!"
                                               << "Operação inválida!";
        QTest::newRow("termina em parêntese") << "Falhou (x)"
                                              << "Falhou (x)";
        QTest::newRow("vazia") << ""
                               << "";
    }
    void caixaDeErroDaAplicacao()
    {
        QFETCH(QString, mensagem);
        QTEST(TextoErroAplicacao(mensagem), "mostrada");
    }

    // Scrambled passwords are bytes of a varchar column: written and read
    // so that no code-page conversion touches them.
    void bytesGuardados_data()
    {
        QTest::addColumn<int>("motor");
        QTest::addColumn<QString>("escrita");
        QTest::addColumn<QString>("leitura");
        QTest::addColumn<QVariant>("valor");
        QTest::addColumn<QVariant>("lido");
        // quotes, control characters, bytes Windows-1252 leaves undefined, 0
        const QByteArray bytes = QByteArray::fromHex("9d2722010a0d5c008198ff");
        // SQL Server binds the bytes as varbinary and reads them back through convert style 2,
        // which gives their hexadecimal text with no "0x" prefix; so valor is a byte array and
        // lido is that hex string.
        QTest::newRow("SQL Server") << int(TDataLink::Motor::SqlServer)
                                    << "update tbUsuario set Senha = cast(:pNovaSenha as varbinary(8000)) "
                                       "where cdUsuario = :pCdUsuario"
                                    << "select convert(varchar(8000), cast(usu.Senha as varbinary(4000)), 2) as Senha "
                                       "from tbUsuario usu"
                                    << QVariant(bytes) << QVariant(QStringLiteral("9D2722010A0D5C008198FF"));
        // PostgreSQL and SQLite bind and read a Latin-1 string, in which every byte becomes the
        // character with the same code, from 0 to 255.
        for (const auto motor : {TDataLink::Motor::PostgreSql, TDataLink::Motor::Sqlite}) {
            QTest::newRow(motor == TDataLink::Motor::Sqlite ? "SQLite" : "PostgreSQL")
                << int(motor) << "update tbUsuario set Senha = :pNovaSenha where cdUsuario = :pCdUsuario"
                << "select usu.Senha as Senha from tbUsuario usu" << QVariant(QString::fromLatin1(bytes))
                << QVariant(QString::fromLatin1(bytes));
        }
    }
    void bytesGuardados()
    {
        QFETCH(int, motor);
        QFETCH(QVariant, valor);
        QFETCH(QVariant, lido);
        const auto dialeto = TDialeto::Criar(TDataLink::Motor(motor));
        const QByteArray bytes = QByteArray::fromHex("9d2722010a0d5c008198ff");
        QTEST(QStringLiteral("update tbUsuario set Senha = %1 where cdUsuario = :pCdUsuario")
                  .arg(dialeto->parametroBytes(QStringLiteral(":pNovaSenha"))),
              "escrita");
        QTEST(QStringLiteral("select %1 as Senha from tbUsuario usu")
                  .arg(dialeto->colunaBytes(QStringLiteral("usu.Senha"))),
              "leitura");
        const QVariant ligado = dialeto->valorBytes(bytes);
        // The type of the bound value is pinned as well as its content, so a byte array cannot
        // quietly become a string or the reverse.
        QCOMPARE(ligado.metaType(), valor.metaType());
        QCOMPARE(ligado, valor);
        // bytesLidos must turn the engine's read-back text, hex or Latin-1, into exactly the
        // original bytes.
        QCOMPARE(dialeto->bytesLidos(lido), bytes);
        // An empty password is an empty value, never NULL, which would keep
        // the stored one where the statement falls back on it.
        const QVariant vazio = dialeto->valorBytes(QByteArray());
        // Which check applies depends on what valorBytes returns: a byte array on SQL Server, a
        // string on the others, as in the data rows.
        QVERIFY(vazio.metaType() == QMetaType::fromType<QByteArray>() ? !vazio.toByteArray().isNull()
                                                                      : !vazio.toString().isNull());
        // A null string reads back as an empty byte array.
        QVERIFY(dialeto->bytesLidos(QVariant(QString())).isEmpty());
    }

    // Lot texts meet without regard to case: SQL Server leaves it to the
    // database's collation, the other engines compare lower-cased texts.
    void lotesSemCaixa()
    {
        const auto sqlServer = TDialeto::Criar(TDataLink::Motor::SqlServer);
        // On SQL Server the lot name is compared with a plain "=" after being cast to
        // varchar(8000).
        QCOMPARE(TdmLote::TextoPegarLoteDescricao(*sqlServer),
                 QStringLiteral("select lot.cdLote, lot.cdProduto, lot.nmLote, lot.dtFabricacao, lot.dtVencimento"
                                " from tbLote lot where lot.cdProduto = :pCdProduto"
                                " and lot.nmLote = cast(:pNmLote as varchar(8000)) order by lot.cdLote"));
        QCOMPARE(TdmLote::TextoEstoqueAntigoDoLote(*sqlServer),
                 QStringLiteral("select est.LOCALIZACAO as Endereco, est.Lote, est.DTFAB as dtFabricacao,"
                                " est.DTVENCTO as dtVencimento from Estoque est where est.COD_PROD = :pCdProduto"
                                " and est.Lote = cast(:pNmLoteAntigo as varchar(8000)) order by est.LOCALIZACAO"));
        QCOMPARE(TdmLote::TextoAtualizarDatasEstoqueAntigo(*sqlServer),
                 QStringLiteral("update Estoque set DTFAB = :pDtFabricacao, DTVENCTO = :pDtVencimento"
                                " where COD_PROD = :pCdProduto and Lote = cast(:pNmLote as varchar(8000))"));
        // The expiry date is first cast to Date, dropping any time part, and then to text, so
        // :pDtVencimento is a pattern matched on the date alone.
        QCOMPARE(TdmLote::TextoPesquisar(*sqlServer),
                 QStringLiteral("select lot.cdLote, lot.cdProduto, lot.nmLote, lot.dtFabricacao, lot.dtVencimento"
                                " from tbLote lot where lot.cdProduto = :pCdProduto and lot.nmLote like :pNmLote"
                                " and CAST(CAST(lot.dtVencimento as Date) as varchar(30)) like :pDtVencimento"
                                " order by lot.dtVencimento, lot.nmLote"));
        const auto postgres = TDialeto::Criar(TDataLink::Motor::PostgreSql);
        // PostgreSQL lowers both sides for the exact match and uses ilike with an empty escape for
        // the pattern.
        QVERIFY(TdmLote::TextoPegarLoteDescricao(*postgres).contains(
            QStringLiteral("lower(lot.nmLote) = lower(cast(:pNmLote as text))")));
        QVERIFY(TdmLote::TextoPesquisar(*postgres).contains(QStringLiteral("lot.nmLote ilike :pNmLote escape ''")));
    }

    // The movement reports: the receipts' lots matched without regard to
    // case; the internal movements read every table without waiting for
    // writers on SQL Server.
    void relatoriosDeMovimentacao()
    {
        const auto sqlServer = TDialeto::Criar(TDataLink::Motor::SqlServer);
        const QString historico = TdmMovimentacao::TextoHistoricoMovimentacao(*sqlServer);
        // Receipts reach their lot through both product and lot name, with a plain equality.
        QVERIFY(historico.contains(
            QStringLiteral("left join tbLote lot on lot.cdProduto = epl.CdProduto and lot.nmLote = epl.NmLote")));
        QVERIFY(historico.endsWith(QStringLiteral(" order by cdProduto, Data, Tipo, Documento")));
        const QString interna = TdmMovimentacao::TextoHistoricoMovimentacaoInterna(*sqlServer);
        // The aliases edo and edd name both ENDERECO and tbEndereco, so the statement joins these
        // tables in more than one part.
        const QStringList tabelas{QStringLiteral("MovimentacaoEstoque me"),
                                  QStringLiteral("tbProduto prd"),
                                  QStringLiteral("ENDERECO edo"),
                                  QStringLiteral("TIPO tpo"),
                                  QStringLiteral("ENDERECO edd"),
                                  QStringLiteral("TIPO tpd"),
                                  QStringLiteral("tbUsuario usf"),
                                  QStringLiteral("tbMovimentacao mov"),
                                  QStringLiteral("tbLote lot"),
                                  QStringLiteral("tbUsuario usu"),
                                  QStringLiteral("tbEndereco edo"),
                                  QStringLiteral("tbEnderecoTipo eto"),
                                  QStringLiteral("tbEndereco edd"),
                                  QStringLiteral("tbEnderecoTipo etd")};
        for (const QString &tabela : tabelas)
            QVERIFY2(interna.contains(tabela + QStringLiteral(" with (readuncommitted)")), qPrintable(tabela));
        // One more read-uncommitted hint than the named tables must appear, so each listed table
        // carries it and exactly one further table does too.
        QCOMPARE(interna.count(QStringLiteral("with (readuncommitted)")), tabelas.size() + 1);
        QVERIFY(interna.contains(QStringLiteral("me.Usuario = (select usf.nmUsuario")));
        // The like pattern is a literal of the statement, not a bound value.
        QVERIFY(interna.contains(QStringLiteral("mov.Origem like 'Endereço nº: %'")));
        // Only SQL Server reads without waiting; the PostgreSQL text has no such hint.
        QVERIFY(!TdmMovimentacao::TextoHistoricoMovimentacaoInterna(*TDialeto::Criar(TDataLink::Motor::PostgreSql))
                     .contains(QStringLiteral("readuncommitted")));
    }
};

// QTEST_GUILESS_MAIN runs every private slot with a QCoreApplication and no GUI; the moc include
// is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TstDialeto)
#include "tst_dialeto.moc"
