// Development tool: fills one report layout from a database and a query (by
// default the query its screen opens it with) and writes the PDF, so that
// every layout can be looked at without its screen.
#include "data/AppContext.h"
#include "reports/ReportRegistry.h"
#include "reports/ShowReport.h"
#include "reports/engine/ReportPreview.h"
#include "reports/engine/ReportRenderer.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <cstdio>
#include <map>

namespace {

// The queries the screens open the layouts with, unfiltered where a screen
// would narrow them to one renter or person.
const std::map<QString, QString>& openerQueries()
{
    // Keys are lower case because main looks them up with the layout name lowered. Conditions such
    // as sno=sno or RID=RID compare a column with itself, which in SQL holds for each row whose
    // column is not null.
    static const std::map<QString, QString> queries = {
        {"rptrooms", "Select LID,LName,TypeName,RID,RName,Monthly,Yearly from QRoomsMain  order by TID,LID"},
        {"accdetail", "Select TrDate,TrID,Details,LName,Due ,Rec,Mont  from QRentalAcc order by TrID"},
        {"rptebilling",
         "Select TrDate ,TrID,Mont,PrevReading,NewReading,Units,KWPrice,Due FROM QRentalAcc  Where Loc=0 order by TrID "},
        {"rptexp", "select SNO,fORMAT(Dat,'dd-MM-yyyy') as Dated,EHead as HD, HName as Name,Details,Amount from "
                   "Expenses where sno=sno  order by SNO"},
        {"rptinv", "Select PID,PName,Contact,Address,FromDate,ToDate,Amount from Investors where act=-1 order by PID"},
        {"rptperson", "Select SID,SName,Positions,Contact,RegNo,Balance from Persons order by SID"},
        {"rptpersonalacc", "Select Dat, Details,AmtDue,AmtPaid,Balance from PersonalAcc order by Dat,SNO"},
        {"rptrentrep", "SELECT TrID, TrDate, RID, RName, LID, LName, Mont, Details, Due, Rec FROM QRentalAcc  where "
                       "TrID=TRID  order by TrID "},
        {"rptbillingrep", "SELECT TrID, TRDate, RID, RName,LID, LName,  Mont, PrevReading, NewReading, Units, Due as "
                          "Total, Rec FROM QRentalAcc  where Loc=0  order by TrID "},
        {"rptaccsummary", "Select SNO,HName,Details,AmountDue,Amountin,AmountOut from HSummary order by SNO"},
        {"rptrenterbal", "Select RID,RName,Address,Contact,DueAmt,RecAmt,Balance,RegNo from RenterBalance where "
                         "RID=RID  order by RID"},
    };
    return queries;
}

// "Renter : {name}   (dates)": the parts in braces are text from the database.
Caption CaptionOf(const QString& text)
{
    // Splits text into fixed and inserted parts in order: "Renter : {name}   (dates)" gives fixed
    // "Renter : ", inserted "name", fixed "   (dates)". An opening brace with no closing one, or
    // text with no braces, goes into a fixed part as it stands; "{x}" starts with an empty fixed
    // part, and "" yields no parts.
    Caption caption;
    int at = 0;
    while (at < text.size()) {
        const int open = int(text.indexOf(u'{', at));
        const int close = open < 0 ? -1 : int(text.indexOf(u'}', open));
        if (close < 0) {
            caption.fixed(text.mid(at));
            break;
        }
        caption.fixed(text.mid(at, open - at));
        caption.inserted(text.mid(open + 1, close - open - 1));
        at = close + 1;
    }
    return caption;
}

} // namespace

int main(int argc, char** argv)
{
    // Falls back to offscreen only when neither a display nor a platform is set, so an explicit
    // QT_QPA_PLATFORM choice is kept; the platform must be set before QApplication is made.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    QCommandLineParser args;
    args.setApplicationDescription(QStringLiteral("Writes a PDF of one report layout."));
    args.addHelpOption();
    args.addPositionalArgument(QStringLiteral("database"), QStringLiteral("the database file"));
    args.addPositionalArgument(QStringLiteral("layout"), ReportRegistry::layoutNames().join(u' '));
    args.addPositionalArgument(QStringLiteral("output"), QStringLiteral("the PDF to write"));
    args.addOption({QStringLiteral("query"), QStringLiteral("the query that fills the layout"), QStringLiteral("sql")});
    args.addOption({QStringLiteral("preview"), QStringLiteral("lays the report out in its preview window instead")});
    args.addOption({QStringLiteral("picture"), QStringLiteral("with --preview: saves the first page as the preview paints it"),
                    QStringLiteral("png")});
    args.addOption({QStringLiteral("qt-engine"), QStringLiteral("writes the PDF through Qt's PDF engine, for comparison")});
    args.addOption({QStringLiteral("label"), QStringLiteral("sets a label's caption; {text} is text from the database"),
                    QStringLiteral("Section.Control=Text")});
    args.process(qapp);
    const QStringList pos = args.positionalArguments();
    // showHelp prints the usage and ends the program with exit code 2.
    if (pos.size() != 3)
        args.showHelp(2);

    // The monogram is looked for in the folder that holds the database.
    const QFileInfo dbFile(pos[0]);
    AppContext app(QCoreApplication::applicationDirPath(), MakeConsoleMessages(), MakeNoDialogs(), MakeSystemClock(),
                   nullptr, dbFile.absolutePath());
    // Exit codes: 1 when the database cannot be opened, filled or written; 2 for bad arguments or
    // an unknown layout name.
    if (!app.db.open(dbFile.absoluteFilePath())) {
        std::fprintf(stderr, "%s\n", qPrintable(app.db.lastError()));
        return 1;
    }
    ReportRegistry reports(app);
    ReportLayout* layout = nullptr;
    // reports.layout throws for a name it does not know; the message is printed and the run ends
    // with 2.
    try {
        layout = &reports.layout(pos[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    }

    QElapsedTimer timer;
    timer.start();
    bool filled = false;
    // Only the exact name rptRenters without --query is filled by FillRentersReport; with --query
    // it goes through the general path like any other layout.
    if (layout->name() == QStringLiteral("rptRenters") && !args.isSet(QStringLiteral("query"))) {
        filled = FillRentersReport(reports);
    } else {
        SetReportHeader(app, *layout);
        const auto it = openerQueries().find(layout->name().toLower());
        // --query wins over the opener query; a layout with neither gets an empty string passed to
        // FillReport.
        const QString sql = args.isSet(QStringLiteral("query")) ? args.value(QStringLiteral("query"))
                            : it != openerQueries().end() ? it->second
                                                          : QString();
        filled = FillReport(reports, *layout, sql);
    }
    if (!filled)
        return 1;
    // Each --label value is split at its first dot and first equals sign: "Header.Title=Renter :
    // {name}" gives section Header, control Title and the caption parsed by CaptionOf. No dot, an
    // equals sign missing or before the dot, or a label setCaption rejects prints a message, and
    // the run goes on.
    for (const QString& label : args.values(QStringLiteral("label"))) {
        const int dot = int(label.indexOf(u'.'));
        const int eq = int(label.indexOf(u'='));
        if (dot < 0 || eq < dot
            || !layout->setCaption(label.left(dot), label.mid(dot + 1, eq - dot - 1), CaptionOf(label.mid(eq + 1))))
            std::fprintf(stderr, "no label %s\n", qPrintable(label));
    }
    // Read once the layout is filled and its labels are set, so this time covers the query and the
    // captions.
    const qint64 filledMs = timer.elapsed();
    const int rows = layout->data().rows().rowCount();
    if (args.isSet(QStringLiteral("preview"))) {
        // As the preview window takes it: laid out and its first page painted;
        // then the page turns, each timed alone: the last page, a page a hundred
        // before it (beyond the rows kept from the layout), and the one before that.
        ReportPreview& preview = reports.preview(*layout);
        preview.refresh();
        // The timer was not restarted, so this figure includes the fill time as well as the
        // layout.
        const qint64 laidOutMs = timer.elapsed();
        // --picture is read only here; without --preview it is ignored.
        if (args.isSet(QStringLiteral("picture")))
            preview.pagePicture(1, 1240).save(args.value(QStringLiteral("picture")));
        QElapsedTimer turn;
        turn.start();
        preview.showPage(preview.pageCount());
        // restart returns the time since the last start and starts again, so each page turn is
        // timed alone.
        const qint64 lastMs = turn.restart();
        preview.showPage(preview.pageCount() - 100);
        const qint64 farMs = turn.restart();
        preview.showPage(preview.pageCount() - 101);
        const qint64 backMs = turn.elapsed();
        std::fprintf(stderr,
                     "%s: %d rows, %d pages in the preview; query %lld ms, laid out %lld ms, last page %lld ms, "
                     "a hundred pages back %lld ms, one more back %lld ms, total %lld ms\n",
                     qPrintable(layout->name()), rows, preview.pageCount(), filledMs, laidOutMs, lastMs, farMs, backMs,
                     timer.elapsed());
        return 0;
    }
    // Rendering gets today's date from app.clock, which this tool built with MakeSystemClock.
    ReportDocument document(*layout, DefaultPageLayout(), RenderOptions{app.clock->today()});
    // --qt-engine picks WriteQtPdf, otherwise WritePdf writes the file; both get the layout's
    // preview title.
    const bool written = args.isSet(QStringLiteral("qt-engine")) ? WriteQtPdf(document, pos[2], layout->previewTitle())
                                                                : WritePdf(document, pos[2], layout->previewTitle());
    if (!written) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(pos[2]));
        return 1;
    }
    std::fprintf(stderr, "%s: %d rows, %d pages; query %lld ms, total %lld ms\n", qPrintable(layout->name()), rows,
                 document.pageCount(), filledMs, timer.elapsed());
    return 0;
}
