// Times the editor's own operations on generated diagrams of growing size, next to the bare
// limits measured in the same run, and prints one table: medians, ratios to the limits and
// growth from one size to the next. See README.md.
#include "canvas_enregistreur.h"
#include "canvas.h"
#include "canvasqpainter.h"
#include "ecrivains.h"
#include "noeuds.h"
#include "objet.h"
#include "schema_genere.h"
#include "voltau.h"
#include "voltaker.h"

#include <QFile>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <map>
#include <vector>

namespace {

// The size of the image every paint is timed on, in pixels; DessineSchema is given the same size,
// so the paint limit and the full paint cover the same area.
constexpr int Largeur = 1600, Hauteur = 1000;

// Takes the vector by value, so sorting never reorders the caller's samples. With an even count it
// returns the mean of the two middle values: {1, 4, 6, 9} gives (4 + 6) / 2 = 5. Callers always
// pass at least one sample, because `fois` is either a positive repetitions value or 7, 5 or 3.
double Mediane(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// CPU time of this thread in milliseconds: other work on a shared machine inflates the
// wall clock, not this.
double TempsCpu()
{
    // CLOCK_THREAD_CPUTIME_ID counts only the time this thread spent on the CPU, so waiting on
    // disk or on other processes does not count.
    auto ts = timespec{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    // For example, 2 s and 500000 ns give 2000 + 0.5 = 2000.5 ms.
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// Median time in milliseconds of `fois` runs of f (after `avant`, not timed, before each);
// each run repeats f `lot` times and counts the mean, for operations too short to time alone.
double Mesure(int fois, const std::function<void()> &f, const std::function<void()> &avant = {}, int lot = 1)
{
    // Holds one entry per run, each already divided by `lot`, so the median is taken over per-call
    // times.
    std::vector<double> t;
    for (int i = 0; i < fois; ++i) {
        double total = 0;
        for (int k = 0; k < lot; ++k) {
            if (avant)
                avant();
            // The timer covers only f, so the set-up done by `avant` stays out of the count.
            const double debut = TempsCpu();
            f();
            total += TempsCpu() - debut;
        }
        t.push_back(total / lot);
    }
    return Mediane(t);
}

// Returns an empty list when the file cannot be opened, so the limit then times only the failed
// open.
QStringList LitLignes(const QString &chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
}

// The least an INI reader can do: lines into a hash of sections holding hashes of keys.
size_t ParseIni(const QStringList &lignes)
{
    // Section and key names are case-folded, so "[Dipole]" and "[dipole]" land in the same hash.
    QHash<QString, QHash<QString, QString>> sections;
    QHash<QString, QString> *courante = nullptr;
    for (const QString &brute : lignes) {
        const QString l = brute.trimmed();
        if (l.isEmpty() || l.startsWith(QLatin1Char(';')))
            continue;
        if (l.startsWith(QLatin1Char('[')) && l.endsWith(QLatin1Char(']'))) {
            // mid(1, size - 2) strips the brackets: "[Tripole]" gives "tripole".
            courante = &sections[l.mid(1, l.size() - 2).toCaseFolded()];
            continue;
        }
        // A line with no '=' gives egal = -1; left(-1) then yields the whole line as the key, with
        // a null value.
        const int egal = l.indexOf(QLatin1Char('='));
        // Lines that come before any section header are dropped, because `courante` is still null.
        if (courante)
            courante->insert(l.left(egal).toCaseFolded(), egal < 0 ? QString() : l.mid(egal + 1));
    }
    // Returns the number of sections, not the keys they hold.
    return static_cast<size_t>(sections.size());
}

// One row of the table: its label and one value for each diagram size, keyed by n.
struct Rangee {
    const char *nom;
    std::map<int, double> ms;
};

} // namespace

int main(int argc, char **argv)
{
    // Gives the editor a temporary HOME, so anything it writes there is removed along with
    // `maison` when main returns.
    QTemporaryDir maison;
    qputenv("HOME", maison.path().toUtf8());
    // Uses the offscreen platform unless the caller chose one, so the run needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Built after the environment variables are set, since Qt reads QT_QPA_PLATFORM when the
    // application starts.
    TApplicationVolta application(argc, argv);

    // By default each size is four times the last, so the growth column compares n with 4n.
    std::vector<int> tailles = {250, 1000, 4000, 16000};
    int repetitions = 0; // 0: by size
    for (const QString &a : application.arguments().mid(1)) {
        if (a.startsWith(QLatin1String("--tailles="))) {
            tailles.clear();
            // mid(10) skips "--tailles="; a part that is not a number becomes size 0 through
            // toInt.
            for (const QString &t : a.mid(10).split(QLatin1Char(',')))
                tailles.push_back(t.toInt());
        } else if (a.startsWith(QLatin1String("--repetitions="))) {
            // mid(14) skips "--repetitions="; a value of 0 or below keeps the choice by size.
            repetitions = a.mid(14).toInt();
        } else {
            std::fprintf(stderr, "usage: volta_bench [--tailles=250,1000,4000,16000] [--repetitions=N]\n");
            return 2;
        }
    }

    InitialiseNoyau();
    // Element constructors read their defaults from this file, so it must hold the generated
    // settings before any element is made.
    FichierIni = maison.filePath(QStringLiteral("voltadraw.ini"));
    {
        QFile ini(FichierIni);
        if (!ini.open(QIODevice::WriteOnly) || ini.write(ReglagesGeneres()) < 0)
            return 1;
    }
    // Messages go to stderr and every question is answered no, so no dialog can stop the run.
    Plateforme.Message = [](QWidget *, const QString &t) { std::fprintf(stderr, "message: %s\n", qPrintable(t)); };
    Plateforme.Question = [](QWidget *, const QString &) { return TReponse::Non; };
    QString presse;
    // Copies to the clipboard land in a local string instead of the system clipboard.
    CopiePressePapiers = [&presse](const QString &t) { presse = t; };

    // The rows print in this order; each one gets a value for every size on every pass.
    std::vector<Rangee> r = {
        {"elements", {}},          {"save", {}},           {"open", {}},
        {"node passes", {}},       {"pst-circ export", {}}, {"CircuiTikZ export", {}},
        {"IEC export", {}},        {"paint (full)", {}},   {"paint (empty)", {}},
        {"hover", {}},             {"delete", {}},         {"undo", {}},
        {"limit: read lines", {}}, {"limit: INI into hash", {}}, {"limit: lines into QImage", {}},
        {"file size (KB)", {}},
    };
    // Finds a row by its label; an unknown label aborts, so a misspelt name fails at once instead
    // of adding a row.
    auto rangee = [&r](const char *nom) -> std::map<int, double> & {
        for (Rangee &x : r)
            if (std::strcmp(x.nom, nom) == 0)
                return x.ms;
        std::abort();
    };

    {
        // The window lives in this block, so it is destroyed before FinaliseNoyau.
        TvoltaMainForm fenetre;
        const QString chemin = maison.filePath(QStringLiteral("bench.pst"));
        // A single image is reused by every paint and by the line limit, so no allocation is
        // timed.
        QImage image(Largeur, Hauteur, QImage::Format_ARGB32_Premultiplied);
        auto peint = [&] {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            TCanvasQPainter canvas(&p);
            fenetre.DessineSchema(canvas, Largeur, Hauteur);
        };
        for (int n : tailles) {
            // Fewer runs for the larger diagrams: 7 up to 1000 elements, 5 up to 4000, and 3 above
            // that. For example, n = 16000 gives 3 runs.
            const int fois = repetitions > 0 ? repetitions : (n <= 1000 ? 7 : n <= 4000 ? 5 : 3);
            // Empties the list, so "paint (empty)" times a bare canvas and GenereSchema starts
            // from nothing.
            EffaceObjets();
            rangee("paint (empty)")[n] = Mesure(fois, peint);
            // Records how many elements were actually appended, which can be a little more than n.
            rangee("elements")[n] = GenereSchema(n);
            // Every run overwrites the same file; the open and the limits below then read it back.
            rangee("save")[n] = Mesure(fois, [&] { fenetre.EnregistreFichier(chemin); });
            rangee("file size (KB)")[n] = QFile(chemin).size() / 1024.0;
            rangee("open")[n] = Mesure(fois, [&] { fenetre.OuvreFichier(chemin); });
            // Node passes and exports work on the global element list that the last open loaded.
            rangee("node passes")[n] = Mesure(fois, [] { CalculeNoeudsDessin(); });
            rangee("pst-circ export")[n] = Mesure(fois, [] { EcritPst(); });
            rangee("CircuiTikZ export")[n] = Mesure(fois, [] { EcritCircuitikz(); });
            rangee("IEC export")[n] = Mesure(fois, [] { EcritIEC(); });
            rangee("paint (full)")[n] = Mesure(fois, peint);
            int h = 0;
            // Each hover run averages 20 moves. h % 97 and h % 89 step x through 100…3652 and y
            // through 100…4764, and the pair repeats only after 97 × 89 = 8633 moves.
            rangee("hover")[n] = Mesure(
                fois,
                [&] {
                    ++h;
                    fenetre.PaintBoxMouseMove(Qt::NoModifier, 100.f + 37 * (h % 97), 100.f + 53 * (h % 89));
                },
                {}, 20);

            // The limits, on the same file and the same primitives.
            QStringList lignes;
            // `lignes` keeps the last lines read, so the INI limit parses them without timing the
            // file read.
            rangee("limit: read lines")[n] = Mesure(fois, [&] { lignes = LitLignes(chemin); });
            rangee("limit: INI into hash")[n] = Mesure(fois, [&] { ParseIni(lignes); });
            // Records the canvas calls of one paint. The limit replays each one as a plain line:
            // four values or more give a line from (v0, v1) to (v2, v3), two or three values give
            // a 10 px line, and fewer give nothing.
            TCanvasEnregistreur journal;
            fenetre.DessineSchema(journal, Largeur, Hauteur);
            rangee("limit: lines into QImage")[n] = Mesure(fois, [&] {
                QPainter p(&image);
                p.setRenderHint(QPainter::Antialiasing);
                p.setPen(QPen(Qt::black, 1));
                for (const TCanvasEnregistreur::Appel &a : journal.appels) {
                    const auto &v = a.valeurs;
                    if (v.size() >= 4)
                        p.drawLine(QPointF(v[0], v[1]), QPointF(v[2], v[3]));
                    else if (v.size() >= 2)
                        p.drawLine(QPointF(v[0], v[1]), QPointF(v[0] + 10, v[1]));
                }
            });

            // Delete and undo last, each deletion undone before the next: the diagram stays
            // whole (a small one would run out of junctions) and the undo stack never fills.
            int cible = ListeObjets->count() / 2;
            // Each entry is the mean of five deletions, or of five undos, in one run.
            std::vector<double> suppressions, retours;
            for (int i = 0; i < fois; ++i) {
                double suppression = 0, retour = 0;
                for (int k = 0; k < 5; ++k) {
                    // Walks forward, wrapping at the end, to the next junction; GenereSchema puts
                    // one in every cell.
                    while ((*ListeObjets)[cible]->genreObjet() != Un_Carrefour)
                        cible = (cible + 1) % ListeObjets->count();
                    fenetre.Geste.Selectionne((*ListeObjets)[cible]);
                    // Three readings split the step, so deletion and undo are timed apart while
                    // the undo still follows its deletion at once.
                    const double debut = TempsCpu();
                    fenetre.SupprimeObjet();
                    const double milieu = TempsCpu();
                    fenetre.UndoItemClick();
                    retour += TempsCpu() - milieu;
                    suppression += milieu - debut;
                    // Starts the next search one place further on, so the five deletions do not
                    // all pick the same index.
                    cible = (cible + 1) % ListeObjets->count();
                }
                suppressions.push_back(suppression / 5);
                retours.push_back(retour / 5);
            }
            rangee("delete")[n] = Mediane(suppressions);
            rangee("undo")[n] = Mediane(retours);
            // Progress goes to stderr, which keeps stdout for the table alone.
            std::fprintf(stderr, "N = %d done\n", n);
        }
        // Empties the list while the window still exists.
        EffaceObjets();
    }

    // ---- The table.
    std::printf("| operation (median ms) |");
    for (int n : tailles)
        std::printf(" %d |", n);
    if (tailles.size() >= 2)
        std::printf(" growth %d→%d |", tailles[tailles.size() - 2], tailles.back());
    std::printf("\n|---|");
    // One "---|" per size, plus one for the growth column when there are at least two sizes: four
    // sizes print five.
    for (size_t i = 0; i <= tailles.size() - (tailles.size() >= 2 ? 0 : 1); ++i)
        std::printf("---|");
    std::printf("\n");
    // Prints one row from a value function of n. Growth is b / a between the last two sizes, or 0
    // when a is not positive: 12.0 then 50.4 prints ×4.2.
    auto ligne = [&](const char *nom, const std::function<double(int)> &valeur, bool croissance, const char *format) {
        std::printf("| %s |", nom);
        for (int n : tailles)
            std::printf(format, valeur(n));
        if (tailles.size() >= 2) {
            if (croissance) {
                const double a = valeur(tailles[tailles.size() - 2]), b = valeur(tailles.back());
                std::printf(" ×%.1f |", a > 0 ? b / a : 0.0);
            } else {
                std::printf(" |");
            }
        }
        std::printf("\n");
    };
    for (const Rangee &x : r) {
        // The element count and the file size print as whole numbers, with no growth.
        const bool nombre = std::strcmp(x.nom, "elements") == 0 || std::strcmp(x.nom, "file size (KB)") == 0;
        // at(n) finds every size, since each row is filled on every pass of the loop.
        ligne(x.nom, [&x](int n) { return x.ms.at(n); }, !nombre, nombre ? " %.0f |" : " %.3f |");
    }
    auto ratio = [&](const char *nom, const char *a, const char *b) {
        // The divisor is at least 1e-6 ms, so a limit measured as 0 gives a large ratio instead of
        // a division by zero.
        ligne(nom, [&](int n) { return rangee(a)[n] / std::max(rangee(b)[n], 1e-6); }, false, " ×%.2f |");
    };
    ratio("ratio open / INI into hash", "open", "limit: INI into hash");
    ratio("ratio save / INI into hash", "save", "limit: INI into hash");
    ratio("ratio CircuiTikZ / pst-circ", "CircuiTikZ export", "pst-circ export");
    ratio("ratio full paint / lines into QImage", "paint (full)", "limit: lines into QImage");
    // Flushes stdout before FinaliseNoyau, so the table is out whatever shutdown does.
    std::fflush(stdout);
    FinaliseNoyau();
    return 0;
}
