#include "layout/recordedlayout.h"

#include "core/twips.h"
#include "layout/controlcollection.h"
#include "layout/linecontrol.h"

#include <QMainWindow>
#include <QRectF>
#include <QStatusBar>
#include <QWidget>
#include <cmath>

namespace {

// Whether a pixel value can be given to a widget's geometry.
bool fitsGeometry(double pixels)
{
    return std::isfinite(pixels) && std::abs(pixels) <= QWIDGETSIZE_MAX;
}

// A widget's current font size made its own, so that a rescaled container's font does not
// reach a control that is not rescaled itself.
void keepOwnFontSize(QWidget *widget)
{
    QFont font = widget->font();
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF());
    else if (font.pixelSize() > 0)
        font.setPixelSize(font.pixelSize());
    widget->setFont(font);
}

float twipsOf(int pixels)
{
    return float(Twips::toTwips(pixels));
}

} // namespace

bool RecordedLayout::isDockedStatusBar(const QWidget *widget)
{
    return qobject_cast<const QStatusBar *>(widget) &&
           qobject_cast<const QMainWindow *>(widget->parentWidget()) &&
           ControlCollection::placedByLayout(widget);
}

void RecordedLayout::capture(QWidget *window)
{
    m_layouts.clear();
    m_capturedScaleWidth = 0;
    m_capturedScaleHeight = 0;
    if (!window)
        return;
    m_capturedScaleWidth = twipsOf(window->width());
    m_capturedScaleHeight = twipsOf(window->height());

    const QList<QWidget *> controls = ControlCollection::of(window);
    for (qsizetype i = 0; i < controls.size(); ++i) {
        QWidget *control = controls.at(i);
        if (isDockedStatusBar(control) ||
            control->property("Tag").toString() == QLatin1String("NO")) {
            keepOwnFontSize(control);
            continue;
        }
        ControlLayout record;
        record.control = control;
        record.ControlIndex = qint32(i);
        if (const auto *line = qobject_cast<const LineControl *>(control)) {
            record.Left = float(line->X1());
            record.Top = float(line->Y1());
            record.Width = float(line->X2());
            record.Height = float(line->Y2());
        } else {
            const QRect geometry = control->geometry();
            record.Left = twipsOf(geometry.x());
            record.Top = twipsOf(geometry.y());
            record.Width = twipsOf(geometry.width());
            record.Height = twipsOf(geometry.height());
            const qreal points = control->font().pointSizeF();
            record.FontSize = points > 0 ? float(points) : 0.0f;
        }
        m_layouts << record;
    }
}

void RecordedLayout::rescale(float fx, float fy, float ff, bool fonts) const
{
    for (const ControlLayout &record : m_layouts) {
        QWidget *control = record.control;
        if (!control)
            continue;
        if (auto *line = qobject_cast<LineControl *>(control)) {
            // A line's font is never touched: it shows no text.
            line->setEnds(fx * record.Left, fy * record.Top, fx * record.Width, fy * record.Height);
            continue;
        }
        if (fonts && record.FontSize > 0) {
            const float points = ff * record.FontSize;
            if (std::isfinite(points) && points > 0) {
                QFont font = control->font();
                font.setPointSizeF(points);
                control->setFont(font);
            }
        }
        // Each value is computed in twips from the record, then handed to Qt in pixels; a
        // value that does not fit keeps the control's current one.
        const QRect current = control->geometry();
        const double left = double(fx * record.Left) / Twips::perPixel;
        const double top = double(fy * record.Top) / Twips::perPixel;
        const double width = double(fx * record.Width) / Twips::perPixel;
        const double height = double(fy * record.Height) / Twips::perPixel;
        const QRectF target(fitsGeometry(left) ? left : current.x(),
                            fitsGeometry(top) ? top : current.y(),
                            fitsGeometry(width) ? width : current.width(),
                            fitsGeometry(height) ? height : current.height());
        control->setGeometry(target.toRect());
    }
}
