/*
 * Keeps an INI text in memory as ordered sections of keys, read from bytes whose byte-order mark
 * chooses UTF-8 or UTF-16 and written back in that encoding through a QSaveFile. Sections are
 * found through an index of case-folded names plus a cache of the last one, keys by a
 * case-insensitive scan. Typed values go through FormatFlottant, LitFlottant and LitEntier. A
 * process-wide Partage lets nested TReglagesPartages scopes share one read of FichierIni, and
 * MetAJourIni drops that copy before rereading, changing and saving a file.
 */
#include "inifile.h"

#include "voltaker.h"

#include <QFile>
#include <QSet>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <unordered_map>
#include <unistd.h>

// ---- value encodings ----

QString FormatFlottant(double v)
{
    // Infinities and NaN are written as Qt prints them; LitFlottant rejects non-finite values, so
    // such a key reads back as unreadable.
    if (!std::isfinite(v))
        return QString::number(v);
    if (v == 0)
        return QStringLiteral("0");
    // Shortest text with at most 15 significant digits. Never through the C library's
    // printf, whose decimal point follows the process's LC_NUMERIC.
    char tampon[64];
    // Fourteen digits after the point make fifteen significant ones: 0.1 gives
    // 1.00000000000000e-01, whose digits trim to 1 with exponent -1.
    const auto fin = std::to_chars(tampon, tampon + sizeof tampon, v, std::chars_format::scientific, 14).ptr;
    const QString mantisse = QString::fromLatin1(tampon, static_cast<int>(fin - tampon));
    const int e = static_cast<int>(mantisse.indexOf(QLatin1Char('e')));
    const int exposant = mantisse.mid(e + 1).toInt();
    const bool negatif = v < 0;
    QString chiffres;
    for (int i = 0; i < e; ++i)
        if (mantisse[i].isDigit())
            chiffres += mantisse[i];
    while (chiffres.size() > 1 && chiffres.endsWith(QLatin1Char('0')))
        chiffres.chop(1);

    // The default locale's separator, so the file follows the user's locale; LitFlottant accepts
    // it back under any other.
    const QString separateur = QLocale().decimalPoint();
    QString texte;
    const double a = std::fabs(v);
    // Below 1e-5 or from 1e15 up, E notation: 1.5e-6 gives 1.5E-6 with the locale's separator.
    if (a < 0.00001 || a >= 1e15) {
        texte = chiffres.left(1);
        if (chiffres.size() > 1)
            texte += separateur + chiffres.mid(1);
        texte += QLatin1Char('E') + QString::number(exposant);
    } else if (exposant < 0) {
        // For 0.1, exponent -1 adds no zeros after 0 and the separator, giving 0.1; 0.025, with
        // digits 25 and exponent -2, gives 0.025.
        texte = QLatin1Char('0') + separateur + QString(-exposant - 1, QLatin1Char('0')) + chiffres;
    } else if (chiffres.size() <= exposant + 1) {
        // Whole numbers: 1200 has digits 12 and exponent 3, so two zeros are added.
        texte = chiffres + QString(exposant + 1 - chiffres.size(), QLatin1Char('0'));
    } else {
        // 12.5 has digits 125 and exponent 1: 12, the separator, then 5.
        texte = chiffres.left(exposant + 1) + separateur + chiffres.mid(exposant + 1);
    }
    return negatif ? QLatin1Char('-') + texte : texte;
}

bool LitFlottant(const QString &s, double &v)
{
    QString t = s.trimmed();
    if (t.isEmpty())
        return false;
    // A file must open under any locale, whichever wrote it: a point, a comma, the Persian
    // and Arabic separator U+066B, and the reading locale's own are all taken.
    const QString propre = QLocale().decimalPoint();
    // Each form becomes a point for the C locale; a comma is never a group separator here, so
    // 1,234 reads as 1.234.
    if (!propre.isEmpty())
        t.replace(propre, QStringLiteral("."));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    t.replace(QChar(0x066B), QLatin1Char('.'));
    bool ok = false;
    const double r = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(r))
        return false;
    v = r;
    return true;
}

// Reads an optional sign, then a $ or 0x prefix for hexadecimal, then digits only; any other
// character fails and leaves v as it was.
bool LitEntier(const QString &s, int32_t &v)
{
    QString t = s.trimmed();
    bool negatif = false;
    if (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+'))) {
        negatif = t.startsWith(QLatin1Char('-'));
        t.remove(0, 1);
    }
    int base = 10;
    if (t.startsWith(QLatin1Char('$'))) {
        base = 16;
        t.remove(0, 1);
    } else if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        base = 16;
        t.remove(0, 2);
    }
    if (t.isEmpty())
        return false;
    for (QChar c : t) {
        // isDigit alone would also take digits of other scripts; only 0 to 9 pass.
        const bool chiffre = c.isDigit() && c.unicode() < 128;
        const bool hexa = base == 16 && QStringLiteral("abcdefABCDEF").contains(c);
        if (!chiffre && !hexa)
            return false;
    }
    bool ok = false;
    const qlonglong r = t.toLongLong(&ok, base);
    if (!ok)
        return false;
    const qlonglong signe = negatif ? -r : r;
    // Unsigned hexadecimal up to 32 bits is kept as its bit pattern: $FFFFFFFF gives -1, while the
    // decimal 4294967295 fails below.
    if (base == 16 && !negatif && r >= 0x80000000LL && r <= 0xFFFFFFFFLL) {
        v = static_cast<int32_t>(static_cast<uint32_t>(r)); // hexadecimal spans the full 32 bits
        return true;
    }
    // A signed result outside int32_t fails, so the reader's default is used; -$10 gives -16.
    if (signe < INT32_MIN || signe > INT32_MAX)
        return false;
    v = static_cast<int32_t>(signe);
    return true;
}

// ---- INI text ----

TMemIniFile::TMemIniFile(const QString &chemin) : chemin_(chemin)
{
    const QFileInfo info(chemin);
    // A missing file leaves the sections empty without setting lectureReussie_.
    if (!info.exists())
        return;
    QFile f(chemin);
    // A named pipe or a device would block or never end: regular files only.
    if (!info.isFile() || !f.open(QIODevice::ReadOnly)) {
        lectureReussie_ = false;
        return;
    }
    ChargeContenu(f.readAll());
}

TMemIniFile::TMemIniFile(const QString &chemin, const QByteArray &contenu) : chemin_(chemin)
{
    ChargeContenu(contenu);
}

TMemIniFile::TMemIniFile(const QString &chemin, Encodage encodage) : chemin_(chemin), encodage_(encodage) {}

TMemIniFile::Encodage TMemIniFile::EncodageDe(const QByteArray &debut)
{
    // Only the UTF-16 byte-order marks pick another encoding; a UTF-8 mark, none or an empty start
    // all count as UTF-8.
    if (debut.startsWith("\xFF\xFE"))
        return Encodage::Utf16LE;
    if (debut.startsWith("\xFE\xFF"))
        return Encodage::Utf16BE;
    return Encodage::Utf8;
}

TMemIniFile::Encodage TMemIniFile::EncodageFichier(const QString &chemin)
{
    QFile f(chemin);
    if (!QFileInfo(chemin).isFile() || !f.open(QIODevice::ReadOnly)) // a pipe would block
        return Encodage::Utf8;
    // Three bytes cover every mark EncodageDe tests; a path that is not a readable regular file
    // counts as UTF-8.
    return EncodageDe(f.read(3));
}

void TMemIniFile::ChargeContenu(const QByteArray &contenu)
{
    QByteArray octets = contenu;
    QStringConverter::Encoding enc = QStringConverter::Utf8;
    encodage_ = EncodageDe(octets);
    // The mark, of whatever kind, is cut off so decoding starts at the text; encodage_ keeps the
    // kind for Contenu.
    if (octets.startsWith("\xEF\xBB\xBF")) {
        octets.remove(0, 3);
    } else if (encodage_ == Encodage::Utf16LE) {
        octets.remove(0, 2);
        enc = QStringConverter::Utf16LE;
    } else if (encodage_ == Encodage::Utf16BE) {
        octets.remove(0, 2);
        enc = QStringConverter::Utf16BE;
    }
    QStringDecoder decodeur(enc, QStringConverter::Flag::Stateless);
    SetTexte(decodeur.decode(octets));
}

namespace {
// The key under which compare(…, Qt::CaseInsensitive) finds a name: simple case folding of
// every code point, as that comparison does.
QString Replie(const QString &nom)
{
    QString r;
    r.reserve(nom.size());
    const char16_t *p = reinterpret_cast<const char16_t *>(nom.utf16());
    const qsizetype n = nom.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = p[i];
        // A surrogate pair is folded as one code point, so letters beyond the BMP match in either
        // case; a lone surrogate is folded on its own.
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(p[i + 1])) {
            c = QChar::surrogateToUcs4(static_cast<char16_t>(c), p[i + 1]);
            ++i;
        }
        const char32_t f = QChar::toCaseFolded(c);
        if (QChar::requiresSurrogates(f)) {
            r += QChar(QChar::highSurrogate(f));
            r += QChar(QChar::lowSurrogate(f));
        } else {
            r += QChar(static_cast<char16_t>(f));
        }
    }
    return r;
}
} // namespace

void TMemIniFile::SetTexte(const QString &texte)
{
    Clear();
    QString t = texte;
    // Windows and old Mac line ends both become one break, so every line splits the same way.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    Section *courante = nullptr;
    bool horsSection = false;
    // Per section, the folded key names seen, filled only once a section holds 16 keys.
    std::unordered_map<size_t, QSet<QString>> clesVues; // by section position
    disposition_ = Disposition();
    bool vide = false; // an empty line since the last name or key
    QStringList lignes = t.split(QLatin1Char('\n'));
    // After the last line end there is no line.
    const bool finDansLigne = !lignes.last().trimmed().isEmpty();
    // Text ending with a break leaves an empty or blank last piece, which is dropped; otherwise
    // the last line counts as cut.
    if (!finDansLigne)
        lignes.removeLast();
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        const QString ligne = lignes[i].trimmed();
        const bool coupee = finDansLigne && i == lignes.size() - 1;
        // A cut header such as [Sect is kept in nomCoupe; the line still goes on to be read as a
        // key of the current section, or as text outside sections.
        if (coupee && ligne.startsWith(QLatin1Char('[')) && !ligne.endsWith(QLatin1Char(']'))) {
            disposition_.nomCoupe = ligne;
            // Set whenever a blank line separates a section's content from a following header, cut
            // or whole.
            disposition_.sectionsFermees |= courante && vide;
        }
        if (ligne.isEmpty()) {
            vide = true;
            continue;
        }
        // Comments are dropped and leave vide as it was, so a blank line before a comment still
        // counts before the next header.
        if (ligne.startsWith(QLatin1Char(';')))
            continue;
        if (ligne.startsWith(QLatin1Char('[')) && ligne.endsWith(QLatin1Char(']'))) {
            const QString nom = ligne.mid(1, ligne.size() - 2).trimmed();
            disposition_.sectionsFermees |= courante && vide;
            vide = false;
            // A repeated header, in any case, reopens the first section of that name: [A] x=1 then
            // [a] y=2 gives one section A with x and y.
            courante = trouve(nom);
            if (!courante)
                courante = &ajouteSection(nom);
            if (coupee)
                disposition_.sectionCoupee = courante->nom;
            continue;
        }
        vide = false;
        if (coupee && disposition_.nomCoupe.isEmpty() && courante)
            disposition_.sectionCoupee = courante->nom;
        if (!courante) {
            horsSection = true;
            continue;
        }
        Cle c;
        const int egal = ligne.indexOf(QLatin1Char('='));
        // A line without = is a bare name; sansEgal makes Texte write it back without =.
        if (egal < 0) {
            c.nom = ligne;
            c.sansEgal = true;
        } else {
            QString nom = ligne.left(egal);
            // The line is already trimmed, so only the spaces around = remain: k = a=b gives name
            // k and value a=b.
            while (!nom.isEmpty() && nom.back().isSpace())
                nom.chop(1);
            QString valeur = ligne.mid(egal + 1);
            int debut = 0;
            while (debut < valeur.size() && valeur[debut].isSpace())
                ++debut;
            c.nom = nom;
            c.valeur = valeur.mid(debut);
        }
        // A repeated key: the first one read is the one that counts. Past a few keys the
        // names seen are kept folded in a set, so that a section of thousands of keys (a
        // damaged or hand-made file) does not take a time that grows with their square.
        bool existe = false;
        if (courante->cles.size() < 16) {
            for (const Cle &k : courante->cles)
                if (k.nom.compare(c.nom, Qt::CaseInsensitive) == 0) {
                    existe = true;
                    break;
                }
        } else {
            QSet<QString> &vues = clesVues[static_cast<size_t>(courante - sections_.data())];
            // Filled from the keys already kept the first time the section passes 16; each later
            // new name is added as it is read.
            if (vues.isEmpty())
                for (const Cle &k : courante->cles)
                    vues.insert(Replie(k.nom));
            const QString cle = Replie(c.nom);
            existe = vues.contains(cle);
            if (!existe)
                vues.insert(cle);
        }
        if (!existe)
            courante->cles.push_back(c);
    }
    texteSansSection_ = horsSection && sections_.empty();
    disposition_.derniereFermee = courante && vide && !finDansLigne;
}

// Rebuilds the text from the sections only: comments, spacing and lines outside sections are not
// kept, and each section ends with one blank line.
QString TMemIniFile::Texte() const
{
    QString t;
    for (const Section &s : sections_) {
        t += QLatin1Char('[') + s.nom + QStringLiteral("]\n");
        for (const Cle &c : s.cles) {
            if (c.sansEgal)
                t += c.nom + QLatin1Char('\n');
            else
                t += c.nom + QLatin1Char('=') + c.valeur + QLatin1Char('\n');
        }
        t += QLatin1Char('\n');
    }
    return t;
}

QByteArray TMemIniFile::Contenu() const
{
    const QString t = Texte();
    switch (encodage_) {
    case Encodage::Utf16LE: {
        QStringEncoder e(QStringConverter::Utf16LE);
        // Each encoding gets its byte-order mark back; UTF-8 always gets one, even when the file
        // read had none.
        return QByteArray("\xFF\xFE", 2) + QByteArray(e.encode(t));
    }
    case Encodage::Utf16BE: {
        QStringEncoder e(QStringConverter::Utf16BE);
        return QByteArray("\xFE\xFF", 2) + QByteArray(e.encode(t));
    }
    default:
        return QByteArray("\xEF\xBB\xBF") + t.toUtf8();
    }
}

bool TMemIniFile::UpdateFile(QString *erreur) const
{
    const QFileInfo existant(chemin_);
    if (existant.exists() && !existant.isFile()) {
        // Replacing a named pipe or a device by a file is not what the user asked.
        if (erreur)
            *erreur = QStringLiteral("not a regular file");
        return false;
    }
    // QSaveFile writes beside the file and replaces it only on commit; cancelWriting on each
    // failure below discards the new file and leaves the old one.
    QSaveFile f(chemin_);
    const auto echec = [&] {
        if (erreur)
            *erreur = f.errorString();
        f.cancelWriting();
        return false;
    };
    const auto echecSysteme = [&](int e) {
        if (erreur)
            *erreur = qt_error_string(e);
        f.cancelWriting();
        return false;
    };
    // fchown below passes an owner id of -1, which leaves the owner unchanged and sets only the
    // group; EPERM is not a failure.
    if (!f.open(QIODevice::WriteOnly))
        return echec();
    // The new file replaces the old one: a file shared through its group keeps that
    // group, where the user may give it (a refusal only leaves the saver's group).
    if (existant.exists() && fchown(f.handle(), static_cast<uid_t>(-1), existant.groupId()) != 0 &&
        errno != EPERM)
        return echecSysteme(errno);
    // Straight to the file: a write that stops short (a disk that fills up on the way) leaves
    // QFileDevice without a reason to give, while errno names it.
    const QByteArray octets = Contenu();
    const char *p = octets.constData();
    qsizetype reste = octets.size();
    // Loops until all bytes are written, since write may take fewer than asked, and retries a
    // write cut by a signal.
    while (reste > 0) {
        const ssize_t n = ::write(f.handle(), p, static_cast<size_t>(reste));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return echecSysteme(n < 0 ? errno : ENOSPC); // no progress, no error: nothing more fits
        p += n;
        reste -= n;
    }
    // commit renames the new file over the old one; its error comes from QFileDevice.
    if (!f.commit()) {
        if (erreur)
            *erreur = f.errorString();
        return false;
    }
    return true;
}


const TMemIniFile::Section *TMemIniFile::trouve(const QString &section) const
{
    // The last name looked up or added is compared exactly, so another spelling of it still goes
    // through the folded index and becomes the new cached name.
    if (derniere_ != Aucune && section == dernierNom_)
        return &sections_[derniere_];
    const auto it = index_.constFind(Replie(section));
    if (it == index_.constEnd())
        return nullptr;
    dernierNom_ = section;
    derniere_ = *it;
    return &sections_[derniere_];
}

TMemIniFile::Section &TMemIniFile::ajouteSection(const QString &nom)
{
    // The index is not checked here: SetTexte and WriteString call this only after trouve has
    // found nothing.
    index_.insert(Replie(nom), sections_.size());
    sections_.push_back(Section{nom, {}});
    derniere_ = sections_.size() - 1;
    dernierNom_ = nom;
    return sections_.back();
}

void TMemIniFile::reindexe()
{
    // Erasing shifts later positions, so the cache is dropped and the index rebuilt; of several
    // sections folding to one name, the first keeps the entry.
    derniere_ = Aucune;
    index_.clear();
    for (size_t i = 0; i < sections_.size(); ++i) {
        const QString cle = Replie(sections_[i].nom);
        if (!index_.contains(cle))
            index_.insert(cle, i);
    }
}

TMemIniFile::Section *TMemIniFile::trouve(const QString &section)
{
    return const_cast<Section *>(static_cast<const TMemIniFile *>(this)->trouve(section));
}

const TMemIniFile::Cle *TMemIniFile::trouveCle(const QString &section, const QString &cle) const
{
    const Section *s = trouve(section);
    if (!s)
        return nullptr;
    for (const Cle &c : s->cles)
        if (c.nom.compare(cle, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

QString TMemIniFile::ReadString(const QString &section, const QString &cle, const QString &defaut) const
{
    const Cle *c = trouveCle(section, cle);
    return c ? c->valeur : defaut;
}

int32_t TMemIniFile::ReadInteger(const QString &section, const QString &cle, int32_t defaut) const
{
    int32_t v;
    // A missing key gives an empty string, which LitEntier refuses, so the default comes back;
    // unreadable integers are not recorded, unlike floats.
    return LitEntier(ReadString(section, cle, QString()), v) ? v : defaut;
}

bool TMemIniFile::ReadBool(const QString &section, const QString &cle, bool defaut) const
{
    // Any non-zero integer is true; text such as true is not an integer and yields the default.
    return ReadInteger(section, cle, defaut ? 1 : 0) != 0;
}

double TMemIniFile::ReadFloat(const QString &section, const QString &cle, double defaut, double limite) const
{
    const QString texte = ReadString(section, cle, QString());
    double v;
    // limite bounds the magnitude: a value past it, non-finite or not a number is recorded in
    // illisibles_ as section/key and the default returned; an absent or blank value gives the
    // default silently.
    if (LitFlottant(texte, v) && std::fabs(v) <= limite)
        return v;
    if (!texte.trimmed().isEmpty())
        illisibles_ << section + QLatin1Char('/') + cle;
    return defaut;
}

void TMemIniFile::WriteString(const QString &section, const QString &cle, const QString &valeur)
{
    // A line break inside a value would cut the key in two and could open a section.
    QString v = valeur;
    v.replace(QLatin1String("\r\n"), QLatin1String(" "))
        .replace(QLatin1Char('\r'), QLatin1Char(' '))
        .replace(QLatin1Char('\n'), QLatin1Char(' '));
    Section *s = trouve(section);
    if (!s)
        s = &ajouteSection(section);
    for (Cle &c : s->cles)
        if (c.nom.compare(cle, Qt::CaseInsensitive) == 0) {
            c.valeur = v;
            c.sansEgal = false;
            return;
        }
    s->cles.push_back(Cle{cle, v, false});
}

void TMemIniFile::WriteInteger(const QString &section, const QString &cle, int32_t valeur)
{
    WriteString(section, cle, QString::number(valeur));
}

void TMemIniFile::WriteBool(const QString &section, const QString &cle, bool valeur)
{
    WriteString(section, cle, valeur ? QStringLiteral("1") : QStringLiteral("0"));
}

void TMemIniFile::WriteFloat(const QString &section, const QString &cle, double valeur)
{
    WriteString(section, cle, FormatFlottant(valeur));
}

bool TMemIniFile::SectionExists(const QString &section) const { return trouve(section) != nullptr; }

bool TMemIniFile::ValueExists(const QString &section, const QString &cle) const
{
    return trouveCle(section, cle) != nullptr;
}

bool TMemIniFile::ValuesExist(const QString &section, const QStringList &cles) const
{
    const Section *s = trouve(section);
    if (!s)
        return cles.isEmpty();
    size_t suivante = 0;
    for (const QString &cle : cles) {
        // Keys asked in their stored order and spelling match one by one without a search; any
        // other falls back to trouveCle. A missing section passes only for an empty list.
        if (suivante < s->cles.size() && s->cles[suivante].nom == cle)
            ++suivante;
        else if (!trouveCle(section, cle))
            return false;
    }
    return true;
}

QStringList TMemIniFile::ReadSections() const
{
    QStringList l;
    for (const Section &s : sections_)
        l << s.nom;
    return l;
}

QStringList TMemIniFile::ReadSection(const QString &section) const
{
    QStringList l;
    if (const Section *s = trouve(section))
        for (const Cle &c : s->cles)
            l << c.nom;
    return l;
}

void TMemIniFile::EraseSection(const QString &section)
{
    const auto it = index_.constFind(Replie(section));
    if (it == index_.constEnd())
        return;
    // The folded index gives the one section to remove, even when the name differs in case.
    sections_.erase(sections_.begin() + static_cast<std::ptrdiff_t>(*it));
    reindexe();
}

void TMemIniFile::DeleteKey(const QString &section, const QString &cle)
{
    if (Section *s = trouve(section))
        for (auto it = s->cles.begin(); it != s->cles.end(); ++it)
            if (it->nom.compare(cle, Qt::CaseInsensitive) == 0) {
                s->cles.erase(it);
                return;
            }
}

// Cuts every value longer than longueur and lists each as section/key; with longueur 4 and a high
// surrogate at index 3, the value keeps 3 units.
QStringList TMemIniFile::TronqueValeurs(int longueur)
{
    QStringList coupees;
    for (Section &s : sections_)
        for (Cle &c : s.cles)
            if (c.valeur.size() > longueur) {
                // Never half a surrogate pair.
                c.valeur.truncate(c.valeur.at(longueur - 1).isHighSurrogate() ? longueur - 1 : longueur);
                coupees << s.nom + QLatin1Char('/') + c.nom;
            }
    return coupees;
}

void TMemIniFile::Clear()
{
    sections_.clear();
    index_.clear();
    derniere_ = Aucune;
}

namespace {
// profondeur counts live TReglagesPartages; lu, chemin and contenu hold the one read shared inside
// them; lectures counts the files actually parsed.
struct Partage {
    int profondeur = 0;
    bool lu = false;
    QString chemin;
    std::shared_ptr<const TMemIniFile> contenu;
    int lectures = 0;
};
Partage &Reglages()
{
    static Partage p;
    return p;
}
} // namespace

std::shared_ptr<const TMemIniFile> LitReglages()
{
    Partage &p = Reglages();
    // Inside a scope, later calls for the same FichierIni return the first result, a null one for
    // a missing file included; a changed FichierIni is read again.
    if (p.profondeur > 0 && p.lu && p.chemin == FichierIni)
        return p.contenu;
    std::shared_ptr<const TMemIniFile> f;
    if (QFile::exists(FichierIni)) {
        f = std::make_shared<const TMemIniFile>(FichierIni);
        ++p.lectures;
    }
    // Outside any scope nothing is kept and each call reads the file anew; the last scope to close
    // drops the shared copy.
    if (p.profondeur > 0) {
        p.lu = true;
        p.chemin = FichierIni;
        p.contenu = f;
    }
    return f;
}

TReglagesPartages::TReglagesPartages() { ++Reglages().profondeur; }

TReglagesPartages::~TReglagesPartages()
{
    Partage &p = Reglages();
    if (--p.profondeur == 0) {
        p.lu = false;
        p.contenu.reset();
    }
}

int LecturesReglages() { return Reglages().lectures; }

void MetAJourIni(const QString &chemin, const std::function<void(TMemIniFile &)> &ecrit)
{
    // The shared copy is dropped before anything else, so reads after this call, even if the write
    // below fails, parse the file again.
    Reglages().lu = false;
    Reglages().contenu.reset();
    TMemIniFile f(chemin);
    if (!f.PeutEtreReecrit())
        throw std::runtime_error("cannot read the settings file " + chemin.toStdString());
    ecrit(f);
    QString erreur;
    if (!f.UpdateFile(&erreur))
        throw std::runtime_error("cannot write the settings file " + chemin.toStdString() + ": " +
                                 erreur.toStdString());
}
