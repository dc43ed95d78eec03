// Renders a diagram file for a person to compare: one row a dialect, the screen as the editor
// draws it in that dialect on the left, the compiled picture on the right, both at 8 pixels
// a millimetre in the same frame. Usage: latex_compare DIAGRAM.pst OUT.png
#include "fidelite.h"

#include "voltaker.h"
#include "voltau.h"

#include <QApplication>
#include <QFileInfo>
#include <QLocale>
#include <QPainter>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: latex_compare DIAGRAM.pst OUT.png\n");
        return 2;
    }
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    InitialiseNoyau();
    // The person's own settings file is neither read nor written.
    QTemporaryDir reglages;
    FichierIni = reglages.filePath(QStringLiteral("voltadraw.ini"));
    int resultat = 0;
    {
        TvoltaMainForm f;
        if (!f.OuvreFichier(args[1])) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(args[1]));
            FinaliseNoyau();
            return 1;
        }
        const QString nom = QFileInfo(args[1]).completeBaseName();
        const float echelle = PixelsPageParMm / PixelsParMm;
        std::vector<std::pair<QImage, QImage>> lignes;
        const DialecteLatex dialectes[] = {DialecteLatex::Pst, DialecteLatex::Tikz, DialecteLatex::IEC};
        for (DialecteLatex d : dialectes) {
            Releve r = ReleveDiagramme(d, nom);
            const QImage ecran = ImageEcran(r, echelle);
            QImage page(ecran.size(), QImage::Format_RGB32);
            page.fill(Qt::white);
            if (r.image.isEmpty()) {
                std::fprintf(stderr, "%s: %s\n", qPrintable(NomDialecte(d)), qPrintable(r.erreur));
                resultat = 1;
            } else {
                Pages pages;
                const float cote = std::ceil(2 * r.demi / 40 + 1);
                if (RendPages(d, PreambuleDiagramme(d), {r.image}, pages, cote)) {
                    // The picture's box is the frame, at the page's top left corner.
                    page = pages.page(0).copy(0, 0, ecran.width(), ecran.height()).convertToFormat(QImage::Format_RGB32);
                } else {
                    std::fprintf(stderr, "%s: %s\n", qPrintable(NomDialecte(d)), qPrintable(pages.erreur));
                    resultat = 1;
                }
            }
            lignes.emplace_back(ecran, page);
        }
        const int marge = 30;
        int largeur = 0, hauteur = 0;
        for (const auto &l : lignes) {
            largeur = std::max(largeur, l.first.width() + l.second.width() + 3 * 10);
            hauteur += l.first.height() + marge;
        }
        QImage sortie(largeur, hauteur, QImage::Format_RGB32);
        sortie.fill(Qt::white);
        QPainter p(&sortie);
        QFont police = p.font();
        police.setPixelSize(18);
        p.setFont(police);
        int y = 0;
        static const char *const titres[] = {"pst-circ", "CircuiTikZ", "TikZ IEC"};
        for (size_t k = 0; k < lignes.size(); ++k) {
            p.setPen(Qt::black);
            p.drawText(10, y + 22, QStringLiteral("screen (%1)").arg(QLatin1String(titres[k])));
            p.drawText(20 + lignes[k].first.width(), y + 22, QLatin1String(titres[k]));
            p.drawImage(10, y + marge, lignes[k].first);
            p.drawImage(20 + lignes[k].first.width(), y + marge, lignes[k].second);
            y += lignes[k].first.height() + marge;
        }
        p.end();
        if (!sortie.save(args[2])) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(args[2]));
            resultat = 1;
        }
    }
    FinaliseNoyau();
    return resultat;
}
