// Diagram files made of random sections and values (kinds, models, angles, ends and
// coordinates out of every range): opening, painting in each dialect and exporting must
// neither crash nor reach undefined behaviour (the sanitizer build halts on it).
#include "voltau_fixture.h"

#include "dialogue_options.h"
#include "ecrivains.h"

#include <QAction>
#include <QPushButton>

#include <QtTest>
#include <random>

class TestRobustesse : public QObject, public BaseTestVoltau {
    Q_OBJECT

private slots:
    void init() { prepare(); }
    void cleanup() { termine(); }

    void fichiersAleatoires()
    {
        static const char lettres[] = "MDTQLNVAFXZ";
        static const char *const cles[] = {"X",     "Y",          "A",        "nom",       "M",      "Modele",
                                           "D",     "F",          "I1",       "I2",        "B1",     "B2",
                                           "Debut", "Fin",        "BorneDebut", "BorneFin", "transistor", "DG",
                                           "Invers", "Ideal",     "Noyau",    "zigzag",    "Courant", "V",
                                           "X1",    "Y1",         "X2",       "Y2",        "connectingDot",
                                           "labelOffset", "S",    "E",        "T"};
        static const char *const valeurs[] = {"0",      "1",     "2",    "-1",   "3",          "4",
                                              "7",      "8",     "23",   "24",   "255",        "256",
                                              "-2147483648", "2147483647", "99999999999", "1e300", "-1e300",
                                              "nan",    "abc",   "",     "12,5", "$FF",        "0x7fffffff",
                                              "20",     "-40",   "1000000", "R_{1}", "\\Omega"};
        std::mt19937 alea(20261213);
        auto hasard = [&alea](int n) { return static_cast<int>(alea() % static_cast<unsigned>(n)); };
        CopiePressePapiers = [](const QString &) {};
        const QString chemin = dossier->filePath(QStringLiteral("hasard.pst"));
        TvoltaMainForm f;
        for (int essai = 0; essai < 150; ++essai) {
            QByteArray texte;
            const int sections = hasard(12);
            bool connue = false;
            for (int s = 0; s < sections; ++s) {
                texte += '[';
                const char lettre = lettres[hasard(sizeof lettres - 1)];
                connue = connue || (lettre != 'X' && lettre != 'Z');
                texte += lettre;
                texte += QByteArray::number(hasard(3) == 0 ? hasard(20) : s) + "]\n";
                for (int k = hasard(12); k > 0; --k)
                    texte += QByteArray(cles[hasard(std::size(cles))]) + '=' + valeurs[hasard(std::size(valeurs))] +
                             '\n';
            }
            QFile fichier(chemin);
            QVERIFY(fichier.open(QIODevice::WriteOnly));
            fichier.write(texte);
            fichier.close();
            // A file of sections that name no element is not taken for a diagram.
            QCOMPARE(f.OuvreFichier(chemin), connue || texte.isEmpty());
            for (Tmoteur m : {mTikz, mPst, mIEC}) {
                moteur = m;
                f.grab();
            }
            EcritCircuitikz();
            EcritPst();
            EcritIEC();
            f.grab();
        }
        CopiePressePapiers = nullptr;
    }

    // Random clicks, drags, keys, tools, dialogs and commands: no crash, no leak, no
    // pointer to a freed element (the sanitizer build checks all three).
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
        {
            TvoltaMainForm f;
            f.show();
            QVERIFY(QTest::qWaitForWindowExposed(&f));
            const QList<QPushButton *> boutons = f.findChildren<QPushButton *>();
            const QList<QAction *> commandes = {f.NewMenu, f.OpenMenu, f.CloseMenu, f.SaveMenu, f.SaveAsMenu,
                                               f.UndoItem, f.CopyItem, f.PasteItem, f.SchemaTikzMenu,
                                               f.SchemaPstMenu, f.FrenchMenu, f.EnglishMenu};
            QWidget *zone = f.PaintBox;
            for (int i = 0; i < 1500; ++i) {
                const QPoint p(hasard(40) * 10 + hasard(3), hasard(30) * 10 + hasard(3));
                const Qt::KeyboardModifiers mod = hasard(6) == 0 ? Qt::ControlModifier : Qt::NoModifier;
                const int geste = hasard(100);
                if (geste < 15) {
                    QPushButton *b = boutons[hasard(boutons.size())];
                    if (b->isVisible())
                        b->click();
                } else if (geste < 45) {
                    QTest::mouseClick(zone, hasard(8) == 0 ? Qt::RightButton : Qt::LeftButton, mod, p);
                } else if (geste < 55) {
                    QTest::mousePress(zone, Qt::LeftButton, mod, p);
                } else if (geste < 65) {
                    QTest::mouseRelease(zone, Qt::LeftButton, mod, p);
                } else if (geste < 78) {
                    QTest::mouseMove(zone, p);
                } else if (geste < 82) {
                    QTest::mouseDClick(zone, Qt::LeftButton, mod, p);
                } else if (geste < 92) {
                    static const Qt::Key touches[] = {Qt::Key_Escape, Qt::Key_Delete, Qt::Key_F2, Qt::Key_Backspace};
                    QTest::keyClick(&f, touches[hasard(4)]);
                } else {
                    commandes[hasard(commandes.size())]->trigger();
                }
                if (i % 50 == 0)
                    f.grab();
            }
        }
        ExecuteModal = ancienModal;
        CopiePressePapiers = nullptr;
    }
};

VOLTAU_TEST_MAIN(TestRobustesse)
#include "test_robustesse.moc"
