// The example diagrams of the examples menu. Each is drawn here as a user would place it
// and saved through the main window's own save.
#include "exemples.h"

#include "carrefour.h"
#include "dipole.h"
#include "frame.h"
#include "inifile.h"
#include "lien.h"
#include "monopole.h"
#include "noeuds.h"
#include "quadripole.h"
#include "tension.h"
#include "texte.h"
#include "tripole.h"
#include "voltau.h"

#include <QDir>
#include <QFile>

namespace {

template <class T>
T *Pose(T *o, float x, float y, int angle = 0)
{
    o->FPointF = TPointF(x, y);
    o->Fangle = angle;
    ListeObjets->Add(o);
    return o;
}

TDipole *Dipole(gDipole m, float x, float y, int angle = 0, const QString &nom = QString())
{
    auto *d = Pose(new TDipole(m), x, y, angle);
    if (!nom.isEmpty())
        d->Fnom = nom;
    return d;
}

TCarrefour *Noeud(float x, float y, const QString &nom = QString())
{
    auto *n = Pose(new TCarrefour, x, y);
    n->Fnom = nom;
    return n;
}

TMonopole *Masse(float x, float y, gMasse m = mTerre)
{
    auto *o = Pose(new TMonopole, x, y);
    o->ModeleM = m;
    return o;
}

template <class T>
T *Relie(TObjet *debut, int bd, TObjet *fin, int bf)
{
    auto *o = new T;
    o->Debut = debut, o->BorneDebut = bd, o->Fin = fin, o->BorneFin = bf;
    ListeObjets->Add(o);
    return o;
}

Tlien *Fil(TObjet *debut, int bd, TObjet *fin, int bf) { return Relie<Tlien>(debut, bd, fin, bf); }

TTension *Fleche(TObjet *debut, int bd, TObjet *fin, int bf, const QString &nom)
{
    auto *t = Relie<TTension>(debut, bd, fin, bf);
    t->Fnom = nom;
    return t;
}

TTexte *Texte(const QString &texte, float x, float y) { return Pose(new TTexte(texte), x, y); }

TFrame *Cadre(TPointF a, TPointF b)
{
    auto *f = new TFrame;
    f->Debut = a;
    f->Fin = b;
    ListeObjets->Add(f);
    return f;
}

} // namespace

const std::vector<Exemple> &Exemples()
{
    static const std::vector<Exemple> liste = {
        {"filtre_rc.pst", "Filtre RC",
         [] {
             TCarrefour *e = Noeud(80, 80, QStringLiteral("E"));
             e->Fconnected = false;
             TCarrefour *e0 = Noeud(80, 240);
             e0->Fconnected = false;
             TDipole *r = Dipole(dR, 200, 80, 0, QStringLiteral("R"));
             TCarrefour *s = Noeud(320, 80);
             TDipole *c = Dipole(dC, 320, 160, 6, QStringLiteral("C"));
             TMonopole *g = Masse(200, 240);
             TCarrefour *m = Noeud(320, 240);
             TCarrefour *so = Noeud(440, 80, QStringLiteral("S"));
             so->Fconnected = false;
             TCarrefour *so0 = Noeud(440, 240);
             so0->Fconnected = false;
             Fil(e, 1, r, 1);
             Fil(r, 2, s, 1);
             Fil(s, 1, so, 1);
             Fil(s, 1, c, 1);
             Fil(c, 2, m, 1);
             Fil(e0, 1, g, 1);
             Fil(g, 1, m, 1);
             Fil(m, 1, so0, 1);
             Fleche(e0, 1, e, 1, QStringLiteral("v_e"));
             Fleche(so0, 1, so, 1, QStringLiteral("v_s"));
             Texte(QStringLiteral("\\mbox{Filtre passe-bas}"), 260, 320);
         }},
        {"pont_diviseur.pst", "Pont diviseur",
         [] {
             TCarrefour *h = Noeud(80, 80);
             TCarrefour *a = Noeud(240, 80);
             TCarrefour *s = Noeud(240, 200, QStringLiteral("S"));
             s->Fangle = 0;
             TCarrefour *b = Noeud(240, 320);
             TCarrefour *g0 = Noeud(80, 320);
             TDipole *e = Dipole(dGT, 80, 200, 2, QStringLiteral("E"));
             TDipole *r1 = Dipole(dR, 240, 140, 6, QStringLiteral("R_1"));
             TDipole *r2 = Dipole(dR, 240, 260, 6, QStringLiteral("R_2"));
             r2->tension = QStringLiteral("U_2");
             TMonopole *g = Masse(160, 340);
             Fil(g0, 1, e, 1);
             Fil(e, 2, h, 1);
             Fil(h, 1, a, 1);
             Fil(a, 1, r1, 1);
             Fil(r1, 2, s, 1);
             Fil(s, 1, r2, 1);
             Fil(r2, 2, b, 1);
             Fil(b, 1, g0, 1);
             Fil(g, 1, g0, 1);
         }},
        {"diode_del.pst", "Diode et DEL",
         [] {
             TCarrefour *a = Noeud(80, 80);
             TCarrefour *b = Noeud(400, 80);
             TCarrefour *c = Noeud(400, 240);
             TCarrefour *d = Noeud(80, 240);
             TDipole *bat = Dipole(dBat, 80, 160, 2, QStringLiteral("9V"));
             TDipole *k = Dipole(dSwitch, 160, 80, 0, QStringLiteral("K"));
             TDipole *r = Dipole(dR, 240, 80, 0, QStringLiteral("R"));
             TDipole *di = Dipole(dDiode, 320, 80, 0, QStringLiteral("D"));
             TDipole *led = Dipole(dLed, 400, 160, 6, QStringLiteral("DEL"));
             led->courant = QStringLiteral("i");
             Fil(d, 1, bat, 1);
             Fil(bat, 2, a, 1);
             Fil(a, 1, k, 1);
             Fil(k, 2, r, 1);
             Fil(r, 2, di, 1);
             Fil(di, 2, b, 1);
             Fil(b, 1, led, 1);
             Fil(led, 2, c, 1);
             Fil(c, 1, d, 1);
             Masse(80, 260);
             Fil((*ListeObjets)[ListeObjets->count() - 1], 1, d, 1);
         }},
        {"rlc.pst", "Circuit RLC série",
         [] {
             TCarrefour *a = Noeud(80, 80);
             TCarrefour *b = Noeud(480, 80);
             TCarrefour *c = Noeud(480, 240);
             TCarrefour *d = Noeud(80, 240);
             TDipole *g = Dipole(dGTac, 80, 160, 2, QStringLiteral("e(t)"));
             TDipole *am = Dipole(dAm, 160, 80, 0, QStringLiteral("A"));
             TDipole *r = Dipole(dR, 240, 80, 0, QStringLiteral("R"));
             TDipole *l = Dipole(dL, 320, 80, 0, QStringLiteral("L"));
             TDipole *cc = Dipole(dC, 400, 80, 0, QStringLiteral("C"));
             cc->tension = QStringLiteral("u_C");
             TDipole *v = Dipole(dVm, 480, 160, 6, QStringLiteral("V"));
             Fil(d, 1, g, 1);
             Fil(g, 2, a, 1);
             Fil(a, 1, am, 1);
             Fil(am, 2, r, 1);
             Fil(r, 2, l, 1);
             Fil(l, 2, cc, 1);
             Fil(cc, 2, b, 1);
             Fil(b, 1, v, 1);
             Fil(v, 2, c, 1);
             Fil(c, 1, d, 1);
             Cadre(TPointF(190, 40), TPointF(450, 140));
             Texte(QStringLiteral("\\mbox{dipôle RLC}"), 320, 20);
         }},
        {"ampli_inverseur.pst", "Amplificateur inverseur",
         [] {
             TCarrefour *e = Noeud(80, 140, QStringLiteral("E"));
             e->Fconnected = false;
             TCarrefour *e0 = Noeud(80, 240);
             e0->Fconnected = false;
             TTripole *ao = Pose(new TTripole(AO), 320, 160);
             ao->Fnom = QStringLiteral("AO");
             ao->inversion = true; // "-" on top
             TDipole *r1 = Dipole(dR, 160, 140, 0, QStringLiteral("R_1"));
             TCarrefour *n1 = Noeud(240, 140);
             TCarrefour *n2 = Noeud(240, 80);
             TDipole *r2 = Dipole(dR, 320, 80, 0, QStringLiteral("R_2"));
             TCarrefour *n3 = Noeud(400, 80);
             TCarrefour *n4 = Noeud(400, 160);
             TCarrefour *so = Noeud(480, 160, QStringLiteral("S"));
             so->Fconnected = false;
             TCarrefour *so0 = Noeud(480, 240);
             so0->Fconnected = false;
             TMonopole *g = Masse(280, 240);
             Fil(e, 1, r1, 1);
             Fil(r1, 2, n1, 1);
             Fil(n1, 1, ao, 1);
             Fil(n1, 1, n2, 1);
             Fil(n2, 1, r2, 1);
             Fil(r2, 2, n3, 1);
             Fil(n3, 1, n4, 1);
             Fil(ao, 3, n4, 1);
             Fil(n4, 1, so, 1);
             Fil(ao, 2, g, 1);
             Fil(e0, 1, g, 1);
             Fil(g, 1, so0, 1);
             Fleche(e0, 1, e, 1, QStringLiteral("v_e"));
             Fleche(so0, 1, so, 1, QStringLiteral("v_s"));
         }},
        {"transformateur.pst", "Transformateur",
         [] {
             TCarrefour *a = Noeud(80, 120);
             TCarrefour *b = Noeud(80, 200);
             TDipole *g = Dipole(dGTac, 80, 160, 2, QStringLiteral("e"));
             TQuadripole *q = Pose(new TQuadripole(qTransfo), 240, 160);
             q->Fnom = QStringLiteral("T");
             q->noyau = true;
             TCarrefour *c = Noeud(400, 120);
             TCarrefour *d = Noeud(400, 200);
             TDipole *l = Dipole(dLampe, 400, 160, 6, QStringLiteral("L"));
             Fil(b, 1, g, 1);
             Fil(g, 2, a, 1);
             Fil(a, 1, q, 1);
             Fil(b, 1, q, 2);
             Fil(q, 3, c, 1);
             Fil(q, 4, d, 1);
             Fil(c, 1, l, 1);
             Fil(l, 2, d, 1);
         }},
    
    };
    return liste;
}

bool EcritExemple(TvoltaMainForm &f, const Exemple &e, const QString &chemin)
{
    EffaceObjets();
    e.construit();
    return f.EnregistreFichier(chemin);
}

bool EcritListeExemples(const QString &dossier)
{
    const QString chemin = QDir(dossier).filePath(QStringLiteral("Exemples.ini"));
    QFile::remove(chemin); // written anew, in menu order
    TMemIniFile liste(chemin);
    const std::vector<Exemple> &exemples = Exemples();
    for (size_t i = 0; i < exemples.size(); ++i) {
        liste.WriteString(QString::number(i), QStringLiteral("Nom"), exemples[i].fichier);
        liste.WriteString(QString::number(i), QStringLiteral("Texte"), exemples[i].texte);
    }
    return liste.UpdateFile();
}
