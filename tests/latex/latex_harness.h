#pragma once
// Compiles the kernel's LaTeX output with real TeX Live.
#include <QString>
#include <QStringList>

enum class DialecteLatex { Pst, Tikz, IEC };

struct ResultatLatex {
    bool ok = false;
    QString journal; // on failure: the LaTeX error lines and their context (or the tool's output)
    QString log;     // the TeX log of the last run (\typeout), then for pst-circ what Ghostscript printed
    QString texte;   // when asked for: the text of the pages (pdftotext), pages parted by form feeds
};

// Wraps a preamble and some pictures (one page each) in a minimal article and
// compiles it: pdflatex for Tikz and IEC; latex, dvips and Ghostscript for Pst.
// When a document of several pictures fails, each picture is compiled alone so that
// the journal names the one at fault and shows its text. With texte, the pages are made into a
// PDF (pst-circ: Ghostscript's pdfwrite, as ps2pdf does) and their text read back.
ResultatLatex CompileLatex(DialecteLatex d, const QString &preambule, const QStringList &images, bool texte = false);

// The preamble and the picture of the current ListeObjets, as the text that the kernel's
// writers of that dialect put on the clipboard.
QString PreambuleDiagramme(DialecteLatex d);
QString ImageDiagramme(DialecteLatex d); // the writer's exceptions go through

// Builds the current diagram's picture with its preamble and compiles them.
ResultatLatex CompileDiagramme(DialecteLatex d);

// Set VOLTA_GARDE_LATEX=1 to keep the working folders; the journal then names them.

// A program run in a folder with an argument list, stdin closed, TeX's log lines unwrapped and
// the sanitizers' options kept from the child; killed after delaiMs (0: two minutes).
struct Execution {
    bool ok = false;
    QString sortie; // stdout and stderr together
};
Execution Lance(const QString &programme, const QStringList &arguments, const QString &dossier, int delaiMs = 0);

// The last n lines of a text.
QString Dernieres(const QString &texte, int n);
