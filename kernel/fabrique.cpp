#include "fabrique.h"

#include "carrefour.h"
#include "dipole.h"
#include "frame.h"
#include "lien.h"
#include "monopole.h"
#include "objet.h"
#include "quadripole.h"
#include "tension.h"
#include "textelibre.h"
#include "tripole.h"

#include <stdexcept>

static std::function<TObjet *(const TObjet &)> Remplacants[NbGenres];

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
    switch (genre) {
    // Each element family adds its case here.
    case Un_lien:
        return new Tlien();
    case Une_tension:
        return new TTension();
    case Un_dipole: {
        auto *d = dynamic_cast<const TDipole *>(&o);
        return new TDipole(d ? d->Modele : dR);
    }
    case Un_monopole:
        return new TMonopole();
    case Un_tripole:
        if (const auto *t = dynamic_cast<const TTripole *>(&o))
            return TTripole::Create(t->Modele);
        break;
    case Un_Carrefour:
        return new TCarrefour();
    case Un_texte:
        return new TTexte(QString());
    case Un_frame:
        return new TFrame();
    case Un_quadripole: {
        auto *q = dynamic_cast<const TQuadripole *>(&o);
        return new TQuadripole(q ? q->Modele : qTransfo);
    }
    default:
        break;
    }
    throw std::logic_error("no maker for element kind " + std::string(1, LettreGenre[genre]));
}
