/*
 * Checks the outbound-order listings and reports of TSaida and the product registration search of
 * TProduto against one fixed warehouse. initTestCase opens a schema-only session and runs every
 * Fixture statement in array order. The data-driven slots then feed filters, flags or report
 * callables, one row at a time. The helpers linhas and codigos flatten each returned packet into
 * one string, so a whole report, row order included, is checked with a single comparison. The
 * period cases check both the error text a refused call yields and the error line it writes to the
 * log.
 */
#include "LogDeTeste.h"
#include "TesteApoio.h"
#include "uDmPrincipal.h"
#include "uErro.h"
#include "uModulosDados.h"
#include "uTProduto.h"
#include "uTSaida.h"

#include <QTest>

#include <algorithm>
#include <functional>

using Filtro = TSaida::TFiltroSaidas;
// Each alias must be a registered metatype so QTest::addColumn and QFETCH can carry it inside a
// QVariant; without these declarations the data tables do not compile.
Q_DECLARE_METATYPE(Filtro)
using FiltroProduto = TProduto::TFiltroCadastro;
Q_DECLARE_METATYPE(FiltroProduto)
using Relatorio = std::function<TPacoteDados(const QDate &, const QDate &)>;
// Storing a std::function per row lets one test slot run reports with different signatures, with
// lambdas binding the extra argument (user or product) and leaving only the two dates.
Q_DECLARE_METATYPE(Relatorio)
using Acao = std::function<void()>;
Q_DECLARE_METATYPE(Acao)

namespace {

// A small warehouse, around 10 May 2026 (every moment is written here, none
// is read from the clock).
//
// Users 1 Ana, 2 Bruno. Clients: 101 (route 10), 102 (route 20), 103
// without a route. Addresses 1 "01010101" (sector 1), 2 "02010101" (sector 2).
// Products: 1001 "Produto A" (address 1, maker 1, lot control, main barcode),
// 1002 "Produto B" (address 2, maker 2, a secondary barcode only), 1003
// "Produto 50% Off" (no address, no barcode), 1004 "Água D'Ouro -- Especial"
// (address 1, maker 1), 1005 "Produto 50 Off" (no address).
// Orders (date, client, type, status; requested products):
//   7100 10 May 00:00     101 2 1  no volumes; 1001 x10, 1003 x5
//   7101 10 May 23:59:59  102 1 1  1002 x6
//   7102 11 May 00:00     101 2 3  1001 x14, 1002 x11
//   7103 10 May 12:00     101 2 6  cancelled; 1001 x5
//   7104  9 May 23:59:59  103 1 1  processed before; 1001 x3
//   7105 10 May 08:00     102 2 2  document "PED'--%"; 1004 x2, 1001 x1
//   7106  9 May 23:59:59  101 2 5  1002 x7
//   7107 11 May 00:00     103 2 1  no volumes; 1005 x4
// Volumes (order, number, box type, status; lines requested/served/
// separated by whom and when):
//   8101 7101 1 closed 1   1002 6/0, lot 3 from address 1
//   8102 7102 1 box    4   1001 10/10/8 Ana 10 May 23:59:59, 1002 6/6/6 Ana 11 May 00:00
//   8103 7102 2 box    2   1002 5/0
//   8104 7103 1 box   11   1001 5/5/0 Ana 10 May 09:00 (cancelled)
//   8105 7104 1 closed 11  1001 9/9 (cancelled)
//   8106 7104 2 box    1   1001 3/0
//   8107 7105 1 box    2   1004 2/2
//   8108 7105 2 box    1   1001 1/1, lot 1; lot 3 of another product
//   8109 7102 3 box    6   1001 4/4/4 Bruno 10 May 08:00
//   8110 7106 1 box    9   1002 7/5
// Lots of the volumes: 8101 lot 3 (address 1), 8108 lots 1 and 3, 8105 lot 1.
// Order 7103 (cancelled) also requests 1003 x8. Re-conference (102): 8102
// by Bruno 11 May 00:00 (two conference errors), 8104 (cancelled) by Ana;
// 8109 only in re-conference (101). Movements to "Saída n.: 7102" (lots 1
// and 3) and to "Saída n.: 71020".
const char *const Fixture[] = {
    "insert into tbUsuario (cdUsuario, cdPerfil, nmUsuario) values (1, 1, 'Ana')",
    "insert into tbUsuario (cdUsuario, cdPerfil, nmUsuario) values (2, 1, 'Bruno')",
    "insert into tbRota (cdRota, nmRota, cdRotaStatus, cdCaixaTipo, cdMotorista, cdCaminhao) "
    "values (10, 'Rota Norte', 1, 1, 1, 1)",
    "insert into tbRota (cdRota, nmRota, cdRotaStatus, cdCaixaTipo, cdMotorista, cdCaminhao) "
    "values (20, 'Rota Sul', 1, 1, 1, 1)",
    "insert into tbCliente (cdCliente, nmCliente, cdRota) values (101, 'Loja Centro', 10)",
    "insert into tbCliente (cdCliente, nmCliente, cdRota) values (102, 'Loja D''Ávila', 20)",
    "insert into tbCliente (cdCliente, nmCliente, cdRota) values (103, 'Loja Sem Rota', null)",
    "insert into tbCaixaTipo (cdCaixaTipo, cdCaixaTipoStatus, nmCaixaTipo, Rastrear) "
    "values (1, 1, 'Caixa Plástica', 1)",
    "insert into tbEnderecoSetor (cdEnderecoSetor, nmEnderecoSetor) values (1, 'Setor Um')",
    "insert into tbEnderecoSetor (cdEnderecoSetor, nmEnderecoSetor) values (2, 'Setor Dois')",
    "insert into tbEndereco (cdEndereco, nmEndereco, cdEnderecoSetor, cdEnderecoTipo) values (1, '01010101', 1, 1)",
    "insert into tbEndereco (cdEndereco, nmEndereco, cdEnderecoSetor, cdEnderecoTipo) values (2, '02010101', 2, 1)",
    "insert into tbFabricante (cdFabricante, nmFabricante) values (1, 'Fab Um')",
    "insert into tbFabricante (cdFabricante, nmFabricante) values (2, 'Fab Dois')",
    "insert into tbProduto (cdProduto, nmProduto, cdEndereco, cdFabricante, cdProdutoControle) "
    "values (1001, 'Produto A', 1, 1, 1)",
    "insert into tbProduto (cdProduto, nmProduto, cdEndereco, cdFabricante, cdProdutoControle) "
    "values (1002, 'Produto B', 2, 2, 0)",
    "insert into tbProduto (cdProduto, nmProduto, cdEndereco, cdFabricante, cdProdutoControle) "
    "values (1003, 'Produto 50% Off', null, null, 0)",
    "insert into tbProduto (cdProduto, nmProduto, cdEndereco, cdFabricante, cdProdutoControle) "
    "values (1004, 'Água D''Ouro -- Especial', 1, 1, 0)",
    "insert into tbProduto (cdProduto, nmProduto, cdEndereco, cdFabricante, cdProdutoControle) "
    "values (1005, 'Produto 50 Off', null, 2, 0)",
    "insert into tbProdutoEAN (cdEAN, cdProduto, nmEAN, Principal, qtEAN) values (1, 1001, '7890000000011', 1, 1)",
    "insert into tbProdutoEAN (cdEAN, cdProduto, nmEAN, Principal, qtEAN) values (2, 1002, '7890000000028', 0, 1)",
    "insert into tbLote (cdLote, cdProduto, nmLote, dtVencimento) values (1, 1001, 'L1A', '2026-08-01 00:00:00.000')",
    "insert into tbLote (cdLote, cdProduto, nmLote, dtVencimento) values (3, 1002, 'L2A', '2026-08-15 00:00:00.000')",
    "insert into tbSaida (cdSaida, dtSaida, nrDocumento, cdCliente, cdSaidaTipo, cdSaidaStatus) values "
    "(7100, '2026-05-10 00:00:00.000', 'PED-7100', 101, 2, 1), "
    "(7101, '2026-05-10 23:59:59.000', 'PED-7101', 102, 1, 1), "
    "(7102, '2026-05-11 00:00:00.000', 'PED-7102', 101, 2, 3), "
    "(7103, '2026-05-10 12:00:00.000', 'PED-7103', 101, 2, 6), "
    "(7105, '2026-05-10 08:00:00.000', 'PED''--%', 102, 2, 2), "
    "(7106, '2026-05-09 23:59:59.000', 'PED-7106', 101, 2, 5), "
    "(7107, '2026-05-11 00:00:00.000', 'PED-7107', 103, 2, 1)",
    "insert into tbSaida (cdSaida, dtSaida, nrDocumento, cdCliente, cdSaidaTipo, cdSaidaStatus, "
    "DataHoraProcessamento) values (7104, '2026-05-09 23:59:59.000', 'PED-7104', 103, 1, 1, "
    "'2026-05-09 23:59:59.000')",
    "insert into tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) values "
    "(7100, 1001, 10, 1), (7100, 1003, 5, 1), (7101, 1002, 6, 1), (7102, 1001, 14, 1), (7102, 1002, 11, 1), "
    "(7103, 1001, 5, 1), (7104, 1001, 3, 1), (7105, 1004, 2, 1), (7105, 1001, 1, 1), (7106, 1002, 7, 1), "
    "(7107, 1005, 4, 1)",
    "insert into tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) values "
    "(8101, 7101, 1, 0, 1, null), (8102, 7102, 1, 1, 4, null), (8103, 7102, 2, 1, 2, null), "
    "(8104, 7103, 1, 1, 11, null), (8105, 7104, 1, 0, 11, null), (8106, 7104, 2, 1, 1, null), "
    "(8107, 7105, 1, 1, 2, null), (8108, 7105, 2, 1, 1, null), (8109, 7102, 3, 1, 6, null), "
    "(8110, 7106, 1, 1, 9, null)",
    "insert into tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem, Separado, "
    "QtCorte, CdUsuario, DataHora) values "
    "(8101, 1002, 6, 0, 1, null, 0, null, null), "
    "(8102, 1001, 10, 10, 1, 8, 2, 1, '2026-05-10 23:59:59.000'), "
    "(8102, 1002, 6, 6, 1, 6, 0, 1, '2026-05-11 00:00:00.000'), "
    "(8103, 1002, 5, 0, 1, null, 0, null, null), "
    "(8104, 1001, 5, 5, 1, 0, 5, 1, '2026-05-10 09:00:00.000'), "
    "(8105, 1001, 9, 9, 1, null, 0, null, null), "
    "(8106, 1001, 3, 0, 1, null, 0, null, null), "
    "(8107, 1004, 2, 2, 1, null, 0, null, null), "
    "(8108, 1001, 1, 1, 1, null, 0, null, null), "
    "(8109, 1001, 4, 4, 1, 4, 0, 2, '2026-05-10 08:00:00.000'), "
    "(8110, 1002, 7, 5, 1, null, 0, null, null)",
    "insert into tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida) values "
    "(8101, 3, 4, 1, 6, 0), (8108, 1, 2, null, 1, 1), (8108, 3, 2, null, 1, 1), (8105, 1, 2, null, 9, 9)",
    "insert into tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) values (7103, 1003, 8, 1)",
    "insert into tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) values "
    "(8102, 102, 2, '2026-05-11 00:00:00.000'), (8104, 102, 1, '2026-05-10 10:00:00.000'), "
    "(8109, 101, 1, '2026-05-10 09:00:00.000')",
    "insert into tbSaidaVolumeErroConferencia (cdErroConferencia, cdVolume) values (1, 8102), (2, 8102), (3, 8109)",
    "insert into tbMovimentacao (cdUsuario, cdLote, DataHora, Origem, Destino, qtMovimentada, cdMovimentacaoTipo) "
    "values (1, 1, '2026-05-12 10:00:00.000', 'Expedição', 'Saída n.: 7102', 8, 3), "
    "(1, 3, '2026-05-12 10:00:00.000', 'Expedição', 'Saída n.: 7102', 6, 3), "
    "(1, 1, '2026-05-12 11:00:00.000', 'Expedição', 'Saída n.: 71020', 2, 3)",
};

// The three fixture days; Dia10 to Dia10 as a range is expected to reach 23:59:59 of that day, and
// Dia11 to Dia11 to start at 00:00.
const QDate Dia9(2026, 5, 9);
const QDate Dia10(2026, 5, 10);
const QDate Dia11(2026, 5, 11);

// The \r splits the message shown to the user from its explanation; periodos looks for only the
// part before it in the log.
const QString RecusaDatas = QStringLiteral("Datas inválidas!\rA Data Inicial não pode ser maior que a Data Final");

// The rows of a packet, each as its columns' texts joined by ":", the rows
// joined by "," in the packet's order; percentages with two decimals.
QString linhas(const TPacoteDados &dados, const QStringList &colunas)
{
    QStringList resultado;
    // Rows are taken in the packet's own order, so every expected string also fixes the order in
    // which the report returns its rows.
    for (int i = 0; i < dados.quantidadeLinhas(); ++i) {
        QStringList valores;
        for (const QString &coluna : colunas) {
            // Ratios are read as decimals and printed with two places, so 14 of 16 becomes "87.50"
            // whatever text the engine would give; a null ratio becomes an empty field, as in
            // client 103's "103:1:0:0:0:".
            const bool percentual = coluna == u"Eficiencia" || coluna == u"Atendimento";
            if (!percentual)
                valores << dados.linha(i).texto(coluna);
            else if (!dados.linha(i).nulo(coluna))
                valores << QString::number(dados.linha(i).decimal(coluna), 'f', 2);
            else
                valores << QString();
        }
        // An empty packet yields no rows and the join gives "", which is how the "nothing found"
        // rows are written.
        resultado << valores.join(u':');
    }
    return resultado.join(u',');
}

// The product codes of a packet, in ascending order (the name order is the
// engine's collation).
QString codigos(const TPacoteDados &dados)
{
    QList<qint64> lista;
    for (int i = 0; i < dados.quantidadeLinhas(); ++i)
        lista << dados.linha(i).inteiro64(u"cdProduto");
    // Sorting the codes numerically makes the expected list independent of the name order, which
    // depends on the engine's collation.
    std::sort(lista.begin(), lista.end());
    QStringList textos;
    for (qint64 codigo : lista)
        textos << QString::number(codigo);
    return textos.join(u',');
}

// Sets one member, through a pointer to member, on an otherwise default filter, so
// com(&Filtro::cdSaidaTipo, 1) tests the type alone with every other criterion at its default.
template<typename Membro, typename Valor>
Filtro com(Membro membro, Valor valor)
{
    Filtro filtro;
    filtro.*membro = valor;
    return filtro;
}

// Only the two dates are set; everything else keeps the defaults of TFiltroSaidas.
Filtro doPeriodo(const QDate &inicial, const QDate &final)
{
    Filtro filtro;
    filtro.dataInicial = inicial;
    filtro.dataFinal = final;
    return filtro;
}

// The same single-member builder for the product search filter, e.g.
// produtoCom(&FiltroProduto::comPicking, false).
template<typename Membro, typename Valor>
FiltroProduto produtoCom(Membro membro, Valor valor)
{
    FiltroProduto filtro;
    filtro.*membro = valor;
    return filtro;
}

} // namespace

// The listings and management reports of the outbound orders and the
// product registration search, on a fixture where a naive query would be
// wrong, on the backend named by KESTRA_TEST_UDL.
class TstDbRelatoriosSaida : public QObject
{
    Q_OBJECT

    std::unique_ptr<TSessaoBanco> m_sessao;

private slots:
    // Runs once before every test; the fixture rows are shared and never changed by any test, so
    // the slots can run in any order.
    void initTestCase()
    {
        // The session comes first so the statements below run against the fresh schema it
        // provides.
        m_sessao = std::make_unique<TSessaoBanco>(TBancoTeste::Conteudo::Esquema);
        // The literals hold accented text, so each one is decoded as UTF-8 before it is sent to
        // the main data module.
        for (const char *comando : Fixture)
            dm<TdmPrincipal>().ExecuteSql(QString::fromUtf8(comando));
    }
    // Releasing the session after the last test ends the fixture's lifetime.
    void cleanupTestCase() { m_sessao.reset(); }

    // ------------------------------------------------------------ processing

    // Cancelled orders and cancelled volumes never count; the flags choose
    // between orders without volumes, orders still only processed, and
    // orders with labels to print; every filter is a value, not a pattern.
    void saidasProcessar_data()
    {
        // Each row gives a filter and the three flags, in the order ListarSaidasProcessar takes
        // them.
        QTest::addColumn<Filtro>("filtro");
        QTest::addColumn<bool>("reprocessar");
        QTest::addColumn<bool>("imprimir");
        QTest::addColumn<bool>("apenasNaoProcessados");
        // Each expected row is cdSaida:cdStatusMinimo:cdStatusMaximo over the order's volumes; for
        // example, 7105 has volumes with status 2 and 1, so it appears as "7105:1:2", and 7104 is
        // "7104:1:1" because its status-11 volume 8105 is ignored.
        QTest::addColumn<QString>("saidas");
        const Filtro todos;
        // Order 7103 has only the cancelled volume 8104, so it would look volume-less, but the
        // order itself is cancelled (status 6), so only 7107 and 7100 remain.
        QTest::newRow("sem volumes, não a cancelada") << todos << false << false << false << "7107:0:0,7100:0:0";
        QTest::newRow("reprocessar ignora volume cancelado")
            << todos << true << false << false << "7104:1:1,7107:0:0,7100:0:0,7101:1:1";
        QTest::newRow("apenas não processados") << todos << true << false << true << "7107:0:0,7100:0:0,7101:1:1";
        QTest::newRow("etiquetas a imprimir") << todos << false << true << false << "7104:1:1,7101:1:1,7105:1:2";
        QTest::newRow("tipo 1") << com(&Filtro::cdSaidaTipo, 1) << true << false << false << "7104:1:1,7101:1:1";
        QTest::newRow("tipo 2") << com(&Filtro::cdSaidaTipo, 2) << true << false << false << "7107:0:0,7100:0:0";
        QTest::newRow("dia inteiro, só ele")
            << doPeriodo(Dia10, Dia10) << true << false << false << "7100:0:0,7101:1:1";
        // cdRotaFinal 0 is expected to select clients without a route: client 103's orders 7104
        // and 7107.
        QTest::newRow("sem rota") << com(&Filtro::cdRotaFinal, 0) << true << false << false << "7104:1:1,7107:0:0";
        QTest::newRow("rota 20") << com(&Filtro::cdRotaInicial, 20) << true << false << false << "7101:1:1";
        QTest::newRow("cliente") << com(&Filtro::cdCliente, 101) << true << false << false << "7100:0:0";
        QTest::newRow("setor 2") << com(&Filtro::cdEnderecoSetor, 2) << true << false << false << "7101:1:1";
        // Box type 0 is shared by 8101 and the cancelled 8105; only 7101 is expected.
        QTest::newRow("caixa fechada, não a cancelada")
            << com(&Filtro::cdCaixaTipo, 0) << false << true << false << "7101:1:1";
        QTest::newRow("pedido") << com(&Filtro::cdSaida, qint64(7105)) << false << true << false << "7105:1:2";
        QTest::newRow("documento com aspas e --")
            << com(&Filtro::nrDocumento, QStringLiteral("PED'--%")) << false << true << false << "7105:1:2";
        // A lone "%" must match no document at all, where a LIKE pattern would match every order.
        QTest::newRow("documento % não é curinga")
            << com(&Filtro::nrDocumento, QStringLiteral("%")) << false << true << false << "";
        // Text that would close a quote in a built statement must simply match nothing.
        QTest::newRow("documento que fecha a aspa")
            << com(&Filtro::nrDocumento, QStringLiteral("' or ''='")) << true << false << false << "";
    }
    void saidasProcessar()
    {
        QFETCH(Filtro, filtro);
        QFETCH(bool, reprocessar);
        QFETCH(bool, imprimir);
        QFETCH(bool, apenasNaoProcessados);
        // Whatever order the rows come back in is part of what QTEST checks.
        const TPacoteDados dados = TSaida::ListarSaidasProcessar(filtro, reprocessar, imprimir, apenasNaoProcessados);
        // QTEST compares the flattened packet with the current row's "saidas" column.
        QTEST(linhas(dados,
                     {QStringLiteral("cdSaida"), QStringLiteral("cdStatusMinimo"), QStringLiteral("cdStatusMaximo")}),
              "saidas");
    }

    // What is requested, and whether some requested product has no picking
    // address.
    void saidasProcessarMostraOPedido()
    {
        // The default filter with reprocessar set lists 7104, 7107, 7100 and 7101. For 7100 it
        // expects 2 products and 10+5=15 units, SemPicking 1 because 1003 has no address, and
        // route 10; routeless client 103 shows route 0.
        const TPacoteDados dados = TSaida::ListarSaidasProcessar(Filtro(), true, false, false);
        QCOMPARE(linhas(dados, {QStringLiteral("cdSaida"), QStringLiteral("qtProdutos"), QStringLiteral("qtSolicitada"),
                                QStringLiteral("SemPicking"), QStringLiteral("cdRota")}),
                 QStringLiteral("7104:1:3:0:0,7107:1:4:1:0,7100:2:15:1:10,7101:1:6:0:20"));
        // Row 3 is 7101, whose client name holds an apostrophe that must come back unchanged.
        QCOMPARE(dados.linha(3).texto(u"nmCliente"), QStringLiteral("Loja D'Ávila"));
    }

    // One row per volume, product and lot of that product; a product
    // without lots once, at its picking address; a lot taken from an
    // address at that address.
    void etiquetaSeparacao_data()
    {
        QTest::addColumn<Filtro>("filtro");
        QTest::addColumn<bool>("imprimir");
        QTest::addColumn<QString>("esperado");
        // Rows are cdVolume:cdProduto:cdLote:nmEndereco. 8101's lot 3 was taken from address 1, so
        // it shows 01010101, not product 1002's own 02010101. 8106 has no lot, so it shows lot 0
        // at 1001's address. 8108 lists only lot 1 because its lot 3 belongs to product 1002, not
        // 1001.
        QTest::newRow("a imprimir") << doPeriodo(Dia9, Dia11) << true
                                    << "8106:1001:0:01010101,8101:1002:3:01010101,8108:1001:1:01010101";
        // Without imprimir, volumes 8103 and 8107 are expected as well.
        QTest::newRow("reimpressão") << doPeriodo(Dia9, Dia11) << false
                                     << "8106:1001:0:01010101,8103:1002:0:02010101,8101:1002:3:01010101,"
                                        "8107:1004:0:01010101,8108:1001:1:01010101";
        QTest::newRow("um dia inteiro") << doPeriodo(Dia10, Dia10) << true
                                        << "8101:1002:3:01010101,8108:1001:1:01010101";
        // Client 103 owns volumes 8106 and 8105; the cancelled 8105 is left out.
        Filtro cliente = doPeriodo(Dia9, Dia11);
        cliente.cdCliente = 103;
        QTest::newRow("um cliente") << cliente << true << "8106:1001:0:01010101";
    }
    void etiquetaSeparacao()
    {
        QFETCH(Filtro, filtro);
        QFETCH(bool, imprimir);
        const TPacoteDados dados = TSaida::EtiquetaSeparacao(filtro, imprimir);
        QTEST(linhas(dados, {QStringLiteral("cdVolume"), QStringLiteral("cdProduto"), QStringLiteral("cdLote"),
                             QStringLiteral("nmEndereco")}),
              "esperado");
    }

    // ------------------------------------------------------------ reports of a period

    // Cancelled volumes and orders, open volumes, other users and the last
    // second of a day, per report; ratios are never truncated.
    void relatoriosDoPeriodo_data()
    {
        // Each row pairs a report callable with its two dates, the columns to flatten and the
        // expected rows.
        QTest::addColumn<Relatorio>("relatorio");
        QTest::addColumn<QDate>("inicial");
        QTest::addColumn<QDate>("final");
        QTest::addColumn<QStringList>("colunas");
        QTest::addColumn<QString>("esperado");
        const QStringList eficiencia{QStringLiteral("cdUsuario"),  QStringLiteral("qtVolumes"),
                                     QStringLiteral("qtItens"),    QStringLiteral("qtAtendida"),
                                     QStringLiteral("QtSeparada"), QStringLiteral("QtCorte"),
                                     QStringLiteral("Eficiencia")};
        // User 1 in 10 to 11 May has only volume 8102 once cancelled 8104 is dropped: 2 items,
        // 10+6=16 served, 8+6=14 separated, 2 cut, 14/16 = 87.50. User 2 has 8109 at 4/4 = 100.00.
        QTest::newRow("eficiência, sem o volume cancelado")
            << Relatorio(&TSaida::RelatorioEficienciaSeparacao) << Dia10 << Dia11 << eficiencia
            << "1:1:2:16:14:2:87.50,2:1:1:4:4:0:100.00";
        // On 10 May alone, 8102's 1001 line at 23:59:59 counts (10 served, 8 separated, 80.00) and
        // its 1002 line at 11 May 00:00 does not.
        QTest::newRow("eficiência, até 23:59:59") << Relatorio(&TSaida::RelatorioEficienciaSeparacao) << Dia10 << Dia10
                                                  << eficiencia << "1:1:1:10:8:2:80.00,2:1:1:4:4:0:100.00";
        QTest::newRow("eficiência, desde 00:00")
            << Relatorio(&TSaida::RelatorioEficienciaSeparacao) << Dia11 << Dia11 << eficiencia << "1:1:1:6:6:0:100.00";
        QTest::newRow("eficiência, nada")
            << Relatorio(&TSaida::RelatorioEficienciaSeparacao) << Dia9 << Dia9 << eficiencia << "";
        const QStringList porDia{QStringLiteral("Data"), QStringLiteral("cdUsuario"), QStringLiteral("qtVolumes"),
                                 QStringLiteral("qtItens"), QStringLiteral("QtSeparada")};
        // Grouped by the separation day and user: Ana's 1001 line on the 10th, Bruno's 8109 on the
        // 10th, Ana's 1002 line on the 11th.
        QTest::newRow("produtividade da separação por dia e usuário")
            << Relatorio(&TSaida::RelatorioProdutividadeSeparacao) << Dia10 << Dia11 << porDia
            << "2026-05-10:1:1:1:8,2026-05-10:2:1:1:4,2026-05-11:1:1:1:6";
        const QStringList faltas{QStringLiteral("cdProduto"), QStringLiteral("qtSaidas"),
                                 QStringLiteral("qtSolicitada"), QStringLiteral("qtAtendida"),
                                 QStringLiteral("qtFalta")};
        // Only 8102's 1001 line shows a shortfall: 10 requested, 8 separated, 2 missing. Cancelled
        // 8104 and the not-yet-served volumes add nothing.
        QTest::newRow("faltas, nem cancelados nem abertos")
            << Relatorio(&TSaida::RelatorioFaltas) << Dia10 << Dia11 << faltas << "1001:1:10:8:2";
        // Volume 8110 has no separation record, yet its 7 requested and 5 served still give a
        // shortfall of 2.
        QTest::newRow("faltas, o que foi servido sem separação registrada")
            << Relatorio(&TSaida::RelatorioFaltas) << Dia9 << Dia9 << faltas << "1002:1:7:5:2";
        const QStringList geral{QStringLiteral("Data"),       QStringLiteral("qtSaidas"),
                                QStringLiteral("qtClientes"), QStringLiteral("qtVolumes"),
                                QStringLiteral("qtItens"),    QStringLiteral("qtSolicitada"),
                                QStringLiteral("qtAtendida"), QStringLiteral("Atendimento")};
        // 10 May counts orders 7100, 7101 and 7105 (not cancelled 7103), clients 101 and 102,
        // volumes 8101, 8107 and 8108: 6+2+1=9 requested and 0+2+1=3 served give 33.33. 11 May
        // counts 10+6+5+4=25 requested and 20 served, which gives 80.00.
        QTest::newRow("produtividade geral, sem a saída cancelada")
            << Relatorio(&TSaida::RelatorioProdutividadeGeral) << Dia10 << Dia11 << geral
            << "2026-05-10:3:2:3:3:9:3:33.33,2026-05-11:2:2:3:4:25:20:80.00";
        // 9 May counts volumes 8106 and 8110 but not cancelled 8105: 3+7=10 requested, 0+5=5
        // served, 50.00.
        QTest::newRow("produtividade geral, sem o volume cancelado")
            << Relatorio(&TSaida::RelatorioProdutividadeGeral) << Dia9 << Dia9 << geral
            << "2026-05-09:2:2:2:2:10:5:50.00";
        const QStringList individual{QStringLiteral("cdVolume"), QStringLiteral("cdProduto"),
                                     QStringLiteral("Separado")};
        // The lambda binds user 1 so the callable has the common two-date shape.
        QTest::newRow("individual, sem o volume cancelado") << Relatorio([](const QDate &a, const QDate &b) {
            return TSaida::RelatorioProdutividadeIndividual(1, a, b);
        }) << Dia10 << Dia11 << individual << "8102:1001:8,8102:1002:6";
        QTest::newRow("individual, outro usuário") << Relatorio([](const QDate &a, const QDate &b) {
            return TSaida::RelatorioProdutividadeIndividual(2, a, b);
        }) << Dia10 << Dia11 << individual << "8109:1001:4";
        // User 0 is expected to return both users' lines for the day.
        QTest::newRow("individual, todos num dia") << Relatorio([](const QDate &a, const QDate &b) {
            return TSaida::RelatorioProdutividadeIndividual(0, a, b);
        }) << Dia10 << Dia10 << individual << "8109:1001:4,8102:1001:8";
        // Only 8102 is expected, by user 2 with its two conference errors. Cancelled 8104 is left
        // out, and so is 8109, whose only history entry has status 101.
        QTest::newRow("reconferência, não a cancelada nem a só iniciada")
            << Relatorio(&TSaida::RelatorioReconferencia) << Dia10 << Dia11
            << QStringList{QStringLiteral("cdVolume"), QStringLiteral("cdUsuario"), QStringLiteral("qtErros")}
            << "8102:2:2";
        const QStringList porProduto{QStringLiteral("cdSaida"), QStringLiteral("qtSolicitada"),
                                     QStringLiteral("qtAtendida")};
        // Product 1001 in 7102 was served 10 in 8102 plus 4 in 8109, giving 14. Cancelled 7103 is
        // absent, and 7100, with no volumes, shows 0 served.
        QTest::newRow("saídas de um produto, sem a cancelada")
            << Relatorio([](const QDate &a, const QDate &b) { return TSaida::RelatorioSaidaPorProduto(1001, a, b); })
            << Dia10 << Dia11 << porProduto << "7100:10:0,7105:1:1,7102:14:14";
        // 7106 at 9 May 23:59:59 still belongs to that day.
        QTest::newRow("saídas de outro produto, até 23:59:59")
            << Relatorio([](const QDate &a, const QDate &b) { return TSaida::RelatorioSaidaPorProduto(1002, a, b); })
            << Dia9 << Dia9 << porProduto << "7106:7:5";
        const QStringList producao{QStringLiteral("Data"),         QStringLiteral("qtSaidas"),
                                   QStringLiteral("qtVolumes"),    QStringLiteral("qtItens"),
                                   QStringLiteral("qtSolicitada"), QStringLiteral("qtAtendida")};
        // Of all the orders from 9 to 11 May, only 7106 is counted.
        QTest::newRow("produção diária, só finalizadas")
            << Relatorio(&TSaida::ProducaoDiaria) << Dia9 << Dia11 << producao << "2026-05-09:1:1:1:7:5";
        // The row holds cancelled 7103. Its 5 requested match volume 8104's line, not the order's
        // 5+8 products.
        QTest::newRow("produção diária excluída, as canceladas")
            << Relatorio(&TSaida::ProducaoDiariaExcl) << Dia9 << Dia11 << producao << "2026-05-10:1:1:1:5:5";
        QTest::newRow("produção por item") << Relatorio(&TSaida::ProdDiaItem) << Dia9 << Dia11
                                           << QStringList{QStringLiteral("Data"), QStringLiteral("cdProduto"),
                                                          QStringLiteral("qtSaidas"), QStringLiteral("qtAtendida")}
                                           << "2026-05-09:1002:1:5";
        // Client 101 has 7100 and 7102 (25 requested, 20 served, 80.00), and client 102 has 7101
        // and 7105 (9 and 3, 33.33). Client 103 has only volume-less 7107, so every count is 0 and
        // the null ratio prints empty.
        QTest::newRow("análise por cliente")
            << Relatorio(&TSaida::RelAnalisePorCliente) << Dia10 << Dia11
            << QStringList{QStringLiteral("cdCliente"),    QStringLiteral("qtSaidas"),   QStringLiteral("qtVolumes"),
                           QStringLiteral("qtSolicitada"), QStringLiteral("qtAtendida"), QStringLiteral("Atendimento")}
            << "101:2:3:25:20:80.00,102:2:3:9:3:33.33,103:1:0:0:0:";
        const QStringList semPicking{QStringLiteral("cdProduto"), QStringLiteral("qtSaidas"),
                                     QStringLiteral("qtSolicitada")};
        // 1003 is requested 5 by 7100 and 8 by cancelled 7103; only the 5 count.
        QTest::newRow("sem picking, sem a saída cancelada")
            << Relatorio(&TSaida::ProdutoSemPicking) << Dia10 << Dia10 << semPicking << "1003:1:5";
        // 7107 at 11 May 00:00 brings 1005, which has no address, into the day.
        QTest::newRow("sem picking, desde 00:00")
            << Relatorio(&TSaida::ProdutoSemPicking) << Dia11 << Dia11 << semPicking << "1005:1:4";
    }
    // The row's dates are passed unchanged to whichever report the row holds.
    void relatoriosDoPeriodo()
    {
        QFETCH(Relatorio, relatorio);
        QFETCH(QDate, inicial);
        QFETCH(QDate, final);
        QFETCH(QStringList, colunas);
        QTEST(linhas(relatorio(inicial, final), colunas), "esperado");
    }

    // On 10 May, row 0 is Ana, whose last line is at 23:59:59, and row 1 is Bruno, who started
    // 8109 at 08:00.
    void produtividadeDaSeparacaoMostraOPrimeiroEOUltimoMomento()
    {
        const TPacoteDados dados = TSaida::RelatorioProdutividadeSeparacao(Dia10, Dia10);
        QCOMPARE(dados.linha(0).texto(u"nmUsuario"), QStringLiteral("Ana"));
        QCOMPARE(dados.linha(0).dataHora(u"dtFinal"), QDateTime(Dia10, QTime(23, 59, 59)));
        QCOMPARE(dados.linha(1).dataHora(u"dtInicial"), QDateTime(Dia10, QTime(8, 0)));
    }

    // The lots of cancelled volumes serve nobody; a movement to another
    // order whose code begins with this one's is not this order's.
    void porChave()
    {
        // Lot 1 sits in 8108 and in cancelled 8105, so only 8108 is listed. Lot 3 adds 7101's
        // volume 8101, which has 0 served.
        const QStringList lote{QStringLiteral("cdSaida"), QStringLiteral("cdVolume"), QStringLiteral("qtAtendida")};
        QCOMPARE(linhas(TSaida::SaidasLote(1), lote), QStringLiteral("7105:8108:1"));
        QCOMPARE(linhas(TSaida::SaidasLote(3), lote), QStringLiteral("7105:8108:1,7101:8101:0"));
        // The movement of 2 units of lot 1 to "Saída n.: 71020" must not be added to 7102's 8.
        const TPacoteDados movimentos = TSaida::SaidaMovimentacao(7102);
        QCOMPARE(linhas(movimentos, {QStringLiteral("cdLote"), QStringLiteral("qtMovimentada")}),
                 QStringLiteral("1:8,3:6"));
        // Row 1 is lot 3, which belongs to product 1002.
        QCOMPARE(movimentos.linha(1).texto(u"nmProduto"), QStringLiteral("Produto B"));
    }

    // ------------------------------------------------------------ periods

    // A reversed range is refused before any statement runs, once per
    // shape; the label data needs both days.
    void periodos_data()
    {
        // Each action wraps one call that is expected to be refused, along with its message and
        // the class named in the log.
        QTest::addColumn<Acao>("relatorio");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("classe");
        QTest::newRow("relatório de um período")
            << Acao([] { TSaida::RelatorioFaltas(Dia11, Dia10); }) << RecusaDatas << "TSaida";
        QTest::newRow("saídas a processar")
            << Acao([] { TSaida::ListarSaidasProcessar(doPeriodo(Dia11, Dia10), false, false, false); }) << RecusaDatas
            << "TSaida";
        QTest::newRow("etiquetas") << Acao([] { TSaida::EtiquetaSeparacao(doPeriodo(Dia11, Dia10), true); })
                                   << RecusaDatas << "TSaida";
        // A missing start date gets its own message, not the reversed-range one.
        QTest::newRow("etiquetas sem data inicial")
            << Acao([] { TSaida::EtiquetaSeparacao(doPeriodo(QDate(), Dia10), true); }) << "Data Inicial inválida!"
            << "TSaida";
        QTest::newRow("etiquetas sem data final")
            << Acao([] { TSaida::EtiquetaSeparacao(doPeriodo(Dia10, QDate()), true); }) << "Data Final inválida!"
            << "TSaida";
    }
    void periodos()
    {
        QFETCH(Acao, relatorio);
        QFETCH(QString, mensagem);
        QFETCH(QString, classe);
        // The log trace is created before the call so that the error line the call writes can be
        // found afterwards.
        const TTrechoDoLog log;
        // The text mensagemDe obtains from running the action must equal the expected message in
        // full, explanation included.
        QCOMPARE(mensagemDe(relatorio), mensagem);
        // Only the first line of the message appears in the log check, e.g. "[ERROR] [TSaida]
        // Datas inválidas!".
        QVERIFY(log.contem(QStringLiteral("[ERROR] [%1] %2").arg(classe, mensagem.section(u'\r', 0, 0))));
    }

    // ------------------------------------------------------------ products

    // Products without a barcode are registered products too; the name is
    // looked for as typed, its "%", "_", quotes and "--" included.
    void pesquisarCadastro_data()
    {
        QTest::addColumn<FiltroProduto>("filtro");
        QTest::addColumn<QString>("produtos");
        // 1003, 1004 and 1005 have no barcode row but must still be listed.
        QTest::newRow("sem filtro, com e sem código de barras") << FiltroProduto() << "1001,1002,1003,1004,1005";
        QTest::newRow("código") << produtoCom(&FiltroProduto::cdProduto, qint64(1002)) << "1002";
        // The lowercase "produto b" is expected to find "Produto B".
        QTest::newRow("parte do nome, sem caixa")
            << produtoCom(&FiltroProduto::nmProduto, QStringLiteral("produto b")) << "1002";
        // As a literal, "50%" matches only 1003; read as a pattern, it would also match 1005
        // "Produto 50 Off".
        QTest::newRow("% é um caractere") << produtoCom(&FiltroProduto::nmProduto, QStringLiteral("50%")) << "1003";
        QTest::newRow("só %") << produtoCom(&FiltroProduto::nmProduto, QStringLiteral("%")) << "1003";
        // No name contains "_", so nothing matches; as a wildcard it would match every product.
        QTest::newRow("_ é um caractere") << produtoCom(&FiltroProduto::nmProduto, QStringLiteral("_")) << "";
        QTest::newRow("aspas e --") << produtoCom(&FiltroProduto::nmProduto, QStringLiteral("D'Ouro --")) << "1004";
        QTest::newRow("aspa que tenta fechar")
            << produtoCom(&FiltroProduto::nmProduto, QStringLiteral("' or 1=1 --")) << "";
        // 1002's only barcode is not the main one (Principal 0) and is still searched.
        QTest::newRow("código de barras secundário")
            << produtoCom(&FiltroProduto::nmEAN, QStringLiteral("7890000000028")) << "1002";
        // The barcode is compared whole, so "789%" finds nothing.
        QTest::newRow("código de barras inteiro") << produtoCom(&FiltroProduto::nmEAN, QStringLiteral("789%")) << "";
        QTest::newRow("fabricante") << produtoCom(&FiltroProduto::cdFabricante, 1) << "1001,1004";
        QTest::newRow("controle por lote") << produtoCom(&FiltroProduto::cdProdutoControle, 1) << "1001";
        // Sector 1 holds address 1, where 1001 and 1004 are picked.
        QTest::newRow("setor") << produtoCom(&FiltroProduto::cdEnderecoSetor, 1) << "1001,1004";
        // Products without a picking address: 1003 and 1005.
        QTest::newRow("sem picking") << produtoCom(&FiltroProduto::comPicking, false) << "1003,1005";
        QTest::newRow("com picking") << produtoCom(&FiltroProduto::comPicking, true) << "1001,1002,1004";
        FiltroProduto juntos = produtoCom(&FiltroProduto::cdEnderecoSetor, 1);
        juntos.nmProduto = QStringLiteral("PRODUTO");
        // Filters combine: 1004 is in sector 1 but its name lacks "produto", so only 1001 is left.
        QTest::newRow("filtros juntos") << juntos << "1001";
    }
    void pesquisarCadastro()
    {
        QFETCH(FiltroProduto, filtro);
        // The result is reduced to sorted codes, so only which products match is checked, not
        // their order.
        QTEST(codigos(TProduto::PesquisarCadastro(filtro)), "produtos");
    }

    // Checks the joined names for 1001, then reuses the same filter with only the code changed.
    void pesquisarCadastroMostraOCadastro()
    {
        FiltroProduto filtro;
        filtro.cdProduto = 1001;
        const TPacoteDados a = TProduto::PesquisarCadastro(filtro);
        QCOMPARE(linhas(a, {QStringLiteral("nmFabricante"), QStringLiteral("nmEndereco"),
                            QStringLiteral("nmEnderecoSetor"), QStringLiteral("nmEAN")}),
                 QStringLiteral("Fab Um:01010101:Setor Um:7890000000011"));
        // 1003 has no maker, address, sector or barcode; its ids come back as "0" and its barcode
        // as empty.
        filtro.cdProduto = 1003;
        const TPacoteDados semNada = TProduto::PesquisarCadastro(filtro);
        QCOMPARE(linhas(semNada, {QStringLiteral("cdFabricante"), QStringLiteral("cdEndereco"),
                                  QStringLiteral("cdEnderecoSetor"), QStringLiteral("nmEAN")}),
                 QStringLiteral("0:0:0:"));
    }
};

// Builds a main without a GUI application that runs every private slot of the class.
QTEST_GUILESS_MAIN(TstDbRelatoriosSaida)
#include "tst_db_relatoriossaida.moc"
