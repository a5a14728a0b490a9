#pragma once

#include "uTImpressora.h"
#include "uTPadrao.h"

#include <QStringList>

// A label: the command lines that print it, in each printer language. The
// lines carry no line ends; the printer adds them when it sends the label.
class TEtiqueta : public TPadrao
{
public:
    QString NomeClasse() const override { return QStringLiteral("TEtiqueta"); }

    // The lines of the language named; none for a number outside the languages.
    QStringList Comandos(TImpressoraModelo pModelo) const;

    virtual QStringList ComandosDataMax() const { return {}; }
    virtual QStringList ComandosZebraEPL2() const { return {}; }
    virtual QStringList ComandosZebraZPL2() const { return {}; }
};

// Field data comes from the database and is printed inside command lines;
// these keep it from ending a command or starting one of its own, while
// ordinary text (letters, digits, blanks, punctuation) stays as it is.
namespace TextoSeguro {
// Datamax DPL: a text field runs to the carriage return, and STX/SOH open
// commands; every control character becomes a blank.
QString DataMax(const QString &texto);
// Zebra EPL2: data sits between double quotes; a double quote or backslash is
// written with the language's own escape (\" and \\), so it prints as itself;
// control characters become blanks.
QString ZebraEPL2(const QString &texto);
// Zebra ZPL II: "^" opens a format command and "~" a control command anywhere
// in the data; both, and control characters, become blanks.
QString ZebraZPL2(const QString &texto);
} // namespace TextoSeguro
