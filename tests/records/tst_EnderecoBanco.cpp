// The settings' BANCO key: the URLs of a server taken apart, the others
// refused with the reason.

#include "EnderecoBanco.h"
#include "RegistroTestes.h"

#include <QtTest>

class tst_EnderecoBanco : public QObject
{
    Q_OBJECT

private slots:
    void interpreta_data();
    void interpreta();
};

void tst_EnderecoBanco::interpreta_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("partes");  // user|host|port|database, or what the refusal says
    QTest::newRow("vazio: o arquivo local") << "  "
                                            << "|||";
    QTest::newRow("servidor e porta") << "postgresql://tecnico@servidor:5432/quorvane"
                                      << "tecnico|servidor|5432|quorvane";
    QTest::newRow("soquete") << "postgresql:///quorvane?host=/caminho/do/socket"
                             << "|/caminho/do/socket|-1|quorvane";
    QTest::newRow("nomes codificados") << "postgres://t%C3%A9cnico@[::1]/banco%20da%20qualidade"
                                       << "técnico|::1|-1|banco da qualidade";
    QTest::newRow("senha no endereço") << "postgresql://tecnico:segredo@servidor/quorvane"
                                       << "~/.pgpass";
    QTest::newRow("senha vazia") << "postgresql://tecnico:@servidor/quorvane"
                                 << "~/.pgpass";
    QTest::newRow("senha como parâmetro") << "postgresql://servidor/quorvane?password=segredo"
                                          << "~/.pgpass";
    QTest::newRow("outro esquema") << "mysql://servidor/quorvane"
                                   << "postgresql://";
    QTest::newRow("caminho de arquivo") << "/var/lib/quorvane/registros.db"
                                        << "postgresql://";
    QTest::newRow("porta fora da faixa") << "postgresql://servidor:70000/quorvane"
                                         << "não pôde ser lido";
    QTest::newRow("sem banco") << "postgresql://servidor"
                               << "falta o nome do banco";
    QTest::newRow("banco com barra") << "postgresql://servidor/a/b"
                                     << "falta o nome do banco";
    QTest::newRow("parâmetro desconhecido") << "postgresql://servidor/q?sslmode=disable"
                                            << "sslmode não é conhecido";
    QTest::newRow("servidor duas vezes") << "postgresql://servidor/q?host=/run/postgresql"
                                         << "duas vezes";
    QTest::newRow("soquete relativo") << "postgresql:///q?host=run/postgresql"
                                      << "começando por /";
}

void tst_EnderecoBanco::interpreta()
{
    QFETCH(QString, texto);
    QFETCH(QString, partes);
    const EnderecoBanco e = EnderecoBanco::interpreta(texto);
    if (!partes.contains(u'|')) {
        QVERIFY2(e.erro.contains(partes), qPrintable(e.erro));
        QVERIFY2(e.erro.contains(u"[REGISTROS]"_qs), qPrintable(e.erro));
        QVERIFY2(!e.erro.contains(u"segredo"_qs), qPrintable(e.erro));
        return;
    }
    QVERIFY2(e.valido(), qPrintable(e.erro));
    QCOMPARE(e.local(), partes == u"|||"_qs);
    if (!e.local())
        QCOMPARE(QStringList({ e.usuario, e.host, QString::number(e.porta), e.banco }).join(u'|'), partes);
}

QUORVANE_TEST_GUILESS_MAIN(tst_EnderecoBanco)
#include "tst_EnderecoBanco.moc"
