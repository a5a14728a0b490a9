#pragma once

#include <QDateTime>
#include <QString>

// Identity of the running program and of the workstation it runs on.
namespace Ambiente {

inline const QString NomeAplicacao = QStringLiteral("ZurazEdidivu");
inline const QString TituloAplicacao = QStringLiteral("Kestra WMS - ZurazEdidivu");
inline const QString TituloJanelaPrincipal = QStringLiteral("Kestra WMS - Cross Docking");
inline constexpr int CodigoModulo = 9;

// The folder of the executable, with a trailing separator. Tests point it at a
// folder of their own.
QString PastaPrograma();
void DefinirPastaPrograma(const QString &pasta);

} // namespace Ambiente

// The version of the running program, each number in plain decimal ("4.11.38.1").
QString VersaoPrograma();

// The workstation's computer name; empty when it cannot be read.
QString NomeComputador();

// Sets the workstation's clock. The real one is used once at start and does
// nothing where the system refuses; tests replace it.
class TRelogioSistema
{
public:
    virtual ~TRelogioSistema() = default;
    virtual void Definir(const QDateTime &momento) = 0;
};

class TRelogioSistemaReal final : public TRelogioSistema
{
public:
    void Definir(const QDateTime &momento) override;
};
