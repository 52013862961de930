// A colour swatch: a small box whose background is a colour number (0x00BBGGRR). A click
// on it does what its "..." button does.
#pragma once

#include <QFrame>

#include <cstdint>

namespace vexlor::gui {

class ColorSwatch : public QFrame {
    Q_OBJECT
public:
    explicit ColorSwatch(QWidget* parent);

    void SetColor(uint32_t color);
    uint32_t Color() const { return color_; }

signals:
    void Clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    uint32_t color_ = 0xFFFFFFFFu;
};

}  // namespace vexlor::gui
