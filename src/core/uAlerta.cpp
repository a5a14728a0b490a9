/*
 * Holds one alert for the whole process in a function-local static, starting as the system alert
 * and replaced through Instalar. The system alert plays the wav from the program folder, through
 * winmm's PlaySoundW on Windows or a detached aplay or paplay elsewhere. When the file or a player
 * is missing it beeps: with the beep handed over by DefinirBipe, else MessageBeep or the terminal
 * bell.
 */
#include "uAlerta.h"

#include "uAmbiente.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>

#ifdef Q_OS_WIN
#include <string>
#include <windows.h>
#else
#include <QProcess>
#include <QStandardPaths>
#endif

namespace {

std::unique_ptr<TAlerta> &alertaAtual()
{
    // Created on first use, so no static initialisation order is involved.
    static std::unique_ptr<TAlerta> alerta = std::make_unique<TAlertaSistema>();
    return alerta;
}

std::function<void()> &bipeDefinido()
{
    // Empty until DefinirBipe; then it takes precedence over the platform beep.
    static std::function<void()> bipe;
    return bipe;
}

void bipe()
{
    if (bipeDefinido()) {
        bipeDefinido()();
        return;
    }
#ifdef Q_OS_WIN
    MessageBeep(MB_ICONHAND);
#else
    std::fputs("\a", stderr);
    std::fflush(stderr);
#endif
}

#ifdef Q_OS_WIN
// winmm is loaded when first needed, so that the program links with nothing
// beyond Qt.
bool tocarArquivo(const QString &arquivo)
{
    using PlaySoundFn = BOOL(WINAPI *)(LPCWSTR, HMODULE, DWORD);
    // Resolved once, on the first call; null when the library or the function is absent, and every
    // later call then returns false.
    static const PlaySoundFn playSound = [] {
        const HMODULE winmm = LoadLibraryW(L"winmm.dll");
        return winmm ? reinterpret_cast<PlaySoundFn>(reinterpret_cast<void *>(GetProcAddress(winmm, "PlaySoundW")))
                     : PlaySoundFn(nullptr);
    }();
    if (!playSound)
        return false;
    const std::wstring caminho = QDir::toNativeSeparators(arquivo).toStdWString();
    // SND_ASYNC returns without waiting; SND_NODEFAULT keeps Windows from playing its default
    // sound, so a failure returns false and the caller beeps instead.
    return playSound(caminho.c_str(), nullptr, SND_FILENAME | SND_ASYNC | SND_NODEFAULT) != FALSE;
}
#else
bool tocarArquivo(const QString &arquivo)
{
    // aplay is tried before paplay; success means only that the player process started.
    const QString aplay = QStandardPaths::findExecutable(QStringLiteral("aplay"));
    if (!aplay.isEmpty())
        return QProcess::startDetached(aplay, {QStringLiteral("-q"), arquivo});
    const QString paplay = QStandardPaths::findExecutable(QStringLiteral("paplay"));
    if (!paplay.isEmpty())
        return QProcess::startDetached(paplay, {arquivo});
    return false;
}
#endif

} // namespace

TAlerta &TAlerta::Atual()
{
    return *alertaAtual();
}

std::unique_ptr<TAlerta> TAlerta::Instalar(std::unique_ptr<TAlerta> alerta)
{
    std::unique_ptr<TAlerta> anterior = std::move(alertaAtual());
    // A null argument installs a fresh system alert, so Atual never has a null pointer to
    // dereference; the caller can reinstall the returned previous alert.
    alertaAtual() = alerta ? std::move(alerta) : std::make_unique<TAlertaSistema>();
    return anterior;
}

void TAlertaSistema::Tocar()
{
    const QString arquivo = Ambiente::PastaPrograma() + NomeArquivo;
    // A missing file beeps without trying to play.
    if (QFileInfo(arquivo).isFile() && tocarArquivo(arquivo))
        return;
    bipe();
}

void TAlertaSistema::DefinirBipe(std::function<void()> bipe)
{
    bipeDefinido() = std::move(bipe);
}

void TocarAlerta()
{
    TAlerta::Atual().Tocar();
}
