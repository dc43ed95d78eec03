#include "fabrique.h"

#include "carrefour.h"
#include "cles.h"
#include "dipole.h"
#include "frame.h"
#include "inifile.h"
#include "lien.h"
#include "monopole.h"
#include "objet.h"
#include "quadripole.h"
#include "tension.h"
#include "textelibre.h"
#include "tripole.h"

#include <stdexcept>
#include <string>

namespace {

std::function<TObjet *(const TObjet &)> Remplacants[NbGenres];

// The model is taken as it is: an undo snapshot keeps even a model no tool offers.
TObjet *Fabrique(TgenreObjet genre, Remplissage r, int modele)
{
    const bool nu = r == Remplissage::Nu;
    switch (genre) {
    // Each element family adds its case here.
    case Un_monopole:
        return new TMonopole();
    case Un_dipole:
        return nu ? TDipole::CreateSimple() : new TDipole(static_cast<gDipole>(modele));
    case Un_tripole:
        return nu ? TTripole::CreateSimple() : TTripole::Create(static_cast<gTripole>(modele));
    case Un_quadripole:
        return nu ? TQuadripole::CreateSimple() : new TQuadripole(static_cast<gQuadripole>(modele));
    case Un_lien:
        return new Tlien();
    case Un_Carrefour:
        return new TCarrefour();
    case Une_tension:
        return new TTension();
    case Un_texte:
        return new TTexte();
    case Un_frame:
        return new TFrame();
    }
    throw std::logic_error("unknown element kind");
}

// The model an element holds; a stand-in that only carries the kind of a dipole or a
// four-pole counts as the first model, one of a tripole has none.
int ModeleDe(const TObjet &o)
{
    if (const auto *d = dynamic_cast<const TDipole *>(&o))
        return d->Modele;
    if (const auto *t = dynamic_cast<const TTripole *>(&o))
        return t->Modele;
    if (const auto *q = dynamic_cast<const TQuadripole *>(&o))
        return q->Modele;
    if (o.genreObjet() == Un_tripole)
        throw std::logic_error("no maker for element kind T");
    return 0;
}

} // namespace

bool ModeleValide(TgenreObjet genre, int modele)
{
    switch (genre) {
    case Un_dipole:
        return modele >= 0 && modele < NbModelesDipole;
    case Un_tripole:
        return modele >= 0 && modele < NbModelesTripole;
    case Un_quadripole:
        return modele >= 0 && modele < NbModelesQuadripole;
    default:
        return true;
    }
}

int LitModele(TMemIniFile &F, const QString &section, TgenreObjet genre, int actuel)
{
    const int m = F.ReadInteger(section, stM, actuel);
    return ModeleValide(genre, m) ? m : actuel;
}

std::unique_ptr<TObjet> FabriqueElement(TgenreObjet genre, Remplissage r, int modele)
{
    if (r == Remplissage::Defauts && !ModeleValide(genre, modele))
        throw std::invalid_argument("unknown model " + std::to_string(modele));
    return std::unique_ptr<TObjet>(Fabrique(genre, r, modele));
}

std::optional<TgenreObjet> GenreDeSection(const QString &section)
{
    if (section.isEmpty())
        return std::nullopt;
    for (int g = 0; g < NbGenres; ++g)
        if (section.at(0) == QLatin1Char(LettreGenre[g]))
            return static_cast<TgenreObjet>(g);
    return std::nullopt;
}

std::optional<int> PositionDeSection(const QString &section)
{
    const QString chiffres = section.mid(1);
    if (chiffres.isEmpty())
        return std::nullopt;
    for (QChar c : chiffres)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    bool ok = false;
    const int position = chiffres.toInt(&ok);
    return ok ? std::optional<int>(position) : std::nullopt;
}

std::unique_ptr<TObjet> ElementDeSection(const QString &section)
{
    const std::optional<TgenreObjet> genre = GenreDeSection(section);
    return genre ? FabriqueElement(*genre, Remplissage::Nu) : nullptr;
}

QStringList ClesEcrites(TObjet &nu, bool anciennes)
{
    // A bare element holds the default of every option, so it writes no key that only some
    // values of an option are stored under (a filter's kind, an op-amp's supply).
    TMemIniFile f{QString(), QByteArray()};
    const QString section = NomSection(nu.genreObjet(), 0);
    nu.EcritFichier(f, 0);
    QStringList cles = f.ReadSection(section);
    if (anciennes && nu.genreObjet() == Une_tension)
        cles.removeAll(stLabelOffset);
    return cles;
}

void DefinitFabrique(TgenreObjet genre, std::function<TObjet *(const TObjet &)> fabrique)
{
    Remplacants[genre] = std::move(fabrique);
}

TObjet *CreeSemblable(const TObjet &o)
{
    const TgenreObjet genre = o.genreObjet();
    if (genre < 0 || genre >= NbGenres)
        throw std::logic_error("unknown element kind");
    if (Remplacants[genre])
        return Remplacants[genre](o);
    return Fabrique(genre, Remplissage::Defauts, ModeleDe(o));
}
