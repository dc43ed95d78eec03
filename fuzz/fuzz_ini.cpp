// Any bytes as an INI file and as the settings file: reading every key in every value
// form, writing, erasing and reading back what was written.
#include "dipole.h"
#include "inifile.h"
#include "monopole.h"
#include "quadripole.h"
#include "tension.h"
#include "tripole.h"
#include "voltaker.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char nom[] = "fuzz_ini";
    static char *argv[] = {nom, nullptr};
    static QCoreApplication application(argc, argv);
    static QTemporaryDir dossier;
    static const bool pret = [] {
        InitialiseNoyau();
        FichierIni = dossier.filePath(QStringLiteral("voltadraw.ini"));
        return true;
    }();
    (void)pret;

    const QByteArray octets(reinterpret_cast<const char *>(data), static_cast<int>(size));
    TMemIniFile f(QStringLiteral("x"), octets);
    for (const QString &s : f.ReadSections())
        for (const QString &k : f.ReadSection(s)) {
            f.ReadString(s, k, QString());
            f.ReadInteger(s, k, 0);
            f.ReadBool(s, k, false);
            f.ReadFloat(s, k, 0);
        }
    // What is written reads back as written.
    f.WriteFloat(QStringLiteral("Fuzz"), QStringLiteral("x"), 12.5);
    f.WriteString(QStringLiteral("Fuzz"), QStringLiteral("s"), QString::fromUtf8(octets.left(64)));
    TMemIniFile relu(QStringLiteral("x"), f.Contenu());
    if (relu.ReadFloat(QStringLiteral("Fuzz"), QStringLiteral("x"), 0) != 12.5)
        std::abort();
    if (!f.ReadSections().isEmpty())
        f.EraseSection(f.ReadSections().first());
    f.TronqueValeurs(16);
    f.Texte();

    // The element constructors read their defaults from the settings file.
    {
        QFile ini(FichierIni);
        if (!ini.open(QIODevice::WriteOnly))
            return 0;
        ini.write(octets);
    }
    delete new TDipole(static_cast<gDipole>(size % NbModelesDipole));
    delete new TTripole(static_cast<gTripole>(size % NbModelesTripole));
    delete new TQuadripole(static_cast<gQuadripole>(size % NbModelesQuadripole));
    delete new TMonopole;
    delete new TTension;
    return 0;
}
