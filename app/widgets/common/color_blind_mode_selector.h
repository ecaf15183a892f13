#pragma once

#include <QString>
#include <QToolButton>

#include <functional>

class QMenu;

namespace vouchly::widgets {

// The map's accessibility control: an icon button ("Accessibility") whose pop-up menu
// offers the colour-blind palettes. Choosing one hands its fixed value ("Default",
// "Deuteranopia", "Protanopia", "Tritanopia") to the callback, whatever the UI language.
// The selector remembers nothing.
class ColorBlindModeSelector : public QToolButton {
    Q_OBJECT
public:
    using Callback = std::function<void(const QString& mode)>;

    explicit ColorBlindModeSelector(Callback onModeSelected, QWidget* parent = nullptr);

    // The menu currently open, if any.
    QMenu* menu() const { return _menu; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void _openMenu();
    void _refreshIcon();

    Callback _onModeSelected;
    QMenu* _menu = nullptr;
};

} // namespace vouchly::widgets
