/*
 * Builds the main window's four tool bars from one static table and gives each button a face drawn
 * from the element it makes. CreeBarres must run first: it stacks one empty fixed-height widget
 * per bar and stores it through the bar's member pointer. CreeBoutons then lays out buttons left
 * to right in those widgets, connects their clicks and adds icons where the caption leaves room.
 * BoutonCourant and LienBtn hold the pressed state that SetBoutonCourant and RelacheBoutons move.
 */
#include "barres_outils.h"

#include "canvasqpainter.h"
#include "dipole.h"
#include "fabrique.h"
#include "frame.h"
#include "objet.h"
#include "quadripole.h"
#include "traduction.h"
#include "tripole.h"
#include "voltau.h"
#include "voltau_form.h"

#include <QApplication>
#include <QBoxLayout>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace {

using F = TvoltaMainForm;
using B = TBarresOutils;

// Each button reads as: member pointer, object name, caption, x, width, tag, window handler, kind
// of element, face. An x of -1 puts the button right after its left neighbour. For example, in
// LienToolBar, CadreBtn sits at 0 and is 90 wide, so TexteBtn starts at 90. NoeudBtn jumps to 270,
// leaving 170 to 270 empty, and LienBtn starts at 270+90=450.
const std::vector<DefBarre> Barres = {
    {&B::DipoleToolBar,
     "DipoleToolBar",
     {
         {&B::ResistanceBtn, "ResistanceBtn", "R", -1, 80, dR, &F::ResistanceClick, Un_dipole, Face::Element},
         {&B::ToolButton3, "ToolButton3", "L", -1, 80, dL, &F::ResistanceClick, Un_dipole, Face::Element},
         {&B::ToolButton2, "ToolButton2", "C", -1, 80, dC, &F::ResistanceClick, Un_dipole, Face::Element},
         {&B::ToolButton5, "ToolButton5", "Diode", -1, 80, dDiode, &F::ResistanceClick, Un_dipole, Face::Element},
         {&B::ToolButton7, "ToolButton7", "Zener", -1, 80, dZener, &F::ResistanceClick, Un_dipole, Face::Element},
         {&B::ToolButton15, "ToolButton15", "GTO", -1, 80, dGTO, &F::ResistanceClick, Un_dipole, Face::Element},
         {&B::quartzBtn, "quartzBtn", "Quartz", -1, 80, dQuartz, &F::ResistanceClick, Un_dipole, Face::Element},
         {&B::LedBtn, "LedBtn", "LED", -1, 80, dLed, &F::ResistanceClick, Un_dipole, Face::Element},
         {&B::ToolButton6, "ToolButton6", "Inter.", -1, 80, dSwitch, &F::ResistanceClick, Un_dipole, Face::Element},
         {&B::ToolButton4, "ToolButton4", "Géné.", -1, 80, dGT, &F::ResistanceClick, Un_dipole, Face::Element},
         {&B::MoteurBtn, "MoteurBtn", "Moteur", -1, 80, dMotor, &F::ResistanceClick, Un_dipole, Face::Element},
     }},
    {&B::LogicToolBar,
     "LogicToolBar",
     {
         // The NOT button's tag is not read: it always makes a NOT dipole.
         {&B::NotBtn, "NotBtn", "NOT", -1, 90, 25, &F::NotBtnClick, Un_dipole, Face::Element},
         {&B::NandBtn, "NandBtn", "NAND", -1, 90, tNAND, &F::NandBtnClick, Un_tripole, Face::Element},
         {&B::AndBtn, "AndBtn", "AND", -1, 90, tAND, &F::NandBtnClick, Un_tripole, Face::Element},
         {&B::NorBtn, "NorBtn", "NOR", -1, 90, tNOR, &F::NandBtnClick, Un_tripole, Face::Element},
         {&B::OrBtn, "OrBtn", "OR", -1, 90, tOR, &F::NandBtnClick, Un_tripole, Face::Element},
         {&B::xorbtn, "xorbtn", "XOR", -1, 90, tXOR, &F::NandBtnClick, Un_tripole, Face::Element},
     }},
    {&B::TripoleToolBar,
     "TripoleToolBar",
     {
         {&B::ToolButton9, "ToolButton9", "AO", -1, 90, AO, &F::TripoleClick, Un_tripole, Face::Element},
         {&B::transistorBtn, "transistorBtn", "Transistor", -1, 90, tnpn, &F::TripoleClick, Un_tripole,
          Face::Element},
         {&B::MasseBtn, "MasseBtn", "Masse", -1, 90, 0, &F::Masse1Click, Un_monopole, Face::Element},
         {&B::QuadripoleBtn, "QuadripoleBtn", "Quadripole", -1, 90, qTransfo, &F::QuadripoleBtnClick, Un_quadripole,
          Face::Element},
         {&B::TensionBtn, "TensionBtn", "Tension", -1, 90, 0, &F::TensionClick, Une_tension, Face::Texte},
         {&B::PotarBtn, "PotarBtn", "Pot.", -1, 90, tpotar, &F::TripoleClick, Un_tripole, Face::Element},
         {&B::InterBtn, "InterBtn", "Inverseur", -1, 90, tSwitch, &F::TripoleClick, Un_tripole, Face::Element},
     }},
    {&B::LienToolBar,
     "LienToolBar",
     {
         {&B::CadreBtn, "CadreBtn", "Cadre", 0, 90, 0, &F::FrameClick, Un_frame, Face::Cadre},
         {&B::TexteBtn, "TexteBtn", "Texte", -1, 80, 0, &F::TexteBtnClick, Un_texte, Face::Texte},
         {&B::NoeudBtn, "NoeudBtn", "Noeud", 270, 90, 0, &F::Carrefour1Click, Un_Carrefour, Face::Element},
         {&B::LienBtn, "LienBtn", "Lien (F2)", 450, 135, 0, nullptr, Un_lien, Face::Texte},
     }},
};


// Largest icon on a button; the symbol is scaled to fit it.
const QSize TailleIcone(34, 18);
// Narrower than this, a symbol says nothing and the face keeps its caption alone.
constexpr int LargeurIconeMin = 12;

// The room a button leaves for its icon beside its caption, in both languages.
int LargeurPourIcone(const QPushButton *b, const QString &legende)
{
    // The caption is measured along with each translation found for it in the main window's
    // tables, and the widest text sets the room.
    QStringList textes{legende};
    for (const TTableTraduction &t : LangVoltau().Tables) {
        QString v;
        if (t.Cherche(legende, v))
            textes << v;
    }
    int texte = 0;
    for (const QString &t : textes)
        texte = std::max(texte, b->fontMetrics().horizontalAdvance(t));
    const int cadre = b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
    // 4: the gap between icon and caption; 2: a pixel clear of the frame on each side.
    return std::min(TailleIcone.width(), b->width() - 2 * cadre - 2 - 4 - texte);
}

// Widens every stroke of a coverage mask by r pixels each way (a square max filter, done
// as two passes), so that thin lines survive the scaling down.
QImage Epaissit(const QImage &masque, int r)
{
    // The mask must hold one byte per pixel (Alpha8), since rows are read as bytes.
    if (r <= 0)
        return masque;
    const int w = masque.width(), h = masque.height();
    QImage lignes(masque.size(), QImage::Format_Alpha8);
    // The first pass sets each pixel to the maximum of its row within ±r. The second pass does the
    // same over the columns of that result, giving the maximum over a (2r+1)-pixel square. Edges
    // are clamped to the image. For example, with r=1 a one-pixel line becomes three pixels wide.
    for (int y = 0; y < h; ++y) {
        const uchar *s = masque.constScanLine(y);
        uchar *d = lignes.scanLine(y);
        for (int x = 0; x < w; ++x) {
            uchar m = 0;
            for (int k = std::max(0, x - r); k <= std::min(w - 1, x + r); ++k)
                m = std::max(m, s[k]);
            d[x] = m;
        }
    }
    QImage resultat(masque.size(), QImage::Format_Alpha8);
    for (int y = 0; y < h; ++y) {
        uchar *d = resultat.scanLine(y);
        for (int x = 0; x < w; ++x) {
            uchar m = 0;
            for (int k = std::max(0, y - r); k <= std::min(h - 1, y + r); ++k)
                m = std::max(m, lignes.constScanLine(k)[x]);
            d[x] = m;
        }
    }
    return resultat;
}

// The face of a button: the symbol of what it makes beside its caption, when there is room.
// An icon that fails to draw leaves the caption alone; nothing to report.
void PoseIcone(QPushButton *b, const DefBouton &d)
{
    try {
        if (d.face == Face::Texte)
            return;
        // The NOT button's icon is chosen by its handler, not its tag, so it is always built from
        // dNot.
        const int modele = d.gestionnaire == &F::NotBtnClick ? dNot : d.tag;
        std::unique_ptr<TObjet> o = FabriqueElement(d.genre, Remplissage::Defauts, modele);
        // A frame gets corners (-40,-20) and (40,20), an 80×40 box, so its icon always has the
        // same shape.
        if (auto *cadre = dynamic_cast<TFrame *>(o.get())) {
            cadre->Debut = TPointF(-40, -20);
            cadre->Fin = TPointF(40, 20);
        }
        // The symbol only: no label or arrow texts taken from the defaults.
        o->Fnom.clear();
        if (auto *dip = dynamic_cast<TDipole *>(o.get())) {
            dip->tension.clear();
            dip->courant.clear();
        }
        // The width comes from the room beside the caption; the height is always TailleIcone's 18.
        const QSize taille(LargeurPourIcone(b, QString::fromUtf8(d.legende)), TailleIcone.height());
        if (taille.width() < LargeurIconeMin)
            return;
        // Drawn at every pixel ratio of the screens, not scaled up from the smallest.
        QIcon icone;
        // Ratio 1 is always tried. The button's and the application's ratios add sharper pixmaps
        // on dense screens, and an image with nothing drawn is skipped.
        for (const qreal ratio : {qreal(1), b->devicePixelRatioF(), qApp->devicePixelRatio()}) {
            const QImage image = TBarresOutils::ImageIcone(*o, taille, ratio);
            if (!image.isNull())
                icone.addPixmap(QPixmap::fromImage(image));
        }
        // With no image at all, the button keeps its caption only.
        if (!icone.isNull()) {
            b->setIcon(icone);
            b->setIconSize(taille);
        }
    } catch (...) {
    }
}

} // namespace

const std::vector<DefBarre> &BarresOutils() { return Barres; }


QImage TBarresOutils::ImageIcone(TObjet &o, const QSize &tailleLogique, qreal ratio)
{
    // Ratios below 1 are raised to 1. For example, 30×18 at ratio 2 gives 60×36 device pixels.
    ratio = std::max<qreal>(1, ratio);
    const QSize taille(static_cast<int>(std::lround(tailleLogique.width() * ratio)),
                       static_cast<int>(std::lround(tailleLogique.height() * ratio)));
    if (taille.isEmpty())
        return QImage();
    // Drawn full size around the image's centre as a coverage mask (every element draws
    // in one colour), then cropped to what was drawn and scaled.
    constexpr int Cote = 256;
    // The element is drawn at its own size on a 256-pixel square, with its position moved to the
    // centre (128,128). Anything that reaches past the square is lost.
    QImage grand(Cote, Cote, QImage::Format_Alpha8);
    grand.fill(0);
    {
        QPainter p(&grand);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.translate(Cote / 2.0 - o.FPointF.x, Cote / 2.0 - o.FPointF.y);
        TCanvasQPainter canvas(&p);
        // Affiche draws through the global CanvasDessin. This guard restores the previous canvas
        // when the block ends, even if drawing throws, so the window never keeps a canvas that
        // points at a destroyed painter.
        struct Remise {
            TCanvas *ancien = CanvasDessin;
            ~Remise() { CanvasDessin = ancien; }
        } remise;
        CanvasDessin = &canvas;
        // Any colour would do here, since only the coverage in the alpha mask is kept.
        o.Affiche(CouleurNoire);
    }
    static const uchar Vide[Cote] = {};
    // These find the bounding box of the ink. A row that matches the zero row is skipped, and each
    // inked row widens x0..x1 and y0..y1.
    int x0 = Cote, y0 = Cote, x1 = -1, y1 = -1;
    for (int y = 0; y < Cote; ++y) {
        const uchar *ligne = grand.constScanLine(y);
        if (std::memcmp(ligne, Vide, Cote) == 0)
            continue;
        y0 = std::min(y0, y);
        y1 = y;
        for (int x = 0; x < Cote; ++x)
            if (ligne[x]) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
            }
    }
    // Nothing was drawn, so a null image is returned, which PoseIcone skips.
    if (x1 < 0)
        return QImage();
    const int bw = x1 - x0 + 1, bh = y1 - y0 + 1;
    // Images are never scaled up. For example, a 120×60 drawing into 60×36 gives min(1, 0.5, 0.6)
    // = 0.5.
    const double echelle = std::min({1.0, double(taille.width()) / bw, double(taille.height()) / bh});
    // Strokes one pixel wide would fade to grey once scaled down.
    const int r = echelle < 0.8 ? std::min(3, static_cast<int>(std::lround(0.6 / echelle))) : 0;
    // The crop is widened by r on every side so that thickened strokes are not cut, then clipped
    // to the canvas.
    const QRect cadre = QRect(x0 - r, y0 - r, bw + 2 * r, bh + 2 * r).intersected(grand.rect());
    const QImage masque = Epaissit(grand.copy(cadre), r);
    // Black through the mask.
    QImage noir(masque.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < masque.height(); ++y) {
        const uchar *s = masque.constScanLine(y);
        auto *d = reinterpret_cast<QRgb *>(noir.scanLine(y));
        for (int x = 0; x < masque.width(); ++x)
            d[x] = qRgba(0, 0, 0, s[x]);
    }
    // For example, a 122×62 crop at a scale of 0.5 gives 61×31. Bounding that to 60×36 and keeping
    // the aspect ratio gives a final size of about 60×30.
    const QSize cible(std::max(1, static_cast<int>(std::lround(cadre.width() * echelle))),
                      std::max(1, static_cast<int>(std::lround(cadre.height() * echelle))));
    const QImage petit = noir.scaled(cible.boundedTo(taille), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QImage icone(taille, QImage::Format_ARGB32_Premultiplied);
    icone.fill(Qt::transparent);
    {
        QPainter p(&icone);
        // The shrunk symbol is centred in a transparent image of exactly the requested size.
        p.drawImage((taille.width() - petit.width()) / 2, (taille.height() - petit.height()) / 2, petit);
    }
    // The ratio is recorded so that the icon's logical size equals tailleLogique.
    icone.setDevicePixelRatio(ratio);
    return icone;
}

void TBarresOutils::CreeBarres(QWidget *parent, QBoxLayout *pile)
{
    for (const DefBarre &barre : BarresOutils()) {
        auto *b = new QWidget(parent);
        b->setObjectName(QString::fromLatin1(barre.nom));
        b->setFixedHeight(FormeVoltau::HauteurBarreOutils);
        pile->addWidget(b);
        // Each bar widget is stored in the field its entry names, where CreeBoutons later looks
        // for it.
        this->*barre.barre = b;
    }
}

void TBarresOutils::CreeBoutons(TvoltaMainForm &f)
{
    for (const DefBarre &barre : BarresOutils()) {
        QWidget *parent = this->*barre.barre;
        int x = 0;
        for (const DefBouton &d : barre.boutons) {
            auto *b = new QPushButton(parent);
            b->setObjectName(QString::fromLatin1(d.nom));
            b->setProperty("Tag", d.tag);
            // A position of 0 or more sets x outright; -1 keeps the running x.
            if (d.x >= 0)
                x = d.x;
            b->setGeometry(x, 0, d.largeur, FormeVoltau::HauteurBarreOutils);
            x += d.largeur;
            // Keys belong to the window, never to a tool button.
            b->setFocusPolicy(Qt::NoFocus);
            FixeTexte(b, QString::fromUtf8(d.legende));
            this->*d.champ = b;
            if (d.gestionnaire) {
                const Gestionnaire g = d.gestionnaire;
                // The handler receives the clicked button itself, and the call runs inside
                // ProtegeGeste.
                QObject::connect(b, &QPushButton::clicked, &f, [&f, b, g] { f.ProtegeGeste([&] { (f.*g)(b); }); });
            }
            PoseIcone(b, d);
        }
    }
    // The link button stays pressed while the link tool is active.
    LienBtn->setCheckable(true);
    // LienBtn has no handler in the table, so this is its only click connection.
    QObject::connect(LienBtn, &QPushButton::clicked, &f, [&f] { f.ProtegeGeste([&f] { f.LienItemClick(); }); });

    // Unlike the tool buttons, this zero-sized button accepts focus, which gives the window a
    // place to park it.
    BidonBtn = new QPushButton(LienToolBar);
    BidonBtn->setObjectName(QStringLiteral("BidonBtn"));
    FixeTexte(BidonBtn, QStringLiteral("BidonBtn"));
    // It must be shown to take the focus, so it has no area instead.
    BidonBtn->setGeometry(0, 0, 0, 0);
    BidonBtn->setFocusPolicy(Qt::StrongFocus);
}

void TBarresOutils::FixeEnfonce(QPushButton *b, bool enfonce)
{
    // A null button is ignored.
    if (!b)
        return;
    // Checkable buttons use their checked state. The others store the state in a dynamic "Enfonce"
    // property, which Enfonce reads back.
    if (b->isCheckable())
        b->setChecked(enfonce);
    else
        b->setProperty("Enfonce", enfonce);
}

bool TBarresOutils::Enfonce(const QPushButton *b)
{
    // A null button reads as not pressed.
    if (!b)
        return false;
    return b->isCheckable() ? b->isChecked() : b->property("Enfonce").toBool();
}

void TBarresOutils::RelacheBoutons()
{
    // Releases both the current tool and the link tool.
    FixeEnfonce(BoutonCourant, false);
    FixeEnfonce(LienBtn, false);
}


void TBarresOutils::SetBoutonCourant(QPushButton *b)
{
    // The old button is released before the new one is pressed, so at most one table button is
    // down. Passing the current button releases it and presses it again, so it ends pressed.
    // Passing null leaves nothing pressed.
    FixeEnfonce(BoutonCourant, false);
    BoutonCourant = b;
    FixeEnfonce(BoutonCourant, true);
    // Choosing a tool also releases the link button.
    FixeEnfonce(LienBtn, false);
}
