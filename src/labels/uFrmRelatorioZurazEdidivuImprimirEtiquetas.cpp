#include "uFrmRelatorioZurazEdidivuImprimirEtiquetas.h"

#include "uErro.h"
#include "uFrmAguarde.h"
#include "uFrmVisualizarEtiquetas.h"
#include "uGradeMarca.h"
#include "uIdentidadeVisual.h"
#include "uModeloPacote.h"
#include "uPrompt.h"
#include "uRelatorioIdentificacaoVolume.h"
#include "uTEstacao.h"
#include "uTEtiquetaCaixaFracionada.h"
#include "uTImpressora.h"
#include "uTSaida.h"
#include "uTSaidaVolume.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The tick column: 1 marks an order for printing. The loaded data lacks it, so the model adds it.
const QString CampoAtivo = QStringLiteral("Ativo");
// The parameter value that means the workstation prints labels; any other value prints
// identification pages.
const QString TipoEtiqueta = QStringLiteral("Etiqueta");

} // namespace

// Filters the order list to ticked rows while it lives and removes the filter when destroyed, so
// the full list comes back even when a print or preview throws. Copying is deleted, so the filter
// is removed only once.
class TfrmRelatorioZurazEdidivuImprimirEtiquetas::TSelecionadas
{
public:
    explicit TSelecionadas(TModeloPacote &lista) : m_lista(lista)
    {
        m_lista.DefinirFiltro([](const TPacoteDados::Linha &linha) { return linha.inteiro(CampoAtivo) == 1; });
    }
    ~TSelecionadas() { m_lista.RemoverFiltro(); }
    TSelecionadas(const TSelecionadas &) = delete;
    TSelecionadas &operator=(const TSelecionadas &) = delete;

private:
    TModeloPacote &m_lista;
};

TfrmRelatorioZurazEdidivuImprimirEtiquetas::TfrmRelatorioZurazEdidivuImprimirEtiquetas(const TContextoLogin &contexto,
                                                                                       QWidget *parent)
    : TfrmPadrao(contexto, parent)
{
    setWindowTitle(QStringLiteral("Cross Docking - Imprimir Etiqueta"));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(criarLinhaNumero());
    layout->addWidget(criarGrupoSaidas(), 1);
    resize(784, 562);
}

QHBoxLayout *TfrmRelatorioZurazEdidivuImprimirEtiquetas::criarLinhaNumero()
{
    auto *linhaNumero = new QHBoxLayout;
    auto *rotuloNumero = new QLabel(QStringLiteral("Número da Estação"), this);
    edtNumero = new QLineEdit(this);
    edtNumero->setObjectName(QStringLiteral("edtNumero"));
    edtNumero->setMaximumWidth(120);
    // setText moves the cursor to the end, so its position is saved and restored. textEdited fires
    // only for user edits, so setting the text here does not call this again.
    connect(edtNumero, &QLineEdit::textEdited, edtNumero, [this](const QString &texto) {
        const int cursor = edtNumero->cursorPosition();
        edtNumero->setText(texto.toUpper());
        edtNumero->setCursorPosition(cursor);
    });
    rotuloNumero->setBuddy(edtNumero);
    linhaNumero->addWidget(rotuloNumero);
    linhaNumero->addWidget(edtNumero);
    linhaNumero->addStretch();
    return linhaNumero;
}

QGroupBox *TfrmRelatorioZurazEdidivuImprimirEtiquetas::criarGrupoSaidas()
{
    grpSaidas = new QGroupBox(QStringLiteral("Saídas"), this);
    grpSaidas->setObjectName(QStringLiteral("grpSaidas"));
    auto *dentro = new QVBoxLayout(grpSaidas);
    // The model must exist before the grid, because criarGradeSaidas sets it as the grid's model.
    criarListaSaidas();
    dentro->addWidget(criarGradeSaidas());
    dentro->addLayout(criarRodapeSaidas());
    return grpSaidas;
}

void TfrmRelatorioZurazEdidivuImprimirEtiquetas::criarListaSaidas()
{
    cdsSaidas = new TModeloPacote(this);
    cdsSaidas->setObjectName(QStringLiteral("cdsSaidas"));
    // Added before the columns are defined, because Ativo is the first column and the loaded list
    // does not carry it.
    cdsSaidas->AdicionarCampo({CampoAtivo, TipoCampo::Inteiro});
    cdsSaidas->DefinirColunas({CampoAtivo, QStringLiteral("cdCliente"), QStringLiteral("nmCliente"),
                               QStringLiteral("cdSaida"), QStringLiteral("dtSaida")});
    cdsSaidas->DefinirRotulo(CampoAtivo, QStringLiteral("."));
    cdsSaidas->DefinirAlinhamentoTitulo(CampoAtivo, Qt::AlignCenter);
    cdsSaidas->DefinirRotulo(QStringLiteral("cdCliente"), QStringLiteral("Cód. Cliente"));
    cdsSaidas->DefinirRotulo(QStringLiteral("nmCliente"), QStringLiteral("Cliente"));
    cdsSaidas->DefinirRotulo(QStringLiteral("cdSaida"), QStringLiteral("Saída"));
    cdsSaidas->DefinirRotulo(QStringLiteral("dtSaida"), QStringLiteral("Data"));
    cdsSaidas->DefinirFormato(QStringLiteral("dtSaida"), QStringLiteral("dd/mm/yy"));
    // PercorrerVolumes reads rows in model order, so this sort sets the print order: by client,
    // then by order code.
    cdsSaidas->DefinirOrdenacao(QStringLiteral("cdCliente; cdSaida"));
    // A ticked order shows its client's colour; the others the window's own.
    cdsSaidas->DefinirCores([](const TPacoteDados::Linha &linha, const QString &) {
        TModeloPacote::TCores cores;
        if (linha.inteiro(CampoAtivo) == 1) {
            cores.fundo = IdentidadeVisual::CorDoCliente(linha.inteiro(u"Cor"));
            cores.texto = Qt::black;
        }
        return cores;
    });
}

QTableView *TfrmRelatorioZurazEdidivuImprimirEtiquetas::criarGradeSaidas()
{
    dbgSaidas = new QTableView(grpSaidas);
    dbgSaidas->setObjectName(QStringLiteral("dbgSaidas"));
    dbgSaidas->setModel(cdsSaidas);
    dbgSaidas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgSaidas->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgSaidas->setSelectionMode(QAbstractItemView::SingleSelection);
    dbgSaidas->verticalHeader()->hide();
    dbgSaidas->horizontalHeader()->setStretchLastSection(true);
    InstalarMarca(dbgSaidas, CampoAtivo);
    return dbgSaidas;
}

QHBoxLayout *TfrmRelatorioZurazEdidivuImprimirEtiquetas::criarRodapeSaidas()
{
    auto *rodape = new QHBoxLayout;
    chkTodos = new QCheckBox(QStringLiteral("Todos"), grpSaidas);
    chkTodos->setObjectName(QStringLiteral("chkTodos"));
    connect(chkTodos, &QCheckBox::clicked, this, &TfrmRelatorioZurazEdidivuImprimirEtiquetas::MarcarTodos);
    btnVisualizar = new QPushButton(QStringLiteral("&Visualizar"), grpSaidas);
    btnVisualizar->setObjectName(QStringLiteral("btnVisualizar"));
    btnVisualizar->setAutoDefault(false);
    connect(btnVisualizar, &QPushButton::clicked, this,
            AcaoDoUsuario(&TfrmRelatorioZurazEdidivuImprimirEtiquetas::Visualizar));
    rodape->addWidget(chkTodos);
    rodape->addStretch();
    rodape->addWidget(btnVisualizar);
    return rodape;
}

TfrmRelatorioZurazEdidivuImprimirEtiquetas::~TfrmRelatorioZurazEdidivuImprimirEtiquetas() = default;

void TfrmRelatorioZurazEdidivuImprimirEtiquetas::DesabilitarEdicao()
{
    TfrmPadrao::DesabilitarEdicao();
    DefinirAtalhos({TAtalho::aImprimir});
}

void TfrmRelatorioZurazEdidivuImprimirEtiquetas::ValidarEstacao()
{
    try {
        // Cleared first so that a failure below leaves no workstation set. The new one is built
        // aside and kept only after its own check passes.
        vgEstacao.reset();
        auto estacao = std::make_unique<TEstacao>();
        estacao->SetNome(Contexto().nomeComputador);
        estacao->SetEnderecoIP(TEstacao::EnderecoIPLocal());
        estacao->ValidarEstacao();
        vgEstacao = std::move(estacao);
        edtNumero->setText(vgEstacao->Numero());
        edtNumero->setEnabled(false);
        cdsSaidas->Carregar(vgEstacao->ListarUltimaSeparacao());
        // These widths follow the five columns set in criarListaSaidas, tick column first.
        const int larguras[] = {30, 80, 240, 90, 70};
        for (int coluna = 0; coluna < 5; ++coluna)
            dbgSaidas->setColumnWidth(coluna, larguras[coluna]);
        // The operator ticks with the space bar from the first order on.
        if (!cdsSaidas->Vazio())
            dbgSaidas->setCurrentIndex(cdsSaidas->index(0, 0));
        dbgSaidas->setFocus();
    } catch (const Erro &erro) {
        vgEstacao.reset();
        MostrarMensagem(erro.mensagem());
    }
}

void TfrmRelatorioZurazEdidivuImprimirEtiquetas::MarcarTodos(bool marcar)
{
    // Sets Ativo on every row the model currently shows: 1 to tick, 0 to clear.
    for (int linha = 0; linha < cdsSaidas->QuantidadeLinhas(); ++linha)
        cdsSaidas->DefinirValor(linha, CampoAtivo, marcar ? 1 : 0);
}

void TfrmRelatorioZurazEdidivuImprimirEtiquetas::PercorrerVolumes(const TAcaoVolume &acao)
{
    // All order codes are read before any order is fetched, so the walk covers the rows as they
    // stand when it begins. Callers hold a TSelecionadas, so these are the ticked rows.
    QList<qint64> saidas;
    for (int linha = 0; linha < cdsSaidas->QuantidadeLinhas(); ++linha)
        saidas << cdsSaidas->Valor(linha, u"cdSaida").toLongLong();
    for (const qint64 codigoSaida : saidas) {
        const std::unique_ptr<TSaida> saida = TSaida::PegarSaida(codigoSaida);
        const TPacoteDados volumes = saida->ListarVolumes();
        QList<qint64> vivos;
        for (int i = 0; i < volumes.quantidadeLinhas(); ++i) {
            if (volumes.linha(i).inteiro(u"cdVolumeStatus") != TSaidaVolumeStatus::Cancelado)
                vivos << volumes.linha(i).inteiro64(u"cdVolume");
        }
        // Volumes go in ascending code order: live volumes 12, 7 and 30 are visited as 7, 12, 30.
        std::sort(vivos.begin(), vivos.end());
        for (const qint64 codigoVolume : vivos) {
            const std::unique_ptr<TSaidaVolume> volume = TSaidaVolume::PegarVolume(QString::number(codigoVolume));
            acao(*saida, *volume);
        }
    }
}

TEtiquetaCaixaFracionada TfrmRelatorioZurazEdidivuImprimirEtiquetas::MontarEtiqueta(TSaida &saida, TSaidaVolume &volume)
{
    TEtiquetaCaixaFracionada etiqueta;
    etiqueta.SetCodigoSaida(saida.Codigo());
    etiqueta.SetDataSaida(saida.Data());
    // A hidden client comes as the stand-in client (code 0, real route); a
    // client without a route gives route 0.
    if (TCliente *cliente = saida.Cliente()) {
        etiqueta.SetCodigoRota(cliente->CodigoRota());
        etiqueta.SetCodigoCliente(cliente->Codigo());
    }
    etiqueta.SetNumeroVolume(volume.Numero());
    etiqueta.SetCodigoVolume(volume.Codigo());
    return etiqueta;
}

QVariantList TfrmRelatorioZurazEdidivuImprimirEtiquetas::RegistroDoVolume(TSaida &saida, TSaidaVolume &volume)
{
    // Route and client stay 0, and their names empty, when the order has no client.
    int codigoRota = 0;
    QString nomeRota;
    int codigoCliente = 0;
    QString nomeCliente;
    if (TCliente *cliente = saida.Cliente()) {
        codigoRota = cliente->CodigoRota();
        nomeRota = cliente->NomeRota();
        codigoCliente = cliente->Codigo();
        nomeCliente = cliente->Nome();
    }
    const TCaixaTipo *tipo = volume.TipoCaixa();
    // One row for a page built on TRelatorioIdentificacaoVolume::Campos(). The box type's name is
    // empty when the volume has none, and the last value is always an empty string.
    return {codigoRota,        nomeRota,        codigoCliente,
            nomeCliente,       saida.Codigo(),  saida.Data(),
            saida.Documento(), volume.Numero(), tipo ? tipo->Nome() : QString(),
            volume.Codigo(),   QString()};
}

void TfrmRelatorioZurazEdidivuImprimirEtiquetas::Imprimir()
{
    // The filter stays on for the whole run, so Vazio means that no order is ticked.
    const TSelecionadas selecionadas(*cdsSaidas);
    if (cdsSaidas->Vazio())
        MostrarMensagem(QStringLiteral("Operação inválida!\r\nNenhuma Saída foi selecionada para impressão."));
    // Read once, so every volume in the run is printed the same way.
    const bool etiquetas = LerParametro(QStringLiteral("saiTipoIdentificacaoVolume")) == TipoEtiqueta;
    {
        // Each label takes half a second; the wait window shows a long batch
        // is under way.
        const TAguarde aguarde;
        PercorrerVolumes([&](TSaida &saida, TSaidaVolume &volume) {
            if (etiquetas)
                TImpressora::ImprimirNaEstacao(Contexto().impressora, MontarEtiqueta(saida, volume));
            else
                ImprimirIdentificacao(saida, volume);
        });
    }
    // Reached only when the walk ends without an exception, after the wait window has closed with
    // its scope.
    TPrompt::Atual().Mensagem(QStringLiteral("Impressão realizada com sucesso!"), QStringLiteral("Sucesso"),
                              TPrompt::Icone::Informacao);
}

void TfrmRelatorioZurazEdidivuImprimirEtiquetas::ImprimirIdentificacao(TSaida &saida, TSaidaVolume &volume)
{
    // One job per volume, as with the labels: when the run stops part-way,
    // the pages already sent stay printed.
    TPacoteDados pagina(TRelatorioIdentificacaoVolume::Campos());
    pagina.adicionarLinha(RegistroDoVolume(saida, volume));
    // The factory captures this one-row page by value, so the report that ImprimirRelatorio builds
    // under this name holds only this volume.
    Relatorios::Registrar(TRelatorioIdentificacaoVolume::Nome,
                          [pagina] { return std::make_unique<TRelatorioIdentificacaoVolume>(pagina); });
    if (vgArquivoPdf.isEmpty()) {
        ImprimirRelatorio(TRelatorioIdentificacaoVolume::Nome, false);
        return;
    }
    // The volume code goes before the extension, in the same directory: "saida/ident.v1.pdf" and
    // volume 12 give "saida/ident.v1-12.pdf", because completeBaseName keeps all but the last
    // suffix.
    const QFileInfo arquivo(vgArquivoPdf);
    ImprimirRelatorio(
        TRelatorioIdentificacaoVolume::Nome, false,
        arquivo.dir().filePath(
            QStringLiteral("%1-%2.%3").arg(arquivo.completeBaseName()).arg(volume.Codigo()).arg(arquivo.suffix())),
        true);
}

std::unique_ptr<TfrmVisualizarEtiquetas> TfrmRelatorioZurazEdidivuImprimirEtiquetas::CriarVisualizacao()
{
    // The filter lasts until this method returns, after the labels are collected and the window is
    // built.
    const TSelecionadas selecionadas(*cdsSaidas);
    if (cdsSaidas->Vazio())
        MostrarMensagem(QStringLiteral("Operação inválida!\r\nNenhuma Saída foi selecionada para impressão."));
    QList<TEtiquetaVisualizada> etiquetas;
    PercorrerVolumes([&](TSaida &saida, TSaidaVolume &volume) {
        etiquetas << TEtiquetaVisualizada{
            QStringLiteral("Saída %1 - Volume %2").arg(saida.Codigo()).arg(volume.Numero()),
            MontarEtiqueta(saida, volume).Campos()};
    });
    const TImpressora *impressora = Contexto().impressora;
    // With no printer in the context, the preview uses the imDataMax layout.
    const TImpressoraModelo modelo = impressora ? impressora->Modelo() : imDataMax;
    auto janela = std::make_unique<TfrmVisualizarEtiquetas>(Contexto(), etiquetas, modelo, this);
    janela->Inicializar();
    return janela;
}

void TfrmRelatorioZurazEdidivuImprimirEtiquetas::Visualizar()
{
    // In page mode, all volumes of the ticked orders go into one page set and one report preview,
    // while printing sends one job per volume.
    if (LerParametro(QStringLiteral("saiTipoIdentificacaoVolume")) != TipoEtiqueta) {
        const TSelecionadas selecionadas(*cdsSaidas);
        if (cdsSaidas->Vazio())
            MostrarMensagem(QStringLiteral("Operação inválida!\r\nNenhuma Saída foi selecionada para impressão."));
        TPacoteDados paginas(TRelatorioIdentificacaoVolume::Campos());
        PercorrerVolumes(
            [&](TSaida &saida, TSaidaVolume &volume) { paginas.adicionarLinha(RegistroDoVolume(saida, volume)); });
        Relatorios::Registrar(TRelatorioIdentificacaoVolume::Nome,
                              [paginas] { return std::make_unique<TRelatorioIdentificacaoVolume>(paginas); });
        ImprimirRelatorio(TRelatorioIdentificacaoVolume::Nome, true);
        return;
    }
    // Shown modally; the unique_ptr frees the window when exec returns.
    const std::unique_ptr<TfrmVisualizarEtiquetas> visualizacao = CriarVisualizacao();
    visualizacao->exec();
}
