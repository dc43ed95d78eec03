// Writes the example diagrams and their list into the folder given (the build's target
// "exemples" gives resources/Exemples of the sources): volta_exemples <folder>
#include "exemples.h"
#include "voltau.h"

#include <QDir>
#include <QFile>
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
    // New elements read their options from a settings file: one of our own, never the
    // user's, so that the examples do not depend on who builds them.
    QTemporaryDir maison;
    InitialiseNoyau();
    FichierIni = maison.filePath(QStringLiteral("voltadraw.ini"));
    QFile ini(FichierIni);
    if (!ini.open(QIODevice::WriteOnly) || ini.write("[Fichier]\nLangue=fr\n") < 0)
        return 1;
    ini.close();
    Plateforme.Message = [](QWidget *, const QString &t) { std::fprintf(stderr, "%s\n", qPrintable(t)); };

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
