#pragma once

#include "uErro.h"
#include "uModeloPacote.h"

#include <QColor>
#include <QString>
#include <functional>
#include <optional>

// What the outbound order and volume reports compute and write beside their
// grids: the colours of an item by how much of it was served, the grey cell
// of an item that does not fit the route's box, efficiency and weight texts.
class TCliente;
class TSaida;

namespace RelatorioSaida {

// Legend colours of the item grids.
inline const QColor CorNaoAtendido(0xFE, 0x81, 0x7A);
inline const QColor CorAtendidoParcialmente(0xFF, 0xFF, 0xA8);
inline const QColor CorAtendido(0xAE, 0xFF, 0xAE);
inline const QColor CorVolumeMaiorQueCaixa(0xD8, 0xD8, 0xD8);

// The background of an item row: red when nothing was served, yellow when
// part was, green when all was; invalid (the grid's own) when more was
// served than requested.
QColor CorAtendimento(qint64 qtSolicitada, qint64 qtAtendida);

// The part of a box type's volume that may be filled: Volume x Aproveitamento / 100.
double VolumeUtilCaixa(qint64 volume, qint64 aproveitamento);
// An item whose volume reaches the usable volume of the box does not fit it.
bool VolumeMaiorQueCaixa(qint64 volumeItem, double volumeUtil);

// Colours of an item grid: black text over the row's served colour; with a
// usable box volume at hand, the "Volume" cell grey when the item does not fit.
TModeloPacote::FuncaoCores CoresDosItens(std::function<std::optional<double>()> volumeUtil = {});

// Served x 100 / requested; 100 when nothing is requested (an empty list
// included), since there is nothing left to serve.
double Eficiencia(qint64 qtSolicitada, qint64 qtAtendida);

// "Eficiência: 75,00 %".
QString TextoEficiencia(qint64 qtSolicitada, qint64 qtAtendida);
// A whole number with thousands separators after its caption ("Solicitado: 1.234").
QString TextoQuantidade(const QString &rotulo, qint64 quantidade);
// Kilograms with three decimals after the caption ("Peso Itens: 2,500 Kg").
QString TextoPeso(const QString &rotulo, double quilos);

// Reads a related record that a report only shows (client, route, box type,
// order of a volume). A record that is not there gives nullptr, so the report
// shows its other data; a failure of the database still stops it.
template<class Leitura>
auto LerSeCadastrado(Leitura &&leitura) -> decltype(leitura())
{
    try {
        return leitura();
    } catch (const ErroBanco &) {
        throw;
    } catch (const Erro &) {
        return nullptr;
    }
}

// An order's client as a report shows it: the stand-in of a hidden client
// by its name alone; a client no longer registered by its code alone.
struct TClienteDaSaida
{
    TCliente *cliente = nullptr; // owned by the order; null when not registered
    QString codigo;
    QString nome;
};
TClienteDaSaida ClienteDaSaida(TSaida &saida);

} // namespace RelatorioSaida
