#pragma once

#include "uPacoteDados.h"

#include <QByteArray>
#include <QChar>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

class TIniFile;
class TModeloPacote;

// ---------------------------------------------------------------------------
// Text clean-up for search fields

// The text repeated `quantidade` times; empty for 0 or less.
QString RepetirTexto(const QString &texto, int quantidade);
// Only the characters "0" to "9", in order.
QString ManterDigitos(const QString &texto);
// Only the ASCII letters and digits, in order.
QString ManterAlfanumericos(const QString &texto);
// Every blank removed, then trimmed.
QString RemoverEspacos(const QString &texto);
// Trims the text in place and makes it "%" when nothing is left, so that an
// empty search filter matches everything. Returns the same text.
QString &CuringaSeVazio(QString &texto);

// ---------------------------------------------------------------------------
// Passwords

// [Seguranca] ChaveSenha of KestraWMS.ini. The key is shared with every other
// module of the WMS that reads tbUsuario, so changing it makes every stored
// password unreadable: a site that never set it keeps the key the passwords
// have always been stored with ("k3str4wms2026ah"). A blank value counts as
// unset, since an empty key would store passwords in clear. The key's
// characters combine to 0x7F, so no character typed on a keyboard is stored
// as byte 0, which PostgreSQL cannot hold in a text.
namespace Configuracao {
inline const QString ChaveSenhaPadrao = QStringLiteral("k3str4wms2026ah");
QString LerChaveSenha(const TIniFile &ini);
} // namespace Configuracao

// Windows-1252, the code page of the shared database's varchar columns and of
// the other modules of the WMS, which scramble a password's bytes in it. The
// five bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D)
// read as the characters of the same number, as Windows reads them, so that
// any byte string reads and writes back unchanged.
QString DeWindows1252(const QByteArray &bytes);
// A character the code page lacks becomes "?", as a Windows program writes it.
QByteArray ParaWindows1252(const QString &texto);
// The first character (a whole code point) that the code page does not
// define; none when every one fits.
std::optional<char32_t> CaractereForaDoWindows1252(const QString &texto);

// The scrambling the modules of the WMS share: one pass per key byte, each
// byte of the text combined with it by exclusive-or. The same call
// unscrambles; the length never changes.
QByteArray EmbaralharSenha(const QByteArray &bytes, const QByteArray &chave);
// A password as tbUsuario.Senha (and the mail-server password in
// tbParametro) holds it: its Windows-1252 bytes scrambled with the key of
// KestraWMS.ini, or with the given one.
QByteArray SenhaEmbaralhada(const QString &senha);
QByteArray SenhaEmbaralhada(const QString &senha, const QString &chave);
// The plain password of stored bytes.
QString SenhaDesembaralhada(const QByteArray &guardada);
QString SenhaDesembaralhada(const QByteArray &guardada, const QString &chave);
// Why a new password cannot be stored, as the line after the verdict
// ("A senha só pode ter letras, ..."); empty when it can. Refused are the
// characters the other modules could not read back (outside Windows-1252),
// control characters, and a character that the key scrambles into byte 0,
// which a text column of PostgreSQL cannot hold.
QString MotivoSenhaRecusada(const QString &senha);
QString MotivoSenhaRecusada(const QString &senha, const QString &chave);

// ---------------------------------------------------------------------------
// Storage addresses

// Display form of a stored address code ("01010203" with "L.00.00.00;0;_"
// gives "A.01.02.03"): each letter of the mask takes two digits of the code
// as the letter's number (99 stays "99"), and the whole mask then formats
// the result.
QString AplicarMascaraEndereco(const QString &codigo, const QString &mascara);
// Formats a value with an edit mask: "mask;save-literals;blank". Input
// characters 0 9 # L l A a C c take the value's characters in turn; "\"
// makes the next mask character a literal, "_" stands for a blank, ">" "<"
// and "<>" switch upper/lower/no case conversion, "!" aligns a short value
// to the end. With save-literals 1 (the default) the value may already hold
// the literals at their places; with 0 it holds input characters only.
// Positions the value does not fill show the blank character ("_" by
// default); characters beyond the mask are kept at the end.
QString FormatarComMascara(const QString &valor, const QString &mascara);
// The stored numeric form of a typed address: upper-cased and trimmed, "."
// removed, and when it starts with a letter, that letter replaced everywhere
// by its two-digit number ("b.01.a" gives "0201A").
QString LetraParaNumero(const QString &texto);

// ---------------------------------------------------------------------------
// Conversions and checks

// A date typed as "dd/MM/yyyy" or "dd/MM/yy" (day and month may have one
// digit; two-digit years fall within 50 years of today). Raises
// nome + " inválida!" when the text is no date.
QDate ConverterData(const QString &texto, const QString &nome);
// Whether characters 10 and 11 of the text are the CPF check digits of the
// first nine. Raises a conversion error when one of the first 11 characters
// is not a digit.
bool ValidarCPF(const QString &texto);
// Digits-only fields accept "0" to "9" and backspace; any other typed
// character is dropped (the key filter lives with the windows).
bool DigitoAceito(QChar caractere);

// ---------------------------------------------------------------------------
// Display formats, with the workstation's Brazilian conventions (decimal
// comma, "." between thousands)

// Number formats as the grids declare them: "0" a forced digit, "#" an
// optional one, "." the decimal point, a "," in the integer part groups the
// thousands, text in quotes and any other character before or after the
// digits is copied ("0.00%" gives "45,50%"); up to three sections
// "positive;negative;zero". An empty format writes the shortest form.
QString FormatarNumero(double valor, const QString &formato);
// Date-time formats as the grids declare them: d dd ddd dddd, m mm mmm mmmm
// (minutes right after an hour), yy yyyy, h hh, n nn, s ss, z zzz, text in
// quotes copied. An empty format gives "dd/mm/yyyy" and the time when it is
// not midnight.
QString FormatarDataHora(const QDateTime &momento, const QString &formato);

// ---------------------------------------------------------------------------
// Spreadsheet export (XML spreadsheet, UTF-16 with byte-order mark)

struct TColunaPlanilha
{
    QString campo;
    QString rotulo;
    TipoCampo tipo = TipoCampo::Texto;
};

// What goes into the file: the columns in order and the rows' values in the
// same order. A closed list writes the workbook without its sheet.
struct TPlanilha
{
    bool aberta = true;
    QList<TColunaPlanilha> colunas;
    QList<QVariantList> linhas;
};

// The exported columns of a list: visible ones, in the grid's order, except
// the mark and action columns "Ativo", "Excluir" and "Remover"; the rows as
// the grid shows them (sorted and filtered), calculated columns included.
TPlanilha PlanilhaDoModelo(const TModeloPacote &modelo);
// The same for a bare packet: `colunasVisiveis` names the fields in order
// (all of them when empty), `rotulos` their titles (the field name where a
// title is missing).
TPlanilha PlanilhaDoPacote(const TPacoteDados &pacote, const QStringList &colunasVisiveis = {},
                           const QStringList &rotulos = {});
// The file's lines, without line ends.
QStringList LinhasPlanilha(const TPlanilha &planilha);
// The file's bytes: byte-order mark, UTF-16 little endian, CRLF after each line.
QByteArray ConteudoPlanilha(const TPlanilha &planilha);

// Asks where to save ("Exportar Consulta"), writes the file and reports
// "Exportação realizada com sucesso!". A cancelled dialog does nothing; a file
// that cannot be written raises Erro and shows no box.
void ExportarPlanilha(const TModeloPacote &modelo);
void ExportarPlanilha(const TPacoteDados &pacote, const QStringList &colunasVisiveis = {},
                      const QStringList &rotulos = {});
void ExportarPlanilha(const TPlanilha &planilha);
