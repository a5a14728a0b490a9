#pragma once

#include <QHash>
#include <QString>

class QGridLayout;
class QLineEdit;
class QTableView;
class QWidget;
class TModeloPacote;

// Pieces the outbound order and volume reports build alike.
namespace RelatorioSaidaTela {

// A read-only grid over a list, whole rows selected.
QTableView *CriarGrade(QWidget *pai, TModeloPacote *lista);
// The same grid where a click on a column title sorts by that column's
// field, or by the field `ordenarPor` names for it (a formatted address
// sorts by its stored code).
QTableView *CriarGradeOrdenavel(QWidget *pai, TModeloPacote *lista, const QHash<QString, QString> &ordenarPor = {});

// The colour legend of an item grid; the grey entry only where the grid
// paints it.
QWidget *CriarLegenda(QWidget *pai, bool comVolumeMaiorQueCaixa);

// A field with its caption above it, in a cell of a grid layout; read-only
// unless said otherwise.
QLineEdit *AdicionarCampo(QGridLayout *layout, int linha, int coluna, const QString &rotulo, int colunas = 1,
                          bool editavel = false);

} // namespace RelatorioSaidaTela
