// The generated 1,000-element diagram, painted, saved, opened and written in the three
// dialects, gives byte for byte the reference files (made once by the `references` target):
// indexes and caches must change no saved file and no picture. Opened again, it gives the
// pictures it gave before it was saved.
#include "schema_genere.h"
#include "voltau_fixture.h"

class TestReferences : public QObject, BaseTestVoltau {
    Q_OBJECT

private slots:
    void init()
    {
        prepare();
        ecritIni(ReglagesGeneres());
    }
    void cleanup() { termine(); }

    void fichierEtImagesInchanges()
    {
        TvoltaMainForm fenetre;
        const TReferences r = ProduitReferences(fenetre, dossier->path());
        QVERIFY(r.imagesAvant == r.pstricks + r.circuitikz + r.iec);
        const QByteArray *contenus[] = {&r.pst, &r.pstricks, &r.circuitikz, &r.iec};
        const QStringList noms = NomsReferences();
        for (int i = 0; i < noms.size(); ++i) {
            QFile f(QStringLiteral(VOLTA_REFERENCES "/") + noms[i]);
            QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
            const QByteArray attendu = f.readAll();
            if (*contenus[i] != attendu) {
                // The first differing line says where to look.
                const QList<QByteArray> a = attendu.split('\n'), b = contenus[i]->split('\n');
                int k = 0;
                while (k < a.size() && k < b.size() && a[k] == b[k])
                    ++k;
                QFAIL(qPrintable(QStringLiteral("%1 differs at line %2:\n  expected: %3\n  got:      %4")
                                     .arg(noms[i])
                                     .arg(k + 1)
                                     .arg(QString::fromUtf8(k < a.size() ? a[k] : QByteArray()),
                                          QString::fromUtf8(k < b.size() ? b[k] : QByteArray()))));
            }
        }
    }
};

VOLTAU_TEST_MAIN(TestReferences)
#include "test_references.moc"
