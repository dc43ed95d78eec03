// Diagram files made of random sections and values (kinds, models, angles, ends and
// coordinates out of every range), and the files that random gestures saved: opening,
// painting in each dialect and exporting must neither crash nor reach undefined behaviour
// (the sanitizer build halts on it), no element may stand at a non-finite point, and what
// the program saved must open whole and save again to the same bytes.
#include "voltau_fixture.h"

#include "dialogue_options.h"
#include "dependants.h"
#include "ecrivains.h"
#include "lien.h"
#include "noeuds.h"
#include "objet.h"
#include "tension.h"

#include <QAction>
#include <QWindow>
#include <QPushButton>

#include <QtTest>
#include <cmath>
#include <random>

namespace {

QByteArray Lit(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool Fini(TPointF p) { return std::isfinite(p.x) && std::isfinite(p.y); }

} // namespace

class TestRobustesse : public QObject, public BaseTestVoltau {
    Q_OBJECT

    // Every element and terminal at a finite point.
    static void verifiePositions(const QByteArray &contexte)
    {
        for (TObjet *o : *ListeObjets) {
            QVERIFY2(Fini(o->Point()), contexte.constData());
            for (int i = 1; i <= o->Nbornes; ++i)
                QVERIFY2(Fini(o->getBorne(i)), contexte.constData());
        }
    }

    // Save, open what was saved (every element comes back), save again: the same bytes.
    void allerRetour(TvoltaMainForm &f, const QByteArray &contexte)
    {
        const int n = ListeObjets->count();
        const QString a = dossier->filePath(QStringLiteral("aller.pst"));
        const QString b = dossier->filePath(QStringLiteral("retour.pst"));
        QVERIFY2(f.EnregistreFichier(a), contexte.constData());
        QVERIFY2(f.OuvreFichier(a), contexte.constData());
        f.grab(); // wires and arrows take their place from their ends when painted, as on screen
        QVERIFY2(ListeObjets->count() == n,
                 (contexte + "\n--- elements: " + QByteArray::number(n) + ", then " + QByteArray::number(ListeObjets->count()))
                     .constData());
        QVERIFY2(f.EnregistreFichier(b), contexte.constData());
        const QList<QByteArray> la = Lit(a).split('\n'), lb = Lit(b).split('\n');
        for (int i = 0; i < std::max(la.size(), lb.size()); ++i) {
            const QByteArray x = la.value(i), y = lb.value(i);
            QVERIFY2(x == y, (contexte + "\n--- line " + QByteArray::number(i + 1) + " saved as " + x + ", then as " + y)
                                 .constData());
        }
    }

private slots:
    void init() { prepare(); }
    void cleanup() { termine(); }

    void fichiersAleatoires()
    {
        static const char lettres[] = "MDTQLNVAFXZ";
        static const char *const cles[] = {"X",     "Y",          "A",        "nom",       "M",      "Modele",
                                           "D",     "F",          "OD",       "OF",        "XD",     "YD",
                                           "XF",    "YF",         "I1",       "I2",        "transistor", "DG",
                                           "Invers", "Ideal",     "Noyau",    "zigzag",    "Courant", "V",
                                           "Tension", "CourantI", "TensionI", "ModeleM",   "Alim",   "Antenne",
                                           "french", "filtre",    "connectingDot", "labelOffset", "S", "T"};
        static const char *const valeurs[] = {"0",      "1",     "2",    "-1",   "3",          "4",
                                              "7",      "8",     "23",   "24",   "255",        "256",
                                              "-2147483648", "2147483647", "99999999999", "1e300", "-1e300",
                                              "nan",    "abc",   "",     "12,5", "$FF",        "0x7fffffff",
                                              "20",     "-40",   "1000000", "R_{1}", "\\Omega", "inf", "1e38"};
        std::mt19937 alea(20261213);
        auto hasard = [&alea](int n) { return static_cast<int>(alea() % static_cast<unsigned>(n)); };
        auto valeur = [&] { return QByteArray(valeurs[hasard(std::size(valeurs))]); };
        CopiePressePapiers = [](const QString &) {};
        const QString chemin = dossier->filePath(QStringLiteral("hasard.pst"));
        TvoltaMainForm f;
        int fils = 0, fleches = 0;
        for (int essai = 0; essai < 150; ++essai) {
            QByteArray texte;
            const int sections = hasard(12);
            bool connue = false;
            QList<int> elements; // the positions of the sections before that may give an element
            for (int s = 0; s < sections; ++s) {
                texte += '[';
                const char lettre = lettres[hasard(sizeof lettres - 1)];
                connue = connue || (lettre != 'X' && lettre != 'Z');
                texte += lettre;
                const int position = hasard(3) == 0 ? hasard(20) : s;
                texte += QByteArray::number(position) + "]\n";
                if (lettre == 'L' || lettre == 'V') {
                    // Ends: mostly elements read before and terminals they may have, some not.
                    const bool valides = hasard(4) != 0 && !elements.isEmpty();
                    auto bout = [&] { return QByteArray::number(elements[hasard(int(elements.size()))]); };
                    auto borne = [&] { return QByteArray::number(hasard(4) == 0 ? 2 : 1); };
                    texte += "OD=" + (valides ? bout() : valeur()) + '\n';
                    texte += "OF=" + (valides ? bout() : valeur()) + '\n';
                    texte += "D=" + (valides ? borne() : valeur()) + '\n';
                    texte += "F=" + (valides ? borne() : valeur()) + '\n';
                }
                if (lettre != 'X' && lettre != 'Z')
                    elements << position;
                for (int k = hasard(12); k > 0; --k)
                    texte += QByteArray(cles[hasard(std::size(cles))]) + '=' + valeur() + '\n';
            }
            QFile fichier(chemin);
            QVERIFY(fichier.open(QIODevice::WriteOnly));
            fichier.write(texte);
            fichier.close();
            // A file of sections that name no element is not taken for a diagram.
            QCOMPARE(f.OuvreFichier(chemin), connue || texte.isEmpty());
            for (TObjet *o : *ListeObjets) {
                fils += dynamic_cast<Tlien *>(o) != nullptr;
                fleches += dynamic_cast<TTension *>(o) != nullptr;
            }
            verifiePositions(texte);
            for (Tmoteur m : {mTikz, mPst, mIEC}) {
                moteur = m;
                f.grab();
            }
            EcritCircuitikz();
            EcritPst();
            EcritIEC();
            f.grab();
            allerRetour(f, texte);
            if (QTest::currentTestFailed())
                return;
        }
        // Otherwise the wires' and arrows' reading was never exercised.
        QVERIFY2(fils >= 10 && fleches >= 10, qPrintable(QStringLiteral("%1 wires, %2 arrows").arg(fils).arg(fleches)));
        CopiePressePapiers = nullptr;
    }

    // Random clicks, drags, keys, tools, dialogs and commands sent to the window, so that
    // presses and releases land on the overlays as much as on the drawing area, and aimed
    // at terminals often enough to draw wires and arrows and grow real diagrams: no crash,
    // no leak, no pointer to a freed element (the sanitizer build checks these three), and
    // after every step a state the window can be in.
    void gestesAleatoires()
    {
        std::mt19937 alea(1312);
        auto hasard = [&alea](int n) { return static_cast<int>(alea() % static_cast<unsigned>(n)); };
        CopiePressePapiers = [](const QString &) {};
        const QString fichier = dossier->filePath(QStringLiteral("gestes.pst"));
        rep.fichierChoisi = fichier;
        Plateforme.FichierAOuvrir = [fichier](QWidget *, const TDialogueFichier &) { return fichier; };
        Plateforme.Saisie = [&hasard](QWidget *, const QString &, const QString &, QString &v) {
            v = QStringLiteral("V=1");
            return hasard(3) != 0;
        };
        const auto ancienModal = ExecuteModal;
        ExecuteModal = [&hasard](QDialog &) { return hasard(2) ? QDialog::Accepted : QDialog::Rejected; };
        int plusGrand = 0, fils = 0, fleches = 0;
        std::vector<std::pair<QByteArray, int>> enregistres;
        {
            TvoltaMainForm f;
            f.show();
            QVERIFY(QTest::qWaitForWindowExposed(&f));
            QWindow *fenetre = f.windowHandle();
            const QList<QPushButton *> boutons = f.findChildren<QPushButton *>();
            const QList<QAction *> commandes = {f.NewMenu,  f.OpenMenu,      f.CloseMenu,     f.SaveMenu,
                                               f.SaveAsMenu, f.UndoItem,     f.CopyItem,      f.PasteItem,
                                               f.SchemaTikzMenu, f.SchemaPstMenu, f.FrenchMenu, f.EnglishMenu};
            // A point of the drawing area: anywhere, on a terminal or a node, or on an overlay.
            auto point = [&]() -> QPoint {
                QPointF p(hasard(60) * 10 + hasard(3), hasard(35) * 10 + hasard(3));
                // While a wire or an arrow is being drawn, mostly on terminals and nodes.
                const bool trace = f.etat() == eLienDebut || f.etat() == eLienFin ||
                                   f.etat() == eTensionDebut || f.etat() == eTensionFin;
                const int choix = hasard(10) - (trace ? 3 : 0);
                if (choix < 5 && ListeObjets->count() > 0) {
                    TObjet *o = (*ListeObjets)[hasard(ListeObjets->count())];
                    if (o->Nbornes > 0) {
                        const int borne = 1 + hasard(std::min<int>(o->Nbornes, 4));
                        const TPointF b = hasard(2) ? o->getBorne(borne) : o->getNoeud(borne)->FPointF;
                        p = QPointF(b.x + hasard(5) - 2, b.y + hasard(5) - 2);
                    } else {
                        p = QPointF(o->Point().x, o->Point().y);
                    }
                } else if (choix < 7) {
                    for (QWidget *c : {f.Circle, f.Line, f.Rectangle})
                        if (c->isVisible())
                            p = c->geometry().center();
                }
                return f.PaintBox->mapTo(&f, p.toPoint());
            };
            Qt::MouseButtons tenus;
            auto verifie = [&](int i) {
                const QByteArray ou = "step " + QByteArray::number(i);
                const Tetat e = f.etat();
                if (!tenus) {
                    // Every press has had its release: no drag, no pan goes on.
                    QVERIFY2(e != eDeplace && e != eDecale, ou);
                }
                QVERIFY2((f.lienCourant() != nullptr) == (e == eLienFin), ou);
                QVERIFY2((f.tensionCourante() != nullptr) == (e == eTensionFin), ou);
                QVERIFY2((f.frameCourant() != nullptr) == (e == eFrameFin), ou);
                TObjet *courant = f.objetCourant();
                if (e == eAjoute)
                    QVERIFY2(courant && ListeObjets->IndexOf(courant) < 0, ou);
                else
                    QVERIFY2(!courant || ListeObjets->IndexOf(courant) >= 0, ou);
                QVERIFY2(!f.oldObjet() || f.oldObjet() == courant || ListeObjets->IndexOf(f.oldObjet()) >= 0, ou);
                const bool dessin = e == eLienDebut || e == eLienFin || e == eTensionDebut || e == eTensionFin ||
                                    e == eFrameDebut || e == eFrameFin;
                QVERIFY2(!f.Circle->isVisible() || dessin, ou);
                QVERIFY2(!f.Line->isVisible() || e == eTensionFin, ou);
                QVERIFY2(!f.Rectangle->isVisible() || e == eFrameFin, ou);
                QVERIFY2(f.Outils.LienBtn->isChecked() == (e == eLienDebut || e == eLienFin), ou);
                int l = 0, t = 0;
                for (TObjet *o : *ListeObjets) {
                    QVERIFY2(ExtremitesValides(*o), ou);
                    l += o->genreObjet() == Un_lien;
                    t += o->genreObjet() == Une_tension;
                }
                plusGrand = std::max(plusGrand, static_cast<int>(ListeObjets->count()));
                fils = std::max(fils, l);
                fleches = std::max(fleches, t);
            };
            for (int i = 0; i < 2500; ++i) {
                const Qt::KeyboardModifiers mod = hasard(8) == 0 ? Qt::ControlModifier : Qt::NoModifier;
                const Qt::MouseButton bouton = hasard(8) == 0 ? Qt::RightButton : Qt::LeftButton;
                const int geste = hasard(100);
                if (geste < 14) {
                    // Tools, the wire and voltage tools more often than the others.
                    QPushButton *b = hasard(3) == 0 ? (hasard(2) ? f.Outils.LienBtn : f.Outils.TensionBtn)
                                                    : boutons[hasard(boutons.size())];
                    if (b->isVisible() && !tenus)
                        b->click();
                } else if (geste < 50) {
                    // A button already held cannot be pressed again.
                    if (tenus.testFlag(bouton))
                        continue;
                    const QPoint p = point();
                    QTest::mouseMove(fenetre, p);
                    QTest::mouseClick(fenetre, bouton, mod, p);
                } else if (geste < 57) {
                    if (!tenus.testFlag(bouton)) {
                        QTest::mousePress(fenetre, bouton, mod, point());
                        tenus |= bouton;
                    }
                } else if (geste < 66) {
                    const Qt::MouseButton b = tenus.testFlag(Qt::RightButton) ? Qt::RightButton : Qt::LeftButton;
                    if (tenus.testFlag(b)) {
                        QTest::mouseRelease(fenetre, b, mod, point());
                        tenus &= ~Qt::MouseButtons(b);
                    }
                } else if (geste < 82) {
                    QTest::mouseMove(fenetre, point());
                } else if (geste < 85) {
                    if (!tenus)
                        QTest::mouseDClick(fenetre, Qt::LeftButton, mod, point());
                } else if (geste < 94) {
                    static const Qt::Key touches[] = {Qt::Key_Escape, Qt::Key_F2, Qt::Key_Escape, Qt::Key_F2,
                                                      Qt::Key_Delete, Qt::Key_Backspace};
                    QTest::keyClick(fenetre, touches[hasard(6)]);
                } else if (!tenus && geste < 96) {
                    // New, Open and Close empty the diagram: seldom, so that it grows.
                    commandes[hasard(3) == 0 ? hasard(3) : 3 + hasard(commandes.size() - 3)]->trigger();
                    // Each new content saved, with the number of elements it was saved from.
                    const QByteArray contenu = Lit(fichier);
                    if (!contenu.isEmpty() && (enregistres.empty() || enregistres.back().first != contenu))
                        enregistres.emplace_back(contenu, ListeObjets->count());
                }
                verifie(i);
                if (QTest::currentTestFailed())
                    return;
                if (i % 100 == 0)
                    f.grab();
            }
            for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton})
                if (tenus.testFlag(b))
                    QTest::mouseRelease(fenetre, b, {}, point());
        }
        ExecuteModal = ancienModal;

        // What the program saved opens whole, at finite points, and saves the same again.
        QVERIFY(enregistres.size() >= 5);
        const QString relu = dossier->filePath(QStringLiteral("relu.pst"));
        for (const auto &[contenu, n] : enregistres) {
            QFile(relu).remove();
            QFile ecrit(relu);
            QVERIFY(ecrit.open(QIODevice::WriteOnly));
            ecrit.write(contenu);
            ecrit.close();
            TvoltaMainForm g;
            QVERIFY2(g.OuvreFichier(relu), contenu.constData());
            QVERIFY2(ListeObjets->count() == n, contenu.constData());
            verifiePositions(contenu);
            g.grab();
            allerRetour(g, contenu);
            if (QTest::currentTestFailed())
                return;
        }
        CopiePressePapiers = nullptr;
        // Real diagrams were drawn, not a handful of scattered elements.
        QVERIFY2(plusGrand >= 25, QByteArray::number(plusGrand));
        QVERIFY2(fils >= 5, QByteArray::number(fils));
        QVERIFY2(fleches >= 2, QByteArray::number(fleches));
    }
};

VOLTAU_TEST_MAIN(TestRobustesse)
#include "test_robustesse.moc"
