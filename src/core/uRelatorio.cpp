/*
 * Keeps a name-to-factory registry of reports and gives every report a default A4 portrait page
 * with 10 mm margins. Registering a name again replaces its factory, since QMap::insert
 * overwrites.
 */
#include "uRelatorio.h"

#include "uErro.h"

#include <QPageSize>

QPageLayout TRelatorio::Pagina() const
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                       QPageLayout::Millimeter);
}

namespace {
// A function-local static, so a registration made during other files' static initialisation still
// finds the map constructed.
QMap<QString, Relatorios::Fabrica> &fabricas()
{
    static QMap<QString, Relatorios::Fabrica> registro;
    return registro;
}
} // namespace

void Relatorios::Registrar(const QString &nome, Fabrica fabrica)
{
    fabricas().insert(nome, std::move(fabrica));
}

std::unique_ptr<TRelatorio> Relatorios::Criar(const QString &nome)
{
    const auto fabrica = fabricas().constFind(nome);
    if (fabrica == fabricas().constEnd())
        throw Erro(QStringLiteral("Relatório \"%1\" não encontrado!").arg(nome));
    // The factory runs on each call, so every Criar yields its own report object.
    return (*fabrica)();
}
