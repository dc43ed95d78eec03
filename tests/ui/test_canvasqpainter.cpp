/*
 * Draws with TCanvasQPainter into QImages and checks the pixels: lines and filled rectangles, arc
 * direction, an elliptic arc and a filled ellipse's colour, centred text, the tiled grid against
 * the same grid drawn line by line, and the direction a label is laid out in. Each drawing opens
 * its QPainter and canvas in an inner scope or loop body, so painting has ended before the image
 * is read. encre counts a pixel as ink when its grey level is below 128.
 */
#include "canvasqpainter.h"
#include "voltaker.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

// Draws through the kernel's canvas into an image and checks the pixels.
class TestCanvasQPainter : public QObject {
    Q_OBJECT

    static bool encre(const QImage &im, int x, int y) { return qGray(im.pixel(x, y)) < 128; }

    QImage image() const
    {
        QImage im(100, 100, QImage::Format_ARGB32);
        im.fill(Qt::white);
        return im;
    }

private slots:
    void lignesEtRectangles()
    {
        QImage im = image();
        {
            QPainter p(&im);
            TCanvasQPainter c(&p);
            c.EpaisseurTrait = 2;
            c.Ligne(TPointF(10, 50), TPointF(90, 50));
            c.Remplissage = true;
            // The corners (80,80) and (60,60) are given in reverse, yet the fill must still cover
            // 60 to 80. Point (70,70) checks the inside and (55,70) the outside.
            c.RemplitRectangle(TRectF(80, 80, 60, 60)); // corners in any order
        }
        // The 2 px line at y = 50 inks (50,50) but not (50,40), ten pixels above.
        QVERIFY(encre(im, 50, 50));
        QVERIFY(!encre(im, 50, 40));
        QVERIFY(encre(im, 70, 70));
        QVERIFY(!encre(im, 55, 70));
    }

    // The grid painted from one tile gives the very pixels of its lines drawn one by one,
    // over the grey background and the white page, whatever the size of the canvas.
    void grilleEnTuileCommeSesLignes_data()
    {
        QTest::addColumn<QSize>("taille");
        QTest::newRow("1600x1000") << QSize(1600, 1000);
        QTest::newRow("890x466") << QSize(890, 466);
        QTest::newRow("37x23") << QSize(37, 23);
        QTest::newRow("841x1161") << QSize(841, 1161);
    }
    void grilleEnTuileCommeSesLignes()
    {
        QFETCH(QSize, taille);
        const std::vector<TFamilleGrille> familles = {{0xFF808080u, TStyleTrait::Plein, 0},
                                                      {0xFFD3D3D3u, TStyleTrait::Tirets, 20}};
        QImage images[2];
        for (int k = 0; k < 2; ++k) {
            images[k] = QImage(taille, QImage::Format_ARGB32_Premultiplied);
            QPainter p(&images[k]);
            p.setRenderHint(QPainter::Antialiasing);
            p.fillRect(QRect(QPoint(0, 0), taille), QColor(0xD3, 0xD3, 0xD3));
            // The white page is at most 840×1160 and the rest stays grey. So 841×1161 leaves a
            // one-pixel grey strip on two sides, and 37×23 lies wholly inside the page.
            p.fillRect(QRect(0, 0, std::min(taille.width(), 840), std::min(taille.height(), 1160)), Qt::white);
            TCanvasQPainter c(&p);
            const float W = taille.width(), H = taille.height();
            // With k = 0 the override paints the tiled grid; with k = 1 the base class draws each
            // line. The two images must match exactly.
            if (k == 0)
                c.Grille(W, H, 40, familles, 0.3f);
            else
                c.TCanvas::Grille(W, H, 40, familles, 0.3f);
            // Either version leaves the canvas with the last family's colour and dash style.
            QCOMPARE(c.CouleurTrait, 0xFFD3D3D3u);
            QVERIFY(c.StyleTrait == TStyleTrait::Tirets);
        }
        QCOMPARE(images[0], images[1]);
    }

    void arcTurnsTowardsPositiveY()
    {
        QImage im = image();
        {
            QPainter p(&im);
            TCanvasQPainter c(&p);
            c.EpaisseurTrait = 3;
            c.Arc(TPointF(50, 50), TPointF(30, 30), 0, 90); // right of the centre to below it
        }
        // At 45° on radius 30 the offset is 30 × 0.7071 ≈ 21 on each axis. So (71,71) must be on
        // the arc, and its mirror (71,29) above the centre must stay blank.
        const int d = qRound(30 * 0.7071);
        QVERIFY(encre(im, 50 + d, 50 + d));  // lower right quarter
        QVERIFY(!encre(im, 50 + d, 50 - d)); // not the upper one
    }

    void ellipticArcAndFill()
    {
        QImage im = image();
        {
            QPainter p(&im);
            TCanvasQPainter c(&p);
            c.EpaisseurTrait = 3;
            c.Arc(TPointF(50, 50), TPointF(40, 10), 180, 180); // from the left end through 270°, at the top
            c.CouleurRemplissage = 0xFFFF0000u;
            c.Remplissage = true;
            c.RemplitEllipse(TRectF(5, 5, 15, 15));
        }
        // With radii 40×10, the top of the arc lies at y = 40. The mirror point y = 60 belongs to
        // the half that was not drawn.
        QVERIFY(encre(im, 50, 40));
        QVERIFY(!encre(im, 50, 60));
        // The ellipse spans 5 to 15, so (10,10) is its centre and must show the fill colour as
        // full red with no green.
        QCOMPARE(QColor(im.pixel(10, 10)).red(), 255);
        QCOMPARE(QColor(im.pixel(10, 10)).green(), 0);
    }

    void texteCentredInItsRectangle()
    {
        QImage im = image();
        {
            QPainter p(&im);
            TCanvasQPainter c(&p);
            c.TailleFonte = 20;
            c.FonteGrasse = true;
            // Measured after FonteGrasse is set, so the rectangle fits the bold text exactly.
            const float w = c.LargeurTexte("MMM"), h = c.HauteurTexte("MMM");
            QVERIFY(w > 20);
            QVERIFY(h > 10);
            c.Texte(TRectF(50 - w / 2, 50 - h / 2, 50 + w / 2, 50 + h / 2), "MMM", TAlignement::Centre,
                    TAlignement::Centre, true);
        }
        int encrees = 0, gauche = 100, droite = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                if (encre(im, x, y)) {
                    ++encrees;
                    gauche = qMin(gauche, x);
                    droite = qMax(droite, x);
                }
        QVERIFY(encrees > 20);
        // The midpoint of the inked span must be within 3 pixels of the centre 50. For example,
        // ink from 30 to 72 gives (30 + 72) / 2 = 51.
        QVERIFY(qAbs((gauche + droite) / 2 - 50) <= 3);
    }

    // A label drawn by the kernel reads in the direction of its own script: a Latin label
    // as it is written, punctuation at its ends included, as every picture prints it.
    void texteDansLeSensDeSonEcriture_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<bool>("droiteAGauche");
        QTest::newRow("+15\\,V") << QStringLiteral("+15\\,V") << false;
        QTest::newRow("\\mbox{Filtre passe-bas}") << QStringLiteral("\\mbox{Filtre passe-bas}") << false;
        QTest::newRow("=1") << QStringLiteral("=1") << false;
        QTest::newRow("Persian, a dash before") << QStringLiteral("-ولتاژ 1") << true;
        QTest::newRow("Hebrew, a full stop after") << QStringLiteral("מתח 2.") << true;
    }

    void texteDansLeSensDeSonEcriture()
    {
        QFETCH(QString, texte);
        QFETCH(bool, droiteAGauche);
        // The label by the kernel's primitive, then straight on the canvas in each direction.
        QImage parNoyau(320, 60, QImage::Format_ARGB32), sens[2] = {parNoyau, parNoyau};
        for (int i = 0; i < 3; ++i) {
            QImage &im = i < 2 ? sens[i] : parNoyau;
            im.fill(Qt::white);
            QPainter p(&im);
            TCanvasQPainter c(&p);
            c.TailleFonte = 14;
            // Pass 2 draws through the kernel's TraceTexte, which uses the global CanvasDessin.
            // That global points at this canvas only for the one call.
            if (i == 2) {
                CanvasDessin = &c;
                TraceTexte(TPointF(160, 30), texte);
                CanvasDessin = nullptr;
                continue;
            }
            const float w = c.LargeurTexte(texte), h = c.HauteurTexte(texte);
            // Both direct draws use bold text. The kernel's picture must equal one of them, so its
            // label is expected to be drawn in bold as well.
            c.FonteGrasse = true;
            c.Texte(TRectF(160 - w / 2, 30 - h / 2, 160 + w / 2, 30 + h / 2), texte, TAlignement::Centre,
                    TAlignement::Centre, i == 1);
        }
        // If a label looked the same in both directions, the next comparison would prove nothing
        // about direction.
        QVERIFY2(sens[0] != sens[1], "the two directions must show this label differently");
        // The kernel's picture must equal exactly the direction given by the row. Latin labels
        // read left to right even with punctuation at their ends; the Persian and Hebrew labels
        // read right to left.
        QVERIFY(parNoyau == sens[droiteAGauche ? 1 : 0]);
    }
};

QTEST_MAIN(TestCanvasQPainter)
#include "test_canvasqpainter.moc"
