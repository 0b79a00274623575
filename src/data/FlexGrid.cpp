/*
 * A table view and its model for grids of text cells. FlexGridModel stores rows×cols texts and a
 * bold flag per cell in row-major vectors. It paints the leading fixed rows and columns with the
 * button colour, and shows "True"/"False" in the tick column as check boxes that write back the
 * same texts. FlexGrid adds per-column widths in twips and refits columns after every reset,
 * append, width change or font change. The fit uses the longest number-like text and the longest
 * other text seen in each column. FlexGrid also turns view events into row/column signals.
 */
#include "data/FlexGrid.h"

#include "data/Twips.h"

#include <QBrush>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPalette>
#include <QResizeEvent>
#include <QScrollBar>

namespace {
// The width a column gets when no width was set for it.
constexpr int kDefaultColWidthTwips = 960;
// Added to each measured text width so text does not touch the cell border.
constexpr int kCellPaddingPx = 12;

// Amounts, counts and dates: digits with signs and separators.
bool isNumberLike(const QString& text)
{
    // Example: "1.234,50" and "12/03" count as numbers; "-" does not, since it has no digit, and
    // neither does "12 kg".
    bool digit = false;
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9')
            digit = true;
        else if (c != u'.' && c != u',' && c != u'-' && c != u'+' && c != u'/')
            return false;
    }
    return digit;
}
}  // namespace

QVariant FlexGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const int r = index.row(), c = index.column();
    // Only data rows below the fixed rows can be tick cells; a tick column's header keeps its
    // text.
    const bool tick = c == tickCol_ && r >= fixedRows_;
    switch (role) {
    case Qt::DisplayRole:
        // A tick cell shows only its box, never the word True or False.
        return tick ? QString() : cells_[at(r, c)];
    case Qt::CheckStateRole:
        // Any other text in a tick cell gives no check box at all.
        if (tick && (cells_[at(r, c)] == u"True" || cells_[at(r, c)] == u"False"))
            return cells_[at(r, c)] == u"True" ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::FontRole:
        if (bold_[at(r, c)]) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    case Qt::BackgroundRole:
        if (r < fixedRows_ || c < fixedCols_)
            return QBrush(QPalette().color(QPalette::Button));
        return {};
    case Qt::TextAlignmentRole: {
        // An alignment set for the column wins; vertical centring is added either way.
        if (c < int(colAlign_.size()) && colAlign_[c])
            return int(colAlign_[c] | Qt::AlignVCenter);
        // General alignment: numbers to the right, other texts to the left.
        bool number = false;
        cells_[at(r, c)].toDouble(&number);
        return int((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    default:
        return {};
    }
}

Qt::ItemFlags FlexGridModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() == tickCol_ && index.row() >= fixedRows_) {
        const QString& t = cells_[at(index.row(), index.column())];
        if (t == u"True" || t == u"False")
            f |= Qt::ItemIsUserCheckable;
    }
    return f;
}

bool FlexGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Only check-state changes on checkable cells are accepted, so every other cell stays
    // read-only through the view.
    if (role != Qt::CheckStateRole || !(flags(index) & Qt::ItemIsUserCheckable))
        return false;
    setText(index.row(), index.column(),
            value.value<Qt::CheckState>() == Qt::Checked ? QStringLiteral("True") : QStringLiteral("False"));
    return true;
}

void FlexGridModel::resize(int rows, int cols)
{
    rows = std::max(rows, 0);
    cols = std::max(cols, 0);
    if (rows == rows_ && cols == cols_)
        return;
    // The overlap of the old and new sizes survives. Example: 3×4 resized to 2×5 keeps rows 0–1
    // and columns 0–3; the new cells start empty and not bold.
    std::vector<QString> cells(size_t(rows) * cols);
    std::vector<char> bold(cells.size(), 0);
    for (int r = 0; r < std::min(rows, rows_); ++r)
        for (int c = 0; c < std::min(cols, cols_); ++c) {
            cells[size_t(r) * cols + c] = std::move(cells_[at(r, c)]);
            bold[size_t(r) * cols + c] = bold_[at(r, c)];
        }
    beginResetModel();
    rows_ = rows;
    cols_ = cols;
    cells_ = std::move(cells);
    bold_ = std::move(bold);
    endResetModel();
}

void FlexGridModel::setAll(int rows, int cols, std::vector<QString>&& cells, int boldRow)
{
    beginResetModel();
    // Drops any pending fetch-more callback, since it belongs to the previous content.
    more_ = {};
    rows_ = rows;
    cols_ = cols;
    cells_ = std::move(cells);
    // Fewer cells than rows×cols are padded with empty texts; extra cells are cut off.
    cells_.resize(size_t(rows) * cols);
    bold_.assign(cells_.size(), 0);
    // An out-of-range bold row, such as -1, leaves every cell plain.
    if (boldRow >= 0 && boldRow < rows)
        std::fill_n(bold_.begin() + ptrdiff_t(boldRow) * cols, cols, 1);
    endResetModel();
}

void FlexGridModel::appendRows(std::vector<QString>&& cells)
{
    if (cols_ == 0 || cells.empty())
        return;
    // Cells that do not fill a whole row are dropped. Example: 7 cells with 3 columns add 2 rows.
    const int added = int(cells.size() / size_t(cols_));
    beginInsertRows({}, rows_, rows_ + added - 1);
    cells_.reserve(cells_.size() + size_t(added) * cols_);
    for (size_t i = 0; i < size_t(added) * cols_; ++i)
        cells_.push_back(std::move(cells[i]));
    bold_.resize(cells_.size(), 0);
    rows_ += added;
    endInsertRows();
}

void FlexGridModel::fetchMore(const QModelIndex& parent)
{
    if (parent.isValid() || !more_)
        return;
    // The callback runs while more_ is empty, so a fetchMore reached from inside it returns at
    // once. The callback is kept only if it reports that more rows remain.
    auto more = std::move(more_);
    more_ = {};
    if (more())
        more_ = std::move(more);
}

void FlexGridModel::clearTexts()
{
    for (auto& s : cells_)
        s.clear();
    // One signal covers the whole grid instead of one signal per cell.
    if (rows_ && cols_)
        emit dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1));
}

QString FlexGridModel::text(int row, int col) const
{
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_)
        return {};
    return cells_[at(row, col)];
}

void FlexGridModel::setText(int row, int col, const QString& text)
{
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_)
        return;
    cells_[at(row, col)] = text;
    emit dataChanged(index(row, col), index(row, col));
}

bool FlexGridModel::bold(int row, int col) const
{
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_)
        return false;
    return bold_[at(row, col)] != 0;
}

void FlexGridModel::setBold(int row, int col, bool on)
{
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_)
        return;
    bold_[at(row, col)] = on ? 1 : 0;
    emit dataChanged(index(row, col), index(row, col));
}

void FlexGridModel::setColumnAlignment(int col, Qt::Alignment a)
{
    if (col < 0)
        return;
    // An alignment for a column that does not exist yet is stored and takes effect once the column
    // exists.
    if (col >= int(colAlign_.size()))
        colAlign_.resize(col + 1);
    colAlign_[col] = a;
    if (rows_ && col < cols_)
        emit dataChanged(index(0, col), index(rows_ - 1, col));
}

FlexGrid::FlexGrid(QWidget* parent) : QTableView(parent), model_(new FlexGridModel(this))
{
    setModel(model_);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Every row has the same fixed height: the font's line height plus 6 pixels.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // A zero minimum lets very small twips widths take effect.
    horizontalHeader()->setMinimumSectionSize(0);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    // Tab moves on to the next control; the arrows move within the grid.
    setTabKeyNavigation(false);
    connect(this, &QTableView::doubleClicked, this,
            [this](const QModelIndex& i) { emit cellDoubleClicked(i.row(), i.column()); });
    connect(model_, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& from, const QModelIndex& to,
                                                                  const QList<int>&) {
        const int c = model_->tickColumn();
        // Requiring from == to limits the signal to single-cell changes such as setText or a
        // click; whole-grid changes like clearTexts emit nothing. Row 0 is excluded whatever the
        // fixed-row count.
        if (from == to && c == from.column() && from.row() > 0)
            emit cellTicked(from.row(), c, model_->text(from.row(), c) == u"True");
    });
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& i) { emit currentCellChanged(i.row(), i.column()); });
    // After each reset the widest texts are measured again from row 0 before the columns are
    // refitted.
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        findWidestNumbers();
        fitColumns();
    });
    // A new grid starts as 2×2 with empty cells and no bold row.
    setContent(2, 2, {}, -1);
}

void FlexGrid::setRows(int rows)
{
    model_->resize(rows, cols());
}

void FlexGrid::setCols(int cols)
{
    model_->resize(rows(), cols);
}


int FlexGrid::colWidth(int col) const
{
    if (col < 0 || col >= int(widths_.size()))
        return kDefaultColWidthTwips;
    return widths_[col];
}

void FlexGrid::setColWidth(int col, int twips)
{
    if (col < 0)
        return;
    if (col >= int(widths_.size()))
        widths_.resize(col + 1, kDefaultColWidthTwips);
    twips = std::max(twips, 0);
    if (widths_[col] == twips)
        return;   // the model reset already applied it
    widths_[col] = twips;
    applyWidth(col);
}

void FlexGrid::setColWidths(std::initializer_list<int> twips, std::initializer_list<int> leftAligned)
{
    int col = 0;
    for (int w : twips)
        setColWidth(col++, w);
    for (int c : leftAligned)
        setColAlignment(c, Qt::AlignLeft);
}

void FlexGrid::applyWidth(int col)
{
    // A width set for a column beyond the current ones is only stored; fitColumns reads it once
    // that column exists.
    if (col < cols())
        fitColumns();
}

void FlexGrid::fitColumns()
{
    const int n = cols();
    std::vector<int> width(size_t(std::max(n, 0)), 0);
    int used = 0;
    for (int c = 0; c < n; ++c) {
        const int twips = colWidth(c);
        // A width of 0 hides the column, and the column then takes no part in spreading.
        setColumnHidden(c, twips == 0);
        if (twips > 0)
            width[c] = std::max(TwipsToPixels(twips, this), numberWidth(c));
        used += width[c];
    }
    // Room is kept for the scroll bar rows may bring, so spreading never
    // brings a horizontal one.
    int spare = contentsRect().width() - verticalScrollBar()->sizeHint().width() - used;
    int widest = -1;
    // Spare pixels go to columns in order, each up to its longest text. Example: spare 100, widths
    // 80 and 80, text needs 120 and 60: column 0 gains 40 and column 1 gains nothing. The
    // remaining 60 then go to column 0, which has the widest text, ending at 180.
    for (int c = 0; c < n && spare > 0; ++c) {
        if (width[c] == 0)
            continue;
        const int need = textWidth(c);
        const int more = std::min(need - width[c], spare);
        if (more > 0) {
            width[c] += more;
            spare -= more;
        }
        if (need > 0 && (widest < 0 || need > textWidth(widest)))
            widest = c;
    }
    if (spare > 0 && widest >= 0)
        width[widest] += spare;
    for (int c = 0; c < n; ++c) {
        if (width[c] > 0)
            setColumnWidth(c, width[c]);
    }
}

void FlexGrid::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    // A change in height alone leaves the column widths as they are.
    if (event->size().width() != event->oldSize().width())
        fitColumns();
}

void FlexGrid::noteWidest(int col, const QString& text)
{
    // "Widest" means most characters, not most pixels; the fit relies on that choice.
    auto& widest = isNumberLike(text) ? widestNumber_ : widestText_;
    if (text.size() > widest[col].size())
        widest[col] = text;
}

// One pass over the cells; only the longest number and the longest other
// text of a column are measured (digits are of one width in the grid's fonts).
void FlexGrid::findWidestNumbers(int fromRow)
{
    // Starting at row 0 clears the earlier maxima; a later start, as used by appendRows, keeps
    // them and scans only the new rows.
    if (fromRow == 0) {
        widestNumber_.assign(size_t(std::max(cols(), 0)), QString());
        widestText_.assign(size_t(std::max(cols(), 0)), QString());
    }
    widestNumber_.resize(size_t(std::max(cols(), 0)));
    widestText_.resize(size_t(std::max(cols(), 0)));
    for (int r = fromRow; r < rows(); ++r)
        for (int c = 0; c < cols(); ++c)
            noteWidest(c, model_->text(r, c));
}

int FlexGrid::textWidth(int col) const
{
    if (col < 0 || col >= int(widestText_.size()) || widestText_[col].isEmpty())
        return 0;
    return boldMetrics().horizontalAdvance(widestText_[col]) + kCellPaddingPx;
}

const QFontMetrics& FlexGrid::boldMetrics() const
{
    // The bold font is measured so that bold cells also fit. The cache is cleared on a font
    // change.
    if (!boldMetrics_) {
        QFont bold = font();
        bold.setBold(true);
        boldMetrics_.emplace(bold);
    }
    return *boldMetrics_;
}

void FlexGrid::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        boldMetrics_.reset();
        fitColumns();
    }
    QTableView::changeEvent(event);
}

int FlexGrid::numberWidth(int col) const
{
    if (col < 0 || col >= int(widestNumber_.size()) || widestNumber_[col].isEmpty())
        return 0;
    return boldMetrics().horizontalAdvance(widestNumber_[col]) + kCellPaddingPx;
}

void FlexGrid::appendRows(std::vector<QString>&& cells)
{
    const int from = rows();
    model_->appendRows(std::move(cells));
    findWidestNumbers(from);
    fitColumns();
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text)
{
    model_->setText(row, col, text);
    // The model already ignores out-of-range cells; this check keeps the width lists from being
    // indexed out of range.
    if (col < 0 || col >= cols() || row < 0 || row >= rows())
        return;
    if (col >= int(widestNumber_.size())) {
        widestNumber_.resize(size_t(cols()));
        widestText_.resize(size_t(cols()));
    }
    const int number = numberWidth(col);
    const int other = textWidth(col);
    noteWidest(col, text);
    // A refit happens only when this text became a column's new longest. noteWidest only grows, so
    // replacing a text with a shorter one leaves the width unchanged.
    if (numberWidth(col) != number || textWidth(col) != other)
        fitColumns();
}

int FlexGrid::row() const
{
    const QModelIndex i = currentIndex();
    // Without a current cell, row() and col() return 0.
    return i.isValid() ? i.row() : 0;
}

int FlexGrid::dataRow() const
{
    const int r = row();
    // Row 0 is treated as the header, so 0 here also means "no data row", including when the
    // current row is past the end.
    return r >= 1 && r < rows() ? r : 0;
}

int FlexGrid::col() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.column() : 0;
}

void FlexGrid::setRow(int row)
{
    if (row < 0 || row >= rows())
        return;
    // Moves to the requested row but keeps the current column.
    setCurrentIndex(model_->index(row, std::max(col(), 0)));
}

void FlexGrid::setContent(int rows, int cols, std::vector<QString>&& cells, int boldRow)
{
    model_->setAll(rows, cols, std::move(cells), boldRow);
}
