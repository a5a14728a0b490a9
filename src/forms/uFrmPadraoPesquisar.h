#pragma once

#include "uModeloPacote.h"

#include <QDialog>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

// Base of the search dialogs: a field choice, a search text, a grid of results
// and the total; the caller reads the chosen row after OK.
class TfrmPadraoPesquisar : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmPadraoPesquisar(QWidget *parent = nullptr);
    ~TfrmPadraoPesquisar() override;

    // The result rows and the current one (-1 when none).
    TModeloPacote &cdsPesquisar() { return *vgCdsPesquisar; }
    const TModeloPacote &cdsPesquisar() const { return *vgCdsPesquisar; }
    int LinhaAtual() const;
    QVariant ValorAtual(const QString &campo) const;

    // Runs the search as the button does (for tests and callers).
    void ExecutarPesquisa();

protected:
    // Fills cdsPesquisar() from edtPesquisar and the chosen field.
    virtual void Pesquisar() {}

    bool eventFilter(QObject *objeto, QEvent *evento) override;

    QComboBox *cbbPesquisar;
    QLabel *lblPesquisar;
    QLineEdit *edtPesquisar;
    QPushButton *btnPesquisar;
    QTableView *dbgPesquisar;
    QLabel *lblTotal;

private:
    void escolher();
    std::unique_ptr<TModeloPacote> vgCdsPesquisar;
};
