/*
 * Edits this workstation's printer through one radio button per model, numbered by position in
 * NomesModelosImpressora, plus a port field. CarregarConfiguracao reads both values from the
 * configuration file in the context's folder. SalvarRegistro writes them back and updates the
 * context's printer object when there is one. Clearing reloads the stored values, and cancelling
 * closes the window.
 */
#include "uFrmConfigurarEstacao.h"

#include "uCodigosFuncao.h"
#include "uConfiguracao.h"
#include "uErro.h"
#include "uIniFile.h"
#include "uTImpressora.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

TfrmConfigurarEstacao::TfrmConfigurarEstacao(const TContextoLogin &contexto, QWidget *parent)
    : TfrmPadrao(contexto, parent)
{
    setWindowTitle(QStringLiteral("Configurar Estação"));
    vgCodigoFuncao = CodigoFuncao::ConfigurarEstacao;
    auto *layout = new QVBoxLayout(this);
    auto *grupo = new QGroupBox(QStringLiteral("Impressora"), this);
    auto *opcoes = new QVBoxLayout(grupo);
    rdgImpressora = new QButtonGroup(this);
    const QStringList modelos = NomesModelosImpressora();
    for (int i = 0; i < modelos.size(); ++i) {
        auto *opcao = new QRadioButton(modelos[i], grupo);
        // The button id is the model's index; checkedId returns it and SalvarRegistro casts it to
        // TImpressoraModelo.
        rdgImpressora->addButton(opcao, i);
        opcoes->addWidget(opcao);
    }
    layout->addWidget(grupo);
    auto *campos = new QFormLayout;
    edtPorta = new QLineEdit(this);
#ifdef Q_OS_WIN
    // Port names are case-insensitive on Windows: shown and kept in upper
    // case. Elsewhere device paths and file names depend on their case.
    connect(edtPorta, &QLineEdit::textChanged, this, [this](const QString &texto) {
        if (texto != texto.toUpper()) {
            // setText moves the cursor to the end, so restoring it lets typing in the middle
            // continue. The textChanged that setText fires then finds upper-case text and does
            // nothing, so there is no loop.
            const int cursor = edtPorta->cursorPosition();
            edtPorta->setText(texto.toUpper());
            edtPorta->setCursorPosition(cursor);
        }
    });
#endif
    campos->addRow(QStringLiteral("Porta"), edtPorta);
    layout->addLayout(campos);
    layout->addStretch();
    resize(360, 220);
    CarregarConfiguracao();
}

void TfrmConfigurarEstacao::CarregarConfiguracao()
{
    const TIniFile ini(Configuracao::CaminhoArquivo(Contexto().pasta));
    const int modelo = Configuracao::LerModeloImpressora(ini);
    // An exclusive group keeps one button checked, so exclusivity is lifted while clearing all of
    // them. A negative stored model then leaves no button chosen.
    rdgImpressora->setExclusive(false);
    for (QAbstractButton *botao : rdgImpressora->buttons())
        botao->setChecked(false);
    rdgImpressora->setExclusive(true);
    if (modelo >= 0)
        rdgImpressora->button(qMin(modelo, int(rdgImpressora->buttons().size()) - 1))->setChecked(true);
    edtPorta->setText(Configuracao::LerPortaImpressora(ini));
}

void TfrmConfigurarEstacao::DesabilitarEdicao()
{
    TfrmPadrao::DesabilitarEdicao();
    DefinirAtalhos({TAtalho::aSalvar, TAtalho::aCancelar});
}

void TfrmConfigurarEstacao::LimparCampos()
{
    TfrmPadrao::LimparCampos();
    CarregarConfiguracao();
}

void TfrmConfigurarEstacao::SalvarRegistro()
{
    const int modelo = rdgImpressora->checkedId();
    if (modelo < 0)
        throw Erro(QStringLiteral("Operação inválida!\rSelecione o modelo da impressora."));
    if (TImpressora *impressora = Contexto().impressora) {
        impressora->SetModelo(TImpressoraModelo(modelo));
        impressora->SetPorta(edtPorta->text());
    }
    TIniFile ini(Configuracao::CaminhoArquivoParaGravar(Contexto().pasta));
    Configuracao::GravarImpressora(ini, modelo, edtPorta->text());
}

void TfrmConfigurarEstacao::Cancelar()
{
    TfrmPadrao::Cancelar();
    close();
}
