#pragma once
// Screen versus LaTeX: each case is drawn by the kernel on a recording and painting canvas,
// written by one dialect's writer, compiled with real TeX, rendered to a bitmap by
// Ghostscript, and the page is read back at the points where the screen has ink.
#include "canvas_enregistreur.h"
#include "canvas.h"
#include "latex_harness.h"
#include "voltaker.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// 40 screen pixels make one centimetre of the picture.
constexpr float PixelsParMm = 4;
// Pages are rendered at twice the screen's resolution.
constexpr float PixelsPageParMm = 8;
constexpr float DemiCadre = 200; // half side, in screen pixels, of the frame drawn round each case
constexpr int Flou = 4;          // half side, in screen pixels, of the square ink is averaged on to compare shapes

struct Segment {
    TPointF a, b;
};

// A terminal as the screen has it, with the straight leads of the symbol that start there.
struct BorneEcran {
    int numero = 0;
    TPointF P;
    std::vector<TPointF> leads; // lead ends, for leads long enough to be seen past the wire
};

// What the screen shows of one element, in screen pixels.
struct ElementEcran {
    TPointF position;
    int angle = 0;                // in steps of 45 degrees
    float umin = 0, umax = 0;     // extent of the symbol in its own frame (u along, v across)
    float vmin = 0, vmax = 0;
    std::vector<BorneEcran> bornes;
    // How the way a two-terminal symbol points is read: not at all, by its shape (a diode's
    // triangle), or by its plates (a battery's long plate).
    enum class Sens { Aucun, Forme, Plaques } sens = Sens::Aucun;
    float demiLongueur = 0;       // half the distance between the two terminals
    QImage image;                 // the symbol alone, 1 px per screen px, over the whole frame
    TPointF origine;              // the screen point of the image's top left pixel
    QString nom;
    const class TObjet *objet = nullptr; // the element drawn, while the diagram lives
};

// One page: one diagram, its frame, its elements and wires as the screen draws them.
struct Releve {
    QString id;
    TPointF centre;                 // the frame's centre, screen pixels
    float demi = DemiCadre;         // the frame's half side, screen pixels
    std::vector<Segment> fils;      // the wires' pieces
    std::vector<ElementEcran> elements;
    QString image;                  // the picture, frame included; empty when the writer failed
    QString erreur;                 // the writer's failure
    // Arrows checked by difference with the page that has them cleared.
    int pageSansFleches = -1;       // index of that page in the same document, or -1
    struct Fleche {
        QString genre;              // "voltage" or "current"
        int element = 0;            // the element whose axis the arrow is read along
        float sens = 0;             // the screen's reading (its sign is the way it points)
        // Where the screen's arrow lies along the axis, and its mean distance across it; checked
        // for arrows drawn between nodes, which every dialect must put between the same points.
        bool place = false;
        float umin = 0, umax = 0, v = 0;
        // Read only within this many screen pixels of the element's symbol (0: anywhere), where
        // a diagram holds other arrows.
        float fenetre = 0;
        bool ecranSans = false; // the screen draws no such arrow (the page must not either)
        // The side of the axis the arrow lies on (the sign of v) is checked: a dipole's voltage
        // arrow, which each dialect puts beside the symbol.
        bool cote = false;
        // The end of the symbol the arrow lies at (the sign of its middle along the axis, umin
        // and umax being the screen's) is checked: a dipole's current arrow, which the screen
        // and pst-circ put on the side the current comes in by.
        bool bout = false;
    };
    std::vector<Fleche> fleches;
    bool horsSymbole = true; // look for ink away from every symbol and wire
    QImage ecran;            // the whole diagram as the screen draws it, over the frame
};

// Ink of a screen canvas recording: every call kept, the terminal markers left out.
class TCanvasEcran : public TCanvas {
public:
    explicit TCanvasEcran(QImage *image, TPointF origine);
    ~TCanvasEcran() override;
    TCanvasEnregistreur journal;

    void Ligne(TPointF a, TPointF b, float opacite = 1) override;
    void Rectangle(const TRectF &r, float opacite = 1) override;
    void RemplitRectangle(const TRectF &r, float opacite = 1) override;
    void Ellipse(const TRectF &r, float opacite = 1) override;
    void RemplitEllipse(const TRectF &r, float opacite = 1) override;
    void Arc(TPointF c, TPointF rayons, float debut, float balayage, float opacite = 1) override;
    void Polygone(const std::vector<TPointF> &points, float opacite = 1) override;
    void RemplitPolygone(const std::vector<TPointF> &points, float opacite = 1) override;
    float LargeurTexte(const QString &s) override;
    float HauteurTexte(const QString &s) override;
    void Texte(const TRectF &r, const QString &s, TAlignement h, TAlignement v, bool droiteAGauche,
               float opacite = 1) override;

private:
    void copieEtat(TCanvas &c) const;
    struct Peintre;
    Peintre *p_;
};

QString NomDialecte(DialecteLatex d);
// The kernel's dialect that writes d.
Tmoteur Moteur(DialecteLatex d);

// The rendered pages of one document, read one at a time.
class Pages {
public:
    Pages();
    ~Pages();
    Pages(const Pages &) = delete;
    Pages &operator=(const Pages &) = delete;
    int count() const { return nombre_; }
    QImage page(int i) const; // from 0
    QString erreur;           // why TeX or Ghostscript failed
    QString dossier() const;

private:
    friend bool RendPages(DialecteLatex, const QString &, const QStringList &, Pages &, float, bool);
    struct Dossier;
    Dossier *d_;
    int nombre_ = 0;
};

// Compiles the pictures (one a page of `cote` cm square, 1 cm more than the largest frame)
// and renders every page; false, with the reason in pages.erreur, when TeX or Ghostscript failed.
// With `couleurs`, the pages are rendered in colour and the document is kept as a PDF (doc.pdf),
// whose words LitMots reads.
bool RendPages(DialecteLatex d, const QString &preambule, const QStringList &images, Pages &pages, float cote = 11,
               bool couleurs = false);

// The faults found on one page; empty when the page draws what the screen shows.
// `reference`: the same case at angle 0 and its page, when this one is turned: the symbol
// must then be that page's symbol turned the same way.
QStringList Compare(const Releve &r, const QImage &page, const QImage *pageSansFleches,
                    const Releve *reference = nullptr, const QImage *pageReference = nullptr);

// The symbol of `r`'s first element against that of `reference` (the same element unturned, or
// unmirrored when `miroir`), each read in its own frame: the faults, empty when one is the
// other turned (mirrored across its axis).
QStringList CompareSymbole(const Releve &r, const QImage &page, const Releve &reference, const QImage &pageReference,
                           bool miroir);

// A dipole's wires that continue its axis (`r`'s first element) against the same dipole drawn
// between nodes further out (`reference`): where the page's symbol reaches past a terminal, the
// wire's ink must not lie inside it. The faults, empty when none does.
QStringList FilsSurLeCorps(const Releve &r, const QImage &page, const Releve &reference, const QImage &pageReference);

// Draws the current diagram as the editor does (node searches in its order, then every
// element) and records each wire and the given elements. The frame is centred on `centre`.
void ReleveEcran(Releve &r, const std::vector<class TObjet *> &elements);

// The current diagram (loaded from a file) on the screen of the dialect, framed with 4 cm to
// spare round it; its components are the elements compared, its picture is written.
Releve ReleveDiagramme(DialecteLatex d, const QString &id);

// Writes the current diagram in the dialect and puts the frame in it.
void EcritImage(Releve &r, DialecteLatex d);

// The arrows of `r` on `page`, by the ink `pageSansFleches` lacks: not drawn, elsewhere, or
// pointing the other way (Compare calls it too).
QStringList CompareFleches(const Releve &r, const QImage &page, const QImage &pageSansFleches);

// True for a screen point within `marge` screen pixels of the element's symbol extent, on
// either side of its axis.
bool PresDuSymbole(const ElementEcran &e, TPointF p, float marge);

// Which way an arrow points, from the ink a page or the screen has with it and not without it:
// the column of the arrow's widest part (a head's base) against the middle of its extent,
// along the element's axis. Only its sign means something, compared between screen and page.
struct EtendueFleche {
    float umin = 0, umax = 0, v = 0;
};
float SensFleche(const ElementEcran &e, TPointF centre, float demi, float pas, const std::function<bool(TPointF)> &fleche,
                 bool *vide, EtendueFleche *etendue = nullptr);

// The whole current diagram as the editor paints it (texts and marks included), over the
// frame of `r`, at `echelle` image pixels per screen pixel.
QImage ImageEcran(const Releve &r, float echelle);

// Known faults: the case names listed in the file, comments and blank lines left out.
QStringList LitListe(const QString &chemin);

// ---- junction marks ----

// A junction as the screen shows it, and the mark its page must have there, in every dialect: a
// ring on an open junction; a dot on a connected one that is labelled or where three lines or
// more meet; nothing at a bend of two wires, at a line's end or at the end of a voltage arrow.
struct JonctionEcran {
    TPointF P;
    QString nom;
    int branches = 0; // the ways lines leave it on the screen
    bool anneau = false;
    bool etiquette = false;
    enum class Marque { Point, Anneau, Rien } attendue = Marque::Rien;
};
// Every junction point of the current diagram as the editor paints it: the junctions' own
// drawing says dot or ring; the lines the other elements draw (voltage arrows and texts aside)
// that end there, or run through, are its lines, counted by the ways they leave it (lines lying
// on one another count once).
std::vector<JonctionEcran> JonctionsEcran();
// The marks read on the page against those the screen asks for.
QStringList CompareJonctions(const Releve &r, const std::vector<JonctionEcran> &jonctions, const QImage &page);

// ---- the room a picture takes ----

// A picture pasted in a document inside a grey frame of its own box (no padding): the ink that
// lies outside the frame.
QString DansSaBoite(const QString &image);
// The ink out of the box; when blancMax >= 0, also more than blancMax mm of blank between the
// box and the ink on a side.
QStringList CompareBoite(const QImage &page, float blancMax = -1);

// ---- the texts on the page ----

// A text of the diagram, given a colour of its own by the check so that its ink is told from
// the lines' and from every other text's on the page.
struct TexteColore {
    QString nom;         // which text of which element, as typed
    QString couleur;     // the colour command written before it
    int element = -1;    // its element among those the Releve compares, or -1
    // pst-circ writes it on its element's own symbol, as the screen does: it may overrun that
    // symbol's outline.
    bool surSymbole = false;
    bool centre = false; // a free text: centred on its point, as on the screen
    TPointF point;
    // A voltage arrow's label, `point` its centre on the screen: it stands on the side of the
    // arrow (drawn from `base` to `pointe`) the screen puts it.
    bool fleche = false;
    TPointF base, pointe;
};
// Gives every text of the current diagram that a picture may print (dipoles' names, voltages and
// currents, tripoles' and quadripoles' names, junctions' and voltage arrows' labels, free texts)
// a colour of its own, written before it. `elements`: those the Releve will compare, as given
// to ReleveEcran. Runs the node searches of a paint, to find where the screen draws the arrows.
std::vector<TexteColore> ColoreTextes(DialecteLatex d, const std::vector<class TObjet *> &elements);
// What the preamble needs for the colours of n texts.
QString PreambuleCouleurs(int n);

// A word as pdftotext reads it, its box in page pixels.
struct Mot {
    QRectF boite;
    QString texte;
};
// The words of each page of the document RendPages rendered in colour; empty, with the reason
// in `erreur`, when pdftotext failed.
std::vector<std::vector<Mot>> LitMots(const Pages &pages, QString *erreur);

// The texts of `r`'s picture (its image written with the colours of `textes`) read on its page:
// each text written is there; no glyph of one text lies over a glyph of another; no line (the
// black ink: wires, arrows, symbols) crosses a glyph, but the outline of the symbol a text is
// written on; a free text is centred on its point within 1 mm; a voltage arrow's label stands on
// the screen's side of its arrow. A glyph's box is the ink of its text within the box pdftotext
// gives its word.
QStringList CompareTextes(const Releve &r, const QImage &page, const std::vector<Mot> &mots,
                          const std::vector<TexteColore> &textes);
