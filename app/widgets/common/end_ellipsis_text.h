#pragma once

#include <QLabel>

namespace vouchly::widgets {

// One line that keeps the end of a long value (a file name's end says more than its
// start): more than 20 characters show as "..." and the last 20. The whole text is the
// tooltip when shortened.
class EndEllipsisText : public QLabel {
    Q_OBJECT
public:
    static constexpr int kKeptCharacters = 20;

    explicit EndEllipsisText(const QString& text, QWidget* parent = nullptr);

    static QString shortened(const QString& text);
};

} // namespace vouchly::widgets
