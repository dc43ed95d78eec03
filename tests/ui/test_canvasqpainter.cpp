#include "canvasqpainter.h"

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
            c.RemplitRectangle(TRectF(80, 80, 60, 60)); // corners in any order
        }
        QVERIFY(encre(im, 50, 50));
        QVERIFY(!encre(im, 50, 40));
        QVERIFY(encre(im, 70, 70));
        QVERIFY(!encre(im, 55, 70));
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
        QVERIFY(encre(im, 50, 40));
        QVERIFY(!encre(im, 50, 60));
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
        QVERIFY(qAbs((gauche + droite) / 2 - 50) <= 3);
    }
};

QTEST_MAIN(TestCanvasQPainter)
#include "test_canvasqpainter.moc"
