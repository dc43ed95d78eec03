// Window texts chosen by the language at the time of the call.
#include "noyau_fixture.h"
#include "messages.h"

using Textes = NoyauTest;

// Each state is asked twice in a row, first with langue set to fr and then to en, so a text fixed
// once per state would fail one half; eNone and eConfiguration give an empty text in both
// languages, and both frame states give the bare click prompt.
TEST_F(Textes, StatusBarHelpByStateAndLanguage)
{
    // The shared click prompt ends in a blank, so a suffix such as "(début)" reads after a space;
    // the two checks after the loop hold that blank in place.
    const QString clicFr = QString::fromUtf8("Cliquer sur un point rouge ou un espace vide ");
    const QString clicEn = QStringLiteral("Click on a red point or a blank space ");
    struct Cas {
        Tetat etat;
        QString fr, en;
    } cas[] = {
        {eNone, "", ""},
        {eDeplace, QString::fromUtf8("Déplacer l'objet"), "Move about the object"},
        {eLienDebut, clicFr + QString::fromUtf8("(début)"), clicEn + "(start)"},
        {eLienFin, clicFr + "(fin)", clicEn + "(stop)"},
        {eAjoute, "Cliquer pour ajouter l'objet", "Click on the diagram to add the object"},
        {eDecale, QString::fromUtf8("Déplacer le dessin"), "Shift diagram"},
        {eTensionDebut, clicFr + "(base)", clicEn + "(base)"},
        {eTensionFin, clicFr + QString::fromUtf8("(flèche)"), clicEn + "(arrow)"},
        {eFrameDebut, clicFr, clicEn},
        {eFrameFin, clicFr, clicEn},
        {eConfiguration, "", ""},
    };
    for (const Cas &c : cas) {
        langue = fr;
        EXPECT_EQ(TexteAide(c.etat), c.fr) << c.etat;
        langue = en; // taken at the call: the switch shows in the next text
        EXPECT_EQ(TexteAide(c.etat), c.en) << c.etat;
    }
    langue = fr;
    EXPECT_TRUE(TexteAide(eLienDebut).endsWith(QString::fromUtf8("vide (début)")));
    EXPECT_TRUE(TexteAide(eFrameDebut).endsWith(QLatin1Char(' ')));
}

// AideDeplacement is appended straight after a class name, so its text has to begin with the blank
// before the colon in both languages.
TEST_F(Textes, ElementHintBeginsWithABlank)
{
    langue = fr;
    EXPECT_EQ(QStringLiteral("TDipole") + AideDeplacement(),
              "TDipole : clic droit pour modifier ; Suppr pour supprimer ; clic+Ctrl pour pivoter");
    langue = en;
    EXPECT_EQ(QStringLiteral("TDipole") + AideDeplacement(),
              "TDipole : right-click to change ; Del. to delete ; Ctrl+click to rotate");
}

TEST_F(Textes, ModelCaptions)
{
    const int dSwitch = 8, dinterC = 14, dGTac = 23, AO = 0, tXOR = 11;
    langue = en;
    // In English the controlled switch and the plain switch share one caption; the French checks
    // below tell them apart.
    EXPECT_EQ(NomDipole(dinterC), NomDipole(dSwitch));
    EXPECT_EQ(NomDipole(0), "Resistor");
    EXPECT_EQ(NomDipole(dGTac), "Vac");
    EXPECT_EQ(NomTripole(AO), "AO");
    EXPECT_EQ(NomTripole(3), "Potentiometer");
    langue = fr;
    EXPECT_NE(NomDipole(dinterC), NomDipole(dSwitch));
    EXPECT_EQ(NomDipole(dinterC), QString::fromUtf8("Interrupteur commandé"));
    EXPECT_EQ(NomDipole(5), QString::fromUtf8("Ampéremètre"));
    EXPECT_EQ(NomDipole(13), "D.E.L.");
    EXPECT_EQ(NomTripole(AO), "AO");
    EXPECT_EQ(NomTripole(5), QString::fromUtf8("Mélangeur"));
    EXPECT_EQ(NomTripole(tXOR), "XOR");
    // Ordinals from files are not trusted.
    for (int m : {-1, 24, 1000})
        EXPECT_TRUE(NomDipole(m).isEmpty()) << m;
    // Ordinal 23 is the last dipole with a caption and 11 the last tripole, so 24 and 12 are the
    // first values past each end.
    for (int m : {-1, 12})
        EXPECT_TRUE(NomTripole(m).isEmpty()) << m;
}

TEST_F(Textes, PairsFollowTheLanguage)
{
    langue = fr;
    EXPECT_EQ(Texte(SauverFichierStr), "Sauver le fichier ?");
    EXPECT_EQ(QStringLiteral("filtre.pst") + Texte(NonTrouveStr), QString::fromUtf8("filtre.pst non trouvé"));
    EXPECT_EQ(Texte(TextePrompt), "texte : ");
    EXPECT_EQ(Texte(DrainHautStr), "Drain en haut");
    langue = en;
    EXPECT_EQ(Texte(SauverFichierStr), "Save the file ?");
    EXPECT_EQ(Texte(NonTrouveStr), " not found");
    EXPECT_EQ(Texte(TexteCaption), "Text");
    EXPECT_EQ(Texte(EmetteurBasStr), "Emitter down");
    // GenericStr is read directly rather than through Texte, and stays French while langue is en.
    EXPECT_EQ(GenericStr, QString::fromUtf8("Générique"));
}
