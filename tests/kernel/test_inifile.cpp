/*
 * Tests TMemIniFile, an INI text held in memory with case-insensitive sections and keys, along
 * with FormatFlottant, LitFlottant and MetAJourIni. Reading covers floats with any decimal
 * separator, integers in decimal and hex, booleans, byte order marks and the layout of a text cut
 * short. Writing covers key order and spelling, whole-file replacement through UpdateFile with
 * failures reported, and the encoding taken from the file being replaced. The Ini fixture lets
 * each test set the default locale and restores the C locale afterwards, since formatting depends
 * on it.
 */
#include "disque_plein.h"
#include "imprime.h"
#include "inifile.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class Ini : public ::testing::Test {
protected:
    // Restores the C locale after every test, so a locale set inside one test never reaches the
    // next.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
    static void locale(QLocale::Language l, QLocale::Country c) { QLocale::setDefault(QLocale(l, c)); }
};

TEST_F(Ini, FloatFormatTable)
{
    // Up to 15 significant digits are kept. Below 1e-5 and from 1e15 up, the form switches to E
    // notation with no plus sign or padding: 0.000001 gives 1E-6, while 999999999999999 stays
    // plain. The float 0.1 widened to double shows its binary error, 0.100000001490116.
    const std::pair<double, const char *> cas[] = {
        {0, "0"},           {120, "120"},        {-40, "-40"},         {12.5, "12.5"},
        {0.1, "0.1"},       {1.0 / 3, "0.333333333333333"}, {0.00001, "0.00001"}, {0.000001, "1E-6"},
        {1.5e-7, "1.5E-7"}, {1e15, "1E15"},      {999999999999999.0, "999999999999999"},
        {static_cast<float>(0.1f), "0.100000001490116"}, {-2.75, "-2.75"}};
    locale(QLocale::English, QLocale::UnitedStates);
    for (auto [v, s] : cas)
        EXPECT_EQ(FormatFlottant(v), s) << v;
    // The separator follows the default locale, so French writes a comma, even in the E form.
    locale(QLocale::French, QLocale::France);
    EXPECT_EQ(FormatFlottant(12.5), "12,5");
    EXPECT_EQ(FormatFlottant(1.5e-7), "1,5E-7");
}

// A point, a comma or the Persian and Arabic separator U+066B, whatever the locale reading.
TEST_F(Ini, FloatReadAcceptsEveryDecimalSeparatorUnderEveryLocale)
{
    const QLocale locales[] = {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates),
                               QLocale(QLocale::French, QLocale::France), QLocale(QLocale::German, QLocale::Germany),
                               QLocale(QLocale::Persian, QLocale::Iran), QLocale(QLocale::Arabic, QLocale::Egypt),
                               QLocale::system()};
    // Includes the system locale, so the accepted forms must hold wherever the tests run.
    for (const QLocale &l : locales) {
        QLocale::setDefault(l);
        double v = 0;
        const std::pair<const char *, double> lus[] = {{"12,5", 12.5}, {"-12.5", -12.5}, {"12\u066B5", 12.5},
                                                       {"-0\u066B25", -0.25}, {"1E-6", 1e-6}, {"1\u066B5E-7", 1.5e-7}};
        for (auto [texte, attendu] : lus) {
            EXPECT_TRUE(LitFlottant(QString::fromUtf8(texte), v)) << texte << " " << l.name().toStdString();
            EXPECT_EQ(v, attendu) << texte << " " << l.name().toStdString();
        }
        // Rejected: empty text, a non-number, two separators in any mix, and the nan and inf
        // spellings.
        for (const char *mauvais : {"", "abc", "1.2.3", "1,2.3", "1\u066B2,3", "nan", "inf"})
            EXPECT_FALSE(LitFlottant(QString::fromUtf8(mauvais), v)) << mauvais << " " << l.name().toStdString();
    }
}

// A value present that is no number, or none a coordinate can take, is noted with its
// section and key; a missing or empty one is not.
TEST_F(Ini, UnreadableFloatsAreNoted)
{
    // Y is text and XD exceeds the bound passed as the fourth argument, so both fall back to the
    // default and are noted. The empty Z and the absent key fall back silently.
    TMemIniFile f("x", "[D0]\nX=12\u066B5\nY=douze\nZ=\n[F1]\nXD=1e300\nYD=-20\n");
    EXPECT_EQ(f.ReadFloat("D0", "X", 0), 12.5);
    EXPECT_EQ(f.ReadFloat("D0", "Y", 7), 7);
    EXPECT_EQ(f.ReadFloat("D0", "Z", 7), 7);
    EXPECT_EQ(f.ReadFloat("D0", "absent", 7), 7);
    EXPECT_EQ(f.ReadFloat("F1", "XD", 3, 1e6), 3);
    EXPECT_EQ(f.ReadFloat("F1", "YD", 3, 1e6), -20);
    // Entries read as section/key, in the order the failed reads happened.
    EXPECT_EQ(f.ValeursIllisibles(), (QStringList{"D0/Y", "F1/XD"}));
}

TEST_F(Ini, FloatsReadBackUnderTheLocaleThatWroteThem)
{
    // Persian and Arabic write the separator U+066B, neither a point nor a comma.
    const std::pair<QLocale::Language, QLocale::Country> locales[] = {
        {QLocale::Persian, QLocale::Iran}, {QLocale::Arabic, QLocale::Egypt},
        {QLocale::German, QLocale::Germany}, {QLocale::English, QLocale::UnitedStates}};
    for (auto [l, c] : locales) {
        locale(l, c);
        // Each value is written under the locale, then read from a new object built from the
        // bytes, and must come back exactly.
        for (double v : {12.5, -30.25, 200.75, 1.5e-7}) {
            TMemIniFile f("x");
            f.WriteFloat("F0", "X", v);
            EXPECT_EQ(TMemIniFile("x", f.Contenu()).ReadFloat("F0", "X", 0), v)
                << QLocale().name().toStdString() << " " << f.ReadString("F0", "X", "").toStdString();
        }
    }
}

TEST_F(Ini, IntegerAndBooleanForms)
{
    TMemIniFile f("x", "[s]\ndec=42\nneg=-7\nh1=$1F\nh2=0x1f\nh3=0X1F\nbad=12a\nvide=\nbig=99999999999\n"
                       "b2=2\nbm=-1\nb0=0\nyes=yes\n");
    EXPECT_EQ(f.ReadInteger("s", "dec", 0), 42);
    EXPECT_EQ(f.ReadInteger("s", "neg", 0), -7);
    // Hex is accepted with a $ prefix or with 0x or 0X; 1F is 31.
    EXPECT_EQ(f.ReadInteger("s", "h1", 0), 31);
    EXPECT_EQ(f.ReadInteger("s", "h2", 0), 31);
    EXPECT_EQ(f.ReadInteger("s", "h3", 0), 31);
    // A trailing letter, an empty value and a number past the int range all give the default, as
    // an absent key does.
    EXPECT_EQ(f.ReadInteger("s", "bad", 5), 5);
    EXPECT_EQ(f.ReadInteger("s", "vide", 5), 5);
    EXPECT_EQ(f.ReadInteger("s", "big", 5), 5);
    EXPECT_EQ(f.ReadInteger("s", "absent", 5), 5);
    // Any non-zero integer is true, including 2 and -1. 'yes' is no number, so the default comes
    // back either way.
    EXPECT_TRUE(f.ReadBool("s", "b2", false));
    EXPECT_TRUE(f.ReadBool("s", "bm", false));
    EXPECT_FALSE(f.ReadBool("s", "b0", true));
    EXPECT_TRUE(f.ReadBool("s", "yes", true));
    EXPECT_FALSE(f.ReadBool("s", "yes", false));
    // An empty value is a present string, so ReadString returns it instead of the default.
    EXPECT_EQ(f.ReadString("s", "vide", "d"), "");
    EXPECT_EQ(f.ReadString("s", "absent", "d"), "d");
}

TEST_F(Ini, ParsingRules)
{
    // The input mixes CRLF and a lone CR line end, a key before any section, a comment, padded
    // brackets and key, a value holding '=', a line with no '=', and a second header differing
    // only in case.
    TMemIniFile f("x", "ignored=1\r\n; comment\r\n  [ Sec ]  \r\n  Key  =  value with = sign  \r"
                       "loose line\n\n[other]\nk=1\n[SEC]\nmore=2\n");
    // The key before the first section is dropped, and [SEC] joins Sec under the first spelling.
    EXPECT_EQ(f.ReadSections(), (QStringList{"Sec", "other"}));
    EXPECT_EQ(f.ReadString("sec", "KEY", ""), "value with = sign");
    // A line without '=' becomes a key of its own. A value is split at the first '=' and trimmed.
    EXPECT_EQ(f.ReadSection("Sec"), (QStringList{"Key", "loose line", "more"}));
    EXPECT_TRUE(f.ValueExists("SEC", "loose line"));
    EXPECT_TRUE(f.ValuesExist("Sec", {"Key", "loose line", "more"}));
    EXPECT_TRUE(f.ValuesExist("sec", {"MORE", "key"})); // in any order and case
    EXPECT_FALSE(f.ValuesExist("Sec", {"Key", "k"}));
    EXPECT_FALSE(f.ValuesExist("none", {"Key"}));
    // An empty list counts as present in any section, even one that does not exist.
    EXPECT_TRUE(f.ValuesExist("none", {}));
    // Texte rewrites with LF line ends, drops the comment and the stray key, and closes each
    // section with an empty line.
    EXPECT_EQ(f.Texte(), "[Sec]\nKey=value with = sign\nloose line\nmore=2\n\n[other]\nk=1\n\n");
}

TEST_F(Ini, WritesKeepOrderAndNames)
{
    TMemIniFile f("x", "[B]\nKey=1\n[A]\nz=0\n");
    // The existing key keeps its first spelling, Key. New keys go to the end of their section, and
    // a new section goes to the end of the file.
    f.WriteString("b", "KEY", "2");
    f.WriteString("b", "new", "3");
    f.WriteInteger("C", "n", -4);
    f.WriteBool("C", "t", true);
    // Line breaks in a value become spaces, so the value cannot start a line of its own, such as
    // the [X] header.
    f.WriteString("C", "multi", "line1\nline2\r\n[X]");
    // Erasing is case-insensitive, so section A is removed.
    f.EraseSection("a");
    EXPECT_EQ(f.Texte(), "[B]\nKey=2\nnew=3\n\n[C]\nn=-4\nt=1\nmulti=line1 line2 [X]\n\n");
    // Reparsing the written bytes must give the same sections.
    TMemIniFile g("x", f.Contenu());
    EXPECT_EQ(g.ReadSections(), (QStringList{"B", "C"}));
}

TEST_F(Ini, ByteOrderMarks)
{
    const QString texte = QString::fromUtf8("[Sec]\nnom=é\n\n");
    // Plain UTF-8 without a mark reads fine, and Contenu writes it back with the UTF-8 byte order
    // mark.
    TMemIniFile sans("x", texte.toUtf8());
    EXPECT_TRUE(sans.Contenu().startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(sans.ReadString("Sec", "nom", ""), QString::fromUtf8("é"));

    TMemIniFile utf8("x", QByteArray("\xEF\xBB\xBF") + texte.toUtf8());
    EXPECT_EQ(utf8.Contenu(), QByteArray("\xEF\xBB\xBF") + texte.toUtf8());

    // UTF-16 little endian is built by hand, low byte first for each unit. Reading must decode it,
    // and Contenu must keep both the encoding and the mark.
    QByteArray le("\xFF\xFE", 2);
    for (QChar c : texte) {
        le.append(char(c.unicode() & 0xFF));
        le.append(char(c.unicode() >> 8));
    }
    TMemIniFile u16("x", le);
    EXPECT_EQ(u16.ReadString("Sec", "nom", ""), QString::fromUtf8("é"));
    EXPECT_EQ(u16.Contenu(), le);

    // The same text in big endian, high byte first, must also decode and come back byte for byte.
    QByteArray be("\xFE\xFF", 2);
    for (QChar c : texte) {
        be.append(char(c.unicode() >> 8));
        be.append(char(c.unicode() & 0xFF));
    }
    TMemIniFile b16("x", be);
    EXPECT_EQ(b16.ReadString("Sec", "nom", ""), QString::fromUtf8("é"));
    EXPECT_EQ(b16.Contenu(), be);
}

TEST_F(Ini, FilesAreWrittenWholeAndFailuresReported)
{
    QTemporaryDir d;
    const QString chemin = d.filePath("a.ini");
    // A file not yet on disk reads as empty. UpdateFile then creates it with the mark, the section
    // and its closing empty line.
    TMemIniFile absent(chemin);
    EXPECT_TRUE(absent.ReadSections().isEmpty());
    absent.WriteFloat("S", "x", 2.5);
    ASSERT_TRUE(absent.UpdateFile());
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("\xEF\xBB\xBF[S]\nx=2.5\n\n"));

    TMemIniFile impossible(d.filePath("no/such/dir/b.ini"));
    impossible.WriteString("S", "k", "v");
    QString erreur;
    // A directory that does not exist makes UpdateFile return false and fill the message.
    EXPECT_FALSE(impossible.UpdateFile(&erreur));
    EXPECT_FALSE(erreur.isEmpty());
}

TEST_F(Ini, AWriteThatFailsInTheBufferLeavesTheOldFile)
{
    // A small content stays in the writer's buffer until the end: the failure comes there.
    QTemporaryDir d;
    const QString chemin = d.filePath("a.ini");
    const QByteArray ancien("[ancien]\nk=1\n");
    {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ancien);
    }
    TMemIniFile f(chemin);
    f.WriteString("S", "k", QString(200, QLatin1Char('x')));
    QString erreur;
    {
        // Caps file size at the old content's length until the block ends, so writing 200
        // characters fails. MetAJourIni reports the same failure by throwing std::runtime_error.
        LimiteTailleFichiers limite(ancien.size());
        EXPECT_FALSE(f.UpdateFile(&erreur));
        EXPECT_THROW(MetAJourIni(chemin, [](TMemIniFile &g) { g.WriteString("S", "k", QString(200, 'y')); }),
                     std::runtime_error);
    }
    EXPECT_FALSE(erreur.isEmpty());
    QFile relu(chemin);
    ASSERT_TRUE(relu.open(QIODevice::ReadOnly));
    // The failed writes leave the old bytes untouched.
    EXPECT_EQ(relu.readAll(), ancien);
    EXPECT_EQ(QDir(d.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.ini"}); // no temporary left
}

TEST_F(Ini, FrenchFileOpensUnderEnglishLocale)
{
    locale(QLocale::French, QLocale::France);
    TMemIniFile f("x");
    f.WriteFloat("D0", "X", 12.5);
    // The French write keeps its comma in the stored text.
    EXPECT_EQ(f.ReadString("D0", "X", ""), "12,5");
    const QByteArray octets = f.Contenu();
    locale(QLocale::English, QLocale::UnitedStates);
    TMemIniFile g("x", octets);
    // Read under English, the comma still parses to 12.5.
    EXPECT_EQ(g.ReadFloat("D0", "X", 0), 12.5);
}

// Sections are found through an index by case-folded name: it must answer as the
// case-insensitive comparison does, and follow erasures and re-creations.
TEST_F(Ini, SectionIndexFollowsNamesAndErasures)
{
    // [dipole] merges into Dipole. É and é fold together, but ß does not fold to SS, so only a
    // spelling with ß finds that section.
    TMemIniFile f(QString(), QByteArray("[Dipole]\nA=1\n[ÉTÉ]\nB=2\n[straße]\nC=3\n[D1]\nX=4\n[dipole]\nZ=9\n"));
    EXPECT_EQ(f.ReadSections(), QStringList({"Dipole", "ÉTÉ", "straße", "D1"})); // [dipole] is the same section
    EXPECT_EQ(f.ReadString("DIPOLE", "z", "?"), "9");
    EXPECT_EQ(f.ReadString("été", "b", "?"), "2");
    EXPECT_EQ(f.ReadString("STRASSE", "C", "?"), "?"); // no full case folding, as compare() does
    EXPECT_EQ(f.ReadString("STRAßE", "C", "?"), "3");
    // After été is erased, the index must drop it and still find the sections that came after it.
    f.EraseSection("été");
    EXPECT_FALSE(f.SectionExists("ÉTÉ"));
    EXPECT_EQ(f.ReadString("d1", "x", "?"), "4"); // a later section is still found after the erasure
    // Writing to a removed section creates it again at the end, under the new spelling.
    f.WriteString("été", "B", "5");
    EXPECT_EQ(f.ReadSections(), QStringList({"Dipole", "straße", "D1", "été"}));
    // The same name asked twice, an earlier section erased in between.
    EXPECT_EQ(f.ReadString("D1", "X", "?"), "4");
    // Erasing the first section shifts every later one, and D1 must still be found by the same
    // lookup.
    f.EraseSection("dipole");
    EXPECT_EQ(f.ReadString("D1", "X", "?"), "4");
    f.WriteString("Dipole", "A", "1");
    f.WriteString("Dipole", "Z", "9");
    EXPECT_EQ(f.ReadSections(), QStringList({"straße", "D1", "été", "Dipole"}));
    // A write in different case updates the existing été section rather than adding another.
    f.WriteString("Été", "B", "6");
    EXPECT_EQ(f.ReadString("ÉTÉ", "B", "?"), "6");
    // Clear empties the index too, and the next write starts over with its own spelling.
    f.Clear();
    EXPECT_FALSE(f.SectionExists("Dipole"));
    f.WriteString("dipole", "A", "7");
    EXPECT_EQ(f.ReadSections(), QStringList({"dipole"}));

    // Thousands of sections, one per element, as in a large diagram: every one found.
    QString texte;
    // 20000 sections named D0 to D19999 are built, and every 997th is read back with a lower-case
    // name.
    for (int i = 0; i < 20000; ++i)
        texte += QStringLiteral("[D%1]\nX=%1\n").arg(i);
    TMemIniFile g(QString(), texte.toUtf8());
    for (int i = 0; i < 20000; i += 997)
        EXPECT_EQ(g.ReadInteger(QStringLiteral("d%1").arg(i), "x", -1), i);
}

// The saver keeps only the encoding of the file it replaces.
TEST_F(Ini, EncodingOfAFileFromItsFirstBytes)
{
    QTemporaryDir d;
    // A UTF-16 mark in either byte order gives that encoding. A UTF-8 mark, no mark and an empty
    // file all give Utf8.
    const std::pair<QByteArray, TMemIniFile::Encodage> cas[] = {
        {QByteArray("\xFF\xFE[\0A\0]\0", 8), TMemIniFile::Encodage::Utf16LE},
        {QByteArray("\xFE\xFF\0[\0A\0]", 8), TMemIniFile::Encodage::Utf16BE},
        {QByteArray("\xEF\xBB\xBF[A]"), TMemIniFile::Encodage::Utf8},
        {QByteArray("[A]"), TMemIniFile::Encodage::Utf8},
        {QByteArray(), TMemIniFile::Encodage::Utf8}};
    for (const auto &[octets, attendu] : cas) {
        QFile f(d.filePath("f.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(octets);
        f.close();
        EXPECT_EQ(TMemIniFile::EncodageFichier(f.fileName()), attendu);
        TMemIniFile lu(f.fileName());
        // A fresh object given the detected encoding must start with the same two bytes as one
        // that read the file. That way a save replacing the file writes the same mark.
        TMemIniFile vide(f.fileName(), TMemIniFile::EncodageFichier(f.fileName()));
        EXPECT_EQ(vide.Contenu().left(2), lu.Contenu().left(2));
    }
    // A missing file also counts as Utf8.
    EXPECT_EQ(TMemIniFile::EncodageFichier(d.filePath("absent.ini")), TMemIniFile::Encodage::Utf8);
}

// A section of many keys keeps the first of every key repeated in any case, as a short one
// does, and reads in a time that grows with its length only.
TEST_F(Ini, LongSectionsKeepTheFirstOfEachKey)
{
    QString texte = QStringLiteral("[S]\n");
    // Each key from Cle0 to Cle29999 appears twice with the same value. The second copy must be
    // dropped, leaving 30000 keys.
    for (int i = 0; i < 60000; ++i)
        texte += QStringLiteral("Cle%1=%1\n").arg(i % 30000);
    // CLE7 and été repeat earlier keys in another case and are dropped. The reopened [s] adds only
    // Nouvelle, giving 30002 keys in all, with Été at index 30000.
    texte += QStringLiteral("CLE7=x\nÉté=1\nété=2\n[s]\ncle29999=y\nNouvelle=z\n");
    TMemIniFile f(QString(), texte.toUtf8());
    const QStringList cles = f.ReadSection("S");
    ASSERT_EQ(cles.size(), 30002);
    EXPECT_EQ(cles.first(), "Cle0");
    EXPECT_EQ(cles[30000], "Été");
    EXPECT_EQ(cles.last(), "Nouvelle");
    // First occurrences win: cle7 reads 7, not x, and ÉTÉ reads 1.
    EXPECT_EQ(f.ReadString("S", "cle7", "?"), "7");
    EXPECT_EQ(f.ReadString("S", "ÉTÉ", "?"), "1");
    EXPECT_EQ(f.ReadString("S", "CLE29999", "?"), "29999");
}

// What a reader needs to tell a whole diagram from one cut short: the text as written (every
// section closed by an empty line), and where a text that stops early stops.
TEST_F(Ini, LayoutOfTheText)
{
    // sectionsFermees is true when an empty line ends every section that another follows, so a
    // single closed section gives false. derniereFermee is true when an empty line ends the last
    // section. sectionCoupee names the last section when the text stops inside it without a line
    // end. nomCoupe holds a header whose ']' never came. CRLF counts the same as LF.
    const struct {
        const char *texte;
        bool fermees, derniere;
        const char *sectionCoupee, *nomCoupe;
    } cas[] = {
        {"[A]\nx=1\n\n[B]\ny=2\n\n", true, true, "", ""},
        {"[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n\r\n", true, true, "", ""},
        {"[A]\nx=1\n\n", false, true, "", ""},
        {"[A]\nx=1\n[B]\ny=2\n", false, false, "", ""}, // by hand
        {"[A]\nx=1\n\n[B]\ny=2\n", true, false, "", ""},
        {"[A]\nx=1\n\n[B]\ny=", true, false, "B", ""},
        {"[A]\nx=1\n\n[B]\ny", true, false, "B", ""},
        {"[A]\nx=1\n\n[B]", true, false, "B", ""},
        {"[A]\nx=1\n\n[B", true, false, "", "[B"},
        {"[A]\nx=1\n\n[", true, false, "", "["},
        {"[A]\nx=1\n\n", false, true, "", ""},
        {"[A]\nx=1", false, false, "A", ""},
        {"", false, false, "", ""},
    };
    for (const auto &c : cas) {
        TMemIniFile f(QString(), QByteArray(c.texte));
        const TMemIniFile::Disposition &d = f.DispositionTexte();
        EXPECT_EQ(d.sectionsFermees, c.fermees) << c.texte;
        EXPECT_EQ(d.derniereFermee, c.derniere) << c.texte;
        EXPECT_EQ(d.sectionCoupee, c.sectionCoupee) << c.texte;
        EXPECT_EQ(d.nomCoupe, c.nomCoupe) << c.texte;
    }
}
