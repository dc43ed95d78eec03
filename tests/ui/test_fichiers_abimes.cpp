// Damaged diagram files: a wire or an arrow ending on nothing, a section cut short, a file
// cut in the middle of a section, a section of an unknown kind. What can be read opens
// exactly as it stands in the whole file, a damaged section costs only itself and what
// hangs on it, the user is told what was left out, and the file stays as it is until saved.
#include "voltau_fixture.h"

#include "inifile.h"
#include "pose.h"
#include "quadripole.h"

#include <QSet>
#include <optional>

namespace {

QByteArray Lit(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Ecrit(const QString &chemin, const QByteArray &contenu)
{
    QFile f(chemin);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(chemin));
    f.write(contenu);
}

// Every kind, wires on wires, arrows on junctions and terminals, labels beyond ASCII. The
// arrows have the settings' offset, as the arrows of files older than the stored offset read.
void Schema()
{
    TCarrefour *n0 = Noeud(40, 40, QStringLiteral("E"));           // N0
    TDipole *r = Dipole(dR, 120, 40, 0, QStringLiteral("R_1"));    // D1
    TCarrefour *n2 = Noeud(200, 40);                               // N2
    Fil(n0, 1, r, 1);                                              // L3
    Fil(r, 2, n2, 1);                                              // L4
    Fleche(n0, 1, n2, 1, QStringLiteral("U_é"));                   // V5
    TTripole *t = Tripole(tnpn, 300, 120, 0, QStringLiteral("T")); // T6
    Fil(n2, 1, t, 1);                                              // L7
    TMonopole *m = Masse(300, 220);                                // M8
    Fil(t, 3, m, 1);                                               // L9
    auto *q = Pose(new TQuadripole(qTransfo), 500, 120);           // Q10
    Tlien *l11 = Fil(t, 2, q, 1);                                  // L11
    Fil(l11, 1, q, 2);                                             // L12
    Texte(QStringLiteral("Étage"), 400, 40);                       // A13
    Cadre(TPointF(20, 20), TPointF(600, 260));                     // F14
    TDipole *c = Dipole(dC, 120, 200, 2, QStringLiteral("C"));     // D15
    Fil(c, 1, n0, 1);                                              // L16
    Fleche(c, 2, q, 3, QStringLiteral("V_s"));                     // V17
}

// The diagram as a save would write it now.
QByteArray Memoire()
{
    TMemIniFile f(QString(), TMemIniFile::Encodage::Utf8);
    for (int i = 0; i < ListeObjets->count(); ++i)
        (*ListeObjets)[i]->EcritFichier(f, i);
    return f.Contenu();
}

// A section of the whole file, as bytes: where its name starts, where its last key line
// ends, and its lines.
struct Section {
    QByteArray nom;
    int debut = 0, fin = 0;
    QList<QByteArray> cles; // "key=value"
    QList<int> bouts;       // the positions its ends name, for a wire or an arrow
};

QList<Section> Decoupe(const QByteArray &fichier)
{
    QList<Section> r;
    int i = 0;
    while (i < fichier.size()) {
        const int fin = fichier.indexOf('\n', i);
        const QByteArray ligne = fichier.mid(i, fin - i);
        if (ligne.startsWith('[') || (i == 0 && ligne.contains('['))) {
            Section s;
            s.debut = fichier.indexOf('[', i);
            s.nom = ligne.mid(ligne.indexOf('[') + 1, ligne.indexOf(']') - ligne.indexOf('[') - 1);
            s.fin = fin + 1;
            r << s;
        } else if (!ligne.isEmpty()) {
            r.last().cles << ligne;
            r.last().fin = fin + 1;
            if (ligne.startsWith("OD=") || ligne.startsWith("OF="))
                r.last().bouts << ligne.mid(3).toInt();
        }
        i = fin + 1;
    }
    return r;
}

const char *const NomsFr[NbGenres + 1][2] = {
    {"masse", "masses"},   {"dipôle", "dipôles"}, {"tripôle", "tripôles"},
    {"quadripôle", "quadripôles"}, {"lien", "liens"}, {"nœud", "nœuds"},
    {"flèche de tension", "flèches de tension"}, {"texte", "textes"}, {"cadre", "cadres"},
    {"section d'un genre inconnu", "sections d'un genre inconnu"}};

} // namespace

class TestFichiersAbimes : public QObject, public BaseTestVoltau {
    Q_OBJECT

    QString entier, abime;
    QByteArray octets; // the whole file
    QList<Section> sections;
    std::unique_ptr<TvoltaMainForm> f;

    // The sections left out with section i: i, and what hangs on it, through wires too.
    QSet<int> avecDependants(const QSet<int> &laisses) const
    {
        QSet<int> r = laisses;
        for (int i = 0; i < sections.size(); ++i)
            for (int b : sections[i].bouts)
                if (r.contains(b))
                    r.insert(i);
        return r;
    }

    // The whole file opened, then the sections `laisses` (of the first `presentes`) taken out.
    QByteArray attendu(const QSet<int> &laisses, int presentes)
    {
        if (!f->OuvreFichier(entier))
            return QByteArray();
        std::vector<int> places;
        for (int i = 0; i < sections.size(); ++i)
            if (laisses.contains(i) || i >= presentes)
                places.push_back(i);
        std::vector<TObjet *> partants;
        for (int i : places)
            partants.push_back((*ListeObjets)[i]);
        ListeObjets->RetirePlaces(places);
        qDeleteAll(partants);
        return Memoire();
    }

    // The message for what was left out: each kind's count (the kinds of `laisses`, and
    // `inconnues` sections of no kind), whether the file is cut.
    QString message(const QSet<int> &laisses, int inconnues, std::optional<int> coupeeGenre, bool coupe) const
    {
        int nombres[NbGenres + 1] = {};
        for (int i : laisses)
            ++nombres[QByteArray(LettreGenre).indexOf(sections[i].nom[0])];
        nombres[NbGenres] += inconnues;
        if (coupeeGenre)
            ++nombres[*coupeeGenre];
        QStringList liste;
        for (int g = 0; g <= NbGenres; ++g)
            if (nombres[g])
                liste << QStringLiteral("%1 %2").arg(nombres[g]).arg(QString::fromUtf8(NomsFr[g][nombres[g] > 1]));
        return message(liste.join(QStringLiteral(", ")), coupe);
    }

    // The message for what was left out (each kind's count, "1 dipôle, 2 liens").
    QString message(const QString &laisses, bool coupe) const
    {
        if (laisses.isEmpty())
            return QString();
        return QStringLiteral("Dans %1, des parties n'ont pas pu être lues et ont été laissées de côté : %2.")
                   .arg(abime, laisses) +
               (coupe ? QStringLiteral(" Le fichier s'arrête au milieu d'une section : il a sans doute été coupé.")
                      : QString()) +
               QStringLiteral(" Enregistrer écrira le schéma sans elles ; d'ici là, le fichier reste tel quel.");
    }

    // Opens `contenu`: the elements as expected, the message, the file as it was; with
    // `enregistre`, a save then writes what was read.
    void verifie(const QByteArray &contenu, const QByteArray &attendus, const QString &messageAttendu,
                 bool enregistre, const QByteArray &ou)
    {
        Ecrit(abime, contenu);
        rep.messages.clear();
        QVERIFY2(f->OuvreFichier(abime), ou.constData());
        QVERIFY2(rep.messages == (messageAttendu.isEmpty() ? QStringList() : QStringList{messageAttendu}),
                 qPrintable(QString::fromUtf8(ou) + QStringLiteral("\n--- said: ") + rep.messages.join(QLatin1Char('|')) +
                            QStringLiteral("\n--- expected: ") + messageAttendu));
        QVERIFY2(Memoire() == attendus, (ou + "\n--- read:\n" + Memoire() + "\n--- expected:\n" + attendus).constData());
        QVERIFY2(Lit(abime) == contenu, ou.constData());
        QVERIFY2(!f->fichierModifie, ou.constData());
        if (enregistre) {
            f->SaveItemClick();
            QVERIFY2(Lit(abime) == attendus, ou.constData());
        }
    }

    // Opens `contenu`, a file that names only some keys: the sections of `lus` are read, in
    // that order, each with the values it names (the others take their defaults), and the
    // message names `laisses`; the file stays as it was.
    void verifieLu(const QByteArray &contenu, const QByteArray &lus, const QString &laisses, const QByteArray &ou)
    {
        Ecrit(abime, contenu);
        rep.messages.clear();
        QVERIFY2(f->OuvreFichier(abime), ou.constData());
        const QString messageAttendu = message(laisses, false);
        QVERIFY2(rep.messages == (messageAttendu.isEmpty() ? QStringList() : QStringList{messageAttendu}),
                 qPrintable(QString::fromUtf8(ou) + QStringLiteral("\n--- said: ") + rep.messages.join(QLatin1Char('|')) +
                            QStringLiteral("\n--- expected: ") + messageAttendu));
        const TMemIniFile lu(QString(), Memoire()), attendu(QString(), lus);
        const QByteArray dit = ou + "\n--- read:\n" + Memoire() + "\n--- expected:\n" + lus;
        QVERIFY2(lu.ReadSections() == attendu.ReadSections(), dit.constData());
        for (const QString &section : attendu.ReadSections())
            for (const QString &cle : attendu.ReadSection(section))
                QVERIFY2(lu.ReadString(section, cle, QString()) == attendu.ReadString(section, cle, QString()),
                         (dit + "\n--- at " + section.toUtf8() + '/' + cle.toUtf8()).constData());
        QVERIFY2(Lit(abime) == contenu, ou.constData());
        QVERIFY2(!f->fichierModifie, ou.constData());
    }

    // The whole file (or `dans`, the same up to section i's end) with the lines of section i
    // replaced.
    QByteArray avecSection(int i, const QByteArray &nom, const QList<QByteArray> &cles,
                           const QByteArray &dans = QByteArray()) const
    {
        const QByteArray &de = dans.isEmpty() ? octets : dans;
        QByteArray s = '[' + nom + "]\n";
        for (const QByteArray &c : cles)
            s += c + '\n';
        return de.left(sections[i].debut) + s + de.mid(sections[i].fin);
    }

private slots:
    void init()
    {
        prepare();
        ecritIni("[Fichier]\nLangue=fr\n");
        entier = dossier->filePath(QStringLiteral("entier.pst"));
        abime = dossier->filePath(QStringLiteral("abime.pst"));
        f = std::make_unique<TvoltaMainForm>();
        Schema();
        QVERIFY(f->EnregistreFichier(entier));
        octets = Lit(entier);
        sections = Decoupe(octets);
        QCOMPARE(sections.size(), 18);
        // The whole file opens whole, without a word.
        verifie(octets, attendu({}, 18), QString(), false, "whole");
    }
    void cleanup()
    {
        f.reset();
        termine();
    }

    void finsSurRien_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<QByteArray>("cle");
        QTest::addColumn<int>("valeur");
        QTest::newRow("a wire pointing forward, a wire on it") << 11 << QByteArray("OD") << 12;
        QTest::newRow("a wire pointing forward at a later section") << 7 << QByteArray("OF") << 10;
        QTest::newRow("a wire on itself") << 9 << QByteArray("OD") << 9;
        QTest::newRow("an arrow pointing forward") << 5 << QByteArray("OF") << 6;
        QTest::newRow("an end one past the list") << 3 << QByteArray("OD") << 18;
        QTest::newRow("an end far past the list") << 17 << QByteArray("OF") << 99;
        QTest::newRow("a negative end") << 16 << QByteArray("OF") << -1;
    }

    void finsSurRien()
    {
        QFETCH(int, section);
        QFETCH(QByteArray, cle);
        QFETCH(int, valeur);
        QList<QByteArray> cles = sections[section].cles;
        for (QByteArray &c : cles)
            if (c.startsWith(cle + '='))
                c = cle + '=' + QByteArray::number(valeur);
        const QSet<int> laisses = avecDependants({section});
        verifie(avecSection(section, sections[section].nom, cles), attendu(laisses, 18),
                message(laisses, 0, std::nullopt, false), true, QTest::currentDataTag());
    }

    // A section that lost its last keys, anywhere in the file: read as it stands, it would be
    // another element (a resistor for a diode, a wire to the first element).
    void sectionCoupeeApresChaqueCle()
    {
        for (int i = 0; i < sections.size(); ++i) {
            const QList<QByteArray> &cles = sections[i].cles;
            for (int k = 0; k < cles.size(); ++k) {
                const QByteArray ou = sections[i].nom + " cut after " + QByteArray::number(k) + " keys";
                // An arrow without its label offset is an arrow of an older file: the settings'.
                const bool ancien = k == cles.size() - 1 && cles.last().startsWith("labelOffset=");
                const QSet<int> laisses = ancien ? QSet<int>() : avecDependants({i});
                verifie(avecSection(i, sections[i].nom, cles.mid(0, k)), attendu(laisses, 18),
                        message(laisses, 0, std::nullopt, false), i % 6 == 0, ou);
                if (QTest::currentTestFailed())
                    return;
            }
        }
    }

    // A copy interrupted, a mail attachment cut short: the file ends anywhere after its first
    // section. What was whole reads as it was; the section it ends in is left out.
    void fichierCoupeDansUneSection()
    {
        for (int p = sections[1].debut + 1; p < octets.size(); ++p) {
            int presentes = 0;
            std::optional<int> coupee;
            for (int i = 0; i < sections.size(); ++i) {
                if (p >= sections[i].fin)
                    presentes = i + 1;
                else if (p > sections[i].debut)
                    coupee = i;
            }
            // What is left of the section it ends in is left out: by its kind when the
            // rest tells it, as a section of no kind when nothing but "[" is left.
            std::optional<int> genre;
            int inconnues = 0;
            if (coupee && p == sections[*coupee].debut + 1)
                inconnues = 1;
            else if (coupee)
                genre = int(QByteArray(LettreGenre).indexOf(sections[*coupee].nom[0]));
            const QByteArray ou = "cut at byte " + QByteArray::number(p) + ": " + octets.mid(p - 12, 12);
            verifie(octets.left(p), attendu({}, coupee ? *coupee : presentes),
                    message({}, inconnues, genre, coupee.has_value()), p % 97 == 0, ou);
            if (QTest::currentTestFailed())
                return;
        }
    }

    void genreInconnu_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<QByteArray>("nom");
        QTest::newRow("a dipole under X") << 1 << QByteArray("X1");
        QTest::newRow("a dipole in lower case") << 1 << QByteArray("d1");
        QTest::newRow("the last arrow under W") << 17 << QByteArray("W17");
        QTest::newRow("a junction without a letter") << 2 << QByteArray("2");
    }

    void genreInconnu()
    {
        QFETCH(int, section);
        QFETCH(QByteArray, nom);
        const QSet<int> laisses = avecDependants({section});
        verifie(avecSection(section, nom, sections[section].cles), attendu(laisses, 18),
                message(laisses - QSet<int>{section}, 1, std::nullopt, false), true, QTest::currentDataTag());
    }

    // Files written by hand name only the keys that matter, and often end without a line end:
    // every section reads, a missing key as its default, without a word. Only what cannot be
    // read at all is left out, and such a file is never taken as cut short.
    void faitsALaMain_data()
    {
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<QByteArray>("lus");
        QTest::addColumn<QString>("laisses");
        const QByteArray bornes("[N0]\nX=160\nY=280\nC=0\n\n[D1]\nX=160\nY=380\nA=2\nnom=G\nM=23\n\n"
                                "[T2]\nX=600\nY=280\nM=0\nIdeal=1\n\n[L3]\nOD=1\nOF=0\nD=2\nF=1\n\n"
                                "[L4]\nOD=2\nOF=1\nD=3\nF=1\n");
        const QByteArray debut("[Q0]\nX=240\nY=200\nM=0\n\n[N1]\nX=360\nY=180\n\n[D2]\nX=440\nY=120\nA=2\n"
                               "M=10\n\n[N3]\nX=440\nY=240\n\n[L4]\nOD=0\nOF=3\nD=4\nF=1\n\n");
        const QByteArray fin("[L6]\nOD=2\nOF=4\nD=2\nF=1\n\n[L7]\nOD=0\nOF=1\nD=4\nF=1\n");
        const QByteArray transfo = debut + "[L5]\nOD=2\nOF=3\nD=1\nF=1\n\n" + fin;
        QTest::newRow("terminals on a junction") << bornes << bornes << QString();
        QTest::newRow("terminals on a junction, no last line end") << bornes.chopped(1) << bornes << QString();
        QTest::newRow("terminals on a junction, closed") << bornes + '\n' << bornes << QString();
        QTest::newRow("transformer and diode") << transfo << transfo << QString();
        QTest::newRow("transformer and diode, no last line end") << transfo.chopped(1) << transfo << QString();
        // The wire ending on a later one is left out, and nothing hangs on it.
        QTest::newRow("a wire pointing forward, no last line end")
            << (debut + "[L5]\nOD=2\nOF=6\nD=1\nF=1\n\n" + fin).chopped(1)
            << debut + "[L5]\nOD=2\nOF=4\nD=2\nF=1\n\n[L6]\nOD=0\nOF=1\nD=4\nF=1\n"
            << QStringLiteral("1 lien");
        // Every key but in one section: what the program writes, with that section cut short
        // since. Read as it stands, a damaged section would be another element; left out, the
        // user is told and nothing is lost until the file is saved.
        const QByteArray jonction0("[N0]\nX=160\nY=280\nA=0\nnom=\nC=0\n\n");
        QTest::newRow("one section short among whole ones")
            << jonction0 + "[D1]\nX=160\nY=380\nA=2\nnom=G\nM=23\n\n[N2]\nX=300\nY=380\nA=0\nnom=\nC=1\n"
            << jonction0 + "[N1]\nX=300\nY=380\nA=0\nnom=\nC=1\n" << QStringLiteral("1 dipôle");
    }

    void faitsALaMain()
    {
        QFETCH(QByteArray, contenu);
        QFETCH(QByteArray, lus);
        QFETCH(QString, laisses);
        verifieLu(contenu, lus, laisses, QTest::currentDataTag());
    }

    // A saved diagram with two sections short of keys is no longer what the program wrote,
    // whatever happened to it: it reads as a hand-made one, whole, without a word.
    void deuxSectionsCourtes_data()
    {
        QTest::addColumn<int>("i");
        QTest::addColumn<QList<QByteArray>>("clesI");
        QTest::addColumn<int>("j");
        QTest::addColumn<QList<QByteArray>>("clesJ");
        QTest::newRow("a dipole and a transistor without their options")
            << 1 << QList<QByteArray>{"X=120", "Y=40", "A=0", "nom=R_1", "M=0"} << 6
            << QList<QByteArray>{"X=300", "Y=120", "M=0"};
        QTest::newRow("a wire and the last arrow by their ends only")
            << 3 << QList<QByteArray>{"OD=0", "OF=1", "D=1", "F=1"} << 17
            << QList<QByteArray>{"OD=15", "OF=10", "D=2", "F=3"};
        QTest::newRow("a junction and a transformer by their places")
            << 0 << QList<QByteArray>{"X=40", "Y=40"} << 10 << QList<QByteArray>{"X=500", "Y=120"};
    }

    void deuxSectionsCourtes()
    {
        QFETCH(int, i);
        QFETCH(QList<QByteArray>, clesI);
        QFETCH(int, j);
        QFETCH(QList<QByteArray>, clesJ);
        const QByteArray contenu = avecSection(i, sections[i].nom, clesI, avecSection(j, sections[j].nom, clesJ));
        verifieLu(contenu, contenu, QString(), QTest::currentDataTag());
        if (QTest::currentTestFailed())
            return;
        // Without its last line end, it is not cut either.
        verifieLu(contenu.chopped(2), contenu, QString(), QTest::currentDataTag());
    }

    // The message in English, with a section cut short at the end as well.
    void messageEnAnglais()
    {
        langue = en;
        QList<QByteArray> cles = sections[11].cles;
        cles[cles.indexOf("OD=6")] = "OD=12";
        const QByteArray contenu = avecSection(11, "L11", cles);
        Ecrit(abime, contenu.left(sections[17].debut + 20));
        QVERIFY(f->OuvreFichier(abime));
        QCOMPARE(rep.messages,
                 QStringList{QStringLiteral("In %1, some parts could not be read and were left out: 2 connections, "
                                            "1 voltage arrow. The file ends in the middle of a section: it was probably "
                                            "cut short. Saving will write the diagram without them; until then the "
                                            "file is left as it is.")
                                 .arg(abime)});
        QCOMPARE(ListeObjets->count(), 15);
    }
};

VOLTAU_TEST_MAIN(TestFichiersAbimes)
#include "test_fichiers_abimes.moc"
