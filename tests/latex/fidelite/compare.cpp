// Renders a diagram file for a person to compare: one row a dialect, the screen as the editor
// draws it in that dialect on the left, the compiled picture on the right, both at 8 pixels
// a millimetre, cut to the same box around what either draws. Usage: latex_compare DIAGRAM.pst OUT.png
#include "fidelite.h"

#include "voltaker.h"
#include "voltau.h"

#include <QApplication>
#include <QFileInfo>
#include <QLocale>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// The box around every pixel that is not paper in either image (same size), leaving out a
// band along the edges where the frame is drawn, grown by `marge` within the image; the whole
// image when nothing is drawn.
QRect BoiteEncre(const QImage &a, const QImage &b, int bande, int marge)
{
    QRect boite;
    for (const QImage *image : {&a, &b})
        for (int y = bande; y < image->height() - bande; ++y) {
            const auto *ligne = reinterpret_cast<const QRgb *>(image->constScanLine(y));
            for (int x = bande; x < image->width() - bande; ++x)
                if (qGray(ligne[x]) < 235)
                    boite |= QRect(x, y, 1, 1);
        }
    if (boite.isEmpty())
        return a.rect();
    return boite.adjusted(-marge, -marge, marge, marge) & a.rect();
}

} // namespace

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
            // The frame leaves four centimetres round the elements: both cut to what either draws.
            const QRect boite = BoiteEncre(ecran, page, 8, 40);
            lignes.emplace_back(ecran.copy(boite), page.copy(boite));
        }
        const int marge = 30, ecart = 10;
        int largeur = 0, hauteur = 0;
        for (const auto &l : lignes) {
            largeur = std::max(largeur, l.first.width() + l.second.width() + 3 * ecart);
            hauteur += l.first.height() + marge + ecart;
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
            const QImage &ecran = lignes[k].first, &page = lignes[k].second;
            p.setPen(Qt::black);
            p.drawText(ecart, y + 22, QStringLiteral("screen (%1)").arg(QLatin1String(titres[k])));
            p.drawText(2 * ecart + ecran.width(), y + 22, QLatin1String(titres[k]));
            p.drawImage(ecart, y + marge, ecran);
            p.drawImage(2 * ecart + ecran.width(), y + marge, page);
            // Each panel's edge, so that the two boxes read as the same frame.
            p.setPen(Qt::lightGray);
            p.drawRect(ecart - 1, y + marge - 1, ecran.width() + 1, ecran.height() + 1);
            p.drawRect(2 * ecart + ecran.width() - 1, y + marge - 1, page.width() + 1, page.height() + 1);
            y += ecran.height() + marge + ecart;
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
