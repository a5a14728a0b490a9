#pragma once

#include "uRelatorio.h"

class QWidget;

// Runs a report to the screen preview, the printer or a PDF file.
namespace TExecutorRelatorio {
enum class Destino { Tela, Impressora, Pdf };
void Executar(const QString &nome, const TParametrosRelatorio &parametros, Destino destino, const QString &arquivo,
              QWidget *pai);
} // namespace TExecutorRelatorio
