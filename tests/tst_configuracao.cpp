/*
 * Exercises KestraWMS.ini through TIniFile and the Configuracao readers and writers, the OLE DB
 * .udl file through TDataLink, and the choice of file locations through Locais. Each test either
 * writes its input into the shared temporary folder with gravar or builds a private QTemporaryDir
 * tree. It then checks the values read back, the exact bytes written, or the paths chosen. Readers
 * fall back to defaults on a missing file, a missing key or a value they cannot parse, and writers
 * keep the lines they were not asked to change.
 */
#include "uAmbiente.h"
#include "uConfiguracao.h"
#include "uDataLink.h"
#include "uErro.h"
#include "uIniFile.h"
#include "uLocais.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

class TstConfiguracao : public QObject
{
    Q_OBJECT

private:
    // Shared by all slots and removed with the test object. A later gravar with the same name
    // overwrites the earlier file.
    QTemporaryDir m_dir;

    // Truncates and writes without checking for failure. The QFile closes, and so flushes, when it
    // goes out of scope, before the path is returned and used.
    QString gravar(const QString &nome, const QByteArray &bytes)
    {
        const QString caminho = m_dir.filePath(nome);
        QFile arquivo(caminho);
        arquivo.open(QIODevice::WriteOnly);
        arquivo.write(bytes);
        return caminho;
    }

    // Builds UTF-16LE bytes the way Windows saves .udl files: the FF FE byte order mark, then each
    // UTF-16 unit as its low byte followed by its high byte.
    static QByteArray utf16le(const QString &texto)
    {
        QByteArray bytes("\xFF\xFE", 2);
        for (QChar c : texto) {
            bytes.append(char(c.unicode() & 0xFF));
            bytes.append(char(c.unicode() >> 8));
        }
        return bytes;
    }

private slots:
    void nivelDoLog_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("nivel");
        // The level text is trimmed and matched without regard to case. Any other text, the empty
        // one included, gives llInfo.
        QTest::newRow("minúsculas com branco") << "warn " << int(llWarn);
        QTest::newRow("debug") << "DEBUG" << int(llDebug);
        QTest::newRow("error") << " Error" << int(llError);
        QTest::newRow("desconhecido") << "TRACE" << int(llInfo);
        QTest::newRow("vazio") << "" << int(llInfo);
    }
    void nivelDoLog()
    {
        QFETCH(QString, texto);
        QFETCH(int, nivel);
        QCOMPARE(int(Configuracao::NivelLogDoTexto(texto)), nivel);
        // The same text must give the same level whether it is parsed directly or read from the
        // level key of the log section in a file.
        const TIniFile ini(gravar("nivel.ini", ("[log]\r\nlevel=" + texto + "\r\n").toUtf8()));
        QCOMPARE(int(Configuracao::LerNivelLog(ini)), nivel);
    }

    void padroesSemArquivo()
    {
        // A file that does not exist is no error: each reader returns its default, for example
        // LPT1 for the port.
        const TIniFile ini(m_dir.filePath("nao-existe.ini"));
        QCOMPARE(Configuracao::LerModeloImpressora(ini), 0);
        QCOMPARE(Configuracao::LerPortaImpressora(ini), QStringLiteral("LPT1"));
        QCOMPARE(Configuracao::LerCodigoDeposito(ini), 0);
        QCOMPARE(int(Configuracao::LerNivelLog(ini)), int(llInfo));
        // Only that the server default is not empty is checked.
        QVERIFY(!Configuracao::LerServidorZurazEdidivu(ini).isEmpty());
    }

    void iniSemDiferencaDeCaixaEValoresCrus()
    {
        // Section and key names match without regard to case, blanks around '=' are dropped, and
        // the value keeps its backslashes as written. Porta under [Outra] must be ignored.
        const TIniFile ini(gravar("caixa.ini", "; comentario\r\n[Estacao]\r\nPORTA = \\\\SRV\\ZEBRA\r\n"
                                               "impressora=2\r\nCodCd=abc\r\n[Outra]\r\nPorta=X\r\n"));
        QCOMPARE(Configuracao::LerPortaImpressora(ini), QStringLiteral("\\\\SRV\\ZEBRA"));
        QCOMPARE(Configuracao::LerModeloImpressora(ini), 2);
        QCOMPARE(Configuracao::LerCodigoDeposito(ini), 0); // not a number: the default
    }

    // The operator's time limit: seconds, kept between 5 and the reports' 300.
    void tempoLimiteOperacao_data()
    {
        QTest::addColumn<QByteArray>("conteudo");
        QTest::addColumn<int>("segundos");
        // A missing key, zero and text all give 30. Numbers are clamped, so 2 becomes 5 and 900
        // becomes 300.
        QTest::newRow("sem a chave") << QByteArray("[Banco]\r\n") << 30;
        QTest::newRow("45") << QByteArray("[Banco]\r\nTempoLimiteOperacao=45\r\n") << 45;
        QTest::newRow("zero é o padrão") << QByteArray("[Banco]\r\nTempoLimiteOperacao=0\r\n") << 30;
        QTest::newRow("texto é o padrão") << QByteArray("[Banco]\r\nTempoLimiteOperacao=muito\r\n") << 30;
        QTest::newRow("curto demais") << QByteArray("[Banco]\r\nTempoLimiteOperacao=2\r\n") << 5;
        QTest::newRow("longo demais") << QByteArray("[Banco]\r\nTempoLimiteOperacao=900\r\n") << 300;
    }
    void tempoLimiteOperacao()
    {
        QFETCH(QByteArray, conteudo);
        // QTEST compares the result with the "segundos" column of the current row.
        QTEST(Configuracao::LerTempoLimiteOperacao(TIniFile(gravar("tempo.ini", conteudo))), "segundos");
    }

    void gravarMantemAsOutrasLinhas()
    {
        // Expected after writing: the UTF-8 comment, the [Log] section and the blank line stay
        // byte for byte. The existing key is rewritten in place under the writer's spelling,
        // Impressora. The missing Porta is appended at the end of [ESTACAO], CodCd keeps its
        // place, and lines end in CRLF.
        const QString caminho = gravar("gravar.ini", "; estação da doca 3\r\n[Log]\r\nLevel=DEBUG\r\n\r\n"
                                                     "[ESTACAO]\r\nimpressora=0\r\nCodCd=7\r\n");
        TIniFile ini(caminho);
        Configuracao::GravarImpressora(ini, 1, QStringLiteral("\\\\SRV\\ZEBRA"));
        QFile arquivo(caminho);
        QVERIFY(arquivo.open(QIODevice::ReadOnly));
        QCOMPARE(arquivo.readAll(), QByteArray("; estação da doca 3\r\n[Log]\r\nLevel=DEBUG\r\n\r\n[ESTACAO]\r\n"
                                               "Impressora=1\r\nCodCd=7\r\nPorta=\\\\SRV\\ZEBRA\r\n"));
        // What was written must read back through a fresh TIniFile.
        QCOMPARE(Configuracao::LerPortaImpressora(TIniFile(caminho)), QStringLiteral("\\\\SRV\\ZEBRA"));
    }

    void gravarCriaArquivoESecao()
    {
        const QString caminho = m_dir.filePath("novo.ini");
        TIniFile ini(caminho);
        // Without a file, the writer creates it with the [ESTACAO] section, the model before the
        // port.
        Configuracao::GravarImpressora(ini, 2, QStringLiteral("COM1"));
        QFile arquivo(caminho);
        QVERIFY(arquivo.open(QIODevice::ReadOnly));
        QCOMPARE(arquivo.readAll(), QByteArray("[ESTACAO]\r\nImpressora=2\r\nPorta=COM1\r\n"));
    }

    void dataLink_data()
    {
        QTest::addColumn<QByteArray>("conteudo");
        QTest::addColumn<QString>("provider");
        QTest::addColumn<QString>("servidor");
        QTest::addColumn<QString>("segundo");
        QTest::addColumn<QString>("banco");
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("senha");

        // A typical .udl: the [oledb] header, a comment line, then one initstring of
        // semicolon-separated properties.
        const QString padrao = QStringLiteral("[oledb]\r\n; Everything after this line is an OLE DB initstring\r\n"
                                              "Provider=SQLOLEDB.1;Password=segredo;Persist Security Info=True;"
                                              "User ID=wms;Initial Catalog=KESTRA;Data Source=(local)\r\n");
        // The second connection turns "(local)" into "Localhost" and uses any other server
        // unchanged.
        QTest::newRow("UTF-16LE do Windows, (local)") << utf16le(padrao) << "SQLOLEDB.1"
                                                      << "(local)"
                                                      << "Localhost"
                                                      << "KESTRA"
                                                      << "wms"
                                                      << "segredo";
        // Property order does not matter, and properties after Data Source do not leak into it.
        QTest::newRow("UTF-8, outra ordem e propriedades depois de Data Source")
            << QByteArray("[oledb]\nProvider=SQLNCLI11;Data Source=SRV01\\WMS;Initial Catalog=KESTRA;"
                          "User ID=wms;Password=x;Application Name=Coletor\n")
            << "SQLNCLI11"
            << "SRV01\\WMS"
            << "SRV01\\WMS"
            << "KESTRA"
            << "wms"
            << "x";
        // A double-quoted value may hold ';', and a doubled quote inside it stands for one quote,
        // so "a;b""c" reads as a;b"c.
        QTest::newRow("senha entre aspas com ponto e vírgula")
            << QByteArray("[oledb]\r\nProvider=MSOLEDBSQL;Password=\"a;b\"\"c\";User ID=u;Initial Catalog=D;"
                          "Data Source=h,1433\r\n")
            << "MSOLEDBSQL"
            << "h,1433"
            << "h,1433"
            << "D"
            << "u"
            << "a;b\"c";
        // This file is neither UTF-16 nor valid UTF-8, and the test expects byte E3 to read as the
        // Latin-1 ã.
        QTest::newRow("Latin-1") << QByteArray(
            "[oledb]\r\nProvider=PostgreSQL;Password=s\xE3o;User ID=u;Initial Catalog=D;"
            "Data Source=127.0.0.1:5433\r\n")
                                 << "PostgreSQL"
                                 << "127.0.0.1:5433"
                                 << "127.0.0.1:5433"
                                 << "D"
                                 << "u"
                                 << "são";
    }
    void dataLink()
    {
        QFETCH(QByteArray, conteudo);
        QFETCH(QString, provider);
        QFETCH(QString, servidor);
        QFETCH(QString, segundo);
        QFETCH(QString, banco);
        QFETCH(QString, usuario);
        QFETCH(QString, senha);
        const TDataLink link = TDataLink::LerArquivo(gravar("link.udl", conteudo));
        QCOMPARE(link.provider(), provider);
        QCOMPARE(link.dataSource(), servidor);
        QCOMPARE(link.servidorSegundaConexao(), segundo);
        QCOMPARE(link.initialCatalog(), banco);
        QCOMPARE(link.userId(), usuario);
        QCOMPARE(link.password(), senha);
        // written back and read again, nothing changes
        const TDataLink relido = TDataLink::LerArquivo(gravar("relido.udl", link.paraArquivo()));
        QCOMPARE(relido.password(), senha);
        QCOMPARE(relido.dataSource(), servidor);
    }

    void motorDoProvider_data()
    {
        QTest::addColumn<QString>("provider");
        QTest::addColumn<int>("motor");
        // Each listed SQL Server provider, with or without a version suffix, maps to SqlServer. A
        // provider outside the known ones gives Desconhecido.
        QTest::newRow("SQLOLEDB.1") << "SQLOLEDB.1" << int(TDataLink::Motor::SqlServer);
        QTest::newRow("SQLOLEDB") << "SQLOLEDB" << int(TDataLink::Motor::SqlServer);
        QTest::newRow("SQLNCLI11") << "SQLNCLI11" << int(TDataLink::Motor::SqlServer);
        QTest::newRow("MSOLEDBSQL19") << "MSOLEDBSQL19" << int(TDataLink::Motor::SqlServer);
        QTest::newRow("SQLite") << "SQLite" << int(TDataLink::Motor::Sqlite);
        QTest::newRow("PostgreSQL") << "PostgreSQL" << int(TDataLink::Motor::PostgreSql);
        QTest::newRow("Jet") << "Microsoft.Jet.OLEDB.4.0" << int(TDataLink::Motor::Desconhecido);
    }
    void motorDoProvider()
    {
        QFETCH(QString, provider);
        QFETCH(int, motor);
        QCOMPARE(int(TDataLink::DaCadeia("Provider=" + provider + ";Data Source=x").motor()), motor);
    }

    void dataLinkInvalido()
    {
        // Both a file that does not exist and a file without a Provider throw Erro.
        QVERIFY_THROWS_EXCEPTION(Erro, TDataLink::LerArquivo(m_dir.filePath("faltando.udl")));
        QVERIFY_THROWS_EXCEPTION(Erro, TDataLink::LerArquivo(gravar("sem-provider.udl", "[oledb]\r\n; nada\r\n")));
    }

    // Where KestraWMS.ini is read and written, and where the logs go, for a
    // program installed beside its files or in a folder users cannot write.
    // Places: P beside the program, U the user's configuration folder, M the
    // machine's folder; "-" none. The program folder that cannot be written
    // lies under a plain file, so that not even root writes there.
    void locaisDaConfiguracao_data()
    {
        QTest::addColumn<QString>("existentes"); // where a KestraWMS.ini is, e.g. "PM"
        QTest::addColumn<bool>("programaGravavel");
        QTest::addColumn<bool>("maquinaGravavel");
        QTest::addColumn<QString>("lido");      // the file read
        QTest::addColumn<QString>("gravado");   // the file the workstation window writes
        QTest::addColumn<QString>("registros"); // P or D (the user's data folder): the Log and Relatorio folders

        QTest::newRow("ao lado do programa vence a máquina") << "PM" << true << true << "P"
                                                             << "P"
                                                             << "P";
        QTest::newRow("só na máquina, que aceita gravação") << "M" << true << true << "M"
                                                            << "M"
                                                            << "P";
        QTest::newRow("só na máquina, programa somente leitura") << "M" << false << true << "M"
                                                                 << "M"
                                                                 << "D";
        QTest::newRow("máquina somente leitura: cópia ao lado do programa") << "M" << true << false << "M"
                                                                            << "P"
                                                                            << "P";
        QTest::newRow("máquina e programa somente leitura: cópia do usuário") << "M" << false << false << "M"
                                                                              << "U"
                                                                              << "D";
        QTest::newRow("a cópia do usuário vence a máquina") << "UM" << false << true << "U"
                                                            << "U"
                                                            << "D";
        QTest::newRow("nenhum, programa gravável") << "" << true << true << "P"
                                                   << "P"
                                                   << "P";
        QTest::newRow("nenhum, programa somente leitura") << "" << false << true << "P"
                                                          << "U"
                                                          << "D";
    }
    void locaisDaConfiguracao()
    {
        QFETCH(QString, existentes);
        QFETCH(bool, programaGravavel);
        QFETCH(bool, maquinaGravavel);
        QFETCH(QString, lido);
        QFETCH(QString, gravado);
        QFETCH(QString, registros);

        // A fresh tree for each row, so that files and permissions from one row never reach the
        // next.
        QTemporaryDir raiz;
        QVERIFY(raiz.isValid());
        // A plain file named arquivo-comum makes any folder under it impossible to create, so the
        // read-only program folder stays unwritable even for root.
        QFile bloqueio(raiz.filePath(QStringLiteral("arquivo-comum")));
        QVERIFY(bloqueio.open(QIODevice::WriteOnly));
        bloqueio.close();
        Locais::TPastas pastas;
        pastas.programa = programaGravavel ? raiz.filePath(QStringLiteral("programa/"))
                                           : raiz.filePath(QStringLiteral("arquivo-comum/programa/"));
        pastas.maquina = raiz.filePath(QStringLiteral("etc/"));
        pastas.usuarioConfiguracao = raiz.filePath(QStringLiteral("usuario/config/"));
        pastas.usuarioDados = raiz.filePath(QStringLiteral("usuario/dados/"));
        const QHash<QChar, QString> pasta{{u'P', pastas.programa},
                                          {u'M', pastas.maquina},
                                          {u'U', pastas.usuarioConfiguracao},
                                          {u'D', pastas.usuarioDados}};
        // Each listed place gets an ini whose Porta is its own letter and whose CodCd is 7, so the
        // place a file came from can be told apart.
        for (const QChar lugar : existentes) {
            QVERIFY(QDir().mkpath(pasta[lugar]));
            QFile ini(QDir(pasta[lugar]).filePath(Configuracao::NomeArquivo));
            QVERIFY(ini.open(QIODevice::WriteOnly));
            ini.write(QStringLiteral("[ESTACAO]\r\nPorta=%1\r\nCodCd=7\r\n").arg(lugar).toUtf8());
        }
        // The machine folder is made read-only by dropping write permission from its ini and from
        // the folder itself. Root ignores that, so for root write permission is given back and the
        // row is skipped.
        if (!maquinaGravavel) {
            QFile(QDir(pastas.maquina).filePath(Configuracao::NomeArquivo)).setPermissions(QFile::ReadOwner);
            QFile(pastas.maquina).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
            if (Locais::PastaAceitaGravacao(pastas.maquina)) {
                QFile(pastas.maquina).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
                QSKIP("quem roda como root grava em qualquer pasta: não há máquina somente leitura");
            }
        }
        // Declared after raiz, so it runs first on exit and gives write permission back before
        // QTemporaryDir removes the tree.
        const auto restaurar = qScopeGuard(
            [&] { QFile(pastas.maquina).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); });

        // Maps a row's letter (P, M, U or D) to the ini path in that folder.
        const auto arquivoEm = [&](const QString &lugar) {
            return QDir(pasta[lugar[0]]).filePath(Configuracao::NomeArquivo);
        };
        // cleanPath keeps a trailing slash or doubled separator from making equal paths differ.
        QCOMPARE(QDir::cleanPath(Locais::ArquivoConfiguracao(pastas)), QDir::cleanPath(arquivoEm(lido)));
        const QString destino = Locais::ArquivoConfiguracaoParaGravar(pastas);
        QCOMPARE(QDir::cleanPath(destino), QDir::cleanPath(arquivoEm(gravado)));
        QCOMPARE(QDir::cleanPath(Locais::PastaRegistros(pastas)), QDir::cleanPath(pasta[registros[0]]));

        // The window's change is what the program reads next, and a file that
        // began as a copy keeps the keys it was not asked to change.
        TIniFile ini(destino);
        // The window's write goes to the chosen destination and must be what the reader finds
        // next. For example, when both the program and machine folders are read-only, the copy in
        // U is written and then wins over M.
        Configuracao::GravarImpressora(ini, 2, QStringLiteral("COM3"));
        const TIniFile relido(Locais::ArquivoConfiguracao(pastas));
        QCOMPARE(Configuracao::LerPortaImpressora(relido), QStringLiteral("COM3"));
        // CodCd 7 survives only when a file existed to copy. With no file, the new one has no
        // CodCd and reads the default 0.
        QCOMPARE(Configuracao::LerCodigoDeposito(relido), existentes.isEmpty() ? 0 : 7);
    }

    // cntPrincipal.udl: beside the program, else in the machine's folder, the
    // name matched without regard to case.
    void localDoDataLink_data()
    {
        QTest::addColumn<QStringList>("arquivos"); // relative to a root with programa/ and etc/
        QTest::addColumn<QString>("esperado");
        QTest::newRow("ao lado do programa vence a máquina")
            << QStringList{"programa/cntPrincipal.udl", "etc/cntPrincipal.udl"} << "programa/cntPrincipal.udl";
        QTest::newRow("só na máquina, outra caixa") << QStringList{"etc/CntPrincipal.Udl"} << "etc/CntPrincipal.Udl";
        QTest::newRow("nenhum: o caminho ao lado do programa") << QStringList{} << "programa/cntPrincipal.udl";
    }
    void localDoDataLink()
    {
        QFETCH(QStringList, arquivos);
        QFETCH(QString, esperado);
        QTemporaryDir raiz;
        Locais::TPastas pastas;
        pastas.programa = raiz.filePath(QStringLiteral("programa"));
        pastas.maquina = raiz.filePath(QStringLiteral("etc"));
        QVERIFY(QDir().mkpath(pastas.programa) && QDir().mkpath(pastas.maquina));
        for (const QString &arquivo : arquivos) {
            // Empty files are enough, since only the presence and the spelling of the name matter.
            QFile udl(raiz.filePath(arquivo));
            QVERIFY(udl.open(QIODevice::WriteOnly));
        }
        // With no file at all, the path beside the program is returned even though nothing is
        // there.
        QCOMPARE(QDir::cleanPath(Locais::ArquivoConexao(pastas)), QDir::cleanPath(raiz.filePath(esperado)));
    }

    // VersaoPrograma gives four dot-separated decimal fields.
    void versaoEmDecimal() { QCOMPARE(VersaoPrograma(), QStringLiteral("4.11.38.1")); }
};

// No GUI objects are used, so the application is created without one.
QTEST_GUILESS_MAIN(TstConfiguracao)
#include "tst_configuracao.moc"
