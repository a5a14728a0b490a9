#pragma once

#include "uPacoteDados.h"
#include "uTPadrao.h"

#include <QString>
#include <QStringList>
#include <memory>

class THistorico;

// A computer on the warehouse floor registered under a number and a name (its
// computer name or its IP address), with the clients it serves and the
// orders of its last finished separation round.
class TEstacao : public TPadrao
{
public:
    // The colour of a client not yet given one (white).
    static constexpr int CorSemDefinicao = 16777215;

    TEstacao() = default;
    TEstacao(int codigo, QString numero, QString nome)
        : FCodigo(codigo), FNumero(std::move(numero)), FNome(std::move(nome))
    {}

    QString NomeClasse() const override { return QStringLiteral("TEstacao"); }

    int Codigo() const { return FCodigo; }
    void SetCodigo(int codigo) { FCodigo = codigo; }
    const QString &Numero() const { return FNumero; }
    void SetNumero(const QString &numero) { FNumero = numero; }
    const QString &Nome() const { return FNome; }
    void SetNome(const QString &nome) { FNome = nome; }
    // The computer's current address; set by the caller, never stored.
    const QString &EnderecoIP() const { return FEnderecoIP; }
    void SetEnderecoIP(const QString &endereco) { FEnderecoIP = endereco; }

    // With Nome (the computer name) and EnderecoIP set: finds the workstation
    // registered under the name, letter case aside, or else under the address,
    // and fills Codigo and Numero. Raises the "Estação não cadastrada!" entity
    // error, naming both, when there is none.
    void ValidarEstacao();
    // "Estação não cadastrada!" when no workstation has the number.
    static std::unique_ptr<TEstacao> PegarEstacao(const QString &pNumero);

    // The current round: cdCliente, nmCliente, Cor, cdSaida, cdVolume (the
    // newest open volume), qtSolicitada, qtAtendida; by client and order.
    TPacoteDados ListarSaidas() const;
    // The last finished round: cdCliente, nmCliente, Cor (white for a client
    // of no workstation), cdSaida, dtSaida; by client and order.
    TPacoteDados ListarUltimaSeparacao() const;

    // Finishes the round of pSaidas (rows of ListarSaidas: cdSaida, cdVolume)
    // in one transaction: each order's open volume becomes separated and, unless
    // pConferir (a conference step follows elsewhere), conferred; the order's
    // volumes with nothing attended are deleted; the orders become the
    // workstation's last round. A volume another workstation closed meanwhile
    // is left as it is. Any failure leaves nothing of the round stored.
    void FinalizarSeparacao(const TPacoteDados &pSaidas, THistorico &pHistorico, bool pConferir);

    // Registration of workstations and their clients (other modules' windows).
    // Patterns of number and name (empty: everything): cdEstacao, nrEstacao,
    // nmEstacao of the workstations that match either.
    static TPacoteDados Pesquisar(QString pNumero, QString pNome);
    // Number and name required and used by no other workstation; code 0
    // inserts under the highest code + 1.
    void Salvar();
    static void Excluir(int pCodigo, THistorico &pHistorico);
    // cdCliente, nmCliente, Cor.
    TPacoteDados ListarClientes() const;
    // cdCliente, nmCliente of the clients no workstation serves.
    static TPacoteDados ListarClientesSemEstacao();
    // Replaces the workstation's clients by the rows of pClientes (cdCliente,
    // Cor), in one transaction; at most one client may still be white.
    void SalvarClientes(const TPacoteDados &pClientes);

    // The IPv4 addresses of the computer's active network interfaces, loopback
    // excluded, in the order the system lists them.
    static QStringList EnderecosIPLocais();
    // The first of them ("127.0.0.1" on a computer without a network).
    static QString EnderecoIPLocal();

private:
    void FecharVolumeDaRodada(qint64 pCodigoSaida, qint64 pCodigoVolume, THistorico &pHistorico, bool pConferir);
    void ExcluirVolumesVazios(qint64 pCodigoSaida);

    int FCodigo = 0;
    QString FNumero;
    QString FNome;
    QString FEnderecoIP;
};
