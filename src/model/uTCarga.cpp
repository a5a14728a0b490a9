#include "uTCarga.h"

#include "uDmCarga.h"
#include "uErro.h"
#include "uTCaminhao.h"
#include "uTMotorista.h"
#include "uTRota.h"

namespace {}

TCarga::TCarga()
    : FRota(&TRota::PegarRota, ValidadeCodigo::Sempre), FMotorista(&TMotorista::PegarMotorista, ValidadeCodigo::Sempre),
      FCaminhao(&TCaminhao::PegarCaminhao, ValidadeCodigo::Sempre)
{}

TCarga::~TCarga() = default;

TRota *TCarga::Rota()
{
    return FRota.objeto();
}

void TCarga::SetRota(std::unique_ptr<TRota> rota)
{
    FRota.definir(std::move(rota));
}

TMotorista *TCarga::Motorista()
{
    return FMotorista.objeto();
}

void TCarga::SetMotorista(std::unique_ptr<TMotorista> motorista)
{
    FMotorista.definir(std::move(motorista));
}

TCaminhao *TCarga::Caminhao()
{
    return FCaminhao.objeto();
}

void TCarga::SetCaminhao(std::unique_ptr<TCaminhao> caminhao)
{
    FCaminhao.definir(std::move(caminhao));
}

std::unique_ptr<TCarga> TCarga::PegarCarga(int pCodigo)
{
    TdmCarga &modulo = dm<TdmCarga>();
    const TPacoteDados dados = modulo.conexao().consultar(modulo.qryPegar().definir(u"pCdCarga", pCodigo));
    if (dados.vazio())
        RegistrarErroSimples(QStringLiteral("TCarga"), QStringLiteral("Código da Carga não encontrado!"));
    const TPacoteDados::Linha linha = dados.linha(0);
    auto carga = std::make_unique<TCarga>();
    carga->FCodigo = linha.inteiro(u"cdCarga");
    carga->FDataInicial = linha.dataHora(u"dtInicial");
    carga->FDataFinal = linha.dataHora(u"dtFinal");
    carga->FDataExpedicao = linha.dataHora(u"dtExpedicao");
    carga->FRota.definirCodigo(linha.inteiro(u"cdRota"));
    carga->FMotorista.definirCodigo(linha.inteiro(u"cdMotorista"));
    carga->FCaminhao.definirCodigo(linha.inteiro(u"cdCaminhao"));
    carga->FStatus = TCargaStatus(linha.inteiro(u"cdCargaStatus"), linha.texto(u"nmCargaStatus"));
    carga->FVolumeCaminhao = linha.inteiro64(u"VolumeCaminhao");
    carga->FCapacidadeCaminhao = linha.inteiro64(u"CapacidadeCaminhao");
    carga->FVolumeCarga = linha.inteiro64(u"VolumeCarga");
    carga->FPesoCarga = linha.inteiro64(u"PesoCarga");
    return carga;
}

void TCarga::AtualizarStatus()
{
    TdmCarga &modulo = dm<TdmCarga>();
    const TPacoteDados dados = modulo.conexao().consultar(modulo.qryAtualizarStatus().definir(u"pCdCarga", FCodigo));
    if (!dados.vazio())
        FStatus = TCargaStatus(dados.linha(0).inteiro(u"cdCargaStatus"), dados.linha(0).texto(u"nmCargaStatus"));
}
