// The Edition, Latex and Help menus and printing: undo, copy and paste, the clipboard
// commands, the printout and the help document.
#include "voltau_fixture.h"

#include "carrefour.h"
#include "dipole.h"
#include "frame.h"
#include "lien.h"
#include "monopole.h"
#include "quadripole.h"
#include "tension.h"
#include "textelibre.h"
#include "tripole.h"

#include <QAction>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>

namespace {

// An element that never stops asking for CircuiTikZ path pieces.
class TSansFin : public TObjetEssai {
public:
    // A test element that always reports it has something to draw and returns the same CircuiTikZ
    // path piece whatever index it is asked for; the writer test expects this to end in a message
    // rather than in clipboard text.
    TSansFin() : TObjetEssai(QStringLiteral("S")) {}
    bool Atracer() const override { return true; }
    QString TexteCircuitikz(int) override { return QStringLiteral("(0,0) -- (1,0)"); }
};

// Sets the position and adds the element to ListeObjets. It gives back the same pointer with its
// own type, so the caller can go on setting fields of the derived class without a cast.
template <class T>
T *Pose(T *o, float x, float y)
{
    o->FPointF = TPointF(x, y);
    ListeObjets->Add(o);
    return o;
}

// The colour of a pixel of a page rendered by Ghostscript.
QImage RenduPdf(const QString &pdf, const QString &png)
{
    // With no `gs` on the PATH, an empty image comes back, and the printing test then skips its
    // pixel checks instead of failing.
    const QString gs = QStandardPaths::findExecutable(QStringLiteral("gs"));
    if (gs.isEmpty())
        return QImage();
    QProcess p;
    // At -r72 one pixel is one PDF point, so an A4 page renders as 595 × 842 pixels and the
    // printed coordinates can be read directly as pixel positions.
    p.start(gs, {QStringLiteral("-q"), QStringLiteral("-dNOPAUSE"), QStringLiteral("-dBATCH"),
                 QStringLiteral("-sDEVICE=png16m"), QStringLiteral("-r72"), QStringLiteral("-sOutputFile=") + png, pdf});
    // A Ghostscript run that takes more than 60 s, or that exits with a nonzero status, is treated
    // the same as a missing Ghostscript: the caller gets a null image.
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QImage();
    return QImage(png);
}

// Colours as rendered from the PDF, give or take a few units.
bool Voisine(const QColor &a, const QColor &b)
{
    // Each channel may differ by up to 6, so a rendered (250, 3, 3) still counts as red, while
    // (240, 0, 0) does not.
    return qAbs(a.red() - b.red()) <= 6 && qAbs(a.green() - b.green()) <= 6 && qAbs(a.blue() - b.blue()) <= 6;
}

// A desktop opener that starts, then waits for the test's word before it ends with
// `statut`; it stands in for xdg-open, and the help document is there for it.
class OuvreurTenu {
public:
    // The script touches `lance` when it starts. It then polls for `va` every 0.02 s, touches
    // `fini` and exits with `statut`. The test reads these three marker files to see how far the
    // opener has got.
    OuvreurTenu(const QTemporaryDir &d, int statut) : d_(d)
    {
        const QString script = d.filePath(QStringLiteral("ouvreur-tenu.sh"));
        QFile s(script);
        if (s.open(QIODevice::WriteOnly))
            s.write(QStringLiteral("#!/bin/sh\ncd \"$(dirname \"$0\")\"\ntouch lance\n"
                                   "while [ ! -e va ]; do sleep 0.02; done\ntouch fini\nexit %1\n")
                        .arg(statut)
                        .toUtf8());
        // Without the owner execute bit, the window could not start the script as the opener.
        s.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        OuvreurDocuments = script;
        // The guide only has to exist for the command to hand it to the opener, so a bare PDF
        // header line is enough.
        FichierAidePdf = d.filePath(QStringLiteral("voltadraw.pdf"));
        QFile pdf(FichierAidePdf);
        if (pdf.open(QIODevice::WriteOnly))
            pdf.write("%PDF-1.4\n");
    }
    // Never left waiting: the test's end lets it go.
    ~OuvreurTenu() { laisseFinir(); }
    bool lance() const { return QFile::exists(d_.filePath(QStringLiteral("lance"))); }
    bool fini() const { return QFile::exists(d_.filePath(QStringLiteral("fini"))); }
    // Creating `va` is what lets the script leave its wait loop. Calling this a second time, from
    // the destructor, only opens an existing file again.
    void laisseFinir() { QFile(d_.filePath(QStringLiteral("va"))).open(QIODevice::WriteOnly); }

private:
    // This is held by reference, so the temporary directory must outlive the opener, or the marker
    // paths point into a deleted directory.
    const QTemporaryDir &d_;
};

} // namespace

class TestCommandes : public QObject, public BaseTestVoltau {
    Q_OBJECT

private slots:
    void init()
    {
        prepare();
        // The interface starts in French in every test, so the expected messages are in French
        // unless the test switches to English.
        ecritIni("[Fichier]\nLangue=fr\n");
    }
    void cleanup()
    {
        // The clipboard hook and the opener are reset here, so a test that replaced them does not
        // leak its replacement into the next test.
        CopiePressePapiers = nullptr;
        OuvreurDocuments = QStringLiteral("xdg-open");
        termine();
    }

    void copierColler()
    {
        TvoltaMainForm f;
        TDipole *d = Pose(new TDipole(dC), 120, 200);
        d->Fnom = QStringLiteral("C_1");
        d->tension = QStringLiteral("u");
        d->variable = true;
        d->Fangle = 2;
        f.Geste.Selectionne(d);
        // Copying alone does not mark the file as modified; only the later paste does.
        f.CopyItem->trigger();
        QVERIFY(f.ObjetCopie != nullptr);
        QVERIFY(f.PasteItem->isEnabled());
        QVERIFY(!f.fichierModifie);
        // The copy keeps the position the element had when it was copied.
        d->FPointF = TPointF(400, 400);
        // The undo stack is compared afterwards, which shows that a paste adds no undo record.
        const int enregistrements = PileUndo->count();
        f.PasteItem->trigger();
        QCOMPARE(ListeObjets->count(), 2);
        auto *c = dynamic_cast<TDipole *>((*ListeObjets)[1]);
        QVERIFY(c && c != d);
        // The copy was taken at (120, 200) and lands at (160, 160): shifted by +40 in x and −40 in
        // y from where the element was when copied, not from where it was moved to. The next test
        // shows the same shift.
        QCOMPARE(c->Point(), TPointF(160, 160));
        QCOMPARE(c->Modele, dC);
        QCOMPARE(c->Fnom, QStringLiteral("C_1"));
        QCOMPARE(c->tension, QStringLiteral("u"));
        QVERIFY(c->variable);
        QCOMPARE(c->Fangle, 2);
        QVERIFY(f.objetCourant() == nullptr);
        // The paste consumes the copy, so both the copy slot and the selection are empty
        // afterwards.
        QVERIFY(f.ObjetCopie == nullptr);
        QCOMPARE(f.etat(), eNone);
        QVERIFY(f.fichierModifie);
        QCOMPARE(PileUndo->count(), enregistrements);
        // One copy is pasted once.
        f.MajMenus();
        QVERIFY(!f.PasteItem->isEnabled());
        // Calling the handler directly, even though the menu item is disabled, shows that the
        // handler itself refuses: the list still holds only two elements.
        f.PasteItemClick();
        QCOMPARE(ListeObjets->count(), 2);
    }

    void collageDepuisUnPointCliqueAuMemeEndroit()
    {
        // The paste moves the copy even when it was last clicked where it lands.
        TvoltaMainForm f;
        TDipole *d = Pose(new TDipole(dR), -40, 40);
        f.Geste.Selectionne(d);
        f.CopyItemClick();
        f.PasteItemClick();
        // (−40, 40) shifted by (+40, −40) gives (0, 0), which is the point where the element was
        // last selected.
        QCOMPARE((*ListeObjets)[1]->Point(), TPointF(0, 0));
    }

    void copieSelonLeGenre_data()
    {
        QTest::addColumn<int>("genre");
        QTest::addColumn<QString>("classe");
        QTest::newRow("ground") << int(Un_monopole) << "TMonopole";
        QTest::newRow("dipole") << int(Un_dipole) << "TDipole";
        QTest::newRow("tripole") << int(Un_tripole) << "TTripole";
        QTest::newRow("quadripole") << int(Un_quadripole) << "TQuadripole";
        QTest::newRow("text") << int(Un_texte) << "TTexte";
        // An empty class name marks the kinds that cannot be copied: wires, junctions, voltage
        // arrows and frames.
        QTest::newRow("wire") << int(Un_lien) << "";
        QTest::newRow("junction") << int(Un_Carrefour) << "";
        QTest::newRow("voltage arrow") << int(Une_tension) << "";
        QTest::newRow("frame") << int(Un_frame) << "";
    }

    void copieSelonLeGenre()
    {
        QFETCH(int, genre);
        QFETCH(QString, classe);
        TvoltaMainForm f;
        TDipole *a = Pose(new TDipole(dR), 40, 40);
        TDipole *b = Pose(new TDipole(dR), 200, 40);
        TObjet *o = nullptr;
        switch (genre) {
        case Un_monopole: o = new TMonopole; break;
        case Un_dipole: o = new TDipole(dL); break;
        case Un_tripole: o = new TTripole(tnpn); break;
        case Un_quadripole: o = new TQuadripole(qOptoC); break;
        case Un_texte: o = new TTexte(QStringLiteral("x^2")); break;
        case Un_Carrefour: o = new TCarrefour; break;
        case Un_frame: o = new TFrame; break;
        case Un_lien: {
            auto *l = new Tlien;
            // Wires and voltage arrows are attached to two real dipoles in the list, so that the
            // copy refusal comes from their kind and not from loose ends.
            l->Debut = a, l->BorneDebut = 2, l->Fin = b, l->BorneFin = 1;
            o = l;
            break;
        }
        case Une_tension: {
            auto *t = new TTension;
            t->Debut = a, t->BorneDebut = 1, t->Fin = b, t->BorneFin = 2;
            o = t;
            break;
        }
        }
        Pose(o, 120, 120);
        o->Fnom = QStringLiteral("nom");
        // An earlier copy is replaced, or dropped when nothing can be copied.
        f.ObjetCopie.reset(TDipole::CreateSimple());
        f.Geste.Selectionne(o);
        f.CopyItemClick();
        if (classe.isEmpty()) {
            QVERIFY(f.ObjetCopie == nullptr);
            QVERIFY(!f.PasteItem->isEnabled());
            return;
        }
        QVERIFY(f.ObjetCopie != nullptr);
        QCOMPARE(f.ObjetCopie->NomClasse(), classe);
        QCOMPARE(f.ObjetCopie->genreObjet(), o->genreObjet());
        QCOMPARE(f.ObjetCopie->Fnom, QStringLiteral("nom"));
        // The copy keeps the original's position; the paste shift is only applied when pasting.
        QCOMPARE(f.ObjetCopie->Point(), TPointF(120, 120));
        QVERIFY(f.PasteItem->isEnabled());
        if (auto *t = dynamic_cast<TTripole *>(f.ObjetCopie.get()))
            QCOMPARE(t->Modele, tnpn);
        if (auto *q = dynamic_cast<TQuadripole *>(f.ObjetCopie.get()))
            QCOMPARE(q->Modele, qOptoC);
    }

    void copieDUneMasse()
    {
        // Made by the constructor that reads the ground defaults, then given the copied
        // ground's own fields.
        ecritIni("[Masse]\nModele=2\nconnectingdot=1\n[Monopole]\nModele=1\n");
        TvoltaMainForm f;
        auto *m = Pose(new TMonopole, 80, 80);
        m->ModeleM = mChassis;
        m->Modele = mMasse;
        m->connectingDot = false;
        f.Geste.Selectionne(m);
        f.CopyItemClick();
        auto *c = dynamic_cast<TMonopole *>(f.ObjetCopie.get());
        QVERIFY(c);
        QCOMPARE(c->ModeleM, mChassis);
        QCOMPARE(c->Modele, mMasse);
        QVERIFY(!c->connectingDot);
    }

    void annuler()
    {
        TvoltaMainForm f;
        auto *a = Pose(new TDipole(dR), 40, 40);
        // This is an add record for `a`, so undoing it removes `a` from the list.
        PileUndo->push(new Tsauvegarde(a, uAdd));
        f.Geste.Selectionne(a);
        // Selecting the same element twice, before the undo, checks that neither the current
        // element nor the previous one is left pointing at the removed element.
        f.Geste.Selectionne(a);
        f.UndoItem->trigger();
        QCOMPARE(ListeObjets->count(), 0);
        QCOMPARE(PileUndo->count(), 0);
        QVERIFY(f.objetCourant() == nullptr && f.oldObjet() == nullptr);
        QVERIFY(f.fichierModifie);
        // An empty stack: nothing happens.
        f.fichierModifie = false;
        f.UndoItemClick();
        QVERIFY(!f.fichierModifie);
    }

    void annulerApresCollage()
    {
        TvoltaMainForm f;
        auto *a = Pose(new TDipole(dR), 40, 40);
        auto *b = Pose(new TDipole(dC), 200, 40);
        // Only `b`'s addition is recorded. Since the paste records nothing, the next undo removes
        // `b` and not the pasted copy.
        PileUndo->push(new Tsauvegarde(b, uAdd));
        f.Geste.Selectionne(a);
        f.CopyItemClick();
        f.PasteItemClick();
        QCOMPARE(ListeObjets->count(), 3);
        TObjet *colle = (*ListeObjets)[2];
        // Undo takes back the edit recorded before the paste; the pasted element stays.
        f.UndoItemClick();
        QCOMPARE(ListeObjets->count(), 2);
        QCOMPARE((*ListeObjets)[0], static_cast<TObjet *>(a));
        // After `b` is removed, the pasted element moves from index 2 to index 1.
        QCOMPARE((*ListeObjets)[1], colle);
    }

    void rienHorsDuRepos_data()
    {
        QTest::addColumn<int>("etat");
        QTest::newRow("dragging") << int(eDeplace);
        QTest::newRow("panning") << int(eDecale);
        QTest::newRow("wire tool") << int(eLienDebut);
        QTest::newRow("drawing a frame") << int(eFrameFin);
    }

    void rienHorsDuRepos()
    {
        QFETCH(int, etat);
        TvoltaMainForm f;
        auto *a = Pose(new TDipole(dR), 40, 40);
        PileUndo->push(new Tsauvegarde(a, uAdd));
        f.Geste.Selectionne(a);
        f.ObjetCopie.reset(TDipole::CreateSimple());
        TObjet *copie = f.ObjetCopie.get();
        // With the gesture in any of these states, undo, copy and paste must leave the list, the
        // undo stack, the copy slot, the selection and the modified flag as they were.
        f.Geste.Entre(Tetat(etat));
        f.UndoItemClick();
        f.CopyItemClick();
        f.PasteItemClick();
        QCOMPARE(ListeObjets->count(), 1);
        QCOMPARE(PileUndo->count(), 1);
        QCOMPARE(f.ObjetCopie.get(), copie);
        QCOMPARE(f.objetCourant(), static_cast<TObjet *>(a));
        QVERIFY(!f.fichierModifie);
        // The menu opened in that state offers none of them.
        emit f.EditionItem->aboutToShow();
        QVERIFY(!f.UndoItem->isEnabled() && !f.CopyItem->isEnabled() && !f.PasteItem->isEnabled());
        // The gesture goes back to rest before the window is destroyed at the end of the test.
        f.Geste.Entre(eNone);
    }

    void ouvertureDuMenuEdition()
    {
        TvoltaMainForm f;
        auto *a = Pose(new TDipole(dR), 40, 40);
        f.MajMenus();
        emit f.EditionItem->aboutToShow();
        // With an empty list, no selection, an empty undo stack and no copy, all three items are
        // disabled when the menu opens.
        QVERIFY(!f.UndoItem->isEnabled() && !f.CopyItem->isEnabled() && !f.PasteItem->isEnabled());
        PileUndo->push(new Tsauvegarde(a, uAdd));
        f.Geste.Selectionne(a);
        emit f.EditionItem->aboutToShow();
        // The undo item follows the stack, the copy item follows the selection, and the paste item
        // follows the presence of a copy. Each is re-evaluated when the menu is about to show.
        QVERIFY(f.UndoItem->isEnabled() && f.CopyItem->isEnabled() && !f.PasteItem->isEnabled());
        f.CopyItemClick();
        f.Geste.Selectionne(nullptr);
        emit f.EditionItem->aboutToShow();
        QVERIFY(f.UndoItem->isEnabled() && !f.CopyItem->isEnabled() && f.PasteItem->isEnabled());
    }

    void commandesLatex_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("debut");
        // The engine after the command: a pst-circ picture switches to mPst, the IEC commands
        // switch to mIEC, and the other commands leave the preset mTikz.
        QTest::addColumn<int>("moteurApres");
        QTest::newRow("pst-circ preamble") << "PreambPstMenu" << "\\usepackage" << int(mTikz);
        QTest::newRow("pst-circ picture") << "SchemaPstMenu" << "%" << int(mPst);
        QTest::newRow("CircuiTikZ preamble") << "PreambTikzMenu" << "\\usepackage" << int(mTikz);
        QTest::newRow("CircuiTikZ picture") << "SchemaTikzMenu" << "\\begin{tikzpicture}" << int(mTikz);
        QTest::newRow("IEC preamble") << "PreambuleIECMenu" << "\\usepackage" << int(mIEC);
        QTest::newRow("IEC picture") << "schemaIECMenu" << "\\begin{tikzpicture}[circuit ee IEC]" << int(mIEC);
    }

    void commandesLatex()
    {
        QFETCH(QString, item);
        QFETCH(QString, debut);
        QFETCH(int, moteurApres);
        QStringList copies;
        // The clipboard is replaced by a lambda that collects the texts, so the test can count the
        // copies and read their start.
        CopiePressePapiers = [&](const QString &t) { copies << t; };
        TvoltaMainForm f;
        auto *a = Pose(new TCarrefour, 40, 40);
        auto *b = Pose(new TDipole(dR), 120, 40);
        auto *l = new Tlien;
        l->Debut = a, l->BorneDebut = 1, l->Fin = b, l->BorneFin = 1;
        ListeObjets->Add(l);
        // Starting every row from mTikz is what makes the change made by the pst-circ and IEC
        // commands visible.
        moteur = mTikz;
        // The action is looked up by object name, so each row's `item` string must match the name
        // given to the menu action.
        auto *action = f.findChild<QAction *>(item);
        QVERIFY(action);
        action->trigger();
        QCOMPARE(copies.size(), 1);
        QVERIFY2(copies[0].startsWith(debut), qPrintable(copies[0]));
        QCOMPARE(int(moteur), moteurApres);
        QVERIFY(rep.messages.isEmpty());
    }

    void erreurDeLEcrivain()
    {
        // A writer that gives up is shown in a message; nothing goes to the clipboard.
        QStringList copies;
        CopiePressePapiers = [&](const QString &t) { copies << t; };
        TvoltaMainForm f;
        Pose(new TSansFin, 40, 40);
        f.SchemaTikzMenu->trigger();
        // QTRY_COMPARE polls until the timeout, so the message may arrive after trigger() has
        // returned.
        QTRY_COMPARE(rep.messages.size(), 1);
        QVERIFY(copies.isEmpty());
    }

    void impression_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("message");
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << "coeff=0.708333373069763";
        QTest::newRow("French") << QLocale(QLocale::French, QLocale::France) << "coeff=0,708333373069763";
    }

    void impression()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, message);
        // The default locale decides the decimal separator in the `coeff=` message: 0.708… in
        // English and 0,708… in French.
        QLocale::setDefault(locale);
        const QString pdf = dossier->filePath(QStringLiteral("page.pdf"));
        // The printer hook returns a PDF writer at 72 dpi on A4 with no margins, so the page
        // coordinates in the PDF equal the rendered pixels.
        Plateforme.Imprimante = [pdf]() -> std::unique_ptr<QPagedPaintDevice> {
            auto w = std::make_unique<QPdfWriter>(pdf);
            w->setResolution(72);
            w->setPageSize(QPageSize(QPageSize::A4));
            w->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
            return w;
        };
        TvoltaMainForm f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // The expected coefficient and pixel positions depend on this canvas size.
        QCOMPARE(f.PaintBox->size(), QSize(890, 356));
        auto *noir = Pose(new TObjetEssai(QStringLiteral("N")), 400, 200);
        noir->carre = true;
        auto *rouge = Pose(new TObjetEssai(QStringLiteral("R")), 600, 300);
        rouge->carre = true;
        f.Geste.Selectionne(rouge);
        // The canvas is repainted first, because the check that follows expects printing to be
        // enabled only once two elements are present.
        f.PaintBox->repaint(); // two elements: printing enabled
        QVERIFY(f.PrintMenu->isEnabled());
        f.PrintMenu->trigger();
        QCOMPARE(rep.messages, QStringList{message});
        // The global drawing canvas is cleared once printing is done.
        QVERIFY(CanvasDessin == nullptr);
        QVERIFY(QFileInfo(pdf).size() > 0);

        const QImage page = RenduPdf(pdf, dossier->filePath(QStringLiteral("page.png")));
        if (page.isNull())
            QSKIP("Ghostscript is needed to look at the printed page");
        QCOMPARE(page.size(), QSize(595, 842));
        // Scaled by 0.7083: the drawing at the top left, the current element in red, the
        // rest of the sheet blank below 356 × 0.7083 ≈ 252.
        QVERIFY2(Voisine(page.pixelColor(283, 142), Qt::black), qPrintable(page.pixelColor(283, 142).name()));
        QVERIFY2(Voisine(page.pixelColor(425, 212), Qt::red), qPrintable(page.pixelColor(425, 212).name()));
        QVERIFY2(Voisine(page.pixelColor(300, 300), Qt::white), qPrintable(page.pixelColor(300, 300).name()));
        QVERIFY2(Voisine(page.pixelColor(300, 800), Qt::white), qPrintable(page.pixelColor(300, 800).name()));
    }

    // Printing that cannot start says why, after the scale, in the interface language.
    void impressionImpossible_data()
    {
        QTest::addColumn<int>("cas");
        QTest::addColumn<bool>("anglais");
        QTest::addColumn<QString>("attendu");
        // Rows 0 and 3 expect the same text: a printer without an output file and no device at all
        // are both reported as no printer being installed.
        const QString aucune = QStringLiteral("Rien n'a été imprimé : aucune imprimante n'est installée sur cet ordinateur.");
        QTest::newRow("no printer, French") << 0 << false << aucune;
        QTest::newRow("no printer, English")
            << 0 << true << QStringLiteral("Nothing was printed: no printer is set up on this computer.");
        QTest::newRow("file not writable")
            << 1 << false << QStringLiteral("Rien n'a été imprimé : le fichier %1 n'a pas pu être écrit.");
        QTest::newRow("other device") << 2 << true
                                      << QStringLiteral("Nothing was printed: the printer did not accept the document.");
        QTest::newRow("none given") << 3 << false << aucune;
    }

    void impressionImpossible()
    {
        QFETCH(int, cas);
        QFETCH(bool, anglais);
        QFETCH(QString, attendu);
        // The `absent` directory is never created, so any file under it cannot be written.
        const QString absent = dossier->filePath(QStringLiteral("absent/page.pdf"));
        Plateforme.Imprimante = [cas, absent]() -> std::unique_ptr<QPagedPaintDevice> {
            switch (cas) {
            case 0: {
                // What Qt gives where no printer is installed: a PDF printer without a file.
                auto p = std::make_unique<QPrinter>();
                p->setOutputFormat(QPrinter::PdfFormat);
                p->setOutputFileName(QString());
                return p;
            }
            case 1: {
                auto p = std::make_unique<QPrinter>();
                p->setOutputFileName(absent);
                return p;
            }
            case 2: return std::make_unique<QPdfWriter>(absent);
            default: return nullptr;
            }
        };
        TvoltaMainForm f;
        if (anglais)
            f.EnglishMenuClick();
        f.PrintMenu->trigger();
        // The `%1` in the expected text becomes the full path of the file that could not be
        // written.
        attendu.replace(QStringLiteral("%1"), absent);
        // Every case except 3 first prints the scale message. Its value is taken from what was
        // received, so only its `coeff=` prefix is checked.
        const QStringList attendus = cas == 3 ? QStringList{attendu} : QStringList{rep.messages.value(0), attendu};
        QCOMPARE(rep.messages, attendus);
        if (cas != 3)
            QVERIFY(rep.messages[0].startsWith(QStringLiteral("coeff=")));
        // No failed case may leave a file behind.
        QVERIFY(!QFileInfo::exists(absent));
    }

    void documentDAide()
    {
        // The path reaches the opener as one argument, whatever it holds.
        const QString script = dossier->filePath(QStringLiteral("ouvre.sh"));
        {
            QFile s(script);
            QVERIFY(s.open(QIODevice::WriteOnly));
            // The script writes its argument count and its first argument into `vu`. The expected
            // `1|` followed by the full path shows the path reached it as a single argument.
            s.write("#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"$(dirname \"$0\")/vu\"\n");
        }
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        OuvreurDocuments = script;
        // The name holds a space, double quotes, an apostrophe and a semicolon. Any shell-style
        // splitting or quoting of the path would change the recorded count or text.
        FichierAidePdf = dossier->filePath(QStringLiteral("aide \"de\" l'été; ls.pdf"));
        {
            QFile pdf(FichierAidePdf);
            QVERIFY(pdf.open(QIODevice::WriteOnly));
        }
        TvoltaMainForm f;
        f.AidepdfItem->trigger();
        QFile vu(dossier->filePath(QStringLiteral("vu")));
        QTRY_VERIFY(vu.exists());
        QTRY_VERIFY(vu.size() > 0);
        QVERIFY(vu.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(vu.readAll()), QStringLiteral("1|") + FichierAidePdf);
        // A short wait gives a late failure message the chance to appear before the check that
        // there is none.
        QTest::qWait(50);
        QVERIFY(rep.messages.isEmpty());
    }

    // When the guide cannot be shown, the message names the file so that it can be opened
    // by hand.
    void documentDAideNonOuvert_data()
    {
        QTest::addColumn<QString>("ouvreur");
        QTest::addColumn<bool>("present");
        QTest::addColumn<bool>("anglais");
        QTest::addColumn<QString>("attendu");
        const QString nonOuvert = QStringLiteral("Le bureau n'a pas pu ouvrir le guide %1 ; ouvrez-le avec un lecteur PDF.");
        QTest::newRow("no opener") << "absent" << true << false << nonOuvert;
        QTest::newRow("opener fails") << "echoue.sh" << true << false << nonOuvert;
        QTest::newRow("opener fails, English")
            << "echoue.sh" << true << true
            << QStringLiteral("The desktop could not open the guide %1; open it with a PDF viewer.");
        QTest::newRow("no guide") << "ouvre.sh" << false << false << QStringLiteral("Le guide %1 est introuvable.");
        QTest::newRow("no guide, English") << "ouvre.sh" << false << true << QStringLiteral("The guide %1 cannot be found.");
    }

    void documentDAideNonOuvert()
    {
        QFETCH(QString, ouvreur);
        QFETCH(bool, present);
        QFETCH(bool, anglais);
        QFETCH(QString, attendu);
        // An opener that fails as xdg-open does on a desktop without a PDF viewer, and one
        // that would open anything.
        for (const auto &[nom, statut] : {std::pair{"echoue.sh", 3}, std::pair{"ouvre.sh", 0}}) {
            QFile s(dossier->filePath(QString::fromLatin1(nom)));
            QVERIFY(s.open(QIODevice::WriteOnly));
            s.write(QStringLiteral("#!/bin/sh\ntouch \"$(dirname \"$0\")/lance\"\nexit %1\n").arg(statut).toUtf8());
            s.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        // In the "no opener" row, the opener path names a file that was never written.
        OuvreurDocuments = dossier->filePath(ouvreur);
        FichierAidePdf = dossier->filePath(QStringLiteral("Resources/voltadraw.pdf"));
        if (present) {
            QVERIFY(QDir().mkpath(dossier->filePath(QStringLiteral("Resources"))));
            QFile pdf(FichierAidePdf);
            QVERIFY(pdf.open(QIODevice::WriteOnly));
        }
        TvoltaMainForm f;
        if (anglais)
            f.EnglishMenuClick();
        f.AidepdfItem->trigger();
        QTRY_COMPARE(rep.messages, QStringList{attendu.arg(FichierAidePdf)});
        // A missing guide is not handed to the opener.
        QCOMPARE(QFile::exists(dossier->filePath(QStringLiteral("lance"))), present && ouvreur != QLatin1String("absent"));
    }

    // An opener that fails long after it started, as xdg-open without a PDF viewer may on
    // a loaded machine: the window goes on meanwhile, and the message comes when it fails.
    // The opener waits for the test's word, so that "late" costs no time here.
    void documentDAideEchoueTard_data()
    {
        QTest::addColumn<bool>("anglais");
        QTest::addColumn<int>("statut");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("fails") << false << 3
                               << QStringLiteral("Le bureau n'a pas pu ouvrir le guide %1 ; ouvrez-le avec un lecteur PDF.");
        QTest::newRow("fails, English")
            << true << 3 << QStringLiteral("The desktop could not open the guide %1; open it with a PDF viewer.");
        QTest::newRow("opens") << false << 0 << QString();
    }

    void documentDAideEchoueTard()
    {
        QFETCH(bool, anglais);
        QFETCH(int, statut);
        QFETCH(QString, attendu);
        TvoltaMainForm f;
        if (anglais)
            f.EnglishMenuClick();
        // The opener is created after the language switch, so the failure message comes out in the
        // language chosen for the row.
        OuvreurTenu ouvreur(*dossier, statut);
        f.AidepdfItem->trigger();
        // The command has returned while the opener runs: nothing to say yet.
        QTRY_VERIFY(ouvreur.lance());
        // The opener is still waiting at this point, so an empty message list shows the command
        // did not wait for it.
        QVERIFY(rep.messages.isEmpty());
        ouvreur.laisseFinir();
        if (attendu.isEmpty()) {
            QTRY_VERIFY(ouvreur.fini());
            // After a successful exit, the wait of 100 ms leaves room for any late message before
            // the list is checked as empty.
            QTest::qWait(100);
            QVERIFY(rep.messages.isEmpty());
        } else {
            QTRY_COMPARE(rep.messages, QStringList{attendu.arg(FichierAidePdf)});
        }
    }

    void documentDAideApresLaFenetre()
    {
        // The window is gone when the opener fails: nobody is told, nothing breaks.
        OuvreurTenu ouvreur(*dossier, 3);
        {
            TvoltaMainForm f;
            f.AidepdfItem->trigger();
            QTRY_VERIFY(ouvreur.lance());
        }
        // The script is released only after the window has gone, so its failure status arrives
        // with no window left to report it.
        ouvreur.laisseFinir();
        QTRY_VERIFY(ouvreur.fini());
        QTest::qWait(100);
        QVERIFY(rep.messages.isEmpty());
    }
};

VOLTAU_TEST_MAIN(TestCommandes)
#include "test_commandes.moc"
