// Wire and arrow sections of a diagram file, the checks on their ends, and the collection
// of the elements that depend on others.
#include "dependants.h"
#include "lien.h"
#include "lien_bouts.h"
#include "relie.h"
#include "tension.h"

using LienFichier = NoyauTest;

static TBout *Composant() { return new TBout({}, {{{-40, 0}, oHoriz}, {{40, 0}, oHoriz}}); }


TEST_F(LienFichier, SectionEcriteEtRelue)
{
    auto *A = ajoute(Composant());
    auto *B = ajoute(Composant());
    auto *L = Relie<Tlien>(B, 2, A, 1);
    L->Fnom = QStringLiteral("fil");
    TMemIniFile F{QString(), QByteArray()};
    for (int i = 0; i < ListeObjets->count(); ++i)
        (*ListeObjets)[i]->EcritFichier(F, i);
    EXPECT_EQ(F.ReadSection(QStringLiteral("L2")), QStringList({"X", "Y", "A", "nom", "OD", "OF", "D", "F"}));
    EXPECT_EQ(F.ReadString(QStringLiteral("L2"), QStringLiteral("OD"), {}), QStringLiteral("1"));
    EXPECT_EQ(F.ReadString(QStringLiteral("L2"), QStringLiteral("OF"), {}), QStringLiteral("0"));
    EXPECT_EQ(F.ReadString(QStringLiteral("L2"), QStringLiteral("D"), {}), QStringLiteral("2"));
    EXPECT_EQ(F.ReadString(QStringLiteral("L2"), QStringLiteral("F"), {}), QStringLiteral("1"));

    EffaceObjets();
    EXPECT_TRUE((ChargeDiagramme<Tlien, TTension>(F).isEmpty()));
    ASSERT_EQ(ListeObjets->count(), 3);
    auto *lu = dynamic_cast<Tlien *>((*ListeObjets)[2]);
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->Debut, (*ListeObjets)[1]);
    EXPECT_EQ(lu->Fin, (*ListeObjets)[0]);
    EXPECT_EQ(lu->BorneDebut, 2);
    EXPECT_EQ(lu->BorneFin, 1);
    EXPECT_EQ(lu->Fnom, QStringLiteral("fil"));
    EXPECT_EQ(lu->Nbornes, 0); // the route is not stored
}

// Each way a section's ends can fail drops that wire or arrow, and only it.
TEST_F(LienFichier, ExtremitesRejetees)
{
    struct {
        const char *nom;
        QString section;
    } cas[] = {
        {"fin lue apres le fil", "[L1]\nOD=0\nOF=2\nD=1\nF=1\n"},
        {"indice negatif", "[L1]\nOD=-1\nOF=0\nD=1\nF=1\n"},
        {"indice enorme", "[L1]\nOD=0\nOF=2147483647\nD=1\nF=1\n"},
        {"borne 0", "[L1]\nOD=0\nOF=0\nD=0\nF=1\n"},
        {"borne au-dela des bornes", "[L1]\nOD=0\nOF=0\nD=1\nF=3\n"},
        {"borne negative", "[L1]\nOD=0\nOF=0\nD=-2\nF=1\n"},
        {"cles absentes (bornes 0)", "[L1]\nX=0\n"},
        {"fleche sur un indice absent", "[V1]\nOD=5\nOF=0\nD=1\nF=1\n"},
        {"fleche sur une borne absente", "[V1]\nOD=0\nOF=0\nD=1\nF=4\n"},
    };
    for (auto &c : cas) {
        SCOPED_TRACE(c.nom);
        EffaceObjets();
        TMemIniFile F{QString(), QByteArray()};
        F.SetTexte(QStringLiteral("[D0]\nX=0\n") + c.section + QStringLiteral("[D2]\nX=40\n"));
        const QStringList rejetees = ChargeDiagramme<Tlien, TTension>(F);
        EXPECT_EQ(rejetees.size(), 1);
        EXPECT_EQ(ListeObjets->count(), 2);
    }
}

TEST_F(LienFichier, ExtremitesAdmisesOuNon)
{
    TMemIniFile F{QString(), QByteArray()};
    // A wire on a wire names one of the three route nodes a wire can have (its route is
    // known only once routed); an end on a voltage arrow (no terminals) is refused; a
    // dropped section moves the later positions down.
    F.SetTexte(QStringLiteral("[D0]\n[D1]\n[L2]\nOD=0\nOF=1\nD=2\nF=1\n"
                              "[L3]\nOD=2\nOF=0\nD=3\nF=1\n"
                              "[L4]\nOD=2\nOF=0\nD=4\nF=1\n"
                              "[V5]\nOD=0\nOF=1\nD=1\nF=2\n"
                              "[L6]\nOD=5\nOF=0\nD=1\nF=1\n"
                              "[L7]\nOD=4\nOF=0\nD=1\nF=1\n"
                              "[L8]\nOD=3\nOF=4\nD=1\nF=1\n"));
    EXPECT_EQ((ChargeDiagramme<Tlien, TTension>(F)), QStringList({"L4", "L6", "L7", "L8"}));
    ASSERT_EQ(ListeObjets->count(), 5);
    auto *l3 = dynamic_cast<Tlien *>((*ListeObjets)[3]);
    ASSERT_TRUE(l3);
    EXPECT_EQ(l3->Debut, (*ListeObjets)[2]);
    EXPECT_EQ(l3->BorneDebut, 3);
    auto *v = dynamic_cast<TTension *>((*ListeObjets)[4]);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->Fin, (*ListeObjets)[1]);
    EXPECT_TRUE(ExtremitesValides(*v));
    EXPECT_TRUE(ExtremitesValides(*(*ListeObjets)[0])); // not a dependant: nothing to check
}

TEST_F(LienFichier, LitFichierSansListeNiPlage)
{
    // Reading never indexes outside the list: an unresolved end is left nil.
    TMemIniFile F{QString(), QByteArray()};
    F.SetTexte(QStringLiteral("[L0]\nOD=0\nOF=0\nD=1\nF=1\n"));
    Tlien l;
    l.LitFichier(F, QStringLiteral("L0"));
    EXPECT_EQ(l.Debut, nullptr);
    EXPECT_EQ(l.Fin, nullptr);
    EXPECT_EQ(l.BorneDebut, 1);
    EXPECT_FALSE(l.ExtremitesValides());
    // A wire whose end has left the list is no longer valid either.
    auto *A = ajoute(Composant());
    l.LitFichier(F, QStringLiteral("L0"));
    EXPECT_TRUE(l.ExtremitesValides());
    ListeObjets->Remove(A);
    EXPECT_FALSE(l.ExtremitesValides());
    delete A;
}

TEST_F(LienFichier, DependantsTransitifs)
{
    auto *A = ajoute(Composant());
    auto *B = ajoute(Composant());
    auto *C = ajoute(Composant());
    auto *L1 = Relie<Tlien>(A, 2, B, 1);
    auto *L2 = Relie<Tlien>(C, 1, L1, 2); // on a wire that goes
    auto *L3 = Relie<Tlien>(L2, 1, C, 2); // on a wire on a wire
    auto *V1 = Relie<TTension>(A, 1, C, 1);
    auto *L4 = Relie<Tlien>(B, 2, C, 2);  // stays
    auto *V2 = Relie<TTension>(B, 2, C, 2); // stays
    (void)L4, (void)V2;
    EXPECT_EQ(Dependants({A}), (std::vector<TObjet *>{L1, L2, L3, V1}));
    EXPECT_EQ(Dependants({L1}), (std::vector<TObjet *>{L2, L3}));
    EXPECT_EQ(Dependants({L3}), std::vector<TObjet *>{});
    // The elements asked about are left out even when they depend on each other.
    EXPECT_EQ(Dependants({A, L1}), (std::vector<TObjet *>{L2, L3, V1}));
}

TEST_F(LienFichier, DependantsSansLimiteDePosition)
{
    auto *A = ajoute(Composant());
    for (int i = 0; i < 300; ++i)
        ajoute(Composant());
    // A dependant listed before what it hangs on (not a state the editor makes) is found
    // all the same.
    auto *Z = new Tlien;
    ListeObjets->Add(Z);
    auto *L = Relie<Tlien>(A, 1, (*ListeObjets)[299], 1);
    auto *M = Relie<Tlien>(L, 1, (*ListeObjets)[5], 2);
    Z->Debut = M, Z->BorneDebut = 1, Z->Fin = A, Z->BorneFin = 1;
    EXPECT_EQ(Dependants({A}), (std::vector<TObjet *>{Z, L, M}));
    EXPECT_EQ(Dependants({(*ListeObjets)[299]}), (std::vector<TObjet *>{Z, L, M}));
}
