#pragma once

#include <QObject>

namespace vouchly::services {

// Light or dark theme. Starts light on every run.
class ThemeService : public QObject {
    Q_OBJECT
public:
    bool isDarkMode() const { return _dark; }
    void setDarkMode(bool dark);
    void toggleTheme() { setDarkMode(!_dark); }

Q_SIGNALS:
    void changed();

private:
    bool _dark = false;
};

} // namespace vouchly::services
