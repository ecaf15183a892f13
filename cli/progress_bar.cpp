/*
 * Draws a labelled 30-cell bar on stderr, rewriting the same line with a carriage return.
 */
#include "progress_bar.h"

#include <algorithm>
#include <cstdio>

#include <unistd.h>

ProgressBar::ProgressBar(QString label) : _label(std::move(label)), _enabled(isatty(STDERR_FILENO) == 1) {}

ProgressBar::~ProgressBar() {
    // A newline is written only if a bar was drawn, so the next output starts on its own line.
    if (_enabled && _shownPercent >= 0) {
        std::fputs("\n", stderr);
    }
}

void ProgressBar::update(double fraction) {
    // Clamped first: 0.5 gives 50%, with 15 "#" and 15 "."; a fraction of 1.2 shows as 100%.
    const int percent = static_cast<int>(std::clamp(fraction, 0.0, 1.0) * 100.0);
    if (!_enabled || percent == _shownPercent) {
        return;
    }
    _shownPercent = percent;
    constexpr int width = 30;
    const int filled = percent * width / 100;
    const std::string bar = std::string(static_cast<size_t>(filled), '#') + std::string(static_cast<size_t>(width - filled), '.');
    std::fprintf(stderr, "\r%s [%s] %3d%%", _label.toLocal8Bit().constData(), bar.c_str(), percent);
    std::fflush(stderr);
}
