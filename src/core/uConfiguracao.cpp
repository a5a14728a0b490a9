/*
 * Reads and writes the workstation settings file. Its paths come from Locais for the program's
 * folder, each setting is read from its section and key with a default used when it is absent, and
 * only the printer choice is written back.
 */
#include "uConfiguracao.h"

#include "uAmbiente.h"
#include "uIniFile.h"
#include "uLocais.h"

namespace {
const QString SecaoLog = QStringLiteral("Log");
const QString SecaoEstacao = QStringLiteral("ESTACAO");
} // namespace

QString Configuracao::CaminhoArquivo(const QString &pastaPrograma)
{
    return Locais::ArquivoConfiguracao(Locais::DoSistema(pastaPrograma));
}

QString Configuracao::CaminhoArquivo()
{
    // Resolves the path for the folder of the program that is running.
    return CaminhoArquivo(Ambiente::PastaPrograma());
}

QString Configuracao::CaminhoArquivoParaGravar(const QString &pastaPrograma)
{
    return Locais::ArquivoConfiguracaoParaGravar(Locais::DoSistema(pastaPrograma));
}

TLogLevel Configuracao::NivelLogDoTexto(const QString &texto)
{
    // For example, " debug " becomes "DEBUG" and gives llDebug; "TRACE" or an empty text gives
    // llInfo.
    const QString nivel = texto.trimmed().toUpper();
    if (nivel == u"DEBUG")
        return llDebug;
    if (nivel == u"WARN")
        return llWarn;
    if (nivel == u"ERROR")
        return llError;
    return llInfo;
}

TLogLevel Configuracao::LerNivelLog(const TIniFile &ini)
{
    return NivelLogDoTexto(ini.ReadString(SecaoLog, QStringLiteral("Level"), QStringLiteral("INFO")));
}

int Configuracao::LerModeloImpressora(const TIniFile &ini)
{
    return ini.ReadInteger(SecaoEstacao, QStringLiteral("Impressora"), 0);
}

QString Configuracao::LerPortaImpressora(const TIniFile &ini)
{
    return ini.ReadString(SecaoEstacao, QStringLiteral("Porta"), QStringLiteral("LPT1"));
}

int Configuracao::LerTempoLimiteOperacao(const TIniFile &ini)
{
    const int segundos =
        ini.ReadInteger(QStringLiteral("Banco"), QStringLiteral("TempoLimiteOperacao"), TempoLimiteOperacaoPadrao);
    // Zero or negative gives 30; otherwise the value is kept between 5 and 300. For example, 2
    // gives 5, 1000 gives 300 and 60 stays 60.
    return segundos <= 0 ? TempoLimiteOperacaoPadrao : qBound(5, segundos, TempoLimiteRelatorio);
}

int Configuracao::LerCodigoDeposito(const TIniFile &ini)
{
    return ini.ReadInteger(SecaoEstacao, QStringLiteral("CodCd"), 0);
}

QString Configuracao::LerServidorZurazEdidivu(const TIniFile &ini)
{
    return ini.ReadString(SecaoEstacao, QStringLiteral("ServerZurazedidivu"), ServidorZurazEdidivuPadrao);
}

void Configuracao::GravarImpressora(TIniFile &ini, int modelo, const QString &porta)
{
    ini.WriteInteger(SecaoEstacao, QStringLiteral("Impressora"), modelo);
    ini.WriteString(SecaoEstacao, QStringLiteral("Porta"), porta);
}
