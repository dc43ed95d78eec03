// Every caption, title and hint of every window shows whole, in French and in English, at the
// sizes the windows are designed with: each text's width, as its font measures it, against the
// room its control gives it.
#include "dialogues_fixture.h"

#include "AboutU.h"
#include "aideU.h"
#include "carrefour.h"
#include "carrefourU.h"
#include "dipole.h"
#include "dipoleU.h"
#include "fabrique.h"
#include "messages.h"
#include "monopole.h"
#include "masseU.h"
#include "quadripole.h"
#include "quadripoleU.h"
#include "tension.h"
#include "tensionU.h"
#include "tripole.h"
#include "tripoleU.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

namespace {

// What a control lacks to show its caption whole, as "name: text (needs w×h, has w×h)";
// empty when it fits.
QString Manque(const QWidget *w, const QString &texte, const QRect &place, int largeurTexte)
{
    const QFontMetrics fm = w->fontMetrics();
    if (largeurTexte <= place.width() && fm.height() <= place.height())
        return QString();
    return QStringLiteral("%1: \"%2\" needs %3×%4, has %5×%6")
        .arg(w->objectName(), texte)
        .arg(largeurTexte)
        .arg(fm.height())
        .arg(place.width())
        .arg(place.height());
}

QStringList Coupes(const QWidget *w)
{
    const QFontMetrics fm = w->fontMetrics();
    QStyle *style = w->style();
    QStringList coupes;
    const auto ajoute = [&](const QString &m) {
        if (!m.isEmpty())
            coupes << m;
    };
    if (auto *l = qobject_cast<const QLabel *>(w)) {
        if (l->text().isEmpty() || l->wordWrap())
            return {};
        const QRect r = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        ajoute(Manque(l, l->text(), r, fm.horizontalAdvance(l->text())));
    } else if (auto *b = qobject_cast<const QAbstractButton *>(w)) {
        if (b->text().isEmpty())
            return {};
        QStyleOptionButton o;
        o.initFrom(b);
        o.text = b->text();
        o.icon = b->icon();
        o.iconSize = b->iconSize();
        QStyle::SubElement contenu = QStyle::SE_PushButtonContents;
        if (qobject_cast<const QCheckBox *>(b))
            contenu = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<const QRadioButton *>(b))
            contenu = QStyle::SE_RadioButtonContents;
        int largeur = fm.horizontalAdvance(b->text());
        if (!b->icon().isNull())
            largeur += b->iconSize().width() + 4;
        ajoute(Manque(b, b->text(), style->subElementRect(contenu, &o, b), largeur));
    } else if (auto *g = qobject_cast<const QGroupBox *>(w)) {
        QStyleOptionGroupBox o;
        o.initFrom(g);
        o.text = g->title();
        o.lineWidth = 1;
        o.textAlignment = g->alignment();
        o.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect titre = style->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
        // The title stands as far from the right side as from the left.
        const QRect place(titre.topLeft(), QSize(g->width() - 2 * titre.left(), titre.height()));
        ajoute(Manque(g, g->title(), place, fm.horizontalAdvance(g->title())));
    } else if (auto *liste = qobject_cast<const QListWidget *>(w)) {
        const int marge = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, liste) + 1;
        for (int i = 0; i < liste->count(); ++i) {
            const QString t = liste->item(i)->text();
            const QRect ligne = liste->visualItemRect(liste->item(i));
            const QRect place(0, 0, liste->viewport()->width() - 2 * marge, ligne.height());
            ajoute(Manque(liste, t, place, fm.horizontalAdvance(t)));
        }
    }
    return coupes;
}

// Every control of a window, hidden ones included (they show for other elements), but those
// of no size, which are never meant to be seen.
QStringList CoupesFenetre(const QWidget &fenetre)
{
    QStringList coupes;
    for (const QWidget *w : fenetre.findChildren<QWidget *>())
        if (!w->geometry().isEmpty())
            coupes << Coupes(w);
    // The title in a window manager's title bar, beside its buttons.
    if (LargeurPourTitre(fenetre.windowTitle()) > fenetre.width())
        coupes << QStringLiteral("title \"%1\" needs %2, has %3")
                      .arg(fenetre.windowTitle())
                      .arg(LargeurPourTitre(fenetre.windowTitle()))
                      .arg(fenetre.width());
    return coupes;
}

} // namespace

class TestTextes : public QObject, public BaseTestDialogues {
    Q_OBJECT

    QStringList coupes;

    void releve(const QWidget &fenetre, const QString &contexte)
    {
        for (const QString &c : CoupesFenetre(fenetre))
            coupes << contexte + QStringLiteral(" | ") + c;
    }

    // Opens the element's dialog and looks at it in every state `etats` puts it in.
    template <class D>
    void dialogue(TObjet *o, const QString &nom, std::function<void(D &, std::function<void(QString)>)> etats = {})
    {
        fenetre->Geste.Selectionne(o);
        action = [&](QDialog &q) {
            D &d = static_cast<D &>(q);
            // Its activation took its own table.
            QCOMPARE(TableActive()->Nom, codeLangue);
            releve(d, nom);
            if (etats)
                etats(d, [&](const QString &etat) { releve(d, nom + QLatin1Char(' ') + etat); });
        };
        fenetre->ModifieObjet();
    }

    // Every dialog, each in every state that changes its captions.
    void ouvreDialogues()
    {
        dialogue<TDipoleDlg>(ajoute(new TDipole(dR)), QStringLiteral("dipole"), [](TDipoleDlg &d, auto vu) {
            // The example label follows the model.
            for (int m = 0; m < d.GenreLB->count(); ++m) {
                d.GenreLB->setCurrentRow(m);
                vu(d.GenreLB->item(m)->text());
            }
        });
        dialogue<TTripoleDlg>(ajoute(new TTripole(AO)), QStringLiteral("tripole"), [](TTripoleDlg &d, auto vu) {
            // The inversion caption follows the model and the transistor kind.
            for (int m : {AO, tnpn, tpnp})
                for (int t = 0; t < d.TransistorLB->count(); ++t) {
                    d.modeleLB->setCurrentRow(m);
                    d.TransistorLB->setCurrentRow(t);
                    d.modeleLBClick();
                    vu(d.modeleLB->item(m)->text() + QLatin1Char('/') + d.TransistorLB->item(t)->text());
                }
        });
        dialogue<TQuadripoleDlg>(ajoute(new TQuadripole(qTransfo)), QStringLiteral("quadripole"),
                                 [](TQuadripoleDlg &d, auto vu) {
                                     // Two models are named by the dialect.
                                     d.tIKZBtn->setChecked(true);
                                     vu(QStringLiteral("Tikz"));
                                     d.PSTricksBtn->setChecked(true);
                                     vu(QStringLiteral("PSTricks"));
                                 });
        dialogue<TTensionDlg>(ajoute(new TTension()), QStringLiteral("voltage arrow"));
        dialogue<TCarrefourDlg>(ajoute(new TCarrefour()), QStringLiteral("junction"));
        dialogue<TMasseDlg>(ajoute(new TMonopole()), QStringLiteral("ground"));
    }

private slots:
    void init() { prepareDialogues(); }
    void cleanup() { termineDialogues(); }

    // The windows made in one language and shown in it, or switched to the other one from
    // the menu (every window is made once and kept).
    void legendes_data()
    {
        QTest::addColumn<bool>("faitesEnAnglais");
        QTest::addColumn<bool>("anglais");
        QTest::newRow("fr") << false << false;
        QTest::newRow("en") << true << true;
        QTest::newRow("fr, then en") << false << true;
        QTest::newRow("en, then fr") << true << false;
    }

    void legendes()
    {
        QFETCH(bool, faitesEnAnglais);
        QFETCH(bool, anglais);
        fenetre.reset();
        QLocale::setDefault(faitesEnAnglais ? QLocale(QLocale::English) : QLocale(QLocale::French, QLocale::France));
        fenetre = std::make_unique<TvoltaMainForm>();
        TAboutBox aPropos(fenetre.get());
        TAideDlg aide(fenetre.get());
        if (faitesEnAnglais != anglais) {
            ouvreDialogues();
            if (anglais)
                fenetre->EnglishMenuClick();
            else
                fenetre->FrenchMenuClick();
        }
        QCOMPARE(langue, anglais ? en : fr);
        coupes.clear();
        ouvreDialogues();
        aPropos.Lang.Active(codeLangue);
        releve(aPropos, QStringLiteral("about box"));
        releve(aide, QStringLiteral("help window"));
        // Shown last: the dialogs, modal over it, take their tables as they come up alone.
        fenetre->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenetre.get()));
        releve(*fenetre, QStringLiteral("main window"));

        QVERIFY2(coupes.isEmpty(), qPrintable(QLatin1Char('\n') + coupes.join(QLatin1Char('\n'))));
    }

    // Every status text shows whole at the designed size; in a narrower window a long one
    // ends with "…" after its last whole word, and never holds the window wide.
    void textesDEtat_data()
    {
        QTest::addColumn<bool>("anglais");
        QTest::newRow("fr") << false;
        QTest::newRow("en") << true;
    }

    void textesDEtat()
    {
        QFETCH(bool, anglais);
        if (anglais)
            fenetre->EnglishMenuClick();
        fenetre->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenetre.get()));
        QStringList textes;
        for (int e = eNone; e <= eConfiguration; ++e)
            textes << TexteAide(static_cast<Tetat>(e));
        for (TgenreObjet g : {Un_monopole, Un_dipole, Un_tripole, Un_quadripole, Un_lien, Un_Carrefour, Une_tension,
                              Un_texte, Un_frame})
            textes << FabriqueElement(g, Remplissage::Nu)->NomClasse() + AideDeplacement();
        auto *etiquette = dynamic_cast<TEtiquetteEtat *>(fenetre->AideLabel);
        QVERIFY(etiquette);
        for (const QString &t : textes) {
            FixeTexte(fenetre->AideLabel, t);
            QCOMPARE(etiquette->TexteAffiche(), t);
            QVERIFY2(Coupes(etiquette).isEmpty(), qPrintable(Coupes(etiquette).join(QLatin1Char('\n'))));
        }

        const QString longue = textes.last();
        FixeTexte(fenetre->AideLabel, longue);
        fenetre->resize(etiquette->fontMetrics().horizontalAdvance(longue) / 2, fenetre->height());
        QTRY_VERIFY(fenetre->width() < etiquette->fontMetrics().horizontalAdvance(longue));
        const QString vu = etiquette->TexteAffiche();
        QVERIFY2(vu.endsWith(QStringLiteral("…")), qPrintable(vu));
        const QString debut = vu.chopped(1);
        QVERIFY2(longue.startsWith(debut) && longue.at(debut.size()) == QLatin1Char(' '), qPrintable(vu));
        QVERIFY(etiquette->fontMetrics().horizontalAdvance(vu) <= etiquette->contentsRect().width());
        QCOMPARE(fenetre->AideLabel->text(), longue);
    }
};

VOLTAU_TEST_MAIN(TestTextes)
#include "test_textes.moc"
