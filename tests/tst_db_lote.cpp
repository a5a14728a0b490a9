/*
 * Checks lot records against the demo database: lookup by code or by product and text, saving new
 * lots and edits, the validation messages, search, the stock report and the reservation's lazily
 * loaded records. Each slot gets its own demo session from init and drops it in cleanup, and the
 * tests expect every slot to start from the demo content with its 8 lots. Helpers read results
 * back through the main data module's connection and turn rows into short strings that one
 * QCOMPARE can match whole. novoLote builds an unsaved lot the way the lot window fills it, and
 * Agora is the fixed moment passed to Salvar and Alterar.
 */
#include "TesteApoio.h"
#include "uColunas.h"
#include "uConexao.h"
#include "uDmPrincipal.h"
#include "uErro.h"
#include "uModulosDados.h"
#include "uTEndereco.h"
#include "uTEstoqueReserva.h"
#include "uTEstoqueReservaMotivo.h"
#include "uTLote.h"
#include "uTProduto.h"

#include <QTest>

// Lots on the demo data. Product 1001 has lot 1 "AR2601" (address 01010101:
// 60, 010100101: 240; the older Estoque has the same two rows) and lot 2
// "AR2602"; product 1005 has lot 8 "AZ2601" without any stock.
class TstDbLote : public QObject
{
    // The moment the manufacturing dates are checked against.
    inline static const QDateTime Agora{QDate(2026, 6, 1), QTime(12, 0)};

    Q_OBJECT

    std::unique_ptr<TSessaoBanco> m_sessao;

    // Shortcut to the main data module, whose connection and ExecuteSql every helper and test goes
    // through.
    static TdmPrincipal &principal() { return dm<TdmPrincipal>(); }

    // Runs a query that must return one text column named x and gives its values row by row;
    // valores fill the query's parameters in order. The SQL in the tests builds x by
    // concatenation, so a whole row compares as one string.
    static QStringList linhas(const QString &sql, const QVariantList &valores = {})
    {
        const TPacoteDados dados = principal().cntPrincipal().consultar(
            TComando(sql, {TCampo{QStringLiteral("x"), TipoCampo::Texto}}).definirEmOrdem(valores));
        QStringList resultado;
        for (int i = 0; i < dados.quantidadeLinhas(); ++i)
            resultado << dados.linha(i).texto(u"x");
        return resultado;
    }

    // "text fabrication expiry" of the lot, dates as yyyy-MM-dd.
    static QString loteGravado(int codigo)
    {
        // PegarLote throws when the code is not stored (see pegarLote), so reading an absent lot
        // ends the test through that error.
        const std::unique_ptr<TLote> lote = TLote::PegarLote(codigo);
        // Only the date parts are kept, so the time of day stored with a date does not affect the
        // comparison; lot 1 gives "AR2601 2026-01-10 2027-01-10".
        return QStringLiteral("%1 %2 %3")
            .arg(lote->Lote(), lote->DataFabricacao().date().toString(Qt::ISODate),
                 lote->DataVencimento().date().toString(Qt::ISODate));
    }

    static QDateTime dia(const char *texto)
    {
        // Parses yyyy-MM-dd and takes the start of that day in local time; the tests pass only
        // well-formed dates here.
        return QDate::fromString(QLatin1String(texto), Qt::ISODate).startOfDay();
    }

    // A new lot of the product, as the lot window fills it.
    static std::unique_ptr<TLote> novoLote(qint64 produto, const QString &texto, const char *fabricacao,
                                           const char *vencimento)
    {
        // The code is left as a new object has it, so Salvar decides whether the text names a new
        // lot or an existing lot of the product.
        auto lote = std::make_unique<TLote>();
        // Only the product's code is set on the product object.
        auto doProduto = std::make_unique<TProduto>();
        doProduto->SetCodigo(produto);
        lote->SetProduto(std::move(doProduto));
        lote->SetLote(texto);
        lote->SetDataFabricacao(dia(fabricacao));
        lote->SetDataVencimento(dia(vencimento));
        // This user name is what the older system's lot-log rows record (see
        // mesmoTextoAtualizaDatas).
        lote->SetUsuario(QStringLiteral("Supervisor Demo"));
        return lote;
    }

    // The demo data holds 8 lots, so a test that must write nothing expects 8 afterwards and a new
    // lot expects 9.
    static qint64 lotesGravados() { return numero(QStringLiteral("select count(*) from tbLote")); }

private slots:
    // A fresh demo session per test, so the lots and stock one test writes do not reach the next;
    // the tests expecting 8 lots rely on this.
    void init() { m_sessao = std::make_unique<TSessaoBanco>(TBancoTeste::Conteudo::Demo); }
    void cleanup() { m_sessao.reset(); }

    void pegarLote()
    {
        // Lookup by code alone.
        QCOMPARE(loteGravado(1), QStringLiteral("AR2601 2026-01-10 2027-01-10"));
        // By product and text, the text compared without regard to case.
        const std::unique_ptr<TLote> porTexto = TLote::PegarLote(1001, QStringLiteral("ar2602"));
        // The lowercase text found lot 2 of product 1001.
        QCOMPARE(porTexto->Codigo(), 2);
        QCOMPARE(porTexto->CodigoProduto(), qint64(1001));
        // A lot read from the database carries no previous text; the edit tests set it with
        // SetLoteAntigo before calling Alterar.
        QVERIFY(porTexto->LoteAntigo().isEmpty());
        // A missing code and a text that exists only under another product raise the same message.
        QCOMPARE(mensagemDe([] { TLote::PegarLote(99); }), QStringLiteral("Lote não encontrado!"));
        QCOMPARE(mensagemDe([] { TLote::PegarLote(1005, QStringLiteral("AR2601")); }),
                 QStringLiteral("Lote não encontrado!"));
    }

    // A new text takes the highest code + 1 and logs nothing in the older
    // system; the same text again, in other letter case, is the same lot.
    void loteNovoEMesmoTextoSemCaixa()
    {
        // The surrounding blanks are trimmed before the text is stored, as the expected "l01"
        // shows; the demo's highest code is 8, so the new lot gets 9.
        const auto primeiro = novoLote(1005, QStringLiteral(" l01 "), "2026-01-01", "2027-01-01");
        primeiro->Salvar(Agora);
        QCOMPARE(primeiro->Codigo(), 9);
        QCOMPARE(loteGravado(9), QStringLiteral("l01 2026-01-01 2027-01-01"));

        const auto segundo = novoLote(1005, QStringLiteral("L01"), "2026-02-01", "2027-02-01");
        // "L01" matches the stored "l01" regardless of case, so this save updates lot 9's dates
        // instead of inserting a tenth lot.
        segundo->Salvar(Agora);
        QCOMPARE(segundo->Codigo(), 9);
        QCOMPARE(lotesGravados(), qint64(9));
        // The stored text keeps its first spelling; only the dates change.
        QCOMPARE(loteGravado(9), QStringLiteral("l01 2026-02-01 2027-02-01"));
        QCOMPARE(numero(QStringLiteral("select count(*) from AjusteLote")), qint64(0));
    }

    // Saving a lot with its own text (a new object, another letter case)
    // updates its dates and those of the older system's stock rows, and logs
    // one older lot-log row per older stock row.
    void mesmoTextoAtualizaDatas()
    {
        // A fresh object with lot 1's text in lowercase and new dates; no code is set.
        const auto lote = novoLote(1001, QStringLiteral("ar2601"), "2026-01-12", "2027-03-31");
        lote->Salvar(Agora);
        // The text matched lot 1 of product 1001, so no lot was added and the count stays 8.
        QCOMPARE(lote->Codigo(), 1);
        QCOMPARE(lotesGravados(), qint64(8));
        // The stored text keeps its uppercase spelling while both dates take the new values.
        QCOMPARE(loteGravado(1), QStringLiteral("AR2601 2026-01-12 2027-03-31"));
        QCOMPARE(linhas(QStringLiteral(
                     "select LOCALIZACAO || ' ' || substr(cast(DTFAB as varchar(30)), 1, 10) || ' '"
                     " || substr(cast(DTVENCTO as varchar(30)), 1, 10) as x from Estoque where COD_PROD = 1001"
                     " order by LOCALIZACAO")),
                 (QStringList{QStringLiteral("010100101 2026-01-12 2027-03-31"),
                              QStringLiteral("01010101 2026-01-12 2027-03-31")}));
        // One log row per older stock row: user, address, old text>new text, old expiry>new
        // expiry. The new text is logged lowercase as typed, although the lot's stored text stayed
        // uppercase.
        QCOMPARE(linhas(QStringLiteral("select Usuario || ' ' || Localizacao || ' ' || Lote || '>' || LoteNovo"
                                       " || ' ' || substr(cast(DtVencimento as varchar(30)), 1, 10) || '>' || "
                                       "substr(cast(DtVencimentoNova as varchar(30)), 1, 10)"
                                       " as x from AjusteLote order by Localizacao")),
                 (QStringList{QStringLiteral("Supervisor Demo 010100101 AR2601>ar2601 2027-01-10>2027-03-31"),
                              QStringLiteral("Supervisor Demo 01010101 AR2601>ar2601 2027-01-10>2027-03-31")}));
    }

    // A new text for lot 1 keeps its code, puts its address and waiting-area
    // stock back with the moment of the change as entry date, and logs the
    // change per older stock row.
    void novoTextoLevaOEstoque()
    {
        // Gives lot 1 a waiting-area row with an old entry date, so the row Alterar puts back can
        // be told apart by a different dtEntrada.
        principal().ExecuteSql(QStringLiteral("insert into tbEstoqueEspera (cdLote, qtLote, dtEntrada)"
                                              " values (1, 7, '2020-01-01 00:00:00.000')"));
        // Same old date on every production row of every lot, which the check on the other lots
        // below relies on.
        principal().ExecuteSql(QStringLiteral("update tbEstoqueProducao set dtEntrada = '2020-01-01 00:00:00.000'"));
        const std::unique_ptr<TLote> lote = TLote::PegarLote(1);
        // The lot read by code must come with its product.
        QVERIFY(lote->Produto());
        // The current text is kept as the old one before the new text is set; the log rows show it
        // on the left of '>'.
        lote->SetLoteAntigo(lote->Lote());
        lote->SetLote(QStringLiteral("AR2601-B"));
        lote->SetUsuario(QStringLiteral("Operador Demo"));
        // Agora is the moment the put-back stock is stamped with, so its dtEntrada no longer
        // equals the marker date.
        lote->Alterar(Agora);
        QCOMPARE(lote->Codigo(), 1);
        QCOMPARE(lotesGravados(), qint64(8));
        // Code and dates stay; only the text changes.
        QCOMPARE(loteGravado(1), QStringLiteral("AR2601-B 2026-01-10 2027-01-10"));
        // Both production rows of lot 1 come back with their quantities 240 and 60 and a new entry
        // date.
        QCOMPARE(
            linhas(QStringLiteral("select edr.nmEndereco || ':' || est.qtLote as x from tbEstoqueProducao est"
                                  " inner join tbEndereco edr on edr.cdEndereco = est.cdEndereco"
                                  " where est.cdLote = 1 and est.dtEntrada <> '2020-01-01 00:00:00.000' order by 1")),
            (QStringList{QStringLiteral("010100101:240"), QStringLiteral("01010101:60")}));
        // '' || qtLote turns the number into text for the single text column linhas reads; the
        // waiting quantity 7 is kept with a new entry date.
        QCOMPARE(linhas(QStringLiteral("select '' || qtLote as x from tbEstoqueEspera"
                                       " where cdLote = 1 and dtEntrada <> '2020-01-01 00:00:00.000'")),
                 QStringList{QStringLiteral("7")});
        // The other lots' stock stays where it was.
        QCOMPARE(numero(QStringLiteral("select count(*) from tbEstoqueProducao where cdLote <> 1"
                                       " and dtEntrada <> '2020-01-01 00:00:00.000'")),
                 qint64(0));
        // One row per older Estoque row, by the user set before Alterar.
        QCOMPARE(linhas(QStringLiteral("select Usuario || ' ' || Localizacao || ' ' || Lote || '>' || LoteNovo as x"
                                       " from AjusteLote order by Localizacao")),
                 (QStringList{QStringLiteral("Operador Demo 010100101 AR2601>AR2601-B"),
                              QStringLiteral("Operador Demo 01010101 AR2601>AR2601-B")}));
    }

    // Editing a lot onto the text of another lot of the product (whatever
    // the letter case) is refused and keeps the code; nothing is written.
    void alterarParaTextoDeOutroLote()
    {
        // Lot 1 renamed onto lot 2's text, written in lowercase.
        const std::unique_ptr<TLote> lote = TLote::PegarLote(1);
        lote->Produto();
        lote->SetLoteAntigo(lote->Lote());
        lote->SetLote(QStringLiteral("ar2602"));
        // The refusal joins its two sentences with a carriage return.
        QCOMPARE(mensagemDe([&] { lote->Alterar(Agora); }),
                 QStringLiteral("[TLote] Alteração inválida!\rExiste outro Lote cadastrado com essa descrição"));
        // The refusal does not clear the code, and both lots keep their stored text and dates.
        QCOMPARE(lote->Codigo(), 1);
        QCOMPARE(loteGravado(1), QStringLiteral("AR2601 2026-01-10 2027-01-10"));
        QCOMPARE(loteGravado(2), QStringLiteral("AR2602 2026-02-15 2026-12-15"));
        QCOMPARE(numero(QStringLiteral("select count(*) from AjusteLote")), qint64(0));
    }

    // Each refusal of the checks, in their order; nothing is written.
    void validacao_data()
    {
        // Each row gives the input lot and the message Salvar must throw; comProduto false drops
        // the product object.
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("fabricacao");
        QTest::addColumn<QString>("vencimento");
        QTest::addColumn<bool>("comProduto");
        QTest::addColumn<QString>("mensagem");
        const QString prefixo = QStringLiteral("[TLote] ");
        // Both the code and the text are wrong here and the code message is expected, so the code
        // is checked first.
        QTest::newRow("código negativo, texto vazio") << -1 << ""
                                                      << "2026-01-01"
                                                      << "2025-01-01" << false << prefixo + "Código do Lote inválido!";
        // Spaces and a tab count as no text.
        QTest::newRow("texto só de brancos") << 0 << " \t "
                                             << "2026-01-01"
                                             << "2025-01-01" << false << prefixo + "Informe o Número do Lote!";
        // With no product and dates in the wrong order the date message wins, so dates are checked
        // before the product.
        QTest::newRow("vencimento antes da fabricação")
            << 0 << "N1"
            << "2026-01-02"
            << "2026-01-01" << false << prefixo + "A Data de Fabricação deve ser menor que a Data de Vencimento!";
        // Equal dates are refused too, so fabrication must be strictly earlier; the product is
        // present, leaving only the date rule to refuse.
        QTest::newRow("vencimento no dia da fabricação")
            << 0 << "N1"
            << "2026-01-01"
            << "2026-01-01" << true << prefixo + "A Data de Fabricação deve ser menor que a Data de Vencimento!";
        // Fabrication in 2999 is after Agora (2026-06-01); the expiry is later still, so the order
        // rule passes first.
        QTest::newRow("fabricação no futuro")
            << 0 << "N1"
            << "2999-01-01"
            << "2999-12-31" << false << prefixo + "A Data de Fabricação não pode ser maior que a Data Atual!";
        // Valid code, text and dates, so only the missing product is left to refuse.
        QTest::newRow("sem produto") << 0 << "N1"
                                     << "2026-01-01"
                                     << "2027-01-01" << false
                                     << prefixo + "Informe o Produto ao qual este Lote pertence!";
    }

    void validacao()
    {
        QFETCH(int, codigo);
        QFETCH(QString, texto);
        QFETCH(QString, fabricacao);
        QFETCH(QString, vencimento);
        QFETCH(bool, comProduto);
        // Latin1 is enough since the date strings hold only ASCII digits and dashes.
        auto lote = novoLote(1005, texto, fabricacao.toLatin1().constData(), vencimento.toLatin1().constData());
        // Drops the product novoLote set, so the product check is reached without one.
        if (!comProduto)
            lote->SetProduto(nullptr);
        // Set after novoLote, which leaves the code unset, so the negative code of the first row
        // reaches the check.
        lote->SetCodigo(codigo);
        QTEST(mensagemDe([&] { lote->Salvar(Agora); }), "mensagem");
        // Still the 8 demo lots: a refused save inserts nothing.
        QCOMPARE(lotesGravados(), qint64(8));
    }

    // The product's lots by lot-text pattern (case ignored) and expiry day.
    void pesquisar_data()
    {
        // resultado is the lot codes joined by commas in the order returned, or the error message
        // when Pesquisar throws.
        QTest::addColumn<qint64>("produto");
        QTest::addColumn<QString>("lote");
        QTest::addColumn<QString>("vencimento");
        QTest::addColumn<QString>("resultado");
        // A single blank text and an empty date mask both act as no filter, giving both lots of
        // 1001, lot 2 first.
        QTest::newRow("todos") << qint64(1001) << " "
                               << "  /  /    "
                               << "2,1";
        QTest::newRow("texto exato, outra caixa") << qint64(1001) << "ar2601"
                                                  << ""
                                                  << "1";
        // The blank inside the pattern is not matched literally, as both AR26 lots are returned.
        QTest::newRow("padrão com brancos") << qint64(1001) << "AR 26%"
                                            << ""
                                            << "2,1";
        // Dates are day/month/year; 10/01/2027 is lot 1's expiry.
        QTest::newRow("dia de vencimento") << qint64(1001) << ""
                                           << "10/01/2027"
                                           << "1";
        // Text and date filters combine: lot 2 does not expire on that day, so no row.
        QTest::newRow("texto e dia que não se cruzam") << qint64(1001) << "AR2602"
                                                       << "10/01/2027"
                                                       << "";
        // The pattern looks only at the chosen product's lots, and 1005 has none starting with AR.
        QTest::newRow("produto de outro lote") << qint64(1005) << "AR%"
                                               << ""
                                               << "";
        // February 31 does not parse, so Pesquisar throws instead of searching.
        QTest::newRow("data impossível") << qint64(1001) << ""
                                         << "31/02/2027"
                                         << "Data de Vencimento inválida!";
        QTest::newRow("produto 0") << qint64(0) << ""
                                   << ""
                                   << "Código do Produto inválido!";
    }

    void pesquisar()
    {
        QFETCH(qint64, produto);
        QFETCH(QString, lote);
        QFETCH(QString, vencimento);
        QString resultado;
        // The lambda fills resultado only when Pesquisar returns; if it throws, erro holds the
        // message and resultado stays empty.
        const QString erro = mensagemDe([&] {
            const TPacoteDados dados = TLote::Pesquisar(produto, lote, vencimento);
            QStringList codigos;
            for (int i = 0; i < dados.quantidadeLinhas(); ++i)
                codigos << QString::number(dados.linha(i).inteiro(u"cdLote"));
            resultado = codigos.join(u',');
        });
        QTEST(erro.isEmpty() ? resultado : erro, "resultado");
    }

    // Per lot, the stock of every area but segregation and the reservations;
    // a lot that has only segregated stock (9) is left out; the lot filter
    // is looked for anywhere in the text, its case ignored.
    void relatorioEstoqueGeral()
    {
        // Lot 8 of product 1005 gets stock in every area (waiting 3, Z 4, production 2 and 3 at
        // two addresses, shipping 6, segregated 9) and one reservation of 1; lot 9 is added with
        // only segregated stock.
        for (const char *sql : {
                 "insert into tbEstoqueEspera (cdLote, qtLote, dtEntrada) values (8, 3, '2026-03-01 00:00:00.000')",
                 "insert into tbEstoqueZurazEdidivu (cdLote, qtLote) values (8, 4)",
                 "insert into tbEstoqueProducao (cdEndereco, cdLote, qtLote, dtEntrada)"
                 " values (2, 8, 2, '2026-03-01 00:00:00.000')",
                 "insert into tbEstoqueProducao (cdEndereco, cdLote, qtLote, dtEntrada)"
                 " values (3, 8, 3, '2026-03-01 00:00:00.000')",
                 "insert into tbEstoqueExpedicao (cdLote, qtLote) values (8, 6)",
                 "insert into tbEstoqueSegregado (cdSegregadoMotivo, cdLote, qtLote) values (2, 8, 9)",
                 "insert into tbLote (cdLote, cdProduto, nmLote, dtFabricacao, dtVencimento)"
                 " values (9, 1005, 'AZ2609', '2026-01-01 00:00:00.000', '2027-01-01 00:00:00.000')",
                 "insert into tbEstoqueSegregado (cdSegregadoMotivo, cdLote, qtLote) values (2, 9, 9)",
                 "insert into tbEstoqueReserva (cdUsuario, cdEstoqueTipo, cdEndereco, cdLote, cdReservaMotivo,"
                 " cdRegistro, qtReservada) values (null, 4, 2, 8, 2, 0, 1)",
             })
            principal().ExecuteSql(QString::fromLatin1(sql));
        // Each report row becomes "code text E<waiting> Z<qtCrossDocking> P<production>
        // X<shipping> R<reserved>", rows joined by " | ".
        const auto relatorio = [](const QString &produto, const QString &lote) {
            const TPacoteDados dados = TLote::RelatorioEstoqueGeral(produto, lote);
            QStringList resultado;
            for (int i = 0; i < dados.quantidadeLinhas(); ++i) {
                const TPacoteDados::Linha l = dados.linha(i);
                resultado << QStringLiteral("%1 %2 E%3 Z%4 P%5 X%6 R%7")
                                 .arg(l.inteiro(u"cdLote"))
                                 .arg(l.texto(u"nmLote"))
                                 .arg(l.inteiro(u"qtEspera"))
                                 .arg(l.inteiro(u"qtCrossDocking"))
                                 .arg(l.inteiro(u"qtProducao"))
                                 .arg(l.inteiro(u"qtExpedicao"))
                                 .arg(l.inteiro(u"qtReservada"));
            }
            return resultado.join(QStringLiteral(" | "));
        };
        // Lot 8 shows E3, Z4, P5 (2 + 3 summed over both addresses), X6 and R1; its segregated 9
        // is not counted, and lot 9, holding only segregated stock, has no row.
        QCOMPARE(relatorio(QStringLiteral("1005"), QString()), QStringLiteral("8 AZ2601 E3 Z4 P5 X6 R1"));
        // The waiting-area lots of one product.
        const TPacoteDados espera = TLote::PegarLoteEspera(QStringLiteral(" 1005 "));
        QCOMPARE(espera.quantidadeLinhas(), 1);
        QCOMPARE(espera.linha(0).inteiro(u"cdLote"), 8);
        QCOMPARE(espera.linha(0).inteiro(u"qtLote"), 3);
        // A code that is not a whole number is refused.
        QCOMPARE(mensagemDe([] { TLote::PegarLoteEspera(QStringLiteral("10x")); }),
                 QStringLiteral("Código do Produto inválido!"));
        // With no product filter, "z26" is found inside "AZ2601" despite the case.
        QCOMPARE(relatorio(QString(), QStringLiteral("z26")), QStringLiteral("8 AZ2601 E3 Z4 P5 X6 R1"));
        // The product filter takes a pattern as well; "AR" then keeps lots 1 and 2 and leaves out
        // lot 8. Lot 1's P300 is the 60 + 240 of its two addresses.
        QCOMPARE(relatorio(QStringLiteral("100%"), QStringLiteral("AR")),
                 QStringLiteral("1 AR2601 E0 Z120 P300 X6 R6 | 2 AR2602 E0 Z30 P0 X0 R6"));
    }

    // A reservation loads its lot and address when first read (code above
    // 0); another code drops the object held, and an object set gives its
    // code (none: 0).
    void reservaComSeusRegistros()
    {
        TEstoqueReserva reserva;
        reserva.SetCodigoLote(1);
        // The lot is fetched on this first read because its code is 1.
        QCOMPARE(reserva.Lote()->Lote(), QStringLiteral("AR2601"));
        // The address code is still 0, so no address is loaded.
        QVERIFY(!reserva.Endereco());
        reserva.SetCodigoEndereco(3);
        QCOMPARE(reserva.Endereco()->Endereco(), QStringLiteral("01010201"));
        // A new lot code drops the lot 1 object, and the next read loads lot 2.
        reserva.SetCodigoLote(2);
        QCOMPARE(reserva.Lote()->Lote(), QStringLiteral("AR2602"));
        // Clearing the lot object also sets its code back to 0.
        reserva.SetLote(nullptr);
        QCOMPARE(reserva.CodigoLote(), 0);
        QVERIFY(!reserva.Lote());
        // Setting an object takes over its code, 8 here.
        reserva.SetLote(TLote::PegarLote(8));
        QCOMPARE(reserva.CodigoLote(), 8);
        auto motivo = std::make_unique<TEstoqueReservaMotivo>();
        motivo->SetCodigo(2);
        reserva.SetMotivo(std::move(motivo));
        QCOMPARE(reserva.CodigoMotivo(), 2);
        // A new reason code drops the reason object, and unlike lot and address the reason is not
        // loaded on read: Motivo() stays null while the code is 1.
        reserva.SetCodigoMotivo(1);
        QVERIFY(!reserva.Motivo());
        QCOMPARE(reserva.CodigoMotivo(), 1);
    }
};

// Runs the slots under a QCoreApplication, since no widgets are used.
QTEST_GUILESS_MAIN(TstDbLote)
#include "tst_db_lote.moc"
