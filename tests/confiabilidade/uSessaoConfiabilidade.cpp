/*
 * Opens the program's data modules on a program folder and builds a database of the run's own for
 * the reliability scenarios. TBancoDaCorrida creates the database through TBancoTeste and seeds it
 * through a short-lived TSessaoPrograma. A later TSessaoPrograma on the same folder gives the
 * scenario its connection, and its destructor releases the modules again.
 */
#include "uSessaoConfiabilidade.h"

#include "BancoTeste.h"
#include "uCenario.h"
#include "uDmPrincipal.h"
#include "uModulosDados.h"

TSessaoPrograma::TSessaoPrograma(const QString &pastaPrograma)
{
    Ambiente::DefinirPastaPrograma(pastaPrograma);
    TRelogioFalso relogio;
    ModulosDados::Criar(std::make_unique<TdmPrincipal>(relogio, pastaPrograma));
}

TSessaoPrograma::~TSessaoPrograma()
{
    ModulosDados::Destruir();
}

TConexao &TSessaoPrograma::conexao()
{
    return dm<TdmPrincipal>().cntPrincipal();
}

TBancoDaCorrida::TBancoDaCorrida(const QString &arquivoServidor, int estacoes)
{
    // With no data-link file the run uses SQLite; TBancoTeste then moves its Data Source into the
    // temporary folder.
    const TDataLink servidor = arquivoServidor.isEmpty()
                                   ? TDataLink::DaCadeia(QStringLiteral("Provider=SQLite;Data Source=kestra-test.db"))
                                   : TDataLink::LerArquivo(arquivoServidor);
    m_banco = std::make_unique<TBancoTeste>(TBancoTeste::Conteudo::Demo, servidor);
    // This session only seeds the data and ends with the constructor, so the modules are released
    // before the caller opens its own session.
    TSessaoPrograma sessao(m_banco->pasta());
    Cenario::Preparar(sessao.conexao(), estacoes);
}

TBancoDaCorrida::~TBancoDaCorrida() = default;

const QString &TBancoDaCorrida::pasta() const
{
    return m_banco->pasta();
}

TDataLink::Motor TBancoDaCorrida::motor() const
{
    return m_banco->motor();
}
