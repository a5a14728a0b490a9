#pragma once

#include <QString>

// Where the program finds its configuration files and where it writes.
//
// KestraWMS.ini and cntPrincipal.udl are looked for beside the program first
// and then in the machine's configuration folder (/etc/kestra-wms,
// %ProgramData%\Kestra WMS), so that a program installed in a folder that
// users cannot write still finds them. What the program writes (Log\,
// Relatorio\ and the workstation window's keys) goes beside the program while
// that folder takes writes, else to the user's own folders.
namespace Locais {

struct TPastas
{
    QString programa;            // the executable's folder
    QString maquina;             // configuration shared by every user of the computer
    QString usuarioConfiguracao; // the workstation window's keys when nothing else takes them
    QString usuarioDados;        // Log\ and Relatorio\ when the program folder is read-only
};

// The program folder given, the other three those of this system and user.
TPastas DoSistema(const QString &pastaPrograma);

// The first of the program folder, the user's configuration folder and the
// machine's folder that holds the file (names matched without regard to
// case); the path beside the program when none does.
QString ArquivoConfiguracao(const TPastas &pastas);

// Where a change to KestraWMS.ini is written: the file read, when it takes
// writes or when it is the one beside the program (a read-only file there is
// the administrator's choice, and the write fails with its message); else a
// new file beside the program, or in the user's configuration folder when the
// program folder is read-only, which starts as a copy of the file read so
// that no key is lost.
QString ArquivoConfiguracaoParaGravar(const TPastas &pastas);

// cntPrincipal.udl: beside the program, else in the machine's folder; the path
// beside the program when neither holds it.
QString ArquivoConexao(const TPastas &pastas);

// The folder that holds Log\ and Relatorio\: the program folder while it takes
// writes, else the user's data folder. With a trailing separator.
QString PastaRegistros(const TPastas &pastas);

bool PastaAceitaGravacao(const QString &pasta);

} // namespace Locais
