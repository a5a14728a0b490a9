/*
 * Tests spreadsheet export from data packets and grid models. The fixtures build typed packets.
 * ExportarPlanilha asks a scripted prompt for a file name, writes the sheet and shows a success
 * message, and the written file is compared with golden files. Other slots build the sheet
 * directly from a model or a packet to check filtered rows, dropped columns, a cancelled dialog, a
 * failed write and the default extension. init gives every slot a fresh temporary folder, so no
 * file carries over between slots.
 */
#include "Golden.h"
#include "TesteApoio.h"
#include "uErro.h"
#include "uFuncoes.h"
#include "uModeloPacote.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A volume list with every kind of field, in the packet's own order (the
// grid sorts it by code), a mark column, two action columns and a hidden code.
void montarListaDeTipos(TModeloPacote &modelo)
{
    // Each adicionarLinha list below must give exactly twelve values, in this column order.
    TPacoteDados pacote({{QStringLiteral("Ativo"), TipoCampo::Inteiro},
                         {QStringLiteral("cdSaida"), TipoCampo::Inteiro64},
                         {QStringLiteral("nmCliente"), TipoCampo::Texto},
                         {QStringLiteral("qtSolicitada"), TipoCampo::Inteiro},
                         {QStringLiteral("qtAtendida"), TipoCampo::Inteiro},
                         {QStringLiteral("Peso"), TipoCampo::Decimal},
                         {QStringLiteral("dtSaida"), TipoCampo::Data},
                         {QStringLiteral("dtHora"), TipoCampo::DataHora},
                         {QStringLiteral("Conferido"), TipoCampo::Logico},
                         {QStringLiteral("Excluir"), TipoCampo::Texto},
                         {QStringLiteral("Remover"), TipoCampo::Inteiro},
                         {QStringLiteral("cdVolume"), TipoCampo::Inteiro64}});
    // The first row has exit code 2, text with <, & and double quotes for escaping, and a time
    // with 45 milliseconds.
    pacote.adicionarLinha({1, qint64(2), QStringLiteral("Loja <Centro> & \"Cia\""), 12, 10, 1234.5, QDate(2024, 3, 5),
                           QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9, 45)), true, QStringLiteral("X"), 1,
                           qint64(77)});
    // The second row has a 13-digit exit code, a negative quantity served (-1) and a negative
    // weight.
    pacote.adicionarLinha({0, qint64(9000000000123), QStringLiteral("Mercado São João"), 3, -1, -0.125,
                           QDate(2023, 12, 31), QDateTime(QDate(2023, 12, 31), QTime(0, 0)), false, QStringLiteral("X"),
                           1, qint64(78)});
    // The third row leaves every field except cdSaida null, which gives empty cells. Its cdSaida
    // of 1 puts it first after sorting.
    pacote.adicionarLinha({QVariant(), qint64(1), QVariant(), 0, QVariant(), QVariant(), QVariant(), QVariant(),
                           QVariant(), QVariant(), QVariant(), QVariant()});

    // Efficiency is qtAtendida*100/qtSolicitada, or 100 when fewer than one unit was requested.
    // The first row gives 10*100/12 ≈ 83.33, the second -1*100/3 ≈ -33.33, and the third, with 0
    // requested, gives 100.
    modelo.AdicionarCampoCalculado(QStringLiteral("Eficiencia"), TipoCampo::Decimal,
                                   [](const TPacoteDados::Linha &linha) -> QVariant {
                                       if (linha.inteiro(u"qtSolicitada") < 1)
                                           return 100.0;
                                       return linha.inteiro(u"qtAtendida") * 100.0 / linha.inteiro(u"qtSolicitada");
                                   });
    modelo.Carregar(pacote);
    modelo.DefinirVisivel(QStringLiteral("cdVolume"), false);
    modelo.DefinirRotulo(QStringLiteral("cdSaida"), QStringLiteral("Cód. Saída"));
    modelo.DefinirRotulo(QStringLiteral("nmCliente"), QStringLiteral("Cliente"));
    modelo.DefinirRotulo(QStringLiteral("qtSolicitada"), QStringLiteral("Qt. Solicitada"));
    modelo.DefinirRotulo(QStringLiteral("qtAtendida"), QStringLiteral("Qt. Atendida"));
    modelo.DefinirRotulo(QStringLiteral("Peso"), QStringLiteral("Peso (Kg)"));
    modelo.DefinirRotulo(QStringLiteral("dtSaida"), QStringLiteral("Dt. Saída"));
    modelo.DefinirRotulo(QStringLiteral("dtHora"), QStringLiteral("Data & Hora"));
    modelo.DefinirRotulo(QStringLiteral("Eficiencia"), QStringLiteral("Eficiência (%)"));
    // Display formats are the grid's business: the sheet gets the values.
    modelo.DefinirFormato(QStringLiteral("Peso"), QStringLiteral("###,###0.000"));
    modelo.DefinirFormato(QStringLiteral("dtSaida"), QStringLiteral("dd/mm/yy"));
    // Sorting by cdSaida gives the order 1, 2, 9000000000123, which differs from the order the
    // rows were added in.
    modelo.OrdenarPorColuna(QStringLiteral("cdSaida"));
}

// A small packet with one marked and one unmarked row, used by most slots below.
TPacoteDados pacoteAtivoECliente()
{
    TPacoteDados pacote({{QStringLiteral("Ativo"), TipoCampo::Inteiro},
                         {QStringLiteral("cdCliente"), TipoCampo::Inteiro},
                         {QStringLiteral("nmCliente"), TipoCampo::Texto}});
    pacote.adicionarLinha({1, 10, QStringLiteral("Loja A")});
    pacote.adicionarLinha({0, 20, QStringLiteral("Loja B")});
    return pacote;
}

} // namespace

class TstExportacao : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every slot and replaces the folder, so files from one slot never show up in the
    // next. If the folder cannot be created, the slot fails.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    // arquivoIgualAoGolden chooses how to build the sheet from the golden file name, so a new row
    // needs a matching branch there.
    void arquivoIgualAoGolden_data()
    {
        QTest::addColumn<QString>("golden");
        QTest::newRow("tipos, escape, vazios e ponto decimal") << "exportacao_tipos.xls";
        QTest::newRow("so Ativo e um texto visiveis") << "exportacao_ativo.xls";
        QTest::newRow("lista fechada") << "exportacao_fechada.xls";
    }

    void arquivoIgualAoGolden()
    {
        QFETCH(QString, golden);
        const QString caminho = pasta().filePath(golden);
        // The scripted prompt answers the save dialog with caminho and records each interaction
        // for the checks at the end.
        TPromptDeTeste prompt;
        prompt->responderArquivo(caminho);

        if (golden == u"exportacao_tipos.xls") {
            TModeloPacote modelo;
            montarListaDeTipos(modelo);
            ExportarPlanilha(modelo);
        } else if (golden == u"exportacao_ativo.xls") {
            // Exports a raw packet with only Ativo and nmCliente, under the given headings, so
            // cdCliente is left out.
            ExportarPlanilha(pacoteAtivoECliente(), {QStringLiteral("Ativo"), QStringLiteral("nmCliente")},
                             {QStringLiteral("Marcado"), QStringLiteral("Cliente")});
        } else {
            // The model is closed before export, and the result must still match its own golden
            // file and show both prompts.
            TModeloPacote modelo;
            modelo.Carregar(pacoteAtivoECliente());
            modelo.Fechar();
            ExportarPlanilha(modelo);
        }

        const QString diferenca = diferencaDoGolden(lerArquivo(caminho), golden, FormaDoTrecho::Utf16);
        QVERIFY2(diferenca.isEmpty(), qPrintable(diferenca));

        // A successful export asks once for the file and then shows one information message, in
        // that order.
        QCOMPARE(prompt->interacoes.size(), 2);
        QCOMPARE(prompt->interacoes[0].tipo, TPromptRoteirizado::Tipo::ArquivoSalvar);
        QCOMPARE(prompt->interacoes[0].titulo, QStringLiteral("Exportar Consulta"));
        QCOMPARE(prompt->interacoes[1].tipo, TPromptRoteirizado::Tipo::Mensagem);
        QCOMPARE(prompt->interacoes[1].texto, QStringLiteral("Exportação realizada com sucesso!"));
        QCOMPARE(prompt->interacoes[1].titulo, QStringLiteral("Sucesso"));
        QCOMPARE(prompt->interacoes[1].icone, TPrompt::Icone::Informacao);
    }

    // This slot expects the same file that the packet path wrote with headings Marcado and
    // Cliente. No label is set for Ativo here, so the model path must produce the Marcado heading
    // on its own.
    void ativoComUmTextoDaListaDaGrade()
    {
        // The same list through the grid's model, with its mark column.
        TModeloPacote modelo;
        modelo.Carregar(pacoteAtivoECliente());
        modelo.DefinirVisivel(QStringLiteral("cdCliente"), false);
        modelo.DefinirRotulo(QStringLiteral("nmCliente"), QStringLiteral("Cliente"));
        // ConteudoPlanilha gives the file contents directly, with no dialog and no message.
        const QByteArray obtido = ConteudoPlanilha(PlanilhaDoModelo(modelo));
        const QString diferenca =
            diferencaDoGolden(obtido, QStringLiteral("exportacao_ativo.xls"), FormaDoTrecho::Utf16);
        QVERIFY2(diferenca.isEmpty(), qPrintable(diferenca));
    }

    void somenteAsLinhasDoFiltro()
    {
        TModeloPacote modelo;
        montarListaDeTipos(modelo);
        // Only the first packet row, with 10 served, passes the filter; the row with -1 does not.
        // The first cell of the remaining row must hold its cdSaida, 2.
        modelo.DefinirFiltro([](const TPacoteDados::Linha &linha) { return linha.inteiro(u"qtAtendida") > 0; });
        const TPlanilha planilha = PlanilhaDoModelo(modelo);
        QCOMPARE(planilha.linhas.size(), 1);
        QCOMPARE(planilha.linhas[0][0].toLongLong(), 2);
    }

    // Only Remover, spelled exactly, is dropped. EXCLUIR differs from Excluir only in case and
    // stays, and lower-case ativo stays too.
    void nomesDeAcaoSaoSensiveisAoCaso()
    {
        TPacoteDados pacote({{QStringLiteral("ativo"), TipoCampo::Inteiro},
                             {QStringLiteral("EXCLUIR"), TipoCampo::Texto},
                             {QStringLiteral("Remover"), TipoCampo::Inteiro}});
        const TPlanilha planilha = PlanilhaDoPacote(pacote);
        QCOMPARE(planilha.colunas.size(), 2);
        QCOMPARE(planilha.colunas[0].campo, QStringLiteral("ativo"));
        QCOMPARE(planilha.colunas[1].campo, QStringLiteral("EXCLUIR"));
    }

    // A nullopt answer means the dialog was cancelled. The export then stops with no file in the
    // folder, one interaction and no message.
    void dialogoCanceladoNaoGravaNemAvisa()
    {
        TPromptDeTeste prompt;
        prompt->responderArquivo(std::nullopt);
        ExportarPlanilha(pacoteAtivoECliente());
        QCOMPARE(QDir(pasta().path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList());
        QCOMPARE(prompt->interacoes.size(), 1);
        QCOMPARE(prompt->interacoes[0].tipo, TPromptRoteirizado::Tipo::ArquivoSalvar);
        QVERIFY(prompt->mensagens().isEmpty());
    }

    // The path points into a folder that does not exist, so the write fails. The Erro reaches the
    // caller, no success message is shown and no file is left behind.
    void falhaAoGravarSobeSemAviso()
    {
        TPromptDeTeste prompt;
        const QString caminho = pasta().filePath(QStringLiteral("nao-existe/planilha.xls"));
        prompt->responderArquivo(caminho);
        try {
            ExportarPlanilha(pacoteAtivoECliente());
            QFAIL("a falha ao gravar não foi relatada");
        } catch (const Erro &erro) {
            // Only the start of the message, up to the CR, is fixed.
            QVERIFY(erro.mensagem().startsWith(QStringLiteral("Não foi possível gravar o arquivo!\r")));
        }
        QVERIFY(prompt->mensagens().isEmpty());
        QVERIFY(!QFile::exists(caminho));
    }

    // A name without an extension gets .xls added, and nothing is written under the bare name.
    void extensaoPadraoXls()
    {
        TPromptDeTeste prompt;
        prompt->responderArquivo(pasta().filePath(QStringLiteral("consulta")));
        ExportarPlanilha(pacoteAtivoECliente());
        QVERIFY(QFile::exists(pasta().filePath(QStringLiteral("consulta.xls"))));
        QVERIFY(!QFile::exists(pasta().filePath(QStringLiteral("consulta"))));
    }

private:
    // Held by pointer so that init can replace it for each slot. The old QTemporaryDir then
    // removes its folder.
    std::unique_ptr<QTemporaryDir> m_dir; // a fresh folder per test
    QTemporaryDir &pasta() { return *m_dir; }
};

QTEST_MAIN(TstExportacao)
#include "tst_exportacao.moc"
