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
    const auto linha = [](const char *nome, const char *texto, const char *partes) {
        QTest::newRow(nome) << QString::fromUtf8(texto) << QString::fromUtf8(partes);
    };
    linha("vazio: o arquivo local", "  ", "|||");
    linha(
        "servidor e porta", "postgresql://tecnico@servidor:5432/quorvane", "tecnico|servidor|5432|quorvane");
    linha("soquete", "postgresql:///quorvane?host=/caminho/do/socket", "|/caminho/do/socket|-1|quorvane");
    linha("codificados", "postgres://t%C3%A9cnico@[::1]/banco%20da%20qualidade",
        "técnico|::1|-1|banco da qualidade");
    linha("senha no endereço", "postgresql://tecnico:segredo@servidor/quorvane", "~/.pgpass");
    linha("senha vazia", "postgresql://tecnico:@servidor/quorvane", "~/.pgpass");
    linha("senha como parâmetro", "postgresql://servidor/quorvane?password=segredo", "~/.pgpass");
    linha("senha e porta ilegível", "postgresql://tecnico:segredo@servidor:70000/quorvane",
        "não pôde ser lido");
    linha("outro esquema", "mysql://servidor/quorvane", "postgresql://");
    linha("caminho de arquivo", "/var/lib/quorvane/registros.db", "postgresql://");
    linha("sem banco", "postgresql://servidor", "falta o nome do banco");
    linha("banco com barra", "postgresql://servidor/a/b", "falta o nome do banco");
    linha("parâmetro desconhecido", "postgresql://servidor/q?sslmode=disable", "sslmode não é conhecido");
    linha("servidor duas vezes", "postgresql://servidor/q?host=/run/postgresql", "duas vezes");
    linha("soquete relativo", "postgresql:///q?host=run/postgresql", "começando por /");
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
