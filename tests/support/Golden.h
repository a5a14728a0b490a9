#pragma once

#include <QByteArray>
#include <QString>

// Golden files (tests/golden) hold the exact bytes a format must give,
// written by hand from the format; output is compared with them byte for byte.

// How the bytes around a difference are shown: as escaped bytes (printer
// commands) or as the UTF-16 text they hold (spreadsheets).
enum class FormaDoTrecho { Bytes, Utf16 };

// The file's bytes; empty when it cannot be read.
QByteArray lerArquivo(const QString &caminho);

// Empty when the bytes are the golden file's; otherwise the first offset where
// they part, with both sides around it (or that the golden file is missing).
QString diferencaDoGolden(const QByteArray &obtido, const QString &nomeGolden, FormaDoTrecho forma);
