#pragma once

class QCoreApplication;

// Brazilian Portuguese in Qt's own windows too (file dialog, buttons, dates).
namespace Traducoes {

// Before the application object exists: dates that Qt formats with the
// system's locale (the file dialog's "Data de modificação") follow pt_BR
// whatever the machine's language. Only the time category changes; numbers
// keep the machine's settings.
void PrepararLocalidadeDoSistema();

// Installs every Qt catalogue of pt_BR found beside the program (folder
// "translations") or in Qt's translation folder, then the few texts those
// catalogues still leave in English. Returns how many catalogues were loaded.
int CarregarTraducoesQt(QCoreApplication &aplicacao);

} // namespace Traducoes
