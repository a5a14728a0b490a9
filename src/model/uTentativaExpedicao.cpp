/*
 * Retries a unit of work on database conflicts when it owns its transaction. A test hook runs
 * before each attempt, and a replaceable pause runs between attempts; both are kept in
 * function-local statics.
 */
#include "uTentativaExpedicao.h"

#include "uConexao.h"
#include "uErro.h"
#include "uTPadrao.h"

#include <QThread>

std::function<void(int)> &TTentativaExpedicao::AntesDaTentativa()
{
    static std::function<void(int)> gancho;
    return gancho;
}

std::function<void(int)> &TTentativaExpedicao::Pausa()
{
    // By default the pause sleeps the calling thread.
    static std::function<void(int)> pausa = [](int ms) { QThread::msleep(ulong(ms)); };
    return pausa;
}

void TTentativaExpedicao::Executar(TConexao &conexao, const QString &classe, const std::function<void()> &trabalho)
{
    // Checked once before the first attempt. If the caller already has a transaction open, every
    // conflict is passed straight on.
    const bool dona = !conexao.emTransacao();
    for (int tentativa = 1;; ++tentativa) {
        try {
            if (AntesDaTentativa())
                AntesDaTentativa()(tentativa);
            trabalho();
            return;
        } catch (const ErroBanco &erro) {
            if (erro.tipo() != ErroBanco::Tipo::Conflito || !dona)
                throw;
            // On the last allowed conflict the message is logged. A new conflict error carrying
            // the class prefix and the original native code is then raised.
            if (tentativa == Tentativas) {
                const QString mensagem = QStringLiteral(
                    "Servidor ocupado!\r\nVolume não expedido.\r\nTente novamente após alguns segundos.");
                TPadrao::RegistrarErroLog(classe, mensagem);
                throw ErroBanco(u'[' + classe + QStringLiteral("] ") + mensagem, ErroBanco::Tipo::Conflito,
                                erro.codigoNativo());
            }
            Pausa()(PausaMs);
        }
    }
}
