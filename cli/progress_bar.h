#pragma once

#include <QString>

// A one-line progress bar on standard error, drawn only when standard error is a terminal
// (never into logs or pipes), and redrawn only when the shown percentage changes.
class ProgressBar {
public:
    explicit ProgressBar(QString label);
    ~ProgressBar();

    void update(double fraction);

private:
    QString _label;
    bool _enabled;
    int _shownPercent = -1;
};
