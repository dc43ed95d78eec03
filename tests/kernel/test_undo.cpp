// Undo records and the bounded undo stack, with stand-in elements.
#include "fabrique.h"
#include "noyau_fixture.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {

// A stand-in with an option of its own, a model read by the maker, and a count of
// how it was made (the snapshot must come from the kind's ordinary constructor).
class TEssaiUndo : public TObjetTest {
public:
    explicit TEssaiUndo(int modele = 0) : Modele(modele) { ++construits; }
    void Assign(const TObjet &Source) override
    {
        if (jeteAssign)
            throw std::runtime_error("Assign failed");
        TObjet::Assign(Source);
        if (auto *s = dynamic_cast<const TEssaiUndo *>(&Source)) {
            Modele = s->Modele;
            Option = s->Option;
        }
    }
    int Modele;
    int Option = 7; // the "default read by the constructor"
    inline static int construits = 0;
    inline static bool jeteAssign = false;
};

class Undo : public NoyauTest {
protected:
    void SetUp() override
    {
        NoyauTest::SetUp();
        TObjetTest::vivants = 0;
        TEssaiUndo::construits = 0;
        TEssaiUndo::jeteAssign = false;
        for (int g = 0; g < NbGenres; ++g)
            DefinitFabrique(static_cast<TgenreObjet>(g), [](const TObjet &o) -> TObjet * {
                auto *e = dynamic_cast<const TEssaiUndo *>(&o);
                auto *n = new TEssaiUndo(e ? e->Modele : 0);
                n->FgenreObjet = o.genreObjet();
                return n;
            });
    }
    void TearDown() override
    {
        for (int g = 0; g < NbGenres; ++g)
            DefinitFabrique(static_cast<TgenreObjet>(g), {});
        NoyauTest::TearDown();
        EXPECT_EQ(TObjetTest::vivants, 0) << "an element leaked or was freed twice";
    }
    // A deletion record holding one element tagged by its position x.
    Tsauvegarde *suppression(int marque)
    {
        auto *e = new TEssaiUndo;
        e->FPointF = TPointF(marque, 0);
        auto *s = new Tsauvegarde(e, uDelete);
        s->AddObjetDetruit(e, 0);
        return s;
    }
};

} // namespace

TEST_F(Undo, BoundOf21DiscardsTheSixOldestAtOnce)
{
    TpileSauvegarde pile;
    for (int i = 1; i <= 21; ++i)
        pile.push(suppression(i));
    EXPECT_EQ(pile.count(), 21);
    EXPECT_EQ(TObjetTest::vivants, 21);

    pile.push(suppression(22));
    EXPECT_EQ(pile.count(), 16);
    EXPECT_EQ(TObjetTest::vivants, 16); // the six oldest records freed what they held

    pile.push(suppression(23));
    EXPECT_EQ(pile.count(), 17);

    // What is left are records 7 to 23, newest on top.
    for (int attendu = 23; attendu >= 7; --attendu) {
        Tsauvegarde *s = pile.pop();
        ASSERT_NE(s, nullptr);
        ASSERT_EQ(s->FpileDelete.size(), 1u);
        EXPECT_EQ(s->FpileDelete.front()->FPointF.x, attendu);
        delete s;
    }
    EXPECT_EQ(pile.count(), 0);
}

TEST_F(Undo, PopOnEmptyStackGivesNothing)
{
    EXPECT_EQ(PileUndo->pop(), nullptr);
    EXPECT_EQ(PileUndo->count(), 0);
    PileUndo->push(new Tsauvegarde(ajoute(new TEssaiUndo), uAdd));
    delete PileUndo->pop();
    EXPECT_EQ(PileUndo->pop(), nullptr);
    EXPECT_EQ(PileUndo->count(), 0);
}

// Where a dipole is drawn depends on the list's order: each element comes back at its own
// place, whatever was deleted around it, in whatever order the record holds them.
TEST_F(Undo, DeletionComesBackAtItsOwnPlaces)
{
    const struct {
        std::vector<int> supprimes; // list positions, in the order the record gets them
    } cas[] = {{{1, 3, 4}}, {{0}}, {{5}}, {{0, 1, 2, 3, 4, 5}}, {{4, 0, 2}}, {{2, 5}}};
    for (const auto &c : cas) {
        std::vector<TObjet *> avant;
        for (int i = 0; i < 6; ++i)
            avant.push_back(ajoute(new TEssaiUndo));
        auto *s = new Tsauvegarde(avant[c.supprimes.front()], uDelete);
        for (int i : c.supprimes)
            s->AddObjetDetruit(avant[i], i);
        std::vector<int> places = c.supprimes;
        std::sort(places.begin(), places.end());
        ListeObjets->RetirePlaces(places);
        ASSERT_EQ(ListeObjets->count(), 6 - static_cast<int>(places.size()));
        PileUndo->push(s);

        Tsauvegarde *r = PileUndo->pop();
        ASSERT_EQ(r, s);
        r->Restaure();
        delete r; // the record no longer owns them
        ASSERT_EQ(ListeObjets->count(), 6);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ((*ListeObjets)[i], avant[i]) << i;
        EXPECT_EQ(TObjetTest::vivants, 6);
        EffaceObjets();
    }
}

TEST_F(Undo, DiscardedDeletionFreesOnlyWhatItHolds)
{
    TObjet *reste = ajoute(new TEssaiUndo);
    auto *supprime = new TEssaiUndo;
    auto *s = new Tsauvegarde(supprime, uDelete);
    s->AddObjetDetruit(supprime, 0);
    PileUndo->push(s);
    PileUndo->Reset();
    EXPECT_EQ(PileUndo->count(), 0);
    EXPECT_EQ(TObjetTest::vivants, 1);
    ASSERT_EQ(ListeObjets->count(), 1);
    EXPECT_EQ((*ListeObjets)[0], reste);
}

TEST_F(Undo, UndoingAnAdditionRemovesAndFreesTheElement)
{
    TObjet *a = ajoute(new TEssaiUndo);
    TObjet *b = ajoute(new TEssaiUndo);
    Tsauvegarde s(b, uAdd);
    s.Restaure();
    ASSERT_EQ(ListeObjets->count(), 1);
    EXPECT_EQ((*ListeObjets)[0], a);
    EXPECT_EQ(TObjetTest::vivants, 1);

    // An element that is not in the list is still freed.
    Tsauvegarde horsListe(new TEssaiUndo, uAdd);
    horsListe.Restaure();
    EXPECT_EQ(TObjetTest::vivants, 1);
    EXPECT_EQ(ListeObjets->count(), 1);
}

TEST_F(Undo, DiscardedAdditionLeavesTheElement)
{
    TObjet *a = ajoute(new TEssaiUndo);
    PileUndo->push(new Tsauvegarde(a, uAdd));
    PileUndo->Reset();
    EXPECT_EQ(TObjetTest::vivants, 1);
    EXPECT_EQ(ListeObjets->count(), 1);
}

TEST_F(Undo, MoveGoesBackToWhereTheDragBegan)
{
    auto *e = ajoute(new TEssaiUndo(3));
    e->FPointF = TPointF(100, 60);
    e->SavePosition(105, 62); // drag starts
    e->FPointF = TPointF(300, 200);
    e->Fangle = 2;
    auto *s = new Tsauvegarde(e, uMove);
    ASSERT_NE(s->Fobjet, nullptr);
    EXPECT_EQ(s->Fobjet->FPointF, TPointF(100, 60));

    e->FPointClick = TPointF(1, 1);
    PileUndo->push(s);
    Tsauvegarde *r = PileUndo->pop();
    r->Restaure();
    delete r;
    EXPECT_EQ(e->FPointF, TPointF(100, 60));
    EXPECT_EQ(e->Fangle, 2);
    EXPECT_EQ(e->FPointClick, TPointF(1, 1)); // drag points are not copied back
    EXPECT_EQ(e->FoldPointF, TPointF(100, 60));
    EXPECT_EQ(TObjetTest::vivants, 1);

    // Never dragged: its oldPoint is (0,0).
    auto *jamais = ajoute(new TEssaiUndo);
    jamais->FPointF = TPointF(40, 40);
    Tsauvegarde t(jamais, uMove);
    t.Restaure();
    EXPECT_EQ(jamais->FPointF, TPointF(0, 0));
}

TEST_F(Undo, EditGivesBackEveryCopiedValue)
{
    auto *e = ajoute(new TEssaiUndo(5));
    e->FPointF = TPointF(80, 40);
    e->Option = 1;
    e->Fnom = QStringLiteral("R_1");
    e->LabelOffset = 3;
    Tsauvegarde s(e, uModif);

    // The snapshot is a new element of the same kind and model, made by its maker.
    ASSERT_NE(s.Fobjet, nullptr);
    EXPECT_NE(s.Fobjet, e);
    EXPECT_EQ(TEssaiUndo::construits, 2);
    EXPECT_EQ(static_cast<TEssaiUndo *>(s.Fobjet)->Modele, 5);
    EXPECT_EQ(s.Fobjet->FPointF, TPointF(80, 40)); // uModif keeps the current position

    e->Option = 9;
    e->Modele = 2;
    e->Fnom = QStringLiteral("C");
    e->LabelOffset = -1;
    s.Restaure();
    EXPECT_EQ(e->Option, 1);
    EXPECT_EQ(e->Modele, 5);
    EXPECT_EQ(e->Fnom, QStringLiteral("R_1"));
    EXPECT_EQ(e->LabelOffset, 3);
    EXPECT_EQ(e->FPointF, TPointF(80, 40));
}

TEST_F(Undo, SnapshotsUseTheMakerOfTheElementsKind)
{
    TgenreObjet vu = Un_monopole;
    DefinitFabrique(Un_texte, [&vu](const TObjet &o) -> TObjet * {
        vu = o.genreObjet();
        auto *n = new TEssaiUndo;
        n->FgenreObjet = Un_texte;
        return n;
    });
    auto *texte = ajoute(new TEssaiUndo);
    texte->FgenreObjet = Un_texte;
    Tsauvegarde s(texte, uModif);
    EXPECT_EQ(vu, Un_texte);
    EXPECT_EQ(s.Fobjet->genreObjet(), Un_texte);
}

TEST_F(Undo, DiscardedMoveFreesOnlyItsSnapshot)
{
    auto *e = ajoute(new TEssaiUndo);
    for (int i = 0; i < 30; ++i) // enough to discard records through the bound
        PileUndo->push(new Tsauvegarde(e, i % 2 ? uMove : uModif));
    EXPECT_EQ(TObjetTest::vivants, 1 + PileUndo->count());
    PileUndo->Reset();
    EXPECT_EQ(TObjetTest::vivants, 1);
    EXPECT_EQ(ListeObjets->count(), 1);
}

TEST_F(Undo, FailedSnapshotLeaksNothing)
{
    auto *e = ajoute(new TEssaiUndo);
    TEssaiUndo::jeteAssign = true;
    EXPECT_THROW(Tsauvegarde(e, uMove), std::runtime_error);
    TEssaiUndo::jeteAssign = false;
    EXPECT_EQ(TObjetTest::vivants, 1);
}

TEST_F(Undo, ClearingTheDiagramEmptiesTheStack)
{
    auto *supprime = new TEssaiUndo;
    auto *s = new Tsauvegarde(supprime, uDelete);
    s->AddObjetDetruit(supprime, 0);
    PileUndo->push(s);
    PileUndo->push(new Tsauvegarde(ajoute(new TEssaiUndo), uMove));
    EffaceObjets();
    EXPECT_EQ(PileUndo->count(), 0);
    EXPECT_EQ(TObjetTest::vivants, 0);
}
