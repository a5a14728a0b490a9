#pragma once

#include <QString>
#include <QStringList>

class TConexao;

// Splits a script into statements at ";" ending a line, outside quotes and
// outside PostgreSQL "$$" bodies; "--" comment lines are dropped.
QStringList DividirScriptSql(const QString &script);

// Runs the scripts shipped with the program: ":/db/<engine>/<name>.sql"
// (schema, demo). Raises when the engine has no such script.
void ExecutarScriptEmbutido(TConexao &conexao, const QString &nome);

// Creates the schema of our own SQLite or PostgreSQL database and, when asked,
// the demo data set, with this machine registered as the demo workstation.
void CriarBancoProprio(TConexao &conexao, bool comDemo);
