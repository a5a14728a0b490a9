#pragma once

#include "uLoggerSingleton.h"

#include <QString>

class TIniFile;

// The keys of KestraWMS.ini, each with its default, in one place.
namespace Configuracao {

inline const QString NomeArquivo = QStringLiteral("KestraWMS.ini");

// The service-bus address used when the workstation has none configured.
inline const QString ServidorZurazEdidivuPadrao = QStringLiteral("http://esb.kestra.local:8280");

// The KestraWMS.ini that the program reads, and the one a change is written
// to, for the program in that folder (uLocais.h says where they are looked for).
QString CaminhoArquivo(const QString &pastaPrograma);
QString CaminhoArquivoParaGravar(const QString &pastaPrograma);
QString CaminhoArquivo(); // for the running program's folder

// [Log] Level: trimmed and upper-cased; anything unknown counts as INFO.
TLogLevel LerNivelLog(const TIniFile &ini);
TLogLevel NivelLogDoTexto(const QString &texto);

// [ESTACAO]
int LerModeloImpressora(const TIniFile &ini);         // Impressora, default 0 (DataMax)
QString LerPortaImpressora(const TIniFile &ini);      // Porta, default "LPT1"
int LerCodigoDeposito(const TIniFile &ini);           // CodCd, default 0
QString LerServidorZurazEdidivu(const TIniFile &ini); // ServerZurazedidivu

void GravarImpressora(TIniFile &ini, int modelo, const QString &porta);

// [Banco] TempoLimiteOperacao: how many seconds an operator's step (scan,
// confer, close, finish, look-ups) may wait for the database before it gives
// up with nothing half-done; default 30, kept between 5 and 300. The long
// reports keep 300 s.
inline constexpr int TempoLimiteOperacaoPadrao = 30;
inline constexpr int TempoLimiteRelatorio = 300;
int LerTempoLimiteOperacao(const TIniFile &ini);

} // namespace Configuracao
