/*
 * Charges one month's rent, in one step, for every room or shop allotment held by that month's
 * end. ShowList queries the allotments together with whether each already has a positive rent
 * charge for the month. It ticks every uncharged line except those the user unticked, and it keeps
 * that set of unticks for as long as the chosen month stays the same. generate refreshes the list,
 * collects the ticked lines, asks for confirmation and inserts their rent rows in chunks inside
 * one transaction. The list is then redrawn.
 */
#include "billing/frmGenerateMonth.h"

#include "data/Database.h"
#include "data/FlexGrid.h"
#include "data/Transaction.h"
#include "data/ValueFormat.h"
#include "data/Twips.h"
#include "input/DateConerter.h"
#include "input/DateEntrySet.h"
#include "input/NumericText.h"
#include "input/WanButtonPNG.h"
#include "screenkit/HouseLook.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

const QString kTitle = QStringLiteral("Generate Month");

// MSG's columns as ShowList lays them out; column 0 is the serial number.
enum Column { ColTick = 1, ColRID, ColRName, ColLID, ColLName, ColRent, ColActive, ColState, ColumnCount };

// One line per allotment held by the month's end, with whether that renter
// has the month's rent charged for that room/shop: a rent row of the month
// with an amount due (a receipt at the desk is no charge). The ledger writes
// the month as typed, so "9-1405" and "09-1405" both count. One probe of the
// renter's rows of the room by month per line ("+" keeps SQLite on that index).
const QString kListSql = QStringLiteral(
    "SELECT A.RID, R.RName, A.LID, L.LName, A.Monthly, R.Act, "
    " EXISTS (SELECT 1 FROM MonthRec M WHERE M.RID = A.RID AND M.LID = A.LID AND M.LOC = 1"
    "         AND trim(M.Mont) IN (?, ?) AND M.TrType = 'Rent' AND +M.Due > 0) AS Charged "
    "FROM RoomAllot A JOIN Residents R ON R.RID = A.RID JOIN Locations L ON L.LID = A.LID "
    "WHERE A.LID > 0 AND A.FDate < ? "
    "ORDER BY A.RID, A.LID");

// The charges go in as one statement per this many lines.
constexpr int kInsertRows = 200;

// Builds a multi-row insert with five placeholders per row, RID, LID, TrDate, Mont and Due. The
// other columns are fixed literals. With rows 2 the statement ends "VALUES (?, ?, ?, ?, 'Monthly
// rent', ?, 0, 1, 'Rent'), (…)".
QString insertSql(int rows)
{
    QString sql = QStringLiteral("INSERT INTO MonthRec (RID, LID, TrDate, Mont, Details, Due, Rec, LOC, TrType) VALUES ");
    for (int i = 0; i < rows; ++i)
        sql += (i ? QStringLiteral(", ") : QString()) + QStringLiteral("(?, ?, ?, ?, 'Monthly rent', ?, 0, 1, 'Rent')");
    return sql;
}

const QString kAlreadyCharged = QStringLiteral("Already charged");

// Produces the month without zero padding, as the ledger writes it: month 3, year 1403 gives
// "3-1403".
QString monthLabel(int month, int year)
{
    return QString::number(month) + QLatin1Char('-') + QString::number(year);
}

// Identifies one grid line by renter and room, for example "12/5", so unticks survive a reload
// even though row positions change.
QString allotmentKey(const QString& rid, const QString& lid)
{
    return rid + QLatin1Char('/') + lid;
}

}  // namespace

frmGenerateMonth::frmGenerateMonth(AppContext& app, QWidget* parent) : Screen(app, "frmGenerateMonth", kTitle, parent)
{
    Frame1 = make<QFrame>("Frame1", this);
    lblTitle = makeTitleBand("lblTitle", kTitle, Frame1);
    DateSetConfig month = DateSetFor(DateSetKind::SummaryMonth);
    // The month box set is built with monthCheck on before the widget is made from the config.
    month.monthCheck = true;
    chargeMonth = new DateEntrySet(app_, month, Frame1);
    chargeMonth->setObjectName(QStringLiteral("chargeMonth"));
    MSG = make<FlexGrid>("MSG", Frame1);
    MSG->setToolTip(QStringLiteral("Allotments to charge"));
    MSG->setTickColumn(ColTick);
    lblCount = makeCaption("lblCount", {}, Frame1);
    lblTotal = makeCaption("lblTotal", {}, Frame1);
    cmdGenerate = makeActionButton("cmdGenerate", Action::Run, QStringLiteral("Generate"), Frame1);
    cmdClose = makeActionButton("cmdClose", Action::Close, QStringLiteral("Close"), Frame1);

    auto* top = new QHBoxLayout;
    top->addWidget(chargeMonth);
    top->addStretch();
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lblCount);
    bottom->addSpacing(TwipsToPixels(360, this));
    bottom->addWidget(lblTotal);
    bottom->addStretch();
    bottom->addWidget(cmdGenerate);
    bottom->addWidget(cmdClose);
    auto* frame = new QVBoxLayout(Frame1);
    frame->addWidget(lblTitle);
    frame->addLayout(top);
    frame->addWidget(MSG, 1);
    frame->addLayout(bottom);
    Frame1->setMinimumWidth(TwipsToPixels(13500, this));
    centreFrame(this, Frame1);

    onClick(cmdGenerate, [this] { generate(); });
    onClick(cmdClose, [this] { closeScreen(); });
    onTextChange(chargeMonth->tPMnt, [this] { ShowList(); });
    onTextChange(chargeMonth->tPyr, [this] { ShowList(); });
    // Each tick change is recorded against the line's key and the totals are recounted at once. A
    // re-tick removes the key, so unticked_ holds only lines currently off.
    connect(MSG, &FlexGrid::cellTicked, this, [this](int row, int, bool ticked) {
        const QString key = allotmentKey(MSG->textMatrix(row, ColRID), MSG->textMatrix(row, ColLID));
        if (ticked)
            unticked_.remove(key);
        else
            unticked_.insert(key);
        showTotals();
    });

    // ShowWorkingDate fills the month boxes, which already triggers ShowList through the text
    // handlers. The explicit call afterwards ensures the list is drawn even if those texts did not
    // change.
    guard([this] {
        chargeMonth->ShowWorkingDate();
        ShowList();
    });
}

// Checks the month by building its first day: a month of 13 or a blank year fails FieldsToDate.
// month and year are written only on success.
bool frmGenerateMonth::chosenMonth(int& month, int& year, QString* why) const
{
    const QString m = chargeMonth->monthText().trimmed();
    const QString y = chargeMonth->yearText().trimmed();
    if (!FieldsToDate(QStringLiteral("1"), m, y)) {
        if (why)
            *why = QStringLiteral("The month ") + m + QLatin1Char('-') + y + QStringLiteral(" is not a month.");
        return false;
    }
    month = int(ValInt(m));
    year = int(ValInt(y));
    return true;
}

void frmGenerateMonth::ShowList()
{
    int month = 0, year = 0;
    // An invalid month leaves only the heading row and clears monthListed_, so showTotals reports
    // "To charge: 0" instead of "No allotments in …".
    if (!chosenMonth(month, year)) {
        monthListed_ = false;
        MSG->setContent(1, ColumnCount, {}, 0);
        showTotals();
        return;
    }
    const QString label = monthLabel(month, year);
    if (label != listedMonth_) {
        listedMonth_ = label;
        // Unticks apply only to the month they were made in, and a different month starts with all
        // lines ticked.
        unticked_.clear();   // every line starts ticked for a new month
    }
    monthListed_ = true;
    // Both spellings of the month are bound for the charged test, and the first day of the next
    // month is bound as the allotment cutoff. Month 9 of 1405 binds "9-1405", "09-1405" and the
    // first day of month 10.
    const SolarDate nextMonth = SolarDate(year, month, 1).firstOfNextMonth();
    const QString padded = (month < 10 ? QStringLiteral("0") : QString()) + monthLabel(month, year);
    const ResultSet rs = app_.db.selectBound(
        kListSql, {monthLabel(month, year), padded, nextMonth.toText()});

    const int rows = rs.rowCount() + 1;
    std::vector<QString> cells(size_t(rows) * ColumnCount);
    const auto at = [](int r, int c) { return size_t(r) * ColumnCount + c; };
    cells[at(0, 0)] = QStringLiteral("S.NO");
    cells[at(0, ColTick)] = QStringLiteral("Charge");
    cells[at(0, ColRID)] = QStringLiteral("Renter No");
    cells[at(0, ColRName)] = QStringLiteral("Renter");
    cells[at(0, ColLID)] = QStringLiteral("Room/Shop No");
    cells[at(0, ColLName)] = QStringLiteral("Room/Shop");
    cells[at(0, ColRent)] = QStringLiteral("Monthly Rent");
    cells[at(0, ColActive)] = QStringLiteral("Active");
    cells[at(0, ColState)] = QStringLiteral("State");
    for (int i = 0; i < rs.rowCount(); ++i) {
        const int r = i + 1;
        const bool charged = rs.value(i, 6).toInt() != 0;
        cells[at(r, 0)] = QString::number(r);
        const QString key = allotmentKey(DisplayText(rs.value(i, 0)), DisplayText(rs.value(i, 2)));
        // An already charged line gets an empty tick cell, so it neither counts in the totals nor
        // gets collected by generate. Only the exact text "True" counts as ticked.
        cells[at(r, ColTick)] = charged ? QString() : unticked_.contains(key) ? QStringLiteral("False") : QStringLiteral("True");
        cells[at(r, ColRID)] = DisplayText(rs.value(i, 0));
        cells[at(r, ColRName)] = DisplayText(rs.value(i, 1));
        cells[at(r, ColLID)] = DisplayText(rs.value(i, 2));
        cells[at(r, ColLName)] = DisplayText(rs.value(i, 3));
        // A null monthly rent is shown, counted and charged as 0.
        cells[at(r, ColRent)] = DisplayText(rs.value(i, 4).isNull() ? QVariant(0) : rs.value(i, 4));
        cells[at(r, ColActive)] = DisplayText(rs.value(i, 5), true) == u"True" ? QStringLiteral("Yes") : QStringLiteral("No");
        cells[at(r, ColState)] = charged ? kAlreadyCharged : QString();
    }
    MSG->setContent(rows, ColumnCount, std::move(cells), 0);
    MSG->setColWidths({700, 800, 1200, 2500, 1500, 1900, 1700, 800, 1600}, {ColRName, ColLName, ColState});
    showTotals();
}

QString frmGenerateMonth::nothingListed() const
{
    return QStringLiteral("No allotments in ") + listedMonth_ + QLatin1Char('.');
}

// Counts and sums only the lines ticked "True". With rents 1500 and 2000 ticked and a charged line
// of 900, it shows "To charge: 2" and "Total: 3,500.00".
void frmGenerateMonth::showTotals()
{
    int count = 0;
    double total = 0;
    for (int r = 1; r < MSG->rows(); ++r) {
        if (MSG->textMatrix(r, ColTick) == u"True") {
            ++count;
            total += Val(MSG->textMatrix(r, ColRent));
        }
    }
    lblCount->setText(MSG->rows() <= 1 && monthListed_ ? nothingListed()
                                                                     : QStringLiteral("To charge: ") + QString::number(count));
    lblTotal->setText(QStringLiteral("Total: ") + FormatValue(total, QStringLiteral("#,##0.00")).toString());
}

void frmGenerateMonth::generate()
{
    int month = 0, year = 0;
    QString why;
    if (!chosenMonth(month, year, &why)) {
        msg(why, kTitle, MsgIcon::Critical);
        chargeMonth->tPMnt->setFocus();
        return;
    }
    // Reloads before collecting, so lines charged since the list was drawn drop out. The chosen
    // month is unchanged, so the user's unticks stay applied.
    ShowList();   // what the database holds now, the user's unticks kept
    struct Charge {
        QVariant rid, lid;
        double rent;
    };
    std::vector<Charge> charges;
    double total = 0;
    for (int r = 1; r < MSG->rows(); ++r) {
        if (MSG->textMatrix(r, ColTick) != u"True")
            continue;
        const double rent = Val(MSG->textMatrix(r, ColRent));
        charges.push_back({MSG->textMatrix(r, ColRID).toLongLong(), MSG->textMatrix(r, ColLID).toLongLong(), rent});
        total += rent;
    }
    const QString label = monthLabel(month, year);
    // Only the heading row means no allotment exists for the month at all. That case is reported
    // separately from having allotments that are all charged or unticked.
    if (MSG->rows() <= 1) {
        msg(nothingListed(), kTitle, MsgIcon::Information);
        return;
    }
    if (charges.empty()) {
        msg(QStringLiteral("Nothing to charge for ") + label +
                QStringLiteral(": every listed room/shop has its rent for the month already, or none is ticked."),
            kTitle, MsgIcon::Information);
        return;
    }
    const QString question = QStringLiteral("Charge the rent of ") + label + QStringLiteral(" to ") +
                             QString::number(charges.size()) + QStringLiteral(" rooms/shops, total ") +
                             FormatValue(total, QStringLiteral("#,##0.00")).toString() + QStringLiteral("?");
    // The question defaults to No, so only an explicit Yes writes anything.
    if (msg(question, kTitle, MsgIcon::Question, MsgButtons::YesNo, MsgAnswer::No) != MsgAnswer::Yes)
        return;

    // Every charge is dated on the first day of the charged month, with Mont as the unpadded
    // label.
    const QString firstDay = SolarDate(year, month, 1).toText();
    {
        Transaction tx(app_.db);
        const QString fullSql = insertSql(kInsertRows);
        // Chunks of kInsertRows lines, for example 450 charges, run as inserts of 200, 200 and 50
        // rows. Only the short last chunk builds its own statement. Commit is reached only after
        // every chunk has executed.
        for (size_t from = 0; from < charges.size(); from += kInsertRows) {
            const size_t to = std::min(charges.size(), from + kInsertRows);
            QVariantList values;
            values.reserve(int(to - from) * 5);
            for (size_t i = from; i < to; ++i)
                values << charges[i].rid << charges[i].lid << firstDay << label << charges[i].rent;
            app_.db.execBound(to - from == size_t(kInsertRows) ? fullSql : insertSql(int(to - from)), values);
        }
        tx.commit();
    }
    // The redraw shows the lines just written with a positive rent as already charged.
    ShowList();
    msg(QString::number(charges.size()) + QStringLiteral(" rent charges were written for ") + label +
            QStringLiteral("."),
        kTitle, MsgIcon::Information);
}
