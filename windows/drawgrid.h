#pragma once

#include <QHash>
#include <QTableView>

// The grid of stored rows. Its row height and column widths are set in twips for its own
// font of 9.75 points; when its font is scaled (the layout control does that on a resize),
// the header's font, the row height and the column widths follow in proportion, so the
// cells never cut their text off.
class DrawGrid final : public QTableView
{
    Q_OBJECT

public:
    static constexpr double cellPoints = 9.75;
    static constexpr double headerPoints = 8.25;

    explicit DrawGrid(QWidget *parent = nullptr);

    void setRowHeightTwips(int twips);
    void setColumnWidthTwips(int column, int twips);

protected:
    void changeEvent(QEvent *event) override;

private:
    double scale() const;
    void applySizes();

    int m_rowHeightTwips = 0;
    QHash<int, int> m_columnWidthTwips;
};
