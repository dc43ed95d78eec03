// Placing a waiting element with one press, and drawing wires, voltage arrows and frames
// with two; the marker and rubber bands that follow the mouse meanwhile.
#include "voltau.h"
#include "voltau_edition.h"

#include "carrefour.h"
#include "fabrique.h"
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
    // The mouse goes through to the drawing area, so that the drawing area holds every
    // press with its release: an overlay hidden by the press it received would otherwise
    // keep the mouse, and with it the releases of both buttons.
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
    fenetre_->ProtegeGeste([&] {
        fenetre_->CircleMouseDown(this, bouton, touches, static_cast<float>(local.x()),
                                  static_cast<float>(local.y()));
    });
}

// The release and the double click of a press taken here belong to the drawing area as
// much as the press: kept here, a drag would go on with no button held.
void TCalque::mouseReleaseEvent(QMouseEvent *e)
{
    const QPointF p = e->position() + QPointF(x(), y());
    fenetre_->ProtegeGeste([&] {
        fenetre_->PaintBoxMouseUp(e->button(), e->modifiers(), static_cast<float>(p.x()), static_cast<float>(p.y()));
    });
}

void TCalque::mouseDoubleClickEvent(QMouseEvent *e)
{
    const QPointF p = e->position() + QPointF(x(), y());
    fenetre_->DoubleClic(e->button(), e->modifiers(), static_cast<float>(p.x()), static_cast<float>(p.y()));
}

static TCalque *Calque(QWidget *w) { return static_cast<TCalque *>(w); }

void TvoltaMainForm::CreeCalques()
{
    Circle = new TCalque(TCalque::Marqueur, this, PaintBox);
    Circle->setObjectName(QStringLiteral("Circle"));
    static_cast<TCalque *>(Circle)->FixeBoite(QRectF(0, 0, 7, 7));
    Line = new TCalque(TCalque::Trait, this, PaintBox);
    Line->setObjectName(QStringLiteral("Line"));
    Rectangle = new TCalque(TCalque::CadrePointille, this, PaintBox);
    Rectangle->setObjectName(QStringLiteral("Rectangle"));
    Geste.FixeCalques(Calque(Circle), Calque(Line), Calque(Rectangle));
}

void TvoltaMainForm::CircleMouseDown(QWidget *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, float X,
                                     float Y)
{
    // The overlay's local point in drawing-area coordinates.
    PaintBoxMouseDown(Button, Shift, X + static_cast<float>(Sender->x()), Y + static_cast<float>(Sender->y()));
}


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
    auto noeud = FabriqueElement<TCarrefour>(Un_Carrefour);
    noeud->SetPosition(X, Y);
    ListeObjets->Add(noeud.get());
    TObjet *n = noeud.release();
    fichierModifie = true;
    SauveAjout(n);
    Geste.Trouve(n, 1);
}

// Appends an element that the gesture hands over to the diagram, recorded for undo.
static TObjet *Ajoute(std::unique_ptr<TObjet> o, bool &modifie, TvoltaMainForm &f)
{
    if (!o)
        return nullptr;
    ListeObjets->Add(o.get());
    modifie = true;
    TObjet *ajoute = o.release();
    f.SauveAjout(ajoute);
    return ajoute;
}

void TvoltaMainForm::PoseObjet(float X, float Y)
{
    if (TObjet *o = objetCourant())
        o->SetPosition(X, Y);
    Ajoute(Geste.Retire(), fichierModifie, *this);
    Geste.Selectionne(nullptr);
    Geste.Repos();
}

// A wire or a voltage arrow of kind `genre` starts at the terminal found and becomes the
// gesture's, in state `etat`; without a terminal the gesture returns to rest. True when it
// started.
template <class T>
static bool CommenceRelie(TvoltaMainForm &f, TgenreObjet genre, Tetat etat)
{
    TObjet *o = f.objetCourant();
    if (!o || f.borneCourante() == 0) {
        f.Geste.Repos();
        return false;
    }
    auto relie = FabriqueElement<T>(genre);
    relie->Debut = o;
    relie->BorneDebut = f.borneCourante();
    f.Geste.Commence(etat, std::move(relie));
    return true;
}

// The wire or voltage arrow under way ends at the terminal found and joins the diagram,
// recorded for undo; without a terminal it goes. What joined, or nil.
template <class T>
static T *FinitRelie(TvoltaMainForm &f)
{
    std::unique_ptr<TObjet> o = f.Geste.Retire();
    auto *relie = static_cast<T *>(o.get());
    if (!relie || !f.objetCourant() || f.borneCourante() <= 0)
        return nullptr;
    relie->Fin = f.objetCourant();
    relie->BorneFin = f.borneCourante();
    Ajoute(std::move(o), f.fichierModifie, f);
    return relie;
}

void TvoltaMainForm::DebutLien(float, float)
{
    TObjet *o = objetCourant();
    if (CommenceRelie<Tlien>(*this, Un_lien, eLienFin)) {
        const TPointF p = PointDeNoeud(o, borneCourante());
        Geste.Marque(o, TPointF(p.x - 6, p.y - 6));
    }
}

void TvoltaMainForm::FinLien(float X, float Y)
{
    if (!objetCourant())
        CreeNoeud(X, Y);
    FinitRelie<Tlien>(*this);
    // The link tool stays for the next wire.
    Geste.Entre(eLienDebut);
    TBarresOutils::FixeEnfonce(Outils.LienBtn, true);
    Geste.Marque(nullptr, TPointF());
}

void TvoltaMainForm::DebutTension(float X, float Y)
{
    if (!objetCourant())
        CreeNoeud(X, Y);
    TObjet *o = objetCourant();
    if (CommenceRelie<TTension>(*this, Une_tension, eTensionFin)) {
        const TPointF p = PointDeNoeud(o, borneCourante());
        Geste.MontreTrait(QRectF(p.x, p.y, 20, 20));
    }
}

void TvoltaMainForm::FinTension(float X, float Y)
{
    if (!objetCourant())
        CreeNoeud(X, Y);
    if (TTension *t = FinitRelie<TTension>(*this))
        t->ChercheNoeuds();
    // A one-shot tool.
    Geste.Repos();
}

void TvoltaMainForm::DebutCadre(float X, float Y)
{
    auto cadre = FabriqueElement<TFrame>(Un_frame);
    cadre->Debut = TPointF(X, Y);
    Geste.Commence(eFrameFin, std::move(cadre));
    Geste.MontreCadre(QRectF(X, Y, 20, 20));
}

void TvoltaMainForm::FinCadre(float X, float Y)
{
    std::unique_ptr<TObjet> cadre = Geste.Retire();
    if (auto *c = static_cast<TFrame *>(cadre.get())) {
        c->Fin = TPointF(X, Y);
        Ajoute(std::move(cadre), fichierModifie, *this);
    }
    Geste.Repos();
}

// ---- Searches on mouse moves.

// The nearest terminal or node strictly within 20 pixels, the first of equally near ones:
// each element answers only for something nearer than `d`, and lowers it.
template <class F>
static void Cherche(TObjet *&trouve, int32_t &borne, float X, float Y, F question)
{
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
    TObjet *avant = objetCourant();
    PaintBox->setCursor(Qt::ArrowCursor);
    TObjet *trouve = nullptr;
    int32_t borne = 0;
    if (parNoeud)
        Cherche(trouve, borne, X, Y,
                [](const TObjet *o, float x, float y, float &d) { return o->NoeudProche(x, y, d); });
    else
        Cherche(trouve, borne, X, Y,
                [](const TObjet *o, float x, float y, float &d) { return o->BorneProche(x, y, d); });
    Geste.Trouve(trouve, borne);
    TPointF p;
    if (trouve) {
        p = parNoeud ? trouve->getNoeud(borne)->FPointF : trouve->getBorne(borne);
        PaintBox->setCursor(Qt::PointingHandCursor);
    }
    Geste.Marque(trouve, TPointF(p.x - 3, p.y - 3));
    return trouve != avant;
}

void TvoltaMainForm::ChercheBorne(float X, float Y)
{
    if (MarqueRecherche(X, Y, false))
        PaintBox->update(); // the element found is drawn in red
}

void TvoltaMainForm::ChercheNoeudTension(float X, float Y)
{
    const bool change = MarqueRecherche(X, Y, true);
    if (etat() == eTensionFin) {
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
        Geste.MontreTrait(b);
    }
    if (change)
        PaintBox->update();
}

void TvoltaMainForm::ChercheNoeudCadre(float X, float Y)
{
    const bool change = MarqueRecherche(X, Y, true);
    if (etat() == eFrameFin) {
        const QRectF b = Calque(Rectangle)->Boite();
        Geste.MontreCadre(QRectF(b.left(), b.top(), X - b.left(), Y - b.top()));
    }
    if (change)
        PaintBox->update();
}
