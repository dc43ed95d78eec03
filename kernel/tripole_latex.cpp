// pst-circ and CircuiTikZ output of the tripoles.
#include "formatlatex.h"
#include "noeuds.h"
#include "tikztourne.h"
#include "tripole.h"

#include <algorithm>
#include <cmath>
#include <iterator>

// pst-circ calls the exclusive or "exor".
static const char *const NomPortePst[] = {"and", "or", "nand", "nor", "exor"};
static_assert(std::size(NomPortePst) == NbPortes, "one name per gate");
static const char *const NomPorteTikz[] = {"and", "or", "nand", "nor", "xor"};
static_assert(std::size(NomPorteTikz) == NbPortes, "one name per gate");
static const char *const NomDroiteGauche[NbDroiteGauche] = {"right", "left", ""};
static const char *const BasHaut[2] = {"bottom", "top"};
static const char *const TypeTransistor[NbTransistors] = {"pn", "fet", "mos", "igbt", "pn,photo"};
// CircuiTikZ's "up" blade points at "out 1", which the quarter turn puts on the left: the
// right-hand blade is the "down" one.
static const char *const NomSpdt[NbDroiteGauche] = {"cute spdt down", "cute spdt up", "cute spdt mid"};
static const char *const AncreAO[2][3] = {{"+", "-", "out"}, {"-", "+", "out"}}; // by inversion
static const char *const AncrePorte[3] = {"in 2", "in 1", "out"};
static const char *const AncreInverseur[3] = {"out 1", "out 2", "in"};
static const char *const BrochesTransistor[NbTransistors][3] = {
    {"B", "E", "C"}, {"G", "S", "D"}, {"G", "S", "D"}, {"B", "E", "C"}, {"B", "E", "C"}};
static const char *const SuffixePorte[3] = {"1", "2", "Q"};

// Shortest plain decimal with a point; tiny residues of the 45-degree factors are dropped.
static QString DecimalCourt(double v)
{
    v = std::round(v * 1e6) / 1e6;
    if (v == 0)
        return QStringLiteral("0");
    QString s = QString::number(v, 'f', 6);
    while (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    return s;
}

// \OA centres its body between the rightmost input node and the output node, and between the
// two input nodes' heights (in the turned frame): nodes at unequal distances from the
// terminals, as a wire's node on one input and the terminal itself on the other, move it.
static bool AODecale(TTripole &t)
{
    TPointF n[3];
    for (int k = 1; k <= 3; ++k)
        n[k - 1] = DansRepereDe(t, t.getNoeud(k)->FPointF);
    return std::fabs(std::max(n[0].x, n[1].x) + n[2].x) > 0.5f || std::fabs(n[0].y + n[1].y) > 0.5f;
}

// \transistor lays its body from the base's node and runs its collector and emitter leads
// straight to theirs: a node that lies off the straight way out of its terminal (a wire's
// corner beside it) would move the body and leave the wire's piece to the corner out.
static bool TransistorHorsLeads(TTripole &t)
{
    static const TPointF sortie[3] = {{-1, 0}, {0, 1}, {0, -1}}; // base, terminal 2 below, terminal 3 above
    for (int k = 1; k <= 3; ++k) {
        if (t.FIndexNoeud[k] == 0)
            continue;
        const TPointF b = DansRepereDe(t, t.getBorne(k)), n = DansRepereDe(t, t.getNoeud(k)->FPointF);
        const float du = n.x - b.x, dv = n.y - b.y;
        const TPointF s = sortie[k - 1];
        // Across the lead, or back behind the terminal.
        if (std::fabs(du * s.y - dv * s.x) > 0.5f || du * s.x + dv * s.y < -0.5f)
            return true;
    }
    return false;
}

QString TTripole::OptionsPst()
{
    QString o;
    switch (Modele) {
    case AO:
        if (french)
            AjouteOption(o, QStringLiteral("tripolestyle=french"));
        if (!inversion)
            AjouteOption(o, QStringLiteral("OAinvert=false"));
        if (alimentation)
            AjouteOption(o, QStringLiteral("OApower=true"));
        if (!ideal)
            AjouteOption(o, QStringLiteral("OAperfect=false"));
        break;
    case tnpn:
    case tpnp: {
        if (Modele == tpnp)
            AjouteOption(o, QStringLiteral("transistortype=PNP"));
        // The base's distance along the element's own axis, so that a turned transistor keeps its shape;
        // askew, the symbol is given its own terminals.
        const bool biais = EnBiais(*this) || FilRevient(*this) || TransistorHorsLeads(*this);
        const double dx = static_cast<double>(DansRepere(biais ? getBorne(2) : getNoeud(2)->FPointF).x) -
                          DansRepere(biais ? getBorne(1) : getNoeud(1)->FPointF).x;
        AjouteOption(o, QStringLiteral("basesep=") + DecimalCourt(dx / 40 - 0.5));
        switch (transistor()) {
        case tFet: AjouteOption(o, QStringLiteral("transistortype=FET")); break;
        case tMos:
            AjouteOption(o, Modele == tnpn ? QStringLiteral("transistortype=NMOS") : QStringLiteral("transistortype=PMOS"));
            break;
        case tigbt: AjouteOption(o, QStringLiteral("transistortype=IGBT")); break;
        default: break;
        }
        // Mirrored, the emitter is terminal 3's, as in CircuiTikZ: pst-circ then flips the
        // symbol and leads its third node to the emitter.
        if (inversion)
            AjouteOption(o, QStringLiteral("transistorinvert"));
        break;
    }
    case tpotar:
        if (zigzag)
            AjouteOption(o, QStringLiteral("dipolestyle=zigzag"));
        break;
    case tSwitch:
        if (DroiteGauche == aDroite || DroiteGauche == aGauche)
            AjouteOption(o, QStringLiteral("tripolestyle=") + QLatin1String(NomDroiteGauche[DroiteGauche]));
        break;
    case tMixer:
        AjouteOption(o, QStringLiteral("tripolestyle=") + QLatin1String(BasHaut[SortieEnHaut]));
        break;
    case tCirculator:
        AjouteOption(o, QStringLiteral("tripolestyle=") + QLatin1String(BasHaut[SortieEnHaut]));
        // pst-circ's circulator has no upper output: its mirror is the half-turned, right-handed one.
        if (SortieEnHaut)
            AjouteOption(o, QStringLiteral("tripoleconfig=right"));
        break;
    default:
        AjouteOption(o, QStringLiteral("logicType=") + QLatin1String(NomPortePst[Modele - tAND]));
        if (Modele == tNAND || Modele == tNOR)
            AjouteOption(o, QStringLiteral("invertoutput=true"));
        if (Fnom.isEmpty())
            AjouteOption(o, QStringLiteral("logicLabelstyle="));
        break;
    }
    return o;
}

QString TTripole::PrefixePorte()
{
    // \logic names its pins after its label; the label must not be empty and its pins must not
    // take the name of a node that some other terminal uses, nor of the gate's own node when the
    // wire put it elsewhere than on the pin (a wire's corner is named after the terminal).
    const QString base = stemNoeud(true);
    QString p = base;
    for (int n = 1;; ++n) {
        bool pris = false;
        for (int i = 1; i < ListeNoeuds->count() && !pris; ++i) {
            TNoeud *noeud = (*ListeNoeuds)[i];
            for (int k = 1; k <= 3 && !pris; ++k)
                if (noeud->Fnom == p + QLatin1String(SuffixePorte[k - 1]) &&
                    (noeud != getNoeud(k) || noeud->FPointF.x != getBorne(k).x || noeud->FPointF.y != getBorne(k).y))
                    pris = true;
            if (noeud->Fnom == QLatin1String("temp") + p + QLatin1Char('1') ||
                noeud->Fnom == QLatin1String("temp") + p + QLatin1Char('2'))
                pris = true;
        }
        if (!pris)
            return p;
        p = base + QLatin1Char('x') + QString::number(n);
    }
}

void TTripole::EcritLatex()
{
    if (!modeleValide())
        return;
    for (int k = 1; k <= 3; ++k)
        DonneNoeud(k, true);

    static const char *const macros[] = {"\\OA",          "\\transistor", "\\transistor", "\\potentiometer",
                                         "\\Tswitch",     "\\mixer",      "\\circulator"};
    static_assert(std::size(macros) == tAND, "one macro per model before the gates");
    QString texte = EstPorteLogique() ? QStringLiteral("\\logic") : QLatin1String(macros[Modele]);
    const QString options = OptionsPst();
    if (!options.isEmpty())
        texte += options + QLatin1Char(']');
    const QString a = QString::number(45 * AngleModulo8(Fangle)); // a stored angle may be any integer

    if (Modele == tSwitch) {
        // The nodes are placed inside the turned frame, so they take their unturned offsets.
        QString noeuds = QStringLiteral("\\pnodes");
        static const char *const lettres[3] = {"A", "B", "C"};
        // Askew, the wires' nodes lie off the switch's axes: its own terminals are taken, then wired.
        const bool biais = EnBiais(*this);
        for (int k = 1; k <= 3; ++k) {
            const TPointF d = DansRepere(biais ? getBorne(k) : getNoeud(k)->FPointF);
            noeuds += QLatin1Char('(') + CoordLatex(d.x) + QLatin1Char(',') + CoordLatex(-d.y) + QStringLiteral("){") +
                      QLatin1String(lettres[k - 1]) + QLatin1Char('}');
        }
        texte = noeuds + texte + QStringLiteral("(A)(B)(C)") + QLatin1Char('{') + TexteMath(Fnom) + QLatin1Char('}');
        texte = QStringLiteral("\\rput{") + a + QLatin1Char('}') + PointLatex(FPointF) + QLatin1Char('{') + texte +
                QLatin1Char('}');
        LignesLatex << texte;
        for (int k = 1; biais && k <= 3; ++k)
            if (getBorne(k).x != getNoeud(k)->FPointF.x || getBorne(k).y != getNoeud(k)->FPointF.y)
                LignesLatex << QStringLiteral("\\wire(") + QLatin1String(lettres[k - 1]) + QStringLiteral(")(") +
                                   getNoeud(k)->Fnom + QLatin1Char(')');
        return;
    }

    if (EstPorteLogique()) {
        const QString prefixe = PrefixePorte();
        // \logic prints its pins' prefix as the label: a prefix other than the label as typed is
        // hidden, and the label written where \logic puts it (half its 1.5 width, 0.1 up).
        const bool etiquetteAPart = prefixe != Fnom && !Fnom.isEmpty();
        if (etiquetteAPart)
            texte.insert(texte.size() - 1, QStringLiteral(",logicLabelstyle="));
        // A label that a node name could hold is text, as \logic prints it.
        const QString etiquette = QStringLiteral("{\\small ") +
                                  (NomNoeudLatex(Fnom, true) == Fnom ? Fnom : TexteMath(Fnom)) + QLatin1Char('}');
        // A turned gate is drawn at its corner inside the turned frame, not at a turned coordinate.
        if (Fangle == 0) {
            texte += PointLatex(FPointF) + QLatin1Char('{') + prefixe + QLatin1Char('}');
            if (etiquetteAPart)
                texte += QStringLiteral("\\rput[b]") + PointLatex(TPointF(FPointF.x + 30, FPointF.y - 4)) + etiquette;
        } else {
            texte = QStringLiteral("\\rput{") + a + QLatin1Char('}') + PointLatex(FPointF) + QLatin1Char('{') + texte +
                    QStringLiteral("(0,0){") + prefixe + QLatin1Char('}') +
                    (etiquetteAPart ? QStringLiteral("\\rput[b](0.75,0.1)") + etiquette : QString()) + QLatin1Char('}');
        }
        LignesLatex << texte;
        for (int k = 1; k <= 3; ++k) {
            const QString nom = getNoeud(k)->Fnom;
            const TPointF n = getNoeud(k)->FPointF, b = getBorne(k);
            if (nom != getCodeBorne(k) || n.x != b.x || n.y != b.y)
                LignesLatex << QStringLiteral("\\wire(") + nom + QStringLiteral(")(") + prefixe +
                                   QLatin1String(SuffixePorte[k - 1]) + QLatin1Char(')');
        }
        return;
    }

    if (Modele == tCirculator)
        texte += SortieEnHaut ? QStringLiteral("{180}") : QStringLiteral("{0}"); // the macro's own turn
    // Askew, or with a wire turning back past a terminal, the symbol takes its own terminals;
    // so does an op-amp whose body pst-circ would put elsewhere than the screen.
    const bool biais = EnBiais(*this) || FilRevient(*this) || (Modele == AO && AODecale(*this)) ||
                       ((Modele == tnpn || Modele == tpnp) && TransistorHorsLeads(*this));
    for (int k = 1; k <= 3; ++k)
        texte += QLatin1Char('(') + (biais ? NomBornePst(*this, k) : getNoeud(k)->Fnom) + QLatin1Char(')');
    if (Modele == tpotar || Modele == tMixer || Modele == tCirculator)
        texte += QLatin1Char('{') + TexteMath(Fnom) + QLatin1Char('}');
    if (Modele == tMixer || Modele == tCirculator)
        texte += QStringLiteral("{}"); // their second group holds the circle's own options
    if (biais) {
        LignesLatex << SymboleEnBiais(*this, texte);
        FilsEnBiais(*this);
        return;
    }
    if (Fangle != 0)
        texte = QStringLiteral("\\rput{") + a + QStringLiteral("}{") + texte + QLatin1Char('}');
    LignesLatex << texte;
}

QString TTripole::DessineCircuitikz()
{
    const bool valide = modeleValide();
    for (int i = 1; i <= 4; ++i)
        BorneATracer[i] = valide;
    if (!valide)
        return QString();
    for (int k = 1; k <= 3; ++k)
        DonneNoeud(k, false);

    QString options;
    QString supplement; // drawn after the node, on the same path
    // The node is turned with the element about its position, so its pins follow the terminals.
    const int a = AngleTikz(*this);
    TPointF P = FPointF;
    switch (Modele) {
    case AO: {
        options = QStringLiteral("op amp");
        if (!inversion)
            options += QStringLiteral(",yscale=-1");
        setNomObjet(QStringLiteral("AO"));
        if (alimentation) {
            // The power leads, turned with the symbol; CircuiTikZ's fd op amp would be a fully
            // differential amplifier.
            const double r = a * std::acos(-1.0) / 180;
            auto vers = [&](double h) {
                if (a == 0)
                    return QStringLiteral("0,") + (h > 0 ? QStringLiteral("0.3") : QStringLiteral("-0.3"));
                return DecimalCourt(-h * std::sin(r)) + QLatin1Char(',') + DecimalCourt(h * std::cos(r));
            };
            const double haut = inversion ? 0.3 : -0.3;
            supplement = QStringLiteral(" (") + FnomObjet + QStringLiteral(".up) -- ++(") + vers(haut) +
                         QStringLiteral(") (") + FnomObjet + QStringLiteral(".down) -- ++(") + vers(-haut) +
                         QLatin1Char(')');
        }
        break;
    }
    case tnpn:
    case tpnp:
        if (Modele == tnpn)
            options = QLatin1Char('n') + QLatin1String(TypeTransistor[transistor()]);
        else if (transistor() == tBipolaire)
            options = QStringLiteral("pnp");
        else if (transistor() == tPhoto)
            options = QStringLiteral("pnp,photo");
        else
            options = QLatin1Char('p') + QLatin1String(TypeTransistor[transistor()]);
        if (withDiode)
            options += QStringLiteral(",bodydiode");
        if (inversion)
            options += QStringLiteral(",yscale=-1");
        if (transistor() == tPhoto)
            BorneATracer[1] = false;
        setNomObjet(Modele == tnpn ? QStringLiteral("npn") : QStringLiteral("pnp"));
        break;
    case tpotar:
        options = zigzag ? QStringLiteral("american potentiometer") : QStringLiteral("pR");
        setNomObjet(QStringLiteral("Pot"));
        // The path runs from terminal 2: its right side is the one away from the wiper, as in pst-circ.
        if (!Fnom.isEmpty())
            options += QStringLiteral(",l_=") + ValeurCle(Fnom);
        if (EnBiais(*this)) {
            // Askew the wires' nodes lie off its axis: the resistor runs between its own terminals.
            LignesLatex << QStringLiteral("\\draw ") + getNoeud(2)->TexteCircuitikz() + QStringLiteral("-- ") +
                               PointLatex(getBorne(2)) + QStringLiteral(" to [") + options + QStringLiteral(",n=") +
                               FnomObjet + QStringLiteral("] ") + PointLatex(getBorne(1)) + QStringLiteral(" --") +
                               getNoeud(1)->TexteCircuitikz() + QStringLiteral(" ;");
            return QString();
        }
        LignesLatex << QStringLiteral("\\draw ") + getNoeud(2)->TexteCircuitikz() + QStringLiteral(" to [") + options +
                           QStringLiteral(",n=") + FnomObjet + QStringLiteral("] ") + getNoeud(1)->TexteCircuitikz() +
                           QStringLiteral(" ;");
        return QString();
    case tSwitch: {
        options = QLatin1String(NomSpdt[(DroiteGauche >= aDroite && DroiteGauche <= aCentre) ? DroiteGauche : aDroite]);
        // The shape lies on its side: a quarter turn more than the element.
        const int as = 45 * AngleModulo8(AngleModulo8(Fangle) + 2);
        if (as != 0)
            options += QStringLiteral(",rotate=") + QString::number(as);
        P = PointRel(0, 20);
        setNomObjet(QStringLiteral("Sw"));
        break;
    }
    case tMixer:
        options = QStringLiteral("mixer");
        setNomObjet(QStringLiteral("M"));
        break;
    case tCirculator:
        options = QStringLiteral("circulator");
        if (SortieEnHaut)
            options += QStringLiteral(",yscale=-1");
        setNomObjet(QStringLiteral("C"));
        break;
    default:
        options = QLatin1String(NomPorteTikz[Modele - tAND]) + QStringLiteral(" port,yscale=0.9");
        P = PointRel(LargeurPorte, -HauteurPorte / 2);
        setNomObjet(QStringLiteral("porte"));
        break;
    }

    if (Modele != tSwitch)
        options = OptionsTournees(options, a);
    const QString debut = QStringLiteral("\\draw ") + PointLatex(P) + QStringLiteral(" node[") + options +
                          QStringLiteral("] (") + FnomObjet + QStringLiteral(") {");
    // The flipped op-amp would mirror its label: it goes in a node of its own, upright beside the
    // triangle (inside, it would run over the triangle's tip and the output).
    if (Modele == AO && !inversion && !Fnom.isEmpty())
        return debut + QLatin1Char('}') + supplement + QStringLiteral("; ") + TexteAuLargeTikz(*this, -36, TexteMath(Fnom));
    // A gate's text would be printed over its symbol: the label goes above it, on the side
    // that stays above whatever the turn.
    if (EstPorteLogique() && !Fnom.isEmpty()) {
        const QString cote = a == 0 ? QStringLiteral("above") : QStringLiteral("anchor=") + QString::number((270 + a) % 360);
        return debut + QStringLiteral("} (") + FnomObjet + QStringLiteral(".north) node[") + cote +
               QStringLiteral("] {") + TexteMath(Fnom) + QLatin1Char('}') + supplement + QLatin1Char(';');
    }
    // Inside the switch's node the label would lie over its blade: it goes beyond the two
    // contacts, away from the common terminal, where pst-circ has it.
    if (Modele == tSwitch && !Fnom.isEmpty()) {
        const int k = AngleModulo8(Fangle);
        const QString cote = k == 0 ? QStringLiteral("above") : QStringLiteral("anchor=") + QString::number((270 + 45 * k) % 360);
        return debut + QStringLiteral("} ") + PointLatex(PointRel(0, -5)) + QStringLiteral(" node[") + cote +
               QStringLiteral("] {") + TexteMath(Fnom) + QLatin1Char('}') + supplement + QLatin1Char(';');
    }
    // Inside a turned or mirrored node the label is turned back upright.
    const bool miroir = (estTransistor() && inversion) || (Modele == tCirculator && SortieEnHaut);
    const int tour = Modele == tSwitch ? 45 * AngleModulo8(AngleModulo8(Fangle) + 2) : a;
    const QString etiquette = EtiquetteDroite(TexteMath(Fnom), tour, miroir);
    // The mixer and the circulator would set it above their circle, out of the picture's box;
    // the mixer's output on top takes that side.
    if (Modele == tMixer || Modele == tCirculator)
        return debut + QLatin1Char('}') +
               EtiquetteHorsForme(FnomObjet, options, etiquette, Modele == tMixer && SortieEnHaut) + supplement +
               QLatin1Char(';');
    return debut + etiquette + QLatin1Char('}') + supplement + QLatin1Char(';');
}

QString TTripole::TexteCircuitikz(int j)
{
    if (j < 1 || j > 4 || !BorneATracer[j])
        return QString();
    BorneATracer[j] = false;
    if (j > 3 || !modeleValide())
        return QString();

    QString ancre;
    switch (Modele) {
    case AO:
        ancre = QLatin1String(AncreAO[inversion][j - 1]);
        break;
    case tnpn:
    case tpnp: {
        const bool direct = (Modele == tnpn) != inversion;
        static const int ordre[2][3] = {{0, 2, 1}, {0, 1, 2}};
        ancre = QLatin1String(BrochesTransistor[transistor()][ordre[direct][j - 1]]);
        break;
    }
    case tpotar:
        if (j != 3)
            return QString(); // the resistor's own line joins terminals 1 and 2
        ancre = QStringLiteral("wiper");
        break;
    case tSwitch: ancre = QLatin1String(AncreInverseur[j - 1]); break;
    case tMixer: ancre = QLatin1String(j == 1 ? "1" : j == 2 ? "3" : SortieEnHaut ? "4" : "2"); break;
    // CircuiTikZ numbers the circulator's ports left, bottom, right.
    case tCirculator: ancre = QLatin1String(j == 1 ? "1" : j == 2 ? "3" : "2"); break;
    default: ancre = QLatin1String(AncrePorte[j - 1]); break;
    }
    DonneNoeud(j, false);
    if (Modele == tpotar && !EnBiais(*this))
        return getNoeud(j)->TexteCircuitikz() + QStringLiteral("-| (") + FnomObjet + QLatin1Char('.') + ancre +
               QLatin1Char(')');
    return LeadTourne(*this, j, getNoeud(j)->TexteCircuitikz(), FnomObjet + QLatin1Char('.') + ancre,
                      EstPorteLogique() ? LargeurPorte / 2 : 0);
}

QString TTripole::DessineIEC()
{
    FaTracer = false;
    for (int i = 1; i <= 4; ++i)
        BorneATracer[i] = i <= 3;
    return QString();
}

QString TTripole::TexteIEC(int j) { return JambeIECUneFois(*this, BorneATracer, 3, j); }
