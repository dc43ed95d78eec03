#pragma once
// Stand-in wire ends with terminals whose positions, orientations and node names a test sets.
#include "dependants.h"
#include "inifile.h"
#include "noyau_fixture.h"

#include <QStringList>
#include <vector>

// A component-like end: a terminal reports its orientation while it has no node, oNone once
// it has one. Every getCodeBorne call is logged, so tests see the order of node naming.
class TBout : public TObjet {
public:
    struct Borne {
        TPointF P;
        Torientation o = oNone;
    };
    TBout(TPointF position, std::vector<Borne> bornes, QString code = QStringLiteral("B"),
          QStringList *journal = nullptr)
        : bornes_(std::move(bornes)), code_(std::move(code)), journal_(journal)
    {
        FPointF = position;
        Nbornes = static_cast<int>(bornes_.size());
        FgenreObjet = Un_dipole;
    }
    QString NomClasse() const override { return QStringLiteral("TBout"); }
    TPointF getBorne(indexBornes i) const override
    {
        return (i >= 1 && i <= Nbornes) ? bornes_[i - 1].P : FPointF;
    }
    Torientation getOrientation(indexBornes i) const override
    {
        if (i < 1 || i > Nbornes || FIndexNoeud[i] != 0)
            return oNone;
        return bornes_[i - 1].o;
    }
    QString getCodeBorne(indexBornes i) override
    {
        const QString nom = code_ + QString::number(i);
        if (journal_)
            journal_->append(nom);
        return nom;
    }
    void EcritLatex() override {}
    void EcritFichier(TMemIniFile &F, int index) override
    {
        EcritEnTete(F, QString(QLatin1Char(LettreGenre[FgenreObjet])) + QString::number(index));
    }
    // Gives terminal i a node of its own at its position, as a junction would.
    int DonneNoeud(int i, const QString &nom)
    {
        FIndexNoeud[i] = AjouteNoeud(getBorne(i), nom);
        return FIndexNoeud[i];
    }
private:
    std::vector<Borne> bornes_;
    QString code_;
    QStringList *journal_;
};

// A point's node name and position, for comparing routes.
inline TNoeud *NoeudIndex(int k) { return (*ListeNoeuds)[k]; }

// A two-terminal element that gives a CircuiTikZ piece like a component: entered at one
// terminal, it runs to the other and continues the path there.
class TPiece : public TBout {
public:
    using TBout::TBout;
    QString TexteCircuitikz(int j) override
    {
        FaTracer = false;
        if (j < 1 || j > 2)
            return QString();
        QString S = getNoeud(j)->TexteCircuitikz() + QStringLiteral("to[R] ");
        AjouteTexteNoeudTikz(getNoeud(3 - j), S);
        return S;
    }
};

// Rebuilds ListeObjets from a diagram file the way the loader does: stand-ins for "D"
// sections (terminals at ±40 along x), wires for "L", voltage arrows for "V"; a wire or
// arrow whose ends are not valid is freed. Returns the names of the dropped sections.
template <class Lien, class Tension>
QStringList ChargeDiagramme(TMemIniFile &F)
{
    QStringList rejetees;
    for (const QString &S : F.ReadSections()) {
        TObjet *o = nullptr;
        switch (S.isEmpty() ? ' ' : S.at(0).toLatin1()) {
        case 'D':
            o = new TBout({}, {{{-40, 0}, oHoriz}, {{40, 0}, oHoriz}});
            break;
        case 'L':
            o = new Lien;
            break;
        case 'V':
            o = new Tension;
            break;
        default:
            continue;
        }
        o->LitFichier(F, S);
        if (!ExtremitesValides(*o)) {
            delete o;
            rejetees << S;
            continue;
        }
        ListeObjets->Add(o);
    }
    return rejetees;
}
