/*
 * Sets up the user search window on the shared search form. It offers one search option, defines
 * four result columns with their captions, and runs a search that reloads the result grid from
 * TUsuario::Pesquisar with the typed text.
 */
#include "uFrmUsuarioPesquisar.h"

#include "uTUsuario.h"

#include <QComboBox>
#include <QLineEdit>

TfrmUsuarioPesquisar::TfrmUsuarioPesquisar(QWidget *parent) : TfrmPadraoPesquisar(parent)
{
    setWindowTitle(QStringLiteral("Pesquisar Usuário"));
    cbbPesquisar->addItem(QStringLiteral("Nome"));
    TModeloPacote &resultado = cdsPesquisar();
    resultado.DefinirColunas({QStringLiteral("cdUsuario"), QStringLiteral("nmUsuario"),
                              QStringLiteral("nmUsuarioStatus"), QStringLiteral("nmPerfil")});
    resultado.DefinirRotulo(QStringLiteral("cdUsuario"), QStringLiteral("Código"));
    resultado.DefinirRotulo(QStringLiteral("nmUsuario"), QStringLiteral("Usuário"));
    resultado.DefinirRotulo(QStringLiteral("nmUsuarioStatus"), QStringLiteral("Status"));
    resultado.DefinirRotulo(QStringLiteral("nmPerfil"), QStringLiteral("Perfil"));
}

void TfrmUsuarioPesquisar::Pesquisar()
{
    // The first argument is passed as an empty string, and the typed text is passed as it stands,
    // without trimming.
    cdsPesquisar().Carregar(TUsuario::Pesquisar(QString(), edtPesquisar->text()));
}
