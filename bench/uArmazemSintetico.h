#pragma once

#include <QString>
#include <QtGlobal>

// The shape of a warehouse's morning, generated on the server from counters
// (see uArmazemSintetico.cpp for the rows). At scale 1: 50,000 products with a
// main and a case barcode and three lots each, 2,000 clients at 200
// workstations and 400 clients at none, 1,000,000 volumes (one per order) of
// which 100,000 open, about 5,000,000 volume rows. Each workstation's 10
// clients have 5 open cross-docking orders each, a round of 50 orders, that
// draw on a pool of 100 products: product p of the pool is wanted by 5 + p % 36
// of the 50 orders. The other open volumes (orders of another type of the
// workstations' clients, cross-docking orders of clients at no workstation)
// want products spread over the whole catalogue, pool products among them.
// One more workstation has a round of 3 orders on the first pool, and one
// conferred order has 200 items in 50 volumes (the reports' order).
class TArmazemSintetico
{
public:
    explicit TArmazemSintetico(double escala);

    // Generates every row in one transaction on the main session and
    // refreshes the optimiser's statistics.
    void Carregar() const;
    QString Descricao() const;

    // Code bases, above the demo data's codes.
    static constexpr qint64 BaseProduto = 1000000;
    static constexpr int BaseCliente = 10000;
    static constexpr int BaseEstacao = 1000;
    static constexpr qint64 BaseSaida = 10000000;
    static constexpr qint64 BaseVolume = 10000000;
    static constexpr int BaseLote = 1000000;
    static constexpr int BaseEAN = 1000000;
    static constexpr qint64 BaseCaixa = 90000000;
    static constexpr qint64 BaseBarras = 7800000000000;
    static constexpr qint64 BaseBarrasCaixa = 17800000000000;
    static constexpr int TipoCaixaRastreada = 901;
    static constexpr int OrdensPorRodada = 50;
    static constexpr int ClientesPorEstacao = 10;
    static constexpr int ProdutosPorEstacao = 100;

    int Produtos() const { return m_produtos; }
    int Estacoes() const { return m_estacoes; }
    int ClientesSemEstacao() const { return m_clientesSemEstacao; }
    qint64 VolumesAbertos() const { return m_abertos; }
    qint64 Volumes() const { return m_volumes; }
    qint64 VolumesEmRodada() const { return qint64(m_estacoes) * OrdensPorRodada; }
    qint64 Caixas() const { return VolumesEmRodada() + 1000; }

    // The workstations: 0 .. Estacoes() - 1, and the small one.
    int CodigoEstacao(int estacao) const { return BaseEstacao + estacao + 1; }
    QString NomeEstacao(int estacao) const { return QStringLiteral("EST-%1").arg(estacao + 1); }
    int EstacaoPequena() const { return m_estacoes; }

    // Product p (0 .. 99) of the workstation's pool, and how many of its
    // round's orders want it.
    qint64 ProdutoDoConjunto(int estacao, int p) const;
    static int PedidosQueQuerem(int p) { return 5 + p % 36; }
    // Order j (0 .. 49) of the workstation's round wants pool product p.
    static bool PedidoQuer(int j, int p) { return (p * 7 + j * 13) % OrdensPorRodada < PedidosQueQuerem(p); }
    qint64 VolumeDaRodada(int estacao, int j) const { return BaseVolume + qint64(estacao) * OrdensPorRodada + j + 1; }
    static QString Barras(qint64 produto, bool caixa);

    // The order of 200 items in 50 volumes, and its first volume.
    qint64 SaidaDoRelatorio() const { return BaseSaida + m_volumes + 1; }
    qint64 VolumeDoRelatorio() const { return BaseVolume + m_volumes + 1; }

private:
    int m_produtos;
    int m_estacoes;
    int m_clientesSemEstacao;
    qint64 m_abertos;
    qint64 m_volumes;
};
