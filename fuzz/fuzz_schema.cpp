// Any bytes as a diagram file, opened by the editor's own loader, then written out in the
// three LaTeX dialects and saved.
#include "ecrivains.h"
#include "voltau.h"
#include "voltaker.h"

#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char nom[] = "fuzz_schema";
    static char *argv[] = {nom, nullptr};
    static const bool horsEcran = qputenv("QT_QPA_PLATFORM", "offscreen");
    static TApplicationVolta application(argc, argv);
    static QTemporaryDir dossier;
    static TvoltaMainForm *fenetre = [] {
        InitialiseNoyau();
        FichierIni = dossier.filePath(QStringLiteral("voltadraw.ini"));
        RepDocuments = dossier.path() + QLatin1Char('/');
        Plateforme.Message = [](QWidget *, const QString &) {};
        Plateforme.Question = [](QWidget *, const QString &) { return TReponse::Non; };
        CopiePressePapiers = [](const QString &) {};
        return new TvoltaMainForm;
    }();
    (void)horsEcran;

    const QString chemin = dossier.filePath(QStringLiteral("schema.pst"));
    {
        QFile f(chemin);
        if (!f.open(QIODevice::WriteOnly))
            return 0;
        f.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
    }
    if (!fenetre->OuvreFichier(chemin))
        return 0;
    try {
        EcritCircuitikz();
        EcritPst();
        EcritIEC();
    } catch (const std::exception &) {
        // Reported to the user by the editor; not a fault of the loader.
    }
    fenetre->EnregistreFichier(dossier.filePath(QStringLiteral("copie.pst")));
    return 0;
}
