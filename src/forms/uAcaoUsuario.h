#pragma once

#include <exception>
#include <functional>

// Runs one action of the user where Qt hands control to the program (a slot,
// an event handler, an event filter). An error the action raises ends there
// and is shown in the application's error box (an Abortar ends it without a
// word): no exception ever crosses Qt's event handling, which Qt does not
// allow. Returns true when the action ran to its end.
bool ExecutarAcaoDoUsuario(const std::function<void()> &acao);

// Shows the error that ended a user action: nothing for an Abortar, the
// message of an Erro, the text of any other exception (logged first).
void MostrarErroDaAcao(const std::exception &erro);
