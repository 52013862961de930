// An up-down spinner without a text of its own: two small arrow buttons, one above the
// other, that report a step up or down. Holding a button repeats its step.
#pragma once

#include <QWidget>

class QToolButton;

namespace vexlor::gui {

class UpDown : public QWidget {
    Q_OBJECT
public:
    explicit UpDown(QWidget* parent);

signals:
    void Stepped(int delta);  // +1 for the upper arrow, -1 for the lower

protected:
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* up_;
    QToolButton* down_;
};

}  // namespace vexlor::gui
