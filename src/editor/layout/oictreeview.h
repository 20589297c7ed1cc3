// The tree view under the layout inspector: it lets the inspector paint every row, asks it before
// the selected row changes and before a group opens or closes, and keeps the selection on the
// current row.
#pragma once

#include <QItemSelectionModel>
#include <QTreeView>

#include <functional>

// Asks a hook before the current row changes (the hook may refuse), and keeps the selection equal
// to the current row, so that "the selected row" has one meaning for keyboard and mouse alike.
class InspectorSelectionModel : public QItemSelectionModel {
    Q_OBJECT
public:
    // Returns false to keep the current row.
    using ChangingHook = std::function<bool(const QModelIndex& next)>;

    explicit InspectorSelectionModel(QAbstractItemModel* model, QObject* parent = nullptr);

    void setOnChanging(ChangingHook hook) { m_onChanging = std::move(hook); }

    using QItemSelectionModel::select;
    void setCurrentIndex(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) override;
    void select(const QItemSelection& selection, QItemSelectionModel::SelectionFlags command) override;

private:
    ChangingHook m_onChanging;
};

class InspectorTreeView : public QTreeView {
    Q_OBJECT
public:
    using PaintHook = std::function<void()>;
    // The row's full rectangle in viewport coordinates and whether it is the selected row.
    using RowHook =
        std::function<void(QPainter& painter, const QRect& row, const QModelIndex& index, bool selected)>;
    // Returns false to refuse opening (expand true) or closing a row.
    using ToggleHook = std::function<bool(const QModelIndex& index, bool expand)>;

    explicit InspectorTreeView(QWidget* parent = nullptr);
    ~InspectorTreeView() override;

    // Also installs an InspectorSelectionModel over the model.
    void setModel(QAbstractItemModel* model) override;
    InspectorSelectionModel* inspectorSelection() const { return m_selection; }

    void setOnBeforePaint(PaintHook hook) { m_onBeforePaint = std::move(hook); }
    void setOnDrawRow(RowHook hook) { m_onDrawRow = std::move(hook); }
    void setOnToggleRequest(ToggleHook hook) { m_onToggleRequest = std::move(hook); }
    // Told when the rows moved within the viewport (scrolling) or the viewport changed its size.
    void setOnGeometryChanged(PaintHook hook) { m_onGeometryChanged = std::move(hook); }

    // The only way a row opens or closes: the user's own ways are switched off, and this asks the
    // toggle hook first. Returns whether the row changed.
    bool requestToggle(const QModelIndex& index, bool expand);

    // The full rectangle of a visible row in viewport coordinates, across the whole width.
    QRect rowRect(const QModelIndex& index) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                 const QModelIndex& index) const override;
    void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyboardSearch(const QString& search) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    InspectorSelectionModel* m_selection = nullptr;
    PaintHook m_onBeforePaint;
    RowHook m_onDrawRow;
    ToggleHook m_onToggleRequest;
    PaintHook m_onGeometryChanged;
};
