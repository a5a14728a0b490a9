#pragma once

#include "uDmRotaStatus.h"
#include "uEntidade.h"
#include "uErro.h"
#include "uPacoteDados.h"

#include <memory>

class THistorico;
class TCaixaTipo;
class TMotorista;
class TCaminhao;

class TRotaStatus : public TClasseCodigoDe<TdmRotaStatus>
{
public:
    using TClasseCodigoDe::TClasseCodigoDe;
    QString NomeClasse() const override { return QStringLiteral("TRotaStatus"); }

    static TPacoteDados ListarStatus() { return Listar(); }
};

// A validation failure that names the field to correct: the window puts the
// focus on the field of its help context.
class ErroCampo : public Erro
{
public:
    ErroCampo(QString mensagem, int contextoAjuda) : Erro(std::move(mensagem)), m_contextoAjuda(contextoAjuda) {}
    int ContextoAjuda() const noexcept { return m_contextoAjuda; }

private:
    int m_contextoAjuda;
};

// A delivery route: an ordered list of clients with a usual driver, truck and
// returnable box type.
class TRota : public TPadrao
{
public:
    // Help contexts of the route's validation errors.
    enum Campo { CampoTipoCaixa = 1, CampoMotorista = 2, CampoCaminhao = 3 };

    TRota();
    ~TRota() override;
    QString NomeClasse() const override { return QStringLiteral("TRota"); }

    // The code to save under; a changed code moves the stored route.
    int Codigo() const { return FCodigo; }
    void SetCodigo(int codigo) { FCodigo = codigo; }
    // The code the route had when loaded; 0 for a new route.
    int CodigoAnterior() const { return FCodigoAnterior; }
    const QString &Nome() const { return FNome; }
    void SetNome(const QString &nome) { FNome = nome; }
    // Status 1 is active, 2 inactive.
    const TRotaStatus &Status() const { return FStatus; }
    void SetStatus(TRotaStatus status) { FStatus = std::move(status); }

    // Box type 0 (the closed package) is a real type; a cleared box type
    // stores -1 and loads nothing.
    int CodigoTipoCaixa() const { return FTipoCaixa.codigo(); }
    void SetCodigoTipoCaixa(int codigo);
    TCaixaTipo *TipoCaixa();
    void SetTipoCaixa(std::unique_ptr<TCaixaTipo> tipo);
    int CodigoMotorista() const { return FMotorista.codigo(); }
    void SetCodigoMotorista(int codigo);
    TMotorista *Motorista();
    void SetMotorista(std::unique_ptr<TMotorista> motorista);
    int CodigoCaminhao() const { return FCaminhao.codigo(); }
    void SetCodigoCaminhao(int codigo);
    TCaminhao *Caminhao();
    void SetCaminhao(std::unique_ptr<TCaminhao> caminhao);

    // "Código da Rota não encontrado!" when there is no such route.
    static std::unique_ptr<TRota> PegarRota(int pCodigo);
    // The route's name; empty when there is no such route.
    static QString GetNome(int pCdRota);
    // cdRota, nmRota, cdRotaStatus, nmRotaStatus; code and status are
    // patterns ("1" is route 1 only, "1%" also 10, 11 ...), the name is
    // searched anywhere in the name; empty filters match everything.
    static TPacoteDados Pesquisar(QString pCodigo, QString pNome, QString pStatus);
    // cdCliente, nmCliente, OrdemRota of the stored route, by stop order.
    TPacoteDados ListarClientes() const;
    // Validates the box type, driver and truck chosen (ErroCampo), then in
    // one transaction stores the route (a new one under the highest code + 1,
    // an existing one under Codigo), gives it the clients of pClientes
    // (cdCliente, OrdemRota) and writes the history.
    void Salvar(int pCodigoTipo, int pCodigoMotorista, int pCodigoCaminhao, const TPacoteDados &pClientes,
                THistorico &pHistorico);
    // Takes the route away from its clients and deletes it.
    static void Excluir(int pCodigo, THistorico &pHistorico);

private:
    void Validar(int pCodigoTipo, int pCodigoMotorista, int pCodigoCaminhao);
    void SalvarClientes(const TPacoteDados &pClientes);

    int FCodigo = 0;
    int FCodigoAnterior = 0;
    QString FNome;
    TRotaStatus FStatus{1};
    TRelacao<TCaixaTipo> FTipoCaixa;
    TRelacao<TMotorista> FMotorista;
    TRelacao<TCaminhao> FCaminhao;
};
