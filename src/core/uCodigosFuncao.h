#pragma once

// The functions of the access rights (tbFuncao) that this program checks.
namespace CodigoFuncao {

constexpr int ConfigurarEstacao = 11;
constexpr int CadastroCarga = 29; // the load's audit history
constexpr int CadastroSaida = 30; // the order's audit history
constexpr int CancelarVolume = 33;
constexpr int CancelarSaida = 34;
constexpr int AlterarQuantidadeConferida = 42;
constexpr int FinalizarSeparacaoPendente = 43;
constexpr int ConferirSaida = 57;
constexpr int ExcluirSaida = 58;
constexpr int FecharVolumeSemCaixa = 59;

} // namespace CodigoFuncao
