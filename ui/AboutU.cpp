/*
 * Builds the about dialog by hand: a framed panel holding a painted program icon and labels whose
 * positions and texts come from FormeAbout, with an OK button that accepts. The constructor only
 * lays out the widgets. Each time the box is shown, it is centred on its screen and then activates
 * its language table for the current language code.
 */
#include "AboutU.h"

#include "AboutU_form.h"
#include "voltaker.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

QPointer<TAboutBox> AboutBox;

namespace {

// The program's icon: a resistor between two terminals, over a LaTeX "V".
QPixmap IconeProgramme()
{
    // Drawn in 32-pixel units: a wire at y=10 runs through a 14×8 body from x=9 to x=23, with dots
    // at x=2 and x=30, and a red V fills the lower 17 rows.
    QPixmap pm(32, 32);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.5));
    p.drawLine(QPointF(2, 10), QPointF(9, 10));
    p.drawRect(QRectF(9, 6, 14, 8));
    p.drawLine(QPointF(23, 10), QPointF(30, 10));
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(2, 10), 1.5, 1.5);
    p.drawEllipse(QPointF(30, 10), 1.5, 1.5);
    QFont f = p.font();
    f.setPixelSize(14);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0xDC, 0x14, 0x3C));
    p.drawText(QRectF(0, 15, 32, 17), Qt::AlignCenter, QStringLiteral("V"));
    return pm;
}

QLabel *Etiquette(QWidget *parent, const char *nom, const QRect &r, const QString &texte)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(nom));
    l->setGeometry(r);
    FixeTexte(l, texte);
    return l;
}

} // namespace

TAboutBox::TAboutBox(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("Voltadraw"));
    setFixedSize(FormeAbout::Largeur, FormeAbout::Hauteur);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);
    Panel1->setGeometry(FormeAbout::Panneau);

    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setGeometry(FormeAbout::Icone);
    ProgramIcon->setPixmap(IconeProgramme());

    ProductName = Etiquette(Panel1, "ProductName", FormeAbout::Titre, FormeAbout::TexteTitre);
    Paquets = Etiquette(Panel1, "Paquets", FormeAbout::Paquets, FormeAbout::TextePaquets);
    // These names pair by index with FormeAbout::Credits and TextesCredits, so the three lists
    // must keep the same order.
    const char *noms[4] = {"Copyright", "Comments", "Contributeur", "DebugTikz"};
    for (int i = 0; i < 4; ++i)
        Credits[i] = Etiquette(Panel1, noms[i], FormeAbout::Credits[i], FormeAbout::TextesCredits[i]);

    OKButton = new QPushButton(this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    FixeTexte(OKButton, QStringLiteral("OK"));
    OKButton->setGeometry(FormeAbout::BoutonOK);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    Lang = LangAbout();
}

void TAboutBox::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Centring is done after the base show, once the frame geometry is known. Without a screen of
    // its own, the primary screen is used; if there is neither, the box stays where it was placed.
    if (const QScreen *ecran = screen() ? screen() : QGuiApplication::primaryScreen()) {
        QRect r = frameGeometry();
        r.moveCenter(ecran->availableGeometry().center());
        move(r.topLeft());
    }
    FormActivate();
}

void TAboutBox::FormActivate() { Lang.Active(codeLangue); }
