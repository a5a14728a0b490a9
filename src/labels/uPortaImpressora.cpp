/*
 * Turns the configured printer port text into a destination and sends raw label bytes to it.
 * ClassificarPortaImpressora tries the text against local device names first, then path
 * separators, then a host:port pattern, and otherwise treats it as a print queue name.
 * EnviarParaImpressora then dispatches on that kind to a file write, a TCP send or a queue
 * submission. Every failure throws Erro through falhar, so a normal return means all the bytes
 * were accepted. The differences between platforms are chosen at compile time inside dispositivo
 * and enviarFila.
 */
#include "uPortaImpressora.h"

#include "uErro.h"

#include <QEventLoop>
#include <QFile>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#include <winspool.h>
#ifdef _MSC_VER
#pragma comment(lib, "winspool.lib")
#endif
#else
#include <QProcess>
#endif

namespace {

[[noreturn]] void falhar(const QString &texto)
{
    throw Erro(texto);
}

TDestinoImpressora dispositivo(const QString &tipo, int numero)
{
#ifdef Q_OS_WIN
    // PRN carries no number, so the number is appended only for LPT and COM; for example, COM3
    // becomes \\.\COM3.
    const QString nome = tipo == u"PRN" ? tipo : tipo + QString::number(numero);
    return {TDestinoImpressora::Tipo::Dispositivo, QStringLiteral("\\\\.\\") + nome, 0};
#else
    const QString arquivo = tipo == u"COM" ? QStringLiteral("/dev/ttyS") : QStringLiteral("/dev/lp");
    // Ports count from 1 but Linux devices count from 0. COM2 becomes /dev/ttyS1, LPT1 becomes
    // /dev/lp0, and PRN, passed as number 1, also becomes /dev/lp0.
    return {TDestinoImpressora::Tipo::Dispositivo, arquivo + QString::number(numero - 1), 0};
#endif
}

// A port device is only ever opened, never created (a missing /dev/lp0 must
// not become a plain file) and Windows opens devices only as existing; a file
// is created or emptied.
void escreverArquivo(const QString &caminho, bool dispositivo, const QByteArray &dados)
{
    QFile arquivo(caminho);
    // Unbuffered, so that a refused write shows at the write and not later.
    const QIODevice::OpenMode modo =
        QIODevice::WriteOnly | QIODevice::Unbuffered | (dispositivo ? QIODevice::ExistingOnly : QIODevice::Truncate);
    if (!arquivo.open(modo))
        falhar(QStringLiteral("Não foi possível abrir \"%1\": %2").arg(caminho, arquivo.errorString()));
    if (arquivo.write(dados) != dados.size())
        falhar(QStringLiteral("Não foi possível escrever em \"%1\": %2").arg(caminho, arquivo.errorString()));
    // The error state is read after close, so a failure that appears only while closing is still
    // reported.
    arquivo.close();
    if (arquivo.error() != QFileDevice::NoError)
        falhar(QStringLiteral("Não foi possível fechar \"%1\": %2").arg(caminho, arquivo.errorString()));
}

// Driven by a local event loop rather than the blocking waitFor* calls, which
// Qt documents as unreliable on Windows; windows keep painting meanwhile,
// while the operator's input waits.
void enviarRede(const QString &host, quint16 porta, const QByteArray &dados)
{
    const QString destino = host + u':' + QString::number(porta);
    QTcpSocket socket;
    QEventLoop laco;
    QTimer prazo;
    prazo.setSingleShot(true);
    bool conectado = false;
    bool terminado = false;
    QString falha;
    // Only the first reason is kept. An error followed by the disconnect it causes therefore
    // reports the error, not an empty success.
    const auto terminar = [&](const QString &motivo) {
        if (falha.isEmpty())
            falha = motivo;
        terminado = true;
        laco.quit();
    };
    QObject::connect(&socket, &QTcpSocket::connected, &laco, [&] {
        conectado = true;
        // The timer restarts on connection, so connecting and sending each get their own
        // TempoLimiteRedeMs.
        prazo.start(TempoLimiteRedeMs);
        socket.write(dados);
        socket.disconnectFromHost(); // closes once everything has gone out
    });
    // A disconnect with no earlier failure ends the loop with falha still empty, which is the
    // success path.
    QObject::connect(&socket, &QTcpSocket::disconnected, &laco, [&] { terminar({}); });
    QObject::connect(&socket, &QTcpSocket::errorOccurred, &laco, [&] { terminar(socket.errorString()); });
    QObject::connect(&prazo, &QTimer::timeout, &laco, [&] {
        terminar(conectado ? QStringLiteral("tempo esgotado enviando") : QStringLiteral("tempo esgotado conectando"));
    });
    prazo.start(TempoLimiteRedeMs);
    socket.connectToHost(host, porta);
    // If a signal already ended the exchange during connectToHost, the loop is skipped. A quit
    // issued before exec does not stop a loop started afterwards, so it would then wait for the
    // timer.
    if (!terminado)
        laco.exec(QEventLoop::ExcludeUserInputEvents);
    if (!falha.isEmpty()) {
        // The connection is dropped at once, discarding anything unsent, before the error is
        // raised.
        socket.abort();
        falhar(QStringLiteral("Falha na impressora de rede %1: %2").arg(destino, falha));
    }
}

#ifdef Q_OS_WIN

void enviarFila(const QString &fila, const QByteArray &dados)
{
    HANDLE impressora = nullptr;
    std::wstring nome = fila.toStdWString();
    if (!OpenPrinterW(nome.data(), &impressora, nullptr))
        falhar(QStringLiteral("Não foi possível abrir a impressora \"%1\" (erro %2)").arg(fila).arg(GetLastError()));
    // Once the open has succeeded, this guard closes the printer handle on every exit, including
    // the throws from falhar.
    struct Fechar
    {
        HANDLE h;
        ~Fechar() { ClosePrinter(h); }
    } fechar{impressora};

    std::wstring documento = L"Etiqueta";
    std::wstring tipoDados = L"RAW";
    DOC_INFO_1W info{documento.data(), nullptr, tipoDados.data()};
    if (StartDocPrinterW(impressora, 1, reinterpret_cast<LPBYTE>(&info)) == 0)
        falhar(QStringLiteral("A impressora \"%1\" recusou o documento (erro %2)").arg(fila).arg(GetLastError()));
    DWORD escritos = 0;
    // The steps are chained with &&, so the first failure skips the rest; a write shorter than the
    // data also counts as a failure.
    const bool ok = StartPagePrinter(impressora)
                    && WritePrinter(impressora, const_cast<char *>(dados.constData()), DWORD(dados.size()), &escritos)
                    && escritos == DWORD(dados.size()) && EndPagePrinter(impressora);
    // The error code is read before EndDocPrinter runs, so that call cannot replace it.
    const DWORD erro = GetLastError();
    // EndDocPrinter runs whether or not the page steps succeeded, so the document opened by
    // StartDocPrinterW is ended in both cases.
    const bool fim = EndDocPrinter(impressora);
    if (!ok || !fim)
        falhar(QStringLiteral("Não foi possível enviar à impressora \"%1\" (erro %2)").arg(fila).arg(erro));
}

#else

void enviarFila(const QString &fila, const QByteArray &dados)
{
    QProcess lp;
    lp.start(QStringLiteral("lp"), {QStringLiteral("-d"), fila, QStringLiteral("-o"), QStringLiteral("raw")});
    if (!lp.waitForStarted(TempoLimiteFilaMs))
        falhar(QStringLiteral("Não foi possível executar lp para a fila \"%1\": %2").arg(fila, lp.errorString()));
    lp.write(dados);
    // Closing standard input tells lp that the data is complete; otherwise lp would keep reading
    // until the timeout.
    lp.closeWriteChannel();
    if (!lp.waitForFinished(TempoLimiteFilaMs)) {
        lp.kill();
        // Waiting again after kill collects the stopped process before the error is raised.
        lp.waitForFinished();
        falhar(QStringLiteral("lp não terminou para a fila \"%1\"").arg(fila));
    }
    if (lp.exitStatus() != QProcess::NormalExit || lp.exitCode() != 0)
        falhar(QStringLiteral("lp recusou a fila \"%1\" (código %2): %3")
                   .arg(fila)
                   .arg(lp.exitCode())
                   .arg(QString::fromLocal8Bit(lp.readAllStandardError()).trimmed()));
}

#endif

} // namespace

TDestinoImpressora ClassificarPortaImpressora(const QString &porta)
{
    const QString nome = porta.trimmed();
    if (nome.isEmpty())
        falhar(QStringLiteral("Nenhuma porta de impressora configurada"));

    // Accepts LPT or COM numbered 1 to 999, or PRN, with an optional trailing colon and in any
    // case. For example, "com3:" yields COM and 3.
    static const QRegularExpression dispositivoLocal(QStringLiteral("^(?:(LPT|COM)([1-9][0-9]{0,2})|(PRN)):?$"),
                                                     QRegularExpression::CaseInsensitiveOption);
    if (const auto m = dispositivoLocal.match(nome); m.hasMatch()) {
        if (m.hasCaptured(3))
            return dispositivo(QStringLiteral("PRN"), 1);
        return dispositivo(m.captured(1).toUpper(), m.captured(2).toInt());
    }

    // Any slash or backslash makes the text a path, even when it also holds a colon, as a Windows
    // drive path does.
    if (nome.contains(u'/') || nome.contains(u'\\'))
        return {TDestinoImpressora::Tipo::Arquivo, nome, 0};

    // Group 1 is a bracketed IPv6 address, group 2 a host without blanks, colons or brackets, and
    // group 3 the port digits, possibly none. For example, "[fe80::1]:9100" yields host fe80::1,
    // and "impressora:" falls back to port 9100.
    static const QRegularExpression rede(QStringLiteral("^(?:\\[([0-9A-Fa-f:.]+)\\]|([^\\s:\\[\\]]+)):([0-9]*)$"));
    if (const auto m = rede.match(nome); m.hasMatch()) {
        const QString host = m.hasCaptured(1) ? m.captured(1) : m.captured(2);
        const QString textoPorta = m.captured(3);
        if (textoPorta.isEmpty())
            return {TDestinoImpressora::Tipo::Rede, host, PortaTcpImpressoraPadrao};
        bool ok = false;
        const uint numero = textoPorta.toUInt(&ok);
        // toUInt fails when there are too many digits for the type, and the range test rejects 0
        // and anything over 65535, such as "host:70000".
        if (!ok || numero < 1 || numero > 65535)
            falhar(QStringLiteral("Porta de rede inválida em \"%1\"").arg(nome));
        return {TDestinoImpressora::Tipo::Rede, host, quint16(numero)};
    }

    // Text with no device name, separator or colon, such as "etiqueta.txt", ends up here as a
    // queue name.
    return {TDestinoImpressora::Tipo::Fila, nome, 0};
}

void EnviarParaImpressora(const TDestinoImpressora &destino, const QByteArray &dados)
{
    switch (destino.tipo) {
    case TDestinoImpressora::Tipo::Dispositivo:
        escreverArquivo(destino.nome, true, dados);
        return;
    case TDestinoImpressora::Tipo::Arquivo:
        escreverArquivo(destino.nome, false, dados);
        return;
    case TDestinoImpressora::Tipo::Rede:
        enviarRede(destino.nome, destino.portaTcp, dados);
        return;
    case TDestinoImpressora::Tipo::Fila:
        enviarFila(destino.nome, dados);
        return;
    }
}

void EnviarParaImpressora(const QString &porta, const QByteArray &dados)
{
    // A classification error is thrown before any sending starts.
    EnviarParaImpressora(ClassificarPortaImpressora(porta), dados);
}
