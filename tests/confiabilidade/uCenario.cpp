/*
 * Builds and checks a fixed data set for reliability tests against the warehouse database.
 * Preparar runs first, in one transaction, and writes products with barcodes, lots and stock, then
 * stations with their clients and a pool of boxes, then loads of orders whose volumes are reserved
 * in shipping stock. The other Cenario functions work on those rows: they simulate new orders,
 * stock receipts and deliveries, and they read back lots, movements and loads to check them. Every
 * code is a fixed base plus an index plus one, so a test can name any row from its index alone.
 * All SQL goes through Comando, which turns each ? into a named parameter.
 */
#include "uCenario.h"

#include "uColunas.h"
#include "uComando.h"
#include "uConexao.h"
#include "uDialeto.h"

#include <QDateTime>
#include <QRandomGenerator>

namespace {

constexpr qint64 BaseProduto = 70000;
constexpr int BaseLote = 7000;
constexpr int BaseEstacao = 700;
constexpr int BaseCliente = 7000;
constexpr qint64 BaseCaixa = 70000;
constexpr int BaseCarga = 700;
constexpr int BaseLoteExpedicao = BaseLote + 500;
constexpr int ClienteExpedicao = BaseCliente + 900;
constexpr int TipoCaixaRastreada = 1;
const QString EnderecoDosLotes = QStringLiteral("01010101");

// Fixed dates: nothing here depends on the machine's clock.
QDateTime Dia(int ano, int mes, int dia)
{
    return QDateTime(QDate(ano, mes, dia), QTime(0, 0));
}

int CodigoLote(int produto, int lote)
{
    // Lots of one product sit next to each other. With a LotesPorProduto of 3, product 1 lot 2
    // gives 7000 + 3 + 2 + 1 = 7006. These codes stay below the shipping lots, which start at
    // 7501, only while Produtos * LotesPorProduto is at most 500.
    return BaseLote + produto * Cenario::LotesPorProduto + lote + 1;
}

int CodigoCliente(int estacao, int cliente)
{
    // Station clients take the codes from 7001 up. They stay apart from ClienteExpedicao (7900)
    // only while stations * ClientesPorEstacao is at most 899.
    return BaseCliente + estacao * Cenario::ClientesPorEstacao + cliente + 1;
}

void Executar(TConexao &conexao, const QString &texto, const QVariantList &valores)
{
    conexao.executar(Cenario::Comando(texto, valores));
}

void PrepararProdutos(TConexao &conexao)
{
    for (int p = 0; p < Cenario::Produtos; ++p) {
        const qint64 produto = Cenario::CodigoProduto(p);
        // Every product gets the same sizes, weights and limits; only its code and name differ.
        Executar(conexao,
                 QStringLiteral("insert into tbProduto (cdProduto, nmProduto, Embalagem, Altura, Largura, Comprimento,"
                                " Volume, Peso, Liquido, EstoqueMinimo, EstoqueMaximo, ValidadeMinimaEntrada,"
                                " ValidadeMinimaSaida, cdEndereco, cdProdutoControle, cdFabricante)"
                                " values (?, ?, 1, 10, 10, 10, 1000, 500, 0, 10, 100, 30, 15, null, 0, 1)"),
                 {produto, QStringLiteral("Produto de Confiabilidade %1").arg(p + 1)});
        // The barcode row's own key is the same number as the product code, so 70000 + p + 1
        // serves for both.
        Executar(conexao,
                 QStringLiteral("insert into tbProdutoEAN (cdEAN, cdProduto, nmEAN, Principal, qtEAN)"
                                " values (?, ?, ?, 1, 1)"),
                 {int(BaseProduto) + p + 1, produto, Cenario::CodigoBarras(p)});
        for (int l = 0; l < Cenario::LotesPorProduto; ++l) {
            const int lote = CodigoLote(p, l);
            // The due date uses month 1 + l and day 1 + p, so each lot of a product expires in a
            // different month. These form real dates only while l < 12 and p < 28.
            Executar(conexao,
                     QStringLiteral("insert into tbLote (cdLote, cdProduto, nmLote, dtFabricacao, dtVencimento)"
                                    " values (?, ?, ?, ?, ?)"),
                     {lote, produto, QStringLiteral("CF%1").arg(lote), Dia(2029, 1, 1), Dia(2030, 1 + l, 1 + p)});
            Executar(conexao, QStringLiteral("insert into tbEstoqueZurazEdidivu (cdLote, qtLote) values (?, ?)"),
                     {lote, Cenario::EstoqueInicialPorLote});
            // The address comes from a select by name. If no address has that name, the insert
            // writes no row and the lot has no stock at an address.
            Executar(conexao,
                     QStringLiteral("insert into tbEstoqueProducao (cdEndereco, cdLote, qtLote, dtEntrada)"
                                    " select cdEndereco, ?, ?, ? from tbEndereco where nmEndereco = ?"),
                     {lote, Cenario::EstoqueEnderecoPorLote, Dia(2029, 6, 1), EnderecoDosLotes});
        }
    }
}

void PrepararEstacoes(TConexao &conexao, int estacoes)
{
    for (int e = 0; e < estacoes; ++e) {
        // Station numbers are zero-padded to two digits, so index 0 gives "C01".
        Executar(conexao, QStringLiteral("insert into tbEstacao (cdEstacao, nrEstacao, nmEstacao) values (?, ?, ?)"),
                 {Cenario::CodigoEstacao(e), QStringLiteral("C%1").arg(e + 1, 2, 10, QLatin1Char('0')),
                  Cenario::NomeEstacao(e)});
        for (int c = 0; c < Cenario::ClientesPorEstacao; ++c) {
            const int cliente = CodigoCliente(e, c);
            Executar(conexao,
                     QStringLiteral("insert into tbCliente (cdCliente, nmCliente, cdRota, OrdemRota)"
                                    " values (?, ?, 1, ?)"),
                     {cliente, QStringLiteral("Loja de Confiabilidade %1").arg(cliente), cliente});
            // Each client of a station gets a colour 0x20 above the one before, starting at
            // 0x80FF80.
            Executar(conexao,
                     QStringLiteral("insert into tbEstacaoCliente (cdEstacao, cdCliente, Cor) values (?, ?, ?)"),
                     {Cenario::CodigoEstacao(e), cliente, 0x80FF80 + c * 0x20});
        }
    }
    // With 3 stations this writes 8 boxes, with codes 70001 to 70008.
    for (const qint64 caixa : Cenario::CodigosCaixas(estacoes))
        Executar(conexao,
                 QStringLiteral("insert into tbCaixa (cdCaixa, cdCaixaTipo, cdCaixaStatus, cdCaixaMotivoRetirada)"
                                " values (?, ?, 1, null)"),
                 {caixa, TipoCaixaRastreada});
}

// A "highest + 1" insert taken in turn with the workstations' own.
qint64 InserirComProximoCodigo(TConexao &conexao, const QString &tabela, const QString &coluna, const QString &insercao,
                               const QVariantList &valores)
{
    // The %1 left in each insert text is not filled here. The text goes as it is to the dialect's
    // inserirRetornandoChave, and the new key is read from the first row of the result under the
    // column's name.
    TComando comando = Cenario::Comando(conexao.dialeto().inserirRetornandoChave(insercao, coluna), valores,
                                        {TCampo{coluna, TipoCampo::Inteiro64}});
    comando.alocandoCodigoDe(tabela);
    return conexao.consultar(comando).linha(0).inteiro64(coluna);
}

qint64 ChegarPedido(TConexao &conexao, int cliente, QRandomGenerator &sorteio)
{
    // coalesce(max, 0) + 1 gives code 1 on an empty table.
    const qint64 saida = InserirComProximoCodigo(
        conexao, QStringLiteral("tbSaida"), QStringLiteral("cdSaida"),
        QStringLiteral("insert into tbSaida (cdSaida, dtSaida, nrDocumento, cdCliente, cdSaidaTipo, cdSaidaStatus,"
                       " cdCarga, DataHoraProcessamento)%1"
                       " select coalesce(max(cdSaida), 0) + 1, ?, 'CONFIABILIDADE', ?, 2, 2, null, ? from tbSaida"),
        {Dia(2030, 1, 1), cliente, Dia(2030, 1, 1)});
    const qint64 volume = InserirComProximoCodigo(
        conexao, QStringLiteral("tbSaidaVolume"), QStringLiteral("cdVolume"),
        QStringLiteral("insert into tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa)%1"
                       " select coalesce(max(cdVolume), 0) + 1, ?, 1, ?, 1, null from tbSaidaVolume"),
        {saida, TipoCaixaRastreada});
    // Two or three different products, from a random first one on.
    const int itens = 2 + int(sorteio.bounded(2));
    // Products are taken two indexes apart, wrapping around. With 10 products, a first index of 9
    // and 3 items, the indexes are 9, 1 and 3.
    const int primeiro = int(sorteio.bounded(Cenario::Produtos));
    for (int i = 0; i < itens; ++i) {
        const qint64 produto = Cenario::CodigoProduto((primeiro + i * 2) % Cenario::Produtos);
        // bounded(10) returns 0 to 9, so each quantity is 1 to 10.
        const int quantidade = 1 + int(sorteio.bounded(10));
        Executar(conexao,
                 QStringLiteral("insert into tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem)"
                                " values (?, ?, ?, 1)"),
                 {saida, produto, quantidade});
        // The same product and quantity go into the order's single volume, with nothing served yet
        // (qtAtendida 0).
        Executar(conexao,
                 QStringLiteral("insert into tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida,"
                                " qtEmbalagem, Separado, QtCorte, CdUsuario, DataHora)"
                                " values (?, ?, ?, 0, 1, null, 0, null, null)"),
                 {volume, produto, quantidade});
    }
    return saida;
}

// A shipping lot of each product: its units wait in the shipping stock only.
int CodigoLoteExpedicao(int produto)
{
    return BaseLoteExpedicao + produto + 1;
}

// The loads with their orders, each volume holding units of one product,
// served from its shipping lot and reserved in the shipping stock as a
// volume registered in shipping is; the shipping stock holds exactly that.
void PrepararCargas(TConexao &conexao)
{
    // All load orders belong to this one extra client, who is kept apart from every station.
    Executar(conexao,
             QStringLiteral("insert into tbCliente (cdCliente, nmCliente, cdRota, OrdemRota) values (?, ?, 1, ?)"),
             {ClienteExpedicao, QStringLiteral("Loja de Expedição de Confiabilidade"), ClienteExpedicao});
    // Counts the units reserved per product index. This total later becomes that product's
    // shipping stock.
    QList<int> noLote(Cenario::Produtos, 0);
    for (int c = 0; c < Cenario::Cargas; ++c) {
        const int carga = BaseCarga + c + 1;
        Executar(conexao,
                 QStringLiteral("insert into tbCarga (cdCarga, cdCargaStatus, cdRota, cdMotorista, cdCaminhao,"
                                " dtInicial, dtFinal) values (?, 1, 1, 1, 1, ?, ?)"),
                 {carga, Dia(2030, 1, 1), Dia(2030, 1, 1)});
        for (int s = 0; s < Cenario::SaidasPorCarga; ++s) {
            const qint64 saida = InserirComProximoCodigo(
                conexao, QStringLiteral("tbSaida"), QStringLiteral("cdSaida"),
                QStringLiteral("insert into tbSaida (cdSaida, dtSaida, nrDocumento, cdCliente, cdSaidaTipo,"
                               " cdSaidaStatus, cdCarga, DataHoraProcessamento)%1"
                               " select coalesce(max(cdSaida), 0) + 1, ?, 'CONFIABILIDADE-CARGA', ?, 2, 4, ?, ?"
                               " from tbSaida"),
                {Dia(2030, 1, 1), ClienteExpedicao, carga, Dia(2030, 1, 1)});
            for (int v = 0; v < Cenario::VolumesPorSaida; ++v) {
                // Products rotate across loads, orders and volumes. With 3 orders per load, load
                // 1, order 0, volume 2 takes index (3 + 0 + 2) % Produtos.
                const int produto = (c * Cenario::SaidasPorCarga + s + v) % Cenario::Produtos;
                const int lote = CodigoLoteExpedicao(produto);
                // Quantities cycle from 1 to 4. For example, c=0, s=1, v=2 gives 1 + 3 = 4.
                const int quantidade = 1 + (c + s + v) % 4;
                const qint64 volume = InserirComProximoCodigo(
                    conexao, QStringLiteral("tbSaidaVolume"), QStringLiteral("cdVolume"),
                    QStringLiteral("insert into tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo,"
                                   " cdVolumeStatus, cdCaixa)%1"
                                   " select coalesce(max(cdVolume), 0) + 1, ?, ?, 0, 7, null from tbSaidaVolume"),
                    {saida, v + 1});
                // The volume product and the volume lot are written as fully served, with the
                // served quantity equal to the requested one.
                Executar(conexao,
                         QStringLiteral("insert into tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada,"
                                        " qtAtendida, qtEmbalagem, Separado, QtCorte, CdUsuario, DataHora)"
                                        " values (?, ?, ?, ?, 1, null, 0, 1, ?)"),
                         {volume, Cenario::CodigoProduto(produto), quantidade, quantidade, Dia(2030, 1, 1)});
                Executar(conexao,
                         QStringLiteral("insert into tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco,"
                                        " qtSolicitada, qtAtendida) values (?, ?, 2, null, ?, ?)"),
                         {volume, lote, quantidade, quantidade});
                // One reservation per volume, keyed by the volume code and holding the volume's
                // quantity in the shipping lot.
                Executar(
                    conexao,
                    QStringLiteral("insert into tbEstoqueReserva (cdUsuario, cdEstoqueTipo, cdEndereco, cdLote,"
                                   " cdReservaMotivo, cdRegistro, qtReservada) values (null, 5, null, ?, 1, ?, ?)"),
                    {lote, volume, quantidade});
                noLote[produto] += quantidade;
            }
        }
    }
    // The shipping lots are written only after every volume that names them. Each gets shipping
    // stock equal to its reserved units, and a product with no reserved units gets no stock row.
    for (int p = 0; p < Cenario::Produtos; ++p) {
        const int lote = CodigoLoteExpedicao(p);
        Executar(conexao,
                 QStringLiteral("insert into tbLote (cdLote, cdProduto, nmLote, dtFabricacao, dtVencimento)"
                                " values (?, ?, ?, ?, ?)"),
                 {lote, Cenario::CodigoProduto(p), QStringLiteral("CE%1").arg(lote), Dia(2029, 1, 1), Dia(2030, 6, 1)});
        if (noLote[p] > 0)
            Executar(conexao, QStringLiteral("insert into tbEstoqueExpedicao (cdLote, qtLote) values (?, ?)"),
                     {lote, noLote[p]});
    }
}

} // namespace

namespace Cenario {

// Numbers each ? in order: "a = ? and b = ?" becomes "a = :p1 and b = :p2", and the values are
// given in that same order. Every question mark counts, even one inside a quoted literal, so the
// text must contain none other than the parameters.
TComando Comando(const QString &texto, const QVariantList &valores, TColunas colunas)
{
    QString nomeado;
    int marca = 0;
    for (const QChar c : texto)
        nomeado += c == u'?' ? QStringLiteral(":p%1").arg(++marca) : QString(c);
    TComando comando(nomeado, std::move(colunas));
    comando.definirEmOrdem(valores);
    return comando;
}

qint64 CodigoProduto(int indice)
{
    return BaseProduto + indice + 1;
}

QString CodigoBarras(int indice)
{
    // The index plus one is zero-padded to six digits after the fixed prefix, so index 0 ends in
    // 000001.
    return QStringLiteral("7899990%1").arg(indice + 1, 6, 10, QLatin1Char('0'));
}

int CodigoEstacao(int indice)
{
    return BaseEstacao + indice + 1;
}

QString NomeEstacao(int indice)
{
    return QStringLiteral("CONFIABILIDADE-%1").arg(indice + 1, 2, 10, QLatin1Char('0'));
}

QList<qint64> CodigosCaixas(int estacoes)
{
    // Fewer boxes than the stations can hold at once: they wait for returns.
    QList<qint64> caixas;
    // The pool holds twice the number of stations plus two boxes, numbered from 70001.
    for (int i = 0; i < 2 * estacoes + 2; ++i)
        caixas << BaseCaixa + i + 1;
    return caixas;
}

void Preparar(TConexao &conexao, int estacoes)
{
    // The three steps run in this order inside one transaction. confirmar is reached only if every
    // insert before it returns.
    TTransacao transacao(conexao);
    PrepararProdutos(conexao);
    PrepararEstacoes(conexao, estacoes);
    PrepararCargas(conexao);
    transacao.confirmar();
}

// Writes one new order for each client of the station, in client order, and returns their codes in
// that order. All of them are confirmed together.
QList<qint64> ChegarPedidos(TConexao &conexao, int indiceEstacao, QRandomGenerator &sorteio)
{
    QList<qint64> saidas;
    TTransacao transacao(conexao);
    for (int c = 0; c < ClientesPorEstacao; ++c)
        saidas << ChegarPedido(conexao, CodigoCliente(indiceEstacao, c), sorteio);
    transacao.confirmar();
    return saidas;
}

void ReceberEstoque(TConexao &conexao, int lote, int quantidade)
{
    // Adds to the lot's existing row. A lot with no row there is left unchanged.
    Executar(conexao, QStringLiteral("update tbEstoqueZurazEdidivu set qtLote = qtLote + ? where cdLote = ?"),
             {quantidade, lote});
}

int LoteAleatorio(QRandomGenerator &sorteio)
{
    // Picks only among the regular lots, never a shipping lot.
    return CodigoLote(int(sorteio.bounded(Produtos)), int(sorteio.bounded(LotesPorProduto)));
}

int CodigoEnderecoDosLotes(TConexao &conexao)
{
    const TPacoteDados endereco =
        conexao.consultar(Comando(QStringLiteral("select cdEndereco from tbEndereco where nmEndereco = ?"),
                                  {EnderecoDosLotes}, {TCampo{QStringLiteral("cdEndereco"), TipoCampo::Inteiro}}));
    // Returns 0 when no address has that name.
    return endereco.vazio() ? 0 : endereco.linha(0).inteiro(u"cdEndereco");
}

TPacoteDados LotesForaDoTotal(TConexao &conexao)
{
    // Lists each regular lot whose address, segregated and waiting stock together differ from
    // EstoqueEnderecoPorLote, with the three parts. With an expected 50, a lot with 40 at its
    // address and 10 waiting is left out, while one with 40 and 5 is listed. A missing part counts
    // as 0 through coalesce.
    return conexao.consultar(
        Comando(QStringLiteral(
                    "select lot.cdLote,"
                    "       coalesce((select sum(qtLote) from tbEstoqueProducao ep where ep.cdLote = lot.cdLote), 0)"
                    "         as qtEndereco,"
                    "       coalesce((select sum(qtLote) from tbEstoqueSegregado es where es.cdLote = lot.cdLote), 0)"
                    "         as qtSegregado,"
                    "       coalesce((select sum(qtLote) from tbEstoqueEspera ee where ee.cdLote = lot.cdLote), 0)"
                    "         as qtEspera"
                    "  from tbLote lot where lot.cdLote between ? and ?"
                    "   and coalesce((select sum(qtLote) from tbEstoqueProducao ep where ep.cdLote = lot.cdLote), 0)"
                    "     + coalesce((select sum(qtLote) from tbEstoqueSegregado es where es.cdLote = lot.cdLote), 0)"
                    "     + coalesce((select sum(qtLote) from tbEstoqueEspera ee where ee.cdLote = lot.cdLote), 0)"
                    "     <> ?"),
                {CodigoLote(0, 0), CodigoLote(Produtos - 1, LotesPorProduto - 1), EstoqueEnderecoPorLote}));
}

// Opens no transaction of its own, so it runs in whatever transaction the connection is already
// in.
int EsperaDoLoteBloqueada(TConexao &conexao, int lote)
{
    // An update that changes nothing holds the row on every engine.
    Executar(conexao, QStringLiteral("update tbEstoqueEspera set qtLote = qtLote where cdLote = ?"), {lote});
    // The sum with coalesce always yields one row, 0 when the lot has nothing waiting, so reading
    // row 0 is always valid.
    const TPacoteDados espera = conexao.consultar(
        Comando(QStringLiteral("select coalesce(sum(qtLote), 0) as qtLote from tbEstoqueEspera where cdLote = ?"),
                {lote}, {Coluna::ComTipo(Coluna::qtLote, TipoCampo::Inteiro)}));
    return espera.linha(0).inteiro(u"qtLote");
}

// Returns an empty string when the lot's latest movement ends with the stock as it now stands, and
// a message otherwise.
QString MovimentacaoForaDoEstoque(TConexao &conexao, int lote, int endereco, bool paraEspera)
{
    // The rows the movement changed stay held by its transaction, and no
    // other station can record a movement of the lot before it ends: the
    // lot's last movement is this one.
    const TPacoteDados dados = conexao.consultar(Comando(
        QStringLiteral("select mov.qtFinalOrigem, mov.qtFinalDestino,"
                       " coalesce((select sum(qtLote) from tbEstoqueProducao where cdLote = ? and cdEndereco = ?), 0)"
                       "   as qtEndereco,"
                       " coalesce((select sum(qtLote) from tbEstoqueEspera where cdLote = ?), 0) as qtEspera"
                       "  from tbMovimentacao mov"
                       " where mov.cdMovimentacao = (select max(cdMovimentacao) from tbMovimentacao where cdLote = ?)"),
        {lote, endereco, lote, lote},
        {Coluna::qtFinalOrigem, Coluna::qtFinalDestino, TCampo{QStringLiteral("qtEndereco"), TipoCampo::Inteiro},
         Coluna::qtEspera}));
    if (dados.vazio())
        return QStringLiteral("movimentação do lote %1 não gravada").arg(lote);
    const TPacoteDados::Linha linha = dados.linha(0);
    const int noEndereco = linha.inteiro(u"qtEndereco");
    const int naEspera = linha.inteiro(u"qtEspera");
    // The direction decides which stock is the origin. Moving to waiting with 30 at the address
    // and 20 waiting expects a recorded origin of 30 and a destination of 20; the other direction
    // swaps them.
    const int origem = paraEspera ? noEndereco : naEspera;
    const int destino = paraEspera ? naEspera : noEndereco;
    if (linha.inteiro(u"qtFinalOrigem") == origem && linha.inteiro(u"qtFinalDestino") == destino)
        return {};
    return QStringLiteral("lote %1: gravado origem %2 destino %3, estoque origem %4 destino %5")
        .arg(lote)
        .arg(linha.inteiro(u"qtFinalOrigem"))
        .arg(linha.inteiro(u"qtFinalDestino"))
        .arg(origem)
        .arg(destino);
}

TCargaEmAndamento CargaEmAndamento(TConexao &conexao)
{
    // Only the scenario's own loads are looked at, and the lowest-coded one with a status below 7
    // is returned. When none is left, an empty value is returned.
    const TPacoteDados cargas = conexao.consultar(
        Comando(QStringLiteral("select cdCarga, cdCargaStatus from tbCarga where cdCarga between ? and ?"
                               " and cdCargaStatus < 7 order by cdCarga"),
                {BaseCarga + 1, BaseCarga + Cargas}, {Coluna::cdCarga, Coluna::cdCargaStatus}));
    if (cargas.vazio())
        return {};
    return {cargas.linha(0).inteiro(u"cdCarga"), cargas.linha(0).inteiro(u"cdCargaStatus")};
}

QList<qint64> VolumesDaCarga(TConexao &conexao, int carga)
{
    // Volumes come in ascending code order, skipping those with status 11.
    const TPacoteDados volumes = conexao.consultar(
        Comando(QStringLiteral("select vol.cdVolume from tbSaidaVolume vol"
                               " inner join tbSaida sai on sai.cdSaida = vol.cdSaida"
                               " where sai.cdCarga = ? and vol.cdVolumeStatus <> 11 order by vol.cdVolume"),
                {carga}, {Coluna::cdVolume}));
    QList<qint64> codigos;
    for (int i = 0; i < volumes.quantidadeLinhas(); ++i)
        codigos << volumes.linha(i).inteiro64(u"cdVolume");
    return codigos;
}

qint64 EntregarUmVolume(TConexao &conexao, int indiceEstacao)
{
    TTransacao transacao(conexao);
    // Looks for the station's lowest-coded volume with status 6 that has a box.
    const TComando procura =
        Comando(QStringLiteral("select vol.cdVolume, vol.cdCaixa from tbSaidaVolume vol"
                               " inner join tbSaida sai on sai.cdSaida = vol.cdSaida"
                               " inner join tbEstacaoCliente ecl on ecl.cdCliente = sai.cdCliente"
                               " where ecl.cdEstacao = ? and vol.cdVolumeStatus = 6 and vol.cdCaixa is not null"
                               " order by vol.cdVolume"),
                {CodigoEstacao(indiceEstacao)}, {Coluna::cdVolume, Coluna::cdCaixa});
    const TPacoteDados volumes = conexao.consultar(procura);
    // This return skips confirmar, so nothing is written when no volume is ready.
    if (volumes.vazio())
        return 0;
    const qint64 volume = volumes.linha(0).inteiro64(u"cdVolume");
    // Sets the volume to status 10 and its box to status 3, then confirms both together.
    Executar(conexao, QStringLiteral("update tbSaidaVolume set cdVolumeStatus = 10 where cdVolume = ?"), {volume});
    Executar(conexao, QStringLiteral("update tbCaixa set cdCaixaStatus = 3 where cdCaixa = ?"),
             {volumes.linha(0).inteiro64(u"cdCaixa")});
    transacao.confirmar();
    return volume;
}

} // namespace Cenario
