// Placing a waiting element with one press, and drawing wires, voltage arrows and frames
// with two; the marker and rubber bands that follow the mouse meanwhile.
#include "voltau.h"
#include "voltau_edition.h"

#include "carrefour.h"
#include "frame.h"
#include "lien.h"
#include "noeuds.h"
#include "objet.h"
#include "tension.h"
#include "undo.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <memory>

namespace {

constexpr float RayonRecherche = 20;
const QColor Cramoisi = QColor::fromRgba(0xFFDC143Cu);
const QColor Bleu = QColor::fromRgba(0xFF0000FFu);

} // namespace

// ---- Overlays.

TCalque::TCalque(TForme forme, TvoltaMainForm *fenetre, QWidget *parent)
    : QWidget(parent), forme_(forme), fenetre_(fenetre)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    // The bands cover large boxes: they must not hide the drawing area's moves and presses.
    if (forme != Marqueur)
        setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void TCalque::FixeBoite(const QRectF &boite)
{
    boite_ = boite;
    // Room for the stroke around the box.
    const qreal marge = forme_ == Marqueur ? 1 : 2;
    setGeometry(boite.normalized().adjusted(-marge, -marge, marge, marge).toAlignedRect());
    update();
}

void TCalque::FixeCoin(float gauche, float haut)
{
    FixeBoite(QRectF(gauche, haut, boite_.width(), boite_.height()));
}

void TCalque::FixeTaille(float largeur, float hauteur)
{
    FixeBoite(QRectF(boite_.left(), boite_.top(), largeur, hauteur));
}

void TCalque::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(-x(), -y());
    switch (forme_) {
    case Marqueur:
        p.setPen(QPen(Cramoisi, 1));
        p.setBrush(Cramoisi);
        p.drawEllipse(boite_);
        break;
    case Trait:
        p.setPen(QPen(Bleu, 2));
        p.drawLine(boite_.topLeft(), boite_.bottomRight());
        break;
    case CadrePointille:
        p.setPen(QPen(Bleu, 2, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(boite_.normalized());
        break;
    }
}

void TCalque::mousePressEvent(QMouseEvent *e)
{
    const QPointF local = e->position();
    const Qt::MouseButton bouton = e->button();
    const Qt::KeyboardModifiers touches = e->modifiers();
    Protege([&] {
        fenetre_->CircleMouseDown(this, bouton, touches, static_cast<float>(local.x()),
                                  static_cast<float>(local.y()));
    });
}

void TCalque::mouseReleaseEvent(QMouseEvent *e) { e->accept(); }

void TvoltaMainForm::CreeCalques()
{
    Circle = new TCalque(TCalque::Marqueur, this, PaintBox);
    Circle->setObjectName(QStringLiteral("Circle"));
    static_cast<TCalque *>(Circle)->FixeBoite(QRectF(0, 0, 7, 7));
    Line = new TCalque(TCalque::Trait, this, PaintBox);
    Line->setObjectName(QStringLiteral("Line"));
    Rectangle = new TCalque(TCalque::CadrePointille, this, PaintBox);
    Rectangle->setObjectName(QStringLiteral("Rectangle"));
}

void TvoltaMainForm::CircleMouseDown(QWidget *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, float X,
                                     float Y)
{
    // The overlay's local point in drawing-area coordinates.
    PaintBoxMouseDown(Button, Shift, X + static_cast<float>(Sender->x()), Y + static_cast<float>(Sender->y()));
}

static TCalque *Calque(QWidget *w) { return static_cast<TCalque *>(w); }

// Where a terminal's marker goes while a gesture is drawn: its node, or the terminal
// itself while it has none yet (a junction just made has its node only from the next paint).
static TPointF PointDeNoeud(const TObjet *o, int borne)
{
    if (borne >= 1 && borne <= 4 && o->FIndexNoeud[borne] > 0 && o->FIndexNoeud[borne] < ListeNoeuds->count())
        return o->getNoeud(borne)->FPointF;
    return o->getBorne(borne);
}

// ---- Adding elements.

void TvoltaMainForm::SauveAjout(TObjet *o)
{
    if (o)
        PileUndo->push(new Tsauvegarde(o, uAdd));
}

void TvoltaMainForm::CreeNoeud(float X, float Y)
{
    auto noeud = std::make_unique<TCarrefour>();
    noeud->SetPosition(X, Y);
    ListeObjets->Add(noeud.get());
    TObjet *n = noeud.release();
    fichierModifie = true;
    SauveAjout(n);
    objetCourant = n;
    borneCourante = 1;
}

void TvoltaMainForm::PoseObjet(float X, float Y)
{
    if (TObjet *o = objetCourant) {
        o->SetPosition(X, Y);
        ListeObjets->Add(o);
        fichierModifie = true;
        SauveAjout(o);
    }
    etat = eNone;
    objetCourant = nullptr;
    RelacheBoutons();
    DonneFocusBidon();
}

void TvoltaMainForm::DebutLien(float, float)
{
    if (objetCourant && borneCourante != 0) {
        auto *lien = new Tlien();
        lien->Debut = objetCourant;
        lien->BorneDebut = borneCourante;
        lienCourant = lien;
        const TPointF p = PointDeNoeud(objetCourant, borneCourante);
        Calque(Circle)->FixeCoin(p.x - 6, p.y - 6);
        Circle->show();
        etat = eLienFin;
    } else {
        etat = eNone;
    }
}

void TvoltaMainForm::FinLien(float X, float Y)
{
    if (!objetCourant)
        CreeNoeud(X, Y);
    auto *lien = static_cast<Tlien *>(lienCourant);
    if (lien) {
        if (objetCourant && borneCourante > 0) {
            lien->Fin = objetCourant;
            lien->BorneFin = borneCourante;
            ListeObjets->Add(lien);
            fichierModifie = true;
            SauveAjout(lien);
        } else {
            delete lien;
        }
        // In the diagram now, or freed: the window keeps no hold on it.
        lienCourant = nullptr;
    }
    etat = eLienDebut;
    FixeEnfonce(LienBtn, true);
    Circle->hide();
}

void TvoltaMainForm::DebutTension(float X, float Y)
{
    if (!objetCourant)
        CreeNoeud(X, Y);
    if (objetCourant && borneCourante != 0) {
        auto *tension = new TTension();
        tension->Debut = objetCourant;
        tension->BorneDebut = borneCourante;
        tensionCourante = tension;
        const TPointF p = PointDeNoeud(objetCourant, borneCourante);
        Calque(Line)->FixeBoite(QRectF(p.x, p.y, 20, 20));
        Line->show();
        Line->raise();
        etat = eTensionFin;
    } else {
        etat = eNone;
    }
}

void TvoltaMainForm::FinTension(float X, float Y)
{
    etat = eNone;
    if (!objetCourant)
        CreeNoeud(X, Y);
    if (auto *tension = static_cast<TTension *>(tensionCourante)) {
        if (objetCourant && borneCourante > 0) {
            tension->Fin = objetCourant;
            tension->BorneFin = borneCourante;
            ListeObjets->Add(tension);
            fichierModifie = true;
            SauveAjout(tension);
            tension->ChercheNoeuds();
        } else {
            delete tension;
        }
        tensionCourante = nullptr;
    }
    Line->hide();
    DonneFocusBidon();
}

void TvoltaMainForm::DebutCadre(float X, float Y)
{
    auto *cadre = new TFrame();
    cadre->Debut = TPointF(X, Y);
    frameCourant = cadre;
    Calque(Rectangle)->FixeBoite(QRectF(X, Y, 20, 20));
    Rectangle->show();
    Rectangle->raise();
    etat = eFrameFin;
}

void TvoltaMainForm::FinCadre(float X, float Y)
{
    etat = eNone;
    if (auto *cadre = static_cast<TFrame *>(frameCourant)) {
        cadre->Fin = TPointF(X, Y);
        ListeObjets->Add(cadre);
        fichierModifie = true;
        SauveAjout(cadre);
        frameCourant = nullptr;
    }
    Rectangle->hide();
    DonneFocusBidon();
}

// ---- Searches on mouse moves.

// The nearest terminal or node strictly within 20 pixels, the first of equally near ones:
// each element answers only for something nearer than `d`, and lowers it.
template <class F>
static void Cherche(TObjet *&trouve, int32_t &borne, float X, float Y, F question)
{
    trouve = nullptr;
    borne = 0;
    float d = RayonRecherche;
    for (TObjet *o : *ListeObjets) {
        const int n = question(o, X, Y, d);
        if (n > 0) {
            borne = n;
            trouve = o;
        }
    }
}

// Finds the nearest terminal (or node) under the mouse and shows the marker on it.
// True when the element under the marker changed, so that it is redrawn in red.
bool TvoltaMainForm::MarqueRecherche(float X, float Y, bool parNoeud)
{
    TObjet *avant = objetCourant;
    PaintBox->setCursor(Qt::ArrowCursor);
    if (parNoeud)
        Cherche(objetCourant, borneCourante, X, Y,
                [](const TObjet *o, float x, float y, float &d) { return o->NoeudProche(x, y, d); });
    else
        Cherche(objetCourant, borneCourante, X, Y,
                [](const TObjet *o, float x, float y, float &d) { return o->BorneProche(x, y, d); });
    Circle->setVisible(objetCourant != nullptr);
    if (objetCourant) {
        const TPointF p = parNoeud ? objetCourant->getNoeud(borneCourante)->FPointF
                                   : objetCourant->getBorne(borneCourante);
        Calque(Circle)->FixeCoin(p.x - 3, p.y - 3);
        Circle->raise();
        PaintBox->setCursor(Qt::PointingHandCursor);
    }
    return objetCourant != avant;
}

void TvoltaMainForm::ChercheBorne(float X, float Y)
{
    if (MarqueRecherche(X, Y, false))
        PaintBox->update(); // the element found is drawn in red
}

void TvoltaMainForm::ChercheNoeudTension(float X, float Y)
{
    const bool change = MarqueRecherche(X, Y, true);
    if (etat == eTensionFin) {
        // The band grows from its box's corner; crossing it moves the corner to the mouse.
        QRectF b = Calque(Line)->Boite();
        const qreal w = X - b.left();
        if (w >= 0) {
            b.setWidth(w);
        } else {
            b = QRectF(X, b.top(), -w, b.height());
        }
        const qreal h = Y - b.top();
        if (h >= 0) {
            b.setHeight(h);
        } else {
            b = QRectF(b.left(), Y, b.width(), -h);
        }
        Calque(Line)->FixeBoite(b);
    }
    if (change)
        PaintBox->update();
}

void TvoltaMainForm::ChercheNoeudCadre(float X, float Y)
{
    const bool change = MarqueRecherche(X, Y, true);
    if (etat == eFrameFin) {
        const QRectF b = Calque(Rectangle)->Boite();
        Calque(Rectangle)->FixeTaille(X - static_cast<float>(b.left()), Y - static_cast<float>(b.top()));
    }
    if (change)
        PaintBox->update();
}
