// Writes the pictures of the help document: volta_figures <examples folder> <folder>
// Each example listed in Exemples.ini is opened as the editor opens it and exported in
// CircuiTikZ and in pst-circ, exactly as the LaTeX menu would put it on the clipboard:
//   preambule-circuitikz.tex, preambule-pst.tex      the two preambles
//   <name>-circuitikz.tex, <name>-pst.tex             the pictures of <name>.pst
//   exemples.tex        one line \Exemple{<name>}{<menu caption>} per example, in menu order
//   fenetre.png         the main window with the first example, drawn offscreen
#include "ecrivains.h"
#include "inifile.h"
#include "voltau.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <cstdio>

namespace {

QString Presse;

bool Ecrit(const QDir &dossier, const QString &nom, const QString &texte)
{
    QFile f(dossier.filePath(nom));
    if (!f.open(QIODevice::WriteOnly) || f.write(texte.toUtf8()) < 0 || !f.flush()) {
        std::fprintf(stderr, "volta_figures: cannot write %s\n", qPrintable(f.fileName()));
        return false;
    }
    return true;
}

// What one of the LaTeX commands puts on the clipboard.
QString Commande(void (*commande)())
{
    Presse.clear();
    commande();
    return Presse + QLatin1Char('\n');
}

// A menu caption inside a LaTeX argument.
QString TexteLatex(QString t)
{
    QString r;
    for (const QChar c : t) {
        if (QStringLiteral("&%$#_{}").contains(c))
            r += QLatin1Char('\\');
        if (c == QLatin1Char('~') || c == QLatin1Char('^') || c == QLatin1Char('\\'))
            r += QLatin1Char(' ');
        else
            r += c;
    }
    return r;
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
    // A settings file of our own: the user's dialect or defaults must not change the pictures.
    QTemporaryDir maison;
    InitialiseNoyau();
    FichierIni = maison.filePath(QStringLiteral("voltadraw.ini"));
    {
        QFile ini(FichierIni);
        if (!ini.open(QIODevice::WriteOnly) || ini.write("[Fichier]\nLangue=fr\n") < 0)
            return 1;
    }
    CopiePressePapiers = [](const QString &t) { Presse = t; };
    Plateforme.Message = [](QWidget *, const QString &t) { std::fprintf(stderr, "%s\n", qPrintable(t)); };

    bool ok = Ecrit(sortie, QStringLiteral("preambule-circuitikz.tex"), Commande(CopiePreambuleCircuitikz)) &&
              Ecrit(sortie, QStringLiteral("preambule-pst.tex"), Commande(CopiePreambulePst));
    int vus = 0;
    {
        TvoltaMainForm f;
        f.resize(890, 466);
        const TMemIniFile liste(exemples.filePath(QStringLiteral("Exemples.ini")));
        QString table;
        for (int i = 0; i <= 10 && ok; ++i) {
            const QString section = QString::number(i);
            const QString fichier = liste.ReadString(section, QStringLiteral("Nom"), QString());
            if (fichier.isEmpty())
                continue;
            const QString texte = liste.ReadString(section, QStringLiteral("Texte"), fichier);
            const QString chemin = exemples.filePath(fichier);
            if (!QFileInfo(chemin).isFile() || !f.OuvreFichier(chemin)) {
                std::fprintf(stderr, "volta_figures: cannot open %s\n", qPrintable(chemin));
                ok = false;
                break;
            }
            moteur = mTikz;
            // One paint first, as on screen, before the pictures are written.
            const QImage fenetre = f.grab().toImage();
            if (vus == 0 && !fenetre.save(sortie.filePath(QStringLiteral("fenetre.png")))) {
                std::fprintf(stderr, "volta_figures: cannot write fenetre.png\n");
                ok = false;
            }
            const QString nom = QFileInfo(fichier).completeBaseName();
            ok = ok && Ecrit(sortie, nom + QStringLiteral("-circuitikz.tex"), Commande(EcritCircuitikz)) &&
                 Ecrit(sortie, nom + QStringLiteral("-pst.tex"), Commande(EcritPst));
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
