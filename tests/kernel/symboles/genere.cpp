// Writes the screen symbol tables: symboles_ecran DIR (the folder of symboles.h).
#include "symboles.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Takes exactly one argument, the output folder: a wrong count exits with 2, and a failed
    // write exits with 1.
    if (argc != 2) {
        std::fprintf(stderr, "usage: symboles_ecran DIR\n");
        return 2;
    }
    // A fixed US English default locale, so that anything formatted through QLocale comes out the
    // same on every machine.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    InitialiseNoyau();
    QTemporaryDir reglages; // the tools' defaults, not a person's settings
    // Settings go into the temporary folder, which disappears when reglages is destroyed at the
    // end of main.
    FichierIni = reglages.filePath(QStringLiteral("voltadraw.ini"));
    int r = 0;
    for (const char *famille : symboles::Familles) {
        QFile f(QString::fromLocal8Bit(argv[1]) + QLatin1Char('/') + QLatin1String(famille) + QStringLiteral(".txt"));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            f.write(symboles::Table(QLatin1String(famille)).toUtf8()) < 0) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(f.fileName()));
            // A failed family does not stop the other families from being written.
            r = 1;
        }
    }
    FinaliseNoyau();
    return r;
}
