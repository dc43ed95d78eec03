#include "document.h"

#include "cles.h"
#include "dependants.h"
#include "fabrique.h"
#include "objet.h"
#include "noeuds.h"
#include "voltaker.h"

#include <QFile>
#include <algorithm>
#include <cctype>
#include <optional>

namespace {

constexpr int NombreMRU = 4;

// Nothing but a byte-order mark and blanks: what an empty diagram is saved as.
bool SansContenu(const QString &chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return true; // absent: read as empty content
    QByteArray octets = f.readAll();
    for (const QByteArray &marque : {QByteArray("\xEF\xBB\xBF"), QByteArray("\xFF\xFE"), QByteArray("\xFE\xFF")})
        if (octets.startsWith(marque)) {
            octets.remove(0, marque.size());
            break;
        }
    // UTF-16 blanks hold zero bytes.
    return std::all_of(octets.cbegin(), octets.cend(),
                       [](char c) { return c == 0 || std::isspace(static_cast<unsigned char>(c)); });
}

} // namespace

TDocument::TLecture TDocument::Lit(const QString &nom)
{
    TLecture lu;
    lu.Nom = nom;
    lu.Fichier = std::make_unique<TMemIniFile>(nom);
    TMemIniFile &f = *lu.Fichier;
    if (!f.LectureReussie())
        return lu;
    // A file of another kind is left alone: not opened, so that Save cannot overwrite it.
    const QStringList sections = f.ReadSections();
    const bool schema = std::any_of(sections.cbegin(), sections.cend(),
                                    [](const QString &s) { return GenreDeSection(s).has_value(); });
    if (!schema && !SansContenu(nom)) {
        lu.Etat = TEtatLecture::PasUnSchema;
        return lu;
    }
    lu.Coupees = f.TronqueValeurs(LongueurMaxValeur);
    lu.Etat = TEtatLecture::Lu;
    return lu;
}

bool TDocument::TChargement::RienLaisse() const
{
    return std::all_of(Laisses.cbegin(), Laisses.cend(), [](int n) { return n == 0; });
}

TDocument::TChargement TDocument::Charge(const TLecture &lu)
{
    TMemIniFile &f = *lu.Fichier;
    TChargement r;
    // Grounds and voltage arrows take their defaults from the settings: read once.
    const TReglagesPartages reglages;
    // Ends are found by the positions the sections were written at: one left out moves none.
    TPositionsEcrites positions;
    const QStringList sections = f.ReadSections();
    // The keys the program writes in each kind's sections: those older versions wrote too
    // ([0]), and those it writes now ([1]).
    std::optional<QStringList> ecrites[2][NbGenres];
    auto clesEcrites = [&ecrites](TgenreObjet genre, bool maintenant) -> const QStringList & {
        std::optional<QStringList> &cles = ecrites[maintenant][genre];
        if (!cles)
            cles = ClesEcrites(*FabriqueElement(genre, Remplissage::Nu), !maintenant);
        return *cles;
    };
    // The program closes each section with an empty line and writes every key of it. A file
    // laid out so, with those keys in all its sections but one at most and in one at least, is
    // one it wrote: a section without all its keys, or the last one when the text ends inside
    // a line, was cut short since and is left out, rather than read as another element. Older versions wrote
    // fewer keys, but closed their files too: a file that is not closed was cut, and its last
    // section must hold every key written now. A file made by hand names only the keys that
    // matter, in many sections or in its only one: there a missing key reads as its default,
    // and a text that ends inside a line merely lacks its last line end.
    const TMemIniFile::Disposition &d = f.DispositionTexte();
    bool duProgramme = false;
    if (d.sectionsFermees || d.derniereFermee) {
        int entieres = 0, incompletes = 0;
        for (const QString &section : sections) {
            const std::optional<TgenreObjet> genre = GenreDeSection(section);
            if (!genre)
                continue;
            ++(f.ValuesExist(section, clesEcrites(*genre, false)) ? entieres : incompletes);
            if (incompletes > 1)
                break;
        }
        duProgramme = entieres > 0 && incompletes <= 1;
    }
    if (duProgramme && !d.nomCoupe.isEmpty()) {
        // Nothing left of the last section but the start of its name.
        const std::optional<TgenreObjet> genre = GenreDeSection(d.nomCoupe.mid(1));
        ++r.Laisses[genre ? *genre : NbGenres];
        r.Coupe = true;
    }
    for (const QString &section : sections) {
        std::unique_ptr<TObjet> o = ElementDeSection(section);
        if (!o) {
            ++r.Laisses[NbGenres];
            continue;
        }
        const TgenreObjet genre = *GenreDeSection(section);
        bool entier = true;
        if (duProgramme) {
            const bool derniere = !d.derniereFermee && section == sections.last();
            entier = section != d.sectionCoupee && f.ValuesExist(section, clesEcrites(genre, derniere));
            r.Coupe |= !entier && derniere;
        }
        if (entier) {
            try {
                o->LitFichier(f, section);
            } catch (const std::exception &) {
                entier = false;
            }
        }
        // A wire or a voltage arrow whose ends are not among the elements kept so far.
        if (!entier || !ExtremitesValides(*o)) {
            ++r.Laisses[genre];
            continue;
        }
        positions.Note(section, o.get());
        ListeObjets->Add(o.release());
    }
    NomFichier = lu.Nom;
    fichierModifie = false;
    AjouteMRU(lu.Nom);
    r.Illisibles = f.ValeursIllisibles();
    return r;
}

QString TDocument::AvecExtensionPst(const QString &nom)
{
    const int slash = static_cast<int>(nom.lastIndexOf(QLatin1Char('/')));
    const int point = static_cast<int>(nom.lastIndexOf(QLatin1Char('.')));
    return (point > slash ? nom.left(point) : nom) + QStringLiteral(".pst");
}

bool TDocument::Ecrit(const QString &chemin, QString &raison)
{
    // Only the encoding is kept: a file read as UTF-16 is written back so.
    TMemIniFile f(chemin, TMemIniFile::EncodageFichier(chemin));
    for (int i = 0; i < ListeObjets->count(); ++i)
        (*ListeObjets)[i]->EcritFichier(f, i);
    if (!f.UpdateFile(&raison))
        return false;
    NomFichier = chemin;
    fichierModifie = false;
    AjouteMRU(NomFichier);
    return true;
}

void TDocument::Vide()
{
    NomFichier.clear();
    fichierModifie = false;
}

void TDocument::AjouteMRU(const QString &nom)
{
    if (nom.isEmpty())
        return;
    SupprimeMRU(nom);
    while (MruList.count() >= NombreMRU)
        MruList.removeLast();
    MruList.insert(0, nom);
}

void TDocument::SupprimeMRU(const QString &nom)
{
    // Exact: on this file system circuit.pst and Circuit.pst are two files.
    MruList.removeAll(nom);
}

void TDocument::LitMRU(const TMemIniFile &f)
{
    MruList.clear();
    for (int i = 0; i < NombreMRU; ++i) {
        try {
            const QString s = f.ReadString(sectionFichier, identMRU + QString::number(i), QString());
            if (!s.isEmpty())
                MruList.append(s);
        } catch (...) {
            // An entry that cannot be read is skipped.
        }
    }
}

void TDocument::EcritMRU(TMemIniFile &f) const
{
    for (int i = 0; i < MruList.count(); ++i)
        f.WriteString(sectionFichier, identMRU + QString::number(i), MruList[i]);
    // Keys left from a longer list would come back at the next start.
    for (int i = static_cast<int>(MruList.count()); i < NombreMRU; ++i)
        f.DeleteKey(sectionFichier, identMRU + QString::number(i));
}
