// Diagram files made of random sections and values (kinds, models, angles, ends and
// coordinates out of every range): opening, painting in each dialect and exporting must
// neither crash nor reach undefined behaviour (the sanitizer build halts on it).
#include "voltau_fixture.h"

#include "ecrivains.h"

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
            for (int s = 0; s < sections; ++s) {
                texte += '[';
                texte += lettres[hasard(sizeof lettres - 1)];
                texte += QByteArray::number(hasard(3) == 0 ? hasard(20) : s) + "]\n";
                for (int k = hasard(12); k > 0; --k)
                    texte += QByteArray(cles[hasard(std::size(cles))]) + '=' + valeurs[hasard(std::size(valeurs))] +
                             '\n';
            }
            QFile fichier(chemin);
            QVERIFY(fichier.open(QIODevice::WriteOnly));
            fichier.write(texte);
            fichier.close();
            QVERIFY2(f.OuvreFichier(chemin), texte.constData());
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
};

VOLTAU_TEST_MAIN(TestRobustesse)
#include "test_robustesse.moc"
