/*
 * Turns a label into the bytes a workstation's label printer receives and sends them to its port.
 * DadosEtiqueta asks the label for its command lines in the printer's language, ends each with CR
 * LF and encodes the text to code page 1252 through CodificarWindows1252 and paraWindows1252.
 * Imprimir sends those bytes through EnviarParaImpressora, then waits through the replaceable
 * pause, and turns any port failure into a logged error plus the operator message.
 * ImprimirNaEstacao reports the same error when the workstation has no printer.
 */
#include "uTImpressora.h"

#include "uConfiguracao.h"
#include "uErro.h"
#include "uIniFile.h"
#include "uPortaImpressora.h"
#include "uTEtiqueta.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

namespace {

// Indexed by the TImpressoraModelo number, so the enum's values and this order must stay in step.
const QStringList nomesModelos{QStringLiteral("DataMax"), QStringLiteral("Zebra - EPL2"),
                               QStringLiteral("Zebra - ZPL2")};

// Code page 1252 differs from Latin-1 only in 0x80-0x9F, where it keeps
// typographic characters instead of control codes.
constexpr char16_t windows1252De80a9F[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                             0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                             0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                             0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Maps one UTF-16 unit to its code page 1252 byte; a match at table index i gives byte 0x80 + i.
char paraWindows1252(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    for (int i = 0; i < 32; ++i) {
        if (windows1252De80a9F[i] == c && c != 0)
            return char(0x80 + i);
    }
    // Everything else, including U+0080 to U+009F and any character above U+00FF that the table
    // lacks, becomes '?'.
    return '?';
}

} // namespace

bool ModeloImpressoraValido(int modelo)
{
    return modelo >= imDataMax && modelo <= imZebraZPL2;
}

QStringList NomesModelosImpressora()
{
    return nomesModelos;
}

QString NomeModeloImpressora(int modelo)
{
    // An out-of-range number, such as 3 read from the file, gives an empty name instead of
    // indexing past the list.
    return ModeloImpressoraValido(modelo) ? nomesModelos.at(modelo) : QString();
}

QByteArray CodificarWindows1252(const QString &textoRecebido)
{
    // A letter and its accent stored as two characters become the one
    // accented letter the code page has.
    const QString texto = textoRecebido.normalized(QString::NormalizationForm_C);
    QByteArray bytes;
    bytes.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        // One character outside the basic plane is one "?", not two.
        if (c.isHighSurrogate() && i + 1 < texto.size() && texto.at(i + 1).isLowSurrogate())
            ++i;
        // A high surrogate reaches paraWindows1252 and comes back as '?'; a lone low surrogate
        // does too.
        bytes.append(paraWindows1252(c.unicode()));
    }
    return bytes;
}

const QString TImpressora::MensagemFalhaImpressao =
    QStringLiteral("Falha ao imprimir etiqueta!\rVerifique as configurações da estação em:\r\rConfigurar \\ Estação");

TImpressora::TImpressora(TImpressoraModelo modelo, QString porta)
    : FModelo(modelo), FPorta(std::move(porta)), m_pausa(AguardarSemCongelar)
{}

QByteArray TImpressora::DadosEtiqueta(const TEtiqueta &pEtiqueta) const
{
    const QString fimDeLinha = QStringLiteral("\r\n");
    const QStringList linhas = pEtiqueta.Comandos(FModelo);
    QString texto;
    for (const QString &linha : linhas)
        texto += linha + fimDeLinha;
    // Example: lines A and B give A CR LF B CR LF CR LF.
    texto += fimDeLinha;
    return CodificarWindows1252(texto);
}

void TImpressora::Imprimir(const TEtiqueta &pEtiqueta) const
{
    if (!ModeloImpressoraValido(FModelo)) {
        RegistrarErroLog(QStringLiteral("Modelo de impressora desconhecido: %1").arg(int(FModelo)));
        RegistrarErro(MensagemFalhaImpressao);
    }
    // Built outside the try, so an error from the label's own commands is not turned into the port
    // message.
    const QByteArray dados = DadosEtiqueta(pEtiqueta);
    try {
        EnviarParaImpressora(FPorta, dados);
        // Reached only after a send that did not throw, so a failed label skips the pause.
        if (m_pausa)
            m_pausa(PausaAposEtiquetaMs);
    } catch (const Erro &e) {
        RegistrarErroLog(QStringLiteral("Porta \"%1\": %2").arg(FPorta, e.mensagem()));
        RegistrarErro(MensagemFalhaImpressao);
    } catch (const std::exception &e) {
        RegistrarErroLog(QStringLiteral("Porta \"%1\": %2").arg(FPorta, QString::fromLocal8Bit(e.what())));
        RegistrarErro(MensagemFalhaImpressao);
    }
}

std::unique_ptr<TImpressora> TImpressora::LerConfiguracaoImpressora(const TIniFile &ini)
{
    try {
        return std::make_unique<TImpressora>(TImpressoraModelo(Configuracao::LerModeloImpressora(ini)),
                                             Configuracao::LerPortaImpressora(ini));
    } catch (const std::exception &e) {
        LogError(
            QStringLiteral("[TImpressora] Configuração da impressora não lida: %1").arg(QString::fromUtf8(e.what())));
        return nullptr;
    }
}

void TImpressora::ImprimirNaEstacao(const TImpressora *impressora, const TEtiqueta &pEtiqueta)
{
    if (impressora) {
        impressora->Imprimir(pEtiqueta);
        return;
    }
    // A default printer is built only to raise the error through the same log and message path as
    // Imprimir.
    const TImpressora ausente;
    ausente.RegistrarErroLog(QStringLiteral("A estação não tem impressora configurada"));
    ausente.RegistrarErro(MensagemFalhaImpressao);
}

void AguardarSemCongelar(int milissegundos)
{
    if (milissegundos <= 0)
        return;
    QDeadlineTimer prazo(milissegundos, Qt::PreciseTimer);
    // Without an application object, or off its thread, there is no event loop to keep running, so
    // the thread simply sleeps.
    if (!QCoreApplication::instance() || QThread::currentThread() != QCoreApplication::instance()->thread()) {
        QThread::msleep(ulong(milissegundos));
        return;
    }
    // Re-armed with the remaining time until the deadline has expired, so an early return of exec
    // cannot shorten the pause; the timer's context is the loop, so a pending timer dies with it.
    while (!prazo.hasExpired()) {
        QEventLoop laco;
        QTimer::singleShot(prazo.remainingTime(), Qt::PreciseTimer, &laco, &QEventLoop::quit);
        laco.exec(QEventLoop::ExcludeUserInputEvents);
    }
}
