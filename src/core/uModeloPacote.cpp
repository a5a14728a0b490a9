/*
 * Keeps a copy of a data packet, extended with the list's own fields and calculated columns, and
 * maps each grid row to a packet row through m_ordem. Carregar adds the own fields, computes the
 * calculated values per packet row, rebuilds the shown columns and then the order. Later changes
 * to values, sort keys or the filter go through reorganizar. It resets the model when the set of
 * shown rows changes; when only their order changes, it moves the persistent indexes instead.
 * Field lookups try the packet first, then calculated columns by name, ignoring case. Per-field
 * display settings are keyed by lower-case name and survive loads. m_valoresCalculados is indexed
 * by packet row, so it must be rebuilt whenever the packet or the calculated columns change.
 */
#include "uModeloPacote.h"

#include "uErro.h"
#include "uFuncoes.h"

#include <QBrush>
#include <QCollator>
#include <QLocale>

#include <algorithm>

namespace {

bool numerico(TipoCampo tipo)
{
    return tipo == TipoCampo::Inteiro || tipo == TipoCampo::Inteiro64 || tipo == TipoCampo::Decimal;
}

// Ascending order of one key; empty values come first.
int comparar(const QVariant &a, const QVariant &b, TipoCampo tipo, const QCollator &collator)
{
    // Nulls sort first. With a null and b not, the result is 0 - 1 = -1, so a comes first. Two
    // nulls compare equal.
    if (a.isNull() || b.isNull())
        return int(b.isNull()) - int(a.isNull());
    // Built only on operator<, so two doubles where neither is below the other (NaN) count as
    // equal.
    const auto ordem = [](const auto &x, const auto &y) { return x < y ? -1 : (y < x ? 1 : 0); };
    switch (tipo) {
    case TipoCampo::Inteiro:
    case TipoCampo::Inteiro64:
        return ordem(a.toLongLong(), b.toLongLong());
    case TipoCampo::Decimal:
        return ordem(a.toDouble(), b.toDouble());
    case TipoCampo::Data:
    case TipoCampo::DataHora:
        return ordem(ParaDataHora(a), ParaDataHora(b));
    case TipoCampo::Logico:
        // false sorts before true.
        return ordem(TPacoteDados::Converter(a, tipo).toBool(), TPacoteDados::Converter(b, tipo).toBool());
    case TipoCampo::Texto:
        break;
    }
    // Text, and any type not listed above, goes through the collator set up in ordemCalculada
    // (Brazilian Portuguese), not plain code-point order.
    return collator.compare(a.toString(), b.toString());
}

QString chave(QStringView campo)
{
    // Lower-case key, so settings made for "Valor" and "VALOR" land on one entry.
    return campo.toString().toLower();
}

} // namespace

TModeloPacote::TModeloPacote(QObject *pai) : QAbstractTableModel(pai)
{}

// ---------------------------------------------------------------------------
// Contents

void TModeloPacote::Carregar(TPacoteDados pacote)
{
    // Each beginResetModel needs its endResetModel, so the catch ends the reset itself before
    // rethrowing.
    beginResetModel();
    try {
        m_pacote = std::move(pacote);
        m_aberto = true;
        // The order matters. Own fields come first so calculations can read them. Calculations
        // must exist before the column and sort steps, because both may name calculated columns.
        incluirCamposProprios();
        calcularTudo();
        atualizarColunas();
        m_ordem = ordemCalculada();
    } catch (...) {
        // A calculation that fails leaves a closed list, not a half-built one.
        m_pacote = TPacoteDados();
        m_aberto = false;
        m_valoresCalculados.clear();
        m_ordem.clear();
        // With an empty packet, only declared names or calculated columns stay as columns.
        atualizarColunas();
        endResetModel();
        throw;
    }
    endResetModel();
}

void TModeloPacote::Fechar()
{
    beginResetModel();
    m_pacote = TPacoteDados();
    m_aberto = false;
    m_valoresCalculados.clear();
    m_ordem.clear();
    atualizarColunas();
    endResetModel();
}

void TModeloPacote::incluirCamposProprios()
{
    QList<TCampo> campos = m_pacote.campos();
    QVariantList iniciais;
    for (const TCampoProprio &proprio : std::as_const(m_camposProprios)) {
        // A field the packet already has is not added, so the packet's values win over the initial
        // value.
        if (m_pacote.indiceCampo(proprio.campo.nome) >= 0)
            continue;
        campos.append(proprio.campo);
        // The initial value is converted to the field's type once and shared by every row.
        iniciais.append(TPacoteDados::Converter(proprio.valorInicial, proprio.campo.tipo));
    }
    if (iniciais.isEmpty())
        return;
    TPacoteDados ampliado(campos);
    for (int linha = 0; linha < m_pacote.quantidadeLinhas(); ++linha)
        ampliado.adicionarLinha(m_pacote.valores(linha) + iniciais);
    m_pacote = std::move(ampliado);
}

// ---------------------------------------------------------------------------
// Columns

void TModeloPacote::AdicionarCampo(const TCampo &campo, const QVariant &valorInicial)
{
    beginResetModel();
    // On a closed list the field is only stored and takes effect at the next Carregar.
    m_camposProprios.append({campo, valorInicial});
    if (m_aberto) {
        incluirCamposProprios();
        calcularTudo();
    }
    atualizarColunas();
    endResetModel();
}

void TModeloPacote::AdicionarCampoCalculado(const QString &nome, TipoCampo tipo, FuncaoCalculada funcao)
{
    beginResetModel();
    // A name already present, in any case, replaces that column's type and function and keeps its
    // position.
    const auto existente = std::find_if(m_calculados.begin(), m_calculados.end(), [&nome](const TCampoCalculado &c) {
        return c.nome.compare(nome, Qt::CaseInsensitive) == 0;
    });
    if (existente != m_calculados.end())
        *existente = {nome, tipo, std::move(funcao)};
    else
        m_calculados.append({nome, tipo, std::move(funcao)});
    try {
        // Only the values are rebuilt; the row order is left as it was.
        calcularTudo();
    } catch (...) {
        endResetModel();
        throw;
    }
    atualizarColunas();
    endResetModel();
}

void TModeloPacote::RecalcularCampos()
{
    if (m_calculados.isEmpty() || !m_aberto)
        return;
    calcularTudo();
    // The whole grid is signalled first, because calculated values may be sort keys or filter
    // input, and reorganizar may then move rows.
    if (!m_ordem.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    reorganizar();
}

void TModeloPacote::calcularLinha(int linhaPacote)
{
    // calcularTudo sizes this list to the packet's row count before any call, so the index is
    // valid. resize keeps one slot per calculated column.
    QVariantList &valores = m_valoresCalculados[linhaPacote];
    valores.resize(m_calculados.size());
    // Functions receive the packet row, not the shown row.
    const TPacoteDados::Linha linha = m_pacote.linha(linhaPacote);
    for (int i = 0; i < m_calculados.size(); ++i)
        valores[i] = m_calculados[i].funcao(linha);
}

void TModeloPacote::calcularTudo()
{
    // Cleared before the closed check, so a closed list keeps no stale values.
    m_valoresCalculados.clear();
    if (!m_aberto)
        return;
    m_valoresCalculados.resize(m_pacote.quantidadeLinhas());
    for (int linha = 0; linha < m_pacote.quantidadeLinhas(); ++linha)
        calcularLinha(linha);
}

void TModeloPacote::DefinirColunas(const QStringList &campos)
{
    beginResetModel();
    m_colunasDefinidas = campos;
    atualizarColunas();
    endResetModel();
}

void TModeloPacote::DefinirRotulo(const QString &campo, const QString &rotulo)
{
    // configuracao inserts a default entry on first use. A title only needs a header repaint, not
    // a reset.
    configuracao(campo).rotulo = rotulo;
    const int coluna = ColunaDoCampo(campo);
    if (coluna >= 0)
        emit headerDataChanged(Qt::Horizontal, coluna, coluna);
}

void TModeloPacote::DefinirVisivel(const QString &campo, bool visivel)
{
    // An unchanged value returns without a reset. A real change alters the column count, so it
    // needs one.
    if (configuracao(campo).visivel == visivel)
        return;
    beginResetModel();
    configuracao(campo).visivel = visivel;
    atualizarColunas();
    endResetModel();
}

void TModeloPacote::DefinirFormato(const QString &campo, const QString &formato)
{
    configuracao(campo).formato = formato;
    const int coluna = ColunaDoCampo(campo);
    // Only the display text of this column changes; raw values do not.
    if (coluna >= 0 && !m_ordem.empty())
        emit dataChanged(index(0, coluna), index(rowCount() - 1, coluna), {Qt::DisplayRole});
}

void TModeloPacote::DefinirAlinhamento(const QString &campo, Qt::Alignment alinhamento)
{
    // No signal is sent; the alignment shows on the next repaint.
    configuracao(campo).alinhamento = alinhamento;
}

void TModeloPacote::DefinirAlinhamentoTitulo(const QString &campo, Qt::Alignment alinhamento)
{
    configuracao(campo).alinhamentoTitulo = alinhamento;
}

TModeloPacote::TConfiguracaoCampo &TModeloPacote::configuracao(const QString &campo)
{
    return m_configuracao[chave(campo)];
}

const TModeloPacote::TConfiguracaoCampo *TModeloPacote::configuracaoDe(QStringView campo) const
{
    const auto encontrada = m_configuracao.constFind(chave(campo));
    // Unlike configuracao, this never inserts, so const reads leave m_configuracao unchanged.
    return encontrada == m_configuracao.cend() ? nullptr : &encontrada.value();
}

void TModeloPacote::atualizarColunas()
{
    QStringList candidatos;
    if (m_colunasDefinidas) {
        candidatos = *m_colunasDefinidas;
    } else {
        for (const TCampo &campo : m_pacote.campos())
            candidatos.append(campo.nome);
        for (const TCampoCalculado &calculado : std::as_const(m_calculados))
            candidatos.append(calculado.nome);
    }
    m_colunas.clear();
    for (const QString &candidato : std::as_const(candidatos)) {
        const TConfiguracaoCampo *config = configuracaoDe(candidato);
        // A field hidden by DefinirVisivel stays hidden even when DefinirColunas names it.
        if (config && !config->visivel)
            continue;
        const TLocalCampo local = localizar(candidato);
        // A closed list still shows its declared columns, without rows.
        if (local.existe())
            m_colunas.append(nomeDe(local));
        else if (!m_aberto)
            m_colunas.append(candidato);
    }
}

TModeloPacote::TLocalCampo TModeloPacote::localizar(QStringView campo) const
{
    TLocalCampo local;
    // A packet field hides a calculated column of the same name.
    local.pacote = m_pacote.indiceCampo(campo);
    if (local.pacote >= 0)
        return local;
    for (int i = 0; i < m_calculados.size(); ++i) {
        if (campo.compare(m_calculados[i].nome, Qt::CaseInsensitive) == 0) {
            local.calculado = i;
            break;
        }
    }
    return local;
}

TModeloPacote::TLocalCampo TModeloPacote::localizarOuFalhar(QStringView campo) const
{
    const TLocalCampo local = localizar(campo);
    if (!local.existe())
        throw Erro(QStringLiteral("Campo %1 não encontrado.").arg(campo.toString()));
    return local;
}

QVariant TModeloPacote::valorNoPacote(int linhaPacote, const TLocalCampo &local) const
{
    if (local.pacote >= 0)
        return m_pacote.valor(linhaPacote, local.pacote);
    // value() gives an empty QVariant if the row's list is short; at() still requires a valid
    // packet row.
    if (local.calculado >= 0)
        return m_valoresCalculados.at(linhaPacote).value(local.calculado);
    return {};
}

TipoCampo TModeloPacote::tipo(const TLocalCampo &local) const
{
    if (local.pacote >= 0)
        return m_pacote.campos().at(local.pacote).tipo;
    if (local.calculado >= 0)
        return m_calculados.at(local.calculado).tipo;
    // An unknown field is treated as text.
    return TipoCampo::Texto;
}

QString TModeloPacote::nomeDe(const TLocalCampo &local) const
{
    if (local.pacote >= 0)
        return m_pacote.campos().at(local.pacote).nome;
    if (local.calculado >= 0)
        return m_calculados.at(local.calculado).nome;
    return {};
}

bool TModeloPacote::ExisteCampo(QStringView campo) const
{
    return localizar(campo).existe();
}

TipoCampo TModeloPacote::TipoDoCampo(QStringView campo) const
{
    return tipo(localizar(campo));
}

QString TModeloPacote::Rotulo(QStringView campo) const
{
    const TConfiguracaoCampo *config = configuracaoDe(campo);
    if (config && !config->rotulo.isEmpty())
        return config->rotulo;
    const TLocalCampo local = localizar(campo);
    // An unknown field returns the name as given, so a closed list still has header titles.
    return local.existe() ? nomeDe(local) : campo.toString();
}

QStringList TModeloPacote::CamposVisiveis() const
{
    return m_colunas;
}

QString TModeloPacote::CampoDaColuna(int coluna) const
{
    // An out-of-range column gives an empty string.
    return m_colunas.value(coluna);
}

int TModeloPacote::ColunaDoCampo(QStringView campo) const
{
    for (int i = 0; i < m_colunas.size(); ++i) {
        if (campo.compare(m_colunas[i], Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// ---------------------------------------------------------------------------
// Rows

QVariant TModeloPacote::Valor(int linha, QStringView campo) const
{
    // linha is a shown row; std::vector::at throws std::out_of_range for an invalid one.
    return valorNoPacote(m_ordem.at(linha), localizarOuFalhar(campo));
}

QString TModeloPacote::Texto(int linha, QStringView campo) const
{
    const TLocalCampo local = localizarOuFalhar(campo);
    const TConfiguracaoCampo *config = configuracaoDe(campo);
    return formatar(valorNoPacote(m_ordem.at(linha), local), tipo(local), config ? config->formato : QString());
}

QString TModeloPacote::formatar(const QVariant &valor, TipoCampo tipo, const QString &formato) const
{
    if (valor.isNull())
        return {};
    switch (tipo) {
    case TipoCampo::Inteiro:
    case TipoCampo::Inteiro64:
        // Without a format, integers print as plain digits. With one, they are formatted as
        // doubles, like decimals.
        return formato.isEmpty() ? QString::number(valor.toLongLong()) : FormatarNumero(valor.toDouble(), formato);
    case TipoCampo::Decimal:
        return FormatarNumero(valor.toDouble(), formato);
    case TipoCampo::Data: {
        const QDateTime momento = ParaDataHora(valor);
        // A Data field without a format gets this default; DataHora passes an empty format
        // through.
        return FormatarDataHora(momento, formato.isEmpty() ? QStringLiteral("dd/mm/yyyy") : formato);
    }
    case TipoCampo::DataHora:
        return FormatarDataHora(ParaDataHora(valor), formato);
    case TipoCampo::Logico: {
        const QStringList textos = (formato.isEmpty() ? QStringLiteral("Verdadeiro;Falso") : formato).split(u';');
        // "Sim;Não" gives "Sim" for true and "Não" for false. A format without ";" gives an empty
        // text for false.
        return TPacoteDados::Converter(valor, TipoCampo::Logico).toBool() ? textos.value(0) : textos.value(1);
    }
    case TipoCampo::Texto:
        break;
    }
    return valor.toString();
}

void TModeloPacote::DefinirValor(int linha, QStringView campo, const QVariant &valor)
{
    const TLocalCampo local = localizarOuFalhar(campo);
    if (local.pacote < 0)
        throw Erro(QStringLiteral("O campo calculado %1 não pode ser alterado.").arg(campo.toString()));
    const int linhaPacote = m_ordem.at(linha);
    // The value is converted to the field's type before it is stored.
    m_pacote.definirValor(linhaPacote, local.pacote, TPacoteDados::Converter(valor, tipo(local)));
    // Only this packet row's calculated values are rebuilt. The row is signalled at its current
    // position before reorganizar may move or hide it.
    calcularLinha(linhaPacote);
    emitirMudancaLinha(linha);
    reorganizar();
}

void TModeloPacote::AlternarMarca(int linha, QStringView campo)
{
    // An out-of-range row is ignored instead of throwing.
    if (linha < 0 || linha >= QuantidadeLinhas())
        return;
    const QVariant atual = Valor(linha, campo);
    const int marca = atual.isNull() ? 0 : atual.toInt();
    // The value goes through DefinirValor, so the row may move or leave the filter.
    if (marca == 0 || marca == 1)
        DefinirValor(linha, campo, 1 - marca);
}

void TModeloPacote::emitirMudancaLinha(int linha)
{
    // With no columns there is no valid index to signal.
    if (columnCount() > 0)
        emit dataChanged(index(linha, 0), index(linha, columnCount() - 1));
}

// ---------------------------------------------------------------------------
// Sorting and filter

void TModeloPacote::OrdenarPorColuna(const QString &campo)
{
    const QString nome = campo.trimmed();
    // Name checks apply only to an open list. They throw before m_chaves changes, so a failed call
    // keeps the old order.
    if (m_aberto)
        localizarOuFalhar(nome);
    QStringList chaves = m_chaves;
    // Keys [B, A] and a click on A give [A, B]; a second click on A gives [A, B] again, and
    // nothing moves.
    chaves.removeIf([&nome](const QString &c) { return c.compare(nome, Qt::CaseInsensitive) == 0; });
    chaves.prepend(nome);
    m_chaves = chaves;
    reorganizar();
}

void TModeloPacote::DefinirOrdenacao(const QString &campos)
{
    QStringList chaves;
    // "cdCliente; ; cdSaida" gives [cdCliente, cdSaida]. An unknown name throws before m_chaves is
    // replaced.
    for (const QString &parte : campos.split(u';')) {
        const QString nome = parte.trimmed();
        if (nome.isEmpty())
            continue;
        if (m_aberto)
            localizarOuFalhar(nome);
        chaves.append(nome);
    }
    m_chaves = chaves;
    reorganizar();
}

void TModeloPacote::DefinirFiltro(FiltroLinha filtro)
{
    m_filtro = std::move(filtro);
    reorganizar();
}

void TModeloPacote::RemoverFiltro()
{
    DefinirFiltro({});
}

std::vector<int> TModeloPacote::ordemCalculada() const
{
    std::vector<int> linhas;
    if (!m_aberto)
        return linhas;
    for (int linha = 0; linha < m_pacote.quantidadeLinhas(); ++linha) {
        // Rows are filtered first, so only the rows that pass get sorted.
        if (!m_filtro || m_filtro(m_pacote.linha(linha)))
            linhas.push_back(linha);
    }
    QList<TLocalCampo> locais;
    for (const QString &nome : m_chaves) {
        const TLocalCampo local = localizar(nome);
        // Keys naming no field are skipped, as on a closed list.
        if (local.existe())
            locais.append(local);
    }
    if (locais.isEmpty())
        return linhas;

    QCollator collator{QLocale(QLocale::Portuguese, QLocale::Brazil)};
    // stable_sort keeps packet order among rows equal on every key.
    std::stable_sort(linhas.begin(), linhas.end(), [&](int a, int b) {
        for (const TLocalCampo &local : std::as_const(locais)) {
            const int resultado = comparar(valorNoPacote(a, local), valorNoPacote(b, local), tipo(local), collator);
            if (resultado != 0)
                return resultado < 0;
        }
        return false;
    });
    return linhas;
}

void TModeloPacote::reorganizar()
{
    std::vector<int> nova = ordemCalculada();
    // An unchanged order sends no signal at all.
    if (nova == m_ordem)
        return;
    std::vector<int> antes = m_ordem;
    std::vector<int> depois = nova;
    std::sort(antes.begin(), antes.end());
    std::sort(depois.begin(), depois.end());
    // The sorted copies compare the sets of rows. If a row appeared or vanished, the model is
    // reset and views lose their current row.
    if (antes != depois) {
        beginResetModel();
        m_ordem = std::move(nova);
        endResetModel();
        return;
    }
    // Same rows in another order: the grid keeps its current row.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Maps each packet row to its new shown row. Rows outside the filter stay -1, but here both
    // orders hold the same rows.
    std::vector<int> posicao(size_t(m_pacote.quantidadeLinhas()), -1);
    for (size_t i = 0; i < nova.size(); ++i)
        posicao[size_t(nova[i])] = int(i);
    const QModelIndexList antigos = persistentIndexList();
    QModelIndexList novos;
    for (const QModelIndex &antigo : antigos)
        novos.append(index(posicao[size_t(m_ordem[size_t(antigo.row())])], antigo.column()));
    m_ordem = std::move(nova);
    changePersistentIndexList(antigos, novos);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

double TModeloPacote::Somar(QStringView campo) const
{
    const TLocalCampo local = localizarOuFalhar(campo);
    double soma = 0;
    // Only shown rows are summed; a null or non-numeric value converts to 0.
    for (const int linha : m_ordem)
        soma += valorNoPacote(linha, local).toDouble();
    return soma;
}

void TModeloPacote::DefinirCores(FuncaoCores cores)
{
    m_cores = std::move(cores);
    // Only the colour roles are signalled, and only when there is at least one cell.
    if (!m_ordem.empty() && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1),
                         {Qt::BackgroundRole, Qt::ForegroundRole});
}

// ---------------------------------------------------------------------------
// QAbstractTableModel

int TModeloPacote::rowCount(const QModelIndex &pai) const
{
    // A flat table: no index has children.
    return pai.isValid() ? 0 : QuantidadeLinhas();
}

int TModeloPacote::columnCount(const QModelIndex &pai) const
{
    return pai.isValid() ? 0 : int(m_colunas.size());
}

QVariant TModeloPacote::data(const QModelIndex &indice, int papel) const
{
    // Out-of-range indexes from a view that has not yet caught up with a shrink return nothing.
    if (!indice.isValid() || indice.row() >= QuantidadeLinhas() || indice.column() >= m_colunas.size())
        return {};
    const QString &campo = m_colunas[indice.column()];
    const TLocalCampo local = localizar(campo);
    const int linhaPacote = m_ordem[size_t(indice.row())];
    switch (papel) {
    case Qt::DisplayRole: {
        const TConfiguracaoCampo *config = configuracaoDe(campo);
        return formatar(valorNoPacote(linhaPacote, local), tipo(local), config ? config->formato : QString());
    }
    case Qt::EditRole:
    case PapelValor:
        return valorNoPacote(linhaPacote, local);
    case Qt::TextAlignmentRole: {
        const TConfiguracaoCampo *config = configuracaoDe(campo);
        if (config && config->alinhamento)
            return QVariant::fromValue(int(*config->alinhamento));
        // Without a set alignment, numeric fields align right and others left, always centred
        // vertically.
        return QVariant::fromValue(int(Qt::AlignVCenter | (numerico(tipo(local)) ? Qt::AlignRight : Qt::AlignLeft)));
    }
    case Qt::BackgroundRole:
    case Qt::ForegroundRole: {
        if (!m_cores)
            return {};
        // The colour function gets the packet row and the column's field name, once for each role
        // asked.
        const TCores cores = m_cores(m_pacote.linha(linhaPacote), campo);
        const QColor &cor = papel == Qt::BackgroundRole ? cores.fundo : cores.texto;
        return cor.isValid() ? QVariant(QBrush(cor)) : QVariant();
    }
    default:
        return {};
    }
}

QVariant TModeloPacote::headerData(int secao, Qt::Orientation orientacao, int papel) const
{
    if (orientacao != Qt::Horizontal || secao < 0 || secao >= m_colunas.size())
        return QAbstractTableModel::headerData(secao, orientacao, papel);
    const QString &campo = m_colunas[secao];
    switch (papel) {
    case Qt::DisplayRole:
        return Rotulo(campo);
    case PapelCampo:
        return campo;
    case Qt::TextAlignmentRole: {
        const TConfiguracaoCampo *config = configuracaoDe(campo);
        if (config && config->alinhamentoTitulo)
            return QVariant::fromValue(int(*config->alinhamentoTitulo));
        return {};
    }
    default:
        return {};
    }
}

Qt::ItemFlags TModeloPacote::flags(const QModelIndex &indice) const
{
    if (!indice.isValid())
        return Qt::NoItemFlags;
    // Cells are never editable through the view; values change only through DefinirValor.
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}
