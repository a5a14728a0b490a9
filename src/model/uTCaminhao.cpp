/*
 * Loads, searches, validates, saves and deletes trucks, converting between the metres, m³ and
 * kilograms the object holds and the centimetres, cm³ and grams the database stores. PegarCaminhao
 * divides the stored values back down. Salvar first runs Validar, then rounds the measurements
 * through escalado and recomputes the volume. It writes the row and its history inside
 * Persistencia::SalvarComHistorico. The carrier is kept in a TRelacao built with
 * PegarTransportadora. Validar queries the database: it refuses to inactivate a truck still linked
 * to active routes or loads, and refuses a plate that another truck already has.
 */
#include "uTCaminhao.h"

#include "uDmCaminhao.h"
#include "uErro.h"
#include "uFuncoes.h"
#include "uPersistencia.h"
#include "uTHistorico.h"
#include "uTTransportadora.h"

#include <cmath>

namespace {
// Used by PegarCaminhao for an empty result and passed to GravarRegistro for the update path.
const QString NaoEncontrado = QStringLiteral("Código do Caminhão não encontrado!");

// A measurement held in single precision, as stored: scaled and rounded to
// four decimals, so that 2.2 m is kept as 220 cm and not 220.0000047.
double escalado(float valor, double fator)
{
    return std::round(double(valor) * fator * 10000.0) / 10000.0;
}
} // namespace

// The carrier relation is built with PegarTransportadora and ValidadeCodigo::MaiorQueZero;
// TCarga's relations use ValidadeCodigo::Sempre instead.
TCaminhao::TCaminhao() : FTransportadora(&TTransportadora::PegarTransportadora, ValidadeCodigo::MaiorQueZero)
{}
TCaminhao::~TCaminhao() = default;

void TCaminhao::SetCodigoTransportadora(int codigo)
{
    // Sets only the code; SetTransportadora hands over an already loaded object instead.
    FTransportadora.definirCodigo(codigo);
}

TTransportadora *TCaminhao::Transportadora()
{
    return FTransportadora.objeto();
}

void TCaminhao::SetTransportadora(std::unique_ptr<TTransportadora> transportadora)
{
    FTransportadora.definir(std::move(transportadora));
}

std::unique_ptr<TCaminhao> TCaminhao::PegarCaminhao(int pCodigo)
{
    TdmCaminhao &modulo = dm<TdmCaminhao>();
    const TPacoteDados dados = modulo.conexao().consultar(modulo.qryPegar().definir(u"pCdCaminhao", pCodigo));
    // An empty result is reported with the not-found text on one log line, and the row is read
    // only after this check.
    if (dados.vazio())
        RegistrarErroSimples(QStringLiteral("TCaminhao"), NaoEncontrado, LinhaDoLog::EmUmaLinha);
    const TPacoteDados::Linha linha = dados.linha(0);
    auto caminhao = std::make_unique<TCaminhao>();
    caminhao->FCodigo = linha.inteiro(u"cdCaminhao");
    caminhao->FNome = linha.texto(u"nmCaminhao");
    caminhao->FPlaca = linha.texto(u"Placa");
    // Stored centimetres become metres, so 220 reads back as 2.2.
    caminhao->FAltura = float(linha.decimal(u"Altura") / 100.0);
    caminhao->FLargura = float(linha.decimal(u"Largura") / 100.0);
    caminhao->FComprimento = float(linha.decimal(u"Comprimento") / 100.0);
    // cm³ to m³: a stored 42000000 reads back as 42.
    caminhao->FVolume = float(double(linha.inteiro64(u"Volume")) / 1000000.0);
    caminhao->FAproveitamento = linha.inteiro(u"Aproveitamento");
    // Grams to kilograms by integer division, so 12500500 g loads as 12500 kg.
    caminhao->FCapacidade = linha.inteiro64(u"Capacidade") / 1000;
    caminhao->FStatus = TCaminhaoStatus(linha.inteiro(u"cdCaminhaoStatus"), linha.texto(u"nmCaminhaoStatus"));
    caminhao->FTransportadora.definirCodigo(linha.inteiro(u"cdTransportadora"));
    return caminhao;
}

TPacoteDados TCaminhao::Pesquisar(QString pCodigo, QString pNome, QString pCodigoTransportadora, QString pStatus,
                                  QString pPlaca)
{
    TdmCaminhao &modulo = dm<TdmCaminhao>();
    // Empty code, carrier and status filters go through CuringaSeVazio. Name and plate are trimmed
    // and wrapped as "%text%", so "ABC" also finds "XABC1".
    return modulo.conexao().consultar(modulo.qryPesquisar()
                                          .definir(u"pCdCaminhao", CuringaSeVazio(pCodigo))
                                          .definir(u"pNmCaminhao", u'%' + pNome.trimmed() + u'%')
                                          .definir(u"pCdTransportadora", CuringaSeVazio(pCodigoTransportadora))
                                          .definir(u"pCdCaminhaoStatus", CuringaSeVazio(pStatus))
                                          .definir(u"pPlaca", u'%' + pPlaca.trimmed() + u'%'));
}

float TCaminhao::CalcularVolume(float pComprimento, float pLargura, float pAltura)
{
    // Multiplies the metres as given, in single precision; Salvar does not call it and recomputes
    // from the rounded centimetres.
    return pComprimento * pLargura * pAltura;
}

void TCaminhao::Validar() const
{
    // A code of 0 means no carrier was chosen.
    if (CodigoTransportadora() == 0)
        RegistrarErro(QStringLiteral("Informe a Transportadora!"));
    if (FAproveitamento <= 0)
        RegistrarErro(QStringLiteral("Aproveitamento do Baú inválido!"));
    if (FCapacidade < 0)
        RegistrarErro(QStringLiteral("Capacidade do Baú inválida!"));
    TdmCaminhao &modulo = dm<TdmCaminhao>();
    // Only an inactivation is checked against routes and loads; qryVinculos gives Vinculado = 1
    // when an active one still uses the truck.
    if (FStatus.Codigo() == StatusCadastro::Inativo) {
        const TPacoteDados vinculos = modulo.conexao().consultar(modulo.qryVinculos().definir(u"pCdCaminhao", FCodigo));
        if (vinculos.linha(0).inteiro(u"Vinculado") == 1)
            throw Erro(QStringLiteral(
                "Operação não permitida!\rEste Caminhão possui vínculos com Rotas ou Cargas que estão ativas."));
    }
    // A plate without any digit is not compared.
    const QString placa = RemoverEspacos(FPlaca);
    if (ManterDigitos(placa).isEmpty())
        return;
    // The plate search matches any plate containing this text. Every row whose code differs from
    // FCodigo refuses the save, so a new truck (code 0) is compared against all of them.
    const TPacoteDados iguais = Pesquisar({}, {}, {}, {}, placa);
    for (int i = 0; i < iguais.quantidadeLinhas(); ++i) {
        const TPacoteDados::Linha outro = iguais.linha(i);
        if (outro.inteiro(u"cdCaminhao") == FCodigo)
            continue;
        throw Erro(QStringLiteral("Operação não permitida!\rA Placa informada já está cadastrada para outro "
                                  "Caminhão.\r\rCódigo: %1\rNome: %2\rTransportadora: %3")
                       .arg(outro.inteiro(u"cdCaminhao"))
                       .arg(outro.texto(u"nmCaminhao"), outro.texto(u"nmTransportadora")));
    }
}

void TCaminhao::Salvar(THistorico &pHistorico)
{
    // Validation runs before the conversion and any write, so a refused truck changes neither
    // FVolume nor the database.
    Validar();
    // The volume is the product of the measurements as they are stored, in
    // centimetres: single-precision metres would store 2.4 x 7 x 2.5 m as
    // 42000004 cm³.
    const double altura = escalado(FAltura, 100.0);
    const double largura = escalado(FLargura, 100.0);
    const double comprimento = escalado(FComprimento, 100.0);
    const qint64 volume = std::llround(comprimento * largura * altura);
    // FVolume is brought back to m³ from the rounded integer, so the object holds the same volume
    // the database gets.
    FVolume = float(double(volume) / 1000000.0);
    const QString texto = (FCodigo != 0 ? QStringLiteral("Alteração do Cadastro do Caminhão: ")
                                        : QStringLiteral("Cadastro de novo Caminhão: "))
                          + FNome;
    // Kept so that a failed insert does not leave the object holding the code GravarRegistro gave
    // it inside the failed write.
    const int codigoAnterior = FCodigo;
    TdmCaminhao &modulo = dm<TdmCaminhao>();
    TConexao &conexao = modulo.conexao();
    try {
        Persistencia::SalvarComHistorico(conexao, pHistorico, texto, [&]() -> qint64 {
            // Insert and update get the same bound values: the measurements as rounded centimetres
            // and the capacity turned back into grams.
            const auto comValores = [&](TComando comando) {
                return comando.definir(u"pCdCaminhaoStatus", FStatus.Codigo())
                    .definir(u"pCdTransportadora", CodigoTransportadora())
                    .definir(u"pNmCaminhao", FNome)
                    .definir(u"pPlaca", FPlaca)
                    .definir(u"pAltura", altura)
                    .definir(u"pLargura", largura)
                    .definir(u"pComprimento", comprimento)
                    .definir(u"pVolume", volume)
                    .definir(u"pAproveitamento", FAproveitamento)
                    .definir(u"pCapacidade", FCapacidade * 1000);
            };
            // GravarRegistro gets the current code and both commands; the code it returns, new or
            // unchanged, is kept and handed back to SalvarComHistorico.
            FCodigo = Persistencia::GravarRegistro(conexao, FCodigo, comValores(modulo.qryInserir()),
                                                   comValores(modulo.qryAtualizar()).definir(u"pCdCaminhao", FCodigo),
                                                   NaoEncontrado);
            return FCodigo;
        });
    } catch (const Erro &erro) {
        FCodigo = codigoAnterior;
        RegistrarErro(erro);
    }
}

void TCaminhao::Excluir(int pCodigo, THistorico &pHistorico)
{
    const QString vinculos =
        QStringLiteral("Operação inválida!\rExistem vínculos que impedem a exclusão deste caminhão.");
    TdmCaminhao &modulo = dm<TdmCaminhao>();
    try {
        Persistencia::ExcluirComHistorico(
            modulo.conexao(), pHistorico, pCodigo, QStringLiteral("Exclusão do Cadastro do Caminhão"), vinculos,
            [&] { modulo.conexao().executar(modulo.qryExcluir().definir(u"pCdCaminhao", pCodigo)); });
    } catch (const ErroVinculos &erro) {
        // Only linked records are caught here and logged on one line under the class name; any
        // other Erro leaves Excluir unchanged.
        RegistrarErroSimples(QStringLiteral("TCaminhao"), erro.mensagem(), LinhaDoLog::EmUmaLinha);
    }
}
