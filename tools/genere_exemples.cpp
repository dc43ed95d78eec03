// Writes the example diagrams and their list into the folder given (the build's target
// "exemples" gives resources/Exemples of the sources): volta_exemples <folder>
#include "exemples.h"
#include "outil.h"
#include "voltau.h"

#include <QDir>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplicationVolta application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: volta_exemples <folder>\n");
        return 2;
    }
    const QDir dossier(QString::fromLocal8Bit(argv[1]));
    if (!dossier.exists() && !QDir().mkpath(dossier.path())) {
        std::fprintf(stderr, "volta_exemples: cannot make %s\n", argv[1]);
        return 1;
    }
    // New elements read their options from the settings file.
    QTemporaryDir maison;
    if (!DemarreNoyauOutil(maison))
        return 1;

    int resultat = 0;
    {
        TvoltaMainForm f;
        for (const Exemple &e : Exemples()) {
            if (!EcritExemple(f, e, dossier.filePath(e.fichier))) {
                std::fprintf(stderr, "volta_exemples: %s not written\n", qPrintable(e.fichier));
                resultat = 1;
            }
        }
        if (!EcritListeExemples(dossier.path())) {
            std::fprintf(stderr, "volta_exemples: Exemples.ini not written\n");
            resultat = 1;
        }
    }
    FinaliseNoyau();
    return resultat;
}
