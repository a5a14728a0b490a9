/*
 * Loads, searches, validates, saves and deletes drivers through the driver module's statements. A
 * loaded driver holds only its carrier's code until Transportadora() loads it. Salvar runs
 * Validar, which calls Pesquisar to find the CPF on other drivers, then writes the driver and
 * replaces its telephones inside one save recorded in the history. Excluir goes through the shared
 * delete-with-history routine and turns a links refusal into a plain one.
 */
#include "uTMotorista.h"

#include "uDmMotorista.h"
#include "uErro.h"
#include "uFuncoes.h"
#include "uPersistencia.h"
#include "uTHistorico.h"
#include "uTTransportadora.h"

namespace {
const QString NaoEncontrado = QStringLiteral("Código do Motorista não encontrado!");
// The all-zero CPF, which Validar lets through without checking.
const QString CPFSemNumero = QStringLiteral("00000000000");

// Eleven digits whose last two are the check digits of the first nine.
bool cpfValido(const QString &digitos)
{
    // A digit count other than 11 fails before ValidarCPF is asked; an error raised by ValidarCPF
    // also counts as invalid.
    if (digitos.size() != 11)
        return false;
    try {
        return ValidarCPF(digitos);
    } catch (const Erro &) {
        return false;
    }
}
} // namespace

// The carrier relation loads with PegarTransportadora and counts a code as set only above 0.
TMotorista::TMotorista() : FTransportadora(&TTransportadora::PegarTransportadora, ValidadeCodigo::MaiorQueZero)
{}
TMotorista::~TMotorista() = default;

void TMotorista::SetCodigoTransportadora(int codigo)
{
    FTransportadora.definirCodigo(codigo);
}

TTransportadora *TMotorista::Transportadora()
{
    return FTransportadora.objeto();
}

void TMotorista::SetTransportadora(std::unique_ptr<TTransportadora> transportadora)
{
    FTransportadora.definir(std::move(transportadora));
}

std::unique_ptr<TMotorista> TMotorista::PegarMotorista(int pCodigo)
{
    TdmMotorista &modulo = dm<TdmMotorista>();
    const TPacoteDados dados = modulo.conexao().consultar(modulo.qryPegar().definir(u"pCdMotorista", pCodigo));
    // An empty result is refused on one log line before the first row is read.
    if (dados.vazio())
        RegistrarErroSimples(QStringLiteral("TMotorista"), NaoEncontrado, LinhaDoLog::EmUmaLinha);
    const TPacoteDados::Linha linha = dados.linha(0);
    auto motorista = std::make_unique<TMotorista>();
    motorista->FCodigo = linha.inteiro(u"cdMotorista");
    motorista->FNome = linha.texto(u"nmMotorista");
    motorista->FCPF = linha.texto(u"CPF");
    // The status takes both its code and its name from the row, so no second query is needed.
    motorista->FStatus = TMotoristaStatus(linha.inteiro(u"cdMotoristaStatus"), linha.texto(u"nmMotoristaStatus"));
    // Only the carrier's code is set; the carrier loads on first use.
    motorista->FTransportadora.definirCodigo(linha.inteiro(u"cdTransportadora"));
    return motorista;
}

TPacoteDados TMotorista::Pesquisar(QString pCodigo, QString pNome, QString pCodigoTransportadora, QString pStatus,
                                   QString pCPF)
{
    TdmMotorista &modulo = dm<TdmMotorista>();
    // The parameters are copies, so CuringaSeVazio can change them in place; the name is wrapped
    // in wildcards even when empty, "%%" then matching every name.
    return modulo.conexao().consultar(modulo.qryPesquisar()
                                          .definir(u"pCdMotorista", CuringaSeVazio(pCodigo))
                                          .definir(u"pNmMotorista", u'%' + pNome.trimmed() + u'%')
                                          .definir(u"pCdTransportadora", CuringaSeVazio(pCodigoTransportadora))
                                          .definir(u"pCdMotoristaStatus", CuringaSeVazio(pStatus))
                                          .definir(u"pCPF", CuringaSeVazio(pCPF)));
}

TPacoteDados TMotorista::ListarTelefones() const
{
    TdmMotorista &modulo = dm<TdmMotorista>();
    return modulo.conexao().consultar(modulo.qryListarTelefones().definir(u"pCdMotorista", FCodigo));
}

void TMotorista::Validar() const
{
    TdmMotorista &modulo = dm<TdmMotorista>();
    // Only an inactive driver is checked for links; the check reads the flag on the first row, 1
    // meaning linked.
    if (FStatus.Codigo() == StatusCadastro::Inativo) {
        const TPacoteDados vinculos =
            modulo.conexao().consultar(modulo.qryVinculos().definir(u"pCdMotorista", FCodigo));
        if (vinculos.linha(0).inteiro(u"Vinculado") == 1)
            RegistrarErro(QStringLiteral(
                "Operação não permitida!\rEste Motorista possui vínculos com Rotas ou Cargas que estão ativas."));
    }
    // The all-zero CPF stands for "not informed" and is taken as it is.
    const QString digitos = ManterDigitos(FCPF);
    if (digitos == CPFSemNumero)
        return;
    if (!cpfValido(digitos))
        RegistrarErro(QStringLiteral("O CPF digitado é inválido!"));
    // The duplicate search matches the CPF as typed, not its digits alone, through the search's
    // pattern filter.
    const TPacoteDados iguais = Pesquisar({}, {}, {}, {}, FCPF);
    for (int i = 0; i < iguais.quantidadeLinhas(); ++i) {
        const TPacoteDados::Linha outro = iguais.linha(i);
        // The driver's own row is skipped, so saving an edit passes; a new driver has code 0, so
        // any match refuses it.
        if (outro.inteiro(u"cdMotorista") == FCodigo)
            continue;
        // The first other driver found is named in the refusal.
        RegistrarErro(QStringLiteral("Operação não permitida!\rO CPF informado já está cadastrado para outro "
                                     "Motorista.\r\rCódigo: %1\rNome: %2\rTransportadora: %3")
                          .arg(outro.inteiro(u"cdMotorista"))
                          .arg(outro.texto(u"nmMotorista"), outro.texto(u"nmTransportadora")));
    }
}

void TMotorista::Salvar(const TPacoteDados &pTelefones, THistorico &pHistorico)
{
    Validar();
    // The history text depends on whether the driver already has a code.
    const QString texto = (FCodigo != 0 ? QStringLiteral("Alteração do Cadastro do Motorista: ")
                                        : QStringLiteral("Cadastro de novo Motorista: "))
                          + FNome;
    // Kept so that a failed save puts back the code the write may have set.
    const int codigoAnterior = FCodigo;
    TdmMotorista &modulo = dm<TdmMotorista>();
    TConexao &conexao = modulo.conexao();
    try {
        Persistencia::SalvarComHistorico(conexao, pHistorico, texto, [&]() -> qint64 {
            const auto comValores = [this](TComando comando) {
                // Both commands get the same field values; the update also gets the code as it
                // stands before GravarRegistro runs.
                return comando.definir(u"pCdMotoristaStatus", FStatus.Codigo())
                    .definir(u"pCdTransportadora", CodigoTransportadora())
                    .definir(u"pNmMotorista", FNome)
                    .definir(u"pCPF", FCPF);
            };
            // GravarRegistro is given both commands, the current code and NaoEncontrado, and its
            // result becomes the code used for the telephones and the history.
            FCodigo = Persistencia::GravarRegistro(conexao, FCodigo, comValores(modulo.qryInserir()),
                                                   comValores(modulo.qryAtualizar()).definir(u"pCdMotorista", FCodigo),
                                                   NaoEncontrado);
            // Every stored telephone is deleted and the given rows inserted, so the list passed in
            // replaces the old one; an empty list leaves none.
            conexao.executar(modulo.qryExcluirTelefones().definir(u"pCdMotorista", FCodigo));
            for (int i = 0; i < pTelefones.quantidadeLinhas(); ++i)
                conexao.executar(modulo.qryInserirTelefone()
                                     .definir(u"pCdMotorista", FCodigo)
                                     .definir(u"pTelefone", pTelefones.linha(i).texto(u"Telefone"))
                                     .definir(u"pObservacao", pTelefones.linha(i).texto(u"Observacao")));
            // The code returned is the one the history save records.
            return FCodigo;
        });
    } catch (const Erro &erro) {
        FCodigo = codigoAnterior;
        // The failure is raised again through the class after the code is restored.
        RegistrarErro(erro);
    }
}

void TMotorista::Excluir(int pCodigo, THistorico &pHistorico)
{
    const QString vinculos =
        QStringLiteral("Operação inválida!\rExistem vínculos que impedem a exclusão deste motorista.");
    TdmMotorista &modulo = dm<TdmMotorista>();
    try {
        Persistencia::ExcluirComHistorico(
            modulo.conexao(), pHistorico, pCodigo, QStringLiteral("Exclusão do Cadastro do Motorista"), vinculos,
            [&] { modulo.conexao().executar(modulo.qryExcluir().definir(u"pCdMotorista", pCodigo)); });
    } catch (const ErroVinculos &erro) {
        // Only the links refusal is rewritten, on one log line; other errors pass as the routine
        // raised them.
        RegistrarErroSimples(QStringLiteral("TMotorista"), erro.mensagem(), LinhaDoLog::EmUmaLinha);
    }
}
