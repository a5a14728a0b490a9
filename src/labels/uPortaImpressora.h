#pragma once

#include <QByteArray>
#include <QString>

// The port of the label printer, as written in KestraWMS.ini ([ESTACAO] Porta),
// is read in this order (letters in any case, blanks around it ignored):
//
//  1. "LPTn", "COMn" or "PRN", with or without a closing ":": the parallel or
//     serial port of the workstation. Linux: LPTn is /dev/lp(n-1), COMn is
//     /dev/ttyS(n-1), PRN is /dev/lp0 (the serial line keeps the settings the
//     system gave it). Windows: the device \\.\LPTn, \\.\COMn, \\.\PRN.
//  2. A name holding "/" or "\": a file or device path, written as given
//     (Windows: also a shared printer "\\SERVER\PRINTER"). A file is created,
//     or emptied, for every label; its folder must exist.
//  3. "host:port" or "host:" (port 9100, the raw printing port of network
//     printers); the host is a name, an IPv4 address or an IPv6 address in
//     brackets ("[fe80::1]:9100"). The label goes over one TCP connection per
//     label; connecting and sending each give up after TempoLimiteRedeMs.
//  4. Anything else: the name of a print queue of the workstation, which gets
//     the bytes untouched. Linux and macOS: "lp -d QUEUE -o raw" (CUPS),
//     waited for at most TempoLimiteFilaMs. Windows: the spooler in "RAW" mode.
//
// A file name without a folder ("etiqueta.txt") is therefore a queue name; write
// "./etiqueta.txt" for a file in the current folder.
struct TDestinoImpressora
{
    enum class Tipo { Dispositivo, Arquivo, Rede, Fila };

    Tipo tipo = Tipo::Arquivo;
    // Dispositivo and Arquivo: the file opened; Rede: the host; Fila: the queue.
    QString nome;
    quint16 portaTcp = 0; // Rede only

    bool operator==(const TDestinoImpressora &) const = default;
};

inline constexpr quint16 PortaTcpImpressoraPadrao = 9100;
inline constexpr int TempoLimiteRedeMs = 5000;
inline constexpr int TempoLimiteFilaMs = 30000;

// Raises Erro for an empty name and for a network port outside 1-65535.
TDestinoImpressora ClassificarPortaImpressora(const QString &porta);

// Writes all the bytes to the port, or raises Erro with what went wrong (a
// technical text for the log, not for the operator).
void EnviarParaImpressora(const TDestinoImpressora &destino, const QByteArray &dados);
void EnviarParaImpressora(const QString &porta, const QByteArray &dados);
