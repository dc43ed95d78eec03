#pragma once
// A generated diagram of about n elements, the same every time: a grid of junctions joined by
// dipoles of 17 models, series pairs, voltage arrows, grounds on L-shaped wires, some op-amps
// and transistors, and free texts. Shared by the benchmark and the reference-file test.
#include <QString>
#include <QStringList>

// Appends the elements to ListeObjets (which owns them until EffaceObjets). Returns how
// many were appended (n or a few more: a cell is never cut).
int GenereSchema(int n);

// The settings file that the benchmark and the reference files are made with.
QByteArray ReglagesGeneres();

#include <QByteArray>

class TvoltaMainForm;

// What the reference-file test compares: the diagram of GenereSchema(1000) painted once (as
// the editor shows it), saved through `fenetre`, opened again, then its three pictures.
struct TReferences {
    QByteArray pst;        // the saved diagram file
    QByteArray pstricks;   // the pictures, as copied to the clipboard
    QByteArray circuitikz;
    QByteArray iec;
    // The three pictures one after the other, written before saving: what was saved must
    // reopen as it was, so they are those written after opening.
    QByteArray imagesAvant;
};
// `dossier` receives the saved file. FichierIni must already hold ReglagesGeneres().
TReferences ProduitReferences(TvoltaMainForm &fenetre, const QString &dossier);
// The file names of the references, in the order of the fields above.
QStringList NomsReferences();
