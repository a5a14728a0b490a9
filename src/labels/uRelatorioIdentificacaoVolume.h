#pragma once

#include "uPacoteDados.h"
#include "uRelatorio.h"

// The report "IdentificacaoVolume": one page per volume, identifying it for a
// printer without labels. Fields of each record: cdRota, nmRota, cdCliente,
// nmCliente, cdSaida, dtSaida, nrDocumento, nrVolume, nmCaixaTipo, cdVolume,
// Observacao.
class TRelatorioIdentificacaoVolume : public TRelatorio
{
public:
    static inline const QString Nome = QStringLiteral("IdentificacaoVolume");

    explicit TRelatorioIdentificacaoVolume(TPacoteDados volumes) : m_volumes(std::move(volumes)) {}

    // The fields of the records, in order.
    static QList<TCampo> Campos();

    QPageLayout Pagina() const override;
    void Desenhar(QPainter &pintor, QPagedPaintDevice &dispositivo, const TParametrosRelatorio &parametros) override;

private:
    TPacoteDados m_volumes;
};
