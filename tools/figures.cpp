// Writes the pictures of the help document: volta_figures <examples folder> <folder>
// Each example listed in Exemples.ini is opened as the editor opens it and exported in
// CircuiTikZ and in pst-circ, exactly as the LaTeX menu would put it on the clipboard:
//   preambule-circuitikz.tex, preambule-pst.tex   the two preambles
//   <name>-circuitikz.tex   the CircuiTikZ picture of <name>.pst
//   <name>-pst-cadre.tex    its pst-circ picture, which gives its pspicture's corners
//   exemples.tex        one line \Exemple{<name>}{<menu caption>} per example, in menu order
//   fenetre.eps         the main window with the first example, drawn offscreen
//   fenetre-en.eps      the same in English
#include "ecrivains.h"
#include "cles.h"
#include "inifile.h"
#include "outil.h"
#include "voltau.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <cstdio>

namespace {

bool Ecrit(const QDir &dossier, const QString &nom, const QString &texte)
{
    QFile f(dossier.filePath(nom));
    if (!f.open(QIODevice::WriteOnly) || f.write(texte.toUtf8()) < 0 || !f.flush()) {
        std::fprintf(stderr, "volta_figures: cannot write %s\n", qPrintable(f.fileName()));
        return false;
    }
    return true;
}

// What one of the LaTeX commands puts on the clipboard, as a file.
QString Fichier(const QStringList &lignes) { return TextePressePapiers(lignes) + QLatin1Char('\n'); }

// A menu caption inside a LaTeX argument: the characters that LaTeX reads as commands are
// escaped, or dropped when they have no escape.
QString TexteLatex(const QString &t)
{
    QString r;
    for (const QChar c : t) {
        if (QStringLiteral("~^\\").contains(c))
            continue;
        if (QStringLiteral("&%$#_{}").contains(c))
            r += QLatin1Char('\\');
        r += c;
    }
    return r;
}


// The image as Encapsulated PostScript, which latex and dvips can include.
bool EcritEps(const QImage &source, const QString &chemin)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB888);
    QFile f(chemin);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    const int w = image.width(), h = image.height();
    QByteArray t = QStringLiteral("%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 %1 %2\n"
                                  "/ligne %1 3 mul string def\n%1 %2 scale\n"
                                  "%1 %2 8 [%1 0 0 -%2 0 %2] {currentfile ligne readhexstring pop} false 3 colorimage\n")
                       .arg(w)
                       .arg(h)
                       .toLatin1();
    for (int y = 0; y < h; ++y) {
        t += QByteArray(reinterpret_cast<const char *>(image.constScanLine(y)), w * 3).toHex();
        t += '\n';
    }
    t += "showpage\n%%EOF\n";
    return f.write(t) == t.size() && f.flush();
}

// The window as it stands, painted offscreen.
bool EcritFenetre(TvoltaMainForm &f, const QDir &sortie, const QString &nom)
{
    if (EcritEps(f.grab().toImage(), sortie.filePath(nom)))
        return true;
    std::fprintf(stderr, "volta_figures: cannot write %s\n", qPrintable(nom));
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplicationVolta application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: volta_figures <examples folder> <folder>\n");
        return 2;
    }
    const QDir exemples(QString::fromLocal8Bit(argv[1]));
    const QDir sortie(QString::fromLocal8Bit(argv[2]));
    if (!QDir().mkpath(sortie.path())) {
        std::fprintf(stderr, "volta_figures: cannot make %s\n", argv[2]);
        return 1;
    }
    // The user's dialect or defaults must not change the pictures.
    QTemporaryDir maison;
    if (!DemarreNoyauOutil(maison))
        return 1;

    bool ok = Ecrit(sortie, QStringLiteral("preambule-circuitikz.tex"), Fichier(PreambuleCircuitikz())) &&
              Ecrit(sortie, QStringLiteral("preambule-pst.tex"), Fichier(PreambulePst()));
    int vus = 0;
    {
        TvoltaMainForm f;
        f.resize(890, 466);
        const TMemIniFile liste(exemples.filePath(QStringLiteral("Exemples.ini")));
        QString table;
        for (int i = 0; i <= 10 && ok; ++i) {
            const QString section = QString::number(i);
            const QString fichier = liste.ReadString(section, stNomExemple, QString());
            if (fichier.isEmpty())
                continue;
            const QString texte = liste.ReadString(section, stTexteExemple, fichier);
            const QString chemin = exemples.filePath(fichier);
            if (!QFileInfo(chemin).isFile() || !f.OuvreFichier(chemin)) {
                std::fprintf(stderr, "volta_figures: cannot open %s\n", qPrintable(chemin));
                ok = false;
                break;
            }
            moteur = mTikz;
            // Each picture right after a paint, as the user copies it from the screen.
            if (vus == 0) {
                ok = EcritFenetre(f, sortie, QStringLiteral("fenetre.eps"));
                f.EnglishMenuClick();
                ok = ok && EcritFenetre(f, sortie, QStringLiteral("fenetre-en.eps"));
                f.FrenchMenuClick();
            } else {
                f.grab();
            }
            const QString nom = QFileInfo(fichier).completeBaseName();
            const QString tikz = Fichier(ImageCircuitikz());
            f.grab();
            const QString pst = Fichier(ImagePst());
            ok = ok && Ecrit(sortie, nom + QStringLiteral("-circuitikz.tex"), tikz) &&
                 Ecrit(sortie, nom + QStringLiteral("-pst-cadre.tex"), pst);
            table += QStringLiteral("\\Exemple{%1}{%2}\n").arg(nom, TexteLatex(texte));
            ++vus;
        }
        ok = ok && vus > 0 && Ecrit(sortie, QStringLiteral("exemples.tex"), table);
    }
    FinaliseNoyau();
    if (vus == 0)
        std::fprintf(stderr, "volta_figures: no example listed in %s\n", qPrintable(exemples.path()));
    return ok ? 0 : 1;
}
