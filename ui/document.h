#pragma once
// The diagram as a document: its file name, modified flag and recent files, and the
// reading and writing of its file. No widgets: the window turns outcomes into messages.
#include "inifile.h"
#include "messages.h"

#include <QString>
#include <QStringList>
#include <memory>

class TDocument {
public:
    // Longer labels would make every repaint take seconds; no diagram needs them.
    static constexpr int LongueurMaxValeur = 4096;

    enum class TEtatLecture { Lu, Illisible, PasUnSchema };
    // A file read and checked, not yet in the diagram.
    struct TLecture {
        TEtatLecture Etat = TEtatLecture::Illisible;
        QString Nom;
        // "section/key" of each value cut to LongueurMaxValeur characters.
        QStringList Coupees;
        std::unique_ptr<TMemIniFile> Fichier;
    };
    // Reads `nom`; the diagram is not touched, so that a file that cannot be read or is of
    // another kind leaves it as it was.
    static TLecture Lit(const QString &nom);
    // What loading a file gave besides the elements.
    struct TChargement {
        // "section/key" of each value that could not be read, and for which the element kept
        // its default.
        QStringList Illisibles;
        // The sections left out, by kind: one that could not be read, that the program would
        // not have written so (a section cut short), or whose wire or arrow ends on nothing,
        // and with each, what hangs on it.
        TNombresLaisses Laisses{};
        // The file ends inside a section: cut short.
        bool Coupe = false;
        bool RienLaisse() const;
    };
    // Adds the elements of a file read to the diagram (cleared by the caller); the document
    // takes its name, unmodified, first among the recent files. The file is left as it is.
    TChargement Charge(const TLecture &lu);

    // The name a diagram is saved under: the extension of the last component becomes ".pst".
    static QString AvecExtensionPst(const QString &nom);
    // Writes the diagram to `chemin`; false with the reason, and nothing changes as if it
    // had been saved. On success the document takes the name, unmodified, first among the
    // recent files.
    bool Ecrit(const QString &chemin, QString &raison);

    // Untitled and unmodified.
    void Vide();

    // The recent files, at most four, the latest first.
    void AjouteMRU(const QString &nom);
    void SupprimeMRU(const QString &nom);
    // Replaces the recent files by those of the settings file; an entry that cannot be read
    // is skipped.
    void LitMRU(const TMemIniFile &f);
    void EcritMRU(TMemIniFile &f) const;

    QStringList MruList;
    QString NomFichier;
    bool fichierModifie = false;
};
