/*
 * Computes what the outbound order reports show beside their grids: the served colour of a row,
 * whether an item fits the route's box, the efficiency, the formatted totals and the client of an
 * order. The callback built by CoresDosItens calls CorAtendimento for every cell. For the "Volume"
 * cell it also asks its own callback for the usable box volume each time it runs, so a box read
 * later is picked up without building a new colour function.
 */
#include "uRelatorioSaidaCalculos.h"

#include "uFuncoes.h"
#include "uTCliente.h"
#include "uTSaida.h"

namespace RelatorioSaida {

QColor CorAtendimento(qint64 qtSolicitada, qint64 qtAtendida)
{
    if (qtAtendida == 0)
        return CorNaoAtendido;
    // Requested 10: served 0 gives red, 4 gives yellow, 10 gives green, and 12 falls through to an
    // invalid colour. Requested 0 with served 0 gives red, because the first test wins.
    if (qtAtendida > 0 && qtAtendida < qtSolicitada)
        return CorAtendidoParcialmente;
    if (qtAtendida == qtSolicitada)
        return CorAtendido;
    return {};
}

double VolumeUtilCaixa(qint64 volume, qint64 aproveitamento)
{
    // The product is taken in qint64 before dividing: volume 5000 with aproveitamento 80 gives
    // 400000 / 100 = 4000.0.
    return double(volume * aproveitamento) / 100.0;
}

bool VolumeMaiorQueCaixa(qint64 volumeItem, double volumeUtil)
{
    // Equality counts as not fitting: an item of 4000 against a usable 4000.0 turns grey.
    return double(volumeItem) >= volumeUtil;
}

TModeloPacote::FuncaoCores CoresDosItens(std::function<std::optional<double>()> volumeUtil)
{
    return [volumeUtil = std::move(volumeUtil)](const TPacoteDados::Linha &linha, const QString &campo) {
        TModeloPacote::TCores cores{CorAtendimento(linha.inteiro64(u"qtSolicitada"), linha.inteiro64(u"qtAtendida")),
                                    Qt::black};
        // An empty std::function tests false, so without a callback no cell turns grey; the column
        // name is compared ignoring case.
        if (volumeUtil && campo.compare(u"Volume", Qt::CaseInsensitive) == 0) {
            const std::optional<double> util = volumeUtil();
            if (util && VolumeMaiorQueCaixa(linha.inteiro64(u"Volume"), *util))
                cores.fundo = CorVolumeMaiorQueCaixa;
        }
        return cores;
    };
}

double Eficiencia(qint64 qtSolicitada, qint64 qtAtendida)
{
    // A negative request also counts as nothing requested.
    if (qtSolicitada < 1)
        return 100.0;
    // 3 served of 4 requested gives 75.0.
    return double(qtAtendida) * 100.0 / double(qtSolicitada);
}

QString TextoEficiencia(qint64 qtSolicitada, qint64 qtAtendida)
{
    return QStringLiteral("Eficiência: ") + FormatarNumero(Eficiencia(qtSolicitada, qtAtendida), QStringLiteral("0.00"))
           + QStringLiteral(" %");
}

QString TextoQuantidade(const QString &rotulo, qint64 quantidade)
{
    return rotulo + FormatarNumero(double(quantidade), QStringLiteral("###,###,###,###0"));
}

QString TextoPeso(const QString &rotulo, double quilos)
{
    return rotulo + FormatarNumero(quilos, QStringLiteral("0.000")) + QStringLiteral(" Kg");
}

TClienteDaSaida ClienteDaSaida(TSaida &saida)
{
    TClienteDaSaida dados;
    dados.cliente = LerSeCadastrado([&saida] { return saida.Cliente(); });
    // A registered client's own code wins. Otherwise the order's client code is used, and a code
    // of zero or below leaves the code blank.
    const int codigo = dados.cliente ? dados.cliente->Codigo() : saida.CodigoCliente();
    if (codigo > 0)
        dados.codigo = QString::number(codigo);
    if (dados.cliente)
        dados.nome = dados.cliente->Nome();
    return dados;
}

} // namespace RelatorioSaida
