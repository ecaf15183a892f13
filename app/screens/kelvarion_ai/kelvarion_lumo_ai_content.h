#pragma once

#include <QWidget>

class QLabel;

namespace vouchly::screens {

// The assistant's place in the home frame (route /kelvarion-ai): for now only the
// announcement that it is coming.
class KelvarionLumoAIContent : public QWidget {
    Q_OBJECT
public:
    explicit KelvarionLumoAIContent(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    QLabel* _announcement;
};

} // namespace vouchly::screens
