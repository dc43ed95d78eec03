// pst-circ and CircuiTikZ output of the tripoles.
#include "formatlatex.h"
#include "noeuds.h"
#include "tripole.h"

#include <cmath>

// pst-circ calls the exclusive or "exor".
static const char *const NomPortePst[5] = {"and", "or", "nand", "nor", "exor"};
static const char *const NomPorteTikz[5] = {"and", "or", "nand", "nor", "xor"};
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
        // The base's distance along the element's own axis, so that a turned transistor keeps its shape.
        const double dx = static_cast<double>(DansRepere(getNoeud(2)->FPointF).x) - DansRepere(getNoeud(1)->FPointF).x;
        AjouteOption(o, QStringLiteral("basesep=") + DecimalCourt(dx / 40 - 0.5));
        switch (transistor()) {
        case tFet: AjouteOption(o, QStringLiteral("transistortype=FET")); break;
        case tMos:
            AjouteOption(o, Modele == tnpn ? QStringLiteral("transistortype=NMOS") : QStringLiteral("transistortype=PMOS"));
            break;
        case tigbt: AjouteOption(o, QStringLiteral("transistortype=IGBT")); break;
        default: break;
        }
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
    // take the name of a node that some other terminal uses.
    const QString base = stemNoeud(true);
    QString p = base;
    for (int n = 1;; ++n) {
        bool pris = false;
        for (int i = 1; i < ListeNoeuds->count() && !pris; ++i) {
            TNoeud *noeud = (*ListeNoeuds)[i];
            for (int k = 1; k <= 3 && !pris; ++k)
                if (noeud->Fnom == p + QLatin1String(SuffixePorte[k - 1]) && noeud != getNoeud(k))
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
    QString texte = EstPorteLogique() ? QStringLiteral("\\logic") : QLatin1String(macros[Modele]);
    const QString options = OptionsPst();
    if (!options.isEmpty())
        texte += options + QLatin1Char(']');
    const QString a = QString::number(45 * AngleModulo8(Fangle)); // a stored angle may be any integer

    if (Modele == tSwitch) {
        // The nodes are placed inside the turned frame, so they take their unturned offsets.
        QString noeuds = QStringLiteral("\\pnodes");
        static const char *const lettres[3] = {"A", "B", "C"};
        for (int k = 1; k <= 3; ++k) {
            const TPointF d = DansRepere(getNoeud(k)->FPointF);
            noeuds += QLatin1Char('(') + CoordLatex(d.x) + QLatin1Char(',') + CoordLatex(-d.y) + QStringLiteral("){") +
                      QLatin1String(lettres[k - 1]) + QLatin1Char('}');
        }
        texte = noeuds + texte + QStringLiteral("(A)(B)(C)") + QLatin1Char('{') + TexteMath(Fnom) + QLatin1Char('}');
        texte = QStringLiteral("\\rput{") + a + QLatin1Char('}') + PointLatex(FPointF) + QLatin1Char('{') + texte +
                QLatin1Char('}');
        LignesLatex << texte;
        return;
    }

    if (EstPorteLogique()) {
        const QString prefixe = PrefixePorte();
        // A turned gate is drawn at its corner inside the turned frame, not at a turned coordinate.
        if (Fangle == 0)
            texte += PointLatex(FPointF) + QLatin1Char('{') + prefixe + QLatin1Char('}');
        else
            texte = QStringLiteral("\\rput{") + a + QLatin1Char('}') + PointLatex(FPointF) + QLatin1Char('{') + texte +
                    QStringLiteral("(0,0){") + prefixe + QStringLiteral("}}");
        LignesLatex << texte;
        for (int k = 1; k <= 3; ++k) {
            const QString nom = getNoeud(k)->Fnom;
            if (nom != getCodeBorne(k))
                LignesLatex << QStringLiteral("\\wire(") + nom + QStringLiteral(")(") + prefixe +
                                   QLatin1String(SuffixePorte[k - 1]) + QLatin1Char(')');
        }
        return;
    }

    if (Modele == tCirculator)
        texte += SortieEnHaut ? QStringLiteral("{180}") : QStringLiteral("{0}"); // the macro's own turn
    for (int k = 1; k <= 3; ++k)
        texte += QLatin1Char('(') + getNoeud(k)->Fnom + QLatin1Char(')');
    if (Modele == tpotar || Modele == tMixer || Modele == tCirculator)
        texte += QLatin1Char('{') + TexteMath(Fnom) + QLatin1Char('}');
    if (Modele == tMixer || Modele == tCirculator)
        texte += QStringLiteral("{}"); // their second group holds the circle's own options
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
    TPointF P = FPointF;
    switch (Modele) {
    case AO: {
        options = QStringLiteral("op amp");
        if (!inversion)
            options += QStringLiteral(",yscale=-1");
        const TPointF t1 = getBorne(1), t3 = getBorne(3);
        P = TPointF((t1.x + t3.x) / 2, t1.y + 20);
        setNomObjet(QStringLiteral("AO"));
        if (alimentation) {
            // The power leads; CircuiTikZ's fd op amp would be a fully differential amplifier.
            const QString haut = inversion ? QStringLiteral("0.3") : QStringLiteral("-0.3");
            const QString bas = inversion ? QStringLiteral("-0.3") : QStringLiteral("0.3");
            supplement = QStringLiteral(" (") + FnomObjet + QStringLiteral(".up) -- ++(0,") + haut + QStringLiteral(") (") +
                         FnomObjet + QStringLiteral(".down) -- ++(0,") + bas + QLatin1Char(')');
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
        LignesLatex << QStringLiteral("\\draw ") + getNoeud(2)->TexteCircuitikz() + QStringLiteral(" to [") + options +
                           QStringLiteral(",n=") + FnomObjet + QStringLiteral("] ") + getNoeud(1)->TexteCircuitikz() +
                           QStringLiteral(" ;");
        return QString();
    case tSwitch: {
        options = QLatin1String(NomSpdt[(DroiteGauche >= aDroite && DroiteGauche <= aCentre) ? DroiteGauche : aDroite]);
        const int a = 45 * AngleModulo8(AngleModulo8(Fangle) + 2);
        if (a != 0)
            options += QStringLiteral(",rotate=") + QString::number(a);
        const double r = a * std::acos(-1.0) / 180;
        P = TPointF(static_cast<float>(FPointF.x + 20 * std::cos(r)), static_cast<float>(FPointF.y + 20 * std::sin(r)));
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
        P = TPointF(FPointF.x + LargeurPorte, FPointF.y - HauteurPorte / 2);
        setNomObjet(QStringLiteral("porte"));
        break;
    }

    const QString debut = QStringLiteral("\\draw ") + PointLatex(P) + QStringLiteral(" node[") + options +
                          QStringLiteral("] (") + FnomObjet + QStringLiteral(") {");
    // The flipped op-amp would mirror its label: it goes in a node of its own.
    if (Modele == AO && !inversion && !Fnom.isEmpty())
        return debut + QStringLiteral("} ") + PointLatex(P) + QStringLiteral(" node[right] {") + TexteMath(Fnom) +
               QLatin1Char('}') + supplement + QLatin1Char(';');
    return debut + TexteMath(Fnom) + QLatin1Char('}') + supplement + QLatin1Char(';');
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
    case tCirculator: ancre = QString::number(j); break;
    default: ancre = QLatin1String(AncrePorte[j - 1]); break;
    }
    DonneNoeud(j, false);
    return getNoeud(j)->TexteCircuitikz() + QStringLiteral("-| (") + FnomObjet + QLatin1Char('.') + ancre +
           QLatin1Char(')');
}

QString TTripole::TexteIEC(int j)
{
    // Nothing for the IEC picture; clearing the flags ends the writer's piece loop whatever they held.
    for (int i = 1; i <= 4; ++i)
        BorneATracer[i] = false;
    return TObjet::TexteIEC(j);
}
