/*
 * Points the kernel at a settings file written fresh in the tool's temporary folder, with French
 * as the language.
 */
#include "outil.h"

#include "voltau.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

bool DemarreNoyauOutil(const QTemporaryDir &maison)
{
    InitialiseNoyau();
    FichierIni = maison.filePath(QStringLiteral("voltadraw.ini"));
    QFile ini(FichierIni);
    // A failed open or write returns false before messages are redirected.
    if (!ini.open(QIODevice::WriteOnly) || ini.write("[Fichier]\nLangue=fr\n") < 0)
        return false;
    Plateforme.Message = [](QWidget *, const QString &t) { std::fprintf(stderr, "%s\n", qPrintable(t)); };
    return true;
}
