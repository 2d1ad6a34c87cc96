#pragma once

#include "layout/recordedlayout.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

class PropertyStore;

// Keeps every control of the window that carries it proportional to the window's size.
// When the window loads (just before it is first shown) it records each control's
// geometry and font size; on every later resize it holds the window at its minimum outer
// size, optionally holds the ratio of outer height to outer width, and sets every recorded
// control to its recorded values scaled by the window's client size. It has no content of
// its own and stays hidden; it carries the tag "NO" so it never records itself.
class AutoResize final : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabledSetting)
    Q_PROPERTY(bool FontResizable READ FontResizable WRITE setFontResizable)
    Q_PROPERTY(bool KeepAspectRatio READ KeepAspectRatio WRITE setKeepAspectRatio)
    Q_PROPERTY(double AspectRatioValue READ AspectRatioValue WRITE setAspectRatioValue)
    Q_PROPERTY(qint32 HMin READ HMin WRITE setHMin)
    Q_PROPERTY(qint32 WMin READ WMin WRITE setWMin)

public:
    static constexpr bool defaultEnabled = true;
    static constexpr bool defaultFontResizable = true;
    static constexpr bool defaultKeepAspectRatio = false;
    static constexpr double defaultAspectRatioValue = 0.0;
    static constexpr qint32 defaultHMin = 3000;
    static constexpr qint32 defaultWMin = 4800;
    static constexpr int sizeInTwips = 400;

    // A control named "Resize", tagged "NO", with every setting at its default; it serves
    // the window of parent once its settings are read (ReadProperties).
    explicit AutoResize(QWidget *parent = nullptr);

    // Creates a control on window from the description at descriptionPath (a file or a
    // resource) and hooks the window. Problems with the description go to *problems; the
    // control then keeps the defaults of what it could not read. Null when window is null.
    static AutoResize *attachTo(QWidget *window, const QString &descriptionPath,
                                QStringList *problems = nullptr);

    // When false, resizes of the window are ignored: no minimum, no rescale.
    bool Enabled() const { return m_enabled; }
    // Named apart from QWidget::setEnabled, which keeps its usual meaning.
    void setEnabledSetting(bool enabled) { m_enabled = enabled; }

    // When true, fonts are rescaled with the geometry.
    bool FontResizable() const { return m_fontResizable; }
    void setFontResizable(bool resizable) { m_fontResizable = resizable; }

    // When true (and AspectRatioValue > 0), a window in its normal state keeps its outer
    // height at its outer width times AspectRatioValue.
    bool KeepAspectRatio() const { return m_keepAspectRatio; }
    // Switching on takes the ratio from the window's outer size now (kept as it was when
    // that width is 0); switching off sets the ratio to 0. Signals "KeepAspectRatio".
    void setKeepAspectRatio(bool keep);

    // Outer height / outer width to hold; 0 or less holds none.
    double AspectRatioValue() const { return m_aspectRatioValue; }
    void setAspectRatioValue(double ratio) { m_aspectRatioValue = ratio; }

    // Minimum outer height and width of the window in twips; 0 or less holds none.
    qint32 HMin() const { return m_hMin; }
    void setHMin(qint32 twips) { m_hMin = twips; }
    qint32 WMin() const { return m_wMin; }
    void setWMin(qint32 twips) { m_wMin = twips; }

    // Every setting back to its default, the tag "NO" and the name "Resize".
    void InitProperties();
    // Takes the settings from store (a missing one keeps its default) and hooks the
    // window. Returns the problems found: values that do not convert, unknown settings.
    QStringList ReadProperties(const PropertyStore &store);
    // Puts the settings into store; only "AspectRatioValue" is stored even at its default.
    void WriteProperties(PropertyStore &store) const;

    // The window served, once the settings are read; null before.
    QWidget *ParentForm() const { return m_parentForm; }
    // What was recorded when the window loaded; empty before.
    const RecordedLayout &recordedLayout() const { return m_layout; }

signals:
    // A setting changed that the window's description should store.
    void propertyChanged(const QString &name);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Load();
    void Form_Resize();
    void SaveLayout();
    void ResizeControls();
    QWidget *hostWindow() const;

    bool m_enabled = defaultEnabled;
    bool m_fontResizable = defaultFontResizable;
    bool m_keepAspectRatio = defaultKeepAspectRatio;
    double m_aspectRatioValue = defaultAspectRatioValue;
    qint32 m_hMin = defaultHMin;
    qint32 m_wMin = defaultWMin;

    QPointer<QWidget> m_parentForm;
    bool m_loaded = false;
    // True only while the aspect correction sets the window's height.
    bool m_resizing = false;
    RecordedLayout m_layout;
};
