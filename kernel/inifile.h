#pragma once
// INI files kept in memory: sections and keys in file order, case-insensitive names,
// whole-file atomic writes.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <limits>
#include <vector>

// Value encodings shared by settings and diagram files.
QString FormatFlottant(double v);                          // general format, locale separator
bool LitFlottant(const QString &s, double &v);             // ".", ",", U+066B or the locale's own
bool LitEntier(const QString &s, int32_t &v);              // decimal, $hex, 0xhex

class TMemIniFile {
public:
    enum class Encodage { Utf8, Utf16LE, Utf16BE };

    // Reads the file when it exists; a missing or unreadable file gives empty content.
    explicit TMemIniFile(const QString &chemin);
    TMemIniFile(const QString &chemin, const QByteArray &contenu);

    // False when the file existed but could not be read.
    bool LectureReussie() const { return lectureReussie_; }
    // False as well when the file held text that yields no section (binary, UTF-16
    // without its mark): rewriting it would lose what it holds.
    bool PeutEtreReecrit() const { return lectureReussie_ && !texteSansSection_; }

    QString ReadString(const QString &section, const QString &cle, const QString &defaut) const;
    int32_t ReadInteger(const QString &section, const QString &cle, int32_t defaut) const;
    bool ReadBool(const QString &section, const QString &cle, bool defaut) const;
    // An empty, missing or unreadable value gives the default, and so does one beyond
    // `limite` in magnitude; such a value present in the file is noted (ValeursIllisibles).
    double ReadFloat(const QString &section, const QString &cle, double defaut,
                     double limite = std::numeric_limits<double>::infinity()) const;
    // "section/key" of each floating-point value read that could not be taken, in order.
    const QStringList &ValeursIllisibles() const { return illisibles_; }

    void WriteString(const QString &section, const QString &cle, const QString &valeur);
    void WriteInteger(const QString &section, const QString &cle, int32_t valeur);
    void WriteBool(const QString &section, const QString &cle, bool valeur);
    void WriteFloat(const QString &section, const QString &cle, double valeur);

    bool SectionExists(const QString &section) const;
    bool ValueExists(const QString &section, const QString &cle) const;
    // Whether the section holds every one of `cles`: at one comparison a key when they stand
    // in that order, as a writer of the same keys leaves them.
    bool ValuesExist(const QString &section, const QStringList &cles) const;
    QStringList ReadSections() const;
    QStringList ReadSection(const QString &section) const; // key names
    // Cuts every value longer than `longueur` characters; gives "section/key" for each.
    QStringList TronqueValeurs(int longueur);
    void EraseSection(const QString &section);
    void DeleteKey(const QString &section, const QString &cle);
    void Clear();

    // Parses INI text (after the byte-order mark has been taken off).
    void SetTexte(const QString &texte);
    // How the text parsed last was laid out, for a reader that tells a whole file from one
    // cut short: Texte() closes every section with an empty line and ends the text with it.
    struct Disposition {
        bool sectionsFermees = false; // an empty line closed a section before another began
        bool derniereFermee = false;  // ...and closes the last one
        // When the text ends inside a line: the section that line fell in, or what the line
        // holds when it begins a section's name ("[D1").
        QString sectionCoupee;
        QString nomCoupe;
    };
    const Disposition &DispositionTexte() const { return disposition_; }
    QString Texte() const;
    QByteArray Contenu() const; // encoded, with its byte-order mark
    void ChargeContenu(const QByteArray &contenu);

    // Stores the whole content at once, replacing the file. False (with a message) on failure.
    bool UpdateFile(QString *erreur = nullptr) const;

    // The encoding that the content's byte-order mark gives (UTF-8 without one).
    static Encodage EncodageDe(const QByteArray &debut);
    // The encoding of the file at `chemin`, read from its first bytes only.
    static Encodage EncodageFichier(const QString &chemin);
    // An empty content that will be written to `chemin` in `encodage`.
    TMemIniFile(const QString &chemin, Encodage encodage);


private:
    struct Cle {
        QString nom;
        QString valeur;
        bool sansEgal = false; // read from a line without "="
    };
    struct Section {
        QString nom;
        std::vector<Cle> cles;
    };
    const Section *trouve(const QString &section) const;
    Section *trouve(const QString &section);
    const Cle *trouveCle(const QString &section, const QString &cle) const;
    Section &ajouteSection(const QString &nom);
    void reindexe();

    QString chemin_;
    std::vector<Section> sections_;
    // Position of each section by case-folded name: one section per element makes a
    // diagram file thousands of sections long.
    QHash<QString, size_t> index_;
    // The last section asked for, by its name as given: an element reads or writes a dozen
    // keys of one section in a row.
    static constexpr size_t Aucune = static_cast<size_t>(-1);
    mutable QString dernierNom_;
    mutable size_t derniere_ = Aucune;
    mutable QStringList illisibles_;
    Encodage encodage_ = Encodage::Utf8;
    bool lectureReussie_ = true;
    bool texteSansSection_ = false;
    Disposition disposition_;
};

#include <functional>
#include <memory>

// The settings file (FichierIni) as the element constructors and the start-up read it; null
// when it does not exist. While a TReglagesPartages lives (start-up, opening or saving a
// diagram: one element per ground or voltage arrow), the file is read once and its content
// shared; otherwise every call reads it. A write through MetAJourIni drops the shared content.
std::shared_ptr<const TMemIniFile> LitReglages();
class TReglagesPartages {
public:
    TReglagesPartages();
    ~TReglagesPartages();
    TReglagesPartages(const TReglagesPartages &) = delete;
    TReglagesPartages &operator=(const TReglagesPartages &) = delete;
};
// How many times LitReglages has read the file since the program started.
int LecturesReglages();

// Reads the INI file at `chemin`, lets `ecrit` change it and stores it whole. Throws
// std::runtime_error when the file exists but cannot be read (writing over it would lose
// its other sections) or cannot be written, so that a lost setting never passes silently.
void MetAJourIni(const QString &chemin, const std::function<void(TMemIniFile &)> &ecrit);
