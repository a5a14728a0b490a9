/*
 * Checks TLoggerSingleton, which takes a base folder, a minimum level and a date. It creates the
 * folders and the log file for that date, and appends one CRLF-terminated line per message at or
 * above the level. Each line starts with a bracketed timestamp and thread id, then the bracketed
 * level name. The tests read the file back as raw bytes and check the line format, the level
 * filter, appending to an existing file, lines from two threads that never mix, and a write
 * failure that raises nothing. They also check that LogErrorRaise throws an Erro with the text and
 * that FormatarTexto fills printf-style placeholders from a QVariantList.
 */
#include "uErro.h"
#include "uLoggerSingleton.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

class TstLog : public QObject
{
    Q_OBJECT

    static QByteArray conteudo(const TLoggerSingleton &log)
    {
        // Reopens the file each call, so it sees everything written up to that point.
        QFile arquivo(log.caminhoArquivo());
        arquivo.open(QIODevice::ReadOnly);
        return arquivo.readAll();
    }

private slots:
    void pastasEArquivoDoDia()
    {
        QTemporaryDir dir;
        // A fixed date makes the log file name predictable.
        TLoggerSingleton log(dir.path(), llInfo, QDate(2026, 12, 13));
        QVERIFY(QDir(dir.filePath("Relatorio")).exists());
        QCOMPARE(QDir::cleanPath(log.caminhoArquivo()), QDir::cleanPath(dir.filePath("Log/Log20261213.txt")));
        QVERIFY(QFile::exists(log.caminhoArquivo()));
        // Creating the logger leaves the file empty; it does not write a header line.
        QCOMPARE(conteudo(log), QByteArray());
    }

    void formatoDaLinha()
    {
        QTemporaryDir dir;
        TLoggerSingleton log(dir.path(), llDebug, QDate::currentDate());
        log.RegistrarLog(QStringLiteral("[TfrmLogin] Senha inválida!"), llError);
        log.RegistrarLog(QStringLiteral("linha 1\rlinha 2"), llInfo);
        const QString texto = QString::fromLocal8Bit(conteudo(log));
        // Anchored at both ends, so the file must hold exactly these two lines. The first header
        // needs a full timestamp with milliseconds and a numeric thread id. The second is matched
        // loosely, and its lone \r must pass through unchanged.
        static const QRegularExpression formato(
            QStringLiteral("^\\[\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d\\.\\d{3} - \\d+\\] \\[ERROR\\] "
                           "\\[TfrmLogin\\] Senha inválida!\r\n"
                           "\\[[^\\]]+\\] \\[INFO\\] linha 1\rlinha 2\r\n$"));
        QVERIFY2(formato.match(texto).hasMatch(), qPrintable(texto));
    }

    void filtroDeNivel_data()
    {
        QTest::addColumn<int>("filtro");
        QTest::addColumn<QStringList>("escritos");
        QTest::newRow("DEBUG") << int(llDebug) << QStringList{"DEBUG", "INFO", "WARN", "ERROR"};
        QTest::newRow("INFO") << int(llInfo) << QStringList{"INFO", "WARN", "ERROR"};
        QTest::newRow("WARN") << int(llWarn) << QStringList{"WARN", "ERROR"};
        QTest::newRow("ERROR") << int(llError) << QStringList{"ERROR"};
    }
    void filtroDeNivel()
    {
        QFETCH(int, filtro);
        QFETCH(QStringList, escritos);
        QTemporaryDir dir;
        TLoggerSingleton log(dir.path(), TLogLevel(filtro), QDate::currentDate());
        // One message per level in ascending order, so the levels that were written come out in
        // the same order as the expected list.
        for (TLogLevel nivel : {llDebug, llInfo, llWarn, llError})
            log.RegistrarLog(QStringLiteral("x"), nivel);
        QStringList niveis;
        for (const QByteArray &linha : conteudo(log).split('\n')) {
            // The level sits between "] [" and the next ']', for example "[... - 42] [WARN] x"
            // gives "WARN". The empty piece after the last '\n' has no "] [" and is skipped.
            const int inicio = linha.indexOf("] [");
            if (inicio >= 0)
                niveis << QString::fromLatin1(linha.mid(inicio + 3, linha.indexOf(']', inicio + 3) - inicio - 3));
        }
        QCOMPARE(niveis, escritos);
    }

    void acrescentaAoArquivoExistente()
    {
        QTemporaryDir dir;
        QDir(dir.path()).mkpath("Log");
        QFile anterior(dir.filePath("Log/Log20261213.txt"));
        QVERIFY(anterior.open(QIODevice::WriteOnly));
        anterior.write("linha anterior\r\n");
        anterior.close();
        TLoggerSingleton log(dir.path(), llInfo, QDate(2026, 12, 13));
        log.RegistrarLog(QStringLiteral("nova"), llInfo);
        const QByteArray bytes = conteudo(log);
        // Old content stays at the start, so the file is opened for appending, not truncated.
        QVERIFY(bytes.startsWith("linha anterior\r\n["));
        QVERIFY(bytes.endsWith("] [INFO] nova\r\n"));
    }

    void duasThreadsSemMistura()
    {
        QTemporaryDir dir;
        TLoggerSingleton log(dir.path(), llInfo, QDate::currentDate());
        const QString longa = QString(400, u'a');
        const QString outra = QString(400, u'b');
        auto escritor = [&log](const QString &texto) {
            // The text is captured by copy; log is captured by reference and must outlive the
            // threads, which the waits below ensure.
            return QThread::create([&log, texto] {
                for (int i = 0; i < 200; ++i)
                    log.RegistrarLog(texto, llInfo);
            });
        };
        std::unique_ptr<QThread> a(escritor(longa)), b(escritor(outra));
        a->start();
        b->start();
        a->wait();
        b->wait();
        const QList<QByteArray> linhas = conteudo(log).split('\n');
        int contagem = 0;
        QSet<QByteArray> threads;
        for (const QByteArray &linha : linhas) {
            if (linha.isEmpty())
                continue;
            ++contagem;
            // Splitting on '\n' leaves the '\r' of each CRLF, so an intact line ends with its 400
            // letters and then '\r'. Any interleaving would break this.
            QVERIFY(linha.endsWith(QByteArray(400, 'a') + '\r') || linha.endsWith(QByteArray(400, 'b') + '\r'));
            // The thread id is read from between " - " and the first ']'.
            threads.insert(linha.mid(linha.indexOf(" - ") + 3, linha.indexOf(']') - linha.indexOf(" - ") - 3));
        }
        // 2 threads times 200 messages gives 400 lines, none lost.
        QCOMPARE(contagem, 400);
        QCOMPARE(threads.size(), 2); // the thread identifier tells the writers apart
    }

    void falhaDeEscritaNaoDerrubaAOperacao()
    {
        QTemporaryDir dir;
        TLoggerSingleton log(dir.path(), llInfo, QDate::currentDate());
        QFile::remove(log.caminhoArquivo());
        // A folder with the log file's name takes its place, so the file can no longer be opened
        // for writing.
        QVERIFY(QDir(dir.path()).mkpath("Log/" + QFileInfo(log.caminhoArquivo()).fileName())); // a folder in its place
        // The test passes if these calls return without throwing or aborting.
        log.RegistrarLog(QStringLiteral("não pode ser escrito"), llError);
        log.RegistrarLog(QStringLiteral("nem este"), llError);
    }

    void logErrorRaiseLevantaOTexto()
    {
        try {
            LogErrorRaise(QStringLiteral("Operação inválida!"));
            // Reached only if LogErrorRaise returns normally.
            QFAIL("deveria levantar");
        } catch (const Erro &erro) {
            QCOMPARE(erro.mensagem(), QStringLiteral("Operação inválida!"));
        }
    }

    void formatacao_data()
    {
        QTest::addColumn<QString>("formato");
        QTest::addColumn<QVariantList>("argumentos");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("%d %d") << "Status da Carga %d alterado para %d com sucesso." << QVariantList{3, 4}
                               << "Status da Carga 3 alterado para 4 com sucesso.";
        QTest::newRow("%s e %%") << "%s: 100%%" << QVariantList{"Volume"} << "Volume: 100%";
        QTest::newRow("%.2f") << "%.2f kg" << QVariantList{2.5} << "2.50 kg";
        // 12345678901 does not fit in 32 bits, so %d must take the full qint64.
        QTest::newRow("64 bits") << "%d" << QVariantList{qint64(12345678901)} << "12345678901";
    }
    void formatacao()
    {
        QFETCH(QString, formato);
        QFETCH(QVariantList, argumentos);
        QFETCH(QString, esperado);
        QCOMPARE(FormatarTexto(formato, argumentos), esperado);
    }
};

QTEST_GUILESS_MAIN(TstLog)
#include "tst_log.moc"
