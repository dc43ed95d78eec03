/*
 * Builds LaTeX documents from a preamble and a list of pictures, one picture per page, compiles
 * them with the external TeX tools and turns any failure into a short, readable report. Lance runs
 * one tool in a folder under a time limit and returns its merged output. CompileDocument writes
 * doc.tex to a temporary folder and chains the tools: latex, dvips and Ghostscript for the Pst
 * dialect, pdflatex for the others, then pdftotext when the text is asked for. CompileDocumentSur
 * retries once on failures that are not the document's. On a failed document of several pictures,
 * CompileLatex compiles each picture alone to name the ones at fault.
 */
#include "latex_harness.h"

#include "ecrivains.h"
#include "voltaker.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <exception>

namespace {
// Used whenever the caller passes a delay of zero or less.
constexpr int DelaiMs = 120 * 1000; // one TeX, dvips or gs run
} // namespace

Execution Lance(const QString &programme, const QStringList &arguments, const QString &dossier, int delaiMs)
{
    QProcess p;
    p.setWorkingDirectory(dossier);
    p.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("max_print_line"), QStringLiteral("10000")); // unwrapped log lines
    // The "p" setting limits the files TeX may open for writing.
    env.insert(QStringLiteral("openout_any"), QStringLiteral("p"));
    // The child tools do not inherit the sanitizer settings of the test process.
    env.remove(QStringLiteral("ASAN_OPTIONS"));
    env.remove(QStringLiteral("UBSAN_OPTIONS"));
    p.setProcessEnvironment(env);
    // Any prompt reads end of file at once instead of waiting out the time limit.
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(programme, arguments);
    Execution r;
    if (!p.waitForStarted()) {
        r.sortie = programme + QStringLiteral(" could not be started: ") + p.errorString();
        return r;
    }
    // On timeout the process is killed and reaped, and whatever it printed so far goes into the
    // report.
    if (!p.waitForFinished(delaiMs > 0 ? delaiMs : DelaiMs)) {
        p.kill();
        p.waitForFinished();
        r.sortie = programme + QStringLiteral(" timed out\n") + QString::fromLocal8Bit(p.readAll());
        return r;
    }
    r.sortie = QString::fromLocal8Bit(p.readAll());
    // A crash or a nonzero exit code both count as failure.
    r.ok = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    return r;
}

QString Dernieres(const QString &texte, int n)
{
    QStringList lignes = texte.split(QLatin1Char('\n'));
    if (lignes.size() > n)
        lignes = lignes.mid(lignes.size() - n);
    return lignes.join(QLatin1Char('\n'));
}

namespace {

// The "! ..." lines of a TeX log with what follows them up to the line that shows the
// input position ("l.42 ...") and the one after it.
QString ErreursTeX(const QString &log, const QString &sortie)
{
    const QStringList lignes = log.split(QLatin1Char('\n'));
    QStringList extrait;
    for (int i = 0; i < lignes.size(); ++i) {
        if (!lignes[i].startsWith(QLatin1Char('!')))
            continue;
        int fin = i;
        while (fin + 1 < lignes.size() && fin - i < 15 && !lignes[fin].startsWith(QLatin1String("l.")))
            ++fin;
        if (fin + 1 < lignes.size())
            ++fin;
        for (int k = i; k <= fin; ++k)
            extrait << lignes[k];
        // Skips the lines already taken, so a "!" inside an extract does not start a second one.
        i = fin;
    }
    // A log with no "!" line gives the last 25 lines of the tool's output instead.
    if (extrait.isEmpty())
        return Dernieres(sortie, 25);
    return extrait.join(QLatin1Char('\n'));
}

QString Document(const QString &preambule, const QStringList &images)
{
    QString t = QStringLiteral("\\documentclass{article}\n");
    t += preambule + QLatin1Char('\n');
    t += QStringLiteral("\\begin{document}\n");
    for (int i = 0; i < images.size(); ++i) {
        // Each picture is put on its own page, so page k of the output is picture k.
        if (i > 0)
            t += QStringLiteral("\\clearpage\n");
        t += images[i] + QLatin1Char('\n');
    }
    t += QStringLiteral("\\end{document}\n");
    return t;
}

ResultatLatex CompileDocument(DialecteLatex d, const QString &texte, bool pages)
{
    ResultatLatex r;
    QTemporaryDir dossier;
    if (!dossier.isValid()) {
        r.journal = QStringLiteral("no temporary folder: ") + dossier.errorString();
        return r;
    }
    // When VOLTA_GARDE_LATEX is set, the folder survives and its path is added to the journal.
    const bool garde = !qEnvironmentVariableIsEmpty("VOLTA_GARDE_LATEX");
    dossier.setAutoRemove(!garde);
    const QString rep = dossier.path();
    QFile f(dossier.filePath(QStringLiteral("doc.tex")));
    if (!f.open(QIODevice::WriteOnly) || f.write(texte.toUtf8()) < 0) {
        r.journal = QStringLiteral("cannot write ") + f.fileName();
        return r;
    }
    f.close();

    // With these options TeX stops at the first error instead of asking for input, and it cannot
    // run shell commands.
    const QStringList optionsTeX = {QStringLiteral("-interaction=nonstopmode"), QStringLiteral("-halt-on-error"),
                                    QStringLiteral("-no-shell-escape"), QStringLiteral("doc.tex")};
    const bool pst = d == DialecteLatex::Pst;
    // PSTricks draws in PostScript, so Pst goes through latex to DVI; the other dialects go
    // straight to PDF.
    const Execution tex = Lance(QString::fromUtf8(pst ? VOLTA_LATEX : VOLTA_PDFLATEX), optionsTeX, rep);
    {
        QFile log(dossier.filePath(QStringLiteral("doc.log")));
        // r.log keeps the log whether or not TeX succeeded.
        if (log.open(QIODevice::ReadOnly))
            r.log = QString::fromUtf8(log.readAll());
    }
    if (!tex.ok) {
        QFile log(dossier.filePath(QStringLiteral("doc.log")));
        const QString texteLog = log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
        r.journal = ErreursTeX(texteLog, tex.sortie);
    } else if (pst) {
        const Execution dvips = Lance(QStringLiteral(VOLTA_DVIPS),
                                      {QStringLiteral("-q"), QStringLiteral("doc.dvi"), QStringLiteral("-o"),
                                       QStringLiteral("doc.ps")},
                                      rep);
        if (!dvips.ok) {
            r.journal = QStringLiteral("dvips failed:\n") + Dernieres(dvips.sortie, 25);
        } else {
            // pst-circ does its drawing in PostScript: run it to see its errors.
            QStringList options = {QStringLiteral("-q"), QStringLiteral("-dSAFER"), QStringLiteral("-dBATCH"),
                                   QStringLiteral("-dNOPAUSE"), QStringLiteral("-dALLOWPSTRANSPARENCY")};
            // A PDF is written only when pages are wanted, for pdftotext. Otherwise the nullpage
            // device just runs the PostScript.
            if (pages)
                options << QStringLiteral("-sDEVICE=pdfwrite") << QStringLiteral("-sOutputFile=doc.pdf");
            else
                options << QStringLiteral("-sDEVICE=nullpage");
            const Execution gs = Lance(QStringLiteral(VOLTA_GS), options << QStringLiteral("doc.ps"), rep);
            r.ok = gs.ok;
            // Appended to the TeX log so callers can search one text for what the PostScript
            // prints.
            r.log += gs.sortie; // what the PostScript prints
            if (!gs.ok)
                r.journal = QStringLiteral("PostScript error (Ghostscript):\n") + Dernieres(gs.sortie, 25);
        }
    } else {
        // pdflatex can exit cleanly without writing a PDF, for example on a document with no
        // pages, so the file itself is checked.
        r.ok = QFile::exists(dossier.filePath(QStringLiteral("doc.pdf")));
        if (!r.ok)
            r.journal = QStringLiteral("no PDF written:\n") + Dernieres(tex.sortie, 25);
    }
    // Text is extracted only after a successful compile, and only when pages were asked for.
    if (r.ok && pages) {
        const Execution t = Lance(QStringLiteral(VOLTA_PDFTOTEXT),
                                  {QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("doc.pdf"),
                                   QStringLiteral("doc.txt")},
                                  rep);
        QFile lu(dossier.filePath(QStringLiteral("doc.txt")));
        r.ok = t.ok && lu.open(QIODevice::ReadOnly);
        if (r.ok)
            r.texte = QString::fromUtf8(lu.readAll());
        else
            r.journal = QStringLiteral("pdftotext failed:\n") + Dernieres(t.sortie, 25);
    }
    if (garde)
        r.journal += QStringLiteral("\n(kept in ") + rep + QLatin1Char(')');
    return r;
}

// A TeX or PostScript error is the document's fault; anything else (a run that timed out
// on a loaded machine, a tool that could not start) is tried once more before it counts.
ResultatLatex CompileDocumentSur(DialecteLatex d, const QString &texte, bool pages = false)
{
    ResultatLatex r = CompileDocument(d, texte, pages);
    // A journal starting with "!" or holding a "!" line from ErreursTeX, or a Ghostscript error,
    // is the document's fault. Timeouts, tools that could not start and missing output get one
    // more run.
    const bool erreurDocument = r.journal.startsWith(QLatin1Char('!')) || r.journal.contains(QLatin1String("\n!")) ||
                                r.journal.contains(QLatin1String("PostScript error"));
    if (!r.ok && !erreurDocument)
        r = CompileDocument(d, texte, pages);
    return r;
}

// Each line gets its number right-aligned in three columns, for example "  7| ".
QString Numerote(const QString &texte)
{
    QStringList lignes = texte.split(QLatin1Char('\n'));
    for (int i = 0; i < lignes.size(); ++i)
        lignes[i] = QStringLiteral("%1| ").arg(i + 1, 3) + lignes[i];
    return lignes.join(QLatin1Char('\n'));
}

} // namespace

ResultatLatex CompileLatex(DialecteLatex d, const QString &preambule, const QStringList &images, bool texte)
{
    ResultatLatex r = CompileDocumentSur(d, Document(preambule, images), texte);
    // Nothing to isolate when the document succeeded or holds a single picture.
    if (r.ok || images.size() < 2)
        return r;
    QString fautes;
    for (int i = 0; i < images.size(); ++i) {
        // Each picture is compiled alone without text extraction, only to learn whether it
        // compiles.
        const ResultatLatex seul = CompileDocumentSur(d, Document(preambule, {images[i]}));
        if (!seul.ok)
            fautes += QStringLiteral("picture %1 of %2 does not compile:\n").arg(i + 1).arg(images.size()) +
                      Numerote(images[i]) + QStringLiteral("\n--- error:\n") + seul.journal + QLatin1Char('\n');
    }
    // If every picture compiles alone, the fault lies in how they combine, so the full document's
    // error is kept.
    if (fautes.isEmpty())
        r.journal = QStringLiteral("each picture compiles alone, not all together:\n") + r.journal;
    else
        r.journal = fautes;
    return r;
}

QString PreambuleDiagramme(DialecteLatex d)
{
    switch (d) {
    case DialecteLatex::Pst: return TextePressePapiers(PreambulePst());
    case DialecteLatex::Tikz: return TextePressePapiers(PreambuleCircuitikz());
    case DialecteLatex::IEC: return TextePressePapiers(PreambuleIEC());
    }
    // A value outside the three dialects gives an empty preamble.
    return QString();
}

QString ImageDiagramme(DialecteLatex d)
{
    switch (d) {
    case DialecteLatex::Pst: return TextePressePapiers(ImagePst());
    case DialecteLatex::Tikz: return TextePressePapiers(ImageCircuitikz());
    case DialecteLatex::IEC: return TextePressePapiers(ImageIEC());
    }
    return QString();
}

ResultatLatex CompileDiagramme(DialecteLatex d)
{
    QString preambule, image;
    // An exception from a writer becomes a failed result carrying its message, not a crashed test.
    try {
        preambule = PreambuleDiagramme(d);
        image = ImageDiagramme(d);
    } catch (const std::exception &e) {
        ResultatLatex r;
        r.journal = QStringLiteral("the writer failed: ") + QString::fromUtf8(e.what());
        return r;
    }
    ResultatLatex r = CompileLatex(d, preambule, {image});
    // The numbered picture is put before the error, so the "l." line numbers the log gives can be
    // matched against it.
    if (!r.ok)
        r.journal = QStringLiteral("picture:\n") + Numerote(image) + QStringLiteral("\n--- error:\n") + r.journal;
    return r;
}
