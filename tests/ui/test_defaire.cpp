// Delete then Undo gives the diagram back as it was: every element at its own place in the
// list (where a dipole is drawn depends on that order), the same screen and the same file.
#include "canvas_enregistreur.h"
#include "edition_fixture.h"

#include "exemples.h"

#include <QDir>
#include <QFileInfo>

namespace {

QByteArray Lit(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A transformer, two junctions and a diode whose place follows the wires listed after it:
// put back at the end of the list, the diode moved onto the junction below it.
const QByteArray TransformateurDiode("[Q0]\nX=240\nY=200\nM=0\n[N1]\nX=360\nY=180\n"
                                     "[D2]\nX=440\nY=120\nA=2\nM=10\n[N3]\nX=440\nY=240\n"
                                     "[L4]\nOD=0\nOF=3\nD=4\nF=1\n[L5]\nOD=2\nOF=3\nD=1\nF=1\n"
                                     "[L6]\nOD=2\nOF=4\nD=2\nF=1\n[L7]\nOD=0\nOF=1\nD=4\nF=1\n");

QString DossierExemples()
{
    return QFileInfo(QStringLiteral(__FILE__)).absoluteDir().absoluteFilePath(QStringLiteral("../../resources/Exemples"));
}

} // namespace

class TestDefaire : public QObject, public BaseTestEdition {
    Q_OBJECT

    QStringList ecran() const
    {
        TCanvasEnregistreur c;
        f->DessineSchema(c, static_cast<float>(f->PaintBox->width()), static_cast<float>(f->PaintBox->height()));
        return c.Lignes();
    }

private slots:
    void init() { ouvre(); }
    void cleanup() { ferme(); }

    void supprimerPuisDefaire_data()
    {
        QTest::addColumn<QByteArray>("contenu");
        QTest::newRow("transformer and diode") << TransformateurDiode;
        for (const Exemple &e : Exemples())
            QTest::newRow(qPrintable(e.fichier)) << Lit(QDir(DossierExemples()).filePath(e.fichier));
    }

    // Each element in turn, deleted with the key and undone with the shortcut.
    void supprimerPuisDefaire()
    {
        QFETCH(QByteArray, contenu);
        QVERIFY(!contenu.isEmpty());
        const QString schema = dossier->filePath(QStringLiteral("schema.pst"));
        const QString avantFichier = dossier->filePath(QStringLiteral("avant.pst"));
        const QString apres = dossier->filePath(QStringLiteral("apres.pst"));
        QFile ecrit(schema);
        QVERIFY(ecrit.open(QIODevice::WriteOnly));
        ecrit.write(contenu);
        ecrit.close();
        QVERIFY(f->OuvreFichier(schema));
        QCOMPARE(rep.messages, QStringList()); // whole files open without a word
        peint();
        const QList<TObjet *> avant = liste();
        const QStringList dessin = ecran();
        QVERIFY(f->EnregistreFichier(avantFichier));
        const QByteArray octets = Lit(avantFichier);
        for (int i = 0; i < avant.size(); ++i) {
            const QString ou = QStringLiteral("element %1 (%2)").arg(i).arg(avant[i]->NomClasse());
            f->Geste.Selectionne(avant[i]);
            touche(Qt::Key_Delete);
            QVERIFY2(ListeObjets->count() < avant.size(), qPrintable(ou));
            peint();
            QTest::keyClick(f->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
            QVERIFY2(liste() == avant, qPrintable(ou));
            QVERIFY2(ecran() == dessin, qPrintable(ou));
            QVERIFY(f->EnregistreFichier(apres));
            QVERIFY2(Lit(apres) == octets, qPrintable(ou));
        }
        QCOMPARE(PileUndo->count(), 0);
    }
};

VOLTAU_TEST_MAIN(TestDefaire)
#include "test_defaire.moc"
