// Creation tools: the four tool bars, their buttons and icons, and the choice of a tool.
#include "voltau.h"

#include "barres_outils.h"
#include "canvasqpainter.h"
#include "dipole.h"
#include "fabrique.h"
#include "frame.h"
#include "noeuds.h"
#include "objet.h"
#include "quadripole.h"
#include "textelibre.h"
#include "messages.h"
#include "tripole.h"
#include "voltau_form.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace {

using F = TvoltaMainForm;

// Largest icon on a button; the symbol is scaled to fit it.
const QSize TailleIcone(34, 18);
// Narrower than this, a symbol says nothing and the face keeps its caption alone.
constexpr int LargeurIconeMin = 12;

// The room a button leaves for its icon beside its caption, in both languages.
int LargeurPourIcone(const QPushButton *b, const QString &legende)
{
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
    if (r <= 0)
        return masque;
    const int w = masque.width(), h = masque.height();
    QImage lignes(masque.size(), QImage::Format_Alpha8);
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
        std::unique_ptr<TObjet> o;
        if (d.face == Face::Element) {
            o = FabriqueElement(d.genre, Remplissage::Defauts, d.gestionnaire == &F::NotBtnClick ? dNot : d.tag);
        } else if (d.face == Face::Cadre) {
            auto *f = new TFrame();
            f->Debut = TPointF(-40, -20);
            f->Fin = TPointF(40, 20);
            o.reset(f);
        }
        if (!o)
            return;
        // The symbol only: no label or arrow texts taken from the defaults.
        o->Fnom.clear();
        if (auto *dip = dynamic_cast<TDipole *>(o.get())) {
            dip->tension.clear();
            dip->courant.clear();
        }
        const QSize taille(LargeurPourIcone(b, QString::fromUtf8(d.legende)), TailleIcone.height());
        if (taille.width() < LargeurIconeMin)
            return;
        // Drawn at every pixel ratio of the screens, not scaled up from the smallest.
        QIcon icone;
        for (const qreal ratio : {qreal(1), b->devicePixelRatioF(), qApp->devicePixelRatio()}) {
            const QImage image = TvoltaMainForm::ImageIcone(*o, taille, ratio);
            if (!image.isNull())
                icone.addPixmap(QPixmap::fromImage(image));
        }
        if (!icone.isNull()) {
            b->setIcon(icone);
            b->setIconSize(taille);
        }
    } catch (...) {
    }
}

} // namespace

QImage TvoltaMainForm::ImageIcone(TObjet &o, const QSize &tailleLogique, qreal ratio)
{
    ratio = std::max<qreal>(1, ratio);
    const QSize taille(static_cast<int>(std::lround(tailleLogique.width() * ratio)),
                       static_cast<int>(std::lround(tailleLogique.height() * ratio)));
    if (taille.isEmpty())
        return QImage();
    // Drawn full size around the image's centre as a coverage mask (every element draws
    // in one colour), then cropped to what was drawn and scaled.
    constexpr int Cote = 256;
    QImage grand(Cote, Cote, QImage::Format_Alpha8);
    grand.fill(0);
    {
        QPainter p(&grand);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.translate(Cote / 2.0 - o.FPointF.x, Cote / 2.0 - o.FPointF.y);
        TCanvasQPainter canvas(&p);
        struct Remise {
            TCanvas *ancien = CanvasDessin;
            ~Remise() { CanvasDessin = ancien; }
        } remise;
        CanvasDessin = &canvas;
        o.Affiche(CouleurNoire);
    }
    static const uchar Vide[Cote] = {};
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
    if (x1 < 0)
        return QImage();
    const int bw = x1 - x0 + 1, bh = y1 - y0 + 1;
    const double echelle = std::min({1.0, double(taille.width()) / bw, double(taille.height()) / bh});
    // Strokes one pixel wide would fade to grey once scaled down.
    const int r = echelle < 0.8 ? std::min(3, static_cast<int>(std::lround(0.6 / echelle))) : 0;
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
    const QSize cible(std::max(1, static_cast<int>(std::lround(cadre.width() * echelle))),
                      std::max(1, static_cast<int>(std::lround(cadre.height() * echelle))));
    const QImage petit = noir.scaled(cible.boundedTo(taille), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QImage icone(taille, QImage::Format_ARGB32_Premultiplied);
    icone.fill(Qt::transparent);
    {
        QPainter p(&icone);
        p.drawImage((taille.width() - petit.width()) / 2, (taille.height() - petit.height()) / 2, petit);
    }
    icone.setDevicePixelRatio(ratio);
    return icone;
}

void TvoltaMainForm::CreeOutils()
{
    for (const DefBarre &barre : BarresOutils()) {
        QWidget *parent = this->*barre.barre;
        int x = 0;
        for (const DefBouton &d : barre.boutons) {
            auto *b = new QPushButton(parent);
            b->setObjectName(QString::fromLatin1(d.nom));
            b->setProperty("Tag", d.tag);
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
                connect(b, &QPushButton::clicked, this, [this, b, g] { ProtegeGeste([&] { (this->*g)(b); }); });
            }
            PoseIcone(b, d);
        }
    }
    // The link button stays pressed while the link tool is active.
    LienBtn->setCheckable(true);
    connect(LienBtn, &QPushButton::clicked, this, [this] { ProtegeGeste([this] { LienItemClick(); }); });

    BidonBtn = new QPushButton(LienToolBar);
    BidonBtn->setObjectName(QStringLiteral("BidonBtn"));
    FixeTexte(BidonBtn, QStringLiteral("BidonBtn"));
    // It must be shown to take the focus, so it has no area instead.
    BidonBtn->setGeometry(0, 0, 0, 0);
    BidonBtn->setFocusPolicy(Qt::StrongFocus);
}

void TvoltaMainForm::FixeEnfonce(QPushButton *b, bool enfonce)
{
    if (!b)
        return;
    if (b->isCheckable())
        b->setChecked(enfonce);
    else
        b->setProperty("Enfonce", enfonce);
}

bool TvoltaMainForm::Enfonce(const QPushButton *b)
{
    if (!b)
        return false;
    return b->isCheckable() ? b->isChecked() : b->property("Enfonce").toBool();
}

void TvoltaMainForm::RelacheBoutons()
{
    FixeEnfonce(BoutonCourant, false);
    FixeEnfonce(LienBtn, false);
}

bool TvoltaMainForm::ChoisitObjet(TgenreObjet genre, int modele)
{
    // The text comes first: a cancelled prompt leaves the window as it was.
    QString texte;
    if (genre == Un_texte && !Plateforme.Saisie(this, Texte(TexteCaption), Texte(TextePrompt), texte))
        return false;
    // Made before anything is dropped, so that a failing constructor leaves the previous tool.
    // Wires, voltage arrows and frames are drawn by their gesture: nothing waits for them.
    std::unique_ptr<TObjet> nouveau;
    if (genre == Un_texte)
        nouveau = std::make_unique<TTexte>(texte);
    else if (genre != Un_lien && genre != Une_tension && genre != Un_frame)
        nouveau = FabriqueElement(genre, Remplissage::Defauts, modele);

    // Whatever the previous tool left pending goes, and its overlays with it. The current
    // button keeps its mark: the voltage and link tools leave it as it is.
    const bool marque = Enfonce(BoutonCourant);
    Geste.Repos();
    FixeEnfonce(BoutonCourant, marque);
    Geste.Selectionne(nullptr);

    switch (genre) {
    case Un_lien:
        Geste.Entre(eLienDebut);
        break;
    case Une_tension:
        Geste.Entre(eTensionDebut);
        break;
    case Un_frame:
        Geste.Entre(eFrameDebut);
        break;
    default:
        break;
    }
    if (nouveau) {
        Geste.Attend(std::move(nouveau));
        PaintBox->setCursor(Qt::CrossCursor);
    }
    fichierModifie = true;
    FixeTexte(AideLabel, TexteAide(etat()));
    FixeEnfonce(LienBtn, etat() == eLienDebut);
    EditionItem->menuAction()->setEnabled(false);
    // The waiting element shows in red, the one dropped disappears.
    PaintBox->update();
    return true;
}

void TvoltaMainForm::SetBoutonCourant(QPushButton *Sender)
{
    FixeEnfonce(BoutonCourant, false);
    BoutonCourant = Sender;
    FixeEnfonce(BoutonCourant, true);
    FixeEnfonce(LienBtn, false);
}

static int Tag(const QPushButton *b) { return b ? b->property("Tag").toInt() : 0; }

void TvoltaMainForm::ResistanceClick(QPushButton *Sender)
{
    ChoisitObjet(Un_dipole, Tag(Sender));
    SetBoutonCourant(Sender);
}

void TvoltaMainForm::NotBtnClick(QPushButton *Sender)
{
    ChoisitObjet(Un_dipole, dNot);
    SetBoutonCourant(Sender);
}

void TvoltaMainForm::NandBtnClick(QPushButton *Sender)
{
    ChoisitObjet(Un_tripole, Tag(Sender));
    SetBoutonCourant(Sender);
}

void TvoltaMainForm::TripoleClick(QPushButton *Sender)
{
    ChoisitObjet(Un_tripole, Tag(Sender));
    SetBoutonCourant(Sender);
}

void TvoltaMainForm::QuadripoleBtnClick(QPushButton *Sender)
{
    ChoisitObjet(Un_quadripole, Tag(Sender));
    SetBoutonCourant(Sender);
}

void TvoltaMainForm::Masse1Click(QPushButton *Sender)
{
    ChoisitObjet(Un_monopole, 0);
    SetBoutonCourant(Sender);
}

void TvoltaMainForm::Carrefour1Click(QPushButton *Sender)
{
    ChoisitObjet(Un_Carrefour, Tag(Sender));
    SetBoutonCourant(Sender);
}

void TvoltaMainForm::TexteBtnClick(QPushButton *Sender)
{
    if (ChoisitObjet(Un_texte, Tag(Sender)))
        SetBoutonCourant(Sender);
}

void TvoltaMainForm::FrameClick(QPushButton *Sender)
{
    ChoisitObjet(Un_frame, 0);
    SetBoutonCourant(Sender);
}

void TvoltaMainForm::TensionClick(QPushButton *)
{
    // The current tool button stays what it was.
    ChoisitObjet(Une_tension, 0);
}

void TvoltaMainForm::LienItemClick()
{
    if (etat() == eLienDebut || etat() == eLienFin) {
        // The half-drawn wire and the marker go; the element last found stays current.
        Geste.Repos();
        return;
    }
    ChoisitObjet(Un_lien, 0);
}
