#pragma once

#include <QAbstractTableModel>
#include <QFontMetrics>
#include <QTableView>
#include <functional>
#include <optional>
#include <vector>



// A grid of text cells addressed by row and column, row 0 and column 0 being
// the fixed heading row and column, as every grid of the program uses them.
// Column widths are kept in twips; a width of 0 hides the column. Cells of a
// column without an alignment of its own align as numbers (right) or texts.
class FlexGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows_; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : cols_; }
    QVariant data(const QModelIndex& index, int role) const override;

    void resize(int rows, int cols);
    void setAll(int rows, int cols, std::vector<QString>&& cells, int boldRow);
    void appendRows(std::vector<QString>&& cells);   // whole rows of cols() cells
    // Called when the view wants rows beyond the last; returns whether there
    // are more after those it added. Dropped by the next setAll.
    void setMoreRows(std::function<bool()> more) { more_ = std::move(more); }
    bool canFetchMore(const QModelIndex& parent) const override { return !parent.isValid() && bool(more_); }
    void fetchMore(const QModelIndex& parent) override;    void clearTexts();
    QString text(int row, int col) const;
    void setText(int row, int col, const QString& text);
    bool bold(int row, int col) const;
    void setBold(int row, int col, bool on);
    void setColumnAlignment(int col, Qt::Alignment a);
    void setFixed(int rows, int cols) { fixedRows_ = rows; fixedCols_ = cols; }
    // A column of tick boxes: data cells reading "True" or "False" show as a
    // tick box the user can toggle; other cells of it show nothing.
    void setTickColumn(int col) { tickCol_ = col; }
    int tickColumn() const { return tickCol_; }
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    size_t at(int r, int c) const { return size_t(r) * cols_ + c; }

    int rows_ = 0;
    int cols_ = 0;
    int fixedRows_ = 1;
    int fixedCols_ = 1;
    int tickCol_ = -1;
    std::vector<QString> cells_;
    std::vector<char> bold_;
    std::vector<Qt::Alignment> colAlign_;
    std::function<bool()> more_;
};

class FlexGrid : public QTableView {
    Q_OBJECT
public:
    explicit FlexGrid(QWidget* parent = nullptr);

    int rows() const { return model_->rowCount(); }
    int cols() const { return model_->columnCount(); }
    void setRows(int rows);
    void setCols(int cols);

    QString textMatrix(int row, int col) const { return model_->text(row, col); }
    void setTextMatrix(int row, int col, const QString& text);
    bool cellBold(int row, int col) const { return model_->bold(row, col); }
    void setCellBold(int row, int col, bool on) { model_->setBold(row, col, on); }

    // The width a screen set, in twips. A column shown is never narrower than
    // its widest number, so no amount is cut to "123456...". Width the grid
    // has to spare goes first to columns whose texts are cut, then to the
    // column of the widest text.
    int colWidth(int col) const;
    void setColWidth(int col, int twips);
    void setColAlignment(int col, Qt::Alignment alignment) { model_->setColumnAlignment(col, alignment); }
    // See FlexGridModel::setTickColumn; -1 for none.
    void setTickColumn(int col) { model_->setTickColumn(col); }
    // The widths of columns 0, 1, 2... in twips, and the columns aligned left;
    // screens set them again after every fill.
    void setColWidths(std::initializer_list<int> twips, std::initializer_list<int> leftAligned = {});

    int row() const;               // current row, 0 when none
    int dataRow() const;           // the current row when it holds data, else 0
    void setRow(int row);
    int col() const;

    void clearTexts() { model_->clearTexts(); }   // empties every cell, keeps the size
    // Replaces the whole content in one pass; row `boldRow` (or none, -1) in bold.
    void setContent(int rows, int cols, std::vector<QString>&& cells, int boldRow = 0);
    // Rows added below the last, `cells` row after row; see FlexGridModel::setMoreRows.
    void appendRows(std::vector<QString>&& cells);
    void setMoreRows(std::function<bool()> more) { model_->setMoreRows(std::move(more)); }

signals:
    void cellDoubleClicked(int row, int col);
    void cellTicked(int row, int col, bool ticked);
    void currentCellChanged(int row, int col);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyWidth(int col);
    void fitColumns();
    void findWidestNumbers(int fromRow = 0);
    void noteWidest(int col, const QString& text);
    int numberWidth(int col) const;   // pixels
    int textWidth(int col) const;     // pixels
    const QFontMetrics& boldMetrics() const;

    FlexGridModel* model_;
    std::vector<int> widths_;      // twips per column
    std::vector<QString> widestNumber_;   // per column: its longest number
    mutable std::optional<QFontMetrics> boldMetrics_;   // made once per font, not per column
    std::vector<QString> widestText_;     // per column: its longest other text
};
