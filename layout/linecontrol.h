#pragma once

#include <QWidget>

// A straight line between two end points, drawn in its container. The end points are in
// twips in the container's coordinates; the widget covers just the box around them and
// lets the mouse through to whatever lies below.
class LineControl final : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(double X1 READ X1 WRITE setX1)
    Q_PROPERTY(double Y1 READ Y1 WRITE setY1)
    Q_PROPERTY(double X2 READ X2 WRITE setX2)
    Q_PROPERTY(double Y2 READ Y2 WRITE setY2)

public:
    explicit LineControl(QWidget *parent = nullptr);

    double X1() const { return m_x1; }
    double Y1() const { return m_y1; }
    double X2() const { return m_x2; }
    double Y2() const { return m_y2; }

    // Each setter moves one end point; a value that is not a finite number is refused.
    void setX1(double twips);
    void setY1(double twips);
    void setX2(double twips);
    void setY2(double twips);
    // Moves both end points at once.
    void setEnds(double x1, double y1, double x2, double y2);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void coverEnds();

    double m_x1 = 0;
    double m_y1 = 0;
    double m_x2 = 0;
    double m_y2 = 0;
};
