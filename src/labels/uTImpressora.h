#pragma once

#include "uTPadrao.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class TEtiqueta;
class TIniFile;

// The printer languages a workstation's label printer may speak. The numbers
// are the ones KestraWMS.ini keeps under [ESTACAO] Impressora; a number read
// from the file may lie outside them, and such a printer prints nothing.
enum TImpressoraModelo : int { imDataMax = 0, imZebraEPL2 = 1, imZebraZPL2 = 2 };

bool ModeloImpressoraValido(int modelo);
// "DataMax", "Zebra - EPL2", "Zebra - ZPL2", in the order of the numbers: the
// choices of the workstation configuration.
QStringList NomesModelosImpressora();
// Empty for a number that names no language.
QString NomeModeloImpressora(int modelo);

// Label printers take their text in the Windows "ANSI" code page (1252).
// Characters outside it become "?", as Windows itself converts them.
QByteArray CodificarWindows1252(const QString &texto);

// The workstation's label printer: the language it speaks and the port it is
// reached through (see uPortaImpressora.h for the forms a port may take).
class TImpressora : public TPadrao
{
public:
    // How the printer waits after each label, in milliseconds.
    using TPausa = std::function<void(int milissegundos)>;

    static constexpr int PausaAposEtiquetaMs = 500;
    // Shown to the operator, after the class prefix, whatever went wrong.
    static const QString MensagemFalhaImpressao;

    explicit TImpressora(TImpressoraModelo modelo = imDataMax, QString porta = QStringLiteral("LPT1"));

    QString NomeClasse() const override { return QStringLiteral("TImpressora"); }

    TImpressoraModelo Modelo() const { return FModelo; }
    void SetModelo(TImpressoraModelo modelo) { FModelo = modelo; }
    const QString &Porta() const { return FPorta; }
    void SetPorta(const QString &porta) { FPorta = porta; }

    // Sends the label in this printer's language to its port, then pauses so
    // that the printer takes one label before the next arrives. Any failure of
    // the port (and a model that names no language) raises
    // "[TImpressora] " + MensagemFalhaImpressao at once, without the pause;
    // a failure reading the label's own data travels unchanged.
    void Imprimir(const TEtiqueta &pEtiqueta) const;

    // The exact bytes Imprimir sends: every command line followed by CR LF,
    // one more CR LF, in code page 1252.
    QByteArray DadosEtiqueta(const TEtiqueta &pEtiqueta) const;

    // Tests replace the pause so that they do not wait.
    void DefinirPausa(TPausa pausa) { m_pausa = std::move(pausa); }

    // The printer of [ESTACAO] Impressora (default 0) and Porta (default
    // "LPT1"); none when the file cannot be read.
    static std::unique_ptr<TImpressora> LerConfiguracaoImpressora(const TIniFile &ini);

    // For a window that prints: the printer it was given, or the print error
    // when the workstation has none.
    static void ImprimirNaEstacao(const TImpressora *impressora, const TEtiqueta &pEtiqueta);

private:
    TImpressoraModelo FModelo;
    QString FPorta;
    TPausa m_pausa;
};

// Waits without freezing the windows: painting and timers go on, while the
// operator's clicks and keys wait until the pause is over (so that a second
// print cannot start in the middle of the first).
void AguardarSemCongelar(int milissegundos);
