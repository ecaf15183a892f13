#pragma once

#include <QColor>
#include <QObject>

namespace vouchly::services {

// Light or dark theme. Starts light on every run; nothing is stored.
class ThemeService : public QObject {
    Q_OBJECT
public:
    // The brand colour both colour schemes are generated from: #2D567A.
    static QColor seedColr() { return QColor(45, 86, 122); }

    bool isDarkMode() const { return _dark; }
    void setDarkMode(bool dark);
    void toggleTheme() { setDarkMode(!_dark); }

Q_SIGNALS:
    void changed();

private:
    bool _dark = false;
};

} // namespace vouchly::services
