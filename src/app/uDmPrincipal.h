#pragma once

#include "uAmbiente.h"
#include "uComando.h"
#include "uConexao.h"
#include "uPacoteDados.h"

#include <QVariant>
#include <memory>

// The main data module: the two database sessions of the run and the generic
// SQL routines. Created first and kept until the program ends.
class TdmPrincipal
{
public:
    // The box shown when the database cannot be opened at start.
    static inline const QString MensagemErroConexao = QStringLiteral("Erro de conexão com Banco de Dados.");
    static inline const QString TituloErroConexao = QStringLiteral("Erro");

    // Opens both sessions from "cntPrincipal.udl" (beside the program, else in
    // the machine's configuration folder: uLocais.h) and
    // sets the workstation clock to the server's. Raises ErroBanco (type
    // Conexao) with the cause when either session cannot be opened.
    explicit TdmPrincipal(TRelogioSistema &relogio, const QString &pastaPrograma = Ambiente::PastaPrograma());
    ~TdmPrincipal();

    TConexao &cntPrincipal() { return *m_cntPrincipal; }
    // A session of its own: its statements are not part of a transaction
    // begun on cntPrincipal.
    TConexao &FDConnection1() { return *m_FDConnection1; }
    const TDialeto &dialeto() const { return m_cntPrincipal->dialeto(); }
    const QString &vlPath() const { return m_vlPath; }

    void ExecuteSql(const QString &texto, const QVariantList &valores = {});
    QVariant ExecuteScalar(const QString &texto, const QVariant &padrao, const QVariantList &valores = {});
    TPacoteDados GetDataSet(const QString &texto, const QVariantList &valores = {});
    static void LogADOQuery(const TComando &comando);

    void SincronizarRelogio(TRelogioSistema &relogio);

private:
    void ConectarSegundaConexao();

    QString m_vlPath;
    std::unique_ptr<TConexao> m_cntPrincipal;
    std::unique_ptr<TConexao> m_FDConnection1;
};
