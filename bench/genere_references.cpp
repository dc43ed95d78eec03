// Writes the reference files of tests/ui/test_references.cpp from the code as it stands:
// run it (target `references`) only when a change of output is intended, and say so.
#include "schema_genere.h"
#include "voltau.h"
#include "voltaker.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char **argv)
{
    QTemporaryDir maison;
    qputenv("HOME", maison.path().toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplicationVolta application(argc, argv);
    // The argument check comes only after the application exists, while the error exit still
    // happens before any settings are written.
    if (argc != 2) {
        std::fprintf(stderr, "usage: genere_references DOSSIER\n");
        return 2;
    }
    const QString cible = QString::fromLocal8Bit(argv[1]);
    InitialiseNoyau();
    FichierIni = maison.filePath(QStringLiteral("voltadraw.ini"));
    {
        QFile ini(FichierIni);
        if (!ini.open(QIODevice::WriteOnly) || ini.write(ReglagesGeneres()) < 0)
            return 1;
    }
    int resultat = 0;
    {
        // The window lives in this block, so it is destroyed before FinaliseNoyau.
        TvoltaMainForm fenetre;
        const TReferences r = ProduitReferences(fenetre, maison.path());
        // Listed in the order of NomsReferences (pst, pstricks, circuitikz, iec), so contenus[i]
        // goes to noms[i].
        const QByteArray *contenus[] = {&r.pst, &r.pstricks, &r.circuitikz, &r.iec};
        QDir().mkpath(cible);
        const QStringList noms = NomsReferences();
        for (int i = 0; i < noms.size(); ++i) {
            QFile f(cible + QLatin1Char('/') + noms[i]);
            // Empty content counts as a failure, since ProduitReferences leaves these fields empty
            // when saving or reopening fails; so does a short write. The loop still tries the
            // other files, and the exit status becomes 1.
            if (contenus[i]->isEmpty() || !f.open(QIODevice::WriteOnly) || f.write(*contenus[i]) != contenus[i]->size()) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(f.fileName()));
                resultat = 1;
            }
        }
    }
    FinaliseNoyau();
    return resultat;
}
