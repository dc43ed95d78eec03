// The shipped example diagrams, opened by the editor as a user would, must give pictures
// that compile in every dialect.
#include "latex_fixture.h"
#include "locale_essai.h"
#include "saut_en_echec.h"
#include "voltau.h"

#include <QApplication>
#include <QDir>

class Exemples : public LatexTest {};

TEST_F(Exemples, EveryExampleCompilesInEveryDialect)
{
    const QDir dossier(QStringLiteral(VOLTA_EXEMPLES));
    const QStringList fichiers = dossier.entryList({QStringLiteral("*.pst")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(fichiers.isEmpty());
    for (DialecteLatex d : {DialecteLatex::Tikz, DialecteLatex::Pst, DialecteLatex::IEC}) {
        QStringList images;
        QString preambule;
        for (const QString &nom : fichiers) {
            TvoltaMainForm f;
            ASSERT_TRUE(f.OuvreFichier(dossier.filePath(nom))) << nom.toStdString();
            ASSERT_GT(ListeObjets->count(), 0) << nom.toStdString();
            f.grab(); // one paint, as on screen, before the export
            preambule = PreambuleDiagramme(d);
            images << ImageDiagramme(d);
        }
        EXPECT_TRUE(Compile(CompileLatex(d, preambule, images))) << "dialect " << static_cast<int>(d);
    }
}

int main(int argc, char **argv)
{
    // Test discovery runs this without a display too.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!LocaleEssaiEnPlace())
        return 1;
    ::testing::InitGoogleTest(&argc, argv);
    SautsEnEchec();
    return RUN_ALL_TESTS();
}
