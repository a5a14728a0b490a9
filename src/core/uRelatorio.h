#pragma once

#include <QMap>
#include <QPageLayout>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

class QPagedPaintDevice;
class QPainter;

using TParametrosRelatorio = QMap<QString, QVariant>;

// A printed report drawn with Qt's painter: it lays out its pages on any paged
// device (printer, PDF file, preview).
class TRelatorio
{
public:
    virtual ~TRelatorio() = default;
    virtual QPageLayout Pagina() const;
    // Draws every page, calling dispositivo.newPage() between pages.
    virtual void Desenhar(QPainter &pintor, QPagedPaintDevice &dispositivo, const TParametrosRelatorio &parametros) = 0;
};

// The reports of the program by name ("IdentificacaoVolume", ...). Windows
// register a report's data right before running it.
namespace Relatorios {
using Fabrica = std::function<std::unique_ptr<TRelatorio>()>;
void Registrar(const QString &nome, Fabrica fabrica);
// Raises when there is no report of that name.
std::unique_ptr<TRelatorio> Criar(const QString &nome);
} // namespace Relatorios
