// Creation tools: the tool bars and their buttons, what each button makes and the state it
// enters, the text prompt, the link toggle, the pressed flags, pending elements freed when
// the tool changes, and the icons drawn from the elements' own symbols.
#include "canvas_enregistreur.h"
#include "voltau_fixture.h"

#include "carrefour.h"

#include "dipole.h"
#include "frame.h"
#include "monopole.h"
#include "quadripole.h"
#include "textelibre.h"
#include "messages.h"
#include "tripole.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace {

// An element that says when it is freed.
class Temoin : public TObjetEssai {
public:
    // Keeps the caller's flag pointer and passes the given kind on, so one witness can stand in
    // for a pending component, wire, arrow or frame. The flag must outlive the element.
    Temoin(bool *detruit, TgenreObjet genre) : TObjetEssai(QStringLiteral("temoin"), genre), detruit_(detruit) {}
    // Destruction sets the caller's flag. A test can then check that the window freed the pending
    // element, not merely let go of it.
    ~Temoin() override { *detruit_ = true; }

private:
    // Points at a flag owned by the test; it is never freed here.
    bool *detruit_;
};

// Looks a push button up by object name among all the window's descendants. A missing name stops
// the whole run with qFatal rather than returning null, so callers can dereference the result at
// once.
QPushButton *Bouton(const TvoltaMainForm &f, const QString &nom)
{
    auto *b = f.findChild<QPushButton *>(nom);
    if (!b)
        qFatal("no button %s", qPrintable(nom));
    return b;
}

// The model of a component, -1 for the kinds without one.
int ModeleDe(const TObjet *o)
{
    // Tries the three component classes in turn. A ground, text, junction or null pointer falls
    // through to -1, which is the value the -1 rows of boutons_data expect.
    if (auto *d = dynamic_cast<const TDipole *>(o))
        return d->Modele;
    if (auto *t = dynamic_cast<const TTripole *>(o))
        return t->Modele;
    if (auto *q = dynamic_cast<const TQuadripole *>(o))
        return q->Modele;
    return -1;
}

// Opaque and clear pixels both: something was drawn, and not a filled block.
bool ImageDessinee(const QImage &image)
{
    // Pixels with alpha above 128 count as filled and fully transparent ones as empty; antialiased
    // edges count as neither. For example, a fully transparent 30x16 image gives pleins 0 and a
    // solid block gives vides 0, and both return false.
    int pleins = 0, vides = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int a = qAlpha(image.pixel(x, y));
            if (a > 128)
                ++pleins;
            else if (a == 0)
                ++vides;
        }
    // Both counts are needed: filled pixels alone could be a painted rectangle, and empty pixels
    // alone mean nothing was drawn.
    return pleins > 0 && vides > 0;
}

} // namespace

// Qt Test runs each private slot in turn. Each slot with a _data twin runs once per row of that
// table.
class TestOutils : public QObject, public BaseTestVoltau {
    Q_OBJECT

private slots:
    // Qt Test calls init before and cleanup after every test function, so each one runs between
    // the fixture's prepare() and termine().
    void init() { prepare(); }
    void cleanup() { termine(); }

    // One row per tool button, named after the button. It gives the bar that holds the button, its
    // x and width inside that bar, and its French and English captions.
    void barres_data()
    {
        QTest::addColumn<QString>("barre");
        QTest::addColumn<QString>("bouton");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("largeur");
        QTest::addColumn<QString>("francais");
        QTest::addColumn<QString>("anglais");
        struct Ligne {
            const char *barre, *bouton;
            int x, largeur;
            const char *fr, *en;
        };
        // In DipoleToolBar the buttons sit every 80 pixels, so the eleventh, MoteurBtn, is at 10 ×
        // 80 = 800. LienToolBar is not packed: TexteBtn ends at 170, NoeudBtn starts at 270, and
        // LienBtn is 135 wide for its longer caption.
        const Ligne lignes[] = {
            {"DipoleToolBar", "ResistanceBtn", 0, 80, "R", "R"},
            {"DipoleToolBar", "ToolButton3", 80, 80, "L", "L"},
            {"DipoleToolBar", "ToolButton2", 160, 80, "C", "C"},
            {"DipoleToolBar", "ToolButton5", 240, 80, "Diode", "Diode"},
            {"DipoleToolBar", "ToolButton7", 320, 80, "Zener", "Zener"},
            {"DipoleToolBar", "ToolButton15", 400, 80, "GTO", "GTO"},
            {"DipoleToolBar", "quartzBtn", 480, 80, "Quartz", "Quartz"},
            {"DipoleToolBar", "LedBtn", 560, 80, "LED", "LED"},
            {"DipoleToolBar", "ToolButton6", 640, 80, "Inter.", "Inter."},
            {"DipoleToolBar", "ToolButton4", 720, 80, "Géné.", "Source"},
            {"DipoleToolBar", "MoteurBtn", 800, 80, "Moteur", "Motor"},
            {"LogicToolBar", "NotBtn", 0, 90, "NOT", "NOT"},
            {"LogicToolBar", "NandBtn", 90, 90, "NAND", "NAND"},
            {"LogicToolBar", "AndBtn", 180, 90, "AND", "AND"},
            {"LogicToolBar", "NorBtn", 270, 90, "NOR", "NOR"},
            {"LogicToolBar", "OrBtn", 360, 90, "OR", "OR"},
            {"LogicToolBar", "xorbtn", 450, 90, "XOR", "XOR"},
            {"TripoleToolBar", "ToolButton9", 0, 90, "AO", "AO"},
            {"TripoleToolBar", "transistorBtn", 90, 90, "Transistor", "Transistor"},
            {"TripoleToolBar", "MasseBtn", 180, 90, "Masse", "Ground"},
            {"TripoleToolBar", "QuadripoleBtn", 270, 90, "Quadripole", "Quadrupole"},
            {"TripoleToolBar", "TensionBtn", 360, 90, "Tension", "Voltage"},
            {"TripoleToolBar", "PotarBtn", 450, 90, "Pot.", "Pot."},
            {"TripoleToolBar", "InterBtn", 540, 90, "Inverseur", "Inverseur"},
            {"LienToolBar", "CadreBtn", 0, 90, "Cadre", "Frame"},
            {"LienToolBar", "TexteBtn", 90, 80, "Texte", "Text"},
            {"LienToolBar", "NoeudBtn", 270, 90, "Noeud", "Node"},
            {"LienToolBar", "LienBtn", 450, 135, "Lien (F2)", "Connection (F2)"},
        };
        // The captions are read as UTF-8 because some carry accents, such as "Géné.".
        for (const Ligne &l : lignes)
            QTest::newRow(l.bouton) << l.barre << l.bouton << l.x << l.largeur << QString::fromUtf8(l.fr)
                                    << QString::fromUtf8(l.en);
    }

    void barres()
    {
        QFETCH(QString, barre);
        QFETCH(QString, bouton);
        QFETCH(int, x);
        QFETCH(int, largeur);
        QFETCH(QString, francais);
        QFETCH(QString, anglais);
        // The French locale is set before the window is built, so the captions are expected to
        // start in French.
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        TvoltaMainForm f;
        QPushButton *b = Bouton(f, bouton);
        QCOMPARE(b->parentWidget()->objectName(), barre);
        // Every button is expected at y 0 with a height of 22, whatever its bar.
        QCOMPARE(b->geometry(), QRect(x, 0, largeur, 22));
        QCOMPARE(b->text(), francais);
        // Keys go to the window, never to a tool button.
        QCOMPARE(b->focusPolicy(), Qt::NoFocus);
        // Switching to English and back checks that the menu actions rewrite captions in place
        // both ways, not only once.
        f.EnglishMenu->trigger();
        QCOMPARE(b->text(), anglais);
        f.FrenchMenu->trigger();
        QCOMPARE(b->text(), francais);
    }

    // The Outils fields must be the very widgets findChild returns by name. The current button
    // starts as ResistanceBtn before any click.
    void champsEtBidon()
    {
        TvoltaMainForm f;
        QCOMPARE(f.Outils.ResistanceBtn, Bouton(f, QStringLiteral("ResistanceBtn")));
        QCOMPARE(f.Outils.BoutonCourant, f.Outils.ResistanceBtn);
        QCOMPARE(f.Outils.LienBtn, Bouton(f, QStringLiteral("LienBtn")));
        // The link button is a checkable toggle, unchecked in a new window.
        QVERIFY(f.Outils.LienBtn->isCheckable());
        QVERIFY(!f.Outils.LienBtn->isChecked());
        // The hidden button takes the focus but shows nothing.
        QCOMPARE(f.Outils.BidonBtn->parentWidget(), f.Outils.LienToolBar);
        QVERIFY(f.Outils.BidonBtn->size().isEmpty());
        // Focus can only land on a shown, exposed and active window. QTRY_COMPARE keeps polling
        // while the event loop delivers the focus change.
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.activateWindow();
        f.Outils.BidonBtn->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), f.Outils.BidonBtn);
    }

    // Every button: the element it makes (kind, class, model) or the state it enters.
    void boutons_data()
    {
        // One row per button. It gives the state entered, the class of the element left waiting,
        // its kind, its model, and whether the button becomes the current one.
        QTest::addColumn<QString>("bouton");
        QTest::addColumn<int>("etatAttendu");
        QTest::addColumn<QString>("classe"); // empty: no element waits
        QTest::addColumn<int>("genre");
        QTest::addColumn<int>("modele");
        QTest::addColumn<bool>("devientCourant");
        struct Ligne {
            const char *bouton;
            Tetat etat;
            const char *classe;
            TgenreObjet genre;
            int modele;
            bool courant;
        };
        // TensionBtn and LienBtn enter their first drawing state with nothing waiting and do not
        // become current. CadreBtn also leaves nothing waiting, yet it does become current. NotBtn
        // makes a TDipole with model dNot, while the other gates make TTripole.
        const Ligne lignes[] = {
            {"ResistanceBtn", eAjoute, "TDipole", Un_dipole, dR, true},
            {"ToolButton3", eAjoute, "TDipole", Un_dipole, dL, true},
            {"ToolButton2", eAjoute, "TDipole", Un_dipole, dC, true},
            {"ToolButton5", eAjoute, "TDipole", Un_dipole, dDiode, true},
            {"ToolButton7", eAjoute, "TDipole", Un_dipole, dZener, true},
            {"ToolButton15", eAjoute, "TDipole", Un_dipole, dGTO, true},
            {"quartzBtn", eAjoute, "TDipole", Un_dipole, dQuartz, true},
            {"LedBtn", eAjoute, "TDipole", Un_dipole, dLed, true},
            {"ToolButton6", eAjoute, "TDipole", Un_dipole, dSwitch, true},
            {"ToolButton4", eAjoute, "TDipole", Un_dipole, dGT, true},
            {"MoteurBtn", eAjoute, "TDipole", Un_dipole, dMotor, true},
            {"NotBtn", eAjoute, "TDipole", Un_dipole, dNot, true},
            {"NandBtn", eAjoute, "TTripole", Un_tripole, tNAND, true},
            {"AndBtn", eAjoute, "TTripole", Un_tripole, tAND, true},
            {"NorBtn", eAjoute, "TTripole", Un_tripole, tNOR, true},
            {"OrBtn", eAjoute, "TTripole", Un_tripole, tOR, true},
            {"xorbtn", eAjoute, "TTripole", Un_tripole, tXOR, true},
            {"ToolButton9", eAjoute, "TTripole", Un_tripole, AO, true},
            {"transistorBtn", eAjoute, "TTripole", Un_tripole, tnpn, true},
            {"MasseBtn", eAjoute, "TMonopole", Un_monopole, -1, true},
            {"QuadripoleBtn", eAjoute, "TQuadripole", Un_quadripole, qTransfo, true},
            {"TensionBtn", eTensionDebut, "", Une_tension, -1, false},
            {"PotarBtn", eAjoute, "TTripole", Un_tripole, tpotar, true},
            {"InterBtn", eAjoute, "TTripole", Un_tripole, tSwitch, true},
            {"CadreBtn", eFrameDebut, "", Un_frame, -1, true},
            {"TexteBtn", eAjoute, "TTexte", Un_texte, -1, true},
            {"NoeudBtn", eAjoute, "TCarrefour", Un_Carrefour, -1, true},
            {"LienBtn", eLienDebut, "", Un_lien, -1, false},
        };
        // Enum values are stored as int because the columns were declared int, and QFETCH needs
        // the exact type.
        for (const Ligne &l : lignes)
            QTest::newRow(l.bouton) << l.bouton << int(l.etat) << l.classe << int(l.genre) << l.modele << l.courant;
    }

    void boutons()
    {
        QFETCH(QString, bouton);
        QFETCH(int, etatAttendu);
        QFETCH(QString, classe);
        QFETCH(int, genre);
        QFETCH(int, modele);
        QFETCH(bool, devientCourant);
        // Stands in for the platform input dialog: it answers "x" and accepts. The text tool can
        // then make its TTexte without a real dialog.
        Plateforme.Saisie = [](QWidget *, const QString &, const QString &, QString &v) {
            v = QStringLiteral("x");
            return true;
        };
        TvoltaMainForm f;
        // The window starts unmodified, so the later check proves that the click alone set
        // fichierModifie.
        QVERIFY(!f.fichierModifie);
        QPushButton *b = Bouton(f, bouton);
        b->click();

        QCOMPARE(int(f.etat()), etatAttendu);
        if (classe.isEmpty()) {
            QVERIFY(f.objetCourant() == nullptr);
        } else {
            QVERIFY(f.objetCourant() != nullptr);
            QCOMPARE(f.objetCourant()->NomClasse(), classe);
            QCOMPARE(int(f.objetCourant()->genreObjet()), genre);
            QCOMPARE(ModeleDe(f.objetCourant()), modele);
            // Made outside the diagram, at the origin, waiting for a press.
            QCOMPARE(ListeObjets->count(), 0);
            QCOMPARE(f.objetCourant()->Point(), TPointF(0, 0));
            QCOMPARE(f.PaintBox->cursor().shape(), Qt::CrossCursor);
        }
        QVERIFY(f.fichierModifie);
        // The help text always comes from TexteAide for the state reached, and it is non-empty for
        // every state listed in the table.
        QCOMPARE(f.AideLabel->text(), TexteAide(f.etat()));
        QVERIFY(!f.AideLabel->text().isEmpty());
        QVERIFY(!f.EditionItem->menuAction()->isEnabled());
        // Only the link state leaves the link button checked.
        QCOMPARE(f.Outils.LienBtn->isChecked(), f.etat() == eLienDebut);
        QCOMPARE(f.Outils.BoutonCourant, devientCourant ? b : f.Outils.ResistanceBtn);
        // The pressed flag is set exactly for buttons that become current, and for LienBtn through
        // its checked state. TensionBtn therefore reports false.
        QCOMPARE(TBarresOutils::Enfonce(b), devientCourant || b == f.Outils.LienBtn);
        // A paint keeps the edit menu off while a tool is active.
        PileUndo->push(new Tsauvegarde(nullptr, uDelete));
        TCanvasEnregistreur c;
        f.PaintBoxPaint(c, 200, 100);
        QVERIFY(!f.EditionItem->menuAction()->isEnabled());
    }

    // The Tag property has no effect: for tags 0, 3, 25 and 999 the NOT button always gives model
    // dNot. Each click replaces the element waiting from the previous one.
    void notIgnoreSonTag()
    {
        TvoltaMainForm f;
        for (int tag : {0, 3, 25, 999}) {
            f.Outils.NotBtn->setProperty("Tag", tag);
            f.Outils.NotBtn->click();
            QCOMPARE(ModeleDe(f.objetCourant()), int(dNot));
        }
    }

    void constructeursLisentLesDefauts()
    {
        // The settings are written before the window exists, so the element constructors read them
        // as their defaults when each button is clicked.
        ecritIni("[Dipole]\nzigzag=1\n\n[Tripole]\nInvers=1\n\n[Quadripole]\nIdeal=0\n\n[Masse]\nModele=2\n\n");
        TvoltaMainForm f;
        f.Outils.ResistanceBtn->click();
        QVERIFY(dynamic_cast<TDipole *>(f.objetCourant())->zigzag);
        f.Outils.ToolButton9->click();
        QVERIFY(dynamic_cast<TTripole *>(f.objetCourant())->inversion);
        f.Outils.QuadripoleBtn->click();
        QVERIFY(!dynamic_cast<TQuadripole *>(f.objetCourant())->ideal);
        f.Outils.MasseBtn->click();
        // The ground model read from the [Masse] section is compared with mTriangle.
        QCOMPARE(dynamic_cast<TMonopole *>(f.objetCourant())->ModeleM, mTriangle);
    }

    // Whatever the previous tool left pending is freed when another is chosen.
    void changerDOutilLibereLEnAttente_data()
    {
        // Each row sets up a state holding a pending witness, then clicks a different tool.
        QTest::addColumn<int>("etatAvant");
        QTest::addColumn<QString>("bouton");
        QTest::newRow("composant puis C") << int(eAjoute) << QStringLiteral("ToolButton2");
        QTest::newRow("composant puis tension") << int(eAjoute) << QStringLiteral("TensionBtn");
        QTest::newRow("composant puis lien") << int(eAjoute) << QStringLiteral("LienBtn");
        QTest::newRow("fil puis R") << int(eLienFin) << QStringLiteral("ResistanceBtn");
        QTest::newRow("fleche puis cadre") << int(eTensionFin) << QStringLiteral("CadreBtn");
        QTest::newRow("cadre puis tension") << int(eFrameFin) << QStringLiteral("TensionBtn");
        QTest::newRow("cadre puis texte") << int(eFrameFin) << QStringLiteral("TexteBtn");
    }

    void changerDOutilLibereLEnAttente()
    {
        QFETCH(int, etatAvant);
        QFETCH(QString, bouton);
        // Accepts without touching the value, so the text tool goes ahead with the value it passed
        // in.
        Plateforme.Saisie = [](QWidget *, const QString &, const QString &, QString &) { return true; };
        TvoltaMainForm f;
        bool detruit = false;
        // In the drawing states the element under the mouse is in the diagram and stays.
        auto *dansLeSchema = new TObjetEssai(QStringLiteral("d"));
        ListeObjets->Add(dansLeSchema);
        const Tetat avant = static_cast<Tetat>(etatAvant);
        switch (avant) {
        // In eAjoute the witness is the element waiting to be placed.
        case eAjoute: f.Geste.Attend(std::make_unique<Temoin>(&detruit, Un_dipole)); break;
        // For the wire and arrow end states, Commence starts the gesture with the witness. Trouve
        // then records the diagram element as the one found, with 1 as its second argument.
        case eLienFin:
            f.Geste.Commence(avant, std::make_unique<Temoin>(&detruit, Un_lien));
            f.Geste.Trouve(dansLeSchema, 1);
            break;
        case eTensionFin:
            f.Geste.Commence(avant, std::make_unique<Temoin>(&detruit, Une_tension));
            f.Geste.Trouve(dansLeSchema, 1);
            break;
        // Every other row here is eFrameFin, which gets a pending frame.
        default: f.Geste.Commence(avant, std::make_unique<Temoin>(&detruit, Un_frame)); break;
        }
        Bouton(f, bouton)->click();
        QVERIFY(detruit);
        QVERIFY(f.lienCourant() == nullptr);
        QVERIFY(f.tensionCourante() == nullptr);
        QVERIFY(f.frameCourant() == nullptr);
        // After the change, either nothing is current, or the new tool is an adding tool and its
        // own new element waits.
        QVERIFY(f.objetCourant() == nullptr || f.etat() == eAjoute);
        // The diagram still holds exactly its one element, at index 0, whichever tool was left.
        QCOMPARE(ListeObjets->count(), 1);
        QCOMPARE((*ListeObjets)[0], dansLeSchema);
    }

    void rienDEnAttenteHorsDesEtatsDeCreation()
    {
        // A wire added to the diagram is the diagram's: choosing another tool keeps it.
        TvoltaMainForm f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // A junction at 100,100 gives the wire tool an end to attach to.
        auto *a = new TCarrefour();
        a->FPointF = TPointF(100, 100);
        ListeObjets->Add(a);
        f.PaintBox->repaint();
        f.Outils.LienBtn->click();
        // Each pass moves the mouse near the junction, then clicks on it. After two passes the
        // list holds a second element, of kind Un_lien, and no wire is pending.
        for (int i = 0; i < 2; ++i) {
            QTest::mouseMove(f.PaintBox, QPoint(101, 100));
            QTest::mouseClick(f.PaintBox, Qt::LeftButton, {}, QPoint(100, 100));
        }
        QCOMPARE(ListeObjets->count(), 2);
        TObjet *fil = (*ListeObjets)[1];
        QCOMPARE(fil->genreObjet(), Un_lien);
        QVERIFY(f.lienCourant() == nullptr);
        // Choosing the capacitor tool frees only pending elements; the wire already in the list
        // keeps its place at index 1.
        f.Outils.ToolButton2->click();
        QCOMPARE((*ListeObjets)[1], fil);
        QCOMPARE(f.etat(), eAjoute);
    }

    void RpuisCpuisTension()
    {
        TvoltaMainForm f;
        f.Outils.ResistanceBtn->click();
        // Clicking C replaces the waiting resistor, and the pressed flag moves from R to C.
        f.Outils.ToolButton2->click();
        QCOMPARE(f.etat(), eAjoute);
        QCOMPARE(ModeleDe(f.objetCourant()), int(dC));
        QCOMPARE(f.Outils.BoutonCourant, f.Outils.ToolButton2);
        QVERIFY(!TBarresOutils::Enfonce(f.Outils.ResistanceBtn));
        QVERIFY(TBarresOutils::Enfonce(f.Outils.ToolButton2));
        // The voltage tool drops the waiting capacitor but leaves BoutonCourant and its pressed
        // flag alone.
        f.Outils.TensionBtn->click();
        QCOMPARE(f.etat(), eTensionDebut);
        QVERIFY(f.objetCourant() == nullptr);
        // The voltage tool leaves the current button as it was.
        QCOMPARE(f.Outils.BoutonCourant, f.Outils.ToolButton2);
        QVERIFY(TBarresOutils::Enfonce(f.Outils.ToolButton2));
    }

    void invite_data()
    {
        // The language is chosen per row. The "vide" row types nothing and still expects a text
        // element, with an empty name.
        QTest::addColumn<int>("langueChoisie");
        QTest::addColumn<QString>("saisi");
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QString>("invite");
        QTest::newRow("fr") << int(fr) << QStringLiteral("V_1") << QStringLiteral("Texte") << QStringLiteral("texte : ");
        QTest::newRow("en") << int(en) << QStringLiteral("$\\alpha$") << QStringLiteral("Text")
                            << QStringLiteral("text : ");
        QTest::newRow("vide") << int(fr) << QString() << QStringLiteral("Texte") << QStringLiteral("texte : ");
    }

    void invite()
    {
        QFETCH(int, langueChoisie);
        QFETCH(QString, saisi);
        QFETCH(QString, titre);
        QFETCH(QString, invite);
        TvoltaMainForm f;
        // The global language is set after the window is built; the prompt strings are checked
        // against it as they stand at click time.
        langue = static_cast<TLanguageVolta>(langueChoisie);
        QStringList vu;
        // Records the title, prompt and incoming value in that order, then hands back the row's
        // typed text and accepts.
        Plateforme.Saisie = [&](QWidget *, const QString &t, const QString &i, QString &v) {
            vu << t << i << v;
            v = saisi;
            return true;
        };
        f.Outils.TexteBtn->click();
        // The incoming value is an empty QString, so the prompt always opens blank.
        QCOMPARE(vu, QStringList({titre, invite, QString()}));
        QCOMPARE(f.etat(), eAjoute);
        auto *t = dynamic_cast<TTexte *>(f.objetCourant());
        QVERIFY(t);
        // The typed text becomes Fnom unchanged, markup like $\alpha$ included.
        QCOMPARE(t->Fnom, saisi);
        QCOMPARE(f.Outils.BoutonCourant, f.Outils.TexteBtn);
        QCOMPARE(f.PaintBox->cursor().shape(), Qt::CrossCursor);
    }

    void inviteAnnuleeNeFaitRien()
    {
        // Plateforme.Saisie is not replaced here; the checks below expect the prompt to come back
        // cancelled.
        TvoltaMainForm f;
        // Cancelled with nothing pending: nothing made, nothing marked modified.
        f.Outils.TexteBtn->click();
        QCOMPARE(f.etat(), eNone);
        QVERIFY(f.objetCourant() == nullptr);
        QVERIFY(!f.fichierModifie);
        QCOMPARE(f.Outils.BoutonCourant, f.Outils.ResistanceBtn);
        QCOMPARE(ListeObjets->count(), 0);
        // Cancelled while a capacitor waits: it still waits, the tool is unchanged.
        f.Outils.ToolButton2->click();
        TObjet *attente = f.objetCourant();
        // A cancelled text prompt leaves the waiting capacitor, the current button and both
        // pressed flags exactly as they were.
        f.Outils.TexteBtn->click();
        QCOMPARE(f.etat(), eAjoute);
        QCOMPARE(f.objetCourant(), attente);
        QCOMPARE(f.Outils.BoutonCourant, f.Outils.ToolButton2);
        QVERIFY(TBarresOutils::Enfonce(f.Outils.ToolButton2));
        QVERIFY(!TBarresOutils::Enfonce(f.Outils.TexteBtn));
    }

    void lienBascule()
    {
        TvoltaMainForm f;
        f.Outils.ToolButton2->click();
        // The link button drops the waiting capacitor but keeps ToolButton2 as the current button,
        // still pressed.
        f.Outils.LienBtn->click();
        QCOMPARE(f.etat(), eLienDebut);
        QVERIFY(f.Outils.LienBtn->isChecked());
        QVERIFY(f.objetCourant() == nullptr);
        // The link tool does not make its button current; the previous one keeps its flag.
        QCOMPARE(f.Outils.BoutonCourant, f.Outils.ToolButton2);
        QVERIFY(TBarresOutils::Enfonce(f.Outils.ToolButton2));
        QCOMPARE(f.AideLabel->text(), TexteAide(eLienDebut));

        // A second click leaves link mode for eNone. It unchecks the link button, clears the
        // previous button's pressed flag and empties the help text.
        f.Outils.LienBtn->click();
        QCOMPARE(f.etat(), eNone);
        QVERIFY(!f.Outils.LienBtn->isChecked());
        QVERIFY(!TBarresOutils::Enfonce(f.Outils.ToolButton2));
        QVERIFY(f.AideLabel->text().isEmpty());
        // Back in eNone, the next paint gives the edit menu back when there is something to edit.
        PileUndo->push(new Tsauvegarde(nullptr, uDelete));
        TCanvasEnregistreur c;
        f.PaintBoxPaint(c, 200, 100);
        QVERIFY(f.EditionItem->menuAction()->isEnabled());

        // The button, then F2.
        f.Outils.LienBtn->click();
        QCOMPARE(f.etat(), eLienDebut);
        // LienItemClick toggles the same state as the button, so it leaves a link started by the
        // button.
        f.LienItemClick();
        QCOMPARE(f.etat(), eNone);
        QVERIFY(!f.Outils.LienBtn->isChecked());
    }

    void lienBasculeLibereLeFilCommence()
    {
        TvoltaMainForm f;
        // The first LienItemClick enters link mode before the gesture is started by hand.
        f.LienItemClick();
        bool detruit = false;
        auto *sousLaSouris = new TObjetEssai(QStringLiteral("d"));
        ListeObjets->Add(sousLaSouris);
        f.Geste.Commence(eLienFin, std::make_unique<Temoin>(&detruit, Un_lien));
        f.Geste.Trouve(sousLaSouris, 1);
        // Leaving link mode with a wire half drawn frees that wire. The diagram element it had
        // found stays in the list and stays current.
        f.LienItemClick();
        QVERIFY(detruit);
        QVERIFY(f.lienCourant() == nullptr);
        QCOMPARE(f.etat(), eNone);
        QCOMPARE(ListeObjets->count(), 1);
        // The selection is left as it was.
        QCOMPARE(f.objetCourant(), sousLaSouris);
    }

    void relacheBoutons()
    {
        TvoltaMainForm f;
        f.Outils.MasseBtn->click();
        QVERIFY(TBarresOutils::Enfonce(f.Outils.MasseBtn));
        f.Outils.LienBtn->click();
        QVERIFY(f.Outils.LienBtn->isChecked());
        // RelacheBoutons clears both kinds of pressed state: the current button's flag and the
        // link button's check.
        f.Outils.RelacheBoutons();
        QVERIFY(!TBarresOutils::Enfonce(f.Outils.MasseBtn));
        QVERIFY(!f.Outils.LienBtn->isChecked());
        // A null button is accepted: FixeEnfonce does nothing with it, and Enfonce reports false.
        TBarresOutils::FixeEnfonce(nullptr, true);
        QVERIFY(!TBarresOutils::Enfonce(nullptr));
    }

    void fenetreFermeeAvecUnElementEnAttente()
    {
        // The window frees what waits when it goes (the sanitizer build checks for leaks).
        auto *f = new TvoltaMainForm;
        f->Outils.ResistanceBtn->click();
        delete f;
        auto *g = new TvoltaMainForm;
        g->Geste.Commence(eTensionFin, std::make_unique<TObjetEssai>(QStringLiteral("t"), Une_tension));
        g->Outils.CadreBtn->click();
        QVERIFY(g->tensionCourante() == nullptr);
        delete g;
    }

    void icones()
    {
        TvoltaMainForm f;
        // The components and the frame and junction draw their own symbols.
        const QList<QPushButton *> dessines = {f.Outils.ResistanceBtn, f.Outils.ToolButton3, f.Outils.ToolButton2, f.Outils.ToolButton5,
                                               f.Outils.ToolButton7, f.Outils.ToolButton15, f.Outils.quartzBtn, f.Outils.LedBtn,
                                               f.Outils.ToolButton6, f.Outils.ToolButton4, f.Outils.MoteurBtn, f.Outils.NotBtn,
                                               f.Outils.NandBtn, f.Outils.AndBtn, f.Outils.NorBtn, f.Outils.OrBtn,
                                               f.Outils.xorbtn, f.Outils.ToolButton9, f.Outils.MasseBtn, f.Outils.PotarBtn,
                                               f.Outils.CadreBtn, f.Outils.NoeudBtn};
        // Each listed button has a non-null icon with both opaque and clear pixels, at most 18
        // high inside its 22-pixel button.
        for (QPushButton *b : dessines) {
            QVERIFY2(!b->icon().isNull(), qPrintable(b->objectName()));
            const QImage image = b->icon().pixmap(b->iconSize()).toImage();
            QVERIFY2(ImageDessinee(image), qPrintable(b->objectName()));
            QVERIFY(b->iconSize().height() <= 18);
            // The caption keeps its room beside the icon, in either language.
            QVERIFY2(b->iconSize().width() + 4 + b->fontMetrics().horizontalAdvance(b->text()) <= b->width() - 4,
                     qPrintable(b->objectName()));
        }
        // The long captions may leave no room; an icon they get is drawn all the same.
        for (QPushButton *b : {f.Outils.transistorBtn, f.Outils.QuadripoleBtn, f.Outils.InterBtn})
            QVERIFY2(b->icon().isNull() || ImageDessinee(b->icon().pixmap(b->iconSize()).toImage()),
                     qPrintable(b->objectName()));
        // Wires and voltage arrows need their ends to draw, and a text is only its text.
        for (QPushButton *b : {f.Outils.TensionBtn, f.Outils.TexteBtn, f.Outils.LienBtn, f.Outils.BidonBtn})
            QVERIFY2(b->icon().isNull(), qPrintable(b->objectName()));
        // Different symbols give different faces.
        QVERIFY(f.Outils.ResistanceBtn->icon().pixmap(f.Outils.ResistanceBtn->iconSize()).toImage() !=
                f.Outils.ToolButton2->icon().pixmap(f.Outils.ToolButton2->iconSize()).toImage());
    }

    void iconesSansLesTextesDesDefauts()
    {
        // Default labels and arrow texts stay off the face; the symbol alone shows.
        TvoltaMainForm a;
        // A window built with no default labels gives the reference image for the resistor icon.
        const QImage sans = a.Outils.ResistanceBtn->icon().pixmap(a.Outils.ResistanceBtn->iconSize()).toImage();
        ecritIni("[Dipole]\nTension=U_R\nCourant=i\n\n");
        TvoltaMainForm b;
        // Default voltage and current texts from the settings must leave the icon pixel-for-pixel
        // the same.
        QCOMPARE(b.Outils.ResistanceBtn->icon().pixmap(b.Outils.ResistanceBtn->iconSize()).toImage(), sans);
    }

    void imageIcone()
    {
        TCanvasEnregistreur enregistreur;
        // The recording canvas is installed as the global canvas, so the test can check that
        // ImageIcone puts it back and never draws on it.
        CanvasDessin = &enregistreur;
        TDipole r(dR);
        // The element sits far from the origin at 300,500. ImageIcone still draws it into the
        // image and leaves its point unchanged.
        r.FPointF = TPointF(300, 500);
        const QImage image = TBarresOutils::ImageIcone(r, QSize(30, 16));
        QCOMPARE(image.size(), QSize(30, 16));
        QVERIFY(ImageDessinee(image));
        // The kernel's canvas is given back, and the element is left where it was.
        QVERIFY(CanvasDessin == &enregistreur);
        QCOMPARE(r.Point(), TPointF(300, 500));
        // The recorder gets no calls, so the icon is drawn elsewhere and the global canvas is only
        // swapped and restored.
        QVERIFY(enregistreur.appels.empty());

        TTexte vide;
        // On a screen at 200 %: twice the pixels, the same size on screen.
        const QImage double_ = TBarresOutils::ImageIcone(r, QSize(30, 16), 2);
        QCOMPARE(double_.size(), QSize(60, 32));
        QCOMPARE(double_.devicePixelRatio(), 2.0);
        QCOMPARE(double_.deviceIndependentSize(), QSizeF(30, 16));
        QVERIFY(ImageDessinee(double_));
        // At scale 1.5 the size is rounded to 30 × 1.5 = 45 by 16 × 1.5 = 24.
        QCOMPARE(TBarresOutils::ImageIcone(r, QSize(30, 16), 1.5).size(), QSize(45, 24));
        // An empty text draws nothing and gives a null image, as does a zero width.
        QVERIFY(TBarresOutils::ImageIcone(vide, QSize(30, 16)).isNull());
        QVERIFY(TBarresOutils::ImageIcone(r, QSize(0, 16)).isNull());

        // An element whose paint throws std::out_of_range lets the exception through ImageIcone,
        // and the global canvas is still restored afterwards.
        TObjetEssai lance(QStringLiteral("x"));
        lance.lanceDansAffiche = true;
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, TBarresOutils::ImageIcone(lance, QSize(30, 16)));
        QVERIFY(CanvasDessin == &enregistreur);
        // The global is cleared because the recorder goes out of scope at the end of this
        // function.
        CanvasDessin = nullptr;
    }
};

// The test class is declared in this .cpp with Q_OBJECT, so the moc output included below is
// needed for its slots.
VOLTAU_TEST_MAIN(TestOutils)
#include "test_outils.moc"
