#pragma once

#include "uPacoteDados.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

// The in-memory list behind a window's grid: a copy of a data packet with
// what the window adds to it (titles, visibility, display formats,
// calculated columns, colours), sorted by the grid's title clicks, filtered,
// totalled, marked and exported without going back to the database.
//
// Rows are addressed as the grid shows them (after sorting and filtering);
// fields by name, without regard to case. The column settings belong to the
// list, not to the packet: set them once and load packet after packet.
class TModeloPacote : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Papel {
        PapelValor = Qt::UserRole + 1, // the raw value of a cell
        PapelCampo,                    // header: the field name of a column
    };

    using FuncaoCalculada = std::function<QVariant(const TPacoteDados::Linha &)>;
    using FiltroLinha = std::function<bool(const TPacoteDados::Linha &)>;
    // Colours of one cell; an invalid colour leaves the grid's own.
    struct TCores
    {
        QColor fundo;
        QColor texto;
    };
    using FuncaoCores = std::function<TCores(const TPacoteDados::Linha &, const QString &campo)>;

    explicit TModeloPacote(QObject *pai = nullptr);

    // --- Contents
    // Loads a copy of the packet (opening the list); sorting, filter and
    // column settings stay as they were.
    void Carregar(TPacoteDados pacote);
    // Empties and closes the list.
    void Fechar();
    bool Aberto() const { return m_aberto; }
    // The packet with the list's own fields and every change made here.
    const TPacoteDados &Pacote() const { return m_pacote; }
    int QuantidadeLinhas() const { return int(m_ordem.size()); }
    bool Vazio() const { return m_ordem.empty(); }

    // --- Columns
    // A field kept by the list itself (a mark such as "Ativo"), added to
    // every packet loaded, with the given value in every row.
    void AdicionarCampo(const TCampo &campo, const QVariant &valorInicial = {});
    // A column computed from the row's packet fields, added after them.
    // Computed at load and again when the row changes.
    void AdicionarCampoCalculado(const QString &nome, TipoCampo tipo, FuncaoCalculada funcao);
    // Computes every calculated column again (after a change of something
    // the calculations read outside the row).
    void RecalcularCampos();
    // The grid's columns, in order; fields not named are not shown. Without
    // this every field is shown, packet fields first, then calculated ones.
    void DefinirColunas(const QStringList &campos);
    void DefinirRotulo(const QString &campo, const QString &rotulo);
    void DefinirVisivel(const QString &campo, bool visivel);
    // Number formats such as "###,###,###,###0", "####0.000", "0.00%"; date
    // formats such as "dd/mm/yy"; "Sim;Não" for true/false fields
    // (FormatarNumero, FormatarDataHora).
    void DefinirFormato(const QString &campo, const QString &formato);
    void DefinirAlinhamento(const QString &campo, Qt::Alignment alinhamento);
    void DefinirAlinhamentoTitulo(const QString &campo, Qt::Alignment alinhamento);

    bool ExisteCampo(QStringView campo) const;
    TipoCampo TipoDoCampo(QStringView campo) const;
    QString Rotulo(QStringView campo) const; // the field name when no title was set
    // The shown fields in column order.
    QStringList CamposVisiveis() const;
    QString CampoDaColuna(int coluna) const;
    int ColunaDoCampo(QStringView campo) const; // -1 when not shown

    // --- Rows (as shown)
    QVariant Valor(int linha, QStringView campo) const;
    QString Texto(int linha, QStringView campo) const; // with the display format
    // The packet row behind a shown row; valid until the list changes.
    TPacoteDados::Linha Linha(int linha) const { return m_pacote.linha(m_ordem.at(linha)); }
    int LinhaNoPacote(int linha) const { return m_ordem.at(linha); }
    // Changes a field of the packet (never a calculated column); the row is
    // placed again by the sort keys and the filter.
    void DefinirValor(int linha, QStringView campo, const QVariant &valor);
    // 0 becomes 1 and 1 becomes 0 (an empty value counts as 0); any other
    // value stays.
    void AlternarMarca(int linha, QStringView campo);

    // --- Sorting: ascending, stable, by a list of fields
    // The clicked column becomes the first key, the earlier keys follow;
    // clicking it again keeps the order.
    void OrdenarPorColuna(const QString &campo);
    // Fields separated by ";" ("cdCliente; cdSaida"); empty for the packet's order.
    void DefinirOrdenacao(const QString &campos);
    QStringList CamposOrdenacao() const { return m_chaves; }
    QString Ordenacao() const { return m_chaves.join(u';'); }

    // --- Filter: only rows the predicate accepts are shown
    void DefinirFiltro(FiltroLinha filtro);
    void RemoverFiltro();
    bool Filtrado() const { return bool(m_filtro); }

    // Sum of a column over the shown rows (empty values count 0).
    double Somar(QStringView campo) const;

    // --- Painting
    void DefinirCores(FuncaoCores cores);

    // --- QAbstractTableModel
    int rowCount(const QModelIndex &pai = {}) const override;
    int columnCount(const QModelIndex &pai = {}) const override;
    QVariant data(const QModelIndex &indice, int papel = Qt::DisplayRole) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &indice) const override;

private:
    struct TConfiguracaoCampo
    {
        QString rotulo;
        bool visivel = true;
        QString formato;
        std::optional<Qt::Alignment> alinhamento;
        std::optional<Qt::Alignment> alinhamentoTitulo;
    };
    struct TCampoCalculado
    {
        QString nome;
        TipoCampo tipo;
        FuncaoCalculada funcao;
    };
    struct TCampoProprio
    {
        TCampo campo;
        QVariant valorInicial;
    };
    // Where a field lives: a packet column (>= 0) or a calculated one.
    struct TLocalCampo
    {
        int pacote = -1;
        int calculado = -1;
        bool existe() const { return pacote >= 0 || calculado >= 0; }
    };

    TLocalCampo localizar(QStringView campo) const;
    TLocalCampo localizarOuFalhar(QStringView campo) const;
    QVariant valorNoPacote(int linhaPacote, const TLocalCampo &local) const;
    TipoCampo tipo(const TLocalCampo &local) const;
    QString nomeDe(const TLocalCampo &local) const;
    TConfiguracaoCampo &configuracao(const QString &campo);
    const TConfiguracaoCampo *configuracaoDe(QStringView campo) const;
    QString formatar(const QVariant &valor, TipoCampo tipo, const QString &formato) const;

    void incluirCamposProprios();
    void calcularLinha(int linhaPacote);
    void calcularTudo();
    void atualizarColunas();
    std::vector<int> ordemCalculada() const;
    // Sorts and filters again, keeping the grid's current row where it can.
    void reorganizar();
    void emitirMudancaLinha(int linha);

    TPacoteDados m_pacote;
    bool m_aberto = false;
    QList<TCampoProprio> m_camposProprios;
    QList<TCampoCalculado> m_calculados;
    QList<QVariantList> m_valoresCalculados;           // by packet row, then calculated column
    QHash<QString, TConfiguracaoCampo> m_configuracao; // by lower-case field name
    std::optional<QStringList> m_colunasDefinidas;
    QStringList m_colunas; // shown fields, in order
    QStringList m_chaves;
    FiltroLinha m_filtro;
    FuncaoCores m_cores;
    std::vector<int> m_ordem; // packet row of each shown row
};
